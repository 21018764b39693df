#!/usr/bin/env python3
"""Joins an English-Indonesian and an English-Arabic dictd dictionary through
their English headwords into the readable source of the dictionary program's
two data files (see tools/vlm/README.md for the source format).

An English word is used when its Indonesian senses agree (a word shared by
several senses) or one sense is plainly the main one; of several Arabic senses
the first is used. A pair found that way is kept only when something besides the one
English word confirms it: a second English word joining the same two words, the
Indonesian sense's own explanation found among the Arabic word's English
meanings (the Arabic-English dictionary), or English meanings that on both sides
are that one word alone. Slang and vulgar senses are never used, and words of
deny.txt (beside this script) never reach the data.
"""
import argparse
import collections
import gzip
import os
import re
import sys

B64 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/'

# Arabic letters that assimilate the article's lam (their shadda comes from it).
SUN_LETTERS = set('تثدذرزسشصضطظلن')
VOWEL_MARKS = set(chr(c) for c in range(0x064B, 0x0653))
SHADDA = '\u0651'
# Words that begin with alif-lam without it being the article.
NOT_ARTICLE = {'الله', 'اللهم', 'الذي', 'التي', 'الذين', 'اللذان', 'اللتان', 'اللذين',
               'اللتين', 'اللاتي', 'اللواتي', 'اللائي', 'الآن', 'الا', 'الى', 'ألا', 'التى'}
# Units the data format reserves; texts holding them are left out.
RESERVED = re.compile(r'[&#%^|<>\x00-\x1f\ue000-\uf8ff]|^[=+\[]')
# Senses the English-Indonesian side marks as not plain language.
REGISTER = re.compile(r'\b(colloquial|slang|vulgar|informal|offensive|derogatory|euphemistic|pejorative|'
                      r'obscene|taboo|rude|dated|archaic|obsolete|dialectal|figurative)\b', re.I)
# Function words and other words of an explanation that say nothing of its meaning.
GLOSS_NOISE = set('''a an the of to or and in on at by for with from as be being is are was that which who
this one ones something someone any some its it their his her not no more most very such other into out up
used especially usually often etc part kind type act state quality person thing things way make made do'''.split())
# At most this many English meanings make a word's sense plain.
PLAIN_MEANINGS = 3
DENY_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'deny.txt')


def b64_number(text):
    value = 0
    for c in text:
        value = value * 64 + B64.index(c)
    return value


def read_dictd(index_path, dict_path):
    """English headword -> list of entry texts, in index order."""
    data = gzip.open(dict_path).read()
    entries = collections.OrderedDict()
    with open(index_path, encoding='utf-8') as index:
        for line in index:
            word, offset, length = line.rstrip('\n').split('\t')
            if word.startswith('00database'):
                continue
            start = b64_number(offset)
            text = data[start:start + b64_number(length)].decode('utf-8')
            entries.setdefault(word, []).append(text)
    return entries


def split_list(text, separator):
    text = text.replace('\\"', '"')  # the sources escape some quotes
    return [' '.join(part.split()) for part in text.split(separator) if part.strip()]


def headword_of(word):
    """The word as the lists show it: a note in brackets stays in the entry only."""
    return re.sub(r'\s*\([^)]*\)', '', word).strip() or word


def indonesian_readings(entry):
    """(part of speech, [Indonesian words], explanation) for each sense of one
    entry; the explanation is the text of the lines under the translation."""
    lines = entry.rstrip('\n').split('\n')
    pos_match = re.search(r'<([a-z]+)>\s*$', lines[0])
    pos = pos_match.group(1) if pos_match else ''
    body = lines[1:]
    if not body:
        return []
    numbered = bool(re.match(r'^\d+\. ', body[0]))
    readings = []
    for i, line in enumerate(body):
        match = re.match(r'^\d+\. (.*)$', line) if numbered else (re.match(r'^(.*)$', line) if i == 0 else None)
        if match:
            words = split_list(re.sub(r' \d+\.$', '', match.group(1)), ',')
            readings.append([pos, words, ''])
        elif readings:
            readings[-1][2] += ' ' + line.strip()
    return [(p, w, g.strip()) for p, w, g in readings]


