// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

namespace orvane::testing {

// Forks, runs the body in the child under an optional alarm, and turns the child's wait status
// into one int for the parent.
int InChild(const std::function<int()>& body, unsigned secondsAllowed) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (secondsAllowed > 0)
            ::alarm(secondsAllowed);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by SIGALRM, signal 14, gives 114.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

} // namespace orvane::testing
