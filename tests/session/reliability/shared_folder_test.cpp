// SPDX-License-Identifier: GPL-3.0-or-later
// One Sessions folder shared by a class: files that are no regular files never
// block, modes and groups survive a save, folders that refuse a rename still
// take a save in place, killed saves leave nothing behind for long, and two
// programs on one session never undo each other's work unasked.

#include "child_process.h"
#include "file_contents.h"
#include "scratch_folders.h"
#include "session_creation.h"
#include "session_fixtures.h"
#include "session_lock.h"
#include "student_login.h"
#include "whole_file.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

using namespace orvane::testing;
namespace fs = std::filesystem;

// Runs `body` in a child process that a blocked system call cannot keep
// waiting for longer than five seconds; its exit code, or 100 + the signal.
int InChild(const std::function<int()>& body) {
    return testing::InChild(body, 5);
}

// Ids of users that exist nowhere: only the file system knows them.
constexpr uid_t kStudent = 4242;
constexpr uid_t kTeacher = 4343;
constexpr gid_t kClass = 4444;

bool Root() {
    return ::geteuid() == 0;
}

// Drops root for the rest of a child's life.
bool BecomeUser(uid_t user, gid_t group) {
    const gid_t groups[] = {group};
    return ::setgroups(1, groups) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
}

unsigned ModeOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// --- Nothing waits on a file that is no regular file -----------------------

struct NotRegularCase {
    const char* name;
    std::function<int(const fs::path& sessions)> body; // 0: refused without blocking
};

class NotRegular : public ::testing::TestWithParam<NotRegularCase> {};

TEST_P(NotRegular, IsRefusedWithoutWaiting) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder.sessions() / "REF.tvr").c_str(), 0666), 0);
    EXPECT_EQ(InChild([&] { return GetParam().body(folder.sessions()); }), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotRegular,
    ::testing::Values(
        NotRegularCase{"OpenRegularFile",
                       [](const fs::path& s) {
                           return OpenRegularFile(s / "REF.tvr").status == OpenStatus::NotRegular ? 0 : 1;
                       }},
        NotRegularCase{"SessionLoad",
                       [](const fs::path& s) {
                           auto record = FreshRecord("KEEP");
                           const bool refused = ReadSessionFile(s, "REF", *record) == LoadStatus::NotRegular;
                           return refused && record->SessionReference == "KEEP" ? 0 : 1;
                       }},
        NotRegularCase{"StudentLogin",
                       [](const fs::path& s) {
                           auto memory = FreshRecord("REF");
                           return CheckStudentLogin(s, "REF", "", *memory).outcome ==
                                          StudentLoginOutcome::FileUnreadable
                                      ? 0
                                      : 1;
                       }},
        NotRegularCase{"ReadWholeText",
                       [](const fs::path& s) {
                           std::string text = "kept";
                           return ReadRegularFile(s / "REF.tvr", 100, text) == OpenStatus::NotRegular &&
                                          text == "kept"
                                      ? 0
                                      : 1;
                       }}),
    [](const ::testing::TestParamInfo<NotRegularCase>& info) { return std::string(info.param.name); });

// --- Modes and groups ---------------------------------------------------------

struct ModeCase {
    const char* name;
    bool exists;     // a file is there before the save
    unsigned before; // its mode
    mode_t umask;
    unsigned after; // the mode after the save
};

class SavedMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SavedMode, NewFilesFollowTheUmaskReplacedOnesKeepTheirMode) {
    ScratchFolder folder;
    const ModeCase& c = GetParam();
    const fs::path file = folder.sessions() / "MODE.tvr";
    if (c.exists) {
        ASSERT_TRUE(SaveSessionFile(folder.sessions(), *FreshRecord("MODE")));
        ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
    }
    const mode_t old = ::umask(c.umask);
    const bool saved = SaveSessionFile(folder.sessions(), *FreshRecord("MODE"));
    ::umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ModeOf(file), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedMode,
                         ::testing::Values(ModeCase{"NewUmask022", false, 0, 022, 0644},
                                           ModeCase{"NewUmask027", false, 0, 027, 0640},
                                           ModeCase{"NewUmask007", false, 0, 007, 0660},
                                           ModeCase{"NewUmask077", false, 0, 077, 0600},
                                           ModeCase{"AdministratorsChmod600", true, 0600, 022, 0600},
                                           ModeCase{"ClassGroupWritable", true, 0660, 077, 0660},
                                           ModeCase{"ReadOnlyForOthers", true, 0644, 077, 0644}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SavedGroup, AReplacedFileKeepsItsGroup) {
    if (!Root())
        GTEST_SKIP() << "giving a file another group needs root";
    ScratchFolder folder;
    const fs::path file = folder.sessions() / "GROUP.tvr";
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *FreshRecord("GROUP")));
    ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), kClass), 0);
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *FreshRecord("GROUP")));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, kClass);
}

