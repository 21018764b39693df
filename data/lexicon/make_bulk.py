#!/usr/bin/env python3
"""Writes the bulk part of the bundled dictionary source (.lex) from the
FreeDict English-Arabic word list, with WordNet telling each headword's part of
speech. Only headwords of one part of speech among noun, adjective and adverb
are taken; verbs and function words come from the hand-written core source,
whose headwords the bulk leaves alone. Without the two sources it writes an
empty [entries] section, so the dictionary still builds from the core."""

import argparse
import gzip
import os
import re
import sys
import unicodedata

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
# Arabic letters, hamza forms, taa marbuta, alef maksura, shadda; the blank between words.
ARABIC = re.compile("^[\u0621-\u063A\u0641-\u064A\u0651 ]+$")
HEADWORD = re.compile("^[a-z]{2,}$")
CLASSES = {"noun": ("n.1", None), "adj": ("j.1", "fs=2200000"), "adv": ("r.1", "fs=2020000")}
MAX_SENSES = 3
MAX_BYTES = 40


def dict_b64(text):
    value = 0
    for ch in text:
        value = value * 64 + B64.index(ch)
    return value


def wordnet_lemmas(folder):
    """lemma -> set of parts of speech, for single-word lemmas."""
    pos = {}
    for name in ("noun", "verb", "adj", "adv"):
        path = os.path.join(folder, "index." + name)
        with open(path, encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                lemma = line.split(" ", 1)[0]
                if "_" not in lemma:
                    pos.setdefault(lemma, set()).add(name)
    return pos


def core_headwords(paths):
    words = set()
    for path in paths:
        section = ""
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line.startswith("["):
                    section = line
                elif section == "[entries]" and line and not line.startswith(("#", "+")):
                    words.add(line.split("\t", 1)[0].lower())
    return words


def Indefinite(word):
    """The word without its article; a shadda that the article's lam left on a sun letter goes too."""
    if not word.startswith("ال") or len(word) <= 3:
        return word
    word = word[2:]
    return word[0] + word[2:] if len(word) > 2 and word[1] == "\u0651" else word


def clean(translation, wordClass):
    """The translation as the engine can hold it, or None."""
    text = unicodedata.normalize("NFKC", translation).strip()
    text = re.sub(r"^\d+\.\s*", "", text)
    text = re.sub("[\u064B-\u0650\u0652\u0640]", "", text)  # vowel marks other than shadda, tatweel
    text = re.sub(r"\s+", " ", text)
    if not text or not ARABIC.match(text) or len(text.split(" ")) > 3:
        return None
    words = text.split(" ")
    # Nouns and adjectives are stored without the article, as the engine adds it.
    if wordClass in ("noun", "adj") and words[0].startswith("ال") and len(words[0]) > 3:
        words = [Indefinite(w) for w in words]
    text = " ".join(words)
    try:
        if len(text.encode("cp1256")) > MAX_BYTES:
            return None
    except UnicodeEncodeError:
        return None
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--freedict", required=True, help="path of freedict-eng-ara without .index/.dict.dz")
    parser.add_argument("--wordnet", required=True, help="WordNet's dict folder")
    parser.add_argument("--core", action="append", default=[], help="core source whose headwords are kept out")
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args()

    lines = ["# Made by make_bulk.py from the FreeDict English-Arabic dictionary (GPL-2+)",
             "# with parts of speech from WordNet 3.0. Do not edit.", "[entries]"]
    index_path, dict_path = args.freedict + ".index", args.freedict + ".dict.dz"
    if not (os.path.exists(index_path) and os.path.exists(dict_path) and os.path.isdir(args.wordnet)):
        print("make_bulk.py: word-list sources missing; the bulk part stays empty", file=sys.stderr)
    else:
        pos = wordnet_lemmas(args.wordnet)
        core = core_headwords(args.core)
        data = gzip.open(dict_path).read()
        count = 0
        with open(index_path, encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) != 3 or not HEADWORD.match(parts[0]) or parts[0] in core:
                    continue
                kinds = pos.get(parts[0], set())
                if len(kinds) != 1 or next(iter(kinds)) == "verb":
                    continue
                kind = next(iter(kinds))
                start, length = dict_b64(parts[1]), dict_b64(parts[2])
                body = data[start:start + length].decode("utf-8", "replace").split("\n")[1:]
                senses = []
                for sense in body:
                    text = clean(sense, kind)
                    if text and text not in senses:
                        senses.append(text)
                if not senses:
                    continue
                code, features = CLASSES[kind]
                tail = "\t" + features if features else ""
                lines.append(f"{parts[0]}\t{code}\t{senses[0]}{tail}")
                for sense in senses[1:MAX_SENSES]:
                    lines.append(f"+\t{code}\t{sense}{tail}")
                count += 1
        print(f"make_bulk.py: {count} headwords", file=sys.stderr)
    with open(args.output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
