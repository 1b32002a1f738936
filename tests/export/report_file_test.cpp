// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_contents.h"
#include "report_file.h"
#include "scratch_folders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;

// Runs WriteFileWhole against a real temporary folder and judges it by three things: the result it
// returns, the bytes then found at the target, and the names left in the folder. The fixture gives
// the tests that folder, and its sorted listing makes a leftover working file show up as an extra
// name. Several tests first change something the whole process shares, such as the working folder,
// the umask or the file size limit, and put it back after the call.
class WriteFileWholeTest : public ::testing::Test {
protected:
    // Names in the folder, to see that nothing was left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        // A directory iterator gives no fixed order, so the names are sorted before they are
        // compared. It does not descend: a nested tree shows as its top folder alone.
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TemporaryFolder m_scratch;
    // Members are initialised in declaration order, and this one reads m_scratch, so it has to
    // stay below it.
    const fs::path m_folder = m_scratch.path();
};

TEST_F(WriteFileWholeTest, WritesTheBytesExactly) {
    // The length 9 is passed because the text holds a zero byte; without it the string would end
    // after the first five bytes.
    const std::string bytes = std::string("a,b\r\n\0\xff\r\n", 9);
    const fs::path target = m_folder / "export.csv";
    ASSERT_EQ(WriteFileWhole(target.string(), bytes), FileWriteResult::Written);
    EXPECT_EQ(ReadText(target), bytes);
    EXPECT_EQ(entries(), std::vector<std::string>{"export.csv"});
}

TEST_F(WriteFileWholeTest, ReplacesAnExistingFileAndKeepsItsPermissions) {
    const fs::path target = m_folder / "old.txt";
    // The old content is far longer than the new, so a write that failed to shorten the file would
    // leave a tail of x. The unnamed stream closes at the end of the statement, before the mode is
    // changed.
    std::ofstream(target) << std::string(5000, 'x');
    ::chmod(target.c_str(), 0640);
    ASSERT_EQ(WriteFileWhole(target.string(), "short"), FileWriteResult::Written);
    EXPECT_EQ(ReadText(target), "short");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), std::vector<std::string>{"old.txt"});
}

TEST_F(WriteFileWholeTest, ARelativeNameLandsInTheWorkingFolder) {
    const fs::path previous = fs::current_path();
    fs::current_path(m_folder);
    const FileWriteResult result = WriteFileWhole("plain.csv", "x");
    // The working folder belongs to the process, so it is restored before the assertion, which may
    // leave the test early.
    fs::current_path(previous);
    ASSERT_EQ(result, FileWriteResult::Written);
    EXPECT_EQ(ReadText(m_folder / "plain.csv"), "x");
}

TEST_F(WriteFileWholeTest, AMissingFolderOrAFolderAsTargetCannotBeCreated) {
    EXPECT_EQ(WriteFileWhole((m_folder / "missing" / "export.csv").string(), "x"),
              FileWriteResult::CannotCreate);
    fs::create_directory(m_folder / "folder.csv");
    EXPECT_EQ(WriteFileWhole((m_folder / "folder.csv").string(), "x"), FileWriteResult::CannotCreate);
    EXPECT_EQ(WriteFileWhole("", "x"), FileWriteResult::CannotCreate);
    EXPECT_EQ(entries(), std::vector<std::string>{"folder.csv"});
}

TEST_F(WriteFileWholeTest, AReadOnlyFileIsNotReplaced) {
    const fs::path target = m_folder / "locked.csv";
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0444);
    // The super-user may write any file: the writer runs as nobody then.
    const pid_t child = ::fork();
    if (child == 0) {
        // Giving up root cannot be undone, hence the child process. The folder is handed to the
        // new user so that a refusal comes from the file's mode and not from the folder's. The
        // group goes first, since after setuid the process may no longer change it. Exit code 10
        // marks a failed setup, 1 a wrong result. Leaving through _exit skips destructors, so the
        // child does not remove the parent's folder.
        if (::geteuid() == 0 &&
            (::chown(m_folder.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(10);
        int error = 0;
        const bool refused = WriteFileWhole(target.string(), "new", &error) == FileWriteResult::CannotCreate;
        // The cause is named: the file may not be changed, not a missing folder.
        ::_exit(refused && error == EACCES ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadText(target), "old");
}

TEST_F(WriteFileWholeTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsMode) {
    const fs::path target = m_folder / "report.csv";
    // Mask 077 clears the group and other bits, which leaves 0600 on the new file. The second
    // write runs under the old mask and has to keep 0640.
    const mode_t old = ::umask(077);
    ASSERT_EQ(WriteFileWhole(target.string(), "first"), FileWriteResult::Written);
    ::umask(old);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::chmod(target.c_str(), 0640);
    ASSERT_EQ(WriteFileWhole(target.string(), "second"), FileWriteResult::Written);
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The whole path is used: a long path works; a file name over the system's
// limit fails at the final step and leaves nothing behind.
TEST_F(WriteFileWholeTest, LongPathsAreUsedWhole) {
    fs::path deep = m_folder;
    // Six folders of 60 characters and a name of 204 make a path of over 500, while each single
    // part stays below 255.
    for (int i = 0; i < 6; ++i)
        deep /= std::string(60, static_cast<char>('a' + i));
    fs::create_directories(deep);
    const fs::path target = deep / (std::string(200, 'r') + ".csv");
    ASSERT_GT(target.string().size(), 255u);
    ASSERT_EQ(WriteFileWhole(target.string(), "long"), FileWriteResult::Written);
    EXPECT_EQ(ReadText(target), "long");

    const fs::path tooLong = m_folder / (std::string(300, 'n') + ".csv");
    EXPECT_EQ(WriteFileWhole(tooLong.string(), "x"), FileWriteResult::CannotWrite);
    EXPECT_EQ(entries(),
              std::vector<std::string>{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"});
}

// A write that runs out of room (here the process's file size limit) leaves no
// partial file and the old report untouched.
TEST_F(WriteFileWholeTest, AFailedWriteLeavesNoPartialFile) {
    const fs::path target = m_folder / "export.csv";
    std::ofstream(target) << "previous report";
    const std::string big(1 << 20, 'z');

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that WriteFileWhole can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered, so it can be raised again without privileges. The checks
    // wait until it is back, as the limit holds for the test program's own output files too.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteResult result = WriteFileWhole(target.string(), big);
    const FileWriteResult fresh = WriteFileWhole((m_folder / "new.csv").string(), big);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, FileWriteResult::CannotWrite);
    EXPECT_EQ(fresh, FileWriteResult::CannotWrite);
    EXPECT_EQ(ReadText(target), "previous report");
    EXPECT_EQ(entries(), std::vector<std::string>{"export.csv"});
}

TEST_F(WriteFileWholeTest, ASymbolicLinkIsFollowed) {
    const fs::path real = m_folder / "real.csv";
    std::ofstream(real) << "old";
    fs::create_symlink(real, m_folder / "link.csv");
    ASSERT_EQ(WriteFileWhole((m_folder / "link.csv").string(), "new"), FileWriteResult::Written);
    EXPECT_EQ(ReadText(real), "new");
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.csv"));
}

} // namespace
} // namespace orvane
