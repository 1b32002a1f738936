// SPDX-License-Identifier: GPL-3.0-or-later
// orvane3-tour: walks through every screen of the program as a supervisor and
// a student would — splash, logins, the supervisor screen, the bench while
// weighing and filling, the spectrometer, the export, and the results of four
// more dilutions — and saves a picture of each screen as a PNG.
//
//   orvane3-tour [--output FOLDER] [--strict]
//   orvane3-tour --list
//
// The tour works on the real screens through their controls, found by object
// name, in a temporary working folder of its own. Timers are driven by hand,
// so the pictures do not depend on the speed of the machine, and the random
// generator is seeded with a fixed value. A control that cannot be found or
// used is skipped with a warning; --strict then makes the exit status 1.

#include "class_overview_window.h"
#include "demo_session.h"
#include "password.h"
#include "program.h"
#include "program_language.h"
#include "program_look.h"
#include "random.h"
#include "session_creation.h"
#include "session_file.h"
#include "supervisor_settings.h"
#include "tvr_b03.h"
#include "tvr_form.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace orvane;

// The pictures, in the order the tour takes them.
struct Picture {
    const char* file;
    const char* shows;
};
constexpr Picture kPictures[] = {
    {"01-splash.png", "the splash screen while the program loads"},
    {"02-session-logged-out.png", "session control, logged out"},
    {"03-supervisor.png", "the supervisor screen after a session was created"},
    {"04-session-logged-in.png", "session control, the demonstration session just opened"},
    {"05-bench-weighing.png", "the bench while the solute is weighed"},
    {"06-bench-filling.png", "the bench while the stock flask is filled"},
    {"07-bench-dilution.png", "the bench with a dilution filled to the mark"},
    {"08-session-step2.png", "session control with the stock solution and the dilution made"},
    {"09-measurement-main.png", "the measurement screen's main panel"},
    {"10-measurement-scan.png", "a completed sample scan with the cursor on the band"},
    {"11-export.png", "the export screen with the measured spectrum chosen"},
    {"12-results.png", "the results screen: five spectra side by side and their calibration line"},
    {"13-demo-session.png", "session control, the demonstration session with its ready-made work"},
    {"14-class-overview.png", "the supervisor's class overview: every session of the folder at a glance"},
};

// The demonstration material and quantities: potassium permanganate in water,
// about 300 mg in a 25 ml flask, 200 µl of it made up to 5 ml, measured over
// its visible bands.
constexpr int kMaterial = 20;
constexpr double kStockWeight_mg = 300.0;
constexpr int kScanStart_nm = 350;
constexpr int kScanEnd_nm = 750;

// The supervisor login of the tour's working folder.
constexpr const char* kSupervisorName = "TEACHER";
constexpr const char* kSupervisorPassword = "bench-7";

void warn(const QString& text) {
    std::fprintf(stderr, "orvane3-tour: warning: %s\n", qPrintable(text));
}

// Message boxes that answer every question with Yes and print what was said.
class AnsweringMessageBoxes final : public MessageBoxes {
public:
    bool confirm(const QString& text) override {
        std::fprintf(stderr, "orvane3-tour: question answered Yes: %s\n", qPrintable(flat(text)));
        return true;
    }
    void info(const QString& text) override {
        std::fprintf(stderr, "orvane3-tour: message: %s\n", qPrintable(flat(text)));
    }

private:
    static QString flat(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" / ")); }
};

class Tour {
public:
    Tour(QString outputFolder, QString workingFolder)
        : m_output(std::move(outputFolder)), m_working(std::move(workingFolder)) {}

    int warnings() const { return m_warnings; }
    int picturesSaved() const { return m_saved; }

    void run() {
        prepareWorkingFolder();
        m_screens = CreateProgramScreens();
        splash();
        sessionLoggedOut();
        supervisor();
        studentLogin();
        stockSolution();
        dilution();
        measurement();
        exportScreen();
        moreDilutions();
        resultsScreen();
        demoSession();
        for (const Picture& picture : kPictures)
            if (!QFileInfo::exists(QDir(m_output).filePath(QString::fromLatin1(picture.file))))
                problem(QStringLiteral("no picture %1").arg(QLatin1String(picture.file)));
    }

private:
    QString m_output;
    QString m_working;
    ProgramScreens m_screens;
    int m_warnings = 0;
    int m_saved = 0;

    void problem(const QString& text) {
        ++m_warnings;
        warn(text);
    }

