# Nouns and adjectives of the most used English words that had no entry of
# that part of speech, in the form of nouns.lex and adjectives.lex. A verb's
# "-ing" form that is also a noun ("reading") and a participle that is also an
# adjective ("known") have their own entry beside the verb's form.
[entries]
# Nouns.
look	n.1	نظرة	pl=نظرات	g=f
study	n.1	دراسة	pl=دراسات	g=f
return	n.1	عودة	pl=عودة	g=f
hit	n.1	ضربة	pl=ضربات	g=f
share	n.1	حصة	pl=حصص	g=f
+	n.1	سهم	pl=أسهم	g=m
visit	n.1	زيارة	pl=زيارات	g=f
pull	n.1	سحب	pl=سحب	g=m
sign	n.1	علامة	pl=علامات	g=f
drink	n.1	مشروب	pl=مشروبات	g=m
hate	n.1	كراهية	pl=كراهية	g=f
shot	n.1	طلقة	pl=طلقات	g=f
count	n.1	عد	pl=عد	g=m
display	n.1	عرض	pl=عروض	g=m	label=verb
request	n.1	طلب	pl=طلبات	g=m
review	n.1	مراجعة	pl=مراجعات	g=f
cook	n.1	طباخ	pl=طباخون	g=m	hum=yes
kick	n.1	ركلة	pl=ركلات	g=f
load	n.1	حمولة	pl=حمولات	g=f	label=verb
blame	n.1	لوم	pl=لوم	g=m
convert	n.1	معتنق	pl=معتنقون	g=m	hum=yes	label=verb
waste	n.1	نفايات	pl=نفايات	g=f
swallow	n.1	سنونو	pl=سنونوات	g=m
cure	n.1	علاج	pl=علاجات	g=m
delay	n.1	تأخير	pl=تأخيرات	g=m
neglect	n.1	إهمال	pl=إهمال	g=m
grant	n.1	منحة	pl=منح	g=f
toss	n.1	رمية	pl=رميات	g=f
yell	n.1	صيحة	pl=صيحات	g=f
abandon	n.1	تهور	pl=تهور	g=m
cast	n.1	طاقم تمثيل	pl=طواقم تمثيل	g=m	kind=F
bounce	n.1	ارتداد	pl=ارتدادات	g=m
second	n.1	ثانية	pl=ثوانٍ	g=f	nkind=length
american	n.1	أمريكي	pl=أمريكيون	g=m	hum=yes
dead	n.1	ميت	pl=موتى	g=m	hum=yes
third	n.1	ثلث	pl=أثلاث	g=m	nkind=fraction
left	n.1	يسار	pl=يسار	g=m
english	n.1	إنجليزية	pl=إنجليزية	g=f
catholic	n.1	كاثوليكي	pl=كاثوليك	g=m	hum=yes
catholic	j.1	كاثوليكي
wrong	n.1	خطأ	pl=أخطاء	g=m
maximum	n.1	حد أقصى	pl=حدود قصوى	g=m	kind=B
professional	n.1	محترف	pl=محترفون	g=m	hum=yes
official	n.1	مسؤول	pl=مسؤولون	g=m	hum=yes
liquid	n.1	سائل	pl=سوائل	g=m
polynomial	n.1	كثيرة حدود	pl=كثيرات حدود	g=f	kind=F
polynomial	j.1	متعدد الحدود
primary	n.1	انتخابات تمهيدية	pl=انتخابات تمهيدية	g=f	kind=B
minimum	n.1	حد أدنى	pl=حدود دنيا	g=m	kind=B
worth	n.1	قيمة	pl=قيم	g=f
communist	n.1	شيوعي	pl=شيوعيون	g=m	hum=yes
communist	j.1	شيوعي
constant	n.1	ثابت	pl=ثوابت	g=m
german	n.1	ألماني	pl=ألمان	g=m	hum=yes
downtown	n.1	وسط المدينة	pl=وسط المدينة	g=m	kind=5
downtown	j.1	وسط المدينة	type=invariable
conjugate	n.1	مرافق	pl=مرافقات	g=m
conjugate	j.1	مترافق
potential	n.1	إمكانية	pl=إمكانيات	g=f
ideal	n.1	مثل أعلى	pl=مثل عليا	g=m	kind=B
unknown	n.1	مجهول	pl=مجاهيل	g=m
overall	n.1	وزرة	pl=وزرات	g=f
chemical	n.1	مادة كيميائية	pl=مواد كيميائية	g=f	kind=B
mg	n.1	ملغ	pl=ملغ	g=m
hr	n.1	ساعة	pl=ساعات	g=f
pa	n.1	أب	pl=آباء	g=m	hum=yes
# Adjectives.
right	j.1	صحيح	f5=5
+	j.1	محق	f5=4
+	j.1	يمنى,أيمن	type=two
close	j.1	قريب%أقرب	f5=5	label=verb
+	j.1	مقرب%أقرب	f5=4
individual	j.1	فردي
morning	j.1	صباحي
half	j.1	نصف	type=invariable
top	j.1	علوي
left	j.1	يسرى,أيسر	type=two
future	j.1	مستقبلي
fit	j.1	لائق	label=verb
south	j.1	جنوبي
firm	j.1	حازم
front	j.1	أمامي
outside	j.1	خارجي
christian	j.1	مسيحي
christian	n.1	مسيحي	pl=مسيحيون	g=m	hum=yes
objective	j.1	موضوعي
protestant	j.1	بروتستانتي
protestant	n.1	بروتستانتي	pl=بروتستانت	g=m	hum=yes
characteristic	j.1	مميز
west	j.1	غربي
north	j.1	شمالي
liberal	j.1	ليبرالي
beginning	j.1	مبتدئ
hurt	j.1	مجروح
lean	j.1	نحيل
called	j.1	مسمى
known	j.1	معروف
given	j.1	معين
union	j.1	نقابي
russian	j.1	روسي
russian	n.1	روسي	pl=روس	g=m	hum=yes
damn	j.1	ملعون
fighting	j.1	مقاتل
negro	j.1	زنجي
negro	n.1	زنجي	pl=زنوج	g=m	hum=yes
saline	j.1	ملحي
saline	n.1	محلول ملحي	pl=محاليل ملحية	g=m	kind=B
incident	j.1	عارض
increased	j.1	متزايد
key	j.1	رئيسي
concerned	j.1	قلق
greek	j.1	يوناني
greek	n.1	يوناني	pl=يونانيون	g=m	hum=yes
reserve	j.1	احتياطي
veteran	j.1	مخضرم
involved	j.1	معني
chief	j.1	رئيسي
filled	j.1	مملوء
metal	j.1	معدني
middle	j.1	أوسط
post	j.1	بريدي
related	j.1	ذو صلة	type=invariable
self	j.1	ذاتي
welcome	j.1	مرحب به	type=invariable
bound	j.1	ملزم
choice	j.1	مختار
concrete	j.1	ملموس
secret	j.1	سري
existing	j.1	قائم
fair	j.1	عادل%أعدل
fair	n.1	معرض	pl=معارض	g=m
fixed	j.1	ثابت
gone	j.1	ذاهب
growing	j.1	متزايد
living	j.1	حي
uniform	j.1	موحد
expert	j.1	خبير
novel	j.1	جديد
gold	j.1	ذهبي
parallel	j.1	مواز
alternative	j.1	بديل
mexican	j.1	مكسيكي
mexican	n.1	مكسيكي	pl=مكسيكيون	g=m	hum=yes
needed	j.1	مطلوب
split	j.1	منقسم
east	j.1	شرقي
gay	j.1	مثلي
gay	n.1	مثلي	pl=مثليون	g=m	hum=yes
hypothalamic	j.1	وطائي
female	j.1	أنثوي
colored	j.1	ملون
coloured	j.1	ملون
# Adverbs.
else	r.1	آخر
forward	r.1	إلى الأمام
nevertheless	r.1	ومع ذلك
even	r.1	حتى
once	r.1	مرة
twice	r.1	مرتين
thrice	r.1	ثلاث مرات
away	r.1	بعيدا
away	j.1	بعيد
up	r.1	إلى أعلى
off	j.1	مطفأ
ago	r.1	مضت
a year ago	r.1	منذ سنة
years ago	r.1	منذ سنوات
a month ago	r.1	منذ شهر
months ago	r.1	منذ أشهر
a week ago	r.1	منذ أسبوع
weeks ago	r.1	منذ أسابيع
a day ago	r.1	منذ يوم
days ago	r.1	منذ أيام
an hour ago	r.1	منذ ساعة
hours ago	r.1	منذ ساعات
a moment ago	r.1	منذ لحظة
a long time ago	r.1	منذ زمن طويل
long ago	r.1	منذ زمن بعيد
adjust	v.1	عدل	conj=II	vn=تعديل
slowly	r.1	ببطء
hardly	r.1	بالكاد
along	r.1	على طول
demonstrate	v.6	أثبت	conj=IV	vn=إثبات
# "fall" and "current" as nouns: the rules keep the verb after a subject and
# the adjective before a noun.
fall	n.1	سقوط	pl=سقوط	g=m
+	n.1	انخفاض	pl=انخفاضات	g=m	before=in
+	n.1	انخفاض	pl=انخفاضات	g=m
+	n.1	خريف	pl=خريف	g=m
current	n.1	تيار	pl=تيارات	g=m
