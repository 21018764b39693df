#!/usr/bin/env python3
"""The English words ranked by use, and which of them the dictionary lacks.

A single-word WordNet lemma's use is the sum of its senses' tag counts in
cntlist.rev (multi-word lemmas and lemmas with digits are left out); a part of
speech of the lemma counts when its senses hold at least a tenth of the
lemma's tags (and three of them). The report lists, for the most used lemmas,
each noun, verb and adjective reading that the compiled dictionary has no entry
for, and each verb that lacks its past or "-ing" form. Words the core gives a
closed class (prepositions, pronouns, determiners, auxiliaries, numbers,
relatives, function words) and the closed-class list's words are the core's:
only their presence is checked. A plural lemma ("years") is found through its
singular, as the engine's plural retry finds it, a comparative or superlative
("larger", "greatest") through its adjective, as the comparative retry finds
it, and an "-ing" lemma's noun use through its verb's "-ing" form.
ADVERB_SERVED and WITHHELD below name the readings that other entries serve or
that are left out on purpose, and why.

With --senses it lists instead, for each counted reading of the most used
lemmas, the WordNet senses that hold at least a tenth of the lemma's tags when
they outnumber the dictionary's Arabic senses of that part of speech: a
worklist to read, not a check (the dictionary's senses are not tied to
WordNet's, so the reader matches them).

  ranked_words.py --lexc LEXC --dictionary DIR [--top N] [--check]
  ranked_words.py --lexc LEXC --dictionary DIR --senses [--top N]
  ranked_words.py --list [--top N]          the ranked list itself
"""

import argparse
import collections
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "lexicon"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_bulk import wordnet_exceptions  # noqa: E402
import debian_sources  # noqa: E402

POS = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}
CLASSES = {"noun": "1ABC", "verb": "2", "adj": "3"}
CLOSED = set("56789DE")
# Words whose adverb entry also serves their noun and adjective uses: the
# Arabic of the adverb is the noun ("today" اليوم, "tomorrow" غدا) or the
# quantity word itself ("more" أكثر, "much" كثيرا).
ADVERB_SERVED = {"today", "tomorrow", "yesterday", "tonight", "more", "much", "only", "very", "later", "else",
                 "forward", "yes", "etcetera", "bc"}
# Readings left out on purpose, with the reason: a noun homograph of these
# verbs is read in place of the verb after a bare plural subject ("Birds fly."
# would give ذبابة طيور), and one of these adjectives in place of the
# adjective after a copula ("It is cold." would give هو برد); "content" as a
# verb would be read after "is" ("She is content."); "up" is the particle of
# the phrasal verbs. "a dozen" is the noun's (دزينة); "triple" as a verb is a
# verb and a count in Arabic (تضاعف ثلاث مرات), no verb of its own; "looking" is
# an adjective only inside its compounds ("good-looking" وسيم); "mid" before a
# noun is the noun of a construct (منتصف مارس). The participles below are the
# verb's after "be" ("The letter was written." كتبت الرسالة, "He is working."
# يعمل), where an adjective entry would take their place, and "tire" as a verb
# would read "tired" after "be" as its form, not the adjective متعب. A verb
# reading of these nouns of the interface would read a label that opens with
# one as a command ("Screen only" افحص فقط, "String to find", "Border
# color"), and the noun "draw" the command "Draw" (رسم) as a tie; a game that
# ends level is said by "in a draw" (بالتعادل). "suburban" has no adjective
# in Arabic: a suburban house is one of the suburbs (في الضواحي). "dear" as
# a noun ("my dear") would be read in place of the adjective that opens a
# letter ("Dear Ahmed," عزيزي أحمد). "abroad" as an adjective would be read
# in place of the place adverb after a verb ("They went abroad." ذهبوا إلى
# الخارج); its adverb serves what follows a noun ("trips abroad" في الخارج).
WITHHELD = {
    ("dozen", "adj"), ("triple", "verb"), ("looking", "adj"), ("mid", "adj"),
    ("written", "adj"), ("broken", "adj"), ("built", "adj"), ("working", "adj"), ("running", "adj"),
    ("tire", "verb"),
    ("screen", "verb"), ("string", "verb"), ("dot", "verb"), ("border", "verb"), ("draw", "noun"),
    ("suburban", "adj"), ("dear", "noun"), ("abroad", "adj"),
    ("up", "adj"),
    ("play", "noun"), ("fly", "noun"), ("worry", "noun"), ("cry", "noun"), ("sleep", "noun"),
    ("smile", "noun"), ("hurry", "noun"), ("spread", "noun"), ("gain", "noun"), ("hurt", "noun"), ("hide", "noun"),
    ("wonder", "noun"), ("fit", "noun"), ("wash", "noun"),
    ("cold", "noun"), ("dark", "noun"), ("public", "noun"), ("general", "noun"), ("private", "noun"),
    ("complex", "noun"), ("ordinary", "noun"), ("extreme", "noun"), ("relative", "noun"),
    ("original", "noun"), ("solid", "noun"), ("fat", "noun"), ("opposite", "noun"), ("standard", "noun"),
    ("commercial", "noun"), ("calm", "noun"), ("safe", "noun"), ("blind", "noun"), ("active", "noun"),
    ("blue", "noun"), ("white", "noun"), ("red", "noun"), ("green", "noun"), ("yellow", "noun"), ("gray", "noun"),
    ("content", "verb"),
}
SSTYPE = {"1": "noun", "2": "verb", "3": "adj", "5": "adj"}
SHARE = 0.1
MIN_TAGS = 3


