// SPDX-License-Identifier: GPL-3.0-or-later
// The session control screen used as a student and a supervisor use it:
// typing, clicking and answering questions on the real controls.

#include "gui_fixture.h"
#include "label_text.h"
#include "password.h"
#include "session_creation.h"
#include "session_file.h"
#include "session_lock.h"
#include "supervisor_settings.h"
#include "tvr_b03_f03_session.h"
#include "tvr_form.h"
#include "unicode_case.h"
#include "whole_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>

#include <ctime>
#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

// Every control that can be enabled, in tab order.
const QStringList kControls{"EditA1",    "EditA2",    "ButtonA1",   "ButtonA2",   "ComboBoxB1", "CheckBoxB1",
                            "ButtonB1G", "ButtonB1V", "ButtonB1D",  "ComboBoxC1", "CheckBoxC1", "ButtonC1G",
                            "ButtonC1V", "ButtonC1D", "CheckBoxC2", "ButtonC2G",  "ButtonC2V",  "ButtonC2D",
                            "ButtonM1",  "ButtonM2",  "ButtonM3",   "ButtonM4"};

// Fetched from the fixture at each call instead of being kept in a variable, so the helpers below
// hold no pointer of their own to the screen from one test to the next.
TFRMSC* screen() {
    return GuiFixture::instance().screens.FRMSC;
}

// The default type is enough for what every widget has, such as position, focus or the enabled
// state. Name the concrete class, as in control<QLineEdit>("EditA1"), when a test needs text() or
// isChecked().
template <typename T = QWidget> T* control(const QString& name) {
    return orvane::testing::FindControl<T>(screen(), name);
}

// Taken before and after an action to show that nothing was written: comparing whole files also
// catches a changed byte that no field check looks at.
QByteArray fileBytes(const QString& reference) {
    return orvane::testing::SessionFileBytes(reference);
}

// The result is never null. When the load fails there is only a warning in the test log, and the
// comparisons the caller makes on the returned record are what fails the test. The record lives on
// the heap because it carries two spectra for each material and measurement.
std::unique_ptr<SessionRecord> loadFile(const QString& reference) {
    auto record = std::make_unique<SessionRecord>();
    if (!LoadSessionFile(SessionsFolder(), reference.toStdString(), *record))
        qWarning("cannot load %s", qPrintable(reference));
    return record;
}

// Writes a session file; `setup` fills in the student's work.
void writeSession(const std::string& reference, const std::string& storedPassword, const std::string& names,
                  const std::function<void(SessionRecord&)>& setup = {}) {
    auto record = std::make_unique<SessionRecord>();
    // Gives all the work its starting values first, so that a test states only what differs from
    // an untouched session.
    ResetSession(*record);
    record->ProductTag = kProductTag;
    record->SessionReference = reference;
    record->SessionPassword = storedPassword;
    record->StudentNames = names;
    // Runs after the header is filled in, so a setup function may also replace the reference,
    // password or names set above.
    if (setup)
        setup(*record);
    // A failed QVERIFY normally returns from this helper alone. The test is then marked as failed,
    // but its own body carries on after the call, without the file it expected.
    QVERIFY(SaveSessionFile(SessionsFolder(), *record));
}

// The work plan reached step by step: 0 nothing, 1 stock, 2 dilution, 3 spectrum,
// for material m and measurement number j, which are also the current choice.
void workUpTo(SessionRecord& r, int level, int m, int j) {
    // Levels add up: level 2 passes the first two conditions and so makes stock and dilution.
    // Calls can be stacked on one record, and the last one decides the current choice. After (3,
    // 5, 1), (3, 3, 1) and (3, 3, 2) the current material is 3 at measurement 2, while material 5
    // keeps its own current measurement 1.
    r.CurrentMaterial = m;
    r.CurrentMeasurement[m] = j;
    if (level >= 1) {
        r.StockPrepared[m] = true;
        r.StockWeight[m] = 12.5f;
        r.StockFlask[m] = 3;
        r.StockFill[m] = 100.0f;
        r.StockConcentration[m] = 0.5f;
    }
    if (level >= 2) {
        r.DilutionPrepared[m][j] = true;
        r.DilutionPipette[m][j] = 4;
        r.DilutionFlask[m][j] = 2;
        r.DilutionFill[m][j] = 100.0f;
        r.DilutionRatio[m][j] = 0.01f;
    }
    if (level >= 3) {
        r.SpectrumMeasured[m][j] = true;
        // The two values belong together, as transmittance is 10 to the power of minus absorbance:
        // 10^-0.25 is about 0.56. Both differ from the values a deleted spectrum returns to, 0 and
        // 1, so a test can tell measured data from reset data.
        r.AbsorbanceSpectrum[m][j].fill(0.25f);
        r.TransmittanceSpectrum[m][j].fill(0.56f);
    }
}

// The keys go to the end of what the edits already hold. After a refused login the old entries are
// still there, so a test that tries another reference has to clear both edits first. Text beyond
// Latin-1 needs typeText() instead.
void type(const QString& reference, const QString& password) {
    QTest::keyClicks(control<QLineEdit>("EditA1"), reference);
    QTest::keyClicks(control<QLineEdit>("EditA2"), password);
}

// Types any text, a character (one or two UTF-16 units) per key press, as a
// keyboard of that script would.
void typeText(QWidget* edit, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the BMP takes two units and has to arrive in one key event, or the
        // edit would receive two halves. U+10428 gives units = 2 and ends the loop after one
        // event. The bounds check keeps a lone high surrogate at the end of the text as a single
        // unit.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
        i += units;
    }
}

// Reports nothing about the outcome, so callers check LoggedIn and the messages themselves. If the
// login is going to ask a question, its answer has to be queued before this call.
void studentLogin(const QString& reference, const QString& password) {
    type(reference, password);
    QTest::mouseClick(control<QPushButton>("ButtonA2"), Qt::LeftButton);
}

// The index counts from 0 while materials and measurements count from 1, so choose(list, 6) picks
// material 7. Home and each Down change the current row as they would for a user, so the screen
// handles every row on the way and not just the last one.
void choose(QComboBox* list, int index) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// Names come out in the order of kControls, and QStringList compares order too, so expected lists
// have to be written in tab order. Labels, bevels and the footer are not looked at.
QStringList enabledControls() {
    QStringList names;
    for (const QString& name : kControls)
        if (control(name)->isEnabled())
            names << name;
    return names;
}

// Like enabledControls(), this gives a fixed order, stock then dilution then spectrum, which
// expected lists have to follow.
QStringList checkedBoxes() {
    QStringList names;
    for (const char* name : {"CheckBoxB1", "CheckBoxC1", "CheckBoxC2"})
        if (control<QCheckBox>(name)->isChecked())
            names << name;
    return names;
}

// The button's handler runs within this call, including the questions it asks. Answers therefore
// have to be queued with answer() beforehand, and messages can be read as soon as it returns.
void click(const QString& name) {
    QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
}

} // namespace

