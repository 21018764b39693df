#!/usr/bin/env python3
"""The bulk importer's text rules: a FreeDict translation as the engine can
hold it, the words the engine's prefix retries would read as another
word's negation, and the comparatives it finds through their base."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import make_bulk  # noqa: E402


def read_core(text, reader):
    """What reader makes of a core source file holding text."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "core.lex")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return reader([path])


class Clean(unittest.TestCase):
    def test_translations(self):
        cases = [
            # translation, class, text kept
            ("الكتاب", "noun", "كتاب"),  # nouns are stored without the article
            ("العراق", "name", "العراق"),  # a name keeps its own
            ("نبات الـ أبيليا", "noun", "نبات الأبيليا"),  # an article written apart joins its word
            ("نهر الـ زامبيزي", "name", "نهر الزامبيزي"),
            ("ال", "noun", None),  # an article alone translates nothing
            ("ذو الغرف ال", "noun", None),
            ("تغطية على", "noun", None),  # a noun that ends in a preposition
            ("1. إنفجار", "noun", "انفجار"),
            ("بطيئ", "adj", "بطيء"),  # a final hamza after ي sits on the line
            ("تقزيز", "adj", None),  # a verbal noun is no adjective
            ("التقزيز", "adj", None),
            ("صالحة للزواج", "adj", "صالح للزواج"),  # an adjective's base form is the masculine
            ("صالحة", "noun", "صالحة"),
        ]
        for translation, word_class, expected in cases:
            with self.subTest(translation=translation):
                self.assertEqual(make_bulk.clean(translation, word_class), expected)


class FunctionWords(unittest.TestCase):
    def test_core_function_words(self):
        core = ("[entries]\nhow\tr.2\tكيف\nsince\tp.0\tمنذ\nwho\tD.1\tاللواتي,الذين\n"
                "slowly\tr.1\tببطء\nhouse\tn.1\tبيت\tpl=بيوت\n")
        self.assertEqual(read_core(core, make_bulk.function_word_texts), {"كيف", "منذ", "اللواتي", "الذين"})


class Comparatives(unittest.TestCase):
    def test_core_comparatives(self):
        # Only an adjective that carries its comparative after '%' gives forms.
        core = ("[entries]\ntall\tj.1\tطويل%أطول\nbig\tj.1\tكبير%أكبر\nnice\tj.1\tلطيف%ألطف\n"
                "happy\tj.1\tسعيد%أسعد\ngrey\tj.1\tرمادي%أكثر رمادية\nfast\tj.1\tسريع\n"
                "light\tn.1\tضوء%أضوأ\n")
        self.assertEqual(read_core(core, make_bulk.core_comparatives),
                         {"taller", "tallest", "bigger", "biggest", "nicer", "nicest", "happier", "happiest",
                          "greyer", "greyest"})


    def test_comparative_texts(self):
        for text, expected in [("أدفأ", True), ("أكثر بللا", True), ("أكثرية", False), ("منظف", False),
                               ("أرانب", False)]:
            with self.subTest(text=text):
                self.assertEqual(make_bulk.comparative_text(text), expected)


class PrefixSplit(unittest.TestCase):
    def test_retries_take_an_adjective(self):
        known = {"able", "honest", "cards", "tribute", "like", "agree"}
        adjectives = {"able", "honest"}
        cases = [
            ("unable", "un+able"),
            ("dishonest", "dis+honest"),
            # A verb or a noun after the prefix is reversed, not negated: no retry.
            ("discards", None),
            ("distribute", None),
            ("unlike", None),
            ("dislike", None),
            ("disagree", None),
            ("unab", None),  # too short for the retry
            ("dis", None),
            ("paper", None),
        ]
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(make_bulk.prefix_split(word, known, adjectives), expected)

    def test_word_split_needs_a_headword_after_the_prefix(self):
        known = {"paint", "election", "plug", "paid", "ad"}
        cases = [
            ("repaint", "re+paint"),
            ("reelection", "re+election"),
            ("unplug", "un+plug"),
            ("prepaid", "pre+paid"),
            ("prefer", None),  # no headword after the prefix
            ("painter", None),
        ]
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(make_bulk.word_split(word, known), expected)


if __name__ == "__main__":
    unittest.main()
