#!/usr/bin/env python3
"""Translates the words the bulk builder's report names as read by the engine's
prefix retries ("un", "dis") or its word split ("re", "un", "pre" ...) and fails
for each that comes out as the Arabic of the word after its prefix alone: a
prefix that reverses or repeats ("unplug", "disconnect", "repaint") must not
leave the bare word, which says the opposite or loses the repetition.

Each word is translated on a line of its own, and so is the word after its
prefix; the two are compared without vowel marks."""

import argparse
import re
import subprocess
import sys

MARKS = re.compile("[\u064B-\u0652\u0640]")
SPLIT = re.compile(r"^(\S+)\tno entry: the prefix (?:retry|split) reads it as [a-z]+\+(\S+)$")


def translate(translator, dictionary, words):
    result = subprocess.run([translator, "-d", dictionary], input="\n".join(words) + "\n",
                            capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        sys.exit(f"the translator failed ({result.returncode}): {result.stderr}")
    return [MARKS.sub("", line).strip() for line in result.stdout.split("\n")]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--translate", required=True)
    parser.add_argument("--dictionary", required=True)
    parser.add_argument("--report", required=True, help="the bulk builder's bulk-report.txt")
    args = parser.parse_args()
    pairs = []
    with open(args.report, encoding="utf-8") as report:
        for line in report:
            match = SPLIT.match(line.rstrip("\n"))
            if match:
                pairs.append(match.groups())
    if not pairs:
        sys.exit("the report names no word of the prefix retries")
    words = translate(args.translate, args.dictionary, [w for w, _ in pairs])
    bases = translate(args.translate, args.dictionary, [b for _, b in pairs])
    failures = 0
    for i, (word, base) in enumerate(pairs):
        got = words[i] if i < len(words) else ""
        if got == (bases[i] if i < len(bases) else None):
            failures += 1
            print(f"FAIL {word} comes out as {base} alone: {got}")
    print(f"{len(pairs) - failures} of {len(pairs)} prefix words keep their prefix's meaning")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
