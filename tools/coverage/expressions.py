#!/usr/bin/env python3
"""The fixed expressions and noun compounds that real text uses, and which of
them the dictionary lacks.

Three lists, none of them taken from the development set:
- WordNet's multi-word adverbs and adjectives that its tagged texts use (a
  sense with a tag count in cntlist.rev);
- WordNet's tagged noun compounds of two nouns (the first no adjective, none of
  them a name) with a tag count of at least --tags;
- the compounds of two nouns that the licence texts in /usr/share/common-licenses
  use at least --licence-count times.
Each needs an entry of its own in the compiled dictionary, unless WITHHELD says
why it has none: another entry reads it, a rule does, or it would take the words
of other phrases; a compound may also be one whose words' construct says it
(CONSTRUCT). --check exits 1 when one is neither; --list prints the lists with
their counts.

  expressions.py --lexc LEXC --dictionary DIR [--check]
  expressions.py --list
"""

import argparse
import collections
import glob
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from ranked_words import cntlist_rows, dictionary_classes  # noqa: E402
import debian_sources  # noqa: E402

# Left without an entry of their own, and why.
WITHHELD = {
    "a hundred": "a number: the number words and their rules read it",
    "a hundred thousand": "a number: the number words and their rules read it",
    "a million": "a number: the number words and their rules read it",
    "a thousand": "a number: the number words and their rules read it",
    "agreed upon": "the passive of \"agree upon\" (\"was agreed upon\")",
    "all but": "\"all but one\" (الكل باستثناء واحد) is the opposite of \"nearly\"",
    "as many": "only before \"as\" (\"as many as 50\"), an entry of its own",
    "borne in upon": "the passive of \"bear in upon\"",
    "bound up": "a phrasal verb's participle (\"bound up the wound\"): the verb reads it",
    "bowed down": "a phrasal verb's participle (\"bowed down before the king\"): the verb reads it",
    "boxed in": "a phrasal verb's participle (\"boxed in the car\"): the verb reads it",
    "called for": "a phrasal verb (\"called for help\"): the verb reads it",
    "called upon": "a phrasal verb (\"called upon them\"): the verb reads it",
    "caught up": "a phrasal verb (\"caught up with them\"): the verb reads it",
    "close to": "the governed adjective \"close to\" (قريب من), the more frequent reading",
    "curled up": "a phrasal verb (\"curled up on the sofa\"): the verb reads it",
    "cut off": "a phrasal verb (\"cut off the power\"): the verb reads it",
    "depending on": "the \"-ing\" form of the governed verb \"depend on\" reads it (يعتمد على)",
    "doled out": "a phrasal verb's participle: the verb reads it",
    "dominated by": "the passive of \"dominate\" (\"was dominated by\")",
    "done for": "the participle of \"do\" and the preposition (\"work done for the client\")",
    "done up": "a phrasal verb's participle: the verb reads it",
    "done with": "the participle of \"do\" and the preposition (\"what is done with the data\")",
    "every other": "\"every other day\" (كل يومين) and \"every other person\" (كل شخص آخر): the words decide",
    "five hundred": "a number: the number words and their rules read it",
    "for one": "the preposition and the number (\"a table for one person\")",
    "given that": "the passive of \"give\" before a that-clause (\"notice is given that\")",
    "half a dozen": "a number: the number words and their rules read it",
    "half dozen": "a number: the number words and their rules read it",
    "hardly a": "the negation of \"hardly\" is the verb's (قلما + verb)",
    "held up": "a phrasal verb (\"held up the traffic\"): the verb reads it",
    "hunkered down": "a phrasal verb's participle: the verb reads it",
    "in all": "the preposition and \"all\" before a noun (\"in all cases\" في جميع الحالات)",
    "in for": "the adverb \"in\" and the preposition \"for\" (\"log in for free\", \"check in for the flight\")",
    "in that": "the preposition and the demonstrative (\"in that room\" في تلك الغرفة)",
    "in this": "the preposition and the demonstrative (\"in this case\" في هذه الحالة)",
    "just as": "\"just as important as\": the comparison decides",
    "kind of": "the noun and \"of\" (\"a new kind of phone\" نوع جديد من الهواتف)",
    "loaded down": "a phrasal verb's participle: the verb reads it",
    "made use of": "the passive of \"make use of\"",
    "many a": "Arabic says it with a plural (كثير من الرجال): the noun's number would be wrong",
    "many another": "Arabic says it with a plural: the noun's number would be wrong",
    "marched upon": "the passive of \"march upon\"",
    "meted out": "a phrasal verb's participle: the verb reads it",
    "mounded over": "a phrasal verb's participle: the verb reads it",
    "never again": "\"never\" carries the verb's negation; \"again\" follows it (لن ... مرة أخرى)",
    "not long": "the negation of a predicate (\"the film is not long\")",
    "on it": "the preposition and its pronoun (\"put the lid on it\" عليه)",
    "one hundred": "a number: the number words and their rules read it",
    "one thousand": "a number: the number words and their rules read it",
    "out to": "the adverb \"out\" and the preposition \"to\" (\"went out to the garden\")",
    "played out": "a phrasal verb's participle: the verb reads it",
    "rolled out": "a phrasal verb (\"rolled out the update\"): the verb reads it",
    "sealed off": "a phrasal verb (\"sealed off the area\"): the verb reads it",
    "set up": "a phrasal verb (\"set up the printer\"): the verb's participle reads it",
    "shut up": "a phrasal verb (\"shut up the shop\"): the verb reads it",
    "some other": "the quantifier and an adjective that agrees with its noun (طريقة أخرى)",
    "sorry for": "\"sorry\" and \"for\" say it (آسف للتأخير)",
    "sort of": "the noun and \"of\" (\"this sort of problem\")",
    "stored up": "a phrasal verb's participle: the verb reads it",
    "stretched out": "a phrasal verb (\"stretched out her hand\"): the verb reads it",
    "stuck with": "the participle of \"stick\" and the preposition (\"stuck with tape\")",
    "supplied with": "the passive of \"supply\" (\"is supplied with a cable\")",
    "taken for granted": "the passive of \"take for granted\" (\"is taken for granted\")",
    "taken over": "a phrasal verb (\"taken over the company\"): the verb reads it",
    "taken up": "a phrasal verb (\"taken up the offer\"): the verb reads it",
    "that is": "the relative \"that\" and its copula (\"the book that is on the table\")",
    "the matter": "only in \"what is the matter\", an entry of its own",
    "tied up": "a phrasal verb (\"tied up the boat\"): the verb reads it",
    "to it": "the preposition and its pronoun (\"listen to it\" استمع إليه)",
    "under that": "the preposition and the demonstrative (\"under that table\" تحت تلك الطاولة)",
    "used to": "the habit of the past (\"used to play\" كان يلعب) and the passive of \"use\": the verb's forms read it",
    "wiped out": "a phrasal verb (\"wiped out the data\"): the verb reads it",
    "with that": "the preposition and the demonstrative (\"with that key\" بذلك المفتاح)",
    "wound up": "a phrasal verb (\"wound up the meeting\"): the verb reads it",
    "wrapped up": "a phrasal verb (\"wrapped up the gift\"): the verb reads it",
    "et al.": "its headword ends in a full stop, which ends a sentence: the entry is \"et al\"",
    # Tagged noun compounds of a special field (zoology, chemistry, baseball, phonology) that a
    # translation of everyday text does not meet; their Arabic terms need a specialist's source.
    "alkali bee": "a term of a special field",
    "amen corner": "a term of a special field",
    "ball club": "a term of a special field",
    "batting average": "a term of a special field",
    "break seal": "a term of a special field",
    "cracker box": "a term of a special field",
    "crown gall": "a term of a special field",
    "day watch": "a term of a special field",
    "ethyl acetate": "a term of a special field",
    "facet plane": "a term of a special field",
    "fence line": "a term of a special field",
    "fish hawk": "a term of a special field",
    "foot rot": "a term of a special field",
    "gas jet": "a term of a special field",
    "grape arbor": "a term of a special field",
    "life class": "a term of a special field",
    "megaton bomb": "a term of a special field",
    "mud digger": "a term of a special field",
    "picture plane": "a term of a special field",
    "pit run": "a term of a special field",
    "sense datum": "a term of a special field",
    "sex act": "a term of a special field",
    "shipping fever": "a term of a special field",
    "station keeper": "a term of a special field",
    "tack hammer": "a term of a special field",
    "tone language": "a term of a special field",
    "tone system": "a term of a special field",
    "unit cell": "a term of a special field",
    "vowel system": "a term of a special field",
    "north korean": "\"north\" and \"korean\" say it as adjectives of their own (الكوري الشمالي)",
    "east german": "\"east\" and \"german\" say it as adjectives of their own (الألماني الشرقي)",
    "in hand": "the preposition and a noun's first word (\"in hand luggage\" في أمتعة اليد)",
    # Noun compounds that are parts of names or no compounds at all.
    "software foundation": "part of a name (the Free Software Foundation)",
    "gnu general": "part of a name (the GNU General Public License)",
    "gnu free": "part of a name (the GNU Free Documentation License)",
    "library general": "part of a name (the Library General Public License)",
    "foundation inc": "part of a name",
    "work means": "a noun and its verb (\"the work means\")",
    "copying distribution": "two nouns of a list (\"copying, distribution and modification\")",
    "royalty free": "\"royalty-free\", an adjective of a hyphen",
}

