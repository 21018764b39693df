"""Verbs for the bulk part of the bundled dictionary: an English verb whose
FreeDict rows give an Arabic perfect and its imperfect, both of which
hunspell-ar knows as forms of that stem, gets a verb reading when the stem's
letters tell its conjugation class. The unvowelled text hides the stem vowel
of the first form ("يكتب" is yaktubu, "يجلس" yajlisu), so a sound first-form
verb is left to the hand-checked core; the derived forms, the hollow and
defective first forms and the four-letter verbs are told by their letters, a
second form by its shadda."""

import os
import re

SHADDA = "\u0651"
WEAK = set("اويىءأإآؤئ")
ARABIC_WORD = re.compile("^[\u0621-\u063A\u0641-\u064A\u0651]+$")


def hunspell_verbs(folder):
    """(perfects, imperfects) of hunspell-ar's verb list: the stems it tags as a
    past form of themselves, and for each present form the stems it belongs to."""
    aff, dic = os.path.join(folder, "ar.aff"), os.path.join(folder, "ar.dic")
    perfects, imperfects = set(), {}
    if not (os.path.exists(aff) and os.path.exists(dic)):
        return perfects, imperfects
    aliases = [""]
    with open(aff, encoding="utf-8", errors="replace") as f:
        counted = False
        for line in f:
            if line.startswith("AM "):
                if counted:
                    aliases.append(line[3:].strip())
                counted = True
    in_verbs = False
    with open(dic, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.endswith(".dic"):
                in_verbs = line == "verb.huns.dic"
                continue
            if not in_verbs or "\t" not in line:
                continue
            word, alias = line.split("\t", 1)
            word = word.split("/", 1)[0]
            if not alias.isdigit() or int(alias) >= len(aliases):
                continue
            morph = aliases[int(alias)]
            stem = re.search(r"st:(\S+)", morph)
            if stem is None or "po:verb" not in morph:
                continue
            if "is:pst" in morph and stem.group(1) == word:
                perfects.add(word)
            if "is:prst" in morph:
                imperfects.setdefault(word, set()).add(stem.group(1))
    return perfects, imperfects


def sound(s, *places):
    return all(s[i] not in WEAK for i in places)


def firm(s, place):
    """The doubled or lengthened middle letter of the second, third, fifth and
    sixth forms, where "و" and "ي" are consonants ("حوّل", "حاول", "تعاون")."""
    return s[place] not in WEAK - {"و", "ي"}


def classify(perfect):
    """(class, stem, imperfect, verbal noun, active participle) that the perfect's
    letters give, or (None, reason). The stem is the perfect without its shadda;
    a derived form's hamzat al-wasl written "إ" is read as "ا"."""
    shadda_after = perfect.index(SHADDA) if SHADDA in perfect else -1
    s = perfect.replace(SHADDA, "")
    if len(s) >= 5 and s[0] == "إ":
        s = "ا" + s[1:]
    n = len(s)
    if SHADDA in perfect[shadda_after + 1:]:
        return None, "two shaddas"
    if n == 3 and shadda_after == 2:
        if sound(s, 0, 2) and firm(s, 1):
            return "II", s, "ي" + s, "ت" + s[:2] + "ي" + s[2], "م" + s
        if s[2] == "ى" and sound(s, 0) and firm(s, 1):
            return "II-defective", s, "ي" + s[:2] + "ي", "ت" + s[:2] + "ية", None
        return None, "second form of a weak root"
    if n == 3 and s[0] == "أ" and shadda_after == 3 and sound(s, 1, 2):
        return "IV-doubled", s, "ي" + s[1:], "إ" + s[1] + s[2] + "ا" + s[2], "م" + s[1:]
    if shadda_after not in (-1, 3) or (shadda_after == 3 and not (n == 4 and s[0] == "ت")):
        return None, "a shadda the class patterns do not place"
    if n == 3:
        if s[1] == "ا" and sound(s, 0, 2):
            return "hollow", s, None, None, s[0] + "ائ" + s[2]
        if s[2] in "اىي" and sound(s, 0, 1):
            return "defective", s, None, None, None
        return None, "first form: the stem vowel is not written"
    if n == 4 and s[0] == "أ" and shadda_after == -1:
        if sound(s, 1, 2, 3):
            return "IV", s, "ي" + s[1:], "إ" + s[1:3] + "ا" + s[3], "م" + s[1:]
        if s[2] == "ا" and sound(s, 1, 3):
            return "IV-hollow", s, "ي" + s[1] + "ي" + s[3], "إ" + s[1] + "ا" + s[3] + "ة", "م" + s[1] + "ي" + s[3]
        if s[3] == "ى" and sound(s, 1, 2):
            return "IV-defective", s, "ي" + s[1:3] + "ي", "إ" + s[1:3] + "اء", None
        return None, "fourth form of a weak root"
    if n == 4 and s[0] == "ت" and shadda_after == 3 and sound(s, 1, 3) and firm(s, 2):
        return "V", s, "ي" + s, s, "م" + s
    if n == 4 and s[1] == "ا" and shadda_after == -1:
        if sound(s, 0, 3) and firm(s, 2):
            return "III", s, "ي" + s, "م" + s + "ة", "م" + s
        if s[3] == "ى" and sound(s, 0, 2):
            return "III-defective", s, "ي" + s[:3] + "ي", "م" + s[0] + "ا" + s[2] + "اة", None
        return None, "third form of a weak root"
    if n == 4 and s[0] not in "أاتم" and shadda_after == -1 and sound(s, 0, 1, 2, 3):
        return "Q", s, "ي" + s, s + "ة", "م" + s
    if n == 5 and s[0] == "ت" and s[2] == "ا" and sound(s, 1, 4) and firm(s, 3):
        return "VI", s, "ي" + s, s, "م" + s
    if n == 5 and s[0] == "ا" and (s[1] == "ن" or s[2] in "تطد"):
        if sound(s, 1, 2, 3, 4):
            return "VIII", s, "ي" + s[1:], s[:4] + "ا" + s[4], "م" + s[1:]
        if s[3] == "ا" and s[1] != "ن" and sound(s, 1, 4):
            return "VIII-hollow", s, "ي" + s[1:], s[:3] + "يا" + s[4], "م" + s[1:]
        if s[4] == "ى" and sound(s, 1, 3):
            return "VIII-defective", s, "ي" + s[1:4] + "ي", s[:4] + "اء", None
        return None, "seventh or eighth form of a weak root"
    if n == 6 and s.startswith("است"):
        if sound(s, 3, 4, 5):
            return "X", s, "ي" + s[1:], s[:5] + "ا" + s[5], "م" + s[1:]
        if s[4] == "ا" and sound(s, 3, 5):
            return "X-hollow", s, "ي" + s[1:4] + "ي" + s[5], s[:4] + "ا" + s[5] + "ة", "م" + s[1:4] + "ي" + s[5]
        return None, "tenth form of a weak root"
    return None, "no conjugation class has this shape"


def first_form_class(kind, s, imperfect):
    """The hollow or defective first form's class from its imperfect, or None."""
    if kind == "hollow":
        vowel = {"و": "hollow-u", "ي": "hollow-i", "ا": "hollow-a"}
        if len(imperfect) == 4 and imperfect[0] == "ي" and imperfect[1] == s[0] and imperfect[3] == s[2]:
            return vowel.get(imperfect[2])
        return None
    expected = {"ا": ("و", "defective-u"), "ى": ("ي", "defective-i"), "ي": ("ى", "defective-a")}
    last, name = expected[s[2]]
    return name if imperfect == "ي" + s[:2] + last else None


def establish(perfect_candidates, imperfect_candidates, perfects, imperfects):
    """The first perfect that hunspell-ar knows, whose class its letters tell and
    whose imperfect the rows give and hunspell-ar ties to it: (class, stem, vn,
    ap), or (None, reason) for the report."""
    reason = "no perfect among the translations"
    imperfect_letters = [t.replace(SHADDA, "") for t in imperfect_candidates]
    for perfect in perfect_candidates:
        if not ARABIC_WORD.match(perfect) or perfect.startswith(("ي", "ت" + "ت")):
            continue
        result = classify(perfect)
        if result[0] is None:
            reason = result[1]
            continue
        name, stem, imperfect, vn, ap = result
        if stem not in perfects:
            reason = "hunspell-ar has no past form " + stem
            continue
        if name in ("hollow", "defective"):
            for candidate in imperfect_letters:
                cls = first_form_class(name, stem, candidate)
                if cls and stem in imperfects.get(candidate, ()):
                    return cls, stem, vn, ap
            reason = "no imperfect tells the first form's vowel"
            continue
        if imperfect in imperfect_letters and stem in imperfects.get(imperfect, ()):
            return name, stem, vn, ap
        reason = "no imperfect " + imperfect + " among the translations"
    return None, reason
