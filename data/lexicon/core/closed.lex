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
after
is	aux
are	aux
it	pro
and	p.6
very	r
who	rel
those
me	pro
please
do not	aux
let
about
past
will	aux
so
i am
having
march
this
may
like
we	pro
he	pro
she	pro
united states
or	p.5
such
capital
till
those who
million
billion
following
some
was	aux
were	aux
bin
ibn
what
his	pro
they	pro
out of
nobody	A.1
nothing	A.1
father	n
brother	n
from	p
these
I	pro
pm
prime minister
many
still
is to
are to
state
language
you	pro
us	pro
in	p
twenty	num
few
only
which
her	pro
their	pro
northern
central
eastern
southern
western
whose
whensoever
this is how
where
hereunder
entire
people
my	pro
not
can
cannot
shall
until
just
three	num
a lot
so many
record
electronic
do
whether
before
united nations
united kingdom
on	p
for	p
with	p
have
had
has
last
one	num
two	num
both	num
both of	num
several
continue
most
him	pro
mr
if
Ali	A
mrs
al
per-cent
not to
pre
semi
un
multi
re
non
sub
anti
never	aux.6
ever	r
any	det.6
did not	aux.6
do not	aux.6
cannot	aux
neither	r
nor	c8
[absent]
# Abbreviations of "billion" and "million" that the number rules must not find.
bn
bln
[order]
# The preposition before the infinitive marker; the adjective reading of "that" first.
to	p.*	aux.4
that	j.F	D.*
