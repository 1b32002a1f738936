// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03_f08_results.h"

#include "calibration_table.h"
#include "controls.h"
#include "entry_fields.h"
#include "local_texts.h"
#include "materials.h"
#include "numbertext.h"
#include "outlined_text.h"
#include "overlay_plot.h"
#include "report_file.h"
#include "session_file.h"
#include "spectral_library.h"
#include "teaching_instrument.h"
#include "tvr_b03.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QSvgGenerator>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace orvane {
namespace {

// Space kept free before the neighbouring control. The constructor passes next->x() - kLabelAir to
// fitLabel, so LabelA1 in front of ComboBoxA1 at x = 64 gets 62 as its limit.
constexpr int kLabelAir = 2; // pixels between a caption and the control it names

// The length goes along with the pointer because a string_view need not end in a null character.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
// A number as the program's language writes it (the files keep the point).
QString readable(double value, int significant) {
    return ShownNumber(ReadableNumber(value, significant));
}
QString wavelengthText(double nm) {
    return ShownFixed(nm, 1, 0);
}

// The curve, its legend stroke, its swatch in ListA1 and its calibration point all take their
// colour from here by measurement number, so a spectrum can be followed from one to the other.
QColor colourOf(int measurement) {
    const PlotColour c = CurveColour(measurement);
    return {c.red, c.green, c.blue};
}

// A number outside 1 to kMaterialCount gives an empty string instead of reaching MaterialName.
// Material 0 is such a number: the screen treats it as "nothing measured yet".
QString materialName(int m) {
    if (m < 1 || m > kMaterialCount)
        return {};
    return MaterialName(m);
}

// Pads to two digits, so 3 becomes "03" and 12 stays "12". The legend in drawSpectra reserves its
// width for a two-digit number.
QString measurementText(int j) {
    return QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0'));
}

// Logical size of the saved and printed page; fonts and lines are drawn in it.
constexpr int kPageWidth = 800;
// Together with the width this fixes a 4:3 page. PictureBytes draws the PNG at twice this size,
// 1600 × 1200 pixels, and PrintResults scales the same 800 × 600 units to the paper.
constexpr int kPageHeight = 600;
// The value labels are right-aligned in a strip of kAxisLeft - 5 = 35 px, which leaves room for
// the 3 px tick marks and a small gap before the axis.
constexpr int kAxisLeft = 40;   // px left of the calibration plot's area for value labels
constexpr int kAxisBottom = 18; // px below it for concentration labels

const QColor kInterceptLine(0, 0, 0);
const QColor kOriginLine(110, 110, 110);
const QColor kCalibrationMark(150, 150, 150);

// The size is set in pixels, not points, because the page is laid out in its own units. A point
// size would follow the printer's resolution and then be enlarged again by the scale in
// PrintResults. The further families stand in where the first is not installed.
QFont plotFont(int pixels) {
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixels);
    return font;
}

// The shown spectra of the model's material as series to overlay.
std::vector<OverlaySeries> shownSeries(const ResultsModel& model, const SessionRecord& record) {
    // The values are pointers into the session record, not copies, so the series may be used only
    // while that record exists and is unchanged. computeFrame builds them and uses them up in one
    // call.
    std::vector<OverlaySeries> series;
    const int m = model.material();
    for (int j : model.shownSpectra()) {
        OverlaySeries s;
        s.measurement = j;
        s.values = model.mode() == DisplayMode::Absorbance ? record.AbsorbanceSpectrum[m][j].data()
                                                           : record.TransmittanceSpectrum[m][j].data();
        // The stored scan limits are clamped to the grid before they become indices, so a record
        // with limits beyond the grid cannot send the curve outside the stored values.
        s.firstIndex = IndexOfWholeWavelength(std::clamp(record.ScanStart[m][j], kGridFirstNm, kGridLastNm));
        s.lastIndex = IndexOfWholeWavelength(std::clamp(record.ScanEnd[m][j], kGridFirstNm, kGridLastNm));
        series.push_back(s);
    }
    return series;
}

// The overlay of the model's shown spectra for a plot of size × size.
void computeFrame(const ResultsModel& model, const SessionRecord& record, QSize size, OverlayFrame& frame) {
    // The painting code and the text for screen readers in showCalibration both come through here,
    // so for the same plot size the spoken readings are the ones shown in the legend.
    const std::vector<OverlaySeries> series = shownSeries(model, record);
    ComputeOverlayFrame(series, model.mode(), size.width(), size.height(), model.rangeStartNm(),
                        model.rangeEndNm(), model.cursorIndex(), frame);
}

