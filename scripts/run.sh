#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and the supervisor's tool (nothing else: no tests, no
# guide), lays out a working folder with its Sessions folder and the
# demonstration session (reference DEMO, no password), and starts the program
# there. Set ORVANE3_WORK_DIR for another working folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --run
cmake --preset run -G Ninja -S "$root" >/dev/null
cmake --build --preset run
work="${ORVANE3_WORK_DIR:-$root/work}"
mkdir -p "$work/Sessions"
if [ ! -f "$work/Sessions/DEMO.tvr" ]; then
  (cd "$work" && "$root/build/run/src/tools/orvane3-supervisor" demo)
fi
cd "$work"
exec "$root/build/run/src/app/orvane3"
