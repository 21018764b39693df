# The terms of software: the words and two- and three-word terms that recur in
# at least three different interface strings of the catalogues, in the
# rendering the catalogues give them most (data/lexicon/software_terms.py
# counts them into software_terms.tsv; each was checked by hand before it came
# here, and the words the general entries already render as the catalogues do
# are left to them). A term counts with its plural and its other spellings
# ("error bars", "check box" for "checkbox"). Words of general use keep their
# everyday sense first.
# The question of a prompt, whose clause has no "that": the clause is what
# the reader is sure of (هل أنت متأكد أنك تريد الحذف؟).
[bit]
are you sure you	are you sure that you
[entries]
# Parts of the screen and of a window.
widget	n.1	ودجة	pl=ودجات	g=f
cursor	n.1	مؤشر	pl=مؤشرات	g=m
tab	n.1	لسان	pl=ألسنة	g=m
header	n.1	ترويسة	pl=ترويسات	g=f
tooltip	n.1	تلميحة	pl=تلميحات	g=f
expander	n.1	موسع	pl=موسعات	g=m
sidebar	n.1	شريط جانبي	pl=أشرطة جانبية	g=m	kind=B
side panel	n.1	لوحة جانبية	pl=لوحات جانبية	g=f	kind=B
toggle button	n.1	زر تبديل	pl=أزرار تبديل	g=m	kind=F
menubar	n.1	شريط قوائم	pl=أشرطة قوائم	g=m	kind=F
menu bar	n.1	شريط قوائم	pl=أشرطة قوائم	g=m	kind=F
# A form with fields is one to fill in (استمارة), not a shape: "a field in the
# form" takes the senses of "form field".
form field	n.1	حقل استمارة	pl=حقول استمارة	g=m	kind=F
scrollbar	n.1	شريط تمرير	pl=أشرطة تمرير	g=m	kind=F
scroll bar	n.1	شريط تمرير	pl=أشرطة تمرير	g=m	kind=F
statusbar	n.1	شريط حالة	pl=أشرطة حالة	g=m	kind=F
status bar	n.1	شريط حالة	pl=أشرطة حالة	g=m	kind=F
progress bar	n.1	شريط تقدم	pl=أشرطة تقدم	g=m	kind=F
menu item	n.1	عنصر قائمة	pl=عناصر قائمة	g=m	kind=F
checkbox	n.1	مربع اختيار	pl=مربعات اختيار	g=m	kind=F
check box	n.1	مربع اختيار	pl=مربعات اختيار	g=m	kind=F
dialog box	n.1	مربع حوار	pl=مربعات حوار	g=m	kind=F
text box	n.1	مربع نص	pl=مربعات نص	g=m	kind=F
combo box	n.1	مربع مركب	pl=مربعات مركبة	g=m	kind=B
tree view	n.1	عرض شجري	pl=عروض شجرية	g=m	kind=B
viewport	n.1	منفذ عرض	pl=منافذ عرض	g=m	kind=F
popup	j.1	منبثق
popup	n.1	نافذة منبثقة	pl=نوافذ منبثقة	g=f	kind=B
dropdown	j.1	منسدل
screenshot	n.1	لقطة شاشة	pl=لقطات شاشة	g=f	kind=F
print preview	n.1	معاينة طباعة	pl=معاينات طباعة	g=f	kind=F
page setup	n.1	إعداد صفحة	pl=إعدادات صفحة	g=m	kind=F
setup	n.1	إعداد	pl=إعدادات	g=m
fullscreen	n.1	ملء الشاشة	pl=ملء الشاشة	g=m	kind=1	plw=-
full screen	n.1	ملء الشاشة	pl=ملء الشاشة	g=m	kind=1	plw=-
console	n.1	كونسول	pl=كونسولات	g=m
# Text and its layout.
spacing	n.1	تباعد	pl=تباعد	g=m
char	n.1	محرف	pl=محارف	g=m
para	n.1	فقرة	pl=فقرات	g=f
footnote	n.1	حاشية	pl=حواشٍ	g=f
endnote	n.1	حاشية ختامية	pl=حواش ختامية	g=f	kind=B
hyperlink	n.1	رابط تشعبي	pl=روابط تشعبية	g=m	kind=B
autotext	n.1	نص تلقائي	pl=نصوص تلقائية	g=m	kind=B
overline	n.1	خط علوي	pl=خطوط علوية	g=m	kind=B
underline	n.1	تسطير	pl=تسطير	g=m
underline	v.1	سطر	conj=II	vn=تسطير	pp=مسطر
strikethrough	n.1	شطب	pl=شطب	g=m
newline	n.1	سطر جديد	pl=أسطر جديدة	g=m	kind=B
whitespace	n.1	مسافة بيضاء	pl=مسافات بيضاء	g=f	kind=B
backslash	n.1	شرطة خلفية	pl=شرطات خلفية	g=f	kind=B
backspace	n.1	مسافة للخلف	pl=مسافة للخلف	g=f	plw=-
caps lock	n.1	قفل الحروف الكبيرة	pl=قفل الحروف الكبيرة	g=m	kind=1	plw=-
page break	n.1	فاصل صفحات	pl=فواصل صفحات	g=m	kind=F
font family	n.1	عائلة خطوط	pl=عائلات خطوط	g=f	kind=F
charset	n.1	طقم محارف	pl=أطقم محارف	g=m	kind=F
keyword	n.1	كلمة مفتاحية	pl=كلمات مفتاحية	g=f	kind=B
wildcard	n.1	حرف بدل	pl=أحرف بدل	g=m	kind=F
delimiter	n.1	محدد	pl=محددات	g=m
callout	n.1	تعليق تفسيري	pl=تعليقات تفسيرية	g=m	kind=B
stylesheet	n.1	ورقة أنماط	pl=أوراق أنماط	g=f	kind=F
style sheet	n.1	ورقة أنماط	pl=أوراق أنماط	g=f	kind=F
Unicode	n.1	يونيكود	pl=يونيكود	g=m	kind=1	plw=-
# Files, programs and data.
# What is done over the network is done through the internet (عبر الإنترنت); a
# shop or a service on it is an electronic one (متجر إلكتروني).
online	r.1	عبر الإنترنت
online	j.1	إلكتروني
default	j.1	مبدئي
default	n.1	قيمة مبدئية	pl=قيم مبدئية	g=f	kind=B
configuration	n.1	إعداد	pl=إعدادات	g=m
timeout	n.1	مهلة	pl=مهل	g=f
macro	n.1	ماكرو	pl=ماكروهات	g=m
browser	n.1	متصفح	pl=متصفحات	g=m
plugin	n.1	ملحق	pl=ملحقات	g=m
plug-in	n.1	ملحق	pl=ملحقات	g=m
installer	n.1	مثبت	pl=مثبتات	g=m
metadata	n.1	بيانات وصفية	pl=بيانات وصفية	g=f	kind=B	plw=-
metafile	n.1	ملف تعريف	pl=ملفات تعريف	g=m	kind=F
namespace	n.1	نطاق أسماء	pl=نطاقات أسماء	g=m	kind=F
breakpoint	n.1	نقطة توقف	pl=نقاط توقف	g=f	kind=F
symlink	n.1	وصلة رمزية	pl=وصلات رمزية	g=f	kind=B
colormap	n.1	مخطط ألوان	pl=مخططات ألوان	g=m	kind=F
superset	n.1	مجموعة فائقة	pl=مجموعات فائقة	g=f	kind=B
startup	n.1	بدء تشغيل	pl=بدء تشغيل	g=m	kind=F	plw=-
autosave	n.1	حفظ آلي	pl=حفظ آلي	g=m	kind=B	plw=-
login	n.1	تسجيل دخول	pl=تسجيل دخول	g=m	kind=F	plw=-
millisecond	n.1	ميلي ثانية	pl=ميلي ثانية	g=f	kind=1
address book	n.1	دفتر عناوين	pl=دفاتر عناوين	g=m	kind=F
pivot table	n.1	جدول محوري	pl=جداول محورية	g=m	kind=B
mail merge	n.1	دمج المراسلات	pl=دمج المراسلات	g=m	kind=1	plw=-
error bar	n.1	شريط خطأ	pl=أشرطة خطأ	g=m	kind=F
column header	n.1	ترويسة عمود	pl=ترويسات أعمدة	g=f	kind=F
start date	n.1	تاريخ بدء	pl=تواريخ بدء	g=m	kind=F
end date	n.1	تاريخ انتهاء	pl=تواريخ انتهاء	g=m	kind=F
master password	n.1	كلمة المرور الرئيسية	pl=كلمات المرور الرئيسية	g=f	kind=1
complex number	n.1	عدد مركب	pl=أعداد مركبة	g=m	kind=B
raw image	n.1	صورة خام	pl=صور خام	g=f	kind=B
light source	n.1	مصدر ضوء	pl=مصادر ضوء	g=m	kind=F
right margin	n.1	هامش أيمن	pl=هوامش يمنى	g=m	kind=B
left margin	n.1	هامش أيسر	pl=هوامش يسرى	g=m	kind=B
x axis	n.1	محور سيني	pl=محاور سينية	g=m	kind=B
y axis	n.1	محور صادي	pl=محاور صادية	g=m	kind=B
web	n.1	وب	pl=وب	g=m	plw=-
euro	n.1	يورو	pl=يورو	g=m	nkind=money
European	j.1	أوروبي
# What a user does to them.
eject	v.1	أخرج	conj=IV	vn=إخراج
navigate	v.1	تنقل	conj=V	vn=تنقل
overwrite	v.1	كتب فوق	kind=6	conj=a-u	vn=كتابة	forms=overwrote,overwritten
override	v.1	تجاوز	conj=VI	vn=تجاوز	forms=overrode,overridden
revert	v.1	استعاد	conj=X-hollow	vn=استعادة
editable	j.1	قابلة للتحرير,قابلة للتحرير,قابل للتحرير,قابلون للتحرير	type=three
clickable	j.1	قابلة للنقر,قابلة للنقر,قابل للنقر,قابلون للنقر	type=three
selectable	j.1	قابلة للتحديد,قابلة للتحديد,قابل للتحديد,قابلون للتحديد	type=three
# Signing on to an account, and copies kept against loss.
log on	v.1	سجل الدخول	conj=II	vn=تسجيل	forms=logged on,logged on,logging on,logs on
back up	v.1	نسخ احتياطيا	conj=a-a	vn=نسخ	forms=backed up,backed up,backing up,backs up
# Networks, sizes and calls.
Wi-Fi	n.1	واي فاي	pl=واي فاي	g=m	kind=1	plw=-
wifi	n.1	واي فاي	pl=واي فاي	g=m	kind=1	plw=-
GB	n.1	غيغابايت	pl=غيغابايت	g=m	plw=-
KB	n.1	كيلوبايت	pl=كيلوبايت	g=m	plw=-
TB	n.1	تيرابايت	pl=تيرابايت	g=m	plw=-
disk space	n.1	مساحة قرص	pl=مساحات قرص	g=f	kind=F
storage space	n.1	مساحة تخزين	pl=مساحات تخزين	g=f	kind=F
video call	n.1	مكالمة فيديو	pl=مكالمات فيديو	g=f	kind=F
phone call	n.1	مكالمة هاتفية	pl=مكالمات هاتفية	g=f	kind=B
free trial	n.1	فترة تجريبية مجانية	pl=فترات تجريبية مجانية	g=f	kind=3
# A device's driver is the program that runs it (برنامج تشغيل), where a car's
# driver drives.
device driver	n.1	برنامج تشغيل جهاز	pl=برامج تشغيل جهاز	g=m	kind=F
printer driver	n.1	برنامج تشغيل طابعة	pl=برامج تشغيل طابعة	g=m	kind=F
# A pane of a window is a panel of it (لوح المعاينة), the catalogues' word,
# before one of glass.
pane	n.1	لوح	pl=ألواح	g=m
+	n.1	لوح زجاج	pl=ألواح زجاج	g=m	kind=F
# The sides and edges of a page or a screen: right and left are directions
# there (الهامش الأيمن), not what is correct.
right margin	n.1	هامش أيمن	pl=هوامش يمنى	g=m	kind=B
left margin	n.1	هامش أيسر	pl=هوامش يسرى	g=m	kind=B
right corner	n.1	زاوية يمنى	pl=زوايا يمنى	g=f	kind=B
left corner	n.1	زاوية يسرى	pl=زوايا يسرى	g=f	kind=B
right edge	n.1	حافة يمنى	pl=حواف يمنى	g=f	kind=B
left edge	n.1	حافة يسرى	pl=حواف يسرى	g=f	kind=B
right column	n.1	عمود أيمن	pl=أعمدة يمنى	g=m	kind=B
left column	n.1	عمود أيسر	pl=أعمدة يسرى	g=m	kind=B
right pane	n.1	لوح أيمن	pl=ألواح يمنى	g=m	kind=B
left pane	n.1	لوح أيسر	pl=ألواح يسرى	g=m	kind=B
right-click	v.1	نقر بالزر الأيمن	trans=2	conj=a-u	vn=نقر	forms=right-clicked,right-clicked,right-clicking,right-clicks
+	v.1	نقر بالزر الأيمن على	kind=6	trans=1	conj=a-u	vn=نقر
# Clicking twice in quick succession: انقر نقرا مزدوجا على, the click itself
# نقر مزدوج; never a verb "double" before a verb "click".
double-click	v.1	نقر نقرا مزدوجا	trans=2	conj=a-u	vn=نقر مزدوج	forms=double-clicked,double-clicked,double-clicking,double-clicks
+	v.1	نقر نقرا مزدوجا على	kind=6	trans=1	conj=a-u	vn=نقر مزدوج
double-click	n.1	نقر مزدوج	pl=نقرات مزدوجة	g=m	kind=B
double click	n.1	نقر مزدوج	pl=نقرات مزدوجة	g=m	kind=B
# A page's footer, a text's alignment and a program's input.
footer	n.1	تذييل	pl=تذييلات	g=m
alignment	n.1	محاذاة	pl=محاذاة	g=f
input	n.1	إدخال	pl=إدخالات	g=m
+	n.1	مساهمة	pl=مساهمات	g=f
file path	n.1	مسار ملف	pl=مسارات ملفات	g=m	kind=F
search path	n.1	مسار بحث	pl=مسارات بحث	g=m	kind=F
# A template is a pattern a document is made from (قالب).
template	n.1	قالب	pl=قوالب	g=m
# The parts of a table of data (جدول), not of one to sit at.
table row	n.1	صف جدول	pl=صفوف جدول	g=m	kind=F
table column	n.1	عمود جدول	pl=أعمدة جدول	g=m	kind=F
table cell	n.1	خلية جدول	pl=خلايا جدول	g=f	kind=F
table name	n.1	اسم جدول	pl=أسماء جداول	g=m	kind=F
table style	n.1	طراز جدول	pl=طرز جداول	g=m	kind=F
style name	n.1	اسم طراز	pl=أسماء طرز	g=m	kind=F
image format	n.1	صيغة صور	pl=صيغ صور	g=f	kind=F
table formula	n.1	صيغة جدول	pl=صيغ جداول	g=f	kind=F
# Where the files of a disk are kept and named, and a list of where mail goes.
file system	n.1	نظام ملفات	pl=أنظمة ملفات	g=m	kind=F
filesystem	n.1	نظام ملفات	pl=أنظمة ملفات	g=m	kind=F
address list	n.1	قائمة عناوين	pl=قوائم عناوين	g=f	kind=F
replacement table	n.1	جدول استبدال	pl=جداول استبدال	g=m	kind=F
source table	n.1	جدول مصدر	pl=جداول مصدر	g=m	kind=F
data table	n.1	جدول بيانات	pl=جداول بيانات	g=m	kind=F
source table	n.1	جدول مصدر	pl=جداول مصدر	g=m	kind=F
# A setting the user makes for himself is a custom one (مخصص) before its
# noun; a custom of a people is عادة.
custom	j.1	مخصص
# Sound as a program records and plays it.
audio	n.1	صوت	pl=أصوات	g=m
# Where deleted files wait to be removed for good.
trash	n.1	مهملات	pl=مهملات	g=f	plw=-
# Languages, as the keyboard layouts and the language lists of the
# catalogues name them: a noun that holds its article, feminine like the
# others (الروسية, "Russian (phonetic)" الروسية (صوتي)); before a noun the
# adjective of the same word stays (لوحة مفاتيح روسية). Each is held by at
# least three strings of the catalogues.
# The regions that name the Latin character sets hold their article too.
Western Europe	n.1	أوروبا الغربية	pl=أوروبا الغربية	g=f	kind=1	plw=-
Eastern Europe	n.1	أوروبا الشرقية	pl=أوروبا الشرقية	g=f	kind=1	plw=-
Russian	n.1	الروسية	pl=الروسية	g=f	kind=1	plw=-
Russian	j.1	روسي
German	n.1	الألمانية	pl=الألمانية	g=f	kind=1	plw=-
Hungarian	n.1	المجرية	pl=المجرية	g=f	kind=1	plw=-
Hungarian	j.1	مجري
Latvian	n.1	اللاتفية	pl=اللاتفية	g=f	kind=1	plw=-
Latvian	j.1	لاتفي
Portuguese	n.1	البرتغالية	pl=البرتغالية	g=f	kind=1	plw=-
Portuguese	j.1	برتغالي
Kurdish	n.1	الكردية	pl=الكردية	g=f	kind=1	plw=-
Kurdish	j.1	كردي
Czech	n.1	التشيكية	pl=التشيكية	g=f	kind=1	plw=-
Czech	j.1	تشيكي
Ukrainian	n.1	الأوكرانية	pl=الأوكرانية	g=f	kind=1	plw=-
Ukrainian	j.1	أوكراني
Swedish	n.1	السويدية	pl=السويدية	g=f	kind=1	plw=-
Swedish	j.1	سويدي
Serbian	n.1	الصربية	pl=الصربية	g=f	kind=1	plw=-
Serbian	j.1	صربي
Italian	n.1	الإيطالية	pl=الإيطالية	g=f	kind=1	plw=-
Urdu	n.1	الأردية	pl=الأردية	g=f	kind=1	plw=-
Urdu	j.1	أردي
Lithuanian	n.1	الليتوانية	pl=الليتوانية	g=f	kind=1	plw=-
Lithuanian	j.1	ليتواني
Japanese	n.1	اليابانية	pl=اليابانية	g=f	kind=1	plw=-
Tamil	n.1	التاميلية	pl=التاميلية	g=f	kind=1	plw=-
Tamil	j.1	تاميلي
Norwegian	n.1	النرويجية	pl=النرويجية	g=f	kind=1	plw=-
Norwegian	j.1	نرويجي
Mongolian	n.1	المنغولية	pl=المنغولية	g=f	kind=1	plw=-
Mongolian	j.1	منغولي
Finnish	n.1	الفنلندية	pl=الفنلندية	g=f	kind=1	plw=-
Finnish	j.1	فنلندي
Romanian	n.1	الرومانية	pl=الرومانية	g=f	kind=1	plw=-
Romanian	j.1	روماني
Greek	n.1	اليونانية	pl=اليونانية	g=f	kind=1	plw=-
Greek	j.1	يوناني
Turkish	n.1	التركية	pl=التركية	g=f	kind=1	plw=-
Turkish	j.1	تركي
Chinese	n.1	الصينية	pl=الصينية	g=f	kind=1	plw=-
Korean	n.1	الكورية	pl=الكورية	g=f	kind=1	plw=-
Korean	j.1	كوري
Dutch	n.1	الهولندية	pl=الهولندية	g=f	kind=1	plw=-
Dutch	j.1	هولندي
Danish	n.1	الدنماركية	pl=الدنماركية	g=f	kind=1	plw=-
Danish	j.1	دنماركي
Hebrew	n.1	العبرية	pl=العبرية	g=f	kind=1	plw=-
Hebrew	j.1	عبري
Persian	n.1	الفارسية	pl=الفارسية	g=f	kind=1	plw=-
Persian	j.1	فارسي
Hindi	n.1	الهندية	pl=الهندية	g=f	kind=1	plw=-
Hindi	j.1	هندي
Bulgarian	n.1	البلغارية	pl=البلغارية	g=f	kind=1	plw=-
Bulgarian	j.1	بلغاري
Croatian	n.1	الكرواتية	pl=الكرواتية	g=f	kind=1	plw=-
Croatian	j.1	كرواتي
Slovak	n.1	السلوفاكية	pl=السلوفاكية	g=f	kind=1	plw=-
Slovak	j.1	سلوفاكي
Slovenian	n.1	السلوفينية	pl=السلوفينية	g=f	kind=1	plw=-
Slovenian	j.1	سلوفيني
Estonian	n.1	الإستونية	pl=الإستونية	g=f	kind=1	plw=-
Estonian	j.1	إستوني
Icelandic	n.1	الآيسلندية	pl=الآيسلندية	g=f	kind=1	plw=-
Icelandic	j.1	آيسلندي
Georgian	n.1	الجورجية	pl=الجورجية	g=f	kind=1	plw=-
Georgian	j.1	جورجي
Armenian	n.1	الأرمنية	pl=الأرمنية	g=f	kind=1	plw=-
Armenian	j.1	أرمني
Thai	n.1	التايلندية	pl=التايلندية	g=f	kind=1	plw=-
Thai	j.1	تايلندي
Vietnamese	n.1	الفيتنامية	pl=الفيتنامية	g=f	kind=1	plw=-
Vietnamese	j.1	فيتنامي
Indonesian	n.1	الإندونيسية	pl=الإندونيسية	g=f	kind=1	plw=-
Indonesian	j.1	إندونيسي
Bengali	n.1	البنغالية	pl=البنغالية	g=f	kind=1	plw=-
Bengali	j.1	بنغالي
Bangla	n.1	البنغالية	pl=البنغالية	g=f	kind=1	plw=-
Bangla	j.1	بنغالي
Punjabi	n.1	البنجابية	pl=البنجابية	g=f	kind=1	plw=-
Punjabi	j.1	بنجابي
Nepali	n.1	النيبالية	pl=النيبالية	g=f	kind=1	plw=-
Nepali	j.1	نيبالي
Tibetan	n.1	التبتية	pl=التبتية	g=f	kind=1	plw=-
Tibetan	j.1	تبتي
Uzbek	n.1	الأوزبكية	pl=الأوزبكية	g=f	kind=1	plw=-
Uzbek	j.1	أوزبكي
Kazakh	n.1	الكازاخية	pl=الكازاخية	g=f	kind=1	plw=-
Kazakh	j.1	كازاخي
Tatar	n.1	التتارية	pl=التتارية	g=f	kind=1	plw=-
Tatar	j.1	تتاري
Belarusian	n.1	البيلاروسية	pl=البيلاروسية	g=f	kind=1	plw=-
Belarusian	j.1	بيلاروسي
Albanian	n.1	الألبانية	pl=الألبانية	g=f	kind=1	plw=-
Albanian	j.1	ألباني
Maltese	n.1	المالطية	pl=المالطية	g=f	kind=1	plw=-
Maltese	j.1	مالطي
Swahili	n.1	السواحلية	pl=السواحلية	g=f	kind=1	plw=-
Swahili	j.1	سواحلي
Filipino	n.1	الفلبينية	pl=الفلبينية	g=f	kind=1	plw=-
Filipino	j.1	فلبيني
Montenegrin	n.1	المونتنغرية	pl=المونتنغرية	g=f	kind=1	plw=-
Montenegrin	j.1	مونتنغري
Bosnian	n.1	البوسنية	pl=البوسنية	g=f	kind=1	plw=-
Bosnian	j.1	بوسني
Azerbaijani	n.1	الأذربيجانية	pl=الأذربيجانية	g=f	kind=1	plw=-
Azerbaijani	j.1	أذربيجاني
Berber	n.1	الأمازيغية	pl=الأمازيغية	g=f	kind=1	plw=-
Berber	j.1	أمازيغي
# The keys on the two sides of the keyboard: the key's name and its side
# (Ctrl الأيمن), not what is correct.
right ctrl	n.1	Ctrl الأيمن	pl=Ctrl الأيمن	g=m	kind=1	plw=-
left ctrl	n.1	Ctrl الأيسر	pl=Ctrl الأيسر	g=m	kind=1	plw=-
right alt	n.1	Alt الأيمن	pl=Alt الأيمن	g=m	kind=1	plw=-
left alt	n.1	Alt الأيسر	pl=Alt الأيسر	g=m	kind=1	plw=-
right win	n.1	Win الأيمن	pl=Win الأيمن	g=m	kind=1	plw=-
left win	n.1	Win الأيسر	pl=Win الأيسر	g=m	kind=1	plw=-
right shift	n.1	Shift الأيمن	pl=Shift الأيمن	g=m	kind=1	plw=-
left shift	n.1	Shift الأيسر	pl=Shift الأيسر	g=m	kind=1	plw=-
# A key held down: "(while pressed)" is أثناء الضغط.
while pressed	r.1	أثناء الضغط
# The borders of a cell, a page or a frame (حد), and the pages of a spread.
left border	n.1	حد أيسر	pl=حدود يسرى	g=m	kind=B
right border	n.1	حد أيمن	pl=حدود يمنى	g=m	kind=B
top border	n.1	حد علوي	pl=حدود علوية	g=m	kind=B
bottom border	n.1	حد سفلي	pl=حدود سفلية	g=m	kind=B
left page	n.1	صفحة يسرى	pl=صفحات يسرى	g=f	kind=B
right page	n.1	صفحة يمنى	pl=صفحات يمنى	g=f	kind=B
bottom panel	n.1	لوحة سفلية	pl=لوحات سفلية	g=f	kind=B
# An index of entries or of a list (فهرس), the room a box keeps round its
# content (حشو).
index	n.1	فهرس	pl=فهارس	g=m
padding	n.1	حشو	pl=حشو	g=m	plw=-
# What the user has selected (محدد), before or after its noun.
selected	j.1	محدد
# What a user types into a field is entered into it (أدخل), as a name or a
# value is: a measure, a path, a title or a term, never a place gone into.
enter width	v.1	أدخل عرض	f12=1
enter height	v.1	أدخل ارتفاع	f12=1
enter length	v.1	أدخل طول	f12=1
enter depth	v.1	أدخل عمق	f12=1
enter distance	v.1	أدخل مسافة	f12=1
enter angle	v.1	أدخل زاوية	f12=1
enter size	v.1	أدخل حجم	f12=1
enter factor	v.1	أدخل معامل	f12=1
enter path	v.1	أدخل مسار	f12=1
enter title	v.1	أدخل عنوان	f12=1
enter description	v.1	أدخل وصف	f12=1
enter term	v.1	أدخل مصطلح	f12=1
enter information	v.1	أدخل معلومات	f12=1
# What goes with a message (مرفق), before a person's fondness (تعلق).
attachment	n.1	مرفق	pl=مرفقات	g=m
+	n.1	تعلق	pl=تعلقات	g=m
# An image of dots, the dots of a screen, a text's headings and numbering,
# and the mark that keeps items apart.
bitmap	n.1	صورة نقطية	pl=صور نقطية	g=f	kind=B
pixel	n.1	بكسل	pl=بكسلات	g=m
heading	n.1	عنوان	pl=عناوين	g=m
numbering	n.1	ترقيم	pl=ترقيم	g=m	plw=-
separator	n.1	فاصل	pl=فواصل	g=m
# Latin as a language holds its article; before a noun, and as the script
# of a layout, the adjective (لاتيني).
Latin	n.1	اللاتينية	pl=اللاتينية	g=f	kind=1	plw=-
Latin	j.1	لاتيني
# What may be read and not changed, and the order of a sort.
read-only	j.1	مخصصة للقراءة فقط,مخصصة للقراءة فقط,مخصص للقراءة فقط,مخصصون للقراءة فقط	type=three
sort order	n.1	ترتيب فرز	pl=ترتيب فرز	g=m	kind=F	plw=-
# "whether to" before its verb asks whether it is to be done (ما إذا كان يجب
# أن), the description of a setting as much as a doubt ("I do not know whether
# to go." لا أعرف ما إذا كان يجب أن أذهب).
whether to	c8.1	ما إذا كان يجب أَنْ	mood=subjunctive