// The spectra side by side inside `area`: ticks, curves, the calibration
// wavelength (grey dashes), the cursor and a legend with each curve's reading.
void drawSpectra(QPainter& painter, const QRect& area, const ResultsModel& model, const SessionRecord& record,
                 int calibrationIndex, OverlayFrame& frame) {
    // The frame is computed for the size of the area alone, with its positions counted from 0, 0.
    // The translation below moves them into place, which lets the same code draw on the widget and
    // in the middle of the page.
    computeFrame(model, record, area.size(), frame);
    painter.save();
    painter.translate(area.topLeft());
    painter.setClipRect(QRect(0, 0, area.width(), area.height()));
    painter.fillRect(QRect(0, 0, area.width(), area.height()), Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's width and height. For an area 402
    // wide, a rectangle of 401 colours columns 0 to 401; without the - 1 the right and bottom
    // edges would be clipped away.
    painter.drawRect(QRect(0, 0, area.width() - 1, area.height() - 1));
    const int bottom = frame.geometry.scaleHeight();

    for (const PlotTick& tick : frame.wavelengthTicks)
        painter.drawLine(tick.position, 1, tick.position, 5);
    for (const PlotTick& tick : frame.valueTicks)
        painter.drawLine(1, tick.position, 4, tick.position);

    const int i0 = frame.geometry.firstIndex();
    const int i1 = frame.geometry.lastIndex();
    // The calibration wavelength is chosen apart from the range on show and may lie outside it. It
    // is then left out, since its line would have no place on this axis.
    if (calibrationIndex >= i0 && calibrationIndex <= i1) {
        const int x = frame.geometry.cursorX(calibrationIndex);
        painter.setPen(QPen(kCalibrationMark, 1, Qt::DashLine));
        painter.drawLine(x, 1, x, bottom);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    // One polygon serves all curves in turn; resizing it to the curve's own point count keeps
    // points of a longer curve before it from being drawn again.
    QPolygon line;
    for (const OverlayCurve& curve : frame.curves) {
        line.resize(static_cast<qsizetype>(curve.points.size()));
        for (std::size_t i = 0; i < curve.points.size(); ++i)
            line[static_cast<qsizetype>(i)] = QPoint(curve.points[i].x, curve.points[i].y);
        painter.setPen(QPen(colourOf(curve.measurement), 1));
        // A single point makes no line. Such a curve still gets its row in the legend below.
        if (line.size() > 1)
            painter.drawPolyline(line);
    }
    // Smoothing is for the sloping curves. The upright cursor line is drawn without it, so that it
    // stays one sharp pixel wide.
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setPen(Qt::black);
    painter.drawLine(frame.cursorX, 1, frame.cursorX, bottom);

    // The tick labels over the curves on a white ground, so that curves near
    // the top (transmittance) or the left never run through them.
    const QFontMetrics labelMetrics(painter.font());
    const auto label = [&](const QRect& place, const QString& s) {
        // Only the ground actually covered by the text is painted white, one pixel wider on either
        // side, and not the whole 60 × 20 place, which would blot out more of the curves than
        // needed.
        const QRect used = labelMetrics.boundingRect(place, Qt::AlignLeft | Qt::AlignTop, s);
        painter.fillRect(used.adjusted(-1, 0, 1, 0), Qt::white);
        painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, s);
    };
    for (const PlotTick& tick : frame.wavelengthTicks)
        label(QRect(tick.position + 2, 4, 60, 20), text(tick.label));
    for (const PlotTick& tick : frame.valueTicks)
        label(QRect(9, tick.position - 7, 60, 20), text(tick.label));

    // Legend where it hides the fewest curve points, along the top or the
    // bottom edge (the top right first on a tie): a stroke of each colour,
    // the number, the reading.
    if (!frame.curves.empty()) {
        const QFontMetrics metrics(painter.font());
        const int row = metrics.height();
        // The text starts 24 px into the box, after the stroke from 4 to 20, and ends 2 px before
        // its edge: that makes 26. The sample string stands for the longest expected row and 6 px
        // are spare. With a row height of 13 and three curves the box is 13 × 3 + 4 = 43 high.
        const int width = 26 + metrics.horizontalAdvance(QStringLiteral("00  0.0000")) + 6;
        const int height = row * static_cast<int>(frame.curves.size()) + 4;
        const PlotPoint place = LegendPlace(frame, area.width(), area.height(), width, height);
        const QRect box(place.x, place.y, width, height);
        painter.fillRect(box, QColor(255, 255, 255, 230));
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(box);
        int y = box.top() + 2;
        for (const OverlayCurve& curve : frame.curves) {
            painter.setPen(QPen(colourOf(curve.measurement), 2));
            painter.drawLine(box.left() + 4, y + row / 2, box.left() + 20, y + row / 2);
            painter.setPen(Qt::black);
            // A curve without a reading at the cursor shows a dash, so its row and colour stay in
            // the legend while the cursor is outside its scan.
            painter.drawText(QRect(box.left() + 24, y, width - 26, row), Qt::AlignLeft | Qt::AlignVCenter,
                             measurementText(curve.measurement) + QStringLiteral("  ") +
                                 (curve.reading.empty() ? QStringLiteral("-") : text(curve.reading)));
            y += row;
        }
    }
    // Undoes the translation, clipping and pens, so that DrawResultsPage can go on in page
    // coordinates.
    painter.restore();
}

// Absorbance over concentration (µmol/L) inside `area`: the points (filled
// when used, open when left out), the line with an intercept (solid), the
// line through the origin (dashed) and the unknown read back (dotted).
void drawCalibration(QPainter& painter, const QRect& area, const ResultsCalibration& c) {
    painter.save();
    painter.translate(area.topLeft());
    painter.fillRect(QRect(0, 0, area.width(), area.height()), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(QRect(0, 0, area.width() - 1, area.height() - 1));
    // The area inside the axes. For PaintBoxB1 at 270 × 104 this is 222 × 80, starting at 40, 6:
    // the left and bottom margins hold the labels, the 8 px on the right and 6 px on top leave
    // room for marks at the edge.
    const QRect plot(kAxisLeft, 6, area.width() - kAxisLeft - 8, area.height() - 6 - kAxisBottom);

    // Both maxima are found before any axis exists. Absorbance starts at 0.1, so that readings
    // close to zero are not stretched over the full height. Concentrations count for unscanned
    // points too, their absorbances do not.
    double maxC = 0.0;
    double maxA = 0.1;
    for (const CalibrationPoint& p : c.points) {
        maxC = std::max(maxC, p.concentration_molPerL * 1e6);
        if (p.scanned())
            maxA = std::max(maxA, p.absorbance);
    }
    // The unknown widens the axes when it lies beyond the points, so its dotted lines stay in
    // view. Values that are not finite are passed over, since one of them would leave the axis
    // without a usable scale.
    if (c.unknown) {
        if (std::isfinite(c.unknown->absorbance))
            maxA = std::max(maxA, c.unknown->absorbance);
        for (const auto& p : {c.unknown->withIntercept, c.unknown->throughOrigin})
            if (p && std::isfinite(p->x))
                maxC = std::max(maxC, p->x * 1e6);
    }
    // Without points, or with concentrations of zero alone, the axis would have no length. It then
    // runs to 1.1 µmol/L.
    if (!(maxC > 0.0))
        maxC = 1.0;
    // A tenth is added at the far end of both axes so that the outermost point does not sit on the
    // border: a largest concentration of 50 µmol/L gives an axis up to 55.
    const LinearAxis xAxis(0.0, maxC * 1.1, plot.width(), false);
    const LinearAxis yAxis(0.0, maxA * 1.1, plot.height(), true);
    // Takes the concentration in mol/L, as the points and fits hold it, and converts to the axis's
    // µmol/L here. Callers must not multiply by 1e6 themselves.
    const auto at = [&](double cMol, double a) {
        return QPointF(plot.left() + xAxis.pixelOf(cMol * 1e6), plot.top() + yAxis.pixelOf(a));
    };

    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (const PlotTick& tick : xAxis.ticks(4)) {
        const int x = plot.left() + tick.position;
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        painter.drawText(QRect(x - 30, plot.bottom() + 3, 60, kAxisBottom - 3),
                         Qt::AlignHCenter | Qt::AlignTop, text(tick.label));
    }
    for (const PlotTick& tick : yAxis.ticks(4)) {
        const int y = plot.top() + tick.position;
        painter.drawLine(plot.left() - 3, y, plot.left(), y);
        painter.drawText(QRect(0, y - 8, kAxisLeft - 5, 16), Qt::AlignRight | Qt::AlignVCenter,
                         text(tick.label));
    }
    painter.drawText(QRect(plot.left() + 4, plot.top(), 40, 16), Qt::AlignLeft | Qt::AlignTop,
                     TFRMRS::tr("A"));
    painter.drawText(QRect(plot.left(), plot.bottom() - 16, plot.width() - 2, 16),
                     Qt::AlignRight | Qt::AlignBottom, TFRMRS::tr("c (µmol/L)"));

    // Set after the labels are drawn, which lie outside it. Left and bottom end at the axes, so a
    // line with a negative intercept does not run into the labels; top and right reach 4 px
    // further, so that a mark of radius 3.5 at the edge stays whole.
    painter.setClipRect(plot.adjusted(0, -4, 4, 0));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The right end of the axis turned back into mol/L, the unit valueAt expects, so both lines
    // run across the full plot however far the points reach.
    const double c1 = maxC * 1.1 / 1e6;
    if (c.fits.withIntercept) {
        painter.setPen(QPen(kInterceptLine, 1.2));
        painter.drawLine(at(0.0, c.fits.withIntercept->valueAt(0.0)),
                         at(c1, c.fits.withIntercept->valueAt(c1)));
    }
    if (c.fits.throughOrigin) {
        painter.setPen(QPen(kOriginLine, 1.2, Qt::DashLine));
        painter.drawLine(at(0.0, 0.0), at(c1, c.fits.throughOrigin->valueAt(c1)));
    }
    // The path by which a concentration is read: level from the measured absorbance to the line
    // with an intercept, then down to the concentration axis. The result through the origin gets
    // no such path.
    if (c.unknown && c.unknown->withIntercept && std::isfinite(c.unknown->withIntercept->x)) {
        painter.setPen(QPen(Qt::darkRed, 1, Qt::DotLine));
        const QPointF hit = at(c.unknown->withIntercept->x, c.unknown->absorbance);
        painter.drawLine(at(0.0, c.unknown->absorbance), hit);
        painter.drawLine(hit, at(c.unknown->withIntercept->x, 0.0));
    }
    // The points come last, so that they lie on top of the lines. Left-out points are filled with
    // white, which hides the lines behind them and makes them look open.
    for (const CalibrationPoint& p : c.points) {
        if (!p.scanned())
            continue; // never read at this wavelength
        const QPointF centre = at(p.concentration_molPerL, p.absorbance);
        painter.setPen(QPen(colourOf(p.measurement), 1.5));
        painter.setBrush(p.used ? QBrush(colourOf(p.measurement)) : QBrush(Qt::white));
        painter.drawEllipse(centre, 3.5, 3.5);
    }
    painter.restore();
}

// The two lines as rows: name, slope ± its standard uncertainty, the 95 %
// half-width t × u, intercept ± its standard uncertainty, R² named by kind
// (none without degrees of freedom: a line through one or two points fits
// them exactly).
struct FitRow {
    QString name;
    QString formula; // the line's equation, a short name where room is scarce
    // When there is no line this holds the reason instead and the fields after it stay empty.
    // DrawResultsPage tells the two cases apart by the empty intercept.
    QString slope;
    QString interval;
    // Exactly "0" for the line through the origin. showCalibration compares with that text to
    // leave out the separate intercept row, so the two must change together.
    QString intercept;
    QString rSquared;
};

// Gives a row for each of the two fits whether or not there is a line, so the text on the screen
// and on the page keeps its shape. The count of used points serves only to name the reason when a
// line is missing.
std::vector<FitRow> fitRows(const CalibrationFits& fits, int usedPoints) {
    // Five significant digits for the value and two for its uncertainty, in both the slope and its
    // error.
    const auto withError = [](double value, double error) {
        return readable(value, 5) + QStringLiteral(" ± ") + readable(error, 2);
    };
    std::vector<FitRow> rows;
    for (const auto& [name, formula, fit] :
         {std::tuple{TFRMRS::tr("With intercept"), TFRMRS::tr("A = εc + b"), &fits.withIntercept},
          std::tuple{TFRMRS::tr("Through origin"), TFRMRS::tr("A = εc"), &fits.throughOrigin}}) {
        // Two or more used points without a line are put down to equal concentrations, which give
        // no slope; fewer are simply too few.
        if (!*fit) {
            rows.push_back({name, formula,
                            usedPoints >= 2 ? TFRMRS::tr("no spread in c") : TFRMRS::tr("too few points"),
                            QString(), QString(), QString()});
            continue;
        }
        const LineFit& f = **fit;
        // With three used points the line with an intercept has 3 - 2 = 1 degree of freedom and
        // the one through the origin 3 - 1 = 2. At 0 there is no scatter to judge by, so the 95 %
        // column shows a dash and R² stays empty.
        const int dof = f.degreesOfFreedom();
        rows.push_back({name, formula, withError(f.slope, f.slopeError),
                        dof >= 1 ? QStringLiteral("± ") + readable(Interval95(f.slopeError, dof), 2)
                                 : QStringLiteral("-"),
                        f.throughOrigin ? QStringLiteral("0")
                                        : readable(f.intercept, 2) + QStringLiteral(" ± ") +
                                              readable(f.interceptError, 2),
                        dof >= 1 ? (f.throughOrigin ? TFRMRS::tr("%1 uncentred") : TFRMRS::tr("%1 centred"))
                                       .arg(readable(f.rSquared, 5))
                                 : QString()});
    }
    return rows;
}

// Builds one or two lines separated by a line feed. LabelB3 shows them as they are, while
// DrawResultsPage splits them at that character into lines of its own.
QString feedbackText(const ResultsCalibration& c) {
    // Which edition's ε: the spectra's own, or the one in use and why.
    const QString edition = TranslatedText(EditionText(SpectralEditionName(c.library.edition)));
    QString basis;
    switch (c.library.basis) {
    case LibraryReference::Basis::Measured:
        basis = TFRMRS::tr("%1, as measured").arg(edition);
        break;
    case LibraryReference::Basis::NotRecorded:
        basis = TFRMRS::tr("%1 in use").arg(edition); // the spectra's is shown beside them
        break;
    case LibraryReference::Basis::Mixed:
        basis = TFRMRS::tr("%1 in use, editions mixed").arg(edition);
        break;
    }
    // At the calibration wavelength, which the field beside it shows.
    QString line =
        TFRMRS::tr("Library ε (%2): %1 L mol⁻¹ cm⁻¹").arg(readable(c.libraryAbsorptivity, 5), basis);
    QStringList differences;
    // A fit adds its difference only if it has a line and PercentDifference gives a value. The
    // list may thus hold two, one or no entries.
    for (const auto& [name, fit] : {std::pair{TFRMRS::tr("with intercept"), &c.fits.withIntercept},
                                    std::pair{TFRMRS::tr("through origin"), &c.fits.throughOrigin}})
        if (*fit)
            if (const auto d = PercentDifference((*fit)->slope, c.libraryAbsorptivity))
                differences << TFRMRS::tr("%1 % %2").arg(readable(*d, 2), name);
    // The second line is left out when no fit could be compared, so no heading stands without
    // figures.
    if (!differences.isEmpty())
        line +=
            QLatin1Char('\n') + TFRMRS::tr("Fit − library: %1").arg(differences.join(QStringLiteral(", ")));
    return line;
}

// Counts the ticked points for fitRows, which cannot tell from a missing line whether points or a
// spread of concentrations were lacking.
int usedCount(const ResultsCalibration& c) {
    return static_cast<int>(
        std::count_if(c.points.begin(), c.points.end(), [](const CalibrationPoint& p) { return p.used; }));
}

// Declared ahead because unknownWarning needs them, while their definitions stand below beside the
// table of marked texts they depend on.
QString limitText(DetectorLimit limit);
QString coreText(std::string_view english);

// What keeps the unknown from being read back plainly: "" when nothing does.
QString unknownWarning(const ResultsCalibration& c) {
    const UnknownCheck& check = c.unknownCheck;
    // Saturation stands alone: the other remarks judge a reading that in this case is no real
    // measure of the sample. Otherwise a detector limit and an extrapolation can both apply and
    // are joined by a semicolon.
    if (check.saturated)
        return coreText(kSaturatedText);
    QStringList warnings;
    if (check.limit != DetectorLimit::None)
        warnings << limitText(check.limit);
    if (check.extrapolated)
        warnings << coreText(kExtrapolatedText);
    return warnings.join(QStringLiteral("; "));
}

// The unknown read back: a refusal, or a warning (if any) and a line per fit
// with the standard uncertainty u and the 95 % half-width, in µmol/L.
QStringList unknownLines(const ResultsCalibration& c) {
    QStringList lines;
    // An empty list means that there is no unknown; with one there is at least one line.
    // DrawResultsPage relies on this when it reads c.unknown after checking only that the list is
    // not empty.
    if (!c.unknown)
        return lines;
    // A refused reading gives its reason and no figures, so that no concentration can be copied
    // from it.
    if (c.unknownCheck.refused()) {
        lines << TFRMRS::tr("%1: no concentration read back").arg(unknownWarning(c));
        return lines;
    }
    if (const QString warning = unknownWarning(c); !warning.isEmpty())
        lines << warning;
    for (const auto& [name, p, fit] :
         {std::tuple{TFRMRS::tr("With intercept"), &c.unknown->withIntercept, &c.fits.withIntercept},
          std::tuple{TFRMRS::tr("Through origin"), &c.unknown->throughOrigin, &c.fits.throughOrigin}}) {
        // Both the read-back and its line are needed, since the 95 % half-width takes its degrees
        // of freedom from the line. Values are in mol/L until here: 2.5e-5 is shown as 25 µmol/L.
        if (*p && *fit)
            lines << TFRMRS::tr("%1: c = %2 µmol/L, u %3, 95 % ±%4")
                         .arg(name, readable((*p)->x * 1e6, 4), readable((*p)->uncertainty * 1e6, 2),
                              readable(Interval95((*p)->uncertainty, (**fit).degreesOfFreedom()) * 1e6, 2));
        else
            lines << TFRMRS::tr("%1: no line").arg(name);
    }
    return lines;
}

// The instrument's note on a point, in the program's language. The analysis
// gives these English texts; they are marked here so that a translation has them.
constexpr const char* kLimitTexts[] = {
    QT_TRANSLATE_NOOP("orvane::TFRMRS", "Not scanned here"),
    QT_TRANSLATE_NOOP("orvane::TFRMRS", "Absorbance above 1.5"),
    QT_TRANSLATE_NOOP("orvane::TFRMRS", "Near the noise floor"),
    QT_TRANSLATE_NOOP("orvane::TFRMRS", "Reference too dark here"),
    QT_TRANSLATE_NOOP("orvane::TFRMRS", "Too little light: a lamp was off"),
    QT_TRANSLATE_NOOP("orvane::TFRMRS", "Bent by stray light here"),
    QT_TRANSLATE_NOOP("orvane::TFRMRS", "Saturated"),
    QT_TRANSLATE_NOOP("orvane::TFRMRS", "Outside the calibration range: extrapolated"),
};

QString coreText(std::string_view english) {
    // The English text itself is the key, compared character by character. A text that is reworded
    // in the analysis but not in the table above still appears, but in English.
    for (const char* marked : kLimitTexts)
        if (english == marked)
            return QCoreApplication::translate("orvane::TFRMRS", marked);
    return text(english);
}

QString limitText(DetectorLimit limit) {
    return coreText(DetectorLimitText(limit));
}

// Why the calibration wavelength is where it is, for the line under the spectra.
QString wavelengthReason(WavelengthSource source) {
    // There is no default case, so that a compiler can point out a source added later without a
    // text. The empty result after the switch covers a value outside the list.
    switch (source) {
    case WavelengthSource::BandMaximum:
        return TFRMRS::tr("dashed: band maximum of the usable readings");
    case WavelengthSource::NoUsableBand:
        return TFRMRS::tr("dashed: no band with two usable readings");
    case WavelengthSource::Typed:
        return TFRMRS::tr("dashed: typed wavelength");
    case WavelengthSource::Cursor:
        return TFRMRS::tr("dashed: taken from the cursor");
    }
    return {};
}

// The unknown as the page names it: a measurement by its number, or the typed absorbance.
QString unknownName(const ResultsModel& model) {
    // A choice of no unknown has no wording of its own here; DrawResultsPage asks for the name
    // only after unknownLines has returned something.
    return model.unknown() == kTypedUnknown ? TFRMRS::tr("Typed absorbance")
                                            : TFRMRS::tr("Measurement %1").arg(model.unknown());
}

TFRMRS::PrintDialogFunction& printDialog() {
    // Made on first use and handed out by reference, so SetPrintDialog can exchange it. The
    // default opens the system's print dialog and waits; cancelling it returns false.
    static TFRMRS::PrintDialogFunction dialog = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog box(&printer, parent);
        return box.exec() == QDialog::Accepted;
    };
    return dialog;
}

} // namespace

