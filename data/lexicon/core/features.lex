# The named features of each class: the FeatureString position each name sets
# and the values it takes. Entries write these names (g=f hum=1) instead of a
# whole FeatureString; fN=c sets any other position.
[features]
# Default FeatureStrings. Join mode (0) '2': a blank follows; kind (1) '2': a single word.
class	1ABC	2200000000000
# A verb's base form: feature 4 '4' and form set (5) '1'; the expansion sets 5 and 11 per form
# and feature 4 to '3' on the "-s" form.
class	2	220041000000000
class	3	2200000
# Adverbs: feature 2 '2' marks an intensifier that the rules write as "very" before an
# adjective; no adverb is one unless its entry says so.
class	4	2000000
# Prepositions give the following noun its case (2).
class	5	2030000
# Articles and determiners are written by the rules, not as words (join '3').
class	6	3100000000000
class	7	3100000
class	89-DE	2100000000000
# Every class.
attr	*	join	0	0-4
attr	*	kind	1	0-9 A-Z
# Nouns: human (4), the singular's gender (6), noun kind (7), theme (12). A measure or
# part noun ("cup", "piece", "kind") keeps "of" as من before what it measures (فنجان من
# الشاي) where "of" between other nouns joins them (سعر النفط). A noun of time is an
# adverbial noun (a time of day or a season: "at dawn", "in the evening") or a length of
# time ("for ten years"), which numbers count. A fraction ("third", "quarter")
# counted by a number governs what it is a part of (ثلثا الناخبين, ثلاثة أرباع
# الطلاب), where a number before another noun and "of" takes من.
attr	1ABC	hum	4	no=0 yes=1 0 1
attr	1ABC	g	6	m=1 f=2 0
# A currency (money): a price in it after "at" or "for" is ب (اشتريته بخمسة دولارات).
attr	1ABC	nkind	7	adverbial=1 measure=2 length=4 fraction=7 money=9 0-9
attr	1ABC	theme	12	0-9 A-Z
# A noun or adjective whose word, opening an interface label before a noun
# phrase ("Show hidden files", "Open Document"), is the command the label names:
# its verb (أظهر الملفات المخفية), not a noun or adjective of the phrase. The
# words are those whose labels' Arabic opens with their verb (software_terms.py
# --labels counts them). A noun that opens labels whose Arabic opens with many
# different words qualifies or names a thing there (File «ملف»): label=noun.
attr	13ABC	label	10	verb=V noun=N 0
# Position 10 of a noun also names the sense it takes before "of" a plural or
# before "in" ("the number of students" عدد الطلاب, "a fall in prices" انخفاض
# في الأسعار).
attr	1ABC	before	10	of=O in=I 0 1 9
# Verbs: object (6), transitivity (9), frame (13), theme (14). The object a sense
# wants: 2 a thing, 4 a person, 5 either, 6 a name it gives its object, 7 none,
# the sense of a person who does it alone ("you will pass" ستنجح), 8 an act,
# the "-ing" form after it ("stop laughing" توقف عن الضحك).
attr	2	obj	6	0-9
attr	2	trans	9	0-9
# Frame 2 is a sense of becoming and frame 6 one of seeming, which the verb
# takes before an adjective ("turned red" أصبح أحمر, "looks tired" يبدو متعبا).
attr	2	frame	13	0-9
attr	2	theme	14	0-9 A-Z
# A verb of state, or of what befalls its subject ("know", "need", "feel",
# "lose"): after "may" and "shall" it is what may happen (قد تحتاج), never
# what a rule allows or binds (يجوز لك أن).
attr	2	state	8	yes=4 0
# A verb that governs "with" as ب (fill ... with, pay with, cover ... with): its
# "with" takes the sense of feature 3 '5' (املأ الزجاجة بالماء).
attr	2	with	10	b=B 0
# A verb of going or taking somewhere ("go", "run", "bring"): a place adverb
# after it, or after its object, says where to and takes its sense of feature 3 '6'
# (ذهب إلى الخارج, خذ الكلب إلى الخارج; "We ate outside." stays في الخارج).
attr	2	motion	10	yes=M 0
# A verb of ordering that governs "by" as حسب (sort ... by, arrange ... by: رتب
# القائمة حسب الاسم): its "by" takes the sense of feature 3 '6'.
attr	2	by	10	hasab=H 0
# A verb that governs "on" as ب: a machine that runs on its fuel or power
# (يعمل بالديزل, تعمل بالبطاريات): its "on" takes the sense of feature 3 '9'.
attr	2	on	10	b=N 0
# A verb whose Arabic takes the person it gives to as a second object
# ("give me the key" أعطني المفتاح, "ask him a question" اسأله سؤالا); any
# other verb takes that person with ل ("send me the report" أرسل لي التقرير).
attr	2	objects	10	two=O 0
# Adjectives: inflection type (2): regular, invariable, two-part, three-part.
attr	3	type	2	regular=0 invariable=1 two=2 three=3 0-5
attr	3	theme	6	0-9 A-Z
# Themes that the rules read: W the weather and the daylight (a verb or adjective said
# of السماء or الجو after an impersonal "it"), T the time (الوقت: "It is late."), O the
# order: an ordinal adjective, and the sense of a noun that an ordinal counts (a storey,
# طابق, for "the fourth floor").
# An adjective whose entry is a superlative of its own ("best", "worst"): after
# "the" and before its noun it opens a construct (أفضل طالبة). A regular
# adjective carries its comparative after '%' (طويل%أطول, حذر%أكثر حذرا), which
# its "er" and "est" forms and "more" and "the most" before it take.
attr	3	degree	7	superlative=2 0
# Prepositions: the case of the following noun.
attr	5	case	2	nom=1 acc=2 gen=3 0
# Pronouns: person (0) and agreement kind (1: '1' human).
attr	7	person	0	1-3
attr	7	agree	1	0-3
# Conjunctions: the mood (10) of the verb a conjunction governs (بعد أن يصل,
# ما لم يصل); such a conjunction stands right before its verb, so a noun subject
# goes after the verb (قبل أن يبدأ الفيلم).
attr	8	mood	10	subjunctive=2 jussive=3 0
# Auxiliaries: mood (3), kind (4), form set (5); own (6) '1' marks the reading that is
# a verb of its own ("do" before no verb), whose object pronoun is its suffix (فعلته).
attr	9	mood	3	0-5
attr	9	auxkind	4	0-9
attr	9	tense	5	0-9
attr	9	own	6	verb=1 0
