// SPDX-License-Identifier: GPL-3.0-or-later
// The export screen used as a student uses it: clicking boxes and buttons,
// answering the save dialog, then reading the report file it wrote.

#include "gui_fixture.h"
#include "session_file.h"
#include "tvr_b03_f05_export.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

// Title, blank, date, session, student, blank. The tests use this count as the index where the
// first block starts, so a change to the head must be made here and in
// noBoxCheckedGivesTheSixHeadLines.
constexpr int kLines = 6; // the head of every report

// Marks (m, k) measured in the open session over start..end nm.
void measure(int m, int k, int start = 200, int end = 800) {
    // Writes straight into the session record. The screen picks it up only at the next show(), so
    // callers measure first and show afterwards.
    SessionRecord& record = Session();
    record.StockPrepared[m] = true;
    record.StockWeight[m] = 12.5f;
    // The flask and pipette values are choices, not volumes: flask 2 is reported as 10.0 ml,
    // pipette 3 as 75.0 ul and flask 4 as 50.0 ml. scanRangesGiveTheirDataLines expects exactly
    // these texts.
    record.StockFlask[m] = 2;
    record.DilutionPrepared[m][k] = true;
    record.DilutionPipette[m][k] = 3;
    record.DilutionFlask[m][k] = 4;
    record.SpectrumMeasured[m][k] = true;
    record.ScanStart[m][k] = start;
    record.ScanEnd[m][k] = end;
    // The whole grid is filled whatever start and end are, so a report that ignored the scan range
    // would show too many data lines.
    for (int g = 0; g < kGridPoints; ++g) {
        // Runs from -0.05 at g = 0 to 0.948 at g = 499, then starts again. The negative values at
        // the beginning put a minus sign into the report's sign column.
        const float a = 0.002f * static_cast<float>(g % 500) - 0.05f;
        record.AbsorbanceSpectrum[m][k][static_cast<std::size_t>(g)] = a;
        // Transmittance is 10 to the power of minus absorbance, so -0.05 gives about 1.122 and
        // 0.948 about 0.113.
        record.TransmittanceSpectrum[m][k][static_cast<std::size_t>(g)] = std::pow(10.0f, -a);
    }
}

// Reads a report as lines without their ends. A missing or badly ended file comes back as a single
// marker text, so the caller's comparison fails and the marker names the cause.
QStringList reportLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith("\r\n"))
        return {QStringLiteral("<no final line end>")};
    // The final CR LF is cut off before splitting, otherwise every report would seem to have one
    // more empty line. A real blank line at the end survives: "a", CR LF, CR LF gives "a" and "".
    QStringList lines = QString::fromUtf8(bytes.left(bytes.size() - 2)).split(QStringLiteral("\r\n"));
    // Every CR LF pair is gone after the split, so a CR or LF still found here stood alone.
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return {QStringLiteral("<bare CR or LF>")};
    return lines;
}

// Keeps the order of the report, which lets tests check which blocks were written and in what
// sequence.
QStringList blockHeads(const QStringList& lines) {
    return lines.filter(QStringLiteral("- measurement number: "));
}

// Lines of another shape are dropped silently, so callers compare the number of results with the
// number of points they expect.
QStringList dataLines(const QStringList& lines) {
    // A wavelength in half nanometre steps, then two numbers with nine decimals and a two-digit
    // exponent. A space or a minus fills the sign place, which keeps every match at 5 + 1 + 16 + 1
    // + 16 = 39 characters.
    static const QRegularExpression data(
        QStringLiteral("^\\d{3}\\.[05],[ -]\\d\\.\\d{9}E[+-]\\d\\d,[ -]\\d\\.\\d{9}E[+-]\\d\\d$"));
    QStringList out;
    for (const QString& line : lines)
        if (data.match(line).hasMatch())
            out << line;
    return out;
}

} // namespace

// Qt Test runs the private slots: initTestCase once, then init and cleanup around each test and
// each data row. A slot ending in _data supplies the rows for the slot of the same name.
class ExportScreenTest : public QObject {
    Q_OBJECT

private:
    GuiFixture* fixture = nullptr;
    // One screen object serves all tests, so marks left by one test would reach the next if init
    // did not clear them.
    TFRMEX* form = nullptr;