// ---- The plot areas ---------------------------------------------------------

void DrawResultsSpectra(QPainter& painter, const QRect& area, const ResultsModel& model,
                        const SessionRecord& record, int calibrationIndex) {
    // Drawing alone needs nothing from the frame afterwards, so it lives for this call only. This
    // function is the way to drawSpectra for code outside the unnamed namespace.
    OverlayFrame frame;
    drawSpectra(painter, area, model, record, calibrationIndex, frame);
}

ResultsPlot::ResultsPlot(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to clear the background before painting, which avoids flicker. In return the
    // onPaint function has to cover the whole widget: drawSpectra and drawCalibration both begin
    // by filling their area with white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ResultsPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    if (onPaint)
        onPaint(painter);
    // The focus frame is drawn after the content, which would otherwise paint over it, and one
    // pixel inside the edge so that the plot's own border stays visible.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// Turns keys into signed cursor steps, with Page Up going the same way as Right and Page Down as
// Left. Handled keys end here; others go to QWidget, which leaves them unaccepted so that the
// parent can have them.
void ResultsPlot::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        emit stepped(-1);
        return;
    case Qt::Key_Right:
        emit stepped(1);
        return;
    case Qt::Key_PageDown:
        emit stepped(-20);
        return;
    case Qt::Key_PageUp:
        emit stepped(20);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ResultsPlot::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts on release and only if the pointer is still over the plot, so dragging out
    // before letting go cancels it.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // Stored before the signal goes out, because PaintBoxA1Click asks for the position through
    // clickX() while the signal is being delivered.
    m_clickX = static_cast<int>(event->position().x());
    emit clicked();
}

