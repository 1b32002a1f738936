// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs say about themselves: the version, the copyright and
// licence lines (shown by --version and in the About box), and the reading of
// the few command-line options every program of the package answers.

#include "display_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The release, "1.01".
std::string ProgramVersion();

// "Copyright (C) 2026 The Orvane 3 developers".
std::string ProgramCopyright();

// The licence in a few words, its SPDX identifier and where its text is.
inline constexpr std::string_view kProgramLicenceName = "GNU General Public License, version 3 or later";
inline constexpr std::string_view kProgramLicenceSpdx = "GPL-3.0-or-later";
inline constexpr std::string_view kProgramLicenceUrl = "https://www.gnu.org/licenses/gpl-3.0.html";

// The --version text of `program` in the GNU form: name and version,
// copyright, licence, and the no-warranty line.
std::string VersionText(std::string_view program);

// What a command line asks for. The first of --help, -h or --version
// wins wherever it stands; otherwise any argument at all is a mistake (the
// program takes none), reported with the first one given.
enum class CommandLineRequest { Run, Help, Version, Mistake };
struct CommandLineReading {
    CommandLineRequest request = CommandLineRequest::Run;
    std::string mistake; // the first argument the program does not take
    bool operator==(const CommandLineReading&) const = default;
};
CommandLineReading ReadCommandLine(const std::vector<std::string>& args);
// The exit status after such a mistake: wrong use, as every program of the package.
inline constexpr int kCommandLineMistakeStatus = 2;

// What `program` says on standard error about an argument it does not take:
// "orvane3: unknown option --verison" and where help is, the argument
// shown as text (control characters made visible).
std::string CommandLineMistakeText(std::string_view program, std::string_view argument);

// The About box: name, version, what it is, copyright, licence and
// credits, lines separated by "\n": kAboutText with %1 the version, %2 the
// copyright line, %3 the licence's name, %4 its SPDX identifier and %5 the
// address of its text (the About box says it in the program's language).
std::string AboutText();
inline constexpr const char* kAboutText =
    ORVANE_TEXT("CoreMessages", "Orvane 3, version %1\n"
                                "A teaching simulator for ultraviolet-visible absorption spectroscopy.\n\n"
                                "%2\n"
                                "Licensed under the %3 (%4):\n"
                                "you may share and change it under its terms. It comes with NO WARRANTY.\n"
                                "%5\n\n"
                                "Built with Qt, libsodium and libxlsxwriter.\n"
                                "Fonts: Tahoma from Wine, Liberation Sans, DejaVu Sans.\n"
                                "Press F1 on any screen for the \"Getting Started\" guide.\n");

// The --help text of the simulator itself.
std::string SimulatorHelpText();

} // namespace orvane
