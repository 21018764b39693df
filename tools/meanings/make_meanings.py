#!/usr/bin/env python3
"""Writes the Arabic-English meaning lists "arbeng01.dic" and "arbeng02.dic"
(the second for words that begin with meem) that TD_Get_English_Repeat_Words
reads, from Debian's FreeDict Arabic-English dictionary or from a small source.

Each Arabic headword of one word is normalised (NFKC), written in Windows-1256
and folded as the engine folds the word it is asked about (vowel marks dropped,
shadda kept, the alef forms with madda and hamza made plain); a key that begins
with the article is also filed without it, as the engine's second search drops
it. The meanings of a key are merged, each English meaning with a class
character: the class of its first reading in the bundled lexicon's sources, else
its WordNet part of speech, else '8' (shown as "Other"); the meanings of a class
stay together, in the order the classes first appear. A record is
" key [meanings]", the meanings separated by ",". Records are padded with blanks
so that none crosses a chunk, and each chunk is scrambled alone with the list
amounts of engine/common/data_constants.h.

A small source is UTF-8 text, one meaning a line: the Arabic word, a TAB, the
English meaning and, optionally, a TAB and its class character; '#' starts a
comment line.

    make_meanings.py --source words.tsv -o FOLDER
    make_meanings.py --freedict /usr/share/dictd/freedict-ara-eng --lexicon CORE_DIR \\
                     --lexicon bulk.lex --wordnet /usr/share/wordnet -o FOLDER
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import debian_sources  # noqa: E402
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "data", "lexicon"))
import dictd  # noqa: E402
import make_bulk  # noqa: E402  (the .lex source reader)
CONSTANTS = os.path.join(HERE, "..", "..", "engine", "common", "data_constants.h")
# The vowel marks the engine drops from the word it looks up (the shadda stays).
MARKS = re.compile("[\u064B-\u0650\u0652]")
ALEF_FORMS = str.maketrans({"\u0622": "\u0627", "\u0623": "\u0627", "\u0625": "\u0627"})
ARABIC_WORD = re.compile("^[\u0621-\u063A\u0640-\u0652]+$")
MEEM = 0xE3
KEY_MAX = 49                 # the longest word the engine searches for, in bytes
MEANINGS_MAX = 5000          # bytes of meanings a record holds; the editor reads 10,240
# Class characters of the lexicon source's class names (lexc's own table).
LEX_CLASSES = {"n": "1", "v": "2", "j": "3", "r": "4", "p": "5", "det": "6", "pro": "7",
               "c8": "8", "aux": "9", "rel": "D", "num": "E"}
WORDNET_CLASSES = (("noun", "1"), ("verb", "2"), ("adj", "3"), ("adv", "4"))
OTHER_CLASS = "8"


def constants(path):
    """The list amounts, the chunk size and the two file names from the constants
    header the engine reads."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    amounts = re.search(r"kMeaningListAmounts\[3\]\s*=\s*\{([^}]*)\}", text)
    chunk = re.search(r"kMeaningChunk\s*=\s*(\d+)", text)
    names = [re.search(name + r'\[\]\s*=\s*"([^"]+)"', text) for name in ("kMeaningListFile", "kMeemListFile")]
    if not amounts or not chunk or not all(names):
        sys.exit(f"make_meanings.py: {path} lacks the meaning lists' constants")
    return ([int(a.strip(), 0) for a in amounts.group(1).split(",")], int(chunk.group(1)),
            [n.group(1) for n in names])


def fold(word):
    """The key of an Arabic word in Windows-1256, folded as the engine folds it, or None."""
    word = unicodedata.normalize("NFKC", word).strip()
    word = MARKS.sub("", word).translate(ALEF_FORMS)
    if not ARABIC_WORD.match(word):
        return None
    try:
        key = word.encode("cp1256")
    except UnicodeEncodeError:
        return None
    return key if 0 < len(key) <= KEY_MAX and min(key) >= 127 else None


def keys_of(word):
    """The word's key and, for one that begins with the article, the key without it."""
    key = fold(word)
    if key is None:
        return []
    keys = [key]
    if len(key) >= 5 and key.startswith(b"\xC7\xE1"):
        keys.append(key[2:])
    return keys


def clean_meaning(text):
    """An English meaning as a record holds it, or None: printable text without
    the record's separators."""
    text = re.sub(r"\s+", " ", unicodedata.normalize("NFKC", text)).strip()
    text = re.sub(r"^\d+\.\s*", "", text)
    if not text or any(c in text for c in ",[]") or not all(" " <= c <= "~" for c in text):
        return None
    return text


def freedict_rows(base):
    """(Arabic headword, English meaning, None) of a dictd dictionary's single-word headwords."""
    for word, body in dictd.entries(base):
        if " " not in word:
            for meaning in body:
                yield word, meaning, None


def source_rows(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) not in (2, 3) or (len(fields) == 3 and len(fields[2]) != 1):
                sys.exit(f"make_meanings.py: {path}:{number}: expected word, TAB, meaning [, TAB, class]")
            yield fields[0], fields[1], fields[2] if len(fields) == 3 else None


def lexicon_classes(paths):
    """Lower-case headword -> the class character of its first reading in the .lex
    sources, and the set of the headwords written with a capital."""
    classes, names = {}, set()
    for _, line in make_bulk.source_lines(paths, ("[entries]",)):
        fields = line.split("\t")
        if len(fields) < 2 or "." not in fields[1]:
            continue
        name = fields[1].split(".", 1)[0]
        cls = LEX_CLASSES.get(name, name if len(name) == 1 else None)
        if cls:
            classes.setdefault(fields[0].lower(), cls)
            if fields[0][:1].isupper():
                names.add(fields[0])
    return classes, names


