// SPDX-License-Identifier: GPL-3.0-or-later
// The results screen used as a student uses it: opened from the session
// control screen, spectra chosen in the list, the cursor clicked and keyed,
// the calibration wavelength typed, points put in and out, an unknown picked,
// and the picture, table and print-out written through the seams.

#include "calibration_table.h"
#include "gui_fixture.h"
#include "marking_translator.h"
#include "numbertext.h"
#include "overlay_plot.h"
#include "session_file.h"
#include "spectral_library.h"
#include "spectrum_plot.h"
#include "teaching_instrument.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f08_results.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <vector>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

constexpr int kMaterial = 1; // acenaphthene in cyclohexane
// A second material, so that the material box has two entries and a test can switch to one with a
// single spectrum.
constexpr int kOther = 6;

// The screens belong to the fixture and are shared by the tests, so what one test leaves on a
// screen is still there for the next.
const ProgramScreens& screens() {
    return GuiFixture::instance().screens;
}
TFRMRS* results() {
    return screens().FRMRS;
}

// Looks a control up by its object name and type. The names are plain Latin-1 literals and must
// match those set on the screen.
template <typename T> T* control(QWidget* screen, const char* name) {
    return orvane::testing::FindControl<T>(screen, QString::fromLatin1(name));
}

// Spectrum j of material m following Beer–Lambert exactly, scanned slowly over 200..800 nm.
void measure(int m, int j, float ratio) {
    // Writes straight into the session in memory. The screen learns of it when it is next opened,
    // refreshed or recalculated, and the disk only when openResults saves.
    SessionRecord& r = Session();
    r.StockPrepared[m] = true;
    r.StockConcentration[m] = 0.5f;
    r.DilutionPrepared[m][j] = true;
    r.DilutionRatio[m][j] = ratio;
    // Without this mark the spectrum would not count as measured, whatever its arrays hold.
    r.SpectrumMeasured[m][j] = true;
    r.ScanStart[m][j] = 200;
    r.ScanEnd[m][j] = 800;
    r.ScanSpeed[m][j] = 3;
    r.ScanMode[m][j] = 1;
    // Taken after the stock and the dilution are filled in, since the concentration is worked out
    // from those fields of the record.
    const double c = MolarConcentration(r, m, j);
    for (int k = 0; k < kGridPoints; ++k) {
        const float a = static_cast<float>(c * MolarAbsorptivity(Material(m).Number, k));
        // Readings stop at 2.0. Where c times the absorptivity would give 3.1, the array holds
        // 2.0, so strong bands have flat tops that the calibration must leave out.
        r.AbsorbanceSpectrum[m][j][static_cast<std::size_t>(k)] = std::min(a, 2.0f);
        // Worked from the capped absorbance so that both arrays tell the same story: A = 2.0 gives
        // T = 0.01, the smallest value stored here.
        r.TransmittanceSpectrum[m][j][static_cast<std::size_t>(k)] = std::pow(10.0f, -std::min(a, 2.0f));
    }
}

