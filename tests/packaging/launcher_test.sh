#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher picks the working folder as documented: "%u" stands for any
# login name, whatever characters it holds, and a missing HOME stops nothing.
set -u
launcher="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# A stand-in for id(1) that reports the login name under test.
mkdir "$scratch/bin"
cat >"$scratch/bin/id" <<'STUB'
#!/bin/sh
case "$1" in
  -un) printf '%s\n' "$FAKE_LOGIN" ;;
  -u) echo 4242 ;;
  *) /usr/bin/id "$@" ;;
esac
STUB
chmod +x "$scratch/bin/id"
printf 'WorkFolder=/srv/orvane3/%%u/work\n' >"$scratch/system.conf"

where() { # login name, then extra env assignments
  local login=$1
  shift
  env -i PATH="$scratch/bin:/usr/bin:/bin" FAKE_LOGIN="$login" ORVANE3_SYSTEM_CONFIG="$scratch/system.conf" \
    HOME="$scratch/home" "$@" sh "$launcher" --where 2>&1
}

for login in 'usmith' 'SCHOOL\usmith' 'a|b' 'x&y' 'o%uo' "it's" 'dollar$HOME' 'back\\slash\n'; do
  got=$(where "$login")
  [ "$got" = "/srv/orvane3/$login/work" ] || fail "login '$login' gave '$got'"
done

# No HOME at all: the configured folder still works.
got=$(env -i PATH="$scratch/bin:/usr/bin:/bin" FAKE_LOGIN=ann ORVANE3_SYSTEM_CONFIG="$scratch/system.conf" \
  sh "$launcher" --where 2>&1)
[ "$got" = "/srv/orvane3/ann/work" ] || fail "without HOME gave '$got'"

# The one variable name, as in the README and scripts/run.sh.
got=$(where ann ORVANE3_WORK_DIR=/elsewhere)
[ "$got" = "/elsewhere" ] || fail "ORVANE3_WORK_DIR gave '$got'"

# "~" stands for the home folder.
printf 'WorkFolder=~/Orvane3-%%u\n' >"$scratch/system.conf"
got=$(where ann)
[ "$got" = "$scratch/home/Orvane3-ann" ] || fail "~ gave '$got'"

[ "$failures" = 0 ] && echo "all launcher checks passed"
exit "$failures"
