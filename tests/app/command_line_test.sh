#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed programs as a packager or a terminal user meets them: --help,
# -h and --version print on standard output and exit with 0, without a
# display and without a Sessions folder, and write nothing.
set -u
simulator="$1"
tool="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# No display of any kind: the simulator would abort if it tried to open one.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

for program in "$simulator" "$tool"; do
  name=$(basename "$program")
  for option in --help -h --version; do
    "${nodisplay[@]}" "$program" "$option" >out.txt 2>err.txt
    status=$?
    [ "$status" = 0 ] || fail "$name $option exits with $status"
    [ -s out.txt ] || fail "$name $option prints nothing"
    [ -s err.txt ] && fail "$name $option writes to standard error: $(head -c 200 err.txt)"
  done
  "${nodisplay[@]}" "$program" --version >out.txt 2>&1
  head -n 1 out.txt | grep -Eq "^$name \(Orvane 3\) [0-9]+\.[0-9]+$" || fail "$name --version first line: $(head -n 1 out.txt)"
  grep -q "GNU GPL version 3 or later" out.txt || fail "$name --version names no licence"
  "${nodisplay[@]}" "$program" --help >out.txt 2>&1
  head -n 1 out.txt | grep -q "^Usage: $name " || fail "$name --help first line: $(head -n 1 out.txt)"
done

# Nothing was written in the working folder.
[ "$(ls -A | grep -v -e '^out.txt$' -e '^err.txt$')" = "" ] || fail "files written: $(ls -A)"

[ "$failures" = 0 ] && echo "all checks passed"
exit "$failures"
