// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen holds its texts in their places: built with every text 15 %
// longer (the pseudo translation, as a German, French or Spanish text may be),
// in the program's own German, French or Spanish (ORVANE_TEXT_FIT_LANGUAGE) or
// in English (ORVANE_TEXTS_IN_ENGLISH), no text of any visible control is
// cut off or runs into its neighbour. And the files the program writes stay
// byte for byte the same in any language.

#include "class_overview_window.h"
#include "gui_fixture.h"
#include "local_texts.h"
#include "materials.h"
#include "session_file.h"
#include "session_spectra_window.h"
#include "text_fit.h"
#include "tvr_b03_f01_splash.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f04_supervisor.h"
#include "tvr_b03_f05_export.h"
#include "tvr_b03_f06_makesolution.h"
#include "tvr_b03_f07_measurement.h"
#include "tvr_b03_f08_results.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

#ifdef ORVANE_TEXTS_IN_ENGLISH
// With this false, speakTranslated(kPseudo) takes the translator out instead of putting it in, so
// the screens are built from their source texts. initTestCase creates m_translator all the same,
// because filesAreTheSameInEveryLanguage switches it on and off by itself.
constexpr bool kPseudo = false;
#else
// True stands for "run translated", not just for the pseudo text: when ORVANE_TEXT_FIT_LANGUAGE
// names a language, the same flag installs that language's catalogue.
constexpr bool kPseudo = true;
#endif

// A value stands for a state, not a window: the five Bench values share FRMMS and differ in mode,
// measurement and material. A new value needs a case in visit(), or it falls through to nullptr
// and the test fails, and a row in everyScreenHoldsItsTexts_data, or it isn't checked.
enum class Visit {
    Splash,
    SessionLoggedOut,
    SessionLoggedIn,
    Supervisor,
    Export,
    BenchMakeStock,
    BenchViewStock,
    BenchMakeDilution,
    BenchViewDilution,
    BenchLongestName,
    MeasurementMake,
    MeasurementView,
    MeasurementLongestName,
    Results,
    ResultsNothingMeasured,
    ClassOverview,
    SessionSpectra
};

// Goes through the fixture singleton, so the first call anywhere decides in which language the
// screens are built. initTestCase makes that first call itself, after installing the translator.
const ProgramScreens& screens() {
    return GuiFixture::instance().screens;
}

// Material 1 with a stock, three dilutions and their spectra; measurement 4 only diluted.
void measuredSession() {
    // Starting from a reset keeps a visit independent of the rows run before it; callers change
    // the session only after this function, since their changes would be lost otherwise.
    GuiFixture::instance().reset();
    SessionRecord& r = Session();
    // Materials and measurements count from 1 here, as do the session's arrays: j runs from 1 to
    // 4, and [m][0] is left alone.
    constexpr int m = 1;
    r.CurrentMaterial = m;
    r.CurrentMeasurement[m] = 1;
    r.StockPrepared[m] = true;
    r.StockWeight[m] = 25.0f;
    r.StockFlask[m] = 2;
    r.StockFill[m] = 1;
    r.StockConcentration[m] = 0.5f;
    for (int j = 1; j <= 4; ++j) {
        r.DilutionPrepared[m][j] = true;
        r.DilutionPipette[m][j] = 2;
        r.DilutionFlask[m][j] = 2;
        r.DilutionFill[m][j] = 1;
        r.DilutionRatio[m][j] = 0.01f * static_cast<float>(j);
        // Dilution 4 stays without a spectrum so that MeasurementMake has a prepared solution
        // still to be scanned. Measurement 5 isn't even diluted, which is what BenchMakeDilution
        // needs.
        if (j == 4)
            continue;
        r.SpectrumMeasured[m][j] = true;
        r.ScanStart[m][j] = 200;
        r.ScanEnd[m][j] = 800;
        r.ScanSpeed[m][j] = 3;
        r.ScanMode[m][j] = 1;
        for (int k = 0; k < kGridPoints; ++k) {
            // A sawtooth that repeats every 50 grid points and grows with the dilution: j = 1 runs
            // from 0.2 at k = 0 to 0.2 * 1.49 = 0.298 at k = 49, and j = 3 reaches 0.6 * 1.49 =
            // 0.894.
            const float a = 0.2f * static_cast<float>(j) * (1.0f + static_cast<float>(k % 50) / 100.0f);
            r.AbsorbanceSpectrum[m][j][static_cast<std::size_t>(k)] = a;
            // Transmittance is kept as a fraction that agrees with the absorbance: 0.2 gives
            // 10^-0.2, about 0.63. Changing one array without the other would make the readouts
            // contradict each other.
            r.TransmittanceSpectrum[m][j][static_cast<std::size_t>(k)] = std::pow(10.0f, -a);
        }
    }
    // A failing QVERIFY marks the test as failed but returns from this helper alone; the caller
    // still goes on to open its screen.
    QVERIFY(SaveSession());
}

