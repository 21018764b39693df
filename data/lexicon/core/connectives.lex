# Connectives and the reflexive pronouns. A conjunction whose Arabic ends in أنّ
# (مع أنّ, في حين أنّ) takes the subject pronoun of its clause as a suffix, as
# لأنّ does (مع أنه كان متعبا); one in أنْ puts its verb in the subjunctive.
[entries]
although	c8.0	مع أنّ
though	c8.0	مع أنّ
whereas	c8.0	في حين أنّ
# Before an -ing form with no subject the time of the act (أثناء تناول الدواء),
# before a clause its conjunction (بينما).
while	p.0	أثناء
+	c8.0	بينما
whilst	p.0	أثناء
+	c8.0	بينما
unless	c8.0	ما لم	mood=jussive
# Adverbs that join a sentence to the one before.
however	r.1	ومع ذلك
thus	r.1	وبالتالي
despite	p.0	على الرغم من
upon	p.0	عند
towards	p.0	نحو
unto	p.0	إلى
toward	p.0	نحو
per	p.0	لكل
via	p.0	عبر
regarding	p.0	بخصوص
concerning	p.0	بشأن
including	p.0	بما في ذلك
excluding	p.0	باستثناء
within	p.0	ضمن
+	p.0	خلال	f3=3
throughout	p.0	طوال
beyond	p.0	خارج
+	p.0	أكثر من	f3=3
amid	p.0	وسط
amidst	p.0	وسط
versus	p.0	مقابل
# The abbreviations of running text, their full stop taken off by the engine.
vs	p.0	مقابل
etc	r.1	إلخ
approx	r.1	تقريبا
unlike	p.0	على عكس
upon request	r.1	عند الطلب
upon arrival	r.1	عند الوصول
upon receipt of	p.0	عند استلام
once upon a time	r.1	كان يا ما كان
# The reflexive pronouns: the object or the complement of a preposition that
# is its own subject (آذت نفسها, يتحدث إلى نفسه), without the article; their
# text ends in its pronoun, so they take no case ending (sub-class X).
myself	n.X	نفسي	kind=1
yourself	n.X	نفسك	kind=1
himself	n.X	نفسه	kind=1
herself	n.X	نفسها	kind=1
ourselves	n.X	أنفسنا	kind=1
yourselves	n.X	أنفسكم	kind=1
itself	n.X	نفسه	kind=1
themselves	n.X	أنفسهم	kind=1
