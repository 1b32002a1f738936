// SPDX-License-Identifier: GPL-3.0-or-later
// A class's folder in the guide's layout (working folder the teacher's,
// Sessions 3770 the teacher's and the class's) against a student who plants
// links, makes a supervisor login of their own, or saves at the very moment
// another does, and against a save cut short halfway through a rewrite in
// place. Each student is a child process with a user id of its own.

#include "child_process.h"
#include "file_contents.h"
#include "password.h"
#include "random.h"
#include "scratch_folders.h"
#include "session_creation.h"
#include "session_fixtures.h"
#include "session_lock.h"
#include "student_login.h"
#include "supervisor_settings.h"
#include "whole_file.h"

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

// Ids of users that exist nowhere: only the file system knows them.
constexpr uid_t kTeacher = 4343;
constexpr uid_t kStudentA = 4242;
constexpr uid_t kStudentB = 4245;
constexpr gid_t kClass = 4444;

bool BecomeUser(uid_t user, gid_t group) {
    const gid_t groups[] = {group};
    return ::setgroups(1, groups) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
}

// Runs `body` as `user` of the class in a child; its exit code.
int AsUser(uid_t user, const std::function<int()>& body) {
    return InChild(
        [&] {
            if (!BecomeUser(user, kClass))
                return 90;
            ::umask(022);
            return body();
        },
        60);
}

// The guide's layout, with one session per student made by the teacher.
class GuideLayout : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a teacher and students need root to set up";
        ASSERT_EQ(::chmod(m_folder.path().c_str(), 0755), 0);
        ASSERT_EQ(::chown(m_folder.path().c_str(), kTeacher, kTeacher), 0);
        ASSERT_EQ(::chown(sessions().c_str(), kTeacher, kClass), 0);
        ASSERT_EQ(::chmod(sessions().c_str(), 03770), 0);
        ASSERT_EQ(AsUser(kTeacher,
                         [&] {
                             return SaveSessionFile(sessions(), *FreshRecord("B")) &&
                                            SaveSessionFile(sessions(), *FreshRecord("C"))
                                        ? 0
                                        : 1;
                         }),
                  0);
    }

    fs::path sessions() const { return m_folder.sessions(); }
    fs::path work() const { return m_folder.path(); }

    ScratchFolder m_folder;
};

// --- A planted lock never makes a login write another file -----------------------

struct PlantedLockCase {
    const char* name;
    // Plants Sessions/.~lock.B.tvr# (as root, standing in for student A); the
    // file that must not change.
    std::function<fs::path(const fs::path& work, const fs::path& sessions)> plant;
};

class PlantedLock : public GuideLayout, public ::testing::WithParamInterface<PlantedLockCase> {};