// ---- The screen -------------------------------------------------------------

QString TFRMRS::RangeRefused() {
    // The limits are written into the sentence and not taken from the grid constants. If the
    // accepted range changes, this text and its translations have to change with it.
    return tr("Enter a range of whole nanometres from 200 to 800,\r\nat least 10 nm wide.");
}
QString TFRMRS::WavelengthRefused() {
    return tr("Enter a wavelength from 200 to 800 nm.");
}
QString TFRMRS::NoUsableBand() {
    return tr("No wavelength in the range has usable readings (scanned, below 1.5,\r\n"
              "above the noise floor) at two calibration points.\r\n"
              "Type a wavelength, or choose another range or other spectra.");
}
QString TFRMRS::AbsorbanceRefused() {
    return tr("Enter the unknown's absorbance as a number.");
}
QString TFRMRS::FileNotCreated() {
    // The %1 is still open in the returned text; writeFile and ButtonM2Click put the path in.
    return tr(
        "The file could not be created:\r\n%1\r\nCheck that the folder exists and that you may write to it.");
}
QString TFRMRS::FileNotWritten() {
    return tr("The file could not be written:\r\n%1\r\nNothing was saved.");
}

// Builds and connects the controls but reads nothing from the session: lists, fields and labels
// get their content from showResults once RefreshResults runs. The two file names are the first
// suggestions of the save dialogs and are replaced by what the user picks.
TFRMRS::TFRMRS()
    : TvrForm(ResultsScreen, tr("Tevra - Orvane 3 - Results")), m_picturePath(QStringLiteral("results.png")),
      m_tablePath(QStringLiteral("calibration.csv")) {
    setObjectName(QStringLiteral("FRMRS"));

    // editingFinished comes on Enter and when the focus leaves, so a handler may run although
    // nothing was altered. EditA1Exit and EditB1Exit therefore compare with the model first.
    const auto edit = [this](QLineEdit* control, int left, int top, int width, void (TFRMRS::*handler)()) {
        control->setGeometry(left, top, width, 21);
        handCursor(control);
        connect(control, &QLineEdit::editingFinished, this, handler);
    };
    const auto button = [this](QPushButton* control, const QString& caption, QRect place,
                               void (TFRMRS::*handler)()) {
        control->setText(caption);
        control->setGeometry(place);
        // In a dialog an auto-default button is pressed by Enter typed in a field. Here Enter must
        // only finish the edit.
        control->setAutoDefault(false);
        handCursor(control);
        connect(control, &QPushButton::clicked, this, handler);
    };
    const auto label = [](QLabel* control, const QString& caption, int left, int top) {
        control->setText(caption);
        control->move(left, top);
        control->adjustSize();
    };
    // activated comes from a choice by the user and not from setCurrentIndex, so showResults can
    // set the boxes without starting these handlers.
    const auto combo = [this](QComboBox* control, QRect place, void (TFRMRS::*handler)(int)) {
        control->setGeometry(place);
        handCursor(control);
        connect(control, &QComboBox::activated, this, handler);
    };

    // Spectra side by side.
    ORVANE_CONTROL(LabelA1, QLabel, this);
    label(LabelA1, tr("Material:"), 12, 14);
    ORVANE_CONTROL(ComboBoxA1, QComboBox, this);
    combo(ComboBoxA1, {64, 10, 250, 21}, &TFRMRS::ComboBoxA1Change);
    ORVANE_CONTROL(ComboBoxA2, QComboBox, this);
    ComboBoxA2->addItems({tr("Absorbance"), tr("Transmittance")});
    combo(ComboBoxA2, {322, 10, 104, 21}, &TFRMRS::ComboBoxA2Change);
    ORVANE_CONTROL(LabelA2, QLabel, this);
    label(LabelA2, tr("Range (nm):"), 436, 14);
    ORVANE_CONTROL(EditA1, QLineEdit, this);
    edit(EditA1, 504, 10, 48, &TFRMRS::EditA1Exit);
    ORVANE_CONTROL(EditA2, QLineEdit, this);
    // Both ends share one handler, because a range can only be judged as a pair.
    edit(EditA2, 560, 10, 48, &TFRMRS::EditA1Exit);

    ORVANE_CONTROL(ListA1, QListWidget, this);
    ListA1->setGeometry(12, 40, 186, 196);
    handCursor(ListA1);
    // Unlike the signals of the combo boxes, itemChanged also comes when the program fills the
    // list. That is why m_filling is set during each refill and checked in the handler; the same
    // holds for TableB1.
    connect(ListA1, &QListWidget::itemChanged, this, &TFRMRS::ListA1Change);

    ORVANE_CONTROL(PaintBoxA1, ResultsPlot, this);
    // Its arrow keys move the cursor: read as the cursor's wavelength in nm.
    PaintBoxA1->valueForReaders = [this] {
        return AccessibleRange{WavelengthOfIndex(m_model.cursorIndex()), double(m_model.rangeStartNm()),
                               double(m_model.rangeEndNm()), 0.5};
    };
    PaintBoxA1->setGeometry(206, 40, 402, 196);
    PaintBoxA1->setFocusPolicy(Qt::StrongFocus);
    PaintBoxA1->setCursor(Qt::CrossCursor);
    // Painting uses the m_calibration that showCalibration stored and computes no fit of its own,
    // so a repaint shows the same state as the labels and the table.
    PaintBoxA1->onPaint = [this](QPainter& painter) {
        OverlayFrame frame;
        drawSpectra(painter, PaintBoxA1->rect(), m_model, Session(), m_calibration.index, frame);
    };
    connect(PaintBoxA1, &ResultsPlot::clicked, this, &TFRMRS::PaintBoxA1Click);
    connect(PaintBoxA1, &ResultsPlot::stepped, this, &TFRMRS::PaintBoxA1Step);
    ORVANE_CONTROL(LabelA3, QLabel, this);
    LabelA3->setGeometry(206, 238, 402, 16);
    // Which library made the spectra listed above.
    ORVANE_CONTROL(LabelA4, QLabel, this);
    LabelA4->setGeometry(12, 238, 186, 16);

    // Calibration.
    ORVANE_CONTROL(LabelB1, QLabel, this);
    label(LabelB1, tr("Wavelength (nm):"), 12, 264);
    ORVANE_CONTROL(EditB1, QLineEdit, this);
    edit(EditB1, 104, 260, 56, &TFRMRS::EditB1Exit);
    ORVANE_CONTROL(ButtonB1, QPushButton, this);
    button(ButtonB1, tr("Use Cursor"), {166, 258, 80, 25}, &TFRMRS::ButtonB1Click);
    ORVANE_CONTROL(ButtonB2, QPushButton, this);
    button(ButtonB2, tr("Peak"), {252, 258, 78, 25}, &TFRMRS::ButtonB2Click);

    ORVANE_CONTROL(TableB1, QTableWidget, this);
    TableB1->setGeometry(12, 288, 318, 86);
    TableB1->setColumnCount(5);
    TableB1->setHorizontalHeaderLabels({tr("No."), tr("c (µmol/L)"), tr("A"), tr("Residual"), tr("Note")});
    TableB1->verticalHeader()->hide();
    TableB1->verticalHeader()->setDefaultSectionSize(18);
    TableB1->horizontalHeader()->setMinimumSectionSize(20);
    // The four fixed columns take 40 + 64 + 54 + 56 = 214 of the 318 px. The note gets what is
    // left through the stretched last section.
    for (const auto& [column, width] : {std::pair{0, 40}, {1, 64}, {2, 54}, {3, 56}})
        TableB1->setColumnWidth(column, width);
    TableB1->horizontalHeader()->setStretchLastSection(true);
    TableB1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableB1->setTabKeyNavigation(false); // Tab leaves the table; the arrows move inside it
    // Stops typing into cells but leaves the check boxes working, since those depend on the item's
    // own flags.
    TableB1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableB1->setSelectionMode(QAbstractItemView::SingleSelection);
    TableB1->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(TableB1, &QTableWidget::itemChanged, this, &TFRMRS::TableB1Change);

    ORVANE_CONTROL(LabelB2, QLabel, this);
    // Four lines of the fit: its heading, each line, and the intercept of the one that has it.
    LabelB2->setGeometry(12, 378, 318, 66);
    LabelB2->setTextFormat(Qt::RichText);
    LabelB2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ORVANE_CONTROL(PaintBoxB1, ResultsPlot, this);
    PaintBoxB1->setGeometry(338, 258, 270, 104);
    // There is no cursor to move in this plot, so it takes no focus and is missing from the tab
    // order below.
    PaintBoxB1->setFocusPolicy(Qt::NoFocus);
    PaintBoxB1->onPaint = [this](QPainter& painter) {
        drawCalibration(painter, PaintBoxB1->rect(), m_calibration);
    };

    ORVANE_CONTROL(LabelB3, QLabel, this);
    // Three lines for the library note in a longer language.
    LabelB3->setGeometry(338, 364, 270, 44);
    LabelB3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ORVANE_CONTROL(LabelB4, QLabel, this);
    label(LabelB4, tr("Unknown:"), 338, 416);
    ORVANE_CONTROL(ComboBoxB2, QComboBox, this);
    combo(ComboBoxB2, {392, 412, 130, 21}, &TFRMRS::ComboBoxB2Change);
    ORVANE_CONTROL(EditB2, QLineEdit, this);
    edit(EditB2, 528, 412, 80, &TFRMRS::EditB2Exit);
    EditB2->setPlaceholderText(tr("absorbance"));

    // Bottom row.
    ORVANE_CONTROL(ButtonM1, QPushButton, this);
    button(ButtonM1, tr("Save Picture"), {12, 448, 84, 25}, &TFRMRS::ButtonM1Click);
    ORVANE_CONTROL(ButtonM2, QPushButton, this);
    button(ButtonM2, tr("Save Table"), {102, 448, 84, 25}, &TFRMRS::ButtonM2Click);
    ORVANE_CONTROL(ButtonM3, QPushButton, this);
    button(ButtonM3, tr("Print"), {192, 448, 64, 25}, &TFRMRS::ButtonM3Click);
    ORVANE_CONTROL(LabelB5, QLabel, this);
    // Down to the screen's foot: room for a warning above the two lines.
    LabelB5->setGeometry(264, 444, 262, 52);
    LabelB5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ORVANE_CONTROL(ButtonM4, QPushButton, this);
    button(ButtonM4, tr("Return"), {533, 448, 75, 25}, &TFRMRS::ButtonM4Click);

    const QList<QWidget*> tabOrder{ComboBoxA1, ComboBoxA2, EditA1,   EditA2,  ListA1,     PaintBoxA1,
                                   EditB1,     ButtonB1,   ButtonB2, TableB1, ComboBoxB2, EditB2,
                                   ButtonM1,   ButtonM2,   ButtonM3, ButtonM4};
    // Links each control to the one before it, so the list above is the whole order. A new control
    // that takes the focus has to be put into that list at its place.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    nameForReaders(ComboBoxA1, LabelA1->text());
    nameForReaders(ComboBoxA2, tr("Plot shows"));
    nameForReaders(EditA1, tr("Range start (nm)"));
    nameForReaders(EditA2, tr("Range end (nm)"));
    nameForReaders(ListA1, tr("Spectra"),
                   tr("Measured spectra of the material with their molar concentrations; "
                      "check a spectrum to show it and use it in the calibration."));
    nameForReaders(PaintBoxA1, tr("Spectra plot"));
    nameForReaders(EditB1, LabelB1->text());
    nameForReaders(TableB1, tr("Calibration points"), tr("Check a point to use it in the fit."));
    nameForReaders(PaintBoxB1, tr("Calibration plot"));
    nameForReaders(ComboBoxB2, LabelB4->text());
    nameForReaders(EditB2, tr("Unknown absorbance"));
    nameForReaders(ButtonB1, tr("Use Cursor"), tr("Calibrate at the cursor's wavelength"));
    nameForReaders(ButtonB2, tr("Peak"), tr("Calibrate at the band maximum of the usable readings"));
    LabelB2->setToolTip(tr("u: standard uncertainty (one standard deviation). "
                           "95 %: the interval ± t × u, Student's t for n − 2 degrees of freedom "
                           "with an intercept, n − 1 through the origin. "
                           "R²: centred with an intercept, uncentred through the origin."));
    // The parts of the list and the table that a screen reader meets on its own.
    nameForReaders(TableB1->horizontalHeader(), tr("Calibration point columns"));
    // The scroll bars borrow the names of their list and table, so this has to come after both
    // have been named above.
    for (QAbstractScrollArea* area : std::initializer_list<QAbstractScrollArea*>{ListA1, TableB1}) {
        nameForReaders(area->verticalScrollBar(), tr("%1 scroll bar").arg(area->accessibleName()));
        nameForReaders(area->horizontalScrollBar(), tr("%1 sideways scroll bar").arg(area->accessibleName()));
    }
    nameCaptionedControls();
    // Captions before the controls they name, in a longer translation too.
    for (const auto& [label, next] : {std::pair<QLabel*, QWidget*>{LabelA1, ComboBoxA1},
                                      {LabelA2, EditA1},
                                      {LabelB1, EditB1},
                                      {LabelB4, ComboBoxB2}})
        fitLabel(label, next->x() - kLabelAir);
    FitChoiceTexts(ComboBoxA2);
}

