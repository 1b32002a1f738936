// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_identity.h"

#include "text_safety.h"

#ifndef ORVANE_VERSION
#error "ORVANE_VERSION is set by the build from the project version"
#endif

namespace orvane {

std::string ProgramVersion() {
    return ORVANE_VERSION;
}

std::string ProgramCopyright() {
    return "Copyright (C) 2026 The Orvane 3 developers";
}

std::string VersionText(std::string_view program) {
    std::string text(program);
    text += " (Orvane 3) " + ProgramVersion() + "\n";
    text += ProgramCopyright() + "\n";
    text += "License GPLv3+: GNU GPL version 3 or later <";
    text += kProgramLicenceUrl;
    text += ">.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}

CommandLineReading ReadCommandLine(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return {CommandLineRequest::Help, {}};
        if (arg == "--version")
            return {CommandLineRequest::Version, {}};
    }
    if (!args.empty())
        return {CommandLineRequest::Mistake, args.front()};
    return {};
}

std::string CommandLineMistakeText(std::string_view program, std::string_view argument) {
    std::string text(program);
    text += argument.size() > 1 && argument.front() == '-' ? ": unknown option " : ": unexpected argument ";
    text += "'" + VisibleText(argument) + "'\n";
    text += "Try '" + std::string(program) + " --help' for more information.\n";
    return text;
}

std::string AboutText() {
    return FilledText({kAboutText,
                       {ProgramVersion(), ProgramCopyright(), std::string(kProgramLicenceName),
                        std::string(kProgramLicenceSpdx), std::string(kProgramLicenceUrl)}});
}

std::string SimulatorHelpText() {
    return "Usage: orvane3 [--help | --version]\n"
           "A teaching simulator for ultraviolet-visible absorption spectroscopy: students\n"
           "log into a session made by their supervisor, prepare solutions on a simulated\n"
           "bench and measure their spectra on a simulated spectrometer.\n"
           "\n"
           "It works in the folder it is started in, which must hold the Sessions folder;\n"
           "the menu entry runs orvane3-launcher, which chooses that folder. Sessions are\n"
           "made with orvane3-supervisor or on the supervisor screen.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and licence and exit\n"
           "\n"
           "Any other argument is refused: the program says so and exits with status 2.\n";
}

} // namespace orvane
