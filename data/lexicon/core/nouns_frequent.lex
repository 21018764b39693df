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
ground	n.1	أرض	pl=أراض	g=f
pressure	n.1	ضغط	pl=ضغوط	g=m
course	n.1	دورة	pl=دورات	g=f
+	n.1	مسار	pl=مسارات	g=m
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
land	n.1	أرض	pl=أراض	g=f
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
afternoon	n.1	بعد الظهر	pl=بعد الظهر	g=m	plw=-
analysis	n.1	تحليل	pl=تحليلات	g=m	plw=analyses
existence	n.1	وجود	pl=وجود	g=m	plw=-
measurement	n.1	قياس	pl=قياسات	g=m
particle	n.1	جسيم	pl=جسيمات	g=m
series	n.1	سلسلة	pl=سلاسل	g=f	plw=-
operation	n.1	عملية	pl=عمليات	g=f
volume	n.1	حجم	pl=أحجام	g=m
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
pound	n.1	رطل	pl=أرطال	g=m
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
companion	n.1	رفيق	pl=رفاق	g=m	hum=yes
construction	n.1	بناء	pl=أبنية	g=m
county	n.1	مقاطعة	pl=مقاطعات	g=f
dollar	n.1	دولار	pl=دولارات	g=m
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
club	n.1	ناد	pl=نواد	g=m
commission	n.1	لجنة	pl=لجان	g=f
+	n.1	عمولة	pl=عمولات	g=f
fraction	n.1	كسر	pl=كسور	g=m
imagination	n.1	خيال	pl=خيال	g=m
lot	n.1	قطعة أرض	pl=قطع أرض	g=f	kind=F
ability	n.1	قدرة	pl=قدرات	g=f
arrangement	n.1	ترتيب	pl=ترتيبات	g=m
content	n.1	محتوى	pl=محتويات	g=m
detective	n.1	محقق	pl=محققون	g=m	hum=yes
diameter	n.1	قطر	pl=أقطار	g=m
row	n.1	صف	pl=صفوف	g=m
scale	n.1	مقياس	pl=مقاييس	g=m
struggle	n.1	صراع	pl=صراعات	g=m
weakness	n.1	ضعف	pl=ضعف	g=m
agency	n.1	وكالة	pl=وكالات	g=f
appearance	n.1	مظهر	pl=مظاهر	g=m
band	n.1	فرقة	pl=فرق	g=f
extension	n.1	امتداد	pl=امتدادات	g=m
painting	n.1	لوحة	pl=لوحات	g=f
personnel	n.1	موظفون	pl=موظفون	g=m	plw=-
troops	n.1	قوات	pl=قوات	g=f	plw=-
emphasis	n.1	تأكيد	pl=تأكيدات	g=m	plw=-
firm	n.1	شركة	pl=شركات	g=f
fluid	n.1	سائل	pl=سوائل	g=m
movie	n.1	فيلم	pl=أفلام	g=m
pond	n.1	بركة	pl=برك	g=f
rage	n.1	غضب	pl=غضب	g=m
recommendation	n.1	توصية	pl=توصيات	g=f
sheet	n.1	ورقة	pl=أوراق	g=f
aid	n.1	مساعدة	pl=مساعدات	g=f
appeal	n.1	نداء	pl=نداءات	g=m
+	n.1	استئناف	pl=استئنافات	g=m
bit	n.1	قطعة صغيرة	pl=قطع صغيرة	g=f	kind=B
cattle	n.1	ماشية	pl=مواش	g=f	plw=-
congress	n.1	مؤتمر	pl=مؤتمرات	g=m
consequence	n.1	عاقبة	pl=عواقب	g=f
decade	n.1	عقد	pl=عقود	g=m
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
