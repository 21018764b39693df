# The hand-written core of the bundled dictionary: the words every sentence
# needs (articles, pronouns, prepositions, conjunctions, auxiliaries and common
# verbs and nouns), with the codes and features the engine reads today. The bulk
# part (made at build time by make_bulk.py) adds nouns, adjectives and adverbs.
[info]
Vamber Al-Sorn English-Arabic dictionary
Word list: FreeDict English-Arabic (Arabeyes), GNU GPL version 2 or later.
Parts of speech: WordNet 3.0, Copyright 2006 by Princeton University.
[settings]
poolAdjust	0
[pool]
2100000000000
[entries]
# Articles: Arabic leaves them out (feature 0 '0').
the	det.0	ال	fs=0100000000000
a	det.0	ا	fs=0100000000000
an	det.0	ا	fs=0100000000000
# Pronouns.
I	pro.0	أنا	fs=3110000000000
you	pro.0	أنت	fs=3110000000000
he	pro.0	هو	fs=3110000000000
she	pro.0	هي	fs=3110000000000
it	pro.0	هو	fs=3110000000000
we	pro.0	نحن	fs=3110000000000
they	pro.0	هم	fs=3110000000000
# Auxiliaries.
is	aux.4	يكون
are	aux.4	يكونون
was	aux.4	كان
were	aux.4	كانوا
# Prepositions.
in	p.0	في	fs=2030000
on	p.0	على	fs=2030000
at	p.0	عند	fs=2030000
to	p.0	إلى	fs=2030000
from	p.0	من	fs=2030000
with	p.0	مع	fs=2030000
of	p.0	من	fs=2030000
about	p.0	عن	fs=2030000
under	p.0	تحت	fs=2030000
after	p.0	بعد	fs=2030000
before	p.0	قبل	fs=2030000
between	p.0	بين	fs=2030000
into	p.0	إلى	fs=2030000
through	p.0	عبر	fs=2030000
without	p.0	بدون	fs=2030000
during	p.0	خلال	fs=2030000
against	p.0	ضد	fs=2030000
near	p.0	قرب	fs=2030000
# Conjunctions and a few adverbs.
and	c8.0	و
or	c8.0	أو
but	c8.0	لكن
yes	r.1	نعم	fs=2020000
not	r.1	لا	fs=2020000
very	r.1	جدا	fs=2020000
here	r.1	هنا	fs=2020000
now	r.1	الآن	fs=2020000
always	r.1	دائما	fs=2020000
never	r.1	أبدا	fs=2020000
today	r.1	اليوم	fs=2020000
also	r.1	أيضا	fs=2020000
# Common adjectives.
good	j.1	جيد	fs=2200000
big	j.1	كبير	fs=2200000
small	j.1	صغير	fs=2200000
new	j.1	جديد	fs=2200000
old	j.1	قديم	fs=2200000
beautiful	j.1	جميل	fs=2200000
long	j.1	طويل	fs=2200000
# Common verbs, third person present and base form.
reads	v.1	يقرأ	fs=2100400000000
read	v.1	يقرأ	fs=2100400000000
writes	v.1	يكتب	fs=2100400000000
write	v.1	يكتب	fs=2100400000000
goes	v.1	يذهب	fs=2100400000000
go	v.1	يذهب	fs=2100400000000
comes	v.1	يأتي	fs=2100400000000
come	v.1	يأتي	fs=2100400000000
eats	v.1	يأكل	fs=2100400000000
eat	v.1	يأكل	fs=2100400000000
drinks	v.1	يشرب	fs=2100400000000
drink	v.1	يشرب	fs=2100400000000
sees	v.1	يرى	fs=2100400000000
see	v.1	يرى	fs=2100400000000
knows	v.1	يعرف	fs=2100400000000
know	v.1	يعرف	fs=2100400000000
wants	v.1	يريد	fs=2100400000000
want	v.1	يريد	fs=2100400000000
likes	v.1	يحب	fs=2100400000000
like	v.1	يحب	fs=2100400000000
lives	v.1	يعيش	fs=2100400000000
live	v.1	يعيش	fs=2100400000000
works	v.1	يعمل	fs=2100400000000
work	v.1	يعمل	fs=2100400000000
plays	v.1	يلعب	fs=2100400000000
play	v.1	يلعب	fs=2100400000000
opens	v.1	يفتح	fs=2100400000000
open	v.1	يفتح	fs=2100400000000
has	v.1	يملك	fs=2100400000000
have	v.1	يملك	fs=2100400000000
says	v.1	يقول	fs=2100400000000
say	v.1	يقول	fs=2100400000000
makes	v.1	يصنع	fs=2100400000000
make	v.1	يصنع	fs=2100400000000
takes	v.1	يأخذ	fs=2100400000000
take	v.1	يأخذ	fs=2100400000000
gives	v.1	يعطي	fs=2100400000000
give	v.1	يعطي	fs=2100400000000
thinks	v.1	يفكر	fs=2100400000000
think	v.1	يفكر	fs=2100400000000
speaks	v.1	يتكلم	fs=2100400000000
speak	v.1	يتكلم	fs=2100400000000
studies	v.1	يدرس	fs=2100400000000
study	v.1	يدرس	fs=2100400000000
learns	v.1	يتعلم	fs=2100400000000
learn	v.1	يتعلم	fs=2100400000000
buys	v.1	يشتري	fs=2100400000000
buy	v.1	يشتري	fs=2100400000000
sells	v.1	يبيع	fs=2100400000000
sell	v.1	يبيع	fs=2100400000000
helps	v.1	يساعد	fs=2100400000000
help	v.1	يساعد	fs=2100400000000
loves	v.1	يحب	fs=2100400000000
love	v.1	يحب	fs=2100400000000
walks	v.1	يمشي	fs=2100400000000
walk	v.1	يمشي	fs=2100400000000
sleeps	v.1	ينام	fs=2100400000000
sleep	v.1	ينام	fs=2100400000000
sits	v.1	يجلس	fs=2100400000000
sit	v.1	يجلس	fs=2100400000000
# Common nouns.
boy	n.1	ولد
girl	n.1	بنت
man	n.1	رجل
woman	n.1	امرأة
child	n.1	طفل
book	n.1	كتاب
house	n.1	بيت
school	n.1	مدرسة
teacher	n.1	معلم
student	n.1	طالب
city	n.1	مدينة
water	n.1	ماء
car	n.1	سيارة
door	n.1	باب
day	n.1	يوم
year	n.1	سنة
letter	n.1	رسالة
[hit]
 ,	،
