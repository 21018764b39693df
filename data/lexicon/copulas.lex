# Sentences with "is", "are" and "am" whose Arabic has no verb. A pronoun and
# its copula are one class-8 entry written as the free pronoun ("she is" هي);
# its features 3 to 6 (gender, number, kind, person) are the agreement of the
# words after it (هي طويلة, هم طويلون).
#
# Yes-no and wh-questions: a question entry (aux.0) matches only in a sentence
# that ends with '?'; its gap is translated as a sentence of its own and put
# where the '*' stands. Arabic asks a yes-no question with هل, and a nominal
# sentence keeps its subject pronoun, which a gap of its own would leave to a
# verb that is not there: so the pronoun questions are entries of their own.
# The wh-words come with their "is" and "are", or "is *" would put هل after them;
# after "which" and its noun no question entry matches (أي سيارة لك؟); "whose" has
# entries of its own (questions.lex).
# Each of "is *" and "are *" has an entry of kind 1 too: a word of the gap that is
# an adjective and a verb is then read as the adjective (هل الباب مفتوح؟).
[entries]
is *	aux.0	هل *	gap
is *	aux.0	هل *	gap	auxkind=1
are *	aux.0	هل *	gap
are *	aux.0	هل *	gap	auxkind=1
am I *	aux.0	هل أنا *	gap
is it *	aux.0	هل هو *	gap
is he *	aux.0	هل هو *	gap
is she *	aux.0	هل هي *	gap
are you *	aux.0	هل أنت *	gap
are we *	aux.0	هل نحن *	gap
are they *	aux.0	هل هم *	gap
where is *	aux.0	أين *	gap
where are *	aux.0	أين *	gap
what is *	aux.0	ما *	gap
what are *	aux.0	ما *	gap
who is *	aux.0	من *	gap
who are *	aux.0	من *	gap
why is *	aux.0	لماذا *	gap
why are *	aux.0	لماذا *	gap
why is it *	aux.0	لماذا هو *	gap
why is he *	aux.0	لماذا هو *	gap
why is she *	aux.0	لماذا هي *	gap
why are they *	aux.0	لماذا هم *	gap
why are we *	aux.0	لماذا نحن *	gap
why are you *	aux.0	لماذا أنت *	gap
why am I *	aux.0	لماذا أنا *	gap
how is *	aux.0	كيف *	gap
how are *	aux.0	كيف *	gap
when is *	aux.0	متى *	gap
who is he	aux.0	من هو
who is she	aux.0	من هي
where is it	aux.0	أين هو
where is he	aux.0	أين هو
where is she	aux.0	أين هي
what is it	aux.0	ما هو
how are you	aux.0	كيف حالك
what time is it	aux.0	كم الساعة
how old are you	aux.0	كم عمرك
how old is he	aux.0	كم عمره
how old is she	aux.0	كم عمرها
how old is *	aux.0	كم عمر *	gap	f2=3
# Negated, the copula is ليس in the person of its subject (person record 16;
# a pronoun and its copula name their form), and what it says of the subject
# takes the accusative (mood '2').
is not	aux.6	!10	mood=2
are not	aux.6	!10	mood=2
he is not	aux.6	هو ليس	mood=2
she is not	aux.6	هي ليست	mood=2
it is not	aux.6	هو ليس	mood=2
we are not	aux.6	نحن لسنا	mood=2
they are not	aux.6	هم ليسوا	mood=2
you are not	aux.6	أنت لست	mood=2
I am not	aux.6	أنا لست	mood=2
# The copulas with their pronoun; before a clock time "it is" is إنها (its
# sense of feature 3 '4': إنها الساعة العاشرة).
he is	c8.0	هو	fs=2101103000000
she is	c8.0	هي	fs=2102103000000
it is	c8.0	هو	fs=2101103000000
+	c8.0	إنها	fs=2104103000000
# "this is" presents the noun after it, in its gender (f11=G): هذه زيارتي
# الأولى, هذه مشكلة; هذا كتابي.
this is	c8.0	هذا,هذه	fs=2101103000000	f11=G
there is	c8.0	هناك	fs=2101103000000
there are	c8.0	هناك	fs=2101303000000
we are	c8.0	نحن	fs=2101311000000
they are	c8.0	هم	fs=2101313000000
you are	c8.0	أنت	fs=2101102000000
[grammar]
# The forms of ليس: six a person (first, second, third), each opening with
# its gender and number keys; a plural's form is "not human+human" (الكتب
# ليست, الأولاد ليسوا).
person	16	11لست	12لسنا	13لسنا	21لست	22لسنا	23لسنا	11لست	12لستما	13لستم	21لست	22لستما	23لستن	11ليس	12ليسا	13ليست+ليسوا	21ليست	22ليستا	23ليست+لسن
