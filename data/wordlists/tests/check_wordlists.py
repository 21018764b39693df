#!/usr/bin/env python3
"""Makes the bundled word lists a second time and checks that every byte is
the same as the build's, and, with the package versions the lists were made
from, that each list holds the number of headwords those packages give."""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
import debian_sources  # noqa: E402

# Headwords of each list with dict-freedict-eng-ara 2022.04.21-1 and wordnet-base 1:3.0-37.
VERSIONS = {"dict-freedict-eng-ara": "2022.04.21", "wordnet-base": "1:3.0"}
COUNTS = {"01": 629, "02": 432, "03": 302, "04": 265, "05": 901, "06": 3971, "07": 667, "08": 181, "09": 188}


def package_version(name):
    try:
        out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", name], capture_output=True, text=True)
    except OSError:
        return ""
    return out.stdout if out.returncode == 0 else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("make", "freedict", "wordnet", "lists", "notice", "wsdbuild", "dictionary", "work"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()
    debian_sources.freedict("check_wordlists.py", args.freedict, "dict-freedict-eng-ara")

    shutil.rmtree(args.work, ignore_errors=True)
    out = os.path.join(args.work, "lists")
    subprocess.run([sys.executable, args.make, "--freedict", args.freedict, "--wordnet", args.wordnet,
                    "--lists", args.lists, "--wsdbuild", args.wsdbuild, "--notice", args.notice,
                    "--sources", os.path.join(args.work, "sources"), "-o", out], check=True)
    failures = []
    names = [f"{n:02d}.wsd" for n in range(1, 10)] + ["NOTICE-wordlists.md"]
    for name in names:
        if not filecmp.cmp(os.path.join(out, name), os.path.join(args.dictionary, name), shallow=False):
            failures.append(f"{name} differs from the build's")

    versions = {p: package_version(p) for p in VERSIONS}
    if all(versions[p].startswith(v) for p, v in VERSIONS.items()):
        for number, expected in COUNTS.items():
            dump = subprocess.run([args.wsdbuild, "--dump", os.path.join(args.dictionary, number + ".wsd")],
                                  capture_output=True, text=True, check=True).stdout
            count = sum(1 for line in dump.splitlines() if line and not line.startswith("#"))
            if count != expected:
                failures.append(f"{number}.wsd holds {count} headwords, not {expected}")
    else:
        print(f"package versions {versions}: headword counts not checked")

    with open(os.path.join(args.dictionary, "NOTICE-wordlists.md"), encoding="utf-8") as f:
        notice = f.read()
    for text in ("GNU GENERAL PUBLIC LICENSE", "Version 2", "WordNet 3.0 Copyright 2006", "2022.04.21"):
        if text not in notice:
            failures.append(f"the notice lacks {text!r}")
    for failure in failures:
        print(failure)
    shutil.rmtree(args.work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
