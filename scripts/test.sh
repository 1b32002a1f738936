#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
cmake --preset ci -G Ninja -S "$root" >/dev/null
cmake --build --preset ci
ctest --preset ci -j2