// The material with the longest name (a name is shown as it is, in any language).
int longestNamedMaterial() {
    // Compares Name.size(), not the drawn width, and the strict comparison keeps the lowest number
    // among names of equal length.
    int longest = 1;
    for (int m = 2; m <= kMaterialCount; ++m)
        if (Material(m).Name.size() > Material(longest).Name.size())
            longest = m;
    return longest;
}

// The modes are 1 make stock, 2 view stock, 3 make dilution and 4 view dilution. For mode 1 the
// stock that measuredSession() prepared has to be cleared again, or material 1 would open with its
// stock already made. A material other than 1 has no solutions from measuredSession().
void openBench(int mode, int measurement, int m = 1) {
    measuredSession();
    Session().CurrentMaterial = m;
    Session().CurrentMeasurement[static_cast<std::size_t>(m)] = measurement;
    if (mode == 1) // a stock still to make
        ClearStock(Session(), m);
    // PrepareMode and LoggedIn are program-wide state, set before ShowScreen so that the screen
    // opens in this mode rather than in the one an earlier visit left.
    PrepareMode = mode;
    LoggedIn = true;
    ShowScreen(PreparationScreen);
}

// Takes the user's way, by a click on the supervisor screen, and returns null when that click
// opened no window; callers have to test for it.
ClassOverviewWindow* openClassOverview() {
    measuredSession();
    ShowScreen(SupervisorScreen);
    QTest::mouseClick(screens().FRMSU->ButtonClassOverview, Qt::LeftButton);
    ClassOverviewWindow* window = screens().FRMSU->ClassOverview;
    // Drives the filling by hand until FillTick() returns false, so that the table has its rows
    // before anyone measures their texts or looks for a session in them. The null test lets a
    // window that did not open reach the caller as null.
    while (window && window->FillTick()) {
    }
    return window;
}

// Visits a screen in the state where its texts show; returns its window.
QWidget* visit(Visit where) {
    // A case first brings the session and the login into the wanted state, then shows the screen
    // and hands back its window. The windows belong to the program's screens, so a caller must not
    // delete what it gets.
    switch (where) {
    case Visit::Splash:
        return screens().FRMSP;
    case Visit::SessionLoggedOut:
        // Nothing here sets LoggedIn to false: the logged-out state rests on the fixture's
        // reset().
        GuiFixture::instance().reset();
        ShowScreen(SessionScreen);
        return screens().FRMSC;
    case Visit::SessionLoggedIn:
        measuredSession();
        LoggedIn = true;
        ShowScreen(SessionScreen);
        return screens().FRMSC;
    case Visit::Supervisor:
        GuiFixture::instance().reset();
        ShowScreen(SupervisorScreen);
        return screens().FRMSU;
    case Visit::Export:
        measuredSession();
        ShowScreen(ExportScreen);
        return screens().FRMEX;
    case Visit::BenchMakeStock:
        openBench(1, 1);
        return screens().FRMMS;
    case Visit::BenchViewStock:
        openBench(2, 1);
        return screens().FRMMS;
    case Visit::BenchMakeDilution:
        // measuredSession() prepares dilutions 1 to 4, so 5 is the first one still to make.
        openBench(3, 5);
        return screens().FRMMS;
    case Visit::BenchViewDilution:
        openBench(4, 1);
        return screens().FRMMS;
    case Visit::BenchLongestName:
        // Puts the two-digit measurement number 10 together with the longest name, the widest pair
        // among these visits.
        openBench(1, 10, longestNamedMaterial());
        return screens().FRMMS;
    case Visit::MeasurementMake:
        measuredSession();
        // Measurement 4 is diluted but not scanned, so the screen opens before its scan;
        // MeasurementView keeps measurement 1, which has a spectrum.
        Session().CurrentMeasurement[1] = 4;
        LoggedIn = true;
        ShowScreen(MeasurementScreen);
        return screens().FRMME;
    case Visit::MeasurementView:
        measuredSession();
        LoggedIn = true;
        ShowScreen(MeasurementScreen);
        return screens().FRMME;
    case Visit::MeasurementLongestName: {
        measuredSession();
        const int m = longestNamedMaterial();
        // Has to follow measuredSession(), which sets the current material back to 1.
        Session().CurrentMaterial = m;
        Session().CurrentMeasurement[static_cast<std::size_t>(m)] = 10;
        LoggedIn = true;
        ShowScreen(MeasurementScreen);
        return screens().FRMME;
    }
    case Visit::Results:
        measuredSession();
        LoggedIn = true;
        ShowScreen(ResultsScreen);
        return screens().FRMRS;
    case Visit::ResultsNothingMeasured:
        // A bare reset without measuredSession() leaves no spectra to report, which brings up the
        // texts for that case.
        GuiFixture::instance().reset();
        LoggedIn = true;
        ShowScreen(ResultsScreen);
        return screens().FRMRS;
    case Visit::ClassOverview:
        return openClassOverview();
    case Visit::SessionSpectra: {
        ClassOverviewWindow* window = openClassOverview();
        if (!window)
            return nullptr;
        QTableWidget* table = window->TableSessions;
        // Looks the session up by its reference, so the order of the rows doesn't matter. The
        // click goes to the viewport because an item view takes its mouse events there and
        // visualItemRect() is given in the viewport's coordinates.
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, ClassOverviewWindow::ColReference)->text() == QStringLiteral("FIXTURE"))
                QTest::mouseClick(
                    table->viewport(), Qt::LeftButton, {},
                    table->visualItemRect(table->item(r, ClassOverviewWindow::ColReference)).center());
        // Comes after the click on the row, since the button acts on the session chosen in the
        // table.
        QTest::mouseClick(window->ButtonSpectra, Qt::LeftButton);
        return window->Spectra;
    }
    }
    // Reached only by a value without a case; the callers' check for null then fails the test.
    return nullptr;
}