TEST(OwnerOnlyFile, ASecretIsReadableByItsOwnerOnlyWhateverTheUmask) {
    ScratchFolder folder;
    const mode_t old = ::umask(0);
    ReplaceOptions options;
    options.ownerOnly = true;
    const bool written = ReplaceFileWhole(folder.path() / "secret.txt", "pw", options).ok();
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(folder.path() / "secret.txt"), 0600u);
}

// --- Folders that refuse a rename -----------------------------------------------

struct RefusingFolderCase {
    const char* name;
    unsigned folderMode;
    uid_t fileOwner; // of the session file (the writer is kStudent)
    unsigned fileMode;
    bool saves;
};

class RefusingFolder : public ::testing::TestWithParam<RefusingFolderCase> {};

TEST_P(RefusingFolder, RewritesTheFileInPlaceWhereItMayBeWritten) {
    if (!Root())
        GTEST_SKIP() << "files of several users need root to set up";
    const RefusingFolderCase& c = GetParam();
    ScratchFolder folder;
    const fs::path file = folder.sessions() / "SHARED.tvr";
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *FreshRecord("SHARED")));
    const auto before = ReadBytes(file);
    ASSERT_EQ(::chown(file.c_str(), c.fileOwner, kClass), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
    ASSERT_EQ(::chown(folder.sessions().c_str(), kTeacher, kClass), 0);
    ASSERT_EQ(::chmod(folder.sessions().c_str(), c.folderMode), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);

    auto newer = FreshRecord("SHARED");
    newer->StockWeight[1] = 42.0f;
    const int result = InChild([&] {
        if (!BecomeUser(kStudent, kClass))
            return 10;
        const ReplaceOutcome outcome = WriteSessionFile(folder.sessions(), *newer);
        if (outcome.ok() != c.saves)
            return 1;
        return 0;
    });
    EXPECT_EQ(result, 0);
    std::vector<std::uint8_t> expected(kSessionFileSize);
    WriteSessionImage(c.saves ? *newer : *FreshRecord("SHARED"), expected.data());
    EXPECT_EQ(ReadBytes(file), c.saves ? expected : before);
    // Nothing is left behind either way.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.sessions()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusingFolder,
    ::testing::Values(
        // A sticky class folder: another user's file cannot be renamed over, but may be written.
        RefusingFolderCase{"StickyFolderTeachersFile", 01770, kTeacher, 0660, true},
        // A folder the student may not write, holding a file they may.
        RefusingFolderCase{"ReadOnlyFolderWritableFile", 0750, kTeacher, 0660, true},
        RefusingFolderCase{"ReadOnlyFolderReadOnlyFile", 0750, kTeacher, 0640, false},
        RefusingFolderCase{"StickyFolderReadOnlyFile", 01770, kTeacher, 0640, false}),
    [](const ::testing::TestParamInfo<RefusingFolderCase>& info) { return std::string(info.param.name); });

TEST(ClassFolder, ANewSessionThereIsWritableByTheClassWhateverTheUmask) {
    ScratchFolder folder;
    ASSERT_EQ(::chmod(folder.sessions().c_str(), 02770), 0);
    const mode_t old = ::umask(022);
    const bool saved = SaveSessionFile(folder.sessions(), *FreshRecord("CLASS"));
    const BatchCreation roster = CreateSessionFiles(folder.sessions(), {{"R1", "", "Ann"}});
    ::umask(old);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(roster.ok);
    EXPECT_EQ(ModeOf(folder.sessions() / "CLASS.tvr"), 0664u);
    EXPECT_EQ(ModeOf(folder.sessions() / "R1.tvr"), 0664u);
    // Outside a class's folder the umask alone decides.
    ASSERT_EQ(::chmod(folder.sessions().c_str(), 0755), 0);
    ::umask(022);
    const bool privateSave = SaveSessionFile(folder.sessions(), *FreshRecord("OWN"));
    ::umask(old);
    ASSERT_TRUE(privateSave);
    EXPECT_EQ(ModeOf(folder.sessions() / "OWN.tvr"), 0644u);
}

