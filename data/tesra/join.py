#!/usr/bin/env python3
"""Joins an English-Indonesian and an English-Arabic dictd dictionary through
their English headwords into the readable source of the dictionary program's
two data files (see tools/vlm/README.md for the source format).

An English word is used only when both dictionaries give it exactly one sense:
with several senses the Indonesian and the Arabic side could mean different
things, and the join would pair words that do not translate each other.
"""
import argparse
import collections
import gzip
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


def indonesian_senses(entry):
    """(part of speech, [Indonesian words]) for each sense of one entry.

    A sense is a translation line; the glosses under it ("2.", " 3." ...) only
    explain it, so they do not make further senses."""
    lines = entry.rstrip('\n').split('\n')
    pos_match = re.search(r'<([a-z]+)>\s*$', lines[0])
    pos = pos_match.group(1) if pos_match else ''
    body = lines[1:]
    if not body:
        return []
    if not re.match(r'^\d+\. ', body[0]):
        return [(pos, split_list(re.sub(r' \d+\.$', '', body[0]), ','))]
    senses = []
    for line in body:
        numbered = re.match(r'^\d+\. (.*)$', line)
        if numbered:
            senses.append((pos, split_list(re.sub(r' \d+\.$', '', numbered.group(1)), ',')))
    return senses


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


def join(ind_entries, ara_entries):
    """[(English, [Indonesian], [Arabic])] for every English word of one sense."""
    pairs = []
    for english, entries in ind_entries.items():
        senses = [s for e in entries for s in indonesian_senses(e)]
        if len(senses) != 1 or english not in ara_entries:
            continue
        arabic = [s for e in ara_entries[english] for s in arabic_senses(e)]
        if len(arabic) != 1:
            continue
        pos, indonesian = senses[0]
        # Capitals inside an English headword mark an abbreviation or a name;
        # the English-Arabic side folds them away, so its sense may differ.
        shown = ind_entries[english][0].split('/')[0].strip()
        if re.search(r'.[A-Z]', shown):
            continue
        arabic_words = arabic[0]
        # A verb sense against a definite noun is a disagreement as well.
        if pos == 'v' and any(has_article(a) for a in arabic_words):
            continue
        indonesian = [w for w in indonesian if usable(w)]
        arabic_words = [without_article(a, pos) for a in arabic_words]
        arabic_words = [a for a in dict.fromkeys(arabic_words) if usable(a)]
        if indonesian and arabic_words:
            pairs.append((english, indonesian, arabic_words))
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
    parser.add_argument('--output', required=True)
    args = parser.parse_args()

    def load(index):
        return read_dictd(index, re.sub(r'\.index$', '.dict.dz', index))

    pairs = join(load(args.eng_ind), load(args.eng_ara))
    notice = ['Sources: FreeDict eng-ind (CC BY-SA 3.0), FreeDict eng-ara (GPL-2+);',
              'see the notices in data/tesra/.']
    with open(args.output, 'w', encoding='utf-8', newline='\n') as out:
        counts = write_source(pairs, out, notice)
    print('join.py: %d English words, %d Indonesian and %d Arabic headwords'
          % (len(pairs), counts[0], counts[1]), file=sys.stderr)


if __name__ == '__main__':
    main()
