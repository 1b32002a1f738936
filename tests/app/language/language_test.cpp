// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: chosen from the installation setting or the
// desktop's languages, its translations built in, and the files the program
// writes (session, text record, report) the same in German as in English.

#include "entry_fields.h"
#include "gui_fixture.h"
#include "local_texts.h"
#include "materials.h"
#include "program_language.h"
#include "report.h"
#include "session_creation.h"
#include "session_file.h"
#include "session_lock.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f04_supervisor.h"
#include "tvr_b03_f05_export.h"
#include "tvr_b03_f07_measurement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A few of the core's texts, as a German translation gives them.
class GermanLockTexts final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, kDisplayTextContext) != 0)
            return {};
        if (qstrcmp(source, kLockHolderText) == 0)
            return QStringLiteral("%1 (Benutzer %2) seit %3");
        if (qstrcmp(source, kUnknownComputer) == 0)
            return QStringLiteral("einem unbekannten Rechner");
        if (qstrcmp(source,
                    "%1 may be changed by other users; make it writable by its owner only (chmod 600 %1)") ==
            0)
            return QStringLiteral(
                "%1 kann von anderen geändert werden; nur der Besitzer darf schreiben (chmod 600 %1)");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GuiFixture::instance(); }

    // This test runs on a German desktop (see its CMakeLists.txt): the screens
    // of the tests still speak English.
    void testsSpeakEnglishOnAGermanDesktop() {
        QCOMPARE(ChooseLanguage({}, QLocale::system().uiLanguages()), QStringLiteral("de"));
        QCOMPARE(InstalledLanguage(), QStringLiteral("en"));
    }

    void chosenLanguage_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("chosen");
        // clang-format off
        QTest::newRow("setting wins")          << "fr"     << QStringList{"de-DE", "en-GB"} << "fr";
        QTest::newRow("setting English")       << "en"     << QStringList{"de-DE"}          << "en";
        QTest::newRow("setting upper case")    << " ES "   << QStringList{}                 << "es";
        QTest::newRow("setting with region")   << "de_AT"  << QStringList{}                 << "de";
        QTest::newRow("no setting: desktop")   << ""       << QStringList{"de-CH", "fr-FR"} << "de";
        QTest::newRow("first spoken language") << ""       << QStringList{"nl-NL", "es-MX"} << "es";
        QTest::newRow("English before German") << ""       << QStringList{"en-US", "de-DE"} << "en";
        QTest::newRow("unknown setting")       << "klingon" << QStringList{"fr_CA"}         << "fr";
        QTest::newRow("nothing spoken")        << ""       << QStringList{"ja-JP", "C"}     << "en";
        QTest::newRow("nothing at all")        << ""       << QStringList{}                 << "en";
        // clang-format on
    }
    void chosenLanguage() {
        QFETCH(QString, setting);
        QFETCH(QStringList, desktop);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(setting.toStdString(), desktop), chosen);
    }

    // Each shipped language's translation is built into the program.
    void translationsAreBuiltIn_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("found");
        QTest::newRow("German") << "de" << true;
        QTest::newRow("French") << "fr" << true;
        QTest::newRow("Spanish") << "es" << true;
        QTest::newRow("English (the sources)") << "en" << true;
        QTest::newRow("not shipped") << "nl" << false;
    }
    void translationsAreBuiltIn() {
        QFETCH(QString, language);
        QFETCH(bool, found);
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), language), found);
        QCOMPARE(InstalledLanguage(), found ? language : QStringLiteral("en"));
        RemoveTranslations(*QCoreApplication::instance());
        QCOMPARE(InstalledLanguage(), QStringLiteral("en"));
        // Removed again: English.
        QCOMPARE(QCoreApplication::translate("orvane::TFRMSC", "Log Out"), QStringLiteral("Log Out"));
    }

    // Who holds a session's lock is said in the program's language; the
    // stored names are put in as they are, never read as placeholders.
    void lockHolderIsSaidInTheProgramsLanguage_data() {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("german");
        QTest::newRow("named") << "lab-pc-12"
                               << "alice"
                               << "lab-pc-12 (Benutzer alice) seit ";
        QTest::newRow("unknown computer") << ""
                                          << "bob"
                                          << "einem unbekannten Rechner (Benutzer bob) seit ";
        QTest::newRow("placeholders in names") << "pc-%2"
                                               << "%3%1"
                                               << "pc-%2 (Benutzer %3%1) seit ";
    }
    void lockHolderIsSaidInTheProgramsLanguage() {
        QFETCH(QString, computer);
        QFETCH(QString, user);
        QFETCH(QString, german);
        const std::int64_t now = 1'800'000'000;
        const LockHolder holder{user.toStdString(), computer.toStdString(), 42, now - 60};
        QCOMPARE(LockHolderText(holder, now), QString::fromStdString(DescribeLockHolder(holder, now)));
        GermanLockTexts translator;
        QCoreApplication::installTranslator(&translator);
        const QString said = LockHolderText(holder, now);
        QCoreApplication::removeTranslator(&translator);
        const QString when = QString::fromStdString(DescribeLockHolderParts(holder, now).when);
        QCOMPARE(said, german + when);
    }

    // A supervisor login refused for a settings file others may change says
    // why in the program's language, the file's name put in as it is.
    void refusedSupervisorLoginSaysWhyInTheProgramsLanguage() {
        GuiFixture& fixture = GuiFixture::instance();
        fixture.reset();
        const QString file = fixture.workingFolder() + QStringLiteral("/supervisor.ini");
        {
            QFile settings(file);
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[Supervisor]\nSupervisorName=SMITH\n");
        }
        QFile::setPermissions(file,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteOther);
        GermanLockTexts translator;
        QCoreApplication::installTranslator(&translator);
        ShowScreen(SessionScreen);
        QTest::mouseClick(fixture.screens.FRMSC->findChild<QPushButton*>(QStringLiteral("ButtonA1")),
                          Qt::LeftButton);
        QCoreApplication::removeTranslator(&translator);
        QFile::remove(file);
        const QStringList shown = fixture.takeMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(
            shown.first().contains(QStringLiteral("supervisor.ini kann von anderen geändert werden; nur der "
                                                  "Besitzer darf schreiben (chmod 600 ")),
            qPrintable(shown.first()));
        QVERIFY2(shown.first().startsWith(QStringLiteral("Supervisor logins are refused")),
                 qPrintable(shown.first()));
    }

    // With German installed, a session made on the supervisor screen, its text
    // record and an exported report are the files the core writes in English.
    // (Screens built in a translation are checked with the pseudo translation.)
    void germanWritesTheSameFiles() {
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("de")));
        GuiFixture& fixture = GuiFixture::instance();
        fixture.reset();
        ShowScreen(SupervisorScreen);
        TFRMSU* supervisor = fixture.screens.FRMSU;
        supervisor->findChild<QLineEdit*>(QStringLiteral("EditB1"))->setText(QStringLiteral("GERMAN"));
        supervisor->findChild<QLineEdit*>(QStringLiteral("EditB3"))->setText(QStringLiteral("Jörg Groß"));
        supervisor->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
        QTest::mouseClick(supervisor->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        supervisor->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(false);
        QCOMPARE(fixture.takeMessages().size(), 1);

        // The file is the image of the record the core makes of the same header.
        auto expected = std::make_unique<SessionRecord>();
        ResetSession(*expected);
        expected->ProductTag = kProductTag;
        ApplySessionHeader(*expected, StoredSessionHeader("GERMAN", "", "Jörg Groß"));
        QByteArray image(static_cast<qsizetype>(kSessionFileSize), '\0');
        WriteSessionImage(*expected, reinterpret_cast<std::uint8_t*>(image.data()));
        QVERIFY(fileBytes(fixture.sessionsFolder() + QStringLiteral("/GERMAN.tvr")) == image);
        QCOMPARE(
            fileBytes(fixture.sessionsFolder() + QStringLiteral("/GERMAN.txt")),
            QByteArray::fromStdString(SessionTextRecord(StoredSessionHeader("GERMAN", "", "Jörg Groß"))));

        // The report of a measured spectrum, date line aside, is the core's.
        Session().SpectrumMeasured[3][2] = true;
        Session().StockPrepared[3] = true;
        Session().DilutionPrepared[3][2] = true;
        Session().ScanStart[3][2] = 400;
        Session().ScanEnd[3][2] = 420;
        ShowScreen(ExportScreen);
        TFRMEX* exporter = fixture.screens.FRMEX;
        QTest::mouseClick(exporter->findChild<QPushButton*>(QStringLiteral("ButtonS1")), Qt::LeftButton);
        const QString path = fixture.workingFolder() + QStringLiteral("/bericht.csv");
        fixture.saveDialogAnswers.push_back(path);
        QTest::mouseClick(exporter->findChild<QPushButton*>(QStringLiteral("ButtonM1")), Qt::LeftButton);
        const QByteArray written = fileBytes(path);
        const QByteArray dateLine = written.split('\n').value(2);
        QVERIFY(dateLine.startsWith("Report  : "));
        const QByteArray date = dateLine.mid(10).chopped(dateLine.endsWith('\r') ? 1 : 0);
        QCOMPARE(written, QByteArray::fromStdString(
                              BuildReport(Session(), exporter->ExportSelection, date.toStdString())));
        RemoveTranslations(*QCoreApplication::instance());
    }
    // The measurement screen speaks the program's language: the help names the
    // solvent in its running text, the material's name is the language's (the
    // session file keeps the English one) and the readouts use the language's
    // symbols and decimal separator.
    void measurementScreenSpeaksTheProgramsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("solvent");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("absorbance");
        QTest::addColumn<QString>("transmittance");
        // clang-format off
        QTest::newRow("German")  << "de" << "\nWasser. Bei "      << "Kongorot in Wasser - 1"
                                 << "E = 0,0000" << "T = 1,0000";
        QTest::newRow("French")  << "fr" << "\neau. Avec "        << "Rouge Congo dans l'eau - 1"
                                 << "A = 0,0000" << "T = 1,0000";
        QTest::newRow("Spanish") << "es" << "\nagua. En el caso"  << "Rojo Congo en agua - 1"
                                 << "A = 0,0000" << "T = 1,0000";
        QTest::newRow("English") << "en" << "\nwater. In the case" << "Congo red in water - 1"
                                 << "Abs = 0.0000" << "Tra = 1.0000";
        // clang-format on
    }
    void measurementScreenSpeaksTheProgramsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, solvent);
        QFETCH(QString, caption);
        QFETCH(QString, absorbance);
        QFETCH(QString, transmittance);
        GuiFixture& fixture = GuiFixture::instance();
        fixture.reset();
        constexpr int kCongoRedInWater = 9;
        SessionRecord& record = Session();
        record.CurrentMaterial = kCongoRedInWater;
        record.CurrentMeasurement[kCongoRedInWater] = 1;
        record.StockPrepared[kCongoRedInWater] = true;
        record.DilutionPrepared[kCongoRedInWater][1] = true;
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), language));
        ShowScreen(MeasurementScreen);
        TFRMME* screen = fixture.screens.FRMME;
        const QString help = screen->findChild<QLabel*>(QStringLiteral("Label5"))->text();
        const QString shownCaption = screen->findChild<QLabel*>(QStringLiteral("Label3"))->text();
        const QString shownAbsorbance = screen->findChild<QLabel*>(QStringLiteral("LabelC1"))->text();
        const QString shownTransmittance = screen->findChild<QLabel*>(QStringLiteral("LabelC2"))->text();
        RemoveTranslations(*QCoreApplication::instance());
        QVERIFY2(help.contains(solvent), qPrintable(help));
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownAbsorbance, absorbance);
        QCOMPARE(shownTransmittance, transmittance);
        QCOMPARE(std::string(Material(kCongoRedInWater).Name), std::string("Congo red in water"));
        ShowScreen(SessionScreen);
    }

    // The session screen lists the materials by the language's names; choosing
    // one still stores its number, and the files keep the English names.
    void sessionScreenListsTheLanguagesNames_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << "de"
                                << "Kaliumpermanganat in Wasser";
        QTest::newRow("French") << "fr"
                                << "Permanganate de potassium dans l'eau";
        QTest::newRow("Spanish") << "es"
                                 << "Permanganato de potasio en agua";
        QTest::newRow("English") << "en"
                                 << "Potassium permanganate in water";
    }
    void sessionScreenListsTheLanguagesNames() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        GuiFixture& fixture = GuiFixture::instance();
        fixture.reset();
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), language));
        fixture.screens.FRMSC->FormCreate();
        const QString listed = fixture.screens.FRMSC->ComboBoxB1->itemText(19);
        RemoveTranslations(*QCoreApplication::instance());
        fixture.screens.FRMSC->FormCreate();
        QCOMPARE(listed, name);
        QCOMPARE(fixture.screens.FRMSC->ComboBoxB1->itemText(19),
                 QStringLiteral("Potassium permanganate in water"));
    }

    // A number typed with a comma or a point is the same number.
    void typedNumbersTakeEitherSeparator_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "450.5" << true << 450.5;
        QTest::newRow("comma") << "450,5" << true << 450.5;
        QTest::newRow("both") << "4,50.5" << false << 0.0;
    }
    void typedNumbersTakeEitherSeparator() {
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QFETCH(double, value);
        double got = 0.0;
        QCOMPARE(ReadTypedReal(typed, got), read);
        QCOMPARE(got, value);
    }

    // Numbers on screen follow the installed language; removing it returns to English.
    void numbersFollowTheInstalledLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("weight");
        QTest::newRow("German") << "de"
                                << "308,59";
        QTest::newRow("French") << "fr"
                                << "308,59";
        QTest::newRow("Spanish") << "es"
                                 << "308,59";
        QTest::newRow("English") << "en"
                                 << "308.59";
    }
    void numbersFollowTheInstalledLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, weight);
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), language));
        QCOMPARE(ShownFixed(308.594, 2, 4), weight);
        RemoveTranslations(*QCoreApplication::instance());
        QCOMPARE(ShownFixed(308.594, 2, 4), QStringLiteral("308.59"));
    }

    // English speaks of one file, two files.
    void englishTextsTakeTheNumbersForm_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "1 session created.";
        QTest::newRow("two") << 2 << "2 sessions created.";
        QTest::newRow("none") << 0 << "0 sessions created.";
    }
    void englishTextsTakeTheNumbersForm() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en")));
        QCOMPARE(
            QCoreApplication::translate("orvane::ClassOverviewWindow", "%n sessions created.", nullptr, n),
            text);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
