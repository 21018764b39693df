# The words the engine's rules compare by name: each must have an entry (of the
# class the rule expects, where given), and none a bulk reading. The build fails
# naming a missing one.
[closed]
that	j
no	det.6
a	det
an	det
the	det
to	p
to	aux
of	p
after	p
is	aux
are	aux
it	pro
and	p.6
very	r
who	rel
those	j
me	pro
please	aux
do not	aux
let	aux
about	p
past	p
will	aux
so	r
i am	aux
having	aux
march
this	j
may	aux
like	p
we	pro
he	pro
she	pro
united states	C
or	p.5
such	det
capital	n
till	p
those who	rel
million
billion
following	p
some	det
was	aux
were	aux
bin	n
ibn	n
what	rel
his	pro
they	pro
out of	p
nobody	A.1
nothing	A.1
father	n
brother	n
from	p
these	j
I	pro
pm
yr.	r
prime minister	n
many	det
still	r
is to	aux
are to	aux
state	n
language	n
you	pro
us	pro
in	p
twenty	num
few	det
only	r
which	rel
her	pro
their	pro
northern	j
central	j
eastern	j
southern	j
western	j
whose	rel
whensoever	r
this is how	r
where	r
hereunder	r
entire	j
people	n
my	pro
not
can	aux
cannot
shall	aux
until	p
just	r
three	num
a lot	r
so many	det
record	n
electronic	j
do	aux
whether	c8
before	p
united nations	C
united kingdom	C
on	p
for	p
with	p
have	aux
had	aux
has	aux
last	j
one	num
two	num
both	num
both of	num
several	det
continue	v
most	det
more	r
him	pro
mr	n
if	c8
Ali	A
mrs	n
al	n
per-cent	n
percent	n
once	r
twice	r
thrice	r
per	p
per cent	n
not to
pre	det
semi	det
un	det
multi	det
re	det
non	det
sub	det
anti	det
never	aux.6
ever	r
any	det.6
did not	aux.6
do not	aux.6
cannot	aux
neither	r
nor	c8
# The passive, the perfect and the phrases of verbs.
be	aux
been	aux
am	aux
has been	aux
have been	aux
had been	aux
is being	aux
are being	aux
was being	aux
were being	aux
could	aux
by	p
since	p
going	v
used	v
[absent]
# Abbreviations of "billion" and "million" that the number rules must not find.
bn
bln
[order]
# The preposition before the infinitive marker; the adjective reading of "that" first.
to	p.*	aux.4
that	j.F	D.*
