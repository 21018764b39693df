# The apostrophe contractions that the normaliser writes out before a paragraph
# is cut into sentences: before the apostrophe, after it, the replacement. An
# after-text that begins with 't' takes the letter before the apostrophe too
# ("don't" -> "do not"). "can't" is in the engine's own list ("cannot"); "won't"
# and "shan't" stay for the word lookup, which knows their verbs.
[contractions]
don	t	not
doesn	t	not
didn	t	not
isn	t	not
aren	t	not
wasn	t	not
weren	t	not
hasn	t	not
haven	t	not
hadn	t	not
couldn	t	not
wouldn	t	not
shouldn	t	not
mustn	t	not
needn	t	not
mightn	t	not
I	m	am
you	re	are
we	re	are
they	re	are
I	ve	have
you	ve	have
we	ve	have
they	ve	have
could	ve	have
would	ve	have
should	ve	have
might	ve	have
must	ve	have
I	ll	will
you	ll	will
he	ll	will
she	ll	will
it	ll	will
we	ll	will
they	ll	will
that	ll	will
there	ll	will
# Any other word of letters before 'll, 're or 've ("the book'll", "the men're");
# the named rows above are tried first.
*	ll	will
*	re	are
*	ve	have
