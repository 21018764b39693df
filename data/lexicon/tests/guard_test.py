#!/usr/bin/env python3
"""Checks what no translation may break, on every golden sentence and on the
corpus of everyday English in the guard folder:

- digits: every number written in digits comes out with the same digits
  (a number the Arabic writes as a dual, or a clock hour written as a word,
  is named in the guard folder's "worded" list);
- negation: an English sentence with a negation ("unless" too) has a negation
  in its Arabic (ما and غير count only where they negate);
- script: no Latin letter touches an Arabic letter inside a word;
- empty: no non-empty line comes back empty;
- lost words: no dictionary word is left out of the translation unless it is
  one of the words a rule drops (the guard folder's "dropped" list); a word
  kept counts only where a real word was written for it, not a lone article.

A sentence that fails a check for a reason outside its own fix is listed in
the guard folder's known-failures file with the check's name and a one-line
reason; a listed failure that passes is reported, so that the list only
shrinks."""

import argparse
import os
import re
import subprocess
import sys

ARABIC = "\u0621-\u064A\u0660-\u0669\u0671-\u06D3"
LATIN_TOUCHES_ARABIC = re.compile(f"[A-Za-z][{ARABIC}]|[{ARABIC}][A-Za-z]")
# "No." before a number is its abbreviation ("page No. 5"), no negation.
NEGATED_ENGLISH = re.compile(r"\b(not|never|no(?!\.\s*\d)|nobody|nothing|neither|nor|without|cannot|none|nowhere|unless)\b|n't\b",
                             re.IGNORECASE)
# The negation words of the Arabic, as words of their own or with a prefix
# (و, ف, ب, ل, ك) before them: لا، لم، لن، ليس and its forms, بدون، دون، ألا، إلا.
# ما and غير are negations only where they negate (negating_word below).
NEGATION_WORDS = ("لا", "لم", "لن", "ليس", "ليست", "ليسوا", "ليسا", "ليستا", "لست", "لستِ", "لستم", "لستن",
                  "لسنا", "لسن", "بدون", "دون", "ألا", "أﻻ", "إلا", "لئلا", "كلا", "قط")
NEGATION = re.compile("(?:^|[\\s(«\"'،.؟!])[وفبلك]?(?:" + "|".join(NEGATION_WORDS) + ")(?=$|[\\s).,،؛؟!»\"'])")
MARKS = re.compile("[\u064B-\u0652\u0640]")
DIGITS = re.compile(r"\d+")
# The engine writes a verb with its vowel marks, a noun or particle at most
# with its case ending: a mark on the first or second letter tells a verb.
SHORT_VOWELS = "\u064E\u064F\u0650\u0652"
VERB_MARKED = re.compile(f"^[{ARABIC}][{SHORT_VOWELS}\u0651]|^[{ARABIC}][{ARABIC}][{SHORT_VOWELS}\u0651]")
# The endings only a perfect has (ذهبتُ, ذهبنا, ذهبتْ), and those it shares
# with the subjunctive (ذهبَ, ذهبوا; أن يذهبَ), which opens with the imperfect's
# prefix and its vowel (يَ, أُ, تَ, نَ).
PERFECT_ONLY = re.compile("(\u0652\u062A[\u064E\u064F\u0650]|\u0652\u0646\u064E\u0627|\u0652\u062A\u064F\u0645\u0652"
                          "|\u064E\u062A\u0652)$")
PERFECT_OR_SUBJUNCTIVE = re.compile("(\u064E|\u064F\u0648\u0627)$")
IMPERFECT_START = re.compile("^[\u0623\u064A\u062A\u0646][\u064E\u064F]")
# غير that stands before what it negates, not before "that" or "this" (غير ذلك, other than that).
NOT_NEGATED_AFTER_GHAYR = {"ذلك", "هذا", "هذه", "تلك", "هؤلاء", "أولئك"}
WORD_EDGES = "()«»\"'،.,؛;؟?!:"
ARABIC_DIGITS = str.maketrans("٠١٢٣٤٥٦٧٨٩", "0123456789")


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.rstrip("\n")
            if text.strip() and not text.startswith("#"):
                yield number, text


def golden_sentences(folder):
    for name in sorted(os.listdir(folder)):
        if name.endswith(".tsv"):
            for number, line in read_lines(os.path.join(folder, name)):
                yield f"{name}:{number}", line.split("\t")[0]


def corpus_sentences(path):
    for number, line in read_lines(path):
        yield f"{os.path.basename(path)}:{number}", line


def read_table(path):
    """Rows of a list file: first field, then the rest (the reason)."""
    return [line.split("\t") for _, line in read_lines(path)]


