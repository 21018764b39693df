#!/usr/bin/env python3
"""Every past participle of a verb of the bundled dictionary is an adjective
before a noun: "The PARTICIPLE door is here." gives the door with an Arabic
adjective after it (الباب المدهون), and no English, no article standing alone
and no verb in its place.

The participles are the headwords of one word that the dictionary (printed
back by lexc --dump) gives a verb sense of the participle's form set (feature
5 '4'). A headword that is a noun or an adjective of its own as well ("cast",
"set", "wound") is left out: "the set door" may be a compound of two nouns."""

import argparse
import re
import subprocess
import sys

from translator import translate

MARKS = re.compile("[\u064B-\u0652\u0640]")
LATIN = re.compile("[A-Za-z]")
ADJECTIVE_AFTER_DOOR = re.compile("الباب ال[\u0621-\u064A]{2,}")
LONE_ARTICLE = re.compile("(^| )ال( |$)")


def participles(dump):
    """The participle headwords, and the headwords with a noun or adjective reading."""
    found, other = set(), set()
    headword = None
    for line in dump.split("\n"):
        fields = line.split("\t")
        if len(fields) < 3:
            continue
        if fields[0] != "+":
            headword = fields[0]
        if headword is None or not re.fullmatch("[a-z]+", headword):
            continue
        code = fields[1]
        features = next((f[3:] for f in fields[3:] if f.startswith("fs=")), "")
        if code.startswith("2.") and len(features) > 5 and features[5] == "4":
            found.add(headword)
        elif code.startswith(("1.", "3.")):
            other.add(headword)
    return sorted(found - other)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lexc", required=True)
    parser.add_argument("--translate", required=True)
    parser.add_argument("--dictionary", required=True)
    args = parser.parse_args()

    dump = subprocess.run([args.lexc, "--dump", args.dictionary], capture_output=True, text=True, encoding="utf-8")
    if dump.returncode != 0:
        sys.exit(f"lexc --dump failed ({dump.returncode}): {dump.stderr}")
    words = participles(dump.stdout)
    if len(words) < 1000:
        sys.exit(f"only {len(words)} participles found in the dictionary: the dump was not read")
    english = [f"The {w} door is here." for w in words]
    outputs = translate(args.translate, args.dictionary, english, statuses=(0, 1))
    failures = 0
    for sentence, output in zip(english, outputs):
        arabic = MARKS.sub("", output)
        if LATIN.search(arabic) or LONE_ARTICLE.search(arabic) or not ADJECTIVE_AFTER_DOOR.search(arabic):
            failures += 1
            print(f"FAIL {sentence}\n  got {arabic}")
    print(f"{len(words) - failures} of {len(words)} participles are adjectives before their noun")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
