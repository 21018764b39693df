# Verb phrases and the question words and languages their sentences need.
[entries]
# Languages are nouns that hold their article (kind 1), feminine (تُدرَّس
# الفرنسية); before a noun the adjective of the same word stays ("French food").
French	n.1	الفرنسية	pl=الفرنسية	g=f	kind=1	plw=-
English	n.1	الإنجليزية	pl=الإنجليزية	g=f	kind=1	plw=-
Arabic	n.1	العربية	pl=العربية	g=f	kind=1	plw=-
# Asking words of their own. "how many" counts as a number of eleven and up
# does, with an accusative singular (كم كتابا لديك؟).
how many	num.C	كم	fs=2100000000000
# A condition of its own: "If I were you, I would go." لو كنت مكانك لذهبت.
if i were you	c8.1	لو كنت مكانك
# An age is said with a verb in the person of whose age it is (ابني يبلغ من
# العمر 12 سنة); the engine writes it in place of "is ... years old".
be aged	v.1	بلغ من العمر	conj=a-u	vn=بلوغ	forms=was aged,been aged,being aged,is aged
# The age at which something happened (توفي في سن الثمانين), and the age of
# a noun ("a man aged 40" رجل بعمر 40 سنة).
at the age of	p.0	في سن
at age	p.0	بعمر
# The weather's verbs: the sky rains (السماء تمطر), and the progressive of
# "it" is said of the sky as a whole.
rain	v.1	أمطر	conj=IV	vn=إمطار
snow	v.1	أثلج	conj=IV	vn=إثلاج
it is raining	c8.0	السماء تمطر	fs=2102103000000
it was raining	c8.0	كانت السماء تمطر	fs=2102103000000
it is snowing	c8.0	السماء تثلج	fs=2102103000000
it was snowing	c8.0	كانت السماء تثلج	fs=2102103000000
# The time has come: "It is time to go." حان الوقت للذهاب.
it is time	c8.0	حان الوقت	fs=2101103000000
