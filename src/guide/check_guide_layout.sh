#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The guide as a handout, read back from the PDF with poppler's tools: a title
# page with the version and the licence, the contents on page 2, each entry's
# heading on the page it names, and no page ending in a heading; a bookmark
# for each entry and a link from its contents line to its page; no page but
# the last less than a third full; and, given the guide's source, each
# command of a table on one line, never cut in two.
#
#   check_guide_layout.sh GUIDE.pdf VERSION [GUIDE.md]
set -u
pdf="$1"
version="$2"
source="${3:-}"
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}
page() { pdftotext -layout -f "$1" -l "$1" "$pdf" - 2>/dev/null; }

pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ -n "$pages" ] || { echo "FAIL: not a PDF: $pdf"; exit 1; }

title=$(page 1)
grep -q "Getting Started" <<<"$title" || fail "no title on page 1"
grep -q "Version $version" <<<"$title" || fail "no version $version on the title page"
grep -q "GNU General Public License" <<<"$title" || fail "no licence on the title page"

contents=$(page 2)
[ "$(grep -m1 -v '^\s*$' <<<"$contents" | sed 's/^ *//')" = "Contents" ] || fail "page 2 is not the contents"
outline=$(pdftohtml -xml -i -stdout "$pdf" 2>/dev/null | sed -n '/<outline>/,$p')
links=$(pdftohtml -xml -i -stdout -f 2 -l 2 "$pdf" 2>/dev/null)
# The text without the ligatures of the PDF's fonts, and as XML writes it.
plain() { sed 's/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬀ/ff/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g'; }
xml() { plain <<<"$1" | sed "s/&/\\&amp;/g; s/</\\&lt;/g; s/>/\\&gt;/g"; }
links=$(plain <<<"$links")
entries=0
while IFS= read -r line; do
  # "  Heading text        12": the heading, then its page number.
  [[ "$line" =~ ^\ *(.*[^ ])\ {2,}([0-9]+)$ ]] || continue
  heading="${BASH_REMATCH[1]}"
  number="${BASH_REMATCH[2]}"
  entries=$((entries + 1))
  if [ "$number" -lt 3 ] || [ "$number" -gt "$pages" ]; then
    fail "\"$heading\" on page $number of $pages"
    continue
  fi
  body=$(page "$number")
  grep -qF -- "$heading" <<<"$body" || fail "\"$heading\" is not on page $number"
  # The page's last text line (the page number aside) is not this heading.
  last=$(grep -v '^\s*$' <<<"$body" | grep -v '^\s*[0-9]\+\s*$' | tail -n 1 | sed 's/^ *//; s/ *$//')
  [ "$last" != "$heading" ] || fail "page $number ends with the heading \"$heading\""
  escaped=$(xml "$heading")
  grep -qF -- "<item page=\"$number\">$escaped</item>" <<<"$outline" ||
    fail "no bookmark \"$heading\" to page $number"
  grep -F -- "$escaped" <<<"$links" | grep -q "#$number\">" ||
    fail "the contents line \"$heading\" does not link to page $number"
done <<<"$contents"
[ "$entries" -ge 10 ] || fail "only $entries contents entries"

# How far down each page its ink reaches, the page number at the foot aside
# (ImageMagick's bounding box of what is not white, at 20 dots per inch).
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
pdftoppm -r 20 -gray -png "$pdf" "$folder/page"
for ((number = 3; number < pages; number++)); do
  picture=$(printf '%s/page-%02d.png' "$folder" "$number")
  [ -f "$picture" ] || picture="$folder/page-$number.png"
  read -r height box < <(convert "$picture" -gravity North -crop 100%x88%+0+0 +repage -fuzz 5% \
    -format '%h %@' info:)
  [[ "$box" =~ x([0-9]+)\+[0-9]+\+([0-9]+)$ ]] || continue
  # The text area is the page less its margins: 2 cm above, 3 cm below.
  bottom=$((BASH_REMATCH[1] + BASH_REMATCH[2]))
  margin=$((height * 20 / 297))
  area=$((height * 100 / 88 - margin - margin * 3 / 2))
  [ $(((bottom - margin) * 3)) -ge "$area" ] || fail "page $number is less than a third full"
done

# A command in a table of the source is on one line of the PDF.
if [ -n "$source" ]; then
  text=$(pdftotext -layout "$pdf" - 2>/dev/null | sed 's/  */ /g')
  while IFS= read -r command; do
    grep -qF -- "$command" <<<"$text" || fail "the command \"$command\" is cut in two"
  done < <(sed -n 's/^| `\([^`]*\)` |.*/\1/p' "$source")
fi

[ "$failures" = 0 ] && echo "all checks passed ($entries contents entries, $pages pages)"
exit "$failures"
