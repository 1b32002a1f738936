#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in a package, checked in a scratch copy of the
# installed tree: the AppStream metadata validates there, every screenshot it
# names is shipped at the screens' size, and every document the guide sends
# its reader to is in the documentation folder beside it.
#
#   check_installed.sh BUILD-FOLDER GUIDE-SOURCE.md
set -u
build="$1"
guide="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

if ! DESTDIR="$scratch" cmake --install "$build" --prefix /usr >"$scratch/install.txt" 2>&1; then
  echo "FAIL: cmake --install: $(cat "$scratch/install.txt")"
  exit 1
fi
tree="$scratch/usr"

metainfo="$tree/share/metainfo/org.orvane.orvane3.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metadata installed"
appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/validate.txt" 2>&1 ||
  fail "the installed metadata: $(cat "$scratch/validate.txt")"
shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's#.*/\([^/<]*\)</image>#\1#')
[ -n "$shots" ] || fail "the metadata shows no screenshot"
for shot in $shots; do
  picture="$tree/share/orvane3/screenshots/$shot"
  if [ ! -f "$picture" ]; then
    fail "screenshot $shot is not shipped"
    continue
  fi
  size=$(identify -format '%wx%h' "$picture" 2>/dev/null)
  [ "$size" = "620x500" ] || fail "screenshot $shot is $size, not a whole screen"
done

docs="$tree/share/doc/orvane3"
[ -f "$docs/Getting_Started.pdf" ] || fail "the guide is not installed"
# Documents are named in the guide as `name.md` or `docs/name.md`.
for named in $(grep -o '`[A-Za-z0-9_./-]*\.md`' "$guide" | tr -d '`' | sort -u); do
  [ -f "$docs/$(basename "$named")" ] || fail "the guide names $named, which the package lacks"
  [ "$named" = "$(basename "$named")" ] || fail "the guide names $named by its place in the sources"
done

[ "$failures" = 0 ] && echo "all checks passed"
exit "$failures"
