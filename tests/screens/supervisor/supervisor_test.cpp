// SPDX-License-Identifier: GPL-3.0-or-later
// The supervisor screen used as a supervisor uses it: typing the new
// session's details, generating the files and answering the questions.

#include "gui_fixture.h"
#include "password.h"
#include "session_file.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f04_supervisor.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

// The fixture holds a single supervisor screen, so the tests share one widget, and its state
// carries over from test to test unless init or cleanup puts it back.
TFRMSU* screen() {
    return GuiFixture::instance().screens.FRMSU;
}

// With the default T the result is a plain QWidget, which is enough for geometry, focus, cursor
// and enabled checks. Name the concrete type when its own calls, such as text() or isChecked(),
// are needed.
template <typename T = QWidget> T* control(const QString& name) {
    return orvane::testing::FindControl<T>(screen(), name);
}

QString sessionsPath(const QString& name) {
    return GuiFixture::instance().sessionsFolder() + "/" + name;
}

QByteArray bytesOf(const QString& name) {
    return orvane::testing::FileBytes(sessionsPath(name));
}

// Hidden files are listed too, so a stray dot file would also fail a comparison. QDir sorts by
// name by default, so CHEM.tvr comes before CHEM.txt in expected lists.
QStringList sessionsFolderContents() {
    return QDir(GuiFixture::instance().sessionsFolder())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Types through key events, so the edits' own handling of typed characters applies, as when
// chem-01 becomes CHEM-01. Keys add to the text already there and an empty string adds nothing, so
// a test that fills twice must clear the edits in between.
void fill(const QString& reference, const QString& password, const QString& names) {
    QTest::keyClicks(control<QLineEdit>("EditB1"), reference);
    QTest::keyClicks(control<QLineEdit>("EditB2"), password);
    QTest::keyClicks(control<QLineEdit>("EditB3"), names);
}

void generate() {
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
}

// Clicks only when the state differs, because a click toggles the box. The closing comparison
// returns from this helper alone when it fails; the calling test is marked as failed but runs on.
void setTextRecord(bool on) {
    if (control<QCheckBox>("CheckBox1")->isChecked() != on)
        QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
    QCOMPARE(control<QCheckBox>("CheckBox1")->isChecked(), on);
}

// The image of a new session: a reset record with this header.
QByteArray expectedImage(const std::string& reference, const std::string& checkValue,
                         const std::string& names) {
    // The check value is passed in, not computed here: a caller reads it from the written file
    // with checkValueIn and tests it separately. Comparing the whole image then covers the
    // remaining bytes.
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->ProductTag = kProductTag;
    record->SessionReference = reference;
    record->SessionPassword = checkValue;
    record->StudentNames = names;
    return orvane::testing::SessionImage(*record);
}

// The stored password check value, straight from the file's bytes.
std::string checkValueIn(const QByteArray& image) {
    // The field starts with a length byte, followed by that many characters: a 3 and then "abc"
    // yields "abc". The cast matters where char is signed, since a length of 200 would otherwise
    // turn into -56.
    const auto length = static_cast<unsigned char>(image[SessionOffsets::SessionPassword]);
    return image.mid(SessionOffsets::SessionPassword + 1, length).toStdString();
}

} // namespace