// The tests share global state: the session in memory, LoggedIn, PrepareMode, the one screen and
// the fixture's folders. Qt Test calls init() and cleanup() around each test, and around each row
// of a test with a _data function, so a row must not count on what an earlier row left behind.
class SessionScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GuiFixture::instance(); }
    void init() {
        GuiFixture::instance().reset();
        // Some tests save supervisor settings, and the rows for a computer without settings need
        // the file to be absent. Without this line their result would depend on the order of the
        // tests.
        QFile::remove(GuiFixture::instance().workingFolder() + "/supervisor.ini");
        // Comes last so that the screen is shown on the state that was just reset.
        ShowScreen(SessionScreen);
    }
    // Makes a test fail when a question came up that it had not prepared for, even if all of its
    // own checks passed.
    void cleanup() { QVERIFY(!GuiFixture::instance().boxes->unexpectedConfirm); }

    void controlsSitWhereTheyBelong_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // width and height 0: sized to the caption
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, QRect geometry, const char* text) {
            // fromUtf8 turns a null pointer into a null string but "" into an empty string that is
            // not null. The test relies on the difference: null means the text is not compared,
            // while "" requires the control to show nothing.
            QTest::newRow(name) << QString(name) << geometry << QString::fromUtf8(text);
        };
        row("BevelA", {16, 16, 376, 130}, "");
        row("LabelA1", {48, 32, 0, 0}, "Session reference:");
        row("LabelA2", {48, 59, 0, 0}, "Password:");
        row("LabelA3", {48, 86, 0, 0}, "Student name:");
        row("EditA1", {184, 28, 192, 21}, "");
        row("EditA2", {184, 54, 192, 21}, "");
        row("LabelA4", {190, 86, 0, 0}, "");
        row("ButtonA1", {48, 112, 100, 25}, "Supervisor Login");
        row("ButtonA2", {276, 112, 100, 25}, "Student Login");
        row("BevelB", {16, 160, 376, 104}, "");
        row("LabelB0", {48, 171, 0, 0}, "Step 1 - Select the sample and prepare a stock solution");
        row("ComboBoxB1", {48, 199, 200, 21}, "");
        row("CheckBoxB1", {48, 231, 0, 0}, "Stock solution prepared");
        row("ButtonB1G", {184, 227, 48, 25}, "Go");
        row("ButtonB1V", {254, 227, 48, 25}, "View");
        row("ButtonB1D", {328, 227, 48, 25}, "Delete");
        row("BevelC", {16, 278, 376, 154}, "");
        row("LabelC0", {48, 290, 0, 0}, "Step 2 - Prepare and measure an absorption sample");
        row("ComboBoxC1", {48, 322, 51, 21}, "");
        row("LabelC1", {112, 326, 0, 0}, "Measurement number (01 to 10)");
        row("CheckBoxC1", {48, 362, 0, 0}, "Dilution prepared");
        row("ButtonC1G", {184, 358, 48, 25}, "Go");
        row("ButtonC1V", {256, 358, 48, 25}, "View");
        row("ButtonC1D", {328, 358, 48, 25}, "Delete");
        row("CheckBoxC2", {48, 402, 0, 0}, "Spectrum measured");
        row("ButtonC2G", {184, 398, 48, 25}, "Go");
        row("ButtonC2V", {256, 398, 48, 25}, "View");
        row("ButtonC2D", {328, 398, 48, 25}, "Delete");
        row("ButtonM1", {16, 448, 75, 25}, "Export");
        row("ButtonM2", {216, 448, 75, 25}, "Reset");
        row("ButtonM3", {317, 448, 75, 25}, "Log Out");
        row("BevelM", {405, 16, 203, 416}, "");
        // The text is left out here because helpTextLineByLine() compares it in full.
        row("LabelM1", {416, 30, 176, 390}, nullptr);
        row("ButtonM4", {533, 448, 75, 25}, "Exit");
        row("EditFooter", {0, 479, 620, 21}, "");
    }
    void controlsSitWhereTheyBelong() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* widget = control(name);
        QCOMPARE(widget->pos(), geometry.topLeft());
        // Controls sized to their caption depend on the font, so a row such as LabelA1 with 0 by 0
        // has only its position checked.
        if (geometry.width() > 0)
            QCOMPARE(widget->size(), geometry.size());
        // List boxes have no property called "text", so the validity check passes over them, and
        // their entries are tested in screenLookAndListContents().
        if (!text.isNull() && widget->property("text").isValid())
            QCOMPARE(widget->property("text").toString(), text);
    }

    void screenLookAndListContents() {
        QCOMPARE(screen()->windowTitle(), QString("Tevra - Orvane 3 - Session Control"));
        for (const char* name : {"LabelB0", "LabelC0"})
            QCOMPARE(control<QLabel>(name)->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(control<QLineEdit>("EditA2")->echoMode(), QLineEdit::Password);
        for (const char* name :
             {"EditA1", "EditA2", "ButtonA1", "ButtonB1G", "CheckBoxB1", "ComboBoxB1", "ButtonM4"})
            QCOMPARE(control(name)->cursor().shape(), Qt::PointingHandCursor);

        auto* materials = control<QComboBox>("ComboBoxB1");
        // The count together with two sampled rows guards the list's order. Rows matter because
        // the row index plus 1 is the material number kept in the session.
        QCOMPARE(materials->count(), 25);
        QCOMPARE(materials->itemText(0), QString("Acenaphthene in cyclohexane"));
        QCOMPARE(materials->itemText(4), QString("Allura red in water"));
        auto* numbers = control<QComboBox>("ComboBoxC1");
        QStringList items;
        for (int i = 0; i < numbers->count(); ++i)
            items << numbers->itemText(i);
        QCOMPARE(items, QStringList({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
    }

    // split() keeps empty parts, so each blank line of the help text is an entry of its own and a
    // missing one shifts all that follow. Trailing blanks count as well, as after "DEMO".
    void helpTextLineByLine() {
        const QStringList expected{"Don't forget to read the pdf file:",
                                   "\"Getting Started\", available from the",
                                   "START menu in the Tevra folder.",
                                   "",
                                   "ADVICE FOR DEMO",
                                   "",
                                   "To run the demonstration session,",
                                   "use \"Session Reference\" = \"DEMO\" ",
                                   "and leave the \"Password\" blank (i.e.",
                                   "no password). To start, press the",
                                   "<Student Login> button.",
                                   "",
                                   "ADVICE FOR STUDENTS",
                                   "",
                                   "Your supervisor will have created a",
                                   "session file specifically tailored for",
                                   "you. To start your measurement",
                                   "session, you will need to enter the",
                                   "\"Session Reference\" and \"Password\"",
                                   "issued to you, then press the",
                                   "<Student Login> button.",
                                   "",
                                   "ADVICE FOR SUPERVISORS",
                                   "",
                                   "When you login as a supervisor, you",
                                   "can create session files tailored for",
                                   "individual students."};
        QCOMPARE(control<QLabel>("LabelM1")->text().split('\n'), expected);
    }

    void tabOrderFollowsTheList() {
        QStringList chain;
        QWidget* start = control("EditA1");
        QWidget* next = start;
        // The focus chain is a ring, so the walk ends when it is back at its start. The condition
        // has to stand at the end: next equals start at the outset, and a plain while loop would
        // finish before the first step.
        do {
            // The chain also runs through widgets that are no tab stops of this list, such as
            // labels, and these are skipped. The ancestor check keeps out a widget of the same
            // name that belongs to another screen.
            if (kControls.contains(next->objectName()) && screen()->isAncestorOf(next))
                chain << next->objectName();
            next = next->nextInFocusChain();
        } while (next != start);
        QCOMPARE(chain, kControls);
        QCOMPARE(control("EditFooter")->focusPolicy(), Qt::NoFocus);
    }

    // The plain case: letters change, while the digit and the hyphen pass through as they are.
    void referenceTurnsToUpperCaseAsTyped() {
        QTest::keyClicks(control<QLineEdit>("EditA1"), "demo-1b");
        QCOMPARE(control<QLineEdit>("EditA1")->text(), QString("DEMO-1B"));
    }

    // Any script's letters turn to upper case as they are typed, and the text
    // cursor stays where the next letter goes, also where a letter grows.
    void referenceTurnsEveryScriptToUpperCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Latin Extended-B") << QString::fromUtf8("\u01cedam") << QString::fromUtf8("\u01cdDAM");
        QTest::newRow("Armenian") << QString::fromUtf8("\u0561\u0562") << QString::fromUtf8("\u0531\u0532");
        QTest::newRow("fullwidth") << QString::fromUtf8("\uff41b") << QString::fromUtf8("\uff21B");
        // Six typed letters become seven, so the cursor has to move by two places at the sharp s.
        // An edit that put the cursor back at its old number would insert the "e" between the two
        // new letters.
        QTest::newRow("sharp s grows") << QString::fromUtf8("stra\u00dfe") << QString("STRASSE");
        QTest::newRow("Deseret, outside the BMP")
            << QString::fromUtf8("\U00010428") << QString::fromUtf8("\U00010400");
    }

    void referenceTurnsEveryScriptToUpperCase() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto* edit = control<QLineEdit>("EditA1");
        // The characters arrive one by one, so the conversion runs after each of them on text that
        // is already partly in upper case.
        typeText(edit, typed);
        QCOMPARE(edit->text(), shown);
        // Both numbers count UTF-16 units, so the single Deseret letter puts the cursor at 2, not
        // at 1.
        QCOMPARE(edit->cursorPosition(), shown.size());
        // Typed in the middle: the rest follows the grown letter.
        const int first = shown.at(0).isHighSurrogate() ? 2 : 1; // UTF-16 units of the first letter
        edit->setCursorPosition(first);
        typeText(edit, QString::fromUtf8("\u00df"));
        // With "STRASSE" first is 1, the sharp s goes in after the first S, and the result is "S"
        // + "SS" + "TRASSE", with the cursor at 3. With the Deseret letter first is 2, since a
        // cursor at 1 would split the surrogate pair, and the cursor ends at 4.
        QCOMPARE(edit->text(), shown.left(first) + "SS" + shown.mid(first));
        QCOMPARE(edit->cursorPosition(), first + 2);
    }

    // What the edit makes of a typed letter is what Qt's own full mapping
    // makes of it, for every character.
    void editUpperCaseIsTheFullUnicodeMapping() {
        // Calls ToUpperCase directly, since typing over a million characters into the edit would
        // take far too long. Differences are counted and reported once at the end, so one run
        // shows both how many there are and where they begin.
        int differ = 0;
        QString first;
        for (char32_t c = 1; c <= 0x10FFFF; ++c) {
            // Surrogates are halves of UTF-16 pairs and not characters. They have no valid UTF-8
            // form, so they could not survive the trip through std::string.
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const QString text = QString::fromUcs4(&c, 1);
            const QString ours = QString::fromStdString(ToUpperCase(text.toStdString()));
            // The counter goes up only for a mismatch, because && skips its right side when the
            // texts agree. The old value is 0 just once, so first keeps the lowest code point that
            // differs.
            if (ours != text.toUpper() && differ++ == 0)
                first = QString::number(c, 16);
        }
        QVERIFY2(differ == 0, qPrintable(QString("%1 differ, first U+%2").arg(differ).arg(first)));
    }

    // A reference stored by the supervisor's tool from a lower-case name opens
    // with the same name typed in lower case.
    void referenceStoredInUpperCaseMatchesATypedOne() {
        const std::string typed = "\xC7\x8E\xD5\xA1-\xEF\xBD\x81"; // "ǎա-ａ"
        // The file gets its name through UpperCaseLetters, while the edit converts the text as it
        // is typed. The login finds the file only if both arrive at the same letters, here for a
        // Latin, an Armenian and a fullwidth one.
        writeSession(UpperCaseLetters(typed), "", "Ann Lee");
        typeText(control("EditA1"), QString::fromStdString(typed));
        click("ButtonA2");
        QVERIFY(LoggedIn);
        QCOMPARE(control<QLabel>("LabelA4")->text(), QString("Ann Lee"));
    }

    // Covers both Return and the keypad's Enter. The key follows the tab order even when the
    // entries are empty, so from the password it leads to the supervisor button, and it neither
    // logs in nor adds text.
    void enterMovesTheFocusOn() {
        QCOMPARE(screen()->focusWidget(), control("EditA1"));
        QTest::keyClick(control("EditA1"), Qt::Key_Return);
        QCOMPARE(screen()->focusWidget(), control("EditA2"));
        QTest::keyClick(control("EditA2"), Qt::Key_Enter);
        QCOMPARE(screen()->focusWidget(), control("ButtonA1"));
        QVERIFY(control<QLineEdit>("EditA1")->text().isEmpty());
    }

    // The five states of the work plan, for material 4 and measurement number 3.
    void workPlanStates_data() {
        QTest::addColumn<int>("level"); // -1 logged out, 0 nothing made, 1 stock, 2 dilution, 3 spectrum
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("checked");
        // Goes at the end of each list because enabledControls() reports in tab order. In the rows
        // below + binds tighter than <<, so each sum fills a single column.
        const QStringList bottom{"ButtonM1", "ButtonM2", "ButtonM3", "ButtonM4"};
        QTest::newRow("logged out") << -1
                                    << QStringList{"EditA1", "EditA2", "ButtonA1", "ButtonA2", "ButtonM4"}
                                    << QStringList{};
        QTest::newRow("no stock solution")
            << 0 << QStringList{"ComboBoxB1", "ButtonB1G"} + bottom << QStringList{};
        // The pattern of all the rows: Go is enabled for a step that is not done but whose
        // predecessor is, and View and Delete for a step that is done. The list of measurement
        // numbers becomes usable once there is a stock solution.
        QTest::newRow("stock, no dilution")
            << 1 << QStringList{"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxC1", "ButtonC1G"} + bottom
            << QStringList{"CheckBoxB1"};
        QTest::newRow("dilution, no spectrum")
            << 2
            << QStringList{"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxC1",
                           "ButtonC1V",  "ButtonC1D", "ButtonC2G"} +
                   bottom
            << QStringList{"CheckBoxB1", "CheckBoxC1"};
        QTest::newRow("spectrum") << 3
                                  << QStringList{"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxC1",
                                                 "ButtonC1V",  "ButtonC1D", "ButtonC2V", "ButtonC2D"} +
                                         bottom
                                  << QStringList{"CheckBoxB1", "CheckBoxC1", "CheckBoxC2"};
    }
    void workPlanStates() {
        QFETCH(int, level);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, checked);
        if (level >= 0) {
            // The file is written with the work already done, so the login alone has to bring the
            // controls into the right state. The logged out row skips this and looks at the screen
            // as init() left it.
            writeSession("CHEM", "", "Ann Lee", [level](SessionRecord& r) { workUpTo(r, level, 4, 3); });
            studentLogin("CHEM", "");
            QVERIFY(LoggedIn);
            // Material 4 is row 3, since numbers start at 1 and rows at 0.
            QCOMPARE(control<QComboBox>("ComboBoxB1")->currentIndex(), 3);
            QCOMPARE(control<QLineEdit>("EditA1")->text(), QString("CHEM"));
            QCOMPARE(control<QLabel>("LabelA4")->text(), QString("Ann Lee"));
            // Measurement 3 is row 2. The row is compared only where there is a stock solution,
            // because the list is disabled without one.
            if (level >= 1)
                QCOMPARE(control<QComboBox>("ComboBoxC1")->currentIndex(), 2);
        }
        QCOMPARE(enabledControls(), enabled);
        QCOMPARE(checkedBoxes(), checked);
        // An ordinary login has to pass without a message or a question.
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList());
    }

    void everyLoginOutcome_data() {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message"); // empty: the login succeeds
        const QString badSupervisor = "Invalid Supervisor Login.";
        const QString badStudent = "Invalid Student Login.";
        // The settings hold "SMITH". The reference edit turns the typed name into upper case, so
        // lower case is no obstacle for names.
        QTest::newRow("supervisor valid, typed in lower case") << true << "smith"
                                                               << "secret"
                                                               << "ButtonA1"
                                                               << "";
        // Passwords are compared as typed: one capital letter is enough for a refusal.
        QTest::newRow("supervisor wrong password") << true << "SMITH"
                                                   << "Secret"
                                                   << "ButtonA1" << badSupervisor;
        QTest::newRow("supervisor wrong name") << true << "JONES"
                                               << "secret"
                                               << "ButtonA1" << badSupervisor;
        QTest::newRow("supervisor empty entries") << true << ""
                                                  << ""
                                                  << "ButtonA1" << badSupervisor;
        QTest::newRow("supervisor without settings") << false << "SMITH"
                                                     << "secret"
                                                     << "ButtonA1" << badSupervisor;
        // With no settings stored there is nothing to compare with, and empty entries must not
        // count as a match for that.
        QTest::newRow("supervisor without settings, empty") << false << ""
                                                            << ""
                                                            << "ButtonA1" << badSupervisor;
        QTest::newRow("student empty reference") << false << ""
                                                 << ""
                                                 << "ButtonA2" << badStudent;
        // This row and the next two hold names that could lead out of the Sessions folder or to a
        // drive. They get the same message as a missing file or a wrong password, so the answer
        // does not tell which it was.
        QTest::newRow("student ..") << false << ".."
                                    << ""
                                    << "ButtonA2" << badStudent;
        QTest::newRow("student A/B") << false << "A/B"
                                     << ""
                                     << "ButtonA2" << badStudent;
        QTest::newRow("student C:X") << false << "C:X"
                                     << ""
                                     << "ButtonA2" << badStudent;
        QTest::newRow("student missing file") << false << "NOFILE"
                                              << ""
                                              << "ButtonA2" << badStudent;
        // The file is there but is no complete session. That gets a message of its own, so a
        // student with a damaged file is not sent looking for a typing mistake.
        QTest::newRow("student short file") << false << "SHORT"
                                            << ""
                                            << "ButtonA2" << TFRMSC::SessionFileUnreadable();
        QTest::newRow("student wrong password") << false << "CHEM"
                                                << "tulips"
                                                << "ButtonA2" << badStudent;
        QTest::newRow("student empty for a password") << false << "CHEM"
                                                      << ""
                                                      << "ButtonA2" << badStudent;
        QTest::newRow("student right password, lower case") << false << "chem"
                                                            << "tulip"
                                                            << "ButtonA2"
                                                            << "";
        // The file holds the password itself and not a check value, and such files must still
        // open. The next row types all but its last letter, which shows that a matching beginning
        // is not enough.
        QTest::newRow("student legacy plain password") << false << "OLD"
                                                       << "oldpass"
                                                       << "ButtonA2"
                                                       << "";
        QTest::newRow("student legacy wrong password") << false << "OLD"
                                                       << "oldpas"
                                                       << "ButtonA2" << badStudent;
        QTest::newRow("student no password, empty typed") << false << "OPEN"
                                                          << ""
                                                          << "ButtonA2"
                                                          << "";
        // A session without a password opens only with the entry left empty; a needless password
        // is refused like a wrong one.
        QTest::newRow("student no password, something typed") << false << "OPEN"
                                                              << "x"
                                                              << "ButtonA2" << badStudent;
    }
    void everyLoginOutcome() {
        QFETCH(bool, settings);
        QFETCH(QString, reference);
        QFETCH(QString, password);
        QFETCH(QString, button);
        QFETCH(QString, message);
        if (settings)
            QVERIFY(
                SaveSupervisorSettings(SupervisorSettingsPath(), {"SMITH", HashSettingsPassword("secret")}));
        // All three files exist in every row, so a refusal comes from the entries and not from an
        // empty folder.
        writeSession("CHEM", MakePasswordCheckValue("tulip"), "Ann Lee");
        writeSession("OLD", "oldpass", "Old Timer");
        writeSession("OPEN", "", "Open House");
        QFile shortFile(GuiFixture::instance().sessionsFolder() + "/SHORT.tvr");
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // Far fewer bytes than kSessionFileSize, so no complete record can be read from it.
        shortFile.write(QByteArray(1000, 'S'));
        shortFile.close();
        // Right after start-up the record in memory is empty.
        Session() = *std::make_unique<SessionRecord>();

        type(reference, password);
        click(button);

        const bool success = message.isEmpty();
        // Compares the whole list, so a success must stay silent and a failure must give exactly
        // one message.
        QCOMPARE(GuiFixture::instance().takeMessages(), success ? QStringList() : QStringList{message});
        const bool supervisor = button == "ButtonA1";
        // The two logins have separate results: a supervisor gets another screen while LoggedIn
        // stays false, and a student sets LoggedIn while the supervisor screen stays hidden.
        // Checking both in every row catches a button that does the other one's work.
        QCOMPARE(ScreenAt(SupervisorScreen)->isVisible(), supervisor && success);
        QCOMPARE(LoggedIn, !supervisor && success);
        if (!success) {
            // The typed texts stay for another try.
            QCOMPARE(control<QLineEdit>("EditA1")->text(), reference.toUpper());
            QCOMPARE(control<QLineEdit>("EditA2")->text(), password);
            QVERIFY(control("ButtonA2")->isEnabled());
        }
        if (!supervisor && success) {
            // The reference in memory is the one typed, in upper case, which shows that the right
            // file was loaded.
            QCOMPARE(QString::fromStdString(Session().SessionReference), reference.toUpper());
            QVERIFY(!control("EditA1")->isEnabled());
        }
        if (reference == "SHORT")
            QCOMPARE(Session().SessionReference, std::string()); // not half overwritten
    }

    // One star for each typed letter, so typing can be followed. After a login the number of stars
    // no longer says anything about the length.
    void typedPasswordShowsAsStars() {
        type("CHEM", "tulip");
        QCOMPARE(control<QLineEdit>("EditA2")->displayText(), QString("*****"));
    }

    // After a login the password edit shows that the session has a password,
    // never the stored check value nor its length.
    void loggedInPasswordEditShowsNoStoredValue_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("shown");
        // "tulip" has five letters and "oldpass" has seven, yet both rows expect the same eight
        // stars. A session without a password shows none.
        QTest::newRow("check value") << "CHEM"
                                     << "tulip"
                                     << "********";
        QTest::newRow("older plain text") << "OLD"
                                          << "oldpass"
                                          << "********";
        QTest::newRow("no password") << "OPEN"
                                     << ""
                                     << "";
    }

    void loggedInPasswordEditShowsNoStoredValue() {
        QFETCH(QString, reference);
        QFETCH(QString, password);
        QFETCH(QString, shown);
        writeSession("CHEM", MakePasswordCheckValue("tulip"), "Ann Lee");
        writeSession("OLD", "oldpass", "Old Timer");
        writeSession("OPEN", "", "Open House");
        studentLogin(reference, password);
        QVERIFY(LoggedIn);
        auto* edit = control<QLineEdit>("EditA2");
        QCOMPARE(edit->displayText(), shown);
        // Every string contains the empty string, so without the second condition the row with no
        // password would fail although there is nothing to give away.
        QVERIFY(!edit->text().contains(QString::fromStdString(Session().SessionPassword)) ||
                Session().SessionPassword.empty());
        QVERIFY(!edit->isEnabled());
    }

    // A name too long for its place ends in "…" within the label, and the
    // tooltip shows it whole; a short one shows whole and has no tooltip.
    void studentNamesLongerThanTheirPlaceAreElided_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<bool>("elided");
        QTest::newRow("32 wide letters") << QString(32, 'W') << true;
        QTest::newRow("two names") << QString("Ann Lee, Raj Patel") << false;
    }

    void studentNamesLongerThanTheirPlaceAreElided() {
        QFETCH(QString, names);
        QFETCH(bool, elided);
        writeSession("LONG", "", names.toStdString());
        studentLogin("LONG", "");
        QVERIFY(LoggedIn);
        auto* label = control<QLabel>("LabelA4");
        // The label keeps the whole text, and only what it draws is shortened. Code that reads
        // text() therefore still gets the full names.
        QCOMPARE(label->text(), names);
        QCOMPARE(IsShownElided(label), elided);
        const QString shown = ShownText(label);
        // ShownText() gives what is drawn, so measuring it in the label's own font shows whether
        // it fits, whatever fonts the computer has.
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
        QCOMPARE(shown.endsWith(QChar(0x2026)), elided);

        // The tooltip event is sent directly, so the test needs neither a real mouse pointer nor
        // the usual hover delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &help);
        QCOMPARE(QToolTip::isVisible(), elided);
        if (elided)
            QCOMPARE(QToolTip::text(), names);
        // The tooltip belongs to the whole application. Left open, it would still be visible in
        // the next row, which expects none.
        QToolTip::hideText();
    }

    // Display only, yet a ticked box shows its mark as plainly as one that can
    // be clicked: the same darkest shade inside the indicator.
    void tickedDisplayOnlyBoxesReadPlainly() {
        auto* box = control<QCheckBox>("CheckBoxB1");
        QVERIFY(!box->isEnabled());
        // The same box is pictured twice with only its enabled state changed, so any difference
        // between the images comes from that state.
        box->setChecked(true);
        const QImage shown = box->grab().toImage();
        box->setEnabled(true);
        const QImage usable = box->grab().toImage();
        // Puts the box back as it was, because the later tests use the same screen.
        box->setEnabled(false);
        box->setChecked(false);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const auto darkest = [&](const QImage& image) {
            int least = 255;
            // bottom() and right() of a QRect are the last row and column inside it, so <= covers
            // the indicator exactly.
            for (int y = indicator.top(); y <= indicator.bottom(); ++y)
                for (int x = indicator.left(); x <= indicator.right(); ++x)
                    least = std::min(least, image.pixelColor(x, y).lightness());
            return least;
        };
        QCOMPARE(darkest(shown), darkest(usable));
        // The darkest shade tells about the mark alone. This point just inside the corner compares
        // the indicator's background, which could be greyed while the mark stays dark.
        QCOMPARE(shown.pixelColor(indicator.topLeft() + QPoint(3, 3)),
                 usable.pixelColor(indicator.topLeft() + QPoint(3, 3)));
    }

    // A session in memory can be opened by its reference without a file. That is why
    // everyLoginOutcome() empties the record first: a leftover session could otherwise turn an
    // expected refusal into a login.
    void aSessionAlreadyInMemoryNeedsNoFile() {
        // The fixture's session FIXTURE (no password) has no file.
        studentLogin("FIXTURE", "");
        QVERIFY(LoggedIn);
        QCOMPARE(control<QLabel>("LabelA4")->text(), QString("Test Student"));
    }

    // 29 letters, the two bytes of a whole "ü" and one stray byte make 32 bytes, which show as 30
    // characters. The stray byte has to vanish, not appear as a replacement sign.
    void namesCutInsideACharacterShowWithoutGarbage() {
        // 32 bytes: the last is the first half of another "ü".
        writeSession("CUT", "", std::string(29, 'N') + "\xC3\xBC\xC3", {});
        studentLogin("CUT", "");
        QVERIFY(LoggedIn);
        QCOMPARE(control<QLabel>("LabelA4")->text(), QString(29, 'N') + QChar(0xFC));
    }

    void deleteAsksAndOnYesForgetsAndSaves_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("stockAfter");
        QTest::addColumn<bool>("dilutionAfter"); // of measurement 2, the current one
        QTest::addColumn<bool>("spectrumAfter");
        // Names the button that lets the student redo the deleted step. It is empty in the "no"
        // rows, which return before it is used.
        QTest::addColumn<QString>("goEnabledAfter");
        // Deleting works downwards through the plan: the stock takes all dilutions and spectra of
        // its material with it, a dilution takes its own spectrum, and a spectrum goes alone.
        const QString stock =
            "This will reset the stock solution. It will also delete\r\nall measurements made using "
            "the stock solution.\r\nAre you sure?";
        const QString dilution =
            "This will delete the solution. It will also delete\r\nany measurement made using the "
            "solution.\r\nAre you sure?";
        const QString spectrum = "This will delete the measurements\r\nAre you sure?";
        QTest::newRow("stock, yes") << "ButtonB1D" << true << stock << false << false << false << "ButtonB1G";
        QTest::newRow("stock, no") << "ButtonB1D" << false << stock << true << true << true << "";
        QTest::newRow("dilution, yes")
            << "ButtonC1D" << true << dilution << true << false << false << "ButtonC1G";
        QTest::newRow("dilution, no") << "ButtonC1D" << false << dilution << true << true << true << "";
        QTest::newRow("spectrum, yes")
            << "ButtonC2D" << true << spectrum << true << true << false << "ButtonC2G";
        QTest::newRow("spectrum, no") << "ButtonC2D" << false << spectrum << true << true << true << "";
    }
    void deleteAsksAndOnYesForgetsAndSaves() {
        QFETCH(QString, button);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        QFETCH(bool, stockAfter);
        QFETCH(bool, dilutionAfter);
        QFETCH(bool, spectrumAfter);
        QFETCH(QString, goEnabledAfter);
        // Material 3 has two measured dilutions, number 2 chosen; material 5 has a stock of its own.
        writeSession("CHEM", "", "Ann", [](SessionRecord& r) {
            // The order of the calls matters, as the last one sets the current choice that Delete
            // acts on. The other material and measurement 1 are there to show that nothing beside
            // the chosen work is touched.
            workUpTo(r, 3, 5, 1);
            workUpTo(r, 3, 3, 1);
            workUpTo(r, 3, 3, 2);
        });
        const QByteArray before = fileBytes("CHEM");
        studentLogin("CHEM", "");
        QVERIFY(LoggedIn);

        GuiFixture::instance().answer(yes);
        click(button);
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{question});
        // After "no" the file, the record in memory and the button all have to be as before. The
        // file is compared byte by byte, so even a needless save that changed something would be
        // noticed.
        if (!yes) {
            QVERIFY(fileBytes("CHEM") == before);
            QVERIFY(Session().StockPrepared[3] && Session().DilutionPrepared[3][2] &&
                    Session().SpectrumMeasured[3][2]);
            QVERIFY(control(button)->isEnabled());
            return;
        }
        // Reads the file and not the memory, since a confirmed deletion has to be on disk at once,
        // without waiting for Log Out.
        const auto saved = loadFile("CHEM");
        QCOMPARE(saved->StockPrepared[3], stockAfter);
        QCOMPARE(saved->DilutionPrepared[3][2], dilutionAfter);
        QCOMPARE(saved->SpectrumMeasured[3][2], spectrumAfter);
        // What was deleted is back at its initial values; measurement 1 goes only with the stock.
        if (!spectrumAfter) {
            // One point stands for the whole spectrum. No absorbance means that all light passes,
            // so the cleared values are 0 and 1 and not both 0.
            QCOMPARE(saved->AbsorbanceSpectrum[3][2][600], 0.0f);
            QCOMPARE(saved->TransmittanceSpectrum[3][2][600], 1.0f);
        }
        if (!dilutionAfter)
            QCOMPARE(saved->DilutionPipette[3][2], 0);
        QCOMPARE(saved->DilutionPrepared[3][1], stockAfter);
        QCOMPARE(saved->SpectrumMeasured[3][1], stockAfter);
        // Deleting a dilution or a spectrum leaves number 2 chosen, so it can be made again
        // straight away. Without a stock there are no measurements left and the choice falls back
        // to 1.
        QCOMPARE(saved->CurrentMeasurement[3], stockAfter ? 2 : 1);
        if (!stockAfter)
            QCOMPARE(saved->StockWeight[3], 0.0f);
        QVERIFY(saved->StockPrepared[5] && saved->SpectrumMeasured[5][1]);
        QCOMPARE(saved->CurrentMaterial, 3);
        // Deleting has to refresh the buttons too: the removed step can be started again at once.
        QVERIFY(control(goEnabledAfter)->isEnabled());
    }

    void resetKeepsTheHeader_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void resetKeepsTheHeader() {
        QFETCH(bool, yes);
        const std::string checkValue = MakePasswordCheckValue("tulip");
        // The session gets work at material 3, measurement 2, and a password, so the test can see
        // that Reset clears the first and keeps the second.
        writeSession("CHEM", checkValue, "Ann Lee", [](SessionRecord& r) { workUpTo(r, 3, 3, 2); });
        const QByteArray before = fileBytes("CHEM");
        studentLogin("CHEM", "tulip");
        GuiFixture::instance().answer(yes);
        click("ButtonM2");
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{"This will erase all data.\r\nAre you sure?"});
        QVERIFY(LoggedIn);
        if (!yes) {
            QVERIFY(fileBytes("CHEM") == before);
            return;
        }
        // Read straight after the click, while the student is still logged in: Reset writes the
        // file itself.
        const QByteArray after = fileBytes("CHEM");
        QCOMPARE(after.size(), qsizetype(kSessionFileSize));
        // Reserved bytes, product tag, reference, password check value and names: unchanged.
        QVERIFY(after.left(SessionOffsets::StudentNames + 33) ==
                before.left(SessionOffsets::StudentNames + 33));
        const auto saved = loadFile("CHEM");
        QVERIFY(!saved->StockPrepared[3]);
        // The current choice counts as work and goes back to material 1, which has no stock. That
        // leaves only its Go button enabled among the steps.
        QCOMPARE(saved->CurrentMaterial, 1);
        QCOMPARE(enabledControls(),
                 (QStringList{"ComboBoxB1", "ButtonB1G", "ButtonM1", "ButtonM2", "ButtonM3", "ButtonM4"}));
        QCOMPARE(control<QLabel>("LabelA4")->text(), QString("Ann Lee"));
    }

    void logOutSavesFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void logOutSavesFirst() {
        QFETCH(bool, yes);
        writeSession("CHEM", "", "Ann", [](SessionRecord& r) { workUpTo(r, 1, 2, 1); });
        const QByteArray before = fileBytes("CHEM");
        studentLogin("CHEM", "");
        // Creates a difference between memory and file, which the next two checks confirm. Without
        // it the test could not tell whether Log Out saves at all.
        choose(control<QComboBox>("ComboBoxB1"), 6); // material 7, chosen but not saved yet
        QCOMPARE(Session().CurrentMaterial, 7);
        QVERIFY(fileBytes("CHEM") == before);

        GuiFixture::instance().answer(yes);
        click("ButtonM3");
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{"This will end your session.\r\nAre you sure?"});
        QCOMPARE(LoggedIn, !yes);
        if (!yes) {
            QVERIFY(fileBytes("CHEM") == before);
            return;
        }
        const auto saved = loadFile("CHEM");
        QCOMPARE(saved->CurrentMaterial, 7);
        // This line and the next one prove the order of the two steps. If memory were reset before
        // the save, the stock of material 2 would be gone from the file.
        QVERIFY(saved->StockPrepared[2]);     // the work is in the file, not reset
        QVERIFY(!Session().StockPrepared[2]); // while memory is reset
        // Only the work is cleared from memory; the reference stays there after the log out.
        QCOMPARE(Session().SessionReference, std::string("CHEM"));
        QCOMPARE(enabledControls(), (QStringList{"EditA1", "EditA2", "ButtonA1", "ButtonA2", "ButtonM4"}));
        QVERIFY(control<QLineEdit>("EditA1")->text().isEmpty());
        QVERIFY(control<QLabel>("LabelA4")->text().isEmpty());
        QCOMPARE(screen()->focusWidget(), control("EditA1"));
    }

    void exitAsksThenEnds_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void exitAsksThenEnds() {
        QFETCH(bool, yes);
        GuiFixture::instance().answer(yes);
        click("ButtonM4");
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{"This will end the program.\r\nAre you sure?"});
        // The fixture counts the request to end the program instead of carrying it out, so the
        // test run goes on and "no" can be told from "yes".
        QCOMPARE(GuiFixture::instance().endProgramCalls, yes ? 1 : 0);
    }

    void choosingAMaterialOrNumberChangesOnlyMemory() {
        // Leaves material 3 current at measurement 2, with a dilution but no spectrum there, while
        // measurement 1 is complete. Each choice below therefore leads to a different set of
        // boxes.
        writeSession("CHEM", "", "Ann", [](SessionRecord& r) {
            workUpTo(r, 3, 3, 1);
            workUpTo(r, 2, 3, 2);
        });
        const QByteArray before = fileBytes("CHEM");
        studentLogin("CHEM", "");
        // choose() goes down from the first row and so passes material 3 before it reaches
        // material 4. The measurement number remembered for material 3 has to survive that.
        choose(control<QComboBox>("ComboBoxB1"), 3); // material 4: no stock
        QCOMPARE(Session().CurrentMaterial, 4);
        QCOMPARE(enabledControls(),
                 (QStringList{"ComboBoxB1", "ButtonB1G", "ButtonM1", "ButtonM2", "ButtonM3", "ButtonM4"}));
        QCOMPARE(checkedBoxes(), QStringList());
        QCOMPARE(control<QComboBox>("ComboBoxC1")->currentIndex(), 0);

        choose(control<QComboBox>("ComboBoxB1"),
               2); // back to material 3 at its measurement 02: dilution only
        // Each material remembers its own measurement number: the list returns to row 1, number
        // 02, though it stood at row 0 for material 4.
        QCOMPARE(control<QComboBox>("ComboBoxC1")->currentIndex(), 1);
        QCOMPARE(checkedBoxes(), (QStringList{"CheckBoxB1", "CheckBoxC1"}));
        QVERIFY(control("ButtonC2G")->isEnabled());
        choose(control<QComboBox>("ComboBoxC1"), 0); // measurement 01: measured
        QCOMPARE(Session().CurrentMeasurement[3], 1);
        QCOMPARE(checkedBoxes(), (QStringList{"CheckBoxB1", "CheckBoxC1", "CheckBoxC2"}));
        QVERIFY(control("ButtonC2V")->isEnabled());
        QCOMPARE(screen()->focusWidget(), control("ComboBoxC1")); // the list keeps the focus
        // The choices are kept in memory until something saves the session, as Log Out does in
        // logOutSavesFirst().
        QVERIFY(fileBytes("CHEM") == before);
    }

    void goAndViewOpenTheirScreens_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("screenNumber");
        QTest::addColumn<int>("prepareMode"); // 0: not set
        // Four buttons share screen 6, and PrepareMode tells it what to do: 1 and 2 make and view
        // a stock, 3 and 4 a dilution. Each row uses a level at which its button is enabled.
        QTest::newRow("make stock") << 0 << "ButtonB1G" << 6 << 1;
        QTest::newRow("view stock") << 1 << "ButtonB1V" << 6 << 2;
        QTest::newRow("make dilution") << 1 << "ButtonC1G" << 6 << 3;
        QTest::newRow("view dilution") << 2 << "ButtonC1V" << 6 << 4;
        QTest::newRow("measure spectrum") << 2 << "ButtonC2G" << 7 << 0;
        QTest::newRow("view spectrum") << 3 << "ButtonC2V" << 7 << 0;
        QTest::newRow("export") << 0 << "ButtonM1" << 5 << 0;
    }
    void goAndViewOpenTheirScreens() {
        QFETCH(int, level);
        QFETCH(QString, button);
        QFETCH(int, screenNumber);
        QFETCH(int, prepareMode);
        writeSession("CHEM", "", "Ann", [level](SessionRecord& r) { workUpTo(r, level, 2, 1); });
        studentLogin("CHEM", "");
        // Cleared first so that a value from an earlier row cannot pass for one set by this click.
        // The rows for screens 5 and 7 rely on it still being 0 afterwards.
        PrepareMode = 0;
        QVERIFY(control(button)->isEnabled());
        click(button);
        QVERIFY(ScreenAt(screenNumber)->isVisible());
        QVERIFY(!screen()->isVisible());
        QCOMPARE(PrepareMode, prepareMode);
        GuiFixture::instance().boxes->shown.clear(); // what the next screen says is its own business
        ShowScreen(SessionScreen);
        // Visiting another screen and coming back does not end the session.
        QVERIFY(LoggedIn);
    }

    // --- One session, two computers -------------------------------------------------

    void aSessionInUseElsewhereIsOpenedOnlyAfterAsking() {
        writeSession("CHEM", "", "Ann Lee");
        // The lock names another user and another computer and carries the present time, so it
        // stands for a session somebody has just opened.
        const LockHolder bob{"bob", "lab-02", 7, static_cast<std::int64_t>(std::time(nullptr))};
        QCOMPARE(TakeSessionLock(SessionsFolder(), "CHEM", bob, false), LockResult::Taken);

        GuiFixture::instance().answer(false);
        studentLogin("CHEM", "");
        const QStringList asked = GuiFixture::instance().takeMessages();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.front().startsWith("This session is already open on lab-02 (user bob) since "),
                 qPrintable(asked.front()));
        QVERIFY(!LoggedIn);
        // Saying no must leave the lock exactly as it was, so the other computer still counts as
        // the holder.
        QCOMPARE(InspectSessionLock(SessionsFolder(), "CHEM", ThisProgram(), bob.since, ProcessRuns).holder,
                 bob);

        GuiFixture::instance().answer(true);
        // A click is enough, because a refused login leaves the typed entries in place. Typing
        // them again would add to them and give "CHEMCHEM".
        click("ButtonA2");
        QCOMPARE(GuiFixture::instance().takeMessages().size(), 1);
        QVERIFY(LoggedIn);
        // Saying yes takes the lock over, so from now on the warning appears on the other side.
        QCOMPARE(InspectSessionLock(SessionsFolder(), "CHEM", ThisProgram(), bob.since, ProcessRuns).state,
                 LockState::Ours);

        // Log Out gives the session free again.
        GuiFixture::instance().answer(true);
        click("ButtonM3");
        QVERIFY(!LoggedIn);
        // A lock file left behind would make the next login ask about a session nobody has open.
        QVERIFY(!QFileInfo::exists(GuiFixture::instance().sessionsFolder() + "/.~lock.CHEM.tvr#"));
    }

    void aLockThatCannotBeReplacedIsToldAndTheLoginGoesOn() {
        writeSession("CHEM", "", "Ann Lee");
        // Something under the lock's name that no program can write: a folder.
        const QString lock = GuiFixture::instance().sessionsFolder() + "/.~lock.CHEM.tvr#";
        QVERIFY(QDir().mkdir(lock));
        // One answer for two messages: the first asks whether to open the session, while the
        // second only informs and needs no answer.
        GuiFixture::instance().answer(true); // open it anyway
        studentLogin("CHEM", "");
        const QStringList told = GuiFixture::instance().takeMessages();
        QCOMPARE(told.size(), 2);
        QVERIFY2(told[1].startsWith("Other computers cannot be shown that this session is open here"),
                 qPrintable(told[1]));
        QVERIFY(told[1].contains(".~lock.CHEM.tvr#"));
        QVERIFY(LoggedIn);
        GuiFixture::instance().answer(true);
        click("ButtonM3");
        QVERIFY(!LoggedIn);
        // rmdir removes only an existing, empty folder. Its success also shows that neither the
        // login nor the log out deleted the folder or put anything into it.
        QVERIFY(QDir().rmdir(lock));
    }

    void aSaveCutShortIsCompletedAtTheNextLoginAndTold() {
        writeSession("CHEM", "", "Ann Lee", [](SessionRecord& r) { workUpTo(r, 1, 4, 1); });
        // A later save rewrote the file in place and was cut halfway: its
        // journal holds the whole image, the file is torn.
        auto later = std::make_unique<SessionRecord>();
        // Builds the record that the interrupted save was meant to store. It has the same header
        // as the older file but a complete measurement, so the two versions can be told apart.
        ResetSession(*later);
        later->ProductTag = kProductTag;
        later->SessionReference = "CHEM";
        later->StudentNames = "Ann Lee";
        workUpTo(*later, 3, 4, 1);
        // Gives the last material a value found neither in the older file nor in a reset record,
        // so the versions also differ there and not just at material 4.
        for (int j = 1; j <= kMeasurementCount; ++j)
            later->TransmittanceSpectrum[kMaterialCount][j].fill(12.5f);
        std::string image(kSessionFileSize, '\0');
        WriteSessionImage(*later, reinterpret_cast<std::uint8_t*>(image.data()));
        QFile journal(GuiFixture::instance().sessionsFolder() + "/.~save.CHEM.tvr#");
        QVERIFY(journal.open(QIODevice::WriteOnly));
        const std::string journalBytes = JournalBytes(image);
        journal.write(journalBytes.data(), static_cast<qint64>(journalBytes.size()));
        journal.close();
        QFile file(GuiFixture::instance().sessionsFolder() + "/CHEM.tvr");
        // ReadWrite does not empty the file, as WriteOnly alone would. The first 1,000,000 bytes
        // become those of the later save and the rest stay as the older save left them, which is
        // the torn state the test needs.
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(image.data(), 1'000'000);
        file.close();

        studentLogin("CHEM", "");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{TFRMSC::CutSaveCompleted()});
        QVERIFY(LoggedIn);
        // The whole file has to match the image. Falling back to the older save or keeping the
        // mixture would both fail here.
        QCOMPARE(fileBytes("CHEM"), QByteArray(image.data(), static_cast<qsizetype>(image.size())));
        // The journal has done its work and has to go, or the next login would complete the same
        // save again over newer work.
        QVERIFY(!journal.exists());
        GuiFixture::instance().answer(true);
        click("ButtonM3");
        QVERIFY(!LoggedIn);
        QCOMPARE(GuiFixture::instance().takeMessages().size(), 1);
    }

    // The answers are used up in the order in which they are queued, so they have to match the
    // order of the questions: log out, overwrite, and leave without saving. A change in that order
    // on the screen has to be followed here.
    void aSessionSavedElsewhereMeanwhileIsNotUndoneUnasked() {
        writeSession("CHEM", "", "Ann Lee", [](SessionRecord& r) { workUpTo(r, 1, 4, 1); });
        studentLogin("CHEM", "");
        QVERIFY(LoggedIn);
        // Another computer saves its work in the meantime.
        writeSession("CHEM", "", "Ann Lee", [](SessionRecord& r) { workUpTo(r, 3, 4, 1); });
        const QByteArray theirs = fileBytes("CHEM");

        GuiFixture::instance().answer(true);  // log out
        GuiFixture::instance().answer(false); // keep their work
        GuiFixture::instance().answer(false); // and stay, rather than lose mine unsaved
        click("ButtonM3");
        QStringList messages = GuiFixture::instance().takeMessages();
        QCOMPARE(messages.size(), 3);
        QVERIFY2(messages[1].startsWith("This session was saved elsewhere after you opened it"),
                 qPrintable(messages[1]));
        QCOMPARE(messages[2], TFRMSC::LogOutUnsavedQuestion());
        // The other computer's work is still in the file, and the student is still logged in with
        // their own, so neither version is lost at this point.
        QCOMPARE(fileBytes("CHEM"), theirs);
        QVERIFY(LoggedIn);

        // Asked again, the student may still choose to log out without saving.
        GuiFixture::instance().answer(true);
        GuiFixture::instance().answer(false);
        GuiFixture::instance().answer(true);
        click("ButtonM3");
        QCOMPARE(GuiFixture::instance().takeMessages().size(), 3);
        // The third answer is now yes: the student is logged out, their own changes are given up
        // and the other computer's file stays as it is.
        QVERIFY(!LoggedIn);
        QCOMPARE(fileBytes("CHEM"), theirs);
    }

    void aSaveThatFailsAtLogOutKeepsTheStudentLoggedIn() {
        writeSession("CHEM", "", "Ann Lee");
        studentLogin("CHEM", "");
        QVERIFY(LoggedIn);
        // The Sessions folder is gone: the save cannot reach the disk.
        QVERIFY(QDir(GuiFixture::instance().sessionsFolder()).removeRecursively());
        // Two answers for three messages, since "File creation failed." comes between the
        // questions and needs no answer.
        GuiFixture::instance().answer(true);  // log out
        GuiFixture::instance().answer(false); // stay
        click("ButtonM3");
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList({QStringLiteral("This will end your session.\r\nAre you sure?"),
                              QStringLiteral("File creation failed."), TFRMSC::LogOutUnsavedQuestion()}));
        QVERIFY(LoggedIn);
        QCOMPARE(Session().SessionReference, std::string("CHEM"));
        // With the folder back the save can succeed, so the second log out asks just its one
        // question. The file is then written from memory, which shows that the failed attempt lost
        // nothing.
        QVERIFY(QDir().mkpath(GuiFixture::instance().sessionsFolder()));
        GuiFixture::instance().answer(true);
        click("ButtonM3");
        QVERIFY(!LoggedIn);
        QVERIFY(QFileInfo::exists(GuiFixture::instance().sessionsFolder() + "/CHEM.tvr"));
    }

    // --- Files that cannot be read ---------------------------------------------------

    void aSessionFileThatCannotBeReadIsNeverReplacedFromMemory() {
        // Logging in and out first matters: it leaves the reference DEMO in memory, where a login
        // could find it without a file. The test shows that a file which exists but cannot be read
        // is refused and not passed over in favour of memory.
        writeSession("DEMO", "", "Demo");
        studentLogin("DEMO", "");
        QVERIFY(LoggedIn);
        GuiFixture::instance().answer(true);
        click("ButtonM3");
        QVERIFY(!LoggedIn);
        // The file gives way to something that is no session file: a FIFO no read may wait on.
        const QString file = GuiFixture::instance().sessionsFolder() + "/DEMO.tvr";
        QVERIFY(QFile::remove(file));
        // Opening a FIFO for reading normally waits until somebody writes to it, so a login that
        // simply opened the file would hang here. mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        // Discards the question from the log out above, so the next check sees the messages of the
        // second login alone.
        GuiFixture::instance().takeMessages();
        studentLogin("DEMO", "");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{TFRMSC::SessionFileUnreadable()});
        QVERIFY(!LoggedIn);
        // The FIFO is still in place; no save has put an ordinary file there.
        QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile());
    }

    void aRefusedLoginLeavesNoSessionInMemoryForAnotherReference() {
        // Makes a file whose name and stored reference disagree: it is called MOVED but says OTHER
        // inside. The first login has to refuse it after reading it.
        writeSession("OTHER", "", "Somebody");
        QVERIFY(QFile::rename(GuiFixture::instance().sessionsFolder() + "/OTHER.tvr",
                              GuiFixture::instance().sessionsFolder() + "/MOVED.tvr"));
        studentLogin("MOVED", "");
        QVERIFY(!LoggedIn);
        // The refused entries are still in the edits, and new keys would be added to them.
        control<QLineEdit>("EditA1")->clear();
        control<QLineEdit>("EditA2")->clear();
        // There is no file for OTHER now, so this login could succeed only from a record the first
        // attempt had left in memory, in the way the fixture's own session opens without a file.
        studentLogin("OTHER", "");
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList({"Invalid Student Login.", "Invalid Student Login."}));
        QVERIFY(!LoggedIn);
        QVERIFY(!QFileInfo::exists(GuiFixture::instance().sessionsFolder() + "/OTHER.tvr"));
    }

    void supervisorSettingsThatOthersMayChangeRefuseTheLoginWithTheReason() {
        const QString file = GuiFixture::instance().workingFolder() + "/supervisor.ini";
        QVERIFY(SaveSupervisorSettings(SupervisorSettingsPath(), {"SMITH", HashSettingsPassword("secret")}));
        // Name and password are right, and only the permissions are changed, to reading and
        // writing for the owner and for others. The refusal can therefore have no other cause.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther));
        type("SMITH", "secret");
        click("ButtonA1");
        const QStringList messages = GuiFixture::instance().takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith("Supervisor logins are refused on this computer:"),
                 qPrintable(messages.front()));
        // The message has to tell how to put it right, unlike the plain "Invalid Supervisor
        // Login." that wrong entries get.
        QVERIFY(messages.front().contains("chmod 600"));
        QVERIFY(!ScreenAt(SupervisorScreen)->isVisible());
    }

    void storedNamesNeverShowBidirectionalControls() {
        // U+202E reverses the direction of the text after it and U+202C ends that, so a stored
        // name could read differently from what it is. Both have to be dropped while the letters
        // and spaces around them stay. The escape takes exactly four digits, so the E of "EVIL" is
        // not part of it.
        writeSession("RTL", "", "Ann \u202EEVIL\u202C Lee");
        studentLogin("RTL", "");
        QVERIFY(LoggedIn);
        QCOMPARE(control<QLabel>("LabelA4")->text(), QStringLiteral("Ann EVIL Lee"));
    }
};

// Supplies main() with the application object the widgets need and runs the tests above. The class
// is declared in a .cpp file, so the output of moc has to be included after it.
QTEST_MAIN(SessionScreenTest)
#include "session_test.moc"
