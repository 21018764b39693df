# The information text and the tables of the bundled dictionary.
[info]
Vamber Al-Sorn English-Arabic dictionary
Word list: FreeDict English-Arabic (Arabeyes), GNU GPL version 2 or later.
Parts of speech: WordNet 3.0, Copyright 2006 by Princeton University.
Arabic verb forms: hunspell-ar, (c) 2006-2008 Mohamed Kebdani, GNU GPL version 2 or later.
[settings]
poolAdjust	0
[pool]
2100000000000
[case]
# Nominative, accusative, genitive endings (written only with vowel marks).
ُ
َ
ِ
[sun]
تثدذرزسشصضطظلن
[hit]
 ,	،
