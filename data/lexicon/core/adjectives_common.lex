# More common adjectives (inflection type regular unless given). An adjective of the
# pattern of غال, whose ي shows only before an ending, lists its forms: "feminine
# plural,feminine,masculine" (غاليات, غالية, غال).
[entries]
kind	j.1	لطيف%ألطف
nice	j.1	لطيف%ألطف
patient	j.1	صبور%أكثر صبراً	type=invariable
flat	j.1	مسطح
light	j.1	خفيف%أخف
# Of the daylight ("It is light outside.").
+	j.1	مضيء%أكثر إضاءةً	theme=W
heavy	j.1	ثقيل%أثقل
high	j.1	عاليات,عالية,عالٍ%أعلى	type=three
low	j.1	منخفض%أدنى
wide	j.1	واسع%أوسع
narrow	j.1	ضيق%أضيق
deep	j.1	عميق%أعمق
thick	j.1	سميك%أسمك
thin	j.1	رقيق%أرق	f5=5
+	j.1	نحيف%أنحف	f5=4
clear	j.1	واضح%أوضح	label=verb
dark	j.1	مظلم%أكثر ظلاماً	theme=W
+	j.1	داكن%أدكن
bright	j.1	ساطع%أسطع
+	j.1	مشرق%أكثر إشراقاً	theme=W
quiet	j.1	هادئ%أهدأ
calm	j.1	هادئ%أهدأ
loud	j.1	عاليات,عالية,عالٍ%أعلى	type=three
warm	j.1	دافئ%أدفأ	f5=5	theme=W
+	j.1	ودود%أكثر وداً	f5=4
cool	j.1	بارد%أبرد	theme=W
dry	j.1	جاف%أكثر جفافاً	theme=W
wet	j.1	مبلل%أكثر بللاً
+	j.1	ممطر	theme=W
sweet	j.1	حلو%أحلى	f5=5
+	j.1	لطيف%ألطف	f5=4
bitter	j.1	مر%أمر
fresh	j.1	طازج%أكثر طزاجةً
ripe	j.1	ناضج
hungry	j.1	جائع%أكثر جوعاً
thirsty	j.1	عطشان%أكثر عطشاً	type=invariable
tired	j.1	متعب%أكثر تعباً
sick	j.1	مريض
ill	j.1	مريض
healthy	j.1	صحي%أكثر صحةً
alive	j.1	حي
dead	j.1	ميت
busy	j.1	مشغول%أكثر انشغالاً
ready	j.1	جاهز%أكثر استعداداً
angry	j.1	غاضب%أكثر غضباً
afraid	j.1	خائف
brave	j.1	شجاع%أشجع
proud	j.1	فخور%أكثر فخراً	type=invariable
clever	j.1	ذكي%أذكى
intelligent	j.1	ذكي%أذكى
smart	j.1	ذكي%أذكى
stupid	j.1	غبي%أغبى
wise	j.1	حكيم%أحكم
honest	j.1	أمين%أكثر أمانةً
polite	j.1	مهذب%أكثر تهذيباً
generous	j.1	كريم%أكرم
cruel	j.1	قاسيات,قاسية,قاسٍ%أقسى	type=three
lazy	j.1	كسول%أكسل	type=invariable
active	j.1	نشيط%أنشط
# A person is serious (جاد); an illness, a problem or a mistake is grave (خطير).
serious	j.1	جاد%أكثر جديةً	f5=4
+	j.1	خطير%أخطر	f5=5
funny	j.1	مضحك%أطرف
strange	j.1	غريب%أغرب
normal	j.1	طبيعي
natural	j.1	طبيعي
usual	j.1	معتاد
common	j.1	شائع%أكثر شيوعاً
rare	j.1	نادر%أندر
special	j.1	خاص
simple	j.1	بسيط%أبسط
complex	j.1	معقد%أكثر تعقيداً
# A person is certain (متأكد); conditions or cases are certain ones (معين).
certain	j.1	متأكد%أكثر تأكداً	f5=4
+	j.1	معين	f5=5
sure	j.1	متأكد%أكثر تأكداً
safe	j.1	آمن%أكثر أماناً
dangerous	j.1	خطير%أخطر
careful	j.1	حذر%أكثر حذراً
useful	j.1	مفيد%أكثر فائدةً
expensive	j.1	غاليات,غالية,غالٍ%أغلى	type=three
cheap	j.1	رخيص%أرخص
modern	j.1	حديث%أحدث
ancient	j.1	قديم%أقدم
recent	j.1	حديث
early	j.1	مبكر%أبكر	theme=T
late	j.1	متأخر	theme=T
quick	j.1	سريع%أسرع
sudden	j.1	مفاجئ
final	j.1	نهائي
main	j.1	رئيسي
basic	j.1	أساسي
essential	j.1	أساسي
real	j.1	حقيقي
actual	j.1	فعلي
false	j.1	زائف
perfect	j.1	مثالي
excellent	j.1	ممتاز
wonderful	j.1	رائع%أروع
great	j.1	عظيم%أعظم
huge	j.1	ضخم%أضخم
little	j.1	صغير
large	j.1	كبير%أكبر
enormous	j.1	هائل
pretty	j.1	جميل%أجمل
ugly	j.1	قبيح%أقبح
dirty	j.1	متسخ%أكثر اتساخاً
soft	j.1	ناعم%أنعم
hard	j.1	صعب%أصعب	f5=2
+	j.1	صلب
+	j.1	قاسية,قاسٍ	type=two	f5=4
smooth	j.1	أملس	type=invariable
rough	j.1	خشن%أخشن
round	j.1	مستدير
straight	j.1	مستقيم
square	j.1	مربع
locked	j.1	مقفل
closed	j.1	مغلق
missing	j.1	مفقود
present	j.1	حاضر	f5=4
+	j.1	حالي	f5=5
absent	j.1	غائب
foreign	j.1	أجنبي
international	j.1	دولي
national	j.1	وطني
local	j.1	محلي
social	j.1	اجتماعي
political	j.1	سياسي
economic	j.1	اقتصادي
scientific	j.1	علمي
cultural	j.1	ثقافي
religious	j.1	ديني
military	j.1	عسكري
legal	j.1	قانوني
illegal	j.1	غير قانوني
official	j.1	رسمي
technical	j.1	تقني
digital	j.1	رقمي
personal	j.1	شخصي
human	j.1	بشري
medical	j.1	طبي
commercial	j.1	تجاري
financial	j.1	مالي
industrial	j.1	صناعي
agricultural	j.1	زراعي
educational	j.1	تعليمي
historical	j.1	تاريخي
popular	j.1	شعبي%أكثر شعبيةً
unknown	j.1	مجهول
similar	j.1	مشابه
equal	j.1	متساو
single	j.1	واحد
double	j.1	مزدوج
various	j.1	مختلف
separate	j.1	منفصل
independent	j.1	مستقل
complete	j.1	كامل
partial	j.1	جزئي
total	j.1	كلي
direct	j.1	مباشر
indirect	j.1	غير مباشر
applicable	j.1	سار
valid	j.1	صالح
# What is not valid (غير صالح: a password, a date), before what the law voids.
invalid	j.1	غير صالح
+	j.1	باطل
void	j.1	باطل
prior	j.1	سابق
previous	j.1	سابق
former	j.1	سابق
subsequent	j.1	لاحق
further	j.1	إضافي
additional	j.1	إضافي
extra	j.1	إضافي
exclusive	j.1	حصري
non-exclusive	j.1	غير حصري
# "non" before a noun: the kind that is not it (منظمة غير ربحية, رحلة دون توقف).
non-profit	j.1	غير ربحي
nonprofit	j.1	غير ربحي
not-for-profit	j.1	غير ربحي
non-stop	j.1	متواصل
non-binding	j.1	غير ملزم
worldwide	j.1	عالمي
perpetual	j.1	دائم
permanent	j.1	دائم
temporary	j.1	مؤقت
unmodified	j.1	غير معدل
executable	j.1	قابل للتنفيذ
readable	j.1	مقروء
reasonable	j.1	معقول
appropriate	j.1	مناسب
suitable	j.1	مناسب
responsible	j.1	مسؤول
liable	j.1	مسؤول
entitled	j.1	مخول
subject	j.1	خاضع
accurate	j.1	دقيق%أدق
exact	j.1	دقيق%أدق
precise	j.1	دقيق%أدق
brief	j.1	موجز%أوجز
green	j.1	خضر,خضراء,أخضر,خضر%أكثر اخضراراً	type=three
blue	j.1	زرق,زرقاء,أزرق,زرق%أكثر زرقةً	type=three
yellow	j.1	صفر,صفراء,أصفر,صفر%أكثر اصفراراً	type=three
brown	j.1	بني
grey	j.1	رمادي
gray	j.1	رمادي
pink	j.1	وردي
purple	j.1	بنفسجي
golden	j.1	ذهبي
French	j.1	فرنسي
German	j.1	ألماني
American	j.1	أمريكي
British	j.1	بريطاني
Egyptian	j.1	مصري
Chinese	j.1	صيني
Indian	j.1	هندي
European	j.1	أوروبي
Islamic	j.1	إسلامي
# The weather: after an impersonal "it" each is said of الجو (theme W).
sunny	j.1	مشمس	theme=W
cloudy	j.1	غائم	theme=W
overcast	j.1	غائم	theme=W
rainy	j.1	ممطر	theme=W
windy	j.1	عاصف	theme=W
stormy	j.1	عاصف	theme=W
foggy	j.1	ضبابي	theme=W
misty	j.1	ضبابي	theme=W
hazy	j.1	ضبابي	theme=W
humid	j.1	رطب	theme=W
freezing	j.1	قارس	theme=W
chilly	j.1	بارد%أبرد	theme=W
icy	j.1	جليدي	theme=W
snowy	j.1	مثلج	theme=W
gloomy	j.1	كئيب	theme=W
# What can be done to a thing, قابل ل and the verbal noun: قابل agrees, the noun
# after it does not (تذكرة قابلة للتحويل); with "non" or "un" غير before it.
transferable	j.1	قابلات للتحويل,قابلة للتحويل,قابل للتحويل,قابلون للتحويل	type=three
refundable	j.1	قابلات للاسترداد,قابلة للاسترداد,قابل للاسترداد,قابلون للاسترداد	type=three
reversible	j.1	قابلات للعكس,قابلة للعكس,قابل للعكس,قابلون للعكس	type=three
negotiable	j.1	قابلات للتفاوض,قابلة للتفاوض,قابل للتفاوض,قابلون للتفاوض	type=three
recyclable	j.1	قابلات لإعادة التدوير,قابلة لإعادة التدوير,قابل لإعادة التدوير,قابلون لإعادة التدوير	type=three
renewable	j.1	قابلات للتجديد,قابلة للتجديد,قابل للتجديد,قابلون للتجديد	type=three
washable	j.1	قابلات للغسل,قابلة للغسل,قابل للغسل,قابلون للغسل	type=three
