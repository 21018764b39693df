# A sample source with every section the compiler knows.
[info]
Sample dictionary
قاموس

[settings]
poolAdjust	3
[pool]
2223001000000
[strings]
الأحد
[verb-patterns]
يكت	02
ي	01
[general.dat]
went	go
give up	give
give in	yield
[mit]
2	01	كتابة	مكتوب
[wit]
في ال	بال
[bit]
zoo	zoos
Can not	cannot
[hit]
 ,	،
[entries]
apple	n.1	تفاحة
the	det.8	ال
+	n.1	أداة
# Gap entries: the gap kinds of class '8' sub-classes and of a verb's feature 6,
# class-'9' phrase and question entries, and a longer sibling that sorts before
# the entry whose match walks back to it.
about * percent	c8.0	حوالي * بالمئة	gap
at * o'clock	c8.H	في الساعة *	gap
take * into account	v.1	يأخذ * في الحسبان	gap	fs=2100004000000
take * fully into account	v.1	يأخذ * تماما في الحسبان	gap	fs=2100004000000
both * too	aux.1	كلاهما *	gap
what is *	aux.0	ما هو *	gap
# Phrasal verbs with the features the acceptance test reads (F[2] to F[5], F[7], F[8], F[11]).
hand over	v.1	يسلم	fs=210031061001
look after	v.1	يعتني	fs=210041000000
