# More of the commonest verbs, in the same form as verbs.lex: the stem is the
# unvowelled 3rd person masculine singular perfect, conj= its class in conj.lex.
# A noun of the same word stands after its verb ("print" طباعة), so that the
# verb stays the word's first reading ("Print" اطبع).
[entries]
# Sound verbs of the first form.
dance	v.1	رقص	conj=a-u	vn=رقص	ap=راقص
cross	v.1	عبر	conj=a-u	vn=عبور	ap=عابر
rule	v.1	حكم	conj=a-u	vn=حكم	ap=حاكم	pp=محكوم
judge	v.1	حكم	conj=a-u	vn=حكم	ap=حاكم	pp=محكوم
shout	v.1	صرخ	conj=a-u	vn=صراخ	ap=صارخ
create	v.1	أنشأ	conj=IV-hamza-final	vn=إنشاء	ap=منشئ	pp=منشأ
+	v.1	خلق	conj=a-u	vn=خلق	ap=خالق	pp=مخلوق
drop	v.1	انخفض	trans=2	conj=VIII	vn=انخفاض	ap=منخفض
+	v.1	أسقط	trans=1	conj=IV	vn=إسقاط	ap=مسقط
+	v.1	أفلت	trans=1	conj=IV	vn=إفلات
reach	v.1	بلغ	conj=a-u	vn=بلوغ	ap=بالغ
accept	v.1	قبل	conj=i-a	vn=قبول	ap=قابل	pp=مقبول
advise	v.1	نصح	conj=a-a	vn=نصح	ap=ناصح
feel	v.6	شعر	conj=a-u	vn=شعور	ap=شاعر	forms=felt,felt	state=yes
expel	v.1	طرد	conj=a-u	vn=طرد	ap=طارد	pp=مطرود	forms=expelled,expelled,expelling
mention	v.1	ذكر	conj=a-u	vn=ذكر	ap=ذاكر	pp=مذكور
swim	v.1	سبح	conj=a-a	vn=سباحة	ap=سابح	motion=yes	forms=swam,swum,swimming	f3=1
forgive	v.1	غفر	conj=a-i	vn=غفران	ap=غافر	forms=forgave,forgiven
refuse	v.1	رفض	conj=a-u	vn=رفض	ap=رافض	pp=مرفوض	frame=1
reject	v.1	رفض	conj=a-u	vn=رفض	ap=رافض	pp=مرفوض
happen	v.1	حدث	conj=a-u	vn=حدوث	ap=حادث	state=yes
lose	v.1	فقد	conj=a-i	vn=فقدان	ap=فاقد	pp=مفقود	forms=lost,lost	state=yes
+	v.1	خسر	conj=i-a	vn=خسارة
flee	v.1	هرب	conj=a-u	vn=هروب	ap=هارب	motion=yes	forms=fled,fled
escape	v.1	هرب	conj=a-u	vn=هروب	ap=هارب	motion=yes
burn	v.1	احترق	trans=2	conj=VIII	vn=احتراق	ap=محترق	pp=محروق	forms=burned/burnt,burned/burnt
+	v.1	أحرق	trans=1	conj=IV	vn=إحراق	pp=محروق
+	v.1	اشتعل	trans=2	conj=VIII	vn=اشتعال	ap=مشتعل
profit	v.1	ربح	conj=i-a	vn=ربح	ap=رابح
rejoice	v.1	فرح	conj=i-a	vn=فرح	ap=فارح
touch	v.1	لمس	conj=a-i	vn=لمس	ap=لامس	pp=ملموس	with=b
print	v.1	طبع	conj=a-a	vn=طباعة	ap=طابع	pp=مطبوع
print	n.1	طباعة	pl=طباعة	g=f
examine	v.1	فحص	conj=a-a	vn=فحص	ap=فاحص	pp=مفحوص
check	v.1	فحص	conj=a-a	vn=فحص	ap=فاحص	pp=مفحوص
wipe	v.1	مسح	conj=a-a	vn=مسح	ap=ماسح	pp=ممسوح	with=b
# One withdraws from a race (انسحب) and withdraws money (سحب).
withdraw	v.1	انسحب	trans=2	conj=VIII	vn=انسحاب	ap=منسحب	forms=withdrew,withdrawn
+	v.1	سحب	trans=1	conj=a-a	vn=سحب	ap=ساحب	pp=مسحوب
search	v.1	بحث	conj=a-a	vn=بحث	ap=باحث
remove	v.1	أزال	conj=IV-hollow	vn=إزالة	ap=مزيل	pp=مزال
defeat	v.1	هزم	conj=a-i	vn=هزيمة	ap=هازم	pp=مهزوم
laugh	v.1	ضحك	conj=i-a	vn=ضحك	ap=ضاحك
climb	v.1	صعد	conj=i-a	vn=صعود	ap=صاعد	motion=yes
guard	v.1	حرس	conj=a-u	vn=حراسة	ap=حارس	pp=محروس
# Food is served (قدم), people and places are served (خدم).
serve	v.1	قدم	conj=II	vn=تقديم	obj=2
+	v.1	خدم	conj=a-u	vn=خدمة	ap=خادم	pp=مخدوم	obj=4
pour	v.1	سكب	conj=a-u	vn=سكب	ap=ساكب	pp=مسكوب
sweep	v.1	كنس	conj=a-u	vn=كنس	ap=كانس	pp=مكنوس	forms=swept,swept
harvest	v.1	حصد	conj=a-u	vn=حصاد	ap=حاصد	pp=محصود
worship	v.1	عبد	conj=a-u	vn=عبادة	ap=عابد	pp=معبود	forms=worshipped,worshipped,worshipping
explain	v.6	شرح	conj=a-a	vn=شرح	ap=شارح	pp=مشروح
dig	v.1	حفر	conj=a-i	vn=حفر	ap=حافر	pp=محفور	forms=dug,dug,digging
tie	v.1	ربط	conj=a-i	vn=ربط	ap=رابط	pp=مربوط	forms=tied,tied,tying	with=b
link	v.1	ربط	conj=a-i	vn=ربط	ap=رابط	pp=مربوط
bind	v.1	ربط	conj=a-i	vn=ربط	ap=رابط	pp=مربوط	forms=bound,bound
knock	v.1	طرق	conj=a-u	vn=طرق	ap=طارق
knock	n.1	طرقة	pl=طرقات	g=f
hide	v.1	أخفى	conj=IV-defective	vn=إخفاء	ap=مخف	pp=مخفي	forms=hid,hidden
uncover	v.1	كشف	conj=a-i	vn=كشف	ap=كاشف	pp=مكشوف
reveal	v.1	كشف	conj=a-i	vn=كشف	ap=كاشف	pp=مكشوف
disclose	v.1	كشف	conj=a-i	vn=كشف	ap=كاشف	pp=مكشوف
overcome	v.1	تغلب	conj=V	vn=تغلب	ap=متغلب	forms=overcame,overcome
endure	v.1	صبر	conj=a-i	vn=صبر	ap=صابر
grieve	v.1	حزن	conj=i-a	vn=حزن	ap=حزين
protect	v.1	حمى	conj=defective-i	vn=حماية	ap=حام	pp=محمي	with=b
defend	v.1	دافع	conj=III	vn=دفاع	ap=مدافع
order	v.1	طلب	conj=a-u	vn=طلب	ap=طالب	pp=مطلوب	obj=2
+	v.1	أمر	conj=hamza-u	vn=أمر	ap=آمر	pp=مأمور	obj=4
command	v.1	أمر	conj=hamza-u	vn=أمر	ap=آمر	pp=مأمور
fill	v.1	ملأ	conj=hamza-final-a	vn=ملء	ap=مالئ	pp=مملوء	with=b
knit	v.1	حاك	conj=hollow-u	vn=حياكة	ap=حائك	forms=knitted,knitted,knitting
rise	v.1	ارتفع	conj=VIII	vn=ارتفاع	ap=مرتفع	forms=rose,risen
+	v.1	أشرق	conj=IV	vn=إشراق
dwell	v.1	سكن	conj=a-u	vn=سكن	ap=ساكن	forms=dwelt,dwelt
calculate	v.1	حسب	conj=a-u	vn=حساب	ap=حاسب	pp=محسوب
compute	v.1	حسب	conj=a-u	vn=حساب	ap=حاسب	pp=محسوب
subtract	v.1	طرح	conj=a-a	vn=طرح	ap=طارح	pp=مطروح
ban	v.1	حظر	conj=a-u	vn=حظر	ap=حاظر	pp=محظور
prohibit	v.1	حظر	conj=a-u	vn=حظر	ap=حاظر	pp=محظور
forbid	v.1	منع	conj=a-a	vn=منع	ap=مانع	pp=ممنوع	forms=forbade,forbidden,forbidding
# Hollow verbs.
die	v.1	مات	conj=hollow-u	vn=موت	ap=ميت	forms=died,died,dying
drive	v.1	قاد	conj=hollow-u	vn=قيادة	ap=قائد	forms=drove,driven
blame	v.1	لام	conj=hollow-u	vn=لوم	ap=لائم	pp=ملوم
taste	v.1	ذاق	conj=hollow-u	vn=ذوق	ap=ذائق
turn	v.1	دار	trans=2	conj=hollow-u	vn=دوران	ap=دائر
+	v.1	أدار	trans=1	conj=IV-hollow	vn=إدارة
+	v.1	قلب	conj=a-i	vn=قلب
# Before an adjective it says what becomes ("It turned cold."): frame 2.
+	v.1	أصبح	conj=IV	frame=2
betray	v.1	خان	conj=hollow-u	vn=خيانة	ap=خائن
increase	v.1	زاد	conj=hollow-i	vn=زيادة	ap=زائد
measure	v.1	قاس	conj=hollow-i	vn=قياس	ap=قائس	with=b
hunt	v.1	صاد	conj=hollow-i	vn=صيد	ap=صائد
flow	v.1	سال	conj=hollow-i	vn=سيلان	ap=سائل
lean	v.1	مال	conj=hollow-i	vn=ميل	ap=مائل	forms=leaned/leant,leaned/leant
# Defective verbs.
spend	v.1	قضى	conj=defective-i	vn=قضاء	ap=قاض	forms=spent,spent
+	v.1	أنفق	conj=IV	vn=إنفاق
suffice	v.1	كفى	conj=defective-i	vn=كفاية	ap=كاف
narrate	v.1	روى	conj=defective-i	vn=رواية	ap=راو	pp=مروي
intend	v.1	نوى	conj=defective-i	vn=نية	ap=ناو	frame=1
fold	v.1	طوى	conj=defective-i	vn=طي	ap=طاو	pp=مطوي
# A wound heals up (التأم الجرح), a person recovers (تعافى); a doctor or a
# medicine heals someone (شفاه).
heal	v.1	تعافى	trans=2	conj=VI-defective	vn=تعاف	ap=متعاف
+	v.1	شفى	trans=1	conj=defective-i	vn=شفاء	ap=شاف
+	v.1	التأم	conj=VIII-hamza-medial	vn=التئام	ap=ملتئم
guide	v.1	هدى	conj=defective-i	vn=هداية	ap=هاد
grow	v.1	نما	trans=2	conj=defective-u	vn=نمو	ap=نام	forms=grew,grown
+	v.1	زرع	trans=1	conj=a-a	vn=زراعة
+	v.1	أصبح	conj=IV	frame=2
complain	v.1	شكا	conj=defective-u	vn=شكوى	ap=شاك
hope	v.6	رجا	conj=defective-u	vn=رجاء	ap=راج	frame=1
pardon	v.1	عفا	conj=defective-u	vn=عفو	ap=عاف
seem	v.1	بدا	conj=defective-u	vn=بدو	ap=باد	state=yes
# What appears comes into sight (ظهر); before an adjective it seems (بدا: frame 6).
appear	v.1	ظهر	conj=a-a	vn=ظهور	ap=ظاهر
+	v.1	بدا	conj=defective-u	vn=بدو	ap=باد	state=yes	frame=6
recite	v.1	تلا	conj=defective-u	vn=تلاوة	ap=تال
invade	v.1	غزا	conj=defective-u	vn=غزو	ap=غاز
erase	v.1	محا	conj=defective-u	vn=محو	ap=ماح	pp=ممحو
survive	v.1	نجا	conj=defective-u	vn=نجاة	ap=ناج
approach	v.1	اقترب	conj=VIII	vn=اقتراب	ap=مقترب
dread	v.1	خشي	conj=defective-a	vn=خشية	ap=خاش
mean	v.1	عنى	conj=defective-i	vn=معنى	ap=عان	forms=meant,meant	state=yes
mean	j.1	لئيم
# Doubled verbs.
indicate	v.1	دل	conj=doubled-u	vn=دلالة	ap=دال
pass	v.1	مر	conj=doubled-u	vn=مرور	ap=مار	obj=2
+	v.1	نجح في	kind=6	conj=a-a	vn=نجاح
# A person who passes with nothing after is through an exam (ستنجح).
+	v.1	نجح	conj=a-a	vn=نجاح	ap=ناجح	obj=7
+	v.1	أقر	conj=IV-doubled	vn=إقرار
block	v.1	سد	conj=doubled-u	vn=سد	ap=ساد	pp=مسدود
doubt	v.6	شك	conj=doubled-u	vn=شك	ap=شاك
suppose	v.6	ظن	conj=doubled-u	vn=ظن	ap=ظان
# A thing on a screen or on the floor is dragged along (سحب), a load behind one too (جر).
drag	v.1	سحب	conj=a-a	vn=سحب	ap=ساحب	pp=مسحوب	forms=dragged,dragged,dragging
+	v.1	جر	conj=doubled-u	vn=جر	ap=جار	pp=مجرور	forms=dragged,dragged,dragging
shake	v.1	هز	conj=doubled-u	vn=هز	ap=هاز	pp=مهزوز	forms=shook,shaken
+	v.1	رج	conj=doubled-u	vn=رج	forms=shook,shaken
wrap	v.1	لف	conj=doubled-u	vn=لف	ap=لاف	pp=ملفوف	forms=wrapped,wrapped,wrapping
extend	v.1	مد	conj=doubled-u	vn=مد	ap=ماد	pp=ممدود
+	v.1	مدد	conj=II	vn=تمديد	ap=ممدد	pp=ممدد
urge	v.1	حث	conj=doubled-u	vn=حث	ap=حاث
# Assimilated verbs.
promise	v.1	وعد	conj=assimilated-i	vn=وعد	ap=واعد	pp=موعود	frame=1	objects=two
+	v.1	وعد ب	kind=6	conj=assimilated-i	vn=وعد	ap=واعد	frame=1
weigh	v.1	وزن	conj=assimilated-i	vn=وزن	ap=وازن	pp=موزون	state=yes
describe	v.1	وصف	conj=assimilated-i	vn=وصف	ap=واصف	pp=موصوف
donate	v.1	تبرع	conj=V	vn=تبرع	ap=متبرع
# The second form.
equip	v.1	جهز	conj=II	vn=تجهيز	ap=مجهز	pp=مجهز	forms=equipped,equipped,equipping	with=b
organize	v.1	نظم	conj=II	vn=تنظيم	ap=منظم	pp=منظم	by=hasab
organise	v.1	نظم	conj=II	vn=تنظيم	ap=منظم	pp=منظم	by=hasab
improve	v.1	تحسن	trans=2	conj=V	vn=تحسن	ap=متحسن
+	v.1	حسن	trans=1	conj=II	vn=تحسين	ap=محسن	pp=محسن
design	v.1	صمم	conj=II	vn=تصميم	ap=مصمم	pp=مصمم
decide	v.6	قرر	conj=II	vn=تقرير	ap=مقرر	pp=مقرر	frame=1
update	v.1	حدث	conj=II	vn=تحديث	ap=محدث	pp=محدث
believe	v.6	اعتقد	conj=VIII	vn=اعتقاد	ap=معتقد	state=yes
+	v.1	صدق	conj=II	vn=تصديق
prefer	v.1	فضل	conj=II	vn=تفضيل	ap=مفضل	pp=مفضل	forms=preferred,preferred,preferring	frame=1	state=yes
clarify	v.1	وضح	conj=II	vn=توضيح	ap=موضح
encourage	v.1	شجع	conj=II	vn=تشجيع	ap=مشجع
remind	v.1	ذكر	conj=II	vn=تذكير	ap=مذكر
plan	v.1	خطط	conj=II	vn=تخطيط	ap=مخطط	pp=مخطط
renew	v.1	جدد	conj=II	vn=تجديد	ap=مجدد	pp=مجدد
assign	v.1	كلف	conj=II	vn=تكليف	ap=مكلف	pp=مكلف
deliver	v.1	سلم	conj=II	vn=تسليم	ap=مسلم	pp=مسلم
represent	v.1	مثل	conj=II	vn=تمثيل	ap=ممثل	pp=ممثل
execute	v.1	نفذ	conj=II	vn=تنفيذ	ap=منفذ	pp=منفذ
implement	v.1	نفذ	conj=II	vn=تنفيذ	ap=منفذ	pp=منفذ
convert	v.1	حول	conj=II	vn=تحويل	ap=محول	pp=محول
transfer	v.1	حول	conj=II	vn=تحويل	ap=محول	pp=محول	forms=transferred,transferred,transferring
appoint	v.1	عين	conj=II	vn=تعيين	ap=معين	pp=معين
evaluate	v.1	قيم	conj=II	vn=تقييم	ap=مقيم	pp=مقيم
photograph	v.1	صور	conj=II	vn=تصوير	ap=مصور	pp=مصور
smoke	v.1	دخن	conj=II	vn=تدخين	ap=مدخن
welcome	v.1	رحب	conj=II	vn=ترحيب	ap=مرحب
inspect	v.1	فتش	conj=II	vn=تفتيش	ap=مفتش
warn	v.1	حذر	conj=II	vn=تحذير	ap=محذر
express	v.1	عبر	conj=II	vn=تعبير	ap=معبر
operate	v.1	شغل	conj=II	vn=تشغيل	ap=مشغل	pp=مشغل
install	v.1	ثبت	conj=II	vn=تثبيت	ap=مثبت	pp=مثبت
store	v.1	خزن	conj=II	vn=تخزين	ap=مخزن	pp=مخزن
interpret	v.1	فسر	conj=II	vn=تفسير	ap=مفسر	pp=مفسر
specify	v.1	حدد	conj=II	vn=تحديد	ap=محدد	pp=محدد
determine	v.1	حدد	conj=II	vn=تحديد	ap=محدد	pp=محدد
limit	v.1	حدد	conj=II	vn=تحديد	ap=محدد	pp=محدد
restrict	v.1	قيد	conj=II	vn=تقييد	ap=مقيد	pp=مقيد
complicate	v.1	عقد	conj=II	vn=تعقيد	ap=معقد	pp=معقد
unite	v.1	وحد	conj=II	vn=توحيد	ap=موحد	pp=موحد
support	v.1	دعم	conj=a-a	vn=دعم	ap=داعم	pp=مدعوم
edit	v.1	حرر	conj=II	vn=تحرير	ap=محرر	pp=محرر
settle	v.1	سوى	conj=II-defective	vn=تسوية	ap=مسو
# The second form of defective roots.
sing	v.1	غنى	conj=II-defective	vn=غناء	ap=مغن	forms=sang,sung
pray	v.1	صلى	conj=II-defective	vn=صلاة	ap=مصل
# The third form.
suffer	v.1	عانى	conj=III-defective	vn=معاناة	ap=معان	state=yes
compete	v.1	نافس	conj=III	vn=منافسة	ap=منافس
fight	v.1	قاتل	conj=III	vn=قتال	ap=مقاتل	forms=fought,fought
correspond	v.1	راسل	conj=III	vn=مراسلة	ap=مراسل
contact	v.1	اتصل ب	kind=6	conj=VIII-assimilated	vn=اتصال	ap=متصل
resist	v.1	قاوم	conj=III	vn=مقاومة	ap=مقاوم
observe	v.1	راقب	conj=III	vn=مراقبة	ap=مراقب	pp=مراقب
monitor	v.1	راقب	conj=III	vn=مراقبة	ap=مراقب	pp=مراقب
compare	v.1	قارن	conj=III	vn=مقارنة	ap=مقارن	with=b
agree	v.6	وافق	trans=2	conj=III	vn=موافقة	ap=موافق	frame=1	forms=agreed,agreed,agreeing
+	v.6	وافق على	kind=6	trans=1	conj=III	vn=موافقة	ap=موافق	frame=1
+	v.6	اتفق	conj=VIII-assimilated	vn=اتفاق
approve	v.1	وافق على	kind=6	conj=III	vn=موافقة	ap=موافق
+	v.1	أقر	conj=IV-doubled	vn=إقرار
attempt	v.1	حاول	conj=III	vn=محاولة	ap=محاول
deal	v.1	تعامل	conj=VI	vn=تعامل	ap=متعامل	forms=dealt,dealt
# The fourth form.
save	v.1	حفظ	conj=i-a	vn=حفظ	ap=حافظ	pp=محفوظ	obj=2
+	v.1	أنقذ	conj=IV	vn=إنقاذ	ap=منقذ	pp=منقذ	obj=4
+	v.1	ادخر	conj=VIII-assimilated	vn=ادخار
+	v.1	وفر	conj=II	vn=توفير
release	v.1	أطلق	conj=IV	vn=إطلاق	ap=مطلق	pp=مطلق
hurry	v.1	أسرع	conj=IV	vn=إسراع	ap=مسرع	motion=yes
insert	v.1	أدخل	conj=IV	vn=إدخال	ap=مدخل	pp=مدخل
bring	v.1	أحضر	conj=IV	vn=إحضار	ap=محضر	motion=yes	forms=brought,brought
honour	v.1	أكرم	conj=IV	vn=إكرام	ap=مكرم	pp=مكرم
convince	v.1	أقنع	conj=IV	vn=إقناع	ap=مقنع	pp=مقنع
persuade	v.1	أقنع	conj=IV	vn=إقناع	ap=مقنع	pp=مقنع
hold	v.1	أمسك	conj=IV	vn=إمساك	ap=ممسك	forms=held,held
+	v.1	عقد	conj=a-i	vn=عقد
+	v.1	أجرى	conj=IV-defective	vn=إجراء
+	v.1	شغل	conj=a-a	vn=شغل
deny	v.6	أنكر	conj=IV	vn=إنكار	ap=منكر
neglect	v.1	أهمل	conj=IV	vn=إهمال	ap=مهمل	pp=مهمل
issue	v.1	أصدر	conj=IV	vn=إصدار	ap=مصدر	pp=مصدر
inform	v.1	أبلغ	conj=IV	vn=إبلاغ	ap=مبلغ
notify	v.1	أبلغ	conj=IV	vn=إبلاغ	ap=مبلغ
force	v.1	أجبر	conj=IV	vn=إجبار	ap=مجبر	pp=مجبر
realize	v.6	أدرك	conj=IV	vn=إدراك	ap=مدرك
realise	v.6	أدرك	conj=IV	vn=إدراك	ap=مدرك
supervise	v.1	أشرف	conj=IV	vn=إشراف	ap=مشرف
spoil	v.1	أفسد	conj=IV	vn=إفساد	ap=مفسد	forms=spoiled/spoilt,spoiled/spoilt
disable	v.1	عطل	conj=II	vn=تعطيل	ap=معطل	pp=معطل
enable	v.1	مكن	conj=II	vn=تمكين	ap=ممكن
point	v.1	أشار	conj=IV-hollow	vn=إشارة	ap=مشير
reside	v.1	أقام	conj=IV-hollow	vn=إقامة	ap=مقيم
obey	v.1	أطاع	conj=IV-hollow	vn=طاعة	ap=مطيع
injure	v.1	أصاب	conj=IV-hollow	vn=إصابة	ap=مصيب	pp=مصاب
surround	v.1	أحاط	conj=IV-hollow	vn=إحاطة	ap=محيط	pp=محاط
lend	v.1	أعار	conj=IV-hollow	vn=إعارة	ap=معير	objects=two	forms=lent,lent
arouse	v.1	أثار	conj=IV-hollow	vn=إثارة	ap=مثير
gift	v.1	أهدى	conj=IV-defective	vn=إهداء	ap=مهد
conduct	v.1	أجرى	conj=IV-defective	vn=إجراء	ap=مجر
cancel	v.1	ألغى	conj=IV-defective	vn=إلغاء	ap=ملغ	pp=ملغى	forms=cancelled/canceled,cancelled/canceled,cancelling/canceling
satisfy	v.1	أرضى	conj=IV-defective	vn=إرضاء	ap=مرض
insist	v.6	أصر	conj=IV-doubled	vn=إصرار	ap=مصر
sense	v.1	أحس	conj=IV-doubled	vn=إحساس	ap=محس
harm	v.1	أضر	conj=IV-doubled	vn=إضرار	ap=مضر
acknowledge	v.1	أقر	conj=IV-doubled	vn=إقرار	ap=مقر
supply	v.1	أمد	conj=IV-doubled	vn=إمداد	ap=ممد	with=b
# The fifth and sixth forms.
advance	v.1	تقدم	conj=V	vn=تقدم	ap=متقدم
graduate	v.1	تخرج	conj=V	vn=تخرج	ap=متخرج
avoid	v.1	تجنب	conj=V	vn=تجنب	ap=متجنب
enjoy	v.1	استمتع ب	kind=6	conj=X	vn=استمتاع	ap=مستمتع
act	v.1	تصرف	conj=V	vn=تصرف	ap=متصرف
behave	v.1	تصرف	conj=V	vn=تصرف	ap=متصرف
expect	v.6	توقع	conj=V	vn=توقع	ap=متوقع	pp=متوقع
marry	v.1	تزوج	conj=V	vn=زواج	ap=متزوج
breathe	v.1	تنفس	conj=V	vn=تنفس	ap=متنفس
hesitate	v.1	تردد	trans=2	conj=V	vn=تردد	ap=متردد	frame=1
+	v.1	تردد في	kind=6	trans=1	conj=V	vn=تردد	ap=متردد	frame=1
verify	v.1	تحقق من	kind=6	conj=V	vn=تحقق	ap=متحقق
imagine	v.6	تخيل	conj=V	vn=تخيل	ap=متخيل
wander	v.1	تجول	conj=V	vn=تجول	ap=متجول
exchange	v.1	تبادل	conj=VI	vn=تبادل	ap=متبادل	pp=متبادل
interact	v.1	تفاعل	conj=VI	vn=تفاعل	ap=متفاعل
ignore	v.1	تجاهل	conj=VI	vn=تجاهل	ap=متجاهل
pretend	v.1	تظاهر	conj=VI	vn=تظاهر	ap=متظاهر
retire	v.1	تقاعد	conj=VI	vn=تقاعد	ap=متقاعد
communicate	v.1	تواصل	conj=VI	vn=تواصل	ap=متواصل
negotiate	v.1	تفاوض	conj=VI	vn=تفاوض	ap=متفاوض
# The seventh and eighth forms.
elect	v.1	انتخب	conj=VIII	vn=انتخاب	ap=منتخب	pp=منتخب
suggest	v.6	اقترح	conj=VIII	vn=اقتراح	ap=مقترح	pp=مقترح
propose	v.1	اقترح	conj=VIII	vn=اقتراح	ap=مقترح	pp=مقترح
admit	v.6	اعترف	conj=VIII	vn=اعتراف	ap=معترف	forms=admitted,admitted,admitting
participate	v.1	اشترك	conj=VIII	vn=اشتراك	ap=مشترك
subscribe	v.1	اشترك	conj=VIII	vn=اشتراك	ap=مشترك
spread	v.1	انتشر	trans=2	conj=VIII	vn=انتشار	ap=منتشر	forms=spread,spread	with=b
+	v.1	نشر	trans=1	conj=a-u	vn=نشر	ap=ناشر	pp=منشور
+	v.1	فرد	trans=1	conj=a-u	vn=فرد
triumph	v.1	انتصر	conj=VIII	vn=انتصار	ap=منتصر
set off	v.1	انطلق	conj=VIII	vn=انطلاق	ap=منطلق
explode	v.1	انفجر	conj=VIII	vn=انفجار	ap=منفجر
differ	v.1	اختلف	conj=VIII	vn=اختلاف	ap=مختلف	state=yes
apologize	v.1	اعتذر	conj=VIII	vn=اعتذار	ap=معتذر
apologise	v.1	اعتذر	conj=VIII	vn=اعتذار	ap=معتذر
decline	v.1	انخفض	conj=VIII	vn=انخفاض	ap=منخفض
+	v.1	رفض	conj=a-u	vn=رفض	ap=رافض	pp=مرفوض
retain	v.1	احتفظ	conj=VIII	vn=احتفاظ	ap=محتفظ
commit	v.1	التزم	conj=VIII	vn=التزام	ap=ملتزم	forms=committed,committed,committing
+	v.1	ارتكب	conj=VIII	vn=ارتكاب	ap=مرتكب
depend	v.1	اعتمد	conj=VIII	vn=اعتماد	ap=معتمد	state=yes
adopt	v.1	اعتمد	conj=VIII	vn=اعتماد	ap=معتمد	pp=معتمد
violate	v.1	انتهك	conj=VIII	vn=انتهاك	ap=منتهك	pp=منتهك
infringe	v.1	انتهك	conj=VIII	vn=انتهاك	ap=منتهك	pp=منتهك
quote	v.1	اقتبس	conj=VIII	vn=اقتباس	ap=مقتبس	pp=مقتبس
shorten	v.1	اختصر	conj=VIII	vn=اختصار	ap=مختصر	pp=مختصر
invent	v.1	اخترع	conj=VIII	vn=اختراع	ap=مخترع	pp=مخترع
assume	v.6	افترض	conj=VIII	vn=افتراض	ap=مفترض	pp=مفترض
disappear	v.1	اختفى	conj=VIII-defective	vn=اختفاء	ap=مختف
expire	v.1	انتهى	conj=VIII-defective	vn=انتهاء	ap=منته
# The tenth form.
# A firm employs people (وظف); a method or a tool is employed as it is used
# (استخدم).
employ	v.1	وظف	conj=II	vn=توظيف	ap=موظف	pp=موظف
+	v.1	استخدم	conj=X	vn=استخدام	ap=مستخدم	pp=مستخدم
explore	v.1	استكشف	conj=X	vn=استكشاف	ap=مستكشف
replace	v.1	استبدل	conj=X	vn=استبدال	ap=مستبدل	pp=مستبدل	with=b
retrieve	v.1	استرجع	conj=X	vn=استرجاع	ap=مسترجع
conclude	v.1	استنتج	conj=X	vn=استنتاج	ap=مستنتج
+	v.1	أبرم	conj=IV	vn=إبرام
import	v.1	استورد	conj=X	vn=استيراد	ap=مستورد	pp=مستورد
import	n.1	استيراد	pl=واردات	g=m
extract	v.1	استخرج	conj=X	vn=استخراج	ap=مستخرج	pp=مستخرج
consume	v.1	استهلك	conj=X	vn=استهلاك	ap=مستهلك	pp=مستهلك
rent	v.1	استأجر	conj=X	vn=استئجار	ap=مستأجر	pp=مستأجر
invest	v.1	استثمر	conj=X	vn=استثمار	ap=مستثمر	pp=مستثمر
regain	v.1	استعاد	conj=X-hollow	vn=استعادة	ap=مستعيد
resign	v.1	استقال	conj=X-hollow	vn=استقالة	ap=مستقيل
rest	v.1	استراح	conj=X-hollow	vn=استراحة	ap=مستريح
respond	v.1	استجاب	conj=X-hollow	vn=استجابة	ap=مستجيب
consult	v.1	استشار	conj=X-hollow	vn=استشارة	ap=مستشير
# Verbs of four root letters.
translate	v.1	ترجم	conj=Q	vn=ترجمة	ap=مترجم	pp=مترجم
dominate	v.1	سيطر	conj=Q	vn=سيطرة	ap=مسيطر
roll	v.1	دحرج	conj=Q	vn=دحرجة	ap=مدحرج
# Verbs frequent in licence texts.
refer	v.1	أشار	conj=IV-hollow	vn=إشارة	ap=مشير	forms=referred,referred,referring
+	v.1	أحال	conj=IV-hollow	vn=إحالة	forms=referred,referred,referring
designate	v.1	عين	conj=II	vn=تعيين	ap=معين	pp=معين
sublicense	v.1	رخص	conj=II	vn=ترخيص	ap=مرخص	pp=مرخص
waive	v.1	تنازل عن	kind=6	conj=VI	vn=تنازل	ap=متنازل
+	v.1	أعفى من	kind=6	conj=IV-defective	vn=إعفاء
disclaim	v.1	تنصل	conj=V	vn=تنصل	ap=متنصل
indemnify	v.1	عوض	conj=II	vn=تعويض	ap=معوض
warrant	v.1	ضمن	conj=i-a	vn=ضمان	ap=ضامن	pp=مضمون
guarantee	v.1	ضمن	conj=i-a	vn=ضمان	ap=ضامن	pp=مضمون	forms=guaranteed,guaranteed,guaranteeing
infer	v.1	استنتج	conj=X	vn=استنتاج	ap=مستنتج	forms=inferred,inferred,inferring
combine	v.1	جمع	conj=a-a	vn=جمع	ap=جامع	pp=مجموع
merge	v.1	دمج	conj=a-u	vn=دمج	ap=دامج	pp=مدموج
compile	v.1	جمع	conj=a-a	vn=جمع	ap=جامع	pp=مجموع
exercise	v.1	مارس	conj=III	vn=ممارسة	ap=ممارس
practise	v.1	مارس	conj=III	vn=ممارسة	ap=ممارس
practice	v.1	مارس	conj=III	vn=ممارسة	ap=ممارس
incorporate	v.1	أدمج	conj=IV	vn=إدماج	ap=مدمج
enforce	v.1	طبق	conj=II	vn=تطبيق	ap=مطبق
exclude	v.1	استبعد	conj=X	vn=استبعاد	ap=مستبعد	pp=مستبعد
attribute	v.1	نسب	conj=a-u	vn=نسب	ap=ناسب	pp=منسوب
relate	v.1	تعلق	conj=V	vn=تعلق	ap=متعلق
concern	v.1	خص	conj=doubled-u	vn=خصوص	ap=خاص
possess	v.1	ملك	conj=a-i	vn=ملك	ap=مالك	pp=مملوك
sue	v.1	قاضى	conj=III-defective	vn=مقاضاة	ap=مقاض
arise	v.1	نشأ	conj=hamza-final-a	vn=نشوء	ap=ناشئ	forms=arose,arisen
result	v.1	نتج	conj=a-u	vn=نتوج	ap=ناتج
wake	v.1	استيقظ	conj=X	vn=استيقاظ	ap=مستيقظ	forms=woke,woken
wake	n.1	عقب	pl=أعقاب	g=m
ensure	v.1	تأكد	conj=V	vn=تأكد	ap=متأكد
# More verbs of everyday and licence texts.
set	v.1	وضع	conj=assimilated-a	vn=وضع	ap=واضع	pp=موضوع	forms=set,set,setting
+	v.1	ضبط	conj=a-i	vn=ضبط
+	v.1	غرب	conj=a-u	vn=غروب
remain	v.1	بقي	conj=defective-a	vn=بقاء	ap=باق	state=yes
catch	v.1	أمسك	conj=IV	vn=إمساك	ap=ممسك	forms=caught,caught
+	v.1	لحق ب	kind=6	conj=i-a	vn=لحاق
involve	v.1	تضمن	conj=V	vn=تضمن	ap=متضمن	state=yes
reduce	v.1	خفض	conj=II	vn=تخفيض	ap=مخفض	pp=مخفض
introduce	v.1	قدم	conj=II	vn=تقديم	ap=مقدم	pp=مقدم
submit	v.1	قدم	conj=II	vn=تقديم	ap=مقدم	forms=submitted,submitted,submitting
prove	v.1	أثبت	conj=IV	vn=إثبات	ap=مثبت	forms=proved,proven
achieve	v.1	حقق	conj=II	vn=تحقيق	ap=محقق	pp=محقق
attack	v.1	هاجم	conj=III	vn=مهاجمة	ap=مهاجم
jump	v.1	قفز	conj=a-i	vn=قفز	ap=قافز	motion=yes
hate	v.1	كره	conj=i-a	vn=كره	ap=كاره	pp=مكروه	state=yes
dream	v.1	حلم	conj=a-u	vn=حلم	ap=حالم	forms=dreamed/dreamt,dreamed/dreamt
borrow	v.1	استعار	conj=X-hollow	vn=استعارة	ap=مستعير
push	v.1	دفع	conj=a-a	vn=دفع	ap=دافع	pp=مدفوع
hurt	v.1	آذى	conj=IV-hamza-defective	vn=إيذاء	ap=مؤذ	pp=مؤذى	forms=hurt,hurt,hurting
pick	v.1	اختار	conj=VIII-hollow	vn=اختيار	ap=مختار
select	v.1	اختار	conj=VIII-hollow	vn=اختيار	ap=مختار	pp=مختار
repair	v.1	أصلح	conj=IV	vn=إصلاح	ap=مصلح
repair	n.1	إصلاح	pl=إصلاحات	g=m
mix	v.1	خلط	conj=a-i	vn=خلط	ap=خالط	pp=مخلوط
belong	v.1	انتمى	conj=VIII-defective	vn=انتماء	ap=منتم	state=yes
exist	v.1	تواجد	conj=VI	vn=تواجد	ap=متواجد	state=yes
kick	v.1	ركل	conj=a-u	vn=ركل	ap=راكل
hang	v.1	علق	conj=II	vn=تعليق	ap=معلق	pp=معلق	forms=hung,hung
shoot	v.1	أطلق	conj=IV	vn=إطلاق	ap=مطلق	forms=shot,shot
argue	v.1	جادل	conj=III	vn=مجادلة	ap=مجادل
destroy	v.1	دمر	conj=II	vn=تدمير	ap=مدمر	pp=مدمر
# What fails to be done, or fails an exam, is what فشل في governs (فشل في
# البدء); a plan or an attempt that fails has nothing after it (فشلت الخطة).
fail	v.1	فشل	trans=2	conj=i-a	vn=فشل	ap=فاشل	frame=1
+	v.1	فشل في	kind=6	trans=1	conj=i-a	vn=فشل	ap=فاشل	frame=1
+	v.1	رسب في	kind=6	conj=a-u	vn=رسوب	ap=راسب
+	v.1	تعطل	conj=V	vn=تعطل	ap=متعطل
occur	v.1	حدث	conj=a-u	vn=حدوث	ap=حادث	forms=occurred,occurred,occurring	state=yes
waste	v.1	أضاع	conj=IV-hollow	vn=إضاعة	ap=مضيع
contribute	v.1	ساهم	conj=III	vn=مساهمة	ap=مساهم
fit	v.1	ناسب	conj=III	vn=مناسبة	ap=مناسب	forms=fitted,fitted,fitting
gain	v.1	كسب	conj=a-i	vn=كسب	ap=كاسب
hire	v.1	وظف	conj=II	vn=توظيف	ap=موظف
+	v.1	استأجر	conj=X	vn=استئجار
identify	v.1	حدد	conj=II	vn=تحديد	ap=محدد	pp=محدد
perform	v.1	نفذ	conj=II	vn=تنفيذ	ap=منفذ
recognize	v.1	تعرف	conj=V	vn=تعرف	ap=متعرف
recognise	v.1	تعرف	conj=V	vn=تعرف	ap=متعرف
reflect	v.1	عكس	conj=a-i	vn=عكس	ap=عاكس
seek	v.1	بحث	trans=2	conj=a-a	vn=بحث	ap=باحث	frame=1	forms=sought,sought
+	v.1	سعى إلى	kind=6	trans=1	conj=defective-aa	vn=سعي	ap=ساع	frame=1
treat	v.1	عامل	conj=III	vn=معاملة	ap=معامل	with=b
cure	v.1	عالج	conj=III	vn=معالجة	ap=معالج
vote	v.1	صوت	conj=II	vn=تصويت	ap=مصوت
wonder	v.6	تساءل	conj=VI	vn=تساؤل	ap=متسائل
worry	v.1	قلق	conj=i-a	vn=قلق	ap=قلق
report	v.6	أبلغ	conj=IV	vn=إبلاغ	ap=مبلغ
join	v.1	التحق	conj=VIII	vn=التحاق	ap=ملتحق
lead	v.1	قاد	conj=hollow-u	vn=قيادة	ap=قائد	forms=led,led
lift	v.1	رفع	conj=a-a	vn=رفع	ap=رافع	pp=مرفوع
cough	v.1	سعل	conj=a-u	vn=سعال	ap=ساعل
chew	v.1	مضغ	conj=a-a	vn=مضغ	ap=ماضغ	pp=ممضوغ
swallow	v.1	بلع	conj=i-a	vn=بلع	ap=بالع
+	v.1	ابتلع	conj=VIII	vn=ابتلاع
boil	v.1	غلى	trans=2	conj=defective-i	vn=غليان	ap=غال
+	v.1	أغلى	trans=1	conj=IV-defective	vn=غلي
fry	v.1	قلى	conj=defective-i	vn=قلي	ap=قال	pp=مقلي
bake	v.1	خبز	conj=a-i	vn=خبز	ap=خابز	pp=مخبوز
sew	v.1	خاط	conj=hollow-i	vn=خياطة	ap=خائط	forms=sewed,sewn
click	v.1	نقر	conj=a-u	vn=نقر	ap=ناقر
delete	v.1	حذف	conj=a-i	vn=حذف	ap=حاذف	pp=محذوف
load	v.1	حمل	conj=II	vn=تحميل	ap=محمل	pp=محمل	with=b
connect	v.1	وصل	conj=II	vn=توصيل	ap=موصل	pp=موصل	with=b
display	v.1	عرض	conj=a-i	vn=عرض	ap=عارض	pp=معروض
cease	v.1	توقف	conj=V	vn=توقف	ap=متوقف
comply	v.1	امتثل	conj=VIII	vn=امتثال	ap=ممتثل	forms=complied,complied
impose	v.1	فرض	conj=a-i	vn=فرض	ap=فارض	pp=مفروض
assert	v.1	زعم	conj=a-u	vn=زعم	ap=زاعم
alter	v.1	غير	conj=II	vn=تغيير	ap=مغير	pp=مغير
transmit	v.1	نقل	conj=a-u	vn=نقل	ap=ناقل	pp=منقول	forms=transmitted,transmitted,transmitting
reinstate	v.1	أعاد	conj=IV-hollow	vn=إعادة	ap=معيد
# Verbs frequent in the licence texts.
state	v.6	ذكر	conj=a-u	vn=ذكر	ap=ذاكر	pp=مذكور
name	v.1	سمى	conj=II-defective	vn=تسمية	ap=مسم	pp=مسمى
base	v.1	بنى	conj=defective-i	vn=بناء	ap=بان	pp=مبني
attach	v.1	أرفق	conj=IV	vn=إرفاق	ap=مرفق	pp=مرفق
revise	v.1	راجع	conj=III	vn=مراجعة	ap=مراجع	pp=مراجع
associate	v.1	ربط	conj=a-i	vn=ربط	ap=رابط	pp=مربوط
authorize	v.1	خول	conj=II	vn=تخويل	ap=مخول	pp=مخول
recommend	v.1	أوصى	conj=IV-defective	vn=توصية	ap=موص	pp=موصى
+	v.1	اقترح	conj=VIII	vn=اقتراح	ap=مقترح	pp=مقترح
allege	v.1	زعم	conj=a-u	vn=زعم	ap=زاعم	pp=مزعوم
generate	v.1	ولد	conj=II	vn=توليد	ap=مولد	pp=مولد
promote	v.1	روج	conj=II	vn=ترويج	ap=مروج	pp=مروج
render	v.1	جعل	conj=a-a	vn=جعل	ap=جاعل	pp=مجعول
deem	v.1	اعتبر	conj=VIII	vn=اعتبار	ap=معتبر	pp=معتبر
# Verbs in "un" and "re" of the interface and the home, which the prefix retries
# would read as another word: "undo" is no "do".
undo	v.1	تراجع عن	kind=6	conj=VI	vn=تراجع	forms=undid,undone,undoing,undoes
redo	v.1	أعاد	conj=IV-hollow	vn=إعادة	forms=redid,redone,redoing,redoes
unplug	v.1	فصل	conj=a-i	vn=فصل	forms=unplugged,unplugged,unplugging
unlock	v.1	فتح	conj=a-a	vn=فتح
uninstall	v.1	أزال	conj=IV-hollow	vn=إزالة
unpack	v.1	فرغ	conj=II	vn=تفريغ
skate	v.1	تزلج	conj=V	vn=تزلج	ap=متزلج	forms=skated,skated,skating
cheat	v.1	غش	conj=doubled-u	vn=غش	ap=غاش	forms=cheated,cheated,cheating
gossip	v.1	ثرثر	conj=Q	vn=ثرثرة	ap=مثرثر	forms=gossiped,gossiped,gossiping
