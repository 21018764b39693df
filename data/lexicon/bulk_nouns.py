"""Nouns for the bulk part of the bundled dictionary: which headwords WordNet
knows as names (a name is written as FreeDict gives it, its article
included, and has no plural), the rule plural in "ات" of a singular in "ة",
and whether a translation only spells the English word in Arabic letters (an
agent noun's "ستوكير" for "stocker" translates nothing)."""

import functools
import os
import re

SHADDA = "\u0651"


PERSON_FILE = "18"  # WordNet's lexicographer files noun.person
PLACE_FILE = "15"  # and noun.location


def wordnet_nouns(folder):
    """(names, people, places, women): the single-word noun lemmas that WordNet gives
    as names, those whose first sense is a person or a place, and those whose
    every sense of a person describes a woman ("mary", "sarah"). A name has every sense
    written with a capital and one of them a named instance ("iraq", "nile"),
    or a first sense that is a named instance tagged at least twice in the
    sense counts ("china"; "barber" has a lower-case trade before its
    composer in use, though not in WordNet's order)."""
    index, data, counts = (os.path.join(folder, name) for name in ("index.noun", "data.noun", "cntlist.rev"))
    if not (os.path.exists(index) and os.path.exists(data)):
        return set(), set(), set(), set()
    first_counts = {}
    if os.path.exists(counts):
        with open(counts, encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3 and parts[1] == "1" and "%1:" in parts[0]:
                    lemma = parts[0].split("%", 1)[0]
                    first_counts[lemma] = max(first_counts.get(lemma, 0), int(parts[2]))
    names, people, places, women = set(), set(), set(), set()
    with open(index, encoding="latin-1") as f, open(data, "rb") as synsets:
        for line in f:
            if line.startswith(" "):
                continue
            parts = line.split()
            lemma = parts[0]
            if "_" in lemma or not lemma.isalpha():
                continue
            pointers = int(parts[3])
            offsets = parts[6 + pointers:]
            senses = []
            person_genders = []
            for offset in offsets:
                synsets.seek(int(offset))
                record = synsets.readline().decode("latin-1")
                fields = record.split()
                words = [fields[4 + 2 * i] for i in range(int(fields[3], 16))]
                surface = next((w for w in words if w.lower() == lemma), "")
                senses.append((surface[:1].isupper(), " @i " in record))
                if fields[1] == PERSON_FILE:
                    person_genders.append(gloss_gender(record.split("|", 1)[-1]))
                if len(senses) == 1 and fields[1] == PERSON_FILE:
                    people.add(lemma)
                if len(senses) == 1 and fields[1] == PLACE_FILE:
                    places.add(lemma)
            if not senses:
                continue
            every_capital = all(capital for capital, _ in senses) and any(instance for _, instance in senses)
            first_in_use = senses[0] == (True, True) and first_counts.get(lemma, 0) >= 2
            if every_capital or first_in_use:
                names.add(lemma)
            if person_genders and all(g == "f" for g in person_genders):
                women.add(lemma)
    return names, people, places, women


_WOMAN_NOUNS = {"woman", "wife", "mother", "daughter", "queen", "sister", "actress", "princess", "goddess",
                "heroine", "empress", "girl", "widow", "nun", "duchess", "lady", "female", "mistress",
                "heiress", "poetess", "sorceress", "priestess", "ballerina"}
_MAN_NOUNS = {"man", "husband", "father", "son", "king", "brother", "prince", "god", "hero", "emperor", "boy",
              "duke"}
# Where a gloss's head ends: what follows tells what the person did, to whom.
_GLOSS_HEAD_END = re.compile(r"[;,]| (?:who|that|whose|which|of|for|to|in|remembered|known|noted) ")


def gloss_gender(gloss):
    """"f", "m" or "?": whom a WordNet gloss of a person describes, by the
    noun that heads it ("the wife of Abraham", "United States actress") or,
    where that says nothing, by its pronouns ("... refused to give up her
    seat"). Parenthesised asides ("(Old Testament)") are left out."""
    text = re.sub(r"\([^)]*\)", "", gloss.lower())
    head = re.findall("[a-z]+", _GLOSS_HEAD_END.split(text, 1)[0])
    woman = sum(w in _WOMAN_NOUNS for w in head) - sum(w in _MAN_NOUNS for w in head)
    if woman == 0:
        words = re.findall("[a-z]+", text)
        woman = sum(w in ("she", "her", "hers", "herself") for w in words) - \
            sum(w in ("he", "his", "him", "himself") for w in words)
    return "f" if woman > 0 else "m" if woman < 0 else "?"


def inflected(word, lemmas):
    """Whether the word is a plural, "-ing" or "-ed" form of another lemma
    ("aides", "billings"): WordNet's capital there is a family name, the
    translation the common word's."""
    if word.endswith("s") and (word[:-1] in lemmas or (word.endswith("es") and word[:-2] in lemmas)):
        return True
    for ending in ("ing", "ed"):
        if word.endswith(ending):
            stem = word[:-len(ending)]
            if stem in lemmas or stem + "e" in lemmas or (len(stem) > 2 and stem[-1] == stem[-2] and stem[:-1] in lemmas):
                return True
    return False


def name_gender(text, place, woman=False):
    """The gender of a name: a woman's is feminine; a place is feminine ("فرنسا", "لندن") unless it
    carries its own article, where many are not ("العراق", "السودان"); any
    other name is feminine only in "ة"."""
    first = text.split(" ")[0]
    if woman or first.endswith("ة") or (place and not first.startswith("ال")):
        return "f"
    return "m"


def relative_adjective(text):
    """A one-word translation in "ي" ("الكندي"): the person of a place, not its name."""
    return " " not in text and text.replace(SHADDA, "").endswith("ي")


def rule_plural(singular):
    """The sound feminine plural of a singular whose first word ends in "ة"
    (the words after it stay: a construct's second term, or an adjective that
    agrees with a plural of things in the feminine singular), or None. A hamza
    on alef before "ة" merges with the plural's alef ("مكافأة": "مكافآت"); an
    "اة" ending hides a root letter the plural brings back ("أداة": "أدوات"),
    so it gets no rule plural."""
    first, _, rest = singular.partition(" ")
    if not first.endswith("ة") or len(first) < 3 or first.endswith("اة"):
        return None
    if first.endswith("أة"):
        if first == "امرأة" or first == "مرأة":
            return None
        plural = first[:-2] + "آت"
    else:
        plural = first[:-1] + "ات"
    return plural + (" " + rest if rest else "")


# The Arabic letters an English spelling is written with; a vowel, "h" and the
# second of a doubled letter may also go unwritten.
_SPELLING = {
    "sch": "ش", "tch": ("تش",), "ch": ("تش", "ش", "ك"), "sh": "ش", "th": "ثتذ", "ph": "ف", "ck": "ك", "gh": "غ",
    "qu": ("كو", "ك", "ق"), "x": ("كس",),
    "b": "ب", "c": "كس", "d": "دض", "f": "ف", "g": "غجك", "h": "هح", "j": "ج", "k": "ك", "l": "ل", "m": "م",
    "n": "ن", "p": "ب", "q": "قك", "r": "ر", "s": "سصزش", "t": "تط", "v": "فو", "w": "و", "y": "ي", "z": "زس",
    "a": "اأآعي", "e": "يإأاع", "i": "يإأا", "o": "وأا", "u": "وأا",
}
_SILENT = set("aeiouyh")


def transliteration(english, arabic):
    """Whether the Arabic text (one word, three letters or more) is the English
    word spelt out in Arabic letters."""
    target = arabic.replace(SHADDA, "")
    word = english.lower()
    if " " in target or len(target) < 3 or not word.isalpha():
        return False

    @functools.lru_cache(maxsize=None)
    def reads(i, j):
        if i == len(word):
            return j == len(target)
        if word[i] in _SILENT and reads(i + 1, j):
            return True
        if i > 0 and word[i] == word[i - 1] and reads(i + 1, j):
            return True
        for size in (3, 2, 1):
            piece = word[i:i + size]
            if len(piece) < size or piece not in _SPELLING:
                continue
            for letters in _SPELLING[piece]:
                if target.startswith(letters, j) and reads(i + size, j + len(letters)):
                    return True
        return False

    return reads(0, 0)


def agent_base(word, verbs):
    """The verb an English "-er" agent noun is made from ("adorer": "adore",
    "swayer": "sway", "shopper": "shop", "carrier": "carry"), or None."""
    if not word.endswith("er") or len(word) < 5:
        return None
    stem = word[:-2]
    candidates = [stem, stem + "e"]
    if len(stem) > 2 and stem[-1] == stem[-2]:
        candidates.append(stem[:-1])
    if stem.endswith("i"):
        candidates.append(stem[:-1] + "y")
    return next((c for c in candidates if c in verbs), None)
