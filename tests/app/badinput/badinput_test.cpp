// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input typed (or pasted) into every edit of every screen, followed by
// the control that uses it: each case ends in the screen's own message or
// limit, the program carries on, and no file appears anywhere but directly in
// the Sessions folder.

#include "gui_fixture.h"
#include "instrument.h"
#include "password.h"
#include "session_file.h"
#include "supervisor_settings.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f04_supervisor.h"
#include "tvr_b03_f07_measurement.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

const QString kInvalidStudent = QStringLiteral("Invalid Student Login.");
const QString kInvalidSupervisor = QStringLiteral("Invalid Supervisor Login.");
const QString kInvalidFilename = QStringLiteral("Invalid filename.");
const QString kCreated = QStringLiteral("Session file created.");
const QString kWavelengthError = QStringLiteral("Error in wavelength values.");

template <typename T> T* control(QWidget* screen, const char* name) {
    return orvane::testing::FindControl<T>(screen, QString::fromLatin1(name));
}

// Types the text key by key as a keyboard would (any character, not only
// Latin-1), or pastes it whole: control characters and characters outside the
// basic plane cannot be typed.
void enter(QLineEdit* edit, const QString& text, bool pasted) {
    edit->setFocus();
    edit->selectAll();
    if (pasted) {
        edit->insert(text);
        return;
    }
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Every file below the working folder, with a digest of its bytes for those
// outside Sessions.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        QByteArray digest;
        if (!name.startsWith("Sessions/")) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
        }
        files.insert(name, digest);
    }
    return files;
}

// The rows: the hostile text, how it gets into the edit, and what each edit
// makes of it. "created" tells whether it is a plain file name for a session;
// W1 and W2 show the scan range edits after Enter (start and end of
// 200..800), T1 the temperature edit (10..30), C1 the cursor edit over a
// stored spectrum of 300..700 nm.
struct Hostile {
    const char* name;
    QString text;
    bool pasted;
    bool created;
    const char* w1;
    const char* w2;
    const char* t1;
    const char* c1;
};

const QString kLong = QString(1000, QLatin1Char('x'));

const Hostile kHostile[] = {
    {"empty", "", false, false, "Error", "Error", "Error", "300.0"},
    {"blanks", "   ", false, true, "Error", "Error", "Error", "300.0"},
    {"1000 characters", kLong, false, true, "Error", "Error", "Error", "300.0"},
    {"1000 digits", QString(1000, QLatin1Char('7')), false, true, "Error", "Error", "Error", "300.0"},
    {"non-ASCII", QString::fromUtf8("Ünïcødé€ß"), false, true, "Error", "Error", "Error", "300.0"},
    {"non-ASCII beyond 32 bytes", QString::fromUtf8("a") + QString(20, QChar(0xE9)), false, true, "Error",
     "Error", "Error", "300.0"},
    {"right-to-left", QString::fromUtf8("שלום עולם مرحبا"), false, true, "Error", "Error", "Error", "300.0"},
    {"Arabic-Indic digits", QString::fromUtf8("٤٥٠"), false, true, "Error", "Error", "Error", "300.0"},
    {"outside the basic plane", QString::fromUtf8("🧪𝔸"), true, true, "Error", "Error", "Error",
     "300.0"},
    {"control characters", QString::fromLatin1("A\x01\x1b\x7f"), true, true, "Error", "Error", "Error",
     "300.0"},
    {"line break", QStringLiteral("45\r\n0"), true, true, "Error", "Error", "Error", "300.0"},
    {"tab around a number", QStringLiteral("\t450\t"), true, true, "450", "450", "30", "450.0"},
    {"dot dot", "..", false, false, "Error", "Error", "Error", "300.0"},
    {"up and out", "../OUTSIDE", false, false, "Error", "Error", "Error", "300.0"},
    {"slash", "/", false, false, "Error", "Error", "Error", "300.0"},
    {"absolute path", "/tmp/ORVANE", false, false, "Error", "Error", "Error", "300.0"},
    {"backslash", "\\", false, false, "Error", "Error", "Error", "300.0"},
    {"backslash path", "..\\..\\X", false, false, "Error", "Error", "Error", "300.0"},
    {"colon", ":", false, false, "Error", "Error", "Error", "300.0"},
    {"drive letter", "C:X", false, false, "Error", "Error", "Error", "300.0"},
    {"single dot", ".", false, true, "Error", "Error", "Error", "300.0"},
    {"NaN", "NaN", false, true, "Error", "Error", "Error", "300.0"},
    {"infinity", "inf", false, true, "Error", "Error", "Error", "300.0"},
    {"exponent overflow", "1e400", false, true, "Error", "Error", "Error", "300.0"},
    {"exponent", "5e2", false, true, "Error", "Error", "Error", "500.0"},
    {"exponent above the range", "1E3", false, true, "Error", "Error", "Error", "700.0"},
    {"negative", "-5", false, true, "200", "210", "10", "300.0"},
    {"negative zero", "-0", false, true, "200", "210", "10", "300.0"},
    {"plus sign", "+450", false, true, "450", "450", "30", "450.0"},
    {"two signs", "+-5", false, true, "Error", "Error", "Error", "300.0"},
    {"leading zeros", "0000450", false, true, "450", "450", "30", "450.0"},
    {"leading zeros in range", "0025", false, true, "200", "210", "0025", "300.0"},
    {"beyond 32 bits", "2147483648", false, true, "Error", "Error", "Error", "700.0"},
    {"lowest 32 bits", "-2147483648", false, true, "200", "210", "10", "300.0"},
    {"above the range", "99999", false, true, "790", "800", "30", "700.0"},
    {"decimal", "450.5", false, true, "Error", "Error", "Error", "450.5"},
    {"half-way cursor", "500.25", false, true, "Error", "Error", "Error", "500.0"},
    {"decimal comma", "450,5", false, true, "Error", "Error", "Error", "450.5"},
    {"hexadecimal", "0x1F4", false, true, "Error", "Error", "Error", "300.0"},
};

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

    GuiFixture& fixture() { return GuiFixture::instance(); }

    // What lies outside the Sessions folder, and a trap: a session file one
    // folder up from Sessions, with no password, that only a reference
    // escaping the folder could open.
    QMap<QString, QByteArray> m_outside;

