#!/usr/bin/env python3
"""The rows of the bulk part that a hand check reads: a fixed-seed random
sample of its readings and its most used ones (by the tag counts of
WordNet's cntlist.rev), each as headword, class and Arabic.

  bulk_sample.py BULK.lex [--wordnet DIR] [--seed N] [--count N]
"""

import argparse
import collections
import os
import random
import re
import sys

SEED = 67
COUNT = 100


def readings(path):
    """(headword, code, Arabic, source) of every reading of the bulk source, a
    further sense ("+") under its headword."""
    out, head = [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3 or line.startswith("#") or line.startswith("["):
                continue
            if fields[0] != "+":
                head = fields[0]
            attrs = dict(a.split("=", 1) for a in fields[3:] if "=" in a)
            out.append((head, fields[1], fields[2], attrs.get("src", "")))
    return out


def use_counts(wordnet):
    counts = collections.Counter()
    path = os.path.join(wordnet, "cntlist.rev")
    if os.path.exists(path):
        with open(path, encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3 and "%" in parts[0]:
                    lemma = parts[0].split("%", 1)[0]
                    if re.fullmatch("[a-z]+", lemma):
                        counts[lemma] += int(parts[2])
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bulk")
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--seed", type=int, default=SEED)
    parser.add_argument("--count", type=int, default=COUNT)
    args = parser.parse_args()
    rows = readings(args.bulk)
    if not rows:
        print(f"{args.bulk} holds no readings", file=sys.stderr)
        return 1
    sample = random.Random(args.seed).sample(rows, min(args.count, len(rows)))
    counts = use_counts(args.wordnet)
    first = {}
    for row in rows:
        first.setdefault(row[0], row)
    used = sorted(first.values(), key=lambda r: (-counts.get(r[0], 0), r[0]))[:args.count]
    for title, part in ((f"random, seed {args.seed}", sample), ("most used", used)):
        print(f"# {len(part)} bulk readings, {title}")
        for i, (head, code, arabic, src) in enumerate(part, 1):
            print(f"{i}\t{head}\t{code}\t{arabic}\t{src}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
