// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an administrator wants to know of a working folder that a class
// shares: whether the supervisor login is protected, whether the Sessions
// folder is there and open to the class as it should be, and what lies in it
// (leftovers of killed saves, sessions in use, files with unsafe modes,
// sessions whose names no student can type). Each finding says how to fix it.

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

struct FolderFinding {
    bool problem = false;    // false: worth knowing, but safe
    bool unverified = false; // what makes the folder safe cannot be seen from this computer
    std::string what;
    std::string fix; // empty for a note that needs nothing done
};

// Examines the working folder `work` (with its Sessions folder) at `now`. The
// supervisor settings are read as the program reads them, from the current
// folder and the system-wide file.
std::vector<FolderFinding> CheckWorkingFolder(const std::filesystem::path& work, std::time_t now);

} // namespace orvane
