#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built orvane3-supervisor as a supervisor would: exit codes, the
# demo session, passwords from a pipe, and nothing written on bad input.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
check() { # description, expected exit code, actual exit code
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 (exit $3, expected $2)"
    failures=$((failures + 1))
  fi
}

"$tool" demo >/dev/null 2>err.txt; check "demo without a Sessions folder" 1 $?
grep -q "no Sessions folder" err.txt || { echo "FAIL: no message without Sessions"; failures=$((failures + 1)); }
mkdir Sessions
"$tool" demo >/dev/null; check "demo" 0 $?
[ "$(stat -c %s Sessions/DEMO.tvr)" = 2411248 ] || { echo "FAIL: DEMO.tvr size"; failures=$((failures + 1)); }
"$tool" demo >/dev/null 2>&1; check "demo again" 1 $?

echo "tulip" | "$tool" create chem-01 "Ann Lee" --text-record >/dev/null; check "create" 0 $?
[ "$(stat -c %a Sessions/CHEM-01.txt)" = 600 ] || { echo "FAIL: text record mode"; failures=$((failures + 1)); }
printf 'Session reference : CHEM-01\r\n' | cmp -s - <(sed -n 3p Sessions/CHEM-01.txt) ||
  { echo "FAIL: text record line 3"; failures=$((failures + 1)); }

printf 'R1,Ann\nR/2,Bob\n' > bad.csv
"$tool" roster bad.csv >/dev/null 2>&1; check "bad roster" 1 $?
[ ! -e Sessions/R1.tvr ] || { echo "FAIL: bad roster wrote a session"; failures=$((failures + 1)); }

echo "secret" | "$tool" login smith >/dev/null; check "login" 0 $?
grep -q "secret" supervisor.ini && { echo "FAIL: clear password in supervisor.ini"; failures=$((failures + 1)); }
"$tool" show >/dev/null; check "show" 0 $?
"$tool" bogus >/dev/null 2>&1; check "unknown command" 2 $?

[ "$failures" = 0 ] && echo "all checks passed"
exit "$failures"