def cntlist_rows(wordnet):
    """(lemma, sense key, tag count) of each sense of cntlist.rev."""
    with open(os.path.join(wordnet, "cntlist.rev"), encoding="latin-1") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and "%" in parts[0]:
                lemma, key = parts[0].split("%", 1)
                yield lemma, key, int(parts[2])


def ranked(wordnet):
    """[(lemma, total, {pos: tags})] by use, most used first (ties by name)."""
    total = collections.Counter()
    per = collections.defaultdict(collections.Counter)
    for lemma, key, tags in cntlist_rows(wordnet):
        if not re.fullmatch("[a-z]+", lemma) or key[:1] not in POS:
            continue
        total[lemma] += tags
        per[lemma][POS[key[0]]] += tags
    order = sorted(total, key=lambda w: (-total[w], w))
    return [(w, total[w], dict(per[w])) for w in order]


def counted_kinds(total, tags):
    """The parts of speech of a lemma that its use asks an entry for."""
    return [k for k in ("verb", "noun", "adj")
            if tags.get(k, 0) >= MIN_TAGS and tags.get(k, 0) >= SHARE * total]


def form_candidates(base, irregular):
    """(past forms, "-ing" forms) that may spell the verb's forms: WordNet's
    irregular ones, the spelling rules' and those with a doubled last
    consonant, which the rules cannot tell ("begin": beginning)."""
    vowels = "aeiou"
    if base.endswith("e"):
        past = [base + "d"]
    elif len(base) >= 2 and base.endswith("y") and base[-2] not in vowels:
        past = [base[:-1] + "ied"]
    else:
        past = [base + "ed", base + base[-1] + "ed"]
    if base.endswith("ie"):
        ing = [base[:-2] + "ying"]
    elif base.endswith("e") and not base.endswith(("ee", "ye", "oe")) and len(base) > 2:
        ing = [base[:-1] + "ing"]
    else:
        ing = [base + "ing", base + base[-1] + "ing"]
    past += [f for f in irregular if not f.endswith("ing")] + [base]
    ing += [f for f in irregular if f.endswith("ing")]
    return past, ing


def dump_readings(dump_lines):
    """(headword in lower case, the reading's fields) of each reading of the
    [entries] of lexc --dump, a further sense ("+") under its headword."""
    section, head = "", None
    for line in dump_lines:
        line = line.rstrip("\n")
        if line.startswith("["):
            section = line
            continue
        if section != "[entries]" or not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) < 2 or not fields[1]:
            continue
        if fields[0] != "+":
            head = fields[0].lower()
        if head is not None:
            yield head, fields


def dictionary_classes(dump_lines):
    """Headword (lower case) -> the classes of its readings, from lexc --dump."""
    classes = collections.defaultdict(set)
    for head, fields in dump_readings(dump_lines):
        classes[head].add(fields[1][0])
    return classes


def singular_candidates(word):
    out = []
    if word.endswith("ies"):
        out.append(word[:-3] + "y")
    if word.endswith("es"):
        out.append(word[:-2])
    if word.endswith("s"):
        out.append(word[:-1])
    return out


