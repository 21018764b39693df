# Numbers, ordinals, days and months.
[entries]
one	num.1	واحد,واحدة
two	num.8	اثنان,اثنتان
three	num.3	ثلاثة,ثلاث
four	num.3	أربعة,أربع
five	num.3	خمسة,خمس
six	num.3	ستة,ست
seven	num.3	سبعة,سبع
eight	num.3	ثمانية,ثماني
nine	num.3	تسعة,تسع
ten	num.3	عشرة,عشر
eleven	num.4	أحد عشر,إحدى عشرة
twelve	num.4	اثنا عشر,اثنتا عشرة
twenty	num.5	عشرون
thirty	num.5	ثلاثون
forty	num.5	أربعون
fifty	num.5	خمسون
hundred	num.6	مئة
thousand	num.7	ألف
million	num.7	مليون
billion	num.7	مليار
first	j.1	أول
second	j.1	ثان
third	j.1	ثالث
fourth	j.1	رابع
fifth	j.1	خامس
Monday	n.2	الاثنين	pl=الاثنين	plw=-
Tuesday	n.2	الثلاثاء	pl=الثلاثاء	plw=-
Wednesday	n.2	الأربعاء	pl=الأربعاء	plw=-
Thursday	n.2	الخميس	pl=الخميس	plw=-
Friday	n.2	الجمعة	pl=الجمعة	plw=-
Saturday	n.2	السبت	pl=السبت	plw=-
Sunday	n.2	الأحد	pl=الأحد	plw=-
January	n.2	يناير	pl=يناير	plw=-
February	n.2	فبراير	pl=فبراير	plw=-
march	n.2	مارس	pl=مارس	plw=-
April	n.2	أبريل	pl=أبريل	plw=-
June	n.2	يونيو	pl=يونيو	plw=-
July	n.2	يوليو	pl=يوليو	plw=-
August	n.2	أغسطس	pl=أغسطس	plw=-
September	n.2	سبتمبر	pl=سبتمبر	plw=-
October	n.2	أكتوبر	pl=أكتوبر	plw=-
November	n.2	نوفمبر	pl=نوفمبر	plw=-
December	n.2	ديسمبر	pl=ديسمبر	plw=-
