// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_start.h"

#include "program.h"
#include "program_identity.h"
#include "program_language.h"
#include "program_look.h"
#include "random.h"
#include "session_lock.h"
#include "spectral_library.h"
#include "supervisor_settings.h"
#include "teaching_instrument.h"
#include "tvr_b03_f01_splash.h"
#include "tvr_form.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <string>
#include <vector>

namespace orvane {

int RunSimulator(int argc, char* argv[], const StartupHook& splashShown) {
    // --help and --version answer before any display is needed; the program
    // takes no other argument (Qt's own options included) and says so, with
    // the exit status of wrong use, before it needs a display.
    const CommandLineReading line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.request) {
    case CommandLineRequest::Help:
        std::fputs(SimulatorHelpText().c_str(), stdout);
        return 0;
    case CommandLineRequest::Version:
        std::fputs(VersionText("orvane3").c_str(), stdout);
        return 0;
    case CommandLineRequest::Mistake:
        std::fputs(CommandLineMistakeText("orvane3", line.mistake).c_str(), stderr);
        return kCommandLineMistakeStatus;
    case CommandLineRequest::Run:
        break;
    }
    int qtArgc = 1;
    SeedRandom(MillisecondTickCount());
    // The spectral library's edition and the language are installation
    // settings beside the supervisor's login, read only from a file students
    // cannot change.
    const SettingsReading installation = ReadInstallationSettings();
    UseSpectralEdition(
        ParseSpectralEdition(installation.setting("SpectralEdition")).value_or(SpectralEdition::Standard));
    // So is the instrument: the specified one, or the teaching one with its imperfections.
    UseInstrument(
        ParseInstrumentKind(installation.setting("Instrument")).value_or(InstrumentKind::Specified));
    // A look of high contrast, for students who need it, is an installation setting too.
    UseContrastLook(ParseContrastLook(installation.setting("Contrast")).value_or(ContrastLook::Standard));
    QApplication application(qtArgc, argv);
    ApplyProgramLook(application);
    // The language the supervisor chose, else the desktop's; the texts are
    // translated as the screens are built.
    InstallTranslations(application,
                        ChooseLanguage(installation.setting("Language"), QLocale::system().uiLanguages()));
    const ProgramScreens screens = CreateProgramScreens();
    screens.FRMSP->show();
    if (splashShown)
        splashShown(application);
    const int status = application.exec();
    // A lock left behind would make the next login ask whether the session is in use.
    DropSessionLock();
    return status;
}

} // namespace orvane
