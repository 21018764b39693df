import unittest

import join


class DropArticle(unittest.TestCase):
    def test_article_and_sun_letter_shadda(self):
        cases = [('الكتاب', 'كتاب'), ('التّرك', 'ترك'), ('الماء', 'ماء'), ('الأبّ', 'أبّ'),
                 ('الذي', 'الذي'), ('الله', 'الله'), ('الى', 'الى'), ('كتاب', 'كتاب')]
        for word, want in cases:
            self.assertEqual(join.drop_article(word), want, word)

    def test_phrases(self):
        self.assertEqual(join.without_article('البنك المركزي', 'n'), 'بنك مركزي')
        self.assertEqual(join.without_article('غرفة النّوم', 'n'), 'غرفة النّوم')
        self.assertEqual(join.without_article('القاهرة', 'pn'), 'القاهرة')


class Texts(unittest.TestCase):
    def test_headword_drops_a_note_in_brackets(self):
        self.assertEqual(join.headword_of('إفيسس (مدينة)'), 'إفيسس')
        self.assertEqual(join.headword_of('(x)'), '(x)')
        self.assertEqual(join.split_list('a \\"b\\",  c  d', ','), ['a "b"', 'c d'])


class Senses(unittest.TestCase):
    def test_glosses_do_not_make_senses(self):
        entry = 'book /b/ <n>\nbuku, kitab 2.\ncollection of sheets\n 3.\nmajor division\n'
        self.assertEqual(join.indonesian_senses(entry), [('n', ['buku', 'kitab'])])

    def test_numbered_senses(self):
        entry = 'house /h/ <n>\n1. balai, rumah\nabode\n2. bilik, kamar 2.\nchamber\n 3.\nroom\n'
        self.assertEqual(join.indonesian_senses(entry), [('n', ['balai', 'rumah']), ('n', ['bilik', 'kamar'])])
        self.assertEqual(join.arabic_senses('Abbey /a/\n1. الدّير\n2. الكنيسة\n'), [['الدّير'], ['الكنيسة']])

    def test_join_keeps_words_of_one_sense_only(self):
        ind = {'book': ['book /b/ <n>\nbuku, kitab\ncollection\n'],
               'house': ['house /h/ <n>\n1. rumah\nabode\n2. kamar\nchamber\n'],
               'eat': ['eat /e/ <v>\nmakan\nto ingest\n'],
               'run': ['run /r/ <v>\nlari\nto move\n']}
        ara = {'book': ['Book /b/\nالكتاب\n'], 'house': ['House /h/\nالمنزل\n'],
               'eat': ['Eat /e/\nأكل، يأكل\n'], 'run': ['Run /r/\nالمرة\n']}
        self.assertEqual(join.join(ind, ara), [('book', ['buku', 'kitab'], ['كتاب']),
                                               ('eat', ['makan'], ['أكل', 'يأكل'])])


if __name__ == '__main__':
    unittest.main()
