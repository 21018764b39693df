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

    def test_join_takes_the_main_sense(self):
        ind = {'book': ['book /b/ <n>\nbuku, kitab\ncollection\n'],
               'house': ['house /h/ <n>\n1. rumah\nabode\n2. kamar\nchamber\n'],
               'eat': ['eat /e/ <v>\nmakan\nto ingest\n'],
               'run': ['run /r/ <v>\nlari\nto move\n']}
        ara = {'book': ['Book /b/\nالكتاب\n'], 'house': ['House /h/\nالمنزل\n'],
               'eat': ['Eat /e/\nأكل، يأكل\n'], 'run': ['Run /r/\nالمرة\n']}
        # The first sense of an only entry is its main one; a verb never
        # pairs with a definite noun.
        self.assertEqual(join.join(ind, ara), [('book', ['buku', 'kitab'], ['كتاب']),
                                               ('house', ['rumah'], ['منزل']),
                                               ('eat', ['makan'], ['أكل', 'يأكل'])])

    def test_senses_that_agree_give_their_shared_word(self):
        cases = [
            # sleep: a noun and a verb entry that agree
            (['sleep /s/ <n>\ntidur 2.\nstate\n', 'sleep /s/ <v>\ntidur\nto rest\n'], True, ['tidur']),
            # hand: the word two senses share wins over the first sense, with
            # the other words of the first sense that holds it
            (['hand /h/ <n>\n1. jarum\n2. tangan, yad\nlimb\n3. tangan\ncards\n',
              'hand /h/ <v>\n1. memberi\nto give\n'], True, ['tangan', 'yad']),
            # go: entries that share nothing and no article to choose by
            (['go /g/ <n>\nigo\ngame\n', 'go /g/ <v>\n1. menjadi\nbecome\n2. pergi\nmove\n'], False, []),
            # fish: a definite Arabic word takes the noun entry
            (['fish /f/ <n>\nikan\nanimal\n', 'fish /f/ <v>\npancing\nto catch\n'], True, ['ikan']),
            # a slang sense never counts
            (['hot /h/ <adj>\n1. seksi\nslang: attractive\n'], False, []),
        ]
        for entries, definite, want in cases:
            readings = [r for e in entries for r in join.indonesian_readings(e)]
            self.assertEqual(join.plain_sense(readings, definite)[0], want, entries[0])

    def test_a_pair_that_only_a_vulgar_pivot_makes_is_dropped(self):
        # "error" is listed under many English words, slang among them: only a
        # pair that something else confirms stays.
        ind = {'error': ['error /e/ <n>\nkesalahan\nmistake\n'],
               'boner': ['boner /b/ <n>\nereksi\nerect penis\n'],
               'blunder': ['blunder /b/ <n>\nblunder\nbig error\n'],
               'lapse': ['lapse /l/ <n>\nkekhilafan\nslip\n'],
               'mistake': ['mistake /m/ <v>\n1. salah paham\nmisunderstand\n2. keliru\nerr\n']}
        ara = {e: ['%s /x/\nالخطأ\n' % e.title()] for e in ('error', 'boner', 'blunder', 'lapse')}
        ara['mistake'] = ['Mistake /m/\nخطأ\n']
        pairs = {english: (i, a) for english, i, a in join.join(ind, ara)}
        self.assertIn('error', pairs)
        self.assertNotIn('boner', pairs)

    def test_denied_words_never_reach_the_pairs(self):
        ind = {'wank': ['wank /w/ <v>\nmasturbasi\n\n'], 'breast': ['breast /b/ <n>\npayudara, tetek\nchest\n']}
        ara = {'wank': ['Wank /w/\nإستمناء\n'], 'breast': ['Breast /b/\nالثدي\n']}
        pairs = join.join(ind, ara, deny={'wank', 'tetek'})
        self.assertEqual(pairs, [('breast', ['payudara'], ['ثدي'])])
        self.assertTrue(join.denied('orang bangsat', {'bangsat'}))
        self.assertFalse(join.denied('tahi lalat', {'bangsat'}))

    def test_arabic_verbs_come_through_their_english_past_form(self):
        # A verb of several senses that share nothing is left out there.
        go = ['go /g/ <v>\n1. menjadi\nto become\n2. pergi\nto move\n']
        self.assertEqual(join.plain_sense(join.indonesian_readings(go[0]), False, strict=True)[0], [])
        ind = {'eat': ['eat /e/ <v>\n1. santap, makan\nmeal\n2. makan, memakan\ningest\n'],
               'play': ['play /p/ <v>\nbermain, main\nact\n']}
        ara = {'eat': ['Eat /e/\nكل\n']}
        ara_eng = {'أكل': ['أكل /a/\nAte\n'], 'لعب': ['لعب /l/\n1. Monkeyed\n2. Played\n']}
        self.assertEqual(join.verb_of_past('Ate', ind), 'eat')
        self.assertEqual(join.verb_of_past('Played', ind), 'play')
        self.assertIsNone(join.verb_of_past('Monkeyed', ind))
        pairs = join.join(ind, ara, ara_eng)
        self.assertIn(('eat', ['santap', 'makan'], ['أكل']), pairs)
        self.assertIn(('play', ['bermain', 'main'], ['لعب']), pairs)

    def test_the_bundled_deny_list_loads(self):
        deny = join.load_deny_list()
        self.assertIn('konak', deny)
        self.assertIn('boner', deny)


if __name__ == '__main__':
    unittest.main()
