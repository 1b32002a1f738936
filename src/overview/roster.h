// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class roster: one session per row of a comma-separated file,
//
//     reference,student names[,password]
//
// in UTF-8 (a byte-order mark is skipped), with "\n" or "\r\n" line ends,
// fields in double quotes where they hold commas ("" for a quote inside).
// Spreadsheets in many countries save semicolons instead, and Windows-1252
// text. The file settles the separator by a first line "sep=;", by a heading
// row whose first field is "reference", or by rows that read as a session
// split at one separator only (and none at the other only). Otherwise the
// first row guesses it (more semicolons than commas outside quotes), and a
// row that reads as a session split either way, differently
// ("LAB-01;Surname, Given"), is refused rather than read one way. A file
// without byte-order mark that is not UTF-8 throughout is read as
// Windows-1252.
// Blank lines, lines starting with "#" and a first row whose first field is
// "reference" are skipped. References are turned to upper case as the
// supervisor screen's edit does. A row is refused, never silently changed:
// wrong number of fields, no plain file name, a text longer than the 32 bytes
// a session stores, control characters, bytes that are not UTF-8, or a
// reference that an earlier row already uses.

#include "session_creation.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct RosterEntry {
    int line = 0; // line of the file where the row starts, from 1
    NewSessionHeader header;
    bool passwordGiven = false; // false: header.Password is still to be generated
};

struct RosterProblem {
    int line = 0;
    std::string message;
};

enum class RosterEncoding { Utf8, Windows1252 };

struct Roster {
    std::vector<RosterEntry> entries;    // the good rows, in file order
    std::vector<RosterProblem> problems; // the bad rows, in file order
    char separator = ',';                // as found in the file
    RosterEncoding encoding = RosterEncoding::Utf8;
};

// Windows-1252 text as UTF-8.
std::string Windows1252ToUtf8(std::string_view text);

Roster ParseRoster(std::string_view csv);

// Where random bytes come from (the operating system's generator by default).
using RandomBytesFunction = std::function<void(unsigned char* out, std::size_t size)>;

// A password easy to read out and type: two groups of four characters from
// lower-case letters and digits without the look-alikes l, o, 0 and 1, e.g.
// "k7wd-3hmq" (40 bits).
std::string GenerateReadablePassword(const RandomBytesFunction& randomBytes);

// Gives every entry without a password a generated one.
void FillMissingPasswords(Roster& roster, const RandomBytesFunction& randomBytes);

} // namespace orvane
