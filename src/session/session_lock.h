// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who has a session open. While a student works in a session, a small lock
// file lies beside its session file, "Sessions/.~lock.REF.tvr#", the way office
// suites mark documents in use on file shares. It names the holder's user,
// computer and process and since when:
//
//     user=alice
//     computer=lab-pc-12
//     process=4711
//     since=1765880000        (seconds since 1970, UTC)
//
// It is made with an exclusive create, never through a link. A lock is
// stale, and taken over without asking, when its process no longer runs on
// this same computer, when it is older than a school day (12 hours), or when
// it claims a time more than an hour ahead of this computer's clock. The
// lock only warns: the check of the file's stamp before every save is what
// keeps one computer's save from silently undoing another's.

#include "display_text.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct LockHolder {
    std::string user;
    std::string computer;
    long process = 0;
    std::int64_t since = 0; // seconds since 1970, UTC
    bool operator==(const LockHolder&) const = default;
};

inline constexpr std::int64_t kStaleLockAge = 12 * 60 * 60;

std::filesystem::path SessionLockPath(const std::filesystem::path& folder, const std::string& reference);
// True when `name` is a lock file's name; `reference` receives the session's.
bool IsSessionLockName(std::string_view name, std::string* reference = nullptr);
// The folder that exists only while a program decides whether to take the
// session's lock: "Sessions/.~lock.REF.tvr#.deciding".
std::filesystem::path SessionLockDecisionPath(const std::filesystem::path& folder,
                                              const std::string& reference);
// True when `name` is such a folder's name; `reference` receives the session's.
bool IsSessionLockDecisionName(std::string_view name, std::string* reference = nullptr);

std::string FormatLockHolder(const LockHolder& holder);
// Empty when the text is no lock (missing keys, a process that is no number).
std::optional<LockHolder> ParseLockHolder(std::string_view text);

// This program: the user it runs as, this computer's name, its process and now.
LockHolder ThisProgram();

// Whether a process of this computer still runs.
using ProcessAlive = std::function<bool(long process)>;
bool ProcessRuns(long process);

enum class LockState {
    Free,        // no lock
    Ours,        // this very program holds it
    Stale,       // left by a program that ended, or older than a school day
    HeldByOther, // another program, here or on another computer
};

struct LockInspection {
    LockState state = LockState::Free;
    std::optional<LockHolder> holder; // of a lock that could be read
};

// The state of a lock file whose text is `text` (nullopt: no lock file), seen
// by `me` at `now`. A lock file that cannot be read as one counts as held by
// an unknown program until it is a school day old (by `modified`).
LockInspection InspectLockText(const std::optional<std::string>& text, std::int64_t modified,
                               const LockHolder& me, std::int64_t now, const ProcessAlive& alive);
LockInspection InspectSessionLock(const std::filesystem::path& folder, const std::string& reference,
                                  const LockHolder& me, std::int64_t now, const ProcessAlive& alive);

enum class LockResult {
    Taken,         // the lock is ours now
    HeldByOther,   // not taken: someone else holds it (see the inspection)
    Unavailable,   // no lock can be made here (a folder closed to new files); work goes on without one
    CannotReplace, // a stale or overruled lock is there that this user may not replace (another
                   // user's in a sticky folder, a link): work goes on without one, and the student is told
};

// Takes the session's lock for `me`: a free, stale or own lock at once; one
// held by another program only with `takeOver`.
LockResult TakeSessionLock(const std::filesystem::path& folder, const std::string& reference,
                           const LockHolder& me, bool takeOver, LockInspection* inspection = nullptr,
                           const ProcessAlive& alive = ProcessRuns);
// Removes the lock if `me` still holds it (one taken over by another program stays).
void ReleaseSessionLock(const std::filesystem::path& folder, const std::string& reference,
                        const LockHolder& me);

// "lab-pc-12 (user alice) since 10:22", with the date when it is not today.
std::string DescribeLockHolder(const LockHolder& holder, std::int64_t now);

// The same in pieces, for a screen to say in its language: kLockHolderText
// with %1 the computer (empty: kUnknownComputer), %2 the user, %3 the time.
struct LockHolderDescription {
    std::string computer;
    std::string user;
    std::string when; // "10:22", or "2026-12-15 10:22" when not today
};
LockHolderDescription DescribeLockHolderParts(const LockHolder& holder, std::int64_t now);
inline constexpr const char* kLockHolderText = ORVANE_TEXT("CoreMessages", "%1 (user %2) since %3");
inline constexpr const char* kUnknownComputer = ORVANE_TEXT("CoreMessages", "an unknown computer");

// The program's own lock on its session in the Sessions folder, released at
// log-out and when the program ends.
void HoldSessionLock(const std::string& reference, const LockHolder& holder);
void DropSessionLock();

} // namespace orvane
