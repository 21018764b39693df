# The nouns, verbs and adjectives of the English words ranked 2,001 to 5,000 by
# use (tools/coverage/ranked_words.py) that had no entry of that part of
# speech, in the form of verbs.lex, nouns.lex and adjectives.lex: a verb's stem
# is the unvowelled 3rd person masculine singular perfect, conj= its class in
# conj.lex, vn= its verbal noun; trans=2 marks the sense said without an object
# and trans=1 the one with it (انتشر, نشر); a verb with its preposition
# (kind=6) takes its object after it (دل على). A word whose other readings came
# from the bulk part has them here too, as a word of the core has no bulk
# reading.
[entries]
lick	n.1	لعقة	pl=لعقات	g=f
lick	v.1	لعق	conj=i-a	vn=لعق
persist	v.1	استمر	conj=X-doubled	vn=استمرار	ap=مستمر
plunge	n.1	هبوط	pl=هبوط	g=m
plunge	v.1	هبط	conj=a-i	vn=هبوط	ap=هابط
+	v.1	غطس	conj=a-i	vn=غطس
qualify	v.1	تأهل	trans=2	conj=V	vn=تأهل	ap=متأهل
+	v.1	أهل	trans=1	conj=II-hamza	vn=تأهيل	pp=مؤهل
relieve	v.1	خفف	conj=II	vn=تخفيف	ap=مخفف
representative	j.1	تمثيلي
reverse	v.1	عكس	conj=a-i	vn=عكس	pp=معكوس
reverse	j.1	عكسي
shock	v.1	صدم	conj=a-i	vn=صدم	ap=صادم	pp=مصدوم
weep	v.1	بكى	conj=defective-i	vn=بكاء	ap=باك	forms=wept,wept
capture	v.1	أسر	conj=a-i	vn=أسر	ap=آسر	pp=مأسور
+	v.1	التقط	conj=VIII	vn=التقاط
capture	n.1	أسر	pl=أسر	g=m
comfort	v.1	واسى	conj=III-defective	vn=مواساة
contemporary	n.1	معاصر	pl=معاصرون	g=m	hum=yes
denote	v.1	دل على	kind=6	conj=doubled-u	vn=دلالة
dislike	v.1	كره	conj=i-a	vn=كراهية	ap=كاره	pp=مكروه
dismiss	v.1	رفض	conj=a-u	vn=رفض	ap=رافض	pp=مرفوض
+	v.1	أقال	conj=IV-hollow	vn=إقالة
effluent	j.1	متدفق
effluent	n.1	مياه صرف	pl=مياه صرف	g=f	kind=F
equivalent	n.1	معادل	pl=معادلات	g=m
fish	v.1	صاد	conj=hollow-i	vn=صيد	ap=صائد
fun	j.1	ممتع
giant	j.1	عملاق
giant	n.1	عملاق	pl=عمالقة	g=m
graduate	j.1	خريج
lost	j.1	مفقود
+	j.1	ضائع
male	j.1	ذكر	type=invariable
owe	v.1	دان ل	kind=6	conj=hollow-i	vn=دين
praise	n.1	مديح	pl=مديح	g=m
praise	v.1	مدح	conj=a-a	vn=مدح	ap=مادح
precede	v.1	سبق	conj=a-i	vn=سبق	ap=سابق
quack	j.1	مشعوذ
quack	n.1	دجال	pl=دجالون	g=m	hum=yes
sacrifice	v.1	ضحى ب	kind=6	conj=II-defective	vn=تضحية
scratch	n.1	خدش	pl=خدوش	g=m
scratch	v.1	خدش	conj=a-i	vn=خدش	pp=مخدوش
+	v.1	حك	conj=doubled-u	vn=حك
stagger	n.1	ترنح	pl=ترنح	g=m
stagger	v.1	ترنح	conj=V	vn=ترنح	ap=مترنح
stall	n.1	كشك	pl=أكشاك	g=m
stall	v.1	تعطل	conj=V	vn=تعطل	ap=متعطل
+	v.1	ماطل	conj=III	vn=مماطلة
star	v.1	تألق	conj=V	vn=تألق	ap=متألق
strive	v.1	سعى	trans=2	conj=defective-aa	vn=سعي	ap=ساع	frame=1	forms=strove,striven
+	v.1	سعى إلى	kind=6	trans=1	conj=defective-aa	vn=سعي	ap=ساع	frame=1
tsh	n.1	هرمون منبه للدرقية	pl=هرمون منبه للدرقية	g=m	kind=B
awake	j.1	مستيقظ
awake	v.1	استيقظ	conj=X	vn=استيقاظ	ap=مستيقظ	forms=awoke,awoken
bloom	v.1	أزهر	conj=IV	vn=إزهار	ap=مزهر
bury	v.1	دفن	conj=a-i	vn=دفن	pp=مدفون
coordinate	n.1	إحداثي	pl=إحداثيات	g=m
coordinate	v.1	نسق	conj=II	vn=تنسيق	ap=منسق	pp=منسق
crouch	n.1	انحناء	pl=انحناءات	g=m
crouch	v.1	انحنى	conj=VIII-defective	vn=انحناء	ap=منحن
drift	n.1	انجراف	pl=انجراف	g=m
drift	v.1	انجرف	conj=VIII	vn=انجراف	ap=منجرف
instruct	v.1	أمر	conj=hamza-u	vn=أمر	ap=آمر
+	v.1	علم	conj=II	vn=تعليم
mate	n.1	زميل	pl=زملاء	g=m	hum=yes
mate	v.1	تزاوج	conj=VI	vn=تزاوج
murmur	n.1	همسة	pl=همسات	g=f
murmur	v.1	همس	conj=a-i	vn=همس	ap=هامس
outline	v.1	أوجز	conj=IV	vn=إيجاز
pitcher	n.1	إبريق	pl=أباريق	g=m
prevail	v.1	ساد	conj=hollow-u	vn=سيادة	ap=سائد
+	v.1	انتصر	conj=VIII	vn=انتصار	ap=منتصر
radical	j.1	جذري
+	j.1	متطرف
regret	n.1	أسف	pl=أسف	g=m
regret	v.1	ندم على	kind=6	conj=i-a	vn=ندم	ap=نادم
routine	j.1	روتيني
shop	v.1	تسوق	conj=V	vn=تسوق	ap=متسوق
upstairs	j.1	علوي
awaken	v.1	استيقظ	trans=2	conj=X	vn=استيقاظ	ap=مستيقظ
+	v.1	أيقظ	trans=1	conj=IV	vn=إيقاظ
bid	n.1	عرض	pl=عروض	g=m
bid	v.1	زايد	conj=III	vn=مزايدة	forms=bid,bid,bidding
bite	n.1	عضة	pl=عضات	g=f
bite	v.1	عض	conj=doubled-a	vn=عض	ap=عاض	forms=bit,bitten
cap	v.1	حد من	kind=6	conj=doubled-u	vn=حد
cluster	n.1	عنقود	pl=عناقيد	g=m
+	n.1	مجموعة	pl=مجموعات	g=f
cluster	v.1	تجمع	conj=V	vn=تجمع	ap=متجمع
commence	v.1	بدأ	conj=hamza-final-a	vn=بدء
contend	v.6	زعم	conj=a-u	vn=زعم
+	v.1	تنافس	conj=VI	vn=تنافس	ap=متنافس
creep	v.1	زحف	conj=a-a	vn=زحف	ap=زاحف	forms=crept,crept
creep	n.1	زحف	pl=زحف	g=m
criminal	j.1	جنائي
+	j.1	إجرامي
delight	v.1	أبهج	conj=IV	vn=إبهاج
discourage	v.1	ثبط	conj=II	vn=تثبيط	ap=مثبط
duck	n.1	بطة	pl=بط	g=f
duck	v.1	انحنى	conj=VIII-defective	vn=انحناء
excuse	n.1	عذر	pl=أعذار	g=m
excuse	v.1	عذر	conj=a-i	vn=عذر	pp=معذور
formulate	v.1	صاغ	conj=hollow-u	vn=صياغة	ap=صائغ
grave	j.1	خطير
+	j.1	وقور
intellectual	n.1	مثقف	pl=مثقفون	g=m	hum=yes
isolate	v.1	عزل	conj=a-i	vn=عزل	pp=معزول
mail	v.1	أرسل	conj=IV	vn=إرسال
medium	j.1	متوسط
pilot	j.1	تجريبي
restore	v.1	استعاد	conj=X-hollow	vn=استعادة	pp=مستعاد
+	v.1	رمم	conj=II	vn=ترميم
saddle	v.1	أسرج	conj=IV	vn=إسراج
shower	n.1	دش	pl=دشات	g=m
shower	v.1	استحم	conj=X-doubled	vn=استحمام
steady	v.1	ثبت	conj=II	vn=تثبيت
surge	n.1	اندفاع	pl=اندفاعات	g=m
+	n.1	ارتفاع حاد	pl=ارتفاعات حادة	g=m	kind=B	before=in
surge	v.1	ارتفع	conj=VIII	vn=ارتفاع
+	v.1	اندفع	conj=VIII	vn=اندفاع	ap=مندفع
suspend	v.1	علق	conj=II	vn=تعليق	ap=معلق	pp=معلق
+	v.1	أوقف	conj=IV	vn=إيقاف
tumble	n.1	سقطة	pl=سقطات	g=f
tumble	v.1	سقط	conj=a-u	vn=سقوط	ap=ساقط
utopian	j.1	طوباوي
utopian	n.1	طوباوي	pl=طوباويون	g=m	hum=yes
vanish	v.1	اختفى	conj=VIII-defective	vn=اختفاء	ap=مختف
venture	v.1	غامر	conj=III	vn=مغامرة	ap=مغامر
abstract	v.1	جرد	conj=II	vn=تجريد
blaze	v.1	اشتعل	conj=VIII	vn=اشتعال	ap=مشتعل
brood	n.1	حضنة	pl=حضنات	g=f
brood	v.1	اغتم	conj=VIII-doubled	vn=اغتمام
cling	v.1	تشبث ب	kind=6	conj=V	vn=تشبث	forms=clung,clung
conservative	n.1	محافظ	pl=محافظون	g=m	hum=yes
deduct	v.1	خصم	conj=a-i	vn=خصم
fan	n.1	مشجع	pl=مشجعون	g=m	hum=yes
+	n.1	مروحة	pl=مراوح	g=f
fan	v.1	روح	conj=II	vn=ترويح
lyric	j.1	غنائي
lyric	n.1	قصيدة غنائية	pl=قصائد غنائية	g=f	kind=B
necessitate	v.1	استلزم	conj=X	vn=استلزام
originate	v.1	نشأ	conj=hamza-final-a	vn=نشوء	ap=ناشئ
patrol	n.1	دورية	pl=دوريات	g=f
patrol	v.1	جاب	conj=hollow-u	vn=جوب	forms=patrolled,patrolled,patrolling
phrase	v.1	صاغ	conj=hollow-u	vn=صياغة
recover	v.1	تعافى	trans=2	conj=VI-defective	vn=تعافي	ap=متعاف
+	v.1	استرد	trans=1	conj=X-doubled	vn=استرداد
recruit	n.1	مجند	pl=مجندون	g=m	hum=yes
recruit	v.1	جند	conj=II	vn=تجنيد
+	v.1	وظف	conj=II	vn=توظيف
restrain	v.1	كبح	conj=a-a	vn=كبح
risk	v.1	خاطر ب	kind=6	conj=III	vn=مخاطرة
slam	n.1	ضربة قوية	pl=ضربات قوية	g=f	kind=B
slam	v.1	صفق	conj=a-i	vn=صفق
spark	v.1	أثار	conj=IV-hollow	vn=إثارة
spin	n.1	دوران	pl=دوران	g=m
spin	v.1	دار	trans=2	conj=hollow-u	vn=دوران	ap=دائر	forms=spun,spun,spinning
+	v.1	أدار	trans=1	conj=IV-hollow	vn=إدارة
squat	v.1	قرفص	conj=Q	vn=قرفصة
squat	j.1	بدين
sway	n.1	نفوذ	pl=نفوذ	g=m
sway	v.1	تمايل	conj=VI	vn=تمايل	ap=متمايل
sweat	n.1	عرق	pl=عرق	g=m
sweat	v.1	عرق	conj=i-a	vn=عرق	ap=عارق
switch	v.1	بدل	conj=II	vn=تبديل
switch	n.1	مفتاح	pl=مفاتيح	g=m
symbolize	v.1	رمز إلى	kind=6	conj=a-u	vn=رمز
symbolise	v.1	رمز إلى	kind=6	conj=a-u	vn=رمز
thunder	v.1	أرعد	conj=IV	vn=إرعاد
uphold	v.1	أيد	conj=II-hamza	vn=تأييد	ap=مؤيد	forms=upheld,upheld
zero	j.1	صفري
accommodate	v.1	استوعب	conj=X	vn=استيعاب
+	v.1	أسكن	conj=IV	vn=إسكان
bridge	v.1	سد	conj=doubled-u	vn=سد
chart	v.1	رسم	conj=a-u	vn=رسم
chase	v.1	طارد	conj=III	vn=مطاردة	ap=مطارد
comprise	v.1	تألف من	kind=6	conj=V	vn=تألف
confuse	v.1	أربك	conj=IV	vn=إرباك	ap=مربك	pp=مربك
+	v.1	خلط	conj=a-i	vn=خلط
devise	n.1	وصية	pl=وصايا	g=f
devise	v.1	ابتكر	conj=VIII	vn=ابتكار	ap=مبتكر
drunk	n.1	سكير	pl=سكارى	g=m	hum=yes
drunk	j.1	ثمل
glare	v.1	حملق	conj=Q	vn=حملقة
harbor	v.1	أضمر	conj=IV	vn=إضمار
harbour	v.1	أضمر	conj=IV	vn=إضمار
institute	n.1	معهد	pl=معاهد	g=m
institute	v.1	أسس	conj=II-hamza	vn=تأسيس
intimate	v.1	ألمح إلى	kind=6	conj=IV	vn=إلماح
intimate	j.1	حميم
joke	v.1	مزح	conj=a-a	vn=مزاح	ap=مازح
lap	n.1	حضن	pl=أحضان	g=m
+	n.1	لفة	pl=لفات	g=f
lap	v.1	لعق	conj=i-a	vn=لعق
loom	n.1	منوال	pl=مناويل	g=m
loom	v.1	لاح	conj=hollow-u	vn=لوح
oblige	v.1	ألزم	conj=IV	vn=إلزام	ap=ملزم
orange	j.1	برتقالي
patch	v.1	رقع	conj=II	vn=ترقيع
quit	v.1	ترك	conj=a-u	vn=ترك	forms=quit,quit,quitting
# Quitting a habit, before its "-ing" form: أقلع عن التدخين.
+	v.1	أقلع عن	kind=6	conj=IV	vn=إقلاع	obj=8
republican	j.1	جمهوري
republican	n.1	جمهوري	pl=جمهوريون	g=m	hum=yes
slap	n.1	صفعة	pl=صفعات	g=f
slap	v.1	صفع	conj=a-a	vn=صفع
slash	n.1	شرطة مائلة	pl=شرطات مائلة	g=f	kind=B
slash	v.1	خفض	conj=II	vn=تخفيض
+	v.1	شق	conj=doubled-u	vn=شق
span	v.1	امتد	conj=VIII-doubled	vn=امتداد	ap=ممتد
surplus	j.1	فائض
variable	j.1	متغير
wink	n.1	غمزة	pl=غمزات	g=f
wink	v.1	غمز	conj=a-i	vn=غمز
amateur	j.1	هاوي
amateur	n.1	هاو	pl=هواة	g=m	hum=yes
assault	v.1	اعتدى على	kind=6	conj=VIII-defective	vn=اعتداء	ap=معتد
bang	n.1	دوي	pl=دوي	g=m
bang	v.1	خبط	conj=a-i	vn=خبط
boast	n.1	تفاخر	pl=تفاخر	g=m
boast	v.1	تفاخر ب	kind=6	conj=VI	vn=تفاخر
british	n.1	بريطاني	pl=بريطانيون	g=m	hum=yes
compound	v.1	فاقم	conj=III	vn=مفاقمة
cooperative	n.1	تعاونية	pl=تعاونيات	g=f
diagonalizable	j.1	قابل للتقطير
divorce	v.1	طلق	conj=II	vn=تطليق
fade	v.1	تلاشى	conj=VI-defective	vn=تلاشي	ap=متلاش
fling	v.1	قذف	conj=a-i	vn=قذف	forms=flung,flung
heave	v.1	رفع	conj=a-a	vn=رفع
illuminate	v.1	أضاء	conj=IV-hollow	vn=إضاءة	ap=مضيء
indian	n.1	هندي	pl=هنود	g=m	hum=yes
inherit	v.1	ورث	conj=assimilated-i	vn=إرث	ap=وارث
initiate	v.1	أطلق	conj=IV	vn=إطلاق
intent	j.1	عازم
intent	n.1	نية	pl=نوايا	g=f
mature	v.1	نضج	conj=i-a	vn=نضج	ap=ناضج
mature	j.1	ناضج
merit	v.1	استحق	conj=X-doubled	vn=استحقاق
native	n.1	ساكن أصلي	pl=سكان أصليون	g=m	hum=yes	kind=B
net	j.1	صافي
reproduce	v.1	تكاثر	trans=2	conj=VI	vn=تكاثر
+	v.1	نسخ	trans=1	conj=a-a	vn=نسخ
rescue	n.1	إنقاذ	pl=إنقاذ	g=m
rescue	v.1	أنقذ	conj=IV	vn=إنقاذ	ap=منقذ
resent	v.1	استاء من	kind=6	conj=X-hollow	vn=استياء
scramble	n.1	تدافع	pl=تدافع	g=m
scramble	v.1	تدافع	conj=VI	vn=تدافع
+	v.1	خلط	conj=a-i	vn=خلط
snatch	n.1	خطف	pl=خطف	g=m
snatch	v.1	خطف	conj=i-a	vn=خطف	ap=خاطف
stamp	v.1	ختم	conj=a-i	vn=ختم	pp=مختوم
storm	v.1	اقتحم	conj=VIII	vn=اقتحام
testify	v.1	شهد	conj=i-a	vn=شهادة	ap=شاهد
trap	v.1	حاصر	conj=III	vn=محاصرة
utter	v.1	نطق	conj=a-i	vn=نطق
utter	j.1	مطلق
adapt	v.1	تكيف	trans=2	conj=V	vn=تكيف	ap=متكيف
+	v.1	عدل	trans=1	conj=II	vn=تعديل
blink	n.1	طرفة	pl=طرفات	g=f
blink	v.1	رمش	conj=a-u	vn=رمش
buffer	n.1	مخزن مؤقت	pl=مخازن مؤقتة	g=m	kind=B
buffer	v.1	خفف	conj=II	vn=تخفيف
bunch	n.1	مجموعة	pl=مجموعات	g=f
+	n.1	باقة	pl=باقات	g=f
+	n.1	عنقود	pl=عناقيد	g=m
bunch	v.1	جمع	conj=a-a	vn=جمع
caution	v.1	حذر	conj=II	vn=تحذير
cherish	v.1	اعتز ب	kind=6	conj=VIII-doubled	vn=اعتزاز
choke	n.1	اختناق	pl=اختناقات	g=m
choke	v.1	اختنق	trans=2	conj=VIII	vn=اختناق
+	v.1	خنق	trans=1	conj=a-u	vn=خنق
clamor	n.1	صخب	pl=صخب	g=m
clamor	v.1	طالب ب	kind=6	conj=III	vn=مطالبة
clamour	v.1	طالب ب	kind=6	conj=III	vn=مطالبة
classic	n.1	عمل كلاسيكي	pl=أعمال كلاسيكية	g=m	kind=B
consent	v.1	وافق على	kind=6	conj=III	vn=موافقة
denounce	v.1	ندد ب	kind=6	conj=II	vn=تنديد
desert	v.1	هجر	conj=a-u	vn=هجر
due	j.1	مستحق
due	n.1	مستحق	pl=مستحقات	g=m
dump	n.1	مكب نفايات	pl=مكبات نفايات	g=m	kind=F
dump	v.1	ألقى	conj=IV-defective	vn=إلقاء
evoke	v.1	استحضر	conj=X	vn=استحضار
exclaim	v.1	هتف	conj=a-i	vn=هتاف
exploit	n.1	مأثرة	pl=مآثر	g=f
exploit	v.1	استغل	conj=X-doubled	vn=استغلال	ap=مستغل
flourish	n.1	ازدهار	pl=ازدهار	g=m
flourish	v.1	ازدهر	conj=VIII	vn=ازدهار	ap=مزدهر
foster	v.1	عزز	conj=II	vn=تعزيز
foster	j.1	حاضن
gallop	n.1	ركض	pl=ركض	g=m
gallop	v.1	ركض	conj=a-u	vn=ركض
gasp	n.1	شهقة	pl=شهقات	g=f
gasp	v.1	شهق	conj=a-a	vn=شهيق
grunt	n.1	نخير	pl=نخير	g=m
grunt	v.1	نخر	conj=a-i	vn=نخير
haul	n.1	حمولة	pl=حمولات	g=f
haul	v.1	سحب	conj=a-a	vn=سحب
homer	n.1	هوميروس	pl=هوميروس	g=m	kind=1	plw=-
howl	n.1	عواء	pl=عواء	g=m
howl	v.1	عوى	conj=defective-i	vn=عواء
lecture	v.1	حاضر	conj=III	vn=محاضرة	ap=محاضر
minister	v.1	اعتنى ب	kind=6	conj=VIII-defective	vn=اعتناء
mirror	v.1	عكس	conj=a-i	vn=عكس
musketry	n.1	رماية	pl=رماية	g=f
obscure	v.1	حجب	conj=a-u	vn=حجب
pat	v.1	ربت على	kind=6	conj=a-u	vn=ربت	forms=patted,patted,patting
pat	j.1	بات
pity	v.1	أشفق على	kind=6	conj=IV	vn=إشفاق
pose	n.1	وقفة	pl=وقفات	g=f
pose	v.1	طرح	conj=a-a	vn=طرح
+	v.1	شكل	conj=II	vn=تشكيل
pose threat	v.1	شكل تهديد	f12=1
pose risk	v.1	شكل خطر	f12=1
preach	v.1	وعظ	conj=assimilated-i	vn=وعظ	ap=واعظ
prompt	n.1	مطالبة	pl=مطالبات	g=f
prompt	v.1	دفع	conj=a-a	vn=دفع
prompt	j.1	فوري
quarrel	n.1	شجار	pl=شجارات	g=m
quarrel	v.1	تشاجر	conj=VI	vn=تشاجر
retreat	n.1	تراجع	pl=تراجعات	g=m
retreat	v.1	تراجع	conj=VI	vn=تراجع
+	v.1	انسحب	conj=VIII	vn=انسحاب
revive	v.1	أنعش	conj=IV	vn=إنعاش
scatter	n.1	بعثرة	pl=بعثرات	g=f
scatter	v.1	تفرق	trans=2	conj=V	vn=تفرق
+	v.1	بعثر	trans=1	conj=Q	vn=بعثرة
shrug	n.1	هزة كتفين	pl=هزات كتفين	g=f	kind=F
shrug	v.1	هز الكتفين	conj=doubled-u	vn=هز الكتفين
spur	n.1	مهماز	pl=مهاميز	g=m
spur	v.1	حفز	conj=II	vn=تحفيز
straw	n.1	قش	pl=قش	g=m
+	n.1	مصاصة	pl=مصاصات	g=f
stroke	v.1	داعب	conj=III	vn=مداعبة
track	v.1	تتبع	conj=V	vn=تتبع	ap=متتبع
trim	v.1	قص	conj=doubled-u	vn=قص	pp=مقصوص
+	v.1	شذب	conj=II	vn=تشذيب	pp=مشذب
trot	n.1	هرولة	pl=هرولات	g=f
trot	v.1	هرول	conj=Q	vn=هرولة
upset	n.1	انزعاج	pl=انزعاج	g=m
upset	v.1	أزعج	conj=IV	vn=إزعاج	ap=مزعج	pp=منزعج	forms=upset,upset
upset	j.1	منزعج
advocate	n.1	مؤيد	pl=مؤيدون	g=m	hum=yes
+	n.1	محام	pl=محامون	g=m	hum=yes
advocate	v.1	دعا إلى	kind=6	conj=defective-u	vn=دعوة
Aegean	n.1	بحر إيجه	pl=بحر إيجه	g=m	kind=1	plw=-
bellow	n.1	خوار	pl=خوار	g=m
bellow	v.1	صاح	conj=hollow-i	vn=صياح
+	v.1	خار	conj=hollow-u	vn=خوار
bleed	v.1	نزف	conj=a-i	vn=نزيف	ap=نازف	forms=bled,bled
bomb	v.1	قصف	conj=a-i	vn=قصف	pp=مقصوف
broaden	v.1	وسع	trans=1	conj=II	vn=توسيع
+	v.1	اتسع	trans=2	conj=VIII-assimilated	vn=اتساع	ap=متسع
carve	v.1	نحت	conj=a-i	vn=نحت	pp=منحوت
+	v.1	قطع	conj=II	vn=تقطيع	pp=مقطع
commend	v.1	أثنى على	kind=6	conj=IV-defective	vn=ثناء
comprehend	v.1	فهم	conj=i-a	vn=فهم
+	v.1	استوعب	conj=X	vn=استيعاب
confine	v.1	حصر	conj=a-u	vn=حصر	pp=محصور
+	v.1	قيد	conj=II	vn=تقييد	pp=مقيد
contest	v.1	طعن في	kind=6	conj=a-a	vn=طعن
+	v.1	نافس على	kind=6	conj=III	vn=منافسة
convict	n.1	مدان	pl=مدانون	g=m	hum=yes
convict	v.1	أدان	conj=IV-hollow	vn=إدانة	pp=مدان
counter	v.1	واجه	conj=III	vn=مواجهة
# A dash in a text (شرطة) before a rush (اندفاعة).
dash	n.1	شرطة	pl=شرطات	g=f
+	n.1	اندفاعة	pl=اندفاعات	g=f
dash	v.1	اندفع	conj=VIII	vn=اندفاع	ap=مندفع	motion=yes
+	v.1	حطم	conj=II	vn=تحطيم	pp=محطم
defy	v.1	تحدى	conj=V-defective	vn=تحد	ap=متحد
doom	n.1	هلاك	pl=هلاك	g=m
doom	v.1	قضى على	kind=6	conj=defective-i	vn=قضاء
echo	n.1	صدى	pl=أصداء	g=m
echo	v.1	ردد	trans=1	conj=II	vn=ترديد
+	v.1	تردد	trans=2	conj=V	vn=تردد
embrace	n.1	عناق	pl=عناق	g=m
embrace	v.1	عانق	conj=III	vn=معانقة
+	v.1	تبنى	conj=V-defective	vn=تبن
endeavor	v.1	سعى	conj=defective-aa	vn=سعي
excite	v.1	أثار	conj=IV-hollow	vn=إثارة	ap=مثير	pp=مثار
frown	n.1	عبوس	pl=عبوس	g=m
frown	v.1	عبس	conj=a-i	vn=عبوس	ap=عابس
gleam	n.1	بريق	pl=بريق	g=m
gleam	v.1	لمع	conj=a-a	vn=لمعان	ap=لامع
glimpse	v.1	لمح	conj=a-a	vn=لمح
grace	n.1	نعمة	pl=نعم	g=f
+	n.1	رشاقة	pl=رشاقة	g=f
grace	v.1	زين	conj=II	vn=تزيين
hurl	v.1	قذف	conj=a-i	vn=قذف
layer	v.1	نضد	conj=II	vn=تنضيد
log	v.1	سجل	conj=II	vn=تسجيل	pp=مسجل
Nazi	j.1	نازي
nowhere	r.1	في لا مكان
pen	v.1	كتب	conj=a-u	vn=كتابة	pp=مكتوب
poke	n.1	وخزة	pl=وخزات	g=f
poke	v.1	وخز	conj=assimilated-i	vn=وخز
postpone	v.1	أجل	conj=II-hamza	vn=تأجيل	pp=مؤجل
pump	n.1	مضخة	pl=مضخات	g=f
pump	v.1	ضخ	conj=doubled-u	vn=ضخ
repel	v.1	صد	conj=doubled-u	vn=صد
+	v.1	طرد	conj=a-u	vn=طرد
rip	n.1	تمزق	pl=تمزقات	g=m
rip	v.1	مزق	trans=1	conj=II	vn=تمزيق	pp=ممزق
+	v.1	تمزق	trans=2	conj=V	vn=تمزق
seal	n.1	ختم	pl=أختام	g=m
+	n.1	فقمة	pl=فقمات	g=f
seal	v.1	ختم	conj=a-i	vn=ختم	pp=مختوم
+	v.1	أغلق	conj=IV	vn=إغلاق	pp=مغلق
spit	n.1	بصاق	pl=بصاق	g=m
spit	v.1	بصق	conj=a-u	vn=بصق	forms=spat,spat
stable	n.1	إسطبل	pl=إسطبلات	g=m
transport	n.1	نقل	pl=نقل	g=m
+	n.1	مواصلات	pl=مواصلات	g=f
transport	v.1	نقل	conj=a-u	vn=نقل	pp=منقول
volunteer	v.1	تطوع	conj=V	vn=تطوع	ap=متطوع
yank	n.1	شدة	pl=شدات	g=f
yank	v.1	جذب	conj=a-i	vn=جذب
alarm	v.1	أقلق	conj=IV	vn=إقلاق	ap=مقلق
+	v.1	أفزع	conj=IV	vn=إفزاع	ap=مفزع
assistant	j.1	مساعد
blossom	n.1	زهر	pl=أزهار	g=m
blossom	v.1	أزهر	conj=IV	vn=إزهار
bolt	v.1	أوصد	conj=IV	vn=إيصاد	pp=موصد
boost	n.1	دفعة	pl=دفعات	g=f
boost	v.1	عزز	conj=II	vn=تعزيز	pp=معزز
bristle	n.1	شعيرة	pl=شعيرات	g=f
bristle	v.1	انتفض	conj=VIII	vn=انتفاض
buzz	n.1	طنين	pl=طنين	g=m
buzz	v.1	طن	conj=doubled-i	vn=طنين
composite	j.1	مركب
composite	n.1	مركب	pl=مركبات	g=m
compulsive	j.1	قهري
compulsive	n.1	مهووس	pl=مهووسون	g=m	hum=yes
dictate	v.1	أملى	conj=IV-defective	vn=إملاء
+	v.1	فرض	conj=a-i	vn=فرض	pp=مفروض
discipline	v.1	أدب	conj=II-hamza	vn=تأديب
drip	n.1	قطرة	pl=قطرات	g=f
drip	v.1	تقطر	conj=V	vn=تقطر
envy	n.1	حسد	pl=حسد	g=m
envy	v.1	حسد	conj=a-u	vn=حسد	ap=حاسد
frighten	v.1	أخاف	conj=IV-hollow	vn=إخافة	ap=مخيف
huddle	v.1	تجمع	conj=V	vn=تجمع
junior	j.1	مبتدئ
junior	n.1	طالب في السنة الثالثة	pl=طلاب في السنة الثالثة	g=m	hum=yes
lurch	n.1	ترنح	pl=ترنح	g=m
lurch	v.1	ترنح	conj=V	vn=ترنح
map	v.1	ربط	conj=a-i	vn=ربط	pp=مربوط
micelle	n.1	مذيلة	pl=مذيلات	g=f
micrometeorite	n.1	نيزك دقيق	pl=نيازك دقيقة	g=m	kind=B
mingle	v.1	اختلط	conj=VIII	vn=اختلاط	with=b
muse	n.1	ملهمة	pl=ملهمات	g=f
muse	v.1	تأمل	conj=V	vn=تأمل
overhead	j.1	علوي
overhead	r.1	في الأعلى
overhead	n.1	تكاليف عامة	pl=تكاليف عامة	g=f	kind=B
plow	n.1	محراث	pl=محاريث	g=m
plow	v.1	حرث	conj=a-u	vn=حرث
Romantic	n.1	رومانسي	pl=رومانسيون	g=m	hum=yes
rustle	n.1	حفيف	pl=حفيف	g=m
rustle	v.1	حف	conj=doubled-i	vn=حفيف
shove	n.1	دفعة	pl=دفعات	g=f
shove	v.1	دفع	conj=a-a	vn=دفع
slug	n.1	بزاقة	pl=بزاقات	g=f
slug	v.1	لكم	conj=a-u	vn=لكم
sole	j.1	وحيد
sore	j.1	مؤلم
sovereign	j.1	سيادي
spell	v.1	تهجى	conj=V-defective	vn=تهجئة
surrender	n.1	استسلام	pl=استسلام	g=m
surrender	v.1	استسلم	conj=X	vn=استسلام	ap=مستسلم
thrill	v.1	أثار	conj=IV-hollow	vn=إثارة	ap=مثير
toast	n.1	خبز محمص	pl=خبز محمص	g=m	kind=B
+	n.1	نخب	pl=أنخاب	g=m
toast	v.1	حمص	conj=II	vn=تحميص	pp=محمص
wail	v.1	ولول	conj=Q	vn=ولولة
whirl	n.1	دوران	pl=دوران	g=m
whirl	v.1	دار	conj=hollow-u	vn=دوران
wreck	n.1	حطام	pl=حطام	g=m
wreck	v.1	حطم	conj=II	vn=تحطيم	pp=محطم
ache	n.1	وجع	pl=أوجاع	g=m
ache	v.1	تألم	conj=V	vn=تألم
anchor	n.1	مرساة	pl=مراس	g=f
anchor	v.1	رسا	trans=2	conj=defective-u	vn=رسو
+	v.1	أرسى	trans=1	conj=IV-defective	vn=إرساء
Anglican	j.1	أنجليكاني
centrifuge	n.1	جهاز الطرد المركزي	pl=أجهزة الطرد المركزي	g=m	kind=1
centrifuge	v.1	فصل	conj=a-i	vn=فصل
clatter	n.1	قعقعة	pl=قعقعات	g=f
clatter	v.1	قعقع	conj=Q	vn=قعقعة
coin	v.1	صك	conj=doubled-u	vn=صك
compromise	v.1	تنازل	trans=2	conj=VI	vn=تنازل
+	v.1	اخترق	trans=1	conj=VIII	vn=اختراق	pp=مخترق
compulsivity	n.1	قهرية	pl=قهرية	g=f
decay	n.1	تحلل	pl=تحلل	g=m
+	n.1	تسوس	pl=تسوس	g=m
decay	v.1	تحلل	conj=V	vn=تحلل
dispatch	n.1	رسالة	pl=رسائل	g=f
+	n.1	إرسال	pl=إرسال	g=m
dispatch	v.1	أرسل	conj=IV	vn=إرسال
dispute	n.1	نزاع	pl=نزاعات	g=m
dispute	v.1	طعن في	kind=6	conj=a-a	vn=طعن
+	v.1	اعترض على	kind=6	conj=VIII	vn=اعتراض
dive	n.1	غطسة	pl=غطسات	g=f
dive	v.1	غاص	conj=hollow-u	vn=غوص
dodge	n.1	مراوغة	pl=مراوغات	g=f
dodge	v.1	تفادى	conj=VI-defective	vn=تفاد
entail	v.1	استلزم	conj=X	vn=استلزام
epidemic	j.1	وبائي
escort	n.1	مرافق	pl=مرافقون	g=m	hum=yes
escort	v.1	رافق	conj=III	vn=مرافقة
excess	j.1	زائد
flap	n.1	لسان	pl=ألسنة	g=m
flap	v.1	رفرف	conj=Q	vn=رفرفة
flush	n.1	احمرار	pl=احمرار	g=m
flush	v.1	شطف	conj=a-u	vn=شطف
foresee	v.1	توقع	conj=V	vn=توقع	forms=foresaw,foreseen
grind	n.1	طحن	pl=طحن	g=m
grind	v.1	طحن	conj=a-a	vn=طحن	pp=مطحون	forms=ground,ground
grumble	n.1	تذمر	pl=تذمر	g=m
grumble	v.1	تذمر	conj=V	vn=تذمر
hail	n.1	برد	pl=برد	g=m
hail	v.1	أشاد ب	kind=6	conj=IV-hollow	vn=إشادة
hop	n.1	قفزة	pl=قفزات	g=f
hop	v.1	قفز	conj=a-i	vn=قفز
limp	n.1	عرج	pl=عرج	g=m
limp	v.1	عرج	conj=a-u	vn=عرج
limp	j.1	مترهل
maneuver	v.1	ناور	conj=III	vn=مناورة
maneuver	n.1	مناورة	pl=مناورات	g=f
omit	v.1	حذف	conj=a-i	vn=حذف	pp=محذوف
overlook	v.1	أغفل	conj=IV	vn=إغفال
+	v.1	أطل على	kind=6	conj=IV-doubled	vn=إطلال
pant	v.1	لهث	conj=a-a	vn=لهاث
perpetuate	v.1	أدام	conj=IV-hollow	vn=إدامة
pertain	v.1	تعلق	conj=V	vn=تعلق
pertain to	v.1	تعلق ب	kind=6	conj=V	vn=تعلق	forms=pertained to,pertained to,pertaining to,pertains to
poison	n.1	سم	pl=سموم	g=m
poison	v.1	سمم	conj=II	vn=تسميم	pp=مسموم
positivist	n.1	وضعي	pl=وضعيون	g=m	hum=yes
positivist	j.1	وضعي
precipitate	v.1	رسب	conj=II	vn=ترسيب
+	v.1	عجل ب	kind=6	conj=II	vn=تعجيل
precipitate	j.1	متسرع
provoke	v.1	استفز	conj=X-doubled	vn=استفزاز
+	v.1	أثار	conj=IV-hollow	vn=إثارة
queer	j.1	غريب
quiver	n.1	رعشة	pl=رعشات	g=f
+	n.1	جعبة	pl=جعاب	g=f
quiver	v.1	ارتجف	conj=VIII	vn=ارتجاف
rally	n.1	تجمع	pl=تجمعات	g=m
rally	v.1	حشد	trans=1	conj=a-u	vn=حشد
+	v.1	احتشد	trans=2	conj=VIII	vn=احتشاد
rattle	n.1	خشخشة	pl=خشخشات	g=f
rattle	v.1	خشخش	conj=Q	vn=خشخشة
reckon	v.1	اعتقد	conj=VIII	vn=اعتقاد
recount	v.1	روى	conj=defective-i	vn=رواية
relinquish	v.1	تخلى عن	kind=6	conj=V-defective	vn=تخل
rob	v.1	سرق	conj=a-i	vn=سرقة	pp=مسروق
sanction	n.1	عقوبة	pl=عقوبات	g=f
sanction	v.1	أجاز	conj=IV-hollow	vn=إجازة
scorn	n.1	ازدراء	pl=ازدراء	g=m
scorn	v.1	احتقر	conj=VIII	vn=احتقار
screech	n.1	صرخة	pl=صرخات	g=f
screech	v.1	صرخ	conj=a-u	vn=صراخ
shield	n.1	درع	pl=دروع	g=m
shield	v.1	حمى	conj=defective-i	vn=حماية
shiver	n.1	رعشة	pl=رعشات	g=f
shiver	v.1	ارتجف	conj=VIII	vn=ارتجاف
Spanish	n.1	الإسبانية	pl=الإسبانية	g=f	kind=1	plw=-
sprawl	n.1	زحف	pl=زحف	g=m
sprawl	v.1	امتد	conj=VIII-doubled	vn=امتداد	ap=ممتد
summon	v.1	استدعى	conj=X-defective	vn=استدعاء
tempt	v.1	أغرى	conj=IV-defective	vn=إغراء	ap=مغر
tender	j.1	طري
+	j.1	حنون
tender	n.1	مناقصة	pl=مناقصات	g=f
terminal	n.1	طرفية	pl=طرفيات	g=f
+	n.1	محطة	pl=محطات	g=f
thread	v.1	لضم	conj=a-u	vn=لضم
tilt	n.1	ميل	pl=ميول	g=m
tilt	v.1	أمال	trans=1	conj=IV-hollow	vn=إمالة
+	v.1	مال	trans=2	conj=hollow-i	vn=ميل
tread	n.1	خطوة	pl=خطوات	g=f
tread	v.1	داس	conj=hollow-u	vn=دوس	forms=trod,trodden
trigger	n.1	زناد	pl=زناد	g=m
+	n.1	مشغل	pl=مشغلات	g=m
trigger	v.1	أطلق	conj=IV	vn=إطلاق
+	v.1	أثار	conj=IV-hollow	vn=إثارة
wax	n.1	شمع	pl=شموع	g=m
wax	v.1	شمع	conj=II	vn=تشميع
affix	n.1	لاصقة	pl=لواصق	g=f
affix	v.1	ألصق	conj=IV	vn=إلصاق
alternate	v.1	تناوب	conj=VI	vn=تناوب
anionic	j.1	أنيوني
anionic	n.1	منظف أنيوني	pl=منظفات أنيونية	g=m	kind=B
augment	v.1	زاد	conj=hollow-i	vn=زيادة
+	v.1	عزز	conj=II	vn=تعزيز
blast	n.1	انفجار	pl=انفجارات	g=m
blast	v.1	فجر	conj=II	vn=تفجير
bloat	v.1	انتفخ	conj=VIII	vn=انتفاخ	ap=منتفخ
blush	n.1	حمرة	pl=حمرة	g=f
blush	v.1	خجل	conj=i-a	vn=خجل
bubble	n.1	فقاعة	pl=فقاعات	g=f
bubble	v.1	فار	conj=hollow-u	vn=فوران
bulk	n.1	جزء أكبر	pl=أجزاء أكبر	g=m	kind=B
+	n.1	حجم	pl=أحجام	g=m
certify	v.1	صدق على	kind=6	conj=II	vn=تصديق
chuckle	n.1	ضحكة خافتة	pl=ضحكات خافتة	g=f	kind=B
chuckle	v.1	ضحك	conj=i-a	vn=ضحك
conceal	v.1	أخفى	conj=IV-defective	vn=إخفاء	pp=مخفي
congratulate	v.1	هنأ	conj=II-hamza-final	vn=تهنئة
contrary	n.1	عكس	pl=عكس	g=m
creak	n.1	صرير	pl=صرير	g=m
creak	v.1	صر	conj=doubled-i	vn=صرير
crown	n.1	تاج	pl=تيجان	g=m
crown	v.1	توج	conj=II	vn=تتويج	pp=متوج
culminate	v.1	انتهى	conj=VIII-defective	vn=انتهاء
culminate in	v.1	انتهى ب	kind=6	conj=VIII-defective	vn=انتهاء	forms=culminated in,culminated in,culminating in,culminates in
curb	n.1	قيد	pl=قيود	g=m
+	n.1	رصيف	pl=أرصفة	g=m
curb	v.1	كبح	conj=a-a	vn=كبح
deposit	n.1	إيداع	pl=إيداعات	g=m
+	n.1	وديعة	pl=ودائع	g=f
+	n.1	راسب	pl=رواسب	g=m
deposit	v.1	أودع	conj=IV	vn=إيداع
+	v.1	رسب	conj=II	vn=ترسيب
draft	n.1	مسودة	pl=مسودات	g=f
draft	v.1	صاغ	conj=hollow-u	vn=صياغة
dwindle	v.1	تضاءل	conj=VI	vn=تضاؤل	ap=متضائل
equate	v.1	ساوى	conj=III-defective	vn=مساواة	with=b
fancy	n.1	هوى	pl=أهواء	g=m
fancy	v.1	رغب في	kind=6	conj=i-a	vn=رغبة
fancy	j.1	فاخر
forecast	n.1	توقع	pl=توقعات	g=m
+	n.1	نشرة	pl=نشرات	g=f
forecast	v.1	توقع	conj=V	vn=توقع	forms=forecast,forecast
groan	n.1	أنين	pl=أنين	g=m
groan	v.1	تأوه	conj=V	vn=تأوه
hint	n.1	تلميح	pl=تلميحات	g=m
hint	v.1	ألمح	conj=IV	vn=إلماح
idle	v.1	تكاسل	conj=VI	vn=تكاسل
inflict	v.1	ألحق	conj=IV	vn=إلحاق
integrate	v.1	دمج	trans=1	conj=a-u	vn=دمج	pp=مدمج
+	v.1	اندمج	trans=2	conj=VIII	vn=اندماج
joint	j.1	مشترك
joint	n.1	مفصل	pl=مفاصل	g=m
kneel	v.1	ركع	conj=a-a	vn=ركوع	forms=knelt,knelt
lapse	n.1	هفوة	pl=هفوات	g=f
lapse	v.1	انقضى	conj=VIII-defective	vn=انقضاء
manifest	v.1	تجلى	trans=2	conj=V-defective	vn=تجل
+	v.1	أظهر	trans=1	conj=IV	vn=إظهار
manifest	j.1	جلي
manifest	n.1	بيان	pl=بيانات	g=m
ponder	v.1	تأمل	conj=V	vn=تأمل
+	v.1	تدبر	conj=V	vn=تدبر
poorly	r.1	بشكل سيئ
pop	n.1	بوب	pl=بوب	g=m
pop	v.1	فرقع	conj=Q	vn=فرقعة
probe	n.1	مسبار	pl=مسابير	g=m
+	n.1	تحقيق	pl=تحقيقات	g=m
probe	v.1	حقق في	kind=6	conj=II	vn=تحقيق
+	v.1	سبر	conj=a-u	vn=سبر
resident	j.1	مقيم
rival	n.1	منافس	pl=منافسون	g=m	hum=yes
rival	v.1	ضاهى	conj=III-defective	vn=مضاهاة
rival	j.1	منافس
ruin	n.1	خراب	pl=أطلال	g=m
ruin	v.1	دمر	conj=II	vn=تدمير	pp=مدمر
+	v.1	أفسد	conj=IV	vn=إفساد
shave	n.1	حلاقة	pl=حلاقات	g=f
shave	v.1	حلق	conj=a-i	vn=حلاقة
shed	v.1	ذرف	conj=a-i	vn=ذرف	forms=shed,shed,shedding
+	v.1	فقد	conj=a-i	vn=فقدان
shriek	n.1	صرخة	pl=صرخات	g=f
shriek	v.1	صرخ	conj=a-u	vn=صراخ
sip	n.1	رشفة	pl=رشفات	g=f
sip	v.1	رشف	conj=a-u	vn=رشف
skip	v.1	تخطى	conj=V-defective	vn=تخط	forms=skipped,skipped,skipping
+	v.1	قفز	conj=a-i	vn=قفز
skip	n.1	قفزة	pl=قفزات	g=f
skirt	v.1	تجنب	conj=V	vn=تجنب
slaughter	n.1	مذبحة	pl=مذابح	g=f
slaughter	v.1	ذبح	conj=a-a	vn=ذبح	pp=مذبوح
snarl	n.1	زمجرة	pl=زمجرات	g=f
snarl	v.1	زمجر	conj=Q	vn=زمجرة
stake	n.1	حصة	pl=حصص	g=f
+	n.1	وتد	pl=أوتاد	g=m
stake	v.1	راهن على	kind=6	conj=III	vn=مراهنة
swoop	n.1	انقضاض	pl=انقضاض	g=m
swoop	v.1	انقض	conj=VIII-doubled	vn=انقضاض
tag	n.1	بطاقة	pl=بطاقات	g=f
+	n.1	وسم	pl=وسوم	g=m
tag	v.1	وسم	conj=assimilated-i	vn=وسم	forms=tagged,tagged,tagging
triple	j.1	ثلاثي
triple	n.1	ثلاثة أضعاف	pl=ثلاثة أضعاف	g=m	kind=1	plw=-
whistle	n.1	صافرة	pl=صافرات	g=f
whistle	v.1	صفر	conj=a-i	vn=صفير
widen	v.1	وسع	trans=1	conj=II	vn=توسيع
+	v.1	اتسع	trans=2	conj=VIII-assimilated	vn=اتساع
withhold	v.1	حجب	conj=a-u	vn=حجب	forms=withheld,withheld
alveolar	j.1	سنخي
ambush	v.1	باغت	conj=III	vn=مباغتة
andrena	n.1	أندرينا	pl=أندرينا	g=f
assent	v.1	وافق	conj=III	vn=موافقة
assent	n.1	موافقة	pl=موافقات	g=f
bawl	v.1	نحب	conj=a-i	vn=نحيب
blur	n.1	ضبابية	pl=ضبابية	g=f
blur	v.1	موه	trans=1	conj=II	vn=تمويه
+	v.1	تشوش	trans=2	conj=V	vn=تشوش
boom	n.1	ازدهار	pl=ازدهار	g=m
+	n.1	دوي	pl=دوي	g=m
boom	v.1	ازدهر	conj=VIII	vn=ازدهار	ap=مزدهر
breed	v.1	ربى	trans=1	conj=II-defective	vn=تربية	forms=bred,bred
+	v.1	تكاثر	trans=2	conj=VI	vn=تكاثر
bud	v.1	تبرعم	conj=Q2	vn=تبرعم
butt	n.1	عقب	pl=أعقاب	g=m
+	n.1	مؤخرة	pl=مؤخرات	g=f
butt	v.1	نطح	conj=a-a	vn=نطح
chant	n.1	هتاف	pl=هتافات	g=m
chant	v.1	هتف	conj=a-i	vn=هتاف
clamp	n.1	مشبك	pl=مشابك	g=m
clamp	v.1	ثبت	conj=II	vn=تثبيت
counsel	n.1	مستشار	pl=مستشارون	g=m	hum=yes
+	n.1	نصيحة	pl=نصائح	g=f
counsel	v.1	نصح	conj=a-a	vn=نصح
crow	n.1	غراب	pl=غربان	g=m
crow	v.1	صاح	conj=hollow-i	vn=صياح
curl	n.1	خصلة	pl=خصلات	g=f
curl	v.1	جعد	trans=1	conj=II	vn=تجعيد
+	v.1	تجعد	trans=2	conj=V	vn=تجعد
debut	n.1	ظهور أول	pl=ظهور أول	g=m	kind=B
debut	v.1	ظهر	conj=a-a	vn=ظهور
document	v.1	وثق	conj=II	vn=توثيق	pp=موثق
drown	v.1	غرق	trans=2	conj=i-a	vn=غرق
+	v.1	أغرق	trans=1	conj=IV	vn=إغراق
eccentric	j.1	غريب
eccentric	n.1	غريب أطوار	pl=غريبو أطوار	g=m	hum=yes	kind=F
exhaust	n.1	عادم	pl=عوادم	g=m
exhaust	v.1	استنفد	conj=X	vn=استنفاد
+	v.1	أنهك	conj=IV	vn=إنهاك
flank	n.1	جناح	pl=أجنحة	g=m
+	n.1	خاصرة	pl=خواصر	g=f
flank	v.1	أحاط ب	kind=6	conj=IV-hollow	vn=إحاطة
flounder	n.1	سمك مفلطح	pl=أسماك مفلطحة	g=m	kind=B
flounder	v.1	تخبط	conj=V	vn=تخبط
gulp	n.1	جرعة	pl=جرعات	g=f
gulp	v.1	ابتلع	conj=VIII	vn=ابتلاع
haunt	n.1	مكان مفضل	pl=أماكن مفضلة	g=m	kind=B
haunt	v.1	طارد	conj=III	vn=مطاردة
heed	v.1	انتبه إلى	kind=6	conj=VIII	vn=انتباه
hollow	j.1	جوف,جوفاء,أجوف,جوف	type=three
hollow	n.1	جوف	pl=أجواف	g=m
hug	n.1	عناق	pl=عناق	g=m
hug	v.1	عانق	conj=III	vn=معانقة
+	v.1	احتضن	conj=VIII	vn=احتضان
impart	v.1	نقل	conj=a-u	vn=نقل
incline	n.1	منحدر	pl=منحدرات	g=m
incline	v.1	مال	trans=2	conj=hollow-i	vn=ميل
+	v.1	أمال	trans=1	conj=IV-hollow	vn=إمالة
infinite	j.1	لانهائي
lag	n.1	تأخر	pl=تأخر	g=m
lag	v.1	تخلف	conj=V	vn=تخلف
linger	v.1	بقي	conj=defective-a	vn=بقاء
marshal	n.1	مشير	pl=مشيرون	g=m	hum=yes
marshal	v.1	حشد	conj=a-u	vn=حشد
Martian	n.1	مريخي	pl=مريخيون	g=m	hum=yes
meteorite	n.1	نيزك	pl=نيازك	g=m
mid	n.1	منتصف	pl=منتصف	g=m
mortar	n.1	هاون	pl=هاونات	g=m
+	n.1	ملاط	pl=ملاط	g=m
mortar	v.1	قصف	conj=a-i	vn=قصف
overhear	v.1	سمع	conj=i-a	vn=سماع	forms=overheard,overheard
pegboard	n.1	لوح مثقب	pl=ألواح مثقبة	g=m	kind=B
plague	n.1	طاعون	pl=طاعون	g=m
plague	v.1	ابتلى	conj=VIII-defective	vn=ابتلاء	with=b
potter	n.1	خزاف	pl=خزافون	g=m	hum=yes
potter	v.1	تسكع	conj=V	vn=تسكع
prick	n.1	وخزة	pl=وخزات	g=f
prick	v.1	وخز	conj=assimilated-i	vn=وخز
rack	n.1	رف	pl=رفوف	g=m
rack	v.1	أرهق	conj=IV	vn=إرهاق
reactionary	j.1	رجعي
reactionary	n.1	رجعي	pl=رجعيون	g=m	hum=yes
reappear	v.1	عاد	conj=hollow-u	vn=عودة
rebuild	v.1	رمم	conj=II	vn=ترميم	forms=rebuilt,rebuilt
rebut	v.1	فند	conj=II	vn=تفنيد	forms=rebutted,rebutted,rebutting
repay	v.1	سدد	conj=II	vn=تسديد	forms=repaid,repaid
resort	n.1	منتجع	pl=منتجعات	g=m
resort	v.1	لجأ	conj=hamza-final-a	vn=لجوء
resort to	v.1	لجأ إلى	kind=6	conj=hamza-final-a	vn=لجوء	forms=resorted to,resorted to,resorting to,resorts to
ripple	n.1	تموج	pl=تموجات	g=m
ripple	v.1	تموج	conj=V	vn=تموج
rumble	n.1	هدير	pl=هدير	g=m
rumble	v.1	هدر	conj=a-i	vn=هدير
sever	v.1	قطع	conj=a-a	vn=قطع
shrink	v.1	انكمش	trans=2	conj=VIII	vn=انكماش	ap=منكمش	forms=shrank,shrunk
+	v.1	قلص	trans=1	conj=II	vn=تقليص
shudder	n.1	قشعريرة	pl=قشعريرات	g=f
shudder	v.1	ارتعد	conj=VIII	vn=ارتعاد
slump	n.1	ركود	pl=ركود	g=m
+	n.1	تراجع حاد	pl=تراجعات حادة	g=m	kind=B	before=in
slump	v.1	هبط	conj=a-i	vn=هبوط
steer	n.1	عجل مخصي	pl=عجول مخصية	g=m	kind=B
steer	v.1	وجه	conj=II	vn=توجيه
stoop	n.1	انحناءة	pl=انحناءات	g=f
stoop	v.1	انحنى	conj=VIII-defective	vn=انحناء
swarm	n.1	سرب	pl=أسراب	g=m
swarm	v.1	احتشد	conj=VIII	vn=احتشاد
+	v.1	عج	conj=doubled-i	vn=عجيج	with=b
swirl	n.1	دوامة	pl=دوامات	g=f
swirl	v.1	دوم	conj=II	vn=تدويم
Swiss	j.1	سويسري
Swiss	n.1	سويسري	pl=سويسريون	g=m	hum=yes
taunt	n.1	سخرية	pl=سخريات	g=f
taunt	v.1	سخر من	kind=6	conj=i-a	vn=سخرية
tramp	n.1	متشرد	pl=متشردون	g=m	hum=yes
tramp	v.1	سار	conj=hollow-i	vn=سير
trudge	v.1	تثاقل	conj=VI	vn=تثاقل
tuck	n.1	ثنية	pl=ثنيات	g=f
tuck	v.1	دس	conj=doubled-u	vn=دس
tug	n.1	شدة	pl=شدات	g=f
tug	v.1	شد	conj=doubled-u	vn=شد
unconscious	j.1	مغمى عليه	type=invariable
unconscious	n.1	لاوعي	pl=لاوعي	g=m
underlie	v.1	كمن وراء	kind=6	conj=a-u	vn=كمون	forms=underlay,underlain,underlying,underlies
weave	v.1	نسج	conj=a-u	vn=نسج	forms=wove,woven
Yankee	j.1	أمريكي
Yankee	n.1	أمريكي	pl=أمريكيون	g=m	hum=yes
advertise	v.1	أعلن عن	kind=6	conj=IV	vn=إعلان
amuse	v.1	سلى	conj=II-defective	vn=تسلية
+	v.1	أضحك	conj=IV	vn=إضحاك
avail	v.1	استفاد من	kind=6	conj=X-hollow	vn=استفادة
avail	n.1	جدوى	pl=جدوى	g=f
bathe	n.1	استحمام	pl=استحمام	g=m
bathe	v.1	استحم	trans=2	conj=X-doubled	vn=استحمام
+	v.1	حمم	trans=1	conj=II	vn=تحميم
BC	r.1	قبل الميلاد
behold	v.1	شاهد	conj=III	vn=مشاهدة	forms=beheld,beheld
burrow	n.1	جحر	pl=جحور	g=m
burrow	v.1	حفر	conj=a-i	vn=حفر
caress	n.1	مداعبة	pl=مداعبات	g=f
caress	v.1	داعب	conj=III	vn=مداعبة
catalogue	n.1	فهرس	pl=فهارس	g=m
+	n.1	كتالوج	pl=كتالوجات	g=m
catalogue	v.1	فهرس	conj=Q	vn=فهرسة	pp=مفهرس
clamber	n.1	تسلق	pl=تسلق	g=m
clamber	v.1	تسلق	conj=V	vn=تسلق
clap	n.1	تصفيق	pl=تصفيق	g=m
clap	v.1	صفق	conj=II	vn=تصفيق
comb	v.1	مشط	conj=a-u	vn=مشط
compliment	n.1	إطراء	pl=إطراءات	g=m
+	n.1	مجاملة	pl=مجاملات	g=f
compliment	v.1	أطرى	conj=IV-defective	vn=إطراء
+	v.1	مدح	conj=a-a	vn=مدح
confide	v.1	أفضى إلى	kind=6	conj=IV-defective	vn=إفضاء
conquer	v.1	غزا	conj=defective-u	vn=غزو
+	v.1	قهر	conj=a-a	vn=قهر
Cuban	j.1	كوبي
deceive	v.1	خدع	conj=a-a	vn=خداع	pp=مخدوع
delegate	n.1	مندوب	pl=مندوبون	g=m	hum=yes
delegate	v.1	فوض	conj=II	vn=تفويض
disapprove	v.1	استنكر	conj=X	vn=استنكار
discern	v.1	ميز	conj=II	vn=تمييز
disregard	n.1	تجاهل	pl=تجاهل	g=m
disregard	v.1	تجاهل	conj=VI	vn=تجاهل
ego	n.1	أنا	pl=أنا	g=m
elevate	v.1	رفع	conj=a-a	vn=رفع	pp=مرفوع
enrich	v.1	أثرى	conj=IV-defective	vn=إثراء
+	v.1	خصب	conj=II	vn=تخصيب	pp=مخصب
ensue	v.1	نشب	conj=i-a	vn=نشوب
foil	n.1	رقاقة	pl=رقائق	g=f
foil	v.1	أحبط	conj=IV	vn=إحباط
glaze	n.1	طلاء	pl=طلاءات	g=m
glaze	v.1	طلى	conj=defective-i	vn=طلاء
gouge	v.1	حفر	conj=a-i	vn=حفر
hamper	n.1	سلة	pl=سلال	g=f
hamper	v.1	أعاق	conj=IV-hollow	vn=إعاقة
holler	n.1	صرخة	pl=صرخات	g=f
holler	v.1	صاح	conj=hollow-i	vn=صياح
hover	v.1	حام	conj=hollow-u	vn=حوم
inhibit	v.1	ثبط	conj=II	vn=تثبيط
intensify	v.1	كثف	trans=1	conj=II	vn=تكثيف
+	v.1	اشتد	trans=2	conj=VIII-doubled	vn=اشتداد
jam	n.1	مربى	pl=مربيات	g=m
+	n.1	ازدحام	pl=ازدحامات	g=m
jam	v.1	علق	trans=2	conj=i-a	vn=علوق
+	v.1	حشر	trans=1	conj=a-u	vn=حشر
lull	n.1	هدوء	pl=هدوء	g=m
lull	v.1	هدأ	conj=II-hamza-final	vn=تهدئة
lunge	n.1	اندفاعة	pl=اندفاعات	g=f
lunge	v.1	اندفع	conj=VIII	vn=اندفاع
lure	n.1	إغراء	pl=إغراءات	g=m
+	n.1	طعم	pl=طعوم	g=m
lure	v.1	استدرج	conj=X	vn=استدراج
+	v.1	أغرى	conj=IV-defective	vn=إغراء
magic	j.1	سحري
magic	n.1	سحر	pl=سحر	g=m
melancholy	j.1	كئيب
melancholy	n.1	كآبة	pl=كآبة	g=f
mobilize	v.1	عبأ	conj=II-hamza-final	vn=تعبئة
+	v.1	حشد	conj=a-u	vn=حشد
mold	n.1	قالب	pl=قوالب	g=m
+	n.1	عفن	pl=عفن	g=m
mold	v.1	شكل	conj=II	vn=تشكيل
mourn	v.1	حزن على	kind=6	conj=i-a	vn=حزن
+	v.1	رثى	conj=defective-i	vn=رثاء
offset	n.1	إزاحة	pl=إزاحات	g=f
offset	v.1	عوض	conj=II	vn=تعويض	forms=offset,offset,offsetting
optimum	j.1	مثلى,أمثل	type=two
optimum	n.1	حد أمثل	pl=حدود مثلى	g=m	kind=B
oval	j.1	بيضوي
oval	n.1	شكل بيضوي	pl=أشكال بيضوية	g=m	kind=B
overcast	j.1	غائم
overcast	n.1	غطاء سحابي	pl=أغطية سحابية	g=m	kind=B
overlap	n.1	تداخل	pl=تداخلات	g=m
overlap	v.1	تداخل	conj=VI	vn=تداخل	forms=overlapped,overlapped,overlapping
parade	n.1	استعراض	pl=استعراضات	g=m
+	n.1	موكب	pl=مواكب	g=m
parade	v.1	استعرض	conj=X	vn=استعراض
perch	n.1	مجثم	pl=مجاثم	g=m
perch	v.1	حط	conj=doubled-u	vn=حط
pH	n.1	أس هيدروجيني	pl=أس هيدروجيني	g=m	kind=B	plw=-
phony	j.1	مزيف
pinpoint	v.1	حدد	conj=II	vn=تحديد
poise	n.1	اتزان	pl=اتزان	g=m
poise	v.1	وازن	conj=III	vn=موازنة
populate	v.1	ملأ	conj=hamza-final-a	vn=ملء
preside	v.1	ترأس	conj=V	vn=ترؤس
preside over	v.1	ترأس	conj=V	vn=ترؤس	forms=presided over,presided over,presiding over,presides over
raid	n.1	غارة	pl=غارات	g=f
+	n.1	مداهمة	pl=مداهمات	g=f
raid	v.1	داهم	conj=III	vn=مداهمة
reconsider	v.1	راجع	conj=III	vn=مراجعة
Roman	j.1	روماني
senior	j.1	كبير
+	j.1	أقدم
snort	n.1	نخير	pl=نخير	g=m
snort	v.1	نخر	conj=a-u	vn=نخير
solder	n.1	لحام	pl=لحام	g=m
solder	v.1	لحم	conj=a-i	vn=لحام
specialize	v.1	تخصص	conj=V	vn=تخصص	ap=متخصص
spy	n.1	جاسوس	pl=جواسيس	g=m	hum=yes
spy	v.1	تجسس	conj=V	vn=تجسس
stray	v.1	ضل	conj=doubled-i	vn=ضلال
stray	j.1	ضال
suck	n.1	مص	pl=مص	g=m
suck	v.1	مص	conj=doubled-u	vn=مص
+	v.1	امتص	conj=VIII-doubled	vn=امتصاص
throttle	n.1	صمام خانق	pl=صمامات خانقة	g=m	kind=B
throttle	v.1	خنق	conj=a-u	vn=خنق
thwart	v.1	أحبط	conj=IV	vn=إحباط
tour	n.1	جولة	pl=جولات	g=f
tour	v.1	تجول في	kind=6	conj=V	vn=تجول
underground	j.1	جوفي
+	j.1	سري
underground	n.1	مترو أنفاق	pl=مترو أنفاق	g=m	kind=F	plw=-
unfold	v.1	تكشف	trans=2	conj=V	vn=تكشف
+	v.1	فرد	trans=1	conj=a-u	vn=فرد
unify	v.1	وحد	conj=II	vn=توحيد	pp=موحد
veil	n.1	حجاب	pl=أحجبة	g=m
veil	v.1	حجب	conj=a-u	vn=حجب
wrench	n.1	مفتاح ربط	pl=مفاتيح ربط	g=m	kind=F
wrench	v.1	انتزع	conj=VIII	vn=انتزاع
wrinkle	n.1	تجعيدة	pl=تجاعيد	g=f
wrinkle	v.1	جعد	trans=1	conj=II	vn=تجعيد
+	v.1	تجعد	trans=2	conj=V	vn=تجعد
writhe	v.1	تلوى	conj=V-defective	vn=تلو
abuse	v.1	أساء إلى	kind=6	conj=IV-hollow	vn=إساءة
+	v.1	انتهك	conj=VIII	vn=انتهاك
abuse	n.1	إساءة	pl=إساءات	g=f
+	n.1	انتهاك	pl=انتهاكات	g=m
ad	n.1	إعلان	pl=إعلانات	g=m
aerial	j.1	جوي
aerial	n.1	هوائي	pl=هوائيات	g=m
arch	n.1	قوس	pl=أقواس	g=m
arch	v.1	قوس	conj=II	vn=تقويس
banish	v.1	نفى	conj=defective-i	vn=نفي
bent	j.1	منحني
+	j.1	مثني
bless	v.1	بارك	conj=III	vn=مباركة
bob	v.1	تمايل	conj=VI	vn=تمايل
brace	n.1	دعامة	pl=دعامات	g=f
brace	v.1	استعد	conj=X-doubled	vn=استعداد
+	v.1	دعم	conj=a-a	vn=دعم
bulge	n.1	انتفاخ	pl=انتفاخات	g=m
bulge	v.1	انتفخ	conj=VIII	vn=انتفاخ
chatter	n.1	ثرثرة	pl=ثرثرة	g=f
chatter	v.1	ثرثر	conj=Q	vn=ثرثرة
circulate	v.1	انتشر	trans=2	conj=VIII	vn=انتشار
+	v.1	عمم	trans=1	conj=II	vn=تعميم
clothe	v.1	كسا	conj=defective-u	vn=كسوة
colonial	j.1	استعماري
colonial	n.1	مستعمر	pl=مستعمرون	g=m	hum=yes
commonplace	j.1	شائع
commonplace	n.1	أمر عادي	pl=أمور عادية	g=m	kind=B
concur	v.1	وافق	conj=III	vn=موافقة
crackle	n.1	طقطقة	pl=طقطقة	g=f
crackle	v.1	طقطق	conj=Q	vn=طقطقة
cradle	n.1	مهد	pl=مهود	g=m
cradle	v.1	احتضن	conj=VIII	vn=احتضان
deprive	v.1	حرم	conj=a-i	vn=حرمان	pp=محروم
deteriorate	v.1	تدهور	conj=Q2	vn=تدهور	ap=متدهور
dilate	v.1	اتسع	trans=2	conj=VIII-assimilated	vn=اتساع
+	v.1	وسع	trans=1	conj=II	vn=توسيع
dine	v.1	تعشى	conj=V-defective	vn=عشاء
discontinue	v.1	أوقف	conj=IV	vn=إيقاف
disseminate	v.1	نشر	conj=a-u	vn=نشر
epic	j.1	ملحمي
epic	n.1	ملحمة	pl=ملاحم	g=f
fascinate	v.1	فتن	conj=a-i	vn=فتنة	ap=فاتن	pp=مفتون
+	v.1	أبهر	conj=IV	vn=إبهار
flare	n.1	شعلة	pl=شعلات	g=f
flare	v.1	توهج	conj=V	vn=توهج
flick	n.1	نقرة	pl=نقرات	g=f
flick	v.1	نقر	conj=a-u	vn=نقر
flop	n.1	فشل	pl=فشل	g=m
flop	v.1	فشل	conj=i-a	vn=فشل
furnishings	n.1	أثاث	pl=أثاث	g=m	plw=-
fuss	n.1	ضجة	pl=ضجات	g=f
fuss	v.1	اهتم	conj=VIII-doubled	vn=اهتمام
glint	n.1	بريق	pl=بريق	g=m
glint	v.1	لمع	conj=a-a	vn=لمعان
glitter	v.1	تلألأ	conj=Q2	vn=تلألؤ
glitter	n.1	بريق	pl=بريق	g=m
harness	n.1	لجام	pl=ألجمة	g=m
+	n.1	حزام	pl=أحزمة	g=m
harness	v.1	سخر	conj=II	vn=تسخير
Hollywood	n.1	هوليوود	pl=هوليوود	g=f	kind=1	plw=-
hook	n.1	خطاف	pl=خطاطيف	g=m
hook	v.1	علق	conj=II	vn=تعليق
illumine	v.1	أضاء	conj=IV-hollow	vn=إضاءة
instal	v.1	ثبت	conj=II	vn=تثبيت	pp=مثبت	forms=installed,installed,installing
intercept	n.1	اعتراض	pl=اعتراضات	g=m
intercept	v.1	اعترض	conj=VIII	vn=اعتراض
manufacture	n.1	تصنيع	pl=تصنيع	g=m
manufacture	v.1	صنع	conj=II	vn=تصنيع	pp=مصنع
mar	v.1	شوه	conj=II	vn=تشويه	forms=marred,marred,marring
marvel	n.1	أعجوبة	pl=أعاجيب	g=f
marvel	v.1	تعجب	conj=V	vn=تعجب
mend	n.1	إصلاح	pl=إصلاحات	g=m
mend	v.1	أصلح	conj=IV	vn=إصلاح
+	v.1	رتق	conj=a-u	vn=رتق
millidegree	n.1	ميلي درجة	pl=ميلي درجات	g=f	kind=1
mock	v.1	سخر من	kind=6	conj=i-a	vn=سخرية
mock	j.1	تجريبي
mortal	j.1	فاني
+	j.1	مميت
mortal	n.1	بشري	pl=بشر	g=m	hum=yes
mumble	v.1	غمغم	conj=Q	vn=غمغمة
muster	n.1	حشد	pl=حشود	g=m
muster	v.1	حشد	conj=a-u	vn=حشد
+	v.1	استجمع	conj=X	vn=استجماع
newborn	j.1	وليد
newborn	n.1	مولود جديد	pl=مواليد جدد	g=m	hum=yes	kind=B
nurse	v.1	مرض	conj=II	vn=تمريض
+	v.1	أرضع	conj=IV	vn=إرضاع
orient	v.1	وجه	conj=II	vn=توجيه
Orient	n.1	مشرق	pl=مشرق	g=m
pin	n.1	دبوس	pl=دبابيس	g=m
pin	v.1	ثبت	conj=II	vn=تثبيت
polyphosphate	n.1	متعدد الفوسفات	pl=متعددات الفوسفات	g=m	kind=F
pro	j.1	مؤيد
+	j.1	محترف
pro	n.1	محترف	pl=محترفون	g=m	hum=yes
pronounce	v.1	نطق	conj=a-i	vn=نطق
+	v.1	أعلن	conj=IV	vn=إعلان
pseudophloem	n.1	لحاء كاذب	pl=لحاء كاذب	g=m	kind=B
puzzle	n.1	لغز	pl=ألغاز	g=m
puzzle	v.1	حير	conj=II	vn=حيرة	ap=محير	pp=حائر
ram	n.1	كبش	pl=كباش	g=m
ram	v.1	صدم	conj=a-i	vn=صدم
ransack	v.1	نهب	conj=a-a	vn=نهب
rap	n.1	طرقة	pl=طرقات	g=f
+	n.1	راب	pl=راب	g=m
rap	v.1	طرق	conj=a-u	vn=طرق
reaffirm	v.1	أكد	conj=II-hamza	vn=تأكيد
reassure	v.1	هدأ	conj=II-hamza-final	vn=تهدئة
recur	v.1	تكرر	conj=V	vn=تكرر	forms=recurred,recurred,recurring
reel	n.1	بكرة	pl=بكرات	g=f
reel	v.1	ترنح	conj=V	vn=ترنح
relegate	v.1	أنزل	conj=IV	vn=إنزال
remedy	n.1	علاج	pl=علاجات	g=m
+	n.1	حل	pl=حلول	g=m
remedy	v.1	عالج	conj=III	vn=معالجة
Polish	j.1	بولندي
nilpotent	j.1	عديمة القوى,عديمة القوى,عديم القوى,عديمو القوى	type=three
# Adjectives the bulk part said as the phrase of a preposition.
ahead	j.1	متقدم
apart	j.1	منفصل
backward	j.1	عكسي
# Abroad (في الخارج), also before a noun ("overseas markets" أسواق في الخارج).
overseas	r.1	في الخارج
+	r.1	إلى الخارج	f3=6
# To sign off on a plan is to approve it.
sign off on	v.1	وافق على	kind=6	conj=III	vn=موافقة	ap=موافق	forms=signed off on,signed off on,signing off on,signs off on
# The last game of a contest (النهائي, the adjective said as its noun).
final	n.1	نهائي	pl=نهائيات	g=m
# The readings the bulk part gave these words and their forms, kept here now
# that the words are the core's.
tremble	v.1	ارتجف	conj=VIII	vn=ارتجاف	ap=مرتجف
Mars	n.1	المريخ	pl=المريخ	g=m	kind=1	plw=-
# The planet; without its article مشتري reads as a buyer.
Jupiter	n.1	المشتري	pl=المشتري	g=m	kind=1	plw=-
Aegean	j.1	إيجي
Nazi	n.1	نازي	pl=نازيون	g=m	hum=yes
sole	n.1	نعل	pl=نعال	g=m
sore	n.1	قرحة	pl=قرح	g=f
sovereign	n.1	عاهل	pl=عواهل	g=m	hum=yes
Anglican	n.1	أنجليكاني	pl=أنجليكانيون	g=m	hum=yes
epidemic	n.1	وباء	pl=أوبئة	g=m
Spanish	j.1	إسباني
alveolar	n.1	صوت سنخي	pl=أصوات سنخية	g=m	kind=B
Martian	j.1	مريخي
Cuban	n.1	كوبي	pl=كوبيون	g=m	hum=yes
phony	n.1	مزيف	pl=مزيفون	g=m	hum=yes
Roman	n.1	روماني	pl=رومان	g=m	hum=yes
senior	n.1	كبير	pl=كبار	g=m	hum=yes
pants	n.1	سروال	pl=سراويل	g=m	plw=-
bloat	n.1	انتفاخ	pl=انتفاخات	g=m
