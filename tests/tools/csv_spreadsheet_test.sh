#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the CSVs of orvane3-supervisor (show --csv, results) in LibreOffice
# Calc, as a teacher would, split on commas, on semicolons and on tabs:
# session files and student names written to be formulas ("S4;=4+4;.tvr",
# "=HYPERLINK(...)") must arrive as text, never as a formula cell. A control
# file with a real formula proves that the import still evaluates formulas.
set -u
tool="$1"
if ! command -v soffice >/dev/null; then
  echo "FAIL: LibreOffice (soffice) is missing; run scripts/install-deps.sh as root"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export HOME="$work"
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

mkdir Sessions
"$tool" demo >/dev/null || fail "demo"
names=('A;=2+3;' '=1+1' '-2+3' '@SUM(1;2)' '+4+4' 'x,=5+5' 'Lee;-6' '"=HYPERLINK(""x"")"')
for i in "${!names[@]}"; do
  printf '\n' | "$tool" create "N$i" "${names[$i]}" >/dev/null || fail "create N$i '${names[$i]}'"
done
# Copies of the demo session under names a file system allows and a spreadsheet would evaluate.
for file in 'S4;=4+4;' '=7+7' '-8+8' $'T\t=9+9' '@A1' '+1;=2' 'C,=3+3'; do
  cp Sessions/DEMO.tvr "Sessions/$file.tvr"
done

"$tool" show --csv >overview.csv || fail "show --csv"
"$tool" results results.csv >/dev/null 2>&1 || fail "results"
# The hostile texts are in the files, or the test would prove nothing.
grep -q '=4+4' overview.csv && grep -q '=4+4' results.csv && grep -q '=2+3' overview.csv ||
  fail "the CSVs do not hold the hostile names"
printf 'Control,=1+1\r\nControl;=1+1\r\nControl\t=1+1\r\n' >control.csv

profile="file://$work/profile"
for run in comma:44 semicolon:59 tab:9; do
  separator=${run%%:*}
  soffice -env:UserInstallation="$profile" --headless --infilter="CSV:${run#*:},34,UTF8" \
    --convert-to fods --outdir "$separator" overview.csv results.csv control.csv >/dev/null 2>&1
  for csv in overview results control; do
    fods="$separator/$csv.fods"
    if [ ! -s "$fods" ]; then
      fail "LibreOffice did not convert $csv.csv ($separator)"
      continue
    fi
    formulas=$(grep -o 'table:formula="[^"]*"' "$fods")
    if [ "$csv" = control ]; then
      [ -n "$formulas" ] || fail "the control formula was not evaluated ($separator): the test cannot see formulas"
    elif [ -n "$formulas" ]; then
      fail "formula cells in $csv.csv split on $separator: $(echo "$formulas" | tr '\n' ' ')"
    fi
  done
done
# Split on commas, the student names land in their own cells, as text.
grep -q '<text:p>&apos;=1+1</text:p>' comma/overview.fods || fail "the name =1+1 is not a text cell"

[ "$failures" = 0 ] && echo "all checks passed"
exit "$failures"
