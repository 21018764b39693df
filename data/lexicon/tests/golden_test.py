#!/usr/bin/env python3
"""Translates the golden sentences whose needs have landed with the command-line
translator on the bundled dictionary, and compares each with its accepted
Arabic texts, without vowel marks and shadda."""

import argparse
import re
import subprocess
import sys

MARKS = re.compile("[\u064B-\u0652\u0640]")


def normal(text):
    text = MARKS.sub("", text)
    text = re.sub(r"\s+", " ", text).strip()
    return re.sub(r" ([.,!?\u061F\u060C])", r"\1", text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--translate", required=True)
    parser.add_argument("--dictionary", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--landed", required=True)
    args = parser.parse_args()

    with open(args.landed, encoding="utf-8") as f:
        landed = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    rows = []
    with open(args.table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3:
                sys.exit(f"{args.table}:{number}: rows are english<TAB>arabic[|arabic]...<TAB>needs")
            if set(fields[2].split()) <= landed:
                rows.append((fields[0], fields[1].split("|")))
    if not rows:
        print("no golden row has all its needs landed")
        return 0
    result = subprocess.run([args.translate, "-d", args.dictionary], input="\n".join(r[0] for r in rows) + "\n",
                            capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        sys.exit(f"the translator failed ({result.returncode}): {result.stderr}")
    outputs = result.stdout.split("\n")
    failures = 0
    for i, (english, accepted) in enumerate(rows):
        got = normal(outputs[i]) if i < len(outputs) else ""
        if got not in {normal(a) for a in accepted}:
            failures += 1
            print(f"FAIL {english}\n  got      {got}\n  accepted {' | '.join(accepted)}")
    print(f"{len(rows) - failures} of {len(rows)} golden rows pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
