// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview window used as a supervisor uses it: opened from the
// supervisor screen, filtered, sorted, and its changes to the class asked first.

#include "class_overview_window.h"
#include "gui_fixture.h"
#include "marking_translator.h"
#include "overlay_plot.h"
#include "password.h"
#include "session_creation.h"
#include "session_file.h"
#include "session_lock.h"
#include "session_spectra_window.h"
#include "tvr_b03_f04_supervisor.h"
#include "tvr_b03_f08_results.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <ctime>
#include <memory>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

// The fixture owns the screens; this hands out a borrowed pointer, fetched anew on each call, so
// no test should delete it or keep it as its own.
TFRMSU* supervisor() {
    return GuiFixture::instance().screens.FRMSU;
}

// The name must carry its extension, as in "CHEM-01.tvr". Only the path is built here, so it also
// serves to ask whether a file is absent.
QString sessionsPath(const QString& name) {
    return GuiFixture::instance().sessionsFolder() + "/" + name;
}

// A session with `spectra` measured spectra of material 20 and a stock of it.
void WriteWorkedSession(const QString& reference, const QString& names, int spectra) {
    // ResetSession has to come before the fields are set, because it clears the record and would
    // wipe them. Helper checks use QVERIFY, which returns without a value, so this function must
    // stay void.
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->ProductTag = kProductTag;
    record->SessionReference = reference.toStdString();
    record->StudentNames = names.toStdString();
    record->CurrentMaterial = 20;
    record->StockPrepared[20] = true;
    record->StockConcentration[20] = 0.2f;
    // Measurements count from 1, so 2 fills slots 1 and 2, and 0 leaves a session with a prepared
    // stock and no spectrum. Pipette, flask and fill stay unset on purpose: the class results test
    // expects such a dilution to read "not recorded".
    for (int j = 1; j <= spectra; ++j) {
        record->DilutionPrepared[20][j] = true;
        record->DilutionRatio[20][j] = 0.01f;
        record->SpectrumMeasured[20][j] = true;
        // A single point is set, 0.5 at 525 nm. It comes back in the class results rows as
        // "525.0,0.5000", so a change here must be made there too.
        record->AbsorbanceSpectrum[20][j][IndexOfWholeWavelength(525)] = 0.5f;
    }
    // A failure here is recorded but returns from this helper only; the caller goes on with its
    // next statement.
    QVERIFY(SaveSessionFile(SessionsFolder(), *record));
}

QString materialName(int m) {
    // The length is passed along with the data, so the name does not have to end in a zero byte.
    return QString::fromUtf8(Material(m).Name.data(), static_cast<qsizetype>(Material(m).Name.size()));
}

// The text of each page of a PDF file, as pdftotext reads it.
QStringList pdfPages(const QString& path) {
    QStringList pages;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // The list stays empty when the tool cannot be started or takes longer than 60 seconds. A
    // caller therefore has to check the number of pages before it trusts a loop over them.
    if (!process.waitForFinished(60000))
        return pages;
    // pdftotext ends each page with a form feed, so two pages read as "A\fB\f" split into three
    // parts. The blank last part is no page and is dropped below.
    pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Opens the window from the supervisor screen and lets it fill.
ClassOverviewWindow* open() {
    // The real button is clicked, so the path from the supervisor screen is tested as well. The
    // window pointer is read only after the click, since it may be null until the window has been
    // opened once.
    QTest::mouseClick(supervisor()->findChild<QPushButton*>("ButtonClassOverview"), Qt::LeftButton);
    ClassOverviewWindow* window = supervisor()->ClassOverview;
    // This function returns a pointer, so QVERIFY cannot be used in it. qFatal ends the whole run
    // instead of letting later lines use a null window.
    if (!window)
        qFatal("the class overview did not open");
    // FillTick returns true while files remain to be read. Calling it by hand fills the table at
    // once, without waiting for the event loop; with 23 files the first call returns true after 16
    // rows and the second returns false.
    while (window->FillTick()) {
    }
    return window;
}

// T defaults to QWidget for callers that need nothing more special; tests that type or click name
// the class they want.
template <typename T = QWidget> T* control(ClassOverviewWindow* window, const QString& name) {
    return orvane::testing::FindControl<T>(window, name);
}

// The references of the visible rows, top to bottom.
QStringList visibleReferences(ClassOverviewWindow* window) {
    // Rows the filter rejects stay in the table as hidden rows, so they are skipped here. The
    // order is that of the table, which lets the same list check both filtering and sorting.
    QStringList references;
    QTableWidget* table = window->TableSessions;
    for (int r = 0; r < table->rowCount(); ++r)
        if (!table->isRowHidden(r))
            references << table->item(r, ClassOverviewWindow::ColReference)->text();
    return references;
}

// Looks through hidden rows too, so a filter does not change the result. An unknown reference
// gives "<no row>" instead of an empty string, because an empty cell is a valid expected value, as
// in the column that tells where a session is open.
QString cell(ClassOverviewWindow* window, const QString& reference, int column) {
    QTableWidget* table = window->TableSessions;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, ClassOverviewWindow::ColReference)->text() == reference)
            return table->item(r, column)->text();
    return QStringLiteral("<no row>");
}

// Selects with a real click so that the window reacts as it would to a user. The item's rectangle
// is in viewport coordinates, hence the click goes to the viewport and not to the table. Nothing
// scrolls first, so the row has to be in view.
void selectRow(ClassOverviewWindow* window, const QString& reference) {
    QTableWidget* table = window->TableSessions;
    for (int r = 0; r < table->rowCount(); ++r) {
        QTableWidgetItem* item = table->item(r, ClassOverviewWindow::ColReference);
        if (item->text() == reference) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
            return;
        }
    }
    qFatal("no row %s", qPrintable(reference));
}