    QWidget* screen(int number) {
        QWidget* form = ScreenAt(number);
        if (!form)
            problem(QStringLiteral("screen %1 does not exist").arg(number));
        return form;
    }

    template <class Control> Control* control(QWidget* form, const char* name) {
        if (!form)
            return nullptr;
        auto* found = form->findChild<Control*>(QString::fromLatin1(name));
        if (!found)
            problem(QStringLiteral("%1 has no control %2").arg(form->objectName(), QLatin1String(name)));
        return found;
    }

    // Clicks a button as the user would; check boxes and radio buttons are
    // toggled through their own click so the hit area does not matter.
    void click(QWidget* form, const char* name) {
        auto* button = control<QAbstractButton>(form, name);
        if (!button)
            return;
        if (!button->isEnabled() || !button->window()->isEnabled()) {
            problem(QStringLiteral("%1 is disabled, not clicked").arg(QLatin1String(name)));
            return;
        }
        if (qobject_cast<QPushButton*>(button))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();
    }

    void check(QWidget* form, const char* name) {
        auto* button = control<QAbstractButton>(form, name);
        if (button && !button->isChecked())
            click(form, name);
    }

    void type(QWidget* form, const char* name, const QString& text, bool enter = false) {
        auto* edit = control<QLineEdit>(form, name);
        if (!edit)
            return;
        if (!edit->isEnabled()) {
            problem(QStringLiteral("%1 is disabled, nothing typed").arg(QLatin1String(name)));
            return;
        }
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
    }