TEST(ClassFolder, ASessionTheTeacherMadeIsSavedByItsStudent) {
    if (!Root())
        GTEST_SKIP() << "a teacher and a student need root to set up";
    ScratchFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(folder.sessions().c_str(), kTeacher, kClass), 0);
    ASSERT_EQ(::chmod(folder.sessions().c_str(), 03770), 0);
    // The teacher makes the session with the usual umask, as the guide's layout has it.
    ASSERT_EQ(InChild([&] {
                  if (!BecomeUser(kTeacher, kClass))
                      return 10;
                  ::umask(022);
                  return SaveSessionFile(folder.sessions(), *FreshRecord("ALICE")) ? 0 : 1;
              }),
              0);
    auto work = FreshRecord("ALICE");
    work->StockWeight[1] = 12.5f;
    EXPECT_EQ(InChild([&] {
                  if (!BecomeUser(kStudent, kClass))
                      return 10;
                  return WriteSessionFile(folder.sessions(), *work).status == ReplaceStatus::WrittenInPlace
                             ? 0
                             : 1;
              }),
              0);
    auto loaded = FreshRecord("X");
    ASSERT_TRUE(LoadSessionFile(folder.sessions(), "ALICE", *loaded));
    EXPECT_EQ(loaded->StockWeight[1], 12.5f);
}

// --- Leftovers of killed saves --------------------------------------------------

void Backdate(const fs::path& file, int seconds) {
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - seconds;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

TEST(Leftovers, ASessionsNextSaveRemovesItsOwnOldTemporaryFilesOnly) {
    ScratchFolder folder;
    const fs::path sessions = folder.sessions();
    const auto make = [&](const std::string& name, int age) {
        WriteBytes(sessions / name, std::vector<std::uint8_t>(100, 1));
        Backdate(sessions / name, age);
    };
    make(".LEFT.tvr.a1B2c3", 600);  // killed ten minutes ago: goes
    make(".LEFT.tvr.Zz9Yy8", 3600); // goes
    make(".LEFT.tvr.young1", 5);    // may be a save running elsewhere: stays
    make(".OTHER.tvr.a1B2c3", 600); // another session's: stays
    make(".LEFT.tvr.toolong7", 600);
    make("LEFT.tvr.a1B2c3", 600);

    fs::current_path(folder.path());
    Session() = *FreshRecord("LEFT");
    ForgetSessionFile();
    ASSERT_TRUE(SaveSession());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(sessions))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".LEFT.tvr.toolong7", ".LEFT.tvr.young1", ".OTHER.tvr.a1B2c3",
                                               "LEFT.tvr", "LEFT.tvr.a1B2c3"}));
    fs::current_path(fs::temp_directory_path());
}

// --- Two programs, one session ---------------------------------------------------

// Each side is a real process of its own (its own lock holder and its own
// remembered file stamp), working on one Sessions folder.
class TwoComputers : public ::testing::Test {
protected:
    void SetUp() override {
        fs::current_path(m_folder.path());
        auto record = FreshRecord("PAIR");
        ASSERT_TRUE(SaveSessionFile(SessionsFolder(), *record));
    }
    void TearDown() override { fs::current_path(fs::temp_directory_path()); }

    // Logs in to PAIR in this process as the session screen does.
    static bool LogIn() {
        StudentLogin login = CheckStudentLogin(SessionsFolder(), "PAIR", "", Session());
        if (login.outcome != StudentLoginOutcome::Admitted)
            return false;
        AdmitStudent(std::move(login));
        return true;
    }

    ScratchFolder m_folder;
};

