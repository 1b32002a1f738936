#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the calibration table (CSV and workbook) in Gnumeric (ssconvert) and
in LibreOffice Calc, each run in English, German and French, as a student
would open it, and compares every cell with what the program meant: each
number must arrive as that number (to the seven digits the CSV keeps, exactly
from the workbook) and each text as that text, starting in the first cell.

usage: calibration_spreadsheet_test.py SAMPLE-PROGRAM
"""
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LOCALES = ["C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def installed_locales():
    out = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower()
    names = set(out.replace("utf8", "utf-8").split())
    return [l for l in LOCALES if l.lower() in names]


def gnumeric_cells(path):
    """(row, column) from 1 -> (value type, text) of a .gnumeric file."""
    root = ET.fromstring(gzip.open(path).read())
    ns = {"gnm": "http://www.gnumeric.org/v10.dtd"}
    cells = {}
    sheet = root.find(".//gnm:Sheet", ns)
    for cell in sheet.iterfind(".//gnm:Cell", ns):
        kind = "float" if cell.get("ValueType") == "40" else "string"
        cells[(int(cell.get("Row")) + 1, int(cell.get("Col")) + 1)] = (kind, cell.text or "")
    return cells


def fods_cells(path):
    """(row, column) from 1 -> (value type, value or text) of a flat ODS file."""
    table = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    office = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    text = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    root = ET.parse(path).getroot()
    first = root.find(".//{%s}table" % table)
    cells = {}
    row_number = 0
    for row in first.iter("{%s}table-row" % table):
        rows = int(row.get("{%s}number-rows-repeated" % table, "1"))
        column = 0
        for cell in row:
            if not cell.tag.endswith("table-cell"):
                continue
            columns = int(cell.get("{%s}number-columns-repeated" % table, "1"))
            kind = cell.get("{%s}value-type" % office)
            if kind and rows == 1:
                for c in range(columns):
                    if kind == "float":
                        value = cell.get("{%s}value" % office)
                    else:
                        value = "".join("".join(p.itertext()) for p in cell.iter("{%s}p" % text))
                    cells[(row_number + 1, column + c + 1)] = (kind, value)
            column += columns
        row_number += rows
    return cells


def expected_cells(folder):
    cells = {}
    with open(os.path.join(folder, "expected.txt"), encoding="utf-8") as lines:
        for line in lines:
            row, column, value, text = (line.rstrip("\n").split(" ", 3) + [""])[:4]
            if value == "text":
                if text:
                    cells[(int(row), int(column))] = ("string", text)
            else:
                cells[(int(row), int(column))] = ("float", float(value))
    return cells


def compare(what, got, expected, tolerance):
    for place, (kind, value) in expected.items():
        if place not in got:
            fail("%s: cell %s is empty, expected %r" % (what, place, value))
            continue
        got_kind, got_value = got[place]
        if kind == "float":
            try:
                number = float(got_value) if got_kind == "float" else None
            except ValueError:
                number = None
            if number is None:
                fail("%s: cell %s holds text %r, expected the number %r" % (what, place, got_value, value))
            elif abs(number - value) > tolerance * max(abs(value), 1e-300):
                fail("%s: cell %s holds %r, expected %r" % (what, place, number, value))
        elif got_kind == "float" or got_value != value:
            fail("%s: cell %s holds %r, expected the text %r" % (what, place, got_value, value))
    for place in got:
        if place not in expected and got[place][1] != "":
            fail("%s: cell %s holds %r, expected nothing" % (what, place, got[place][1]))


def main():
    sample = sys.argv[1]
    locales = installed_locales()
    if "de_DE.UTF-8" not in locales or "fr_FR.UTF-8" not in locales:
        fail("the locales de_DE.UTF-8 and fr_FR.UTF-8 are missing; run scripts/install-deps.sh as root")
    tools = [t for t in ("ssconvert", "soffice") if shutil.which(t)]
    if "ssconvert" not in tools:
        fail("Gnumeric (ssconvert) is missing; run scripts/install-deps.sh as root")
    work = tempfile.mkdtemp()
    try:
        subprocess.run([sample, work], check=True)
        expected = expected_cells(work)
        for locale in locales:
            env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="", HOME=work)
            for source, tolerance in (("calibration.csv", 5e-7), ("calibration.xlsx", 1e-12)):
                if "ssconvert" in tools:
                    out = os.path.join(work, "%s-%s.gnumeric" % (source, locale))
                    subprocess.run(["ssconvert", os.path.join(work, source), out], env=env,
                                   capture_output=True, timeout=120)
                    if os.path.exists(out):
                        compare("Gnumeric %s %s" % (locale, source), gnumeric_cells(out), expected, tolerance)
                    else:
                        fail("Gnumeric did not open %s (%s)" % (source, locale))
                if "soffice" in tools:
                    folder = os.path.join(work, "lo-" + locale)
                    profile = "file://" + os.path.join(work, "profile-" + locale)
                    command = ["soffice", "-env:UserInstallation=" + profile, "--headless"]
                    if source.endswith(".csv"):
                        # The teacher's choice in the import dialog: comma, quote, UTF-8.
                        command.append("--infilter=CSV:44,34,UTF8")
                    command += ["--convert-to", "fods", "--outdir", folder, os.path.join(work, source)]
                    subprocess.run(command, env=env, capture_output=True, timeout=180)
                    out = os.path.join(folder, os.path.splitext(source)[0] + ".fods")
                    if os.path.exists(out):
                        compare("LibreOffice %s %s" % (locale, source), fods_cells(out), expected, tolerance)
                        os.remove(out)
                    else:
                        fail("LibreOffice did not open %s (%s)" % (source, locale))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if not failures:
        print("all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
