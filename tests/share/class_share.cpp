// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_share.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kShareName = "class";
// A side still racing after this long hangs on the share: it is ended.
constexpr unsigned kRaceSecondsAllowed = 300;

// Drops root for good: FUSE lets only the account that mounted a share (its
// user and its group) into it.
bool BecomeAccount(const std::string& user) {
    const passwd* account = ::getpwnam(user.c_str());
    if (!account)
        return false;
    const gid_t group = account->pw_gid;
    return ::setgroups(1, &group) == 0 && ::setgid(group) == 0 && ::setuid(account->pw_uid) == 0;
}

// Makes `folder` the current folder. A mount that has just carried hundreds
// of quick calls (the lock races) may answer EIO for a moment while smbnetfs
// sets up its connection to the server again: that is waited for, at most
// five seconds.
bool Enter(const fs::path& folder) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (::chdir(folder.c_str()) == 0) {
            if (attempt > 0)
                std::fprintf(stderr, "(the mount answered after %d ms)\n", attempt * 100);
            return true;
        }
        if (errno != EIO)
            return false;
        ::usleep(100'000);
    }
    return false;
}

bool ReadByte(int fd, char& byte) {
    for (;;) {
        const ssize_t n = ::read(fd, &byte, 1);
        if (n == 1)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        return false;
    }
}

struct Racer {
    pid_t pid = -1;
    int go = -1;     // the parent writes a byte to start a round; closes it to end
    int result = -1; // the child answers '1' (won) or '0'
};

Racer StartRacer(const RaceSide& side, const RaceAttempt& attempt) {
    int go[2], result[2];
    if (::pipe(go) != 0 || ::pipe(result) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(go[1]);
        ::close(result[0]);
        ::alarm(kRaceSecondsAllowed);
        if (!BecomeAccount(side.user) || ::chdir(side.folder.c_str()) != 0)
            ::_exit(90);
        char byte = 0;
        for (int round = 0; ReadByte(go[0], byte); ++round) {
            const char won = attempt(round) ? '1' : '0';
            if (::write(result[1], &won, 1) != 1)
                ::_exit(91);
        }
        ::_exit(0);
    }
    ::close(go[0]);
    ::close(result[1]);
    return {pid, go[1], result[0]};
}

// The second side's process holds a copy of the first side's pipe too: both
// pipes are closed before either side is waited for.
bool EndRacer(Racer& racer) {
    ::close(racer.result);
    int status = 0;
    ::waitpid(racer.pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<ClassShare> ClassShare::At(const fs::path& scratch) {
    std::ifstream portFile(scratch / "port");
    ClassShare share;
    share.m_scratch = scratch;
    if (!(portFile >> share.m_port))
        return std::nullopt;
    return share;
}

fs::path ClassShare::workFolderOf(const std::string& user) const {
    return m_scratch / "mnt" / user / ("127.0.0.1:" + m_port) / kShareName;
}

int OnComputerOf(const std::string& user, const fs::path& folder, const std::function<int()>& body,
                 unsigned secondsAllowed) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(secondsAllowed);
        if (!BecomeAccount(user)) {
            std::fprintf(stderr, "cannot become %s: %s\n", user.c_str(), std::strerror(errno));
            ::_exit(90);
        }
        if (!Enter(folder)) {
            std::fprintf(stderr, "%s cannot enter %s: %s\n", user.c_str(), folder.c_str(),
                         std::strerror(errno));
            ::_exit(90);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

Computer::Computer(const std::string& user, const fs::path& folder, const std::function<int(Computer&)>& body,
                   unsigned secondsAllowed) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
        return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        m_toChild = toChild[0];
        m_fromChild = fromChild[1];
        ::alarm(secondsAllowed);
        if (!BecomeAccount(user) || !Enter(folder))
            ::_exit(90);
        ::_exit(body(*this));
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    m_toChild = toChild[1];
    m_fromChild = fromChild[0];
}

Computer::~Computer() {
    finish();
}

void Computer::tell() {
    const char byte = 't';
    [[maybe_unused]] const ssize_t written = ::write(m_fromChild, &byte, 1);
}

bool Computer::awaitGo() {
    char byte = 0;
    return ReadByte(m_toChild, byte);
}

bool Computer::awaitTold() {
    char byte = 0;
    return ReadByte(m_fromChild, byte);
}

void Computer::go() {
    const char byte = 'g';
    [[maybe_unused]] const ssize_t written = ::write(m_toChild, &byte, 1);
}

int Computer::finish() {
    if (m_pid <= 0)
        return m_pid == 0 ? m_status : 90;
    ::close(m_toChild);
    ::close(m_fromChild);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = 0;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    return m_status;
}

RaceCount Race(const RaceSide& first, const RaceSide& second, int rounds, const RaceAttempt& attempt) {
    RaceCount count;
    // A side that died must fail the count, not end the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    Racer a = StartRacer(first, attempt);
    Racer b = StartRacer(second, attempt);
    bool ok = a.pid > 0 && b.pid > 0;
    for (int round = 0; ok && round < rounds; ++round) {
        // Both sides wait on their pipe; one write each starts them within
        // microseconds of each other, far less than one trip to the server.
        const char go = 'g';
        ok = ::write(a.go, &go, 1) == 1 && ::write(b.go, &go, 1) == 1;
        char wonA = 0, wonB = 0;
        ok = ok && ReadByte(a.result, wonA) && ReadByte(b.result, wonB);
        if (!ok)
            break;
        ++count.rounds;
        count.bothWon += wonA == '1' && wonB == '1';
        count.noneWon += wonA != '1' && wonB != '1';
    }
    ::close(a.go);
    ::close(b.go);
    const bool endedA = a.pid > 0 && EndRacer(a);
    const bool endedB = b.pid > 0 && EndRacer(b);
    count.ok = ok && endedA && endedB;
    return count;
}

} // namespace orvane::testing