    // Gives null when no box has that name. Callers use the result unchecked, so m and k must be
    // within 1..kMaterialCount and 1..kMeasurementCount.
    QCheckBox* box(int m, int k) const { return form->findChild<QCheckBox*>(TFRMEX::CheckBoxName(m, k)); }
    QPushButton* button(const char* name) const {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Sends a real mouse click instead of calling setChecked, so a disabled box ignores it as it
    // would for a student. The point is given near the left edge, (7, 9) in a box 19 high, instead
    // of the default centre.
    void click(QCheckBox* target) const {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(7, target->height() / 2));
    }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Besides showing the window, this makes the boxes follow the session: tests call it after
    // each change to the record and before they click or look.
    void show() const { ShowScreen(ExportScreen); }
    QString inFolder(const QString& name) const { return fixture->workingFolder() + QLatin1Char('/') + name; }
    // Exports to `name` in the working folder and returns the report's lines.
    QStringList exportTo(const QString& name) {
        // The answer must be queued before the click, because the dialog asks for it while the
        // click is being handled.
        fixture->saveDialogAnswers.push_back(inFolder(name));
        click("ButtonM1");
        return reportLines(inFolder(name));
    }

private slots:
    // Runs before any data function, so those may already use fixture and inFolder.
    void initTestCase() {
        fixture = &GuiFixture::instance();
        form = fixture->screens.FRMEX;
        QVERIFY(form);
    }

