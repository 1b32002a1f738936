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

# --guide as the "Getting Started" menu entry runs it, installed beside its
# guide: the desktop's opener opens it, or the user learns where it is.
# Openers stand in for xdg-open: one that opens the guide, one that fails as
# xdg-open does with no PDF viewer installed, and none at all.
mkdir -p "$scratch/usr/bin" "$scratch/usr/share/doc/orvane3" "$scratch/openers/ok" "$scratch/openers/fails" \
  "$scratch/openers/none"
cp "$launcher" "$scratch/usr/bin/orvane3-launcher"
guide="$scratch/usr/share/doc/orvane3/Getting_Started.pdf"
: >"$guide"
printf '#!/bin/sh\n[ "$1" = "%s" ]\n' "$guide" >"$scratch/openers/ok/xdg-open"
printf '#!/bin/sh\necho "xdg-open: no method available for opening" >&2\nexit 3\n' >"$scratch/openers/fails/xdg-open"
chmod +x "$scratch/openers/ok/xdg-open" "$scratch/openers/fails/xdg-open"
# opener | exit status | tells where the guide is
while read -r opener status tells; do
  # Only the opener's folder and the basic tools: no xdg-open of the machine.
  tools="$scratch/openers/$opener/tools"
  mkdir -p "$tools"
  for t in dirname readlink sed cut tail getent id printf cat; do
    command -v "$t" >/dev/null 2>&1 && ln -sf "$(command -v "$t")" "$tools/$t"
  done
  got=$(env -i PATH="$scratch/openers/$opener:$tools" HOME="$scratch/home" ORVANE3_WORK_DIR="$scratch/work" \
    "$(command -v sh)" "$scratch/usr/bin/orvane3-launcher" --guide 2>&1)
  code=$?
  [ "$code" = "$status" ] || fail "--guide with opener '$opener' exits with $code: $got"
  if [ "$tells" = yes ]; then
    case "$got" in
      *"The guide is the file $guide"*"PDF viewer"*) ;;
      *) fail "--guide with opener '$opener' does not say where the guide is: $got" ;;
    esac
  else
    [ -z "$got" ] || fail "--guide with opener '$opener' says: $got"
  fi
done <<'TABLE'
ok    0 no
fails 1 yes
none  1 yes
TABLE

[ "$failures" = 0 ] && echo "all launcher checks passed"
exit "$failures"
