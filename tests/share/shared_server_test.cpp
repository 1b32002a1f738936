// SPDX-License-Identifier: GPL-3.0-or-later
// A class on one share of a real SMB server (smb-share.sh): each student's
// computer and the supervisor's reach it through a mount of their own, as
// the program does at school. What a local folder never shows is tested
// here: the server sets a file's time when it is closed, refuses to delete a
// file another computer has open or that the sticky bit protects, and a
// create that is exclusive on one computer need not be across two.

#include "class_share.h"
#include "file_contents.h"
#include "folder_check.h"
#include "owner_only_file.h"
#include "password.h"
#include "session_creation.h"
#include "session_file.h"
#include "session_fixtures.h"
#include "session_lock.h"
#include "supervisor_settings.h"
#include "whole_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <ostream>
#include <pwd.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace orvane {
namespace {

using namespace orvane::testing;
namespace fs = std::filesystem;

std::optional<ClassShare>& Share() {
    static std::optional<ClassShare> share;
    return share;
}

// A reference of this test run's own: a second run on the same share meets
// no session or lock of the first.
std::string Reference(const std::string& stem) {
    return stem + std::to_string(::getpid() % 100000);
}

// What a student's program does from login to log-out, as a child's exit code.
enum Outcome : int {
    Saved = 0,
    NotLoaded = 1,
    ConflictAsked = 10, // + the save's number: a save asked about a conflict
    SaveFailed = 20,    // + the save's number: a save failed without asking
};

std::string Explain(int outcome) {
    if (outcome == Saved)
        return "every save went through unasked";
    if (outcome == NotLoaded)
        return "the session could not be loaded";
    if (outcome > ConflictAsked && outcome < SaveFailed)
        return "save " + std::to_string(outcome - ConflictAsked) +
               " asked about a save elsewhere that never happened";
    if (outcome > SaveFailed && outcome < 30)
        return "save " + std::to_string(outcome - SaveFailed) + " failed (\"File creation failed.\")";
    return "the student's process ended with " + std::to_string(outcome);
}

// Logs in to `reference` in the current folder and saves `saves` times, the
// stock weight set to the save's number each time.
int LogInAndSave(const std::string& reference, int saves) {
    bool conflict = false;
    SetSaveConflictResolver([&](const SaveConflict&) {
        conflict = true;
        return false;
    });
    SetSessionMessageReporter([](const std::string&) {});
    // A session another computer made a moment ago may not be listed on this
    // one's mount yet (FUSE keeps what it looked up for a second).
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ExamineEntry(SessionFilePath(SessionsFolder(), reference)).kind == EntryKind::Missing &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    LoadSession(reference);
    if (Session().SessionReference != reference)
        return NotLoaded;
    for (int save = 1; save <= saves; ++save) {
        Session().StockWeight[1] = static_cast<float>(save);
        if (!SaveSession())
            return conflict ? ConflictAsked + save : SaveFailed + save;
    }
    return Saved;
}

// Makes the session `reference` as `user` does on their computer.
::testing::AssertionResult Create(const std::string& user, const std::string& reference) {
    const int outcome = OnComputerOf(user, Share()->sessionsOf(user), [&] {
        const ReplaceOutcome written = WriteSessionFile(".", *FreshRecord(reference));
        return written.ok() ? 0 : 100 + static_cast<int>(written.status) * 10 + std::min(written.error, 9);
    });
    if (outcome == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << user << " could not make " << reference << ": outcome " << outcome;
}

// The stock weight in the session file on the server's disk; -1 when unreadable.
float StockWeightOnServer(const std::string& reference) {
    auto record = FreshRecord("NONE");
    if (ReadSessionFile(Share()->serverSessions(), reference, *record) != LoadStatus::Loaded)
        return -1;
    return record->StockWeight[1];
}

// Files beside the session that name it (temporary files, a save's journal)
// and are still on the server after the saves ended, separated by spaces.
std::string LeftoversOnServer(const std::string& reference) {
    std::string left;
    for (const auto& entry : fs::directory_iterator(Share()->serverSessions())) {
        const std::string name = entry.path().filename().string();
        if (name != reference + ".tvr" && name.find(reference + ".tvr") != std::string::npos)
            left += name + " ";
    }
    return left;
}

// --- Saves of a logged-in student ---------------------------------------------

struct SaveCase {
    const char* name;
    const char* reference;
    const char* creator; // who made the session file
    const char* reader;  // who has it open for reading meanwhile (nullptr: nobody)
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

class StudentSaves : public ::testing::TestWithParam<SaveCase> {};

TEST_P(StudentSaves, EverySaveGoesThroughUnaskedAndReachesTheServer) {
    const SaveCase& c = GetParam();
    const std::string reference = Reference(c.reference);
    ASSERT_TRUE(Create(c.creator, reference));

    std::optional<Computer> reader;
    if (c.reader) {
        reader.emplace(c.reader, Share()->sessionsOf(c.reader), [&](Computer& self) {
            // Another computer's mount may not list a file made a moment ago
            // (FUSE keeps what it looked up for a second), and no event tells
            // when it does.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            int fd = -1;
            while ((fd = ::open((reference + ".tvr").c_str(), O_RDONLY)) < 0 && errno == ENOENT &&
                   std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (fd < 0)
                return 1;
            self.tell();
            self.awaitGo();
            ::close(fd);
            return 0;
        });
        ASSERT_TRUE(reader->awaitTold()) << c.reader << " could not open the session file";
    }
    constexpr int kSaves = 3;
    const int outcome = OnComputerOf(kStudent, Share()->workFolderOf(kStudent),
                                     [&] { return LogInAndSave(reference, kSaves); });
    if (reader) {
        EXPECT_EQ(reader->finish(), 0) << c.reader << " could not keep the session file open";
    }
    ASSERT_EQ(outcome, Saved) << Explain(outcome);
    EXPECT_EQ(StockWeightOnServer(reference), kSaves) << "the server does not hold the last save";
    EXPECT_EQ(LeftoversOnServer(reference), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StudentSaves,
    ::testing::Values(SaveCase{"OwnSession", "OWN", kStudent, nullptr},
                      SaveCase{"SupervisorsSessionInStickyFolder", "TEACHERS", kTeacher, nullptr},
                      SaveCase{"OpenOnAnotherComputer", "OPEN", kStudent, kOtherStudent},
                      SaveCase{"OpenOnTheSupervisorsComputer", "OPENTEACHER", kTeacher, kTeacher}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// A file on the server's disk that the server can neither delete nor write
// while this lives (immutable), as a file held open elsewhere with others
// kept out is to a client.
class HeldOnServer {
public:
    explicit HeldOnServer(const fs::path& file) : m_fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        m_held = m_fd >= 0 && setImmutable(true);
    }
    ~HeldOnServer() {
        if (m_held)
            setImmutable(false);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldOnServer(const HeldOnServer&) = delete;
    HeldOnServer& operator=(const HeldOnServer&) = delete;
    explicit operator bool() const { return m_held; }

private:
    bool setImmutable(bool on) {
        int flags = 0;
        if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int m_fd;
    bool m_held = false;
};

// The server lets the session file neither go nor change: the save fails,
// the student is told why in words they can act on, and nothing on the
// server changed or was left behind.
TEST(StudentSaveRefused, SaysTheFileIsInUseOnAnotherComputer) {
    const std::string reference = Reference("Held");
    ASSERT_TRUE(Create(kStudent, reference));
    const std::vector<std::uint8_t> before = ReadBytes(Share()->serverSessions() / (reference + ".tvr"));
    const HeldOnServer held(Share()->serverSessions() / (reference + ".tvr"));
    if (!held)
        GTEST_SKIP() << "the server's disk cannot make a file immutable";
    const int outcome = OnComputerOf(kStudent, Share()->workFolderOf(kStudent), [&] {
        std::vector<std::string> messages;
        SetSessionMessageReporter([&](const std::string& message) { messages.push_back(message); });
        LoadSession(reference);
        Session().StockWeight[1] = 3.0f;
        if (SaveSession())
            return 2;
        return messages == std::vector<std::string>{kFileInUseElsewhere} ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0) << (outcome == 2 ? "the save reported success"
                                           : "the message did not name the cause");
    EXPECT_EQ(ReadBytes(Share()->serverSessions() / (reference + ".tvr")), before);
    EXPECT_EQ(LeftoversOnServer(reference), "");
}

// Waits until the file's stamp as this computer sees it is no longer `seen`;
// false when it still is after five seconds.
bool SeenChanged(const fs::path& file, const FileStamp& seen) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    FileStamp now;
    while (StampOf(file, now) && now == seen) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// --- A save from another computer is still noticed ------------------------------

// The student logs in and saves once, so the stamp to compare with is one of
// this program's own saves; the supervisor's tool saves the session
// meanwhile (the supervisor owns the sticky Sessions folder, so that save is
// an ordinary rename); then the student saves again, at once or once this
// computer sees the file's new time. That save must ask, and the
// supervisor's work must stay.
void ExpectTheSupervisorsSaveNoticed(const std::string& stem, bool waitForTheNewTime) {
    const std::string reference = Reference(stem);
    ASSERT_TRUE(Create(kStudent, reference));
    Computer student(kStudent, Share()->workFolderOf(kStudent), [&](Computer& self) {
        bool asked = false;
        SetSaveConflictResolver([&](const SaveConflict&) {
            asked = true;
            return false;
        });
        SetSessionMessageReporter([](const std::string&) {});
        LoadSession(reference);
        Session().StockWeight[1] = 5.0f;
        if (!SaveSession())
            return 1;
        FileStamp seen;
        if (!StampOf(SessionFilePath(SessionsFolder(), reference), seen))
            return 3;
        self.tell();
        self.awaitGo();
        // The mount keeps a file's attributes for a second (FUSE's attribute
        // cache), and no event tells when it sees the new time.
        if (waitForTheNewTime && !SeenChanged(SessionFilePath(SessionsFolder(), reference), seen))
            return 4;
        Session().StockWeight[1] = 7.0f;
        return !SaveSession() && asked ? 0 : 2;
    });
    ASSERT_TRUE(student.awaitTold());
    const int other =
        OnComputerOf(kTeacher, Share()->workFolderOf(kTeacher), [&] { return LogInAndSave(reference, 1); });
    ASSERT_EQ(other, Saved) << Explain(other);
    student.go();
    EXPECT_EQ(student.finish(), 0) << "the student's save did not notice the supervisor's";
    EXPECT_EQ(StockWeightOnServer(reference), 1.0f) << "the supervisor's save was not kept";
}

TEST(SaveElsewhere, IsNoticedBeforeTheNextSaveAndKept) {
    ExpectTheSupervisorsSaveNoticed("Elsewhere", true);
}

// Within the second this computer's mount keeps the file's old time, the save
// is noticed by the file's contents.
TEST(SaveElsewhere, IsNoticedWhileThisComputerStillSeesTheOldTime) {
    ExpectTheSupervisorsSaveNoticed("Quick", false);
}

// --- Trust ----------------------------------------------------------------------

// Through the share every file looks owned by whoever looks, with modes made
// up: a supervisor login kept there is never trusted, nor set there.
TEST(TrustOnTheShare, ALoginKeptOnTheShareIsNeverTrusted) {
    const int result = OnComputerOf(kTeacher, Share()->workFolderOf(kTeacher), [] {
        if (!OnNetworkFileSystem("."))
            return 2;
        // As a student would plant it, or an older version left it.
        if (!SaveSupervisorSettings(SupervisorSettingsPath(), {"SMITH", HashSettingsPassword("apple")}))
            return 3;
        SetSystemSettingsFolder(Share()->workFolderOf(kTeacher) / "no-system-file");
        const SettingsReading reading = ReadInstallationSettings();
        const bool refused = reading.status == SettingsStatus::NotTrusted && !reading.settings &&
                             reading.problem.find("network file system") != std::string::npos;
        const bool notSetThere = !SettingsPlaceProblem(SupervisorSettingsPath()).empty();
        RemoveEntry(SupervisorSettingsPath());
        return refused && notSetThere ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

// check cannot see the server's owners and modes: it says so instead of
// calling the folder safe, and a password in the clear on the share is a problem.
TEST(TrustOnTheShare, CheckSaysWhatOnlyTheServerCanTell) {
    const std::string reference = Reference("Record");
    const int result = OnComputerOf(kTeacher, Share()->workFolderOf(kTeacher), [&] {
        // As an older version wrote it, beside the session.
        const fs::path oldRecord = SessionsFolder() / (reference + ".txt");
        if (!WriteOwnerOnlyFile(oldRecord, SessionTextRecord({reference, "tulip", "Ann"})))
            return 2;
        SetSystemSettingsFolder(Share()->workFolderOf(kTeacher) / "no-system-file");
        const std::vector<FolderFinding> findings = CheckWorkingFolder(".", std::time(nullptr));
        bool unverified = false, record = false;
        for (const FolderFinding& finding : findings) {
            unverified = unverified || (finding.unverified && !finding.problem);
            record =
                record || (finding.problem && finding.what.find(reference + ".txt") != std::string::npos);
        }
        RemoveEntry(oldRecord);
        return unverified && record ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

// A text record holds a password in the clear: made for a session on the
// share, it goes to the supervisor's own private folder, never onto the share.
TEST(TrustOnTheShare, ATextRecordNeverLandsOnTheShare) {
    const std::string reference = Reference("Slip");
    char pattern[] = "/tmp/orvane3-records-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path home = pattern;
    const passwd* teacher = ::getpwnam(kTeacher);
    ASSERT_NE(teacher, nullptr);
    ASSERT_EQ(::chown(home.c_str(), teacher->pw_uid, teacher->pw_gid), 0);
    const fs::path records = home / "Orvane3 text records";
    const int result = OnComputerOf(kTeacher, Share()->workFolderOf(kTeacher), [&] {
        SetPrivateTextRecordsFolder(records);
        if (SessionTextRecordPath(SessionsFolder(), reference) != records / (reference + ".txt"))
            return 2;
        return WriteSessionTextRecord(SessionsFolder(), {reference, "tulip", "Ann"}) ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(fs::exists(Share()->serverSessions() / (reference + ".txt")));
    EXPECT_EQ(ReadText(records / (reference + ".txt")), SessionTextRecord({reference, "tulip", "Ann"}));
    EXPECT_EQ(FileMode(records / (reference + ".txt")), 0600u);
    EXPECT_EQ(FileMode(records), 0700u);
    fs::remove_all(home);
}

// --- The lock ------------------------------------------------------------------

// Two computers log in to one free session at the same moment: at most one of
// them may take its lock. Two hundred rounds, each on a session of its own.
TEST(SessionLockOnTheShare, TwoComputersNeverBothTakeAFreeLock) {
    const std::string stem = Reference("Race");
    const RaceCount count = Race({kStudent, Share()->sessionsOf(kStudent)},
                                 {kOtherStudent, Share()->sessionsOf(kOtherStudent)}, 200, [&](int round) {
                                     return TakeSessionLock(".", stem + "x" + std::to_string(round),
                                                            ThisProgram(), false) == LockResult::Taken;
                                 });
    ASSERT_TRUE(count.ok);
    EXPECT_EQ(count.bothWon, 0) << "both computers took the same lock in " << count.bothWon << " of "
                                << count.rounds << " rounds";
    EXPECT_EQ(count.noneWon, 0) << "neither took the lock in " << count.noneWon << " rounds";
}

} // namespace
} // namespace orvane

// Run by ctest with the share started (the smb_share fixture) and its scratch
// folder as the only argument. Exit code 77 (skipped) where the machine has
// no FUSE to mount the share with.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::access("/dev/fuse", F_OK) != 0) {
        std::fprintf(stderr, "this machine has no FUSE (/dev/fuse): the shared server's tests are skipped\n");
        return 77;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCRATCH (the folder smb-share.sh start was given)\n", argv[0]);
        return 2;
    }
    orvane::Share() = orvane::testing::ClassShare::At(argv[1]);
    if (!orvane::Share()) {
        std::fprintf(stderr, "no share started in %s: run smb-share.sh start %s first\n", argv[1], argv[1]);
        return 1;
    }
    return RUN_ALL_TESTS();
}