# Noun compounds whose words' construct says them (إصدار الترخيص, ذرة الهيدروجين).
CONSTRUCT = {
    "code form", "license version", "cover text", "contributor version", "license document", "user product",
    "installation information", "distribution medium", "documentation license",
    "hydrogen atom", "mule driver", "training program", "vapor pressure", "vice president", "room temperature",
    "body weight", "shopping center", "activation energy", "art school", "dining room", "flow rate",
    "parking lot", "cocktail party", "railroad station", "state government", "town meeting", "blood vessel",
    "factory worker", "ground floor", "hydrogen bond", "income tax", "insurance company", "market price",
    "market value", "police chief", "time period", "vending machine", "blood group", "breakfast table",
    "chamber music", "church bell", "communication system", "dictionary entry", "distribution cost",
    "district manager", "family business", "football team", "government office", "incubation period",
    "intelligence test", "life history", "lower limit", "marriage contract", "night game", "police car",
    "police department", "profit margin", "ranch house", "school principal", "school system", "sodium nitrate",
    "telephone line", "trade name", "department store", "temperature gradient",
}

MIN_LENGTH = 3


def tagged_multiword(wordnet):
    """{"adv": {lemma: tags}, "adj": {...}, "noun": {...}} for WordNet's tagged multi-word lemmas."""
    kinds = {"1": "noun", "3": "adj", "4": "adv", "5": "adj"}
    out = collections.defaultdict(collections.Counter)
    for lemma, key, tags in cntlist_rows(wordnet):
        if "_" in lemma and key[:1] in kinds and tags > 0:
            out[kinds[key[0]]][lemma.replace("_", " ")] += tags
    return out