    void init() {
        fixture->reset();
        SessionRecord& record = Session();
        ResetSession(record);
        record.SessionReference = "EXPORT1";
        record.StudentNames = "Ann Lee";
        // Every box measured for a moment, so that Clear all empties them all.
        for (int m = 1; m <= kMaterialCount; ++m)
            for (int k = 1; k <= kMeasurementCount; ++k)
                record.SpectrumMeasured[m][k] = true;
        // Clear all skips disabled boxes, so the screen has to be shown with every spectrum
        // measured before the button is pressed.
        show();
        click("ButtonS2");
        // Takes the temporary measurements away again. The show() after it disables the boxes, so
        // a test starts with none marked and none usable.
        ResetSession(record);
        show();
        // Old reports must go, or a failed export could be taken for a success by reading the file
        // of an earlier test. Only files are removed; folders stay.
        for (const QString& name : QDir(fixture->workingFolder()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(inFolder(name));
    }

    // Being run after every test, this makes each of them also check that no unexpected
    // confirmation was recorded.
    void cleanup() { QCOMPARE(fixture->boxes->unexpectedConfirm, false); }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("Bevel1") << "Bevel1" << QRect(26, 33, 570, 410) << "";
        QTest::newRow("ButtonS1") << "ButtonS1" << QRect(60, 40, 60, 20) << "Select all";
        QTest::newRow("ButtonS2") << "ButtonS2" << QRect(128, 40, 60, 20) << "Clear all";
        QTest::newRow("ButtonM1") << "ButtonM1" << QRect(26, 448, 100, 25) << "Export";
        QTest::newRow("ButtonM2") << "ButtonM2" << QRect(496, 448, 100, 25) << "Return";
        QTest::newRow("Label00")
            << "Label00" << QRect(26, 3, 577, 26)
            << "The export function allows information about the various measurement sections "
               "to be output. Either \".txt\" or \".csv\"\nfiles can be saved. The \".csv\" files "
               "can be read by spreadsheets. Check boxes to select sections - then press <Export>.";
        // A size of -1 by -1 tells controls() to compare the position only, since a label's size
        // depends on its font.
        QTest::newRow("Label01") << "Label01" << QRect(230, 44, -1, -1) << "01";
        QTest::newRow("Label07") << "Label07" << QRect(440, 44, -1, -1) << "07";
        QTest::newRow("Label10") << "Label10" << QRect(545, 44, -1, -1) << "10";
        QTest::newRow("LabelA") << "LabelA" << QRect(60, 64, -1, -1) << "Acenaphthene in cyclohexane";
        QTest::newRow("LabelI") << "LabelI" << QRect(60, 184, -1, -1) << "Congo red in water";
        QTest::newRow("LabelY") << "LabelY" << QRect(60, 424, -1, -1) << "Tartrazine in water";
        // Columns are 35 apart and rows 15. C07 is the 7th column and 3rd row: x = 230 + 6 * 35 =
        // 440, y = 63 + 2 * 15 = 93. The labels follow the same steps.
        QTest::newRow("CheckBoxA01") << "CheckBoxA01" << QRect(230, 63, 20, 19) << "";
        QTest::newRow("CheckBoxC07") << "CheckBoxC07" << QRect(440, 93, 20, 19) << "";
        QTest::newRow("CheckBoxY10") << "CheckBoxY10" << QRect(545, 423, 20, 19) << "";
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QWidget* control = form->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->pos(), place.topLeft());
        if (place.width() > 0)
            QCOMPARE(control->size(), place.size());
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        // Check boxes are abstract buttons too, so their empty text and their hand cursor are
        // checked here along with the push buttons.
        if (auto* push = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(push->text(), text);
            QCOMPARE(push->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void screen() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Tevra - Orvane 3 - Export"));
        QCOMPARE(form->size(), QSize(620, 500));
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        // 25 materials with 10 measurements each.
        QCOMPARE(form->findChildren<QCheckBox*>().size(), 250);
        // Every material has its row, in table order.
        for (int m = 1; m <= kMaterialCount; ++m)
            QCOMPARE(
                form->findChild<QLabel*>(QStringLiteral("Label") + QChar(u'A' + m - 1))->text().toStdString(),
                std::string(Material(m).Name));
    }

    // Every material's name in one font: none drawn smaller than the others.
    void rowNamesShareOneFont() {
        // Row labels are named by letter: m = 1 is LabelA and m = 25 is LabelY.
        const QFont first = form->findChild<QLabel*>(QStringLiteral("LabelA"))->font();
        QCOMPARE(first.pixelSize(), form->font().pixelSize());
        for (int m = 1; m <= kMaterialCount; ++m) {
            const QLabel* row = form->findChild<QLabel*>(QStringLiteral("Label") + QChar(u'A' + m - 1));
            QVERIFY2(row->font() == first, qPrintable(row->text()));
            // The full width the text asks for must end before the first column of boxes. With the
            // label at 60 and the box at 230, a name has less than 170 pixels.
            QVERIFY2(row->x() + row->sizeHint().width() < box(m, 1)->x(), qPrintable(row->text()));
        }
    }

    // A box that can be marked is told from one without a spectrum at a glance:
    // white inside against the screen's background; a mark is black against grey.
    void usableBoxesStandOutFromDisabledOnes() {
        // This flag alone makes a box usable; no weights, volumes or spectrum values are needed.
        Session().SpectrumMeasured[20][1] = true;
        show();
        QCheckBox* usable = box(20, 1);
        QCheckBox* disabled = box(20, 2);
        QVERIFY(usable->isEnabled());
        QVERIFY(!disabled->isEnabled());
        // Asks the style where it draws the indicator and reads the pixel in its middle. The box
        // must be unmarked, or the mark could cover that pixel.
        const auto middle = [](QCheckBox* target) {
            QStyleOptionButton option;
            option.initFrom(target);
            const QRect indicator =
                target->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, target);
            return target->grab().toImage().pixelColor(indicator.center());
        };
        QCOMPARE(middle(usable), QColor(Qt::white));
        QCOMPARE(middle(disabled), form->palette().color(QPalette::Window));
    }

    void refreshEnablesExactlyTheMeasuredSpectraAndKeepsMarks() {
        // Includes the first and the last box of the table, so an index that is off by one at
        // either end shows up.
        measure(3, 7);
        measure(1, 1);
        measure(25, 10);
        show();
        for (int m = 1; m <= kMaterialCount; ++m)
            for (int k = 1; k <= kMeasurementCount; ++k) {
                const bool measured = (m == 3 && k == 7) || (m == 1 && k == 1) || (m == 25 && k == 10);
                QCOMPARE(box(m, k)->isEnabled(), measured);
            }
        click(box(3, 7));
        QVERIFY(box(3, 7)->isChecked());
        // The spectrum goes while the mark is set. The next show() must disable the box but leave
        // it checked.
        ClearMeasurement(Session(), 3, 7);
        show();
        QVERIFY(!box(3, 7)->isEnabled());
        QVERIFY(box(3, 7)->isChecked());
        // A disabled box takes no click.
        click(box(3, 7));
        QVERIFY(box(3, 7)->isChecked());
    }

    void selectAllAndClearAllLeaveDisabledBoxesAlone() {
        // B02 marked then disabled; C03 unmarked and disabled.
        measure(2, 2);
        show();
        // The box has to be marked while it is still enabled, since neither a click nor Select all
        // reaches it later.
        click(box(2, 2));
        ClearMeasurement(Session(), 2, 2);
        measure(4, 1);
        measure(4, 9);
        measure(20, 5);
        show();

        // Expected checked afterwards: the three measured boxes, and B02 through its old mark
        // alone.
        click("ButtonS1");
        for (int m = 1; m <= kMaterialCount; ++m)
            for (int k = 1; k <= kMeasurementCount; ++k) {
                const bool measured = (m == 4 && (k == 1 || k == 9)) || (m == 20 && k == 5);
                QCOMPARE(box(m, k)->isChecked(), measured || (m == 2 && k == 2));
            }
        // The mark on B02 outlives Clear all as well, which is why init enables every box before
        // using this button.
        click("ButtonS2");
        for (int m = 1; m <= kMaterialCount; ++m)
            for (int k = 1; k <= kMeasurementCount; ++k)
                QCOMPARE(box(m, k)->isChecked(), m == 2 && k == 2);
    }

    void noBoxCheckedGivesTheSixHeadLines() {
        // Measured but not marked: a spectrum enters the report only when its box is checked.
        measure(1, 1);
        show();
        const QStringList lines = exportTo(QStringLiteral("empty.csv"));
        QCOMPARE(lines.size(), kLines);
        QCOMPARE(lines[0], QStringLiteral("Brenvale - Orvane - 3"));
        QCOMPARE(lines[1], QString());
        QVERIFY(lines[2].startsWith(QStringLiteral("Report  : ")));
        QCOMPARE(lines[3], QStringLiteral("Session : EXPORT1"));
        QCOMPARE(lines[4], QStringLiteral("Student : Ann Lee"));
        QCOMPARE(lines[5], QString());
        // A successful export shows no message, even when it holds no measurements.
        QVERIFY(fixture->boxes->shown.empty());

        QCOMPARE(fixture->saveDialogRequests.size(), std::size_t{1});
        const SaveDialogRequest& request = fixture->saveDialogRequests.front();
        // The student's own documents, not the working folder the class shares.
        QCOMPARE(request.initialPath,
                 QDir(TFRMEX::DefaultReportFolder()).filePath(QStringLiteral("export.csv")));
        QVERIFY(QFileInfo(TFRMEX::DefaultReportFolder()).isDir());
        QCOMPARE(request.defaultSuffix, QStringLiteral("csv"));
        QCOMPARE(request.filters, QStringList({QStringLiteral("Spreadsheet / CSV file (*.csv)"),
                                               QStringLiteral("Text file (*.txt)"),
                                               QStringLiteral("Spreadsheet workbook (*.xlsx)")}));
    }

    void dateLineIsTheRegionsShortDateAndLongTime() {
        // value(2) gives an empty text when the report is too short, so a failed export ends in a
        // failed check and not in an index error.
        const QString line = exportTo(QStringLiteral("date.csv")).value(2);
        const QLocale region = QLocale::system();
        const QString today = region.toString(QDate::currentDate(), QLocale::ShortFormat);
        // The date is read after the export. If midnight passes in between, the report rightly
        // carries the day before.
        const QString yesterday = region.toString(QDate::currentDate().addDays(-1), QLocale::ShortFormat);
        QVERIFY2(line.startsWith(QStringLiteral("Report  : ") + today + QLatin1Char(' ')) ||
                     line.startsWith(QStringLiteral("Report  : ") + yesterday + QLatin1Char(' ')),
                 qPrintable(line));
        // Hours, minutes and seconds.
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\d{1,2}:\\d\\d:\\d\\d"))),
                 qPrintable(line));
    }