    // Picks an item of a drop-down list as a user would: the list changes and
    // reports the choice.
    void choose(QWidget* form, const char* name, int index) {
        auto* list = control<QComboBox>(form, name);
        if (!list)
            return;
        if (!list->isEnabled() || index < 0 || index >= list->count()) {
            problem(QStringLiteral("cannot choose item %1 of %2").arg(index).arg(QLatin1String(name)));
            return;
        }
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    void slide(QWidget* form, const char* name, int value) {
        if (auto* slider = control<QAbstractSlider>(form, name))
            slider->setValue(value);
    }

    QString textOf(QWidget* form, const char* name) {
        if (auto* label = control<QLabel>(form, name))
            return label->text();
        return {};
    }

    // The screen's 100 ms timer, run by hand: each call is one tick.
    QTimer* timerOf(QWidget* form) {
        if (!form)
            return nullptr;
        if (auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1")))
            return timer;
        problem(QStringLiteral("%1 has no timer Timer1").arg(form->objectName()));
        return nullptr;
    }

    // Ticks until `done` holds or `most` ticks have passed; true when done.
    bool tickUntil(QWidget* form, int most, const std::function<bool()>& done) {
        QTimer* timer = timerOf(form);
        if (!timer)
            return false;
        for (int tick = 0; tick < most; ++tick) {
            if (done())
                return true;
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        }
        return done();
    }

    void ticks(QWidget* form, int count) {
        tickUntil(form, count, [] { return false; });
    }

    bool isShown(int number) {
        QWidget* form = ScreenAt(number);
        return form && form->isVisible();
    }

    // Continues on screen `number`: if the last action did not get there,
    // says so and switches directly, so one broken step costs one picture.
    QWidget* arriveAt(int number, const char* how) {
        if (!isShown(number)) {
            problem(QStringLiteral("%1 did not lead to screen %2; switching directly")
                        .arg(QLatin1String(how))
                        .arg(number));
            ShowScreen(number);
        }
        return screen(number);
    }

    void snap(QWidget* form, const char* file) {
        if (!form)
            return;
        const QString path = QDir(m_output).filePath(QString::fromLatin1(file));
        if (form->grab().save(path, "PNG"))
            ++m_saved;
        else
            problem(QStringLiteral("cannot write %1").arg(path));
    }

    // Level in percent read from a readout "Volume = 99.87 %", or nothing.
    static std::optional<double> levelIn(const QString& text) {
        static const QRegularExpression number(QStringLiteral("(-?[0-9]+\\.?[0-9]*)"));
        const QRegularExpressionMatch match = number.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        bool ok = false;
        const double value = match.captured(1).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    // Fills by eye as a careful student does: fast at first, slowly near the
    // mark, stopping once the level is at least `target` percent.
    void fillTo(QWidget* bench, const char* readout, double target) {
        auto level = [&] { return levelIn(textOf(bench, readout)).value_or(0.0); };
        slide(bench, "TrackBar1", 6);
        tickUntil(bench, 400, [&] { return level() >= target - 3.0; });
        slide(bench, "TrackBar1", 0);
        if (!tickUntil(bench, 2000, [&] { return level() >= target; }))
            problem(QStringLiteral("the flask did not fill to %1 %").arg(target));
    }

    // A working folder as the launcher and the supervisor's tool leave it:
    // Sessions with the demonstration session, and a supervisor login.
    void prepareWorkingFolder() {
        QDir(m_working).mkpath(QStringLiteral("Sessions"));
        QDir::setCurrent(m_working);
        if (!CreateSessionFile(SessionsFolder(), StoredSessionHeader("DEMO", "", "Demonstration")))
            problem(QStringLiteral("cannot write the demonstration session"));
        if (!SaveSupervisorSettings(SupervisorSettingsPath(),
                                    {kSupervisorName, HashSettingsPassword(kSupervisorPassword)}))
            problem(QStringLiteral("cannot write the supervisor login"));
    }

    void splash() {
        QWidget* form = screen(SplashScreen);
        if (!form)
            return;
        form->show();
        ticks(form, 30);
        snap(form, "01-splash.png");
        tickUntil(form, 40, [this] { return isShown(SessionScreen); });
    }

    void sessionLoggedOut() {
        QWidget* form = arriveAt(SessionScreen, "the splash screen");
        snap(form, "02-session-logged-out.png");
    }

    void supervisor() {
        QWidget* session = screen(SessionScreen);
        type(session, "EditA1", QString::fromLatin1(kSupervisorName), true);
        type(session, "EditA2", QString::fromLatin1(kSupervisorPassword));
        click(session, "ButtonA1");
        QWidget* form = arriveAt(SupervisorScreen, "Supervisor Login");
        type(form, "EditB1", QStringLiteral("chem7a-01"), true);
        type(form, "EditB2", QStringLiteral("k7wd-3hmq"), true);
        type(form, "EditB3", QStringLiteral("Ann Lee, Raj Patel"), true);
        check(form, "CheckBox1");
        click(form, "Button1");
        snap(form, "03-supervisor.png");
        classOverview(form);
        click(form, "Button2");
    }

    // The class overview opened from the supervisor screen, filled, the demo
    // session selected; pictured at the screens' size.
    void classOverview(QWidget* supervisorForm) {
        click(supervisorForm, "ButtonClassOverview");
        auto* window = supervisorForm->findChild<ClassOverviewWindow*>();
        if (!window || !window->isVisible()) {
            problem(QStringLiteral("the class overview did not open"));
            return;
        }
        while (window->FillTick()) {
        }
        window->resize(620, 500);
        window->TableSessions->resizeColumnsToContents();
        for (int r = 0; r < window->TableSessions->rowCount(); ++r)
            if (window->TableSessions->item(r, ClassOverviewWindow::ColReference)->text() ==
                QStringLiteral("DEMO"))
                window->TableSessions->selectRow(r);
        QApplication::processEvents();
        snap(window, "14-class-overview.png");
        window->hide();
    }

    void studentLogin() {
        QWidget* form = arriveAt(SessionScreen, "Return on the supervisor screen");
        type(form, "EditA1", QStringLiteral("demo"));
        click(form, "ButtonA2");
        snap(form, "04-session-logged-in.png");
    }

    void stockSolution() {
        QWidget* session = screen(SessionScreen);
        choose(session, "ComboBoxB1", kMaterial - 1);
        click(session, "ButtonB1G");
        QWidget* bench = arriveAt(PreparationScreen, "Step 1 Go");
        choose(bench, "ComboBoxA1", 3); // 25 ml
        click(bench, "ButtonA1");
        slide(bench, "TrackBar1", 9);
        click(bench, "ButtonB1");
        tickUntil(bench, 200,
                  [&] { return levelIn(textOf(bench, "LabelB1")).value_or(0.0) >= kStockWeight_mg; });
        snap(bench, "05-bench-weighing.png");
        click(bench, "ButtonB3");
        click(bench, "ButtonC1");
        slide(bench, "TrackBar1", 6);
        tickUntil(bench, 200, [&] { return levelIn(textOf(bench, "LabelC1")).value_or(0.0) >= 60.0; });
        snap(bench, "06-bench-filling.png");
        fillTo(bench, "LabelC1", 99.98);
        click(bench, "ButtonC3");
        click(bench, "ButtonM4");
    }

    void dilution() {
        QWidget* session = arriveAt(SessionScreen, "Save and Return on the bench");
        choose(session, "ComboBoxC1", 0);
        click(session, "ButtonC1G");
        QWidget* bench = arriveAt(PreparationScreen, "the dilution's Go");
        choose(bench, "ComboBoxD1", 1); // 5 ml
        click(bench, "ButtonD1");
        choose(bench, "ComboBoxE1", 8); // 200 µl
        click(bench, "ButtonE1");
        click(bench, "ButtonF1");
        fillTo(bench, "LabelF1", 99.98);
        click(bench, "ButtonF3");
        snap(bench, "07-bench-dilution.png");
        click(bench, "ButtonM4");
        snap(arriveAt(SessionScreen, "Save and Return on the bench"), "08-session-step2.png");
    }

    // One scan from "Wavelength Scan" to its end, over the tour's range at
    // medium speed.
    void scan(QWidget* form) {
        click(form, "ButtonT3");
        type(form, "EditW1", QString::number(kScanStart_nm), true);
        type(form, "EditW2", QString::number(kScanEnd_nm), true);
        check(form, "RadioButtonS2");
        click(form, "ButtonS1");
        auto* button = control<QAbstractButton>(form, "ButtonS1");
        if (!tickUntil(form, 700, [&] {
                return button && button->text() == QCoreApplication::translate("orvane::TFRMME", "Clear");
            }))
            problem(QStringLiteral("the scan did not finish"));
    }

    // Reads the absorbance along the visible range with the cursor, as a
    // student looks for the top of a band, and leaves the cursor there.
    void putCursorOnBandTop(QWidget* form) {
        int best = 0;
        double bestAbsorbance = -1.0;
        for (int wavelength = kScanStart_nm; wavelength <= kScanEnd_nm; wavelength += 2) {
            type(form, "EditC1", QString::number(wavelength), true);
            const std::optional<double> absorbance = levelIn(textOf(form, "LabelC1"));
            if (!absorbance)
                return;
            if (*absorbance > bestAbsorbance) {
                bestAbsorbance = *absorbance;
                best = wavelength;
            }
        }
        type(form, "EditC1", QString::number(best), true);
    }

    void measurement() {
        click(screen(SessionScreen), "ButtonC2G");
        QWidget* form = arriveAt(MeasurementScreen, "the spectrum's Go");
        check(form, "CheckBoxL1");
        check(form, "CheckBoxL2");
        snap(form, "09-measurement-main.png");
        click(form, "ButtonT2");
        scan(form);
        click(form, "ButtonS3");
        click(form, "ButtonT1");
        scan(form);
        putCursorOnBandTop(form);
        snap(form, "10-measurement-scan.png");
        click(form, "ButtonS3");
    }

    // Measurements 02 to 05: 25, 50, 100 and 150 µl of the stock made up to
    // 25 ml, each measured against a fresh reference, so that the results
    // screen has a calibration to show.
    void moreDilutions() {
        constexpr int kPipettes[] = {1, 2, 4, 6};
        for (int n = 0; n < 4; ++n) {
            QWidget* session = arriveAt(SessionScreen, "Save and Return");
            choose(session, "ComboBoxC1", n + 1);
            click(session, "ButtonC1G");
            QWidget* bench = arriveAt(PreparationScreen, "the dilution's Go");
            choose(bench, "ComboBoxD1", 3); // 25 ml
            click(bench, "ButtonD1");
            choose(bench, "ComboBoxE1", kPipettes[n]);
            click(bench, "ButtonE1");
            click(bench, "ButtonF1");
            fillTo(bench, "LabelF1", 99.98);
            click(bench, "ButtonF3");
            click(bench, "ButtonM4");
            click(arriveAt(SessionScreen, "Save and Return on the bench"), "ButtonC2G");
            QWidget* form = arriveAt(MeasurementScreen, "the spectrum's Go");
            check(form, "CheckBoxL1");
            check(form, "CheckBoxL2");
            click(form, "ButtonT2");
            scan(form);
            click(form, "ButtonS3");
            click(form, "ButtonT1");
            scan(form);
            click(form, "ButtonS3");
        }
    }

    // The first dilution is too strong for the detector: the student hides it
    // and reads measurement 04 back from the line of the others.
    void resultsScreen() {
        click(arriveAt(SessionScreen, "Save and Return on the measurement screen"), "ButtonM5");
        QWidget* form = arriveAt(ResultsScreen, "Results");
        if (auto* list = control<QListWidget>(form, "ListA1"); list && list->count() > 0)
            list->item(0)->setCheckState(Qt::Unchecked);
        if (auto* unknown = control<QComboBox>(form, "ComboBoxB2"))
            choose(form, "ComboBoxB2",
                   unknown->findText(QCoreApplication::translate("orvane::TFRMRS", "Measurement %1")
                                         .arg(QStringLiteral("04"))));
        snap(form, "12-results.png");
        click(form, "ButtonM4");
    }

    void exportScreen() {
        click(arriveAt(SessionScreen, "Save and Return on the measurement screen"), "ButtonM1");
        QWidget* form = arriveAt(ExportScreen, "Export");
        click(form, "ButtonS1");
        snap(form, "11-export.png");
        SetSaveDialog(
            [this](QWidget*, const SaveDialogRequest&) { return QDir(m_working).filePath("export.csv"); });
        click(form, "ButtonM1");
        if (!QFileInfo::exists(QDir(m_working).filePath("export.csv")))
            problem(QStringLiteral("no report was written"));
        click(form, "ButtonM2");
    }

    // The demonstration session as the supervisor's tool makes it, with its
    // ready-made work, opened after the tour's own work is logged out.
    void demoSession() {
        QWidget* session = arriveAt(SessionScreen, "Return on the export screen");
        click(session, "ButtonM3");
        auto record = std::make_unique<SessionRecord>();
        ResetSession(*record);
        ApplySessionHeader(*record, StoredSessionHeader("DEMO", "", "Demonstration"));
        SessionCompanion companion;
        FillDemoSession(*record, companion);
        if (!SaveSessionFile(SessionsFolder(), *record) ||
            !WriteCompanion(SessionsFolder(), *record, companion).ok())
            problem(QStringLiteral("cannot write the demonstration session's work"));
        type(session, "EditA1", QStringLiteral("demo"), true);
        click(session, "ButtonA2");
        snap(session, "13-demo-session.png");
    }
};

// Drops the offscreen platform's notes about raising windows and the
// runtime folder; everything else is passed on.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("does not support raise()")) ||
        text.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(quietMessages);
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a picture of every screen of Orvane 3."));
    parser.addHelpOption();
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("Folder for the pictures."),
                                          QStringLiteral("folder"), QStringLiteral("screenshots"));
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("Print the picture names and stop."));
    const QCommandLineOption strictOption(QStringLiteral("strict"),
                                          QStringLiteral("Exit with status 1 after any warning."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"), QStringLiteral("The screens' language: en (the default), de, fr or es."),
        QStringLiteral("code"), QStringLiteral("en"));
    parser.addOptions({outputOption, listOption, strictOption, languageOption});
    parser.process(application);

    if (parser.isSet(listOption)) {
        for (const Picture& picture : kPictures)
            std::printf("%s\t%s\n", picture.file, picture.shows);
        return 0;
    }

    const QString output = QDir(parser.value(outputOption)).absolutePath();
    if (!QDir().mkpath(output)) {
        warn(QStringLiteral("cannot make the folder %1").arg(output));
        return 1;
    }
    QTemporaryDir working;
    if (!working.isValid()) {
        warn(QStringLiteral("cannot make a temporary working folder"));
        return 1;
    }

    orvane::SeedRandom(20240601);
    orvane::ApplyProgramLook(application);
    const QString language = parser.value(languageOption);
    if (!orvane::ProgramLanguages().contains(language)) {
        warn(QStringLiteral("no language %1; the program speaks %2")
                 .arg(language, orvane::ProgramLanguages().join(QStringLiteral(", "))));
        return 1;
    }
    orvane::InstallTranslations(application, language);
    orvane::SetMessageBoxes(std::make_unique<AnsweringMessageBoxes>());
    orvane::SetEndProgram([] {});

    Tour tour(output, working.path());
    tour.run();
    std::fprintf(stderr, "orvane3-tour: %d of %d pictures saved in %s, %d warnings\n", tour.picturesSaved(),
                 static_cast<int>(std::size(kPictures)), qPrintable(output), tour.warnings());
    if (tour.picturesSaved() == 0)
        return 1;
    return parser.isSet(strictOption) && tour.warnings() > 0 ? 1 : 0;
}
