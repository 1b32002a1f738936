// SPDX-License-Identifier: GPL-3.0-or-later
// A session file is either the old image or the new one, whole: never short,
// never mixed, whatever happens to the program or the disk during a save.

#include "child_process.h"
#include "file_contents.h"
#include "scratch_folders.h"
#include "session_fixtures.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace orvane {
namespace {

using namespace orvane::testing;

// Two records whose images differ in many places, so that a mixed file shows.
std::unique_ptr<SessionRecord> Generation(float value) {
    auto record = FreshRecord("KILLME");
    record->StockWeight[1] = value;
    for (int m = 1; m <= 25; ++m)
        for (int j = 1; j <= 10; ++j)
            record->AbsorbanceSpectrum[m][j].fill(value);
    return record;
}

std::vector<std::uint8_t> ImageOf(const SessionRecord& record) {
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(record, image.data());
    return image;
}

TEST(CrashSafeSave, KilledAtRandomMomentsTheFileIsAlwaysOneWholeImage) {
    ScratchFolder folder;
    const auto first = Generation(1.0f), second = Generation(2.0f);
    const auto imageFirst = ImageOf(*first), imageSecond = ImageOf(*second);
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *first));

    std::mt19937 random(2024);
    constexpr int kKills = 200;
    int sawFirst = 0, sawSecond = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 0;; ++round)
                SaveSessionFile(folder.sessions(), round % 2 ? *first : *second);
        }
        // Let the child get somewhere into a save; the moment is what varies.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const auto bytes = ReadBytes(folder.sessions() / "KILLME.tvr");
        ASSERT_EQ(bytes.size(), kSessionFileSize) << "after kill " << kill;
        const bool isFirst = bytes == imageFirst, isSecond = bytes == imageSecond;
        ASSERT_TRUE(isFirst || isSecond) << "mixed file after kill " << kill;
        sawFirst += isFirst;
        sawSecond += isSecond;
        auto loaded = std::make_unique<SessionRecord>();
        ASSERT_TRUE(LoadSessionFile(folder.sessions(), "KILLME", *loaded));
    }
    EXPECT_GT(sawFirst + sawSecond, 0);
    // Temporary files of killed saves may remain; they never carry the session's name.
    for (const auto& entry : std::filesystem::directory_iterator(folder.sessions())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "KILLME.tvr" || name.rfind(".KILLME.tvr.", 0) == 0) << name;
    }
}

TEST(FailingSave, DiskRunningOutOfRoomKeepsTheOldFileAndRecovers) {
    ScratchFolder folder;
    const auto old = Generation(1.0f);
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *old));
    const auto before = ReadBytes(folder.sessions() / "KILLME.tvr");

    const int result = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t saved = limit.rlim_cur;
        limit.rlim_cur = 1'000'000; // the write runs out of room halfway
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto newer = Generation(2.0f);
        for (int attempt = 0; attempt < 3; ++attempt)
            if (SaveSessionFile(folder.sessions(), *newer))
                return 1;
        if (ReadBytes(folder.sessions() / "KILLME.tvr") != before)
            return 2;
        // The record in memory is still whole: once there is room again it saves.
        limit.rlim_cur = saved;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return SaveSessionFile(folder.sessions(), *newer) ? 0 : 3;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(folder.sessions() / "KILLME.tvr"), ImageOf(*Generation(2.0f)));
}

TEST(FailingSave, ReadOnlyFolderAndFileRefuseEverySaveAndRecoverOnceWritable) {
    ScratchFolder folder;
    const auto old = Generation(1.0f);
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *old));
    const auto before = ReadBytes(folder.sessions() / "KILLME.tvr");
    const std::filesystem::path file = folder.sessions() / "KILLME.tvr";

    // Root ignores folder permissions, so under root the saves run as the
    // unprivileged user "nobody", who owns the folder and the file.
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(folder.sessions().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    }
    using std::filesystem::perms;
    std::filesystem::permissions(folder.sessions(), perms::owner_read | perms::owner_exec |
                                                        perms::group_read | perms::group_exec |
                                                        perms::others_read | perms::others_exec);
    // A writable file would be rewritten in place; a read-only one cannot be.
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
    const int result = InChild([&] {
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return 10;
        std::filesystem::current_path(folder.path());
        std::vector<std::string> messages;
        SetSessionMessageReporter([&](const std::string& message) { messages.push_back(message); });
        Session() = *Generation(2.0f);
        for (int attempt = 0; attempt < 3; ++attempt)
            if (SaveSession())
                return 1;
        if (messages != std::vector<std::string>(3, kFileCreationFailed))
            return 2;
        if (ReadBytes(file) != before)
            return 3;
        // The record in memory is whole: once the folder is writable it saves.
        std::error_code error;
        std::filesystem::permissions(folder.sessions(), perms::owner_all, error);
        if (error)
            return 4;
        return SaveSession() && messages.size() == 3 ? 0 : 5;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(file), ImageOf(*Generation(2.0f)));
}

TEST(FailingSave, TargetThatCannotBeReplacedKeepsEverythingAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    // A folder where the file should be: the final rename cannot replace it.
    std::filesystem::create_directory(folder.sessions() / "BLOCKED.tvr");
    auto record = FreshRecord("BLOCKED");
    EXPECT_FALSE(SaveSessionFile(folder.sessions(), *record));
    EXPECT_TRUE(std::filesystem::is_directory(folder.sessions() / "BLOCKED.tvr"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.sessions()))
        ++entries;
    EXPECT_EQ(entries, 1);
    std::filesystem::remove(folder.sessions() / "BLOCKED.tvr");
    EXPECT_TRUE(SaveSessionFile(folder.sessions(), *record));
}

} // namespace
} // namespace orvane
