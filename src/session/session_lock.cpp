// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_lock.h"

#include "session_file.h"
#include "supervisor_settings.h"
#include "text_safety.h"
#include "whole_file.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLockPrefix = ".~lock.";
constexpr std::string_view kLockSuffix = ".tvr#";
constexpr std::string_view kDecisionSuffix = ".deciding";
// A lock file is four short lines; anything larger is not one.
constexpr std::size_t kMaxLockBytes = 4096;
// Computers of one school disagree on the time by less than this; a lock
// that says it was taken later than that is no lock to respect.
constexpr std::int64_t kLockClockSkew = 60 * 60;
// Longer computer or user names in a lock are cut for the question a login asks.
constexpr std::size_t kMaxHolderName = 64;

// `text` cut to at most `characters` characters, ending in "…" when cut.
std::string shortened(const std::string& text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (++count > characters)
            return text.substr(0, i) + "\xE2\x80\xA6";
    }
    return text;
}

template <typename Number> bool parseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Writes the lock file anew: exclusively when `exclusive`, else over an old
// one (by a rename, or in place where the folder refuses that, never through a
// link). In a class's folder the lock may be taken over by another student, so
// the class may write it.
bool writeLock(const fs::path& file, const LockHolder& holder, bool exclusive, int& error) {
    const std::string text = FormatLockHolder(holder);
    if (exclusive) {
        error = CreateNewFile(file, text, true);
        return error == 0;
    }
    ReplaceOptions options;
    options.shareWithFolderGroup = true;
    const ReplaceOutcome outcome = ReplaceFileWhole(file, text, options);
    error = outcome.error;
    return outcome.ok();
}

struct HeldLock {
    std::string reference;
    LockHolder holder;
};
std::optional<HeldLock>& heldLock() {
    static std::optional<HeldLock> lock;
    return lock;
}

} // namespace

fs::path SessionLockPath(const fs::path& folder, const std::string& reference) {
    return folder / (std::string(kLockPrefix) + reference + std::string(kLockSuffix));
}

bool IsSessionLockName(std::string_view name, std::string* reference) {
    if (name.size() <= kLockPrefix.size() + kLockSuffix.size() ||
        name.substr(0, kLockPrefix.size()) != kLockPrefix ||
        name.substr(name.size() - kLockSuffix.size()) != kLockSuffix)
        return false;
    if (reference)
        *reference = name.substr(kLockPrefix.size(), name.size() - kLockPrefix.size() - kLockSuffix.size());
    return true;
}

fs::path SessionLockDecisionPath(const fs::path& folder, const std::string& reference) {
    return fs::path(SessionLockPath(folder, reference).string() + std::string(kDecisionSuffix));
}

bool IsSessionLockDecisionName(std::string_view name, std::string* reference) {
    if (name.size() <= kDecisionSuffix.size() ||
        name.substr(name.size() - kDecisionSuffix.size()) != kDecisionSuffix)
        return false;
    return IsSessionLockName(name.substr(0, name.size() - kDecisionSuffix.size()), reference);
}

std::string FormatLockHolder(const LockHolder& holder) {
    return "user=" + SingleLineText(holder.user) + "\ncomputer=" + SingleLineText(holder.computer) +
           "\nprocess=" + std::to_string(holder.process) + "\nsince=" + std::to_string(holder.since) + "\n";
}

std::optional<LockHolder> ParseLockHolder(std::string_view text) {
    LockHolder holder;
    bool haveUser = false, haveProcess = false, haveSince = false;
    for (const auto& [key, value] : ParseSettingsValues(text)) {
        if (key == "user") {
            holder.user = value;
            haveUser = !value.empty();
        } else if (key == "computer") {
            holder.computer = value;
        } else if (key == "process") {
            haveProcess = parseNumber(value, holder.process) && holder.process > 0;
        } else if (key == "since") {
            haveSince = parseNumber(value, holder.since);
        }
    }
    if (!haveUser || !haveProcess || !haveSince)
        return std::nullopt;
    return holder;
}

LockHolder ThisProgram() {
    LockHolder me;
    if (const passwd* account = ::getpwuid(::geteuid()); account && account->pw_name)
        me.user = account->pw_name;
    else
        me.user = "uid " + std::to_string(::geteuid());
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0)
        me.computer = host;
    me.process = static_cast<long>(::getpid());
    me.since = static_cast<std::int64_t>(std::time(nullptr));
    return me;
}