private slots:
    void initTestCase() {
        fixture();
        QVERIFY(SaveSupervisorSettings(SupervisorSettingsPath(), {"SMITH", HashSettingsPassword("secret")}));
        auto trap = std::make_unique<SessionRecord>();
        ResetSession(*trap);
        trap->ProductTag = kProductTag;
        trap->SessionReference = "../OUTSIDE";
        std::vector<std::uint8_t> image(kSessionFileSize);
        WriteSessionImage(*trap, image.data());
        QFile copy(fixture().workingFolder() + "/OUTSIDE.tvr");
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    }

    void init() {
        fixture().reset();
        LastScanStart = 200;
        LastScanEnd = 800;
        m_outside = filesBelow(fixture().workingFolder());
        for (auto it = m_outside.begin(); it != m_outside.end();)
            it = it.key().startsWith("Sessions/") ? m_outside.erase(it) : std::next(it);
    }

    void cleanup() {
        QVERIFY(!fixture().boxes->unexpectedConfirm);
        QCOMPARE(fixture().endProgramCalls, 0);
        // Nothing outside Sessions changed or appeared, and nothing below it in a subfolder.
        QMap<QString, QByteArray> after = filesBelow(fixture().workingFolder());
        for (auto it = after.begin(); it != after.end();) {
            const QString path = it.key();
            if (path.startsWith("Sessions/")) {
                QVERIFY2(!path.mid(9).contains('/'), qPrintable(path));
                it = after.erase(it);
            } else {
                ++it;
            }
        }
        QCOMPARE(after, m_outside);
        QVERIFY(!QFile::exists("/tmp/ORVANE.tvr"));
        QVERIFY(!QFile::exists(QDir::cleanPath(fixture().workingFolder() + "/../X.tvr")));
    }

    void hostileInput_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<bool>("created");
        QTest::addColumn<QString>("shown");
        for (const char* edit :
             {"EditA1", "EditA2", "EditB1", "EditB2", "EditB3", "EditW1", "EditW2", "EditC1", "EditT1"}) {
            for (const Hostile& h : kHostile) {
                const QString name(edit);
                const char* shown = name == "EditW1"   ? h.w1
                                    : name == "EditW2" ? h.w2
                                    : name == "EditT1" ? h.t1
                                    : name == "EditC1" ? h.c1
                                                       : "";
                QTest::addRow("%s %s", edit, h.name)
                    << name << h.text << h.pasted << h.created << QString(shown);
            }
        }
    }

    void hostileInput() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(bool, created);
        QFETCH(QString, shown);
        if (edit == "EditA1" || edit == "EditA2")
            sessionLogin(edit, text, pasted);
        else if (edit.startsWith("EditB"))
            supervisorCreate(edit, text, pasted, created);
        else if (edit == "EditC1")
            cursorOverStoredSpectrum(text, pasted, shown);
        else if (edit == "EditT1")
            temperature(text, pasted, shown);
        else
            scanRange(edit, text, pasted, shown);
    }