TEST_P(PlantedLock, TheLoginTakesItOverWithoutWritingThroughIt) {
    const fs::path lock = SessionLockPath(sessions(), "B");
    const fs::path victim = GetParam().plant(work(), sessions());
    const auto before = ReadBytes(victim);
    EXPECT_EQ(AsUser(kStudentB,
                     [&] {
                         // Asked whether to open a session in use, the student says yes.
                         const LockHolder me = ThisProgram();
                         const LockResult first = TakeSessionLock(sessions(), "B", me, false);
                         const LockResult taken = first == LockResult::HeldByOther
                                                      ? TakeSessionLock(sessions(), "B", me, true)
                                                      : first;
                         return taken == LockResult::CannotReplace ? 0 : 1;
                     }),
              0);
    EXPECT_EQ(ReadBytes(victim), before);
    ::unlink(lock.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedLock,
    ::testing::Values(PlantedLockCase{"SymbolicLinkToTheStudentsPrivateFile",
                                      [](const fs::path& work, const fs::path& sessions) {
                                          const fs::path home = work / "home-b";
                                          fs::create_directory(home);
                                          WriteText(home / "precious.txt", "mine");
                                          ::chown(home.c_str(), kStudentB, kStudentB);
                                          ::chown((home / "precious.txt").c_str(), kStudentB, kStudentB);
                                          ::chmod((home / "precious.txt").c_str(), 0600);
                                          const fs::path lock = SessionLockPath(sessions, "B");
                                          ::symlink((home / "precious.txt").c_str(), lock.c_str());
                                          ::lchown(lock.c_str(), kStudentA, kClass);
                                          return home / "precious.txt";
                                      }},
                      PlantedLockCase{"HardLinkToAnotherStudentsSession",
                                      [](const fs::path&, const fs::path& sessions) {
                                          const fs::path lock = SessionLockPath(sessions, "B");
                                          ::link((sessions / "C.tvr").c_str(), lock.c_str());
                                          return sessions / "C.tvr";
                                      }}),
    [](const ::testing::TestParamInfo<PlantedLockCase>& info) { return std::string(info.param.name); });

TEST_F(GuideLayout, AStaleLockTheStudentMayNotReplaceIsReportedNotIgnored) {
    // A's program ended on this computer long ago; its lock is A's alone.
    const fs::path lock = SessionLockPath(sessions(), "B");
    ASSERT_EQ(AsUser(kStudentA,
                     [&] {
                         LockHolder gone = ThisProgram();
                         gone.process = 999'999'999;
                         gone.since -= 60;
                         return CreateNewFile(lock, FormatLockHolder(gone), false);
                     }),
              0);
    ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
    EXPECT_EQ(AsUser(kStudentB,
                     [&] {
                         return TakeSessionLock(sessions(), "B", ThisProgram(), false) ==
                                        LockResult::CannotReplace
                                    ? 0
                                    : 1;
                     }),
              0);
}

TEST_F(GuideLayout, AReplacedSessionNeverTakesTheModeOfALinkPlantedInItsPlace) {
    for (const unsigned mode : {0600u, 0777u}) {
        const fs::path target = work() / "elsewhere.bin";
        WriteText(target, "not a session");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        const fs::path planted = sessions() / "LINKED.tvr";
        ASSERT_EQ(::symlink(target.c_str(), planted.c_str()), 0);
        ASSERT_EQ(AsUser(kTeacher,
                         [&] {
                             return CreateSessionFile(sessions(), {"LINKED", "", "Ann"}) ? 0 : 1;
                         }),
                  0);
        const EntryInfo made = ExamineEntry(planted);
        EXPECT_EQ(made.kind, EntryKind::Regular) << mode;
        EXPECT_EQ(made.mode, 0664u) << mode;
        EXPECT_EQ(ReadText(target), "not a session") << mode;
        fs::remove(planted);
        fs::remove(target);
    }
}

// --- Trusted settings govern only their owner's Sessions folder ---------------------

TEST_F(GuideLayout, AStudentsOwnLoginBesideALinkToTheClassFolderIsRefused) {
    const fs::path own = work() / "own";
    fs::create_directory(own);
    ASSERT_EQ(::chown(own.c_str(), kStudentA, kClass), 0);
    const int result = AsUser(kStudentA, [&] {
        if (::chdir(own.c_str()) != 0 || ::symlink(sessions().c_str(), "Sessions") != 0)
            return 2;
        SupervisorSettings mine{"EVIL", HashSettingsPassword("evil")};
        if (!SaveSupervisorSettings(SupervisorSettingsPath(), mine))
            return 3;
        SetSystemSettingsFolder(own / "no-system-file");
        const SettingsReading reading = ReadInstallationSettings();
        return reading.status == SettingsStatus::NotTrusted && !reading.settings &&
                       reading.problem.find("another user than the Sessions folder") != std::string::npos
                   ? 0
                   : 1;
    });
    EXPECT_EQ(result, 0);
}

TEST_F(GuideLayout, TheTeachersLoginBesideTheirSessionsFolderIsTrusted) {
    const int result = AsUser(kTeacher, [&] {
        if (::chdir(work().c_str()) != 0)
            return 2;
        if (!SaveSupervisorSettings(SupervisorSettingsPath(), {"SMITH", HashSettingsPassword("apple")}))
            return 3;
        SetSystemSettingsFolder(work() / "no-system-file");
        return ReadInstallationSettings().status == SettingsStatus::Loaded ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

// --- Two students saving one session at the same moment ------------------------------

// Both students have the session open; both press a control that saves at
// once. Exactly one save goes through; the other student is asked.
TEST_F(GuideLayout, OfTwoSimultaneousSavesTheLaterOneAlwaysAsks) {
    constexpr int kRounds = 200;
    int silentPairs = 0, bothAsked = 0;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_EQ(AsUser(kTeacher, [&] { return SaveSessionFile(sessions(), *FreshRecord("B")) ? 0 : 1; }),
                  0);
        int go[2], ready[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(ready), 0);
        const auto student = [&](uid_t user, float weight) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(go[1]);
                ::close(ready[0]);
                if (!BecomeUser(user, kClass) || ::chdir(work().c_str()) != 0)
                    ::_exit(90);
                StudentLogin login = CheckStudentLogin(SessionsFolder(), "B", "", Session());
                if (login.outcome != StudentLoginOutcome::Admitted)
                    ::_exit(91);
                AdmitStudent(std::move(login));
                // Logged in: a login after the other's save would see that save.
                if (::write(ready[1], "r", 1) != 1)
                    ::_exit(94);
                Session().StockWeight[1] = weight;
                bool asked = false;
                SetSaveConflictResolver([&asked](const SaveConflict&) {
                    asked = true;
                    return false;
                });
                char byte = 0;
                if (::read(go[0], &byte, 1) != 1)
                    ::_exit(92);
                const bool saved = SaveSession();
                ::_exit(saved && !asked ? 0 : !saved && asked ? 1 : 93);
            }
            return child;
        };
        const pid_t a = student(kStudentA, 1.0f);
        const pid_t b = student(kStudentB, 2.0f);
        ::close(go[0]);
        ::close(ready[1]);
        // Once both are logged in and waiting, let them go at once.
        char logins[2] = {};
        ASSERT_EQ(::read(ready[0], logins, 1) + ::read(ready[0], logins + 1, 1), 2);
        ::close(ready[0]);
        ASSERT_EQ(::write(go[1], "ab", 2), 2);
        ::close(go[1]);
        int statusA = 0, statusB = 0;
        ::waitpid(a, &statusA, 0);
        ::waitpid(b, &statusB, 0);
        ASSERT_TRUE(WIFEXITED(statusA) && WIFEXITED(statusB));
        const int wrote = (WEXITSTATUS(statusA) == 0) + (WEXITSTATUS(statusB) == 0);
        const int asked = (WEXITSTATUS(statusA) == 1) + (WEXITSTATUS(statusB) == 1);
        ASSERT_EQ(wrote + asked, 2) << "round " << round << ": " << WEXITSTATUS(statusA) << " "
                                    << WEXITSTATUS(statusB);
        silentPairs += wrote == 2;
        bothAsked += asked == 2;
        // The file holds the work of the one that saved, whole.
        auto onDisk = FreshRecord("X");
        ASSERT_TRUE(LoadSessionFile(sessions(), "B", *onDisk));
        const float expected = WEXITSTATUS(statusA) == 0 ? 1.0f : 2.0f;
        if (wrote == 1) {
            EXPECT_EQ(onDisk->StockWeight[1], expected) << "round " << round;
        }
    }
    EXPECT_EQ(silentPairs, 0);
    EXPECT_EQ(bothAsked, 0);
}

// --- A save cut short in the middle of a rewrite in place ------------------------------

std::vector<std::uint8_t> ImageOf(const SessionRecord& record) {
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(record, image.data());
    return image;
}

// The student's save in the guide's layout rewrites the teacher's file in
// place. Cut at any byte (of the journal or of the file), the session read
// afterwards is the old one or the new one, whole, never a mix; and the next
// login leaves the file whole.
TEST_F(GuideLayout, ASaveCutAtAnyByteNeverLoadsTorn) {
    constexpr int kCuts = 200;
    auto older = FreshRecord("B");
    older->StockWeight[1] = 1.0f;
    older->StudentNames = "OLD";
    auto newer = FreshRecord("B");
    newer->StockWeight[1] = 2.0f;
    newer->StudentNames = "NEW";
    // New bytes from the head to the very end: a torn file differs from both.
    for (int m = 1; m <= kMaterialCount; ++m) {
        for (int j = 1; j <= kMeasurementCount; ++j) {
            newer->AbsorbanceSpectrum[m][j].fill(0.5f);
            newer->TransmittanceSpectrum[m][j].fill(31.6f);
        }
    }
    const auto oldImage = ImageOf(*older);
    const auto newImage = ImageOf(*newer);
    // Journal and file together: the whole span a cut may fall in.
    const std::int64_t span = 2 * static_cast<std::int64_t>(kSessionFileSize) + 32;
    const std::unique_ptr<RandomSource> random = makeMersenneSource(20261217);
    int completed = 0;
    for (int cut = 0; cut < kCuts; ++cut) {
        ASSERT_EQ(AsUser(kTeacher, [&] { return SaveSessionFile(sessions(), *older) ? 0 : 1; }), 0);
        const std::int64_t at = static_cast<std::int64_t>(random->next32()) % span;
        const int saved = AsUser(kStudentB, [&] {
            CutWritesForTesting(at);
            WriteSessionFile(sessions(), *newer);
            return 0;
        });
        ASSERT_EQ(saved, 0);
        // What every reader sees (the overview, the tool, a login).
        auto read = FreshRecord("X");
        const SessionFileRead state = ReadSessionFileState(sessions(), "B", *read);
        ASSERT_EQ(state.status, LoadStatus::Loaded) << "cut at " << at;
        const auto seen = ImageOf(*read);
        ASSERT_TRUE(seen == oldImage || seen == newImage) << "torn session loaded, cut at " << at;
        // The student's login completes the cut save on disk.
        const int login = AsUser(kStudentB, [&] {
            StudentLogin admitted = CheckStudentLogin(sessions(), "B", "", Session());
            const bool wasCut = admitted.file.completesCutSave;
            AdmitStudent(std::move(admitted), sessions());
            return wasCut ? 1 : 0;
        });
        completed += login == 1;
        const auto onDisk = ReadBytes(sessions() / "B.tvr");
        EXPECT_TRUE(onDisk == oldImage || onDisk == newImage) << "cut at " << at;
        EXPECT_FALSE(fs::exists(SessionJournalPath(sessions(), "B"))) << "cut at " << at;
        // What a cut leaves besides (a temporary file) goes before the next round.
        for (const auto& entry : fs::directory_iterator(sessions()))
            if (entry.path().filename().string().front() == '.')
                fs::remove(entry.path());
    }
    // Most cuts fall in the file itself, after its journal was complete.
    EXPECT_GT(completed, 0);
}

// A journal outlives its cut save only until the session is next replaced
// whole (by the supervisor's tool, a roster): it is never taken for a copy
// newer than that.
TEST(CutSave, AJournalDiesWithTheNextWholeReplace) {
    ScratchFolder folder;
    auto cut = FreshRecord("B");
    cut->StockWeight[1] = 1.0f;
    const auto cutImage = ImageOf(*cut);
    const auto plantJournal = [&] {
        WriteText(
            SessionJournalPath(folder.sessions(), "B"),
            JournalBytes(std::string_view(reinterpret_cast<const char*>(cutImage.data()), cutImage.size())));
    };
    auto later = FreshRecord("B");
    later->StockWeight[1] = 2.0f;
    plantJournal();
    ASSERT_TRUE(WriteSessionFile(folder.sessions(), *later).ok());
    EXPECT_FALSE(fs::exists(SessionJournalPath(folder.sessions(), "B")));
    plantJournal();
    ASSERT_TRUE(CreateSessionFiles(folder.sessions(), {{"B", "", "Ann"}}).ok);
    EXPECT_FALSE(fs::exists(SessionJournalPath(folder.sessions(), "B")));
    auto read = FreshRecord("X");
    const SessionFileRead state = ReadSessionFileState(folder.sessions(), "B", *read);
    EXPECT_FALSE(state.completesCutSave);
    EXPECT_EQ(read->StudentNames, "Ann");
}

} // namespace
} // namespace orvane