def comparative_bases(word):
    """The adjectives the engine's comparative retry reads an "er" or "est"
    form as: the first ending that matches, its stem, the stem and "e", the
    stem without a doubled consonant after a short vowel, or "y" for "ier",
    "iest" ("happier", "nicer", "bigger")."""
    for ending in ("ier", "er", "iest", "est"):
        if len(word) > 3 and word.endswith(ending):
            stem = word[:-len(ending)]
            if ending.startswith("i"):
                return [stem + "y"]
            out = [stem, stem + "e"]
            if len(stem) >= 3 and stem[-1] == stem[-2] and stem[-1] in "bdgmnpt" and stem[-3] in "aeiou":
                out.append(stem[:-1])
            return out
    return []


def closed_words(path):
    """The words of the closed-class list ([closed] of closed.lex), lower case."""
    words, section = set(), ""
    if path and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line.startswith("["):
                    section = line
                elif section == "[closed]" and line and not line.startswith("#"):
                    words.add(line.split("\t")[0].lower())
    return words


def missing(ranking, classes, verb_exc, top, closed=frozenset()):
    """(rank, lemma, what is missing) for the most used lemmas."""
    out = []
    inflected = {form for forms in verb_exc.values() for form in forms}
    for rank, (lemma, total, tags) in enumerate(ranking[:top], 1):
        own = classes.get(lemma, set())
        if len(lemma) == 1:
            continue  # a letter: the engine spells letters by name
        comparative = any("3" in classes.get(b, set()) for b in comparative_bases(lemma))
        if not own:
            kinds = counted_kinds(total, tags)
            withheld = bool(kinds) and all((lemma, kind) in WITHHELD for kind in kinds)
            if not comparative and not withheld and not any("1" in classes.get(s, set())
                                                           for s in singular_candidates(lemma)):
                out.append((rank, lemma, "no entry"))
            continue
        if own & CLOSED or lemma in closed:
            continue
        for kind in counted_kinds(total, tags):
            if (kind != "verb" and lemma in ADVERB_SERVED) or (lemma, kind) in WITHHELD:
                continue
            if own & set(CLASSES[kind]):
                continue
            if kind == "noun" and any("1" in classes.get(s, set()) for s in singular_candidates(lemma)):
                continue
            if kind == "adj" and comparative:
                continue
            # An "-ing" form is written as its verb's verbal noun where a noun stands ("Reading is fun.").
            if kind == "noun" and lemma.endswith("ing") and "2" in own:
                continue
            out.append((rank, lemma, f"no {kind} reading"))
        if "verb" in counted_kinds(total, tags) and "2" in own and lemma not in inflected:
            past, ing = form_candidates(lemma, verb_exc.get(lemma, []))
            for name, forms in (("past", past), ("-ing", ing)):
                if not any("2" in classes.get(f, set()) for f in forms):
                    out.append((rank, lemma, f"no {name} form ({forms[0]})"))
    return out


def wordnet_glosses(wordnet, lemmas):
    """(lemma, sense key's pos:lexfile:lexid) -> the synset's gloss, for the given lemmas."""
    out = {}
    for name, digit in (("noun", "1"), ("verb", "2"), ("adj", None)):
        with open(os.path.join(wordnet, "data." + name), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" ") or "|" not in line:
                    continue
                head, gloss = line.split("|", 1)
                parts = head.split()
                lexfile, sstype, count = int(parts[1]), parts[2], int(parts[3], 16)
                number = digit or ("5" if sstype == "s" else "3")
                for i in range(count):
                    word = re.sub(r"\(.*\)$", "", parts[4 + 2 * i]).lower()
                    if word in lemmas:
                        out[(word, f"{number}:{lexfile:02d}:{int(parts[5 + 2 * i], 16):02d}")] = gloss.strip()
    return out


def dictionary_senses(dump_lines):
    """Headword (lower case) -> {kind: [the Arabic of each of its entries of that kind]}."""
    senses = collections.defaultdict(lambda: collections.defaultdict(list))
    kinds = {c: k for k, cs in CLASSES.items() for c in cs}
    for head, fields in dump_readings(dump_lines):
        if len(fields) >= 3 and fields[1][0] in kinds:
            # "plural;singular" of a noun, "form%comparative" of an adjective, a sense number after the text.
            text = re.sub(r"\d+$", "", fields[2]).split(";")[-1].split("%")[0]
            senses[head][kinds[fields[1][0]]].append(text)
    return senses


