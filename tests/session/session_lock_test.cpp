// SPDX-License-Identifier: GPL-3.0-or-later
// Whose lock is it, and may it be taken over without asking.

#include "file_contents.h"
#include "scratch_folders.h"
#include "session_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace orvane {
namespace {

using namespace orvane::testing;

// The caller's own identity in the table below. The ThisProgram lock has since = kNow - 60 while
// kMe started 600 seconds before kNow, yet it counts as Ours, so user, computer and process decide
// ownership and the start time does not.
const LockHolder kMe{"ann", "lab-01", 1000, 1'765'000'000};
// A fixed clock, ten minutes after kMe's start, keeps the age limits in the table exact whenever
// the tests run.
constexpr std::int64_t kNow = 1'765'000'000 + 600;

struct LockCase {
    const char* name;
    // nullopt stands for no lock file at all, which is Free; text that cannot be read still counts
    // as a lock.
    std::optional<std::string> text;
    // The file's modification time in seconds. It gives the age when the text names no usable
    // holder: the two "garbage" cases differ only here, 60 seconds against 13 hours.
    std::int64_t modified;
    LockState state;
};

class LockText : public ::testing::TestWithParam<LockCase> {};

// Liveness is passed in as a function, so the result does not depend on which processes happen to
// run on the testing machine.
TEST_P(LockText, Decides) {
    const auto alive = [](long process) { return process == 2000; }; // only process 2000 runs here
    EXPECT_EQ(InspectLockText(GetParam().text, GetParam().modified, kMe, kNow, alive).state,
              GetParam().state);
}

// Builds the case text with the program's own formatter, so these cases test the decision on
// well-formed locks; the malformed ones are written out by hand.
std::string Lock(const char* user, const char* computer, long process, std::int64_t since) {
    return FormatLockHolder({user, computer, process, since});
}

// Process 3000 has ended, which makes a lock from lab-01 Stale, but the same number from lab-02
// stays HeldByOther because a process number says nothing about another computer. There only age
// counts: 11 hours (39600 s) is still held, 12 hours (43200 s) is Stale. A since 600 s ahead is
// accepted as clock drift, one 7200 s ahead is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockText,
    ::testing::Values(
        LockCase{"NoLock", std::nullopt, 0, LockState::Free},
        LockCase{"ThisProgram", Lock("ann", "lab-01", 1000, kNow - 60), kNow, LockState::Ours},
        LockCase{"ThisComputerProcessRuns", Lock("bob", "lab-01", 2000, kNow - 60), kNow,
                 LockState::HeldByOther},
        LockCase{"ThisComputerProcessEnded", Lock("bob", "lab-01", 3000, kNow - 60), kNow, LockState::Stale},
        LockCase{"SameUserOtherProcessEnded", Lock("ann", "lab-01", 3000, kNow - 60), kNow, LockState::Stale},
        LockCase{"OtherComputer", Lock("bob", "lab-02", 3000, kNow - 60), kNow, LockState::HeldByOther},
        LockCase{"OtherComputerElevenHours", Lock("bob", "lab-02", 3000, kNow - 11 * 3600), kNow,
                 LockState::HeldByOther},
        LockCase{"OtherComputerOlderThanASchoolDay", Lock("bob", "lab-02", 3000, kNow - 12 * 3600), kNow,
                 LockState::Stale},
        LockCase{"OtherComputerClockALittleAhead", Lock("bob", "lab-02", 3000, kNow + 600), kNow,
                 LockState::HeldByOther},
        LockCase{"ClaimsToBeFromTheFuture", Lock("bob", "lab-02", 3000, kNow + 2 * 3600), kNow,
                 LockState::Stale},
        LockCase{"UnreadableYoung", std::string("garbage"), kNow - 60, LockState::HeldByOther},
        LockCase{"UnreadableOld", std::string("garbage"), kNow - 13 * 3600, LockState::Stale},
        LockCase{"ProcessNoNumber", std::string("user=bob\ncomputer=lab-02\nprocess=x\nsince=1\n"),
                 kNow - 13 * 3600, LockState::Stale}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST(LockFile, FormatsAndReadsBack) {
    // The C++ escape is a single backslash in the name, and the format writes it unchanged.
    const LockHolder holder{"SCHOOL\\usmith", "lab-02.school.example", 4711, 1'765'000'123};
    // Key order and the final line break are part of the format, so the whole text is compared.
    EXPECT_EQ(FormatLockHolder(holder),
              "user=SCHOOL\\usmith\ncomputer=lab-02.school.example\nprocess=4711\nsince=1765000123\n");
    EXPECT_EQ(ParseLockHolder(FormatLockHolder(holder)), holder);
    // A name with a line break cannot add lines of its own.
    const LockHolder odd{"eve\nprocess=1", "x", 5, 6};
    // If the line break were written as it is, "process=1" would become a line of its own and
    // could be read in place of the real 5.
    EXPECT_EQ(ParseLockHolder(FormatLockHolder(odd))->process, 5);
}

TEST(LockFile, NamesAndPlace) {
    EXPECT_EQ(SessionLockPath("Sessions", "CHEM-1"), std::filesystem::path("Sessions/.~lock.CHEM-1.tvr#"));
    std::string reference;
    // The reference is what stands between the prefix ".~lock." and the suffix ".tvr#".
    EXPECT_TRUE(IsSessionLockName(".~lock.CHEM-1.tvr#", &reference));
    EXPECT_EQ(reference, "CHEM-1");
    // The second argument may be null when only the yes or no matters.
    EXPECT_FALSE(IsSessionLockName("CHEM-1.tvr", nullptr));
    // Prefix and suffix both fit here, but the reference between them is empty, so it is no lock
    // name.
    EXPECT_FALSE(IsSessionLockName(".~lock..tvr#", nullptr));
}

TEST(LockFile, TakenHeldTakenOverAndReleasedOnlyByItsHolder) {
    ScratchFolder folder;
    const auto runs = [](long) { return true; };
    // TakeSessionLock is given no time, so the holders need the real clock; a fixed time would
    // look older than the age limit and make Ann's lock Stale.
    const std::int64_t now = std::time(nullptr);
    const LockHolder ann{"ann", "lab-01", 1000, now};
    const LockHolder bob{"bob", "lab-02", 2000, now};
    EXPECT_EQ(TakeSessionLock(folder.sessions(), "X", ann, false, nullptr, runs), LockResult::Taken);
    LockInspection found;
    // Without the takeover flag Bob is refused, and found tells him who holds the lock.
    EXPECT_EQ(TakeSessionLock(folder.sessions(), "X", bob, false, &found, runs), LockResult::HeldByOther);
    ASSERT_TRUE(found.holder);
    EXPECT_EQ(*found.holder, ann);
    // Bob chooses to open it anyway: the lock is his; Ann's release leaves it.
    EXPECT_EQ(TakeSessionLock(folder.sessions(), "X", bob, true, nullptr, runs), LockResult::Taken);
    // Release compares the holder in the file with the one given. The file now names Bob, so a
    // late release by Ann must not remove his lock.
    ReleaseSessionLock(folder.sessions(), "X", ann);
    ASSERT_TRUE(std::filesystem::exists(SessionLockPath(folder.sessions(), "X")));
    ReleaseSessionLock(folder.sessions(), "X", bob);
    EXPECT_FALSE(std::filesystem::exists(SessionLockPath(folder.sessions(), "X")));
}

TEST(LockFile, AFolderClosedToNewFilesGivesNoLockButNoFailure) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    ScratchFolder folder;
    // Read and execute let the owner list and enter the folder, but creating a file in it needs
    // write permission.
    std::filesystem::permissions(folder.sessions(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Unavailable is a result apart from HeldByOther, so a caller can tell a folder that takes no
    // lock from a session in use.
    EXPECT_EQ(TakeSessionLock(folder.sessions(), "X", kMe, false), LockResult::Unavailable);
}

TEST(LockFile, DescribesTheHolderWithTheDateOnlyWhenNotToday) {
    const LockHolder holder{"bob", "lab-02", 1, kNow - 60};
    const std::string today = DescribeLockHolder(holder, kNow);
    EXPECT_EQ(today.rfind("lab-02 (user bob) since ", 0), 0u) << today;
    // The hour depends on the local time zone, so only the length is compared; 12:34 merely fills
    // the place of a time.
    EXPECT_EQ(today.size(), std::string("lab-02 (user bob) since 12:34").size()) << today;
    // Three days later is another calendar day in every time zone, and the text grows by the 11
    // characters of a date and a space.
    const std::string earlier = DescribeLockHolder(holder, kNow + 3 * 86400);
    EXPECT_EQ(earlier.size(), std::string("lab-02 (user bob) since 2025-12-06 12:34").size()) << earlier;
}

TEST(LockFile, AnEndlessHolderNameIsCutForTheQuestion) {
    // A lock may say anything; the question a login asks stays a sane size.
    const LockHolder holder{std::string(300, 'u'), std::string(150, 'x') + std::string(150, '\xC3') + "\xA9",
                            1, kNow - 60};
    const LockHolderDescription parts = DescribeLockHolderParts(holder, kNow);
    // 64 characters are kept and the three bytes of a UTF-8 ellipsis show that something was cut.
    EXPECT_EQ(parts.computer, std::string(64, 'x') + "\xE2\x80\xA6");
    EXPECT_EQ(parts.user, std::string(64, 'u') + "\xE2\x80\xA6");
    // Exactly 64 characters still fit, so no ellipsis is added.
    const LockHolder plain{"bob", std::string(64, 'x'), 1, kNow - 60};
    EXPECT_EQ(DescribeLockHolderParts(plain, kNow).computer, std::string(64, 'x'));
}

TEST(LockFile, ALoginKilledWhileDecidingOnlyDelaysTheNext) {
    ScratchFolder folder;
    const std::filesystem::path deciding = SessionLockDecisionPath(folder.sessions(), "X");
    // Plays the decision folder left by a login that died before it could remove it.
    ASSERT_TRUE(std::filesystem::create_directory(deciding));
    EXPECT_EQ(TakeSessionLock(folder.sessions(), "X", kMe, false), LockResult::Taken);
    // Someone else's folder is left as it was; a program's own goes when decided.
    EXPECT_TRUE(std::filesystem::exists(deciding));
    std::filesystem::remove(deciding);
    // With nothing in the way, the decision folder made for Y must be gone once the lock is taken.
    EXPECT_EQ(TakeSessionLock(folder.sessions(), "Y", kMe, false), LockResult::Taken);
    EXPECT_FALSE(std::filesystem::exists(SessionLockDecisionPath(folder.sessions(), "Y")));
}

TEST(LockFile, APlantedLinkIsNeverWrittenThrough) {
    ScratchFolder folder;
    const std::filesystem::path target = folder.path() / "elsewhere.txt";
    WriteText(target, "untouched");
    const std::filesystem::path lock = SessionLockPath(folder.sessions(), "X");
    // The lock's own path is now a symbolic link, so a plain open for writing would follow it and
    // overwrite the target.
    ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
    // Refused as a lock of its own and read as one held by an unknown program.
    LockInspection found;
    EXPECT_EQ(TakeSessionLock(folder.sessions(), "X", kMe, false, &found), LockResult::HeldByOther);
    EXPECT_FALSE(found.holder);
    // Taken over, the link itself is replaced, never its target.
    EXPECT_EQ(TakeSessionLock(folder.sessions(), "X", kMe, true), LockResult::Taken);
    EXPECT_EQ(ReadText(target), "untouched");
    EXPECT_EQ(ParseLockHolder(ReadText(lock)), kMe);
}

} // namespace
} // namespace orvane