// A file that can't be opened gives the same empty array as an empty file. Two missing files would
// therefore compare equal, so callers check the size or the number of lines before they compare.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report's lines without the date line (which may differ by a second between two exports).
QByteArray withoutDateLine(QByteArray report) {
    // The date line is the third, index 2: "a\nb\nc\nd" becomes "a\nb\nd". A report of two lines
    // or fewer comes back unchanged.
    QList<QByteArray> lines = report.split('\n');
    if (lines.size() > 2)
        lines.removeAt(2);
    return lines.join('\n');
}

} // namespace

// Qt Test calls the private slots in the order they are declared, with initTestCase once before
// the tests and cleanup after each test or data row. The application doesn't take ownership of an
// installed translator, so m_translator has to live as long as it is installed, which is why it is
// a member.
class TextFitTest : public QObject {
    Q_OBJECT

    // The pseudo translation, or the catalogue of the language named by
    // ORVANE_TEXT_FIT_LANGUAGE ("de", "fr", "es") as the program has it.
    std::unique_ptr<QTranslator> m_translator;

    // Installs the translation (or removes it: English).
    void speakTranslated(bool on) {
        // Both calls make Qt send a LanguageChange event, so screens that are already built can
        // take up the new texts; what they show afterwards depends on how they handle that event.
        if (on)
            QCoreApplication::installTranslator(m_translator.get());
        else
            QCoreApplication::removeTranslator(m_translator.get());
    }

private slots:
    void initTestCase() {
        // For "de" this loads ":/i18n/orvane3_de.qm" from the program's resources. A failed load
        // fails initTestCase, and Qt Test then runs none of the tests, so a missing catalogue
        // can't pass as a run in English.
        if (const QString language = qEnvironmentVariable("ORVANE_TEXT_FIT_LANGUAGE"); !language.isEmpty()) {
            m_translator = std::make_unique<QTranslator>();
            QVERIFY2(m_translator->load(QStringLiteral(":/i18n/orvane3_%1.qm").arg(language)),
                     qPrintable(language));
            SetNumberLanguage(language); // as installing the language does in the program
        } else {
            m_translator = std::make_unique<testing::PseudoTranslator>();
        }
        // Before the screens are built, so that they are built in the translation.
        speakTranslated(kPseudo);
        // Called for its effect alone: the first call builds the fixture and its screens.
        GuiFixture::instance();
    }
    // Runs after a failed row too. It empties the collected messages and puts the language back,
    // because filesAreTheSameInEveryLanguage may stop in either language and the screens are
    // shared by the tests.
    void cleanup() {
        GuiFixture::instance().takeMessages();
        GuiFixture::instance().boxes->unexpectedConfirm = false;
        speakTranslated(kPseudo);
    }

