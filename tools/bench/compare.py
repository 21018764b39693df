#!/usr/bin/env python3
"""Compares two builds of the engine on one dictionary folder.

Speed: runs each build's vamber-bench in alternating runs (this build first in
odd runs, the other first in even ones, so that a change of the machine's load
falls on both alike) and prints, for each of its texts, the words per
CPU-second of each build with their median and spread (lowest and highest),
and the median and spread of the ratio this/other of the runs; then TD_Init +
TD_Open in CPU time and the peak memory of each.

Arabic: translates the golden table's English, the licence texts (a paragraph
a line), data/sample and the development set's English (when its folder is
present) through each build's vamber-translate and lists every line whose
Arabic differs.

  compare.py OTHER_BUILD [--build THIS_BUILD] [-d DICTIONARY] [--runs N]
             [-n MIN_WORDS] [--dev FOLDER] [--no-speed] [--no-arabic]

A build is a build folder (the one cmake made). The dictionary is this build's
bundled one unless -d names another; both builds read the same folder."""

import argparse
import os
import re
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LICENCES = "/usr/share/common-licenses"
BENCH_TEXTS = ["GPL-3", "GPL-2", "LGPL-3", "Apache-2.0", "MPL-2.0", "Artistic"]


def tool(build, name):
    path = os.path.join(build, "tools", name.split("-")[1], name)
    if not os.access(path, os.X_OK):
        sys.exit(f"{path}: no such program (is {build} a built tree?)")
    return path


# ---- speed ---------------------------------------------------------------------------

def bench_once(build, dictionary, min_words):
    texts = [os.path.join(LICENCES, n) for n in BENCH_TEXTS if os.path.exists(os.path.join(LICENCES, n))]
    out = subprocess.run([tool(build, "vamber-bench"), "-d", dictionary, "-n", str(min_words)] + texts,
                         capture_output=True, text=True, check=True).stdout
    run = {"speed": {}}
    section = None
    for line in out.splitlines():
        if m := re.match(r"TD_Init \+ TD_Open\s+[\d.]+ ms \(([\d.]+) ms of CPU\)", line):
            run["open"] = float(m.group(1))
        elif m := re.match(r"peak memory\s+(\d+) KiB", line):
            run["memory"] = int(m.group(1))
        elif m := re.match(r"\s+words per CPU-second\s+(\d+)", line):
            run["speed"][section] = int(m.group(1))
        elif m := re.match(r"\s+not translated: (.*)", line):
            run.setdefault("failures", []).append(f"{section}: {m.group(1)}")
        elif not line.startswith(" "):
            section = line.strip()
    return run


def spread(values, digits=0):
    fmt = f"{{:,.{digits}f}}"
    return f"{fmt.format(statistics.median(values))} ({fmt.format(min(values))}-{fmt.format(max(values))})"


def compare_speed(this, other, dictionary, runs, min_words):
    results = {this: [], other: []}
    for i in range(runs):
        order = (this, other) if i % 2 == 0 else (other, this)
        for build in order:
            results[build].append(bench_once(build, dictionary, min_words))
        print(f"  run {i + 1} of {runs} done", file=sys.stderr)
    mine, theirs = results[this], results[other]
    print(f"speed: {runs} alternating runs of vamber-bench -n {min_words} on {dictionary}")
    print(f"  this  {this}\n  other {other}")
    print(f"  load average {' '.join(f'{x:.1f}' for x in os.getloadavg())} on {os.cpu_count()} cores at the end")
    print("  words per CPU-second, median (lowest-highest); ratio this/other of each run")
    for section in mine[0]["speed"]:
        a = [r["speed"].get(section, 0) for r in mine]
        b = [r["speed"].get(section, 0) for r in theirs]
        ratios = [x / y for x, y in zip(a, b) if y]
        print(f"  {section}")
        print(f"    this   {spread(a)}")
        print(f"    other  {spread(b)}")
        if ratios:
            print(f"    ratio  {spread(ratios, 3)}")
    for key, label, digits in (("open", "TD_Init + TD_Open, ms of CPU", 2), ("memory", "peak memory, KiB", 0)):
        a = [r[key] for r in mine if key in r]
        b = [r[key] for r in theirs if key in r]
        if a and b:
            diff = statistics.median(a) - statistics.median(b)
            print(f"  {label}: this {spread(a, digits)}, other {spread(b, digits)}, "
                  f"difference of the medians {diff:+,.{digits}f}")
    for build, label in ((this, "this"), (other, "other")):
        for f in sorted({f for r in results[build] for f in r.get("failures", [])}):
            print(f"  {label}: not translated: {f}")