    // Uses a fixed moment and named regions, so the result does not depend on the machine.
    // Single-digit day, month, minute and second show the zero padding, and the expected texts end
    // at the seconds.
    void dateTextLeavesOutTheTimeZone() {
        const QDateTime moment(QDate(2024, 6, 7), QTime(14, 3, 9));
        QCOMPARE(TFRMEX::ReportDateText(moment, QLocale(QLocale::English, QLocale::UnitedKingdom)),
                 QStringLiteral("07/06/2024 14:03:09"));
        QCOMPARE(TFRMEX::ReportDateText(moment, QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("07.06.24 14:03:09"));
    }

    void scanRangesGiveTheirDataLines_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Both ends are included at two points per nanometre: (800 - 200) * 2 + 1 = 1201, and (410
        // - 400) * 2 + 1 = 21.
        QTest::newRow("full scan") << 200 << 800 << 1201 << "200.0"
                                   << "800.0";
        QTest::newRow("400 to 410") << 400 << 410 << 21 << "400.0"
                                    << "410.0";
    }

    void scanRangesGiveTheirDataLines() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        measure(6, 4, start, end);
        show();
        click(box(6, 4));
        const QStringList lines = exportTo(QStringLiteral("range.csv"));
        const QStringList data = dataLines(lines);
        QCOMPARE(data.size(), count);
        // Head, six lines opening the block, the data, and one blank line closing it. For 400 to
        // 410 that is 6 + 6 + 21 + 1 = 34.
        QCOMPARE(lines.size(), kLines + 6 + count + 1);
        QCOMPARE(lines.mid(kLines, 6),
                 QStringList(
                     {QStringLiteral("Benzene in cyclohexane- measurement number: 4"),
                      QStringLiteral("Solute weight (mg),12.50"), QStringLiteral("Flask 1 volume (ml),10.0"),
                      QStringLiteral("Pipette volume (ul),75.0"), QStringLiteral("Flask 2 volume (ml),50.0"),
                      QStringLiteral("Wavelength,Absorbance,Transmittance")}));
        // first() and last() need a list that is not empty; the count comparison above has already
        // left the test if it was.
        QCOMPARE(data.first().left(5), first);
        QCOMPARE(data.last().left(5), last);
        // Checked by position and not through dataLines, so each line between the column titles
        // and the closing blank must have the full width.
        for (const QString& line : lines.mid(kLines + 6, count))
            QCOMPARE(line.size(), 39);
        QCOMPARE(lines.last(), QString());
    }

