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
