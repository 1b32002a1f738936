// Orvane 3: a teaching simulator for ultraviolet–visible absorption spectroscopy.

#include "program.h"
#include "program_look.h"
#include "random.h"
#include "tvr_b03_f01_splash.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    orvane::SeedRandom(orvane::MillisecondTickCount());
    QApplication application(argc, argv);
    orvane::ApplyProgramLook(application);
    const orvane::ProgramScreens screens = orvane::CreateProgramScreens();
    screens.FRMSP->show();
    return application.exec();
}
