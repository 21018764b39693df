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
            ("في المقدّمة", "adj", None),  # an adjective said as a prepositional phrase
            ("على حدة", "adj", None),
            ("الإنحراف", "noun", "انحراف"),  # without its article a verbal noun opens with its plain alef
            ("الإستيراد", "noun", "استيراد"),
            ("الإرسال", "noun", "إرسال"),  # a fourth-form noun keeps its hamza
            ("بإنتظام", "adv", "بانتظام"),  # after a prefix letter too
            ("بإمتنان", "adv", "بامتنان"),
            ("إنتفاضة", "noun", "انتفاضة"),  # and with "ة" or "ات"
            ("إستشارات", "noun", "استشارات"),
            ("إعلانات", "noun", "إعلانات"),
            ("بإعجاب", "adv", "بإعجاب"),  # fourth-form nouns keep theirs
            ("إقامة", "noun", "إقامة"),
            ("إنتاج", "noun", "إنتاج"),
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

    def test_plural_opening(self):
        for sense, plural, expected in [("انحراف", "إنحرافات", "انحرافات"),
                                        ("اجتماع سري", "إجتماعات سرية", "اجتماعات سرية"),
                                        ("استشارة", "إستشارات", "استشارات"),  # the singular's ة is no part of the stem
                                        ("إشارة", "إشارات", "إشارات"),  # a singular with its hamza keeps it
                                        ("استراحة", "إقامات", "إقامات")]:  # another word's plural is left as it is
            with self.subTest(sense=sense):
                self.assertEqual(make_bulk.plural_opening(sense, plural), expected)

    def test_noun_and_adjective(self):
        for sense, plural, expected in [("حيوان أليف", "حيوانات أليفة", True),
                                        ("قرص صلب", "أقراص صلبة", True),
                                        ("زر تشغيل", "أزرار تشغيل", False),  # a construct
                                        ("حمولة السيارة", "حمولات السيارات", False),
                                        ("عفو عام", "عفو عام", False),  # no plural of its own: not told
                                        ("كتاب", "كتب", False)]:
            with self.subTest(sense=sense):
                self.assertEqual(make_bulk.noun_and_adjective(sense, plural), expected)


class Participles(unittest.TestCase):
    def test_adjectives(self):
        verbs = {"abound", "engross", "bore", "money", "hulk", "age", "parch", "dry", "stop"}
        cases = [
            ("abounding", "كثر", False),  # a verb
            ("engrossing", "نسخ", False),
            ("dried", "جفف", False),  # the verb's "y" before "-ed"
            ("stopping", "وقف", False),  # its doubled last letter
            ("boring", "ممل", True),  # a participle
            ("moneyed", "غني", True),  # an adjective in ي
            ("parched", "جافّ", True),  # of a doubled root
            ("hulking", "ضخم", True),  # an adjective the core has
            ("aged", "كبير السن", True),
            ("rugged", "وعر", True),  # the form of no verb
        ]
        for word, text, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(make_bulk.participle_adjective(word, text, {"ضخم"}, verbs), expected)