def indonesian_senses(entry):
    """(part of speech, [Indonesian words]) for each sense of one entry.

    A sense is a translation line; the glosses under it ("2.", " 3." ...) only
    explain it, so they do not make further senses."""
    return [(pos, words) for pos, words, _gloss in indonesian_readings(entry)]


def arabic_senses(entry):
    """[Arabic words] for each sense (line) of one entry."""
    lines = entry.rstrip('\n').split('\n')[1:]
    return [split_list(re.sub(r'^\d+\. ', '', line), '،') for line in lines if line.strip()]


def letters(word):
    return [c for c in word if c not in VOWEL_MARKS]


def drop_article(word):
    if word in NOT_ARTICLE or not word.startswith('ال') or len(letters(word[2:])) < 2:
        return word
    rest = word[2:]
    if rest[0] in SUN_LETTERS and len(rest) > 1 and rest[1] == SHADDA:
        rest = rest[0] + rest[2:]
    return rest


def without_article(phrase, part_of_speech):
    """The phrase without the definite article. A proper name keeps it (it is
    part of the name). Only a phrase whose first word is definite loses it, and
    then from every word: the words after it are adjectives that agree with it,
    while in a construct phrase the first word has no article at all."""
    words = phrase.split()
    if part_of_speech == 'pn' or not words or drop_article(words[0]) == words[0]:
        return phrase
    return ' '.join(drop_article(w) for w in words)


def has_article(phrase):
    first = phrase.split()[0] if phrase.split() else ''
    return drop_article(first) != first


def usable(text):
    return text and not RESERVED.search(text)


# English past forms the Arabic-English side gives for Arabic verbs (whose
# dictionary form is the past), and the English verb each belongs to.
IRREGULAR_PAST = {
    'ate': 'eat', 'drank': 'drink', 'went': 'go', 'came': 'come', 'saw': 'see', 'seen': 'see',
    'heard': 'hear', 'spoke': 'speak', 'wrote': 'write', 'written': 'write', 'read': 'read', 'sat': 'sit',
    'stood': 'stand', 'ran': 'run', 'bought': 'buy', 'sold': 'sell', 'gave': 'give', 'took': 'take',
    'knew': 'know', 'did': 'do', 'slept': 'sleep', 'shut': 'shut', 'made': 'make', 'found': 'find',
    'got': 'get', 'left': 'leave', 'brought': 'bring', 'thought': 'think', 'taught': 'teach',
    'fell': 'fall', 'flew': 'fly', 'grew': 'grow', 'threw': 'throw', 'drew': 'draw', 'wore': 'wear',
    'sang': 'sing', 'swam': 'swim', 'began': 'begin', 'forgot': 'forget', 'broke': 'break',
    'chose': 'choose', 'rode': 'ride', 'rose': 'rise', 'woke': 'wake', 'said': 'say', 'told': 'tell',
    'felt': 'feel', 'kept': 'keep', 'met': 'meet', 'paid': 'pay', 'sent': 'send', 'spent': 'spend',
    'built': 'build', 'lost': 'lose', 'won': 'win', 'held': 'hold', 'fought': 'fight', 'caught': 'catch',
}


def english_key(word):
    return word.strip().lower()


def verb_of_past(english, ind_entries):
    """The English verb whose past form `english` is, when the English-Indonesian
    side has that verb; None otherwise."""
    word = english_key(english)
    candidates = [IRREGULAR_PAST[word]] if word in IRREGULAR_PAST else []
    if word.endswith('ed') and len(word) > 4:
        candidates += [word[:-2], word[:-1], word[:-3] if word[-3] == word[-4] else word[:-2]]
        if word.endswith('ied'):
            candidates.append(word[:-3] + 'y')
    for verb in candidates:
        if any(pos == 'v' for e in ind_entries.get(verb, []) for pos, _w, _g in indonesian_readings(e)):
            return verb
    return None


def arabic_key(word):
    """An Arabic word as both dictionaries may spell it: no vowel marks, no article."""
    return ''.join(letters(drop_article(word)))


