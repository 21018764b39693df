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


if __name__ == "__main__":
    unittest.main()