// QTest runs the private slots in the order they are declared, with init before and cleanup after
// each test or data row. A slot ending in _data supplies the rows for the test of the same name.
// Tests act through key and mouse events, then check the controls, the message boxes, the files on
// disk and the shared Session() record.
class SupervisorScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GuiFixture::instance(); }
    void init() {
        GuiFixture::instance().reset();
        ShowScreen(SupervisorScreen);
    }
    // Showing the screen leaves the check box as it was, so it has to be switched off here or the
    // next test would start with it on.
    void cleanup() {
        QVERIFY(!GuiFixture::instance().boxes->unexpectedConfirm);
        setTextRecord(false);
    }

    // Runs first, while the screen is as created.
    void textRecordIsOffAtCreation() { QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked()); }

    // The three lines of the note stand apart: between the ink of one line and
    // the next lie at least three blank pixel rows, and all stay in the bevel.
    void noteLinesHaveRoomBetweenThem() {
        // The label is rendered to an image and scanned from top to bottom. Each run of
        // neighbouring rows with ink becomes one band, so three separate lines of text give three
        // bands.
        auto* note = control<QLabel>("LabelA2");
        const QImage image = note->grab().toImage();
        const QColor ink = note->palette().color(QPalette::WindowText);
        QList<QPair<int, int>> bands; // first and last row with ink
        for (int y = 0; y < image.height(); ++y) {
            bool inked = false;
            // A pixel counts as ink when its lightness is within 60 of the text colour, which also
            // takes in the darker part of smoothed glyph edges. The scan of a row stops at its
            // first such pixel.
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = qAbs(image.pixelColor(x, y).lightness() - ink.lightness()) < 60;
            if (!inked)
                continue;
            // A row directly below the last band extends it; after a blank row a new band starts.
            // Ink in rows 3, 4 and 5 gives {3, 5}, and ink next in row 9 opens {9, 9}.
            if (!bands.isEmpty() && bands.last().second == y - 1)
                bands.last().second = y;
            else
                bands.append({y, y});
        }
        QCOMPARE(bands.size(), 3);
        // A band ending at row 10 and the next starting at row 14 differ by 4, leaving rows 11 to
        // 13 blank, which just passes. The failure message subtracts 1 to report the blank rows
        // themselves.
        for (int i = 1; i < bands.size(); ++i)
            QVERIFY2(bands[i].first - bands[i - 1].second > 3,
                     qPrintable(QString("lines %1 and %2 are %3 rows apart")
                                    .arg(i)
                                    .arg(i + 1)
                                    .arg(bands[i].first - bands[i - 1].second - 1)));
        // The bevel's rectangle is shrunk by 2 pixels on every side before the test, so a note
        // lying on the outermost pixels of the bevel fails.
        QVERIFY(control("BevelA")->geometry().adjusted(2, 2, -2, -2).contains(note->geometry()));
    }

    void controlsSitWhereTheyBelong_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // width and height 0: sized to the caption
        QTest::addColumn<QString>("text");
        // The control's name also serves as the row's name, so a failure report tells which
        // control is out of place.
        const auto row = [](const char* name, QRect geometry, const char* text) {
            QTest::newRow(name) << QString(name) << geometry << QString::fromUtf8(text);
        };
        row("BevelA", {80, 16, 458, 88}, "");
        row("LabelA1", {102, 24, 0, 0}, "Supervisor Session Creation Screen");
        row("LabelA2", {102, 56, 0, 0}, // as wide as its lines need (the accessibility test checks the bevel)
            "A different session can be created for each student or group of students running\n"
            "the experiment. To create a session file, simply fill in the details in the form below\n"
            "then press the <Generate session file> button.");
        row("BevelB", {80, 117, 458, 104}, "");
        row("LabelB1", {102, 133, 0, 0}, "Session reference");
        row("EditB1", {239, 128, 280, 21}, "");
        row("LabelB2", {102, 162, 0, 0}, "Password");
        row("EditB2", {239, 157, 280, 21}, "");
        row("LabelB3", {102, 191, 0, 0}, "Student name");
        row("EditB3", {239, 184, 280, 21}, "");
        row("Button1", {80, 437, 168, 25}, "Generate session file");
        row("CheckBox1", {264, 441, 0, 0}, "Save Text Record");
        row("Button2", {463, 437, 75, 25}, "Return");
        row("EditFooter", {0, 479, 620, 21}, "");
    }
    void controlsSitWhereTheyBelong() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* widget = control(name);
        QCOMPARE(widget->pos(), geometry.topLeft());
        // Controls sized to their caption depend on the font, so only their position is fixed.
        if (geometry.width() > 0)
            QCOMPARE(widget->size(), geometry.size());
        // A widget without a text property returns an invalid value here, and its row then checks
        // geometry alone.
        if (widget->property("text").isValid())
            QCOMPARE(widget->property("text").toString(), text);
    }

    void screenLook() {
        QCOMPARE(screen()->windowTitle(), QString("Orvane 3 - Supervisor Screen"));
        auto* title = control<QLabel>("LabelA1");
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(title->font().pixelSize(), 16);
        QVERIFY(title->font().bold());
        // The password stays readable while it is typed on this screen.
        QCOMPARE(control<QLineEdit>("EditB2")->echoMode(), QLineEdit::Normal);
        for (const char* name : {"EditB1", "EditB2", "EditB3", "Button1", "CheckBox1", "Button2"}) {
            QCOMPARE(control(name)->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(control(name)->isEnabled());
        }
    }

    void tabOrderFollowsTheList() {
        const QStringList order{"EditB1", "EditB2", "EditB3", "CheckBox1", "Button1", "Button2"};
        QStringList chain;
        QWidget* start = control("EditB1");
        QWidget* next = start;
        // The focus chain is a ring, so the walk ends on coming back to EditB1. It passes through
        // widgets that are not in the list too; the filter drops those, along with any of the same
        // name outside this screen.
        do {
            if (order.contains(next->objectName()) && screen()->isAncestorOf(next))
                chain << next->objectName();
            next = next->nextInFocusChain();
        } while (next != start);
        // The check box comes before Button1 although it stands to the right of it.
        QCOMPARE(chain, order);
    }

    void enterThreeTimesReachesTheTextRecordBox() {
        control("EditB1")->setFocus();
        // Return and Enter are different key codes in Qt, the second being the keypad's, so the
        // steps below use both.
        QTest::keyClick(control("EditB1"), Qt::Key_Return);
        // Asking the screen for its focus widget, not the application, gives an answer even when
        // the window is not the active one.
        QCOMPARE(screen()->focusWidget(), control("EditB2"));
        QTest::keyClick(control("EditB2"), Qt::Key_Return);
        QCOMPARE(screen()->focusWidget(), control("EditB3"));
        QTest::keyClick(control("EditB3"), Qt::Key_Enter);
        QCOMPARE(screen()->focusWidget(), control("CheckBox1"));
        QCOMPARE(sessionsFolderContents(), QStringList()); // Enter generates nothing
    }

    void generateWritesAnEmptySessionByteForByte() {
        fill("chem-01", "tulip", "Ann Lee");
        QCOMPARE(control<QLineEdit>("EditB1")->text(), QString("CHEM-01"));
        generate();
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"Session file created."});
        QCOMPARE(sessionsFolderContents(), QStringList{"CHEM-01.tvr"});

        const QByteArray image = bytesOf("CHEM-01.tvr");
        // The check value has to be read first, as it goes into the expected image. The two checks
        // after it show that it has the right form and accepts the typed password, which the image
        // comparison alone could not show.
        const std::string checkValue = checkValueIn(image);
        QVERIFY(IsPasswordCheckValue(checkValue));
        QVERIFY(PasswordAccepted(checkValue, "tulip"));
        QVERIFY(image == expectedImage("CHEM-01", checkValue, "Ann Lee"));
        // Generating also updates the shared record, which must hold the same check value as the
        // file.
        QCOMPARE(Session().SessionPassword, checkValue);
        QCOMPARE(control<QLineEdit>("EditB2")->text(), QString("tulip")); // the password, not its check value
    }

    void textRecordHasSixLinesByteForByte() {
        setTextRecord(true);
        fill("chem-02", "tulip", "Ann Lee, Bob Roe");
        generate();
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"Session file created."});
        QCOMPARE(bytesOf("CHEM-02.txt"), QByteArray("Brenvale - Orvane 3\r\n"
                                                    "\r\n"
                                                    "Session reference : CHEM-02\r\n"
                                                    "Password          : tulip\r\n"
                                                    "Student names     : Ann Lee, Bob Roe\r\n"
                                                    "\r\n"));
        // The mask strips the file type bits from st_mode, leaving the permissions: 0600 is read
        // and write for the owner and nothing for anyone else.
        struct stat info {};
        QCOMPARE(::stat(sessionsPath("CHEM-02.txt").toLocal8Bit().constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777u, 0600u); // it holds the password in the clear
    }

    void fortyCharacterReferenceIsStoredAsItsFirst32() {
        setTextRecord(true);
        fill("abcdefghijklmnopqrstuvwxyz0123456789abcd", "", "Ann");
        generate();
        // The 26 letters and the digits 0 to 5 make 32 characters; 6789ABCD is dropped. The same
        // shortened text must appear in the edit, both file names, the record and the text record.
        const QString stored = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
        QCOMPARE(control<QLineEdit>("EditB1")->text(), stored);
        QCOMPARE(sessionsFolderContents(), (QStringList{stored + ".tvr", stored + ".txt"}));
        QCOMPARE(Session().SessionReference, stored.toStdString());
        QVERIFY(bytesOf(stored + ".txt").contains("Session reference : " + stored.toLatin1() + "\r\n"));
    }

    void invalidReferenceTouchesNoFile_data() {
        QTest::addColumn<QString>("reference");
        for (const char* reference : {"", "..", "A/B", "C:X", "A\\B", "X..Y"})
            QTest::newRow(reference[0] ? reference : "empty") << QString(reference);
    }
    void invalidReferenceTouchesNoFile() {
        QFETCH(QString, reference);
        setTextRecord(true);
        fill(reference, "pw", "Ann");
        // Focus is moved away from EditB1 first, so finding it there afterwards proves that the
        // refusal put it back.
        control("Button1")->setFocus();
        generate();
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"Invalid filename."});
        QCOMPARE(screen()->focusWidget(), control("EditB1"));
        QCOMPARE(sessionsFolderContents(), QStringList());
        // These values do not come from the typed text, so finding them shows that a refused
        // reference leaves the shared record alone.
        QCOMPARE(Session().SessionReference, std::string("FIXTURE"));
        QCOMPARE(Session().StudentNames, std::string("Test Student"));
        QCOMPARE(control<QLineEdit>("EditB3")->text(), QString("Ann"));
    }

    void replacingAnExistingSessionAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void replacingAnExistingSessionAsksFirst() {
        QFETCH(bool, yes);
        // A student's session with work saved in it.
        auto work = std::make_unique<SessionRecord>();
        ResetSession(*work);
        work->SessionReference = "CHEM";
        work->StudentNames = "Ann";
        // This flag marks the saved work. It makes the file differ from a fresh session in more
        // than its header, so the byte comparisons below can tell a kept file from a replaced one.
        work->StockPrepared[2] = true;
        QVERIFY(SaveSessionFile(SessionsFolder(), *work));
        const QByteArray before = bytesOf("CHEM.tvr");

        setTextRecord(true);
        fill("chem", "", "Somebody Else");
        // The answer has to be set before the click, because the question comes up while the click
        // is being handled.
        GuiFixture::instance().answer(yes);
        generate();
        const QStringList messages = GuiFixture::instance().takeMessages();
        QCOMPARE(messages.first(), TFRMSU::ReplaceQuestion());
        // Refusing must stop everything: no second message, no text record even though the box is
        // on, and the old file unchanged to the byte.
        if (!yes) {
            QCOMPARE(messages.size(), 1);
            QVERIFY(bytesOf("CHEM.tvr") == before);
            QCOMPARE(sessionsFolderContents(), QStringList{"CHEM.tvr"});
            QCOMPARE(Session().SessionReference, std::string("FIXTURE"));
            return;
        }
        QCOMPARE(messages, (QStringList{TFRMSU::ReplaceQuestion(), "Session file created."}));
        // The expected image starts from a reset record, so a match also proves that the earlier
        // StockPrepared flag is gone.
        QVERIFY(bytesOf("CHEM.tvr") == expectedImage("CHEM", "", "Somebody Else"));
        QVERIFY(QFile::exists(sessionsPath("CHEM.txt")));
    }

    void sessionsOneAfterAnotherDifferOnlyInTheHeader() {
        fill("FIRST", "one", "Ann");
        generate();
        // Only these two edits are cleared. EditB2 still holds "one", and since the next fill
        // types nothing into it, the second session is generated with that password as well.
        control<QLineEdit>("EditB1")->clear();
        control<QLineEdit>("EditB3")->clear();
        fill("SECOND", "", "Bob");
        generate();
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 (QStringList{"Session file created.", "Session file created."}));
        const QByteArray first = bytesOf("FIRST.tvr");
        const QByteArray second = bytesOf("SECOND.tvr");
        // QCOMPARE needs both sides to have the same type, hence the conversion to the type size()
        // returns.
        QCOMPARE(first.size(), qsizetype(kSessionFileSize));
        QVERIFY(first.left(SessionOffsets::SessionReference) ==
                second.left(SessionOffsets::SessionReference));
        QVERIFY(first.mid(SessionOffsets::SessionReference, 99) !=
                second.mid(SessionOffsets::SessionReference, 99));
        // Everything from 33 bytes past the start of the names onwards must match, so nothing but
        // the header may vary from one session to the next.
        QVERIFY(first.mid(SessionOffsets::StudentNames + 33) ==
                second.mid(SessionOffsets::StudentNames + 33));
    }

    void showingEmptiesTheEditsAndResetsTheRecordButKeepsTheBox() {
        setTextRecord(true);
        fill("KEEP", "pw", "Ann");
        // Set directly in the shared record, so that the last check can see whether showing the
        // screen again resets it.
        Session().StockPrepared[4] = true;
        QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
        QVERIFY(ScreenAt(SessionScreen)->isVisible());
        QVERIFY(!screen()->isVisible());
        QCOMPARE(sessionsFolderContents(), QStringList()); // Return saves nothing
        ShowScreen(SupervisorScreen);
        for (const char* name : {"EditB1", "EditB2", "EditB3"})
            QVERIFY(control<QLineEdit>(name)->text().isEmpty());
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!Session().StockPrepared[4]);
    }

    // Follows an empty password all the way: it is stored as an empty check value, and the session
    // screen then logs in with only the reference typed.
    void aSessionWithoutPasswordAdmitsAnEmptyPassword() {
        fill("open", "", "Ann");
        generate();
        QCOMPARE(Session().SessionPassword, std::string());
        QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
        TFRMSC* menu = GuiFixture::instance().screens.FRMSC;
        QTest::keyClicks(menu->EditA1, "open");
        QTest::mouseClick(menu->ButtonA2, Qt::LeftButton);
        QVERIFY(LoggedIn);
        QCOMPARE(menu->LabelA4->text(), QString("Ann"));
        // LoggedIn is shared by the whole program, so it is put back for the tests that follow.
        LoggedIn = false;
    }

    void withoutSessionsFolderOnlyTheFailureIsTold() {
        setTextRecord(true);
        // With the folder gone the session file cannot be written. The text record must then not
        // appear either, and the single message must be the failure.
        QVERIFY(QDir(GuiFixture::instance().sessionsFolder()).removeRecursively());
        fill("LOST", "pw", "Ann");
        generate();
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"File creation failed."});
        QVERIFY(!QFile::exists(sessionsPath("LOST.txt")));
        // The typed details stay in the form after a failure, so they need not be entered again.
        QCOMPARE(control<QLineEdit>("EditB1")->text(), QString("LOST"));
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to follow
// because a Q_OBJECT class defined in a .cpp file gets its generated code that way.
QTEST_MAIN(SupervisorScreenTest)
#include "supervisor_test.moc"