void TFRMRS::SetFeedbackShown(bool shown) {
    // The flag decides more than LabelB3: the printed page and the saved tables include the
    // library comparison only while it is set. showCalibration then brings the label up to date.
    m_feedbackShown = shown;
    showCalibration();
}

void TFRMRS::RefreshResults() {
    // The model is opened on the session first, since showResults takes the material, range and
    // choices from the model and not from what the controls last held.
    m_model.open(Session(), &Companion());
    showResults();
}

QString TFRMRS::EditionNote(const SessionCompanion& companion, const SessionRecord& record, int material) {
    QStringList editions;
    // Editions come first and teaching instruments after them, all in one comma-separated list.
    // With neither, the result is empty and LabelA4 shows nothing.
    for (const std::string& edition : EditionsOfSession(companion, record, material))
        editions << TranslatedText(EditionText(edition));
    // Spectra of the teaching instrument say so, with its bandwidth and cuvette.
    for (const std::string& instrument : TeachingInstrumentsOf(companion, record, material))
        editions << TranslatedText(InstrumentText(instrument));
    return editions.isEmpty() ? QString() : tr("Spectra: %1").arg(editions.join(QStringLiteral(", ")));
}

// Refills the whole screen from the model; needed when the material changes, because the range,
// the spectra and the choices for the unknown all go with it. Smaller changes call showCalibration
// alone.
void TFRMRS::showResults() {
    // A plain flag, not a counter. showSpectraList and showCalibration set and clear it
    // themselves, so they are called only after it has been cleared here; called in between, they
    // would end the protection too early.
    m_filling = true;
    LabelA4->setText(EditionNote(Companion(), Session(), m_model.material()));
    // Back to the form's font and the text's natural size before fitting, so that what was done
    // for a longer note does not carry over to a shorter one.
    LabelA4->setFont(font());
    LabelA4->adjustSize();
    fitLabel(LabelA4, PaintBoxA1->x() - 4);
    ComboBoxA1->clear();
    // The material number travels as the item's data, and ComboBoxA1Change reads it back from
    // there. Rows therefore need not match material numbers.
    for (int m : m_model.materials())
        ComboBoxA1->addItem(materialName(m), m);
    ComboBoxA1->setCurrentIndex(ComboBoxA1->findData(m_model.material()));
    ComboBoxA2->setCurrentIndex(m_model.mode() == DisplayMode::Absorbance ? 0 : 1);
    EditA1->setText(QString::number(m_model.rangeStartNm()));
    EditA2->setText(QString::number(m_model.rangeEndNm()));

    ComboBoxB2->clear();
    // The two special values share the item data with the measurement numbers, so they must differ
    // from each number that can appear in the list.
    ComboBoxB2->addItem(tr("None"), kNoUnknown);
    for (int j : m_model.spectra())
        ComboBoxB2->addItem(tr("Measurement %1").arg(measurementText(j)), j);
    ComboBoxB2->addItem(tr("Typed absorbance"), kTypedUnknown);
    // findData gives -1 when the chosen unknown is not among the entries; the first entry, "None",
    // is then shown.
    ComboBoxB2->setCurrentIndex(std::max(0, ComboBoxB2->findData(m_model.unknown())));
    FitChoiceTexts(ComboBoxB2);
    m_filling = false;
    // Once shown, the last column has its width.
    FitColumnTitles(TableB1->horizontalHeader());

    // With no measured material there is nothing to plot or save. Return is not in this list and
    // stays usable, and EditB2 is left to showCalibration, which also looks at the kind of
    // unknown.
    const bool any = m_model.material() != 0;
    for (QWidget* control : std::initializer_list<QWidget*>{ComboBoxA1, ComboBoxA2, EditA1, EditA2, ListA1,
                                                            PaintBoxA1, EditB1, ButtonB1, ButtonB2, TableB1,
                                                            ComboBoxB2, ButtonM1, ButtonM2, ButtonM3})
        control->setEnabled(any);
    showSpectraList();
    showCalibration();
}

