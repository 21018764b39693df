# Common nouns: singular, pl= the Arabic plural, g= the singular's gender,
# hum=yes for people. plw= gives an English plural the spelling rules miss.
# A defective noun or adjective, whose ي drops in the indefinite, is written
# with its kasratan (قاضٍ, محامٍ): the engine writes the ي wherever it comes back
# (القاضي, قاضي المدينة, قاضياً, قاضية).
[entries]
boy	n.1	ولد	pl=أولاد	g=m	hum=yes
girl	n.1	بنت	pl=بنات	g=f	hum=yes
man	n.1	رجل	pl=رجال	g=m	hum=yes	plw=men
woman	n.1	امرأة	pl=نساء	g=f	hum=yes	plw=women
child	n.1	طفل	pl=أطفال	g=m	hum=yes	plw=children
person	n.1	شخص	pl=أشخاص	g=m	hum=yes
# Counted, people are persons (ثلاثة أشخاص, عشرون شخصا, ألف شخص): the sense of
# feature 8 '1' that a number before the noun installs.
people	n.1	ناس	hum=yes	f2=1	f3=3	f8=2
+	n.1	أشخاص,شخص	hum=yes	f2=1	f3=3	g=m	f8=1
father	n.1	أبٌ	pl=آباء	g=m	hum=yes
mother	n.1	أم	pl=أمهات	g=f	hum=yes
brother	n.1	أخ	pl=إخوة	g=m	hum=yes
sister	n.1	أخت	pl=أخوات	g=f	hum=yes
son	n.1	ابن	pl=أبناء	g=m	hum=yes
daughter	n.1	ابنة	pl=بنات	g=f	hum=yes
friend	n.1	صديق	pl=أصدقاء	g=m	hum=yes
teacher	n.1	معلم	pl=معلمون	g=m	hum=yes
student	n.1	طالب	pl=طلاب	g=m	hum=yes
doctor	n.1	طبيب	pl=أطباء	g=m	hum=yes
engineer	n.1	مهندس	pl=مهندسون	g=m	hum=yes
worker	n.1	عامل	pl=عمال	g=m	hum=yes
player	n.1	لاعب	pl=لاعبون	g=m	hum=yes
writer	n.1	كاتب	pl=كتاب	g=m	hum=yes
king	n.1	ملك	pl=ملوك	g=m	hum=yes
minister	n.1	وزير	pl=وزراء	g=m	hum=yes
president	n.1	رئيس	pl=رؤساء	g=m	hum=yes
guest	n.1	ضيف	pl=ضيوف	g=m	hum=yes
neighbour	n.1	جار	pl=جيران	g=m	hum=yes
neighbor	n.1	جار	pl=جيران	g=m	hum=yes
family	n.1	عائلة	pl=عائلات	g=f
book	n.1	كتاب	pl=كتب	g=m
+	n.1	دفتر	pl=دفاتر	g=m
story	n.1	قصة	pl=قصص	g=f
letter	n.1	رسالة	pl=رسائل	g=f
+	n.1	حرف	pl=حروف	g=m
apple	n.1	تفاحة	pl=تفاحات	g=f
house	n.1	بيت	pl=بيوت	g=m
home	n.1	منزل	pl=منازل	g=m
school	n.1	مدرسة	pl=مدارس	g=f
university	n.1	جامعة	pl=جامعات	g=f
city	n.1	مدينة	pl=مدن	g=f
village	n.1	قرية	pl=قرى	g=f
country	n.1	بلد	pl=بلاد	g=m
street	n.1	شارع	pl=شوارع	g=m
road	n.1	طريق	pl=طرق	g=m
water	n.1	ماء	pl=مياه	g=m
car	n.1	سيارة	pl=سيارات	g=f
door	n.1	باب	pl=أبواب	g=m
window	n.1	نافذة	pl=نوافذ	g=f
room	n.1	غرفة	pl=غرف	g=f
garden	n.1	حديقة	pl=حدائق	g=f
chair	n.1	كرسي	pl=كراسي	g=m
table	n.1	طاولة	pl=طاولات	g=f
+	n.1	جدول	pl=جداول	g=m
bed	n.1	سرير	pl=أسرة	g=m
pen	n.1	قلم	pl=أقلام	g=m
paper	n.1	ورقة	pl=أوراق	g=f
page	n.1	صفحة	pl=صفحات	g=f
word	n.1	كلمة	pl=كلمات	g=f
sentence	n.1	جملة	pl=جمل	g=f
language	n.1	لغة	pl=لغات	g=f
question	n.1	سؤال	pl=أسئلة	g=m
answer	n.1	جواب	pl=أجوبة	g=m
name	n.1	اسم	pl=أسماء	g=m
day	n.1	يوم	pl=أيام	g=m	nkind=length	theme=W
night	n.1	ليلة	pl=ليالٍ	g=f	nkind=adverbial	theme=W
morning	n.1	صباح	pl=صباحات	g=m	nkind=adverbial	theme=W
evening	n.1	مساء	pl=أمسيات	g=m	nkind=adverbial	theme=W
month	n.1	شهر	pl=شهور	g=m	nkind=length
year	n.1	سنة	pl=سنوات	g=f	nkind=length
minute	n.1	دقيقة	pl=دقائق	g=f	nkind=length
# A number or an ordinal counts occurrences (خمس مرات, المرة الأولى), not
# lengths of time.
time	n.1	وقت	pl=أوقات	g=m	nkind=length
+	n.1	مرة	pl=مرات	g=f	theme=O
lunchtime	n.1	وقت الغداء	pl=أوقات الغداء	g=m	kind=1	nkind=adverbial
dinnertime	n.1	وقت العشاء	pl=أوقات العشاء	g=m	kind=1	nkind=adverbial
bedtime	n.1	وقت النوم	pl=أوقات النوم	g=m	kind=1	nkind=adverbial
sunrise	n.1	شروق	pl=شروق	g=m	plw=-	nkind=adverbial
sunset	n.1	غروب	pl=غروب	g=m	plw=-	nkind=adverbial
midday	n.1	منتصف النهار	pl=منتصف النهار	g=m	plw=-	kind=1	nkind=adverbial
daytime	n.1	نهار	pl=نهار	g=m	plw=-	nkind=adverbial
work	n.1	عمل	pl=أعمال	g=m
+	n.1	مصنف	pl=مصنفات	g=m
job	n.1	وظيفة	pl=وظائف	g=f
office	n.1	مكتب	pl=مكاتب	g=m
+	n.1	منصب	pl=مناصب	g=m
company	n.1	شركة	pl=شركات	g=f
market	n.1	سوق	pl=أسواق	g=m
shop	n.1	متجر	pl=متاجر	g=m
money	n.1	مال	pl=أموال	g=m
price	n.1	سعر	pl=أسعار	g=m
food	n.1	طعام	pl=أطعمة	g=m
bread	n.1	خبز	pl=أخباز	g=m
meat	n.1	لحم	pl=لحوم	g=m
fruit	n.1	فاكهة	pl=فواكه	g=f
tea	n.1	شاي	pl=شاي	g=m	plw=-
coffee	n.1	قهوة	pl=قهوة	g=f	plw=-
milk	n.1	حليب	pl=حليب	g=m	plw=-
tree	n.1	شجرة	pl=أشجار	g=f
flower	n.1	زهرة	pl=أزهار	g=f
sea	n.1	بحر	pl=بحار	g=m
river	n.1	نهر	pl=أنهار	g=m
mountain	n.1	جبل	pl=جبال	g=m
sun	n.1	شمس	pl=شموس	g=f	theme=W
moon	n.1	قمر	pl=أقمار	g=m
sky	n.1	سماء	pl=سماوات	g=f
world	n.1	عالم	pl=عوالم	g=m
earth	n.1	أرض	pl=أراضٍ	g=f
animal	n.1	حيوان	pl=حيوانات	g=m
dog	n.1	كلب	pl=كلاب	g=m
cat	n.1	قطة	pl=قطط	g=f
bird	n.1	طائر	pl=طيور	g=m
horse	n.1	حصان	pl=أحصنة	g=m
fish	n.1	سمكة	pl=أسماك	g=f	plw=fish
head	n.1	رأس	pl=رؤوس	g=m
+	n.1	رئيس	pl=رؤساء	g=m	hum=yes
hand	n.1	يد	pl=أيدٍ	g=f
eye	n.1	عين	pl=عيون	g=f
heart	n.1	قلب	pl=قلوب	g=m
train	n.1	قطار	pl=قطارات	g=m
plane	n.1	طائرة	pl=طائرات	g=f
ship	n.1	سفينة	pl=سفن	g=f
ticket	n.1	تذكرة	pl=تذاكر	g=f
trip	n.1	رحلة	pl=رحلات	g=f
airport	n.1	مطار	pl=مطارات	g=m
hospital	n.1	مستشفى	pl=مستشفيات	g=m
mosque	n.1	مسجد	pl=مساجد	g=m
library	n.1	مكتبة	pl=مكتبات	g=f
lesson	n.1	درس	pl=دروس	g=m
class	n.1	صف	pl=صفوف	g=m
+	n.1	حصة	pl=حصص	g=f
test	n.1	اختبار	pl=اختبارات	g=m
game	n.1	لعبة	pl=ألعاب	g=f
ball	n.1	كرة	pl=كرات	g=f
picture	n.1	صورة	pl=صور	g=f
film	n.1	فيلم	pl=أفلام	g=m
song	n.1	أغنية	pl=أغانٍ	g=f
music	n.1	موسيقى	pl=موسيقى	g=f	plw=-
newspaper	n.1	صحيفة	pl=صحف	g=f
news	n.1	خبر	pl=أخبار	g=m	plw=-
idea	n.1	فكرة	pl=أفكار	g=f
problem	n.1	مشكلة	pl=مشاكل	g=f
thing	n.1	شيء	pl=أشياء	g=m
part	n.1	جزء	pl=أجزاء	g=m
place	n.1	مكان	pl=أماكن	g=m
number	n.1	رقم	pl=أرقام	g=m
+	n.1	عدد	pl=أعداد	g=m	before=of
way	n.1	طريقة	pl=طرق	g=f
+	n.1	طريق	pl=طرق	g=m
life	n.1	حياة	pl=حيوات	g=f	plw=lives
end	n.1	نهاية	pl=نهايات	g=f
history	n.1	تاريخ	pl=تواريخ	g=m
war	n.1	حرب	pl=حروب	g=f
peace	n.1	سلام	pl=سلام	g=m	plw=-
state	n.1	دولة	pl=دول	g=f
government	n.1	حكومة	pl=حكومات	g=f
law	n.1	قانون	pl=قوانين	g=m
right	n.1	حق	pl=حقوق	g=m
license	n.1	رخصة	pl=رخص	g=f
licence	n.1	رخصة	pl=رخص	g=f
program	n.1	برنامج	pl=برامج	g=m
programme	n.1	برنامج	pl=برامج	g=m
software	n.1	برمجيات	pl=برمجيات	g=f	plw=-
code	n.1	رمز	pl=رموز	g=m
copy	n.1	نسخة	pl=نسخ	g=f	label=verb
file	n.1	ملف	pl=ملفات	g=m	label=noun
source	n.1	مصدر	pl=مصادر	g=m
version	n.1	إصدار	pl=إصدارات	g=m
term	n.1	شرط	pl=شروط	g=m
condition	n.1	شرط	pl=شروط	g=m
notice	n.1	إشعار	pl=إشعارات	g=m
warranty	n.1	ضمان	pl=ضمانات	g=m
author	n.1	مؤلف	pl=مؤلفون	g=m	hum=yes
user	n.1	مستخدم	pl=مستخدمون	g=m	hum=yes
holder	n.1	صاحب	pl=أصحاب	g=m	hum=yes
party	n.1	حفلة	pl=حفلات	g=f
+	n.1	طرف	pl=أطراف	g=m	hum=yes
+	n.1	حزب	pl=أحزاب	g=m
computer	n.1	حاسوب	pl=حواسيب	g=m
phone	n.1	هاتف	pl=هواتف	g=m
box	n.1	صندوق	pl=صناديق	g=m	nkind=measure
bag	n.1	حقيبة	pl=حقائب	g=f	nkind=measure
key	n.1	مفتاح	pl=مفاتيح	g=m
knife	n.1	سكين	pl=سكاكين	g=f	plw=knives
leaf	n.1	ورقة	pl=أوراق	g=f	plw=leaves
wish	n.1	أمنية	pl=أمنيات	g=f
hero	n.1	بطل	pl=أبطال	g=m	hum=yes	plw=heroes
case	n.1	حالة	pl=حالات	g=f
use	n.1	استخدام	pl=استخدامات	g=m	label=verb
database	n.1	قاعدة بيانات	pl=قواعد بيانات	g=f	kind=F
foot	n.1	قدم	pl=أقدام	g=f	plw=feet
tooth	n.1	سن	pl=أسنان	g=f	plw=teeth
mouse	n.1	فأر	pl=فئران	g=m	plw=mice
wife	n.1	زوجة	pl=زوجات	g=f	hum=yes	plw=wives
husband	n.1	زوج	pl=أزواج	g=m	hum=yes
# Nouns frequent in licence texts.
# A document is a paper or a file of words (مستند, the catalogues' word and a
# translator's for both), before a record of proof (وثيقة).
document	n.1	مستند	pl=مستندات	g=m	label=noun
+	n.1	وثيقة	pl=وثائق	g=f
copyright	n.1	حق المؤلف	pl=حقوق المؤلف	g=m	kind=5
section	n.1	قسم	pl=أقسام	g=m
form	n.1	شكل	pl=أشكال	g=m
+	n.1	استمارة	pl=استمارات	g=f
patent	n.1	براءة اختراع	pl=براءات اختراع	g=f	kind=F
object	n.1	كائن	pl=كائنات	g=m
title	n.1	عنوان	pl=عناوين	g=m
purpose	n.1	غرض	pl=أغراض	g=m
charge	n.1	رسم	pl=رسوم	g=m
+	n.1	تهمة	pl=تهم	g=f
offer	n.1	عرض	pl=عروض	g=m
package	n.1	حزمة	pl=حزم	g=f
fee	n.1	رسم	pl=رسوم	g=m
control	n.1	تحكم	pl=تحكم	g=m	plw=-
subject	n.1	موضوع	pl=مواضيع	g=m
+	n.1	مادة	pl=مواد	g=f
list	n.1	قائمة	pl=قوائم	g=f	label=noun
portion	n.1	جزء	pl=أجزاء	g=m
network	n.1	شبكة	pl=شبكات	g=f
access	n.1	وصول	pl=وصول	g=m	plw=-
machine	n.1	آلة	pl=آلات	g=f
cause	n.1	سبب	pl=أسباب	g=m
cover	n.1	غلاف	pl=أغلفة	g=m
show	n.1	عرض	pl=عروض	g=m	label=verb
material	n.1	مادة	pl=مواد	g=f
medium	n.1	وسيط	pl=وسائط	g=m	plw=media
modification	n.1	تعديل	pl=تعديلات	g=m
recipient	n.1	مستلم	pl=مستلمون	g=m	hum=yes
claim	n.1	مطالبة	pl=مطالبات	g=f
text	n.1	نص	pl=نصوص	g=m
