// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "display_text.h"
#include "entry_fields.h"
#include "session_file.h"
#include "session_lock.h"
#include "supervisor_settings.h"
#include "tvr_b03.h"
#include "tvr_b03_f01_splash.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f04_supervisor.h"
#include "tvr_b03_f05_export.h"
#include "tvr_b03_f06_makesolution.h"
#include "tvr_b03_f07_measurement.h"
#include "tvr_b03_f08_results.h"

#include <QCoreApplication>

#include <initializer_list>

namespace orvane {

bool ResultsFeedbackShown(const std::string& setting) {
    std::string value;
    for (const char c : setting)
        value += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return !(value == "off" || value == "no" || value == "false" || value == "0");
}

QString SaveConflictQuestion(const SaveConflict& conflict) {
    const LockHolder me = ThisProgram();
    const LockInspection lock =
        InspectSessionLock(SessionsFolder(), conflict.reference, me, me.since, ProcessRuns);
    const QString where = lock.state == LockState::HeldByOther && lock.holder
                              ? QCoreApplication::translate("orvane::SaveConflict", " (it is open on %1)")
                                    .arg(LockHolderText(*lock.holder, me.since))
                              : QString();
    return QCoreApplication::translate("orvane::SaveConflict",
                                       "This session was saved elsewhere after you opened it%1.\r\n"
                                       "Saving now replaces that work with yours.\r\nSave your work anyway?")
        .arg(where);
}

ProgramScreens CreateProgramScreens() {
    // The core's messages are marked for translation (display_text.h) and translated here.
    SetSessionMessageReporter([](const std::string& message) {
        InfoBox(QCoreApplication::translate(kDisplayTextContext, message.c_str()));
    });
    SetSaveConflictResolver(
        [](const SaveConflict& conflict) { return ConfirmBox(SaveConflictQuestion(conflict)); });
    ProgramScreens screens;
    screens.FRMSP = new TFRMSP();
    screens.FRMSC = new TFRMSC();
    screens.FRMSU = new TFRMSU();
    screens.FRMEX = new TFRMEX();
    screens.FRMMS = new TFRMMS();
    screens.FRMME = new TFRMME();
    screens.FRMRS = new TFRMRS();
    // Captions of any screen too long for their places in the program's language take a smaller font.
    for (TvrForm* screen :
         std::initializer_list<TvrForm*>{screens.FRMSP, screens.FRMSC, screens.FRMSU, screens.FRMEX,
                                         screens.FRMMS, screens.FRMME, screens.FRMRS})
        screen->fitCaptions();
    // For assessed work the supervisor may hide the library's molar absorptivity.
    screens.FRMRS->SetFeedbackShown(
        ResultsFeedbackShown(ReadInstallationSettings().setting("ResultsFeedback")));
    return screens;
}

} // namespace orvane
