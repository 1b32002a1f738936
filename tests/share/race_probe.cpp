// SPDX-License-Identifier: GPL-3.0-or-later
// Which way of making a new file is exclusive across two computers on the
// class's share: two accounts, each on its own mount, try to make the same
// new name at the same moment, round after round, and the rounds where both
// believed they made it are counted.
//
//   share_race_probe SCRATCH open|mkdir|link|noreplace|lock ROUNDS
//
// open: open(O_CREAT|O_EXCL); mkdir: mkdir; link: link() of a file of one's
// own to the name; noreplace: renameat2(RENAME_NOREPLACE) of such a file;
// lock: the session lock (TakeSessionLock).

#include "class_share.h"
#include "session_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace orvane;
using namespace orvane::testing;

// Makes a file that only this side uses; true when it exists afterwards.
bool OwnFile(const std::string& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// One attempt to make `name`: 0 when this side made it, else the errno.
int Attempt(const std::string& primitive, const std::string& name) {
    const std::string own = "." + name + "." + std::to_string(::getpid());
    if (primitive == "open") {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
        if (fd < 0)
            return errno;
        ::close(fd);
        return 0;
    }
    if (primitive == "mkdir")
        return ::mkdir(name.c_str(), 0770) == 0 ? 0 : errno;
    if (primitive == "link" || primitive == "noreplace") {
        if (!OwnFile(own))
            return errno;
        const int made = primitive == "link"
                             ? ::link(own.c_str(), name.c_str())
                             : ::renameat2(AT_FDCWD, own.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
        const int error = made == 0 ? 0 : errno;
        ::unlink(own.c_str());
        return error;
    }
    if (primitive == "lock")
        return TakeSessionLock(".", name, ThisProgram(), false) == LockResult::Taken ? 0 : EEXIST;
    return EINVAL;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCRATCH open|mkdir|link|noreplace|lock ROUNDS\n", argv[0]);
        return 2;
    }
    const auto share = ClassShare::At(argv[1]);
    if (!share) {
        std::fprintf(stderr, "no share started in %s\n", argv[1]);
        return 1;
    }
    const std::string primitive = argv[2];
    const int rounds = std::stoi(argv[3]);
    const std::string stem = "probe-" + primitive + "-" + std::to_string(::getpid()) + "-";

    // Alone first: does the primitive work at all through the mount?
    const int alone = OnComputerOf(kStudent, share->sessionsOf(kStudent),
                                   [&] { return Attempt(primitive, stem + "alone"); });
    std::printf("%s alone: %s\n", primitive.c_str(), alone == 0 ? "made" : std::strerror(alone));

    const RaceCount count =
        Race({kStudent, share->sessionsOf(kStudent)}, {kOtherStudent, share->sessionsOf(kOtherStudent)},
             rounds, [&](int round) { return Attempt(primitive, stem + std::to_string(round)) == 0; });
    std::printf("%s raced: %d rounds, both made it in %d, neither in %d%s\n", primitive.c_str(), count.rounds,
                count.bothWon, count.noneWon, count.ok ? "" : " (a side failed)");
    return count.ok ? 0 : 1;
}