def plain_sense(readings, definite, strict=False):
    """(Indonesian words, their explanation) of the English word's main sense:
    the words several senses share, with the rest of the first sense holding
    them; else the first sense of its only entry (of its only noun entry when
    the Arabic word is a definite noun), unless `strict` asks for one sense.
    Senses marked as slang and the like never count. No words when no sense is
    plainly the main one."""
    readings = [r for r in readings if not REGISTER.search(r[2])]
    if not readings:
        return [], ''
    counts = collections.Counter(w for _p, words, _g in readings for w in dict.fromkeys(words))
    most = max(counts.values())
    if most >= 2:
        shared = [w for w in counts if counts[w] == most]
        sharing = [r for r in readings if any(w in r[1] for w in shared)]
        # A definite Arabic word is a noun: words only verb senses share do not match it.
        if definite and all(pos == 'v' for pos, _w, _g in sharing):
            return [], ''
        # The first sense that shares them gives its other words as well.
        words = list(dict.fromkeys(sharing[0][1] + shared))
        return words, ' '.join(g for _p, _w, g in sharing)
    if strict and len(readings) > 1:
        return [], ''
    if definite and any(pos == 'n' for pos, _w, _g in readings):
        readings = [r for r in readings if r[0] == 'n']
    if len({pos for pos, _w, _g in readings}) == 1:
        return readings[0][1], readings[0][2]
    return [], ''


def gloss_words(gloss):
    return {w for w in re.findall(r"[a-z][a-z'-]+", gloss.lower()) if w not in GLOSS_NOISE}


class Confirmations:
    """What the sources say besides one English word: which English words give
    an Indonesian word, and which give an Arabic word (both directions of the
    English-Arabic side)."""

    def __init__(self, ind_entries, ara_entries, ara_eng):
        self.by_indonesian = collections.defaultdict(set)
        for english, entries in ind_entries.items():
            for e in entries:
                for _pos, words, _gloss in indonesian_readings(e):
                    for w in words:
                        self.by_indonesian[w].add(english_key(english))
        self.by_arabic = collections.defaultdict(set)
        for english, entries in ara_entries.items():
            for e in entries:
                for sense in arabic_senses(e):
                    for a in sense:
                        self.by_arabic[arabic_key(a)].add(english_key(english))
        for arabic, entries in (ara_eng or {}).items():
            for e in entries:
                for line in e.rstrip('\n').split('\n')[1:]:
                    english = english_key(re.sub(r'^\d+\. ', '', line))
                    if english:
                        self.by_arabic[arabic_key(arabic)].add(english)
                        verb = verb_of_past(english, ind_entries)
                        if verb:
                            self.by_arabic[arabic_key(arabic)].add(verb)
        self.known = {english_key(e) for e in ind_entries}

    def confirms(self, english, indonesian, arabic, gloss):
        english = english_key(english)
        by_arabic = self.by_arabic.get(arabic_key(arabic), set())
        by_indonesian = self.by_indonesian.get(indonesian, set())
        # A second English word joins the same two words.
        if (by_arabic & by_indonesian) - {english}:
            return True
        # The Indonesian sense's explanation names one of the Arabic word's meanings.
        if (gloss_words(gloss) & by_arabic) - {english}:
            return True
        # The English word is a plain sense of the Arabic word, which has few
        # meanings: a word with many ("error" is listed under twenty English
        # words, slang among them) joins whatever shares any one of them.
        return len(by_arabic & self.known) <= PLAIN_MEANINGS


def load_deny_list(path=DENY_FILE):
    words = set()
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for line in f:
                line = line.split('#', 1)[0].strip()
                if line:
                    words.add(line)
    return words


def denied(text, deny):
    """True when a word of `text`, or `text` itself, is on the deny list."""
    return text in deny or any(w in deny for w in re.split(r'[\s،,-]+', text)) or \
        arabic_key(text) in {arabic_key(d) for d in deny if not d.isascii()}


