# Senses of the common words chosen by the words around them. A verb and its
# object noun that Arabic says with another verb (feature 12 '1', as in
# phrasal.lex): the verb takes that sense of its own entry when the noun
# follows ("She saved a lot of money." ادخرت كثيرا من المال, "He passed the
# exam." نجح في الامتحان). Floors by their number are the storeys of a building
# (في الطابق الرابع), not its floor (الأرضية). A verb whose past and
# participle are one English word ("made") holds at most four senses, so "make
# a decision" is a phrase of its own.
[entries]
make a decision	v.1	اتخذ قرارا	conj=VIII-assimilated	vn=اتخاذ	forms=made a decision,made a decision,making a decision,makes a decision
save money	v.1	ادخر مال	f12=1
save time	v.1	وفر وقت	f12=1
save energy	v.1	وفر طاقة	f12=1
pass exam	v.1	نجح في امتحان	f12=1
pass test	v.1	نجح في اختبار	f12=1
lose match	v.1	خسر مباراة	f12=1
lose game	v.1	خسر مباراة	f12=1
lose war	v.1	خسر حرب	f12=1
lose election	v.1	خسر انتخابات	f12=1
hold meeting	v.1	عقد اجتماع	f12=1
hold conference	v.1	عقد مؤتمر	f12=1
take decision	v.1	اتخذ قرار	f12=1
catch bus	v.1	لحق ب حافلة	f12=1
catch train	v.1	لحق ب قطار	f12=1
take time	v.1	استغرق وقت	f12=1
spend money	v.1	أنفق مال	f12=1
call meeting	v.1	دعا إلى اجتماع	f12=1
call election	v.1	دعا إلى انتخابات	f12=1
call strike	v.1	دعا إلى إضراب	f12=1
free time	n.1	وقت فراغ	pl=أوقات فراغ	g=m	kind=F
living room	n.1	غرفة معيشة	pl=غرف معيشة	g=f	kind=F
turn left	r.1	انعطف يسارا
turn right	r.1	انعطف يمينا
run company	v.1	أدار شركة	f12=1
run business	v.1	أدار عمل	f12=1
run shop	v.1	أدار متجر	f12=1
run program	v.1	شغل برنامج	f12=1
ground floor	n.1	طابق أرضي	pl=طوابق أرضية	g=m	kind=B
first floor	n.1	طابق أول	pl=طوابق أولى	g=m	kind=B
second floor	n.1	طابق ثان	pl=طوابق ثانية	g=m	kind=B
third floor	n.1	طابق ثالث	pl=طوابق ثالثة	g=m	kind=B
fourth floor	n.1	طابق رابع	pl=طوابق رابعة	g=m	kind=B
fifth floor	n.1	طابق خامس	pl=طوابق خامسة	g=m	kind=B
sixth floor	n.1	طابق سادس	pl=طوابق سادسة	g=m	kind=B
seventh floor	n.1	طابق سابع	pl=طوابق سابعة	g=m	kind=B
eighth floor	n.1	طابق ثامن	pl=طوابق ثامنة	g=m	kind=B
ninth floor	n.1	طابق تاسع	pl=طوابق تاسعة	g=m	kind=B
tenth floor	n.1	طابق عاشر	pl=طوابق عاشرة	g=m	kind=B
top floor	n.1	طابق أخير	pl=طوابق أخيرة	g=m	kind=B
on the ground floor	r.1	في الطابق الأرضي
on the first floor	r.1	في الطابق الأول
on the second floor	r.1	في الطابق الثاني
on the third floor	r.1	في الطابق الثالث
on the fourth floor	r.1	في الطابق الرابع
on the fifth floor	r.1	في الطابق الخامس
on the sixth floor	r.1	في الطابق السادس
on the seventh floor	r.1	في الطابق السابع
on the eighth floor	r.1	في الطابق الثامن
on the ninth floor	r.1	في الطابق التاسع
on the tenth floor	r.1	في الطابق العاشر
on the top floor	r.1	في الطابق الأخير