class PairKinds(unittest.TestCase):
    def test_two_word_nouns(self):
        adjectives = {"حيوي", "ساكن"}
        cases = [
            ("مضادات حيوية", "B"),  # an adjective, in its feminine too: both words take the article
            ("صوت ساكن", "B"),
            ("طاقة شمسية", "B"),  # a relative adjective in ي the adjectives do not list
            ("قاعدة بيانات", "F"),  # a construct: the article on its second noun
            ("غطاء الرأس", "1"),  # the second word has its own
            ("كتاب", None),
            ("مقام الكسر الأول", None),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(make_bulk.pair_kind(text, adjectives), expected)

    def test_rows(self):
        # A kind the row has stands ("a chair's cover" is a construct, though
        # its second word ends in ي); other rows keep their fields.
        lines = ["base\tn.1\tقاعدة بيانات\tpl=قواعد بيانات\tsrc=f", "hat\tn.1\tغطاء الرأس\tsrc=f",
                 "chip\tn.1\tرقاقة\tsrc=f", "cover\tn.1\tغطاء كرسي\tkind=F\tsrc=f",
                 "vital\tj.1\tحيوي\tsrc=f"]
        self.assertEqual(make_bulk.with_pair_kinds(lines, set()), [
            "base\tn.1\tقاعدة بيانات\tpl=قواعد بيانات\tkind=F\tsrc=f", "hat\tn.1\tغطاء الرأس\tkind=1\tsrc=f",
            "chip\tn.1\tرقاقة\tsrc=f", "cover\tn.1\tغطاء كرسي\tkind=F\tsrc=f", "vital\tj.1\tحيوي\tsrc=f"])

    def test_person_named_by_a_field(self):
        # A person of a field is a construct whose second word takes the article
        # only where the whole is definite; a thing keeps its own article.
        lines = ["mathematician\tn.1\tعالم الرياضيات\tpl=علماء الرياضيات\tg=m\thum=yes\tsrc=f",
                 "botanist\tn.1\tعالم النّبات\thum=yes\tsrc=f", "hat\tn.1\tغطاء الرأس\tsrc=f"]
        self.assertEqual(make_bulk.with_pair_kinds(lines, set()), [
            "mathematician\tn.1\tعالم رياضيات\tpl=علماء رياضيات\tg=m\thum=yes\tkind=F\tsrc=f",
            "botanist\tn.1\tعالم نبات\thum=yes\tkind=F\tsrc=f",
            "hat\tn.1\tغطاء الرأس\tkind=1\tsrc=f"])


class IrregularVerbs(unittest.TestCase):
    def test_forms_from_the_exception_list(self):
        exceptions = {"freeze": ["froze", "frozen"], "shrink": ["shrank", "shrunk", "shrunken"],
                      "kneel": ["knelt"], "sow": ["sown"], "melt": ["molten"], "spin": ["spinning", "spun"],
                      "grind": ["ground"], "stop": ["stopped"]}
        cases = [
            # verb, headwords taken by the core, forms= (past, participle, -ing)
            ("freeze", set(), "freezed/froze,freezed/frozen,freezing"),
            ("freeze", {"frozen"}, "freezed/froze,freezed,freezing"),  # the core's adjective keeps its word
            ("shrink", set(), "shrinked/shrank,shrinked/shrunk,shrinking"),  # "u" beside "a" is the participle
            ("kneel", set(), "kneeled/knelt,kneeled/knelt,kneeling"),  # one form is past and participle
            ("sow", set(), "sowed,sowed/sown,sowing"),  # the base with -n is a participle alone
            ("melt", set(), ""),  # another word alone is an adjective, not the verb's participle
            ("spin", set(), "spinned/spun,spinned/spun,spinning"),
            ("grind", {"ground"}, ""),
            ("stop", set(), ""),  # the spelling rules give what the list does
        ]
        for verb, taken, expected in cases:
            with self.subTest(verb=verb, taken=taken):
                self.assertEqual(make_bulk.english_verb_forms(verb, exceptions, taken), expected)


class PrefixSplit(unittest.TestCase):
    def test_retries_take_an_adjective(self):
        known = {"able", "honest", "cards", "tribute", "like", "agree"}
        adjectives = {"able", "honest"}
        cases = [
            ("unable", "un+able"),
            ("dishonest", "dis+honest"),
            ("nonhonest", "non+honest"),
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

    def test_inflections_of_known_words_are_not_reported(self):
        known = {"preheat", "reactivate", "refit", "research"}
        for word in ("preheats", "preheated", "preheating", "reactivating", "reactivated", "refitted", "researches"):
            with self.subTest(word=word):
                self.assertTrue(make_bulk.inflection_of_known(word, known))
        for word in ("repaints", "unable", "reheat"):
            with self.subTest(word=word):
                self.assertFalse(make_bulk.inflection_of_known(word, known))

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
