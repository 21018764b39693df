# The participles that are adjectives ("a trained dog" كلب مدرب) and the "-ing"
# forms that are nouns of their own ("bleeding" نزيف) of the core's verbs, in
# the form of adjectives.lex and nouns.lex. They stand before the verbs' files,
# so that a word's own noun or adjective is its first reading, as "meeting"
# (اجتماع) is read before the form of "meet".
[entries]
located	j.1	واقع
qualified	j.1	مؤهل
relieved	j.1	مرتاح
shocked	j.1	مصدوم
shocking	j.1	صادم
opening	j.1	افتتاحي
based	j.1	قائم
developed	j.1	متقدم
+	j.1	متطور
corresponding	j.1	مقابل
+	j.1	مماثل
damned	j.1	ملعون
isolated	j.1	معزول
married	j.1	متزوج
advanced	j.1	متقدم
roleplaying	n.1	لعب أدوار	pl=لعب أدوار	g=m	kind=F
confused	j.1	مرتبك
confusing	j.1	مربك
obliged	j.1	مضطر
# A thing that is prepared is made ready (الغرف معدة), a person ready (مستعد).
prepared	j.1	معد	f5=5
+	j.1	مستعد	f5=4
required	j.1	مطلوب
fling	n.1	علاقة عابرة	pl=علاقات عابرة	g=f	kind=B
hidden	j.1	مخفي
+	j.1	خفي
increasing	j.1	متزايد
supposed	j.1	مفترض
changing	j.1	متغير
convinced	j.1	مقتنع
concentrated	j.1	مركز
continued	j.1	مستمر
covered	j.1	مغطى
established	j.1	راسخ
estimated	j.1	مقدر
lighted	j.1	مضاء
moving	j.1	متحرك
+	j.1	مؤثر
passing	j.1	عابر
retired	j.1	متقاعد
swollen	j.1	متورم
frozen	j.1	متجمد
added	j.1	مضاف
associated	j.1	مرتبط
complicated	j.1	معقد
connected	j.1	متصل
leading	j.1	رائد
named	j.1	مسمى
promising	j.1	واعد
satisfied	j.1	راضٍ
surrounding	j.1	محيط
trained	j.1	مدرب
armed	j.1	مسلح
chosen	j.1	مختار
chosen	n.1	مختار	pl=مختارون	g=m	hum=yes
coming	j.1	قادم
composed	j.1	هادئ
determined	j.1	مصمم
learned	j.1	مكتسب
loaded	j.1	محمل
stained	j.1	ملطخ
acting	j.1	مؤقت
aerated	j.1	مهوى
disabled	j.1	معطل
+	j.1	معاق
dressed	j.1	مرتدي
lacking	j.1	مفتقر
measured	j.1	مقيس
+	j.1	مدروس
proposed	j.1	مقترح
shed	n.1	سقيفة	pl=سقائف	g=f
absorbed	j.1	منهمك
+	j.1	ممتص
breed	n.1	سلالة	pl=سلالات	g=f
burning	j.1	مشتعل
charged	j.1	مشحون
delayed	j.1	متأخر
+	j.1	مؤجل
expanding	j.1	متوسع
heed	n.1	انتباه	pl=انتباه	g=m
injured	j.1	مصاب
observed	j.1	مرصود
ordered	j.1	مرتب
remaining	j.1	متبقٍ
separated	j.1	منفصل
trembling	j.1	مرتجف
trembling	n.1	ارتجاف	pl=ارتجاف	g=m
alien	j.1	أجنبي
+	j.1	فضائي
alien	n.1	أجنبي	pl=أجانب	g=m	hum=yes
+	n.1	كائن فضائي	pl=كائنات فضائية	g=m	kind=B
expected	j.1	متوقع
finished	j.1	منتهي
fitting	j.1	مناسب
headed	j.1	متجه
organized	j.1	منظم
reduced	j.1	مخفض
resulting	j.1	ناتج
affected	j.1	متأثر
+	j.1	متضرر
affixed	j.1	ملصق
amazed	j.1	مندهش
appointed	j.1	معين
bewildered	j.1	حائر
blooming	j.1	مزهر
combined	j.1	مشترك
controlled	j.1	مضبوط
desired	j.1	مطلوب
enduring	j.1	دائم
extended	j.1	ممتد
+	j.1	موسع
forgotten	j.1	منسي
painted	j.1	مطلي
+	j.1	مرسوم
preaching	n.1	وعظ	pl=وعظ	g=m
faded	j.1	باهت
excited	j.1	متحمس
preceding	j.1	سابق
glittering	j.1	متلألئ
deserted	j.1	مهجور
disciplined	j.1	منضبط
fishing	n.1	صيد سمك	pl=صيد سمك	g=m	kind=F	plw=-
unified	j.1	موحد
counseling	n.1	استشارة	pl=استشارات	g=f
crushing	j.1	ساحق
flushed	j.1	محمر
inclined	j.1	ميال
oriented	j.1	موجه
poised	j.1	مستعد
pronounced	j.1	واضح
puzzled	j.1	حائر
puzzling	j.1	محير
blessed	j.1	مبارك
buried	j.1	مدفون
certified	j.1	مصدق
concealed	j.1	مخفي
delighted	j.1	مسرور
doomed	j.1	منكوب
dotted	j.1	منقط
restrained	j.1	متحفظ
veiled	j.1	محجب
bracing	j.1	منعش
cherished	j.1	عزيز
carved	j.1	منحوت
coordinated	j.1	منسق
elevated	j.1	مرتفع
integrated	j.1	متكامل
manufactured	j.1	مصنع
populated	j.1	مأهول
reassuring	j.1	مطمئن
shaved	j.1	محلوق
alarmed	j.1	مذعور
amused	j.1	مستمتع
blessing	n.1	نعمة	pl=نعم	g=f
breeding	n.1	تربية	pl=تربية	g=f
abstracted	j.1	مذهول
alarming	j.1	مفزع
assenting	n.1	موافقة	pl=موافقات	g=f
augmented	j.1	مزيد
bathing	n.1	استحمام	pl=استحمام	g=m
bawling	n.1	صياح	pl=صياح	g=m
beholding	n.1	رؤية	pl=رؤيات	g=f
bellowing	n.1	خوار	pl=خوار	g=m
bidding	n.1	مزايدة	pl=مزايدات	g=f
blasted	j.1	مزعج
bleeding	n.1	نزيف	pl=نزيف	g=m
blending	n.1	انسجام	pl=انسجام	g=m
blinking	n.1	رمش	pl=رمش	g=m
bombing	n.1	قصف	pl=قصف	g=m
broadening	n.1	اتساع	pl=اتساع	g=m
burying	n.1	دفن	pl=دفن	g=m
capped	j.1	محدد
caressing	n.1	مداعبة	pl=مداعبات	g=f
carving	n.1	قطع	pl=قطع	g=m
chanting	n.1	هتاف	pl=هتاف	g=m
chattering	n.1	دردشة	pl=دردشات	g=f
choked	j.1	مزدحم
choking	n.1	خنق	pl=خنق	g=m
clamoring	n.1	صراخ	pl=صراخ	g=m
clamouring	n.1	صراخ	pl=صراخ	g=m
clothed	j.1	مكسو
clustered	j.1	متجمع
combed	j.1	ممشط
compounded	j.1	مركب
comprehended	j.1	مفهوم
compressing	n.1	ضغط	pl=ضغط	g=m
compromising	j.1	مساوم
confined	j.1	محصور
conquering	n.1	فتح	pl=فتح	g=m
crackling	n.1	طقطقة	pl=طقطقات	g=f
creaking	n.1	صرير	pl=صرير	g=m
creeping	n.1	زحف	pl=زحف	g=m
cropped	j.1	مقصوص
crowing	n.1	نعيق	pl=نعيق	g=m
crowned	j.1	متوج
crushing	n.1	سحق	pl=سحق	g=m
curbing	n.1	كبح	pl=كبح	g=m
curling	n.1	ضفر	pl=ضفر	g=m
deprived	j.1	محروم
dictated	j.1	مفروض
discontinued	j.1	متوقف
disliked	j.1	مكروه
dismissed	j.1	مطرود
disregarded	j.1	متجاهل
diving	n.1	غوص	pl=غوص	g=m
divorced	j.1	مطلق
documented	j.1	موثق
dodging	n.1	مراوغة	pl=مراوغات	g=f
drafting	n.1	صياغة	pl=صياغات	g=f
ducking	n.1	غطس	pl=غطس	g=m
equating	n.1	مساواة	pl=مساواة	g=f
evoked	j.1	مستدعى
exclaiming	n.1	صيحة	pl=صيحات	g=f
excused	j.1	معذور
exploited	j.1	مستغل
fascinated	j.1	مسحور
fastening	n.1	ربط	pl=أربطة	g=m
flapping	n.1	خفقان	pl=خفقان	g=m
foiled	j.1	محبط
glazed	j.1	مزجج
gleaming	n.1	لمعان	pl=لمعان	g=m
grating	n.1	مشبك	pl=مشابك	g=m
grilling	n.1	شوي	pl=شوي	g=m
grinding	n.1	طحن	pl=طحن	g=m
hammering	n.1	طرقة	pl=طرقات	g=f
harnessed	j.1	مسخر
hauling	n.1	سحب	pl=سحب	g=m
haunted	j.1	مطارد
haunting	j.1	مطارد
heaving	n.1	رفع	pl=رفع	g=m
hollering	n.1	صراخ	pl=صراخ	g=m
hooked	j.1	معلق
howling	n.1	عواء	pl=عواء	g=m
huddled	j.1	مكوم
hugging	n.1	معانقة	pl=معانقات	g=f
hurling	n.1	قذف	pl=قذف	g=m
illuminated	j.1	منار
imparting	n.1	منح	pl=منح	g=m
inherited	j.1	موروث
intensified	j.1	مكثف
ironing	n.1	كوي	pl=كوي	g=m
jammed	j.1	مسدود
kneeling	n.1	ركوع	pl=ركوع	g=m
lapping	n.1	لف	pl=لف	g=m
lapsed	j.1	منتكس
laundering	n.1	غسل	pl=غسل	g=m
lecturing	n.1	محاضرة	pl=محاضرات	g=f
licked	j.1	ملعوق
licking	n.1	لعق	pl=لعق	g=m
limping	n.1	عرج	pl=عرج	g=m
loosened	j.1	محلول
mailed	j.1	مرسل
marred	j.1	مفسد
melting	n.1	ذوبان	pl=ذوبان	g=m
merited	j.1	مستحق
mingling	n.1	خلط	pl=خلط	g=m
molded	j.1	مصبوب
molding	n.1	صب	pl=صب	g=m
mourning	n.1	حداد	pl=حداد	g=m
nursing	n.1	رعاية	pl=رعايات	g=f
outlined	j.1	ملخص
panting	n.1	لهث	pl=لهث	g=m
pasted	j.1	ملصوق
patched	j.1	مرقع
peeling	n.1	قشرة	pl=قشرات	g=f
penning	n.1	كتابة	pl=كتابات	g=f
plowed	j.1	محروث
plowing	n.1	حراثة	pl=حراثات	g=f
plugged	j.1	مسدود
poaching	n.1	سلق	pl=سلق	g=m
pricking	n.1	ثقب	pl=ثقب	g=m
prompting	n.1	دفع	pl=دفع	g=m
provoked	j.1	مثار
ransacked	j.1	مسلوب
ransacking	n.1	سلب	pl=سلب	g=m
rattled	j.1	مهزوز
rattling	n.1	هز	pl=هز	g=m
reassured	j.1	مطمئن
reckoning	n.1	حساب	pl=حساب	g=m
relinquished	j.1	متروك
rescued	j.1	منقذ
reversed	j.1	معكوس
rinsing	n.1	شطف	pl=شطف	g=m
rippled	j.1	متموج
rotated	j.1	مدار
rubbing	n.1	فرك	pl=فرك	g=m
ruined	j.1	مخرب
rustling	n.1	حف	pl=حف	g=m
saddled	j.1	مسرج
scorned	j.1	محتقر
scraping	n.1	قشط	pl=قشط	g=m
scratching	n.1	خدش	pl=خدش	g=m
screeching	n.1	صراخ	pl=صراخ	g=m
screening	n.1	فحص	pl=فحص	g=m
screwing	n.1	شد	pl=شد	g=m
scrubbed	j.1	محكوك
scrubbing	n.1	حك	pl=حك	g=m
sealed	j.1	مغلق
sealing	n.1	ختم	pl=ختم	g=m
severed	j.1	مقطوع
severing	n.1	قطع	pl=قطع	g=m
shaving	n.1	حلاقة	pl=حلاقات	g=f
shielded	j.1	محمي
shielding	n.1	حماية	pl=حمايات	g=f
shrieking	n.1	صراخ	pl=صراخ	g=m
sifting	n.1	نخل	pl=نخل	g=m
slashed	j.1	مقطوع
snarled	j.1	مزمجر
snorting	n.1	شخير	pl=شخير	g=m
soaking	n.1	نقع	pl=نقع	g=m
soldering	n.1	لحام	pl=لحام	g=m
spitting	n.1	بصاق	pl=بصاق	g=m
spraying	n.1	رش	pl=رش	g=m
spurring	n.1	دفع	pl=دفع	g=m
squeezing	n.1	عصر	pl=عصر	g=m
stooped	j.1	منحني
striving	n.1	كفاح	pl=كفاح	g=m
sucking	n.1	مص	pl=مص	g=m
tagged	j.1	موسوم
tapping	n.1	نقر	pl=نقر	g=m
thawing	n.1	ذوبان	pl=ذوبان	g=m
threaded	j.1	مخيط
thrilled	j.1	مبتهج
throttling	n.1	خنق	pl=خنق	g=m
tilted	j.1	مميل
toasted	j.1	محمص
tracked	j.1	متعقب
trapped	j.1	محصور
trapping	n.1	حصر	pl=حصر	g=m
trimmed	j.1	مشذب
tucked	j.1	مدسوس
tumbling	n.1	هبوط	pl=هبوط	g=m
typing	n.1	طباعة	pl=طباعات	g=f
uttered	j.1	منطوق
vanished	j.1	مختفي
wailing	n.1	نواح	pl=نواح	g=m
weaving	n.1	نسج	pl=نسج	g=m
weeping	n.1	بكاء	pl=بكاء	g=m
whistling	n.1	صفير	pl=صفير	g=m
winking	n.1	رمش	pl=رمش	g=m
withholding	n.1	حجب	pl=حجب	g=m
boiled	j.1	مسلوق
# Further "-ing" nouns and participle adjectives the bulk part gave these
# verbs' forms, read again by hand: the names of operations in software
# ("Sorting", "Spelling") and of processes, and the adjectives of common
# phrases ("a dashed line" خط متقطع, "a recurring payment" دفعة متكررة).
tracking	n.1	تتبع	pl=تتبع	g=m
sorting	n.1	فرز	pl=فرز	g=m
formatting	n.1	تنسيق	pl=تنسيقات	g=m
mapping	n.1	تعيين	pl=تعيينات	g=m
switching	n.1	تبديل	pl=تبديل	g=m
highlighting	n.1	تمييز	pl=تمييز	g=m
spelling	n.1	تهجئة	pl=تهجئات	g=f
logging	n.1	تسجيل	pl=تسجيل	g=m
mailing	n.1	إرسال	pl=إرسال	g=m
exporting	n.1	تصدير	pl=تصدير	g=m
patching	n.1	ترقيع	pl=ترقيع	g=m
overlapping	n.1	تداخل	pl=تداخل	g=m
rebuilding	n.1	إعادة بناء	pl=إعادة بناء	g=f	kind=F	plw=-
clustering	n.1	تجميع	pl=تجميع	g=m
assembling	n.1	تجميع	pl=تجميع	g=m
integrating	n.1	دمج	pl=دمج	g=m
scattering	n.1	تشتت	pl=تشتت	g=m
shrinking	n.1	انكماش	pl=انكماش	g=m
widening	n.1	توسيع	pl=توسيع	g=m
tightening	n.1	تشديد	pl=تشديد	g=m
loosening	n.1	تخفيف	pl=تخفيف	g=m
stalling	n.1	توقف	pl=توقف	g=m
steering	n.1	توجيه	pl=توجيه	g=m
spinning	n.1	غزل	pl=غزل	g=m
dumping	n.1	إغراق	pl=إغراق	g=m
jamming	n.1	تشويش	pl=تشويش	g=m
poisoning	n.1	تسمم	pl=تسمم	g=m
forecasting	n.1	تنبؤ	pl=تنبؤات	g=m
manufacturing	n.1	تصنيع	pl=تصنيع	g=m
mending	n.1	إصلاح	pl=إصلاح	g=m
polishing	n.1	تلميع	pl=تلميع	g=m
roasting	n.1	تحميص	pl=تحميص	g=m
slicing	n.1	تقطيع	pl=تقطيع	g=m
sweating	n.1	تعرق	pl=تعرق	g=m
shivering	n.1	ارتعاش	pl=ارتعاش	g=m
clapping	n.1	تصفيق	pl=تصفيق	g=m
combing	n.1	تمشيط	pl=تمشيط	g=m
blooming	n.1	تفتح	pl=تفتح	g=m
fading	n.1	خفوت	pl=خفوت	g=m
drifting	n.1	انجراف	pl=انجراف	g=m
qualifying	n.1	تأهل	pl=تأهل	g=m
summoning	n.1	استدعاء	pl=استدعاء	g=m
phrasing	n.1	صياغة	pl=صياغات	g=f
pinning	n.1	تثبيت	pl=تثبيت	g=m
spying	n.1	تجسس	pl=تجسس	g=m
trimming	n.1	تشذيب	pl=تشذيب	g=m
vanishing	n.1	اختفاء	pl=اختفاء	g=m
mating	n.1	تزاوج	pl=تزاوج	g=m
grumbling	n.1	تذمر	pl=تذمر	g=m
delegating	n.1	تفويض	pl=تفويض	g=m
concealing	n.1	إخفاء	pl=إخفاء	g=m
boasting	n.1	تفاخر	pl=تفاخر	g=m
bandaging	n.1	تضميد	pl=تضميد	g=m
awakening	n.1	صحوة	pl=صحوات	g=f
weave	n.1	حياكة	pl=حياكات	g=f
aligned	j.1	محاذى
alternating	j.1	متناوب
configured	j.1	مكون
contested	j.1	متنازع عليه
disputed	j.1	متنازع عليه
decayed	j.1	متحلل
discouraged	j.1	محبط
matured	j.1	ناضج
recurring	j.1	متكرر
prevailing	j.1	سائد
thrilling	j.1	مثير
woven	j.1	منسوج
bleached	j.1	مبيض
curled	j.1	مجعد
dashed	j.1	متقطع
glued	j.1	ملصق
exhausting	j.1	مرهق
flourishing	j.1	مزدهر
booming	j.1	مزدهر
biting	j.1	لاذع
glaring	j.1	صارخ
mocking	j.1	ساخر
thwarted	j.1	محبط
