// SPDX-License-Identifier: GPL-3.0-or-later
// The installation's supervisor login: its file and the login rule.

#include "file_contents.h"
#include "password.h"
#include "scratch_folders.h"
#include "supervisor_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

using testing::FileMode;
using testing::ReadText;
using testing::WorkingFolder;
using testing::WriteText;

// With complete false the parser must return nothing, and the last two fields are not looked at.
struct ParseCase {
    const char* name;
    std::string text;
    bool complete;
    std::string supervisorName;
    std::string hash;
};

class SettingsParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParsing, ReadsBothKeysOrNothing) {
    const auto settings = ParseSupervisorSettings(GetParam().text);
    // A half-read file must give no settings at all, so a caller never sees a name without a hash.
    ASSERT_EQ(settings.has_value(), GetParam().complete);
    if (settings) {
        EXPECT_EQ(settings->SupervisorName, GetParam().supervisorName);
        EXPECT_EQ(settings->SupervisorPasswordHash, GetParam().hash);
    }
}

// Spaces around keys and values, CRLF line ends, section lines and lines starting with ; or # are
// all dropped. Only the first = splits a line, so "h= h=1" style values keep theirs: the hash
// reads as "h=1". A repeated key takes its last value, and an empty hash counts as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsParsing,
    ::testing::Values(
        ParseCase{"Plain", "SupervisorName=SMITH\nSupervisorPasswordHash=$argon2id$x\n", true, "SMITH",
                  "$argon2id$x"},
        ParseCase{"SectionCommentsBlanksCrLf",
                  "; note\r\n[Supervisor]\r\n  SupervisorName = MR JONES \r\n# "
                  "other\r\nSupervisorPasswordHash= h=1 \r\n",
                  true, "MR JONES", "h=1"},
        ParseCase{"LaterKeyWins", "SupervisorName=A\nSupervisorName=B\nSupervisorPasswordHash=h\n", true, "B",
                  "h"},
        ParseCase{"NoHash", "SupervisorName=SMITH\n", false, "", ""},
        ParseCase{"EmptyHash", "SupervisorName=SMITH\nSupervisorPasswordHash=\n", false, "", ""},
        ParseCase{"NoName", "SupervisorPasswordHash=h\n", false, "", ""},
        ParseCase{"ClearPasswordKeyIsNotRead", "SupervisorName=SMITH\nSupervisorPassword=secret\n", false, "",
                  ""},
        ParseCase{"Empty", "", false, "", ""}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(SettingsFile, KeepsOnlyAHashAndIsPrivateToItsOwner) {
    // The settings path is relative, so the test has to run inside a scratch folder or it would
    // write to the real working folder.
    WorkingFolder folder;
    const SupervisorSettings settings{"SMITH", HashSettingsPassword("correct horse")};
    ASSERT_TRUE(SaveSupervisorSettings(SupervisorSettingsPath(), settings));
    EXPECT_EQ(SupervisorSettingsPath(), std::filesystem::path("supervisor.ini"));
    // Owner read and write only: even the hash is not left readable for other users.
    EXPECT_EQ(FileMode(folder.path() / "supervisor.ini"), 0600u);
    const std::string text = ReadText(folder.path() / "supervisor.ini");
    EXPECT_EQ(text.find("correct horse"), std::string::npos);
    const auto loaded = LoadSupervisorSettings(SupervisorSettingsPath());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->SupervisorName, "SMITH");
    // Compared with the hash that was saved, since hashing the same password again uses a new salt
    // and gives other text.
    EXPECT_EQ(loaded->SupervisorPasswordHash, settings.SupervisorPasswordHash);
}

TEST(SettingsFile, MissingFileMeansNoSettings) {
    WorkingFolder folder;
    EXPECT_FALSE(LoadSupervisorSettings(SupervisorSettingsPath()).has_value());
}

TEST(SettingsFile, RefusesNamesNoOneCouldType) {
    WorkingFolder folder;
    // In turn: empty, lower case, a space in front, a space behind, a control character and a
    // letter outside ASCII.
    for (const char* name : {"", "smith", " SMITH", "SMITH ", "TAB\tNAME", "M\xC3\x9CLLER"}) {
        EXPECT_FALSE(SupervisorNameProblem(name).empty()) << name;
        // Saving applies the name rule itself, so a caller that skips SupervisorNameProblem still
        // cannot store such a name.
        EXPECT_FALSE(SaveSupervisorSettings(SupervisorSettingsPath(), {name, "hash"})) << name;
    }
    // The refusals must come before anything is written, not leave an empty or partial file.
    EXPECT_FALSE(std::filesystem::exists(SupervisorSettingsPath()));
    // Capitals, digits, spaces inside the name, dots and hyphens are allowed.
    EXPECT_TRUE(SupervisorNameProblem("MR. SMITH-2").empty());
}

