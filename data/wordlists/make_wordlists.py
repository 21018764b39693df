#!/usr/bin/env python3
"""Writes the bundled word lists "01.wsd" to "09.wsd" from the FreeDict
English-Arabic dictionary and WordNet 3.0, one list for each WordNet
lexicographer file of lists.tsv.

A headword is a one-word WordNet lemma whose senses, in every part of speech,
all lie in that one lexicographer file, and that FreeDict translates. Its entry
is FreeDict's Arabic translations (NFKC, sense numbers dropped) joined by "، ",
then " - " and the gloss of the lemma's first WordNet sense, cut at a word so
that the entry stays within 255 Windows-1256 bytes. The key is the lemma as its
first sense writes it. Each list's key=value source goes to SOURCE_FOLDER and
wsdbuild writes it into the output folder; the same packages give the same
bytes."""

import argparse
import collections
import gzip
import os
import re
import subprocess
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import dictd  # noqa: E402
import debian_sources  # noqa: E402

PARTS = ("noun", "verb", "adj", "adv")
MAX_ENTRY = 255
SENSE_NUMBER = re.compile(r"^\s*\d+\s*[.)]\s*")


def read_lists(path):
    lists = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, english, arabic, lexnum, lexname = line.rstrip("\n").split("\t")
            lists.append((number, english, arabic, int(lexnum), lexname))
    return lists


def read_freedict(base):
    """headword -> its Arabic translations, in the dictionary's order."""
    translations = collections.OrderedDict()
    for word, body in dictd.entries(base):
        found = translations.setdefault(word, [])
        for sense in body:
            text = unicodedata.normalize("NFKC", sense)
            text = re.sub(r"\s+", " ", SENSE_NUMBER.sub("", text)).strip()
            if text and text not in found:
                found.append(text)
    return translations


def read_wordnet(folder):
    """lemma -> (set of lexicographer file numbers, first synset (part, offset))."""
    synsets = {}
    for part in PARTS:
        with open(os.path.join(folder, "data." + part), encoding="latin-1") as f:
            for line in f:
                if line.startswith("  "):
                    continue
                fields, _, gloss = line.partition(" | ")
                head = fields.split(" ")
                count = int(head[3], 16)
                words = [head[4 + 2 * i] for i in range(count)]
                synsets[(part, head[0])] = (int(head[1]), words, gloss.strip())
    lemmas = {}
    for part in PARTS:
        with open(os.path.join(folder, "index." + part), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                fields = line.split()
                lemma, count = fields[0], int(fields[2])
                files, first = lemmas.setdefault(lemma, (set(), [(part, fields[-count])]))
                for offset in fields[-count:]:
                    files.add(synsets[(part, offset)][0])
    return synsets, lemmas


def cut_at_word(text, limit):
    """The longest start of `text` ending at a word that fits in `limit` bytes."""
    if len(text.encode("cp1256")) <= limit:
        return text
    words = text.split(" ")
    while words and len(" ".join(words).encode("cp1256")) > limit:
        words.pop()
    return " ".join(words).rstrip(" ,;:-،")


def cp1256_text(text):
    try:
        text.encode("cp1256")
        return True
    except UnicodeEncodeError:
        return False


def entries_of(lexnum, synsets, lemmas, translations):
    entries = []
    for lemma, (files, first) in lemmas.items():
        if "_" in lemma or files != {lexnum} or lemma not in translations:
            continue
        _, words, gloss = synsets[first[0]]
        # The lemma as its first sense writes it ("Paris", not "paris"); the
        # index folds case, and an adjective's marker "(a)" is not the word.
        key = next((re.sub(r"\(.*\)$", "", w) for w in words if re.sub(r"\(.*\)$", "", w).lower() == lemma), lemma)
        arabic = [t for t in translations[lemma] if cp1256_text(t)]
        if not re.match("[A-Za-z]", key) or not cp1256_text(key) or not arabic:
            print(f"make_wordlists.py: {lemma} left out", file=sys.stderr)
            continue
        gloss = gloss if cp1256_text(gloss) else gloss.encode("cp1256", "replace").decode("cp1256")
        entries.append((key, cut_at_word("، ".join(arabic) + " - " + gloss, MAX_ENTRY)))
    # wsdbuild sorts them again; sorted here, the source reads as the list does.
    entries.sort(key=lambda e: (e[0].lower().encode("cp1256"), e[0].encode("cp1256")))
    return entries


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--freedict", required=True, help="path of freedict-eng-ara without .index/.dict.dz")
    parser.add_argument("--wordnet", required=True, help="WordNet's dict folder")
    parser.add_argument("--lists", required=True, help="lists.tsv")
    parser.add_argument("--wsdbuild", required=True, help="the word-list builder")
    parser.add_argument("--notice", required=True, help="NOTICE.md, written beside the lists with the GPL-2 text")
    parser.add_argument("--gpl", default="/usr/share/common-licenses/GPL-2", help="the GPL-2 text")
    parser.add_argument("--sources", required=True, help="folder for the key=value sources")
    parser.add_argument("-o", "--output", required=True, help="folder of the word lists")
    args = parser.parse_args()

    lists = read_lists(args.lists)
    debian_sources.freedict("make_wordlists.py", args.freedict, "dict-freedict-eng-ara")
    debian_sources.wordnet("make_wordlists.py", args.wordnet,
                           *(kind + "." + part for kind in ("index", "data") for part in ("noun", "verb", "adj", "adv")))
    translations = read_freedict(args.freedict)
    synsets, lemmas = read_wordnet(args.wordnet)
    os.makedirs(args.sources, exist_ok=True)
    os.makedirs(args.output, exist_ok=True)
    for number, english, arabic, lexnum, lexname in lists:
        entries = entries_of(lexnum, synsets, lemmas, translations)
        source = os.path.join(args.sources, number + ".txt")
        with open(source, "w", encoding="utf-8", newline="\n") as f:
            f.write(f"# {english}__{arabic}: {len(entries)} headwords of WordNet's {lexname}\n")
            for key, entry in entries:
                f.write(f"{key}={entry}\n")
        subprocess.run([args.wsdbuild, source, os.path.join(args.output, number + ".wsd"), english, arabic],
                       check=True)
    with open(args.notice, encoding="utf-8") as f:
        notice = f.read()
    if os.path.exists(args.gpl):
        with open(args.gpl, encoding="utf-8") as f:
            notice += f.read()
    else:
        notice += "See <https://www.gnu.org/licenses/old-licenses/gpl-2.0.txt>.\n"
    with open(os.path.join(args.output, "NOTICE-wordlists.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(notice)
    return 0


if __name__ == "__main__":
    sys.exit(main())
