# Verbs of the most used English words that had no verb entry, in the form of
# verbs.lex: the stem is the unvowelled 3rd person masculine singular perfect,
# conj= its class in conj.lex, vn= the verbal noun, ap= the active participle;
# forms= the English past, participle and "-ing" where the spelling rules miss.
# A word whose noun or adjective came from the bulk part has it here too, as a
# word of the core has no bulk reading.
[entries]
establish	v.1	أنشأ	conj=IV-hamza-final	vn=إنشاء	ap=منشئ	pp=منشأ
maintain	v.1	حافظ على	kind=6	conj=III	vn=محافظة	ap=محافظ
tend	v.1	مال	trans=2	conj=hollow-i	vn=ميل	ap=مائل	frame=1
+	v.1	مال إلى	kind=6	trans=1	conj=hollow-i	vn=ميل	ap=مائل	frame=1
affect	v.1	أثر على	kind=6	conj=II-hamza	vn=تأثير	ap=مؤثر
vary	v.1	تفاوت	conj=VI	vn=تفاوت	ap=متفاوت	state=yes
eliminate	v.1	أزال	conj=IV-hollow	vn=إزالة	ap=مزيل
emerge	v.1	ظهر	conj=a-a	vn=ظهور	ap=ظاهر
proceed	v.1	تابع	conj=III	vn=متابعة
assure	v.1	أكد	conj=II-hamza	vn=تأكيد	ap=مؤكد
derive	v.1	اشتق	conj=VIII-doubled	vn=اشتقاق	ap=مشتق
bend	v.1	انحنى	trans=2	conj=VIII-defective	vn=انحناء	forms=bent,bent
+	v.1	ثنى	trans=1	conj=defective-i	vn=ثني
confront	v.1	واجه	conj=III	vn=مواجهة
engage	v.1	انخرط في	kind=6	conj=VIII	vn=انخراط
bother	v.1	أزعج	conj=IV	vn=إزعاج	ap=مزعج
attract	v.1	جذب	conj=a-i	vn=جذب	ap=جاذب
acquire	v.1	اكتسب	conj=VIII	vn=اكتساب
occupy	v.1	شغل	conj=a-a	vn=شغل	ap=شاغل
toss	v.1	قذف	conj=a-i	vn=قذف
emphasize	v.1	أكد	conj=II-hamza	vn=تأكيد
emphasise	v.1	أكد	conj=II-hamza	vn=تأكيد
locate	v.1	حدد موقع	conj=II	vn=تحديد
devote	v.1	كرس	conj=II	vn=تكريس
yell	v.1	صرخ	conj=a-u	vn=صراخ
abandon	v.1	هجر	conj=a-u	vn=هجر	forms=abandoned,abandoned,abandoning
earn	v.1	كسب	conj=a-i	vn=كسب	ap=كاسب
cast	v.1	ألقى	conj=IV-defective	vn=إلقاء	forms=cast,cast,casting
conceive	v.1	تصور	conj=V	vn=تصور
imply	v.6	عنى	conj=defective-i	vn=معنى
invite	v.1	دعا	conj=defective-u	vn=دعوة	ap=داع
undertake	v.1	تولى	conj=V-defective	vn=تولي	forms=undertook,undertaken
furnish	v.1	أثث	conj=II-hamza	vn=تأثيث
swear	v.1	أقسم	conj=IV	vn=قسم	forms=swore,sworn
predict	v.1	تنبأ ب	kind=6	conj=V	vn=تنبؤ
deserve	v.1	استحق	conj=X-doubled	vn=استحقاق	state=yes
investigate	v.1	حقق في	kind=6	conj=II	vn=تحقيق	ap=محقق
bounce	v.1	ارتد	conj=VIII-doubled	vn=ارتداد
compose	v.1	ألف	conj=II-hamza	vn=تأليف	ap=مؤلف
confirm	v.6	أكد	conj=II-hamza	vn=تأكيد
react	v.1	تفاعل	conj=VI	vn=تفاعل
relax	v.1	ارتاح	conj=VIII-hollow	vn=ارتياح
absorb	v.1	امتص	conj=VIII-doubled	vn=امتصاص
entertain	v.1	سلى	conj=II-defective	vn=تسلية
insure	v.1	أمن	conj=II-hamza	vn=تأمين
mutter	v.1	تمتم	conj=Q	vn=تمتمة	forms=muttered,muttered,muttering
seize	v.1	انتزع	conj=VIII	vn=انتزاع
+	v.1	صادر	conj=III	vn=مصادرة
strengthen	v.1	قوى	conj=II-defective	vn=تقوية	forms=strengthened,strengthened,strengthening
expand	v.1	توسع	trans=2	conj=V	vn=توسع
+	v.1	وسع	trans=1	conj=II	vn=توسيع
resemble	v.1	شابه	conj=III	vn=مشابهة	state=yes
anticipate	v.1	توقع	conj=V	vn=توقع
condemn	v.1	أدان	conj=IV-hollow	vn=إدانة
entitle	v.1	خول	conj=II	vn=تخويل
undergo	v.1	شهد	conj=i-a	vn=شهود	forms=underwent,undergone
accuse	v.1	اتهم	conj=VIII-assimilated	vn=اتهام
cite	v.1	استشهد ب	kind=6	conj=X	vn=استشهاد
govern	v.1	حكم	conj=a-u	vn=حكم	ap=حاكم
admire	v.1	قدر	conj=II	vn=تقدير
contemplate	v.1	تأمل	conj=V	vn=تأمل
bet	v.1	راهن	conj=III	vn=مراهنة	forms=bet,bet,betting
greet	v.1	حيا	conj=II-defective	vn=تحية
face	v.1	واجه	conj=III	vn=مواجهة
place	v.1	وضع	conj=assimilated-a	vn=وضع
head	v.1	ترأس	conj=V	vn=ترؤس
own	v.1	امتلك	conj=VIII	vn=امتلاك	ap=مالك	state=yes
own	j.1	خاص
last	v.1	دام	conj=hollow-u	vn=دوام
figure	v.1	استنتج	conj=X	vn=استنتاج
# A person lies (كذب); a place lies where it is (وقع: "The lake lies 300 metres
# below the town."), the sense a thing's subject or object chooses.
lie	v.1	كذب	conj=a-i	vn=كذب	obj=4	forms=lied,lied,lying
+	v.1	وقع	conj=assimilated-a	vn=وقوع	ap=واقع	obj=2
lie	n.1	كذبة	pl=أكاذيب	g=f
light	v.1	أشعل	conj=IV	vn=إشعال	forms=lit,lit
question	v.1	استجوب	conj=X	vn=استجواب
experience	v.1	عانى	conj=III-defective	vn=معاناة	state=yes
mind	v.1	مانع	conj=III	vn=ممانعة
sound	v.1	بدا	conj=defective-u	vn=بدو
fire	v.1	أطلق النار	trans=2	conj=IV	vn=إطلاق
+	v.1	أطلق	trans=1	conj=IV	vn=إطلاق
note	v.6	لاحظ	conj=III	vn=ملاحظة
effect	v.1	أحدث	conj=IV	vn=إحداث
cost	v.1	كلف	conj=II	vn=تكليف	forms=cost,cost,costing	state=yes
wish	v.6	تمنى	conj=V-defective	vn=تمني	state=yes
amount	v.1	بلغ	conj=a-u	vn=بلوغ
rate	v.1	قيم	conj=II	vn=تقييم
direct	v.1	وجه	conj=II	vn=توجيه
demand	v.1	طالب ب	kind=6	conj=III	vn=مطالبة
range	v.1	تراوح	conj=VI	vn=تراوح
clear	v.1	مسح	conj=a-a	vn=مسح	ap=ماسح	pp=ممسوح
+	v.1	أخلى	conj=IV-defective	vn=إخلاء
+	v.1	صفا	conj=defective-u	vn=صفاء
stress	v.1	شدد على	kind=6	conj=II	vn=تشديد
view	v.1	شاهد	conj=III	vn=مشاهدة
center	v.1	ركز	conj=II	vn=تركيز
centre	v.1	ركز	conj=II	vn=تركيز
claim	v.6	زعم	conj=a-u	vn=زعم
feed	v.1	أطعم	conj=IV	vn=إطعام	forms=fed,fed
care	v.1	اهتم	conj=VIII-doubled	vn=اهتمام
land	v.1	هبط	conj=a-i	vn=هبوط
evidence	v.1	أثبت	conj=IV	vn=إثبات
matter	v.1	أهم	conj=IV-doubled	vn=أهمية	state=yes
experiment	v.1	جرب	conj=II	vn=تجربة
stare	v.1	حدق	conj=II	vn=تحديق
total	v.1	بلغ	conj=a-u	vn=بلوغ	forms=totaled/totalled,totaled/totalled,totaling/totalling
total	n.1	مجموع	pl=مجاميع	g=m
subject	v.1	أخضع	conj=IV	vn=إخضاع
wave	v.1	لوح	conj=II	vn=تلويح
step	v.1	خطا	conj=defective-u	vn=خطو	motion=yes
strike	v.1	ضرب	conj=a-i	vn=ضرب	forms=struck,struck
function	v.1	عمل	conj=i-a	vn=عمل
trouble	v.1	أزعج	conj=IV	vn=إزعاج
file	v.1	قدم	conj=II	vn=تقديم
bear	v.1	تحمل	conj=V	vn=تحمل	forms=bore,borne
bear	n.1	دب	pl=دببة	g=m
stage	v.1	نظم	conj=II	vn=تنظيم
feature	v.1	تضمن	conj=V	vn=تضمن
wage	v.1	شن	conj=doubled-u	vn=شن
influence	v.1	أثر في	kind=6	conj=II-hamza	vn=تأثير
average	v.1	بلغ متوسط	conj=a-u	vn=بلوغ
average	j.1	متوسط
object	v.1	اعترض على	kind=6	conj=VIII	vn=اعتراض
march	v.1	سار	conj=hollow-i	vn=سير	motion=yes
mark	v.1	وسم	conj=assimilated-i	vn=وسم	with=b
notice	v.6	لاحظ	conj=III	vn=ملاحظة	state=yes
swing	v.1	تمايل	conj=VI	vn=تمايل	forms=swung,swung
swing	n.1	أرجوحة	pl=أراجيح	g=f
lack	v.1	افتقر إلى	kind=6	conj=VIII	vn=افتقار	state=yes
remark	v.6	لاحظ	conj=III	vn=ملاحظة
color	v.1	لون	conj=II	vn=تلوين
colour	v.1	لون	conj=II	vn=تلوين
desire	v.1	رغب في	kind=6	conj=i-a	vn=رغبة
regard	v.1	اعتبر	conj=VIII	vn=اعتبار
free	v.1	حرر	conj=II	vn=تحرير
shape	v.1	شكل	conj=II	vn=تشكيل
term	v.1	سمى	conj=II-defective	vn=تسمية
score	v.1	سجل	conj=II	vn=تسجيل
hand	v.1	ناول	conj=III	vn=مناولة	objects=two
handle	v.1	تعامل مع	kind=6	conj=VI	vn=تعامل
handle	n.1	مقبض	pl=مقابض	g=m
sample	v.1	تذوق	conj=V	vn=تذوق
guess	v.6	خمن	conj=II	vn=تخمين
guess	n.1	تخمين	pl=تخمينات	g=m
estimate	v.1	قدر	conj=II	vn=تقدير
glance	v.1	ألقى نظرة	conj=IV-defective	vn=إلقاء
miss	v.1	افتقد	conj=VIII	vn=افتقاد
+	v.1	تغيب عن	kind=6	conj=V	vn=تغيب
+	v.1	تأخر عن	kind=6	conj=V	vn=تأخر
+	v.1	فوت	conj=II	vn=تفويت
aid	v.1	ساعد	conj=III	vn=مساعدة
train	v.1	تدرب	trans=2	conj=V	vn=تدريب	ap=متدرب
+	v.1	درب	trans=1	conj=II	vn=تدريب	ap=مدرب
sail	v.1	أبحر	conj=IV	vn=إبحار	motion=yes
address	v.1	خاطب	conj=III	vn=مخاطبة
press	v.1	ضغط على	kind=6	conj=a-a	vn=ضغط
trade	v.1	تاجر	conj=III	vn=تجارة	ap=تاجر
kid	v.1	مزح	conj=a-a	vn=مزاح	forms=kidded,kidded,kidding
tax	v.1	فرض ضريبة على	conj=a-i	vn=فرض
spring	v.1	قفز	conj=a-i	vn=قفز	forms=sprang,sprung
court	v.1	غازل	conj=III	vn=مغازلة
board	v.1	صعد	conj=i-a	vn=صعود
ship	v.1	شحن	conj=a-a	vn=شحن	forms=shipped,shipped,shipping
speed	v.1	أسرع	conj=IV	vn=إسراع	forms=sped,sped
comment	v.1	علق	conj=II	vn=تعليق
nod	v.1	أومأ	conj=IV-hamza-final	vn=إيماء	forms=nodded,nodded,nodding
nod	n.1	إيماءة	pl=إيماءات	g=f
pound	v.1	دق	conj=doubled-u	vn=دق
recall	v.6	تذكر	conj=V	vn=تذكر
recall	n.1	استدعاء	pl=استدعاءات	g=m
shift	v.1	حول	conj=II	vn=تحويل
blow	v.1	نفخ	conj=a-u	vn=نفخ	forms=blew,blown
stem	v.1	نبع	conj=a-u	vn=نبع	forms=stemmed,stemmed,stemming
struggle	v.1	كافح	trans=2	conj=III	vn=كفاح	frame=1
+	v.1	كافح من أجل	kind=6	trans=1	conj=III	vn=كفاح	frame=1
beat	v.1	هزم	conj=a-i	vn=هزيمة	forms=beat,beaten	with=b
+	v.1	خفق	conj=a-i	vn=خفق	with=b
+	v.1	نبض	conj=a-i	vn=نبض
beat	n.1	دقة	pl=دقات	g=f
spot	v.1	لمح	conj=a-a	vn=لمح	forms=spotted,spotted,spotting
stretch	v.1	امتد	trans=2	conj=VIII-doubled	vn=امتداد
+	v.1	مد	trans=1	conj=doubled-u	vn=مد
stretch	n.1	امتداد	pl=امتدادات	g=m
murder	v.1	قتل	conj=a-u	vn=قتل	ap=قاتل
market	v.1	سوق	conj=II	vn=تسويق
garden	v.1	زرع	conj=a-a	vn=زراعة
lower	v.1	خفض	conj=II	vn=تخفيض
pause	v.1	توقف	conj=V	vn=توقف
progress	v.1	تقدم	conj=V	vn=تقدم
aim	v.1	هدف إلى	kind=6	conj=a-i	vn=هدف	frame=1
brush	v.1	نظف بالفرشاة	conj=II	vn=تنظيف	with=b
contrast	v.1	قارن	conj=III	vn=مقارنة
dress	v.1	لبس	conj=i-a	vn=لبس
equal	v.1	ساوى	conj=III-defective	vn=مساواة	forms=equaled/equalled,equaled/equalled,equaling/equalling
match	v.1	طابق	conj=III	vn=مطابقة
# A place crowds with people (ازدحم: "The train was crowded." مزدحما); people
# crowd together (احتشد).
crowd	v.1	ازدحم	conj=VIII	vn=ازدحام	ap=مزدحم
+	v.1	احتشد	conj=VIII	vn=احتشاد
honor	v.1	كرم	conj=II	vn=تكريم
honour	v.1	كرم	conj=II	vn=تكريم
paint	v.1	دهن	conj=a-a	vn=دهن	with=b
+	v.1	رسم	conj=a-u	vn=رسم
project	v.1	توقع	conj=V	vn=توقع
award	v.1	منح	conj=a-a	vn=منح	objects=two
cool	v.1	برد	conj=II	vn=تبريد
empty	v.1	أفرغ	conj=IV	vn=إفراغ
labor	v.1	كدح	conj=a-a	vn=كدح
lay	v.1	وضع	conj=assimilated-a	vn=وضع	forms=laid,laid
lay	j.1	علماني
purchase	v.1	اشترى	conj=VIII-defective	vn=شراء
appropriate	v.1	خصص	conj=II	vn=تخصيص
encounter	v.1	صادف	conj=III	vn=مصادفة	state=yes
encounter	n.1	لقاء	pl=لقاءات	g=m
roar	v.1	زأر	conj=a-a	vn=زئير
sentence	v.1	حكم على	kind=6	conj=a-u	vn=حكم
balance	v.1	وازن	conj=III	vn=موازنة
camp	v.1	خيم	conj=II	vn=تخييم
favor	v.1	فضل	conj=II	vn=تفضيل
favour	v.1	فضل	conj=II	vn=تفضيل
fool	v.1	خدع	conj=a-a	vn=خداع
heat	v.1	سخن	conj=II	vn=تسخين
schedule	v.1	جدول	conj=Q	vn=جدولة
square	v.1	ربع	conj=II	vn=تربيع
surprise	v.1	أدهش	conj=IV	vn=إدهاش
rain	v.1	أمطر	conj=IV	vn=إمطار	theme=W
smell	v.1	شم	conj=doubled-u	vn=شم	forms=smelled/smelt,smelled/smelt
# An answer or a word is circled on a paper (ضع دائرة حول), a place circled round.
circle	v.1	وضع دائرة حول	kind=6	conj=assimilated-a	vn=وضع
+	v.1	دار حول	conj=hollow-u	vn=دوران
double	v.1	ضاعف	conj=III	vn=مضاعفة
double	n.1	ضعف	pl=أضعاف	g=m
dry	v.1	جفف	conj=II	vn=تجفيف	forms=dried,dried
burst	v.1	انفجر	conj=VIII	vn=انفجار	forms=burst,burst
slide	v.1	انزلق	conj=VIII	vn=انزلاق	forms=slid,slid
slow	v.1	أبطأ	conj=IV-hamza-final	vn=إبطاء
pair	v.1	قرن	conj=a-i	vn=قرن
+	v.1	أقرن	conj=IV	vn=إقران
stream	v.1	تدفق	conj=V	vn=تدفق
suspect	v.6	اشتبه في	kind=6	conj=VIII	vn=اشتباه
suspect	n.1	مشتبه به	pl=مشتبه بهم	g=m	hum=yes
trust	v.1	وثق ب	kind=6	conj=assimilated-i	vn=ثقة
divide	v.1	انقسم	trans=2	conj=VIII	vn=انقسام	ap=منقسم
+	v.1	قسم	trans=1	conj=II	vn=تقسيم	pp=مقسم
divide	n.1	انقسام	pl=انقسامات	g=m
flash	v.1	لمع	conj=a-a	vn=لمعان
mount	v.1	ركب	conj=i-a	vn=ركوب
mount	n.1	جبل	pl=جبال	g=m
pace	v.1	ذرع	conj=a-a	vn=ذرع
rear	v.1	ربى	conj=II-defective	vn=تربية
rear	n.1	مؤخرة	pl=مؤخرات	g=f
rush	v.1	أسرع	conj=IV	vn=إسراع	motion=yes
content	j.1	مقتنع
couple	v.1	قرن	conj=a-i	vn=قرن
police	v.1	راقب	conj=III	vn=مراقبة
protest	v.1	احتج	conj=VIII-doubled	vn=احتجاج
ring	v.1	رن	conj=doubled-u	vn=رنين	forms=rang,rung
bar	v.1	منع	conj=a-a	vn=منع	forms=barred,barred,barring
contract	v.1	تعاقد	conj=VI	vn=تعاقد
sponsor	v.1	رعى	conj=defective-aa	vn=رعاية	ap=راع
sponsor	n.1	راع	pl=رعاة	g=m	hum=yes
wind	v.1	لف	conj=doubled-u	vn=لف	forms=wound,wound
witness	v.1	شهد	conj=i-a	vn=شهادة
curse	v.1	لعن	conj=a-a	vn=لعن
race	v.1	سابق	conj=III	vn=مسابقة
slip	v.1	انزلق	conj=VIII	vn=انزلاق	forms=slipped,slipped,slipping
slip	n.1	زلة	pl=زلات	g=f
tear	v.1	مزق	conj=II	vn=تمزيق	forms=tore,torn
tear	n.1	دمعة	pl=دموع	g=f
construct	v.1	بنى	conj=defective-i	vn=بناء
construct	n.1	تركيب	pl=تراكيب	g=m
curve	v.1	انحنى	conj=VIII-defective	vn=انحناء
rage	v.1	احتدم	conj=VIII	vn=احتدام
scream	v.1	صرخ	conj=a-u	vn=صراخ
silence	v.1	أسكت	conj=IV	vn=إسكات
coat	v.1	غطى	conj=II-defective	vn=تغطية	with=b
crawl	v.1	زحف	conj=a-a	vn=زحف	motion=yes
crawl	n.1	زحف	pl=زحف	g=m
lock	v.1	أقفل	conj=IV	vn=إقفال	with=b
park	v.1	أوقف	conj=IV	vn=إيقاف
peer	v.1	حدق	conj=II	vn=تحديق
peer	n.1	ند	pl=أنداد	g=m	hum=yes
secure	v.1	أمن	conj=II-hamza	vn=تأمين	with=b
snow	v.1	أثلج	conj=IV	vn=إثلاج	theme=W
fashion	v.1	صاغ	conj=hollow-u	vn=صياغة
gaze	v.1	حدق	conj=II	vn=تحديق
round	v.1	دار حول	conj=hollow-u	vn=دوران
round	n.1	جولة	pl=جولات	g=f
sink	v.1	غرق	conj=i-a	vn=غرق	forms=sank,sunk
sink	n.1	مغسلة	pl=مغاسل	g=f
appeal	v.1	ناشد	conj=III	vn=مناشدة
beam	v.1	ابتسم	conj=VIII	vn=ابتسام
crash	v.1	تحطم	conj=V	vn=تحطم
+	v.1	تعطل	conj=V	vn=تعطل
credit	v.1	نسب	conj=a-i	vn=نسب
grab	v.1	أمسك	conj=IV	vn=إمساك	forms=grabbed,grabbed,grabbing
mistake	v.1	أخطأ	conj=IV-hamza-final	vn=خطأ	forms=mistook,mistaken
row	v.1	جدف	conj=II	vn=تجديف
sigh	v.1	تنهد	conj=V	vn=تنهد
blind	v.1	أعمى	conj=IV-defective	vn=إعماء
correct	v.1	صحح	conj=II	vn=تصحيح
damn	v.1	لعن	conj=a-a	vn=لعن
damn	n.1	لعنة	pl=لعنات	g=f
rock	v.1	هز	conj=doubled-u	vn=هز
seat	v.1	أجلس	conj=IV	vn=إجلاس
stain	v.1	لطخ	conj=II	vn=تلطيخ
strain	v.1	أجهد	conj=IV	vn=إجهاد
strip	v.1	جرد	conj=II	vn=تجريد	forms=stripped,stripped,stripping
telephone	v.1	اتصل ب	kind=6	conj=VIII-assimilated	vn=اتصال
phone	v.1	اتصل ب	kind=6	conj=VIII-assimilated	vn=اتصال
challenge	v.1	تحدى	conj=V-defective	vn=تحدي
discharge	v.1	صرف	conj=a-i	vn=صرف
+	v.1	أخرج	conj=IV	vn=إخراج
+	v.1	أخرج من المستشفى	conj=IV	vn=إخراج
+	v.1	قام ب	kind=6	conj=hollow-u	vn=قيام
discharge	n.1	تفريغ	pl=تفريغ	g=m
gesture	v.1	أشار	conj=IV-hollow	vn=إشارة
gesture	n.1	إيماءة	pl=إيماءات	g=f
leap	v.1	قفز	conj=a-i	vn=قفز	forms=leapt,leapt
leap	n.1	قفزة	pl=قفزات	g=f
resume	v.1	استأنف	conj=X	vn=استئناف
resume	n.1	سيرة ذاتية	pl=سير ذاتية	g=f	kind=B
sin	v.1	أذنب	conj=IV	vn=إذناب	forms=sinned,sinned,sinning
thrust	v.1	دفع	conj=a-a	vn=دفع	forms=thrust,thrust
thrust	n.1	دفعة	pl=دفعات	g=f
wheel	v.1	دفع	conj=a-a	vn=دفع
exhibit	v.1	عرض	conj=a-i	vn=عرض
exhibit	n.1	معروض	pl=معروضات	g=m
plot	v.1	خطط	conj=II	vn=تخطيط	forms=plotted,plotted,plotting
stick	v.1	لصق	conj=i-a	vn=لصق	forms=stuck,stuck
substitute	v.1	استبدل	conj=X	vn=استبدال
twist	v.1	لوى	conj=defective-i	vn=لي
twist	n.1	التواء	pl=التواءات	g=m
wound	v.1	جرح	conj=a-a	vn=جرح
yield	v.1	أنتج	conj=IV	vn=إنتاج
arrest	v.1	اعتقل	conj=VIII	vn=اعتقال
calm	v.1	سكن	conj=II	vn=تسكين
reserve	v.1	حجز	conj=a-i	vn=حجز
reserve	n.1	احتياطي	pl=احتياطيات	g=m
sketch	v.1	رسم	conj=a-u	vn=رسم
trace	v.1	تتبع	conj=V	vn=تتبع
wet	v.1	بلل	conj=II	vn=تبليل	forms=wet,wet,wetting
whisper	v.1	همس	conj=a-i	vn=همس
wire	v.1	وصل	conj=II	vn=توصيل
campaign	v.1	قام بحملة	conj=hollow-u	vn=قيام
crack	v.1	شق	conj=doubled-u	vn=شق
debate	v.1	ناقش	conj=III	vn=مناقشة
drill	v.1	حفر	conj=a-i	vn=حفر
drill	n.1	مثقاب	pl=مثاقب	g=m
erect	v.1	نصب	conj=a-i	vn=نصب
erect	j.1	منتصب
finance	v.1	مول	conj=II	vn=تمويل
finance	n.1	مالية	pl=ماليات	g=f
frame	v.1	أطر	conj=II-hamza	vn=تأطير
launch	v.1	أطلق	conj=IV	vn=إطلاق
launch	n.1	إطلاق	pl=إطلاقات	g=m
narrow	v.1	ضيق	conj=II	vn=تضييق
pool	v.1	جمع	conj=a-a	vn=جمع
station	v.1	وضع	conj=assimilated-a	vn=وضع
wing	v.1	طار	conj=hollow-i	vn=طيران
halt	v.1	توقف	conj=V	vn=توقف
halt	n.1	توقف	pl=توقفات	g=m
occasion	v.1	سبب	conj=II	vn=تسبيب
post	v.1	نشر	conj=a-u	vn=نشر
post	n.1	بريد	pl=بريد	g=m
+	n.1	منصب	pl=مناصب	g=m
+	n.1	منشور	pl=منشورات	g=m
register	v.1	سجل	conj=II	vn=تسجيل
register	n.1	سجل	pl=سجلات	g=m
resolve	v.1	حل	conj=doubled-u	vn=حل
resolve	n.1	عزيمة	pl=عزائم	g=f
stride	v.1	خطا	conj=defective-u	vn=خطو	forms=strode,stridden
accord	v.1	منح	conj=a-a	vn=منح
accord	n.1	اتفاق	pl=اتفاقات	g=m
damage	v.1	أتلف	conj=IV	vn=إتلاف
grip	v.1	قبض على	kind=6	conj=a-i	vn=قبض	forms=gripped,gripped,gripping
kiss	v.1	قبل	conj=II	vn=تقبيل
master	v.1	أتقن	conj=IV	vn=إتقان
milk	v.1	حلب	conj=a-u	vn=حلب
pitch	v.1	نصب	conj=a-i	vn=نصب
pitch	n.1	ملعب	pl=ملاعب	g=m
shine	v.1	لمع	conj=a-a	vn=لمعان	forms=shone,shone
shine	n.1	لمعان	pl=لمعان	g=m
smooth	v.1	نعم	conj=II	vn=تنعيم
suit	v.1	ناسب	conj=III	vn=مناسبة
concentrate	v.1	ركز	conj=II	vn=تركيز
concentrate	n.1	مركز	pl=مركزات	g=m
grin	v.1	ابتسم	conj=VIII	vn=ابتسام	forms=grinned,grinned,grinning
interview	v.1	قابل	conj=III	vn=مقابلة
jerk	v.1	هز	conj=doubled-u	vn=هز
jerk	n.1	هزة	pl=هزات	g=f
pile	v.1	كدس	conj=II	vn=تكديس
shear	v.1	جز	conj=doubled-u	vn=جز	forms=sheared,shorn
shear	n.1	مقص	pl=مقصات	g=m
signal	v.1	أشار	conj=IV-hollow	vn=إشارة	forms=signaled/signalled,signaled/signalled,signaling/signalling
staff	v.1	زود بالموظفين	conj=II	vn=تزويد
stir	v.1	حرك	conj=II	vn=تحريك	forms=stirred,stirred,stirring	with=b
stir	n.1	ضجة	pl=ضجات	g=f
bow	v.1	انحنى	conj=VIII-defective	vn=انحناء
coach	v.1	درب	conj=II	vn=تدريب
despair	v.1	قنط	conj=i-a	vn=قنوط
focus	v.1	ركز	conj=II	vn=تركيز
grasp	v.1	أمسك ب	kind=6	conj=IV	vn=إمساك
+	v.1	فهم	conj=i-a	vn=فهم
grasp	n.1	قبضة	pl=قبضات	g=f
impress	v.1	أثار إعجاب	conj=IV-hollow	vn=إثارة
impress	n.1	ختم	pl=أختام	g=m
rebel	v.1	تمرد	conj=V	vn=تمرد	forms=rebelled,rebelled,rebelling
shade	v.1	ظلل	conj=II	vn=تظليل
snake	v.1	تلوى	conj=V-defective	vn=تلوي
snap	v.1	قصف	conj=a-i	vn=قصف	forms=snapped,snapped,snapping
snap	n.1	طقة	pl=طقات	g=f
stuff	v.1	حشا	conj=defective-u	vn=حشو	with=b
combat	v.1	كافح	conj=III	vn=مكافحة
label	v.1	وسم	conj=assimilated-i	vn=وسم	forms=labeled/labelled,labeled/labelled,labeling/labelling
loan	v.1	أقرض	conj=IV	vn=إقراض
parallel	v.1	وازى	conj=III-defective	vn=موازاة
parallel	n.1	نظير	pl=نظائر	g=m
stumble	v.1	تعثر	conj=V	vn=تعثر
stumble	n.1	عثرة	pl=عثرات	g=f
supplement	v.1	كمل	conj=II	vn=تكميل
supplement	n.1	ملحق	pl=ملاحق	g=m
swell	v.1	انتفخ	conj=VIII	vn=انتفاخ	forms=swelled,swollen
swell	n.1	انتفاخ	pl=انتفاخات	g=m
trail	v.1	تعقب	conj=V	vn=تعقب
bat	v.1	ضرب	conj=a-i	vn=ضرب	forms=batted,batted,batting
bench	v.1	أجلس	conj=IV	vn=إجلاس
complement	v.1	كمل	conj=II	vn=تكميل
complement	n.1	تكملة	pl=تكملات	g=f
conflict	v.1	تعارض	conj=VI	vn=تعارض
decrease	v.1	انخفض	trans=2	conj=VIII	vn=انخفاض
+	v.1	خفض	trans=1	conj=II	vn=تخفيض
decrease	n.1	انخفاض	pl=انخفاضات	g=m	before=in
float	v.1	طفا	conj=defective-u	vn=طفو
float	n.1	عوامة	pl=عوامات	g=f
flood	v.1	أغرق	conj=IV	vn=إغراق
nest	v.1	عشش	conj=II	vn=تعشيش
pack	v.1	حزم	conj=a-i	vn=حزم
pack	n.1	علبة	pl=علب	g=f
perfect	v.1	أتقن	conj=IV	vn=إتقان
scan	v.1	مسح	conj=a-a	vn=مسح	forms=scanned,scanned,scanning
scan	n.1	مسح	pl=مسوح	g=m
split	v.1	قسم	conj=II	vn=تقسيم	forms=split,split,splitting
split	n.1	انقسام	pl=انقسامات	g=m
survey	v.1	مسح	conj=a-a	vn=مسح
tip	v.1	أمال	conj=IV-hollow	vn=إمالة	forms=tipped,tipped,tipping
whip	v.1	جلد	conj=a-i	vn=جلد	forms=whipped,whipped,whipping
whip	n.1	سوط	pl=سياط	g=m
alert	v.1	نبه	conj=II	vn=تنبيه
alert	n.1	إنذار	pl=إنذارات	g=m
alert	j.1	متيقظ
clutch	v.1	تشبث ب	kind=6	conj=V	vn=تشبث
clutch	n.1	قابض	pl=قوابض	g=m
collapse	v.1	انهار	conj=VIII-hollow	vn=انهيار
elaborate	v.1	أسهب	conj=IV	vn=إسهاب
glow	v.1	توهج	conj=V	vn=توهج
