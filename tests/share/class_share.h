// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's share that tests/share/smb-share.sh serves: one Samba server,
// and for each account its own smbnetfs mount, as each computer of a class
// sees the school's file server. Work "on a computer" runs in a child process
// of that account, through that account's mount.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace orvane::testing {

// The group of the class and its three accounts.
inline constexpr const char* kStudent = "student1";
inline constexpr const char* kOtherStudent = "student2";
inline constexpr const char* kTeacher = "teacher";

class ClassShare {
public:
    // The share started in `scratch` (smb-share.sh start SCRATCH); nullopt
    // when it is not mounted there.
    static std::optional<ClassShare> At(const std::filesystem::path& scratch);

    // The share's folder (the working folder) as `user`'s computer sees it.
    std::filesystem::path workFolderOf(const std::string& user) const;
    std::filesystem::path sessionsOf(const std::string& user) const {
        return workFolderOf(user) / "Sessions";
    }
    // The Sessions folder on the server's own disk, for root to check the
    // bytes that arrived.
    std::filesystem::path serverSessions() const { return m_scratch / "export" / "Sessions"; }

private:
    std::filesystem::path m_scratch;
    std::string m_port;
};

// Runs `body` in a child process as `user` (with the class as its only
// group), its current folder `folder`; the child's exit code, 90 when it could
// not become that user there, or 100 + a signal. A child still running after
// `secondsAllowed` is ended.
int OnComputerOf(const std::string& user, const std::filesystem::path& folder,
                 const std::function<int()>& body, unsigned secondsAllowed = 20);

// A computer of the class beside the test: a child process of `user`, its
// current folder `folder`, running `body` while the test goes on. The two
// take turns through tell()/awaitGo() in the child and awaitTold()/go() in
// the test, so a test waits for a step instead of for a time.
class Computer {
public:
    Computer(const std::string& user, const std::filesystem::path& folder,
             const std::function<int(Computer&)>& body, unsigned secondsAllowed = 20);
    ~Computer();
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;

    // In the child.
    void tell();
    bool awaitGo();
    // In the test: true once the child told; false when it ended instead.
    bool awaitTold();
    void go();
    // Lets the child end (its next awaitGo is false) and returns its exit code
    // as OnComputerOf does.
    int finish();

private:
    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
    int m_status = -1;
};

// Two computers try the same thing at the same moment, `rounds` times: each
// side is a process of its own account working in its own folder; `attempt`
// says whether that side won round `round`.
struct RaceSide {
    std::string user;
    std::filesystem::path folder;
};
using RaceAttempt = std::function<bool(int round)>;
struct RaceCount {
    int rounds = 0;
    int bothWon = 0;
    int noneWon = 0;
    bool ok = false; // every round ran on both sides
};
RaceCount Race(const RaceSide& first, const RaceSide& second, int rounds, const RaceAttempt& attempt);

} // namespace orvane::testing
