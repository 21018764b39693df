#!/usr/bin/env python3
"""The bulk nouns' rules: which WordNet lemmas are names, the rule plural in
"ات", and the translations that only spell an English agent noun."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import bulk_nouns  # noqa: E402


def write_wordnet(folder, synsets, lemmas, counts):
    """A WordNet folder of the noun files only: synsets (key, lexicographer
    file, words, instance[, gloss]), lemmas (lemma, synset keys in sense order), counts
    (sense key, sense number, count)."""
    offsets = {}
    with open(os.path.join(folder, "data.noun"), "wb") as f:
        f.write(b"  1 license header line\n")
        for key, lexfile, words, instance, *gloss in synsets:
            offsets[key] = f.tell()
            pointer = "1 @i 00000000 n 0000" if instance else "1 @ 00000000 n 0000"
            body = " ".join(f"{w} 0" for w in words)
            f.write(f"{offsets[key]:08d} {lexfile} n {len(words):02x} {body} {pointer} | {gloss[0] if gloss else 'gloss'}\n".encode("latin-1"))
    with open(os.path.join(folder, "index.noun"), "w", encoding="latin-1") as f:
        f.write("  1 license header line\n")
        for lemma, keys in lemmas:
            numbers = " ".join(f"{offsets[k]:08d}" for k in keys)
            f.write(f"{lemma} n {len(keys)} 1 @ {len(keys)} 0 {numbers}  \n")
    with open(os.path.join(folder, "cntlist.rev"), "w", encoding="latin-1") as f:
        for sense_key, number, count in counts:
            f.write(f"{sense_key} {number} {count}\n")


class Names(unittest.TestCase):
    def test_names_and_people(self):
        synsets = [
            ("iraq", "15", ["Iraq", "Republic_of_Iraq"], True),
            ("china1", "15", ["China"], True),
            ("china2", "06", ["china", "porcelain"], False),
            ("barber1", "18", ["Barber", "Samuel_Barber"], True),
            ("barber2", "18", ["barber"], False),
            ("realtor", "18", ["Realtor"], False),
            ("lurker", "18", ["lurker", "skulker"], False),
        ]
        lemmas = [("iraq", ["iraq"]), ("china", ["china1", "china2"]), ("barber", ["barber1", "barber2"]),
                  ("realtor", ["realtor"]), ("lurker", ["lurker"])]
        counts = [("china%1:15:00::", 1, 5), ("china%1:06:00::", 2, 4), ("barber%1:18:00::", 1, 1)]
        with tempfile.TemporaryDirectory() as folder:
            write_wordnet(folder, synsets, lemmas, counts)
            names, people, places, _ = bulk_nouns.wordnet_nouns(folder)
        # Every sense a capital and an instance; a first instance in use; not a
        # lower-case trade behind a little-used name, nor a capital that names no one thing.
        self.assertEqual(names, {"iraq", "china"})
        self.assertEqual(people, {"barber", "realtor", "lurker"})
        self.assertEqual(places, {"iraq", "china"})

    def test_without_wordnet_there_are_none(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(bulk_nouns.wordnet_nouns(folder), (set(), set(), set(), set()))

    def test_women_are_the_people_whose_every_sense_is_a_woman(self):
        synsets = [
            ("mary", "18", ["Mary", "Virgin_Mary"], True, "the mother of Jesus; Christians refer to her as the Virgin"),
            ("sarah", "18", ["Sarah"], True, "(Old Testament) the wife of Abraham and mother of Isaac"),
            ("parks", "18", ["Parks"], True, "United States civil rights leader who refused to give up her seat"),
            ("disraeli", "18", ["Disraeli"], True, "British statesman who made Queen Victoria Empress of India"),
            ("maillol", "18", ["Maillol"], True, "French sculptor of monumental female nudes (1861-1944)"),
            ("taylor1", "18", ["Taylor"], True, "United States film actress (born in England)"),
            ("taylor2", "18", ["Taylor"], True, "United States general who was president of the United States"),
            ("nile", "15", ["Nile"], True, "the world's longest river; she flows north"),
        ]
        lemmas = [("mary", ["mary"]), ("sarah", ["sarah"]), ("parks", ["parks"]), ("disraeli", ["disraeli"]),
                  ("maillol", ["maillol"]), ("taylor", ["taylor1", "taylor2"]), ("nile", ["nile"])]
        with tempfile.TemporaryDirectory() as folder:
            write_wordnet(folder, synsets, lemmas, [])
            _, _, _, women = bulk_nouns.wordnet_nouns(folder)
        # A woman by the gloss's head noun, else by its pronouns; a family name
        # shared with a man, and what is not a person, stay out.
        self.assertEqual(women, {"mary", "sarah", "parks"})

    def test_inflected_forms_of_other_lemmas(self):
        lemmas = {"aide", "billing", "gore", "red", "aides"}
        for word, expected in [("aides", True), ("billings", True), ("goring", True), ("redding", True),
                               ("iraq", False), ("thames", False)]:
            with self.subTest(word=word):
                self.assertEqual(bulk_nouns.inflected(word, lemmas), expected)

    def test_gender_of_names(self):
        cases = [("فرنسا", True, False, "f"), ("لندن", True, False, "f"), ("العراق", True, False, "m"),
                 ("القاهرة", True, False, "f"), ("نيوتن", False, False, "m"), ("فاطمة", False, False, "f"),
                 ("ماري", False, True, "f")]
        for text, place, woman, gender in cases:
            with self.subTest(text=text):
                self.assertEqual(bulk_nouns.name_gender(text, place, woman), gender)

    def test_relative_adjectives_are_no_names(self):
        self.assertTrue(bulk_nouns.relative_adjective("الكندي"))
        self.assertTrue(bulk_nouns.relative_adjective("الفيكتوري" + bulk_nouns.SHADDA))
        self.assertFalse(bulk_nouns.relative_adjective("المحيط الهادي"))
        self.assertFalse(bulk_nouns.relative_adjective("العراق"))


class RulePlural(unittest.TestCase):
    def test_plurals(self):
        cases = [
            ("شجرة", "شجرات"),
            ("سيارة شحن ضخمة", "سيارات شحن ضخمة"),  # the words after the head stay
            ("عبادة الأصنام", "عبادات الأصنام"),
            ("مكافأة", "مكافآت"),  # hamza and the plural's alef make madda
            ("قراءة", "قراءات"),
            ("أداة", None),  # the plural brings back a root letter (أدوات)
            ("امرأة", None),
            ("كتاب", None),
            ("كتاب جديدة", None),  # only the head's ending counts
        ]
        for singular, plural in cases:
            with self.subTest(singular=singular):
                self.assertEqual(bulk_nouns.rule_plural(singular), plural)


class AgentNouns(unittest.TestCase):
    def test_transliterations(self):
        cases = [
            ("stocker", "ستوكير", True),
            ("adorer", "أدورر", True),
            ("dissembler", "ديسسيمبلير", True),
            ("preventably", "بريفينتابلي", True),
            ("lurker", "لوركير", True),
            ("dealer", "تاجر", False),
            ("digger", "حفار", False),
            ("lurker", "مترصد", False),
            ("ox", "أو", False),  # under three letters
            ("stocker", "ستوكير جديد", False),  # one word only
        ]
        for english, arabic, expected in cases:
            with self.subTest(english=english, arabic=arabic):
                self.assertEqual(bulk_nouns.transliteration(english, arabic), expected)

    def test_the_verb_of_an_agent_noun(self):
        verbs = {"adore", "sway", "shop", "carry", "lurk", "eat"}
        cases = [("adorer", "adore"), ("swayer", "sway"), ("shopper", "shop"), ("carrier", "carry"),
                 ("lurker", "lurk"), ("eater", "eat"), ("water", None), ("lurking", None)]
        for word, base in cases:
            with self.subTest(word=word):
                self.assertEqual(bulk_nouns.agent_base(word, verbs), base)


if __name__ == "__main__":
    unittest.main()
