// SPDX-License-Identifier: GPL-3.0-or-later
// A student is admitted only after their file was read whole; memory admits
// only where the file is really missing.

#include "file_contents.h"
#include "password.h"
#include "scratch_folders.h"
#include "session_fixtures.h"
#include "student_login.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

using namespace orvane::testing;
namespace fs = std::filesystem;

struct LoginCase {
    const char* name;
    const char* reference;
    const char* password;
    const char* inMemory; // reference of the session this program last had open
    StudentLoginOutcome outcome;
    // Whether the login carries a record read from disk. Admitted with false means the session in
    // memory was accepted.
    bool fromFile;
};

class StudentLoginRule : public ::testing::TestWithParam<LoginCase> {
protected:
    // Prepares the files the cases need: one good session, one stored under a wrong name, one too
    // short and a folder in place of a file.
    void SetUp() override {
        auto chem = FreshRecord("CHEM");
        // The record keeps a check value made from the password, while the cases type the password
        // itself.
        chem->SessionPassword = MakePasswordCheckValue("tulip");
        ASSERT_TRUE(SaveSessionFile(folder.sessions(), *chem));
        // A file whose stored reference is another one.
        auto other = FreshRecord("OTHER");
        ASSERT_TRUE(SaveSessionFile(folder.sessions(), *other));
        // After the rename MOVED.tvr holds the reference OTHER and no OTHER.tvr is left, which
        // serves both the mismatch case and the one after it.
        fs::rename(folder.sessions() / "OTHER.tvr", folder.sessions() / "MOVED.tvr");
        // 1000 bytes are far below the size of a full session image, whose spectra alone take over
        // two million.
        WriteBytes(folder.sessions() / "SHORT.tvr", std::vector<std::uint8_t>(1000, 7));
        fs::create_directory(folder.sessions() / "DIR.tvr");
    }
    ScratchFolder folder;
};

TEST_P(StudentLoginRule, Decides) {
    const LoginCase& c = GetParam();
    auto memory = FreshRecord(c.inMemory);
    // A mark in the memory record: if the check loaded a file into it or reset it, the 5 would be
    // gone.
    memory->StockWeight[1] = 5.0f;
    const StudentLogin login = CheckStudentLogin(folder.sessions(), c.reference, c.password, *memory);
    EXPECT_EQ(login.outcome, c.outcome);
    // The record is present only when a file admitted the student; a refusal or an unreadable file
    // must not hand one out.
    EXPECT_EQ(login.record != nullptr, c.fromFile);
    if (login.record) {
        EXPECT_EQ(login.record->SessionReference, c.reference);
    }
    // Checking changes nothing in memory.
    EXPECT_EQ(memory->SessionReference, c.inMemory);
    EXPECT_EQ(memory->StockWeight[1], 5.0f);
}

// GONE shows the memory rule: with no file, the login is admitted only if memory holds the same
// reference. SHORT and DIR have that match too, but something exists under the name, so the answer
// is FileUnreadable. "../CHEM" is Refused despite a match in memory and a right password, because
// a reference must be a plain file name. A name too long to exist as a file is Refused, not
// FileUnreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudentLoginRule,
    ::testing::Values(
        LoginCase{"RightPassword", "CHEM", "tulip", "", StudentLoginOutcome::Admitted, true},
        LoginCase{"WrongPassword", "CHEM", "rose", "", StudentLoginOutcome::Refused, false},
        LoginCase{"FileOfAnotherReference", "MOVED", "", "", StudentLoginOutcome::Refused, false},
        // After the refusal above, the reference stored in that file admits nobody without a file.
        LoginCase{"StoredReferenceWithoutAFile", "OTHER", "", "", StudentLoginOutcome::Refused, false},
        LoginCase{"MissingFileSessionInMemory", "GONE", "", "GONE", StudentLoginOutcome::Admitted, false},
        LoginCase{"MissingFileOtherSessionInMemory", "GONE", "", "CHEM", StudentLoginOutcome::Refused, false},
        LoginCase{"ShortFileEvenWithItInMemory", "SHORT", "", "SHORT", StudentLoginOutcome::FileUnreadable,
                  false},
        LoginCase{"FolderUnderTheName", "DIR", "", "DIR", StudentLoginOutcome::FileUnreadable, false},
        LoginCase{"NoPlainFileName", "../CHEM", "tulip", "../CHEM", StudentLoginOutcome::Refused, false},
        LoginCase{"NameTooLongForTheSystem",
                  "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
                  "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
                  "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
                  "AAAAAAAAAAAAAAAAAAAA",
                  "", "", StudentLoginOutcome::Refused, false}),
    [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

TEST(StudentLoginFile, AnUnreadableFileIsNeverReplacedByTheSessionInMemory) {
    // The test relies on mode 0 stopping the read, which it does not do for root.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ScratchFolder folder;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *FreshRecord("DEMO")));
    ::chmod((folder.sessions() / "DEMO.tvr").c_str(), 0);
    // Memory holds the same reference, so a check that took "cannot be read" for "missing" would
    // admit the student here.
    const auto memory = FreshRecord("DEMO");
    EXPECT_EQ(CheckStudentLogin(folder.sessions(), "DEMO", "", *memory).outcome,
              StudentLoginOutcome::FileUnreadable);
}

TEST(StudentLoginFile, AdmittingMakesTheLoadedSessionTheProgramsOne) {
    ScratchFolder folder;
    auto stored = FreshRecord("LAB");
    stored->StockWeight[3] = 7.5f;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *stored));
    // Session() is the one session of the whole program. Giving it another reference first makes
    // sure that LAB below can only come from the login.
    Session() = *FreshRecord("EARLIER");
    // Login has two steps: CheckStudentLogin reads and decides, and AdmitStudent alone changes the
    // program's session.
    AdmitStudent(CheckStudentLogin(folder.sessions(), "LAB", "", Session()));
    EXPECT_EQ(Session().SessionReference, "LAB");
    // 7.5 has an exact binary form, so it can be compared for equality after the trip through the
    // file.
    EXPECT_EQ(Session().StockWeight[3], 7.5f);
    // A refused login leaves the program's session as it was.
    AdmitStudent(CheckStudentLogin(folder.sessions(), "LAB", "wrong", Session()));
    EXPECT_EQ(Session().SessionReference, "LAB");
    ForgetSessionFile();
}

} // namespace
} // namespace orvane