def negating_word(arabic):
    """Whether the Arabic (with the engine's vowel marks) holds تعذر, ما before a
    perfect verb (ما استطعت) or غير before what it negates (غير متوفرة): ما
    before a noun asks (ما اسمك) and before an imperfect relates (ما يريد);
    غير written as a verb is "change" (غَيِّر)."""
    words = [w.strip(WORD_EDGES) for w in arabic.split()]
    # تعذر ("it could not be done") is the negation of "could not" in a
    # message with no subject (تعذر فتح الملف).
    if any(MARKS.sub("", w) in ("تعذر", "وتعذر", "فتعذر") for w in words):
        return True
    for word, after in zip(words, words[1:]):
        bare = MARKS.sub("", word)
        if bare in ("ما", "وما", "فما") and VERB_MARKED.search(after):
            if PERFECT_ONLY.search(after) or (PERFECT_OR_SUBJUNCTIVE.search(after) and not IMPERFECT_START.search(after)):
                return True
        if bare in ("غير", "وغير", "فغير", "بغير") and not VERB_MARKED.search(word) and \
                MARKS.sub("", after) not in NOT_NEGATED_AFTER_GHAYR:
            return True
    return False


def failures(english, arabic, lost, worded, dropped):
    found = []
    if english.strip() and not arabic.strip():
        found.append(("empty", "the translation is empty"))
    plain = MARKS.sub("", arabic)
    if NEGATED_ENGLISH.search(english) and not NEGATION.search(" " + plain + " ") and not negating_word(arabic):
        found.append(("negation", "no negation in the Arabic"))
    touching = LATIN_TOUCHES_ARABIC.search(plain)
    if touching:
        found.append(("script", f"Latin and Arabic letters in one word: {touching.group(0)}"))
    have = DIGITS.findall(plain.translate(ARABIC_DIGITS))
    for number in DIGITS.findall(english):
        if number in have:
            have.remove(number)
        elif not any(re.search(pattern, english) for pattern in worded.get(number, [])):
            found.append(("digits", f"the number {number} is missing"))
    for item in lost.split():
        word, _, code = item.rpartition("/")
        keys = (word.lower(), "code " + code, "code " + code[:1])
        if any(k in dropped and (dropped[k] is None or re.search(dropped[k], english, re.IGNORECASE)) for k in keys):
            continue
        found.append(("lost", f"the word '{word}' ({code}) is left out"))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--guard", required=True, help="the vamber-guard program")
    parser.add_argument("--dictionary", required=True)
    parser.add_argument("--golden", required=True, help="the golden folder")
    parser.add_argument("--folder", required=True, help="the guard folder: corpus, lists")
    args = parser.parse_args()

    sentences = list(golden_sentences(args.golden)) + list(
        corpus_sentences(os.path.join(args.folder, "everyday_corpus.txt")))
    # The numbers that may come out as words: number, then a pattern of the English it stands in.
    worded = {}
    for row in read_table(os.path.join(args.folder, "worded_numbers.tsv")):
        worded.setdefault(row[0], []).append(row[1])
    # The words a rule drops: a word, or "code C" / "code CS" for every word of
    # that class, or class and sub-class; a third field limits the row to the
    # sentences whose English it matches.
    dropped = {}
    for row in read_table(os.path.join(args.folder, "dropped_words.tsv")):
        key = row[0] if row[0].startswith("code ") else row[0].lower()
        dropped[key] = row[2] if len(row) > 2 else None
    known = {}
    for row in read_table(os.path.join(args.folder, "known_failures.tsv")):
        if len(row) < 3:
            sys.exit(f"known_failures.tsv: rows are english<TAB>check<TAB>reason: {row}")
        known.setdefault(row[0], set()).add(row[1])

    result = subprocess.run([args.guard, "-d", args.dictionary], input="\n".join(s for _, s in sentences) + "\n",
                            capture_output=True, text=True, encoding="utf-8")
    if result.returncode not in (0, 1):
        sys.exit(f"vamber-guard failed ({result.returncode}): {result.stderr}")
    outputs = result.stdout.split("\n")
    bad = 0
    stale = []
    for i, (where, english) in enumerate(sentences):
        arabic, _, lost = (outputs[i] if i < len(outputs) else "").partition("\t")
        checks = failures(english, arabic, lost, worded, dropped)
        expected = known.get(english, set())
        for check, what in checks:
            if check not in expected:
                bad += 1
                print(f"FAIL {where} [{check}] {english}\n  {what}\n  got {arabic}")
        for check in expected - {c for c, _ in checks}:
            stale.append(f"{english}\t{check}")
    for line in stale:
        print(f"PASSES NOW, remove from known_failures.tsv: {line}")
    print(f"{len(sentences)} sentences, {bad} unexpected failures, {len(stale)} known failures that pass")
    return 1 if bad or stale else 0


if __name__ == "__main__":
    sys.exit(main())
