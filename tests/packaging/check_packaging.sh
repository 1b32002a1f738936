#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The files the package ships beside the programs, checked as Debian's and
# AppStream's tools check them: the AppStream metadata validates, every
# manual page formats without a warning, the copyright file is in Debian's
# machine-readable form, and all of them name the release being built. Both
# packages (debian/ and CPack's, from the build's CPackConfig.cmake) depend on
# Qt's translations, recommend a PDF viewer for the guide and name the same
# maintainer: the placeholder under the reserved .invalid domain until a real
# address is given (docs/packaging.md).
#
#   check_packaging.sh PROJECT-FOLDER VERSION [CPackConfig.cmake]
set -u
root="$1"
version="$2"
cpack="${3:-}"
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

metainfo="$root/packaging/org.orvane.orvane3.metainfo.xml"
if ! appstreamcli validate --no-net --pedantic "$metainfo" >validate.txt 2>&1; then
  fail "appstreamcli validate: $(cat validate.txt)"
fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

for program in orvane3 orvane3-supervisor orvane3-launcher; do
  page="$root/packaging/man/$program.1"
  [ -f "$page" ] || { fail "no manual page for $program"; continue; }
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$program.1: $warnings"
  grep -q "^\.TH .* \"Orvane 3 $version\"" "$page" || fail "$program.1 is not of release $version"
done

changelog="$root/debian/changelog"
head -n 1 "$changelog" | grep -q "^orvane3 ($version-[0-9]*) " || fail "changelog does not start with $version: $(head -n 1 "$changelog")"
dpkg-parsechangelog -l "$changelog" >/dev/null 2>parse.txt || fail "changelog: $(cat parse.txt)"

copyright="$root/debian/copyright"
head -n 1 "$copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "copyright is not machine-readable"
grep -q "^License: GPL-3.0+$" "$copyright" || fail "copyright names no GPL-3.0+ licence"

control="$root/debian/control"
# A field of the binary package's stanza of debian/control, on one line.
field() {
  awk -v name="$1:" '/^Package: orvane3$/ { stanza = 1 } /^$/ { stanza = 0 }
    stanza && /^[^ ]/ { inside = ($1 == name) } stanza && inside { sub("^" name, ""); printf "%s ", $0 }' "$control"
}
depends=$(field Depends)
recommends=$(field Recommends)
grep -Eq '(^|[ ,])qt6-translations-l10n([ ,(]|$)' <<<"$depends" || fail "debian/control: no dependency on qt6-translations-l10n"
grep -q 'pdf-viewer' <<<"$recommends" || fail "debian/control: no PDF viewer recommended"
grep -q '${shlibs:Depends}' <<<"$depends" || fail "debian/control: the libraries are not found by dpkg-shlibdeps"
maintainer=$(sed -n 's/^Maintainer: *//p' "$control")
signer=$(dpkg-parsechangelog -l "$changelog" -S Maintainer 2>/dev/null)
[ "$maintainer" = "$signer" ] || fail "debian/control's maintainer $maintainer signed no change log entry ($signer)"
if [ -n "$cpack" ]; then
  cpack_depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$cpack")
  cpack_recommends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "\(.*\)")$/\1/p' "$cpack")
  cpack_contact=$(sed -n 's/^set(CPACK_PACKAGE_CONTACT "\(.*\)")$/\1/p' "$cpack")
  grep -Eq '(^|[ ,])qt6-translations-l10n([ ,(]|$)' <<<"$cpack_depends" || fail "CPack: no dependency on qt6-translations-l10n"
  grep -q 'pdf-viewer' <<<"$cpack_recommends" || fail "CPack: no PDF viewer recommended"
  [ "$cpack_contact" = "$maintainer" ] || fail "CPack's contact $cpack_contact is not $maintainer"
fi

[ "$failures" = 0 ] && echo "all checks passed"
exit "$failures"
