# Senses of the common words chosen by the words around them. A verb and its
# object noun that Arabic says with another verb (feature 12 '1', as in
# phrasal.lex): the verb takes that sense of its own entry when the noun
# follows ("She saved a lot of money." ادخرت كثيرا من المال, "He passed the
# exam." نجح في الامتحان). A verb whose past and
# participle are one English word ("made") holds at most four senses, so "make
# a decision" is a phrase of its own; one whose past is its base form too
# ("set") holds three. A verb whose first sense says it without an object
# (trans=2: انكسر, توقف, غادر) takes its next sense (trans=1: كسر, أوقف, ترك)
# before one; a phrase below still chooses over that (غادر الغرفة). A phrase
# names a noun's sense by its singular ("set alarm" ضبط منبه takes the منبه
# sense of "alarm"), and a compound of two nouns joined by "of" in English
# ("department head": the head of the department) takes the senses of both.
[entries]
make a decision	v.1	اتخذ قرارا	conj=VIII-assimilated	vn=اتخاذ	forms=made a decision,made a decision,making a decision,makes a decision
save money	v.1	ادخر مال	f12=1
save time	v.1	وفر وقت	f12=1
save energy	v.1	وفر طاقة	f12=1
pass exam	v.1	نجح في امتحان	f12=1
study medicine	v.1	درس طب	f12=1
pass test	v.1	نجح في اختبار	f12=1
lose match	v.1	خسر مباراة	f12=1
lose game	v.1	خسر مباراة	f12=1
lose war	v.1	خسر حرب	f12=1
lose election	v.1	خسر انتخابات	f12=1
hold meeting	v.1	عقد اجتماع	f12=1
hold conference	v.1	عقد مؤتمر	f12=1
hold session	v.1	عقد جلسة	f12=1
hold workshop	v.1	عقد ورشة	f12=1
hold interview	v.1	أجرى مقابلة	f12=1
hold election	v.1	أجرى انتخاب	f12=1
take decision	v.1	اتخذ قرار	f12=1
catch bus	v.1	لحق ب حافلة	f12=1
catch train	v.1	لحق ب قطار	f12=1
take time	v.1	استغرق وقت	f12=1
spend money	v.1	أنفق مال	f12=1
call meeting	v.1	دعا إلى اجتماع	f12=1
call election	v.1	دعا إلى انتخابات	f12=1
call strike	v.1	دعا إلى إضراب	f12=1
break law	v.1	خالف قانون	f12=1
break rule	v.1	خالف قاعدة	f12=1
break promise	v.1	أخلف وعد	f12=1
turn page	v.1	قلب صفحة	f12=1
set alarm	v.1	ضبط منبه	f12=1
set sun	v.1	غرب شمس	f12=1
leave house	v.1	غادر بيت	f12=1
leave home	v.1	غادر منزل	f12=1
leave room	v.1	غادر غرفة	f12=1
leave city	v.1	غادر مدينة	f12=1
leave country	v.1	غادر بلد	f12=1
leave office	v.1	غادر مكتب	f12=1
leave building	v.1	غادر مبنى	f12=1
play piano	v.1	عزف على بيانو	f12=1
play guitar	v.1	عزف على قيثارة	f12=1
charge phone	v.1	شحن هاتف	f12=1
charge battery	v.1	شحن بطارية	f12=1
answer phone	v.1	أجاب على هاتف	f12=1
keep secret	v.1	حفظ سر	f12=1
change mind	v.1	غير رأي	f12=1
lose temper	v.1	فقد أعصاب	f12=1
keep promise	v.1	حافظ على وعد	f12=1
keep word	v.1	حافظ على كلمة	f12=1
miss class	v.1	تغيب عن حصة	f12=1
miss lesson	v.1	تغيب عن درس	f12=1
miss school	v.1	تغيب عن مدرسة	f12=1
miss meeting	v.1	تغيب عن اجتماع	f12=1
miss work	v.1	تغيب عن عمل	f12=1
miss bus	v.1	تأخر عن حافلة	f12=1
miss train	v.1	تأخر عن قطار	f12=1
miss flight	v.1	تأخر عن رحلة جوية	f12=1
# The two hands and sides: right and left of the body are يمنى and يسرى.
right hand	n.1	يد يمنى	pl=أيد يمنى	g=f	kind=B
left hand	n.1	يد يسرى	pl=أيد يسرى	g=f	kind=B
right eye	n.1	عين يمنى	pl=عيون يمنى	g=f	kind=B
left eye	n.1	عين يسرى	pl=عيون يسرى	g=f	kind=B
right leg	n.1	ساق يمنى	pl=سيقان يمنى	g=f	kind=B
left leg	n.1	ساق يسرى	pl=سيقان يسرى	g=f	kind=B
right foot	n.1	قدم يمنى	pl=أقدام يمنى	g=f	kind=B
left foot	n.1	قدم يسرى	pl=أقدام يسرى	g=f	kind=B
right side	n.1	جانب أيمن	pl=جوانب يمنى	g=m	kind=B
left side	n.1	جانب أيسر	pl=جوانب يسرى	g=m	kind=B
on the right	r.1	على اليمين
on the left	r.1	على اليسار
to the right	r.1	إلى اليمين
to the left	r.1	إلى اليسار
# The rate of interest, a point of view.
interest rate	n.1	سعر فائدة	pl=أسعار فائدة	g=m	kind=F
point of view	n.1	وجهة نظر	pl=وجهات نظر	g=f	kind=F
in line	r.1	في الطابور
a great deal of	det.6	كثير من	join=2	kind=6
river bank	n.1	ضفة نهر	pl=ضفاف نهر	g=f	kind=F
at work	r.1	في العمل
by check	r.1	بشيك
by cheque	r.1	بشيك
in any case	r.1	على أي حال
in that case	r.1	في هذه الحالة
# A time after a verb is no object of it (تتدرب كل يوم, احترقت النار طوال الليل).
every day	r.1	كل يوم
every week	r.1	كل أسبوع
every month	r.1	كل شهر
every year	r.1	كل سنة
every morning	r.1	كل صباح
every evening	r.1	كل مساء
every night	r.1	كل ليلة
all day	r.1	طوال اليوم
all night	r.1	طوال الليل
by the way	r.1	بالمناسبة
on the way	r.1	في الطريق
# On one's way (to a place, or home) is in one's road there: في طريقه (إلى البيت).
on my way	r.1	في طريقي
on your way	r.1	في طريقك
on his way	r.1	في طريقه
on her way	r.1	في طريقها
on our way	r.1	في طريقنا
on their way	r.1	في طريقهم
on the way home	r.1	في طريق العودة إلى البيت
on my way home	r.1	في طريقي إلى البيت
on your way home	r.1	في طريقك إلى البيت
on his way home	r.1	في طريقه إلى البيت
on her way home	r.1	في طريقها إلى البيت
on our way home	r.1	في طريقنا إلى البيت
on their way home	r.1	في طريقهم إلى البيت
on the one hand	r.1	من ناحية
on the other hand	r.1	من ناحية أخرى
at present	r.1	حاليا
# "the head of" a body of people is its رئيس.
department head	n.1	رئيس قسم	pl=رؤساء أقسام	g=m	hum=yes	kind=F
company head	n.1	رئيس شركة	pl=رؤساء شركات	g=m	hum=yes	kind=F
state head	n.1	رئيس دولة	pl=رؤساء دول	g=m	hum=yes	kind=F
government head	n.1	رئيس حكومة	pl=رؤساء حكومات	g=m	hum=yes	kind=F
free time	n.1	وقت فراغ	pl=أوقات فراغ	g=m	kind=F
living room	n.1	غرفة معيشة	pl=غرف معيشة	g=f	kind=F
turn left	r.1	انعطف يسارا
turn right	r.1	انعطف يمينا
rise sun	v.1	أشرق شمس	f12=1
draw line	v.1	رسم خط	f12=1
start car	v.1	شغل سيارة	f12=1
start engine	v.1	شغل محرك	f12=1
start computer	v.1	شغل حاسوب	f12=1
serve food	v.1	قدم طعام	f12=1
serve meal	v.1	قدم وجبة	f12=1
serve breakfast	v.1	قدم فطور	f12=1
serve lunch	v.1	قدم غداء	f12=1
serve dinner	v.1	قدم عشاء	f12=1
serve coffee	v.1	قدم قهوة	f12=1
serve tea	v.1	قدم شاي	f12=1
show film	v.1	عرض فيلم	f12=1
show movie	v.1	عرض فيلم	f12=1
fill form	v.1	ملأ استمارة	f12=1
fill out form	v.1	ملأ استمارة	f12=1
fill in form	v.1	ملأ استمارة	f12=1
try food	v.1	ذاق طعام	f12=1
try soup	v.1	ذاق حساء	f12=1
draw money	v.1	سحب مال	f12=1
draw curtain	v.1	سحب ستارة	f12=1
cut price	v.1	خفض سعر	f12=1
cut cost	v.1	خفض تكلفة	f12=1
light match	v.1	أشعل عود ثقاب	f12=1
lose way	v.1	فقد طريق	f12=1
run company	v.1	أدار شركة	f12=1
run business	v.1	أدار عمل	f12=1
run shop	v.1	أدار متجر	f12=1
run program	v.1	شغل برنامج	f12=1
ground floor	n.1	طابق أرضي	pl=طوابق أرضية	g=m	kind=B
top floor	n.1	طابق أخير	pl=طوابق أخيرة	g=m	kind=B
on the ground floor	r.1	في الطابق الأرضي
on the top floor	r.1	في الطابق الأخير
clear room	v.1	أخلى غرفة	f12=1
clear building	v.1	أخلى مبنى	f12=1
clear area	v.1	أخلى منطقة	f12=1
clear road	v.1	أخلى طريق	f12=1
clear street	v.1	أخلى شارع	f12=1