def index_words(wordnet, name):
    with open(os.path.join(wordnet, name), encoding="latin-1") as f:
        return {line.split()[0] for line in f if not line.startswith(" ")}


def name_words(wordnet):
    """The lower-case lemmas WordNet writes with a capital somewhere (names)."""
    names = set()
    with open(os.path.join(wordnet, "data.noun"), encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue
            parts = line.split()
            for i in range(int(parts[3], 16)):
                word = parts[4 + 2 * i]
                if word[0].isupper():
                    names.add(word.lower().replace("_", " "))
    return names


def noun_compounds(wordnet, tagged, min_tags):
    """WordNet's tagged compounds of two nouns, the first no adjective, none a name."""
    nouns, adjectives, names = index_words(wordnet, "index.noun"), index_words(wordnet, "index.adj"), name_words(wordnet)
    out = {}
    for lemma, tags in tagged["noun"].items():
        words = lemma.split(" ")
        if (tags >= min_tags and len(words) == 2 and lemma not in names and words[0] in nouns
                and words[0] not in adjectives and words[1] in nouns and not re.search(r"\d", lemma)):
            out[lemma] = tags
    return out


def licence_compounds(wordnet, licences, min_count):
    """Pairs of nouns (the first no adjective) that the licence texts use at least min_count times."""
    nouns, adjectives = index_words(wordnet, "index.noun"), index_words(wordnet, "index.adj")
    stop = set("the a an of to in and or for on by with is are be this that any as it you your such under at from "
               "not no all may other do can will must who have".split())
    words = []
    for path in sorted(glob.glob(os.path.join(licences, "*"))):
        if os.path.isfile(path):
            with open(path, encoding="utf-8", errors="ignore") as f:
                words += re.findall("[a-z]+", f.read().lower())
    pairs = collections.Counter(zip(words, words[1:]))
    return {f"{a} {b}": n for (a, b), n in pairs.items()
            if n >= min_count and a in nouns and b in nouns and a not in adjectives and a not in stop
            and b not in stop and len(a) >= MIN_LENGTH and len(b) >= MIN_LENGTH}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--licences", default="/usr/share/common-licenses")
    parser.add_argument("--tags", type=int, default=3, help="the tag count a noun compound needs")
    parser.add_argument("--licence-count", type=int, default=10, help="the uses a licence compound needs")
    parser.add_argument("--lexc", help="the dictionary compiler, to dump the dictionary")
    parser.add_argument("--dictionary", help="the compiled dictionary folder")
    parser.add_argument("--list", action="store_true", help="print the lists and stop")
    parser.add_argument("--check", action="store_true", help="exit 1 when one is missing")
    args = parser.parse_args()

    debian_sources.wordnet("expressions.py", args.wordnet, "cntlist.rev", "data.noun", "index.noun")
    debian_sources.require("expressions.py", "base-files", args.licences)
    tagged = tagged_multiword(args.wordnet)
    lists = [("adverb", dict(tagged["adv"])), ("adjective", dict(tagged["adj"])),
             ("noun compound", noun_compounds(args.wordnet, tagged, args.tags)),
             ("licence compound", licence_compounds(args.wordnet, args.licences, args.licence_count))]
    if args.list:
        for kind, items in lists:
            for lemma, count in sorted(items.items(), key=lambda x: (-x[1], x[0])):
                print(f"{kind}\t{lemma}\t{count}")
        return 0
    if not args.lexc or not args.dictionary:
        parser.error("--lexc and --dictionary are needed (or --list)")
    dump = subprocess.run([args.lexc, "--dump", args.dictionary], capture_output=True, text=True, check=True)
    classes = dictionary_classes(dump.stdout.splitlines())
    missing = []
    for kind, items in lists:
        have = withheld = construct = 0
        for lemma in sorted(items):
            if lemma in classes:
                have += 1
            elif lemma in WITHHELD:
                withheld += 1
            elif kind.endswith("compound") and lemma in CONSTRUCT:
                construct += 1
            else:
                missing.append(f"{kind}\t{lemma}")
        print(f"{kind}s: {len(items)}, with an entry {have}, withheld {withheld}, said by their construct {construct}")
    for line in missing:
        print(f"no entry\t{line}")
    return 1 if args.check and missing else 0


if __name__ == "__main__":
    sys.exit(main())
