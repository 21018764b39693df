# Frequent nouns of general texts, in the same form as nouns.lex.
[entries]
location	n.1	موقع	pl=مواقع	g=m
figure	n.1	شكل	pl=أشكال	g=m
+	n.1	رقم	pl=أرقام	g=m
regiment	n.1	فوج	pl=أفواج	g=m
action	n.1	عمل	pl=أعمال	g=m
+	n.1	إجراء	pl=إجراءات	g=m
cell	n.1	خلية	pl=خلايا	g=f
spirit	n.1	روح	pl=أرواح	g=f
rate	n.1	معدل	pl=معدلات	g=m
ground	n.1	أرض	pl=أراضٍ	g=f
pressure	n.1	ضغط	pl=ضغوط	g=m
course	n.1	دورة	pl=دورات	g=f
+	n.1	مسار	pl=مسارات	g=m
+	n.1	مقرر	pl=مقررات	g=m
trial	n.1	محاكمة	pl=محاكمات	g=f
+	n.1	تجربة	pl=تجارب	g=f
effort	n.1	جهد	pl=جهود	g=m
activity	n.1	نشاط	pl=أنشطة	g=m
process	n.1	عملية	pl=عمليات	g=f	plw=processes
evidence	n.1	دليل	pl=أدلة	g=m	plw=-
mass	n.1	كتلة	pl=كتل	g=f
battle	n.1	معركة	pl=معارك	g=f
stress	n.1	إجهاد	pl=إجهاد	g=m
attitude	n.1	موقف	pl=مواقف	g=m
range	n.1	نطاق	pl=نطاقات	g=m
matter	n.1	مسألة	pl=مسائل	g=f
+	n.1	مادة	pl=مواد	g=f
function	n.1	وظيفة	pl=وظائف	g=f
+	n.1	دالة	pl=دوال	g=f
land	n.1	أرض	pl=أراضٍ	g=f
trouble	n.1	مشكلة	pl=مشاكل	g=f
scene	n.1	مشهد	pl=مشاهد	g=m
training	n.1	تدريب	pl=تدريبات	g=m
performance	n.1	أداء	pl=أداء	g=m
statement	n.1	بيان	pl=بيانات	g=m
wage	n.1	أجر	pl=أجور	g=m
expression	n.1	تعبير	pl=تعبيرات	g=m
movement	n.1	حركة	pl=حركات	g=f
pattern	n.1	نمط	pl=أنماط	g=m
basis	n.1	أساس	pl=أسس	g=m	plw=bases
tone	n.1	نبرة	pl=نبرات	g=f
technique	n.1	تقنية	pl=تقنيات	g=f
sample	n.1	عينة	pl=عينات	g=f
strength	n.1	قوة	pl=قوى	g=f
shelter	n.1	مأوى	pl=ملاجئ	g=m
treatment	n.1	علاج	pl=علاجات	g=m
+	n.1	معاملة	pl=معاملات	g=f
role	n.1	دور	pl=أدوار	g=m
possibility	n.1	إمكانية	pl=إمكانيات	g=f
procedure	n.1	إجراء	pl=إجراءات	g=m
reaction	n.1	رد فعل	pl=ردود فعل	g=m	kind=F
mile	n.1	ميل	pl=أميال	g=m
kid	n.1	طفل	pl=أطفال	g=m	hum=yes
afternoon	n.1	بعد الظهر	pl=بعد الظهر	g=m	plw=-	nkind=adverbial
analysis	n.1	تحليل	pl=تحليلات	g=m	plw=analyses
existence	n.1	وجود	pl=وجود	g=m	plw=-
measurement	n.1	قياس	pl=قياسات	g=m
particle	n.1	جسيم	pl=جسيمات	g=m
series	n.1	سلسلة	pl=سلاسل	g=f	plw=-
operation	n.1	عملية	pl=عمليات	g=f
volume	n.1	حجم	pl=أحجام	g=m
+	n.1	مستوى صوت	pl=مستويات صوت	g=m	kind=F
+	n.1	مجلد	pl=مجلدات	g=m
circumstance	n.1	ظرف	pl=ظروف	g=m
emotion	n.1	عاطفة	pl=عواطف	g=f
difficulty	n.1	صعوبة	pl=صعوبات	g=f
element	n.1	عنصر	pl=عناصر	g=m
length	n.1	طول	pl=أطوال	g=m
column	n.1	عمود	pl=أعمدة	g=m
phase	n.1	مرحلة	pl=مراحل	g=f
structure	n.1	بنية	pl=بنى	g=f
yard	n.1	فناء	pl=أفنية	g=m
behavior	n.1	سلوك	pl=سلوكيات	g=m
behaviour	n.1	سلوك	pl=سلوكيات	g=m
detail	n.1	تفصيل	pl=تفاصيل	g=m
hall	n.1	قاعة	pl=قاعات	g=f
college	n.1	كلية	pl=كليات	g=f
completion	n.1	إكمال	pl=إكمال	g=m
model	n.1	نموذج	pl=نماذج	g=m
murder	n.1	قتل	pl=جرائم قتل	g=m
muscle	n.1	عضلة	pl=عضلات	g=f
sight	n.1	بصر	pl=أبصار	g=m
+	n.1	منظر	pl=مناظر	g=m
aspect	n.1	جانب	pl=جوانب	g=m
factor	n.1	عامل	pl=عوامل	g=m
pound	n.1	رطل	pl=أرطال	g=m	nkind=measure
+	n.1	جنيه	pl=جنيهات	g=m
desire	n.1	رغبة	pl=رغبات	g=f
tradition	n.1	تقليد	pl=تقاليد	g=m
lack	n.1	نقص	pl=نقص	g=m	plw=-
demand	n.1	طلب	pl=طلبات	g=m
depth	n.1	عمق	pl=أعماق	g=m
intensity	n.1	شدة	pl=شدة	g=f
mission	n.1	مهمة	pl=مهام	g=f
presence	n.1	حضور	pl=حضور	g=m	plw=-
tissue	n.1	نسيج	pl=أنسجة	g=m
corporation	n.1	شركة	pl=شركات	g=f
labor	n.1	عمل	pl=أعمال	g=m	plw=-
labour	n.1	عمل	pl=أعمال	g=m	plw=-
weight	n.1	وزن	pl=أوزان	g=m
achievement	n.1	إنجاز	pl=إنجازات	g=m
judgment	n.1	حكم	pl=أحكام	g=m
judgement	n.1	حكم	pl=أحكام	g=m
oxygen	n.1	أكسجين	pl=أكسجين	g=m	plw=-
reality	n.1	واقع	pl=واقع	g=m
soil	n.1	تربة	pl=ترب	g=f
concentration	n.1	تركيز	pl=تركيزات	g=m
conclusion	n.1	استنتاج	pl=استنتاجات	g=m
+	n.1	خاتمة	pl=خواتم	g=f
contrast	n.1	تباين	pl=تباينات	g=m
district	n.1	حي	pl=أحياء	g=m
extent	n.1	مدى	pl=أمداء	g=m
note	n.1	ملاحظة	pl=ملاحظات	g=f
objective	n.1	هدف	pl=أهداف	g=m
operator	n.1	مشغل	pl=مشغلون	g=m	hum=yes
relief	n.1	ارتياح	pl=ارتياح	g=m	plw=-
speed	n.1	سرعة	pl=سرعات	g=f
stock	n.1	مخزون	pl=مخزونات	g=m
+	n.1	سهم	pl=أسهم	g=m
+	n.1	سهم	pl=أسهم	g=m
throat	n.1	حلق	pl=حلوق	g=m
belief	n.1	اعتقاد	pl=معتقدات	g=m
bond	n.1	رابطة	pl=روابط	g=f
camp	n.1	مخيم	pl=مخيمات	g=m
concept	n.1	مفهوم	pl=مفاهيم	g=m
facility	n.1	منشأة	pl=منشآت	g=f
variation	n.1	تغير	pl=تغيرات	g=m
communication	n.1	اتصال	pl=اتصالات	g=m
fool	n.1	أحمق	pl=حمقى	g=m	hum=yes
principle	n.1	مبدأ	pl=مبادئ	g=m
score	n.1	نتيجة	pl=نتائج	g=f
blow	n.1	ضربة	pl=ضربات	g=f
brain	n.1	دماغ	pl=أدمغة	g=m
bullet	n.1	رصاصة	pl=رصاصات	g=f
chest	n.1	صدر	pl=صدور	g=m
observation	n.1	ملاحظة	pl=ملاحظات	g=f
capacity	n.1	قدرة	pl=قدرات	g=f
+	n.1	سعة	pl=سعات	g=f
companion	n.1	رفيق	pl=رفاق	g=m	hum=yes
construction	n.1	بناء	pl=أبنية	g=m
county	n.1	مقاطعة	pl=مقاطعات	g=f
dollar	n.1	دولار	pl=دولارات	g=m	nkind=money
euro	n.1	يورو	pl=يورو	g=m	nkind=money
dinar	n.1	دينار	pl=دنانير	g=m	nkind=money
dirham	n.1	درهم	pl=دراهم	g=m	nkind=money
riyal	n.1	ريال	pl=ريالات	g=m	nkind=money
rial	n.1	ريال	pl=ريالات	g=m	nkind=money
franc	n.1	فرنك	pl=فرنكات	g=m	nkind=money
rupee	n.1	روبية	pl=روبيات	g=f	nkind=money
yen	n.1	ين	pl=ين	g=m	plw=-	nkind=money
faith	n.1	إيمان	pl=إيمان	g=m	plw=-
guy	n.1	رجل	pl=رجال	g=m	hum=yes
reference	n.1	مرجع	pl=مراجع	g=m
+	n.1	إشارة	pl=إشارات	g=f
spot	n.1	بقعة	pl=بقع	g=f
tube	n.1	أنبوب	pl=أنابيب	g=m
absence	n.1	غياب	pl=غياب	g=m
agent	n.1	وكيل	pl=وكلاء	g=m	hum=yes
affair	n.1	شأن	pl=شؤون	g=m
balance	n.1	توازن	pl=توازن	g=m
+	n.1	رصيد	pl=أرصدة	g=m
+	n.1	رصيد	pl=أرصدة	g=m
connection	n.1	اتصال	pl=اتصالات	g=m
fund	n.1	صندوق	pl=صناديق	g=m
occurrence	n.1	حدوث	pl=حدوث	g=m
percentage	n.1	نسبة مئوية	pl=نسب مئوية	g=f	kind=B
probability	n.1	احتمال	pl=احتمالات	g=m
rank	n.1	رتبة	pl=رتب	g=f
remark	n.1	ملاحظة	pl=ملاحظات	g=f
species	n.1	نوع	pl=أنواع	g=m	plw=-
tale	n.1	حكاية	pl=حكايات	g=f
assistance	n.1	مساعدة	pl=مساعدات	g=f
breath	n.1	نفس	pl=أنفاس	g=m
circle	n.1	دائرة	pl=دوائر	g=f
curve	n.1	منحنى	pl=منحنيات	g=m
glance	n.1	نظرة	pl=نظرات	g=f
instant	n.1	لحظة	pl=لحظات	g=f
marketing	n.1	تسويق	pl=تسويق	g=m	plw=-
silence	n.1	صمت	pl=صمت	g=m
stream	n.1	جدول	pl=جداول	g=m
vision	n.1	رؤية	pl=رؤى	g=f
authority	n.1	سلطة	pl=سلطات	g=f
comment	n.1	تعليق	pl=تعليقات	g=m
consideration	n.1	اعتبار	pl=اعتبارات	g=m
couple	n.1	زوجان	pl=أزواج	g=m
drug	n.1	دواء	pl=أدوية	g=m
+	n.1	مخدر	pl=مخدرات	g=m
expense	n.1	نفقة	pl=نفقات	g=f
hole	n.1	ثقب	pl=ثقوب	g=m
illusion	n.1	وهم	pl=أوهام	g=m
lung	n.1	رئة	pl=رئات	g=f
notion	n.1	فكرة	pl=أفكار	g=f
phenomenon	n.1	ظاهرة	pl=ظواهر	g=f	plw=phenomena
significance	n.1	أهمية	pl=أهمية	g=f	plw=-
anxiety	n.1	قلق	pl=مخاوف	g=m
assumption	n.1	افتراض	pl=افتراضات	g=m
club	n.1	نادٍ	pl=نوادٍ	g=m
commission	n.1	لجنة	pl=لجان	g=f
+	n.1	عمولة	pl=عمولات	g=f
fraction	n.1	كسر	pl=كسور	g=m
numerator	n.1	بسط	pl=بسوط	g=m
denominator	n.1	مقام	pl=مقامات	g=m
imagination	n.1	خيال	pl=خيال	g=m
lot	n.1	قطعة أرض	pl=قطع أرض	g=f	kind=F
ability	n.1	قدرة	pl=قدرات	g=f
arrangement	n.1	ترتيب	pl=ترتيبات	g=m
content	n.1	محتوى	pl=محتويات	g=m
detective	n.1	محقق	pl=محققون	g=m	hum=yes
diameter	n.1	قطر	pl=أقطار	g=m
row	n.1	صف	pl=صفوف	g=m	label=noun
scale	n.1	مقياس	pl=مقاييس	g=m
struggle	n.1	صراع	pl=صراعات	g=m
weakness	n.1	ضعف	pl=ضعف	g=m
agency	n.1	وكالة	pl=وكالات	g=f
appearance	n.1	مظهر	pl=مظاهر	g=m
band	n.1	فرقة	pl=فرق	g=f
extension	n.1	امتداد	pl=امتدادات	g=m
painting	n.1	لوحة	pl=لوحات	g=f
personnel	n.1	موظفون	pl=موظفون	g=m	plw=-	hum=yes
troops	n.1	قوات	pl=قوات	g=f	plw=-
emphasis	n.1	تأكيد	pl=تأكيدات	g=m	plw=-
firm	n.1	شركة	pl=شركات	g=f
fluid	n.1	سائل	pl=سوائل	g=m
movie	n.1	فيلم	pl=أفلام	g=m
pond	n.1	بركة	pl=برك	g=f
rage	n.1	غضب	pl=غضب	g=m
recommendation	n.1	توصية	pl=توصيات	g=f
sheet	n.1	ورقة	pl=أوراق	g=f	nkind=measure
aid	n.1	مساعدة	pl=مساعدات	g=f
appeal	n.1	نداء	pl=نداءات	g=m
+	n.1	استئناف	pl=استئنافات	g=m
bit	n.1	قطعة صغيرة	pl=قطع صغيرة	g=f	kind=B
cattle	n.1	ماشية	pl=مواشٍ	g=f	plw=-
congress	n.1	مؤتمر	pl=مؤتمرات	g=m
consequence	n.1	عاقبة	pl=عواقب	g=f
decade	n.1	عقد	pl=عقود	g=m	nkind=length
dirt	n.1	تراب	pl=تراب	g=m	plw=-
employment	n.1	عمل	pl=أعمال	g=m	plw=-
fashion	n.1	موضة	pl=موضات	g=f
frequency	n.1	تردد	pl=ترددات	g=m
motion	n.1	حركة	pl=حركات	g=f
passage	n.1	ممر	pl=ممرات	g=m
+	n.1	مقطع	pl=مقاطع	g=m
pleasure	n.1	متعة	pl=متع	g=f
wagon	n.1	عربة	pl=عربات	g=f
beam	n.1	شعاع	pl=أشعة	g=m
characteristic	n.1	خاصية	pl=خصائص	g=f
comparison	n.1	مقارنة	pl=مقارنات	g=f
composer	n.1	ملحن	pl=ملحنون	g=m	hum=yes
division	n.1	قسمة	pl=قسمات	g=f
+	n.1	قسم	pl=أقسام	g=m
host	n.1	مضيف	pl=مضيفون	g=m	hum=yes
humor	n.1	فكاهة	pl=فكاهة	g=f	plw=-
humour	n.1	فكاهة	pl=فكاهة	g=f	plw=-
integration	n.1	تكامل	pl=تكامل	g=m
threat	n.1	تهديد	pl=تهديدات	g=m
unity	n.1	وحدة	pl=وحدة	g=f	plw=-
wound	n.1	جرح	pl=جروح	g=m
# A cut in spending or prices is a reduction (تخفيض), one in the skin a wound.
cut	n.1	تخفيض	pl=تخفيضات	g=m	before=in
+	n.1	جرح	pl=جروح	g=m
background	n.1	خلفية	pl=خلفيات	g=f
distinction	n.1	تمييز	pl=تمييزات	g=m
estimate	n.1	تقدير	pl=تقديرات	g=m
expenditure	n.1	إنفاق	pl=نفقات	g=m
grade	n.1	درجة	pl=درجات	g=f
jury	n.1	هيئة محلفين	pl=هيئات محلفين	g=f	kind=F
occasion	n.1	مناسبة	pl=مناسبات	g=f
protein	n.1	بروتين	pl=بروتينات	g=m
recreation	n.1	ترفيه	pl=ترفيه	g=m	plw=-
self	n.1	نفس	pl=أنفس	g=f	plw=selves
session	n.1	جلسة	pl=جلسات	g=f
sin	n.1	ذنب	pl=ذنوب	g=m
sketch	n.1	رسم	pl=رسوم	g=m
apparatus	n.1	جهاز	pl=أجهزة	g=m	plw=-
bedroom	n.1	غرفة نوم	pl=غرف نوم	g=f	kind=F
cheek	n.1	خد	pl=خدود	g=m
confidence	n.1	ثقة	pl=ثقة	g=f	plw=-
conviction	n.1	قناعة	pl=قناعات	g=f
corpse	n.1	جثة	pl=جثث	g=f
credit	n.1	ائتمان	pl=ائتمان	g=m
drama	n.1	دراما	pl=دراما	g=f
female	n.1	أنثى	pl=إناث	g=f
male	n.1	ذكر	pl=ذكور	g=m
identity	n.1	هوية	pl=هويات	g=f
incident	n.1	حادثة	pl=حوادث	g=f
instance	n.1	مثال	pl=أمثلة	g=m
leadership	n.1	قيادة	pl=قيادات	g=f
powder	n.1	مسحوق	pl=مساحيق	g=m
resource	n.1	مورد	pl=موارد	g=m
sequence	n.1	تسلسل	pl=تسلسلات	g=m
substance	n.1	مادة	pl=مواد	g=f
tendency	n.1	ميل	pl=ميول	g=m
bar	n.1	قضيب	pl=قضبان	g=m
+	n.1	شريط	pl=أشرطة	g=m
combination	n.1	تركيبة	pl=تركيبات	g=f
confusion	n.1	ارتباك	pl=ارتباك	g=m
consciousness	n.1	وعي	pl=وعي	g=m	plw=-
contribution	n.1	مساهمة	pl=مساهمات	g=f
devil	n.1	شيطان	pl=شياطين	g=m
efficiency	n.1	كفاءة	pl=كفاءة	g=f	plw=-
establishment	n.1	مؤسسة	pl=مؤسسات	g=f
formation	n.1	تكوين	pl=تكوينات	g=m
generation	n.1	جيل	pl=أجيال	g=m
impression	n.1	انطباع	pl=انطباعات	g=m
pace	n.1	وتيرة	pl=وتائر	g=f
pool	n.1	بركة	pl=برك	g=f
+	n.1	مسبح	pl=مسابح	g=m
preparation	n.1	تحضير	pl=تحضيرات	g=m
fellow	n.1	زميل	pl=زملاء	g=m	hum=yes
inch	n.1	بوصة	pl=بوصات	g=f
lieutenant	n.1	ملازم	pl=ملازمون	g=m	hum=yes
radiation	n.1	إشعاع	pl=إشعاعات	g=m
captain	n.1	قبطان	pl=قباطنة	g=m	hum=yes
variety	n.1	تنوع	pl=تنوع	g=m
stem	n.1	ساق	pl=سيقان	g=f
colonel	n.1	عقيد	pl=عقداء	g=m	hum=yes
feed	n.1	علف	pl=أعلاف	g=m
liberal	n.1	ليبرالي	pl=ليبراليون	g=m	hum=yes
maturity	n.1	نضج	pl=نضج	g=m	plw=-
investigation	n.1	تحقيق	pl=تحقيقات	g=m
suggestion	n.1	اقتراح	pl=اقتراحات	g=m
hen	n.1	دجاجة	pl=دجاج	g=f
porch	n.1	شرفة	pl=شرفات	g=f
ratio	n.1	نسبة	pl=نسب	g=f
representation	n.1	تمثيل	pl=تمثيل	g=m
status	n.1	وضع	pl=أوضاع	g=m	plw=-
steel	n.1	فولاذ	pl=فولاذ	g=m	plw=-
surprise	n.1	مفاجأة	pl=مفاجآت	g=f
sympathy	n.1	تعاطف	pl=تعاطف	g=m
velocity	n.1	سرعة	pl=سرعات	g=f
arrow	n.1	سهم	pl=أسهم	g=m
base	n.1	قاعدة	pl=قواعد	g=f
category	n.1	فئة	pl=فئات	g=f
comedy	n.1	كوميديا	pl=كوميديا	g=f
despair	n.1	يأس	pl=يأس	g=m	plw=-
doctrine	n.1	عقيدة	pl=عقائد	g=f
excitement	n.1	إثارة	pl=إثارة	g=f
fist	n.1	قبضة	pl=قبضات	g=f
flesh	n.1	لحم	pl=لحوم	g=m
fog	n.1	ضباب	pl=ضباب	g=m
historian	n.1	مؤرخ	pl=مؤرخون	g=m	hum=yes
identification	n.1	تحديد هوية	pl=تحديد هوية	g=m	kind=F
injury	n.1	إصابة	pl=إصابات	g=f
manufacturer	n.1	مصنع	pl=مصنعون	g=m	hum=yes
mood	n.1	مزاج	pl=أمزجة	g=m
observer	n.1	مراقب	pl=مراقبون	g=m	hum=yes
plot	n.1	حبكة	pl=حبكات	g=f
+	n.1	مؤامرة	pl=مؤامرات	g=f
recognition	n.1	اعتراف	pl=اعتراف	g=m
reduction	n.1	تخفيض	pl=تخفيضات	g=m	before=in
reflection	n.1	انعكاس	pl=انعكاسات	g=m
resolution	n.1	قرار	pl=قرارات	g=m
+	n.1	دقة	pl=دقة	g=f
rock	n.1	صخرة	pl=صخور	g=f
salesman	n.1	بائع	pl=باعة	g=m	hum=yes	plw=salesmen
specialist	n.1	أخصائي	pl=أخصائيون	g=m	hum=yes
spectrum	n.1	طيف	pl=أطياف	g=m
symbol	n.1	رمز	pl=رموز	g=m
trend	n.1	اتجاه	pl=اتجاهات	g=m
atom	n.1	ذرة	pl=ذرات	g=f
brigade	n.1	لواء	pl=ألوية	g=m
conscience	n.1	ضمير	pl=ضمائر	g=m
creature	n.1	مخلوق	pl=مخلوقات	g=m
crew	n.1	طاقم	pl=أطقم	g=m	hum=yes
curiosity	n.1	فضول	pl=فضول	g=m	plw=-
entry	n.1	مدخل	pl=مداخل	g=m
+	n.1	إدخال	pl=إدخالات	g=m
formula	n.1	صيغة	pl=صيغ	g=f
height	n.1	ارتفاع	pl=ارتفاعات	g=m
horror	n.1	رعب	pl=رعب	g=m
imitation	n.1	تقليد	pl=تقليد	g=m
interval	n.1	فاصل	pl=فواصل	g=m
laboratory	n.1	مختبر	pl=مختبرات	g=m
membership	n.1	عضوية	pl=عضويات	g=f
shell	n.1	صدفة	pl=أصداف	g=f
slave	n.1	عبد	pl=عبيد	g=m	hum=yes
strip	n.1	شريط	pl=أشرطة	g=m
target	n.1	هدف	pl=أهداف	g=m
tension	n.1	توتر	pl=توترات	g=m
basement	n.1	قبو	pl=أقبية	g=m
beer	n.1	جعة	pl=جعة	g=f
bench	n.1	مقعد	pl=مقاعد	g=m
campaign	n.1	حملة	pl=حملات	g=f
clarity	n.1	وضوح	pl=وضوح	g=m	plw=-
conception	n.1	تصور	pl=تصورات	g=m
context	n.1	سياق	pl=سياقات	g=m
demonstration	n.1	مظاهرة	pl=مظاهرات	g=f
dignity	n.1	كرامة	pl=كرامة	g=f	plw=-
favor	n.1	معروف	pl=معروف	g=m
favour	n.1	معروف	pl=معروف	g=m
hatred	n.1	كراهية	pl=كراهية	g=f	plw=-
hut	n.1	كوخ	pl=أكواخ	g=m
impact	n.1	أثر	pl=آثار	g=m
improvement	n.1	تحسين	pl=تحسينات	g=m
instruction	n.1	تعليمات	pl=تعليمات	g=f
machinery	n.1	آلات	pl=آلات	g=f	plw=-
motive	n.1	دافع	pl=دوافع	g=m
mystery	n.1	لغز	pl=ألغاز	g=m
necessity	n.1	ضرورة	pl=ضرورات	g=f
outcome	n.1	نتيجة	pl=نتائج	g=f
prevention	n.1	وقاية	pl=وقاية	g=f	plw=-
proof	n.1	برهان	pl=براهين	g=m
proposal	n.1	اقتراح	pl=اقتراحات	g=m
race	n.1	سباق	pl=سباقات	g=m
+	n.1	عرق	pl=أعراق	g=m
shift	n.1	تحول	pl=تحولات	g=m
shore	n.1	شاطئ	pl=شواطئ	g=m
stick	n.1	عصا	pl=عصي	g=f
stockholder	n.1	مساهم	pl=مساهمون	g=m	hum=yes
talent	n.1	موهبة	pl=مواهب	g=f
theology	n.1	لاهوت	pl=لاهوت	g=m	plw=-
tumor	n.1	ورم	pl=أورام	g=m
uniform	n.1	زي	pl=أزياء	g=m
violence	n.1	عنف	pl=عنف	g=m	plw=-
care	n.1	رعاية	pl=رعاية	g=f	plw=-
cent	n.1	سنت	pl=سنتات	g=m	nkind=money
civilization	n.1	حضارة	pl=حضارات	g=f
density	n.1	كثافة	pl=كثافات	g=f
editor	n.1	محرر	pl=محررون	g=m	hum=yes
frame	n.1	إطار	pl=أطر	g=m
honor	n.1	شرف	pl=شرف	g=m	plw=-
impulse	n.1	دافع	pl=دوافع	g=m
landscape	n.1	منظر طبيعي	pl=مناظر طبيعية	g=m	kind=B
magnitude	n.1	حجم	pl=أحجام	g=m
mark	n.1	علامة	pl=علامات	g=f
master	n.1	سيد	pl=أسياد	g=m	hum=yes
mixture	n.1	خليط	pl=خلائط	g=m
oath	n.1	قسم	pl=أقسام	g=m
pistol	n.1	مسدس	pl=مسدسات	g=m
proportion	n.1	نسبة	pl=نسب	g=f
# "someone" is indefinite of its own: no article comes before it (اتصل شخص ما).
someone	n.1	شخص ما	pl=أشخاص	g=m	hum=yes	plw=-	kind=1
someone else	n.1	شخص آخر	pl=أشخاص آخرون	g=m	hum=yes	plw=-	kind=1
somebody	n.1	شخص ما	pl=أشخاص	g=m	hum=yes	plw=-	kind=1
strain	n.1	إجهاد	pl=إجهاد	g=m
tent	n.1	خيمة	pl=خيام	g=f
texture	n.1	ملمس	pl=ملامس	g=m
veteran	n.1	محارب قديم	pl=محاربون قدامى	g=m	hum=yes	kind=B
alternative	n.1	بديل	pl=بدائل	g=m
antenna	n.1	هوائي	pl=هوائيات	g=m
brass	n.1	نحاس أصفر	pl=نحاس أصفر	g=m	kind=B	plw=-
cigarette	n.1	سيجارة	pl=سجائر	g=f
cloth	n.1	قماش	pl=أقمشة	g=m
concrete	n.1	خرسانة	pl=خرسانة	g=f	plw=-
# A deduction from a sum (خصم) before one of reasoning.
deduction	n.1	خصم	pl=خصومات	g=m
+	n.1	استنتاج	pl=استنتاجات	g=m
folk	n.1	ناس	pl=ناس	g=m	plw=-
horizon	n.1	أفق	pl=آفاق	g=m
implication	n.1	تبعة	pl=تبعات	g=f
interior	n.1	داخل	pl=داخل	g=m
interpretation	n.1	تفسير	pl=تفسيرات	g=m
linguist	n.1	لغوي	pl=لغويون	g=m	hum=yes
luck	n.1	حظ	pl=حظوظ	g=m
mess	n.1	فوضى	pl=فوضى	g=f
nucleus	n.1	نواة	pl=نوى	g=f	plw=nuclei
opposition	n.1	معارضة	pl=معارضة	g=f
origin	n.1	أصل	pl=أصول	g=m
outlook	n.1	نظرة	pl=نظرات	g=f
personality	n.1	شخصية	pl=شخصيات	g=f
philosopher	n.1	فيلسوف	pl=فلاسفة	g=m	hum=yes
possession	n.1	حيازة	pl=ممتلكات	g=f
protest	n.1	احتجاج	pl=احتجاجات	g=m
psychologist	n.1	عالم نفس	pl=علماء نفس	g=m	hum=yes	kind=F
residence	n.1	إقامة	pl=مساكن	g=f
rhythm	n.1	إيقاع	pl=إيقاعات	g=m
selection	n.1	اختيار	pl=اختيارات	g=m
sensation	n.1	إحساس	pl=أحاسيس	g=m
sidewalk	n.1	رصيف	pl=أرصفة	g=m
pavement	n.1	رصيف	pl=أرصفة	g=m
suburb	n.1	ضاحية	pl=ضواح	g=f
suit	n.1	بدلة	pl=بدلات	g=f
acre	n.1	فدان	pl=أفدنة	g=m
aircraft	n.1	طائرة	pl=طائرات	g=f	plw=aircraft
approval	n.1	موافقة	pl=موافقات	g=f
automobile	n.1	سيارة	pl=سيارات	g=f
barrel	n.1	برميل	pl=براميل	g=m
cancer	n.1	سرطان	pl=سرطانات	g=m
ceremony	n.1	حفل	pl=حفلات	g=m
classification	n.1	تصنيف	pl=تصنيفات	g=m
collection	n.1	مجموعة	pl=مجموعات	g=f
combat	n.1	قتال	pl=قتال	g=m
conversion	n.1	تحويل	pl=تحويلات	g=m
crash	n.1	تحطم	pl=تحطم	g=m
+	n.1	انهيار	pl=انهيارات	g=m
disaster	n.1	كارثة	pl=كوارث	g=f
essay	n.1	مقال	pl=مقالات	g=m
fate	n.1	قدر	pl=أقدار	g=m
flame	n.1	لهب	pl=ألسنة لهب	g=m
flash	n.1	وميض	pl=ومضات	g=m
glory	n.1	مجد	pl=أمجاد	g=m
graph	n.1	رسم بياني	pl=رسوم بيانية	g=m	kind=B
haste	n.1	عجلة	pl=عجلة	g=f	plw=-
hell	n.1	جحيم	pl=جحيم	g=m
insight	n.1	بصيرة	pl=بصائر	g=f
interaction	n.1	تفاعل	pl=تفاعلات	g=m
laughter	n.1	ضحك	pl=ضحك	g=m	plw=-
legend	n.1	أسطورة	pl=أساطير	g=f
objection	n.1	اعتراض	pl=اعتراضات	g=m
pause	n.1	وقفة	pl=وقفات	g=f
perception	n.1	إدراك	pl=إدراك	g=m
plenty	n.1	وفرة	pl=وفرة	g=f	plw=-
plug	n.1	قابس	pl=قوابس	g=m
presentation	n.1	عرض	pl=عروض	g=m
priest	n.1	كاهن	pl=كهنة	g=m	hum=yes
principal	n.1	مدير مدرسة	pl=مديرو مدارس	g=m	hum=yes	kind=F
roar	n.1	زئير	pl=زئير	g=m
satisfaction	n.1	رضا	pl=رضا	g=m	plw=-
scope	n.1	نطاق	pl=نطاقات	g=m
sensitivity	n.1	حساسية	pl=حساسية	g=f
slope	n.1	منحدر	pl=منحدرات	g=m
studio	n.1	استوديو	pl=استوديوهات	g=m
tip	n.1	طرف	pl=أطراف	g=m
+	n.1	نصيحة	pl=نصائح	g=f
toe	n.1	إصبع قدم	pl=أصابع قدم	g=m	kind=F
boot	n.1	حذاء طويل	pl=أحذية طويلة	g=m	kind=B
brow	n.1	جبين	pl=جباه	g=m
cap	n.1	قبعة	pl=قبعات	g=f
chin	n.1	ذقن	pl=أذقان	g=m
comfort	n.1	راحة	pl=راحة	g=f
core	n.1	لب	pl=لباب	g=m
creation	n.1	خلق	pl=خلق	g=m
+	n.1	إنشاء	pl=إنشاء	g=m
destruction	n.1	دمار	pl=دمار	g=m	plw=-
dimension	n.1	بعد	pl=أبعاد	g=m
effectiveness	n.1	فعالية	pl=فعالية	g=f	plw=-
employer	n.1	صاحب عمل	pl=أصحاب عمل	g=m	hum=yes	kind=F
era	n.1	عصر	pl=عصور	g=m
fiber	n.1	ليف	pl=ألياف	g=m
fibre	n.1	ليف	pl=ألياف	g=m
fiction	n.1	خيال	pl=خيال	g=m
foe	n.1	عدو	pl=أعداء	g=m	hum=yes
habit	n.1	عادة	pl=عادات	g=f
horn	n.1	قرن	pl=قرون	g=m
immortality	n.1	خلود	pl=خلود	g=m	plw=-
lawn	n.1	مرج	pl=مروج	g=m
lord	n.1	سيد	pl=أسياد	g=m	hum=yes
missile	n.1	صاروخ	pl=صواريخ	g=m
myth	n.1	خرافة	pl=خرافات	g=f
pile	n.1	كومة	pl=أكوام	g=f
profile	n.1	ملف تعريف	pl=ملفات تعريف	g=m	kind=F
prospect	n.1	احتمال	pl=احتمالات	g=m
realism	n.1	واقعية	pl=واقعية	g=f	plw=-
rebel	n.1	متمرد	pl=متمردون	g=m	hum=yes
rumor	n.1	شائعة	pl=شائعات	g=f
rumour	n.1	شائعة	pl=شائعات	g=f
saddle	n.1	سرج	pl=سروج	g=m
settlement	n.1	تسوية	pl=تسويات	g=f
+	n.1	مستوطنة	pl=مستوطنات	g=f
smell	n.1	رائحة	pl=روائح	g=f
sphere	n.1	كرة	pl=كرات	g=f
supper	n.1	عشاء	pl=عشاء	g=m
symptom	n.1	عرض	pl=أعراض	g=m
theme	n.1	موضوع	pl=مواضيع	g=m
theorem	n.1	مبرهنة	pl=مبرهنات	g=f
transition	n.1	انتقال	pl=انتقالات	g=m
viewpoint	n.1	وجهة نظر	pl=وجهات نظر	g=f	kind=F
addition	n.1	إضافة	pl=إضافات	g=f
advertising	n.1	إعلان	pl=إعلانات	g=m	plw=-
amazement	n.1	دهشة	pl=دهشة	g=f	plw=-
assurance	n.1	تأكيد	pl=تأكيدات	g=m
commander	n.1	قائد	pl=قادة	g=m	hum=yes
composition	n.1	تركيب	pl=تركيبات	g=m
+	n.1	إنشاء	pl=إنشاء	g=m
dot	n.1	نقطة	pl=نقاط	g=f
enterprise	n.1	مشروع	pl=مشاريع	g=m
enthusiasm	n.1	حماس	pl=حماس	g=m	plw=-
evil	n.1	شر	pl=شرور	g=m
exposure	n.1	تعرض	pl=تعرض	g=m
fault	n.1	خطأ	pl=أخطاء	g=m
+	n.1	عيب	pl=عيوب	g=m
fun	n.1	متعة	pl=متعة	g=f	plw=-
guidance	n.1	إرشاد	pl=إرشادات	g=m	plw=-
indication	n.1	دلالة	pl=دلالات	g=f
indicator	n.1	مؤشر	pl=مؤشرات	g=m
infantry	n.1	مشاة	pl=مشاة	g=m	plw=-
intention	n.1	نية	pl=نوايا	g=f
maid	n.1	خادمة	pl=خادمات	g=f	hum=yes
mechanism	n.1	آلية	pl=آليات	g=f
mode	n.1	وضع	pl=أوضاع	g=m
morality	n.1	أخلاق	pl=أخلاق	g=f	plw=-
orbit	n.1	مدار	pl=مدارات	g=m
participation	n.1	مشاركة	pl=مشاركات	g=f
phrase	n.1	عبارة	pl=عبارات	g=f
politician	n.1	سياسي	pl=سياسيون	g=m	hum=yes
press	n.1	صحافة	pl=صحافة	g=f	plw=-
productivity	n.1	إنتاجية	pl=إنتاجية	g=f	plw=-
railroad	n.1	سكة حديد	pl=سكك حديد	g=f	kind=F
railway	n.1	سكة حديد	pl=سكك حديد	g=f	kind=F
resistance	n.1	مقاومة	pl=مقاومة	g=f
rider	n.1	راكب	pl=ركاب	g=m	hum=yes
route	n.1	طريق	pl=طرق	g=m
routine	n.1	روتين	pl=روتين	g=m
sentiment	n.1	شعور	pl=مشاعر	g=m
shock	n.1	صدمة	pl=صدمات	g=f
spectator	n.1	متفرج	pl=متفرجون	g=m	hum=yes
string	n.1	خيط	pl=خيوط	g=m
+	n.1	سلسلة نصية	pl=سلاسل نصية	g=f	kind=B
stuff	n.1	أشياء	pl=أشياء	g=f	plw=-
suspicion	n.1	شك	pl=شكوك	g=m
thunder	n.1	رعد	pl=رعود	g=m
vector	n.1	متجه	pl=متجهات	g=m
vein	n.1	وريد	pl=أوردة	g=m
voyage	n.1	رحلة بحرية	pl=رحلات بحرية	g=f	kind=B
weekend	n.1	عطلة نهاية الأسبوع	pl=عطلات نهاية الأسبوع	g=f	kind=F	nkind=adverbial
adventure	n.1	مغامرة	pl=مغامرات	g=f
angle	n.1	زاوية	pl=زوايا	g=f
appreciation	n.1	تقدير	pl=تقدير	g=m
artillery	n.1	مدفعية	pl=مدفعية	g=f	plw=-
assignment	n.1	مهمة	pl=مهام	g=f
awareness	n.1	وعي	pl=وعي	g=m	plw=-
bell	n.1	جرس	pl=أجراس	g=m
ceiling	n.1	سقف	pl=أسقف	g=m
chaos	n.1	فوضى	pl=فوضى	g=f	plw=-
continuity	n.1	استمرارية	pl=استمرارية	g=f	plw=-
dawn	n.1	فجر	pl=فجر	g=m	nkind=adverbial
dish	n.1	طبق	pl=أطباق	g=m
electron	n.1	إلكترون	pl=إلكترونات	g=m
engagement	n.1	خطوبة	pl=خطوبات	g=f
+	n.1	التزام	pl=التزامات	g=m
fabric	n.1	نسيج	pl=أنسجة	g=m
farming	n.1	زراعة	pl=زراعة	g=f	plw=-
focus	n.1	تركيز	pl=تركيز	g=m
intersection	n.1	تقاطع	pl=تقاطعات	g=m
investment	n.1	استثمار	pl=استثمارات	g=m
legislation	n.1	تشريع	pl=تشريعات	g=m
liver	n.1	كبد	pl=أكباد	g=f
melody	n.1	لحن	pl=ألحان	g=m
murderer	n.1	قاتل	pl=قتلة	g=m	hum=yes
nationalism	n.1	قومية	pl=قومية	g=f	plw=-
norm	n.1	معيار	pl=معايير	g=m
patch	n.1	رقعة	pl=رقع	g=f
+	n.1	رقعة برمجية	pl=رقع برمجية	g=f	kind=B
pole	n.1	عمود	pl=أعمدة	g=m
+	n.1	قطب	pl=أقطاب	g=m
prayer	n.1	صلاة	pl=صلوات	g=f
prisoner	n.1	سجين	pl=سجناء	g=m	hum=yes
punishment	n.1	عقاب	pl=عقوبات	g=m
ray	n.1	شعاع	pl=أشعة	g=m
regulation	n.1	لائحة	pl=لوائح	g=f
piano	n.1	بيانو	pl=بيانوهات	g=m
pipe	n.1	أنبوب	pl=أنابيب	g=m
posture	n.1	وضعية	pl=وضعيات	g=f
procession	n.1	موكب	pl=مواكب	g=m
qualification	n.1	مؤهل	pl=مؤهلات	g=m
rebellion	n.1	تمرد	pl=تمردات	g=m
reporter	n.1	مراسل	pl=مراسلون	g=m	hum=yes
retirement	n.1	تقاعد	pl=تقاعد	g=m	plw=-
ritual	n.1	طقس	pl=طقوس	g=m
rush	n.1	اندفاع	pl=اندفاع	g=m
sake	n.1	سبيل	pl=سبيل	g=m	plw=-
senate	n.1	مجلس الشيوخ	pl=مجالس الشيوخ	g=m	kind=1
settler	n.1	مستوطن	pl=مستوطنون	g=m	hum=yes
slavery	n.1	عبودية	pl=عبودية	g=f	plw=-
spark	n.1	شرارة	pl=شرارات	g=f
spectacle	n.1	مشهد	pl=مشاهد	g=m
stimulus	n.1	منبه	pl=منبهات	g=m	plw=stimuli
survey	n.1	مسح	pl=مسوح	g=m
survival	n.1	بقاء	pl=بقاء	g=m	plw=-
tank	n.1	خزان	pl=خزانات	g=m
+	n.1	دبابة	pl=دبابات	g=f
taxpayer	n.1	دافع ضرائب	pl=دافعو ضرائب	g=m	hum=yes	kind=F
thermometer	n.1	مقياس حرارة	pl=مقاييس حرارة	g=m	kind=F
threshold	n.1	عتبة	pl=عتبات	g=f
ton	n.1	طن	pl=أطنان	g=m
trace	n.1	أثر	pl=آثار	g=m
trail	n.1	درب	pl=دروب	g=m
uncertainty	n.1	شك	pl=شكوك	g=m
usage	n.1	استخدام	pl=استخدامات	g=m
vocabulary	n.1	مفردات	pl=مفردات	g=f	plw=-
voltage	n.1	جهد كهربائي	pl=جهود كهربائية	g=m	kind=B
warfare	n.1	حرب	pl=حروب	g=f	plw=-
acceptance	n.1	قبول	pl=قبول	g=m	plw=-
accuracy	n.1	دقة	pl=دقة	g=f	plw=-
adjustment	n.1	تعديل	pl=تعديلات	g=m
admiration	n.1	إعجاب	pl=إعجاب	g=m	plw=-
admission	n.1	قبول	pl=قبول	g=m
+	n.1	اعتراف	pl=اعترافات	g=m
affection	n.1	مودة	pl=مودة	g=f
agony	n.1	عذاب	pl=عذابات	g=m
analogy	n.1	تشبيه	pl=تشبيهات	g=m
analyst	n.1	محلل	pl=محللون	g=m	hum=yes
applause	n.1	تصفيق	pl=تصفيق	g=m	plw=-
architect	n.1	مهندس معماري	pl=مهندسون معماريون	g=m	hum=yes	kind=B
attraction	n.1	جاذبية	pl=جاذبية	g=f
banker	n.1	مصرفي	pl=مصرفيون	g=m	hum=yes
barrier	n.1	حاجز	pl=حواجز	g=m
beef	n.1	لحم بقر	pl=لحم بقر	g=m	kind=F	plw=-
bomb	n.1	قنبلة	pl=قنابل	g=f
burden	n.1	عبء	pl=أعباء	g=m
bush	n.1	شجيرة	pl=شجيرات	g=f
capitalism	n.1	رأسمالية	pl=رأسمالية	g=f	plw=-
cash	n.1	نقد	pl=نقود	g=m	plw=-
cellar	n.1	قبو	pl=أقبية	g=m
challenge	n.1	تحد	pl=تحديات	g=m
chart	n.1	مخطط	pl=مخططات	g=m	label=noun
chimney	n.1	مدخنة	pl=مداخن	g=f
clerk	n.1	كاتب	pl=كتبة	g=m	hum=yes
clothing	n.1	ملابس	pl=ملابس	g=f	plw=-
colony	n.1	مستعمرة	pl=مستعمرات	g=f
constituent	n.1	مكون	pl=مكونات	g=m
contempt	n.1	ازدراء	pl=ازدراء	g=m	plw=-
contest	n.1	مسابقة	pl=مسابقات	g=f
corridor	n.1	ممر	pl=ممرات	g=m
cowboy	n.1	راعي بقر	pl=رعاة بقر	g=m	hum=yes	kind=F
deck	n.1	سطح	pl=أسطح	g=m
delight	n.1	بهجة	pl=بهجة	g=f
denial	n.1	إنكار	pl=إنكار	g=m
dice	n.1	نرد	pl=نرد	g=m	plw=-
distress	n.1	ضيق	pl=ضيق	g=m
disturbance	n.1	اضطراب	pl=اضطرابات	g=m
educator	n.1	مرب	pl=مربون	g=m	hum=yes
enjoyment	n.1	متعة	pl=متع	g=f
eve	n.1	عشية	pl=عشايا	g=f
expectation	n.1	توقع	pl=توقعات	g=m
flexibility	n.1	مرونة	pl=مرونة	g=f	plw=-
fraud	n.1	احتيال	pl=احتيال	g=m
fur	n.1	فراء	pl=فراء	g=m
gadget	n.1	أداة	pl=أدوات	g=f
golf	n.1	غولف	pl=غولف	g=m	plw=-
grip	n.1	قبضة	pl=قبضات	g=f
illustration	n.1	رسم توضيحي	pl=رسوم توضيحية	g=m	kind=B
infection	n.1	عدوى	pl=عدوى	g=f
initiative	n.1	مبادرة	pl=مبادرات	g=f
inquiry	n.1	استفسار	pl=استفسارات	g=m
enquiry	n.1	استفسار	pl=استفسارات	g=m
insurance	n.1	تأمين	pl=تأمين	g=m	plw=-
inventory	n.1	جرد	pl=جرد	g=m
jaw	n.1	فك	pl=فكوك	g=m
kidney	n.1	كلية	pl=كلى	g=f
layer	n.1	طبقة	pl=طبقات	g=f
lock	n.1	قفل	pl=أقفال	g=m	label=verb
log	n.1	سجل	pl=سجلات	g=m
+	n.1	جذع	pl=جذوع	g=m
lover	n.1	حبيب	pl=أحباء	g=m	hum=yes
manifestation	n.1	مظهر	pl=مظاهر	g=m
menace	n.1	تهديد	pl=تهديدات	g=m
mineral	n.1	معدن	pl=معادن	g=m
molecule	n.1	جزيء	pl=جزيئات	g=m
momentum	n.1	زخم	pl=زخم	g=m	plw=-
obstacle	n.1	عقبة	pl=عقبات	g=f
odor	n.1	رائحة	pl=روائح	g=f
odour	n.1	رائحة	pl=روائح	g=f
organism	n.1	كائن حي	pl=كائنات حية	g=m	kind=B
outfit	n.1	زي	pl=أزياء	g=m
panic	n.1	ذعر	pl=ذعر	g=m	plw=-
pastor	n.1	قس	pl=قساوسة	g=m	hum=yes
pity	n.1	شفقة	pl=شفقة	g=f	plw=-
placement	n.1	وضع	pl=وضع	g=m
plank	n.1	لوح خشبي	pl=ألواح خشبية	g=m	kind=B
precision	n.1	دقة	pl=دقة	g=f	plw=-
rag	n.1	خرقة	pl=خرق	g=f
rehabilitation	n.1	إعادة تأهيل	pl=إعادة تأهيل	g=f	kind=F	plw=-
removal	n.1	إزالة	pl=إزالة	g=f
replacement	n.1	استبدال	pl=استبدال	g=m
+	n.1	بديل	pl=بدائل	g=m
reputation	n.1	سمعة	pl=سمعة	g=f
reward	n.1	مكافأة	pl=مكافآت	g=f
separation	n.1	انفصال	pl=انفصال	g=m
sergeant	n.1	رقيب	pl=رقباء	g=m	hum=yes
similarity	n.1	تشابه	pl=أوجه تشابه	g=m
stare	n.1	تحديق	pl=تحديق	g=m
storage	n.1	تخزين	pl=تخزين	g=m	plw=-
stride	n.1	خطوة	pl=خطوات	g=f
strike	n.1	إضراب	pl=إضرابات	g=m
+	n.1	ضربة	pl=ضربات	g=f
substitute	n.1	بديل	pl=بدائل	g=m
superstition	n.1	خرافة	pl=خرافات	g=f
surgeon	n.1	جراح	pl=جراحون	g=m	hum=yes
# The doctor who puts a patient to sleep for an operation.
anaesthetist	n.1	طبيب تخدير	pl=أطباء تخدير	g=m	hum=yes	kind=F
anesthetist	n.1	طبيب تخدير	pl=أطباء تخدير	g=m	hum=yes	kind=F
anaesthesiologist	n.1	طبيب تخدير	pl=أطباء تخدير	g=m	hum=yes	kind=F
anesthesiologist	n.1	طبيب تخدير	pl=أطباء تخدير	g=m	hum=yes	kind=F
theologian	n.1	لاهوتي	pl=لاهوتيون	g=m	hum=yes
therapist	n.1	معالج	pl=معالجون	g=m	hum=yes
thigh	n.1	فخذ	pl=أفخاذ	g=f
track	n.1	مسار	pl=مسارات	g=m
tragedy	n.1	مأساة	pl=مآس	g=f
trap	n.1	فخ	pl=فخاخ	g=m
treasury	n.1	خزينة	pl=خزائن	g=f
virtue	n.1	فضيلة	pl=فضائل	g=f
vitality	n.1	حيوية	pl=حيوية	g=f	plw=-
wrist	n.1	معصم	pl=معاصم	g=m
zero	n.1	صفر	pl=أصفار	g=m
accordance	n.1	توافق	pl=توافق	g=m	plw=-
administrator	n.1	مدير	pl=مديرون	g=m	hum=yes
alarm	n.1	إنذار	pl=إنذارات	g=m
+	n.1	منبه	pl=منبهات	g=m
anecdote	n.1	نادرة	pl=نوادر	g=f
apprehension	n.1	تخوف	pl=مخاوف	g=m
astonishment	n.1	ذهول	pl=ذهول	g=m	plw=-
attorney	n.1	محامٍ	pl=محامون	g=m	hum=yes
axe	n.1	فأس	pl=فؤوس	g=f
bat	n.1	خفاش	pl=خفافيش	g=m
+	n.1	مضرب	pl=مضارب	g=m
bath	n.1	حمام	pl=حمامات	g=m
bay	n.1	خليج	pl=خلجان	g=m
beard	n.1	لحية	pl=لحى	g=f
bitterness	n.1	مرارة	pl=مرارة	g=f	plw=-
blaze	n.1	حريق	pl=حرائق	g=m
blockade	n.1	حصار	pl=حصار	g=m
bow	n.1	قوس	pl=أقواس	g=m
+	n.1	انحناءة	pl=انحناءات	g=f
breast	n.1	صدر	pl=صدور	g=m
brick	n.1	طوب	pl=طوب	g=m
bundle	n.1	حزمة	pl=حزم	g=f
burst	n.1	انفجار	pl=انفجارات	g=m
cabin	n.1	كوخ	pl=أكواخ	g=m
+	n.1	مقصورة	pl=مقصورات	g=f
capability	n.1	قدرة	pl=قدرات	g=f
chairman	n.1	رئيس	pl=رؤساء	g=m	hum=yes	plw=chairmen
chamber	n.1	حجرة	pl=حجرات	g=f
chapel	n.1	كنيسة صغيرة	pl=كنائس صغيرة	g=f	kind=B
charm	n.1	سحر	pl=سحر	g=m
claimant	n.1	مدع	pl=مدعون	g=m	hum=yes
commuter	n.1	مسافر يومي	pl=مسافرون يوميون	g=m	hum=yes	kind=B
# A conductor of heat or electricity (موصل) before one of an orchestra.
conductor	n.1	موصل	pl=موصلات	g=m
+	n.1	قائد أوركسترا	pl=قادة أوركسترا	g=m	hum=yes	kind=F
conspiracy	n.1	مؤامرة	pl=مؤامرات	g=f
contour	n.1	محيط	pl=محيطات	g=m
contradiction	n.1	تناقض	pl=تناقضات	g=m
controversy	n.1	جدل	pl=جدل	g=m
convention	n.1	اتفاقية	pl=اتفاقيات	g=f
+	n.1	عرف	pl=أعراف	g=m
cooperation	n.1	تعاون	pl=تعاون	g=m	plw=-
costume	n.1	زي	pl=أزياء	g=m
critic	n.1	ناقد	pl=نقاد	g=m	hum=yes
crop	n.1	محصول	pl=محاصيل	g=m
curtain	n.1	ستارة	pl=ستائر	g=f
cyclist	n.1	دراج	pl=دراجون	g=m	hum=yes
deficiency	n.1	نقص	pl=نقص	g=m
diet	n.1	نظام غذائي	pl=أنظمة غذائية	g=m	kind=B
diffusion	n.1	انتشار	pl=انتشار	g=m
dilemma	n.1	معضلة	pl=معضلات	g=f
disappointment	n.1	خيبة أمل	pl=خيبات أمل	g=f	kind=F
discrepancy	n.1	تناقض	pl=تناقضات	g=m
divorce	n.1	طلاق	pl=طلاق	g=m
dusk	n.1	غسق	pl=غسق	g=m	plw=-	nkind=adverbial
endeavor	n.1	مسعى	pl=مساعٍ	g=m
endeavour	n.1	مسعى	pl=مساعٍ	g=m
engineering	n.1	هندسة	pl=هندسة	g=f	plw=-
equation	n.1	معادلة	pl=معادلات	g=f
explosion	n.1	انفجار	pl=انفجارات	g=m
fellowship	n.1	زمالة	pl=زمالات	g=f
forehead	n.1	جبهة	pl=جباه	g=f
fragment	n.1	جزء	pl=أجزاء	g=m
funeral	n.1	جنازة	pl=جنازات	g=f
gaze	n.1	نظرة	pl=نظرات	g=f
glow	n.1	توهج	pl=توهج	g=m
gospel	n.1	إنجيل	pl=أناجيل	g=m
grove	n.1	بستان	pl=بساتين	g=m
handful	n.1	حفنة	pl=حفنات	g=f	nkind=measure
harbor	n.1	ميناء	pl=موانئ	g=m
harbour	n.1	ميناء	pl=موانئ	g=m
headache	n.1	صداع	pl=صداع	g=m
heap	n.1	كومة	pl=أكوام	g=f
heaven	n.1	جنة	pl=جنات	g=f
+	n.1	سماء	pl=سماوات	g=f
heritage	n.1	تراث	pl=تراث	g=m	plw=-
household	n.1	أسرة	pl=أسر	g=f
indignation	n.1	سخط	pl=سخط	g=m	plw=-
intelligence	n.1	ذكاء	pl=ذكاء	g=m	plw=-
+	n.1	استخبارات	pl=استخبارات	g=f
interference	n.1	تدخل	pl=تدخلات	g=m
irony	n.1	سخرية	pl=سخرية	g=f
ivory	n.1	عاج	pl=عاج	g=m	plw=-
killer	n.1	قاتل	pl=قتلة	g=m	hum=yes
lecture	n.1	محاضرة	pl=محاضرات	g=f
legislator	n.1	مشرع	pl=مشرعون	g=m	hum=yes
livestock	n.1	ماشية	pl=مواشٍ	g=f	plw=-
maker	n.1	صانع	pl=صناع	g=m	hum=yes
margin	n.1	هامش	pl=هوامش	g=m
martyr	n.1	شهيد	pl=شهداء	g=m	hum=yes
merit	n.1	جدارة	pl=مزايا	g=f
miracle	n.1	معجزة	pl=معجزات	g=f
misery	n.1	بؤس	pl=بؤس	g=m	plw=-
narrative	n.1	سرد	pl=سرديات	g=m
output	n.1	ناتج	pl=نواتج	g=m
+	n.1	مخرجات	pl=مخرجات	g=f
penalty	n.1	عقوبة	pl=عقوبات	g=f
performer	n.1	مؤد	pl=مؤدون	g=m	hum=yes
plight	n.1	محنة	pl=محن	g=f
portrait	n.1	صورة شخصية	pl=صور شخصية	g=f	kind=B
preacher	n.1	واعظ	pl=وعاظ	g=m	hum=yes
precaution	n.1	احتياط	pl=احتياطات	g=m
procurement	n.1	شراء	pl=مشتريات	g=m
proposition	n.1	اقتراح	pl=اقتراحات	g=m
+	n.1	قضية	pl=قضايا	g=f
radical	n.1	متطرف	pl=متطرفون	g=m	hum=yes
rail	n.1	سكة	pl=سكك	g=f
ration	n.1	حصة	pl=حصص	g=f
refund	n.1	استرداد	pl=استردادات	g=m
regard	n.1	اعتبار	pl=اعتبارات	g=m
remainder	n.1	باقي	pl=بواقي	g=m
reproach	n.1	لوم	pl=لوم	g=m
reservation	n.1	حجز	pl=حجوزات	g=m
+	n.1	تحفظ	pl=تحفظات	g=m
revelation	n.1	كشف	pl=كشوف	g=m
revenge	n.1	انتقام	pl=انتقام	g=m	plw=-
sacrifice	n.1	تضحية	pl=تضحيات	g=f
scholar	n.1	عالم	pl=علماء	g=m	hum=yes
shopping	n.1	تسوق	pl=تسوق	g=m	plw=-
specimen	n.1	عينة	pl=عينات	g=f
stain	n.1	بقعة	pl=بقع	g=f
stature	n.1	قامة	pl=قامات	g=f
stimulation	n.1	تحفيز	pl=تحفيز	g=m
# A stroke in a text on health is the illness (سكتة دماغية), before a blow.
stroke	n.1	سكتة دماغية	pl=سكتات دماغية	g=f	kind=B
+	n.1	ضربة	pl=ضربات	g=f
sunlight	n.1	ضوء الشمس	pl=ضوء الشمس	g=m	plw=-
surplus	n.1	فائض	pl=فوائض	g=m
synthesis	n.1	تركيب	pl=تركيبات	g=m	plw=syntheses
temptation	n.1	إغراء	pl=إغراءات	g=m
thrill	n.1	إثارة	pl=إثارة	g=f
tire	n.1	إطار	pl=إطارات	g=m
tyre	n.1	إطار	pl=إطارات	g=m
tub	n.1	حوض	pl=أحواض	g=m
utility	n.1	منفعة	pl=منافع	g=f
+	n.1	أداة مساعدة	pl=أدوات مساعدة	g=f	kind=B
willingness	n.1	استعداد	pl=استعداد	g=m	plw=-
willow	n.1	صفصاف	pl=صفصاف	g=m
workbench	n.1	طاولة عمل	pl=طاولات عمل	g=f	kind=F
workshop	n.1	ورشة	pl=ورش	g=f
wrath	n.1	غضب	pl=غضب	g=m	plw=-
absorption	n.1	امتصاص	pl=امتصاص	g=m	plw=-
absurdity	n.1	سخافة	pl=سخافات	g=f
accomplishment	n.1	إنجاز	pl=إنجازات	g=m
ailment	n.1	علة	pl=علل	g=f
allusion	n.1	تلميح	pl=تلميحات	g=m
ambiguity	n.1	غموض	pl=غموض	g=m
amendment	n.1	تعديل	pl=تعديلات	g=m
anatomy	n.1	تشريح	pl=تشريح	g=m	plw=-
ankle	n.1	كاحل	pl=كواحل	g=m
announcement	n.1	إعلان	pl=إعلانات	g=m
assault	n.1	اعتداء	pl=اعتداءات	g=m
assembly	n.1	جمعية	pl=جمعيات	g=f
+	n.1	تجميع	pl=تجميع	g=m
assistant	n.1	مساعد	pl=مساعدون	g=m	hum=yes
associate	n.1	شريك	pl=شركاء	g=m	hum=yes
athlete	n.1	رياضي	pl=رياضيون	g=m	hum=yes
authenticity	n.1	أصالة	pl=أصالة	g=f	plw=-
blade	n.1	شفرة	pl=شفرات	g=f
blindness	n.1	عمى	pl=عمى	g=m	plw=-
bloom	n.1	زهرة	pl=أزهار	g=f
boredom	n.1	ملل	pl=ملل	g=m	plw=-
buddy	n.1	صديق	pl=أصدقاء	g=m	hum=yes
calf	n.1	عجل	pl=عجول	g=m	plw=calves
calibration	n.1	معايرة	pl=معايرة	g=f
cartridge	n.1	خرطوشة	pl=خراطيش	g=f
caution	n.1	حذر	pl=حذر	g=m	plw=-
cavalry	n.1	فرسان	pl=فرسان	g=m	plw=-
chore	n.1	عمل منزلي	pl=أعمال منزلية	g=m	kind=B
cigar	n.1	سيجار	pl=سيجارات	g=m
circuit	n.1	دائرة	pl=دوائر	g=f
collision	n.1	تصادم	pl=تصادمات	g=m
competence	n.1	كفاءة	pl=كفاءة	g=f	plw=-
competitor	n.1	منافس	pl=منافسون	g=m	hum=yes
condemnation	n.1	إدانة	pl=إدانات	g=f
consent	n.1	موافقة	pl=موافقات	g=f
cooling	n.1	تبريد	pl=تبريد	g=m	plw=-
correspondence	n.1	مراسلة	pl=مراسلات	g=f
crack	n.1	شق	pl=شقوق	g=m
creek	n.1	جدول	pl=جداول	g=m
crystal	n.1	بلورة	pl=بلورات	g=f
curriculum	n.1	منهج	pl=مناهج	g=m	plw=curricula
curse	n.1	لعنة	pl=لعنات	g=f
custom	n.1	عادة	pl=عادات	g=f	plw=-
# Customs at a border (الجمارك), and the plural of "custom" (عادات).
customs	n.1	جمارك	pl=جمارك	g=f	plw=-
+	n.1	عادات,عادة	f2=2	f3=3	g=f
destiny	n.1	مصير	pl=مصائر	g=m
dialogue	n.1	حوار	pl=حوارات	g=m
discipline	n.1	انضباط	pl=انضباط	g=m
+	n.1	تخصص	pl=تخصصات	g=m
discretion	n.1	تقدير	pl=تقدير	g=m	plw=-
disobedience	n.1	عصيان	pl=عصيان	g=m	plw=-
donor	n.1	متبرع	pl=متبرعون	g=m	hum=yes
duration	n.1	مدة	pl=مدد	g=f
ecstasy	n.1	نشوة	pl=نشوة	g=f
enzyme	n.1	إنزيم	pl=إنزيمات	g=m
episode	n.1	حلقة	pl=حلقات	g=f
faculty	n.1	كلية	pl=كليات	g=f
+	n.1	ملكة	pl=ملكات	g=f
fame	n.1	شهرة	pl=شهرة	g=f	plw=-
follower	n.1	تابع	pl=أتباع	g=m	hum=yes
foreigner	n.1	أجنبي	pl=أجانب	g=m	hum=yes
gap	n.1	فجوة	pl=فجوات	g=f
glimpse	n.1	لمحة	pl=لمحات	g=f
herd	n.1	قطيع	pl=قطعان	g=m
hesitation	n.1	تردد	pl=تردد	g=m
hip	n.1	ورك	pl=أوراك	g=m
hymn	n.1	ترنيمة	pl=ترانيم	g=f
installation	n.1	تثبيت	pl=تثبيت	g=m
introduction	n.1	مقدمة	pl=مقدمات	g=f
kiss	n.1	قبلة	pl=قبلات	g=f
kitten	n.1	هريرة	pl=هريرات	g=f
label	n.1	ملصق	pl=ملصقات	g=m
+	n.1	تسمية	pl=تسميات	g=f
landing	n.1	هبوط	pl=هبوط	g=m
limitation	n.1	قيد	pl=قيود	g=m
maintenance	n.1	صيانة	pl=صيانة	g=f	plw=-
mercy	n.1	رحمة	pl=رحمة	g=f	plw=-
messenger	n.1	رسول	pl=رسل	g=m	hum=yes
microscope	n.1	مجهر	pl=مجاهر	g=m
midnight	n.1	منتصف الليل	pl=منتصف الليل	g=m	plw=-	kind=1	nkind=adverbial
misfortune	n.1	مصيبة	pl=مصائب	g=f
moisture	n.1	رطوبة	pl=رطوبة	g=f	plw=-
monopoly	n.1	احتكار	pl=احتكارات	g=m
monster	n.1	وحش	pl=وحوش	g=m
monument	n.1	نصب تذكاري	pl=نصب تذكارية	g=m	kind=B
motif	n.1	زخرفة	pl=زخارف	g=f
packet	n.1	حزمة	pl=حزم	g=f	nkind=measure
paint	n.1	طلاء	pl=طلاءات	g=m
parameter	n.1	معامل	pl=معاملات	g=m
peasant	n.1	فلاح	pl=فلاحون	g=m	hum=yes
perfection	n.1	كمال	pl=كمال	g=m	plw=-
perspective	n.1	منظور	pl=منظورات	g=m
physician	n.1	طبيب	pl=أطباء	g=m	hum=yes
pig	n.1	خنزير	pl=خنازير	g=m
pill	n.1	حبة	pl=حبوب	g=f
platform	n.1	منصة	pl=منصات	g=f
priority	n.1	أولوية	pl=أولويات	g=f
purse	n.1	محفظة	pl=محافظ	g=f
recollection	n.1	ذكرى	pl=ذكريات	g=f
recovery	n.1	تعاف	pl=تعاف	g=m
+	n.1	استرداد	pl=استردادات	g=m
registration	n.1	تسجيل	pl=تسجيلات	g=m
relevance	n.1	صلة	pl=صلات	g=f
resemblance	n.1	شبه	pl=أشباه	g=m
restraint	n.1	ضبط النفس	pl=ضبط النفس	g=m	plw=-
satire	n.1	هجاء	pl=هجاء	g=m
scream	n.1	صرخة	pl=صرخات	g=f
sensor	n.1	مستشعر	pl=مستشعرات	g=m
shaft	n.1	عمود	pl=أعمدة	g=m
sheriff	n.1	مأمور	pl=مأمورون	g=m	hum=yes
silk	n.1	حرير	pl=حرير	g=m	plw=-
slice	n.1	شريحة	pl=شرائح	g=f	nkind=measure
span	n.1	مدى	pl=أمداء	g=m
collapse	n.1	انهيار	pl=انهيارات	g=m
compensation	n.1	تعويض	pl=تعويضات	g=m
complaint	n.1	شكوى	pl=شكاوى	g=f
confession	n.1	اعتراف	pl=اعترافات	g=m
consonant	n.1	حرف ساكن	pl=حروف ساكنة	g=m	kind=B
convenience	n.1	راحة	pl=وسائل راحة	g=f
corn	n.1	ذرة	pl=ذرة	g=f	plw=-
counter	n.1	عداد	pl=عدادات	g=m
+	n.1	منضدة	pl=منضدات	g=f
crossroads	n.1	مفترق طرق	pl=مفترقات طرق	g=m	kind=F	plw=-
cruelty	n.1	قسوة	pl=قسوة	g=f	plw=-
defect	n.1	عيب	pl=عيوب	g=m
dependence	n.1	اعتماد	pl=اعتماد	g=m	plw=-
detection	n.1	كشف	pl=كشف	g=m
diagram	n.1	مخطط	pl=مخططات	g=m
dialect	n.1	لهجة	pl=لهجات	g=f
disappearance	n.1	اختفاء	pl=اختفاء	g=m
dislike	n.1	نفور	pl=نفور	g=m
disposal	n.1	تصرف	pl=تصرف	g=m
domain	n.1	مجال	pl=مجالات	g=m
+	n.1	نطاق	pl=نطاقات	g=m
dose	n.1	جرعة	pl=جرعات	g=f
dosage	n.1	جرعة	pl=جرعات	g=f
dragon	n.1	تنين	pl=تنانين	g=m
drought	n.1	جفاف	pl=جفاف	g=m
drugstore	n.1	صيدلية	pl=صيدليات	g=f
drum	n.1	طبل	pl=طبول	g=m
earnings	n.1	أرباح	pl=أرباح	g=f	plw=-
elite	n.1	نخبة	pl=نخب	g=f
emission	n.1	انبعاث	pl=انبعاثات	g=m
entertainment	n.1	ترفيه	pl=ترفيه	g=m
entrepreneur	n.1	رائد أعمال	pl=رواد أعمال	g=m	hum=yes	kind=F
equilibrium	n.1	توازن	pl=توازن	g=m	plw=-
eternity	n.1	خلود	pl=خلود	g=m	plw=-
excess	n.1	فائض	pl=فوائض	g=m
execution	n.1	تنفيذ	pl=تنفيذ	g=m
+	n.1	إعدام	pl=إعدامات	g=m
favorite	n.1	مفضل	pl=مفضلات	g=m
favourite	n.1	مفضل	pl=مفضلات	g=m
feat	n.1	مأثرة	pl=مآثر	g=f
firearm	n.1	سلاح ناري	pl=أسلحة نارية	g=m	kind=B
flavor	n.1	نكهة	pl=نكهات	g=f
flavour	n.1	نكهة	pl=نكهات	g=f
flock	n.1	سرب	pl=أسراب	g=m
frontier	n.1	حدود	pl=حدود	g=m
furniture	n.1	أثاث	pl=أثاث	g=m	plw=-
gland	n.1	غدة	pl=غدد	g=f
glare	n.1	وهج	pl=وهج	g=m
graduation	n.1	تخرج	pl=تخرج	g=m
grin	n.1	ابتسامة عريضة	pl=ابتسامات عريضة	g=f	kind=B
handkerchief	n.1	منديل	pl=مناديل	g=m
hormone	n.1	هرمون	pl=هرمونات	g=m
horseman	n.1	فارس	pl=فرسان	g=m	hum=yes	plw=horsemen
hydrogen	n.1	هيدروجين	pl=هيدروجين	g=m	plw=-
hypothesis	n.1	فرضية	pl=فرضيات	g=f	plw=hypotheses
incentive	n.1	حافز	pl=حوافز	g=m
indifference	n.1	لامبالاة	pl=لامبالاة	g=f	plw=-
inference	n.1	استدلال	pl=استدلالات	g=m
intellect	n.1	عقل	pl=عقول	g=m
interruption	n.1	مقاطعة	pl=مقاطعات	g=f
involvement	n.1	مشاركة	pl=مشاركات	g=f
isolation	n.1	عزلة	pl=عزلة	g=f	plw=-
ledger	n.1	دفتر حسابات	pl=دفاتر حسابات	g=m	kind=F
lighting	n.1	إضاءة	pl=إضاءة	g=f	plw=-
limb	n.1	طرف	pl=أطراف	g=m
lobby	n.1	ردهة	pl=ردهات	g=f
locality	n.1	محلة	pl=محلات	g=f
luggage	n.1	أمتعة	pl=أمتعة	g=f	plw=-
lumber	n.1	خشب	pl=أخشاب	g=m	plw=-
luxury	n.1	رفاهية	pl=رفاهية	g=f
magnetism	n.1	مغناطيسية	pl=مغناطيسية	g=f	plw=-
masterpiece	n.1	تحفة	pl=تحف	g=f
mat	n.1	حصيرة	pl=حصر	g=f
meadow	n.1	مرج	pl=مروج	g=m
mercury	n.1	زئبق	pl=زئبق	g=m	plw=-
merger	n.1	اندماج	pl=اندماجات	g=m
meteor	n.1	نيزك	pl=نيازك	g=m
mustache	n.1	شارب	pl=شوارب	g=m
moustache	n.1	شارب	pl=شوارب	g=m
net	n.1	شبكة	pl=شباك	g=f
novelist	n.1	روائي	pl=روائيون	g=m	hum=yes
occupant	n.1	شاغل	pl=شاغلون	g=m	hum=yes
opponent	n.1	خصم	pl=خصوم	g=m	hum=yes
outline	n.1	مخطط	pl=مخططات	g=m
ownership	n.1	ملكية	pl=ملكية	g=f	plw=-
ox	n.1	ثور	pl=ثيران	g=m	plw=oxen
petition	n.1	عريضة	pl=عرائض	g=f
pine	n.1	صنوبر	pl=صنوبر	g=m
pope	n.1	بابا	pl=باباوات	g=m	hum=yes
popularity	n.1	شعبية	pl=شعبية	g=f	plw=-
proclamation	n.1	إعلان	pl=إعلانات	g=m
prohibition	n.1	حظر	pl=حظر	g=m
pursuit	n.1	سعي	pl=مساعٍ	g=m
questioning	n.1	استجواب	pl=استجوابات	g=m
rabbi	n.1	حاخام	pl=حاخامات	g=m	hum=yes
radius	n.1	نصف قطر	pl=أنصاف أقطار	g=m	kind=F	plw=radii
readiness	n.1	استعداد	pl=استعداد	g=m	plw=-
realization	n.1	إدراك	pl=إدراك	g=m
realm	n.1	مملكة	pl=ممالك	g=f
receptionist	n.1	موظف استقبال	pl=موظفو استقبال	g=m	hum=yes	kind=F
recruitment	n.1	توظيف	pl=توظيف	g=m	plw=-
rehearsal	n.1	تمرين	pl=تمارين	g=m
rejection	n.1	رفض	pl=رفض	g=m
reminder	n.1	تذكير	pl=تذكيرات	g=m
resentment	n.1	استياء	pl=استياء	g=m	plw=-
rib	n.1	ضلع	pl=أضلاع	g=m
ribbon	n.1	شريط	pl=أشرطة	g=m
ridge	n.1	سلسلة تلال	pl=سلاسل تلال	g=f	kind=F
runner	n.1	عداء	pl=عداؤون	g=m	hum=yes
saint	n.1	قديس	pl=قديسون	g=m	hum=yes
script	n.1	نص	pl=نصوص	g=m
+	n.1	برنامج نصي	pl=برامج نصية	g=m	kind=B
shipment	n.1	شحنة	pl=شحنات	g=f
shortage	n.1	نقص	pl=نقص	g=m
sigh	n.1	تنهيدة	pl=تنهدات	g=f
slide	n.1	شريحة	pl=شرائح	g=f	label=noun
spell	n.1	تعويذة	pl=تعاويذ	g=f
+	n.1	فترة	pl=فترات	g=f
sportsman	n.1	رياضي	pl=رياضيون	g=m	hum=yes	plw=sportsmen
spray	n.1	رذاذ	pl=رذاذ	g=m
stability	n.1	استقرار	pl=استقرار	g=m	plw=-
standpoint	n.1	وجهة نظر	pl=وجهات نظر	g=f	kind=F
stereotype	n.1	صورة نمطية	pl=صور نمطية	g=f	kind=B
stupidity	n.1	غباء	pl=غباء	g=m	plw=-
successor	n.1	خليفة	pl=خلفاء	g=m	hum=yes
supervision	n.1	إشراف	pl=إشراف	g=m	plw=-
surroundings	n.1	محيط	pl=محيط	g=m	plw=-
suspension	n.1	تعليق	pl=تعليق	g=m
sweetheart	n.1	حبيب	pl=أحباء	g=m	hum=yes
symmetry	n.1	تناظر	pl=تناظر	g=m
tide	n.1	مد	pl=مد	g=m
timber	n.1	خشب	pl=أخشاب	g=m
timing	n.1	توقيت	pl=توقيت	g=m
tournament	n.1	بطولة	pl=بطولات	g=f
transmission	n.1	نقل	pl=نقل	g=m
+	n.1	إرسال	pl=إرسال	g=m
treasure	n.1	كنز	pl=كنوز	g=m
trick	n.1	خدعة	pl=خدع	g=f
trunk	n.1	جذع	pl=جذوع	g=m
+	n.1	صندوق	pl=صناديق	g=m
turmoil	n.1	اضطراب	pl=اضطرابات	g=m
vapor	n.1	بخار	pl=أبخرة	g=m
vapour	n.1	بخار	pl=أبخرة	g=m
variable	n.1	متغير	pl=متغيرات	g=m
venture	n.1	مشروع	pl=مشاريع	g=m
warmth	n.1	دفء	pl=دفء	g=m	plw=-
whisper	n.1	همسة	pl=همسات	g=f
yield	n.1	محصول	pl=محاصيل	g=m
+	n.1	عائد	pl=عوائد	g=m
zinc	n.1	زنك	pl=زنك	g=m	plw=-
acceleration	n.1	تسارع	pl=تسارع	g=m
adjective	n.1	صفة	pl=صفات	g=f
noun	n.1	اسم	pl=أسماء	g=m
verb	n.1	فعل	pl=أفعال	g=m
agriculture	n.1	زراعة	pl=زراعة	g=f	plw=-
airplane	n.1	طائرة	pl=طائرات	g=f
allowance	n.1	بدل	pl=بدلات	g=m
aluminum	n.1	ألمنيوم	pl=ألمنيوم	g=m	plw=-
aluminium	n.1	ألمنيوم	pl=ألمنيوم	g=m	plw=-
ambush	n.1	كمين	pl=كمائن	g=m
anniversary	n.1	ذكرى سنوية	pl=ذكريات سنوية	g=f	kind=B
appetite	n.1	شهية	pl=شهية	g=f
architecture	n.1	هندسة معمارية	pl=هندسة معمارية	g=f	kind=B	plw=-
array	n.1	مصفوفة	pl=مصفوفات	g=f
arrest	n.1	اعتقال	pl=اعتقالات	g=m
artery	n.1	شريان	pl=شرايين	g=m
authorization	n.1	تفويض	pl=تفويضات	g=m
authorisation	n.1	تفويض	pl=تفويضات	g=m
badge	n.1	شارة	pl=شارات	g=f
ballad	n.1	أغنية شعبية	pl=أغان شعبية	g=f	kind=B
ballet	n.1	باليه	pl=باليه	g=m
battlefield	n.1	ساحة معركة	pl=ساحات معارك	g=f	kind=F
beast	n.1	وحش	pl=وحوش	g=m
biscuit	n.1	بسكويت	pl=بسكويت	g=m
bolt	n.1	مزلاج	pl=مزاليج	g=m
breakdown	n.1	عطل	pl=أعطال	g=m
# Of costs or figures: their account item by item (تفصيل التكاليف).
+	n.1	تفصيل	pl=تفاصيل	g=m	before=of
bud	n.1	برعم	pl=براعم	g=m
bulb	n.1	مصباح	pl=مصابيح	g=m
bull	n.1	ثور	pl=ثيران	g=m
burial	n.1	دفن	pl=دفن	g=m
cafe	n.1	مقهى	pl=مقاهٍ	g=m
cane	n.1	عصا	pl=عصي	g=f
canyon	n.1	واد عميق	pl=أودية عميقة	g=m	kind=B
channel	n.1	قناة	pl=قنوات	g=f
chase	n.1	مطاردة	pl=مطاردات	g=f
chemist	n.1	كيميائي	pl=كيميائيون	g=m	hum=yes
checklist	n.1	قائمة تدقيق	pl=قوائم تدقيق	g=f	kind=F
chorus	n.1	جوقة	pl=جوقات	g=f
circulation	n.1	دوران	pl=دوران	g=m
circus	n.1	سيرك	pl=سيركات	g=m
climax	n.1	ذروة	pl=ذرى	g=f
coal	n.1	فحم	pl=فحم	g=m	plw=-
collar	n.1	ياقة	pl=ياقات	g=f
commissioner	n.1	مفوض	pl=مفوضون	g=m	hum=yes
commitment	n.1	التزام	pl=التزامات	g=m
compartment	n.1	حجيرة	pl=حجيرات	g=f
compass	n.1	بوصلة	pl=بوصلات	g=f
complication	n.1	تعقيد	pl=تعقيدات	g=m
compound	n.1	مركب	pl=مركبات	g=m
comprehension	n.1	فهم	pl=فهم	g=m	plw=-
compromise	n.1	تسوية	pl=تسويات	g=f
concert	n.1	حفلة موسيقية	pl=حفلات موسيقية	g=f	kind=B
confirmation	n.1	تأكيد	pl=تأكيدات	g=m
conformity	n.1	امتثال	pl=امتثال	g=m	plw=-
conjunction	n.1	حرف عطف	pl=حروف عطف	g=m	kind=F
container	n.1	حاوية	pl=حاويات	g=f
contemplation	n.1	تأمل	pl=تأملات	g=m