// Aims at the middle of the section, since a press near its edge would resize the column instead
// of sorting. A section that starts at 100 and is 80 wide is clicked at 140. The position already
// allows for horizontal scrolling.
void clickHeader(ClassOverviewWindow* window, int column) {
    QHeaderView* header = window->TableSessions->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// Each test starts from a reset fixture holding three sessions and drives the window through its
// controls and its tick methods. The supervisor's window outlives a single test, so what a test
// changes in it, such as the sort order or the filter, has to be put back. A slot named with
// "_data" supplies the rows for the slot of the same name, which then runs once per row with
// init() and cleanup() around it.
class ClassOverviewTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, after QTEST_MAIN has made the application object, which must exist before any
    // widget does.
    void initTestCase() { GuiFixture::instance(); }
    void init() {
        // The reset comes first, so that the sessions written below are the ones each test finds
        // in the folder.
        GuiFixture::instance().reset();
        ShowScreen(SupervisorScreen);
        // Many expected values rest on these three: 2 + 0 + 5 gives the 7 spectra of 3 sessions in
        // the results message, and 0, 2, 5 gives the order CHEM-02, CHEM-01, BIO-07 when sorted by
        // spectra. A change here has to be carried through those tests.
        WriteWorkedSession("CHEM-01", "Ann Lee", 2);
        WriteWorkedSession("CHEM-02", "Bob Roe", 0);
        WriteWorkedSession("BIO-07", "Cy Dee", 5);
    }
    void cleanup() {
        QVERIFY(!GuiFixture::instance().boxes->unexpectedConfirm);
        // A test that expects messages must take them itself, because any still waiting fail it
        // here. This is also how a test proves that nothing was said, as the cancelled save dialog
        // does.
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        // The pointer is null until some test has opened the window. Text left in the filter would
        // hide rows in the next test, so it is cleared before the window is hidden.
        if (supervisor()->ClassOverview) {
            supervisor()->ClassOverview->EditFilter->clear();
            supervisor()->ClassOverview->hide();
        }
    }

    void theButtonSitsInFreeSpace() {
        auto* button = supervisor()->findChild<QPushButton*>("ButtonClassOverview");
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Class Overview"));
        // Geometry is relative to the parent, so only direct children can be compared with the
        // button. isVisibleTo counts a control as visible even if the supervisor screen itself is
        // not shown at that moment.
        for (QWidget* other : supervisor()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != button && other->isVisibleTo(supervisor()) && other->objectName() != "BevelA" &&
                other->objectName() != "BevelB")
                QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
        // The loop leaves both bevels out. BevelB is checked here whether it is visible or not,
        // which leaves BevelA as the one control the button may lie over.
        QVERIFY(!supervisor()->findChild<QWidget*>("BevelB")->geometry().intersects(button->geometry()));
    }

    void listsEverySessionWithItsProgress() {
        // Thirteen bytes are too few for a session head, and the folder made below merely has the
        // name of a session file. Both must still get a row with the reason in the status column,
        // so a supervisor sees that something is wrong instead of missing a student.
        QFile shortFile(sessionsPath("BROKEN.tvr"));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write("not a session");
        shortFile.close();
        QVERIFY(QDir().mkdir(sessionsPath("FOLDER.tvr")));

        ClassOverviewWindow* window = open();
        QVERIFY(window->isVisible());
        // The window lists by reference, and for a file that cannot be read the reference comes
        // from the file name without its extension.
        QCOMPARE(visibleReferences(window),
                 (QStringList{"BIO-07", "BROKEN", "CHEM-01", "CHEM-02", "FOLDER"}));
        QCOMPARE(cell(window, "CHEM-01", ClassOverviewWindow::ColNames), QString("Ann Lee"));
        QCOMPARE(
            cell(window, "CHEM-01", ClassOverviewWindow::ColMaterial),
            QString::fromUtf8(Material(20).Name.data(), static_cast<qsizetype>(Material(20).Name.size())));
        QCOMPARE(cell(window, "CHEM-01", ClassOverviewWindow::ColStocks), QString("1"));
        QCOMPARE(cell(window, "CHEM-01", ClassOverviewWindow::ColSpectra), QString("2"));
        QCOMPARE(cell(window, "BROKEN", ClassOverviewWindow::ColStatus), QString("BROKEN.tvr: Short file"));
        QCOMPARE(cell(window, "FOLDER", ClassOverviewWindow::ColStatus),
                 QString("FOLDER.tvr: Not a regular file"));
        // Only the heads were read.
        QCOMPARE(window->BytesRead(), static_cast<std::uint64_t>(3 * kSessionHeadSize));
    }

    void aRefreshReadsOnlyChangedHeadsAndAFillNeverStartsOver() {
        // Writes S00 to S19, the number padded to two digits. With the three sessions from init()
        // that makes 23 files, more than one tick's 16 rows, so a fill can be caught halfway.
        for (int i = 0; i < 20; ++i)
            orvane::testing::WriteSessionFile(QString("S%1").arg(i, 2, 10, QChar('0')));
        ClassOverviewWindow* window = open();
        const int files = window->TableSessions->rowCount();
        // One student saves: the next refresh reads that head alone.
        orvane::testing::WriteSessionFile("S05", {}, "Bea Novak");
        window->RefreshTick();
        while (window->FillTick()) {
        }
        // The count starts again with each refresh. The first fill read the heads of 23 files;
        // this one rebuilt the same rows and read one head, because only S05 had changed.
        QCOMPARE(window->BytesRead(), static_cast<std::uint64_t>(kSessionHeadSize));
        QCOMPARE(cell(window, "S05", ClassOverviewWindow::ColNames), QString("Bea Novak"));
        QCOMPARE(window->TableSessions->rowCount(), files);
        // Files planted while the table fills do not send it back to the start.
        window->Refresh();
        // One tick puts 16 of the 23 rows in the table and leaves the fill unfinished, which is
        // the state the next steps need.
        QVERIFY(window->FillTick());
        orvane::testing::WriteSessionFile("S99");
        window->FolderChanged();
        window->RefreshTick();
        // The refresh that falls due in the middle of a fill must wait. Had it started over, the
        // table would have been emptied and the count would not still be 16. On a busy folder such
        // restarts could keep a fill from ever ending.
        QCOMPARE(window->TableSessions->rowCount(), ClassOverviewWindow::kRowsPerTick);
        while (window->FillTick()) {
        }
        // The running fill works from the list of files it began with, so S99 is not among its
        // rows yet.
        QCOMPARE(window->TableSessions->rowCount(), files);
        // Once it is done, the change is picked up.
        window->RefreshTick();
        while (window->FillTick()) {
        }
        // FolderChanged is not called a second time: the change reported during the fill was kept,
        // and this refresh acts on it, giving 24 rows.
        QCOMPARE(window->TableSessions->rowCount(), files + 1);
    }

    void aLocalFolderIsWatchedAndAPollSeesWhatAnotherComputerSaved() {
        orvane::testing::WriteSessionFile("P1");
        ClassOverviewWindow* window = open();
        // A local folder reports its changes; only a network folder is polled.
        QVERIFY(!window->Polling());
        const int files = window->TableSessions->rowCount();
        // What another computer saves reaches the table at the next poll.
        orvane::testing::WriteSessionFile("P2");
        // The poll is run by hand, since a local folder has no polling of its own. It finds P2 by
        // itself, without FolderChanged, and reads the head of that one file.
        window->PollTick();
        while (window->FillTick()) {
        }
        QCOMPARE(window->TableSessions->rowCount(), files + 1);
        QCOMPARE(window->BytesRead(), static_cast<std::uint64_t>(kSessionHeadSize));
    }

    void fillsAFewRowsPerTick() {
        for (int i = 0; i < 20; ++i)
            orvane::testing::WriteSessionFile(QString("S%1").arg(i, 2, 10, QChar('0')));
        // The button is clicked directly because open() would run the fill to its end, and this
        // test needs to see the steps between.
        QTest::mouseClick(supervisor()->findChild<QPushButton*>("ButtonClassOverview"), Qt::LeftButton);
        ClassOverviewWindow* window = supervisor()->ClassOverview;
        QVERIFY(window->Filling());
        // Opening the window only gets the fill ready; no row is added until the first tick, so
        // the window can appear before any file has been read.
        QCOMPARE(window->TableSessions->rowCount(), 0);
        QVERIFY(window->FillTick());
        QCOMPARE(window->TableSessions->rowCount(), ClassOverviewWindow::kRowsPerTick);
        QVERIFY(window->LabelStatus->text().startsWith("Reading 16 of 23 files"));
        // The tick that adds the last 7 rows already returns false; no extra empty call follows.
        // The loops elsewhere in these tests rely on this to stop with a full table.
        QVERIFY(!window->FillTick());
        QCOMPARE(window->TableSessions->rowCount(), 23);
        QVERIFY(window->LabelStatus->text().startsWith("23 files"));
    }

    // Matching ignores case and looks at the reference, the names and the material. "permanganate"
    // also finds CHEM-02, which has a stock of the material but no spectrum. The expected lists
    // are in the order of the table.
    void filterShowsMatchingRows_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << QString() << QStringList{"BIO-07", "CHEM-01", "CHEM-02"};
        QTest::newRow("reference") << QString("chem") << QStringList{"CHEM-01", "CHEM-02"};
        QTest::newRow("names") << QString("roe") << QStringList{"CHEM-02"};
        QTest::newRow("material") << QString("permanganate") << QStringList{"BIO-07", "CHEM-01", "CHEM-02"};
        QTest::newRow("nothing") << QString("zzz") << QStringList{};
    }
    void filterShowsMatchingRows() {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        ClassOverviewWindow* window = open();
        // Keys are typed one at a time, so the filter has to follow each change of the text with
        // no Enter pressed. The empty text types nothing and leaves the full list.
        QTest::keyClicks(control<QLineEdit>(window, "EditFilter"), filter);
        QCOMPARE(visibleReferences(window), shown);
    }

    // A session shows the materials it has worked with, and the filter finds
    // it by any of them; one nobody has touched shows none, whatever
    // material it starts on.
    void materialIsWhatTheSessionWorkedWith() {
        auto record = std::make_unique<SessionRecord>();
        ResetSession(*record);
        record->ProductTag = kProductTag;
        record->SessionReference = "ORG-03";
        // Material 9 is selected but never worked with, so it must not appear in the material
        // column; only 4 and 12, which have a stock and a spectrum, may.
        record->CurrentMaterial = 9;
        record->StockPrepared[4] = true;
        record->SpectrumMeasured[4][1] = true;
        record->StockPrepared[12] = true;
        record->SpectrumMeasured[12][2] = true;
        QVERIFY(SaveSessionFile(SessionsFolder(), *record));
        // The same record is used again, so the reset is what removes materials 4 and 12. It also
        // takes the product tag with it, which is why the tag is set once more.
        ResetSession(*record);
        record->ProductTag = kProductTag;
        record->SessionReference = "NEW-04";
        QVERIFY(SaveSessionFile(SessionsFolder(), *record));

        ClassOverviewWindow* window = open();
        QCOMPARE(cell(window, "ORG-03", ClassOverviewWindow::ColMaterial),
                 materialName(4) + QStringLiteral("; ") + materialName(12));
        // The tool tip has to repeat the cell on each row, so that a list of materials too long
        // for its column can still be read in full.
        for (int r = 0; r < window->TableSessions->rowCount(); ++r) {
            const QTableWidgetItem* item = window->TableSessions->item(r, ClassOverviewWindow::ColMaterial);
            QCOMPARE(item->toolTip(), item->text());
        }
        QCOMPARE(cell(window, "NEW-04", ClassOverviewWindow::ColMaterial), QString());
        QCOMPARE(cell(window, "CHEM-01", ClassOverviewWindow::ColMaterial), materialName(20));

        auto* filter = control<QLineEdit>(window, "EditFilter");
        // Typing the start of the second material listed shows that the filter searches the whole
        // list and not just the first name in it.
        QTest::keyClicks(filter, materialName(12).left(8));
        QCOMPARE(visibleReferences(window), QStringList{"ORG-03"});
        filter->clear();
        // The record now holds the untouched session NEW-04, so this is the material that session
        // starts on. The filter must find nothing, not even NEW-04 itself.
        QTest::keyClicks(filter, materialName(record->CurrentMaterial));
        QCOMPARE(visibleReferences(window), QStringList{});
    }

    void headerClicksSortByThatColumn() {
        ClassOverviewWindow* window = open();
        clickHeader(window, ClassOverviewWindow::ColSpectra);
        QStringList ascending = visibleReferences(window);
        clickHeader(window, ClassOverviewWindow::ColSpectra);
        QStringList descending = visibleReferences(window);
        // The test does not depend on which direction the first click sorts in. If the session
        // with no spectra is not on top, the first click sorted downwards and the two lists change
        // places; the checks below then still prove that the second click reversed the order.
        if (ascending.first() != "CHEM-02")
            std::swap(ascending, descending);
        QCOMPARE(ascending, (QStringList{"CHEM-02", "CHEM-01", "BIO-07"}));
        QCOMPARE(descending, (QStringList{"BIO-07", "CHEM-01", "CHEM-02"}));
        // The window is used again by later tests, and they expect the rows in order of reference.
        clickHeader(window, ClassOverviewWindow::ColReference);
    }

    void changesNeedASelectedSession() {
        ClassOverviewWindow* window = open();
        // A selection may be left from an earlier test, so it is cleared before the buttons are
        // checked.
        window->TableSessions->clearSelection();
        QVERIFY(!window->ButtonDelete->isEnabled());
        QVERIFY(!window->ButtonPassword->isEnabled());
        selectRow(window, "CHEM-02");
        // The selected file is given by its name with the extension, since that is what the
        // actions work on and it need not match the session stored inside.
        QCOMPARE(window->SelectedFile(), QString("CHEM-02.tvr"));
        QVERIFY(window->ButtonDelete->isEnabled());
        QVERIFY(window->ButtonPassword->isEnabled());
        QVERIFY(!window->ButtonSpectra->isEnabled()); // no spectrum measured
        selectRow(window, "CHEM-01");
        QVERIFY(window->ButtonSpectra->isEnabled());
    }

    void spectraAreShownReadOnly() {
        ClassOverviewWindow* window = open();
        // A function and not a value: it reads the file again at each call, so the last check
        // compares the contents after viewing with those taken before.
        const auto bytes = [] { return orvane::testing::FileBytes(sessionsPath("BIO-07.tvr")); };
        const QByteArray before = bytes();
        selectRow(window, "BIO-07");
        QTest::mouseClick(window->ButtonSpectra, Qt::LeftButton);
        SessionSpectraWindow* spectra = window->Spectra;
        QVERIFY(spectra && spectra->isVisible());
        QCOMPARE(spectra->windowTitle(), QString("Orvane 3 - Spectra of BIO-07 (read only)"));
        // Just material 20 has spectra in this session, so the list offers that one and its five
        // measurements.
        QCOMPARE(spectra->ComboBoxMaterial->count(), 1);
        QCOMPARE(spectra->Model().spectra().size(), std::size_t(5));
        // The curves are drawn in their measurements' colours.
        const QImage plot = spectra->PaintBoxSpectra->grab().toImage();
        // The first and the last curve stand for the five. The search needs a pixel of exactly the
        // curve's colour, so the curves must be drawn without every pixel being blended with its
        // background. It stops at the first pixel found.
        for (int j : {1, 5}) {
            const PlotColour c = CurveColour(j);
            bool found = false;
            for (int y = 0; y < plot.height() && !found; ++y)
                for (int x = 0; x < plot.width() && !found; ++x)
                    found = plot.pixelColor(x, y) == QColor(c.red, c.green, c.blue);
            QVERIFY2(found, qPrintable(QString("no curve in the colour of measurement %1").arg(j)));
        }
        QTest::mouseClick(spectra->ButtonClose, Qt::LeftButton);
        QVERIFY(!spectra->isVisible());
        QCOMPARE(bytes(), before);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void deleteAsksFirst() {
        QFETCH(bool, yes);
        ClassOverviewWindow* window = open();
        selectRow(window, "CHEM-02");
        // The answer is queued before the click, because the question is asked and answered while
        // the click is still being handled.
        GuiFixture::instance().answer(yes);
        QTest::mouseClick(window->ButtonDelete, Qt::LeftButton);
        const QStringList asked = GuiFixture::instance().takeMessages();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].startsWith("Delete the session file CHEM-02.tvr of Bob Roe?"),
                 qPrintable(asked[0]));
        QCOMPARE(QFile::exists(sessionsPath("CHEM-02.tvr")), !yes);
        // A deletion makes the window read the folder again, so the table is right only after the
        // fill has run to its end.
        while (window->FillTick()) {
        }
        QCOMPARE(visibleReferences(window).contains("CHEM-02"), !yes);
    }

    void aSessionOpenElsewhereIsShownAndNamedInTheQuestions() {
        // The lock is taken before the window opens, so the first fill already finds it. It bears
        // the present time, which the cell shows after "since".
        const LockHolder student{"alice", "lab-pc-12", 4711, static_cast<std::int64_t>(std::time(nullptr))};
        QCOMPARE(TakeSessionLock(SessionsFolder(), "CHEM-01", student, false), LockResult::Taken);
        ClassOverviewWindow* window = open();
        QVERIFY2(
            cell(window, "CHEM-01", ClassOverviewWindow::ColOpen).startsWith("lab-pc-12 (user alice) since "),
            qPrintable(cell(window, "CHEM-01", ClassOverviewWindow::ColOpen)));
        QCOMPARE(cell(window, "CHEM-02", ClassOverviewWindow::ColOpen), QString());
        selectRow(window, "CHEM-01");
        // One "no" is queued for each button, so both questions are asked and neither changes the
        // session, which is still there for the second one and for the check at the end.
        GuiFixture::instance().answer(false);
        QTest::mouseClick(window->ButtonDelete, Qt::LeftButton);
        GuiFixture::instance().answer(false);
        QTest::mouseClick(window->ButtonPassword, Qt::LeftButton);
        const QStringList asked = GuiFixture::instance().takeMessages();
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked[0].contains("\r\nIt is open now on lab-pc-12 (user alice)"), qPrintable(asked[0]));
        QVERIFY2(asked[1].contains("\r\nIt is open now on lab-pc-12 (user alice)"), qPrintable(asked[1]));
        QVERIFY(QFile::exists(sessionsPath("CHEM-01.tvr")));
    }

    // Each question is whole sentences with the session's parts in their places,
    // whichever parts the session has; a name that looks like a placeholder stays as typed.
    void theQuestionsAreWholeSentences_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("names");
        QTest::addColumn<bool>("openElsewhere");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question"); // %1: where the session is open
        const QString lost = "\r\nAll the work saved in it will be lost.";
        const QString renew = "\r\nThe old password will no longer open it.";
        QTest::newRow("delete, names") << "CHEM-02"
                                       << "Bob Roe" << false << "ButtonDelete"
                                       << "Delete the session file CHEM-02.tvr of Bob Roe?" + lost;
        QTest::newRow("delete, no names") << "LAB-09"
                                          << "" << false << "ButtonDelete"
                                          << "Delete the session file LAB-09.tvr?" + lost;
        // The name holds "%1 %2" to show that filling in the question does not treat the student's
        // own text as a place to fill. This row must keep openElsewhere false: the test itself
        // calls arg() on the expected text when it is true, and that would replace the "%1" in the
        // name.
        QTest::newRow("delete, names like placeholders")
            << "LAB-10"
            << "Al %1 %2" << false << "ButtonDelete"
            << "Delete the session file LAB-10.tvr of Al %1 %2?" + lost;
        QTest::newRow("delete, open elsewhere")
            << "CHEM-01"
            << "Ann Lee" << true << "ButtonDelete"
            << "Delete the session file CHEM-01.tvr of Ann Lee?" + lost + "\r\nIt is open now on %1.";
        QTest::newRow("password") << "CHEM-01"
                                  << "Ann Lee" << false << "ButtonPassword"
                                  << "Give the session CHEM-01 a new password?" + renew;
        QTest::newRow("password, open elsewhere")
            << "CHEM-01"
            << "Ann Lee" << true << "ButtonPassword"
            << "Give the session CHEM-01 a new password?" + renew +
                   "\r\nIt is open now on %1: ask the student to log out first.";
    }
    void theQuestionsAreWholeSentences() {
        QFETCH(QString, reference);
        QFETCH(QString, names);
        QFETCH(bool, openElsewhere);
        QFETCH(QString, button);
        QFETCH(QString, question);
        // For CHEM-01 and CHEM-02 this writes over the session made in init(); for the LAB
        // references it adds a new one.
        WriteWorkedSession(reference, names, 1);
        if (openElsewhere) {
            const LockHolder student{"alice", "lab-pc-12", 4711,
                                     static_cast<std::int64_t>(std::time(nullptr))};
            QCOMPARE(TakeSessionLock(SessionsFolder(), reference.toStdString(), student, false),
                     LockResult::Taken);
        }
        ClassOverviewWindow* window = open();
        selectRow(window, reference);
        GuiFixture::instance().answer(false);
        QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
        // The place is read from the table instead of being spelled out here, because it contains
        // the time the lock was taken. The question must use the same words as the cell.
        const QString where = cell(window, reference, ClassOverviewWindow::ColOpen);
        // The whole list is compared, so a second message, or a single character too many in the
        // question, fails the test.
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{openElsewhere ? question.arg(where) : question});
        QVERIFY(QFile::exists(sessionsPath(reference + ".tvr")));
    }

    // A file named to read like another student's session (right-to-left
    // override, invisible space, terminal escape) shows what it hides, and
    // deleting it deletes that file, not the session it imitates.
    void aDisguisedFileNameShowsWhatItHides_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // After U+202E text is displayed from right to left, so "10-MEHC" would look like
        // "CHEM-01". The window writes the invisible character out as its code point and leaves
        // the others in their stored order.
        QTest::newRow("right-to-left override") << QString::fromUtf8("\u202E10-MEHC") << "<U+202E>10-MEHC";
        QTest::newRow("zero-width space") << QString::fromUtf8("CHEM-\u200B01") << "CHEM-<U+200B>01";
        QTest::newRow("escape") << QStringLiteral("CHEM-01\x1b[8m") << "CHEM-01\\x1b[8m";
    }
    void aDisguisedFileNameShowsWhatItHides() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // The copy really does hold session CHEM-01, so its contents are as convincing as its
        // name. What tells the two apart is the name shown and the status "holds session CHEM-01".
        QVERIFY(QFile::copy(sessionsPath("CHEM-01.tvr"), sessionsPath(name + ".tvr")));
        ClassOverviewWindow* window = open();
        QCOMPARE(cell(window, shown, ClassOverviewWindow::ColStatus), shown + ".tvr: holds session CHEM-01");
        QCOMPARE(cell(window, "CHEM-01", ClassOverviewWindow::ColStatus), QString("CHEM-01.tvr"));
        selectRow(window, shown);
        GuiFixture::instance().answer(true);
        QTest::mouseClick(window->ButtonDelete, Qt::LeftButton);
        const QStringList asked = GuiFixture::instance().takeMessages();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].startsWith("Delete the session file " + shown + ".tvr of Ann Lee?"),
                 qPrintable(asked[0]));
        // This asks for the real name and not the one shown. The window must therefore keep the
        // stored name for its actions and use the written-out form for display only.
        QVERIFY(!QFile::exists(sessionsPath(name + ".tvr")));
        QVERIFY(QFile::exists(sessionsPath("CHEM-01.tvr")));
    }

    void aFileHoldingAnotherSessionSaysWhich() {
        QVERIFY(QFile::copy(sessionsPath("CHEM-01.tvr"), sessionsPath("MOVED.tvr")));
        ClassOverviewWindow* window = open();
        QCOMPARE(cell(window, "MOVED", ClassOverviewWindow::ColStatus),
                 QString("MOVED.tvr: holds session CHEM-01"));
        QCOMPARE(cell(window, "CHEM-01", ClassOverviewWindow::ColStatus), QString("CHEM-01.tvr"));
        selectRow(window, "MOVED");
        // No new password can be given while the file name and the session inside it differ.
        // Deleting stays possible, as the test of disguised names shows, because that acts on the
        // file alone.
        QVERIFY(!window->ButtonPassword->isEnabled());
    }

    // The words of both windows come from the translation, each in its window's
    // context; the class results file keeps its own English headings.
    void theWindowsWordsComeFromTheTranslation() {
        using orvane::testing::MarkingTranslator;
        // The translation is in force while this object lives. It must be declared before the
        // windows, which take their texts when they are made, and it then also goes after them.
        const MarkingTranslator translation;
        const auto marked = [](const char* text) {
            return MarkingTranslator::marked("orvane::ClassOverviewWindow", QString::fromUtf8(text));
        };
        // A window of its own, since the supervisor's window may have been made earlier with the
        // English texts. It was not opened by the button, so it has to be refreshed by hand
        // further down.
        ClassOverviewWindow window; // made while the translation is in place
        QCOMPARE(window.windowTitle(), marked("Orvane 3 - Class Overview"));
        QCOMPARE(window.TableSessions->horizontalHeaderItem(ClassOverviewWindow::ColNames)->text(),
                 marked("Student names"));
        QCOMPARE(window.ButtonRoster->text(), marked("Sessions from Roster..."));
        window.Refresh();
        while (window.FillTick()) {
        }
        // The marked text still contains "%n", so the count of 3 files is put in here by hand
        // before arg() supplies the folder.
        QCOMPARE(window.LabelStatus->text(), marked("%n files in %1.")
                                                 .replace(QStringLiteral("%n"), QStringLiteral("3"))
                                                 .arg(QString::fromStdString(SessionsFolder().string())));

        const QString target = GuiFixture::instance().workingFolder() + "/class.csv";
        GuiFixture::instance().saveDialogAnswers.push_back(target);
        QTest::mouseClick(window.ButtonResults, Qt::LeftButton);
        // The sentence and its two counted parts are translated separately, so each carries its
        // own mark: 2 + 0 + 5 spectra, and 3 sessions.
        QCOMPARE(
            GuiFixture::instance().takeMessages(),
            QStringList{marked("Class results written: %1 of %2.")
                            .arg(marked("%n spectra").replace(QStringLiteral("%n"), QStringLiteral("7")),
                                 marked("%n sessions").replace(QStringLiteral("%n"), QStringLiteral("3")))});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A translated text would bring the mark with its context into the file. Other programs
        // read these headings, so they must not change with the language.
        QVERIFY(!file.readAll().contains("[orvane::"));
        // The folder in this path does not exist, so the file cannot be created and the failure
        // message is shown in translation too.
        GuiFixture::instance().saveDialogAnswers.push_back(GuiFixture::instance().workingFolder() +
                                                           "/no such folder/class.csv");
        QTest::mouseClick(window.ButtonResults, Qt::LeftButton);
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{marked("File creation failed.")});
        QFile shortFile(sessionsPath("BROKEN.tvr"));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write("not a session");
        shortFile.close();
        window.Refresh();
        while (window.FillTick()) {
        }
        // The reason is translated first and then placed in the translated pattern, so a language
        // can change the order or the punctuation of the two.
        QCOMPARE(cell(&window, "BROKEN", ClassOverviewWindow::ColStatus),
                 marked("%1: %2").arg("BROKEN.tvr", marked("Short file")));

        const auto spectraText = [](const char* text) {
            return MarkingTranslator::marked("orvane::SessionSpectraWindow", QString::fromUtf8(text));
        };
        SessionSpectraWindow spectra;
        QCOMPARE(spectra.ButtonClose->text(), spectraText("Close"));
        QVERIFY(spectra.Open("BIO-07"));
        QCOMPARE(spectra.windowTitle(), spectraText("Orvane 3 - Spectra of %1 (read only)").arg("BIO-07"));
        // Measurement numbers are shown with two digits, so the first one reads "01: ". Only the
        // start of the label is compared, as the details of the dilution follow.
        QVERIFY2(spectra.LabelSpectra->text().startsWith(
                     spectraText("Measurements %1").arg(spectraText("%1: ").arg("01"))),
                 qPrintable(spectra.LabelSpectra->text()));
        // A session without a companion: its spectra's edition is not recorded.
        QVERIFY2(spectra.LabelSpectra->text().contains(QStringLiteral("edition not recorded")),
                 qPrintable(spectra.LabelSpectra->text()));
    }

    void newPasswordAsksFirstAndIsShownOnce_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void newPasswordAsksFirstAndIsShownOnce() {
        QFETCH(bool, yes);
        ClassOverviewWindow* window = open();
        const QByteArray before = orvane::testing::FileBytes(sessionsPath("CHEM-01.tvr"));
        selectRow(window, "CHEM-01");
        GuiFixture::instance().answer(yes);
        QTest::mouseClick(window->ButtonPassword, Qt::LeftButton);
        const QStringList messages = GuiFixture::instance().takeMessages();
        auto record = std::make_unique<SessionRecord>();
        QVERIFY(LoadSessionFile(SessionsFolder(), "CHEM-01", *record));
        if (!yes) {
            QCOMPARE(messages.size(), 1);
            QFile file(sessionsPath("CHEM-01.tvr"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A "no" must leave the file the same to the last byte, which is stricter than
            // comparing the password alone.
            QCOMPARE(file.readAll(), before);
            return;
        }
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[1].startsWith("The new password of session CHEM-01 is:\r\n"));
        // Takes what follows the first line break. A password has two groups of four with a
        // hyphen, 4 + 1 + 4 = 9 characters, so the length check also shows that no other text
        // comes after it.
        const std::string password = messages[1].section("\r\n", 1).toStdString();
        QCOMPARE(password.size(), std::size_t(9));
        QVERIFY(PasswordAccepted(record->SessionPassword, password));
        // The session's work has to survive the change: its second spectrum is still marked as
        // measured.
        QVERIFY(record->SpectrumMeasured[20][2]);
    }

    void classResultsGoToTheChosenFile() {
        ClassOverviewWindow* window = open();
        const QString target = GuiFixture::instance().workingFolder() + "/results.csv";
        GuiFixture::instance().saveDialogAnswers.push_back(target);
        QTest::mouseClick(window->ButtonResults, Qt::LeftButton);
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{"Class results written: 7 spectra of 3 sessions."});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 1 + 7 + 1); // heading, rows, nothing after the last "\r\n"
        QVERIFY(lines[1].startsWith("BIO-07,Cy Dee,20,"));
        // A dilution this session file holds without pipette, flask or fill.
        QVERIFY(lines[1].endsWith(",525.0,0.5000,not recorded,0.000,0,0.00\r"));

        // Cancelled: nothing written, nothing said.
        QVERIFY(QFile::remove(target));
        GuiFixture::instance().saveDialogAnswers.push_back(QString());
        QTest::mouseClick(window->ButtonResults, Qt::LeftButton);
        QVERIFY(!QFile::exists(target));
    }

    void aRosterWithBadRowsIsShownAndNothingWritten() {
        ClassOverviewWindow* window = open();
        const QString roster = GuiFixture::instance().workingFolder() + "/class.csv";
        QFile file(roster);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Reference;Student names\r\nP-01;J\xF6rg Lee\r\nP/02;Bob\r\n");
        file.close();
        // The path is captured by value, because the function stays in place after this test
        // function has returned.
        SetRosterFileDialog([roster](QWidget*) { return roster; });
        QTest::mouseClick(window->ButtonRoster, Qt::LeftButton);
        const QStringList told = GuiFixture::instance().takeMessages();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith("Read as semicolon-separated Windows-1252 text.\r\n"),
                 qPrintable(told[0]));
        QVERIFY2(told[0].contains(QString::fromUtf8("P-01  J\u00f6rg Lee")), qPrintable(told[0]));
        QVERIFY2(told[0].contains("line 3: "), qPrintable(told[0]));
        QVERIFY(told[0].endsWith("No session was created: correct the roster and try again."));
        // P-01 is a good row, yet no file is made for it: one bad row stops the whole roster, so a
        // class is never created in part.
        QVERIFY(!QFile::exists(sessionsPath("P-01.tvr")));
    }

    void aRosterMakesSessionsAfterAskingAndSavesTheSlips_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void aRosterMakesSessionsAfterAskingAndSavesTheSlips() {
        QFETCH(bool, yes);
        ClassOverviewWindow* window = open();
        unsigned char next = 0;
        // Replaces the random bytes by 0, 1, 2 and so on, which makes the password predictable:
        // eight bytes from 0 to 7 give "abcd-efgh". R-01 brings its own password and uses up no
        // bytes, so CHEM-01 starts at "a".
        window->randomBytes = [&next](unsigned char* out, std::size_t size) {
            for (std::size_t i = 0; i < size; ++i)
                out[i] = next++;
        };
        const QString roster = GuiFixture::instance().workingFolder() + "/class.csv";
        QFile file(roster);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The references are in small letters and come out as R-01 and CHEM-01. The second row has
        // no password, so one is made for it, and its session exists already, so the question has
        // to warn about the work in it.
        file.write("r-01,Ann Lee,tulip\nchem-01,Sam Roe\n");
        file.close();
        SetRosterFileDialog([roster](QWidget*) { return roster; });
        const QString slips = GuiFixture::instance().workingFolder() + "/slips.pdf";
        GuiFixture::instance().answer(yes);
        if (yes) {
            // Answers are used in the order they are queued: create, print, save as PDF. After a
            // "no" to the first question the other two are not asked, so they are queued only for
            // "yes".
            GuiFixture::instance().answer(false); // not printed
            GuiFixture::instance().answer(true);  // but saved as PDF
            GuiFixture::instance().saveDialogAnswers.push_back(slips);
        }
        QTest::mouseClick(window->ButtonRoster, Qt::LeftButton);
        const QStringList told = GuiFixture::instance().takeMessages();
        QVERIFY2(told[0].contains("CHEM-01  Sam Roe  (exists: its work would be erased)"),
                 qPrintable(told[0]));
        QVERIFY2(told[0].contains("1 of them already exist"), qPrintable(told[0]));
        auto record = std::make_unique<SessionRecord>();
        QCOMPARE(QFile::exists(sessionsPath("R-01.tvr")), yes);
        if (!yes) {
            QCOMPARE(told.size(), 1);
            QVERIFY(LoadSessionFile(SessionsFolder(), "CHEM-01", *record));
            QVERIFY(record->SpectrumMeasured[20][1]); // the work kept
            return;
        }
        // The four are the question before creating, the list of sessions made, the question about
        // printing and the question about saving.
        QCOMPARE(told.size(), 4);
        QCOMPARE(told[1],
                 QString("2 sessions created.\r\n\r\nR-01  tulip  Ann Lee\r\nCHEM-01  abcd-efgh  Sam Roe"));
        QCOMPARE(told[2], QString("Print the password slips to hand out?"));
        QVERIFY(told[3].startsWith("Save the password slips"));
        QVERIFY(LoadSessionFile(SessionsFolder(), "CHEM-01", *record));
        // The password listed for handing out must be the one that opens the stored session, and
        // it replaces the one the old CHEM-01 had.
        QVERIFY(PasswordAccepted(record->SessionPassword, "abcd-efgh"));
        QFile pdf(slips);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        while (window->FillTick()) {
        }
        QVERIFY(visibleReferences(window).contains("R-01"));
    }

    // A roster of a whole year: the question before anything is written
    // stays short enough for its buttons to show on a 768-pixel screen.
    void aLongRosterIsPreviewedInShort() {
        ClassOverviewWindow* window = open();
        const QString roster = GuiFixture::instance().workingFolder() + "/year.csv";
        QFile file(roster);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // arg() replaces both places in the row, so the first is "Y-1,Student number 1 of the
        // year". There is no password column; the test says "no" and none is needed.
        for (int i = 1; i <= 120; ++i)
            file.write(QStringLiteral("Y-%1,Student number %1 of the year\n").arg(i).toUtf8());
        file.close();
        SetRosterFileDialog([roster](QWidget*) { return roster; });
        GuiFixture::instance().answer(false);
        QTest::mouseClick(window->ButtonRoster, Qt::LeftButton);
        const QStringList told = GuiFixture::instance().takeMessages();
        QCOMPARE(told.size(), 1);
        // With 26 line breaks the message has at most 27 lines, so the 120 sessions cannot each
        // have a line of their own. The total has to be stated instead, which the next check looks
        // for.
        QVERIFY2(told[0].count(QStringLiteral("\r\n")) <= 26, qPrintable(told[0]));
        QVERIFY2(told[0].contains(QStringLiteral("120 sessions:")), qPrintable(told[0]));
        QVERIFY(told[0].endsWith(QStringLiteral("Create these sessions?")));
        QVERIFY(!QFile::exists(sessionsPath("Y-1.tvr")));
    }

    // Slips over several pages: each page holds whole
    // slips only, every part of each on the same page.
    void slipsAreNeverCutByAPage() {
        ClassOverviewWindow* window = open();
        // The headers are made in memory and no session is written, since only the layout of the
        // slips matters. Each third one has several names, 7 of the 23, so the slips do not all
        // hold the same amount of text.
        std::vector<NewSessionHeader> sessions;
        for (int i = 1; i <= 23; ++i)
            sessions.push_back(StoredSessionHeader("SLIP-" + std::to_string(i), "pw-" + std::to_string(i),
                                                   i % 3 == 0 ? "Anna-Maria Lee, Bob Roe, Cy"
                                                              : "Student " + std::to_string(i)));
        const QString path = GuiFixture::instance().workingFolder() + "/slips.pdf";
        GuiFixture::instance().saveDialogAnswers.push_back(path);
        QVERIFY(window->SavePasswordSlips(sessions));
        const QStringList pages = pdfPages(path);
        // With a single page there is no page break to test. An empty list from pdfPages ends here
        // as well, before the loop could pass without looking at anything.
        QVERIFY2(pages.size() >= 2, "the slips fit one page: the test shows nothing");
        int slips = 0;
        for (const QString& page : pages) {
            // The phrase is counted as one for each slip. If a page break cut a slip, for example
            // before its password, the page would have one "Password:" fewer than slips and the
            // next page one too many, so the counts would differ.
            const int onPage = page.count(QStringLiteral("your session"));
            QCOMPARE(page.count(QStringLiteral("Session reference:")), onPage);
            QCOMPARE(page.count(QStringLiteral("Password:")), onPage);
            QCOMPARE(page.count(QStringLiteral("Student names:")), onPage);
            slips += onPage;
        }
        // The counts on each page could agree even if a whole slip were lost, so the total is
        // checked, and after it the password of each session.
        QCOMPARE(slips, 23);
        for (int i = 1; i <= 23; ++i)
            QVERIFY(pages.join(QString()).contains(QStringLiteral("pw-%1").arg(i)));
    }

    void slipsGoToThePrinterChosen() {
        ClassOverviewWindow* window = open();
        const QString roster = GuiFixture::instance().workingFolder() + "/class.csv";
        QFile file(roster);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Q-01,Ann Lee,tulip\n");
        file.close();
        SetRosterFileDialog([roster](QWidget*) { return roster; });
        const QString printed = GuiFixture::instance().workingFolder() + "/printed.pdf";
        int dialogs = 0;
        // Takes the place of the print dialog and turns the printer into a PDF file, so no real
        // printer is needed. Returning true means the user accepted. It refers to local variables,
        // so it must not stay in place after this function ends.
        const auto previous = SetSlipPrintDialog([&](QWidget*, QPrinter& printer) {
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        GuiFixture::instance().answer(true); // create
        GuiFixture::instance().answer(true); // print
        QTest::mouseClick(window->ButtonRoster, Qt::LeftButton);
        // Restored before the first check, because a failing check returns at once and would leave
        // the replacement installed.
        SetSlipPrintDialog(previous);
        // The three are the question before creating, the list of sessions made and the question
        // about printing.
        QCOMPARE(GuiFixture::instance().takeMessages().size(), 3); // no PDF question after printing
        QCOMPARE(dialogs, 1);
        QFile pdf(printed);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(GuiFixture::instance().saveDialogRequests.empty());
    }

    void aChangedFolderIsReadAgain() {
        ClassOverviewWindow* window = open();
        WriteWorkedSession("NEW-01", "Di Eve", 1);
        // The watcher's report and the timer's tick are both called directly, in the order they
        // would occur, so the test does not depend on how soon the system reports the new file.
        window->FolderChanged();
        window->RefreshTick();
        while (window->FillTick()) {
        }
        QVERIFY(visibleReferences(window).contains("NEW-01"));
    }
};

// Makes the main function with the application object that widgets need. The class is declared in
// a source file and not in a header, so its moc output has to be included here, after the class.
QTEST_MAIN(ClassOverviewTest)
#include "class_overview_test.moc"