def sense_worklist(wordnet, ranking, senses, top):
    """(rank, lemma, kind, the Arabic senses, [(tags, gloss)]) for each counted
    reading of the most used lemmas whose WordNet senses holding a tenth of the
    lemma's tags outnumber the dictionary's Arabic senses: a list to read (the
    dictionary's senses are not tied to WordNet's, so a reader matches them)."""
    lemmas = {lemma for lemma, _, _ in ranking[:top]}
    tagged = collections.defaultdict(list)
    for lemma, key, tags in cntlist_rows(wordnet):
        if lemma in lemmas and key[:1] in SSTYPE:
            tagged[lemma].append((key, tags))
    glosses = wordnet_glosses(wordnet, lemmas)
    out = []
    for rank, (lemma, total, tags) in enumerate(ranking[:top], 1):
        for kind in counted_kinds(total, tags):
            held = [(n, glosses.get((lemma, key[:7]), key)) for key, n in tagged[lemma]
                    if SSTYPE[key[0]] == kind and n >= SHARE * total and n >= MIN_TAGS]
            arabic = senses.get(lemma, {}).get(kind, [])
            if len(held) > len(arabic):
                out.append((rank, lemma, kind, arabic, sorted(held, reverse=True)))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--top", type=int, default=2000)
    parser.add_argument("--list", action="store_true", help="print the ranked list and stop")
    parser.add_argument("--lexc", help="the dictionary compiler, to dump the dictionary")
    parser.add_argument("--dictionary", help="the compiled dictionary folder")
    parser.add_argument("--dump", help="a lexc --dump of the dictionary, in place of --lexc and --dictionary")
    parser.add_argument("--closed", help="closed.lex, whose closed-class words are only checked for presence")
    parser.add_argument("--check", action="store_true", help="exit 1 when any ranked word is missing")
    parser.add_argument("--senses", action="store_true",
                        help="list the senses WordNet holds beyond the dictionary's, a worklist")
    args = parser.parse_args()

    debian_sources.wordnet("ranked_words.py", args.wordnet, "cntlist.rev", "verb.exc")
    ranking = ranked(args.wordnet)
    if args.list:
        for rank, (lemma, total, tags) in enumerate(ranking[:args.top], 1):
            kinds = " ".join(f"{k}={v}" for k, v in sorted(tags.items(), key=lambda kv: -kv[1]))
            print(f"{rank}\t{lemma}\t{total}\t{kinds}")
        return 0
    if args.dump:
        with open(args.dump, encoding="utf-8") as f:
            lines = f.readlines()
    elif args.lexc and args.dictionary:
        dumped = subprocess.run([args.lexc, "--dump", args.dictionary], capture_output=True, text=True,
                                encoding="utf-8")
        if dumped.returncode != 0:
            print(f"ranked_words.py: lexc --dump failed: {dumped.stderr}", file=sys.stderr)
            return 2
        lines = dumped.stdout.splitlines()
    else:
        parser.error("give --dump, or --lexc and --dictionary")
    if args.senses:
        rows = sense_worklist(args.wordnet, ranking, dictionary_senses(lines), args.top)
        for rank, lemma, kind, arabic, held in rows:
            print(f"{rank}\t{lemma}\t{kind}\t{' / '.join(arabic) or '-'}\t"
                  + " | ".join(f"{n}: {gloss}" for n, gloss in held))
        print(f"{len(rows)} readings with more WordNet senses than Arabic ones among the "
              f"{min(args.top, len(ranking))} most used lemmas", file=sys.stderr)
        return 0
    gaps = missing(ranking, dictionary_classes(lines), wordnet_exceptions(args.wordnet, "verb"), args.top,
                   closed_words(args.closed))
    for rank, lemma, what in gaps:
        print(f"{rank}\t{lemma}\t{what}")
    print(f"{len(gaps)} gaps among the {min(args.top, len(ranking))} most used lemmas", file=sys.stderr)
    return 1 if args.check and gaps else 0


if __name__ == "__main__":
    sys.exit(main())
