#!/usr/bin/env python3
"""Counts the terms of software in a catalogue of interface strings and the
Arabic the catalogues give them most, for a person to check before any of them
becomes a dictionary entry.

A catalogue is a TSV of (catalogue, English, Arabic) rows. A term is a word or
a run of two or three words of one English string (accelerator marks,
placeholders and markup left out, no run across punctuation, none that starts
or ends with a function word); it counts once for each different English string
that holds it, and only a term held by at least MIN_STRINGS strings is listed.
Its rendering is the Arabic its strings share most: where the term is a whole
string of its own, the Arabic those strings give it most; elsewhere the one-
to three-word Arabic run that goes with the term's strings most closely (the
Dice figure of the strings that hold both, against those that hold either),
with the article, a joined "و" and a joined preposition before the article
taken off. The output is the list to check, most held first:

  term  strings  shared-rendering  strings-with-it  own-string-rendering  times

The dictionary takes no string of the catalogue and no term below the floor;
the checked entries are written by hand (core/software.lex) and no build step
runs this script.

A second count (--labels) is of the words that open labels: strings of two
to four words with no full stop, question or exclamation mark ("Show hidden
files", "Search results"). For each opening word of at least MIN_STRINGS such
labels it gives the share of their Arabic that opens with one of the three
Arabic words those labels open with most. A word that names the command of its
label stands first in Arabic in a few forms (أظهر, اعرض, إظهار: a high share);
a noun that only qualifies the noun after it stands after that noun, whose
Arabic differs from label to label (a low share). A person reads the list; the
noun/verb words of a high share are marked in core/software.lex as the
command when they open a label.

A third count (--misses REPORT) reads a report of the translator's Arabic for
the same catalogue (vamber-eval's: id, catalogue, English, marked Arabic,
Arabic, the catalogue's Arabic, chrF) and gives, for each term of the first
count, the strings whose catalogue Arabic holds its shared rendering while the
translator's Arabic does not: the terms to read first, most missed first. It
lists terms and figures only, no string.

  term  strings-missed  strings-with-the-rendering  shared-rendering

  software_terms.py CATALOGUE.tsv [-o COUNTS.tsv] [--min-strings N] [--labels]
  software_terms.py CATALOGUE.tsv --misses REPORT [-o MISSES.tsv]
"""

import argparse
import collections
import re
import sys

MIN_STRINGS = 3
FUNCTION_WORDS = set("""a an the of to in on at by for from with and or not no is are was were be been
being this that these those it its you your we our they their he she his her i my me as if
than then so but all any some each every which what who whom whose when where how there here
can could will would should may might must do does did has have had s t""".split())
ACCELERATOR = re.compile(r"[_&~](?=\w)")
PLACEHOLDER = re.compile(r"%[A-Z][A-Z_0-9]+%?|\$\([^)]*\)|&[a-z]+;|%(\d+\$)?[-+ #0]*(\d+|\*)?(\.(\d+|\*))?(l|ll|h|z|j|t|L)?[a-zA-Z%@]|\{[^}]*\}|\$\{?\w+\}?|<[^>]*>")
ENGLISH_WORD = re.compile(r"[A-Za-z][A-Za-z'-]*[A-Za-z]|[A-Za-z]")
ARABIC_WORD = re.compile("[\u0621-\u064A\u0660-\u0669\u0671-\u06D3]+")
MARKS = re.compile("[\u064B-\u0652\u0670\u0640]")
# Runs of words: punctuation cuts them.
SPLIT = re.compile(r"[.,;:!?()\[\]\"“”«»/|…]+|\s-\s|\s–\s")


def clean(text):
    return ACCELERATOR.sub("", PLACEHOLDER.sub(" ", MARKS.sub("", text)))


def english_terms(text):
    """The terms (lower case) of an English string, and the string itself as a
    term when it is one of three words or fewer."""
    terms, whole = set(), None
    for run in SPLIT.split(clean(text)):
        words = ENGLISH_WORD.findall(run)
        for n in (1, 2, 3):
            for i in range(len(words) - n + 1):
                gram = [w.lower() for w in words[i:i + n]]
                if gram[0] in FUNCTION_WORDS or gram[-1] in FUNCTION_WORDS:
                    continue
                terms.add(" ".join(gram))
    words = ENGLISH_WORD.findall(clean(text))
    if 1 <= len(words) <= 3 and not SPLIT.search(clean(text).strip(" .:…")):
        whole = " ".join(w.lower() for w in words)
    return terms, whole


def arabic_word(word):
    word = MARKS.sub("", word)
    for prefix in ("وال", "بال", "لل", "فال", "كال", "ال"):
        if word.startswith(prefix) and len(word) - len(prefix) >= 2:
            return word[len(prefix):]
    return word


def arabic_runs(text):
    runs = set()
    for run in SPLIT.split(clean(text)):
        words = [arabic_word(w) for w in ARABIC_WORD.findall(run)]
        for n in (1, 2, 3):
            for i in range(len(words) - n + 1):
                runs.add(" ".join(words[i:i + n]))
    return runs