private:
    // Both logins refuse: no session, supervisor or file outside Sessions
    // answers to a hostile reference, name or password.
    void sessionLogin(const QString& edit, const QString& text, bool pasted) {
        ShowScreen(SessionScreen);
        QWidget* screen = fixture().screens.FRMSC;
        auto* reference = control<QLineEdit>(screen, "EditA1");
        auto* password = control<QLineEdit>(screen, "EditA2");
        if (edit == "EditA1") {
            enter(reference, text, pasted);
            enter(password, "", false);
        } else {
            testing::WriteSessionFile("LAB", "pw", "Lab Group");
            enter(reference, "LAB", false);
            enter(password, text, pasted);
        }
        click(control<QPushButton>(screen, "ButtonA2"));
        QCOMPARE(fixture().takeMessages(), QStringList{kInvalidStudent});
        QVERIFY(!LoggedIn);

        if (edit == "EditA1")
            enter(password, "secret", false);
        else
            enter(reference, "SMITH", false);
        click(control<QPushButton>(screen, "ButtonA1"));
        QCOMPARE(fixture().takeMessages(), QStringList{kInvalidSupervisor});
        QVERIFY(fixture().screens.FRMSC->isVisible());
    }

    // A reference that is no plain file name is refused; anything else makes
    // a session in Sessions named after what it stores, and a student who
    // types the same password logs into it.
    void supervisorCreate(const QString& edit, const QString& text, bool pasted, bool created) {
        ShowScreen(SupervisorScreen);
        QWidget* screen = fixture().screens.FRMSU;
        const QString reference = edit == "EditB1" ? text : QStringLiteral("HOSTILE");
        const QString password = edit == "EditB2" ? text : QString(); // no slow hashing in the other rows
        const QString names = edit == "EditB3" ? text : QStringLiteral("Names");
        enter(control<QLineEdit>(screen, "EditB1"), reference, pasted && edit == "EditB1");
        enter(control<QLineEdit>(screen, "EditB2"), password, pasted && edit == "EditB2");
        enter(control<QLineEdit>(screen, "EditB3"), names, pasted && edit == "EditB3");
        const QStringList before = QDir(fixture().sessionsFolder()).entryList(QDir::Files | QDir::Hidden);
        click(control<QPushButton>(screen, "Button1"));

        const bool expectCreated = edit != "EditB1" || created;
        QCOMPARE(fixture().takeMessages(), QStringList{expectCreated ? kCreated : kInvalidFilename});
        QStringList added = QDir(fixture().sessionsFolder()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : before)
            added.removeOne(name);
        if (!expectCreated) {
            QVERIFY(added.isEmpty());
            return;
        }
        // The new file is named after the reference it holds, as the edit now shows it.
        QCOMPARE(added.size(), 1);
        const std::string stem = QFile::encodeName(added.front()).toStdString();
        QVERIFY(stem.size() > 4 && stem.ends_with(".tvr"));
        const std::string stored = stem.substr(0, stem.size() - 4);
        auto record = std::make_unique<SessionRecord>();
        QVERIFY(LoadSessionFile(SessionsFolder(), stored, *record));
        QCOMPARE(record->SessionReference, stored);
        QCOMPARE(control<QLineEdit>(screen, "EditB1")->text().toStdString(), stored);
        QVERIFY(stored.size() <= kTextCapacity);
        // What is stored is the typed text cut at a character boundary within 32 bytes.
        const std::string typedNames = names.toStdString();
        QVERIFY(record->StudentNames.size() <= kTextCapacity);
        QCOMPARE(typedNames.substr(0, record->StudentNames.size()), record->StudentNames);
        QVERIFY(record->StudentNames.size() + 3 >= std::min(typedNames.size(), kTextCapacity));

        if (edit != "EditB2")
            return;
        // The student types the password as the supervisor typed it.
        click(control<QPushButton>(screen, "Button2"));
        QWidget* session = fixture().screens.FRMSC;
        enter(control<QLineEdit>(session, "EditA1"), QString::fromStdString(stored), false);
        enter(control<QLineEdit>(session, "EditA2"), text, pasted);
        click(control<QPushButton>(session, "ButtonA2"));
        QCOMPARE(fixture().takeMessages(), QStringList{});
        QVERIFY(LoggedIn);
        LoggedIn = false;
    }

    // The range edits of the scan view: Enter shows "Error" or the limited
    // value, and "Scan" refuses to run while an edit shows "Error".
    void scanRange(const QString& edit, const QString& text, bool pasted, const QString& shown) {
        ShowScreen(MeasurementScreen);
        auto* screen = fixture().screens.FRMME;
        screen->CheckBoxL1->setChecked(true);
        screen->CheckBoxL2->setChecked(true);
        click(screen->ButtonT2);
        click(screen->ButtonT3);
        QLineEdit* target = edit == "EditW1" ? screen->EditW1 : screen->EditW2;
        enter(target, text, pasted);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(target->text(), shown);
        const MeasurementState& state = Measurement();
        if (shown == "Error") {
            QCOMPARE(state.ScanRangeStart, 200);
            QCOMPARE(state.ScanRangeEnd, 800);
        } else {
            QCOMPARE(edit == "EditW1" ? state.ScanRangeStart : state.ScanRangeEnd, shown.toInt());
        }
        click(screen->ButtonS1);
        if (shown == "Error") {
            QCOMPARE(fixture().takeMessages(), QStringList{kWavelengthError});
            QCOMPARE(screen->ButtonS1->text(), QStringLiteral("Scan"));
            QVERIFY(!state.Scanning);
        } else {
            QCOMPARE(fixture().takeMessages(), QStringList{});
            QCOMPARE(screen->ButtonS1->text(), QStringLiteral("Stop"));
            QVERIFY(state.Scanning);
            click(screen->ButtonS1);
        }
    }

    // The temperature edit: "Error", the limit, or the value as typed.
    void temperature(const QString& text, bool pasted, const QString& shown) {
        ShowScreen(MeasurementScreen);
        auto* screen = fixture().screens.FRMME;
        enter(screen->EditT1, text, pasted);
        QTest::keyClick(screen->EditT1, Qt::Key_Return);
        QCOMPARE(screen->EditT1->text(), shown);
        QCOMPARE(fixture().takeMessages(), QStringList{});
        const MeasurementState& state = Measurement();
        if (shown == "Error")
            QCOMPARE(state.TargetTemperature, 2000);
        else
            QCOMPARE(state.TargetTemperature, shown.trimmed().toInt() * 100);
        screen->Timer1Timer();
        QVERIFY(state.CurrentTemperature >= 1000 && state.CurrentTemperature <= 3000);
    }

    // The cursor over a stored spectrum: a text that is no number, or lies
    // outside the stored range, puts the cursor at the range's end.
    void cursorOverStoredSpectrum(const QString& text, bool pasted, const QString& shown) {
        SessionRecord& record = Session();
        record.StockPrepared[1] = record.DilutionPrepared[1][1] = record.SpectrumMeasured[1][1] = true;
        record.ScanStart[1][1] = 300;
        record.ScanEnd[1][1] = 700;
        record.AbsorbanceSpectrum[1][1].fill(0.5f);
        record.TransmittanceSpectrum[1][1].fill(0.3162f);
        ShowScreen(MeasurementScreen);
        auto* screen = fixture().screens.FRMME;
        QVERIFY(screen->EditC1->isEnabled());
        enter(screen->EditC1, text, pasted);
        QTest::keyClick(screen->EditC1, Qt::Key_Return);
        QCOMPARE(screen->EditC1->text(), shown);
        QCOMPARE(screen->UpDown1->position(), qRound((shown.toDouble() - 200.0) * 2.0));
        QCOMPARE(screen->LabelC1->text(), QStringLiteral("Abs = 0.5000"));
        QCOMPARE(fixture().takeMessages(), QStringList{});
    }
};

QTEST_MAIN(BadInputTest)
#include "badinput_test.moc"
