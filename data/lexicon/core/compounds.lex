# Noun compounds. A noun that names the material or the kind of the noun after
# it has an adjective reading, taken before a noun (كوب ورقي, عطلة صيفية, حقيبة
# جلدية); elsewhere its noun reading stands (الورق رخيص). A compound whose
# members would take the wrong sense, or whose Arabic is no word-for-word
# construct, is an entry of its own: a construct (kind=F: the article on its
# second noun, زر التشغيل), a noun and its adjective (kind=B: both take it, مزود
# الطاقة is F, القرص الصلب is B), or a text that keeps its own article (kind=1).
# The list comes from the noun compounds of the licence texts and WordNet's
# tagged noun compounds, and from the everyday vocabulary of devices, travel,
# health and the home; the Arabic is written by hand.
[entries]
# Materials and kinds: the noun first, its adjective after it.
paper	j.1	ورقي
plastic	j.1	بلاستيكي
glass	j.1	زجاجي
cotton	j.1	قطني
leather	j.1	جلدي
wood	j.1	خشبي
steel	j.1	فولاذي
iron	j.1	حديدي
silver	j.1	فضي
stone	j.1	حجري
silk	j.1	حريري
wool	j.1	صوفي
rubber	n.1	مطاط	pl=مطاط	g=m	plw=-
rubber	j.1	مطاطي
concrete	j.1	خرساني
ceramic	n.1	خزف	pl=خزفيات	g=m
ceramic	j.1	خزفي
porcelain	n.1	خزف	pl=خزف	g=m	plw=-
porcelain	j.1	خزفي
cardboard	n.1	كرتون	pl=كرتون	g=m	plw=-
cardboard	j.1	كرتوني
crystal	j.1	كريستالي
marble	n.1	رخام	pl=رخام	g=m
marble	j.1	رخامي
clay	n.1	طين	pl=طين	g=m	plw=-
clay	j.1	طيني
velvet	n.1	مخمل	pl=مخمل	g=m	plw=-
velvet	j.1	مخملي
linen	n.1	كتان	pl=كتان	g=m	plw=-
linen	j.1	كتاني
copper	n.1	نحاس	pl=نحاس	g=m	plw=-
copper	j.1	نحاسي
bronze	n.1	برونز	pl=برونز	g=m	plw=-
bronze	j.1	برونزي
diamond	n.1	ماس	pl=ماس	g=m
diamond	j.1	ماسي
summer	j.1	صيفي
winter	j.1	شتوي
autumn	j.1	خريفي
night	j.1	ليلي
evening	j.1	مسائي
sports	j.1	رياضي
security	j.1	أمني
tourist	j.1	سياحي
desert	j.1	صحراوي
# Devices and software.
power button	n.1	زر تشغيل	pl=أزرار تشغيل	g=m	kind=F
power switch	n.1	مفتاح تشغيل	pl=مفاتيح تشغيل	g=m	kind=F
power supply	n.1	مزود طاقة	pl=مزودات طاقة	g=m	kind=F
power cable	n.1	كابل طاقة	pl=كابلات طاقة	g=m	kind=F
power cord	n.1	سلك طاقة	pl=أسلاك طاقة	g=m	kind=F
power adapter	n.1	محول طاقة	pl=محولات طاقة	g=m	kind=F
power outage	n.1	انقطاع كهرباء	pl=انقطاعات كهرباء	g=m	kind=F
power failure	n.1	انقطاع كهرباء	pl=انقطاعات كهرباء	g=m	kind=F
power cut	n.1	انقطاع كهرباء	pl=انقطاعات كهرباء	g=m	kind=F
power consumption	n.1	استهلاك طاقة	pl=استهلاك طاقة	g=m	kind=F	plw=-
power plant	n.1	محطة طاقة	pl=محطات طاقة	g=f	kind=F
power station	n.1	محطة طاقة	pl=محطات طاقة	g=f	kind=F
battery life	n.1	عمر بطارية	pl=أعمار بطاريات	g=m	kind=F	plw=-
battery charger	n.1	شاحن بطارية	pl=شواحن بطاريات	g=m	kind=F
desktop	n.1	سطح المكتب	pl=أسطح المكتب	g=m	kind=1	plw=-
to the desktop	r.1	على سطح المكتب
hard drive	n.1	قرص صلب	pl=أقراص صلبة	g=m	kind=B
hard disk	n.1	قرص صلب	pl=أقراص صلبة	g=m	kind=B
control panel	n.1	لوحة تحكم	pl=لوحات تحكم	g=f	kind=F
task bar	n.1	شريط مهام	pl=أشرطة مهام	g=m	kind=F
taskbar	n.1	شريط مهام	pl=أشرطة مهام	g=m	kind=F
toolbar	n.1	شريط أدوات	pl=أشرطة أدوات	g=m	kind=F
screen saver	n.1	شاشة توقف	pl=شاشات توقف	g=f	kind=F
file name	n.1	اسم ملف	pl=أسماء ملفات	g=m	kind=F
file size	n.1	حجم ملف	pl=أحجام ملفات	g=m	kind=F
error message	n.1	رسالة خطأ	pl=رسائل خطأ	g=f	kind=F
operating system	n.1	نظام تشغيل	pl=أنظمة تشغيل	g=m	kind=F
web browser	n.1	متصفح ويب	pl=متصفحات ويب	g=m	kind=F
search engine	n.1	محرك بحث	pl=محركات بحث	g=m	kind=F
home page	n.1	صفحة رئيسية	pl=صفحات رئيسية	g=f	kind=B
homepage	n.1	صفحة رئيسية	pl=صفحات رئيسية	g=f	kind=B
user account	n.1	حساب مستخدم	pl=حسابات مستخدمين	g=m	kind=F
source code	n.1	شيفرة مصدر	pl=شيفرات مصدر	g=f	kind=F	plw=-
object code	n.1	شيفرة تنفيذية	pl=شيفرات تنفيذية	g=f	kind=B	plw=-
free software	n.1	برمجيات حرة	pl=برمجيات حرة	g=f	kind=B	plw=-
version number	n.1	رقم إصدار	pl=أرقام إصدارات	g=m	kind=F
text message	n.1	رسالة نصية	pl=رسائل نصية	g=f	kind=B
phone call	n.1	مكالمة هاتفية	pl=مكالمات هاتفية	g=f	kind=B
phone number	n.1	رقم هاتف	pl=أرقام هواتف	g=m	kind=F
telephone number	n.1	رقم هاتف	pl=أرقام هواتف	g=m	kind=F
telephone line	n.1	خط هاتف	pl=خطوط هاتف	g=m	kind=F
voice mail	n.1	بريد صوتي	pl=بريد صوتي	g=m	kind=B	plw=-
e-mail address	n.1	عنوان بريد إلكتروني	pl=عناوين بريد إلكتروني	g=m	kind=C
email address	n.1	عنوان بريد إلكتروني	pl=عناوين بريد إلكتروني	g=m	kind=C
light bulb	n.1	مصباح كهربائي	pl=مصابيح كهربائية	g=m	kind=B
washing machine	n.1	غسالة ملابس	pl=غسالات ملابس	g=f	kind=F
vacuum cleaner	n.1	مكنسة كهربائية	pl=مكانس كهربائية	g=f	kind=B
vending machine	n.1	آلة بيع	pl=آلات بيع	g=f	kind=F
# Money, work and mail.
credit card	n.1	بطاقة ائتمان	pl=بطاقات ائتمان	g=f	kind=F
debit card	n.1	بطاقة خصم	pl=بطاقات خصم	g=f	kind=F
bank account	n.1	حساب مصرفي	pl=حسابات مصرفية	g=m	kind=B
account number	n.1	رقم حساب	pl=أرقام حسابات	g=m	kind=F
order number	n.1	رقم طلب	pl=أرقام طلبات	g=m	kind=F
reference number	n.1	رقم مرجعي	pl=أرقام مرجعية	g=m	kind=B
price list	n.1	قائمة أسعار	pl=قوائم أسعار	g=f	kind=F
exchange rate	n.1	سعر صرف	pl=أسعار صرف	g=m	kind=F
income tax	n.1	ضريبة دخل	pl=ضرائب دخل	g=f	kind=F
customer service	n.1	خدمة عملاء	pl=خدمة عملاء	g=f	kind=F	plw=-
delivery address	n.1	عنوان تسليم	pl=عناوين تسليم	g=m	kind=F
shipping cost	n.1	تكلفة شحن	pl=تكاليف شحن	g=f	kind=F
due date	n.1	تاريخ استحقاق	pl=تواريخ استحقاق	g=m	kind=F
expiry date	n.1	تاريخ انتهاء الصلاحية	pl=تواريخ انتهاء الصلاحية	g=m	kind=1
date of birth	n.1	تاريخ ميلاد	pl=تواريخ ميلاد	g=m	kind=F
working day	n.1	يوم عمل	pl=أيام عمل	g=m	kind=F
business day	n.1	يوم عمل	pl=أيام عمل	g=m	kind=F
working hours	n.1	ساعات العمل	pl=ساعات العمل	g=f	kind=1	plw=-
job interview	n.1	مقابلة عمل	pl=مقابلات عمل	g=f	kind=F
job offer	n.1	عرض عمل	pl=عروض عمل	g=m	kind=F
work permit	n.1	تصريح عمل	pl=تصاريح عمل	g=m	kind=F
residence permit	n.1	تصريح إقامة	pl=تصاريح إقامة	g=m	kind=F
insurance company	n.1	شركة تأمين	pl=شركات تأمين	g=f	kind=F
stock market	n.1	سوق أسهم	pl=أسواق أسهم	g=f	kind=F
market price	n.1	سعر سوق	pl=أسعار سوق	g=m	kind=F
market value	n.1	قيمة سوقية	pl=قيم سوقية	g=f	kind=B
profit margin	n.1	هامش ربح	pl=هوامش ربح	g=m	kind=F
trade name	n.1	اسم تجاري	pl=أسماء تجارية	g=m	kind=B
real estate	n.1	عقارات	pl=عقارات	g=f	kind=2	plw=-
department store	n.1	متجر متعدد الأقسام	pl=متاجر متعددة الأقسام	g=m	kind=1
shopping center	n.1	مركز تسوق	pl=مراكز تسوق	g=m	kind=F
shopping centre	n.1	مركز تسوق	pl=مراكز تسوق	g=m	kind=F
copyright holder	n.1	صاحب حقوق النشر	pl=أصحاب حقوق النشر	g=m	kind=1	hum=1
copyright notice	n.1	إشعار حقوق النشر	pl=إشعارات حقوق النشر	g=m	kind=1
copyright law	n.1	قانون حقوق النشر	pl=قوانين حقوق النشر	g=m	kind=1
patent license	n.1	ترخيص براءة الاختراع	pl=تراخيص براءات الاختراع	g=m	kind=1
license notice	n.1	إشعار ترخيص	pl=إشعارات ترخيص	g=m	kind=F
third party	n.1	طرف ثالث	pl=أطراف ثالثة	g=m	kind=B	hum=1
derivative work	n.1	عمل مشتق	pl=أعمال مشتقة	g=m	kind=B
title page	n.1	صفحة عنوان	pl=صفحات عنوان	g=f	kind=F
front cover	n.1	غلاف أمامي	pl=أغلفة أمامية	g=m	kind=B
back cover	n.1	غلاف خلفي	pl=أغلفة خلفية	g=m	kind=B
court order	n.1	أمر محكمة	pl=أوامر محكمة	g=m	kind=F
good faith	n.1	حسن النية	pl=حسن النية	g=m	kind=1	plw=-
subject matter	n.1	موضوع	pl=مواضيع	g=m	plw=-
human rights	n.1	حقوق الإنسان	pl=حقوق الإنسان	g=f	kind=1	plw=-
# Home, food and health.
living room	n.1	غرفة معيشة	pl=غرف معيشة	g=f	kind=F
dining room	n.1	غرفة طعام	pl=غرف طعام	g=f	kind=F
front door	n.1	باب أمامي	pl=أبواب أمامية	g=m	kind=B
swimming pool	n.1	مسبح	pl=مسابح	g=m
parking lot	n.1	موقف سيارات	pl=مواقف سيارات	g=m	kind=F
car park	n.1	موقف سيارات	pl=مواقف سيارات	g=m	kind=F
parking space	n.1	مكان وقوف	pl=أماكن وقوف	g=m	kind=F
car key	n.1	مفتاح سيارة	pl=مفاتيح سيارة	g=m	kind=F
room temperature	n.1	درجة حرارة الغرفة	pl=درجات حرارة الغرفة	g=f	kind=1	plw=-
body temperature	n.1	درجة حرارة الجسم	pl=درجات حرارة الجسم	g=f	kind=1	plw=-
body weight	n.1	وزن الجسم	pl=أوزان الجسم	g=m	kind=1	plw=-
blood pressure	n.1	ضغط دم	pl=ضغط دم	g=m	kind=F	plw=-
blood vessel	n.1	وعاء دموي	pl=أوعية دموية	g=m	kind=B
blood group	n.1	فصيلة دم	pl=فصائل دم	g=f	kind=F
blood test	n.1	تحليل دم	pl=تحاليل دم	g=m	kind=F
heart problem	n.1	مشكلة في القلب	pl=مشاكل في القلب	g=f	kind=1
heart condition	n.1	مرض في القلب	pl=أمراض في القلب	g=m	kind=1
heart attack	n.1	نوبة قلبية	pl=نوبات قلبية	g=f	kind=B
heart rate	n.1	معدل ضربات القلب	pl=معدلات ضربات القلب	g=m	kind=1
side effect	n.1	أثر جانبي	pl=آثار جانبية	g=m	kind=B
health insurance	n.1	تأمين صحي	pl=تأمين صحي	g=m	kind=B	plw=-
first aid	n.1	إسعافات أولية	pl=إسعافات أولية	g=f	kind=B	plw=-
frying pan	n.1	مقلاة	pl=مقالي	g=f
baking tray	n.1	صينية خبز	pl=صواني خبز	g=f	kind=F
baking powder	n.1	مسحوق خبز	pl=مسحوق خبز	g=m	kind=F	plw=-
olive oil	n.1	زيت زيتون	pl=زيت زيتون	g=m	kind=F	plw=-
orange juice	n.1	عصير برتقال	pl=عصير برتقال	g=m	kind=F	plw=-
lemon juice	n.1	عصير ليمون	pl=عصير ليمون	g=m	kind=F	plw=-
egg white	n.1	بياض بيض	pl=بياض بيض	g=m	kind=F
egg yolk	n.1	صفار بيض	pl=صفار بيض	g=m	kind=F
paper cup	n.1	كوب ورقي	pl=أكواب ورقية	g=m	kind=B
single room	n.1	غرفة مفردة	pl=غرف مفردة	g=f	kind=B
meal voucher	n.1	قسيمة وجبة	pl=قسائم وجبات	g=f	kind=F
paper towel	n.1	منديل ورقي	pl=مناديل ورقية	g=m	kind=B
# Travel and the town.
city centre	n.1	وسط المدينة	pl=وسط المدينة	g=m	kind=1	plw=-
city center	n.1	وسط المدينة	pl=وسط المدينة	g=m	kind=1	plw=-
town hall	n.1	مبنى البلدية	pl=مباني البلدية	g=m	kind=1
traffic light	n.1	إشارة مرور	pl=إشارات مرور	g=f	kind=F
traffic jam	n.1	ازدحام مروري	pl=ازدحامات مرورية	g=m	kind=B
speed limit	n.1	حد سرعة	pl=حدود سرعة	g=m	kind=F
boarding pass	n.1	بطاقة صعود	pl=بطاقات صعود	g=f	kind=F
flight number	n.1	رقم رحلة	pl=أرقام رحلات	g=m	kind=F
travel agency	n.1	وكالة سفر	pl=وكالات سفر	g=f	kind=F
room service	n.1	خدمة غرف	pl=خدمة غرف	g=f	kind=F	plw=-
emergency exit	n.1	مخرج طوارئ	pl=مخارج طوارئ	g=m	kind=F
fire exit	n.1	مخرج طوارئ	pl=مخارج طوارئ	g=m	kind=F
fire alarm	n.1	إنذار حريق	pl=أجهزة إنذار حريق	g=m	kind=F
railroad station	n.1	محطة قطار	pl=محطات قطار	g=f	kind=F
railway station	n.1	محطة قطار	pl=محطات قطار	g=f	kind=F
police station	n.1	مركز شرطة	pl=مراكز شرطة	g=m	kind=F
police car	n.1	سيارة شرطة	pl=سيارات شرطة	g=f	kind=F
team member	n.1	عضو فريق	pl=أعضاء فريق	g=m	kind=F	hum=1
# A child is small (صغير), not a youth (شاب).
young child	n.1	طفل صغير	pl=أطفال صغار	g=m	kind=B	hum=1	plw=young children
staff member	n.1	موظف	pl=موظفون	g=m	hum=1
world cup	n.1	كأس العالم	pl=كؤوس العالم	g=f	kind=1
world war	n.1	حرب عالمية	pl=حروب عالمية	g=f	kind=B
night shift	n.1	نوبة ليلية	pl=نوبات ليلية	g=f	kind=B
time zone	n.1	منطقة زمنية	pl=مناطق زمنية	g=f	kind=B
time period	n.1	فترة زمنية	pl=فترات زمنية	g=f	kind=B
spare time	n.1	وقت فراغ	pl=أوقات فراغ	g=m	kind=F	plw=-
# School and science.
mid-term	n.1	منتصف الفصل	pl=منتصف الفصل	g=m	kind=1	plw=-
midterm	n.1	منتصف الفصل	pl=منتصف الفصل	g=m	kind=1	plw=-
school year	n.1	عام دراسي	pl=أعوام دراسية	g=m	kind=B
school principal	n.1	مدير مدرسة	pl=مديرو مدارس	g=m	kind=F	hum=1
lecture hall	n.1	قاعة محاضرات	pl=قاعات محاضرات	g=f	kind=F
training program	n.1	برنامج تدريب	pl=برامج تدريب	g=m	kind=F
training programme	n.1	برنامج تدريب	pl=برامج تدريب	g=m	kind=F
science fiction	n.1	خيال علمي	pl=خيال علمي	g=m	kind=B	plw=-
climate change	n.1	تغير المناخ	pl=تغير المناخ	g=m	kind=1	plw=-
carbon dioxide	n.1	ثاني أكسيد الكربون	pl=ثاني أكسيد الكربون	g=m	kind=1	plw=-
sound wave	n.1	موجة صوتية	pl=موجات صوتية	g=f	kind=B
solar energy	n.1	طاقة شمسية	pl=طاقة شمسية	g=f	kind=B	plw=-
work of art	n.1	عمل فني	pl=أعمال فنية	g=m	kind=B
vice president	n.1	نائب رئيس	pl=نواب رئيس	g=m	kind=F	hum=1
foreign minister	n.1	وزير الخارجية	pl=وزراء الخارجية	g=m	kind=1	hum=1
foreign policy	n.1	سياسة خارجية	pl=سياسات خارجية	g=f	kind=B
point of view	n.1	وجهة نظر	pl=وجهات نظر	g=f	kind=F
freezing point	n.1	نقطة تجمد	pl=نقاط تجمد	g=f	kind=F
# The level of the sea's surface, said with its article (تحت مستوى سطح البحر).
sea level	n.1	مستوى سطح البحر	pl=مستوى سطح البحر	g=m	kind=1	plw=-
# Food kept frozen is مجمد; a lake or the ground that froze is متجمد ("frozen" alone).
frozen food	n.1	طعام مجمد	pl=أطعمة مجمدة	g=m	kind=B
frozen vegetable	n.1	خضار مجمد	pl=خضروات مجمدة	g=m	kind=B
frozen meat	n.1	لحم مجمد	pl=لحوم مجمدة	g=m	kind=B
frozen fish	n.1	سمك مجمد	pl=أسماك مجمدة	g=m	kind=B	plw=-
boiling point	n.1	نقطة غليان	pl=نقاط غليان	g=f	kind=F
way of life	n.1	أسلوب حياة	pl=أساليب حياة	g=m	kind=F
# Tagged noun compounds of WordNet that a construct of their words misreads.
business concern	n.1	شركة تجارية	pl=شركات تجارية	g=f	kind=B
calendar year	n.1	سنة ميلادية	pl=سنوات ميلادية	g=f	kind=B
birth control	n.1	تحديد نسل	pl=تحديد نسل	g=m	kind=F	plw=-
motion picture	n.1	فيلم سينمائي	pl=أفلام سينمائية	g=m	kind=B
mystery story	n.1	قصة بوليسية	pl=قصص بوليسية	g=f	kind=B
battle cry	n.1	صيحة حرب	pl=صيحات حرب	g=f	kind=F
machine gun	n.1	رشاش	pl=رشاشات	g=m
concentration camp	n.1	معسكر اعتقال	pl=معسكرات اعتقال	g=m	kind=F
dressing room	n.1	غرفة تبديل الملابس	pl=غرف تبديل الملابس	g=f	kind=1
family planning	n.1	تنظيم أسرة	pl=تنظيم أسرة	g=m	kind=F	plw=-
hiding place	n.1	مخبأ	pl=مخابئ	g=m
sewage system	n.1	شبكة صرف صحي	pl=شبكات صرف صحي	g=f	kind=1
dairy cattle	n.1	أبقار حلوب	pl=أبقار حلوب	g=f	kind=B	plw=-
dairy cow	n.1	بقرة حلوب	pl=أبقار حلوب	g=f	kind=B
index finger	n.1	سبابة	pl=سبابات	g=f
law enforcement	n.1	إنفاذ قانون	pl=إنفاذ قانون	g=m	kind=F	plw=-
land reform	n.1	إصلاح زراعي	pl=إصلاحات زراعية	g=m	kind=B
parade ground	n.1	ساحة عرض	pl=ساحات عرض	g=f	kind=F
sales force	n.1	فريق مبيعات	pl=فرق مبيعات	g=m	kind=F
teaching method	n.1	طريقة تدريس	pl=طرق تدريس	g=f	kind=F
apple tree	n.1	شجرة تفاح	pl=أشجار تفاح	g=f	kind=F
apartment building	n.1	مبنى سكني	pl=مبان سكنية	g=m	kind=B
drawing room	n.1	غرفة استقبال	pl=غرف استقبال	g=f	kind=F
dressing gown	n.1	رداء منزلي	pl=أردية منزلية	g=m	kind=B
duffel bag	n.1	حقيبة سفر	pl=حقائب سفر	g=f	kind=F
fishing boat	n.1	قارب صيد	pl=قوارب صيد	g=m	kind=F
flower garden	n.1	حديقة زهور	pl=حدائق زهور	g=f	kind=F
labor union	n.1	نقابة عمال	pl=نقابات عمال	g=f	kind=F
labour union	n.1	نقابة عمال	pl=نقابات عمال	g=f	kind=F
trade union	n.1	نقابة عمال	pl=نقابات عمال	g=f	kind=F
land area	n.1	مساحة أرض	pl=مساحات أرض	g=f	kind=F
lieutenant governor	n.1	نائب حاكم	pl=نواب حاكم	g=m	kind=F	hum=1
power tool	n.1	أداة كهربائية	pl=أدوات كهربائية	g=f	kind=B
price competition	n.1	منافسة سعرية	pl=منافسات سعرية	g=f	kind=B
semester hour	n.1	ساعة معتمدة	pl=ساعات معتمدة	g=f	kind=B
space probe	n.1	مسبار فضائي	pl=مسابير فضائية	g=m	kind=B
station wagon	n.1	سيارة عائلية	pl=سيارات عائلية	g=f	kind=B
task force	n.1	فرقة عمل	pl=فرق عمل	g=f	kind=F
testing room	n.1	غرفة اختبار	pl=غرف اختبار	g=f	kind=F
word class	n.1	قسم كلام	pl=أقسام كلام	g=m	kind=F
day school	n.1	مدرسة نهارية	pl=مدارس نهارية	g=f	kind=B
carbon tetrachloride	n.1	رابع كلوريد الكربون	pl=رابع كلوريد الكربون	g=m	kind=1	plw=-
boa constrictor	n.1	أفعى عاصرة	pl=أفاع عاصرة	g=f	kind=B
appeal board	n.1	مجلس استئناف	pl=مجالس استئناف	g=m	kind=F
shooting preserve	n.1	محمية صيد	pl=محميات صيد	g=f	kind=F
spring training	n.1	تدريب ما قبل الموسم	pl=تدريبات ما قبل الموسم	g=m	kind=1	plw=-
ice water	n.1	ماء مثلج	pl=مياه مثلجة	g=m	kind=B	plw=-
school superintendent	n.1	مدير تعليم	pl=مديرو تعليم	g=m	kind=F	hum=1
weapon system	n.1	منظومة أسلحة	pl=منظومات أسلحة	g=f	kind=F
weapons system	n.1	منظومة أسلحة	pl=منظومات أسلحة	g=f	kind=F
population shift	n.1	تحول سكاني	pl=تحولات سكانية	g=m	kind=B
# Contracts, reports and travel.
force majeure	n.1	قوة قاهرة	pl=قوى قاهرة	g=f	kind=B
board of directors	n.1	مجلس إدارة	pl=مجالس إدارة	g=m	kind=F
registered mail	n.1	بريد مسجل	pl=بريد مسجل	g=m	kind=B	plw=-
raw material	n.1	مادة خام	pl=مواد خام	g=f	kind=B
late fee	n.1	رسم تأخير	pl=رسوم تأخير	g=m	kind=F
percentage point	n.1	نقطة مئوية	pl=نقاط مئوية	g=f	kind=B
customs officer	n.1	موظف جمارك	pl=موظفو جمارك	g=m	kind=F	hum=yes
customs declaration	n.1	بيان جمركي	pl=بيانات جمركية	g=m	kind=B
customs duty	n.1	رسم جمركي	pl=رسوم جمركية	g=m	kind=B
fitness centre	n.1	مركز لياقة بدنية	pl=مراكز لياقة بدنية	g=m	kind=F
fitness center	n.1	مركز لياقة بدنية	pl=مراكز لياقة بدنية	g=m	kind=F
# The words of the news.
ceasefire	n.1	وقف إطلاق نار	pl=وقف إطلاق نار	g=m	kind=F	plw=-
cease-fire	n.1	وقف إطلاق نار	pl=وقف إطلاق نار	g=m	kind=F	plw=-
survivor	n.1	ناج	pl=ناجون	g=m	hum=yes
tear gas	n.1	غاز مسيل للدموع	pl=غاز مسيل للدموع	g=m	kind=B	plw=-
home team	n.1	فريق مضيف	pl=فرق مضيفة	g=m	kind=B
opposition party	n.1	حزب معارضة	pl=أحزاب معارضة	g=m	kind=F
political party	n.1	حزب سياسي	pl=أحزاب سياسية	g=m	kind=B
ruling party	n.1	حزب حاكم	pl=أحزاب حاكمة	g=m	kind=B
heavy rain	n.1	أمطار غزيرة	pl=أمطار غزيرة	g=f	kind=B	plw=-
heavy snow	n.1	ثلوج كثيفة	pl=ثلوج كثيفة	g=f	kind=B	plw=-
oil price	n.1	سعر نفط	pl=أسعار نفط	g=m	kind=F
# Oil that is drilled, exported and priced is petroleum (نفط); in a kitchen
# it is زيت, the noun's first sense.
crude oil	n.1	نفط خام	pl=نفط خام	g=m	kind=B	plw=-
oil company	n.1	شركة نفط	pl=شركات نفط	g=f	kind=F
oil field	n.1	حقل نفط	pl=حقول نفط	g=m	kind=F
oilfield	n.1	حقل نفط	pl=حقول نفط	g=m	kind=F
oil production	n.1	إنتاج نفط	pl=إنتاج نفط	g=m	kind=F	plw=-
oil export	n.1	صادرات نفط	pl=صادرات نفط	g=f	kind=F
oil well	n.1	بئر نفط	pl=آبار نفط	g=f	kind=F
oil industry	n.1	صناعة نفط	pl=صناعات نفط	g=f	kind=F
oil spill	n.1	تسرب نفطي	pl=تسربات نفطية	g=m	kind=B
consumer spending	n.1	إنفاق استهلاكي	pl=إنفاق استهلاكي	g=m	kind=B	plw=-
public spending	n.1	إنفاق عام	pl=إنفاق عام	g=m	kind=B	plw=-
cabin crew	n.1	طاقم طائرة	pl=أطقم طائرة	g=m	kind=F
Secretary-General	n.1	أمين عام	pl=أمناء عامون	g=m	hum=yes	kind=B
secretary general	n.1	أمين عام	pl=أمناء عامون	g=m	hum=yes	kind=B
official figures	n.1	أرقام رسمية	pl=أرقام رسمية	g=f	kind=B	plw=-
X-ray	n.1	صورة أشعة	pl=صور أشعة	g=f	kind=F
# The words of the kitchen and the house.
zest	n.1	قشر	pl=قشور	g=m
cake tin	n.1	قالب كعك	pl=قوالب كعك	g=m	kind=F
baking tin	n.1	قالب خبز	pl=قوالب خبز	g=m	kind=F
wire rack	n.1	رف شبكي	pl=رفوف شبكية	g=m	kind=B
spending	n.1	إنفاق	pl=إنفاق	g=m	plw=-
league	n.1	دوري	pl=دوريات	g=m
# The words of business, law and travel.
VAT	n.1	ضريبة القيمة المضافة	pl=ضريبة القيمة المضافة	g=f	kind=1	plw=-
board of directors	n.1	مجلس إدارة	pl=مجالس إدارة	g=m	kind=F	plw=-
late fee	n.1	رسم تأخير	pl=رسوم تأخير	g=m	kind=F
application fee	n.1	رسم طلب	pl=رسوم طلب	g=m	kind=F
tuition fee	n.1	رسم دراسي	pl=رسوم دراسية	g=m	kind=B
annual leave	n.1	إجازة سنوية	pl=إجازات سنوية	g=f	kind=B	plw=-
sick leave	n.1	إجازة مرضية	pl=إجازات مرضية	g=f	kind=B	plw=-
paid leave	n.1	إجازة مدفوعة الأجر	pl=إجازات مدفوعة الأجر	g=f	kind=B	plw=-
maternity leave	n.1	إجازة أمومة	pl=إجازات أمومة	g=f	kind=F	plw=-
force majeure	n.1	قوة قاهرة	pl=قوة قاهرة	g=f	kind=B	plw=-
fitness centre	n.1	مركز لياقة بدنية	pl=مراكز لياقة بدنية	g=m	kind=F
fitness center	n.1	مركز لياقة بدنية	pl=مراكز لياقة بدنية	g=m	kind=F
customs officer	n.1	موظف جمارك	pl=موظفو جمارك	g=m	hum=yes	kind=F
turbulence	n.1	اضطراب	pl=اضطرابات	g=m
tonne	n.1	طن	pl=أطنان	g=m	nkind=measure
rainforest	n.1	غابة مطيرة	pl=غابات مطيرة	g=f	kind=B
thesis	n.1	أطروحة	pl=أطروحات	g=f	plw=theses
tuition	n.1	تدريس	pl=تدريس	g=m	plw=-
founded	j.1	مؤسس
# Geography and measures of reference texts.
northern hemisphere	n.1	نصف الكرة الشمالي	pl=نصف الكرة الشمالي	g=m	kind=1	plw=-
southern hemisphere	n.1	نصف الكرة الجنوبي	pl=نصف الكرة الجنوبي	g=m	kind=1	plw=-
world heritage site	n.1	موقع للتراث العالمي	pl=مواقع للتراث العالمي	g=m	kind=1
standing army	n.1	جيش نظامي	pl=جيوش نظامية	g=m	kind=B
fresh water	n.1	مياه عذبة	pl=مياه عذبة	g=f	kind=B	plw=-
square kilometre	n.1	كيلومتر مربع	pl=كيلومترات مربعة	g=m	kind=B
square kilometer	n.1	كيلومتر مربع	pl=كيلومترات مربعة	g=m	kind=B
square metre	n.1	متر مربع	pl=أمتار مربعة	g=m	kind=B
square meter	n.1	متر مربع	pl=أمتار مربعة	g=m	kind=B
# Words the documents of every day use that no other entry gives: of devices,
# medicines, kitchens, hotels and sport.
offline	j.1	غير متصل
setup	n.1	إعداد	pl=إعدادات	g=m
inbox	n.1	صندوق وارد	pl=صناديق وارد	g=m	kind=F
suite	n.1	جناح	pl=أجنحة	g=m
lounge	n.1	صالة	pl=صالات	g=f
kg	n.1	كيلوغرام	pl=كيلوغرامات	g=m	nkind=measure	plw=-
paracetamol	n.1	باراسيتامول	pl=باراسيتامول	g=m	plw=-
ibuprofen	n.1	إيبوبروفين	pl=إيبوبروفين	g=m	plw=-
painkiller	n.1	مسكن	pl=مسكنات	g=m
misuse	n.1	سوء استخدام	pl=سوء استخدام	g=m	kind=F	plw=-
solvent	n.1	مذيب	pl=مذيبات	g=m
prawn	n.1	روبيان	pl=روبيان	g=m
aubergine	n.1	باذنجان	pl=باذنجان	g=m
hive	n.1	خلية	pl=خلايا	g=f
# The sides of a contract named with their determiner: persons, so that what
# "may" and "shall" say of them is a rule (يجوز لأي من الطرفين أن).
each party	n.1	كل طرف	pl=كل طرف	g=m	kind=1	plw=-	hum=1
either party	n.1	أي من الطرفين	pl=أي من الطرفين	g=m	kind=1	plw=-	hum=1
the other party	n.1	الطرف الآخر	pl=الطرف الآخر	g=m	kind=1	plw=-	hum=1
# "both" (كلا) and "one of" (أحد) agree as one side does (كلا الطرفين وافق).
both parties	n.1	كلا الطرفين	pl=كلا الطرفين	g=m	kind=1	plw=-	hum=1
one of the parties	n.1	أحد الطرفين	pl=أحد الطرفين	g=m	kind=1	plw=-	hum=1
# The sides by what they do in the contract.
receiving party	n.1	الطرف المتلقي	pl=الأطراف المتلقية	g=m	kind=1	hum=1
disclosing party	n.1	الطرف المفصح	pl=الأطراف المفصحة	g=m	kind=1	hum=1
contracting party	n.1	الطرف المتعاقد	pl=الأطراف المتعاقدة	g=m	kind=1	hum=1
injured party	n.1	الطرف المتضرر	pl=الأطراف المتضررة	g=m	kind=1	hum=1
defaulting party	n.1	الطرف المخل	pl=الأطراف المخلة	g=m	kind=1	hum=1
# Terms of trade, science and school said as Arabic names them.
office furniture	n.1	أثاث مكتبي	pl=أثاث مكتبي	g=m	kind=B	plw=-
government agency	n.1	جهة حكومية	pl=جهات حكومية	g=f	kind=B
greenhouse gas	n.1	غاز دفيئة	pl=غازات دفيئة	g=m	kind=F
chemical reaction	n.1	تفاعل كيميائي	pl=تفاعلات كيميائية	g=m	kind=B
machine learning	n.1	تعلم آلي	pl=تعلم آلي	g=m	kind=B	plw=-
memory loss	n.1	فقدان ذاكرة	pl=فقدان ذاكرة	g=m	kind=F	plw=-
security flaw	n.1	ثغرة أمنية	pl=ثغرات أمنية	g=f	kind=B
wind turbine	n.1	توربين رياح	pl=توربينات رياح	g=m	kind=F
light-year	n.1	سنة ضوئية	pl=سنوات ضوئية	g=f	kind=B
light year	n.1	سنة ضوئية	pl=سنوات ضوئية	g=f	kind=B
permission slip	n.1	استمارة إذن	pl=استمارات إذن	g=f	kind=F
passive voice	n.1	صيغة المبني للمجهول	pl=صيغة المبني للمجهول	g=f	kind=1	plw=-
active voice	n.1	صيغة المبني للمعلوم	pl=صيغة المبني للمعلوم	g=f	kind=1	plw=-
entrance exam	n.1	امتحان قبول	pl=امتحانات قبول	g=m	kind=F
entrance examination	n.1	امتحان قبول	pl=امتحانات قبول	g=m	kind=F
ID card	n.1	بطاقة هوية	pl=بطاقات هوية	g=f	kind=F
identity card	n.1	بطاقة هوية	pl=بطاقات هوية	g=f	kind=F
applicable law	n.1	القانون المعمول به	pl=القوانين المعمول بها	g=m	kind=1
fibre-optic cable	n.1	كبل ألياف ضوئية	pl=كبلات ألياف ضوئية	g=m	kind=1
fiber-optic cable	n.1	كبل ألياف ضوئية	pl=كبلات ألياف ضوئية	g=m	kind=1
plain flour	n.1	دقيق عادي	pl=دقيق عادي	g=m	kind=B	plw=-
icing sugar	n.1	سكر ناعم	pl=سكر ناعم	g=m	kind=B	plw=-
full refund	n.1	استرداد كامل	pl=استرداد كامل	g=m	kind=B	plw=-
full payment	n.1	سداد كامل	pl=سداد كامل	g=m	kind=B	plw=-
written notice	n.1	إشعار كتابي	pl=إشعارات كتابية	g=m	kind=B
material breach	n.1	إخلال جوهري	pl=إخلالات جوهرية	g=m	kind=B
hourly rate	n.1	أجر ساعة	pl=أجور ساعة	g=m	kind=F
conference facility	n.1	مرفق مؤتمرات	pl=مرافق مؤتمرات	g=m	kind=F
supply and demand	n.1	العرض والطلب	pl=العرض والطلب	g=m	kind=1	plw=-
market structure	n.1	هيكل سوق	pl=هياكل سوق	g=m	kind=F
answer sheet	n.1	ورقة إجابة	pl=أوراق إجابة	g=f	kind=F
letter of recommendation	n.1	رسالة توصية	pl=رسائل توصية	g=f	kind=F	plw=letters of recommendation
grade point average	n.1	معدل تراكمي	pl=معدلات تراكمية	g=m	kind=B
clinical trial	n.1	تجربة سريرية	pl=تجارب سريرية	g=f	kind=B
coral reef	n.1	شعبة مرجانية	pl=شعاب مرجانية	g=f	kind=B
ocean floor	n.1	قاع محيط	pl=قيعان محيطات	g=m	kind=F
tea towel	n.1	منشفة مطبخ	pl=مناشف مطبخ	g=f	kind=F
dried yeast	n.1	خميرة جافة	pl=خميرة جافة	g=f	kind=B	plw=-
two-factor authentication	n.1	مصادقة ثنائية	pl=مصادقة ثنائية	g=f	kind=B	plw=-
text message	n.1	رسالة نصية	pl=رسائل نصية	g=f	kind=B
# The things of a kitchen and a house as a recipe or a label names them.
baking soda	n.1	بيكربونات صودا	pl=بيكربونات صودا	g=f	kind=F	plw=-
floor cleaner	n.1	منظف أرضيات	pl=منظفات أرضيات	g=m	kind=F
airtight container	n.1	وعاء محكم الإغلاق	pl=أوعية محكمة الإغلاق	g=m	kind=1
preparation time	n.1	وقت تحضير	pl=وقت تحضير	g=m	kind=F	plw=-
cooking time	n.1	وقت طهي	pl=وقت طهي	g=m	kind=F	plw=-
beaten egg	n.1	بيض مخفوق	pl=بيض مخفوق	g=m	kind=B	plw=-
floured surface	n.1	سطح مرشوش بالدقيق	pl=أسطح مرشوشة بالدقيق	g=m	kind=1
lightly floured surface	n.1	سطح مرشوش بقليل من الدقيق	pl=أسطح مرشوشة بقليل من الدقيق	g=m	kind=1
# A busy place is full of people or traffic (مزدحم); a busy day or week is
# full of work (حافل); busy alone stays مشغول, of a person or a line.
busy street	n.1	شارع مزدحم	pl=شوارع مزدحمة	g=m	kind=B
busy road	n.1	طريق مزدحم	pl=طرق مزدحمة	g=m	kind=B
busy airport	n.1	مطار مزدحم	pl=مطارات مزدحمة	g=m	kind=B
busy station	n.1	محطة مزدحمة	pl=محطات مزدحمة	g=f	kind=B
busy city	n.1	مدينة مزدحمة	pl=مدن مزدحمة	g=f	kind=B
busy market	n.1	سوق مزدحمة	pl=أسواق مزدحمة	g=f	kind=B
busy area	n.1	منطقة مزدحمة	pl=مناطق مزدحمة	g=f	kind=B
busy junction	n.1	تقاطع مزدحم	pl=تقاطعات مزدحمة	g=m	kind=B
busy intersection	n.1	تقاطع مزدحم	pl=تقاطعات مزدحمة	g=m	kind=B
busy port	n.1	ميناء مزدحم	pl=موانئ مزدحمة	g=m	kind=B
busy beach	n.1	شاطئ مزدحم	pl=شواطئ مزدحمة	g=m	kind=B
busy restaurant	n.1	مطعم مزدحم	pl=مطاعم مزدحمة	g=m	kind=B
busy day	n.1	يوم حافل	pl=أيام حافلة	g=m	kind=B
busy week	n.1	أسبوع حافل	pl=أسابيع حافلة	g=m	kind=B
busy schedule	n.1	جدول مزدحم	pl=جداول مزدحمة	g=m	kind=B
busy season	n.1	موسم مزدحم	pl=مواسم مزدحمة	g=m	kind=B
# Goods that are used have had an owner before: second-hand (مستعمل), where a
# method or a word that is used is employed (مستخدم, the participle of "use").
used car	n.1	سيارة مستعملة	pl=سيارات مستعملة	g=f	kind=B
used vehicle	n.1	مركبة مستعملة	pl=مركبات مستعملة	g=f	kind=B
used book	n.1	كتاب مستعمل	pl=كتب مستعملة	g=m	kind=B
used clothes	n.1	ملابس مستعملة	pl=ملابس مستعملة	g=f	kind=B	plw=-
used clothing	n.1	ملابس مستعملة	pl=ملابس مستعملة	g=f	kind=B	plw=-
used furniture	n.1	أثاث مستعمل	pl=أثاث مستعمل	g=m	kind=B	plw=-
used goods	n.1	بضائع مستعملة	pl=بضائع مستعملة	g=f	kind=B	plw=-
used item	n.1	غرض مستعمل	pl=أغراض مستعملة	g=m	kind=B
used phone	n.1	هاتف مستعمل	pl=هواتف مستعملة	g=m	kind=B
used computer	n.1	حاسوب مستعمل	pl=حواسيب مستعملة	g=m	kind=B
used equipment	n.1	معدات مستعملة	pl=معدات مستعملة	g=f	kind=B	plw=-
used tyre	n.1	إطار مستعمل	pl=إطارات مستعملة	g=m	kind=B
used tire	n.1	إطار مستعمل	pl=إطارات مستعملة	g=m	kind=B
# Travel and health terms whose Arabic is no word-for-word reading.
hand luggage	n.1	أمتعة يد	pl=أمتعة يد	g=f	kind=F	plw=-
hand baggage	n.1	أمتعة يد	pl=أمتعة يد	g=f	kind=F	plw=-
checked bag	n.1	حقيبة مسجلة	pl=حقائب مسجلة	g=f	kind=B
checked baggage	n.1	أمتعة مسجلة	pl=أمتعة مسجلة	g=f	kind=B	plw=-
checked luggage	n.1	أمتعة مسجلة	pl=أمتعة مسجلة	g=f	kind=B	plw=-
window seat	n.1	مقعد بجانب النافذة	pl=مقاعد بجانب النافذة	g=m	kind=1
aisle seat	n.1	مقعد بجانب الممر	pl=مقاعد بجانب الممر	g=m	kind=1
tour guide	n.1	مرشد سياحي	pl=مرشدون سياحيون	g=m	kind=B	hum=yes
outdoor pool	n.1	مسبح خارجي	pl=مسابح خارجية	g=m	kind=B
indoor pool	n.1	مسبح داخلي	pl=مسابح داخلية	g=m	kind=B
car hire	n.1	تأجير سيارات	pl=تأجير سيارات	g=m	kind=F	plw=-
car rental	n.1	تأجير سيارات	pl=تأجير سيارات	g=m	kind=F	plw=-
entrance fee	n.1	رسم دخول	pl=رسوم دخول	g=m	kind=F
admission fee	n.1	رسم دخول	pl=رسوم دخول	g=m	kind=F
half price	n.1	نصف سعر	pl=نصف سعر	g=m	kind=F	plw=-
return ticket	n.1	تذكرة ذهاب وعودة	pl=تذاكر ذهاب وعودة	g=f	kind=1
round-trip ticket	n.1	تذكرة ذهاب وعودة	pl=تذاكر ذهاب وعودة	g=f	kind=1
one-way ticket	n.1	تذكرة ذهاب فقط	pl=تذاكر ذهاب فقط	g=f	kind=1
detour	n.1	طريق التفافي	pl=طرق التفافية	g=m	kind=B
visiting hours	n.1	ساعات زيارة	pl=ساعات زيارة	g=f	kind=F	plw=-
breast cancer	n.1	سرطان ثدي	pl=سرطان ثدي	g=m	kind=F	plw=-
leaflet	n.1	نشرة	pl=نشرات	g=f
air conditioning	n.1	تكييف هواء	pl=تكييف هواء	g=m	kind=F	plw=-
# Colours and clothes are dark (داكن), a room or a night is without light (مظلم).
dark clothes	n.1	ملابس داكنة	pl=ملابس داكنة	g=f	kind=B	plw=-
dark colour	n.1	لون داكن	pl=ألوان داكنة	g=m	kind=B
dark color	n.1	لون داكن	pl=ألوان داكنة	g=m	kind=B
dark chocolate	n.1	شوكولاتة داكنة	pl=شوكولاتة داكنة	g=f	kind=B	plw=-
# What is dried keeps (أعشاب مجففة); a solution is mixed in water (محلول).
dried herbs	n.1	أعشاب مجففة	pl=أعشاب مجففة	g=f	kind=B	plw=-
dried fruit	n.1	فاكهة مجففة	pl=فواكه مجففة	g=f	kind=B
bleach solution	n.1	محلول مبيض	pl=محاليل مبيض	g=m	kind=F
salt solution	n.1	محلول ملحي	pl=محاليل ملحية	g=m	kind=B
cleaning solution	n.1	محلول تنظيف	pl=محاليل تنظيف	g=m	kind=F
# A spicy sauce or pepper is hot (حار); a hot day or climate takes the
# weather's sense by its noun.
hot sauce	n.1	صلصة حارة	pl=صلصات حارة	g=f	kind=B
hot pepper	n.1	فلفل حار	pl=فلفل حار	g=m	kind=B
hot chilli	n.1	فلفل حار	pl=فلفل حار	g=m	kind=B
# Hair conditioner is a balm (بلسم), an air conditioner a machine.
conditioner	n.1	بلسم	pl=بلسم	g=m
air conditioner	n.1	مكيف هواء	pl=مكيفات هواء	g=m	kind=F
# Terms of devices and software that the bulk reads in another sense.
cache	n.1	ذاكرة التخزين المؤقت	pl=ذاكرات التخزين المؤقت	g=f	kind=1
router	n.1	موجه	pl=موجهات	g=m
slider	n.1	شريط تمرير	pl=أشرطة تمرير	g=m	kind=F
asterisk	n.1	علامة نجمة	pl=علامات نجمة	g=f	kind=F
firmware	n.1	برنامج ثابت	pl=برامج ثابتة	g=m	kind=B
headphones	n.1	سماعات رأس	pl=سماعات رأس	g=f	kind=F	plw=-
supplied	j.1	مرفق
color-coded	j.1	مميز بالألوان
colour-coded	j.1	مميز بالألوان
log file	n.1	ملف سجل	pl=ملفات سجل	g=m	kind=F
free space	n.1	مساحة حرة	pl=مساحات حرة	g=f	kind=B
free disk space	n.1	مساحة حرة على القرص	pl=مساحة حرة على القرص	g=f	kind=1	plw=-
keyboard shortcut	n.1	اختصار لوحة مفاتيح	pl=اختصارات لوحة مفاتيح	g=m	kind=F
notification	n.1	إشعار	pl=إشعارات	g=m
brightness	n.1	سطوع	pl=سطوع	g=m	plw=-
ambient	j.1	محيط
cached	j.1	مخزن مؤقتا
mute	v.1	كتم	conj=a-u	vn=كتم	ap=كاتم	pp=مكتوم
hardware acceleration	n.1	تسريع عتاد	pl=تسريع عتاد	g=m	kind=F	plw=-
microphone	n.1	ميكروفون	pl=ميكروفونات	g=m
nail polish	n.1	طلاء أظافر	pl=طلاء أظافر	g=m	kind=F	plw=-
nail varnish	n.1	طلاء أظافر	pl=طلاء أظافر	g=m	kind=F	plw=-
period pain	n.1	ألم الدورة الشهرية	pl=آلام الدورة الشهرية	g=m	kind=1
swelling	n.1	تورم	pl=تورمات	g=m
heart disease	n.1	أمراض القلب	pl=أمراض القلب	g=f	kind=1	plw=-
# Kitchen and interface words the bulk reads in another sense.
teaspoon	n.1	ملعقة صغيرة	pl=ملاعق صغيرة	g=f	kind=B	nkind=measure
tablespoon	n.1	ملعقة كبيرة	pl=ملاعق كبيرة	g=f	kind=B	nkind=measure
wedge	n.1	شريحة	pl=شرائح	g=f
lemon wedge	n.1	شريحة ليمون	pl=شرائح ليمون	g=f	kind=F
filling	n.1	حشوة	pl=حشوات	g=f
vine leaves	n.1	ورق عنب	pl=ورق عنب	g=m	kind=F	plw=-
boiling water	n.1	ماء مغلي	pl=ماء مغلي	g=m	kind=B	plw=-
skim off	v.1	أزال	conj=IV-hollow	vn=إزالة	forms=skimmed off,skimmed off,skimming off,skims off
roll up	v.1	لف	conj=doubled-u	vn=لف	forms=rolled up,rolled up,rolling up,rolls up
stuck	j.1	عالق
paused	j.1	متوقف مؤقتا
sync	n.1	مزامنة	pl=مزامنة	g=f	plw=-
privacy	n.1	خصوصية	pl=خصوصية	g=f	plw=-
panel	n.1	لوحة	pl=لوحات	g=f
+	n.1	لجنة	pl=لجان	g=f
dashboard	n.1	لوحة معلومات	pl=لوحات معلومات	g=f	kind=F
metered connection	n.1	اتصال محدود	pl=اتصالات محدودة	g=m	kind=B
expert panel	n.1	لجنة خبراء	pl=لجان خبراء	g=f	kind=F
# A machine named by its work: the press that prints is المطبعة.
printing press	n.1	مطبعة	pl=مطابع	g=f
