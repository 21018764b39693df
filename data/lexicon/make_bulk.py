#!/usr/bin/env python3
"""Writes the bulk part of the bundled dictionary source (.lex) from the
FreeDict English-Arabic word list, with WordNet telling each headword's part of
speech. Headwords of one part of speech among noun, adjective and adverb are
taken, and headwords of several whose translation tells one of them (a definite
one a noun; src=eng-ara-several); verbs and function words come from the hand-checked core, whose
headwords and closed-class list the bulk leaves alone. Each reading carries
src= and conf= (3 the plural from FreeDict's own plural row, 2 a rule plural in
"ات", 1 the singular repeated as its plural). Nouns are written with pl= and
g=, so that lexc gives them "plural;singular" texts and their unreachable English
plurals headwords of their own; names (bulk_nouns.py tells them from WordNet)
keep FreeDict's text with its article under kind '1', which tells the
generator that the text holds its own article, and repeat it as their plural.
An "-er" agent noun whose translation only spells the English word takes its
verb's participle or goes to the report. Verbs (src=eng-ara-verb) come from the rows of
the base, past and "-s" forms where hunspell-ar confirms the perfect and the
imperfect and the letters tell the conjugation class (bulk_verbs.py); the
verbs it cannot establish go to the report with the reason. A missing source
stops it with the Debian package to install: a dictionary of the core alone
would build and pass for the bundled one."""

import argparse
import gzip
import os
import re
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from dictd import dict_b64  # noqa: E402
import debian_sources  # noqa: E402

import bulk_nouns
import bulk_verbs

# Arabic letters, hamza forms, taa marbuta, alef maksura, shadda; the blank between words.
ARABIC = re.compile("^[\u0621-\u063A\u0641-\u064A\u0651 ]+$")
HEADWORD = re.compile("^[a-z]{2,}$")
CLASSES = {"noun": "n.1", "adj": "j.1", "adv": "r.1"}
MAX_SENSES = 3
WASL = re.compile("^([بلكفو]?)إ(?!ل)(?=(.ت.ا.|ن..ا.|ست..ا.)(ة|ات)?$)")
TRAILING_PREPOSITIONS = {"على", "في", "من", "إلى", "عن", "مع"}
MAX_BYTES = 40
SHADDA_MARK = "\u0651"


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