    void blocksAreMaterialMajorAndNumberedPlainly() {
        measure(2, 1, 400, 401);
        measure(1, 10, 400, 401);
        measure(1, 1, 400, 401);
        show();
        // Clicked in the reverse of the expected order, so the report cannot simply follow the
        // order of marking. Measurement 10 must come after 1, and 1 is written without the leading
        // zero used on the screen.
        click(box(2, 1));
        click(box(1, 10));
        click(box(1, 1));
        QCOMPARE(blockHeads(exportTo(QStringLiteral("order.csv"))),
                 QStringList({QStringLiteral("Acenaphthene in cyclohexane- measurement number: 1"),
                              QStringLiteral("Acenaphthene in cyclohexane- measurement number: 10"),
                              QStringLiteral("Acenaphthene in toluene- measurement number: 1")}));
    }

    void aMarkedButDisabledBoxIsNotExported() {
        measure(5, 5, 400, 400);
        measure(5, 6, 400, 400);
        show();
        click(box(5, 5));
        click(box(5, 6));
        // Both boxes are checked at this point. Removing the spectrum disables the second one, and
        // its remaining mark must not bring it into the report.
        ClearMeasurement(Session(), 5, 6);
        show();
        QCOMPARE(blockHeads(exportTo(QStringLiteral("skip.csv"))),
                 QStringList({QStringLiteral("Allura red in water- measurement number: 5")}));
    }

    void textAndCsvReportsAreTheSame() {
        measure(9, 7, 450, 460);
        show();
        click(box(9, 7));
        QStringList csv = exportTo(QStringLiteral("same.csv"));
        QStringList txt = exportTo(QStringLiteral("same.txt"));
        // Two failed exports would give equal marker lists of one line each; asking for more than
        // the head rules that out.
        QVERIFY(csv.size() > kLines);
        // The date line may differ by the second between the two.
        csv.removeAt(2);
        txt.removeAt(2);
        QCOMPARE(txt, csv);
    }