TEST_F(TwoComputers, TheLaterSaveAsksBeforeItUndoesTheOtherOnesWork) {
    // B opens the session first and keeps it open.
    ASSERT_TRUE(LogIn());
    int asked = 0;
    bool answer = false;
    SetSaveConflictResolver([&](const SaveConflict& conflict) {
        ++asked;
        EXPECT_EQ(conflict.reference, "PAIR");
        return answer;
    });

    // A, another program, opens it too, measures and saves.
    const int a = InChild([] {
        if (!LogIn())
            return 1;
        Session().StockWeight[1] = 11.0f;
        Session().StockPrepared[1] = true;
        return SaveSession() ? 0 : 2;
    });
    ASSERT_EQ(a, 0);
    const auto afterA = ReadBytes(SessionsFolder() / "PAIR.tvr");

    // B logs out: its save would put the file back to before A's work.
    Session().StockWeight[2] = 22.0f;
    EXPECT_FALSE(SaveSession());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadBytes(SessionsFolder() / "PAIR.tvr"), afterA);

    // Told, the student may still choose their own work.
    answer = true;
    EXPECT_TRUE(SaveSession());
    EXPECT_EQ(asked, 2);
    auto onDisk = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadSessionFile(SessionsFolder(), "PAIR", *onDisk));
    EXPECT_EQ(onDisk->StockWeight[2], 22.0f);
    // From then on B's own saves go through unasked.
    EXPECT_TRUE(SaveSession());
    EXPECT_EQ(asked, 2);
    SetSaveConflictResolver(nullptr);
}

TEST_F(TwoComputers, WithoutAnotherSaveNothingIsAskedAndWithoutAResolverNothingIsOverwritten) {
    ASSERT_TRUE(LogIn());
    SetSaveConflictResolver(nullptr);
    EXPECT_TRUE(SaveSession());
    EXPECT_TRUE(SaveSession());
    ASSERT_EQ(InChild([] { return LogIn() && SaveSession() ? 0 : 1; }), 0);
    const auto afterOther = ReadBytes(SessionsFolder() / "PAIR.tvr");
    EXPECT_FALSE(SaveSession());
    EXPECT_EQ(ReadBytes(SessionsFolder() / "PAIR.tvr"), afterOther);
}

TEST_F(TwoComputers, AFileRemovedSinceIsWrittenAgain) {
    ASSERT_TRUE(LogIn());
    fs::remove(SessionsFolder() / "PAIR.tvr");
    SetSaveConflictResolver([](const SaveConflict&) {
        ADD_FAILURE() << "asked";
        return false;
    });
    EXPECT_TRUE(SaveSession());
    EXPECT_TRUE(fs::exists(SessionsFolder() / "PAIR.tvr"));
    SetSaveConflictResolver(nullptr);
}

TEST_F(TwoComputers, TheSecondProgramFindsTheFirstOnesLockUntilItEnds) {
    const LockHolder first = ThisProgram();
    ASSERT_EQ(TakeSessionLock(SessionsFolder(), "PAIR", first, false), LockResult::Taken);
    // Another process on this computer: the lock is held by a program that runs.
    EXPECT_EQ(
        InChild([] {
            LockInspection found;
            const LockResult result = TakeSessionLock(SessionsFolder(), "PAIR", ThisProgram(), false, &found);
            return result == LockResult::HeldByOther && found.holder && found.holder->process == ::getppid()
                       ? 0
                       : 1;
        }),
        0);
    // A program that ended without releasing its lock leaves a stale one, taken over silently.
    const pid_t ended = ::fork();
    if (ended == 0) {
        const LockHolder holder = ThisProgram();
        ReleaseSessionLock(SessionsFolder(), "PAIR", first);
        ::_exit(TakeSessionLock(SessionsFolder(), "PAIR", holder, false) == LockResult::Taken ? 0 : 1);
    }
    int status = 0;
    ::waitpid(ended, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(TakeSessionLock(SessionsFolder(), "PAIR", first, false), LockResult::Taken);
    ReleaseSessionLock(SessionsFolder(), "PAIR", first);
    EXPECT_FALSE(fs::exists(SessionLockPath(SessionsFolder(), "PAIR")));
}

} // namespace
} // namespace orvane
