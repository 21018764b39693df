# More common nouns, in the same form as nouns.lex: singular, pl= the Arabic
# plural, g= the singular's gender, hum=yes for people, plw= an English plural
# the spelling rules miss ('-' for none).
[entries]
# Nouns that are also verbs of the core: their noun readings.
act	n.1	فعل	pl=أفعال	g=m
advance	n.1	تقدم	pl=تقدمات	g=m
approach	n.1	منهج	pl=مناهج	g=m
attempt	n.1	محاولة	pl=محاولات	g=f
attribute	n.1	صفة	pl=صفات	g=f
ban	n.1	حظر	pl=حظر	g=m
block	n.1	كتلة	pl=كتل	g=f
burn	n.1	حرق	pl=حروق	g=m
check	n.1	فحص	pl=فحوص	g=m
command	n.1	أمر	pl=أوامر	g=m
concern	n.1	اهتمام	pl=اهتمامات	g=m
conduct	n.1	سلوك	pl=سلوكيات	g=m	plw=-
contact	n.1	اتصال	pl=اتصالات	g=m
cross	n.1	صليب	pl=صلبان	g=m
dance	n.1	رقصة	pl=رقصات	g=f
deal	n.1	صفقة	pl=صفقات	g=f
decline	n.1	انخفاض	pl=انخفاضات	g=m	before=in
defeat	n.1	هزيمة	pl=هزائم	g=f
design	n.1	تصميم	pl=تصاميم	g=m
doubt	n.1	شك	pl=شكوك	g=m
drive	n.1	محرك	pl=محركات	g=m
drop	n.1	قطرة	pl=قطرات	g=f	nkind=measure
+	n.1	انخفاض	pl=انخفاضات	g=m	before=in
escape	n.1	هروب	pl=هروب	g=m	plw=-
exchange	n.1	تبادل	pl=تبادلات	g=m
exercise	n.1	تمرين	pl=تمارين	g=m
extract	n.1	مقتطف	pl=مقتطفات	g=m
fight	n.1	معركة	pl=معارك	g=f
flow	n.1	تدفق	pl=تدفقات	g=m
fold	n.1	طية	pl=طيات	g=f
force	n.1	قوة	pl=قوات	g=f
gift	n.1	هدية	pl=هدايا	g=f
graduate	n.1	خريج	pl=خريجون	g=m	hum=yes
guarantee	n.1	ضمان	pl=ضمانات	g=m
guard	n.1	حارس	pl=حراس	g=m	hum=yes
guide	n.1	دليل	pl=أدلة	g=m
+	n.1	مرشد	pl=مرشدون	g=m	hum=yes
harm	n.1	ضرر	pl=أضرار	g=m
harvest	n.1	حصاد	pl=حصاد	g=m
honour	n.1	شرف	pl=شرف	g=m	plw=-
hope	n.1	أمل	pl=آمال	g=m
implement	n.1	أداة	pl=أدوات	g=f
increase	n.1	زيادة	pl=زيادات	g=f	before=in
issue	n.1	مسألة	pl=مسائل	g=f
judge	n.1	قاضٍ	pl=قضاة	g=m	hum=yes
laugh	n.1	ضحكة	pl=ضحكات	g=f
limit	n.1	حد	pl=حدود	g=m
link	n.1	رابط	pl=روابط	g=m
measure	n.1	إجراء	pl=إجراءات	g=m
monitor	n.1	شاشة	pl=شاشات	g=f
order	n.1	طلب	pl=طلبات	g=m
+	n.1	ترتيب	pl=ترتيبات	g=m
pass	n.1	تصريح	pl=تصاريح	g=m
photograph	n.1	صورة	pl=صور	g=f
plan	n.1	خطة	pl=خطط	g=f
point	n.1	نقطة	pl=نقاط	g=f
practice	n.1	ممارسة	pl=ممارسات	g=f
profit	n.1	ربح	pl=أرباح	g=m
promise	n.1	وعد	pl=وعود	g=m
quote	n.1	اقتباس	pl=اقتباسات	g=m
release	n.1	إصدار	pl=إصدارات	g=m
rent	n.1	إيجار	pl=إيجارات	g=m
rest	n.1	بقية	pl=بقايا	g=f
+	n.1	راحة	pl=راحة	g=f
result	n.1	نتيجة	pl=نتائج	g=f
rise	n.1	ارتفاع	pl=ارتفاعات	g=m	before=in
roll	n.1	لفة	pl=لفات	g=f
rule	n.1	قاعدة	pl=قواعد	g=f
search	n.1	بحث	pl=أبحاث	g=m
sense	n.1	إحساس	pl=أحاسيس	g=m
+	n.1	معنى	pl=معانٍ	g=m
shout	n.1	صيحة	pl=صيحات	g=f
smoke	n.1	دخان	pl=أدخنة	g=m
store	n.1	متجر	pl=متاجر	g=m
supply	n.1	إمداد	pl=إمدادات	g=m
support	n.1	دعم	pl=دعم	g=m	plw=-
taste	n.1	ذوق	pl=أذواق	g=m
tie	n.1	ربطة	pl=ربطات	g=f
touch	n.1	لمسة	pl=لمسات	g=f
transfer	n.1	تحويل	pl=تحويلات	g=m
triumph	n.1	انتصار	pl=انتصارات	g=m
turn	n.1	دور	pl=أدوار	g=m
update	n.1	تحديث	pl=تحديثات	g=m
worship	n.1	عبادة	pl=عبادات	g=f
# People.
baby	n.1	رضيع	pl=رضع	g=m	hum=yes
uncle	n.1	عم	pl=أعمام	g=m	hum=yes
aunt	n.1	عمة	pl=عمات	g=f	hum=yes
grandfather	n.1	جد	pl=أجداد	g=m	hum=yes
grandmother	n.1	جدة	pl=جدات	g=f	hum=yes
youth	n.1	شاب	pl=شباب	g=m	hum=yes
adult	n.1	بالغ	pl=بالغون	g=m	hum=yes
citizen	n.1	مواطن	pl=مواطنون	g=m	hum=yes
member	n.1	عضو	pl=أعضاء	g=m	hum=yes
leader	n.1	قائد	pl=قادة	g=m	hum=yes
manager	n.1	مدير	pl=مديرون	g=m	hum=yes
director	n.1	مدير	pl=مديرون	g=m	hum=yes
employee	n.1	موظف	pl=موظفون	g=m	hum=yes
owner	n.1	مالك	pl=ملاك	g=m	hum=yes
customer	n.1	زبون	pl=زبائن	g=m	hum=yes
client	n.1	عميل	pl=عملاء	g=m	hum=yes
farmer	n.1	مزارع	pl=مزارعون	g=m	hum=yes
driver	n.1	سائق	pl=سائقون	g=m	hum=yes
+	n.1	برنامج تشغيل	pl=برامج تشغيل	g=m	kind=F
nurse	n.1	ممرضة	pl=ممرضات	g=f	hum=yes
lawyer	n.1	محامٍ	pl=محامون	g=m	hum=yes
soldier	n.1	جندي	pl=جنود	g=m	hum=yes
officer	n.1	ضابط	pl=ضباط	g=m	hum=yes
police	n.1	شرطة	pl=شرطة	g=f	plw=-	hum=yes
policeman	n.1	شرطي	pl=شرطيون	g=m	hum=yes	plw=policemen
artist	n.1	فنان	pl=فنانون	g=m	hum=yes
poet	n.1	شاعر	pl=شعراء	g=m	hum=yes
scientist	n.1	عالم	pl=علماء	g=m	hum=yes
journalist	n.1	صحفي	pl=صحفيون	g=m	hum=yes
translator	n.1	مترجم	pl=مترجمون	g=m	hum=yes
programmer	n.1	مبرمج	pl=مبرمجون	g=m	hum=yes
developer	n.1	مطور	pl=مطورون	g=m	hum=yes
pupil	n.1	تلميذ	pl=تلاميذ	g=m	hum=yes
professor	n.1	أستاذ	pl=أساتذة	g=m	hum=yes
prince	n.1	أمير	pl=أمراء	g=m	hum=yes
princess	n.1	أميرة	pl=أميرات	g=f	hum=yes
queen	n.1	ملكة	pl=ملكات	g=f	hum=yes
enemy	n.1	عدو	pl=أعداء	g=m	hum=yes
stranger	n.1	غريب	pl=غرباء	g=m	hum=yes
visitor	n.1	زائر	pl=زوار	g=m	hum=yes
tourist	n.1	سائح	pl=سياح	g=m	hum=yes
traveller	n.1	مسافر	pl=مسافرون	g=m	hum=yes
passenger	n.1	راكب	pl=ركاب	g=m	hum=yes
colleague	n.1	زميل	pl=زملاء	g=m	hum=yes
partner	n.1	شريك	pl=شركاء	g=m	hum=yes
expert	n.1	خبير	pl=خبراء	g=m	hum=yes
researcher	n.1	باحث	pl=باحثون	g=m	hum=yes
reader	n.1	قارئ	pl=قراء	g=m	hum=yes
viewer	n.1	مشاهد	pl=مشاهدون	g=m	hum=yes
winner	n.1	فائز	pl=فائزون	g=m	hum=yes
patient	n.1	مريض	pl=مرضى	g=m	hum=yes
boss	n.1	رئيس	pl=رؤساء	g=m	hum=yes
chief	n.1	رئيس	pl=رؤساء	g=m	hum=yes
human	n.1	إنسان	pl=بشر	g=m	hum=yes
individual	n.1	فرد	pl=أفراد	g=m	hum=yes
lady	n.1	سيدة	pl=سيدات	g=f	hum=yes
gentleman	n.1	سيد	pl=سادة	g=m	hum=yes	plw=gentlemen
# The body and health.
face	n.1	وجه	pl=وجوه	g=m
nose	n.1	أنف	pl=أنوف	g=m
mouth	n.1	فم	pl=أفواه	g=m
ear	n.1	أذن	pl=آذان	g=f
hair	n.1	شعر	pl=شعور	g=m	plw=-
arm	n.1	ذراع	pl=أذرع	g=f
leg	n.1	ساق	pl=سيقان	g=f
finger	n.1	إصبع	pl=أصابع	g=m
back	n.1	ظهر	pl=ظهور	g=m
body	n.1	جسم	pl=أجسام	g=m
blood	n.1	دم	pl=دماء	g=m	plw=-
skin	n.1	جلد	pl=جلود	g=m
bone	n.1	عظم	pl=عظام	g=m
stomach	n.1	معدة	pl=معد	g=f
neck	n.1	عنق	pl=أعناق	g=m
shoulder	n.1	كتف	pl=أكتاف	g=m
knee	n.1	ركبة	pl=ركب	g=f
tongue	n.1	لسان	pl=ألسنة	g=m
lip	n.1	شفة	pl=شفاه	g=f
health	n.1	صحة	pl=صحة	g=f	plw=-
illness	n.1	مرض	pl=أمراض	g=m
disease	n.1	مرض	pl=أمراض	g=m
pain	n.1	ألم	pl=آلام	g=m
medicine	n.1	دواء	pl=أدوية	g=m
+	n.1	طب	pl=طب	g=m	plw=-
fever	n.1	حمى	pl=حميات	g=f
# Home and everyday things.
kitchen	n.1	مطبخ	pl=مطابخ	g=m
bathroom	n.1	حمام	pl=حمامات	g=m
wall	n.1	جدار	pl=جدران	g=m
classroom	n.1	فصل	pl=فصول	g=m
floor	n.1	أرضية	pl=أرضيات	g=f
+	n.1	طابق	pl=طوابق	g=m	theme=O
roof	n.1	سقف	pl=أسقف	g=m
building	n.1	مبنى	pl=مبانٍ	g=m
apartment	n.1	شقة	pl=شقق	g=f
flat	n.1	شقة	pl=شقق	g=f
stairs	n.1	درج	pl=درج	g=m	plw=-
lift	n.1	مصعد	pl=مصاعد	g=m
elevator	n.1	مصعد	pl=مصاعد	g=m
escalator	n.1	سلم متحرك	pl=سلالم متحركة	g=m	kind=B
lamp	n.1	مصباح	pl=مصابيح	g=m
clock	n.1	ساعة	pl=ساعات	g=f
watch	n.1	ساعة	pl=ساعات	g=f
mirror	n.1	مرآة	pl=مرايا	g=f
carpet	n.1	سجادة	pl=سجاد	g=f
sofa	n.1	أريكة	pl=أرائك	g=f
cupboard	n.1	خزانة	pl=خزائن	g=f
shelf	n.1	رف	pl=رفوف	g=m	plw=shelves
plate	n.1	صحن	pl=صحون	g=m	nkind=measure
cup	n.1	فنجان	pl=فناجين	g=m	nkind=measure
glass	n.1	كوب	pl=أكواب	g=m	nkind=measure	plw=-
bottle	n.1	زجاجة	pl=زجاجات	g=f	nkind=measure
spoon	n.1	ملعقة	pl=ملاعق	g=f	nkind=measure
fork	n.1	شوكة	pl=شوك	g=f
pot	n.1	قدر	pl=قدور	g=f	nkind=measure
soap	n.1	صابون	pl=صابون	g=m	plw=-
towel	n.1	منشفة	pl=مناشف	g=f
blanket	n.1	بطانية	pl=بطانيات	g=f
pillow	n.1	وسادة	pl=وسائد	g=f
clothes	n.1	ملابس	pl=ملابس	g=f	plw=-
shirt	n.1	قميص	pl=قمصان	g=m
dress	n.1	فستان	pl=فساتين	g=m
shoe	n.1	حذاء	pl=أحذية	g=m
hat	n.1	قبعة	pl=قبعات	g=f
coat	n.1	معطف	pl=معاطف	g=m
pocket	n.1	جيب	pl=جيوب	g=m
ring	n.1	خاتم	pl=خواتم	g=m
gold	n.1	ذهب	pl=ذهب	g=m	plw=-
silver	n.1	فضة	pl=فضة	g=f	plw=-
iron	n.1	حديد	pl=حديد	g=m	plw=-
+	n.1	مكواة	pl=مكاو	g=f
wood	n.1	خشب	pl=أخشاب	g=m
stone	n.1	حجر	pl=حجارة	g=m
gate	n.1	بوابة	pl=بوابات	g=f
fence	n.1	سور	pl=أسوار	g=m
tool	n.1	أداة	pl=أدوات	g=f
basket	n.1	سلة	pl=سلال	g=f	nkind=measure
candle	n.1	شمعة	pl=شموع	g=f
umbrella	n.1	مظلة	pl=مظلات	g=f
# Food and drink.
rice	n.1	أرز	pl=أرز	g=m	plw=-
sugar	n.1	سكر	pl=سكر	g=m	plw=-
salt	n.1	ملح	pl=أملاح	g=m
oil	n.1	زيت	pl=زيوت	g=m
+	n.1	نفط	pl=نفط	g=m	plw=-
butter	n.1	زبدة	pl=زبدة	g=f	plw=-
cheese	n.1	جبن	pl=أجبان	g=m
egg	n.1	بيضة	pl=بيض	g=f
chicken	n.1	دجاجة	pl=دجاج	g=f
soup	n.1	حساء	pl=حساء	g=m
vegetable	n.1	خضار	pl=خضروات	g=m
potato	n.1	بطاطس	pl=بطاطس	g=f	plw=potatoes
tomato	n.1	طماطم	pl=طماطم	g=f	plw=tomatoes
onion	n.1	بصل	pl=بصل	g=m
orange	n.1	برتقالة	pl=برتقال	g=f
banana	n.1	موزة	pl=موز	g=f
grape	n.1	عنب	pl=أعناب	g=m
date	n.1	تاريخ	pl=تواريخ	g=m
+	n.1	تمرة	pl=تمر	g=f
honey	n.1	عسل	pl=عسل	g=m	plw=-
juice	n.1	عصير	pl=عصائر	g=m
cake	n.1	كعكة	pl=كعك	g=f
meal	n.1	وجبة	pl=وجبات	g=f
breakfast	n.1	فطور	pl=فطور	g=m
lunch	n.1	غداء	pl=غداء	g=m
dinner	n.1	عشاء	pl=عشاء	g=m
restaurant	n.1	مطعم	pl=مطاعم	g=m
hotel	n.1	فندق	pl=فنادق	g=m
# Nature and weather.
air	n.1	هواء	pl=هواء	g=m	plw=-
wind	n.1	ريح	pl=رياح	g=f
rain	n.1	مطر	pl=أمطار	g=m
snow	n.1	ثلج	pl=ثلوج	g=m
cloud	n.1	سحابة	pl=سحب	g=f
weather	n.1	طقس	pl=طقس	g=m	plw=-	theme=W
fire	n.1	نار	pl=نيران	g=f
light	n.1	ضوء	pl=أضواء	g=m
star	n.1	نجم	pl=نجوم	g=m
island	n.1	جزيرة	pl=جزر	g=f
desert	n.1	صحراء	pl=صحارى	g=f
forest	n.1	غابة	pl=غابات	g=f
field	n.1	حقل	pl=حقول	g=m
lake	n.1	بحيرة	pl=بحيرات	g=f
valley	n.1	واد	pl=أودية	g=m
hill	n.1	تل	pl=تلال	g=m
beach	n.1	شاطئ	pl=شواطئ	g=m
sand	n.1	رمل	pl=رمال	g=m
grass	n.1	عشب	pl=أعشاب	g=m
rose	n.1	وردة	pl=ورود	g=f
plant	n.1	نبات	pl=نباتات	g=m
seed	n.1	بذرة	pl=بذور	g=f
spring	n.1	ربيع	pl=ربيع	g=m	nkind=adverbial	theme=W
summer	n.1	صيف	pl=صيف	g=m	nkind=adverbial	theme=W
autumn	n.1	خريف	pl=خريف	g=m	nkind=adverbial	theme=W
winter	n.1	شتاء	pl=شتاء	g=m	nkind=adverbial	theme=W
season	n.1	فصل	pl=فصول	g=m
nature	n.1	طبيعة	pl=طبيعة	g=f	plw=-
environment	n.1	بيئة	pl=بيئات	g=f
# Animals.
cow	n.1	بقرة	pl=أبقار	g=f
sheep	n.1	خروف	pl=خراف	g=m	plw=sheep
camel	n.1	جمل	pl=جمال	g=m
donkey	n.1	حمار	pl=حمير	g=m
lion	n.1	أسد	pl=أسود	g=m
tiger	n.1	نمر	pl=نمور	g=m
elephant	n.1	فيل	pl=فيلة	g=m
wolf	n.1	ذئب	pl=ذئاب	g=m	plw=wolves
fox	n.1	ثعلب	pl=ثعالب	g=m
monkey	n.1	قرد	pl=قرود	g=m
snake	n.1	ثعبان	pl=ثعابين	g=m
bee	n.1	نحلة	pl=نحل	g=f
insect	n.1	حشرة	pl=حشرات	g=f
goat	n.1	ماعز	pl=ماعز	g=m
rabbit	n.1	أرنب	pl=أرانب	g=m
# Time.
century	n.1	قرن	pl=قرون	g=m	nkind=length
moment	n.1	لحظة	pl=لحظات	g=f	nkind=length
period	n.1	فترة	pl=فترات	g=f
age	n.1	عمر	pl=أعمار	g=m	nkind=length
+	n.1	عصر	pl=عصور	g=m
future	n.1	مستقبل	pl=مستقبل	g=m	plw=-
beginning	n.1	بداية	pl=بدايات	g=f
noon	n.1	ظهر	pl=ظهر	g=m	nkind=adverbial
holiday	n.1	عطلة	pl=عطلات	g=f
vacation	n.1	إجازة	pl=إجازات	g=f
birthday	n.1	عيد ميلاد	pl=أعياد ميلاد	g=m	kind=F
feast	n.1	عيد	pl=أعياد	g=m
# Places and travel.
town	n.1	بلدة	pl=بلدات	g=f
region	n.1	منطقة	pl=مناطق	g=f
area	n.1	منطقة	pl=مناطق	g=f
+	n.1	مساحة	pl=مساحات	g=f
province	n.1	محافظة	pl=محافظات	g=f
nation	n.1	أمة	pl=أمم	g=f
border	n.1	حدود	pl=حدود	g=m
bridge	n.1	جسر	pl=جسور	g=m
station	n.1	محطة	pl=محطات	g=f
port	n.1	ميناء	pl=موانئ	g=m
bus	n.1	حافلة	pl=حافلات	g=f
taxi	n.1	سيارة أجرة	pl=سيارات أجرة	g=f	kind=F
bicycle	n.1	دراجة	pl=دراجات	g=f
journey	n.1	رحلة	pl=رحلات	g=f
travel	n.1	سفر	pl=أسفار	g=m	plw=-
passport	n.1	جواز سفر	pl=جوازات سفر	g=m	kind=F
bank	n.1	مصرف	pl=مصارف	g=m
+	n.1	ضفة	pl=ضفاف	g=f
factory	n.1	مصنع	pl=مصانع	g=m
farm	n.1	مزرعة	pl=مزارع	g=f
museum	n.1	متحف	pl=متاحف	g=m
church	n.1	كنيسة	pl=كنائس	g=f
park	n.1	حديقة عامة	pl=حدائق عامة	g=f	kind=B
square	n.1	ساحة	pl=ساحات	g=f
corner	n.1	زاوية	pl=زوايا	g=f
centre	n.1	مركز	pl=مراكز	g=m
center	n.1	مركز	pl=مراكز	g=m
side	n.1	جانب	pl=جوانب	g=m
north	n.1	شمال	pl=شمال	g=m	plw=-
south	n.1	جنوب	pl=جنوب	g=m	plw=-
east	n.1	شرق	pl=شرق	g=m	plw=-
west	n.1	غرب	pl=غرب	g=m	plw=-
direction	n.1	اتجاه	pl=اتجاهات	g=m
distance	n.1	مسافة	pl=مسافات	g=f
address	n.1	عنوان	pl=عناوين	g=m
# School, work and society.
classroom	n.1	فصل دراسي	pl=فصول دراسية	g=m	kind=B
exam	n.1	امتحان	pl=امتحانات	g=m
examination	n.1	امتحان	pl=امتحانات	g=m
homework	n.1	واجب منزلي	pl=واجبات منزلية	g=m	plw=-	kind=B
science	n.1	علم	pl=علوم	g=m
mathematics	n.1	رياضيات	pl=رياضيات	g=f	plw=-
art	n.1	فن	pl=فنون	g=m
literature	n.1	أدب	pl=آداب	g=m
poetry	n.1	شعر	pl=أشعار	g=m	plw=-
poem	n.1	قصيدة	pl=قصائد	g=f
novel	n.1	رواية	pl=روايات	g=f
dictionary	n.1	قاموس	pl=قواميس	g=m
magazine	n.1	مجلة	pl=مجلات	g=f
article	n.1	مقالة	pl=مقالات	g=f
+	n.1	مادة	pl=مواد	g=f
chapter	n.1	فصل	pl=فصول	g=m
education	n.1	تعليم	pl=تعليم	g=m	plw=-
knowledge	n.1	معرفة	pl=معارف	g=f	plw=-
information	n.1	معلومات	pl=معلومات	g=f	plw=-
experience	n.1	خبرة	pl=خبرات	g=f
skill	n.1	مهارة	pl=مهارات	g=f
example	n.1	مثال	pl=أمثلة	g=m
meeting	n.1	اجتماع	pl=اجتماعات	g=m
conference	n.1	مؤتمر	pl=مؤتمرات	g=m
project	n.1	مشروع	pl=مشاريع	g=m
task	n.1	مهمة	pl=مهام	g=f
report	n.1	تقرير	pl=تقارير	g=m
decision	n.1	قرار	pl=قرارات	g=m
agreement	n.1	اتفاق	pl=اتفاقات	g=m
contract	n.1	عقد	pl=عقود	g=m
salary	n.1	راتب	pl=رواتب	g=m
tax	n.1	ضريبة	pl=ضرائب	g=f
cost	n.1	تكلفة	pl=تكاليف	g=f
trade	n.1	تجارة	pl=تجارة	g=f	plw=-
industry	n.1	صناعة	pl=صناعات	g=f
economy	n.1	اقتصاد	pl=اقتصادات	g=m
business	n.1	عمل	pl=أعمال	g=m
+	n.1	تجارة	pl=تجارة	g=f
product	n.1	منتج	pl=منتجات	g=m
goods	n.1	بضائع	pl=بضائع	g=f	plw=-
service	n.1	خدمة	pl=خدمات	g=f
society	n.1	مجتمع	pl=مجتمعات	g=m
community	n.1	مجتمع	pl=مجتمعات	g=m
culture	n.1	ثقافة	pl=ثقافات	g=f
religion	n.1	دين	pl=أديان	g=m
politics	n.1	سياسة	pl=سياسة	g=f	plw=-
policy	n.1	سياسة	pl=سياسات	g=f
army	n.1	جيش	pl=جيوش	g=m
power	n.1	قوة	pl=قوى	g=f
freedom	n.1	حرية	pl=حريات	g=f
justice	n.1	عدالة	pl=عدالة	g=f	plw=-
court	n.1	محكمة	pl=محاكم	g=f
crime	n.1	جريمة	pl=جرائم	g=f
prison	n.1	سجن	pl=سجون	g=m
election	n.1	انتخاب	pl=انتخابات	g=m
vote	n.1	صوت	pl=أصوات	g=m
voice	n.1	صوت	pl=أصوات	g=m
sound	n.1	صوت	pl=أصوات	g=m
noise	n.1	ضجيج	pl=ضجيج	g=m
team	n.1	فريق	pl=فرق	g=m
match	n.1	مباراة	pl=مباريات	g=f	label=verb
+	n.1	عود ثقاب	pl=أعواد ثقاب	g=m	kind=F
sport	n.1	رياضة	pl=رياضات	g=f
football	n.1	كرة قدم	pl=كرات قدم	g=f	kind=F
prize	n.1	جائزة	pl=جوائز	g=f
award	n.1	جائزة	pl=جوائز	g=f
wedding	n.1	زفاف	pl=زفاف	g=m
# Abstract nouns.
love	n.1	حب	pl=حب	g=m	plw=-
fear	n.1	خوف	pl=مخاوف	g=m
happiness	n.1	سعادة	pl=سعادة	g=f	plw=-
sadness	n.1	حزن	pl=أحزان	g=m
truth	n.1	حقيقة	pl=حقائق	g=f
fact	n.1	حقيقة	pl=حقائق	g=f
reason	n.1	سبب	pl=أسباب	g=m
+	n.1	عقل	pl=عقول	g=m
mind	n.1	عقل	pl=عقول	g=m
# The mind one changes or speaks is one's view (غير رأيه).
+	n.1	رأي	pl=آراء	g=m
# A temper is a mood; one lost is one's nerves (فقد أعصابه).
temper	n.1	مزاج	pl=أمزجة	g=m
+	n.1	أعصاب	pl=أعصاب	g=f
soul	n.1	روح	pl=أرواح	g=f
dream	n.1	حلم	pl=أحلام	g=m
goal	n.1	هدف	pl=أهداف	g=m
aim	n.1	هدف	pl=أهداف	g=m
success	n.1	نجاح	pl=نجاحات	g=m
failure	n.1	فشل	pl=فشل	g=m
mistake	n.1	خطأ	pl=أخطاء	g=m
error	n.1	خطأ	pl=أخطاء	g=m
danger	n.1	خطر	pl=أخطار	g=m
risk	n.1	خطر	pl=مخاطر	g=m
chance	n.1	فرصة	pl=فرص	g=f
opportunity	n.1	فرصة	pl=فرص	g=f
choice	n.1	اختيار	pl=اختيارات	g=m
change	n.1	تغيير	pl=تغييرات	g=m	label=verb
+	n.1	تغيير	pl=تغييرات	g=m	before=in
difference	n.1	فرق	pl=فروق	g=m
relation	n.1	علاقة	pl=علاقات	g=f
relationship	n.1	علاقة	pl=علاقات	g=f
situation	n.1	وضع	pl=أوضاع	g=m
position	n.1	موقع	pl=مواقع	g=m
+	n.1	منصب	pl=مناصب	g=m
kind	n.1	نوع	pl=أنواع	g=m	nkind=measure
type	n.1	نوع	pl=أنواع	g=m	nkind=measure
sort	n.1	نوع	pl=أنواع	g=m	nkind=measure
shape	n.1	شكل	pl=أشكال	g=m
size	n.1	حجم	pl=أحجام	g=m
color	n.1	لون	pl=ألوان	g=m
colour	n.1	لون	pl=ألوان	g=m
quality	n.1	جودة	pl=جودة	g=f
quantity	n.1	كمية	pl=كميات	g=f
amount	n.1	مقدار	pl=مقادير	g=m
level	n.1	مستوى	pl=مستويات	g=m
degree	n.1	درجة	pl=درجات	g=f
value	n.1	قيمة	pl=قيم	g=f
importance	n.1	أهمية	pl=أهمية	g=f	plw=-
effect	n.1	تأثير	pl=تأثيرات	g=m
influence	n.1	تأثير	pl=تأثيرات	g=m
benefit	n.1	فائدة	pl=فوائد	g=f
advantage	n.1	ميزة	pl=مزايا	g=f
feature	n.1	ميزة	pl=مزايا	g=f
method	n.1	طريقة	pl=طرق	g=f
means	n.1	وسيلة	pl=وسائل	g=f	plw=-
manner	n.1	أسلوب	pl=أساليب	g=m
style	n.1	أسلوب	pl=أساليب	g=m
step	n.1	خطوة	pl=خطوات	g=f
stage	n.1	مرحلة	pl=مراحل	g=f
event	n.1	حدث	pl=أحداث	g=m
accident	n.1	حادث	pl=حوادث	g=m
secret	n.1	سر	pl=أسرار	g=m
message	n.1	رسالة	pl=رسائل	g=f
opinion	n.1	رأي	pl=آراء	g=m
view	n.1	رأي	pl=آراء	g=m
+	n.1	منظر	pl=مناظر	g=m
thought	n.1	فكرة	pl=أفكار	g=f
memory	n.1	ذاكرة	pl=ذكريات	g=f
+	n.1	ذكرى	pl=ذكريات	g=f
attention	n.1	انتباه	pl=انتباه	g=m	plw=-
interest	n.1	اهتمام	pl=اهتمامات	g=m
+	n.1	فائدة	pl=فوائد	g=f
need	n.1	حاجة	pl=حاجات	g=f
help	n.1	مساعدة	pl=مساعدات	g=f
reply	n.1	رد	pl=ردود	g=m
response	n.1	استجابة	pl=استجابات	g=f
thanks	n.1	شكر	pl=شكر	g=m	plw=-
respect	n.1	احترام	pl=احترام	g=m	plw=-
trust	n.1	ثقة	pl=ثقة	g=f	plw=-
responsibility	n.1	مسؤولية	pl=مسؤوليات	g=f
duty	n.1	واجب	pl=واجبات	g=m
obligation	n.1	التزام	pl=التزامات	g=m
permission	n.1	إذن	pl=أذونات	g=m
restriction	n.1	قيد	pl=قيود	g=m
requirement	n.1	متطلب	pl=متطلبات	g=m
# Computing and licence texts.
computer program	n.1	برنامج حاسوب	pl=برامج حاسوب	g=m	kind=F
system	n.1	نظام	pl=أنظمة	g=m
application	n.1	تطبيق	pl=تطبيقات	g=m
+	n.1	طلب	pl=طلبات	g=m
device	n.1	جهاز	pl=أجهزة	g=m
screen	n.1	شاشة	pl=شاشات	g=f
keyboard	n.1	لوحة مفاتيح	pl=لوحات مفاتيح	g=f	kind=F
printer	n.1	طابعة	pl=طابعات	g=f
disk	n.1	قرص	pl=أقراص	g=m
memory card	n.1	بطاقة ذاكرة	pl=بطاقات ذاكرة	g=f	kind=F
internet	n.1	إنترنت	pl=إنترنت	g=m	plw=-
website	n.1	موقع	pl=مواقع	g=m
site	n.1	موقع	pl=مواقع	g=m
email	n.1	بريد إلكتروني	pl=رسائل إلكترونية	g=m	kind=B
e-mail	n.1	بريد إلكتروني	pl=رسائل إلكترونية	g=m	kind=B
mail	n.1	بريد	pl=بريد	g=m	plw=-
password	n.1	كلمة مرور	pl=كلمات مرور	g=f	kind=F
user name	n.1	اسم مستخدم	pl=أسماء مستخدمين	g=m	kind=F
folder	n.1	مجلد	pl=مجلدات	g=m
directory	n.1	دليل	pl=أدلة	g=m
menu	n.1	قائمة	pl=قوائم	g=f
button	n.1	زر	pl=أزرار	g=m
option	n.1	خيار	pl=خيارات	g=m
setting	n.1	إعداد	pl=إعدادات	g=m
format	n.1	تنسيق	pl=تنسيقات	g=m
character	n.1	حرف	pl=حروف	g=m
+	n.1	شخصية	pl=شخصيات	g=f
line	n.1	سطر	pl=أسطر	g=m
+	n.1	خط	pl=خطوط	g=m
paragraph	n.1	فقرة	pl=فقرات	g=f
data	n.1	بيانات	pl=بيانات	g=f	plw=-
byte	n.1	بايت	pl=بايتات	g=m
edition	n.1	طبعة	pl=طبعات	g=f
interface	n.1	واجهة	pl=واجهات	g=f
module	n.1	وحدة	pl=وحدات	g=f
component	n.1	مكون	pl=مكونات	g=m
property	n.1	ملكية	pl=ملكيات	g=f	plw=-
+	n.1	خاصية	pl=خصائص	g=f
# Properties are the qualities of a thing (خصائص: of a material, a file), as
# a plural before the plural of what one owns (ملكيات).
properties	n.1	خصائص,خاصية	f2=2	f3=3	g=f
+	n.1	ملكيات,ملكية	f2=2	f3=3	g=f
contributor	n.1	مساهم	pl=مساهمون	g=m	hum=yes
licensee	n.1	مرخص له	pl=مرخص لهم	g=m	hum=yes
licensor	n.1	مانح الترخيص	pl=مانحو الترخيص	g=m	hum=yes
distributor	n.1	موزع	pl=موزعون	g=m	hum=yes
publisher	n.1	ناشر	pl=ناشرون	g=m	hum=yes
third party	n.1	طرف ثالث	pl=أطراف ثالثة	g=m	hum=yes	kind=B
distribution	n.1	توزيع	pl=توزيعات	g=m
redistribution	n.1	إعادة توزيع	pl=إعادة توزيع	g=f
disclaimer	n.1	إخلاء مسؤولية	pl=إخلاءات مسؤولية	g=m	kind=F
liability	n.1	مسؤولية	pl=مسؤوليات	g=f
damage	n.1	ضرر	pl=أضرار	g=m
damages	n.1	تعويضات	pl=تعويضات	g=f	plw=-
fitness	n.1	ملاءمة	pl=ملاءمة	g=f	plw=-
merchantability	n.1	قابلية التسويق	pl=قابلية التسويق	g=f	plw=-
provision	n.1	حكم	pl=أحكام	g=m
clause	n.1	بند	pl=بنود	g=m
exception	n.1	استثناء	pl=استثناءات	g=m
compliance	n.1	امتثال	pl=امتثال	g=m	plw=-
termination	n.1	إنهاء	pl=إنهاء	g=m
infringement	n.1	انتهاك	pl=انتهاكات	g=m
violation	n.1	انتهاك	pl=انتهاكات	g=m
trademark	n.1	علامة تجارية	pl=علامات تجارية	g=f	kind=B
royalty	n.1	رسم امتياز	pl=رسوم امتياز	g=m	kind=F
jurisdiction	n.1	ولاية قضائية	pl=ولايات قضائية	g=f	kind=B
binary	n.1	ملف تنفيذي	pl=ملفات تنفيذية	g=m	kind=B
executable	n.1	ملف تنفيذي	pl=ملفات تنفيذية	g=m	kind=B
object code	n.1	شيفرة الهدف	pl=شيفرات الهدف	g=f
source code	n.1	شيفرة المصدر	pl=شيفرات المصدر	g=f
documentation	n.1	توثيق	pl=وثائق	g=m	plw=-
manual	n.1	دليل	pl=أدلة	g=m
# The noun reading of "set".
set	n.1	مجموعة	pl=مجموعات	g=f
# Arriving at and leaving a hotel or a flight, and entering an account: their
# registration.
check-in	n.1	تسجيل الوصول	pl=تسجيل الوصول	g=m	kind=1	plw=-
check-out	n.1	تسجيل المغادرة	pl=تسجيل المغادرة	g=m	kind=1	plw=-
sign-in	n.1	تسجيل الدخول	pl=تسجيل الدخول	g=m	kind=1	plw=-
login	n.1	تسجيل الدخول	pl=تسجيل الدخول	g=m	kind=1	plw=-
logout	n.1	تسجيل الخروج	pl=تسجيل الخروج	g=m	kind=1	plw=-