def join(ind_entries, ara_entries, ara_eng=None, deny=frozenset()):
    """[(English, [Indonesian], [Arabic])] for every English word whose main
    sense the sources confirm."""
    confirm = Confirmations(ind_entries, ara_entries, ara_eng)
    routes = []  # (English, Arabic words, through a past form)
    for english in ind_entries:
        if english not in ara_entries:
            continue
        # Several Arabic senses: the first is the main one.
        arabic = [s for e in ara_entries[english] for s in arabic_senses(e)]
        if arabic:
            routes.append((english, arabic[0], False))
    # Arabic verbs, which the English-Arabic side gives as commands or verbal
    # nouns: the Arabic-English side names them by their English past form.
    verbs = []
    for arabic, entries in (ara_eng or {}).items():
        # A definite word is a noun; a long word in mim a participle ("washed").
        if has_article(arabic) or (arabic.startswith('م') and len(letters(arabic)) > 3):
            continue
        for e in entries:
            for line in e.rstrip('\n').split('\n')[1:]:
                verb = verb_of_past(re.sub(r'^\d+\. ', '', line), ind_entries)
                if verb and (verb, [arabic], True) not in verbs:
                    verbs.append((verb, [arabic], True))
    routes += verbs

    pairs = []
    for english, arabic_words, from_past in routes:
        if english_key(english) in deny:
            continue
        readings = [r for e in ind_entries[english] for r in indonesian_readings(e)]
        # Capitals inside an English headword mark an abbreviation or a name;
        # the English-Arabic side folds them away, so its sense may differ.
        shown = ind_entries[english][0].split('/')[0].strip()
        if re.search(r'.[A-Z]', shown):
            continue
        definite = any(has_article(a) for a in arabic_words)
        if from_past:
            readings = [r for r in readings if r[0] == 'v']
        # Through a past form only a verb sense that is plainly the one counts.
        indonesian, gloss = plain_sense(readings, definite, strict=from_past)
        if not indonesian:
            continue
        pos = readings[0][0] if len({r[0] for r in readings}) == 1 else ('n' if definite else '')
        # A verb sense against a definite noun is a disagreement as well.
        if pos == 'v' and definite:
            continue
        indonesian = [w for w in indonesian if usable(w) and not denied(w, deny)]
        arabic_words = [without_article(a, pos) for a in arabic_words]
        arabic_words = [a for a in dict.fromkeys(arabic_words) if usable(a) and not denied(a, deny)]
        kept_ind = [w for w in indonesian if any(confirm.confirms(english, w, a, gloss) for a in arabic_words)]
        kept_ara = [a for a in arabic_words if any(confirm.confirms(english, w, a, gloss) for w in indonesian)]
        if kept_ind and kept_ara:
            pairs.append((english, kept_ind, kept_ara))
    return pairs


def write_source(pairs, out, notice):
    ind_items = collections.defaultdict(list)
    ara_items = collections.defaultdict(list)
    for _english, indonesian, arabic in pairs:
        ind_text = ', '.join(indonesian)
        ara_text = '، '.join(arabic)
        for word in map(headword_of, indonesian):
            if (ind_text, ara_text) not in ind_items[word]:
                ind_items[word].append((ind_text, ara_text))
        for word in map(headword_of, arabic):
            if (ara_text, ind_text) not in ara_items[word]:
                ara_items[word].append((ara_text, ind_text))
    out.write('# Indonesian-Arabic word list joined from English-Indonesian and\n')
    out.write('# English-Arabic dictionaries; made by data/tesra/join.py.\n')
    for line in notice:
        out.write('# ' + line + '\n')
    for section, items in (('IndAra', ind_items), ('AraInd', ara_items)):
        out.write('\n[%s]\n' % section)
        for headword in sorted(items):
            out.write('= %s\n' % headword)
            for left, right in items[headword]:
                out.write('%s ^ %s\n' % (left, right))
    return len(ind_items), len(ara_items)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--eng-ind', required=True, help='dictd index of English-Indonesian (.index; .dict.dz beside it)')
    parser.add_argument('--eng-ara', required=True, help='dictd index of English-Arabic (.index; .dict.dz beside it)')
    parser.add_argument('--ara-eng', help='dictd index of Arabic-English (.index; .dict.dz beside it)')
    parser.add_argument('--output', required=True)
    args = parser.parse_args()

    def load(index):
        return read_dictd(index, re.sub(r'\.index$', '.dict.dz', index))

    pairs = join(load(args.eng_ind), load(args.eng_ara), load(args.ara_eng) if args.ara_eng else None,
                 load_deny_list())
    notice = ['Sources: FreeDict eng-ind (CC BY-SA 3.0), FreeDict eng-ara and ara-eng (GPL-2+);',
              'see the notices in data/tesra/.']
    with open(args.output, 'w', encoding='utf-8', newline='\n') as out:
        counts = write_source(pairs, out, notice)
    print('join.py: %d English words, %d Indonesian and %d Arabic headwords'
          % (len(pairs), counts[0], counts[1]), file=sys.stderr)


if __name__ == '__main__':
    main()
