# The verbs of instructions, whatever their rank: recipes and cleaning,
# software, medicine leaflets and assembly steps ("Drain the pasta.", "Scroll
# down.", "Tighten the screws."). In the form of verbs.lex; a word whose noun
# or adjective came from the bulk part has it here too, as a word of the core
# has no bulk reading. A verb said without an object in one Arabic verb and
# with one in another has both (trans=2 first, then trans=1: تجمد, جمد).
[entries]
# Cooking.
drain	v.1	صفى	conj=II-defective	vn=تصفية	ap=مصف	pp=مصفى
+	v.1	صرف	conj=II	vn=تصريف
drain	n.1	بالوعة	pl=بالوعات	g=f
drain water	v.1	صرف ماء	f12=1
slice	v.1	قطع	conj=II	vn=تقطيع	ap=مقطع	pp=مقطع
dice	v.1	قطع	conj=II	vn=تقطيع	ap=مقطع	pp=مقطع
chop	v.1	فرم	conj=a-i	vn=فرم	ap=فارم	pp=مفروم
chop	n.1	شريحة	pl=شرائح	g=f
mince	v.1	فرم	conj=a-i	vn=فرم	ap=فارم	pp=مفروم
mince	n.1	لحم مفروم	pl=لحوم مفرومة	g=m
rinse	v.1	شطف	conj=a-u	vn=شطف	ap=شاطف	pp=مشطوف	with=b
rinse	n.1	شطف	pl=شطف	g=m
peel	v.1	قشر	conj=II	vn=تقشير	ap=مقشر	pp=مقشر
peel	n.1	قشرة	pl=قشور	g=f
season	v.1	تبل	conj=II	vn=تتبيل	ap=متبل	pp=متبل	with=b
freeze	v.1	تجمد	trans=2	conj=V	vn=تجمد	ap=متجمد	forms=froze,frozen
+	v.1	جمد	trans=1	conj=II	vn=تجميد	ap=مجمد	pp=مجمد
freeze	n.1	تجميد	pl=تجميد	g=m
melt	v.1	ذاب	trans=2	conj=hollow-u	vn=ذوبان	ap=ذائب
+	v.1	ذوب	trans=1	conj=II	vn=تذويب	ap=مذوب	pp=مذاب
thaw	v.1	ذاب	trans=2	conj=hollow-u	vn=ذوبان	ap=ذائب
+	v.1	أذاب	trans=1	conj=IV-hollow	vn=إذابة	pp=مذاب
thaw	n.1	ذوبان	pl=ذوبان	g=m
roast	v.1	شوى	conj=defective-i	vn=شيّ	ap=شاو	pp=مشوي
roast	n.1	لحم مشوي	pl=لحوم مشوية	g=m
grill	v.1	شوى	conj=defective-i	vn=شيّ	ap=شاو	pp=مشوي
grill	n.1	شواية	pl=شوايات	g=f
whisk	v.1	خفق	conj=a-i	vn=خفق	pp=مخفوق	with=b
whisk	n.1	مخفقة	pl=مخافق	g=f
knead	v.1	عجن	conj=a-i	vn=عجن	ap=عاجن	pp=معجون
grate	v.1	بشر	conj=a-u	vn=بشر	pp=مبشور
grate	n.1	مشبك	pl=مشابك	g=m
sprinkle	v.1	رش	conj=doubled-u	vn=رش	pp=مرشوش	with=b
sprinkle	n.1	رشة	pl=رشات	g=f
drizzle	v.1	رش	conj=doubled-u	vn=رش	pp=مرشوش	with=b
drizzle	n.1	رذاذ	pl=رذاذ	g=m
soak	v.1	نقع	conj=a-a	vn=نقع	pp=منقوع
soak	n.1	نقع	pl=نقع	g=m
blend	v.1	خلط	conj=a-i	vn=خلط	ap=خالط	pp=مخلوط	with=b
blend	n.1	خليط	pl=خلائط	g=m
sieve	v.1	نخل	conj=a-u	vn=نخل	pp=منخول
sieve	n.1	منخل	pl=مناخل	g=m
sift	v.1	نخل	conj=a-u	vn=نخل	pp=منخول
garnish	v.1	زين	conj=II	vn=تزيين	ap=مزين	pp=مزين	with=b
garnish	n.1	زينة	pl=زينات	g=f
decorate	v.1	زين	conj=II	vn=تزيين	ap=مزين	pp=مزين	with=b
poach	v.1	سلق	conj=a-u	vn=سلق	pp=مسلوق
grease	v.1	دهن	conj=a-u	vn=دهن	pp=مدهون	with=b
grease	n.1	شحم	pl=شحوم	g=m
squeeze	v.1	عصر	conj=a-i	vn=عصر	ap=عاصر	pp=معصور
squeeze	n.1	عصرة	pl=عصرات	g=f
crush	v.1	سحق	conj=a-a	vn=سحق	ap=ساحق	pp=مسحوق
crush	n.1	ازدحام	pl=ازدحام	g=m
mash	v.1	هرس	conj=a-u	vn=هرس	pp=مهروس
chill	v.1	برد	conj=II	vn=تبريد	ap=مبرد	pp=مبرد
chill	n.1	برد	pl=برد	g=m
scoop	v.1	غرف	conj=a-i	vn=غرف	pp=مغروف
scoop	n.1	مغرفة	pl=مغارف	g=f
simmer	v.1	طها	conj=defective-u	vn=طهو	pp=مطهو
# Cleaning.
scrub	v.1	فرك	conj=a-u	vn=فرك	pp=مفروك	with=b
scrub	n.1	فرك	pl=فرك	g=m
dust	v.1	نفض الغبار عن	kind=6	conj=a-u	vn=نفض
iron	v.1	كوى	conj=defective-i	vn=كيّ	ap=كاو	pp=مكوي
mop	v.1	مسح	conj=a-a	vn=مسح	ap=ماسح	pp=ممسوح	with=b
mop	n.1	ممسحة	pl=مماسح	g=f
vacuum	v.1	كنس	conj=a-u	vn=كنس	pp=مكنوس
vacuum	n.1	فراغ	pl=فراغات	g=m
polish	v.1	لمع	conj=II	vn=تلميع	ap=ملمع	pp=ملمع	with=b
polish	n.1	ملمع	pl=ملمعات	g=m
bleach	v.1	بيض	conj=II	vn=تبييض	pp=مبيض
bleach	n.1	مبيض	pl=مبيضات	g=m
launder	v.1	غسل	conj=a-i	vn=غسل	pp=مغسول
scrape	v.1	كشط	conj=a-i	vn=كشط	pp=مكشوط
scrape	n.1	خدش	pl=خدوش	g=m
wring	v.1	عصر	conj=a-i	vn=عصر	pp=معصور	forms=wrung,wrung
spray	v.1	رش	conj=doubled-u	vn=رش	pp=مرشوش	with=b
# Software.
scroll	v.1	مرر	conj=II	vn=تمرير
scroll	n.1	لفيفة	pl=لفائف	g=f
# A room that is aired takes in fresh air (هوّى الغرفة).
air	v.1	هوى	conj=II-defective	vn=تهوية
# What cools down or off grows cold of itself (يبرد, برد يبرد).
# Food left to stand cools of itself (برد يبرد); a cook cools it (برّد يبرّد).
cool	v.1	برد	trans=2	conj=a-u	vn=برودة	ap=بارد
+	v.1	برد	trans=1	conj=II	vn=تبريد	ap=مبرد	pp=مبرد
cornflour	n.1	نشا الذرة	pl=نشا الذرة	g=m	kind=1	plw=-
cool down	v.1	برد	conj=a-u	vn=برودة	forms=cooled down,cooled down,cooling down,cools down
cool off	v.1	برد	conj=a-u	vn=برودة	forms=cooled off,cooled off,cooling off,cools off
# Signing in and out of an account or a program: its registration (تسجيل
# الدخول, تسجيل الخروج).
log in	v.1	سجل الدخول	conj=II	vn=تسجيل	forms=logged in,logged in,logging in,logs in
log out	v.1	سجل الخروج	conj=II	vn=تسجيل	forms=logged out,logged out,logging out,logs out
log off	v.1	سجل الخروج	conj=II	vn=تسجيل	forms=logged off,logged off,logging off,logs off
sign in	v.1	سجل الدخول	conj=II	vn=تسجيل	forms=signed in,signed in,signing in,signs in
sign out	v.1	سجل الخروج	conj=II	vn=تسجيل	forms=signed out,signed out,signing out,signs out
sign out of	v.1	سجل الخروج من	kind=6	conj=II	vn=تسجيل	forms=signed out of,signed out of,signing out of,signs out of
log out of	v.1	سجل الخروج من	kind=6	conj=II	vn=تسجيل	forms=logged out of,logged out of,logging out of,logs out of
sign in to	v.1	سجل الدخول إلى	kind=6	conj=II	vn=تسجيل	forms=signed in to,signed in to,signing in to,signs in to
log in to	v.1	سجل الدخول إلى	kind=6	conj=II	vn=تسجيل	forms=logged in to,logged in to,logging in to,logs in to
scroll down	v.1	مرر لأسفل	conj=II	vn=تمرير	forms=scrolled down,scrolled down,scrolling down,scrolls down
scroll up	v.1	مرر لأعلى	conj=II	vn=تمرير	forms=scrolled up,scrolled up,scrolling up,scrolls up
sort	v.1	رتب	conj=II	vn=ترتيب	ap=مرتب	pp=مرتب	by=hasab
format	v.1	نسق	conj=II	vn=تنسيق	ap=منسق	pp=منسق	forms=formatted,formatted,formatting
+	v.1	هيأ	conj=II-hamza-final	vn=تهيئة	pp=مهيأ
type	v.1	كتب	conj=a-u	vn=كتابة	ap=كاتب	pp=مكتوب
paste	v.1	لصق	conj=i-a	vn=لصق	pp=ملصق
paste	n.1	معجون	pl=معاجين	g=m	label=verb
tap	v.1	نقر	conj=a-u	vn=نقر	ap=ناقر
tap	n.1	حنفية	pl=حنفيات	g=f
filter	n.1	مرشح	pl=مرشحات	g=m
filter	v.1	صفى	conj=II-defective	vn=تصفية	pp=مصفى	by=hasab
highlight	v.1	أبرز	conj=IV	vn=إبراز	pp=مبرز
+	v.1	ظلل	conj=II	vn=تظليل	pp=مظلل
highlight	n.1	لحظة بارزة	pl=لحظات بارزة	g=f	label=verb
zoom	v.1	كبر	conj=II	vn=تكبير
zoom	n.1	تكبير	pl=تكبير	g=m
zoom in	v.1	كبر	conj=II	vn=تكبير	forms=zoomed in,zoomed in,zooming in,zooms in
zoom out	v.1	صغر	conj=II	vn=تصغير	forms=zoomed out,zoomed out,zooming out,zooms out
swipe	v.1	سحب	conj=a-a	vn=سحب
swipe	n.1	سحبة	pl=سحبات	g=f
upload	v.1	رفع	conj=a-a	vn=رفع	pp=مرفوع
upload	n.1	رفع	pl=رفع	g=m
backup	n.1	نسخة احتياطية	pl=نسخ احتياطية	g=f
toggle	v.1	بدل	conj=II	vn=تبديل
toggle	n.1	مفتاح تبديل	pl=مفاتيح تبديل	g=m	label=verb
archive	n.1	أرشيف	pl=أرشيفات	g=m
archive	v.1	أرشف	conj=Q	vn=أرشفة	pp=مؤرشف
compress	v.1	ضغط	conj=a-a	vn=ضغط	pp=مضغوط
compress	n.1	كمادة	pl=كمادات	g=f
export	n.1	تصدير	pl=صادرات	g=m
export	v.1	صدر	conj=II	vn=تصدير	ap=مصدر	pp=مصدر
preview	n.1	معاينة	pl=معاينات	g=f
preview	v.1	عاين	conj=III	vn=معاينة
indent	n.1	إزاحة	pl=إزاحات	g=f
indent	v.1	أزاح	conj=IV-hollow	vn=إزاحة
upgrade	n.1	ترقية	pl=ترقيات	g=f
upgrade	v.1	رقى	conj=II-defective	vn=ترقية
rotate	v.1	دار	trans=2	conj=hollow-u	vn=دوران	ap=دائر
+	v.1	دور	trans=1	conj=II	vn=تدوير	pp=مدور
align	v.1	حاذى	conj=III-defective	vn=محاذاة
crop	v.1	اقتص	conj=VIII-doubled	vn=اقتصاص	forms=cropped,cropped,cropping
resize	v.1	غير حجم	conj=II	vn=تغيير
sync	v.1	زامن	conj=III	vn=مزامنة
configure	v.1	ضبط	conj=a-i	vn=ضبط	pp=مضبوط
bookmark	n.1	إشارة مرجعية	pl=إشارات مرجعية	g=f
# Medicine.
prescribe	v.1	وصف	conj=assimilated-i	vn=وصف	ap=واصف	pp=موصوف
inject	v.1	حقن	conj=a-i	vn=حقن	pp=محقون
dilute	v.1	خفف	conj=II	vn=تخفيف	pp=مخفف	with=b
dilute	j.1	مخفف
rub	v.1	فرك	conj=a-u	vn=فرك	pp=مفروك	with=b
rub	n.1	تدليك	pl=تدليك	g=m
massage	v.1	دلك	conj=II	vn=تدليك	pp=مدلك
massage	n.1	تدليك	pl=تدليك	g=m
bandage	v.1	ضمد	conj=II	vn=تضميد	pp=مضمد
bandage	n.1	ضمادة	pl=ضمادات	g=f
immunize	v.1	حصن	conj=II	vn=تحصين	pp=محصن
immunise	v.1	حصن	conj=II	vn=تحصين	pp=محصن
dissolve	v.1	ذاب	trans=2	conj=hollow-u	vn=ذوبان	ap=ذائب
+	v.1	أذاب	trans=1	conj=IV-hollow	vn=إذابة	pp=مذاب
# Assembly.
plug	v.1	وصل	conj=II	vn=توصيل	pp=موصل
plug in	v.1	وصل	conj=II	vn=توصيل	forms=plugged in,plugged in,plugging in,plugs in
screw	v.1	ثبت	conj=II	vn=تثبيت	pp=مثبت
screw	n.1	برغي	pl=براغي	g=m
tighten	v.1	شد	conj=doubled-u	vn=شد	pp=مشدود
loosen	v.1	أرخى	conj=IV-defective	vn=إرخاء	pp=مرخى
fasten	v.1	ربط	conj=a-u	vn=ربط	ap=رابط	pp=مربوط	with=b
clip	v.1	قص	conj=doubled-u	vn=قص	pp=مقصوص
clip	n.1	مشبك	pl=مشابك	g=m
glue	v.1	لصق	conj=i-a	vn=لصق	pp=ملصق	with=b
glue	n.1	غراء	pl=غراء	g=m
hammer	v.1	دق	conj=doubled-u	vn=دق	pp=مدقوق
nail	v.1	سمر	conj=II	vn=تسمير	pp=مسمر
assemble	v.1	تجمع	trans=2	conj=V	vn=تجمع
+	v.1	ركب	trans=1	conj=II	vn=تركيب	pp=مركب
# Fines: a sum to pay, and to make one pay it.
fine	v.1	غرم	conj=II	vn=تغريم
fine	n.1	غرامة	pl=غرامات	g=f
# The participles that are adjectives ("the chopped onions", "frozen
# vegetables") and the "-ing" nouns that are no verbal noun ("seasoning").
chopped	j.1	مفروم
minced	j.1	مفروم
sliced	j.1	مقطع
diced	j.1	مقطع مكعبات
peeled	j.1	مقشر
grilled	j.1	مشوي
roasted	j.1	مشوي
melted	j.1	ذائب
thawed	j.1	مذاب
dissolved	j.1	مذاب
crushed	j.1	مسحوق
mashed	j.1	مهروس
blended	j.1	ممزوج
grated	j.1	مبشور
whipped	j.1	مخفوق
compressed	j.1	مضغوط
diluted	j.1	مخفف
drained	j.1	مصفى
fastened	j.1	مربوط
greased	j.1	مدهون
ironed	j.1	مكوي
poached	j.1	مسلوق
polished	j.1	مصقول
prescribed	j.1	موصوف
seasoned	j.1	متبل
soaked	j.1	منقوع
sorted	j.1	مرتب
hammered	j.1	مطروق
clipped	j.1	مقصوص
squeezed	j.1	معصور
seasoning	n.1	توابل	pl=توابل	g=f
clipping	n.1	قصاصة	pl=قصاصات	g=f
