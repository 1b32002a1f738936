// SPDX-License-Identifier: GPL-3.0-or-later
// Passwords never lie in the clear in what the program and the supervisor's
// tool write: sessions made on the supervisor screen and with the tool (one
// at a time and from a roster), the supervisor login, a student's saves and
// an export report. The one exception is the session text record, which is
// there to hand the password out: it holds its own session's password only,
// and only its owner may read it.

#include "gui_fixture.h"
#include "password.h"
#include "session_file.h"
#include "session_lock.h"
#include "supervisor_tool.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f04_supervisor.h"
#include "tvr_b03_f05_export.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sstream>
#include <sys/stat.h>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

// Known passwords; none is a part of another.
const QString kSupervisorName = QStringLiteral("HYGIENE");
const QString kSupervisorPassword = QStringLiteral("Sv-3kq9-supervisor");
const QString kScreenPassword = QStringLiteral("Pw-screen-7ht2");
const QString kScreenQuietPassword = QStringLiteral("Pw-screen-quiet-5vx");
const QString kToolPassword = QStringLiteral("Pw-tool-single-8mz");
const QString kRosterPassword = QStringLiteral("Pw-roster-given-4rc");
const QString kNonAsciiPassword = QString::fromUtf8("Pässwört-ünïcødé");

template <typename T> T* control(QWidget* screen, const char* name) {
    return orvane::testing::FindControl<T>(screen, QString::fromLatin1(name));
}

void type(QWidget* screen, const char* edit, const QString& text) {
    auto* line = control<QLineEdit>(screen, edit);
    line->selectAll();
    line->insert(text);
}

void click(QWidget* screen, const char* button) {
    QTest::mouseClick(control<QPushButton>(screen, button), Qt::LeftButton);
}

int runTool(const std::vector<std::string>& args, const QString& input, std::string* output = nullptr) {
    std::istringstream in(input.toStdString());
    std::ostringstream out, err;
    ToolIo io{in, out, err, false, FillRandomBytes};
    const int result = RunSupervisorTool(args, io);
    if (output)
        *output = out.str();
    if (result != kToolDone)
        qWarning("tool: %s", err.str().c_str());
    return result;
}

// The ways a password could lie in a file in the clear.
QList<QByteArray> clearForms(const QString& password) {
    QByteArray utf16(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
    return {password.toUtf8(), utf16, password.toLatin1()};
}

bool holds(const QByteArray& bytes, const QString& password) {
    for (const QByteArray& form : clearForms(password))
        if (!form.isEmpty() && bytes.contains(form))
            return true;
    return false;
}

} // namespace

class PasswordHygieneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GuiFixture::instance(); }

    void noFileHoldsAPasswordInTheClearButItsTextRecord() {
        GuiFixture& fixture = GuiFixture::instance();
        fixture.reset();

        // The supervisor login, set with the tool.
        QCOMPARE(runTool({"login", kSupervisorName.toStdString()}, kSupervisorPassword + "\n"), kToolDone);

        // Two sessions from the supervisor screen, one with its text record.
        ShowScreen(SessionScreen);
        QWidget* session = fixture.screens.FRMSC;
        type(session, "EditA1", kSupervisorName);
        type(session, "EditA2", kSupervisorPassword);
        click(session, "ButtonA1");
        QVERIFY(fixture.screens.FRMSU->isVisible());
        QWidget* supervisor = fixture.screens.FRMSU;
        const auto create = [&](const char* reference, const QString& password, bool textRecord) {
            type(supervisor, "EditB1", QString::fromLatin1(reference));
            type(supervisor, "EditB2", password);
            type(supervisor, "EditB3", QStringLiteral("Group %1").arg(reference));
            auto* record = control<QCheckBox>(supervisor, "CheckBox1");
            if (record->isChecked() != textRecord)
                QTest::mouseClick(record, Qt::LeftButton);
            click(supervisor, "Button1");
        };
        create("SCREEN", kScreenPassword, true);
        create("QUIET", kScreenQuietPassword, false);
        create("UNICODE", kNonAsciiPassword, true);
        control<QCheckBox>(supervisor, "CheckBox1")->setChecked(false);
        QCOMPARE(fixture.takeMessages(),
                 QStringList({"Session file created.", "Session file created.", "Session file created."}));
        click(supervisor, "Button2");

        // Sessions from the tool: one alone, a roster with a given and a generated password, the demo.
        QCOMPARE(runTool({"create", "TOOL", "Tool Group", "--text-record"}, kToolPassword + "\n"), kToolDone);
        QFile roster(fixture.workingFolder() + "/class.csv");
        QVERIFY(roster.open(QIODevice::WriteOnly));
        roster.write("reference,student names,password\nGIVEN,Ann Lee," + kRosterPassword.toUtf8() +
                     "\nMADE,Bob Roe\n");
        roster.close();
        std::string listing;
        QCOMPARE(runTool({"roster", "class.csv", "--text-records"}, {}, &listing), kToolDone);
        const QString generated = QString::fromStdString(listing)
                                      .section(QStringLiteral("MADE"), 1)
                                      .simplified()
                                      .section(' ', 0, 0);
        QCOMPARE(generated.size(), 9);
        QCOMPARE(runTool({"demo"}, {}), kToolDone);
        QFile::remove(fixture.workingFolder() + "/class.csv"); // the supervisor's own file

        // A student works in a session and exports a report.
        type(session, "EditA1", QStringLiteral("SCREEN"));
        type(session, "EditA2", kScreenPassword);
        click(session, "ButtonA2");
        QVERIFY(LoggedIn);
        fixture.screens.FRMSC->ComboBoxB1Change(4);
        fixture.answer(true);
        click(session, "ButtonM3"); // log out saves
        QCOMPARE(fixture.takeMessages(), QStringList{"This will end your session.\r\nAre you sure?"});
        QVERIFY(!LoggedIn);
        type(session, "EditA1", QStringLiteral("SCREEN"));
        type(session, "EditA2", kScreenPassword);
        click(session, "ButtonA2");
        QVERIFY(LoggedIn);
        click(session, "ButtonM1");
        fixture.saveDialogAnswers.push_back(fixture.workingFolder() + "/report.csv");
        click(fixture.screens.FRMEX, "ButtonM1");
        QVERIFY(QFile::exists(fixture.workingFolder() + "/report.csv"));
        QCOMPARE(fixture.takeMessages(), QStringList());
        QVERIFY(!fixture.boxes->unexpectedConfirm);
        LoggedIn = false;
        DropSessionLock();

        // Every file written: which session's text record may hold which password.
        const QMap<QString, QString> textRecords{{"Sessions/SCREEN.txt", kScreenPassword},
                                                 {"Sessions/UNICODE.txt", kNonAsciiPassword},
                                                 {"Sessions/TOOL.txt", kToolPassword},
                                                 {"Sessions/GIVEN.txt", kRosterPassword},
                                                 {"Sessions/MADE.txt", generated}};
        const QStringList passwords{
            kSupervisorPassword, kScreenPassword, kScreenQuietPassword, kToolPassword, kRosterPassword,
            kNonAsciiPassword,   generated};
        QStringList scanned;
        QDirIterator it(fixture.workingFolder(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = QDir(fixture.workingFolder()).relativeFilePath(path);
            scanned << name;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray bytes = file.readAll();
            for (const QString& password : passwords) {
                const bool allowed = textRecords.value(name) == password;
                QVERIFY2(holds(bytes, password) == allowed,
                         qPrintable(QStringLiteral("%1 and password %2").arg(name, password)));
            }
            if (textRecords.contains(name) || name == "supervisor.ini") {
                struct stat status {};
                QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
                QCOMPARE(status.st_mode & 0777, 0600u);
            }
        }
        scanned.sort();
        QCOMPARE(scanned, QStringList({"Sessions/DEMO.tvc", "Sessions/DEMO.tvr", "Sessions/GIVEN.tvr",
                                       "Sessions/GIVEN.txt", "Sessions/MADE.tvr", "Sessions/MADE.txt",
                                       "Sessions/QUIET.tvr", "Sessions/SCREEN.tvr", "Sessions/SCREEN.txt",
                                       "Sessions/TOOL.tvr", "Sessions/TOOL.txt", "Sessions/UNICODE.tvr",
                                       "Sessions/UNICODE.txt", "report.csv", "supervisor.ini"}));
    }
};

QTEST_MAIN(PasswordHygieneTest)
#include "hygiene_test.moc"
