#!/usr/bin/env python3
"""Translates the golden sentences with the command-line translator on the
bundled dictionary and compares each with its accepted Arabic texts.

The table is every ".tsv" file of the golden folder, one file a topic, read in
name order. A row is  english<TAB>accepted[|accepted...][<TAB>marks]. Rows are compared
without vowel marks, shadda and tatweel; a row whose third field is "marks" is
compared with them (in canonical order, so a shadda may be typed before or
after its vowel). A last field "pending: WHAT" marks a row whose right Arabic
the engine does not give yet, for the work named: the row is expected to fail,
and fails the test once it passes, so that the mark goes.

With --empty-preferences the table is translated from a copy of the dictionary
folder that holds an empty preference file "tpref.tlb" as well: a preference
file that chooses nothing changes no word."""

import argparse
import os
import re
import sys
import tempfile
import unicodedata

from translator import translate

MARKS = re.compile("[\u064B-\u0652\u0640]")


def normal(text, keep_marks):
    text = unicodedata.normalize("NFC", text)
    if not keep_marks:
        text = MARKS.sub("", text)
    text = re.sub(r"\s+", " ", text).strip()
    return re.sub(r" ([.,!?\u061F\u060C])", r"\1", text)


def table_files(table):
    if os.path.isdir(table):
        return [os.path.join(table, n) for n in sorted(os.listdir(table)) if n.endswith(".tsv")]
    return [table]


def read_rows(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            pending = len(fields) > 2 and fields[-1].startswith("pending: ") and len(fields[-1]) > 9
            if pending:
                fields = fields[:-1]
            if len(fields) not in (2, 3) or (len(fields) == 3 and fields[2] not in ("", "marks")):
                sys.exit(f"{path}:{number}: rows are english<TAB>arabic[|arabic]...[<TAB>marks][<TAB>pending: WHAT]")
            where = f"{os.path.basename(path)}:{number}"
            rows.append((fields[0], fields[1].split("|"), len(fields) == 3 and fields[2] == "marks", pending, where))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--translate", required=True)
    parser.add_argument("--dictionary", required=True)
    parser.add_argument("--table", required=True, help="the golden folder, or one table file")
    parser.add_argument("--empty-preferences", action="store_true",
                        help="translate beside an empty preference file")
    args = parser.parse_args()

    rows = [row for path in table_files(args.table) for row in read_rows(path)]
    if not rows:
        sys.exit(f"{args.table} holds no rows")
    with tempfile.TemporaryDirectory(prefix="vamber-golden-") as folder:
        dictionary = args.dictionary
        if args.empty_preferences:
            for name in os.listdir(args.dictionary):
                if name.lower() != "tpref.tlb":
                    os.symlink(os.path.join(os.path.abspath(args.dictionary), name), os.path.join(folder, name))
            open(os.path.join(folder, "tpref.tlb"), "wb").close()
            dictionary = folder
        outputs = translate(args.translate, dictionary, [r[0] for r in rows])
    failures = pending = 0
    for i, (english, accepted, marks, waiting, where) in enumerate(rows):
        got = normal(outputs[i], marks)
        right = got in {normal(a, marks) for a in accepted}
        if waiting and right:
            failures += 1
            print(f"PASSES NOW {where} {english}: remove its pending mark")
        elif waiting:
            pending += 1
        elif not right:
            failures += 1
            print(f"FAIL {where} {english}\n  got      {got}\n  accepted {' | '.join(accepted)}")
    print(f"{len(rows) - failures - pending} of {len(rows)} golden rows pass, {pending} pending")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
