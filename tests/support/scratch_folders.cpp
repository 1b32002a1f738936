// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch_folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace orvane::testing {

namespace fs = std::filesystem;

namespace {

// Gives the owner every right on `folder` and the folders below it, so that
// nothing a test locked stops the clean-up.
void OpenUp(const fs::path& folder) {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::directory_iterator entry(folder, ignored), end; !ignored && entry != end;
         entry.increment(ignored)) {
        if (entry->symlink_status(ignored).type() == fs::file_type::directory)
            OpenUp(entry->path());
    }
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "orvane-test-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder in " + fs::temp_directory_path().string());
    m_path = name;
    // Open to others as any new folder is under the umask (mkdtemp makes it
    // the owner's only): tests run as other users work in it too.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    fs::permissions(m_path, static_cast<fs::perms>(0777 & ~mask));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    OpenUp(m_path);
    fs::remove_all(m_path, ignored);
}

ScratchFolder::ScratchFolder() {
    fs::create_directories(sessions());
}

WorkingFolder::WorkingFolder() : m_previous(fs::current_path()) {
    fs::current_path(path());
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
}

} // namespace orvane::testing
