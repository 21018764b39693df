# Ordinals and days of the week (numbers and months are in ../numbers.lex). An
# ordinal is of the order theme (O): the noun it counts takes its sense of that
# theme (the twelfth floor: الطابق الثاني عشر).
[entries]
first	j.1	أولى,أول	type=two	theme=O
first	r.1	أولا
second	j.1	ثانيات,ثانية,ثانٍ,ثانون	type=three	theme=O
third	j.1	ثالث	theme=O
fourth	j.1	رابع	theme=O
fifth	j.1	خامس	theme=O
sixth	j.1	سادس	theme=O
seventh	j.1	سابع	theme=O
eighth	j.1	ثامن	theme=O
ninth	j.1	تاسع	theme=O
tenth	j.1	عاشر	theme=O
eleventh	j.1	حادية عشرة,حادي عشر	type=two	theme=O
twelfth	j.1	ثانية عشرة,ثاني عشر	type=two	theme=O
thirteenth	j.1	ثالثة عشرة,ثالث عشر	type=two	theme=O
fourteenth	j.1	رابعة عشرة,رابع عشر	type=two	theme=O
fifteenth	j.1	خامسة عشرة,خامس عشر	type=two	theme=O
sixteenth	j.1	سادسة عشرة,سادس عشر	type=two	theme=O
seventeenth	j.1	سابعة عشرة,سابع عشر	type=two	theme=O
eighteenth	j.1	ثامنة عشرة,ثامن عشر	type=two	theme=O
nineteenth	j.1	تاسعة عشرة,تاسع عشر	type=two	theme=O
twentieth	j.1	عشرون	type=invariable	theme=O
# The fractions ("a fifth of the class" خمس الصف); "third" is in nouns_ranked.lex.
fifth	n.1	خمس	pl=أخماس	g=m	nkind=fraction
sixth	n.1	سدس	pl=أسداس	g=m	nkind=fraction
seventh	n.1	سبع	pl=أسباع	g=m	nkind=fraction
eighth	n.1	ثمن	pl=أثمان	g=m	nkind=fraction
ninth	n.1	تسع	pl=أتساع	g=m	nkind=fraction
tenth	n.1	عشر	pl=أعشار	g=m	nkind=fraction
Monday	n.2	الاثنين	pl=الاثنين	plw=-
Tuesday	n.2	الثلاثاء	pl=الثلاثاء	plw=-
Wednesday	n.2	الأربعاء	pl=الأربعاء	plw=-
Thursday	n.2	الخميس	pl=الخميس	plw=-
Friday	n.2	الجمعة	pl=الجمعة	plw=-
Saturday	n.2	السبت	pl=السبت	plw=-
Sunday	n.2	الأحد	pl=الأحد	plw=-
# "on" before a day is the day's adverb of time (يوم الاثنين), not the place
# preposition على.
on Monday	r.1	يوم الاثنين
on Tuesday	r.1	يوم الثلاثاء
on Wednesday	r.1	يوم الأربعاء
on Thursday	r.1	يوم الخميس
on Friday	r.1	يوم الجمعة
on Saturday	r.1	يوم السبت
on Sunday	r.1	يوم الأحد
# "on" before a day in the plural is every such day (أيام الجمعة).
on Mondays	r.1	أيام الاثنين
on Tuesdays	r.1	أيام الثلاثاء
on Wednesdays	r.1	أيام الأربعاء
on Thursdays	r.1	أيام الخميس
on Fridays	r.1	أيام الجمعة
on Saturdays	r.1	أيام السبت
on Sundays	r.1	أيام الأحد
# Seasons and parts of the day after a preposition take the article in
# Arabic (في الشتاء); a few are adverbs of their own (ليلا, ظهرا).
in winter	r.1	في الشتاء
in summer	r.1	في الصيف
in spring	r.1	في الربيع
in autumn	r.1	في الخريف
in fall	r.1	في الخريف
in the fall	r.1	في الخريف
during winter	r.1	خلال الشتاء
during summer	r.1	خلال الصيف
in the afternoon	r.1	بعد الظهر
this afternoon	r.1	بعد ظهر اليوم
in the night	r.1	في الليل
at night	r.1	ليلا
at noon	r.1	ظهرا
at midnight	r.1	في منتصف الليل
at dawn	r.1	عند الفجر
at sunset	r.1	عند الغروب
