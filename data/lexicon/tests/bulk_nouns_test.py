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
    file, words, instance), lemmas (lemma, synset keys in sense order), counts
    (sense key, sense number, count)."""
    offsets = {}
    with open(os.path.join(folder, "data.noun"), "wb") as f:
        f.write(b"  1 license header line\n")
        for key, lexfile, words, instance in synsets:
            offsets[key] = f.tell()
            pointer = "1 @i 00000000 n 0000" if instance else "1 @ 00000000 n 0000"
            body = " ".join(f"{w} 0" for w in words)
            f.write(f"{offsets[key]:08d} {lexfile} n {len(words):02x} {body} {pointer} | gloss\n".encode("latin-1"))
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
            names, people, places = bulk_nouns.wordnet_nouns(folder)
        # Every sense a capital and an instance; a first instance in use; not a
        # lower-case trade behind a little-used name, nor a capital that names no one thing.
        self.assertEqual(names, {"iraq", "china"})
        self.assertEqual(people, {"barber", "realtor", "lurker"})
        self.assertEqual(places, {"iraq", "china"})

    def test_without_wordnet_there_are_none(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(bulk_nouns.wordnet_nouns(folder), (set(), set(), set()))

    def test_inflected_forms_of_other_lemmas(self):
        lemmas = {"aide", "billing", "gore", "red", "aides"}
        for word, expected in [("aides", True), ("billings", True), ("goring", True), ("redding", True),
                               ("iraq", False), ("thames", False)]:
            with self.subTest(word=word):
                self.assertEqual(bulk_nouns.inflected(word, lemmas), expected)

    def test_gender_of_names(self):
        cases = [("فرنسا", True, "f"), ("لندن", True, "f"), ("العراق", True, "m"), ("القاهرة", True, "f"),
                 ("نيوتن", False, "m"), ("فاطمة", False, "f")]
        for text, place, gender in cases:
            with self.subTest(text=text):
                self.assertEqual(bulk_nouns.name_gender(text, place), gender)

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
