// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work a test must not do in its own process: change its user, limit its
// file sizes, or risk blocking.

#include <functional>

namespace orvane::testing {

// Runs `body` in a child process and returns the child's exit code (what
// `body` returned), or 100 + the number of the signal that ended it. With
// `secondsAllowed` above 0, a child still running after that long is ended
// by SIGALRM, so a blocked system call cannot hold up the test.
int InChild(const std::function<int()>& body, unsigned secondsAllowed = 0);

} // namespace orvane::testing
