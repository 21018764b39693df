#!/usr/bin/env python3
"""The guard's judgement of a translation: which Arabic words negate, and what
an English negation asks of the Arabic."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import guard_test  # noqa: E402


class Negation(unittest.TestCase):
    def test_ma_and_ghayr_negate_only_where_they_negate(self):
        cases = [
            ("ما اِسْتَطَعْتُ أَنْ أَنَامَ.", True),      # ما and a perfect
            ("ما اِسْتَطَاعَتْ أَنْ تَجِيءَ.", True),
            ("وما ذَهَبُوا.", True),
            ("ما اسمك؟", False),                          # ما asks
            ("أَعْرِفُ ما تُرِيدُ.", False),               # ما relates, before an imperfect
            ("أَخْشَى ما يَجِيءَ.", False),                # a subjunctive is no perfect
            ("هذه الهواتف غير متوفرةُ.", True),
            ("جاء بغير مال.", True),
            ("غَيِّرْ كلمة المرورَ.", False),              # the verb "change"
            ("لا أريد شيئا غير ذلك.", False),              # "other than that"
        ]
        for arabic, negates in cases:
            with self.subTest(arabic=arabic):
                self.assertEqual(guard_test.negating_word(arabic), negates)

    def test_an_english_negation_needs_one_in_the_arabic(self):
        def checks(english, arabic):
            return [check for check, _ in guard_test.failures(english, arabic, "", {}, {})]
        self.assertEqual(checks("Unless you pay, you stay.", "إذا دفعت، تبقى."), ["negation"])
        self.assertEqual(checks("Unless you pay, you stay.", "ما لم تدفع، تبقى."), [])
        self.assertEqual(checks("None of them came.", "جاء أحدهم."), ["negation"])
        self.assertEqual(checks("I know what he wants.", "أعرف ما يريد."), [])
        self.assertEqual(checks("I don't know what he wants.", "أَعْرِفُ ما يُرِيدُ."), ["negation"])
        # "No." before a number abbreviates "number"; "No" before anything else negates.
        self.assertEqual(checks("It is on page No. 5.", "إنه على الصفحة رقم 5."), [])
        self.assertEqual(checks("No. Stay here.", "ابق هنا."), ["negation"])
        self.assertEqual(checks("No students came.", "جاء طلاب."), ["negation"])


if __name__ == "__main__":
    unittest.main()