    // A kept piece has to appear in the pseudo text exactly as written here, and is then taken out
    // of both texts before their letters are counted.
    void pseudoTextKeepsWhatMustStay_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("kept"); // pieces found unchanged in the pseudo text
        QTest::newRow("placeholders")
            << QStringLiteral("%1, measurement %2 of %L3 (%n)") << QStringList{"%1", "%2", "%L3", "%n"};
        QTest::newRow("mnemonic") << QStringLiteral("&Save && close") << QStringList{"&", "&&"};
        QTest::newRow("file pattern")
            << QStringLiteral("Spreadsheet / CSV file (*.csv)") << QStringList{"(*.csv)"};
        QTest::newRow("rich text") << QStringLiteral("<b>Bold</b> text") << QStringList{"<b>", "</b>"};
        // Both breaks are kept pieces, so the letter count sees the one line "onetwothree": 11
        // letters * 1.15 = 12.65, hence at least 13 in the pseudo text. The number of line breaks
        // is compared separately.
        QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo\nthree") << QStringList{"\r\n", "\n"};
    }
    void pseudoTextKeepsWhatMustStay() {
        QFETCH(QString, source);
        QFETCH(QStringList, kept);
        const QString pseudo = testing::PseudoText(source);
        for (const QString& piece : kept)
            QVERIFY2(pseudo.contains(piece), qPrintable(pseudo));
        // Also protects the loop below, which uses the same index for the lines of both texts.
        QCOMPARE(pseudo.count(QLatin1Char('\n')), source.count(QLatin1Char('\n')));
        QVERIFY2(pseudo != source, qPrintable(pseudo));
        // Each line at least 15 % longer in the letters it translates.
        QString sourceLetters = source, pseudoLetters = pseudo;
        for (const QString& piece : kept) {
            // Without this, letters that must not change, such as the n of "%n" or the b of "<b>",
            // would count as translated ones. In the file pattern row 18 letters are left, so the
            // pseudo text needs at least 21.
            sourceLetters.remove(piece);
            pseudoLetters.remove(piece);
        }
        const QStringList sourceLines = sourceLetters.split('\n'), pseudoLines = pseudoLetters.split('\n');
        for (qsizetype i = 0; i < sourceLines.size(); ++i) {
            const auto letters = [](const QString& text) {
                return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
            };
            // The 0.01 absorbs rounding in the product: 20 letters ask for exactly 23, and a
            // result a hair above 23 would refuse a correct text.
            QVERIFY2(letters(pseudoLines[i]) >= letters(sourceLines[i]) * 1.15 - 0.01,
                     qPrintable(pseudoLines[i]));
        }
    }

    // The check finds a cut text: a fixed-size button, label and check box.
    void theCheckFindsACutText() {
        QWidget window;
        window.resize(300, 200);
        auto* button = new QPushButton(QStringLiteral("A caption far too long for its button"), &window);
        button->setObjectName(QStringLiteral("Narrow"));
        // 37 characters in 60 px leave less than 2 px for a character, so the caption is too long
        // in any usual font.
        button->setGeometry(10, 10, 60, 25);
        auto* fits = new QPushButton(QStringLiteral("OK"), &window);
        fits->setObjectName(QStringLiteral("Wide"));
        // The counterpart that must not be reported: a check that complained about everything
        // would find three texts and fail the size comparison below.
        fits->setGeometry(10, 40, 75, 25);
        auto* bevel = new QFrame(&window);
        bevel->setObjectName(QStringLiteral("Bevel"));
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        // The frame ends at x = 110 and the label starts at x = 20, which leaves 90 px for its 32
        // characters. adjustSize() makes the label itself wide enough, so the crossing of the
        // frame's edge is what has to be found.
        bevel->setGeometry(10, 80, 100, 40);
        auto* label = new QLabel(QStringLiteral("A label running out of its bevel"), &window);
        label->setObjectName(QStringLiteral("Across"));
        label->move(20, 90);
        label->adjustSize();
        QStringList found = testing::ClippedTexts(&window);
        // Sorting makes the indices below independent of the order in which the controls are
        // searched: "Across" comes before "Narrow".
        found.sort();
        QCOMPARE(found.size(), 2);
        QVERIFY2(found[0].startsWith(QStringLiteral("Across: ")) &&
                     found[0].contains(QStringLiteral("Bevel")),
                 qPrintable(found[0]));
        QVERIFY2(found[1].startsWith(QStringLiteral("Narrow: ")), qPrintable(found[1]));
    }

    // The column "screen" serves the failure message alone; "where" chooses the state.
    void everyScreenHoldsItsTexts_data() {
        QTest::addColumn<Visit>("where");
        QTest::addColumn<QString>("screen");
        QTest::newRow("splash") << Visit::Splash << "splash";
        QTest::newRow("session, logged out") << Visit::SessionLoggedOut << "session";
        QTest::newRow("session, logged in") << Visit::SessionLoggedIn << "session";
        QTest::newRow("supervisor") << Visit::Supervisor << "supervisor";
        QTest::newRow("export") << Visit::Export << "export";
        QTest::newRow("bench, make stock") << Visit::BenchMakeStock << "bench";
        QTest::newRow("bench, view stock") << Visit::BenchViewStock << "bench";
        QTest::newRow("bench, make dilution") << Visit::BenchMakeDilution << "bench";
        QTest::newRow("bench, view dilution") << Visit::BenchViewDilution << "bench";
        QTest::newRow("bench, longest material name") << Visit::BenchLongestName << "bench";
        QTest::newRow("measurement, make") << Visit::MeasurementMake << "measurement";
        QTest::newRow("measurement, view") << Visit::MeasurementView << "measurement";
        QTest::newRow("measurement, longest material name") << Visit::MeasurementLongestName << "measurement";
        QTest::newRow("results") << Visit::Results << "results";
        QTest::newRow("results, nothing measured") << Visit::ResultsNothingMeasured << "results";
        QTest::newRow("class overview") << Visit::ClassOverview << "class overview";
        QTest::newRow("session spectra") << Visit::SessionSpectra << "session spectra";
    }
    void everyScreenHoldsItsTexts() {
        QFETCH(Visit, where);
        QFETCH(QString, screen);
        QWidget* window = visit(where);
        QVERIFY2(window, "the screen did not open");
        const QStringList found = testing::ClippedTexts(window);
        // Joins the findings into one message, so a single run shows what has to be shortened on a
        // screen, not just the first text.
        QVERIFY2(found.isEmpty(),
                 qPrintable(screen + QStringLiteral(":\n  ") + found.join(QStringLiteral("\n  "))));
    }

    // The readouts of the bench and the spectrometer speak the program's
    // language around their numbers.
    void readoutsShowTheirNumberInTheLanguage_data() {
        // "marked" is the lookup key in the context CoreMessages, so it has to match the program's
        // source text character for character. With a catalogue, a key that isn't found comes back
        // untranslated.
        QTest::addColumn<Visit>("where");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("marked"); // the readout's text, "%1" for its number
        QTest::newRow("bench weight") << Visit::BenchViewStock << "LabelB1"
                                      << "Weight = %1";
        QTest::newRow("stock volume") << Visit::BenchViewStock << "LabelC1"
                                      << "Volume = %1 %";
        QTest::newRow("dilution volume") << Visit::BenchViewDilution << "LabelF1"
                                         << "Volume = %1 %";
        QTest::newRow("absorbance") << Visit::MeasurementView << "LabelC1"
                                    << "Abs = %1";
        QTest::newRow("transmittance") << Visit::MeasurementView << "LabelC2"
                                       << "Tra = %1";
    }
    void readoutsShowTheirNumberInTheLanguage() {
        QFETCH(Visit, where);
        QFETCH(QString, control);
        QFETCH(QString, marked);
        QWidget* window = visit(where);
        QVERIFY(window);
        auto* label = window->findChild<QLabel*>(control);
        QVERIFY(label);
        // "Volume = %1 %" splits into "Volume = " and " %". Exactly two parts also show that the
        // translation kept its placeholder once.
        const QStringList around = QCoreApplication::translate("CoreMessages", marked.toUtf8().constData())
                                       .split(QStringLiteral("%1"));
        QCOMPARE(around.size(), 2);
        const QString shown = label->text();
        QVERIFY2(shown.startsWith(around[0]) && shown.endsWith(around[1]), qPrintable(shown));
        // Cuts away the translated words on both sides: "Volume = 12.3 %" has 15 characters, less
        // 9 in front and 2 behind leaves the 4 of "12.3".
        const QString number =
            shown.mid(around[0].size(), shown.size() - around[0].size() - around[1].size());
        // The language's decimal separator: a comma in German, French and Spanish.
        const QString separator =
            ShownNumberLanguage() == NumberLanguage::English ? QStringLiteral("\\.") : QStringLiteral(",");
        // Allows padding spaces in front, but no sign, exponent or grouping. The English dot is
        // escaped because a bare one would match a comma as well.
        QVERIFY2(QRegularExpression(QStringLiteral("^ *\\d+%1\\d+$").arg(separator)).match(number).hasMatch(),
                 qPrintable(shown));
        // Limited to the pseudo translation, whose accents change the first letters. In a real
        // language they may rightly stay the same, as in the French "Volume".
        if (kPseudo && qEnvironmentVariableIsEmpty("ORVANE_TEXT_FIT_LANGUAGE"))
            QVERIFY2(!shown.startsWith(marked.left(3)), qPrintable(shown)); // not left in English
    }

    // A session made and a report exported in another language are the same
    // files, byte for byte, as in English.
    void filesAreTheSameInEveryLanguage() {
        GuiFixture& fixture = GuiFixture::instance();
        // Makes a session through the supervisor screen and returns the bytes of its .tvr and .txt
        // files. The language is switched before the reset and before the screen is shown, so the
        // whole making runs in it. Both runs use the same reference, as a different one could
        // itself change the contents.
        const auto makeSession = [&](bool pseudo, const QString& reference) {
            speakTranslated(pseudo);
            fixture.reset();
            ShowScreen(SupervisorScreen);
            TFRMSU* supervisor = screens().FRMSU;
            supervisor->findChild<QLineEdit*>(QStringLiteral("EditB1"))->setText(reference);
            // No password: a password's check value takes a fresh random salt each time.
            supervisor->findChild<QLineEdit*>(QStringLiteral("EditB2"))->clear();
            supervisor->findChild<QLineEdit*>(QStringLiteral("EditB3"))->setText(QStringLiteral("Ann Lee"));
            supervisor->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
            QTest::mouseClick(supervisor->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
            // The screen lives on after this call, so the box is put back for whoever uses it
            // next.
            supervisor->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(false);
            return std::pair{fileBytes(fixture.sessionsFolder() + "/" + reference + ".tvr"),
                             fileBytes(fixture.sessionsFolder() + "/" + reference + ".txt")};
        };
        const auto english = makeSession(false, QStringLiteral("SAME"));
        const auto other = makeSession(true, QStringLiteral("SAME"));
        // The size and the non-empty text are checked first, because two files that were not
        // written would also be equal.
        QCOMPARE(english.first.size(), qsizetype(kSessionFileSize));
        QVERIFY(!english.second.isEmpty());
        QVERIFY(english.first == other.first);
        QCOMPARE(other.second, english.second);

        // Builds the same measured session anew for each export, so that language and file name
        // are what differs between two calls.
        const auto exportReport = [&](bool pseudo, const QString& name) {
            speakTranslated(pseudo);
            measuredSession();
            ShowScreen(ExportScreen);
            QTest::mouseClick(screens().FRMEX->findChild<QPushButton*>(QStringLiteral("ButtonS1")),
                              Qt::LeftButton);
            const QString path = fixture.workingFolder() + "/" + name;
            // The answer has to be waiting before the click on ButtonM1, since the save dialog
            // asks for its path while that click is handled.
            fixture.saveDialogAnswers.push_back(path);
            QTest::mouseClick(screens().FRMEX->findChild<QPushButton*>(QStringLiteral("ButtonM1")),
                              Qt::LeftButton);
            return fileBytes(path);
        };
        for (const QString& type : {QStringLiteral("csv"), QStringLiteral("txt")}) {
            const QByteArray inEnglish = exportReport(false, QStringLiteral("english.") + type);
            const QByteArray inOther = exportReport(true, QStringLiteral("other.") + type);
            // Rules out that two empty or nearly empty reports pass as the same.
            QVERIFY(inEnglish.count('\n') > 10);
            QCOMPARE(withoutDateLine(inOther), withoutDateLine(inEnglish));
            // Confirms that the line left out of the comparison is the report's date line, and
            // that its label stays in English in the translated run. value(2) gives an empty array
            // when there is no third line, which fails here rather than reading past the end.
            QVERIFY(inOther.split('\n').value(2).startsWith("Report  : "));
        }
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
