// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders of a test's own under the system's temporary folder, removed with
// all they hold when the test ends.

#include <filesystem>

namespace orvane::testing {

// A new, empty folder with a name no other test uses. Everything in it goes
// when it does, folders the test made read-only included.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A temporary folder holding an empty Sessions folder, laid out like the
// programs' working folder.
class ScratchFolder : public TemporaryFolder {
public:
    ScratchFolder();
    std::filesystem::path sessions() const { return path() / "Sessions"; }
};

// A scratch folder that is the current folder while it lives, as the working
// folder is for the programs; the folder current before comes back after.
class WorkingFolder : public ScratchFolder {
public:
    WorkingFolder();
    ~WorkingFolder();

private:
    std::filesystem::path m_previous;
};

} // namespace orvane::testing