// Rebuilds the list from nothing, which destroys its items. ListA1Change therefore calls
// showCalibration and not this method, as it is still working for one of those items.
void TFRMRS::showSpectraList() {
    m_filling = true;
    ListA1->clear();
    for (int j : m_model.spectra()) {
        QPixmap swatch(12, 12);
        swatch.fill(colourOf(j));
        // Created with the list as its parent, the item is added at once and owned by it. The
        // settings that follow thus already send itemChanged, which m_filling holds off.
        auto* item = new QListWidgetItem(
            QIcon(swatch),
            tr("%1   %2 µmol/L").arg(measurementText(j), readable(m_model.concentration(j) * 1e6, 4)),
            ListA1);
        item->setData(Qt::UserRole, j);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(m_model.shown(j) ? Qt::Checked : Qt::Unchecked);
        // What a screen reader says in place of the visible text: the number without its leading
        // zero and the word for it, so "03" is spoken as "Measurement 3".
        item->setData(
            Qt::AccessibleTextRole,
            tr("Measurement %1, %2 µmol/L").arg(j).arg(readable(m_model.concentration(j) * 1e6, 4)));
    }
    m_filling = false;
}

// The common last step after a change of the model: recomputes the calibration, then renews the
// table, the labels, the texts for screen readers and both plots. Handlers change the model first
// and call this afterwards, so everything shown comes from the same state.
void TFRMRS::showCalibration() {
    m_calibration = m_model.calibration();
    const ResultsCalibration& c = m_calibration;
    const bool any = m_model.material() != 0;
    // More than a display: DrawResultsPage prints the calibration wavelength from this field's
    // text.
    EditB1->setText(any ? wavelengthText(WavelengthOfIndex(c.index)) : QString());

    m_filling = true;
    const int currentRow = TableB1->currentRow(); // the keyboard keeps its place over the refill
    TableB1->setRowCount(static_cast<int>(c.points.size()));
    // Residuals exist for used points only and are stored without gaps, so they need a count of
    // their own beside the row. With points 01, 02 and 03 and 02 left out, the row of 03 takes
    // residuals[1], not residuals[2].
    std::size_t used = 0;
    for (std::size_t row = 0; row < c.points.size(); ++row) {
        const CalibrationPoint& p = c.points[row];
        const int r = static_cast<int>(row);
        auto* number = new QTableWidgetItem(measurementText(p.measurement));
        // TableB1Change finds the measurement by this number and not by its row or its padded
        // text.
        number->setData(Qt::UserRole, p.measurement);
        // A reading never taken cannot be put into the fit.
        number->setFlags(p.scanned() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable
                                     : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        number->setCheckState(p.used ? Qt::Checked : Qt::Unchecked);
        TableB1->setItem(r, 0, number);
        TableB1->setItem(r, 1, new QTableWidgetItem(readable(p.concentration_molPerL * 1e6, 4)));
        TableB1->setItem(r, 2, new QTableWidgetItem(p.scanned() ? readable(p.absorbance, 4) : QString()));
        QString residual;
        if (p.used && c.fits.withIntercept && used < c.fits.withIntercept->residuals.size())
            // To the readings' own four decimals: short enough for its column in every language.
            residual = ShownFixed(c.fits.withIntercept->residuals[used], 4, 0);
        TableB1->setItem(r, 3, new QTableWidgetItem(residual));
        auto* note = new QTableWidgetItem(limitText(p.limit));
        note->setToolTip(note->text());
        if (p.limit != DetectorLimit::None)
            note->setForeground(Qt::darkRed);
        TableB1->setItem(r, 4, note);
        // Without explicit flags a new item would also be editable. Only column 0 may carry a
        // check box.
        for (int column = 1; column < 5; ++column)
            TableB1->item(r, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (p.used)
            ++used;
    }
    // A refill after a change of spectra can leave fewer rows than before; the old row is taken up
    // again only if it still exists.
    if (currentRow >= 0 && currentRow < TableB1->rowCount())
        TableB1->setCurrentCell(currentRow, 0);
    m_filling = false;

    // ε ± u and its 95 % half-width under one heading; a line's intercept
    // below it, so that the table keeps a readable size in every language.
    QString rows = QStringLiteral("<tr><td></td><td colspan=\"2\">%1</td><td>%2</td></tr>")
                       .arg(tr("ε ± u, 95 % (L mol⁻¹ cm⁻¹)"), tr("R²"));
    for (const FitRow& row : fitRows(c.fits, usedCount(c))) {
        rows += QStringLiteral("<tr><td>%1&nbsp;</td><td>%2&nbsp;</td><td>%3&nbsp;</td><td>%4</td></tr>")
                    .arg(row.formula, row.slope, row.interval, row.rSquared);
        // The intercept gets a row of its own only where there is a figure: it is empty without a
        // line and "0" through the origin.
        if (!row.intercept.isEmpty() && row.intercept != QStringLiteral("0"))
            rows += QStringLiteral("<tr><td></td><td colspan=\"3\">%1</td></tr>")
                        .arg(tr("Intercept ± u: %1").arg(row.intercept));
    }
    // Fitted anew only when the text changes: the cursor moves it often, the fit seldom.
    const QString fitText = any ? QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">") + rows +
                                      QStringLiteral("</table>")
                                : tr("No spectrum has been measured yet.");
    if (fitText != LabelB2->text()) {
        LabelB2->setText(fitText);
        FitRichText(LabelB2, font());
    }

    LabelB3->setVisible(m_feedbackShown);
    // Hidden feedback or no material gives an empty text, so nothing of an earlier comparison
    // remains in the label. The text is fitted again only if it differs from the one shown.
    if (const QString feedback = any && m_feedbackShown ? feedbackText(c) : QString();
        feedback != LabelB3->text()) {
        LabelB3->setText(feedback);
        FitNote(LabelB3, font());
    }

    // The field belongs to the typed unknown alone. It is emptied for any other choice, so that an
    // old figure does not look like part of the present result. Clearing it from here does not
    // start EditB2Exit.
    EditB2->setEnabled(any && m_model.unknown() == kTypedUnknown);
    if (m_model.unknown() != kTypedUnknown)
        EditB2->clear();
    const QStringList unknown = unknownLines(c);
    LabelB5->setText(unknown.join(QLatin1Char('\n')));
    // Starts from the form's font each time, not the label's present one, so the text can grow
    // again after a long warning.
    LabelB5->setFont(fontFittingWidth(font(), unknown, LabelB5->width()));
    QPalette warning = LabelB5->palette();
    // The ordinary colour is taken from the form's palette, as the label's own may still be red
    // from the last call. Red needs both an unknown and a warning about it.
    warning.setColor(QPalette::WindowText, unknownWarning(c).isEmpty() || !c.unknown
                                               ? palette().color(QPalette::WindowText)
                                               : QColor(Qt::darkRed));
    LabelB5->setPalette(warning);

    // What the plots show, for screen readers.
    OverlayFrame frame;
    // Computed again for the plot's present size, because the frame made while painting is not
    // kept and painting may come later than this.
    computeFrame(m_model, Session(), PaintBoxA1->size(), frame);
    QStringList readings;
    for (const OverlayCurve& curve : frame.curves)
        readings << tr("measurement %1 %2")
                        .arg(curve.measurement)
                        .arg(curve.reading.empty() ? tr("not scanned") : text(curve.reading));
    const QString cursor = any ? tr("Cursor %1 nm").arg(text(frame.cursorWavelength)) : QString();
    LabelA3->setText(any ? cursor + QStringLiteral("   ") + wavelengthReason(c.source) : QString());
    LabelA3->setFont(fontFittingWidth(font(), {LabelA3->text()}, LabelA3->width()));
    PaintBoxA1->setAccessibleDescription(
        tr("%1 against wavelength, %2 to %3 nm. %4: %5.")
            .arg(m_model.mode() == DisplayMode::Absorbance ? tr("Absorbance") : tr("Transmittance"),
                 QString::number(m_model.rangeStartNm()), QString::number(m_model.rangeEndNm()), cursor,
                 readings.isEmpty() ? tr("no spectrum shown") : readings.join(QStringLiteral(", "))));
    PaintBoxB1->setAccessibleDescription(tr("Absorbance against concentration at %1 nm, %2 points used.")
                                             .arg(EditB1->text(), QString::number(used)));
    // This method also runs for changes that leave the cursor in place. Comparing with the last
    // reported index keeps screen readers from repeating an unmoved value.
    if (m_model.cursorIndex() != m_toldCursor) {
        m_toldCursor = m_model.cursorIndex();
        TellValueChanged(PaintBoxA1);
    }
    PaintBoxA1->update();
    PaintBoxB1->update();
}

void TFRMRS::ComboBoxA1Change(int index) {
    // Needs the full showResults, since the list of spectra and the unknowns belong to the
    // material. If the model returns false, the screen stays as it is.
    if (m_model.chooseMaterial(ComboBoxA1->itemData(index).toInt()))
        showResults();
}

void TFRMRS::ComboBoxA2Change(int index) {
    // Row 1 is Transmittance by the order in which the constructor adds the two entries;
    // showResults uses the same numbering.
    m_model.setMode(index == 1 ? DisplayMode::Transmittance : DisplayMode::Absorbance);
    showCalibration();
}

void TFRMRS::EditA1Exit() {
    int start = 0;
    int end = 0;
    const bool read =
        ParseInteger(EditA1->text().toStdString(), start) && ParseInteger(EditA2->text().toStdString(), end);
    // Stops here when the focus merely passed through. It also ends the second run caused by the
    // message box below, as the fields then hold the model's range again.
    if (read && start == m_model.rangeStartNm() && end == m_model.rangeEndNm())
        return;
    // The order of the test matters: setRange is not reached if either field could not be read, so
    // the zeros set above never count as a range.
    if (!read || !m_model.setRange(start, end)) {
        // Put the range shown back first: the message box takes the focus, which ends the edit again.
        EditA1->setText(QString::number(m_model.rangeStartNm()));
        EditA2->setText(QString::number(m_model.rangeEndNm()));
        InfoBox(RangeRefused());
        return;
    }
    showCalibration();
}

void TFRMRS::ListA1Change(QListWidgetItem* item) {
    // Checks set by the program while refilling are not choices by the user and must not go back
    // into the model.
    if (m_filling || !item)
        return;
    m_model.setShown(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
    TellListItemChecked(ListA1, ListA1->row(item));
    showCalibration();
}

void TFRMRS::PaintBoxA1Click() {
    // Built from the same size and range as the painted frame, so that the pixel clicked leads to
    // the wavelength drawn there.
    const PlotGeometry geometry(PaintBoxA1->width(), PaintBoxA1->height(), m_model.rangeStartNm(),
                                m_model.rangeEndNm());
    m_model.setCursor(geometry.indexAtX(PaintBoxA1->clickX()));
    showCalibration();
}

void TFRMRS::PaintBoxA1Step(int steps) {
    m_model.stepCursor(steps);
    showCalibration();
}

void TFRMRS::EditB1Exit() {
    double nm = 0.0;
    // A decimal comma is accepted as well as a point: "520,5" is read as 520.5.
    const QString typed = EditB1->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    // A difference below 0.25 nm, half the 0.5 nm step reported for the plot, counts as unchanged.
    // Without this return, merely leaving the field would hand the wavelength to the model as if
    // it had been newly typed.
    if (ParseReal(typed.toStdString(), nm) && std::abs(nm - WavelengthOfIndex(m_calibration.index)) < 0.25)
        return; // unchanged
    if (!ParseReal(typed.toStdString(), nm) || !m_model.setCalibrationWavelength(nm)) {
        // Put back before the message, as for the range: the box takes the focus, this handler
        // runs once more and then finds the value unchanged.
        EditB1->setText(wavelengthText(WavelengthOfIndex(m_calibration.index)));
        InfoBox(WavelengthRefused());
        return;
    }
    showCalibration();
}

void TFRMRS::ButtonB1Click() {
    m_model.useCursorForCalibration();
    showCalibration();
}

void TFRMRS::ButtonB2Click() {
    m_model.useDefaultWavelength();
    // The screen is brought up to date before the message, so that it already shows the state the
    // message speaks of.
    showCalibration();
    if (m_model.wavelengthSource() == WavelengthSource::NoUsableBand)
        InfoBox(NoUsableBand());
}

void TFRMRS::TableB1Change(QTableWidgetItem* item) {
    // The check box that decides about the fit is in column 0; changes to other cells say nothing
    // about it.
    if (m_filling || !item || item->column() != 0)
        return;
    m_model.setPointUsed(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
    showCalibration();
}

void TFRMRS::ComboBoxB2Change(int index) {
    m_model.setUnknown(ComboBoxB2->itemData(index).toInt());
    // Has to come before setFocus: it enables EditB2 for a typed unknown, and a disabled field
    // cannot take the focus.
    showCalibration();
    if (m_model.unknown() == kTypedUnknown)
        EditB2->setFocus();
}

void TFRMRS::EditB2Exit() {
    double absorbance = 0.0;
    const QString typed = EditB2->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    // An empty field is passed over without a message. It is empty right after the choice of a
    // typed absorbance, and it is emptied below before the message box takes the focus and runs
    // this handler again.
    if (typed.isEmpty())
        return;
    if (!ParseReal(typed.toStdString(), absorbance) || !m_model.setTypedAbsorbance(absorbance)) {
        EditB2->clear();
        InfoBox(AbsorbanceRefused());
        return;
    }
    showCalibration();
}

void TFRMRS::writeFile(const QString& path, const QByteArray& bytes) {
    // The bytes are passed with their length, since a PNG contains zero bytes. Success is silent;
    // the two failures differ in their message, and both name the path.
    switch (WriteFileWhole(QFile::encodeName(path).toStdString(),
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    case FileWriteResult::Written:
        break;
    case FileWriteResult::CannotCreate:
        InfoBox(FileNotCreated().arg(path));
        break;
    case FileWriteResult::CannotWrite:
        InfoBox(FileNotWritten().arg(path));
        break;
    }
}

void TFRMRS::ButtonM1Click() {
    const SaveDialogRequest request{
        m_picturePath, {tr("PNG picture (*.png)"), tr("SVG drawing (*.svg)")}, QStringLiteral("png")};
    const QString path = RunSaveDialog(this, request);
    if (path.isEmpty())
        return;
    // Remembered before the file is written, so the next dialog proposes the same place even if
    // writing failed. Any ending other than .svg, in either case of letters, gives a PNG.
    m_picturePath = path;
    writeFile(path, PictureBytes(path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)));
}

void TFRMRS::ButtonM2Click() {
    const SaveDialogRequest request{
        m_tablePath,
        {//: A file type of the save dialog: keep the pattern in brackets as it is.
         tr("Spreadsheet / CSV file (*.csv)"),
         //: A file type of the save dialog: keep the pattern in brackets as it is.
         tr("Spreadsheet workbook (*.xlsx)")},
        QStringLiteral("csv")};
    const QString path = RunSaveDialog(this, request);
    if (path.isEmpty())
        return;
    m_tablePath = path;
    // A name ending in .xlsx gets the workbook, any other the comma-separated text.
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        // The workbook is written to its path by this call and not through writeFile, so its
        // result has to be turned into the same two messages here.
        const FileWriteResult result = WriteCalibrationWorkbook(
            QFile::encodeName(path).toStdString(), m_model.tableInput(m_feedbackShown),
            QFile::encodeName(QDir::tempPath()).toStdString());
        if (result == FileWriteResult::CannotCreate)
            InfoBox(FileNotCreated().arg(path));
        else if (result == FileWriteResult::CannotWrite)
            InfoBox(FileNotWritten().arg(path));
        return;
    }
    const std::string table = CalibrationTable(m_model.tableInput(m_feedbackShown));
    // The table is passed on with its exact length and goes through writeFile, which reports
    // failures.
    writeFile(path, QByteArray(table.data(), static_cast<qsizetype>(table.size())));
}

void TFRMRS::ButtonM3Click() {
    QPrinter printer(QPrinter::HighResolution);
    // Name and orientation are set before the dialog opens, so that it starts with landscape and
    // the user's own choice there has the last word.
    printer.setDocName(tr("Orvane 3 results"));
    printer.setPageOrientation(QPageLayout::Landscape);
    if (printDialog()(this, printer))
        PrintResults(printer);
}

void TFRMRS::ButtonM4Click() {
    ShowScreen(SessionScreen);
}

TFRMRS::PrintDialogFunction TFRMRS::SetPrintDialog(PrintDialogFunction dialog) {
    // After the swap the parameter holds the function used until now. Returning it lets the caller
    // put it back later.
    std::swap(printDialog(), dialog);
    return dialog;
}

// Draws title, spectra, calibration plot and text column for picture and print alike. It relies on
// m_calibration and the text of EditB1, so showCalibration must have run before. The result is the
// rectangle the text column really took up, measured while drawing.
QRect TFRMRS::DrawResultsPage(QPainter& painter, const QRect& area) const {
    const ResultsCalibration& c = m_calibration;
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(plotFont(15));
    const int left = area.left() + 10;
    const int width = area.width() - 20;
    const QString title = m_model.material() != 0
                              ? tr("Orvane 3 results - %1").arg(materialName(m_model.material()))
                              : tr("Orvane 3 results");
    painter.drawText(QRect(left, area.top() + 6, width, 22), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(plotFont(11));
    // Uses the same rectangle as the title, but aligned to the right and in the smaller font, so
    // both share one line.
    painter.drawText(QRect(left, area.top() + 6, width, 22), Qt::AlignRight | Qt::AlignVCenter,
                     tr("Session %1").arg(text(Session().SessionReference)));

    // The fit beside the calibration plot, as lines of text: first gathered,
    // so that the page can make room for all of them.
    struct PageLine {
        QStringList cells; // one cell, or the four columns of a point
        bool bold = false;
        bool gapBefore = false;
    };
    std::vector<PageLine> lines;
    const auto say = [&](const QString& s, bool bold = false, bool gap = false) {
        lines.push_back({{s}, bold, gap});
    };
    say(tr("Calibration at %1 nm, 1 cm cell").arg(EditB1->text()), true);
    lines.push_back({{tr("No."), tr("c (µmol/L)"), tr("A"), tr("Note")}});
    // A star after the number marks a left-out point, for which the page has no check box; the
    // line explaining it is added only if there is such a point.
    for (const CalibrationPoint& p : c.points)
        lines.push_back(
            {{measurementText(p.measurement) + (p.used ? QString() : QStringLiteral("*")),
              readable(p.concentration_molPerL * 1e6, 4), readable(p.absorbance, 4), limitText(p.limit)}});
    if (std::any_of(c.points.begin(), c.points.end(), [](const CalibrationPoint& p) { return !p.used; }))
        say(tr("* left out of the fit"));
    say(tr("ε in L mol⁻¹ cm⁻¹"), true, true);
    for (const FitRow& row : fitRows(c.fits, usedCount(c)))
        say(row.intercept.isEmpty() ? tr("%1: ε = %2").arg(row.name, row.slope)
                                    : tr("%1: ε = %2, intercept %3, R² %4")
                                          .arg(row.name, row.slope, row.intercept, row.rSquared));
    if (m_feedbackShown && m_model.material() != 0)
        for (const QString& s : feedbackText(c).split(QLatin1Char('\n')))
            say(s);
    const QStringList unknown = unknownLines(c);
    // This check also covers the access to c.unknown below, because unknownLines returns nothing
    // without an unknown.
    if (!unknown.isEmpty()) {
        say(tr("Unknown (%1, A = %2)").arg(unknownName(m_model), readable(c.unknown->absorbance, 4)), true,
            true);
        for (const QString& s : unknown)
            say(s);
    }

    // The spectra take 48 % of the page's height while the text fits below
    // them; more text takes room from the spectra (down to 36 %), then a
    // smaller font. A line too long for the column wraps.
    const int top = area.top() + 34;
    const int textWidth = width / 2 - 8;
    // Adds up the same steps as the drawing loop at the end: font height plus 2, half a step
    // before a gap, wrapped height plus 2 for long lines. If one of them changes, the other must
    // follow, or the chosen font will not fit the room.
    const auto textHeight = [&](int pixels) {
        QFont font = plotFont(pixels);
        int height = 0;
        for (const PageLine& line : lines) {
            font.setBold(line.bold);
            const QFontMetrics metrics(font);
            const int step = metrics.height() + 2;
            if (line.gapBefore)
                height += step / 2;
            height += line.cells.size() > 1 ? step
                                            : metrics.boundingRect(QRect(0, 0, textWidth, 100000),
                                                                   Qt::TextWordWrap, line.cells[0])
                                                      .height() +
                                                  2;
        }
        return height;
    };
    // On the 600 px page top is 34 and the last pixel 599. Spectra of 288 px, 48 % of the height,
    // leave 599 - 8 - (34 + 288 + 24) = 245 px for the text. The 24 px hold the caption.
    const auto roomBelow = [&](int spectraHeight) { return area.bottom() - 8 - (top + spectraHeight + 24); };
    int fontPixels = 11;
    int spectraHeight = area.height() * 48 / 100;
    // Text of 285 px is 40 too tall for those 245, so the spectra shrink from 288 to 248. At 345
    // px they would have to fall to 188 but stop at 216, which gives 317 px of room, and the loop
    // below then reduces the font. It stops at 6 px even if the text is still taller.
    const int needed = textHeight(fontPixels);
    if (needed > roomBelow(spectraHeight))
        spectraHeight =
            std::max(area.height() * 36 / 100, spectraHeight - (needed - roomBelow(spectraHeight)));
    while (fontPixels > 6 && textHeight(fontPixels) > roomBelow(spectraHeight))
        --fontPixels;

    OverlayFrame frame;
    // The painter still has the 11 px font set for the session line; drawSpectra measures and
    // draws its labels and legend with it, whatever size the text column gets.
    drawSpectra(painter, QRect(left, top, width, spectraHeight), m_model, Session(), c.index, frame);
    painter.drawText(
        QRect(left, top + spectraHeight + 2, width, 16), Qt::AlignLeft | Qt::AlignTop,
        tr("%1 against wavelength (nm); dashed: calibration wavelength %2 nm")
            .arg(m_model.mode() == DisplayMode::Absorbance ? tr("Absorbance") : tr("Transmittance"),
                 EditB1->text()));

    // The same sum as in roomBelow. The two must agree, or the text would be fitted to a height
    // other than the one it gets.
    const int lower = top + spectraHeight + 24;
    const int lowerHeight = area.bottom() - lower - 8;
    drawCalibration(painter, QRect(left, lower, width / 2 - 8, lowerHeight), c);

    // On the 800 px page the plot covers 382 px from 10 and the text 382 px from 408, with 16 px
    // between them.
    const int textLeft = left + width / 2 + 8;
    int y = lower;
    QFont font = plotFont(fontPixels);
    for (const PageLine& line : lines) {
        font.setBold(line.bold);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const int step = metrics.height() + 2;
        if (line.gapBefore)
            y += step / 2;
        if (line.cells.size() > 1) {
            // The points as a table with its columns at fixed places.
            const int columns[] = {0, fontPixels * 34 / 11, fontPixels * 112 / 11, fontPixels * 170 / 11};
            // The places follow the font in whole pixels: 0, 34, 112 and 170 at 11 px become 0,
            // 24, 81 and 123 at 8 px. The limit of 4 keeps i inside that array.
            for (int i = 0; i < line.cells.size() && i < 4; ++i)
                painter.drawText(QRect(textLeft + columns[i], y, textWidth - columns[i], step),
                                 Qt::AlignLeft | Qt::AlignVCenter, line.cells[i]);
            y += step;
        } else {
            // The height is measured with the same width and word wrap as the drawing, so the next
            // line starts below however many rows this one takes.
            const QRect box = metrics.boundingRect(QRect(textLeft, y, textWidth, 100000),
                                                   Qt::AlignLeft | Qt::TextWordWrap, line.cells[0]);
            painter.drawText(QRect(textLeft, y, textWidth, box.height() + 2),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, line.cells[0]);
            y += box.height() + 2;
        }
    }
    painter.restore();
    // Its height is what the lines used and not the room they had, so it can be compared with the
    // area to see whether they fitted.
    return QRect(textLeft, lower, textWidth, y - lower);
}

QByteArray TFRMRS::PictureBytes(bool svg) const {
    const QRect page(0, 0, kPageWidth, kPageHeight);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The page is drawn twice for an SVG. The first pass only gathers its words, because the
    // description has to be set on the generator before painting on it begins.
    if (svg) {
        // The page's words as the drawing's description, for search and screen readers.
        QStringList words;
        {
            // One pixel is enough as a target: the picture is thrown away and only the texts that
            // OutlinedTextDevice met are kept.
            QImage scratch(1, 1, QImage::Format_RGB32);
            QPainter target(&scratch);
            OutlinedTextDevice outlined(target, page.size());
            QPainter painter(&outlined);
            DrawResultsPage(painter, page);
            painter.end();
            words = outlined.texts();
        }
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(page.size());
        generator.setViewBox(page);
        generator.setTitle(tr("Orvane 3 results"));
        generator.setDescription(words.join(QLatin1Char(' ')));
        // The order of these three counts. They are destroyed in reverse at the end of the block,
        // so the page's painter ends first and the one on the generator last. That finishes the
        // drawing before bytes is returned.
        QPainter target(&generator);
        // The text as outlines: the same in every viewer, whatever its fonts.
        OutlinedTextDevice outlined(target, page.size());
        QPainter painter(&outlined);
        DrawResultsPage(painter, page);
    } else {
        // 1600 × 1200 pixels with a ratio of 2, so the page is still drawn in its 800 × 600 units
        // but with finer lines and letters.
        QImage picture(page.size() * 2, QImage::Format_RGB32);
        picture.setDevicePixelRatio(2.0);
        picture.fill(Qt::white);
        {
            // The inner block ends the painter before the picture is saved.
            QPainter painter(&picture);
            DrawResultsPage(painter, page);
        }
        picture.save(&buffer, "PNG");
    }
    return bytes;
}

void TFRMRS::PrintResults(QPagedPaintDevice& device) const {
    QPainter painter(&device);
    // With 3000 × 2000 device pixels the factors are 3.75 and 3.33. The smaller one is used, so
    // the page becomes about 2667 × 2000 at the top left and the strip to its right stays empty.
    const QRect target(0, 0, device.width(), device.height());
    // The page is laid out in its own logical units and scaled to fit, keeping its shape.
    const double scale = std::min(static_cast<double>(target.width()) / kPageWidth,
                                  static_cast<double>(target.height()) / kPageHeight);
    painter.scale(scale, scale);
    DrawResultsPage(painter, QRect(0, 0, kPageWidth, kPageHeight));
}

} // namespace orvane
