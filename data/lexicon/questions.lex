# Questions asked with "do", "does" and "did". The auxiliary has no word of its
# own in Arabic: a yes-no question opens with هل, a question word stands alone.
[entries]
do *	aux.0	هل *	gap
does *	aux.0	هل *	gap
where do *	aux.0	أين *	gap
where does *	aux.0	أين *	gap
what do *	aux.0	ماذا *	gap
what does *	aux.0	ماذا *	gap
why do *	aux.0	لماذا *	gap
why does *	aux.0	لماذا *	gap
how do *	aux.0	كيف *	gap
how does *	aux.0	كيف *	gap
when do *	aux.0	متى *	gap
when does *	aux.0	متى *	gap
# Asked with "will" or "would", the verb of the gap takes the future's mood
# (mood 4: هل سيأتون غدا؟); "Shall I ...?" and "Shall we ...?" offer or
# suggest, in the present (هل أفتح النافذة؟, هل نذهب؟); with "did", "have",
# "has" or "had" it is in the perfect (tense 2: هل رأيته؟, هل وصلوا؟).
will *	aux.0	هل *	gap	mood=4
would *	aux.0	هل *	gap	mood=4
shall *	aux.0	هل *	gap
did *	aux.0	هل *	gap	tense=2
have *	aux.0	هل *	gap	tense=2
has *	aux.0	هل *	gap	tense=2
had *	aux.0	هل *	gap	tense=2
# Asked with "can" or "could", the question is whether it may be: هل يمكن أن and
# the rest in its own subject's person ("Can you help me?" هل يمكن أن تساعدني؟).
can *	aux.0	هل يمكن أن *	gap	mood=2
could *	aux.0	هل يمكن أن *	gap	mood=2
what can *	aux.0	ماذا يمكن أن *	gap	mood=2
where can *	aux.0	أين يمكن أن *	gap	mood=2
how can *	aux.0	كيف يمكن أن *	gap	mood=2
# Asking to be given something: هل يمكنني الحصول على.
could i have *	aux.0	هل يمكنني الحصول على *	gap
can i have *	aux.0	هل يمكنني الحصول على *	gap
may i have *	aux.0	هل يمكنني الحصول على *	gap
# The asking words that are phrases of their own, each with the Arabic
# question it asks: a distance, a price, a length of time, an hour, which one.
# Feature 2 '3': the gap's noun is the second of a construct, in the genitive.
how far is *	aux.0	كم !11 *	gap
how far are *	aux.0	كم !11 *	gap
how much is *	aux.0	بكم *	gap
how much are *	aux.0	بكم *	gap
how much does it cost	aux.0	كم يكلف
how much do they cost	aux.0	كم تكلف
how long is *	aux.0	كم مدة *	gap	f2=3
how long are *	aux.0	كم مدة *	gap	f2=3
how long does it take	aux.0	كم يستغرق من الوقت
what time is *	aux.0	متى *	gap
what time do *	aux.0	متى *	gap
what time does *	aux.0	متى *	gap
what time did *	aux.0	متى *	gap
which is *	aux.0	ما هو *	gap
which are *	aux.0	ما هي *	gap
# "whose" asking who owns: لمن, the demonstrative in the gender of the noun
# after "whose" (the entry says its number), and the noun (لمن هذه السيارة؟).
# The gap is that noun (f7=N): "books" or "pens" there is never a verb. "it"
# and "they" point at the thing as "this" and "these" do (لمن هذا الهاتف؟).
whose * is this	aux.0	لمن !0B *	gap	f7=N
whose * is that	aux.0	لمن !0C *	gap	f7=N
whose * is it	aux.0	لمن !0B *	gap	f7=N
whose * are these	aux.0	لمن !0D *	gap	f7=N
whose * are those	aux.0	لمن !0E *	gap	f7=N
whose * are they	aux.0	لمن !0D *	gap	f7=N
whose is this	aux.0	لمن هذا
whose is that	aux.0	لمن ذلك
whose are these	aux.0	لمن هذه
whose are those	aux.0	لمن تلك
[grammar]
# The demonstratives of the "whose" questions, the same for every person and
# number: "this" and "that" in the noun's gender, "these" and "those" of
# things the feminine singular, of people هؤلاء and أولئك.
person	11	11هذا	21هذه	12هذا	22هذه	13هذا	23هذه	11هذا	21هذه	12هذا	22هذه	13هذا	23هذه	11هذا	21هذه	12هذا	22هذه	13هذا	23هذه
person	12	11ذلك	21تلك	12ذلك	22تلك	13ذلك	23تلك	11ذلك	21تلك	12ذلك	22تلك	13ذلك	23تلك	11ذلك	21تلك	12ذلك	22تلك	13ذلك	23تلك
person	13	11هذه+هؤلاء	21هذه+هؤلاء	12هذه+هؤلاء	22هذه+هؤلاء	13هذه+هؤلاء	23هذه+هؤلاء	11هذه+هؤلاء	21هذه+هؤلاء	12هذه+هؤلاء	22هذه+هؤلاء	13هذه+هؤلاء	23هذه+هؤلاء	11هذه+هؤلاء	21هذه+هؤلاء	12هذه+هؤلاء	22هذه+هؤلاء	13هذه+هؤلاء	23هذه+هؤلاء
person	14	11تلك+أولئك	21تلك+أولئك	12تلك+أولئك	22تلك+أولئك	13تلك+أولئك	23تلك+أولئك	11تلك+أولئك	21تلك+أولئك	12تلك+أولئك	22تلك+أولئك	13تلك+أولئك	23تلك+أولئك	11تلك+أولئك	21تلك+أولئك	12تلك+أولئك	22تلك+أولئك	13تلك+أولئك	23تلك+أولئك
# "How far is ...?": يبعد in the gender of the place asked about (كم تبعد المحطة؟, كم يبعد
# المطار؟); a plural is "not human+human", as the nouns give their number.
person	17	11أبعد	21أبعد	12نبعد	22نبعد	13نبعد	23نبعد	11تبعد	21تبعدين	12تبعدان	22تبعدان	13تبعدون	23تبعدن	11يبعد	21تبعد	12يبعدان	22تبعدان	13يبعد+يبعدون	23تبعد+يبعدن