struct LoginCase {
    const char* name;
    bool haveSettings;
    std::string typedName;
    std::string typedPassword;
    bool valid;
};

class SupervisorLogin : public ::testing::TestWithParam<LoginCase> {
protected:
    // One hash serves every case; a local static is computed on first use and then kept.
    static const SupervisorSettings& settings() {
        static const SupervisorSettings stored{"SMITH", HashSettingsPassword("secret")};
        return stored;
    }
};

TEST_P(SupervisorLogin, NeedsTheStoredNameAndPassword) {
    const std::optional<SupervisorSettings> stored =
        GetParam().haveSettings ? std::optional(settings()) : std::nullopt;
    EXPECT_EQ(SupervisorLoginValid(stored, GetParam().typedName, GetParam().typedPassword), GetParam().valid);
}

// Name and password are both compared with case. Typing the start of a hash must not pass as the
// password, and without settings empty entries must not match an equally empty stored login.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupervisorLogin,
    ::testing::Values(LoginCase{"Right", true, "SMITH", "secret", true},
                      LoginCase{"WrongPassword", true, "SMITH", "Secret", false},
                      LoginCase{"EmptyPassword", true, "SMITH", "", false},
                      LoginCase{"WrongName", true, "SMYTH", "secret", false},
                      LoginCase{"NameInOtherCase", true, "smith", "secret", false},
                      LoginCase{"TheHashTypedAsPassword", true, "SMITH", "$argon2id$", false},
                      LoginCase{"NoSettings", false, "SMITH", "secret", false},
                      LoginCase{"NoSettingsEmptyEntries", false, "", "", false}),
    [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

// --- Trusted only where students cannot change it ------------------------------

// A hash of "secret" made once: hashing is slow on purpose.
const std::string& SecretHash() {
    // As a local static it exists as soon as someone asks for it, so the case tables and the tests
    // can both use it in any order.
    static const std::string hash = HashSettingsPassword("secret");
    return hash;
}

struct TrustCase {
    const char* name;
    unsigned fileMode;
    unsigned folderMode;
    uid_t fileOwner;    // 0: the folder's owner (this test's user)
    std::string prefix; // before the settings text
    SettingsStatus status;
    // A part of the message that must appear. An empty text is found in any message, so the Loaded
    // cases check nothing here.
    const char* problemPart;
};

class SettingsTrust : public ::testing::TestWithParam<TrustCase> {};

TEST_P(SettingsTrust, Decides) {
    const TrustCase& c = GetParam();
    // Giving a file to another user is a right of root, so those cases are skipped for ordinary
    // users.
    if (c.fileOwner != 0 && ::geteuid() != 0)
        GTEST_SKIP() << "a file of another user needs root to set up";
    WorkingFolder folder;
    // A folder of its own, so the modes under test do not touch the scratch folder around it.
    const std::filesystem::path work = folder.path() / "work";
    std::filesystem::create_directory(work);
    const std::filesystem::path file = work / "supervisor.ini";
    WriteText(file, c.prefix + FormatSupervisorSettings({"SMITH", SecretHash()}));
    // Set explicitly because the mode of a newly made file is narrowed by the umask; 0666 would
    // usually not come out of creation alone.
    ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
    if (c.fileOwner != 0) {
        // A group of -1 leaves the group unchanged, so only the owner differs.
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, static_cast<gid_t>(-1)), 0);
    }
    // The folder's mode comes last, after everything that has to be set up inside it.
    ASSERT_EQ(::chmod(work.c_str(), c.folderMode), 0);
    const SettingsReading reading = ReadSupervisorSettings(file);
    ::chmod(work.c_str(), 0755);
    EXPECT_EQ(reading.status, c.status) << reading.problem;
    // Settings are handed out only with the status Loaded; in the other outcomes the caller gets a
    // reason but no login data.
    EXPECT_EQ(reading.settings.has_value(), c.status == SettingsStatus::Loaded);
    EXPECT_NE(reading.problem.find(c.problemPart), std::string::npos) << reading.problem;
    EXPECT_EQ(SupervisorLoginValid(reading.settings, "SMITH", "secret"), c.status == SettingsStatus::Loaded);
}

