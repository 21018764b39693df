#!/usr/bin/env python3
"""The count of the terms of software: a term counts once for each different
English string that holds it, only terms of three strings or more are listed,
and its rendering is the Arabic its strings share."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import software_terms  # noqa: E402


class Count(unittest.TestCase):
    ROWS = [
        ("a.mo", "Open _File", "افتح الملف"),
        ("b.mo", "Open _File", "افتح الملف"),  # the same string in another catalogue counts once
        ("a.mo", "Save the file", "احفظ الملف"),
        ("a.mo", "File name:", "اسم الملف:"),
        ("a.mo", "Close %s", "أغلق %s"),
        ("a.mo", "Close window", "أغلق النافذة"),
        ("a.mo", "Print", "اطبع"),
        ("b.mo", "Print", "اطبع"),
        ("a.mo", "Print file", "اطبع الملف"),
        ("a.mo", "Print preview", "معاينة الطباعة"),
    ]

    def test_terms(self):
        rows = {r[0]: r for r in software_terms.count(self.ROWS)}
        # "file" is held by four strings and rendered ملف, the article taken off.
        self.assertEqual(rows["file"][:4], ("file", 4, "ملف", 4))
        # "print" is a string of its own: اطبع is what those strings give it.
        self.assertEqual(rows["print"][1], 3)
        self.assertEqual(rows["print"][4:], ("اطبع", 2))
        # Two strings are below the floor; a placeholder is no word; "the" opens no term.
        for term in ("close", "window", "s", "the file", "open"):
            self.assertNotIn(term, rows)

    def test_floor(self):
        self.assertIn("close", {r[0] for r in software_terms.count(self.ROWS, min_strings=2)})


class LabelOpeners(unittest.TestCase):
    # A word that names its label's command opens the Arabic in a few forms;
    # one that qualifies the noun after it stands after a different noun each time.
    ROWS = [
        ("a.mo", "Show _Hidden Files", "أظهر الملفات المخفية"),
        ("a.mo", "Show Grid", "اعرض الشبكة"),
        ("a.mo", "Show line numbers", "إظهار أرقام الأسطر"),
        ("a.mo", "Show the toolbar.", "أظهر شريط الأدوات."),  # a sentence, not a label
        ("a.mo", "Search results", "نتائج البحث"),
        ("a.mo", "Search options", "خيارات البحث"),
        ("a.mo", "Search column", "عمود البحث"),
        ("a.mo", "Search engine", "محرك البحث"),
        ("a.mo", "Open", "افتح"),  # one word: no label of a command and its object
    ]

    def test_share(self):
        rows = {r[0]: r for r in software_terms.label_openers(self.ROWS)}
        self.assertEqual(rows["show"][1:3], (3, 1.0))
        self.assertEqual(rows["search"][1:3], (4, 0.75))
        self.assertNotIn("open", rows)


class Misses(unittest.TestCase):
    # The translator's Arabic of the strings of Count's catalogue: one gives
    # "file" its rendering, one does not, and one string is the same English
    # twice (it counts once).
    REPORT = [
        ("Open _File", "افتح الملف", "افتح الملف"),
        ("Save the file", "احفظ الأضبارة", "احفظ الملف"),
        ("Save the file", "احفظ الأضبارة", "احفظ الملف"),
        ("Print", "الطباعة", "اطبع"),
        ("Print", "الطباعة", "اطبع"),  # the string of another catalogue
        ("Close window", "أغلق النافذة", "أغلق النافذة"),  # no term of the count
    ]

    def test_missed_and_held(self):
        rows = {r[0]: r for r in software_terms.misses(Count.ROWS, self.REPORT)}
        self.assertEqual(rows["file"], ("file", 1, 2, "ملف"))
        # "print" is missed once, its strings counted once each.
        self.assertEqual(rows["print"][1:3], (1, 1))
        # A term the translator never misses is not listed.
        self.assertNotIn("open", rows)


if __name__ == "__main__":
    unittest.main()
