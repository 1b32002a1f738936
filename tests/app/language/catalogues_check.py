#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translation catalogues are complete and up to date.

Every message of every catalogue has its translation (no unfinished or empty
one), keeps the source's placeholders (%1 ... %99, %n, %L1) as often as the
source has them, and the catalogues hold exactly the texts the sources mark
for translation: lupdate run on a copy finds nothing new and nothing gone.

The English catalogue (given with --english) holds the singular and plural
of exactly the texts that take a number (the numerus texts of the others).

usage: catalogues_check.py LUPDATE SOURCE_LIST [--english EN_CATALOGUE] CATALOGUE...
"""
import collections
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def messages(path):
    """(context, source) -> list of translation texts, and the problems found."""
    found, problems = {}, []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            forms = [f.text or "" for f in translation.iter("numerusform")] if translation is not None else []
            texts = forms if forms else [translation.text or "" if translation is not None else ""]
            where = f"{path.name}: {name}: {source[:60]!r}"
            if kind in ("unfinished", "missing", "vanished", "obsolete") or not all(t.strip() for t in texts):
                problems.append(f"{where}: not translated ({kind or 'empty'})")
            else:
                wanted = collections.Counter(PLACEHOLDER.findall(source))
                for text in texts:
                    got = collections.Counter(PLACEHOLDER.findall(text))
                    if message.get("numerus") == "yes":
                        got.pop("%n", None)
                        wanted.pop("%n", None)
                    if got != wanted:
                        problems.append(f"{where}: placeholders {dict(got)} instead of {dict(wanted)}")
            found[(name, source)] = texts
    return found, problems


def numerus_keys(path):
    """(context, source) of every text that takes a number."""
    return {(context.findtext("name"), message.findtext("source") or "")
            for context in ET.parse(path).getroot().iter("context")
            for message in context.iter("message") if message.get("numerus") == "yes"}


def main():
    arguments = sys.argv[3:]
    english = None
    if arguments[:1] == ["--english"]:
        english, arguments = Path(arguments[1]), arguments[2:]
    lupdate, source_list, catalogues = sys.argv[1], sys.argv[2], [Path(p) for p in arguments]
    problems = []
    if english is not None:
        found, english_problems = messages(english)
        problems += english_problems
        wanted = numerus_keys(catalogues[0])
        for key in sorted(wanted - set(found)):
            problems.append(f"{english.name}: lacks the forms of {key[0]}: {key[1][:60]!r}")
        for key in sorted(set(found) - wanted):
            problems.append(f"{english.name}: holds a text that takes no number: {key[0]}: {key[1][:60]!r}")
        for key in sorted(wanted & set(found)):
            if len(found[key]) != 2:
                problems.append(f"{english.name}: {key[1][:60]!r} needs a singular and a plural form")
    keys = None
    for catalogue in catalogues:
        found, found_problems = messages(catalogue)
        problems += found_problems
        if keys is not None and set(found) != keys:
            problems.append(f"{catalogue.name}: holds other texts than {catalogues[0].name}")
        keys = set(found)
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / catalogues[0].name
        shutil.copyfile(catalogues[0], copy)
        run = subprocess.run([lupdate, "-no-obsolete", "-tr-function-alias", "QT_TRANSLATE_NOOP+=ORVANE_TEXT",
                              "@" + source_list, "-ts", str(copy)], capture_output=True, text=True)
        if run.returncode != 0:
            problems.append(f"lupdate failed: {run.stderr.strip()}")
        else:
            updated, _ = messages(copy)
            for key in sorted(set(updated) - keys):
                problems.append(f"new text not in the catalogues: {key[0]}: {key[1][:60]!r}")
            for key in sorted(keys - set(updated)):
                problems.append(f"text no longer in the sources: {key[0]}: {key[1][:60]!r}")
    for problem in problems:
        print(problem)
    if problems:
        print("Bring the catalogues up to date with: cmake --build --preset ci --target update_translations,"
              " then translate what is marked unfinished.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