def wordnet_classes(folder):
    """Lower-case lemma (blanks for "_") -> the class of its first WordNet part of
    speech, and the inflected forms of noun.exc and verb.exc -> their class."""
    classes, forms = {}, {}
    for name, cls in WORDNET_CLASSES:
        path = os.path.join(folder, "index." + name)
        if os.path.exists(path):
            with open(path, encoding="latin-1") as f:
                for line in f:
                    if not line.startswith(" "):
                        classes.setdefault(line.split(" ", 1)[0].replace("_", " "), cls)
        path = os.path.join(folder, name + ".exc")
        if name in ("noun", "verb") and os.path.exists(path):
            with open(path, encoding="latin-1") as f:
                for line in f:
                    form = line.split(" ", 1)[0].replace("_", " ")
                    forms.setdefault(form, cls)
    return classes, forms


# English endings of plurals and verb forms, with the stems they are cut back to.
ENDINGS = (("ies", ("y",)), ("es", ("", "e")), ("s", ("",)), ("ied", ("y",)), ("ed", ("", "e", "-")),
           ("ing", ("", "e", "-")))


def class_of(word, lexicon, wordnet):
    """The class character of an English meaning: its first reading in the lexicon,
    else its WordNet part of speech, else, for an inflected form, its stem's class
    (a plural a noun's, a past or "-ing" form a verb's), else OTHER_CLASS."""
    lemmas, forms = wordnet
    known = lexicon.get(word) or lemmas.get(word) or forms.get(word)
    if known:
        return known
    for ending, stems in ENDINGS:
        if not word.endswith(ending) or len(word) <= len(ending) + 2:
            continue
        base = word[:-len(ending)]
        for stem in stems:
            stem = base[:-1] if stem == "-" and len(base) > 2 and base[-1] == base[-2] else base + stem.strip("-")
            cls = lexicon.get(stem) or lemmas.get(stem)
            if cls and (ending.endswith("s") or cls == "2"):
                return cls
    return OTHER_CLASS


def records(rows, lexicon, wordnet):
    """key -> [class + meaning], each class's meanings together, each meaning once."""
    lexicon, names = lexicon
    merged = {}
    for word, meaning, given in rows:
        text = clean_meaning(meaning)
        if text is None:
            continue
        lower = text.lower()
        # FreeDict capitalises every meaning: a word is written in lower case unless
        # the lexicon has it capitalised (a name) or it has capitals inside ("NATO").
        if text[1:] == lower[1:] and text not in names:
            text = lower
        cls = given or class_of(lower, lexicon, wordnet)
        for key in keys_of(word):
            groups = merged.setdefault(key, {})
            group = groups.setdefault(cls, [])
            if text not in group:
                group.append(text)
    out = {}
    for key, groups in merged.items():
        items, size = [], 0
        for cls, group in groups.items():
            for text in group:
                size += len(text) + 2
                if size > MEANINGS_MAX:
                    break
                items.append(cls + text)
        out[key] = items
    return out


def list_bytes(entries, amounts, chunk, pad=True):
    """The scrambled list file of the records (key -> items), in key order."""
    text = bytearray()
    used = 0
    for key in sorted(entries):
        if not entries[key]:
            continue
        record = b" " + key + b" [" + ",".join(entries[key]).encode("ascii") + b"]"
        if pad and used + len(record) > chunk:
            text += b" " * (chunk - used)
            used = 0
        text += record
        used = (used + len(record)) % chunk
    scrambled = bytearray(text)
    for at in range(0, len(scrambled), chunk):
        for i in range(at, min(at + chunk, len(scrambled))):
            scrambled[i] = (scrambled[i] - amounts[(i - at) % 3]) & 0xFF
    return bytes(scrambled)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--freedict", help="a dictd Arabic-English dictionary, without .index/.dict.dz")
    parser.add_argument("--source", action="append", default=[], help="a small source (word, TAB, meaning)")
    parser.add_argument("--lexicon", action="append", default=[], help=".lex source file or folder")
    parser.add_argument("--wordnet", help="WordNet's dict folder")
    parser.add_argument("--constants", default=CONSTANTS, help="the engine's data_constants.h")
    parser.add_argument("--no-padding", action="store_true", help="for tests: let records cross a chunk")
    parser.add_argument("-o", "--output", required=True, help="the folder the two lists are written to")
    args = parser.parse_args()

    amounts, chunk, names = constants(args.constants)
    rows = []
    if args.freedict:
        if not (os.path.exists(args.freedict + ".index") and os.path.exists(args.freedict + ".dict.dz")):
            sys.exit(f"make_meanings.py: {args.freedict}.index or .dict.dz is missing")
        rows.extend(freedict_rows(args.freedict))
    for path in args.source:
        rows.extend(source_rows(path))
    if not args.freedict and not args.source:
        sys.exit("make_meanings.py: give --freedict or --source")
    lexicon = lexicon_classes(args.lexicon)
    if args.wordnet:
        # Without its files every word would fall back to its ending's class.
        debian_sources.wordnet("make_meanings.py", args.wordnet,
                               *("index." + name for name, _ in WORDNET_CLASSES))
    wordnet = wordnet_classes(args.wordnet) if args.wordnet else ({}, {})
    entries = records(rows, lexicon, wordnet)
    meem = {k: v for k, v in entries.items() if k[0] == MEEM}
    rest = {k: v for k, v in entries.items() if k[0] != MEEM}
    os.makedirs(args.output, exist_ok=True)
    for name, part in zip(names, (rest, meem)):
        with open(os.path.join(args.output, name), "wb") as out:
            out.write(list_bytes(part, amounts, chunk, pad=not args.no_padding))
    print(f"make_meanings.py: {len(rest)} + {len(meem)} keys", file=sys.stderr)


if __name__ == "__main__":
    main()
