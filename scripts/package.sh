#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the quick Debian package with CPack
# (build/package/orvane3_VERSION-REVISION_ARCH.deb, as debian/changelog
# names them) with Debian's hardening flags and checks it with lintian, which
# must report no error and no warning (overrides live in
# debian/orvane3.lintian-overrides, each with its reason beside it). The
# reference package, with debugging symbols, is scripts/debian-build.sh's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset package -G Ninja >/dev/null
cmake --build --preset package
rm -f build/package/orvane3_*.deb
cpack --config build/package/CPackConfig.cmake -G DEB >/dev/null
deb=$(ls build/package/orvane3_*.deb)
echo "$deb"
lintian --fail-on error,warning --info --display-level '>=warning' "$deb"
echo "lintian: no errors, no warnings"