bool ProcessRuns(long process) {
    if (process <= 0)
        return false;
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

LockInspection InspectLockText(const std::optional<std::string>& text, std::int64_t modified,
                               const LockHolder& me, std::int64_t now, const ProcessAlive& alive) {
    LockInspection inspection;
    if (!text)
        return inspection;
    inspection.holder = ParseLockHolder(*text);
    if (!inspection.holder) {
        inspection.state = now - modified >= kStaleLockAge ? LockState::Stale : LockState::HeldByOther;
        return inspection;
    }
    const LockHolder& holder = *inspection.holder;
    const bool sameComputer = holder.computer == me.computer;
    if (sameComputer && holder.process == me.process && holder.user == me.user)
        inspection.state = LockState::Ours;
    else if (now - holder.since >= kStaleLockAge || holder.since - now > kLockClockSkew ||
             (sameComputer && !(alive && alive(holder.process))))
        inspection.state = LockState::Stale;
    else
        inspection.state = LockState::HeldByOther;
    return inspection;
}

LockInspection InspectSessionLock(const fs::path& folder, const std::string& reference, const LockHolder& me,
                                  std::int64_t now, const ProcessAlive& alive) {
    const fs::path file = SessionLockPath(folder, reference);
    std::string text;
    const OpenStatus status = ReadRegularFile(file, kMaxLockBytes, text);
    if (status == OpenStatus::Missing)
        return InspectLockText(std::nullopt, 0, me, now, alive);
    FileStamp stamp;
    const std::int64_t modified = StampOf(file, stamp) ? stamp.modifiedSeconds : now;
    return InspectLockText(status == OpenStatus::Opened ? std::optional<std::string>(text) : std::string(),
                           modified, me, now, alive);
}

namespace {

// While one program decides whether to take a lock, no other may: a folder
// beside the lock, made with mkdir (exclusive on local disks, NFS and
// through SMB clients whose exclusive create of a file is not), held for the
// few milliseconds of the decision. One left by a program killed in those
// milliseconds is waited for a moment, then ignored.
class TakingGuard {
public:
    explicit TakingGuard(fs::path folder) : m_folder(std::move(folder)) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const int error = MakeNewFolder(m_folder);
            if (error == 0) {
                m_held = true;
                return;
            }
            // A folder closed to new entries: nobody else can take a lock there either.
            if (error != EEXIST)
                return;
            PauseMilliseconds(10);
        }
    }
    ~TakingGuard() {
        if (m_held)
            RemoveFolder(m_folder);
    }
    TakingGuard(const TakingGuard&) = delete;
    TakingGuard& operator=(const TakingGuard&) = delete;

private:
    static constexpr int kAttempts = 200;
    fs::path m_folder;
    bool m_held = false;
};

} // namespace

LockResult TakeSessionLock(const fs::path& folder, const std::string& reference, const LockHolder& me,
                           bool takeOver, LockInspection* inspection, const ProcessAlive& alive) {
    const fs::path file = SessionLockPath(folder, reference);
    const TakingGuard deciding(SessionLockDecisionPath(folder, reference));
    int error = 0;
    if (writeLock(file, me, true, error))
        return LockResult::Taken;
    if (error != EEXIST)
        return LockResult::Unavailable;
    const LockInspection found =
        InspectSessionLock(folder, reference, me, static_cast<std::int64_t>(std::time(nullptr)), alive);
    if (inspection)
        *inspection = found;
    if (found.state == LockState::HeldByOther && !takeOver)
        return LockResult::HeldByOther;
    // A lock this user may not replace (another's in a sticky folder, a
    // planted link) stays: the login goes on, but is told.
    return writeLock(file, me, false, error) ? LockResult::Taken : LockResult::CannotReplace;
}

void ReleaseSessionLock(const fs::path& folder, const std::string& reference, const LockHolder& me) {
    const fs::path file = SessionLockPath(folder, reference);
    std::string text;
    if (ReadRegularFile(file, kMaxLockBytes, text) != OpenStatus::Opened)
        return;
    if (const auto holder = ParseLockHolder(text); holder && *holder == me)
        RemoveEntry(file);
}

LockHolderDescription DescribeLockHolderParts(const LockHolder& holder, std::int64_t now) {
    const auto localDay = [](std::int64_t seconds) {
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm parts{};
        ::localtime_r(&t, &parts);
        return parts;
    };
    const std::tm since = localDay(holder.since);
    const std::tm today = localDay(now);
    char when[32];
    if (since.tm_year == today.tm_year && since.tm_yday == today.tm_yday)
        std::strftime(when, sizeof when, "%H:%M", &since);
    else
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &since);
    return {shortened(SingleLineText(holder.computer), kMaxHolderName),
            shortened(SingleLineText(holder.user), kMaxHolderName), when};
}

std::string DescribeLockHolder(const LockHolder& holder, std::int64_t now) {
    const LockHolderDescription parts = DescribeLockHolderParts(holder, now);
    const std::string computer = parts.computer.empty() ? kUnknownComputer : parts.computer;
    return computer + " (user " + parts.user + ") since " + parts.when;
}

void HoldSessionLock(const std::string& reference, const LockHolder& holder) {
    DropSessionLock();
    heldLock() = HeldLock{reference, holder};
}

void DropSessionLock() {
    if (heldLock())
        ReleaseSessionLock(SessionsFolder(), heldLock()->reference, heldLock()->holder);
    heldLock().reset();
}

} // namespace orvane
