# Common verbs. The translation is the stem: the unvowelled 3rd person masculine
# singular perfect; conj= names its class in conj.lex; vn= the verbal noun,
# ap= the active participle, pp= the passive participle. forms= gives the
# English past, participle (and -ing, -s) where the spelling rules do not.
# A verb's further senses (+) are the verbs of its phrases with a noun in
# phrasal.lex ("make a mistake" ارتكب خطأ).
# Verbs of saying, knowing and thinking have sub-class '6': a clause with "that"
# may follow them, and that "that" is the conjunction.
[entries]
write	v.1	كتب	conj=a-u	vn=كتابة	ap=كاتب	pp=مكتوب	forms=wrote,written	with=b
read	v.1	قرأ	conj=hamza-final-a	vn=قراءة	ap=قارئ	pp=مقروء	forms=read,read
go	v.1	ذهب	conj=a-a	vn=ذهاب	ap=ذاهب	motion=yes	forms=went,gone,,goes
come	v.1	جاء	conj=come	vn=مجيء	motion=yes	forms=came,come
eat	v.1	أكل	conj=hamza-u	vn=أكل	ap=آكل	pp=مأكول	forms=ate,eaten
take	v.1	أخذ	conj=hamza-u	vn=أخذ	ap=آخذ	pp=مأخوذ	motion=yes	forms=took,taken
+	v.1	التقط	conj=VIII	vn=التقاط
+	v.1	ركب	conj=i-a	vn=ركوب
+	v.1	تناول	conj=VI	vn=تناول
+	v.1	استغرق	conj=X	vn=استغراق
+	v.1	اتخذ	conj=VIII-assimilated	vn=اتخاذ
+	v.1	قاس	conj=hollow-i	vn=قياس
drink	v.1	شرب	conj=i-a	vn=شرب	ap=شارب	pp=مشروب	forms=drank,drunk
see	v.1	رأى	conj=see	vn=رؤية	ap=راء	pp=مرئي	forms=saw,seen	state=yes
know	v.6	عرف	conj=a-i	vn=معرفة	ap=عارف	pp=معروف	forms=knew,known	state=yes
want	v.1	أراد	conj=IV-hollow	vn=إرادة	ap=مريد	pp=مراد	frame=1	state=yes
like	v.1	أحب	conj=IV-doubled	vn=حب	ap=محب	pp=محبوب	frame=1	state=yes
love	v.1	أحب	conj=IV-doubled	vn=حب	ap=محب	pp=محبوب	frame=1	state=yes
live	v.1	عاش	conj=hollow-i	vn=عيش	ap=عائش	f3=1
work	v.1	عمل	conj=i-a	vn=عمل	ap=عامل	pp=معمول	f3=1
play	v.1	لعب	conj=i-a	vn=لعب	ap=لاعب	with=b
+	v.1	عزف على	kind=6	conj=a-i	vn=عزف
+	v.1	شغل	conj=II	vn=تشغيل
open	v.1	فتح	conj=a-a	vn=فتح	ap=فاتح	pp=مفتوح	with=b
say	v.6	قال	conj=hollow-u	vn=قول	ap=قائل	pp=مقول	forms=said,said
make	v.1	صنع	conj=a-a	vn=صنع	ap=صانع	pp=مصنوع	forms=made,made
+	v.1	ارتكب	conj=VIII	vn=ارتكاب
+	v.1	أعد	conj=IV-doubled	vn=إعداد
+	v.1	كسب	conj=a-i	vn=كسب
give	v.1	أعطى	conj=IV-defective	vn=إعطاء	ap=معط	pp=معطى	objects=two	forms=gave,given
+	v.1	ألقى	conj=IV-defective	vn=إلقاء
think	v.6	فكر	conj=II	vn=تفكير	ap=مفكر	forms=thought,thought
speak	v.1	تكلم	conj=V	vn=تكلم	ap=متكلم	forms=spoke,spoken
study	v.1	درس	conj=a-u	vn=دراسة	ap=دارس	pp=مدروس
learn	v.1	تعلم	conj=V	vn=تعلم	ap=متعلم	frame=1	forms=learned/learnt,learned/learnt
teach	v.1	علم	conj=II	vn=تعليم	ap=معلم	objects=two	forms=taught,taught
buy	v.1	اشترى	conj=VIII-defective	vn=شراء	ap=مشتر	forms=bought,bought
sell	v.1	باع	conj=hollow-i	vn=بيع	ap=بائع	pp=مبيع	forms=sold,sold
help	v.1	ساعد	conj=III	vn=مساعدة	ap=مساعد	frame=1
+	v.1	ساعد على	kind=6	conj=III	vn=مساعدة	ap=مساعد	frame=1
walk	v.1	مشى	conj=defective-i	vn=مشي	ap=ماش	f3=1	motion=yes
sleep	v.1	نام	conj=hollow-a	vn=نوم	ap=نائم	forms=slept,slept	f3=1
sit	v.1	جلس	conj=a-i	vn=جلوس	ap=جالس	forms=sat,sat	f3=1
arrive	v.1	وصل	conj=assimilated-i	vn=وصول	ap=واصل
find	v.1	وجد	conj=assimilated-i	vn=إيجاد	ap=واجد	pp=موجود	forms=found,found	state=yes
put	v.1	وضع	conj=assimilated-a	vn=وضع	ap=واضع	pp=موضوع	forms=put,put,putting
stop	v.1	توقف	trans=2	conj=V	vn=توقف	ap=متوقف
# Before an "-ing" form (feature 6 '8'): one stops doing a thing (توقف عن
# الضحك), keeps doing it (استمر في المشي).
+	v.1	توقف عن	kind=6	conj=V	vn=توقف	ap=متوقف	obj=8
+	v.1	أوقف	trans=1	conj=IV	vn=إيقاف
enter	v.1	دخل	conj=a-u	vn=دخول	ap=داخل	forms=entered,entered
+	v.1	أدخل	conj=IV	vn=إدخال
leave	v.1	غادر	trans=2	conj=III	vn=مغادرة	ap=مغادر	pp=متروك	forms=left,left
+	v.1	ترك	trans=1	conj=a-u	vn=ترك	ap=تارك	pp=متروك
ask	v.6	سأل	conj=a-a	vn=سؤال	ap=سائل	pp=مسؤول	frame=1	objects=two
answer	v.1	أجاب	trans=2	conj=IV-hollow	vn=إجابة	ap=مجيب	obj=4	forms=answered,answered
+	v.1	أجاب عن	kind=6	trans=1	conj=IV-hollow	vn=إجابة	obj=2
+	v.1	أجاب على	kind=6	conj=IV-hollow	vn=إجابة
send	v.1	أرسل	conj=IV	vn=إرسال	ap=مرسل	pp=مرسل	motion=yes	forms=sent,sent
tell	v.1	أخبر	conj=IV	vn=إخبار	ap=مخبر	objects=two	forms=told,told	frame=1
hear	v.1	سمع	conj=i-a	vn=سماع	ap=سامع	pp=مسموع	forms=heard,heard	state=yes
listen	v.1	استمع	conj=VIII	vn=استماع	ap=مستمع
wait	v.1	انتظر	conj=VIII	vn=انتظار	ap=منتظر	f3=1
understand	v.6	فهم	conj=i-a	vn=فهم	ap=فاهم	pp=مفهوم	forms=understood,understood	state=yes
remember	v.6	تذكر	conj=V	vn=تذكر	ap=متذكر	forms=remembered,remembered	state=yes
forget	v.6	نسي	conj=defective-a	vn=نسيان	ap=ناس	forms=forgot,forgotten,forgetting	frame=1	state=yes
begin	v.1	بدأ	conj=hamza-final-a	vn=بدء	ap=بادئ	forms=began,begun,beginning	frame=1
start	v.1	بدأ	conj=hamza-final-a	vn=بدء	ap=بادئ	frame=1
+	v.1	شغل	conj=II	vn=تشغيل
return	v.1	عاد	trans=2	conj=hollow-u	vn=عودة	ap=عائد	motion=yes
+	v.1	أعاد	trans=1	conj=IV-hollow	vn=إعادة
visit	v.1	زار	conj=hollow-u	vn=زيارة	ap=زائر	forms=visited,visited,visiting
travel	v.1	سافر	conj=III	vn=سفر	ap=مسافر	f3=1	motion=yes	forms=travelled/traveled,travelled/traveled,travelling/traveling
watch	v.1	شاهد	conj=III	vn=مشاهدة	ap=مشاهد
try	v.1	حاول	conj=III	vn=محاولة	ap=محاول	frame=1
+	v.1	ذاق	conj=hollow-u	vn=تذوق
meet	v.1	التقى	trans=2	conj=VIII-defective	vn=لقاء	forms=met,met,meeting
+	v.1	قابل	trans=1	conj=III	vn=مقابلة	ap=مقابل
use	v.1	استخدم	conj=X	vn=استخدام	ap=مستخدم	pp=مستخدم
receive	v.1	استقبل	conj=X	vn=استقبال	ap=مستقبل	state=yes
choose	v.1	اختار	conj=VIII-hollow	vn=اختيار	ap=مختار	pp=مختار	frame=1	forms=chose,chosen
need	v.1	احتاج	conj=VIII-hollow	vn=احتياج	ap=محتاج	state=yes
build	v.1	بنى	conj=defective-i	vn=بناء	ap=بان	pp=مبني	forms=built,built
run	v.1	جرى	conj=defective-i	vn=جري	ap=جار	motion=yes	forms=ran,run,running	f3=1
+	v.1	أدار	conj=IV-hollow	vn=إدارة	ap=مدير
+	v.1	شغل	conj=II	vn=تشغيل
+	v.1	عمل	conj=i-a	vn=عمل	on=b
cry	v.1	بكى	conj=defective-i	vn=بكاء	ap=باك
throw	v.1	رمى	conj=defective-i	vn=رمي	ap=رام	pp=مرمي	forms=threw,thrown
call	v.1	اتصل	trans=2	conj=VIII-assimilated	vn=اتصال	ap=متصل
+	v.1	اتصل ب	kind=6	trans=1	conj=VIII-assimilated	vn=اتصال	obj=2
+	v.1	سمى	conj=II-defective	vn=تسمية	obj=6
+	v.1	دعا إلى	kind=6	conj=defective-u	vn=دعوة
stay	v.1	بقي	conj=defective-a	vn=بقاء	ap=باق
# A stay at a hotel or in a town is its time there (إقامة).
stay	n.1	إقامة	pl=إقامات	g=f
discover	v.1	اكتشف	conj=VIII	vn=اكتشاف	ap=مكتشف	pp=مكتشف
close	v.1	أغلق	conj=IV	vn=إغلاق	ap=مغلق	pp=مغلق
finish	v.1	أكمل	conj=IV	vn=إكمال	ap=مكمل
complete	v.1	أكمل	conj=IV	vn=إكمال	ap=مكمل
become	v.1	أصبح	conj=IV	forms=became,become	frame=2	state=yes
add	v.1	أضاف	conj=IV-hollow	vn=إضافة	ap=مضيف	pp=مضاف
manage	v.1	أدار	conj=IV-hollow	vn=إدارة	ap=مدير	frame=1
# Before "to" and a verb: تمكن من and that verb's noun (تمكنا من الإكمال).
+	v.1	تمكن من	kind=6	conj=V	vn=تمكن	ap=متمكن	frame=1
repeat	v.1	أعاد	conj=IV-hollow	vn=إعادة	ap=معيد
announce	v.6	أعلن	conj=IV	vn=إعلان	ap=معلن
produce	v.1	أنتج	conj=IV	vn=إنتاج	ap=منتج	pp=منتج
fix	v.1	أصلح	conj=IV	vn=إصلاح	ap=مصلح
prepare	v.1	أعد	conj=IV-doubled	vn=إعداد	ap=معد	pp=معد
change	v.1	تغير	trans=2	conj=V	vn=تغيير	ap=متغير
+	v.1	غير	trans=1	conj=II	vn=تغيير	ap=مغير
present	v.1	قدم	conj=II	vn=تقديم	ap=مقدم
clean	v.1	نظف	conj=II	vn=تنظيف	ap=منظف	with=b
arrange	v.1	رتب	conj=II	vn=ترتيب	ap=مرتب	by=hasab
sign	v.1	وقع	conj=II	vn=توقيع	ap=موقع
record	v.1	سجل	conj=II	vn=تسجيل	ap=مسجل	pp=مسجل
define	v.1	حدد	conj=II	vn=تحديد	ap=محدد	pp=محدد
develop	v.1	طور	conj=II	vn=تطوير	ap=مطور	forms=developed,developed,developing
provide	v.1	وفر	conj=II	vn=توفير	ap=موفر
+	v.1	زود	conj=II	vn=تزويد	ap=مزود	with=b
download	v.1	حمل	conj=II	vn=تحميل	ap=محمل
test	v.1	جرب	conj=II	vn=تجربة	ap=مجرب
share	v.1	شارك	conj=III	vn=مشاركة	ap=مشارك
discuss	v.1	ناقش	conj=III	vn=مناقشة	ap=مناقش
review	v.1	راجع	conj=III	vn=مراجعة	ap=مراجع
follow	v.1	تابع	conj=III	vn=متابعة	ap=متابع
cooperate	v.1	تعاون	conj=VI	vn=تعاون	ap=متعاون
move	v.1	انتقل	trans=2	conj=VIII	vn=انتقال	ap=منتقل	motion=yes
+	v.1	نقل	trans=1	conj=a-u	vn=نقل	ap=ناقل	pp=منقول
+	v.1	حرك	conj=II	vn=تحريك
respect	v.1	احترم	conj=VIII	vn=احترام	ap=محترم	pp=محترم
consider	v.1	اعتبر	conj=VIII	vn=اعتبار	ap=معتبر	forms=considered,considered
gather	v.1	اجتمع	conj=VIII	vn=اجتماع	ap=مجتمع	forms=gathered,gathered
smile	v.1	ابتسم	conj=VIII	vn=ابتسام	ap=مبتسم
celebrate	v.1	احتفل	conj=VIII	vn=احتفال	ap=محتفل
talk	v.1	تحدث	conj=V	vn=تحدث	ap=متحدث
# Talks between sides are negotiations (محادثات); a talk to an audience a lecture.
talk	n.1	محاضرة	pl=محاضرات	g=f	plw=-
talks	n.1	محادثات	pl=محادثات	g=f	plw=-
delay	v.1	تأخر	conj=V	vn=تأخر	ap=متأخر
exit	v.1	خرج	conj=a-u	vn=خروج	ap=خارج
thank	v.1	شكر	conj=a-u	vn=شكر	ap=شاكر	pp=مشكور
request	v.1	طلب	conj=a-u	vn=طلب	ap=طالب	pp=مطلوب
look	v.1	نظر	conj=a-u	vn=نظر	ap=ناظر
# Before an adjective it says how one seems ("You look tired."): frame 6.
+	v.1	بدا	conj=defective-u	vn=بدو	frame=6
attend	v.1	حضر	conj=a-u	vn=حضور	ap=حاضر
draw	v.1	رسم	conj=a-u	vn=رسم	ap=رسام	pp=مرسوم	forms=drew,drawn	with=b
+	v.1	سحب	conj=a-a	vn=سحب
cook	v.1	طبخ	conj=a-u	vn=طبخ	ap=طباخ	pp=مطبوخ
publish	v.1	نشر	conj=a-u	vn=نشر	ap=ناشر	pp=منشور
kill	v.1	قتل	conj=a-u	vn=قتل	ap=قاتل	pp=مقتول
descend	v.1	نزل	conj=a-i	vn=نزول	ap=نازل
carry	v.1	حمل	conj=a-i	vn=حمل	ap=حامل	pp=محمول	motion=yes
wash	v.1	غسل	conj=a-i	vn=غسل	ap=غاسل	pp=مغسول	with=b
hit	v.1	ضرب	conj=a-i	vn=ضرب	ap=ضارب	pp=مضروب	forms=hit,hit,hitting	with=b
break	v.1	انكسر	trans=2	conj=VIII	vn=كسر	pp=مكسور	forms=broke,broken
+	v.1	كسر	trans=1	conj=a-i	vn=كسر	ap=كاسر	pp=مكسور
+	v.1	خالف	conj=III	vn=مخالفة
+	v.1	أخلف	conj=IV	vn=إخلاف
+	v.1	حطم	conj=II	vn=تحطيم
steal	v.1	سرق	conj=a-i	vn=سرقة	ap=سارق	pp=مسروق	forms=stole,stolen
prevent	v.1	منع	conj=a-a	vn=منع	ap=مانع	pp=ممنوع
pay	v.1	دفع	conj=a-a	vn=دفع	ap=دافع	pp=مدفوع	forms=paid,paid	with=b
succeed	v.1	نجح	conj=a-a	vn=نجاح	ap=ناجح
allow	v.1	سمح	conj=a-a	vn=سماح	ap=سامح
plant	v.1	زرع	conj=a-a	vn=زراعة	ap=زارع	pp=مزروع
water	v.1	سقى	conj=defective-i	vn=سقي	ap=ساق	pp=مسقي
book	v.1	حجز	conj=a-i	vn=حجز	ap=حاجز	pp=محجوز
raise	v.1	رفع	conj=a-a	vn=رفع	ap=رافع	pp=مرفوع	obj=2
+	v.1	ربى	conj=II-defective	vn=تربية	obj=4
collect	v.1	جمع	conj=a-a	vn=جمع	ap=جامع	pp=مجموع
+	v.1	استلم	conj=X	vn=استلام
cut	v.1	قطع	conj=a-a	vn=قطع	ap=قاطع	pp=مقطوع	forms=cut,cut,cutting	with=b
+	v.1	خفض	conj=II	vn=تخفيض	ap=مخفض	pp=مخفض
+	v.1	خفض	conj=II	vn=تخفيض
keep	v.1	احتفظ ب	kind=6	conj=VIII	vn=احتفاظ	ap=محتفظ	forms=kept,kept
+	v.1	استمر في	kind=6	conj=X-doubled	vn=استمرار	ap=مستمر	obj=8
+	v.1	حفظ	conj=i-a	vn=حفظ	ap=حافظ	pp=محفوظ
+	v.1	حافظ على	kind=6	conj=III	vn=محافظة
wear	v.1	لبس	conj=i-a	vn=لبس	ap=لابس	forms=wore,worn
ride	v.1	ركب	conj=i-a	vn=ركوب	ap=راكب	motion=yes	forms=rode,ridden
win	v.1	فاز	trans=2	conj=hollow-u	vn=فوز	ap=فائز	forms=won,won,winning
+	v.1	فاز ب	kind=6	trans=1	conj=hollow-u	vn=فوز
stand	v.1	وقف	trans=2	conj=assimilated-i	vn=وقوف	ap=واقف	forms=stood,stood	f3=1
+	v.1	تحمل	trans=1	conj=V	vn=تحمل
fall	v.1	وقع	conj=assimilated-a	vn=وقوع	ap=واقع	forms=fell,fallen
+	v.1	انخفض	conj=VIII	vn=انخفاض	ap=منخفض
+	v.1	هطل	conj=a-i	vn=هطول	ap=هاطل
+	v.1	تساقط	conj=VI	vn=تساقط	ap=متساقط
fly	v.1	طار	conj=hollow-i	vn=طيران	ap=طائر	motion=yes	forms=flew,flown,,flies
fear	v.1	خاف	conj=hollow-a	vn=خوف	ap=خائف
reply	v.1	رد	conj=doubled-u	vn=رد	ap=راد
count	v.1	عد	conj=doubled-u	vn=عد	ap=عاد	pp=معدود
solve	v.1	حل	conj=doubled-u	vn=حل	ap=حال	pp=محلول
pull	v.1	شد	conj=doubled-u	vn=شد	ap=شاد	pp=مشدود
modify	v.1	عدل	conj=II	vn=تعديل	ap=معدل	pp=معدل
convey	v.1	نقل	conj=a-u	vn=نقل	ap=ناقل	pp=منقول
distribute	v.1	وزع	conj=II	vn=توزيع	ap=موزع	pp=موزع
redistribute	v.1	وزع	conj=II	vn=إعادة توزيع	ap=موزع
terminate	v.1	أنهى	conj=IV-defective	vn=إنهاء	ap=منه
end	v.1	انتهى	trans=2	conj=VIII-defective	vn=انتهاء	ap=منته
+	v.1	أنهى	trans=1	conj=IV-defective	vn=إنهاء	ap=منه
accompany	v.1	رافق	conj=III	vn=مرافقة	ap=مرافق	forms=accompanied,accompanied
propagate	v.1	نشر	conj=a-u	vn=نشر	ap=ناشر	pp=منشور
copy	v.1	نسخ	conj=a-a	vn=نسخ	ap=ناسخ	pp=منسوخ
include	v.1	تضمن	conj=V	vn=تضمن	ap=متضمن	state=yes
apply	v.1	طبق	conj=II	vn=تطبيق	ap=مطبق	pp=مطبق
+	v.1	وضع	conj=assimilated-a	vn=وضع
permit	v.1	سمح	conj=a-a	vn=سماح	forms=permitted,permitted,permitting
obtain	v.1	حصل	conj=a-u	vn=حصول	ap=حاصل
grant	v.1	منح	conj=a-a	vn=منح	ap=مانح	pp=ممنوح	objects=two
license	v.1	رخص	conj=II	vn=ترخيص	ap=مرخص	pp=مرخص
require	v.1	تطلب	conj=V	vn=تطلب	ap=متطلب	state=yes
contain	v.1	احتوى	conj=VIII-defective	vn=احتواء	ap=محتو	state=yes
benefit	v.1	استفاد	conj=X-hollow	vn=استفادة	ap=مستفيد	forms=benefited/benefitted,benefited/benefitted,benefiting/benefitting
# Verbs frequent in licence texts.
offer	v.1	عرض	conj=a-i	vn=عرض	ap=عارض	pp=معروض	frame=1
preserve	v.1	حافظ	conj=III	vn=محافظة	ap=محافظ
show	v.1	أظهر	conj=IV	vn=إظهار	ap=مظهر	forms=showed,shown
+	v.1	عرض	conj=a-i	vn=عرض
get	v.1	حصل على	kind=6	conj=a-u	vn=حصول	ap=حاصل	forms=got,got/gotten,getting	state=yes
+	v.1	أصبح	conj=IV	frame=2
cause	v.1	سبب	conj=II	vn=تسبيب	ap=مسبب
charge	v.1	فرض	conj=a-i	vn=فرض	ap=فارض	pp=مفروض	obj=2
+	v.1	اتهم	conj=VIII-assimilated	vn=اتهام	ap=متهم	pp=متهم	obj=4
+	v.1	شحن	conj=a-a	vn=شحن	ap=شاحن	pp=مشحون
cover	v.1	غطى	conj=II-defective	vn=تغطية	ap=مغط	pp=مغطى	with=b
control	v.1	تحكم	conj=V	vn=تحكم	ap=متحكم	forms=controlled,controlled,controlling
list	v.1	أدرج	conj=IV	vn=إدراج	ap=مدرج	pp=مدرج
access	v.1	وصل	conj=assimilated-i	vn=وصول	ap=واصل
form	v.1	شكل	conj=II	vn=تشكيل	ap=مشكل
separate	v.1	فصل	conj=a-i	vn=فصل	ap=فاصل	pp=مفصول
