# Function words: articles and determiners, pronouns, prepositions,
# conjunctions, auxiliaries and modals, question words and relatives, adverbs.
[entries]
# Articles: the rules write them (join '3': the word itself is not written).
the	det.8	ال	kind=6
a	det.7	ا
an	det.7	ا
# Demonstratives are adjectives of sub-class 'F' written before their noun,
# which takes the article: the feminine form first, then the masculine
# ("two"); "these" and "those" give four forms ("three"): the human feminine
# plural, the feminine singular (a non-human plural), the masculine singular
# and the human masculine plural (هذه الكتب, هؤلاء الأولاد).
this	j.F	هذه,هذا	type=two	f4=1
that	j.F	تلك,ذلك	type=two	f4=1
that	D.1	الذي,التي	gi=42
# The conjunction after a verb of saying or knowing (قالت بأنّ الكتاب جديد): the
# sense of sub-class '2', which the rules take where the clause opens.
+	D.2	أنّ
these	j.F	هؤلاء,هذه,هذه,هؤلاء	type=three	f4=1
those	j.F	أولئك,تلك,تلك,أولئك	type=three	f4=1
# Quantifiers are written before their noun (join 2). After those of kind 6
# ("some", "many", "few", "most", "all") the noun is definite and genitive
# (بعض الناسِ, كل الطلابِ); after "every", "each", "several", "any" and "no" it
# stays indefinite (كل يوم).
some	det.6	بعض	join=2	kind=6
many	det.6	الكثير من	join=2	kind=6
few	det.6	قليل من	join=2	kind=6
several	det.6	عدة	join=2
most	det.6	معظم	join=2	kind=6
all	det.6	كل	join=2	kind=6
# "the same" before its noun: نفس and the noun with its article (نفس اليوم).
the same	det.6	نفس	join=2	kind=6
every	det.6	كل	join=2
each	det.6	كل	join=2
any	det.6	أي	join=2
no	det.6	لا	join=2
such	det.6	مثل	join=2
# With "of" the Arabic takes the noun directly ("some of the students" بعض الطلاب).
all of	det.6	كل	join=2	kind=6
some of	det.6	بعض	join=2	kind=6
many of	det.6	الكثير من	join=2	kind=6
most of	det.6	معظم	join=2	kind=6
a lot of	det.6	الكثير من	join=2	kind=6
lots of	det.6	الكثير من	join=2	kind=6
entire	j.1	كامل
# Pronouns: "free,attached"; a grammar record gives each person, gender and number form.
I	pro.0	أنا,ني	person=1	gi=0
you	pro.0	أنت,ك	person=2	gi=4
he	pro.0	هو,ه	person=3	gi=16
she	pro.0	هي,ها	person=3	gi=13
it	pro.0	هو,ه	person=3	gi=64	agree=0
we	pro.0	نحن,نا	person=1	gi=20
they	pro.0	هم,هم	person=3	gi=24
her	pro.2	ها	person=3	gi=29
# Object pronouns, attached to the verb before them.
me	pro.1	ني	person=1	gi=32
him	pro.1	ه	person=3	gi=8
# "U.S." is written "US" before the lookup: in capitals it is the country,
# found before the pronoun, which lower-case "us" still finds.
US	C.2	الولايات المتحدة
us	pro.1	نا	person=1	gi=36
them	pro.1	هم	person=3	gi=45
# Possessive pronouns, written as the suffix of the noun after them.
my	pro.1	ي	person=1	gi=48
your	pro.1	ك	person=2	gi=52
his	pro.1	ه	person=3	gi=40
# A person of either sex named the way forms and rules do ("his or her
# certificate" شهادته): the masculine that Arabic uses for both.
his or her	pro.1	ه	person=3	gi=40
him or her	pro.1	ه	person=3	gi=8
its	pro.1	ه	person=3	agree=0	gi=40
our	pro.1	نا	person=1	gi=56
their	pro.1	هم	person=3	gi=61
# Nobody, everyone and the like are written as words of their own, like a name:
# a subject pronoun before its verb is carried by the verb, and these would vanish.
# "this one" stands for a noun named before (أحب هذا), as "that one" does after "than"
# ("longer than that one": أطول من ذلك); elsewhere "that" may open a clause ("said that
# one of them...").
this one	A.1	هذا
that one	A.1	ذلك
than that one	p.0	من ذلك
than this one	p.0	من هذا
nobody	A.1	لا أحد
no one	A.1	لا أحد
# "none" negates its verb and becomes "any" there (the transfer rule); alone it is لا شيء ("(none)").
none	A.1	لا شيء
nothing	A.1	لا شيء
anything	A.1	أي شيء
anyone	A.1	أي شخص
everyone	A.1	الجميع
everybody	A.1	الجميع
everything	A.1	كل شيء
something	A.1	شيء ما
anybody	A.1	أي شخص
others	pro.2	الآخرون	person=3	gi=24
# Possessives standing alone ("the book is mine"): never attached, so on a subject record.
mine	pro.2	لي	person=1	gi=16
yours	pro.2	لك	person=2	gi=16
hers	pro.2	لها	person=3	gi=16
ours	pro.2	لنا	person=1	gi=16
theirs	pro.2	لهم	person=3	gi=16
# Prepositions: the following noun takes the genitive. Before a time of day or
# a date a preposition takes its sense of feature 3 '4' ("at ten o'clock" في
# الساعة العاشرة, "on 22nd June" في); so do "past" and "to" in a clock time
# (الخامسة وعشر دقائق, الخامسة إلا عشر دقائق).
in	p.0	في
on	p.0	على
+	p.0	في	f3=4
# After a verb that governs it as ب (feature 10 'N': runs on diesel).
+	p.0	ب	join=1	f3=9
at	p.0	عند
+	p.0	في	f3=4
# Before a price (feature 3 '7': "at 5 dollars", "for $20"): ب.
+	p.0	ب	join=1	f3=7
to	p.0	إلى
+	p.0	إلا	f3=4
to	aux.4	أن	auxkind=2	mood=2
from	p.0	من
with	p.0	مع
# After a verb that governs it (feature 10 'B'), the instrument or the filling: ب.
+	p.0	ب	join=1	f3=5
# "of" between two nouns is not written (the construct: عاصمة فرنسا); it stays من
# after a part or a measure (واحد من الأولاد, فنجان من الشاي), and is ل after a noun
# and its adjective (الباب الكبير للبيت).
of	p.4	من,ل	join=0
about	p.0	عن
# Before a number: حوالي ("about 300 people").
+	p.0	حوالي	f3=3
under	p.0	تحت
after	p.0	بعد
# Before a clause, its conjunction (بعد أن أكمل عمله), its verb right after it
# (بعد أن غادر المعلم).
+	c8.0	بعد أن	mood=subjunctive
before	p.0	قبل
+	c8.0	قبل أن	mood=subjunctive
between	p.0	بين
among	p.0	بين
into	p.0	إلى
onto	p.0	على
through	p.0	عبر
without	p.0	بدون
during	p.0	خلال
against	p.0	ضد
because of	p.0	بسبب
next to	p.0	بجانب
near	p.0	قرب
for	p.0	ل	join=1
# Before the length of a state still going on ("has lived here for ten years").
+	p.0	منذ
# Before a price ("for $20"): ب.
+	p.0	ب	join=1	f3=7
by	p.0	ب	join=1
# Before the agent of a passive verb ("was written by Ali" من قبل علي).
+	p.0	من قبل
# After a verb of ordering (feature 10 'H'), the order kept: حسب.
+	p.0	حسب	f3=6
# Before a time it is done by (feature 3 '4': "by Friday", "by 2030", "by the
# end of May", "by 5 pm"): بحلول.
+	p.0	بحلول	f3=4
# Before a number of percent, the size of a change ("rose by 10 percent"):
# بنسبة (feature 3 '8').
+	p.0	بنسبة	f3=8
like	p.0	مثل
until	p.0	حتى
+	c8.0	حتى	mood=subjunctive
till	p.0	حتى
+	c8.0	حتى	mood=subjunctive
past	p.0	بعد
+	p.0	و	join=1	f3=4
out of	p.0	من
# The label before the number that names a noun ("page No. 5" الصفحة رقم 5);
# the engine writes it in place of "number" there.
No.	p.0	رقم
following	p.0	بعد
over	p.0	فوق
behind	p.0	خلف
inside	p.0	داخل
outside	p.0	خارج
since	p.0	منذ
+	c8.0	منذ أن	mood=subjunctive
per-cent	n.1	بالمئة	pl=بالمئة	plw=-	kind=1	nkind=measure
per cent	n.1	بالمئة	pl=بالمئة	plw=-	kind=1	nkind=measure
# Conjunctions.
and	p.6	و	join=1
or	p.5	أو
but	c8.0	لكن
# "neither ... nor" is لا ... ولا; the verb after them takes the negation as well.
neither	r.1	لا
nor	c8.0	ولا
# A conjunction with f11=V opens its clause with the verb: عندما غادر الضيوف, إذا
# تجمدت الشاشة, never عندما الضيوف غادروا.
if	c8.1	إذا	f11=V
# The unreal condition ("If I were rich, I would travel." لو كنت غنيا لسافرت).
+	c8.1	لو	f11=V
whether	c8.1	ما إذا كان
because	c8.0	لأنّ
so	r.1	لذلك	f2=2
# Auxiliaries and modals: class '9', found once multi-word lookup is built.
# A '!' and two hex digits name a person record below: "was" and "has" take
# the form of their subject's person, gender and number (كانت, لديها). A
# copula's mood (feature 3 '2') puts its predicate in the accusative. "will" is
# the particle سَ joined to the verb after it (join '1', kind '2'), and "will not"
# لن with the subjunctive. "has" is a modal's sub-class '8': the person form of
# sub-class '3' reads a masculine singular third person as feminine. "were" takes
# its subject's person form as "was" does (كانوا, كنّ, and كانت for a plural of things).
# Before a word that is an adjective and a verb, the entry of kind 1 lets the
# adjective win ("The door is open." الباب مفتوح), the plain one keeps a verb
# ("The boy is reading.").
is	aux.1	يكون	tense=1	join=0	mood=1
is	aux.1	يكون	tense=1	join=0	auxkind=1	mood=1
are	aux.1	يكونون	tense=1	join=0	mood=1
are	aux.1	يكونون	tense=1	join=0	auxkind=1	mood=1
was	aux.1	!03	tense=2	mood=2	auxkind=1
were	aux.1	!03	tense=2	mood=2	auxkind=1
we were	aux.1	كنّا	tense=2	mood=2	auxkind=1
be	aux.1	!0F	tense=1	mood=2
# Opening a command, "be" is its imperative (كن حذرا), after "do not" or
# "never" its jussive (لا تكن متأخرا).
+	aux.1	كُنْ	tense=1	mood=2
+	aux.1	تَكُنْ	tense=1	mood=2
been	aux.1	كان	tense=4
# "being" before a participle: the passive in progress (الجسر يُبنى, كان يُبنى).
is being	aux.1	يكون	tense=1	join=0	mood=1
are being	aux.1	يكونون	tense=1	join=0	mood=1
was being	aux.1	!03	tense=2	mood=2	auxkind=1
were being	aux.1	!03	tense=2	mood=2	auxkind=1
# "has been" is كان in its subject's person (كانت هنا منذ الاثنين).
has been	aux.8	!03	tense=2	mood=2	auxkind=1
# Of a state still going on ("has been ill for a week"): لا يزال (person 9).
+	aux.8	!09	tense=1	mood=2	auxkind=1
have been	aux.8	!03	tense=2	mood=2	auxkind=1
+	aux.8	!09	tense=1	mood=2	auxkind=1
had been	aux.8	!03	tense=2	mood=2	auxkind=1
am	aux.1	أكون	tense=1	mood=1
i am	aux.1	أنا	tense=1	mood=1
is to	aux.2	يجب أن
are to	aux.2	يجب أن
# Before a verb's participle "has" and "have" are the perfect: قد and the
# perfect (قد كتبت), "had" كان قد; the entry after each is "own" (لديه), taken
# before a noun. A run of entries stands in the sentence from its last line back.
has	aux.3	قد	tense=2	auxkind=2	f2=2
has	aux.8	!04	mood=1
have	aux.3	قد	tense=2	auxkind=2	f2=2
have	aux.8	!04	mood=1
had	aux.8	!03 قد	tense=2	auxkind=2	f2=2
had	aux.8	كان !04	tense=2	mood=1
# "has got" is "has" (لديه سيارة).
has got	aux.8	!04	mood=1
have got	aux.8	!04	mood=1
# "has not been" is لم يكن in its subject's person.
has not been	aux.6	لم !05	tense=2	mood=2	auxkind=1
have not been	aux.6	لم !05	tense=2	mood=2	auxkind=1
# "has no": ليس before the owner's form (ليس لديّ مال).
has no	aux.8	ليس !04	mood=1
have no	aux.8	ليس !04	mood=1
had no	aux.8	لم يكن !04	tense=2	mood=1
has none	aux.8	ليس !04 أي شيء	mood=1
have none	aux.8	ليس !04 أي شيء	mood=1
had none	aux.8	لم يكن !04 أي شيء	tense=2	mood=1
# "do not have": ليس before the owner's form, as "has no" (ليس لديّ أي مال).
do not have	aux.8	ليس !04	mood=1
does not have	aux.8	ليس !04	mood=1
did not have	aux.8	لم يكن !04	tense=2	mood=1
# "do not have to" is no need, not a lack (لا داعي أن تأتي).
do not have to	aux.8	لا داعي أَنْ	auxkind=2	mood=2
does not have to	aux.8	لا داعي أَنْ	auxkind=2	mood=2
having	aux.3	لديه
# "do", "does" and "did" before a verb are not written ("did" gives the verb its
# past form); the entry after each is the word as a verb of its own, which takes
# its subject's person form as "has" does (أفعل واجبي, فعلت عملها). A run of
# entries stands in the sentence from its last line back to its first.
do	aux.3	يفعل	join=3	auxkind=2	f2=1
do	aux.8	!06	own=verb
does	aux.3	يفعل	join=3	auxkind=2	f2=1
does	aux.8	!06	own=verb
did	aux.3	فعل	tense=2	join=3	auxkind=2	f2=1
did	aux.8	!07	tense=2	own=verb
# Kind 2, as "will": a phrasal verb may follow ("do not give up").
do not	aux.6	لا	auxkind=2
does not	aux.6	لا	auxkind=2
did not	aux.6	لم	tense=2	mood=3
# "did not do" + its object: لم and the jussive of فعل (لم يفعلوه).
did not do	aux.6	لم !0A	tense=2	mood=3	own=verb
# The perfect negated is لم and the jussive too (لم يأكلوا بعد: "They haven't eaten").
has not	aux.6	لم	tense=2	mood=3
have not	aux.6	لم	tense=2	mood=3
had not	aux.6	لم	tense=2	mood=3
was not	aux.6	لم !05	tense=2	mood=2	auxkind=1
were not	aux.6	لم !05	tense=2	mood=2	auxkind=1
we were not	aux.6	لم نكن	tense=2	mood=2	auxkind=1
not	r.1	لا
not to	aux.6	ألا
will not	aux.6	لن	mood=2
shall not	aux.6	لن	mood=2
+	aux.8	لا !13 أَنْ	auxkind=2	mood=2
+	aux.6	لا	auxkind=2
# The normaliser leaves "won't" and "shan't" whole: they are "will not".
won't	aux.6	لن	mood=2
shan't	aux.6	لن	mood=2
will	aux.8	سَ	join=1	auxkind=2
# A person's "shall" is a duty (يلتزم بأن يدفع, لا يجوز له أن); what a rule
# makes so is stated in the present, the verb alone (تسوى النزاعات, لا تتحمل).
shall	aux.8	سَ	join=1	auxkind=2
+	aux.8	!14 بِأَنْ	auxkind=2	mood=2
+	aux.8	سَ	join=3	auxkind=2
# "would" as "will" (سيأتي); "would like" is أراد in the person of its subject.
would	aux.8	سَ	join=1	auxkind=2
# After an unreal condition: لـ and the perfect (لسافرت).
+	aux.8	لَ	join=1	auxkind=2	tense=2
would not	aux.6	لن	mood=2
would like	aux.8	!08	mood=2	auxkind=2
would like to	aux.8	!08 أَنْ	mood=2	auxkind=2
# "can" and "could" take their subject's person from a person record ("!01",
# "!02"); a modal joins the verb after it with أن, which takes the subjunctive.
# Kind 2 as well, so that a phrasal verb may follow ("can wait for").
can	aux.8	!01 أَنْ	auxkind=2	mood=2
# Before a passive ("can be solved") what may be is impersonal: يمكن أن تُحلَّ.
+	aux.8	يمكن أَنْ	auxkind=2	mood=2
cannot	aux.8	لا !01 أَنْ	auxkind=2	mood=2
+	aux.8	لا يمكن أَنْ	auxkind=2	mood=2
# A message with no subject ("Cannot open the file.", "Could not save it.")
# says what cannot be done, not who cannot do it: لا يمكن and تعذر before the
# verb's noun (لا يمكن فتح الملف, تعذر حفظه).
+	aux.8	لا يمكن	auxkind=2
could	aux.8	!02 أَنْ	tense=2	mood=2
+	aux.8	يمكن أَنْ	auxkind=2	mood=2
# "could not": ما and the perfect (ما استطعت أن أنام), not "could" before a negated verb.
could not	aux.8	ما !02 أَنْ	tense=2	mood=2
+	aux.8	تعذر	tense=2
may	aux.8	قد
# A person's "may" before a verb of action grants what it says (يجوز لك أن
# تغادر); "may not" and "shall not" forbid it (لا يجوز له أن), "shall" binds
# its subject to it (المشتري يلتزم بأن يدفع). The transfer gives these senses
# only to a subject that is a person or party and a verb that is no state.
+	aux.8	!13 أَنْ	auxkind=2	mood=2
might	aux.8	قد
must	aux.8	يجب أَنْ	auxkind=2	mood=2
should	aux.8	ينبغي أَنْ	auxkind=2	mood=2
# A negated modal negates what it asks for ("must not" يجب ألا, "should not"
# لا ينبغي أن): never the modal with a "not" left over after its verb.
must not	aux.8	يجب ألا	auxkind=2	mood=2
should not	aux.8	لا ينبغي أَنْ	auxkind=2	mood=2
ought not to	aux.8	لا ينبغي أَنْ	auxkind=2	mood=2
ought to	aux.8	ينبغي أَنْ	auxkind=2	mood=2
ought	aux.8	ينبغي أَنْ	auxkind=2	mood=2
might not	aux.8	قد لا	auxkind=2
may not	aux.8	قد لا	auxkind=2
+	aux.8	لا !13 أَنْ	auxkind=2	mood=2
need not	aux.8	لا داعي أَنْ	auxkind=2	mood=2
# "have to" and "has to" oblige as "must" does (يجب أن تغادر); "had to" is
# what one was made to do (اضطررت إلى أن أغادر), where كان يجب أن would read as
# what one failed to do; without them there is no need (لا داعي أن), never a
# prohibition.
have to	aux.8	يجب أَنْ	auxkind=2	mood=2
has to	aux.8	يجب أَنْ	auxkind=2	mood=2
had to	aux.8	!15 إلى أَنْ	auxkind=2	mood=2
do not have to	aux.8	لا داعي أَنْ	auxkind=2	mood=2
does not have to	aux.8	لا داعي أَنْ	auxkind=2	mood=2
did not have to	aux.8	لم يكن من الضروري أَنْ	auxkind=2	mood=2
will have to	aux.8	سيكون من الضروري أَنْ	auxkind=2	mood=2
would have to	aux.8	سيكون من الضروري أَنْ	auxkind=2	mood=2
will not have to	aux.8	لن يكون من الضروري أَنْ	auxkind=2	mood=2
let	aux.9	دع
# "let" after its subject is the verb of its own ("She let me drive." تركتني
# أقود, "He lets us play." يتركنا نلعب).
# "let's" suggests what "we" do: لِـ and the jussive (لنبدأ), "let's not" لا
# and the jussive (لا نتجادل).
let's	aux.8	لِ	join=1	auxkind=2	mood=3
let's not	aux.6	لا	auxkind=2	mood=3
let	v.1	ترك	conj=a-u	vn=ترك	ap=تارك	pp=متروك	forms=let,let,letting,lets
please	aux.9	من فضلك	auxkind=2
continue	v.1	استمر	trans=2	conj=X-doubled	vn=استمرار	ap=مستمر	frame=1	forms=continued,continued,continuing
+	v.1	استمر في	kind=6	trans=1	conj=X-doubled	vn=استمرار	ap=مستمر	frame=1
# Question words and relatives.
who	D.1	اللواتي,الذين,التي,الذي	gi=43
# Asking, not relating ("Who came?", "I know who came."): the sense of sub-class '2'.
+	D.2	من
which	D.1	التي,الذي	gi=41
# Asking before its noun ("Which book did you read?" أي كتاب قرأت؟).
+	D.2	أي
# "whose" relates as "who" does, in its noun's gender and number (الطلاب الذين
# أسماؤهم).
whose	D.3	اللواتي,الذين,التي,الذي	gi=43
what	D.4	ماذا
where	r.2	أين
when	r.2	متى
# Opening a clause of a statement ("I was reading when he arrived.").
+	c8.0	عندما	f11=V
whensoever	r.2	متى ما
why	r.2	لماذا
how	r.2	كيف
this is how	r.2	هكذا
# "those who" speaks of people: what follows agrees as their plural (الذين يعملون).
those who	D.1	الذين	f3=3
hereunder	r.1	فيما يلي
# Adverbs.
very	r.1	جدا
yes	r.1	نعم
# Greetings and courtesies, each said as a whole.
thank you very much	r.1	شكرا جزيلا
good morning	r.1	صباح الخير
good evening	r.1	مساء الخير
good night	r.1	تصبح على خير
excuse me	r.1	عفوا
see you later	r.1	أراك لاحقا
happy birthday	r.1	عيد ميلاد سعيد
you are welcome	r.1	عفوا
good luck	r.1	حظا سعيدا
of course	r.1	بالطبع
congratulations	r.1	تهانينا
next door	r.1	في البيت المجاور
i am fine	r.1	أنا بخير
welcome to	r.1	مرحبا بكم في
hello	r.1	مرحبا
hi	r.1	مرحبا
good luck	r.1	حظا سعيدا
here	r.1	هنا
+	r.1	إلى هنا	f3=6
# Where something is, with no place after it ("It is dark outside."), and,
# after a verb of going or taking (feature 3 '6'), where to.
inside	r.1	في الداخل
+	r.1	إلى الداخل	f3=6
outside	r.1	في الخارج
+	r.1	إلى الخارج	f3=6
indoors	r.1	في الداخل
+	r.1	إلى الداخل	f3=6
outdoors	r.1	في الهواء الطلق
+	r.1	إلى الخارج	f3=6
abroad	r.1	في الخارج
+	r.1	إلى الخارج	f3=6
upstairs	r.1	في الطابق العلوي
+	r.1	إلى الطابق العلوي	f3=6
downstairs	r.1	في الطابق السفلي
+	r.1	إلى الطابق السفلي	f3=6
# Presenting something: ها and the pronoun of what is presented, not "here" and a
# copula; the senses are told apart by its agreement, feature 6 ('1' a masculine one
# or men, '2' a feminine one or things, '3' women, '4' two): ها هو البيت, ها هي تذكرتك, ها هم
# الأولاد.
here is	r.1	ها هو	f6=1
+	r.1	ها هي	f6=2
here are	r.1	ها هي	f6=2
+	r.1	ها هم	f6=1
+	r.1	ها هن	f6=3
+	r.1	ها هما	f6=4
there	r.1	هناك
+	r.1	إلى هناك	f3=6
# "there is no" stands, like "there is", before the noun it denies (لا يوجد كتب).
there is no	c8.0	لا يوجد	fs=2101103000000
there are no	c8.0	لا يوجد	fs=2101303000000
there is not	c8.0	لا يوجد	fs=2101103000000
there are not	c8.0	لا يوجد	fs=2101303000000
there is nothing	r.1	لا يوجد شيء
there is nobody	r.1	لا يوجد أحد
there was nothing	r.1	لم يكن هناك شيء
there was nobody	r.1	لم يكن هناك أحد
now	r.1	الآن
always	r.1	دائما
# "never" is an auxiliary, so that its verb stays in its chunk: the rules make
# it the negation that verb takes and put أبدا ("ever") at the clause's end
# (لا نشرب الشاي أبدا, لم أر البحر أبدا). Alone it is أبدا.
never	aux.6	لا	auxkind=2
# "ever" after a negation (and the أبدا that "never" leaves); in a question
# or a perfect any time before (هل قابلته من قبل؟), in a condition one day
# (إذا احتجت يوما), after a superlative at all (أفضل فيلم رأيته على الإطلاق).
ever	r.1	أبدا
+	r.1	من قبل
+	r.1	يوما
+	r.1	على الإطلاق
hardly ever	r.1	نادرا
today	r.1	اليوم
yesterday	r.1	أمس
tomorrow	r.1	غدا
# Times before and after now, each one adverb (الأسبوع القادم, not أسبوع تال).
tonight	r.1	الليلة
last night	r.1	الليلة الماضية
next week	r.1	الأسبوع القادم
last week	r.1	الأسبوع الماضي
this week	r.1	هذا الأسبوع
this month	r.1	هذا الشهر
this morning	r.1	هذا الصباح
this evening	r.1	هذا المساء
next month	r.1	الشهر القادم
last month	r.1	الشهر الماضي
next year	r.1	العام القادم
last year	r.1	العام الماضي
# The seasons and the weekend with "last", "next" or "this", each one adverb.
last spring	r.1	الربيع الماضي
next spring	r.1	الربيع القادم
this spring	r.1	هذا الربيع
last summer	r.1	الصيف الماضي
next summer	r.1	الصيف القادم
this summer	r.1	هذا الصيف
last autumn	r.1	الخريف الماضي
next autumn	r.1	الخريف القادم
this autumn	r.1	هذا الخريف
last winter	r.1	الشتاء الماضي
next winter	r.1	الشتاء القادم
this winter	r.1	هذا الشتاء
last weekend	r.1	في عطلة نهاية الأسبوع الماضية
next weekend	r.1	في عطلة نهاية الأسبوع القادمة
this weekend	r.1	في عطلة نهاية هذا الأسبوع
# A weekday with "last" or "next": that day of the week before or after this one.
last Monday	r.1	يوم الاثنين الماضي
next Monday	r.1	يوم الاثنين القادم
last Tuesday	r.1	يوم الثلاثاء الماضي
next Tuesday	r.1	يوم الثلاثاء القادم
last Wednesday	r.1	يوم الأربعاء الماضي
next Wednesday	r.1	يوم الأربعاء القادم
last Thursday	r.1	يوم الخميس الماضي
next Thursday	r.1	يوم الخميس القادم
last Friday	r.1	يوم الجمعة الماضي
next Friday	r.1	يوم الجمعة القادم
last Saturday	r.1	يوم السبت الماضي
next Saturday	r.1	يوم السبت القادم
last Sunday	r.1	يوم الأحد الماضي
next Sunday	r.1	يوم الأحد القادم
this year	r.1	هذا العام
also	r.1	أيضا
again	r.1	مرة أخرى
only	r.1	فقط
just	r.1	فقط
# Between the perfect and its verb ("has just gone" قد ذهب للتو).
+	r.1	للتو
still	r.1	لا يزال
already	r.1	بالفعل
often	r.1	غالبا
sometimes	r.1	أحيانا
together	r.1	معا
well	r.1	جيدا
a lot	r.1	كثيرا
at home	r.1	في البيت
at first	r.1	في البداية
for the first time	r.1	لأول مرة
so many	det.6	كثير من	join=2	kind=6
last	j.1	أخير
capital	n.1	عاصمة	pl=عواصم	g=f
record	n.1	سجل	pl=سجلات	g=m
+	n.1	رقم قياسي	pl=أرقام قياسية	g=m	kind=B
electronic	j.1	إلكتروني
northern	j.1	شمالي
central	j.1	مركزي
eastern	j.1	شرقي
southern	j.1	جنوبي
western	j.1	غربي
# Titles and name particles.
al	n.1	ال	pl=ال	plw=-
bin	n.1	بن	pl=بن	g=m	plw=-
ibn	n.1	ابن	pl=ابن	g=m	plw=-
pm	r.1	مساء
# Times of day: "o'clock" is written before its hour (الساعة العاشرة), and
# before an hour with "pm" or "am" (الساعة 3 مساء); "am" after an hour is
# the morning.
o'clock	r.1	الساعة
a.m.	r.1	صباحا
# A year after a preposition of time is written after عام (في عام 1950); the
# engine puts "yr." before it.
yr.	r.1	عام
prime minister	n.1	رئيس الوزراء	pl=رؤساء الوزراء	g=m	hum=yes	plw=-	kind=5
united states	C.2	الولايات المتحدة
united nations	C.2	الأمم المتحدة
UN	C.2	الأمم المتحدة
united kingdom	C.1	المملكة المتحدة
# Prefixes the prefix retry looks up as words: they are not written themselves.
pre	det.0	قبل	join=0
semi	det.0	شبه	join=0
un	det.0	غير	join=0
multi	det.0	متعدد	join=0
re	det.0	إعادة	join=0
non	det.0	غير	join=0
sub	det.0	فرعي	join=0
anti	det.0	مضاد	join=0
[grammar]
# Pronoun forms: type ('0' subject, '1' attached to the verb before it, '2'
# possessive: attached to the noun after it, '3' either), then each entry: kind
# ('2' free, '1' attached), gender, number, text. A pronoun's index stands where
# its code's count digit and flag byte are: its low hex digit is 0, 4, 8 or D,
# and its high digit the number of readings of its headword (lexc repeats the
# reading to match), 0 or 1 for a single one. A pronoun without an index reads
# index 16 (hex 10), so that record stays a subject's.
# "you" and "it" are subjects before a verb and attached after one ("I see you",
# "He read it"), so their records have type '1'; every index of one or two
# readings is taken, so "it" stands at 64 (hex 40) and lexc gives it four;
# "her" (sub-class '2': the word after it decides) has one of type '3'. Indexes 41-43 are the relatives'.
pronoun	0	0	211أنا	111ني
pronoun	4	1	211أنت	111ك
pronoun	8	1	111ه	211ه
pronoun	13	0	221هي	121ها
pronoun	16	0	211هو	111ه
pronoun	20	0	213نحن	113نا
pronoun	24	0	213هم	113هم
pronoun	29	3	121ها	221ها
pronoun	32	1	111ني	211ني
pronoun	36	1	113نا	213نا
pronoun	45	1	113هم	213هم
pronoun	40	2	111ه	211ه
pronoun	48	2	111ي	211ي
pronoun	52	2	111ك	211ك
pronoun	56	2	113نا	213نا
pronoun	61	2	113هم	213هم
pronoun	64	1	211هو	111ه
# Person forms of the auxiliaries' '!' codes: six texts per person (first,
# second, third), each keyed gender and number (singular, dual, plural).
person	3	11كنتُ	21كنتُ	12كنّا	22كنّا	13كنّا	23كنّا	11كنتَ	21كنتِ	12كنتما	22كنتما	13كنتم	23كنتنّ	11كان	21كانت	12كانا	22كانتا	13كانوا	23كنّ
person	4	11لديّ	21لديّ	12لدينا	22لدينا	13لدينا	23لدينا	11لديكَ	21لديكِ	12لديكما	22لديكما	13لديكم	23لديكنّ	11لديه	21لديها	12لديهما	22لديهما	13لديهم	23لديهنّ
# The person forms of "do" (imperfect) and "did" (perfect) as verbs of their own: فعل يفعل.
person	6	11أفعل	21أفعل	12نفعل	22نفعل	13نفعل	23نفعل	11تفعل	21تفعلين	12تفعلان	22تفعلان	13تفعلون	23تفعلن	11يفعل	21تفعل	12يفعلان	22تفعلان	13يفعلون	23يفعلن
person	7	11فعلت	21فعلت	12فعلنا	22فعلنا	13فعلنا	23فعلنا	11فعلت	21فعلت	12فعلتما	22فعلتما	13فعلتم	23فعلتن	11فعل	21فعلت	12فعلا	22فعلتا	13فعلوا	23فعلن
# After "did not" the verb of its own is the jussive (لم يفعلوه).
person	10	11أفعل	21أفعل	12نفعل	22نفعل	13نفعل	23نفعل	11تفعل	21تفعلي	12تفعلا	22تفعلا	13تفعلوا	23تفعلن	11يفعل	21تفعل	12يفعلا	22تفعلا	13يفعلوا	23يفعلن
person	5	11أكن	21أكن	12نكن	22نكن	13نكن	23نكن	11تكن	21تكوني	12تكونا	22تكونا	13تكونوا	23تكنّ	11يكن	21تكن	12يكونا	22تكونا	13يكونوا	23يكنّ
# The imperfect of كان, for "be" after "will" and the modals (سأكون, ستكون الساعة العاشرة).
person	15	11أكون	21أكون	12نكون	22نكون	13نكون	23نكون	11تكون	21تكونين	12تكونان	22تكونان	13تكونون	23تكنّ	11يكون	21تكون	12يكونان	22تكونان	13يكونون	23يكنّ
# Its subjunctive, for "be" after a modal or "want to" (يجب أن يكونوا).
person	41	11أكون	21أكون	12نكون	22نكون	13نكون	23نكون	11تكون	21تكوني	12تكونا	22تكونا	13تكونوا	23تكنّ	11يكون	21تكون	12يكونا	22تكونا	13يكونوا	23يكنّ
# يجوز لـ "may" of a person, for a permission and after لا a prohibition
# (يجوز لك أن تغادر, لا يجوز لهم أن يغادروا).
person	19	11يجوز لي	21يجوز لي	12يجوز لنا	22يجوز لنا	13يجوز لنا	23يجوز لنا	11يجوز لكَ	21يجوز لكِ	12يجوز لكما	22يجوز لكما	13يجوز لكم	23يجوز لكنّ	11يجوز له	21يجوز لها	12يجوز لهما	22يجوز لهما	13يجوز لها+يجوز لهم	23يجوز لها+يجوز لهنّ
# يلتزم "shall" of a party: its duty (يلتزم المشتري بأن يدفع).
person	20	11ألتزم	21ألتزم	12نلتزم	22نلتزم	13نلتزم	23نلتزم	11تلتزم	21تلتزمين	12تلتزمان	22تلتزمان	13تلتزمون	23تلتزمن	11يلتزم	21تلتزم	12يلتزمان	22تلتزمان	13تلتزم+يلتزمون	23تلتزم+يلتزمن
# اضطر "had to": what one was made to do (اضطروا إلى أن ينتظروا).
person	21	11اضطررتُ	21اضطررتُ	12اضطررنا	22اضطررنا	13اضطررنا	23اضطررنا	11اضطررتَ	21اضطررتِ	12اضطررتما	22اضطررتما	13اضطررتم	23اضطررتنّ	11اضطر	21اضطرت	12اضطرا	22اضطرتا	13اضطرت+اضطروا	23اضطرت+اضطررن
# لا يزال "is still": the forms of "has been" of a state going on.
person	9	11لا أزال	21لا أزال	12لا نزال	22لا نزال	13لا نزال	23لا نزال	11لا تزال	21لا تزالين	12لا تزالان	22لا تزالان	13لا تزالون	23لا تزلن	11لا يزال	21لا تزال	12لا يزالان	22لا تزالان	13لا تزال+لا يزالون	23لا تزال+لا يزلن
person	8	11أريد	21أريد	12نريد	22نريد	13نريد	23نريد	11تريد	21تريدين	12تريدان	22تريدان	13تريدون	23تردن	11يريد	21تريد	12يريدان	22تريدان	13يريدون	23يردن
# Relatives: one text an entry, keyed gender and number (singular, dual, plural).
inflection	43	1	11الذي	21التي	12اللذان	22اللتان	13الذين	23اللواتي
inflection	41	1	11الذي	21التي	12اللذان	22اللتان	13الذين	23اللواتي
inflection	42	1	11الذي	21التي	12اللذان	22اللتان	13الذين	23اللواتي
# The person forms of "can" (imperfect) and "could" (perfect) of استطاع: six
# texts a person (first, second, third), keyed gender and number.
person	1	11أَسْتَطِيعُ	21أَسْتَطِيعُ	12نَسْتَطِيعُ	22نَسْتَطِيعُ	13نَسْتَطِيعُ	23نَسْتَطِيعُ	11تَسْتَطِيعُ	21تَسْتَطِيعِينَ	12تَسْتَطِيعَانِ	22تَسْتَطِيعَانِ	13تَسْتَطِيعُونَ	23تَسْتَطِعْنَ	11يَسْتَطِيعُ	21تَسْتَطِيعُ	12يَسْتَطِيعَانِ	22تَسْتَطِيعَانِ	13يَسْتَطِيعُونَ	23يَسْتَطِعْنَ
person	2	11اِسْتَطَعْتُ	21اِسْتَطَعْتُ	12اِسْتَطَعْنَا	22اِسْتَطَعْنَا	13اِسْتَطَعْنَا	23اِسْتَطَعْنَا	11اِسْتَطَعْتَ	21اِسْتَطَعْتِ	12اِسْتَطَعْتُمَا	22اِسْتَطَعْتُمَا	13اِسْتَطَعْتُمْ	23اِسْتَطَعْتُنَّ	11اِسْتَطَاعَ	21اِسْتَطَاعَتْ	12اِسْتَطَاعَا	22اِسْتَطَاعَتَا	13اِسْتَطَاعُوا	23اِسْتَطَعْنَ
[entries]
# Words frequent in licence texts.
as	p.0	ك	join=1
# Before a clause it gives the reason or the time of what is said (إذ كانت
# السماء تمطر), never ك joined to a verb.
+	c8.0	إذ
than	p.0	من
above	p.0	فوق
# Under a place or a level (تحت الجسر, تحت الصفر); at the end of its clause the
# place or the text under the reader's eye (في الأسفل).
below	p.0	تحت
below	r.1	في الأسفل
except	p.0	باستثناء
then	r.1	ثم
otherwise	r.1	وإلا
later	r.1	لاحقا
verbatim	r.1	حرفيا
more	r.1	أكثر