// Selecting the old text first makes the typed keys replace it, and Return commits the entry,
// which is when the screen reads and judges it.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user, so
// it is sent by hand. It goes out even when the index is already the current one.
void chooseItem(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QByteArray fileBytes(const QString& path) {
    return orvane::testing::FileBytes(path);
}

// The whole session as bytes, taken before and after some actions to show that they changed
// nothing in it.
QByteArray sessionImage() {
    return orvane::testing::SessionImage(Session());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the test of the same name and is not run as a test itself. The screens outlive a
// single test, so tests begin with openResults or the fixture's reset. Expected messages must be
// taken inside the test, or cleanup fails it.
class ResultsScreenTest : public QObject {
    Q_OBJECT

private:
    // Four dilutions of material 1 and one of material 6; logged in on the
    // session control screen, then "Results".
    void openResults(int spectra = 4) {
        // Returns void because QVERIFY leaves the function with a bare return. The reset comes
        // first, so that the spectra below are the ones this test measured and nothing is left
        // from the test before.
        GuiFixture::instance().reset();
        for (int j = 1; j <= spectra; ++j)
            measure(kMaterial, j, 0.0005f * static_cast<float>(j));
        // The other material has measurement 2 and no measurement 1, so its list has to go by what
        // was measured and not by counting from one.
        measure(kOther, 2, 0.001f);
        Session().CurrentMaterial = kMaterial;
        Session().CurrentMeasurement[kMaterial] = 1;
        // Puts the same state on disk as in memory, which the test comparing the session file
        // before and after relies on.
        QVERIFY(SaveSession());
        // The Results button is disabled while nobody is logged in, so this has to be set before
        // the session screen is shown and the button clicked.
        LoggedIn = true;
        ShowScreen(SessionScreen);
        QTest::mouseClick(control<QPushButton>(screens().FRMSC, "ButtonM5"), Qt::LeftButton);
        QVERIFY(results()->isVisible());
        // The screen keeps its material from one visit to the next; start each test on the first.
        chooseItem(control<QComboBox>(results(), "ComboBoxA1"), 0);
    }

    QTableWidget* table() { return control<QTableWidget>(results(), "TableB1"); }

private slots:
    // Runs once before the first test, so the fixture is set up here and not in the middle of a
    // test.
    void initTestCase() { GuiFixture::instance(); }
    // Runs after each test and each data row. The feedback is switched back on because the screen
    // would otherwise carry the setting into the next test; a message no test took counts as a
    // failure.
    void cleanup() {
        results()->SetFeedbackShown(true);
        QVERIFY2(GuiFixture::instance().takeMessages().isEmpty(), "unexpected message");
    }

    void resultsButtonFollowsExport_data() {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("logged out") << false;
        QTest::newRow("logged in") << true;
    }
    void resultsButtonFollowsExport() {
        QFETCH(bool, loggedIn);
        GuiFixture::instance().reset();
        LoggedIn = loggedIn;
        ShowScreen(SessionScreen);
        // The export button is the yardstick for both the enabled state and the height of the row.
        auto* exportButton = control<QPushButton>(screens().FRMSC, "ButtonM1");
        auto* resultsButton = control<QPushButton>(screens().FRMSC, "ButtonM5");
        QCOMPARE(resultsButton->text(), QStringLiteral("Results"));
        // Compared with the export button and then with the row's own value: the first ties the
        // two buttons together, the second keeps the pair from being wrong in the same way.
        QCOMPARE(resultsButton->isEnabled(), exportButton->isEnabled());
        QCOMPARE(resultsButton->isEnabled(), loggedIn);
        // In the free space of the bottom row, clear of every other control.
        QCOMPARE(resultsButton->y(), exportButton->y());
        // Direct children share one parent and so one coordinate system, which makes their
        // rectangles comparable. Hidden controls take up no room on the screen and are passed
        // over.
        for (QWidget* other : screens().FRMSC->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != resultsButton && other->isVisible())
                QVERIFY2(!other->geometry().intersects(resultsButton->geometry()),
                         qPrintable(other->objectName()));
    }

    void opensAsScreenEightAndReturns() {
        openResults();
        QCOMPARE(results()->size(), QSize(620, 500));
        QCOMPARE(results()->windowTitle(), QStringLiteral("Tevra - Orvane 3 - Results"));
        QCOMPARE(ScreenAt(ResultsScreen), results());
        QVERIFY(!screens().FRMSC->isVisible());
        // The way back is the screen's own button, and both visibilities are checked: the session
        // screen must appear and this one must go.
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM4"), Qt::LeftButton);
        QVERIFY(screens().FRMSC->isVisible());
        QVERIFY(!results()->isVisible());
    }

    void listsTheMaterialsSpectraWithTheirConcentrations() {
        openResults();
        auto* materials = control<QComboBox>(results(), "ComboBoxA1");
        // Two materials have spectra, the one with four dilutions and the one with a single
        // dilution; materials without a spectrum are not offered.
        QCOMPARE(materials->count(), 2);
        QCOMPARE(materials->currentText(), QString::fromUtf8(Material(kMaterial).Name.data()));
        auto* list = control<QListWidget>(results(), "ListA1");
        QCOMPARE(list->count(), 4);
        // µmol/L in the list, the table and on the plot alike.
        const QString concentration =
            QString::fromStdString(ReadableNumber(MolarConcentration(Session(), kMaterial, 3) * 1e6, 4));
        // Rows count from 0 and measurements from 1, so row 2 is measurement 3, shown with two
        // digits as 03.
        QVERIFY2(list->item(2)->text().startsWith(QStringLiteral("03")), qPrintable(list->item(2)->text()));
        QVERIFY2(list->item(2)->text().contains(concentration + QStringLiteral(" µmol/L")),
                 qPrintable(list->item(2)->text()));
        QCOMPARE(table()->rowCount(), 4);
        QCOMPARE(table()->horizontalHeaderItem(1)->text(), QStringLiteral("c (µmol/L)"));
        // The same string is looked for in the list and in the table, so a change of unit or
        // rounding in one of the two shows up here.
        QCOMPARE(table()->item(2, 1)->text(), concentration);

        // Unchecking a spectrum takes it off the plot and out of the calibration.
        list->item(1)->setCheckState(Qt::Unchecked);
        // The table follows the ticks in the list: four spectra less the unticked one leave three
        // rows.
        QCOMPARE(table()->rowCount(), 3);
        // The model gives measurement numbers and not rows. Row 1 was unticked, which is
        // measurement 2, so 1, 3 and 4 remain.
        QCOMPARE(results()->Model().shownSpectra(), (std::vector<int>{1, 3, 4}));

        // Switching to the other material must refill both the list and the table, each now with
        // its one spectrum.
        chooseItem(materials, 1);
        QCOMPARE(list->count(), 1);
        QCOMPARE(table()->rowCount(), 1);
    }

    // Exact Beer–Lambert data: the fitted slope is the library's ε at the
    // default wavelength, and the feedback says so.
    void fitsTheLibraryAbsorptivity() {
        openResults();
        const auto& c = results()->Model().calibration();
        // The fit with an intercept is optional, since it needs enough usable points, so its
        // presence is checked before its slope is read.
        QVERIFY(c.fits.withIntercept.has_value());
        // Looked up at the index the screen chose by itself, so the test does not depend on which
        // band that is.
        const double library = LibraryAbsorptivity(kMaterial, c.index);
        // The readings were stored as float, so the slope cannot match to the last digit. The
        // margin is relative: for an absorptivity of 10000 the slope may be off by less than 0.1.
        QVERIFY(std::abs(c.fits.withIntercept->slope - library) < library * 1e-5);
        const QString shown = control<QLabel>(results(), "LabelB3")->text();
        QVERIFY2(shown.contains(QString::fromStdString(ReadableNumber(library, 5))), qPrintable(shown));
        // Each line named by its equation, the intercept of the general one below it.
        const QString table = control<QLabel>(results(), "LabelB2")->text();
        // The non-breaking space tells the two equations apart. "A = εc" followed by an ordinary
        // space also begins the line with an intercept, so searching for it alone would not prove
        // that the line through the origin is there.
        QVERIFY2(table.contains(QStringLiteral("A = εc + b")) &&
                     table.contains(QStringLiteral("A = εc&nbsp;")) &&
                     table.contains(QStringLiteral("Intercept ± u: ")),
                 qPrintable(table));
    }

    // The library's ε is the one of the edition the spectra were measured
    // with, whatever the installation uses today, and the feedback says which.
    void feedbackNamesTheEditionOfTheSpectra() {
        openResults();
        // The edition in use is a setting of the whole program, so it is kept here and put back
        // before the checks, where a failure would end the test early.
        const SpectralEdition before = SpectralEditionInUse();
        // The program is set to one edition and the spectra are tagged with the other. Only a
        // screen that goes by the tags can name the literature edition.
        UseSpectralEdition(SpectralEdition::Standard);
        for (int j = 1; j <= 4; ++j)
            TagSpectrum(Companion(), Session(), kMaterial, j, "literature");
        // The tags were written behind the screen's back, so it has to be told to work its results
        // out again.
        results()->RefreshResults();
        const QString shown = control<QLabel>(results(), "LabelB3")->text();
        UseSpectralEdition(before);
        QVERIFY2(shown.contains(QStringLiteral("literature edition, as measured")), qPrintable(shown));
        const auto& c = results()->Model().calibration();
        // The number has to come from the tagged edition too, not just the words beside it.
        QCOMPARE(c.libraryAbsorptivity, LibraryAbsorptivity(kMaterial, c.index, SpectralEdition::Literature));
        // A fresh companion drops the tags, so the spectra of later tests are not taken for
        // literature ones.
        Companion() = SessionCompanion();
    }

    // Spectra of the teaching instrument say so beside the list, and its
    // stray light marks readings the specified instrument would take.
    void teachingInstrumentIsNamedAndItsStrayLightMarked() {
        openResults();
        // Measurements 1 to 3 get one instrument and measurement 4 another, so the note has to
        // name both and cannot stop at the first spectrum's.
        for (int j = 1; j <= 4; ++j) {
            TagSpectrum(Companion(), Session(), kMaterial, j, "standard");
            TagInstrument(Companion(), Session(), kMaterial, j,
                          j == 4 ? "teaching 5 plastic" : "teaching 2 quartz");
        }
        results()->RefreshResults();
        const QString note = control<QLabel>(results(), "LabelA4")->text();
        QVERIFY2(note.contains(QStringLiteral("teaching instrument, 2 nm bandwidth, quartz cuvette")),
                 qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("teaching instrument, 5 nm bandwidth, plastic cuvette")),
                 qPrintable(note));
        // At 250 nm the teaching instrument bends readings above 0.82.
        const int k = IndexOfWholeWavelength(250);
        // 0.9 lies above the 0.82 where stray light sets in and below the general limit of 1.5.
        // The mark on this point can therefore only come from the instrument's own limit.
        Session().AbsorbanceSpectrum[kMaterial][1][static_cast<std::size_t>(k)] = 0.9f;
        TagInstrument(Companion(), Session(), kMaterial, 1, "teaching 2 quartz"); // the spectrum changed
        results()->RefreshResults();
        // Moves the calibration to the wavelength whose reading was changed above; elsewhere the
        // point would show no stray light from it.
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("250"));
        const auto& points = results()->Model().calibration().points;
        QVERIFY(!points.empty());
        // The points follow the order of the list, so the first one is measurement 1, the spectrum
        // that was changed.
        QCOMPARE(points[0].limit, DetectorLimit::StrayLight);
        QVERIFY(!points[0].used);
        // Takes the instrument tags away again, so that later tests do not start with the teaching
        // instrument's limits.
        Companion() = SessionCompanion();
    }

    // In transmittance the weak spectra run along the top of the plot, where
    // the wavelength labels are: the labels stay on a white ground, no curve
    // through them.
    void wavelengthLabelsStayClearOfTransmittanceCurves() {
        openResults();
        // The second entry of this box is transmittance, the mode the frame below is worked out
        // for.
        chooseItem(control<QComboBox>(results(), "ComboBoxA2"), 1);
        auto* list = control<QListWidget>(results(), "ListA1");
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setCheckState(row == 1 ? Qt::Checked : Qt::Unchecked); // measurement 02 alone
        auto* plot = control<ResultsPlot>(results(), "PaintBoxA1");
        // Draws the widget into a picture, which can have more pixels than the widget has units on
        // a screen with a high pixel density.
        const QImage picture = plot->grab().toImage();

        // Works out the same frame as the plot, from the same data, size, range and cursor, to
        // learn where the labels stand. A different range here would give other ticks, and the
        // loop would search in the wrong places.
        const SessionRecord& r = Session();
        const std::vector<OverlaySeries> series{
            {2, r.TransmittanceSpectrum[kMaterial][2].data(), 0, kGridPoints - 1}};
        OverlayFrame frame;
        ComputeOverlayFrame(series, DisplayMode::Transmittance, plot->width(), plot->height(),
                            results()->Model().rangeStartNm(), results()->Model().rangeEndNm(),
                            results()->Model().cursorIndex(), frame);
        const PlotColour curve = CurveColour(2);
        const QFontMetrics metrics(plot->font());
        int checked = 0;
        for (const PlotTick& tick : frame.wavelengthTicks) {
            // The room the label's text takes up, from the plot's own font. The offsets have to
            // agree with those the plot draws with, or the pixels examined are not the ones behind
            // the label.
            const QRect place =
                metrics.boundingRect(QRect(tick.position + 2, 4, 60, 20), Qt::AlignLeft | Qt::AlignTop,
                                     QString::fromStdString(tick.label));
            for (int x = place.left(); x <= place.right(); ++x)
                for (int y = place.top(); y <= place.bottom(); ++y) {
                    // Turns widget units into picture pixels. With a plot 500 units wide and a
                    // picture 1000 pixels wide, x = 40 looks at pixel 80; at equal sizes the
                    // numbers stay as they are.
                    const QColor c = picture.pixelColor(x * picture.width() / plot->width(),
                                                        y * picture.height() / plot->height());
                    // Sum of the differences in red, green and blue, from 0 for the curve's own
                    // colour to 765 at most.
                    const int distance = std::abs(c.red() - curve.red) + std::abs(c.green() - curve.green) +
                                         std::abs(c.blue() - curve.blue);
                    // The margin also catches the paler pixels at the edge of a smoothed line. A
                    // pixel that differs from the curve by 30 in each channel sums to 90 and still
                    // fails.
                    QVERIFY2(distance > 90, qPrintable(QStringLiteral("%1 nm label at %2, %3")
                                                           .arg(QString::fromStdString(tick.label))
                                                           .arg(x)
                                                           .arg(y)));
                    ++checked;
                }
        }
        // Without ticks, or with empty label rectangles, the loops would look at nothing and the
        // test would pass for no reason.
        QVERIFY(checked > 0);
        // Goes back to the first display mode, as the screen stays in use for the tests that
        // follow.
        chooseItem(control<QComboBox>(results(), "ComboBoxA2"), 0);
    }

    void feedbackCanBeTurnedOff() {
        openResults();
        results()->SetFeedbackShown(false);
        QVERIFY(!control<QLabel>(results(), "LabelB3")->isVisible());
        // The answer is queued before the click because the dialog is asked for while the click is
        // being handled.
        GuiFixture::instance().saveDialogAnswers.push_back(GuiFixture::instance().workingFolder() +
                                                           QStringLiteral("/quiet.csv"));
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM2"), Qt::LeftButton);
        const QByteArray bytes =
            fileBytes(GuiFixture::instance().workingFolder() + QStringLiteral("/quiet.csv"));
        // Shows first that a real table was written. An empty or missing file would also contain
        // no "Library", and the check below would mean nothing.
        QVERIFY2(bytes.startsWith("\"Session\","), bytes.left(40).constData());
        QVERIFY(!bytes.contains("Library"));
    }

    // The shown text stays empty for refused entries, since what the edit must then show is the
    // value it had before, known only once the screen is open.
    void typedWavelength_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refused");
        QTest::newRow("whole") << "300"
                               << "300.0" << false;
        QTest::newRow("half") << "300.5"
                              << "300.5" << false;
        // A comma is read as the decimal sign and the value is shown again with a point.
        QTest::newRow("comma") << "310,5"
                               << "310.5" << false;
        // The grid has a step of 0.5 nm and the nearest point is taken: 300.3 is 0.3 from 300.0
        // and 0.2 from 300.5, so it becomes 300.5.
        QTest::newRow("off the grid") << "300.3"
                                      << "300.5" << false;
        // A proper number, but below the 200 nm where the grid begins, so it is refused and not
        // moved to the nearest end.
        QTest::newRow("too short") << "150"
                                   << "" << true;
        QTest::newRow("not a number") << "abc"
                                      << "" << true;
    }
    void typedWavelength() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        openResults();
        auto* edit = control<QLineEdit>(results(), "EditB1");
        // Read before typing, because a refused entry has to bring exactly this text back.
        const QString before = edit->text();
        typeInto(edit, typed);
        // Taking the messages also empties the fixture's store, so a refusal that is expected here
        // does not fail the test in cleanup.
        const QStringList messages = GuiFixture::instance().takeMessages();
        if (refused) {
            QCOMPARE(messages, QStringList{TFRMRS::WavelengthRefused()});
            QCOMPARE(edit->text(), before);
        } else {
            QVERIFY(messages.isEmpty());
            QCOMPARE(edit->text(), shown);
        }
    }

    // Hostile text typed or pasted into the calibration wavelength and the
    // unknown's absorbance: read when it is a plain number in range, else the
    // screen's own message with the old value back; never anything else.
    void hostileText_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // what the edit shows after Enter; empty when refused
        // A thousand sevens are far beyond the largest double, about 1.8e308, though each
        // character is a valid digit.
        const QString digits(1000, QLatin1Char('7'));
        QTest::newRow("wavelength, 1000 digits") << "EditB1" << digits << "";
        // These digits spell 450, which would be in range if they were converted, so the refusal
        // has to come from the reading of the text and not from the range.
        QTest::newRow("wavelength, Arabic-Indic digits") << "EditB1" << QString::fromUtf8("٤٥٠") << "";
        // A conversion can accept this word as a number, and comparisons with NaN are false, so a
        // range test written the wrong way round would let it through.
        QTest::newRow("wavelength, not a number") << "EditB1"
                                                  << "nan"
                                                  << "";
        QTest::newRow("wavelength, infinite") << "EditB1"
                                              << "inf"
                                              << "";
        QTest::newRow("wavelength, beyond double") << "EditB1"
                                                   << "1e400"
                                                   << "";
        // Characters outside the basic plane take two QChars each in a QString, so code that goes
        // through the text one QChar at a time meets halves of characters.
        QTest::newRow("wavelength, outside the basic plane")
            << "EditB1" << QString::fromUtf8("🧪𝔸") << "";
        // White space around a plain number is ignored, so this row is accepted and shown in the
        // screen's usual form.
        QTest::newRow("wavelength, tabs around") << "EditB1"
                                                 << "\t450\t"
                                                 << "450.0";
        // 4.5e2 is 450, a plain number in range; the edit shows it in the fixed form and not as it
        // was typed.
        QTest::newRow("wavelength, exponent") << "EditB1"
                                              << "4.5e2"
                                              << "450.0";
        QTest::newRow("absorbance, beyond double") << "EditB2"
                                                   << "1e400"
                                                   << "";
        QTest::newRow("absorbance, not a number") << "EditB2"
                                                  << "NaN"
                                                  << "";
        // Dropping the last character would leave a valid 0.5. The entry has to be refused as a
        // whole and not mended.
        QTest::newRow("absorbance, control characters") << "EditB2"
                                                        << "0.5\x01"
                                                        << "";
        // A reading slightly below zero is a legitimate absorbance, so this one is accepted and
        // must keep its sign.
        QTest::newRow("absorbance, negative") << "EditB2"
                                              << "-0.01"
                                              << "-0.01";
    }
    void hostileText() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        openResults();
        // Taken after the screen has opened, so that the comparison at the end covers what the
        // typed text did and nothing else.
        const QByteArray image = sessionImage();
        // The absorbance edit belongs to the typed unknown, so that entry is chosen first. It is
        // found by its item data, because its row depends on how many spectra there are.
        if (edit == QStringLiteral("EditB2")) {
            auto* unknown = control<QComboBox>(results(), "ComboBoxB2");
            chooseItem(unknown, unknown->findData(kTypedUnknown));
        }
        auto* target = control<QLineEdit>(results(), qPrintable(edit));
        const QString before = target->text();
        // With the old text selected, insert replaces it in a single step, whereas keyClicks would
        // send the characters one by one.
        target->setFocus();
        target->selectAll();
        target->insert(text); // pasted whole
        QTest::keyClick(target, Qt::Key_Return);
        const QStringList messages = GuiFixture::instance().takeMessages();
        // An empty expected text stands for a refusal: exactly one message, the one belonging to
        // this edit, and the old value back.
        if (shown.isEmpty()) {
            QCOMPARE(messages, QStringList{edit == QStringLiteral("EditB1") ? TFRMRS::WavelengthRefused()
                                                                            : TFRMRS::AbsorbanceRefused()});
            QCOMPARE(target->text(), before);
        } else {
            QCOMPARE(messages, QStringList{});
            // The wavelength is compared as text, since the screen rewrites it. The absorbance is
            // compared as the number the model holds; if the model holds none, 99.0 takes its
            // place and fails the comparison.
            if (edit == QStringLiteral("EditB1"))
                QCOMPARE(target->text(), shown);
            else
                QCOMPARE(results()->Model().typedAbsorbance().value_or(99.0), shown.toDouble());
        }
        // Accepted or refused, the entry is a setting of the screen and must not reach the
        // session.
        QCOMPARE(sessionImage(), image);
    }

    // Each row breaks one rule: the start lies on the grid, the span is wide enough, the end comes
    // after the start, both are whole numbers.
    void refusesABadRange_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("below the grid") << "150"
                                        << "400";
        QTest::newRow("too narrow") << "300"
                                    << "305";
        QTest::newRow("reversed") << "500"
                                  << "400";
        QTest::newRow("not whole") << "300.5"
                                   << "400";
    }
    void refusesABadRange() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        openResults();
        auto* from = control<QLineEdit>(results(), "EditA1");
        auto* to = control<QLineEdit>(results(), "EditA2");
        // Set without Return, so that the screen judges both ends together when the start is
        // committed. Typed first, an end of 400 would make the valid range 200 to 400, and the
        // refusal would then bring back 400 and not 800.
        to->setText(end);
        typeInto(from, start);
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{TFRMRS::RangeRefused()});
        // A refusal restores both edits, including the one in which Return was not pressed.
        QCOMPARE(from->text(), QStringLiteral("200"));
        QCOMPARE(to->text(), QStringLiteral("800"));
    }

    void cursorByClickAndKeysFeedsTheCalibration() {
        openResults();
        auto* plot = control<ResultsPlot>(results(), "PaintBoxA1");
        QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(plot->width() / 2, plot->height() / 2));
        // Built with the plot's size and the full range, so that it turns the clicked x into the
        // same index as the plot does.
        const PlotGeometry geometry(plot->width(), plot->height(), 200, 800);
        const int clicked = geometry.indexAtX(plot->width() / 2);
        QCOMPARE(results()->Model().cursorIndex(), clicked);
        plot->setFocus();
        QTest::keyClick(plot, Qt::Key_Right);
        QTest::keyClick(plot, Qt::Key_Right);
        // Each press of the right arrow moves the cursor one grid point, 0.5 nm, so two presses
        // move it by 1 nm.
        QCOMPARE(results()->Model().cursorIndex(), clicked + 2);
        const QString wavelength = QString::fromStdString(FormatFixed(WavelengthOfIndex(clicked + 2), 1, 0));
        QVERIFY2(control<QLabel>(results(), "LabelA3")->text().contains(wavelength),
                 qPrintable(control<QLabel>(results(), "LabelA3")->text()));
        // The plot puts its readings into words for screen readers; the last of the four spectra
        // must be among them.
        QVERIFY2(plot->accessibleDescription().contains(QStringLiteral("measurement 4 ")),
                 qPrintable(plot->accessibleDescription()));
        // This button copies the cursor's wavelength into the calibration, which then counts as
        // chosen by the user.
        QTest::mouseClick(control<QPushButton>(results(), "ButtonB1"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(results(), "EditB1")->text(), wavelength);
        // The peak button gives the choice back to the screen, so the wavelength no longer counts
        // as chosen.
        QTest::mouseClick(control<QPushButton>(results(), "ButtonB2"), Qt::LeftButton);
        QVERIFY(!results()->Model().wavelengthChosen());
    }

    // A reading above 1.5 is marked, left out, and can be put back by hand.
    void markedPointsAreLeftOutAndCanBePutBack() {
        openResults();
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("300"));
        // Row 3 of the table is measurement 4. The value lies above the limit of 1.5 and below the
        // 2.0 at which the readings end.
        Session().AbsorbanceSpectrum[kMaterial][4][IndexOfWholeWavelength(300)] = 1.8f;
        // A write into the session does not tell the screen anything. Moving to 310 and back to
        // 300 makes it work the points out again and read the changed value.
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("310"));
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("300"));
        QCOMPARE(table()->item(3, 4)->text(), QStringLiteral("Absorbance above 1.5"));
        QCOMPARE(table()->item(3, 0)->checkState(), Qt::Unchecked);
        // Four spectra less the marked one.
        QCOMPARE(results()->Model().calibration().fits.withIntercept->pointCount, 3);
        // Ticking by hand overrules the mark, so the point counts again although its reading is
        // still above the limit.
        table()->item(3, 0)->setCheckState(Qt::Checked);
        QCOMPARE(results()->Model().calibration().fits.withIntercept->pointCount, 4);
        // The same tick takes out a point that carries no mark, so the count goes from four back
        // to three.
        table()->item(0, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(results()->Model().calibration().fits.withIntercept->pointCount, 3);
        QCOMPARE(table()->item(0, 3)->text(), QString()); // no residual for a point left out
    }

    // The words of the screen, its messages and its page come from the
    // translation in the screen's own context; the numbers stay as they are.
    void theScreensWordsComeFromTheTranslation() {
        // Has to exist before the screen is opened, so that the words filled in on opening already
        // go through it. It lasts until the end of the test.
        const orvane::testing::MarkingTranslator translation;
        // Gives the text as the translator returns it in the screen's context. Words translated in
        // another context, or not at all, do not match.
        const auto marked = [](const char* text) {
            return orvane::testing::MarkingTranslator::marked("orvane::TFRMRS", QString::fromUtf8(text));
        };
        openResults();
        auto* unknown = control<QComboBox>(results(), "ComboBoxB2");
        QCOMPARE(unknown->itemText(0), marked("None"));
        // The number is put in after marking, so the check asks for a translated pattern with an
        // untranslated number in it.
        QCOMPARE(unknown->itemText(1), marked("Measurement %1").arg("01"));
        QCOMPARE(unknown->itemText(unknown->count() - 1), marked("Typed absorbance"));
        const QString fit = control<QLabel>(results(), "LabelB2")->text();
        QVERIFY2(fit.contains(marked("Intercept")) && fit.contains(marked("A = εc")), qPrintable(fit));

        // Changed before 300 is typed, so the first calculation at that wavelength already sees
        // the high reading.
        Session().AbsorbanceSpectrum[kMaterial][4][IndexOfWholeWavelength(300)] = 1.8f;
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("300"));
        QCOMPARE(table()->item(3, 4)->text(), marked("Absorbance above 1.5"));
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("900"));
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{marked("Enter a wavelength from 200 to 800 nm.")});

        chooseItem(unknown, unknown->findData(3));
        const QString readBack = control<QLabel>(results(), "LabelB5")->text();
        // The pattern is cut off before its second placeholder. What remains is the name of the
        // line and the words up to the concentration, which can be checked without knowing the
        // figures.
        const QString line = marked("%1: c = %2 µmol/L, u %3, 95 % ±%4");
        QVERIFY2(
            readBack.contains(line.left(line.indexOf(QStringLiteral("%2"))).arg(marked("With intercept"))),
            qPrintable(readBack));
        // The SVG draws its text as outlines, so these words are found in its description, where
        // they stand as plain text.
        const QByteArray page = results()->PictureBytes(true);
        for (const QString& text : {marked("Orvane 3 results - %1").arg("Acenaphthene in cyclohexane"),
                                    marked("Unknown (%1, A = ").arg(marked("Measurement %1").arg(3))})
            QVERIFY2(page.contains(text.toUtf8()), qPrintable(text));
    }

    // The unknown is refused or flagged on screen, never read back silently,
    // and picking it leaves the calibration wavelength where it was.
    void unknownIsRefusedOrFlagged_data() {
        // A negative reading means that the spectrum stays as measured, which is clear because no
        // row uses a negative absorbance as its own value.
        QTest::addColumn<int>("unknown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("reading"); // of measurement 3 at 300 nm; < 0: as measured
        QTest::addColumn<int>("scanStart"); // of measurement 3
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("readBack");
        QTest::newRow("within") << 3 << QString() << -1.0f << 200 << QString() << true;
        // 2.0 is where the readings end, so the true absorbance may be higher and no concentration
        // can be given.
        QTest::newRow("saturated") << 3 << QString() << 2.0f << 200 << QStringLiteral("Saturated") << false;
        // The scan begins at 400, so there is no reading at 300, although the array still holds a
        // number there from measure.
        QTest::newRow("not scanned") << 3 << QString() << -1.0f << 400 << QStringLiteral("Not scanned here")
                                     << false;
        // 1.2 lies above the readings of the calibration points. The line can still be used, so a
        // concentration is shown, but with the warning in front. The cast makes the value fit the
        // int column.
        QTest::newRow("typed beyond")
            << int(kTypedUnknown) << QStringLiteral("1.2") << -1.0f << 200
            << QStringLiteral("Outside the calibration range: extrapolated") << true;
    }
    void unknownIsRefusedOrFlagged() {
        QFETCH(int, unknown);
        QFETCH(QString, typed);
        QFETCH(float, reading);
        QFETCH(int, scanStart);
        QFETCH(QString, warning);
        QFETCH(bool, readBack);
        openResults();
        // The scan and the reading are changed before the wavelength is typed, so the calculation
        // that follows takes both into account.
        Session().ScanStart[kMaterial][3] = scanStart;
        if (reading >= 0.0f)
            Session().AbsorbanceSpectrum[kMaterial][3][IndexOfWholeWavelength(300)] = reading;
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("300"));
        auto* box = control<QComboBox>(results(), "ComboBoxB2");
        chooseItem(box, box->findData(unknown));
        if (!typed.isEmpty())
            typeInto(control<QLineEdit>(results(), "EditB2"), typed);
        // Choosing an unknown changes the set of calibration points, which could move a wavelength
        // picked by the screen; one that was typed has to stay.
        QCOMPARE(control<QLineEdit>(results(), "EditB1")->text(), QStringLiteral("300.0"));
        const QString shown = control<QLabel>(results(), "LabelB5")->text();
        // The warning has to come first in the text, ahead of any concentration, so that it is
        // read before the number.
        if (!warning.isEmpty())
            QVERIFY2(shown.startsWith(warning), qPrintable(shown));
        // The two checks exclude each other: either a concentration stands there or the statement
        // that there is none, so a refused unknown cannot end in an empty label.
        QCOMPARE(shown.contains(QStringLiteral("µmol/L")), readBack);
        QCOMPARE(shown.contains(QStringLiteral("no concentration read back")), !readBack);
    }

    // The default wavelength and "Peak" say why the wavelength is where it
    // is, and say so plainly when no wavelength has usable readings.
    void peakSaysWhyOrThatThereIsNone() {
        openResults();
        auto* why = control<QLabel>(results(), "LabelA3");
        // No wavelength has been typed yet, so the label gives the reason for the screen's own
        // choice.
        QVERIFY2(why->text().contains(QStringLiteral("band maximum of the usable readings")),
                 qPrintable(why->text()));
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("300"));
        QVERIFY2(why->text().contains(QStringLiteral("typed wavelength")), qPrintable(why->text()));
        // Fills the four spectra with the ceiling value at each grid point, so that no wavelength
        // has even two usable readings.
        for (int j = 1; j <= 4; ++j)
            Session().AbsorbanceSpectrum[kMaterial][j].fill(2.0f);
        QTest::mouseClick(control<QPushButton>(results(), "ButtonB2"), Qt::LeftButton);
        // The press is answered twice, by a message at once and by the label below, which stays
        // after the message is gone.
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{TFRMRS::NoUsableBand()});
        QVERIFY2(why->text().contains(QStringLiteral("no band with two usable readings")),
                 qPrintable(why->text()));
    }

    // A reading outside a spectrum's scan shows no absorbance and cannot be
    // ticked into the fit; a line through a single point shows no R².
    void unscannedReadingsStayOutAndOnePointHasNoRSquared() {
        // Measurements 2 to 4 now begin at 400 nm, so at 300 nm measurement 1 alone has a reading.
        openResults();
        for (int j = 2; j <= 4; ++j)
            Session().ScanStart[kMaterial][j] = 400;
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("300"));
        // The rows stay although they have no reading; they say why they are left out and do not
        // vanish.
        QCOMPARE(table()->rowCount(), 4);
        for (int row = 1; row < 4; ++row) {
            QCOMPARE(table()->item(row, 2)->text(), QString());
            QCOMPARE(table()->item(row, 4)->text(), QStringLiteral("Not scanned here"));
            // Without this flag the view offers no tick to change, so a reading that does not
            // exist cannot get into the fit.
            QVERIFY(!(table()->item(row, 0)->flags() & Qt::ItemIsUserCheckable));
        }
        // Tries the same from the keyboard: Space on such a row must leave it unticked.
        table()->setCurrentCell(1, 0);
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Space);
        QCOMPARE(table()->item(1, 0)->checkState(), Qt::Unchecked);
        const auto& fits = results()->Model().calibration().fits;
        // One point is enough for a line through the origin, its slope being A / c, but it says
        // nothing about how well the line fits.
        QVERIFY(fits.throughOrigin.has_value());
        QCOMPARE(fits.throughOrigin->pointCount, 1);
        const QString fit = control<QLabel>(results(), "LabelB2")->text();
        // Searched without a leading space, so it rules out "centred" and "uncentred" at once.
        QVERIFY2(!fit.contains(QStringLiteral("centred")), qPrintable(fit));

        // 450 nm lies inside all four scans, so four points are back and both kinds of R² can be
        // given.
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("450"));
        const QString four = control<QLabel>(results(), "LabelB2")->text();
        // The leading space matters here: "uncentred" contains "centred", so without it one word
        // would satisfy both checks.
        QVERIFY2(four.contains(QStringLiteral(" centred")) && four.contains(QStringLiteral(" uncentred")),
                 qPrintable(four));
        QVERIFY2(four.contains(QStringLiteral("ε ± u, 95 %")), qPrintable(four));
    }

    void unknownIsReadBackFromTheLine() {
        openResults();
        auto* unknown = control<QComboBox>(results(), "ComboBoxB2");
        const int three = unknown->findData(3);
        // findData gives -1 when nothing matches, and row 0 is the entry for no unknown, so a real
        // measurement has to be above 0.
        QVERIFY(three > 0);
        chooseItem(unknown, three);
        // The spectrum used as the unknown leaves the calibration; otherwise it would help to draw
        // the line it is read from.
        QCOMPARE(table()->rowCount(), 3);
        // The data follow the law exactly, so the line must give back the concentration known from
        // the dilution, written in the same form.
        const QString expected =
            QString::fromStdString(ReadableNumber(MolarConcentration(Session(), kMaterial, 3) * 1e6, 4)) +
            QStringLiteral(" µmol/L");
        QVERIFY2(control<QLabel>(results(), "LabelB5")->text().contains(expected),
                 qPrintable(control<QLabel>(results(), "LabelB5")->text()));

        chooseItem(unknown, unknown->findData(kTypedUnknown));
        auto* typed = control<QLineEdit>(results(), "EditB2");
        QVERIFY(typed->isEnabled());
        // A refused entry is followed by a good one, to show that the edit still works after the
        // message.
        typeInto(typed, QStringLiteral("x1"));
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{TFRMRS::AbsorbanceRefused()});
        typeInto(typed, QStringLiteral("0.5"));
        // Checked before the value is used, since the unknown is optional and reading an empty one
        // is undefined.
        QVERIFY(results()->Model().calibration().unknown.has_value());
        QCOMPARE(results()->Model().calibration().unknown->absorbance, 0.5);
    }

    void savesTheTableAsTheCoreWritesIt() {
        openResults();
        const QString path = GuiFixture::instance().workingFolder() + QStringLiteral("/calibration.csv");
        GuiFixture::instance().saveDialogAnswers.push_back(path);
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM2"), Qt::LeftButton);
        // The expected bytes come from the same function and the model's own input, so this checks
        // that the screen writes them unaltered; what belongs in the table is not tested here.
        const std::string expected = CalibrationTable(results()->Model().tableInput(true));
        QCOMPARE(fileBytes(path), QByteArray::fromStdString(expected));
        QCOMPARE(GuiFixture::instance().saveDialogRequests.back().defaultSuffix, QStringLiteral("csv"));
    }

    // A name ending in .xlsx gets the workbook, which every spreadsheet reads
    // in every language; the dialog offers both.
    void savesTheTableAsAWorkbook() {
        openResults();
        const QString path = GuiFixture::instance().workingFolder() + QStringLiteral("/calibration.xlsx");
        GuiFixture::instance().saveDialogAnswers.push_back(path);
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM2"), Qt::LeftButton);
        // A workbook of this kind is a ZIP archive, and these four bytes open its first entry. The
        // length is given so that the bytes are compared as they stand.
        QVERIFY(fileBytes(path).startsWith(QByteArray("PK\x03\x04", 4)));
        QVERIFY(GuiFixture::instance().saveDialogRequests.back().filters.contains(
            QStringLiteral("Spreadsheet workbook (*.xlsx)")));
        // The folder does not exist, so the file cannot be created. The message has to name the
        // full path the user chose.
        const QString missing =
            GuiFixture::instance().workingFolder() + QStringLiteral("/no/such/folder/t.xlsx");
        GuiFixture::instance().saveDialogAnswers.push_back(missing);
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM2"), Qt::LeftButton);
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{TFRMRS::FileNotCreated().arg(missing)});
    }

    void savesPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("opening");
        // The start of the PNG signature. It includes a carriage return and a line feed, so a file
        // written with changed line ends would be noticed.
        QTest::newRow("png") << "plot.png" << QByteArray("\x89PNG\r\n", 6);
        QTest::newRow("svg") << "plot.svg" << QByteArray("<?xml");
    }
    void savesPictures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, opening);
        openResults();
        const QString path = GuiFixture::instance().workingFolder() + QLatin1Char('/') + name;
        GuiFixture::instance().saveDialogAnswers.push_back(path);
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM1"), Qt::LeftButton);
        const QByteArray bytes = fileBytes(path);
        QVERIFY2(bytes.startsWith(opening), bytes.left(16).constData());
        // The opening checked above is that of XML in general, so the svg element is looked for as
        // well.
        if (name.endsWith(QStringLiteral(".svg")))
            QVERIFY(bytes.contains("<svg"));
    }

    void aCancelledOrRefusedSaveWritesNothing() {
        openResults();
        // An empty name is the dialog's answer when it is cancelled.
        GuiFixture::instance().saveDialogAnswers.push_back(QString());
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM2"), Qt::LeftButton);
        const QString missing =
            GuiFixture::instance().workingFolder() + QStringLiteral("/no/such/folder/t.csv");
        GuiFixture::instance().saveDialogAnswers.push_back(missing);
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM2"), Qt::LeftButton);
        // The messages of both attempts are taken together. Exactly one in the list means that
        // cancelling was silent and that the failed save was reported once.
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{TFRMRS::FileNotCreated().arg(missing)});
    }

    // The text beside the calibration plot stays on the page whatever it
    // holds: ten points, or nine and an unknown, with or without the
    // library's feedback. The SVG holds it as outlines (no viewer's fonts
    // needed) and names every line in its description.
    void pageHoldsTheWholeText_data() {
        // The points are those in the calibration. An unknown is one more measured spectrum on
        // top, so nine and an unknown also take ten spectra.
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<bool>("feedback");
        QTest::newRow("two") << 2 << false << true;
        QTest::newRow("nine and an unknown") << 9 << true << true;
        QTest::newRow("nine and an unknown, no feedback") << 9 << true << false;
        QTest::newRow("ten") << 10 << false << true;
    }
    void pageHoldsTheWholeText() {
        QFETCH(int, points);
        QFETCH(bool, unknown);
        QFETCH(bool, feedback);
        // The unknown drops out of the calibration, so one extra spectrum is measured to keep the
        // wanted number of points: 9 with an unknown needs 10.
        const int spectra = points + (unknown ? 1 : 0);
        openResults(spectra);
        if (unknown) {
            auto* box = control<QComboBox>(results(), "ComboBoxB2");
            // The last spectrum serves as the unknown, which leaves measurements 1 to 9 as the
            // points.
            chooseItem(box, box->findData(spectra));
        }
        results()->SetFeedbackShown(feedback);
        QCOMPARE(table()->rowCount(), points);

        QImage image(800, 600, QImage::Format_RGB32);
        QPainter painter(&image);
        // Returns the rectangle its text takes up, which the next check compares with the page.
        const QRect text = results()->DrawResultsPage(painter, image.rect());
        // The painter has to finish with the image before the image goes away.
        painter.end();
        QVERIFY2(image.rect().contains(text), qPrintable(QStringLiteral("text at %1,%2 %3x%4")
                                                             .arg(text.x())
                                                             .arg(text.y())
                                                             .arg(text.width())
                                                             .arg(text.height())));
        // Guards against text that fits because hardly anything was drawn. At least 6 units of
        // height a point are asked for: more than 60 for ten points, more than 54 for nine.
        QVERIFY(text.height() > 12 * points / 2);

        const QByteArray svg = results()->PictureBytes(true);
        // Text elements would depend on the fonts of the viewer; as outlines the letters are
        // paths.
        QVERIFY(!svg.contains("<text"));
        QVERIFY(svg.contains("<path"));
        // Cuts the description out of the file, so that the names looked for below are not found
        // by chance elsewhere in it.
        const int from = svg.indexOf("<desc>");
        const QString description = QString::fromUtf8(svg.mid(from, svg.indexOf("</desc>") - from));
        QStringList lines{QStringLiteral("Through origin")};
        if (unknown)
            lines << QStringLiteral("Unknown (Measurement %1").arg(spectra, 2, 10, QLatin1Char('0'))
                  << QStringLiteral("Through origin: c = ");
        for (const QString& line : lines)
            QVERIFY2(description.contains(line), qPrintable(line + QStringLiteral(" in ") + description));
    }

    // The saved SVG drawn by librsvg (what most Linux viewers and
    // ImageMagick use) shows the page's text where the program draws it:
    // the text column inks the same pixels as in the PNG, whatever fonts
    // librsvg would have found.
    void svgTextLooksTheSameInLibrsvg() {
        // Ten spectra with the last as the unknown, the same full page as in the test above, so
        // that there is plenty of text to compare.
        openResults(10);
        auto* box = control<QComboBox>(results(), "ComboBoxB2");
        chooseItem(box, box->findData(10));
        const QString svgPath = GuiFixture::instance().workingFolder() + QStringLiteral("/page.svg");
        const QString drawnPath = GuiFixture::instance().workingFolder() + QStringLiteral("/page-rsvg.png");
        QFile svg(svgPath);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write(results()->PictureBytes(true));
        svg.close();
        QProcess rsvg;
        // Drawn at the size of the program's own PNG and on white, since the pixels are compared
        // one to one and a transparent ground would have no fixed grey.
        rsvg.start(QStringLiteral("rsvg-convert"),
                   {QStringLiteral("-w"), QStringLiteral("1600"), QStringLiteral("-h"),
                    QStringLiteral("1200"), QStringLiteral("-b"), QStringLiteral("white"),
                    QStringLiteral("-o"), drawnPath, svgPath});
        // Waits for up to a minute. A program that is not installed fails here with a hint, and
        // not later with an empty picture.
        QVERIFY2(rsvg.waitForFinished(60000) && rsvg.exitCode() == 0,
                 "rsvg-convert (librsvg2-bin) is missing or failed; run scripts/install-deps.sh as root");
        // Eight-bit grey gives one byte a pixel, so the loop can use x directly as the index into
        // a scan line.
        const QImage drawn = QImage(drawnPath).convertToFormat(QImage::Format_Grayscale8);
        const QImage png =
            QImage::fromData(results()->PictureBytes(false)).convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(drawn.size(), png.size());
        // The text column: the right half below the spectra.
        const QRect column(png.width() / 2 + 16, png.height() * 55 / 100, png.width() / 2 - 20,
                           png.height() * 45 / 100 - 4);
        long inkPng = 0, inkDrawn = 0, apart = 0;
        for (int y = column.top(); y <= column.bottom(); ++y) {
            const uchar* a = png.constScanLine(y);
            const uchar* b = drawn.constScanLine(y);
            for (int x = column.left(); x <= column.right(); ++x) {
                // A pixel darker than middle grey counts as ink, and the comparison adds 1 or 0.
                inkPng += a[x] < 128;
                inkDrawn += b[x] < 128;
                // Counts only pixels that are nearly black in one picture and nearly white in the
                // other. Differences in the smoothing of edges stay below this step.
                apart += std::abs(int(a[x]) - int(b[x])) > 128;
            }
        }
        QVERIFY2(inkPng > 5000, "no text in the column: the test shows nothing");
        // The amount of ink may differ by less than a tenth: with 20000 dark pixels in the PNG,
        // the other picture must come within 2000 of that.
        QVERIFY2(std::abs(inkDrawn - inkPng) < inkPng / 10,
                 qPrintable(QStringLiteral("ink %1 against %2").arg(inkDrawn).arg(inkPng)));
        // Equal amounts of ink could still stand in different places, so the pixels that disagree
        // are limited too, to less than a fifth of the ink: 4000 for 20000.
        QVERIFY2(apart < inkPng / 5,
                 qPrintable(QStringLiteral("%1 pixels apart of %2").arg(apart).arg(inkPng)));
    }

    void printsThroughTheDialogToPdf() {
        openResults();
        const QString path = GuiFixture::instance().workingFolder() + QStringLiteral("/results.pdf");
        int asked = 0;
        // Takes the place of the print dialog: it points the printer at a PDF file and answers as
        // if the user had agreed. The function it replaces is returned and kept.
        const auto previous = TFRMRS::SetPrintDialog([&](QWidget*, QPrinter& printer) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM3"), Qt::LeftButton);
        // Put back before the checks. The replacement refers to local variables of this test and
        // must not stay in place once the test has ended.
        TFRMRS::SetPrintDialog(previous);
        QCOMPARE(asked, 1);
        QVERIFY(fileBytes(path).startsWith("%PDF"));
    }

    // Everything the screen does leaves the session as it was, in memory and on disk.
    void changesNothingInTheSession() {
        openResults();
        // Taken once the screen is open, so that the spectra set up by openResults are part of the
        // starting state.
        const QByteArray image = sessionImage();
        const QString file = QString::fromStdString(SessionFilePath(SessionsFolder(), "FIXTURE").string());
        const QByteArray onDisk = fileBytes(file);
        // Two reads of a file that is not there would give equal, empty bytes, so the comparison
        // at the end needs this check.
        QVERIFY(!onDisk.isEmpty());
        auto* list = control<QListWidget>(results(), "ListA1");
        // From here each kind of setting is changed once: a tick in the list, the wavelength, the
        // display mode, the unknown and a tick in the table.
        list->item(0)->setCheckState(Qt::Unchecked);
        typeInto(control<QLineEdit>(results(), "EditB1"), QStringLiteral("320"));
        chooseItem(control<QComboBox>(results(), "ComboBoxA2"), 1);
        chooseItem(control<QComboBox>(results(), "ComboBoxB2"), 1);
        table()->item(0, 0)->setCheckState(Qt::Unchecked);
        // Leaving the screen is part of the test, as a save on closing would show up in the file.
        QTest::mouseClick(control<QPushButton>(results(), "ButtonM4"), Qt::LeftButton);
        QCOMPARE(sessionImage(), image);
        QCOMPARE(fileBytes(file), onDisk);
    }

    // The list and the table work from the keyboard: the arrows move, Space
    // ticks and unticks.
    void listAndTableTickWithTheSpaceKey() {
        openResults();
        auto* list = control<QListWidget>(results(), "ListA1");
        list->setFocus();
        list->setCurrentRow(0);
        // Moves from row 0 to row 1, which is measurement 2, so Space must take 2 out of the shown
        // spectra and a second Space put it back.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(results()->Model().shownSpectra(), (std::vector<int>{1, 3, 4}));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(results()->Model().shownSpectra(), (std::vector<int>{1, 2, 3, 4}));

        table()->setFocus();
        table()->setCurrentCell(2, 0);
        QTest::keyClick(table(), Qt::Key_Space);
        QCOMPARE(table()->item(2, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(results()->Model().calibration().fits.withIntercept->pointCount, 3);
        // Unticking makes the screen work the table out again, and the current row has to survive
        // that; otherwise the next arrow key would start from another place.
        QCOMPARE(table()->currentRow(), 2);
        QTest::keyClick(table(), Qt::Key_Down);
        QTest::keyClick(table(), Qt::Key_Space);
        QCOMPARE(table()->item(3, 0)->checkState(), Qt::Unchecked);
        // Four points less the two unticked ones. Two are still enough for a line with an
        // intercept, so the fit can be read here.
        QCOMPARE(results()->Model().calibration().fits.withIntercept->pointCount, 2);
    }

    void nothingMeasuredLeavesTheControlsOff() {
        // openResults is not used, because it measures spectra. The screen is shown directly on a
        // session that has none.
        GuiFixture::instance().reset();
        LoggedIn = true;
        ShowScreen(ResultsScreen);
        QVERIFY(!control<QComboBox>(results(), "ComboBoxA1")->isEnabled());
        QVERIFY(!control<QPushButton>(results(), "ButtonM2")->isEnabled());
        // The way back must work even when there is nothing to show, or the user could not leave
        // the screen by its button.
        QVERIFY(control<QPushButton>(results(), "ButtonM4")->isEnabled());
        QCOMPARE(control<QLabel>(results(), "LabelB2")->text(),
                 QStringLiteral("No spectrum has been measured yet."));
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc file is included below
// because a class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(ResultsScreenTest)
#include "results_screen_test.moc"
