#!/usr/bin/env python3
"""The bulk verbs' class rules: which perfects the letters place in a class,
with the imperfect, verbal noun and participle they give, and which they leave
to the report; and that a verb is taken only with an imperfect of its own."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import bulk_verbs  # noqa: E402

S = bulk_verbs.SHADDA


class Classify(unittest.TestCase):
    def test_shapes_with_a_class(self):
        cases = [
            # perfect as FreeDict writes it, class, stem, imperfect, verbal noun, participle
            ("نظ" + S + "م", "II", "نظم", "ينظم", "تنظيم", "منظم"),
            ("حو" + S + "ل", "II", "حول", "يحول", "تحويل", "محول"),
            ("سم" + S + "ى", "II-defective", "سمى", "يسمي", "تسمية", None),
            ("قو" + S + "ى", "II-defective", "قوى", "يقوي", "تقوية", None),
            ("أرسل", "IV", "أرسل", "يرسل", "إرسال", "مرسل"),
            ("أراد", "IV-hollow", "أراد", "يريد", "إرادة", "مريد"),
            ("ألغى", "IV-defective", "ألغى", "يلغي", "إلغاء", None),
            ("أحب" + S, "IV-doubled", "أحب", "يحب", "إحباب", "محب"),
            ("تكل" + S + "م", "V", "تكلم", "يتكلم", "تكلم", "متكلم"),
            ("ساعد", "III", "ساعد", "يساعد", "مساعدة", "مساعد"),
            ("حاول", "III", "حاول", "يحاول", "محاولة", "محاول"),
            ("عانى", "III-defective", "عانى", "يعاني", "معاناة", None),
            ("برمج", "Q", "برمج", "يبرمج", "برمجة", "مبرمج"),
            ("تفاوض", "VI", "تفاوض", "يتفاوض", "تفاوض", "متفاوض"),
            ("إنفجر", "VIII", "انفجر", "ينفجر", "انفجار", "منفجر"),
            ("اختلف", "VIII", "اختلف", "يختلف", "اختلاف", "مختلف"),
            ("اختار", "VIII-hollow", "اختار", "يختار", "اختيار", "مختار"),
            ("اختفى", "VIII-defective", "اختفى", "يختفي", "اختفاء", None),
            ("استخدم", "X", "استخدم", "يستخدم", "استخدام", "مستخدم"),
            ("استفاد", "X-hollow", "استفاد", "يستفيد", "استفادة", "مستفيد"),
        ]
        for perfect, *expected in cases:
            with self.subTest(perfect=perfect):
                self.assertEqual(bulk_verbs.classify(perfect), tuple(expected))

    def test_shapes_left_to_the_report(self):
        # A sound first form hides its stem vowel; weak letters where the classes
        # have none ("أكّد" has its hamza where the imperfect moves it),
        # a form V without its shadda and a stray shadda are not guessed.
        for perfect in ("كتب", "وصل", "أك" + S + "د", "تكلم", "ق" + S + "رر" + S, "سو" + S + "ق" + S):
            with self.subTest(perfect=perfect):
                self.assertIsNone(bulk_verbs.classify(perfect)[0])


class Establish(unittest.TestCase):
    perfects = {"نظم", "قال", "باع", "دعا", "انفجر"}
    imperfects = {"ينظم": {"نظم"}, "يقول": {"قال"}, "يبيع": {"باع"}, "يدعو": {"دعا"}, "ينفجر": {"انفجر"}}

    def test_the_imperfect_confirms_the_class(self):
        cases = [
            (["نظ" + S + "م"], ["ينظ" + S + "م"], "II"),
            (["قال"], ["يقول"], "hollow-u"),
            (["باع"], ["يبيع"], "hollow-i"),
            (["دعا"], ["يدعو"], "defective-u"),
            # The imperfect among the base row's own translations; an imperfect first is skipped.
            (["ينفجر", "إنفجر"], ["ينفجر"], "VIII"),
        ]
        for perfects, imperfects, expected in cases:
            with self.subTest(perfects=perfects):
                self.assertEqual(bulk_verbs.establish(perfects, imperfects, self.perfects, self.imperfects)[0],
                                 expected)

    def test_without_its_own_imperfect_or_a_known_perfect_there_is_no_verb(self):
        cases = [
            (["نظ" + S + "م"], ["يكتب"]),        # another verb's imperfect
            (["قال"], ["يقيل"]),                  # an imperfect hunspell-ar does not tie to the stem
            (["رت" + S + "ب"], ["يرتب"]),         # a perfect hunspell-ar does not know
            (["منظ" + S + "م"], ["ينظم"]),        # a participle, not a perfect
        ]
        for perfects, imperfects in cases:
            with self.subTest(perfects=perfects, imperfects=imperfects):
                found = bulk_verbs.establish(perfects, imperfects, self.perfects, self.imperfects)
                self.assertIsNone(found[0])
                self.assertTrue(found[1])


if __name__ == "__main__":
    unittest.main()