# ---- Arabic ----------------------------------------------------------------------------

def paragraphs(text):
    """The paragraphs of a hard-wrapped text, each on one line."""
    out, current = [], []
    for line in text.splitlines():
        if line.strip():
            current.append(line.strip())
        elif current:
            out.append(" ".join(current))
            current = []
    if current:
        out.append(" ".join(current))
    return out


def golden_lines():
    folder = os.path.join(ROOT, "data", "lexicon", "tests", "golden")
    lines = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".tsv"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                lines += [l.split("\t")[0] for l in f if l.strip() and not l.startswith("#")]
    return lines


def licence_lines():
    seen, lines = set(), []
    for name in sorted(os.listdir(LICENCES)):
        path = os.path.realpath(os.path.join(LICENCES, name))
        if path in seen or not os.path.isfile(path):
            continue
        seen.add(path)
        with open(path, encoding="utf-8", errors="replace") as f:
            lines += paragraphs(f.read())
    return lines


def sample_lines():
    folder = os.path.join(ROOT, "data", "sample")
    lines = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                lines += [l.rstrip("\n") for l in f]
    return lines


def dev_lines(folder):
    lines = []
    for name in ("sentences.tsv", "paragraphs.tsv", "gettext.tsv"):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                header = next(f, "").rstrip("\n").split("\t")
                if "english" not in header:
                    continue
                column = header.index("english")
                rows = (l.rstrip("\n").split("\t") for l in f)
                lines += [r[column] for r in rows if len(r) > column]
    return lines


def translate(build, dictionary, lines):
    # One paragraph a line: a line of the text itself never holds a line break.
    result = subprocess.run([tool(build, "vamber-translate"), "-d", dictionary],
                            input="\n".join(l.replace("\r", " ") for l in lines) + "\n",
                            capture_output=True, text=True, encoding="utf-8", errors="replace")
    if result.returncode not in (0, 1):
        sys.exit(f"{build}: vamber-translate failed ({result.returncode}): {result.stderr}")
    return result.stdout.split("\n")


def compare_arabic(this, other, dictionary, dev):
    sets = [("golden table", golden_lines()), ("licence texts", licence_lines()), ("data/sample", sample_lines())]
    if dev and os.path.isdir(dev):
        sets.append((f"development set ({dev})", dev_lines(dev)))
    total = 0
    for name, lines in sets:
        mine, theirs = translate(this, dictionary, lines), translate(other, dictionary, lines)
        differing = [i for i in range(len(lines)) if (mine[i:i + 1] or [""]) != (theirs[i:i + 1] or [""])]
        total += len(differing)
        print(f"arabic: {name}: {len(lines)} lines, {len(differing)} differ")
        for i in differing:
            print(f"  line {i + 1}: {lines[i]}\n    this   {mine[i] if i < len(mine) else ''}\n"
                  f"    other  {theirs[i] if i < len(theirs) else ''}")
    print(f"arabic: {total} lines differ in all")
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("other", help="the build folder to compare with")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="this build folder (default: build)")
    parser.add_argument("-d", "--dictionary", help="dictionary folder (default: this build's bundled one)")
    parser.add_argument("--runs", type=int, default=7, help="alternating runs of each build (at least 7)")
    parser.add_argument("-n", type=int, default=50000, help="words of licence text each run translates")
    parser.add_argument("--dev", default=os.path.join(os.path.dirname(ROOT), "shared", "dev"),
                        help="the development set's folder, read when present")
    parser.add_argument("--no-speed", action="store_true")
    parser.add_argument("--no-arabic", action="store_true")
    args = parser.parse_args()
    this, other = os.path.abspath(args.build), os.path.abspath(args.other)
    dictionary = os.path.abspath(args.dictionary or os.path.join(this, "data", "dictionary"))
    if args.runs < 7:
        sys.exit("at least 7 runs give a median and a spread worth reading")
    if not args.no_speed:
        compare_speed(this, other, dictionary, args.runs, args.n)
    differing = 0 if args.no_arabic else compare_arabic(this, other, dictionary, args.dev)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