// Reading by others (0644) is accepted, writing by group or others is not, whether on the file or
// on its folder, since write access to a folder lets a user replace the file. With the sticky bit
// (01777) others can add files but not replace someone else's, so there the file's owner decides:
// the folder owner's file loads, one of user 4242 does not. In a 0755 folder only the owner can
// place files, so a different file owner is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTrust,
    ::testing::Values(
        TrustCase{"PrivateFile", 0600, 0755, 0, "", SettingsStatus::Loaded, ""},
        TrustCase{"ReadableByAll", 0644, 0755, 0, "", SettingsStatus::Loaded, ""},
        TrustCase{"ByteOrderMark", 0600, 0755, 0, "\xEF\xBB\xBF", SettingsStatus::Loaded, ""},
        TrustCase{"GroupWritableFile", 0660, 0755, 0, "", SettingsStatus::NotTrusted, "chmod 600"},
        TrustCase{"WorldWritableFile", 0666, 0755, 0, "", SettingsStatus::NotTrusted, "chmod 600"},
        TrustCase{"ClassWritableFolder", 0600, 0775, 0, "", SettingsStatus::NotTrusted, "chmod go-w"},
        TrustCase{"WorldWritableFolder", 0600, 0777, 0, "", SettingsStatus::NotTrusted, "chmod go-w"},
        TrustCase{"StickyFolderOwnersFile", 0600, 01777, 0, "", SettingsStatus::Loaded, ""},
        TrustCase{"StickyFolderStudentsFile", 0600, 01777, 4242, "", SettingsStatus::NotTrusted,
                  "another user"},
        TrustCase{"PrivateFolderStudentsFile", 0600, 0755, 4242, "", SettingsStatus::Loaded, ""}),
    [](const ::testing::TestParamInfo<TrustCase>& info) { return std::string(info.param.name); });

TEST(SettingsTrustFile, AFifoIsRefusedWithoutWaiting) {
    WorkingFolder folder;
    ASSERT_EQ(::mkfifo("supervisor.ini", 0600), 0);
    // Opening a FIFO for reading normally waits for a writer. The read runs in a child so that a
    // hang ends with the alarm after five seconds instead of stopping the whole test program.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        ::_exit(ReadSupervisorSettings("supervisor.ini").status == SettingsStatus::NotTrusted ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by the alarm was killed by a signal and did not exit, so WIFEXITED is false
    // and the hang is reported as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

struct CostCase {
    const char* name;
    std::string hash;
    bool allowed;
};

class SettingsHashCost : public ::testing::TestWithParam<CostCase> {};

TEST_P(SettingsHashCost, IsBounded) {
    // The problem text doubles as the answer: empty means the hash may be computed.
    EXPECT_EQ(SettingsHashProblem(GetParam().hash).empty(), GetParam().allowed)
        << SettingsHashProblem(GetParam().hash);
    if (!GetParam().allowed) { // refused at once, never computed
        EXPECT_FALSE(VerifySettingsPassword(GetParam().hash, "secret"));
    }
}

// In the Argon2 format m is memory in KiB, t the passes and p the lanes. 65536 is 64 MiB and
// allowed, 1048576 is 1 GiB and refused. ManyPasses and SeveralLanes keep m at 19456, so the
// refusal comes from t=40 and p=4 alone. A cost that is no number and a hash of another kind are
// refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsHashCost,
    ::testing::Values(
        CostCase{"OurOwn", SecretHash(), true},
        CostCase{"Interactive", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2g", true},
        CostCase{"Argon2i", "$argon2i$v=19$m=32768,t=4,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2g", true},
        CostCase{"AGibibyte", "$argon2id$v=19$m=1048576,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2g", false},
        CostCase{"ManyPasses", "$argon2id$v=19$m=19456,t=40,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2g", false},
        CostCase{"SeveralLanes", "$argon2id$v=19$m=19456,t=2,p=4$c2FsdHNhbHRzYWx0$aGFzaGhhc2g", false},
        CostCase{"Unreadable", "$argon2id$v=19$m=lots,t=2,p=1$c2FsdA$aGFzaA", false},
        CostCase{"NotArgon2", "$2y$10$abcdefghijklmnopqrstuv", false}),
    [](const ::testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

TEST(SettingsTrustFile, AnOverCostlyHashRefusesEveryLoginWithAReason) {
    WorkingFolder folder;
    // Four GiB of memory and four passes, written by hand because the program's own hashing would
    // not produce such a cost.
    WriteText(
        "supervisor.ini",
        "SupervisorName=SMITH\nSupervisorPasswordHash=$argon2id$v=19$m=4194304,t=4,p=1$c2FsdHNhbHQ$aGFzaA\n");
    ::chmod("supervisor.ini", 0600);
    const SettingsReading reading = ReadSupervisorSettings("supervisor.ini");
    // Mode 0600 passes the permission rule, so the status is Invalid, not NotTrusted: the content
    // is the reason.
    EXPECT_EQ(reading.status, SettingsStatus::Invalid);
    EXPECT_NE(reading.problem.find("more work"), std::string::npos) << reading.problem;
}

// Runs with two places for the settings: the working folder always has SMITH's file, while the
// system folder starts empty and each test decides what goes in.
class SystemSettings : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder.path() / "etc");
        // Sends the system-wide lookup to the scratch folder, so a real installation on the
        // testing machine has no influence.
        SetSystemSettingsFolder(folder.path() / "etc");
        ASSERT_TRUE(SaveSupervisorSettings(SupervisorSettingsPath(), {"SMITH", SecretHash()}));
    }
    // The folder is a setting of the whole process, so it must be put back or later tests would
    // look in a folder that is gone.
    void TearDown() override { SetSystemSettingsFolder("/etc/orvane3"); }
    WorkingFolder folder;
};