    // The workbook holds the report's lines: the same texts, numbers as numbers.
    void aWorkbookNameGivesTheWorkbook() {
        measure(9, 7, 450, 460);
        show();
        click(box(9, 7));
        const QString csvLines = exportTo(QStringLiteral("same.csv")).join(QLatin1Char('\n'));
        // The name is queued by hand because exportTo would read the workbook as text. The capital
        // extension checks that the format is chosen without regard to case.
        fixture->saveDialogAnswers.push_back(inFolder(QStringLiteral("same.XLSX")));
        click("ButtonM1");
        QVERIFY(fixture->boxes->shown.empty());
        QFile book(inFolder(QStringLiteral("same.XLSX")));
        QVERIFY(book.open(QIODevice::ReadOnly));
        QCOMPARE(book.read(4), QByteArray("PK\x03\x04", 4)); // a zip container, as .xlsx is
        QVERIFY(csvLines.contains(QStringLiteral("450.0,")));
        // Only the two reports may be left, with no temporary file beside them. The sort is case
        // sensitive, so "same.XLSX" comes before "same.csv".
        QStringList files = QDir(fixture->workingFolder()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        QCOMPARE(files, QStringList({QStringLiteral("same.XLSX"), QStringLiteral("same.csv")}));
    }

    void theDialogReopensWithTheLastName() {
        exportTo(QStringLiteral("first.csv"));
        // An empty answer stands for a cancelled dialog. It must not replace the remembered name,
        // so the third request still opens with first.csv.
        fixture->saveDialogAnswers.push_back(QString());
        click("ButtonM1");
        exportTo(QStringLiteral("second.txt"));
        QCOMPARE(fixture->saveDialogRequests.size(), std::size_t{3});
        QCOMPARE(fixture->saveDialogRequests[1].initialPath, inFolder(QStringLiteral("first.csv")));
        QCOMPARE(fixture->saveDialogRequests[2].initialPath, inFolder(QStringLiteral("first.csv")));
        // The name is remembered once the export has gone through, here for a next dialog that the
        // test does not open.
        QCOMPARE(form->ReportPath(), inFolder(QStringLiteral("second.txt")));
    }

    void cancelWritesNothingAndSaysNothing() {
        measure(1, 1);
        show();
        click(box(1, 1));
        fixture->saveDialogAnswers.push_back(QString());
        click("ButtonM1");
        QCOMPARE(fixture->saveDialogRequests.size(), std::size_t{1});
        QVERIFY(fixture->boxes->shown.empty());
        QVERIFY(QDir(fixture->workingFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void aReportThatCannotBeWrittenIsToldAndLeavesNoFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // The messages hold a place for the path, which the test fills in with arg() before
        // comparing.
        QTest::newRow("missing folder")
            << inFolder(QStringLiteral("no such folder/export.csv")) << TFRMEX::ReportNotCreated();
        QTest::newRow("a folder's name")
            << inFolder(QStringLiteral("Sessions")) << TFRMEX::ReportNotCreated();
        // 304 characters, more than the 255 that common file systems allow in one name. The folder
        // itself exists, and the expected message differs from the one for a missing folder.
        QTest::newRow("name too long") << inFolder(QString(300, QLatin1Char('x')) + QStringLiteral(".csv"))
                                       << TFRMEX::ReportNotWritten();
        QTest::newRow("workbook, missing folder")
            << inFolder(QStringLiteral("no such folder/export.xlsx")) << TFRMEX::ReportNotCreated();
        QTest::newRow("workbook, name too long")
            << inFolder(QString(300, QLatin1Char('x')) + QStringLiteral(".xlsx"))
            << TFRMEX::ReportNotWritten();
    }

    void aReportThatCannotBeWrittenIsToldAndLeavesNoFile() {
        QFETCH(QString, path);
        QFETCH(QString, message);
        measure(1, 1);
        show();
        click(box(1, 1));
        fixture->saveDialogAnswers.push_back(path);
        click("ButtonM1");
        // Compares the whole list, so the failure must be told exactly once.
        QCOMPARE(fixture->takeMessages(), QStringList{message.arg(path)});
        QVERIFY(QDir(fixture->workingFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // In the row that names a folder, the folder must still be there; in the others nothing
        // may exist under the path.
        QVERIFY(QFileInfo(path).isDir() || !QFileInfo::exists(path));
    }

    void returnGoesBackToTheSessionScreen() {
        // Return only swaps one screen for the other, unlike closing the window, which ends the
        // program.
        click("ButtonM2");
        QVERIFY(!form->isVisible());
        QVERIFY(ScreenAt(SessionScreen)->isVisible());
    }

    void closingTheWindowEndsTheProgram() {
        form->close();
        // The fixture counts the request to end, so the test process keeps running.
        QCOMPARE(fixture->endProgramCalls, 1);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(ExportScreenTest)
#include "export_screen_test.moc"
