#!/usr/bin/env python3
"""Runs the counted translator over the training texts and puts the counts
beside the real engine objects.

  run_profile_training.py --program P --dictionary D --counted DIR --real DIR
                          --work DIR --stamp FILE TEXT...

A .tsv text gives the English of its rows (the first field; '#' lines are
comments); any other text is taken whole. Counts from an earlier run are
removed first, since a run adds to the counts it finds."""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys


def english(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        if not path.endswith(".tsv"):
            return f.read().splitlines()
        return [line.split("\t", 1)[0] for line in f.read().splitlines()
                if line.strip() and not line.startswith("#")]


def counts(folder):
    for top, _, names in os.walk(folder):
        for name in names:
            if name.endswith(".gcda"):
                yield os.path.relpath(os.path.join(top, name), folder)


def main():
    p = argparse.ArgumentParser()
    for option in ("program", "dictionary", "counted", "real", "work", "stamp"):
        p.add_argument("--" + option, required=True)
    p.add_argument("texts", nargs="+")
    a = p.parse_args()
    for name in counts(a.counted):
        os.remove(os.path.join(a.counted, name))
    lines = [line for text in sorted(a.texts) for line in english(text)]
    os.makedirs(a.work, exist_ok=True)
    training = os.path.join(a.work, "training-en.txt")
    with open(training, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    # 1 says some paragraph was left untranslated, which a training run may meet.
    run = subprocess.run([a.program, "-d", a.dictionary, training], stdout=subprocess.DEVNULL)
    if run.returncode not in (0, 1):
        sys.exit(f"run_profile_training: {a.program} failed with status {run.returncode}")
    names = list(counts(a.counted))
    if not names:
        sys.exit("run_profile_training: the training run left no counts")
    for name in names:
        source, target = os.path.join(a.counted, name), os.path.join(a.real, name)
        # An unchanged count leaves its copy alone.
        if not os.path.exists(target) or not filecmp.cmp(source, target, shallow=False):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
    with open(a.stamp, "w") as f:
        f.write(f"{len(names)} count files from {len(lines)} lines\n")


if __name__ == "__main__":
    main()