TEST_F(SystemSettings, TheWorkingFoldersFileHoldsWithoutASystemWideOne) {
    const SettingsReading reading = ReadInstallationSettings();
    EXPECT_EQ(reading.status, SettingsStatus::Loaded);
    EXPECT_TRUE(SupervisorLoginValid(reading.settings, "SMITH", "secret"));
}

TEST_F(SystemSettings, ASystemWideFileIsReadInsteadOfTheWorkingFolders) {
    // The third member carries further keys and values, which are saved next to the login.
    ASSERT_TRUE(SaveSupervisorSettings(SystemSupervisorSettingsPath(),
                                       {"ADMIN", SecretHash(), {{"ResultsFeedback", "off"}}}));
    const SettingsReading reading = ReadInstallationSettings();
    EXPECT_EQ(reading.file, SystemSupervisorSettingsPath());
    EXPECT_TRUE(SupervisorLoginValid(reading.settings, "ADMIN", "secret"));
    // The two files are not merged: SMITH's file is still there, but its login no longer counts.
    EXPECT_FALSE(SupervisorLoginValid(reading.settings, "SMITH", "secret"));
    EXPECT_EQ(reading.setting("ResultsFeedback"), "off");
}

TEST_F(SystemSettings, AnUnsafeSystemWideFileRefusesEveryLoginWithoutFallingBack) {
    ASSERT_TRUE(SaveSupervisorSettings(SystemSupervisorSettingsPath(), {"ADMIN", SecretHash()}));
    // Changed after saving, since SaveSupervisorSettings makes the file private.
    ASSERT_EQ(::chmod(SystemSupervisorSettingsPath().c_str(), 0666), 0);
    const SettingsReading reading = ReadInstallationSettings();
    EXPECT_EQ(reading.status, SettingsStatus::NotTrusted);
    // SMITH's file in the working folder would load by itself, but a system-wide file that is
    // refused must not bring it back into use.
    EXPECT_FALSE(reading.settings.has_value());
    // The key is in the file, yet nothing from a refused file is passed on.
    EXPECT_TRUE(reading.setting("SupervisorName").empty());
}

TEST(SettingsValues, OtherKeysSurviveAChangedLoginAndUntrustedFilesGiveNone) {
    WorkingFolder folder;
    WriteText("supervisor.ini", "SupervisorName=SMITH\nSupervisorPasswordHash=" + SecretHash() +
                                    "\nSpectralEdition=literature\n");
    ::chmod("supervisor.ini", 0600);
    auto settings = LoadSupervisorSettings("supervisor.ini");
    ASSERT_TRUE(settings);
    // Keys the login does not need are kept on reading and can be asked for by name.
    EXPECT_EQ(settings->setting("SpectralEdition"), "literature");
    settings->SupervisorName = "JONES";
    // Saving writes the loaded object back whole. Building new settings from name and hash alone
    // would lose the extra key.
    ASSERT_TRUE(SaveSupervisorSettings("supervisor.ini", *settings));
    EXPECT_EQ(ReadSupervisorSettings("supervisor.ini").setting("SpectralEdition"), "literature");
    ::chmod("supervisor.ini", 0666);
    // The value is still in the file, but with mode 0666 it reads as empty, the same as a key that
    // was never set.
    EXPECT_EQ(ReadSupervisorSettings("supervisor.ini").setting("SpectralEdition"), "");
}

} // namespace
} // namespace orvane
