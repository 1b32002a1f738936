#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed programs as a packager or a terminal user meets them, without
# a display and without a Sessions folder: --help, -h and --version print on
# standard output and exit with 0; an argument a program does not take is
# named on standard error with exit status 2, never an abort; nothing is
# written in the working folder.
set -u
simulator="$1"
tool="$2"
launcher_source="$3"
work=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$work" "$scratch"' EXIT
# The launcher as installed: beside the programs it starts.
mkdir "$scratch/bin"
cp "$launcher_source" "$scratch/bin/orvane3-launcher"
chmod +x "$scratch/bin/orvane3-launcher"
ln -s "$simulator" "$scratch/bin/orvane3"
ln -s "$tool" "$scratch/bin/orvane3-supervisor"
launcher="$scratch/bin/orvane3-launcher"
cd "$work"
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# No display of any kind: the simulator would abort if it tried to open one.
# The launcher's home is empty, so it would make its folder there if it started.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home")

# program | arguments | exit status | first line of standard output | first line of standard error
# (extended regular expressions; "-" for an empty stream)
cases=$(
  cat <<'TABLE'
orvane3            | --help            | 0 | ^Usage: orvane3 \[                               | -
orvane3            | -h                | 0 | ^Usage: orvane3 \[                               | -
orvane3            | --version         | 0 | ^orvane3 \(Orvane 3\) [0-9]+\.[0-9]+$            | -
orvane3            | --verison --help  | 0 | ^Usage: orvane3 \[                               | -
orvane3            | --verison         | 2 | -                                                | ^orvane3: unknown option '--verison'$
orvane3            | -style fusion     | 2 | -                                                | ^orvane3: unknown option '-style'$
orvane3            | DEMO              | 2 | -                                                | ^orvane3: unexpected argument 'DEMO'$
orvane3-supervisor | --help            | 0 | ^Usage: orvane3-supervisor COMMAND               | -
orvane3-supervisor | -h                | 0 | ^Usage: orvane3-supervisor COMMAND               | -
orvane3-supervisor | help              | 0 | ^Usage: orvane3-supervisor COMMAND               | -
orvane3-supervisor | --version         | 0 | ^orvane3-supervisor \(Orvane 3\) [0-9]+\.[0-9]+$ | -
orvane3-supervisor | --verison         | 2 | -                                                | ^orvane3-supervisor: unknown option --verison$
orvane3-supervisor | -x                | 2 | -                                                | ^orvane3-supervisor: unknown command -x$
orvane3-supervisor | frobnicate        | 2 | -                                                | ^orvane3-supervisor: unknown command frobnicate$
orvane3-launcher   | --help            | 0 | ^Usage: orvane3-launcher \[                      | -
orvane3-launcher   | -h                | 0 | ^Usage: orvane3-launcher \[                      | -
orvane3-launcher   | --version         | 0 | ^orvane3-launcher \(Orvane 3\) [0-9]+\.[0-9]+$   | -
orvane3-launcher   | --verison         | 2 | -                                                | ^orvane3-launcher: unknown option --verison
TABLE
)

trim() { sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' <<<"$1"; }
while IFS='|' read -r name args status out err; do
  name=$(trim "$name")
  args=$(trim "$args")
  status=$(trim "$status")
  out=$(trim "$out")
  err=$(trim "$err")
  case "$name" in
    orvane3) program=$simulator ;;
    orvane3-supervisor) program=$tool ;;
    orvane3-launcher) program=$launcher ;;
  esac
  # shellcheck disable=SC2086 # the arguments are words of the table
  "${nodisplay[@]}" "$program" $args >out.txt 2>err.txt </dev/null
  got=$?
  what="$name $args"
  [ "$got" = "$status" ] || fail "$what exits with $got, not $status"
  for stream in out err; do
    file="$stream.txt"
    want=${!stream}
    if [ "$want" = - ]; then
      [ -s "$file" ] && fail "$what writes to standard $stream: $(head -c 200 "$file")"
    else
      head -n 1 "$file" | grep -Eq -- "$want" || fail "$what: first line of standard $stream is '$(head -n 1 "$file")'"
    fi
  done
done <<<"$cases"

# --version names the licence, --help says how to get help.
for program in "$simulator" "$tool" "$launcher"; do
  name=$(basename "$program")
  "${nodisplay[@]}" "$program" --version >out.txt 2>&1
  grep -q "GNU GPL version 3 or later" out.txt || fail "$name --version names no licence"
done
"${nodisplay[@]}" "$simulator" --verison 2>err.txt
grep -q "^Try 'orvane3 --help' for more information.$" err.txt || fail "orvane3 --verison does not point at --help"

# The supervisor's manual page describes every command its --help lists
# (and "help" itself), each as a tagged paragraph of its COMMANDS section.
page="$(dirname "$launcher_source")/man/orvane3-supervisor.1"
commands=$(sed -n -e '/^\.SH COMMANDS/,/^\.SH /p' "$page" | sed -n -e '/^\.TP/{n;p}' |
  sed -e 's/^\.B[IR]* "\{0,1\}\([a-z]*\).*/\1/' | sort -u)
listed=$( ("${nodisplay[@]}" "$tool" --help; echo "  help") | sed -n -e 's/^  \([a-z][a-z]*\)\( .*\)\{0,1\}$/\1/p' | sort -u)
[ -n "$listed" ] || fail "orvane3-supervisor --help lists no commands"
for command in $listed; do
  grep -qx "$command" <<<"$commands" || fail "orvane3-supervisor.1 does not describe the command $command"
done

# Nothing was written in the working folder, nor a home folder made.
[ "$(ls -A | grep -v -e '^out.txt$' -e '^err.txt$')" = "" ] || fail "files written: $(ls -A)"
[ -e "$scratch/home" ] && fail "the launcher made $scratch/home"

[ "$failures" = 0 ] && echo "all checks passed"
exit "$failures"
