#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package of Orvane 3 from debian/, and with it the
# binary packages (orvane3 and orvane3-dbgsym), as a distribution builds them:
# the upstream tarball is made from the project's files (those git tracks or
# would track, as they are in the working tree) and unpacked in a clean
# folder, and dpkg-buildpackage runs there. lintian then checks what was built
# and must report no error and no warning.
#
#   scripts/debian-build.sh [--source] [--twice] [OUTPUT-FOLDER]
#
#   --source  only the source package (dpkg-source --build; a few seconds)
#   --twice   build the binary packages a second time, in another folder, and
#             fail unless both builds are byte for byte the same
#
# OUTPUT-FOLDER defaults to build/debian: the source package there, the
# binary packages in first/ (and second/). Set CMAKE_CXX_COMPILER_LAUNCHER=ccache
# to compile through ccache (CMake reads it from the environment).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source_only=0
twice=0
while [ $# -gt 0 ]; do
  case "$1" in
    --source) source_only=1 ;;
    --twice) twice=1 ;;
    -*)
      echo "usage: $0 [--source] [--twice] [OUTPUT-FOLDER]" >&2
      exit 2
      ;;
    *) break ;;
  esac
  shift
done
out=$(realpath -m "${1:-$root/build/debian}")

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
# Every file of the source package gets the change log's time.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

# The project's files: those git tracks, or every file when there is no git.
list_files() {
  if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard
  else
    (cd "$root" && find . \( -name build -o -name work -o -name .git \) -prune -o -type f -print0 | sed -z 's#^\./##')
  fi
}

# Unpacks the project into FOLDER/orvane3-UPSTREAM and makes the upstream
# tarball beside it: everything but debian/, with fixed owners and times.
stage() {
  local folder="$1"
  rm -rf "$folder"
  mkdir -p "$folder/orvane3-$upstream"
  (cd "$root" && list_files | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xf - -C "$folder/orvane3-$upstream"
  tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
    --exclude="orvane3-$upstream/debian" -C "$folder" -cf - "orvane3-$upstream" |
    xz -6 -T1 >"$folder/orvane3_$upstream.orig.tar.xz"
}

check() {
  lintian --fail-on error,warning --info --display-level '>=warning' "$@"
}

stage "$out"
(cd "$out" && dpkg-source --build "orvane3-$upstream")
dsc="$out/orvane3_$version.dsc"
if [ "$source_only" = 1 ]; then
  check "$dsc"
  echo "source package: $dsc"
  exit 0
fi

# What a school gets: the guide where the menu entry, F1 and doc-base look
# for it, and the debugging symbols of both programs in orvane3-dbgsym.
check_contents() {
  local folder="$1" deb dbgsym files symbols id
  deb=$(ls "$folder"/orvane3_"$version"_*.deb)
  dbgsym=$(ls "$folder"/orvane3-dbgsym_"$version"_*.deb)
  files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's#^\./#/#')
  symbols=$(dpkg-deb -c "$dbgsym")
  for wanted in /usr/share/doc/orvane3/Getting_Started.pdf /usr/share/doc/orvane3/reliability.md \
    $(sed -n 's/^Files: *//p' "$root/debian/orvane3.doc-base"); do
    grep -qx -- "$wanted" <<<"$files" || { echo "$(basename "$deb") lacks $wanted" >&2; return 1; }
  done
  for program in orvane3 orvane3-supervisor; do
    id=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/bin/$program" >"$folder/program" &&
      readelf -n "$folder/program" | sed -n 's/.*Build ID: *//p')
    rm -f "$folder/program"
    grep -qF "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$symbols" ||
      { echo "$(basename "$dbgsym") has no symbols of $program (build ID ${id:-none})" >&2; return 1; }
  done
}

# Each build starts from the source package, as a build daemon's does
# (dpkg-source -x), in a folder of its own.
build() {
  local folder="$1"
  rm -rf "$folder"
  mkdir -p "$folder"
  dpkg-source -x "$dsc" "$folder/orvane3-$upstream"
  (cd "$folder/orvane3-$upstream" && dpkg-buildpackage -us -uc)
  check "$folder"/orvane3_"$version"_*.changes
  check_contents "$folder"
}
build "$out/first"
ls "$out"/first/*.deb "$out"/first/*.dsc

if [ "$twice" = 1 ]; then
  build "$out/second"
  for deb in "$out"/first/*.deb; do
    cmp "$deb" "$out/second/$(basename "$deb")" ||
      { echo "not reproducible: $(basename "$deb") differs between two builds" >&2; exit 1; }
  done
  echo "reproducible: both builds made the same packages"
fi