def wordnet_exceptions(folder, name):
    """Base -> the single-word inflected forms that WordNet's NAME.exc gives it."""
    forms = {}
    path = os.path.join(folder, name + ".exc")
    if os.path.exists(path):
        with open(path, encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 2 and "_" not in parts[0]:
                    for base in parts[1:]:
                        forms.setdefault(base, []).append(parts[0])
    return forms


def noun_exceptions(folder):
    """Singular -> its irregular English plural, from noun.exc."""
    return {base: forms[0] for base, forms in wordnet_exceptions(folder, "noun").items()}


def english_verb_forms(word, exceptions, taken=frozenset()):
    """The forms= value the verb needs beyond lexc's spelling rules ("" when
    none). WordNet's verb.exc gives irregular forms without saying which is
    which: a form in -en, -wn, -rn or -ne is the participle (frozen, shown,
    torn, undone), and of two
    others the one with "u" where the other has "a" (shrank, shrunk); a lone
    form is the past and the participle (stung, withheld). The regular spelling
    stays beside them, as the forms are often an older or British alternative
    to it (knelt, spilt). Forms that are headwords of their own (taken) are left
    out; a participle alone is the verb's only when it is the base and -n or
    -en (sown, hewn), not another word (molten is an adjective)."""
    given = [f for f in exceptions.get(word, []) if f.isalpha() and f.islower()]
    third, past, ing = verb_forms(word)
    ing = next((f for f in given if f.endswith("ing")), ing)
    irregular = [f for f in given if not f.endswith(("ed", "ing")) and f not in (third, word + "s")]
    past = next((f for f in given if f.endswith("ed")), past)
    participles = [f for f in irregular if f.endswith(("en", "wn", "rn", "ne"))]
    pasts = [f for f in irregular if f not in participles]
    if len(pasts) >= 2:
        a = next((f for f in pasts if "a" in f), pasts[0])
        u = next((f for f in pasts if f != a and "u" in f), next(f for f in pasts if f != a))
        pasts, participles = [a], [u]
    if not pasts:
        participles = [f for f in participles if f.startswith(word)]
    participles = participles or pasts
    pasts = [f for f in pasts if f not in taken]
    participle = next((f for f in participles if f not in taken), past)
    if not pasts and participle == past and ing == verb_forms(word)[2] and past == verb_forms(word)[1]:
        return ""
    past_forms = past + "".join("/" + f for f in pasts)
    participle_forms = past + ("/" + participle if participle != past else "")
    return f"{past_forms},{participle_forms},{ing}"


def regular_plural(word):
    """The spelling rule lexc applies when no plw= is given."""
    if word.endswith(("s", "x", "z", "ch", "sh")):
        return word + "es"
    if len(word) >= 2 and word.endswith("y") and word[-2] not in "aeiou":
        return word[:-1] + "ies"
    return word + "s"


WEAK = set("اأإآوؤيئىةء")


def plausible_plural(singular, plural):
    """Whether FreeDict's plural row gives this singular's plural: not a verb
    form (an imperfect the singular does not start like), and sharing at least
    two root letters with it (the plural row often translates another sense)."""
    if plural[0] in "يت" and singular[0] != plural[0]:
        return False
    letters = set(singular.split(" ")[0]) - WEAK
    return len(letters & set(plural.split(" ")[0])) >= min(2, len(letters))


def noun_and_adjective(sense, plural):
    """Whether a two-word translation is a noun and its adjective (حيوان أليف,
    plural حيوانات أليفة): the second word takes the feminine of a plural of
    things. Such a noun takes the article on both words (الحيوانات الأليفة);
    a construct (زر تشغيل) keeps its second word in the plural."""
    words, plurals = sense.split(" "), (plural or "").split(" ")
    return (len(words) == 2 and len(plurals) == 2 and not words[1].startswith("ال")
            and plurals[1] == words[1] + "ة")


def several_kind(raw, kinds, verb_forms_known):
    """The part of speech a several-POS row's first translation gives: a definite
    one a noun, else an adjective or an adverb when WordNet has one, unless the
    translation is a verb form hunspell-ar knows ("smash": حطم); verbs come from
    bulk_verbs."""
    if not raw:
        return None
    definite = raw[0].startswith("ال")
    if definite and "noun" in kinds:
        return "noun"
    if "verb" in kinds and verb_forms_known(raw[0].split(" ")[0]):
        return None
    for kind in ("adj", "adv"):
        if kind in kinds:
            return kind
    # A bare translation of a noun-and-verb word is as often a verb form ("abandon": يترك).
    return "noun" if "noun" in kinds and "verb" not in kinds else None


def core_files(paths):
    for path in paths:
        if os.path.isdir(path):
            for name in sorted(os.listdir(path)):
                if name.endswith(".lex"):
                    yield os.path.join(path, name)
        else:
            yield path


def verb_forms(base):
    """The English forms lexc makes of a verb by rule: -s, past, -ing."""
    vowels = "aeiou"
    groups = sum(1 for i, c in enumerate(base) if c in vowels and (i == 0 or base[i - 1] not in vowels))
    double = (len(base) >= 3 and base[-1] not in vowels + "wxy" and base[-2] in vowels
              and base[-3] not in vowels and groups == 1)
    if base.endswith("e"):
        past = base + "d"
    elif len(base) >= 2 and base.endswith("y") and base[-2] not in vowels:
        past = base[:-1] + "ied"
    else:
        past = base + (base[-1] if double else "") + "ed"
    if base.endswith("ie"):
        ing = base[:-2] + "ying"
    elif base.endswith("e") and not base.endswith(("ee", "ye", "oe")) and len(base) > 2:
        ing = base[:-1] + "ing"
    else:
        ing = base + (base[-1] if double else "") + "ing"
    third = base + "es" if len(base) >= 2 and base[-1] == "o" and base[-2] not in vowels else regular_plural(base)
    return [third, past, ing]


def source_lines(paths, sections):
    """(section, line) of the lines of the .lex sources in the sections named,
    without comments, blank lines and the "+" lines of further senses."""
    for path in core_files(paths):
        section = ""
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line.startswith("["):
                    section = line
                elif section in sections and line and not line.startswith(("#", "+")):
                    yield section, line


def core_headwords(paths):
    """Headwords of the core's readings, of the forms lexc expands them to, and
    of its closed-class list, lower case."""
    words = set()
    for _, line in source_lines(paths, ("[entries]", "[closed]")):
        fields = line.split("\t")
        word = fields[0].lower()
        words.add(word)
        attrs = dict(a.split("=", 1) for a in fields[3:] if "=" in a)
        if len(fields) > 1 and fields[1].startswith("v.") and "conj" in attrs:
            words.update(verb_forms(word))
            words.update(f.lower() for f in attrs.get("forms", "").replace("/", ",").split(",") if f)
        if len(fields) > 1 and fields[1].startswith("n.") and "pl" in attrs:
            words.add(attrs.get("plw", regular_plural(word)).lower())
    return words


def comparative_forms(base):
    """The "er" and "est" forms of an adjective, which the engine finds through
    the base: "later", "happier", "bigger"."""
    vowels = "aeiou"
    if base.endswith("e"):
        return [base + "r", base + "st"]
    if len(base) >= 2 and base.endswith("y") and base[-2] not in vowels:
        return [base[:-1] + "ier", base[:-1] + "iest"]
    if len(base) >= 3 and base[-1] in "bdgmnpt" and base[-2] in vowels and base[-3] not in vowels:
        base += base[-1]
    return [base + "er", base + "est"]


def comparative_text(text):
    """The Arabic is a comparative: أفعل (أدفأ) or أكثر and a noun (أكثر بللا)."""
    return text.startswith("أكثر ") or (len(text) == 4 and text[0] == "أ")


def core_comparatives(paths):
    """The "er" and "est" forms of the core's adjectives that carry their
    comparative (after '%'), lower case."""
    forms = set()
    for _, line in source_lines(paths, ("[entries]",)):
        fields = line.split("\t")
        if len(fields) > 2 and fields[1].startswith("j.") and "%" in fields[2]:
            forms.update(comparative_forms(fields[0].lower()))
    return forms


# The prefixes the engine's word split tries, in its order (kWordPrefixes).
SPLIT_PREFIXES = ("pre", "semi", "un", "multi", "re", "non", "sub", "anti")


def prefix_split(word, known, adjectives):
    """The reading the engine's "un", "non" and "dis" retries would give a word
    that has no entry of its own ("unable" as "un" + "able", "dishonest" as
    "dis" + "honest"), as "un+able", or None. The retries take a rest that is
    an adjective, and leave short words alone."""
    if len(word) >= 5 and word.startswith("un") and word[2:] in adjectives:
        return "un+" + word[2:]
    if len(word) >= 6 and word.startswith("non") and word[3:] in adjectives:
        return "non+" + word[3:]
    if len(word) >= 6 and word.startswith("dis") and word[3:] in adjectives:
        return "dis+" + word[3:]
    return None


def inflection_of_known(word, known):
    """The word is an inflected form ("preheats", "reactivating") of a known
    headword, which the engine reaches before any prefix retry or split."""
    bases = []
    if word.endswith("s"):
        bases += [word[:-1], word[:-2] if word.endswith("es") else None]
    if word.endswith("ed"):
        bases += [word[:-2], word[:-1], word[:-3] if word[-3:-2] == word[-4:-3] else None]
    if word.endswith("ing"):
        bases += [word[:-3], word[:-3] + "e", word[:-4] if word[-4:-3] == word[-5:-4] else None]
    return any(base and base in known for base in bases)


def word_split(word, known):
    """The prefix and headword the engine's word split tries for a word that no
    retry reads ("repaint" as "re" + "paint"), as "re+paint", or None. The
    engine keeps the split only before a noun or an adjective; the word is left
    as it is written otherwise."""
    for prefix in SPLIT_PREFIXES:
        if word.startswith(prefix) and word[len(prefix):] in known:
            return prefix + "+" + word[len(prefix):]
        if word.startswith(prefix):
            return None
    return None


def core_adjectives(paths):
    """The core's adjective headwords, lower case."""
    return {line.split("\t")[0].lower() for _, line in source_lines(paths, ("[entries]",))
            if len(line.split("\t")) > 1 and line.split("\t")[1].startswith("j.")}


def core_participles(paths):
    """The core's verbs and their active participles (ap=), lower case."""
    participles = {}
    for _, line in source_lines(paths, ("[entries]",)):
        fields = line.split("\t")
        attrs = dict(a.split("=", 1) for a in fields[3:] if "=" in a)
        if len(fields) > 2 and fields[1].startswith("v.") and attrs.get("ap"):
            participles.setdefault(fields[0].lower(), attrs["ap"])
    return participles


# The method and figures of the last hand check, written at the head of the
# report so that the next check can be compared with it.
HAND_CHECK = [
    "# Hand check of the bulk readings: bulk_sample.py BULK.lex --seed 67 draws 100 readings at random and takes",
    "# the 100 headwords of most use (the tag counts of WordNet's cntlist.rev); each is read for its part of",
    "# speech and an Arabic translation a reader can use.",
    "# Check before last (seed 67): 12 of the 100 random readings wrong, 14 of the 100 most used; mended by",
    "# rule then: adjectives given as a feminine form or a verbal noun, \"-يا\" adverb endings on adjectives, a",
    "# final \"يئ\", readings written as a core function word, and the most used function-like adverbs made core.",
    "# Last check (seed 67, on the bulk the ranked words to 5,000 left): 12 of the 100 random readings wrong",
    "# (abounding كثر, engrossing نسخ, suburban في ضاحية مدينة, unsounded غير بدا, gin جنّ, inset شكل, anther,",
    "# descender, opel, entranceway, volvulus, workforce قوى العاملة), 6 of the 100 most used (ahead في المقدّمة,",
    "# apart على حدة, down أسفل, around حول, primarily أوليا, anode قطب الموجب). Mended by rule since: an",
    "# adjective said as the phrase of a preposition is left out (the engine wrote العلى الإنترنت), and so is an",
    "# \"-ing\" or \"-ed\" adjective given as a bare verb of three letters; ahead, apart, backward, online and",
    "# overseas are core words now. That mends 3 of the 12 random and 2 of the 6 most used; left are FreeDict's",
    "# own wrong senses and a construct written with the adjective's article (قطب الموجب, قوى العاملة).",
    "# Mended too, from the readings' use in sentences: a noun of two words takes the article where its kind",
    "# asks (الغدة الدرقية, قاعدة البيانات, no longer الغدة درقية, القاعدة بيانات), and a verbal noun whose",
    "# article was taken off opens with its plain alef, and so does its plural (انحراف انحرافات, not إنحراف).",
]
FUNCTION_CLASSES = ("p", "det", "pro", "c8", "aux", "rel", "5", "6", "7", "8", "9", "D")


def function_word_texts(paths):
    """The Arabic of the core's function words (prepositions, determiners,
    pronouns, particles, auxiliaries, relatives and question words), one word
    each, without vowel marks: a bulk noun, adjective or verb written the same
    is read as that word ("adjust": كيّف is كيف, "how")."""
    texts = set()
    for _, line in source_lines(paths, ("[entries]",)):
        fields = line.split("\t")
        if len(fields) < 3:
            continue
        cls = fields[1].split(".")[0]
        if cls not in FUNCTION_CLASSES and fields[1] != "r.2":
            continue
        # An abbreviation ("No." رقم) writes a noun, not a function word.
        if "." in fields[0]:
            continue
        for part in re.split("[,;]", fields[2]):
            part = re.sub("[\u064B-\u0652]", "", part).strip()
            if part and " " not in part and ARABIC.match(part):
                texts.add(part)
    return texts


def adjective_texts(paths, lines):
    """The one-word Arabic of the core's and the bulk's adjectives (each form
    of a two- or three-form one), without vowel marks."""
    texts = set()
    rows = [line.split("\t") for _, line in source_lines(paths, ("[entries]",))]
    rows += [line.split("\t") for line in lines]
    for fields in rows:
        if len(fields) < 3 or not fields[1].startswith("j."):
            continue
        for part in fields[2].split("%")[0].split(","):
            part = re.sub("[\u064B-\u0652]", "", part).strip()
            if part and " " not in part:
                texts.add(part)
    return texts


def pair_kind(text, adjectives):
    """How the article goes on a noun of two words: on both where the second is
    an adjective ("B": الصوت الساكن, المضادات الحيوية), on neither where the
    second has its own ("1": غطاء الرأس), else on the second, the noun a
    construct ends in ("F": قاعدة البيانات); None for any other text."""
    words = text.replace(SHADDA_MARK, "").split(" ")
    if len(words) != 2:
        return None
    second = words[1]
    if second.startswith("ال"):
        return "1"
    base = second[:-1] if second.endswith("ة") else second
    if second in adjectives or base in adjectives or re.search("..ي$", base):
        return "B"
    return "F"


def without_second_article(text):
    """A text of two words without the article on its second ("علماء الآثار": علماء آثار)."""
    words = text.split(" ")
    if len(words) == 2 and words[1].startswith("ال") and len(words[1]) > 3:
        second = words[1][2:]
        # The shadda of a sun letter after the article goes with it (النّبات: نبات).
        if len(second) > 1 and second[1] == SHADDA_MARK:
            second = second[0] + second[2:]
        return words[0] + " " + second
    return text


def with_pair_kinds(lines, adjectives):
    """The noun rows with the kind of their two-word texts: without it the
    engine puts the article on the first word alone (العنوان رأسي)."""
    out = []
    for line in lines:
        fields = line.split("\t")
        if len(fields) > 3 and fields[1] == CLASSES["noun"] and not any(f.startswith("kind=") for f in fields[3:]):
            kind = pair_kind(fields[2], adjectives)
            if kind == "1" and "hum=yes" in fields[3:]:
                # A person named by a field (عالم الرياضيات) is a construct: indefinite,
                # its second word has no article (عالم رياضيات فارسي).
                kind = "F"
                fields = [without_second_article(f) for f in fields[:3]] + [
                    "pl=" + without_second_article(f[3:]) if f.startswith("pl=") else f for f in fields[3:]]
            if kind:
                at = next((i for i, f in enumerate(fields) if f.startswith("src=")), len(fields))
                fields.insert(at, f"kind={kind}")
                line = "\t".join(fields)
        out.append(line)
    return out


def participle_adjective(word, text, adjectives, verbs):
    """False where the Arabic of an adjective that is a verb's "-ing" or "-ed"
    form is a bare verb or verbal noun of three letters ("abounding": كثر,
    "engrossing": نسخ), which a participle never is (مسل, ممل open with م; غني,
    ذكي are adjectives in ي, جافّ, حادّ of a doubled root). "rugged" (وعر) is
    the form of no verb, "uncomplicated" (سهل) of none either."""
    ending = re.search("(ing|ed)$", word)
    if not ending:
        return True
    stem = word[:ending.start()]
    bases = {stem, stem + "e", stem[:-1], stem[:-1] + "y" if stem.endswith("i") else stem}
    if not bases & verbs:
        return True
    if SHADDA_MARK in text:
        return True
    return " " in text or len(text) != 3 or text.startswith("م") or text.endswith("ي") or text in adjectives


def plural_opening(sense, plural):
    """The plural opening as its singular does (انحراف, انحرافات; اجتماع سري,
    اجتماعات سرية; استشارة, استشارات), where the plural row writes "إ"."""
    head_word = sense.split(" ")[0]
    stem = head_word[1:].removesuffix("ة")
    if head_word[:1] == "ا" and plural[:1] == "إ" and plural[1:].startswith(stem):
        return "ا" + plural[1:]
    return plural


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
    # An article written apart with a tatweel belongs to the next word ("نبات الـ أبيليا").
    text = re.sub("(^| )الـ+\\s+(?=\\S)", r"\1ال", text)
    text = re.sub("[\u064B-\u0650\u0652\u0640]", "", text)  # vowel marks other than shadda, tatweel
    text = re.sub(r"\s+", " ", text)
    text = re.sub("(^| )الال", r"\1ال", text)  # a doubled article in the word list
    if not text or not ARABIC.match(text) or len(text.split(" ")) > 3:
        return None
    words = text.split(" ")
    # An article standing alone belongs to no word ("ذو الغرف ال").
    if "ال" in words:
        return None
    # A noun or adjective that ends in a preposition ("clouding": تغطية على) is a
    # phrase of a verb or a multi-word entry's; the engine's endings would follow the preposition.
    if wordClass in ("noun", "adj") and len(words) > 1 and words[-1] in TRAILING_PREPOSITIONS:
        return None
    # "بشكل ..." ("in a ... way") translates an adverb, never a noun or adjective.
    if wordClass in ("noun", "adj") and words[0] == "بشكل":
        return None
    # An adjective said as the phrase of a preposition ("ahead": في المقدّمة,
    # "online": على الإنترنت) takes no article or ending: the engine would write
    # العلى الإنترنت.
    if wordClass == "adj" and len(words) > 1 and words[0] in TRAILING_PREPOSITIONS | {"الى"}:
        return None
    # The verbal nouns of the seventh, eighth and tenth forms begin with a plain
    # alef ("اكتشاف", "انفجار", "استخدام"), with "ة" or "ات" too ("انتفاضة") and after a
    # prefix letter (the adverb "بانتظام"); the word list often writes "إ". One
    # of a root in lam keeps it ("إلتهاب"), as "ال" would be read as the article.
    words = [WASL.sub(r"\1ا", w) for w in words]
    # A final hamza after ي sits on the line ("بطيئ" is بطيء).
    words = [re.sub("يئ$", "يء", w) for w in words]
    # Nouns and adjectives are stored without the article, as the engine adds it;
    # a name keeps its own ("العراق").
    if wordClass in ("noun", "adj") and words[0].startswith("ال") and len(words[0]) > 3:
        words = [Indefinite(w) for w in words]
        # The article gone, the verbal noun's alef stands first ("الإنحراف").
        words = [WASL.sub(r"\1ا", w) for w in words]
    if wordClass == "adj":
        # An adjective is not a verbal noun of the second form ("nauseating": تقزيز).
        if len(words) == 1 and re.fullmatch("ت..ي.", words[0].replace(SHADDA_MARK, "")):
            return None
        # Its base form is the masculine ("marriageable": صالحة للزواج).
        if len(words[0]) >= 4 and words[0].endswith("ة"):
            words[0] = words[0][:-1]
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
    parser.add_argument("--hunspell", default="/usr/share/hunspell", help="hunspell-ar's folder (ar.aff, ar.dic)")
    parser.add_argument("--core", action="append", default=[], help="core source whose headwords are kept out")
    parser.add_argument("--report", help="file listing the rows left out and why")
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args()

    lines = ["# Made by make_bulk.py from the FreeDict English-Arabic dictionary (GPL-2+)",
             "# with parts of speech from WordNet 3.0. Do not edit.", "[entries]"]
    index_path, dict_path = args.freedict + ".index", args.freedict + ".dict.dz"
    debian_sources.freedict("make_bulk.py", args.freedict, "dict-freedict-eng-ara")
    debian_sources.wordnet("make_bulk.py", args.wordnet, "index.noun", "index.verb", "index.adj", "index.adv",
                           "noun.exc", "verb.exc", "data.noun", "cntlist.rev")
    debian_sources.hunspell_ar("make_bulk.py", args.hunspell)
    pos = wordnet_lemmas(args.wordnet)
    verb_exc = wordnet_exceptions(args.wordnet, "verb")
    inflected = {form for forms in verb_exc.values() for form in forms}
    perfects, imperfects = bulk_verbs.hunspell_verbs(args.hunspell)
    verbs = {w for w, kinds in pos.items() if "verb" in kinds}
    core = core_headwords(args.core)
    participles = core_participles(args.core)
    comparatives = core_comparatives(args.core)
    function_texts = function_word_texts(args.core)
    names, people, places, women = bulk_nouns.wordnet_nouns(args.wordnet)
    names = {w for w in names if not bulk_nouns.inflected(w, pos)}
    exceptions = noun_exceptions(args.wordnet)
    data = gzip.open(dict_path).read()
    rows = {}
    with open(index_path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and HEADWORD.match(parts[0]):
                rows[parts[0]] = (dict_b64(parts[1]), dict_b64(parts[2]))

    core_adjective_texts = adjective_texts(args.core, [])
    wordnet_verbs = {w for w, kinds in pos.items() if "verb" in kinds}

    def senses_of(word, kind):
        start, length = rows[word]
        body = data[start:start + length].decode("utf-8", "replace").split("\n")[1:]
        found = []
        for sense in body:
            text = clean(sense, kind)
            if text and kind == "adj" and not participle_adjective(word, text, core_adjective_texts, wordnet_verbs):
                continue
            if text and text not in found:
                found.append(text)
        return found

    def verb_line(word):
        """The verb reading of word, or None with its reason in the report."""
        forms = english_verb_forms(word, verb_exc, core)
        third, past, ing = verb_forms(word)
        if forms:
            past, _, ing = forms.split(",")
            past = past.split("/")[-1]
        if {third, past, ing} & core:
            report.append(f"{word}\tverb: a form of it is a core headword")
            return None
        texts = lambda w: senses_of(w, "verb") if w in rows else []
        perfect_rows = texts(word) + texts(past)
        imperfect_rows = texts(third) + texts(word)
        found = bulk_verbs.establish(perfect_rows, imperfect_rows, perfects, imperfects)
        if found[0] is None:
            report.append(f"{word}\tverb: {found[1]}")
            return None
        cls, stem, vn, ap = found
        if stem.replace(bulk_verbs.SHADDA, "") in function_texts:
            report.append(f"{word}\tverb: its stem is written as a function word ({stem})")
            return None
        if ap:
            participles.setdefault(word, ap)
        extra = "".join(f"\t{k}={v}" for k, v in (("vn", vn), ("ap", ap), ("forms", forms)) if v)
        return f"{word}\tv.1\t{stem}\tconj={cls}{extra}\tsrc=eng-ara-verb\tconf=2"

    def verb_form(text):
        """Whether the word is, for hunspell-ar, a verb's imperfect or a perfect
        of a shape adjectives do not share: a perfect of three letters only
        with its shadda ("حطّم", not "قاس"), of four only in "تفعّل" (not the
        "أفعل" of colours, the "فاعل" of participles), none in the relative
        "ـي"."""
        w = text.replace(bulk_verbs.SHADDA, "")
        if len(w) < 3 or w.endswith(("ي", "ة", "ا")):
            return False
        if w.startswith("ي"):
            return len(w) >= 4 and w in imperfects
        if w not in perfects:
            return False
        if len(w) == 3:
            return text[2:3] == bulk_verbs.SHADDA
        if len(w) == 4:
            return w[0] == "ت" and bulk_verbs.SHADDA in text
        return True

    def past_form(text):
        """Whether a past form's translation is the verb's perfect: one of the
        shapes verb_form takes, or the fourth form's "أفعل" ("affixed": ألصق)."""
        w = text.replace(bulk_verbs.SHADDA, "")
        return verb_form(text) or (len(w) == 4 and w[0] == "أ" and w in perfects)

    def agent_noun(word, sense):
        """The participle standing for an "-er" agent noun (a person, by
        WordNet's first sense) whose translation only spells the English
        word, "" when the word is no such noun ("poker", "pager" are loans),
        or None (with the report line) when its verb has no participle here."""
        if word not in people or not bulk_nouns.transliteration(word, sense):
            return ""
        base = bulk_nouns.agent_base(word, verbs)
        if base is None:
            return ""
        if base in participles:
            return participles[base]
        report.append(f"{word}\tnoun: the translation spells the agent noun of '{base}', a verb without a participle")
        return None

    report = []
    count = verbs_made = names_made = agents_made = 0
    confidence = {1: 0, 2: 0, 3: 0}
    for word in sorted(rows):
        if word in core:
            continue
        kinds = pos.get(word, set())
        verb = verb_line(word) if "verb" in kinds else None
        if verb:
            lines.append(verb)
            verbs_made += 1
        src = "eng-ara"
        if len(kinds) > 1:
            # Several parts of speech: the translation tells which one it gives.
            kind = several_kind(senses_of(word, "adv"), kinds, verb_form)
            src = "eng-ara-several"
        elif kinds:
            kind = next(iter(kinds))
        else:
            kind = None
        if kind is None or kind == "verb":
            if not verb:
                report.append(f"{word}\tno reading established ({', '.join(sorted(kinds)) or 'no part of speech'})")
            count += 1 if verb else 0
            continue
        if word in comparatives and (kind in ("adj", "adv") or
                                     any(comparative_text(t) for t in senses_of(word, kind)[:1])):
            # Its base gives it the comparative the core writes (أطول), with its senses; a
            # noun row that translates the comparative ("warmer": أدفأ) is that too.
            report.append(f"{word}\t{kind}: the comparative of a core adjective, found through its base")
            count += 1 if verb else 0
            continue
        if kind == "noun" and word in names:
            written = [t for t in senses_of(word, "name")[:MAX_SENSES] if t]
            # A place's one-word "ي" form is its person; a person's name may end so (ماري, علي).
            if written and (word in people or not bulk_nouns.relative_adjective(written[0])):
                # A name has no plural; its English plural is no headword of its own.
                for i, text in enumerate(written):
                    gender = bulk_nouns.name_gender(text, word in places, word in women)
                    head, extra = (word, "\tplw=-") if i == 0 else ("+", "")
                    lines.append(f"{head}\t{CLASSES['noun']}\t{text}\tpl={text}\tg={gender}\tkind=1{extra}\tsrc={src}\tconf=1")
                    confidence[1] += 1
                count += 1
                names_made += 1
                continue
        senses = senses_of(word, kind)[:MAX_SENSES]
        # A word written as a function word of the core is read as that word ("even": حتى).
        if kind != "adv":
            senses = [t for t in senses if t.replace(SHADDA_MARK, "") not in function_texts]
        if word in verbs or (word.endswith("s") and word[:-1] in verbs):
            # An imperfect ("clothes": يكسو) is a verb's translation, not this word's.
            senses = [t for t in senses if not re.match("^ي[^ ]{2,}[^ ة]$", t)]
        if kind != "noun":
            # An adjective or adverb is not a phrase led by a verb ("bladed": يحتوي على شفرة),
            # and an "-ed" or irregular past adjective not the verb's perfect ("affixed": ألصق).
            senses = [t for t in senses if not (t.startswith("ي") and verb_form(t.split(" ")[0]))
                      and not ((word.endswith("ed") or word in inflected) and past_form(t.split(" ")[0]))]
        if kind == "adj":
            # The adverb's accusative alif on a relative adjective ("stepwise": تدريجيّا,
            # "lengthwise": طوليا).
            senses = [t[:-1] if " " not in t and re.search("...\u064a\u0651?\u0627$", t) else t for t in senses]
        if not senses:
            count += 1 if verb else 0
            continue
        code = CLASSES[kind]
        participle_senses = set()
        if kind == "noun":
            agents = [agent_noun(word, t) for t in senses]
            participle_senses = {a for a in agents if a}
            agents_made += 1 if participle_senses else 0
            senses = [a or t for a, t in zip(agents, senses) if a is not None]
            senses = [t for i, t in enumerate(senses) if t not in senses[:i]]
            if not senses:
                count += 1 if verb else 0
                continue
        if kind != "noun":
            conf = 3 if src == "eng-ara" else 1
            lines.append(f"{word}\t{code}\t{senses[0]}\tsrc={src}\tconf={conf}")
            lines.extend(f"+\t{code}\t{sense}\tsrc={src}\tconf={conf}" for sense in senses[1:])
            count += 1
            continue
        plural_word = exceptions.get(word, regular_plural(word))
        plural_rows = senses_of(plural_word, "noun") if plural_word in rows and plural_word not in core else []
        first = True
        for sense in senses:
            plural, conf = None, 1
            if sense in participle_senses:
                # The plural row spells the English plural as the singular row did.
                plural = sense
            elif first and plural_rows and plural_rows[0] != sense and plausible_plural(sense, plural_rows[0]):
                plural, conf = plural_rows[0], 3
                plural = plural_opening(sense, plural)
            elif bulk_nouns.rule_plural(sense):
                plural, conf = bulk_nouns.rule_plural(sense), 2
            else:
                plural = sense
            gender = "f" if sense.split(" ")[0].endswith("ة") else "m"
            head = word if first else "+"
            extra = ""
            if first and plural_word != regular_plural(word):
                extra = f"\tplw={plural_word}"
            if first and plural_word in core:
                extra = "\tplw=-"
            if sense in participle_senses or word in people:
                # The agent noun of a verb, or a noun whose first sense in WordNet is a
                # person ("subscriber", "witness"): its plural agrees as people do.
                extra += "\thum=yes"
            if noun_and_adjective(sense, plural):
                extra += "\tkind=B"
            lines.append(f"{head}\t{code}\t{sense}\tpl={plural}\tg={gender}{extra}\tsrc={src}\tconf={conf}")
            confidence[conf] += 1
            first = False
        count += 1
    print(f"make_bulk.py: nouns by plural confidence {confidence}", file=sys.stderr)
    print(f"make_bulk.py: {count} headwords, {verbs_made} of them with a verb reading, {names_made} names, "
          f"{agents_made} agent nouns by their verb's participle", file=sys.stderr)
    # Words left without a reading that the engine's prefix retries would
    # read as another word's negation, or its word split as a prefix and a
    # word: the report names what they would become.
    made = {line.split("\t")[0]: line.split("\t")[1] for line in lines[3:] if not line.startswith("+")}
    adjectives = core_adjectives(args.core) | {w for w, code in made.items() if code.startswith("j.")}
    known = core | set(made)
    for word in sorted(rows):
        if word not in known and not inflection_of_known(word, known):
            split = prefix_split(word, known, adjectives)
            if split:
                report.append(f"{word}\tno entry: the prefix retry reads it as {split}")
            elif split := word_split(word, known):
                report.append(f"{word}\tno entry: the prefix split reads it as {split}")
    if args.report:
        with open(args.report, "w", encoding="utf-8") as out:
            out.write("\n".join(HAND_CHECK + report) + "\n")
    lines = with_pair_kinds(lines, adjective_texts(args.core, lines))
    with open(args.output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
