#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the build, the program and the tests need;
# with --run, only what building and running the program needs (what
# scripts/run.sh uses). Idempotent and quiet when everything is already
# there. Run as root.
set -euo pipefail

# Building the program and the supervisor's tool, and what the program shows
# its screens with (fonts) and opens its guide with.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libsodium-dev libxlsxwriter-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-wine fonts-dejavu-core fonts-liberation2 xdg-utils
)
packages=("${run_packages[@]}"
  git python3
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick xdotool
  # tests/app/accessibility: the accessibility bus and a client that reads it
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  gnuplot-nox
  # tests/share: a class's folder on a real SMB server, mounted per user through FUSE
  samba smbnetfs fuse
  # bench/run: a file server's delay per call, held by strace
  strace
  clang libclang-rt-14-dev clang-format-14
  # scripts/debian-build.sh: the Debian source package and its build
  dpkg-dev debhelper lintian appstream man-db poppler-utils
  libreoffice-calc-nogui
  # tests/analysis: the calibration table opened in Gnumeric, in English,
  # German and French
  gnumeric locales
  # tests/screens/results: the saved SVG drawn by librsvg
  librsvg2-bin
)

case "${1:-}" in
  --run) packages=("${run_packages[@]}") ;;
  "") ;;
  *)
    echo "usage: $0 [--run]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing; run this script as root to install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The languages the spreadsheet tests open files in (not for --run).
if [ "${1:-}" != --run ]; then
  wanted_locales=(de_DE.UTF-8 fr_FR.UTF-8)
  missing_locales=()
  for locale in "${wanted_locales[@]}"; do
    if ! locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}"; then
      missing_locales+=("$locale")
    fi
  done
  if [ ${#missing_locales[@]} -gt 0 ]; then
    echo "Generating locales: ${missing_locales[*]}"
    if [ "$(id -u)" -ne 0 ]; then
      echo "These locales are missing; run this script as root to generate them." >&2
      exit 1
    fi
    for locale in "${missing_locales[@]}"; do
      grep -qx "$locale UTF-8" /etc/locale.gen || echo "$locale UTF-8" >>/etc/locale.gen
    done
    locale-gen >/dev/null
  fi
fi