def count(rows, min_strings=MIN_STRINGS):
    """[(term, strings, shared rendering, strings with it, own-string rendering,
    times)] for the terms of at least min_strings different English strings,
    most held first ("-" and 0 where there is none)."""
    arabic_of = collections.defaultdict(collections.Counter)  # English string -> its Arabic texts
    for _, english, arabic in rows:
        if english.strip() and arabic.strip():
            arabic_of[english.strip()][arabic.strip()] += 1
    holders = collections.defaultdict(set)
    whole = collections.defaultdict(collections.Counter)
    runs_of = {}
    run_holders = collections.defaultdict(set)
    for english, renderings in arabic_of.items():
        terms, alone = english_terms(english)
        for term in terms:
            holders[term].add(english)
        if alone:
            for arabic, n in renderings.items():
                whole[alone][" ".join(arabic_word(w) for w in ARABIC_WORD.findall(clean(arabic)))] += n
        runs = arabic_runs(renderings.most_common(1)[0][0])
        runs_of[english] = runs
        for run in runs:
            run_holders[run].add(english)
    out = []
    for term, strings in holders.items():
        if len(strings) < min_strings:
            continue
        shared_runs = collections.Counter(run for s in strings for run in runs_of[s])
        best, best_dice = "-", 0.0
        for run, both in shared_runs.items():
            if both < 2:
                continue
            dice = 2 * both / (len(strings) + len(run_holders[run]))
            # Ties go to the longer run, then the first in order, so that each
            # run writes the same list.
            if dice > best_dice or (dice == best_dice and (len(run), best) > (len(best), run)):
                best, best_dice = run, dice
        alone, times = whole[term].most_common(1)[0] if whole.get(term) else ("-", 0)
        out.append((term, len(strings), best, shared_runs.get(best, 0), alone, times))
    out.sort(key=lambda r: (-r[1], r[0]))
    return out


def label_openers(rows, min_strings=MIN_STRINGS):
    """[(word, labels, share, most usual Arabic first words)] for the words
    that open at least min_strings labels, most labels first."""
    arabic_of = {}
    for _, english, arabic in rows:
        if english.strip() and arabic.strip():
            arabic_of.setdefault(english.strip(), arabic.strip())
    firsts = collections.defaultdict(collections.Counter)
    for english, arabic in arabic_of.items():
        text = clean(english).strip()
        if text.endswith((".", "?", "!")):
            continue
        words = ENGLISH_WORD.findall(text)
        arabic_words = [arabic_word(w) for w in ARABIC_WORD.findall(clean(arabic))]
        if 2 <= len(words) <= 4 and arabic_words:
            firsts[words[0].lower()][arabic_words[0]] += 1
    out = []
    for word, counts in firsts.items():
        total = sum(counts.values())
        if total < min_strings:
            continue
        top = counts.most_common(3)
        share = sum(n for _, n in top) / total
        out.append((word, total, round(share, 2), " ".join(f"{a}:{n}" for a, n in top)))
    out.sort(key=lambda r: (-r[1], r[0]))
    return out


def misses(rows, report, min_strings=MIN_STRINGS):
    """[(term, strings missed, strings whose catalogue Arabic holds the
    shared rendering, the rendering)] for the terms of count(rows) that the
    translator's Arabic (report: (English, Arabic, catalogue Arabic) rows)
    misses at least once, most missed first; a string counts once."""
    rendering = {term: shared for term, _, shared, _, _, _ in count(rows, min_strings) if shared != "-"}
    missed, held = collections.Counter(), collections.Counter()
    seen = set()
    for english, arabic, reference in report:
        if english in seen:
            continue
        seen.add(english)
        terms, _ = english_terms(english)
        ours, theirs = arabic_runs(arabic), arabic_runs(reference)
        for term in terms:
            shared = rendering.get(term)
            if shared is None or shared not in theirs:
                continue
            held[term] += 1
            if shared not in ours:
                missed[term] += 1
    out = [(term, n, held[term], rendering[term]) for term, n in missed.items()]
    out.sort(key=lambda r: (-r[1], r[0]))
    return out


def read_report(path):
    """(English, Arabic, catalogue Arabic) of each row of a vamber-eval report."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(fields) < 7 or fields[0] == "id":
                continue
            rows.append((fields[2], fields[4], fields[5]))
    return rows


def read_catalogue(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for i, line in enumerate(f):
            fields = line.rstrip("\n").split("\t")
            if i == 0 and fields[:2] == ["catalogue", "english"]:
                continue
            if len(fields) == 3:
                rows.append(fields)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("catalogue")
    parser.add_argument("-o", "--output")
    parser.add_argument("--min-strings", type=int, default=MIN_STRINGS)
    parser.add_argument("--labels", action="store_true", help="count the words that open labels")
    parser.add_argument("--misses", metavar="REPORT", help="the terms a report of the translator's Arabic misses")
    args = parser.parse_args()
    out = open(args.output, "w", encoding="utf-8") if args.output else sys.stdout
    if args.misses:
        out.write("# term\tstrings missed\tstrings with the rendering\tshared rendering\n")
        for row in misses(read_catalogue(args.catalogue), read_report(args.misses), args.min_strings):
            out.write("\t".join(str(x) for x in row) + "\n")
        return 0
    if args.labels:
        out.write("# word\tlabels\tshare of the three usual first words\tthose words\n")
        for row in label_openers(read_catalogue(args.catalogue), args.min_strings):
            out.write("\t".join(str(x) for x in row) + "\n")
        return 0
    rows = count(read_catalogue(args.catalogue), args.min_strings)
    out.write("# term\tstrings\tshared rendering\tstrings with it\tthe term's own string\ttimes\n")
    for row in rows:
        out.write("\t".join(str(x) for x in row) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
