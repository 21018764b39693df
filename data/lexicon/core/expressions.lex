# Fixed expressions: words that mean nothing one by one ("at least", "according
# to", "as soon as possible"), each said as a whole in the form Arabic gives it.
# A complex preposition is a preposition of its own (p.0: the noun after it is
# genitive, a pronoun attaches to it; join=1 when its Arabic ends in a
# one-letter preposition that joins the next word: وفقا للتقرير); a conjunction
# opens the clause after it (c8.0); an adverb stands where the rules put it
# (r.1). A preposition's sense of feature 3 '3' is its Arabic before a number
# ("at least two hours" ما لا يقل عن ساعتين, "up to ten people" ما يصل إلى).
[entries]
# Quantities and limits.
at least	p.0	على الأقل
+	p.0	ما لا يقل عن	f3=3
at the very least	r.1	على أقل تقدير
at most	p.0	على الأكثر
+	p.0	ما لا يزيد عن	f3=3
at the most	p.0	على الأكثر
+	p.0	ما لا يزيد عن	f3=3
up to	p.0	حتى
+	p.0	ما يصل إلى	f3=3
as many as	p.0	ما يصل إلى
as much as possible	r.1	قدر الإمكان
no more than	p.0	ما لا يزيد عن
no less than	p.0	ما لا يقل عن
not more than	p.0	ما لا يزيد عن
not less than	p.0	ما لا يقل عن
more than	p.0	أكثر من
less than	p.0	أقل من
fewer than	p.0	أقل من
in excess of	p.0	أكثر من
a maximum of	p.0	بحد أقصى
a minimum of	p.0	بحد أدنى
# The inside and the outside of a thing, with no noun after them.
from the inside	r.1	من الداخل
from the outside	r.1	من الخارج
on the inside	r.1	من الداخل
on the outside	r.1	من الخارج
from abroad	r.1	من الخارج
from the inside of	p.0	من داخل
from the outside of	p.0	من خارج
on the inside of	p.0	على الجانب الداخلي من
on the outside of	p.0	على الجانب الخارجي من
# Deadlines, schedules and limits.
no later than	p.0	في موعد لا يتجاوز
not later than	p.0	في موعد لا يتجاوز
behind schedule	j.1	متأخرات عن الموعد المحدد,متأخرة عن الموعد المحدد,متأخر عن الموعد المحدد,متأخرون عن الموعد المحدد	type=three
ahead of schedule	r.1	قبل الموعد المحدد
on schedule	r.1	في الموعد المحدد
well below	p.0	أقل بكثير من
well above	p.0	أعلى بكثير من
far below	p.0	أقل بكثير من
far above	p.0	أعلى بكثير من
within easy reach of	p.0	على مقربة من
on arrival	r.1	عند الوصول
upon arrival	r.1	عند الوصول
on departure	r.1	عند المغادرة
# Times and cases said as a whole.
sooner or later	r.1	عاجلا أم آجلا
in the middle of the night	r.1	في منتصف الليل
in case of fire	r.1	في حالة نشوب حريق
in the event of fire	r.1	في حالة نشوب حريق
in the event of a fire	r.1	في حالة نشوب حريق
# Formulas of contracts and notices.
jointly and severally	r.1	بالتضامن والتكافل
unless the context otherwise requires	r.1	ما لم يقتض السياق خلاف ذلك
as required by law	r.1	وفقا لما يقتضيه القانون
except as required by law	r.1	إلا بما يقتضيه القانون
at its discretion	r.1	وفق تقديره
at our discretion	r.1	وفق تقديرنا
at the discretion of	p.0	وفق تقدير
# Complex prepositions.
according to	p.0	وفقا ل	join=1
in accordance with	p.0	وفقا ل	join=1
as well as	p.0	بالإضافة إلى
in addition to	p.0	بالإضافة إلى
in front of	p.0	أمام
instead of	p.0	بدلا من
in place of	p.0	بدلا من
rather than	p.0	بدلا من
due to	p.0	بسبب
owing to	p.0	بسبب
on account of	p.0	بسبب
thanks to	p.0	بفضل
such as	p.0	مثل
on behalf of	p.0	نيابة عن
with regard to	p.0	فيما يتعلق ب	join=1
in regard to	p.0	فيما يتعلق ب	join=1
with respect to	p.0	فيما يتعلق ب	join=1
in relation to	p.0	فيما يتعلق ب	join=1
in connection with	p.0	فيما يتعلق ب	join=1
with reference to	p.0	بالإشارة إلى
in spite of	p.0	على الرغم من
in spite of the fact that	c8.0	على الرغم من أنّ
despite the fact that	c8.0	على الرغم من أنّ
as a result of	p.0	نتيجة ل	join=1
prior to	p.0	قبل
apart from	p.0	باستثناء
aside from	p.0	باستثناء
except for	p.0	باستثناء
with the exception of	p.0	باستثناء
as for	p.0	بالنسبة ل	join=1
as to	p.0	بشأن
in case of	p.0	في حالة
in the case of	p.0	في حالة
in the event of	p.0	في حالة
by means of	p.0	بواسطة
by way of	p.0	عن طريق
in terms of	p.0	من حيث
in favour of	p.0	لصالح
in favor of	p.0	لصالح
in line with	p.0	بما يتماشى مع
on top of	p.0	فوق
far from	p.0	بعيدا عن
ahead of	p.0	قبل
along with	p.0	إلى جانب
together with	p.0	مع
in the middle of	p.0	في وسط
in the midst of	p.0	في خضم
at the end of	p.0	في نهاية
at the beginning of	p.0	في بداية
at the start of	p.0	في بداية
at the top of	p.0	في أعلى
at the bottom of	p.0	في أسفل
at the back of	p.0	في الجزء الخلفي من
on the other side of	p.0	على الجانب الآخر من
inside of	p.0	داخل
outside of	p.0	خارج
as of	p.0	اعتبارا من
in response to	p.0	استجابة ل	join=1
in reply to	p.0	ردا على
in view of	p.0	نظرا ل	join=1
for the sake of	p.0	من أجل
for the purpose of	p.0	لغرض
with the aim of	p.0	بهدف
in contrast to	p.0	على عكس
in contrast with	p.0	على عكس
contrary to	p.0	خلافا ل	join=1
regardless of	p.0	بغض النظر عن
irrespective of	p.0	بغض النظر عن
in the presence of	p.0	بحضور
in the absence of	p.0	في غياب
on the basis of	p.0	على أساس
by virtue of	p.0	بموجب
under the terms of	p.0	بموجب شروط
pursuant to	p.0	عملا ب	join=1
subject to	p.0	رهنا ب	join=1
in the course of	p.0	خلال
in light of	p.0	في ضوء
in the light of	p.0	في ضوء
compared to	p.0	مقارنة ب	join=1
compared with	p.0	مقارنة ب	join=1
in comparison with	p.0	مقارنة ب	join=1
up until	p.0	حتى
out of the reach of	p.0	بعيدا عن متناول
out of reach of	p.0	بعيدا عن متناول
within reach of	p.0	في متناول
within walking distance of	p.0	على مسافة قريبة سيرا على الأقدام من
within walking distance	r.1	على مسافة قريبة سيرا على الأقدام
# Words whose Arabic is also a preposition's here (خارج, ضمن): the bulk part
# leaves such readings out, so they stand in the core.
out	j.1	خارج
embed	v.1	ضمن	conj=II	vn=تضمين	ap=مضمن	forms=embedded,embedded,embedding
# Conjunctions: each opens its clause.
as soon as	c8.0	بمجرد أن	mood=subjunctive
as long as	c8.0	طالما	f11=V
so long as	c8.0	طالما
so that	c8.0	لكي	mood=subjunctive
even if	c8.0	حتى لو
even though	c8.0	على الرغم من أنّ
as if	c8.0	كما لو أنّ
as though	c8.0	كما لو أنّ
now that	c8.0	بما أنّ
provided that	c8.0	شريطة أن	mood=subjunctive
providing that	c8.0	شريطة أن	mood=subjunctive
except that	c8.0	إلا أنّ
every time	c8.0	كلما
each time	c8.0	كلما
by the time	c8.0	حين
# "in order to" and "so as to" take the verb as "to" does, with لكي.
in order to	aux.4	لكي	auxkind=2	mood=2
so as to	aux.4	لكي	auxkind=2	mood=2
in order not to	aux.4	لكي لا	auxkind=2	mood=2
so as not to	aux.4	لكي لا	auxkind=2	mood=2
# Adverbs of a whole clause.
as soon as possible	r.1	في أقرب وقت ممكن
at your earliest convenience	r.1	في أقرب وقت ممكن
until further notice	r.1	حتى إشعار آخر
without notice	r.1	دون إشعار مسبق
without prior notice	r.1	دون إشعار مسبق
at any time	r.1	في أي وقت
at a glance	r.1	بنظرة سريعة
in real time	r.1	في الوقت الفعلي
on average	r.1	في المتوسط
on foot	r.1	سيرا على الأقدام
in cash	r.1	نقدا
with cash	r.1	نقدا
in the past	r.1	في الماضي
by mistake	r.1	عن طريق الخطأ
by accident	r.1	عن طريق الصدفة
in the future	r.1	في المستقبل
from home	r.1	من المنزل
to taste	r.1	حسب الرغبة
all rights reserved	r.1	جميع الحقوق محفوظة
on the way back	r.1	في طريق العودة
as a result	r.1	نتيجة لذلك
as a rule	r.1	كقاعدة عامة
as shown	r.1	كما هو موضح
as described	r.1	كما هو موصوف
as mentioned	r.1	كما ذكرنا
as mentioned above	r.1	كما ذكرنا أعلاه
as discussed	r.1	كما ناقشنا
as requested	r.1	كما طلبتم
as agreed	r.1	كما اتفقنا
as far as i know	r.1	على حد علمي
as far as possible	r.1	قدر الإمكان
if necessary	r.1	إذا لزم الأمر
if possible	r.1	إن أمكن
if so	r.1	إذا كان الأمر كذلك
for more information	r.1	لمزيد من المعلومات
for further information	r.1	لمزيد من المعلومات
for more details	r.1	لمزيد من التفاصيل
in the meantime	r.1	في هذه الأثناء
from now on	r.1	من الآن فصاعدا
right now	r.1	الآن
at the moment	r.1	في الوقت الحالي
at all times	r.1	في جميع الأوقات
at all costs	r.1	بأي ثمن
at all levels	r.1	على جميع المستويات
in full force	j.1	ساريات المفعول بالكامل,سارية المفعول بالكامل,ساري المفعول بالكامل,سارو المفعول بالكامل	type=three
as required by	p.0	كما يقتضي
on purpose	r.1	عمدا
subject to change	j.1	قابلات للتغيير,قابلة للتغيير,قابل للتغيير,قابلون للتغيير	type=three
and then	c8.0	ثم
at the latest	r.1	على أقصى تقدير
in a while	r.1	بعد قليل
a while	r.1	قليلا
after a while	r.1	بعد فترة
a while ago	r.1	منذ فترة
all over the world	r.1	في جميع أنحاء العالم
free of charge	j.1	مجاني
free of charge	r.1	مجانا
+	r.1	مجانا
out of stock	j.1	غير متوفرات,غير متوفرة,غير متوفر,غير متوفرين	type=three
out of order	j.1	معطل
out of the office	r.1	خارج المكتب
out of office	r.1	خارج المكتب
out of date	j.1	قديم
out of range	j.1	خارج النطاق	type=invariable
out of control	j.1	خارج السيطرة	type=invariable
beyond repair	j.1	غير قابلات للإصلاح,غير قابلة للإصلاح,غير قابل للإصلاح,غير قابلين للإصلاح	type=three
it is up to you	r.1	الأمر متروك لك
it is up to me	r.1	الأمر متروك لي
it is up to them	r.1	الأمر متروك لهم
it is up to us	r.1	الأمر متروك لنا
it is up to him	r.1	الأمر متروك له
it is up to her	r.1	الأمر متروك لها
up to you	r.1	متروك لك
not at all	r.1	على الإطلاق
not only	r.1	ليس فقط
but also	r.1	بل أيضا
no more	det.6	لا مزيد من	join=2	kind=6
# On one's own: بمفرده in the person who does it.
on my own	r.1	بمفردي
on your own	r.1	بمفردك
on his own	r.1	بمفرده
on her own	r.1	بمفردها
on its own	r.1	بمفرده
on our own	r.1	بمفردنا
on their own	r.1	بمفردهم
by myself	r.1	بمفردي
by yourself	r.1	بمفردك
by himself	r.1	بمفرده
by herself	r.1	بمفردها
by itself	r.1	من تلقاء نفسه
by ourselves	r.1	بمفردنا
by yourselves	r.1	بمفردكم
by themselves	r.1	بمفردهم
# The multi-word adverbs of WordNet that its tagged texts use.
at all	r.1	على الإطلاق
a little	r.1	قليلا
for example	r.1	على سبيل المثال
in fact	r.1	في الواقع
in addition	r.1	بالإضافة إلى ذلك
at last	r.1	أخيرا
all right	r.1	حسنا
as well	r.1	أيضا
at once	r.1	على الفور
at the same time	r.1	في الوقت نفسه
in front	r.1	في المقدمة
too much	r.1	أكثر من اللازم
after all	r.1	في نهاية المطاف
no doubt	r.1	لا شك
not yet	r.1	ليس بعد
a bit	r.1	قليلا
for instance	r.1	على سبيل المثال
in general	r.1	بشكل عام
all over	r.1	في كل مكان
at times	r.1	أحيانا
by no means	r.1	ليس بأي حال من الأحوال
for the most part	r.1	في معظم الأحيان
in turn	r.1	بدوره
once more	r.1	مرة أخرى
all the way	r.1	طوال الطريق
as follows	r.1	كما يلي
in the end	r.1	في النهاية
very much	r.1	كثيرا جدا
once again	r.1	مرة أخرى
as such	r.1	بحد ذاته
# The second after a perfect whose state goes on (أعيش هنا منذ فترة).
for a while	r.1	لفترة
+	r.1	منذ فترة
in detail	r.1	بالتفصيل
in the first place	r.1	في المقام الأول
in time	r.1	في الوقت المناسب
more or less	r.1	إلى حد ما
to and fro	r.1	جيئة وذهابا
to be sure	r.1	بالتأكيد
in the midst	r.1	في الوسط
no matter	r.1	لا يهم
on the contrary	r.1	على العكس
right away	r.1	على الفور
a trifle	r.1	قليلا
and so on	r.1	وهكذا
as yet	r.1	حتى الآن
in a way	r.1	بطريقة ما
in particular	r.1	بشكل خاص
later on	r.1	لاحقا
up and down	r.1	صعودا وهبوطا
all the time	r.1	طوال الوقت
all too	r.1	أكثر مما ينبغي
at a time	r.1	في كل مرة
back and forth	r.1	ذهابا وإيابا
from time to time	r.1	من حين لآخر
here and there	r.1	هنا وهناك
in short	r.1	باختصار
more and more	r.1	أكثر فأكثر
or so	r.1	أو نحو ذلك
in common	r.1	من القواسم المشتركة
in truth	r.1	في الحقيقة
of a sudden	r.1	فجأة
one by one	r.1	واحدا تلو الآخر
or else	r.1	وإلا
so far	r.1	حتى الآن
again and again	r.1	مرارا وتكرارا
et al	r.1	وآخرون
for one thing	r.1	أولا
for the moment	r.1	في الوقت الحالي
in a sense	r.1	بمعنى ما
in any event	r.1	على أي حال
in place	r.1	في مكانه
in reply	r.1	ردا
just about	r.1	تقريبا
sure enough	r.1	وبالفعل
up the stairs	r.1	إلى الطابق العلوي
above all	r.1	قبل كل شيء
all along	r.1	طوال الوقت
and others	r.1	وغيرهم
first of all	r.1	أولا
for that matter	r.1	في هذا الصدد
in other words	r.1	بعبارة أخرى
in reality	r.1	في الواقع
in some way	r.1	بطريقة ما
long since	r.1	منذ زمن طويل
over and over	r.1	مرارا وتكرارا
per se	r.1	بحد ذاته
per year	r.1	سنويا
per day	r.1	يوميا
per week	r.1	أسبوعيا
per month	r.1	شهريا
very well	r.1	جيدا جدا
and so forth	r.1	وما إلى ذلك
as a matter of fact	r.1	في الواقع
as it were	r.1	إن جاز التعبير
as usual	r.1	كالعادة
at any rate	r.1	على أي حال
at best	r.1	في أحسن الأحوال
at length	r.1	مطولا
down the stairs	r.1	إلى الطابق السفلي
each week	r.1	كل أسبوع
even so	r.1	ومع ذلك
if not	r.1	إن لم يكن كذلك
in case	c8.0	في حال
in check	r.1	تحت السيطرة
in no way	r.1	ليس بأي شكل من الأشكال
in practice	r.1	عمليا
in the middle	r.1	في الوسط
like the devil	r.1	بشدة
on paper	r.1	نظريا
on request	r.1	عند الطلب
on the whole	r.1	على العموم
that is to say	r.1	أي
that much	r.1	إلى هذا الحد
then again	r.1	ثم مرة أخرى
up here	r.1	هنا في الأعلى
all in all	r.1	إجمالا
as required	r.1	حسب الاقتضاء
at birth	r.1	عند الولادة
at first glance	r.1	للوهلة الأولى
at large	r.1	طليقا
at the start	r.1	في البداية
day by day	r.1	يوما بعد يوم
each year	r.1	كل عام
first and foremost	r.1	أولا وقبل كل شيء
in advance	r.1	مسبقا
in full	r.1	بالكامل
in the air	r.1	في الهواء
in the last analysis	r.1	في نهاية المطاف
in unison	r.1	في انسجام
in vivo	r.1	في الجسم الحي
# Clothes turned inside out show their inner side (مقلوبة), not upside down.
inside out	r.1	على الوجه المقلوب
let alone	r.1	ناهيك عن
much as	c8.0	بقدر ما
now and then	r.1	من حين لآخر
on the spot	r.1	في الحال
only when	c8.0	فقط عندما
out of doors	r.1	في الهواء الطلق
out of hand	r.1	خارج السيطرة
over and over again	r.1	مرارا وتكرارا
pretty much	r.1	تقريبا
so to speak	r.1	إن صح التعبير
step by step	r.1	خطوة بخطوة
three times	r.1	ثلاث مرات
thus far	r.1	حتى الآن
to begin with	r.1	في البداية
to the contrary	r.1	على العكس
to the north	r.1	إلى الشمال
upside down	r.1	رأسا على عقب
you bet	r.1	بالتأكيد
across the nation	r.1	في جميع أنحاء البلاد
ad infinitum	r.1	إلى ما لا نهاية
all at once	r.1	فجأة
all of a sudden	r.1	فجأة
all told	r.1	إجمالا
as it is	r.1	كما هو
at first sight	r.1	من النظرة الأولى
at heart	r.1	في قرارة نفسه
at one time	r.1	في وقت ما
at rest	r.1	في حالة سكون
at the least	r.1	على الأقل
by and large	r.1	بوجه عام
by far	r.1	بكثير
close up	r.1	عن قرب
each day	r.1	كل يوم
each month	r.1	كل شهر
for sure	r.1	بالتأكيد
for the time being	r.1	في الوقت الحالي
four times	r.1	أربع مرات
hand in hand	r.1	يدا بيد
how come	r.2	لماذا
in a moment	r.1	بعد لحظة
in agreement	r.1	على اتفاق
in concert	r.1	بالتنسيق
in essence	r.1	في جوهره
in person	r.1	شخصيا
in principle	r.1	من حيث المبدأ
in public	r.1	علنا
in secret	r.1	سرا
in so far	r.1	بقدر
in stride	r.1	بهدوء
in the beginning	r.1	في البداية
in the long run	r.1	على المدى الطويل
in theory	r.1	نظريا
just right	r.1	كما ينبغي تماما
like hell	r.1	بشدة
like thunder	r.1	بقوة
more often than not	r.1	في أغلب الأحيان
most recently	r.1	مؤخرا
not to mention	r.1	ناهيك عن
oddly enough	r.1	ومن الغريب
of all time	r.1	على مر العصور
of late	r.1	مؤخرا
on occasion	r.1	أحيانا
once and for all	r.1	نهائيا
one after another	r.1	واحدا تلو الآخر
one at a time	r.1	واحدا تلو الآخر
only too	r.1	جدا
out loud	r.1	بصوت عال
out of sight	r.1	بعيدا عن الأنظار
per annum	r.1	سنويا
pro rata	r.1	بالتناسب
see also	r.1	انظر أيضا
soon enough	r.1	قريبا
strictly speaking	r.1	بالمعنى الدقيق
the least bit	r.1	على الإطلاق
# A temperature under zero, after its degrees (درجتان تحت الصفر).
below zero	r.1	تحت الصفر
# Counted occurrences are مرات, not lengths of time (أوقات).
several times	r.1	عدة مرات
many times	r.1	مرات عديدة
a few times	r.1	بضع مرات
multiple times	r.1	مرات متعددة
numerous times	r.1	مرات عديدة
countless times	r.1	مرات لا تحصى
time and again	r.1	مرارا وتكرارا
time and time again	r.1	مرارا وتكرارا
to what extent	r.2	إلى أي مدى
under the circumstances	r.1	في ظل هذه الظروف
up to now	r.1	حتى الآن
vice versa	r.1	والعكس صحيح
with confidence	r.1	بثقة
a fortiori	r.1	من باب أولى
a great deal	r.1	كثيرا
a hundred times	r.1	مئة مرة
ad hoc	r.1	لهذا الغرض
after a fashion	r.1	إلى حد ما
all the same	r.1	ومع ذلك
all together	r.1	معا
also known as	r.1	المعروف أيضا باسم
any longer	r.1	بعد الآن
as a group	r.1	كمجموعة
as an alternative	r.1	كبديل
as expected	r.1	كما هو متوقع
as needed	r.1	حسب الحاجة
as we say	r.1	كما نقول
at arm's length	r.1	على مسافة
at close range	r.1	عن قرب
at ease	r.1	بارتياح
at random	r.1	عشوائيا
at worst	r.1	في أسوأ الأحوال
backward and forward	r.1	ذهابا وإيابا
before long	r.1	قريبا
beyond measure	r.1	بلا حدود
but then	r.1	ولكن
by a long shot	r.1	بفارق كبير
by all means	r.1	بكل تأكيد
by any means	r.1	بأي وسيلة
by chance	r.1	بالصدفة
by design	r.1	عمدا
by hand	r.1	يدويا
by heart	r.1	عن ظهر قلب
by luck	r.1	لحسن الحظ
by nature	r.1	بطبيعته
by word of mouth	r.1	شفهيا
cheek by jowl	r.1	جنبا إلى جنب
day after day	r.1	يوما بعد يوم
even as	c8.0	حتى بينما
every bit	r.1	تماما
every so often	r.1	من حين لآخر
every which way	r.1	في كل اتجاه
face to face	r.1	وجها لوجه
first off	r.1	أولا
for all practical purposes	r.1	من الناحية العملية
for all the world	r.1	تماما
for good	r.1	إلى الأبد
for good measure	r.1	زيادة في الاحتياط
for keeps	r.1	إلى الأبد
from nowhere	r.1	من العدم
from pillar to post	r.1	من مكان إلى آخر
from scratch	r.1	من الصفر
from start to finish	r.1	من البداية إلى النهاية
from the heart	r.1	من القلب
give or take	r.1	تقريبا
god knows how	r.1	الله أعلم كيف
high and low	r.1	في كل مكان
high up	r.1	في الأعلى
in a similar way	r.1	بطريقة مماثلة
in absentia	r.1	غيابيا
in all likelihood	r.1	على الأرجح
in brief	r.1	باختصار
in chorus	r.1	بصوت واحد
in conclusion	r.1	في الختام
in due course	r.1	في الوقت المناسب
in extremis	r.1	في أصعب الظروف
in good order	r.1	في حالة جيدة
in haste	r.1	على عجل
in kind	r.1	عينا
in name	r.1	بالاسم
in opposition	r.1	في المعارضة
in passing	r.1	عرضا
in private	r.1	على انفراد
in the bargain	r.1	علاوة على ذلك
in the final analysis	r.1	في نهاية المطاف
in the head	r.1	في الرأس
in the lead	r.1	في المقدمة
in toto	r.1	بالكامل
in vain	r.1	عبثا
in writing	r.1	كتابيا
inter alia	r.1	من بين أمور أخرى
ipso facto	r.1	بحكم الواقع
just in time	r.1	في الوقت المناسب تماما
just now	r.1	منذ قليل
least of all	r.1	وبالأخص
like mad	r.1	بجنون
like sin	r.1	بشدة
month by month	r.1	شهرا بعد شهر
no end	r.1	كثيرا جدا
no matter what happens	r.1	مهما حدث
not by a blame sight	r.1	ليس على الإطلاق
now and again	r.1	من حين لآخر
of necessity	r.1	بالضرورة
off and on	r.1	بشكل متقطع
on all fours	r.1	على أربع
on the average	r.1	في المتوسط
on the face of it	r.1	ظاهريا
on the far side	r.1	على الجانب الآخر
on the side	r.1	جانبيا
on the wing	r.1	طائرا
once in a while	r.1	من حين لآخر
one of these days	r.1	يوما ما
only if	c8.1	فقط إذا
over again	r.1	من جديد
over here	r.1	هنا
properly speaking	r.1	بالمعنى الصحيح
scot free	r.1	دون عقاب
sine die	r.1	إلى أجل غير مسمى
strangely enough	r.1	ومن الغريب
sure as shooting	r.1	بكل تأكيد
to a greater extent	r.1	إلى حد أكبر
to boot	r.1	فضلا عن ذلك
to that extent	r.1	إلى هذا الحد
to the hilt	r.1	إلى أقصى حد
to what degree	r.2	إلى أي درجة
too soon	r.1	مبكرا جدا
toward the sea	r.1	نحو البحر
under arms	r.1	تحت السلاح
very loudly	r.1	بصوت عال جدا
very much like	p.0	تماما مثل
week after week	r.1	أسبوعا بعد أسبوع
week by week	r.1	أسبوعا بعد أسبوع
what is more	r.1	والأهم من ذلك
with attention	r.1	باهتمام
with authority	r.1	بسلطة
with boldness	r.1	بجرأة
with great care	r.1	بعناية فائقة
with impatience	r.1	بفارغ الصبر
with nostalgia	r.1	بحنين
with patience	r.1	بصبر
with pride	r.1	بفخر
with sympathy	r.1	بتعاطف
with wisdom	r.1	بحكمة
within reason	r.1	في حدود المعقول
without delay	r.1	دون تأخير
without doubt	r.1	بلا شك
without fear	r.1	دون خوف
# The multi-word adjectives of WordNet that its tagged texts use: a phrase said
# of a thing or person takes its four forms (type=three) or stays as it is
# (type=invariable); one that governs a preposition stands before its noun
# (sub-class F), as the governed adjectives do.
a few	det.6	بضعة	join=2
a couple of	det.6	بضعة	join=2
a number of	det.6	عدد من	join=2	kind=6
plenty of	det.6	الكثير من	join=2	kind=6
other than	p.0	غير
such that	c8.0	بحيث
per capita	r.1	للفرد
at hand	j.1	في متناول اليد	type=invariable
known as	j.F	معروفات باسم,معروفة باسم,معروف باسم,معروفون باسم	type=three
equivalent to	j.F	معادلات ل,معادلة ل,معادل ل,معادلون ل	type=three
free burning	j.1	سريعات الاشتعال,سريعة الاشتعال,سريع الاشتعال,سريعو الاشتعال	type=three
in order	r.1	بالترتيب
on the job	r.1	أثناء العمل
tired of	j.F	متعبات من,متعبة من,متعب من,متعبون من	type=three
familiar with	j.F	مطلعات على,مطلعة على,مطلع على,مطلعون على	type=three
in trouble	j.1	في ورطة	type=invariable
in charge	j.1	مسؤول
in question	j.1	المعنيات,المعنية,المعني,المعنيون	type=three
in use	j.1	قيد الاستخدام	type=invariable
too bad	r.1	يا للأسف
adequate to	j.F	كافيات ل,كافية ل,كاف ل,كافون ل	type=three
as a whole	r.1	ككل
at bay	j.1	محاصر
comparable to	j.F	مماثلات ل,مماثلة ل,مماثل ل,مماثلون ل	type=three
divisible by	j.F	قابلات للقسمة على,قابلة للقسمة على,قابل للقسمة على,قابلون للقسمة على	type=three
free of	j.F	خاليات من,خالية من,خال من,خالون من	type=three
in effect	j.1	ساريات المفعول,سارية المفعول,ساري المفعول,سارو المفعول	type=three
in evidence	j.1	ظاهرات للعيان,ظاهرة للعيان,ظاهر للعيان,ظاهرون للعيان	type=three
in harmony	j.1	في انسجام	type=invariable
in sight	j.1	في الأفق	type=invariable
of age	j.1	بالغات سن الرشد,بالغة سن الرشد,بالغ سن الرشد,بالغون سن الرشد	type=three
on hand	j.1	متوفر
one and the same	j.1	الشيء نفسه	type=invariable
open to	j.F	مفتوحات أمام,مفتوحة أمام,مفتوح أمام,مفتوحون أمام	type=three
under fire	j.1	تحت النار	type=invariable
well known	j.1	معروف
as good as	r.1	بمثابة
based on	j.F	مبنيات على,مبنية على,مبني على,مبنيون على	type=three
better off	j.1	في حال أفضل	type=invariable
dependent on	j.F	معتمدات على,معتمدة على,معتمد على,معتمدون على	type=three
devoid of	j.F	خاليات من,خالية من,خال من,خالون من	type=three
in vitro	r.1	في المختبر
left over	j.1	متبقيات,متبقية,متبق,متبقون	type=three
many more	det.6	عدد أكبر بكثير من	join=2	kind=6
mutually exclusive	j.1	متنافيات,متنافية,متناف,متنافون	type=three
so much	r.1	كثيرا جدا
suggestive of	j.F	موحيات ب,موحية ب,موح ب,موحون ب	type=three
symptomatic of	j.F	دالات على,دالة على,دال على,دالون على	type=three
acquainted with	j.F	ملمات ب,ملمة ب,ملم ب,ملمون ب	type=three
at issue	j.1	موضع النقاش	type=invariable
at sea	j.1	في حيرة	type=invariable
comparable with	j.F	مماثلات ل,مماثلة ل,مماثل ل,مماثلون ل	type=three
electron microscopic	j.1	مجهرية إلكترونية,مجهرية إلكترونية,مجهري إلكتروني,مجهريون إلكترونيون	type=three
for sale	j.1	للبيع	type=invariable
fully booked	j.1	محجوزات بالكامل,محجوزة بالكامل,محجوز بالكامل,محجوزون بالكامل	type=three
in charge of	j.F	مسؤولات عن,مسؤولة عن,مسؤول عن,مسؤولون عن	type=three
up to date	j.1	محدثات,محدثة,محدث,محدثون	type=three
up-to-date	j.1	محدثات,محدثة,محدث,محدثون	type=three
long-term	j.1	طويلات الأجل,طويلة الأجل,طويل الأجل,طويلو الأجل	type=three
short-term	j.1	قصيرات الأجل,قصيرة الأجل,قصير الأجل,قصيرو الأجل	type=three
full-time	j.1	بدوام كامل	type=invariable
+	r.1	بدوام كامل
part-time	j.1	بدوام جزئي	type=invariable
+	r.1	بدوام جزئي
good enough	j.1	جيدات بما فيه الكفاية,جيدة بما فيه الكفاية,جيد بما فيه الكفاية,جيدون بما فيه الكفاية	type=three
in arrears	j.1	متأخر في السداد
in length	r.1	طولا
in operation	j.1	قيد التشغيل	type=invariable
in view	j.1	في الأفق	type=invariable
indicative of	j.F	دالات على,دالة على,دال على,دالون على	type=three
intent on	j.F	عازمات على,عازمة على,عازم على,عازمون على	type=three
of our own	j.1	خاصات بنا,خاصة بنا,خاص بنا,خاصون بنا	type=three
off guard	r.1	على حين غرة
out of action	j.1	خارج الخدمة	type=invariable
rich in	j.F	غنيات ب,غنية ب,غني ب,غنيون ب	type=three
side by side	r.1	جنبا إلى جنب
too large	j.1	كبيرات جدا,كبيرة جدا,كبير جدا,كبيرون جدا	type=three
at a loss	j.1	في حيرة	type=invariable
at odds	j.1	على خلاف	type=invariable
barren of	j.F	خاليات من,خالية من,خال من,خالون من	type=three
better known	j.1	أكثر شهرة	type=invariable
black and white	j.1	بالأبيض والأسود	type=invariable
bright blue	j.1	زرق زاهية,زرقاء زاهية,أزرق زاهٍ,زرق زاهية	type=three
central american	j.1	من أمريكا الوسطى	type=invariable
close at hand	j.1	قريبات جدا,قريبة جدا,قريب جدا,قريبون جدا	type=three
closely knit	j.1	متماسك
cold sober	j.1	صاحيات تماما,صاحية تماما,صاح تماما,صاحون تماما	type=three
deep in thought	j.1	مستغرقات في التفكير,مستغرقة في التفكير,مستغرق في التفكير,مستغرقون في التفكير	type=three
deprived of	j.F	محرومات من,محرومة من,محروم من,محرومون من	type=three
empty of	j.F	خاليات من,خالية من,خال من,خالون من	type=three
equal to	j.F	مساويات ل,مساوية ل,مساو ل,مساوون ل	type=three
every last	det.6	كل	join=2
full of life	j.1	مفعمات بالحيوية,مفعمة بالحيوية,مفعم بالحيوية,مفعمون بالحيوية	type=three
future day	j.1	مستقبلي
good for you	r.1	أحسنت
hard put	j.1	في مأزق	type=invariable
het up	j.1	منفعل
hors de combat	j.1	عاجز عن القتال	type=invariable
implicit in	j.F	ضمنيات في,ضمنية في,ضمني في,ضمنيون في	type=three
in a bad way	j.1	في حال سيئة	type=invariable
in accord	j.1	على وفاق	type=invariable
in color	r.1	بالألوان
in demand	j.1	مطلوب
in earnest	r.1	بجدية
in embryo	j.1	في مرحلة جنينية	type=invariable
in full swing	j.1	على قدم وساق	type=invariable
in full view	r.1	على مرأى من الجميع
in height	r.1	ارتفاعا
in his right mind	j.1	في كامل قواه العقلية	type=invariable
in progress	j.1	قيد التنفيذ	type=invariable
in proportion to	p.0	بالنسبة إلى
in stock	j.1	متوفرات في المخزون,متوفرة في المخزون,متوفر في المخزون,متوفرون في المخزون	type=three
in store	j.1	في الانتظار	type=invariable
in the flesh	r.1	شخصيا
in vogue	j.1	رائج
in width	r.1	عرضا
incidental to	j.F	عارضات ل,عارضة ل,عارض ل,عارضون ل	type=three
innocent of	j.F	بريئات من,بريئة من,بريء من,بريئون من	type=three
involved with	j.F	متورطات مع,متورطة مع,متورط مع,متورطون مع	type=three
laid up	j.1	طريحات الفراش,طريحة الفراش,طريح الفراش,طريحو الفراش	type=three
last mentioned	j.1	المذكورات أخيرا,المذكورة أخيرا,المذكور أخيرا,المذكورون أخيرا	type=three
loosely knit	j.1	مفكك
mentally ill	j.1	مريضات نفسيا,مريضة نفسيا,مريض نفسيا,مرضى نفسيا	type=three
middle atlantic	j.1	في وسط الأطلسي	type=invariable
most desirable	j.1	الأكثر رغبة	type=invariable
negatively charged	j.1	سالبات الشحنة,سالبة الشحنة,سالب الشحنة,سالبو الشحنة	type=three
of his own	j.1	خاصات به,خاصة به,خاص به,خاصون به	type=three
of their own	j.1	خاصات بهم,خاصة بهم,خاص بهم,خاصون بهم	type=three
of value	j.1	ذوات قيمة,ذات قيمة,ذو قيمة,ذوو قيمة	type=three
off the beaten track	r.1	بعيدا عن الطرق المطروقة
on duty	j.1	مناوب
on fire	j.1	مشتعل
on guard	j.1	متأهب
on leave	j.1	في إجازة	type=invariable
on the hook	j.1	مسؤول
on time	r.1	في الموعد المحدد
on trial	j.1	قيد المحاكمة	type=invariable
out of commission	j.1	خارج الخدمة	type=invariable
out of focus	j.1	غير واضحات,غير واضحة,غير واضح,غير واضحين	type=three
out of place	j.1	في غير مكانه	type=invariable
out of the blue	r.1	فجأة
out of the question	j.1	غير واردة,غير واردة,غير وارد,غير واردين	type=three
pro tem	r.1	مؤقتا
pure and simple	r.1	ببساطة
raving mad	j.1	مجنونات تماما,مجنونة تماما,مجنون تماما,مجانين تماما	type=three
reminiscent of	j.F	مذكرات ب,مذكرة ب,مذكر ب,مذكرون ب	type=three
rolled into one	j.1	مجتمع في واحد
short and sweet	j.1	موجزات ومفيدات,موجزة ومفيدة,موجز ومفيد,موجزون ومفيدون	type=three
smart as a whip	j.1	ذكيات جدا,ذكية جدا,ذكي جدا,أذكياء جدا	type=three
swarming with	j.F	مكتظات ب,مكتظة ب,مكتظ ب,مكتظون ب	type=three
thick with	j.F	مليئات ب,مليئة ب,مليء ب,مليئون ب	type=three
thickly settled	j.1	مكتظات بالسكان,مكتظة بالسكان,مكتظ بالسكان,مكتظون بالسكان	type=three
through with	j.F	منتهيات من,منتهية من,منته من,منتهون من	type=three
thrown and twisted	j.1	ملقى وملتو	type=invariable
tightly fitting	j.1	ضيق
tightly knit	j.1	متماسك
too little	r.1	قليلا جدا
unacquainted with	j.F	غير مطلعات على,غير مطلعة على,غير مطلع على,غير مطلعين على	type=three
under control	j.1	تحت السيطرة	type=invariable
under one's nose	r.1	تحت أنفه
up in the air	j.1	معلق	type=invariable
upon one's guard	j.1	متأهب
writ large	j.1	بصورة أوضح	type=invariable
# Verb phrases that Arabic says with another verb and its object: a rule or
# a law "takes effect" as it enters the range of its execution (دخل حيز التنفيذ).
take effect	v.1	دخل حيز التنفيذ	conj=a-u	vn=دخول	forms=took effect,taken effect,taking effect,takes effect
come into force	v.1	دخل حيز التنفيذ	conj=a-u	vn=دخول	forms=came into force,come into force,coming into force,comes into force
come into effect	v.1	دخل حيز التنفيذ	conj=a-u	vn=دخول	forms=came into effect,come into effect,coming into effect,comes into effect
enter into force	v.1	دخل حيز التنفيذ	conj=a-u	vn=دخول	forms=entered into force,entered into force,entering into force,enters into force
# To have "been to" a place is to have visited it (هل زرت المغرب من قبل؟); the
# phrase stands only after "have", so its base and past are the participle too.
been to	v.1	زار	conj=hollow-u	vn=زيارة	forms=been to,been to,being to
# "keep in mind" and "bear in mind" open a that-clause as "remember" does.
keep in mind	v.6	تذكر	conj=V	vn=تذكر	forms=kept in mind,kept in mind,keeping in mind,keeps in mind
bear in mind	v.6	تذكر	conj=V	vn=تذكر	forms=bore in mind,borne in mind,bearing in mind,bears in mind
# "no longer" before a verb: لم يعد in its subject's person, and the verb after
# it in the present (لم تعد تعمل هنا); person record 40 (hex 28).
no longer	aux.8	!28	mood=1	auxkind=2
# After "is", "are", "was", "were" and "am" it is a copula of its own: its
# predicate takes the accusative, as after كان (لم يعد ممكنا).
is no longer	aux.1	!28	mood=2	auxkind=1
are no longer	aux.1	!28	mood=2	auxkind=1
am no longer	aux.1	!28	mood=2	auxkind=1
was no longer	aux.1	!28	mood=2	auxkind=1
were no longer	aux.1	!28	mood=2	auxkind=1
# One after another, without a break.
in a row	r.1	على التوالي
take to the streets	v.1	نزل إلى الشوارع	conj=a-i	vn=نزول	forms=took to the streets,taken to the streets,taking to the streets,takes to the streets
# A time told from another, and how often (بعد لحظة, مرة في الشهر). A
# plural without its number ("days later") would take the number before it.
a moment later	r.1	بعد لحظة
a minute later	r.1	بعد دقيقة
an hour later	r.1	بعد ساعة
a day later	r.1	بعد يوم
a week later	r.1	بعد أسبوع
a month later	r.1	بعد شهر
a year later	r.1	بعد عام
a few minutes later	r.1	بعد بضع دقائق
a few days later	r.1	بعد بضعة أيام
a few years later	r.1	بعد بضع سنوات
once a day	r.1	مرة في اليوم
once a week	r.1	مرة في الأسبوع
once a month	r.1	مرة في الشهر
once a year	r.1	مرة في السنة
twice a day	r.1	مرتين في اليوم
twice a week	r.1	مرتين في الأسبوع
twice a month	r.1	مرتين في الشهر
twice a year	r.1	مرتين في السنة
three times a day	r.1	ثلاث مرات في اليوم
three times a week	r.1	ثلاث مرات في الأسبوع
until then	r.1	حتى ذلك الحين
by then	r.1	بحلول ذلك الوقت
by now	r.1	بحلول هذا الوقت
ever since	r.1	منذ ذلك الحين
to this day	r.1	حتى يومنا هذا
to the present day	r.1	حتى يومنا هذا
too late	r.1	بعد فوات الأوان
for the first time in	p.0	لأول مرة منذ
# How a thing is done, and where.
with a smile	r.1	بابتسامة
in a hurry	r.1	على عجل
in the distance	r.1	في البعيد
in pairs	r.1	في مجموعات ثنائية
in your own words	r.1	بأسلوبك الخاص
in his own words	r.1	بأسلوبه الخاص
in her own words	r.1	بأسلوبها الخاص
in their own words	r.1	بأسلوبهم الخاص
in my own words	r.1	بأسلوبي الخاص
in our own words	r.1	بأسلوبنا الخاص
on campus	r.1	في الحرم الجامعي
on land	r.1	على اليابسة
on file	r.1	في السجلات
under warranty	r.1	ضمن فترة الضمان
at your own risk	r.1	على مسؤوليتك الخاصة
at no extra cost	r.1	دون أي تكلفة إضافية
at no additional cost	r.1	دون أي تكلفة إضافية
at no cost	r.1	دون أي تكلفة
at short notice	r.1	في مهلة قصيرة
deep into	p.0	إلى أعماق
in under	p.0	في أقل من
for over	p.0	لأكثر من
# Comparing, summing up and what follows from what is said.
in contrast	r.1	في المقابل
by contrast	r.1	في المقابل
in return	r.1	في المقابل
in exchange	r.1	في المقابل
in return for	p.0	مقابل
in exchange for	p.0	مقابل
to sum up	r.1	خلاصة القول
last but not least	r.1	وأخيرا وليس آخرا
which is why	c8.0	ولهذا
in the event that	c8.0	في حال
on condition that	c8.0	بشرط أن	mood=subjunctive
to the extent that	c8.0	بقدر ما
as planned	r.1	كما هو مخطط
as stated	r.1	كما هو مذكور
if required	r.1	عند الحاجة
where possible	r.1	حيثما أمكن
where necessary	r.1	عند الضرورة
# The formulas of contracts and notices.
at the request of	p.0	بناء على طلب
at the expense of	p.0	على حساب
in need of	p.0	بحاجة إلى
in search of	p.0	بحثا عن
at the edge of	p.0	على حافة
in respect of	p.0	فيما يتعلق ب	join=1
in lieu of	p.0	بدلا من
for the purposes of	p.0	لأغراض
with effect from	p.0	اعتبارا من
as from	p.0	اعتبارا من
notwithstanding	p.0	بصرف النظر عن
with immediate effect	r.1	بأثر فوري
in good faith	r.1	بحسن نية
in whole or in part	r.1	كليا أو جزئيا
unless otherwise stated	r.1	ما لم يذكر خلاف ذلك
unless otherwise agreed	r.1	ما لم يتفق على خلاف ذلك
unless otherwise specified	r.1	ما لم يحدد خلاف ذلك
unless otherwise indicated	r.1	ما لم يشر إلى خلاف ذلك
null and void	j.1	باطلات,باطلة,باطل,باطلون	type=three
at risk	j.1	معرضات للخطر,معرضة للخطر,معرض للخطر,معرضون للخطر	type=three
at risk of	j.F	معرضات لخطر,معرضة لخطر,معرض لخطر,معرضون لخطر	type=three
entitled to	j.F	مستحقات ل,مستحقة ل,مستحق ل,مستحقون ل	type=three
out of breath	j.1	لاهثات,لاهثة,لاهث,لاهثون	type=three
# The words of a recipe: the heat, the room and the point that ends a step.
at room temperature	r.1	في درجة حرارة الغرفة
over a low heat	r.1	على نار هادئة
over a medium heat	r.1	على نار متوسطة
over a high heat	r.1	على نار عالية
over low heat	r.1	على نار هادئة
over medium heat	r.1	على نار متوسطة
over high heat	r.1	على نار عالية
on a low heat	r.1	على نار هادئة
until golden	r.1	حتى يصبح اللون ذهبيا
until golden brown	r.1	حتى يصبح اللون ذهبيا
until tender	r.1	حتى النضج
until soft	r.1	حتى الليونة
until smooth	r.1	حتى يصبح القوام ناعما
until combined	r.1	حتى تمتزج المكونات
until thickened	r.1	حتى يثخن القوام
on both sides	r.1	على الجانبين
# Where in a thing, when in a process, and over what time.
at the back	r.1	في الخلف
at the front	r.1	في المقدمة
at the front of	p.0	في مقدمة
away from	p.0	بعيدا عن
over a period of	p.0	على مدى
at an early stage	r.1	في مرحلة مبكرة
at a later stage	r.1	في مرحلة لاحقة
by text message	r.1	برسالة نصية
cast-iron	j.1	من الحديد الزهر	type=invariable
cast iron	j.1	من الحديد الزهر	type=invariable
freshly ground	j.1	مطحونات حديثا,مطحونة حديثا,مطحون حديثا,مطحونون حديثا	type=three

# Directions said as a whole: ahead without turning, close to where one is.
straight ahead	r.1	إلى الأمام مباشرة
straight on	r.1	إلى الأمام مباشرة
near here	r.1	بالقرب من هنا
close to here	r.1	بالقرب من هنا
# What a comparison is measured against when the English names no noun
# ("colder than usual" أبرد من المعتاد).
than usual	r.1	من المعتاد
than normal	r.1	من المعتاد
than expected	r.1	مما كان متوقعا
than ever	r.1	من أي وقت مضى
than ever before	r.1	من أي وقت مضى
than before	r.1	من ذي قبل
# A pan taken from the heat of the stove is taken off the fire.
from the heat	r.1	عن النار
off the heat	r.1	بعيدا عن النار
# A room or a seat that looks out on something.
with a view of	p.0	مع إطلالة على
with a view over	p.0	مع إطلالة على
with views of	p.0	مع إطلالة على
# Urging someone on.
come on	r.1	هيا

# "around" is "about" before a number (حوالي 300), round a place حول.
around	p.0	حول
+	p.0	حوالي	f3=3
# Right after or before a time or an event.
just after	p.0	مباشرة بعد
just before	p.0	قبيل
shortly after	p.0	بعد وقت قصير من
shortly before	p.0	قبل وقت قصير من
# The part of a month, a year or a season: أوائل, أواخر.
in early	p.0	في أوائل
in late	p.0	في أواخر
# A figure with the one it moved from ("3%, down from 4%"); before anything
# else the way a thing moves from its place.
down from	p.0	من
+	p.0	انخفاضا من	f3=3
up from	p.0	من
+	p.0	ارتفاعا من	f3=3
# Each of them to the other: the people of the verb do it to one another.
each other	r.1	بعضهم البعض
one another	r.1	بعضهم البعض
# What the reader already knows or sees.
as you know	r.1	كما تعلم
as you can see	r.1	كما ترى
as i said	r.1	كما قلت
as always	r.1	كالعادة

# "seem to": what seems so is said as it seems (يبدو أنه يعرف): the verb
# after it in the present, in its subject's person; "seem to be" is a copula
# whose predicate takes the accusative (يبدو متعبا); "it seems that" opens a
# clause (يبدو أنّ).
seem to	aux.8	!2C	mood=1	auxkind=2
seems to	aux.8	!2C	mood=1	auxkind=2
seemed to	aux.8	!2D	mood=1	auxkind=2
seem to be	aux.1	!2A	mood=2	auxkind=1
seems to be	aux.1	!2A	mood=2	auxkind=1
seemed to be	aux.1	!2B	mood=2	auxkind=1
it seems that	c8.0	يبدو أنّ
it seemed that	c8.0	بدا أنّ
it seems	r.1	يبدو
# "appear to" says it as "seem to" does (يبدو أنه تالف), where "appear" alone is
# to come into sight (ظهر).
appear to	aux.8	!2C	mood=1	auxkind=2
appears to	aux.8	!2C	mood=1	auxkind=2
appeared to	aux.8	!2D	mood=1	auxkind=2
appear to be	aux.1	!2A	mood=2	auxkind=1
appears to be	aux.1	!2A	mood=2	auxkind=1
appeared to be	aux.1	!2B	mood=2	auxkind=1
it appears that	c8.0	يبدو أنّ
it appeared that	c8.0	بدا أنّ

# Able and unable to do a thing, said with استطاع (يستطيع أن, ما استطاع أن)
# as "can" and "could" are.
is able to	aux.8	!01 أَنْ	auxkind=2	mood=2
are able to	aux.8	!01 أَنْ	auxkind=2	mood=2
am able to	aux.8	!01 أَنْ	auxkind=2	mood=2
was able to	aux.8	!02 أَنْ	tense=2	mood=2
were able to	aux.8	!02 أَنْ	tense=2	mood=2
is unable to	aux.8	لا !01 أَنْ	auxkind=2	mood=2
are unable to	aux.8	لا !01 أَنْ	auxkind=2	mood=2
am unable to	aux.8	لا !01 أَنْ	auxkind=2	mood=2
was unable to	aux.8	ما !02 أَنْ	tense=2	mood=2
were unable to	aux.8	ما !02 أَنْ	tense=2	mood=2
# A letter's decision after thought.
after careful consideration	r.1	بعد دراسة متأنية


# The days of a story told from one another (في اليوم التالي), a time long
# gone or just past, and how a thing comes about slowly.
the next day	r.1	في اليوم التالي
the following day	r.1	في اليوم التالي
the next morning	r.1	في صباح اليوم التالي
the following morning	r.1	في صباح اليوم التالي
the day before	r.1	في اليوم السابق
the day before yesterday	r.1	أول أمس
# After a preposition of their own the time keeps it (حتى اليوم التالي).
on the next day	r.1	في اليوم التالي
on the following day	r.1	في اليوم التالي
on the next morning	r.1	في صباح اليوم التالي
on the following morning	r.1	في صباح اليوم التالي
until the next day	r.1	حتى اليوم التالي
until the following day	r.1	حتى اليوم التالي
by the next day	r.1	بحلول اليوم التالي
for the whole day	r.1	طوال اليوم
the other day	r.1	قبل أيام
for ages	r.1	منذ زمن طويل
little by little	r.1	شيئا فشيئا
the whole day	r.1	طوال اليوم
close by	r.1	بالقرب
# How a person speaks.
in a low voice	r.1	بصوت منخفض
in a quiet voice	r.1	بصوت هادئ
in a loud voice	r.1	بصوت عال
in a whisper	r.1	همسا
# What is no surprise, and what does not matter.
no wonder	c8.0	لا عجب أنّ
never mind	r.1	لا يهم
# Where a person or a thing stands: on leave, at a strike, waiting on a line,
# off work, for sale.
on holiday	r.1	في إجازة
on strike	r.1	في إضراب
on hold	r.1	قيد الانتظار
off duty	r.1	خارج أوقات العمل
on sale	r.1	للبيع
# Keeping in contact.
get in touch with	v.1	تواصل مع	kind=6	conj=VI	vn=تواصل	forms=got in touch with,got in touch with,getting in touch with,gets in touch with
keep in touch	v.1	بقي على تواصل	conj=defective-a	vn=بقاء	forms=kept in touch,kept in touch,keeping in touch,keeps in touch
# A story's people: crying and laughter that burst out (أجهش بالبكاء, انفجر
# ضحكا), a sight caught (لمح), a sigh or a scream let out (تنهد, صرخ), a walk
# taken (تنزه).
burst out crying	v.1	أجهش بالبكاء	conj=IV	vn=إجهاش	forms=burst out crying,burst out crying,bursting out crying,bursts out crying
burst out laughing	v.1	انفجر ضحكا	conj=VIII	vn=انفجار	forms=burst out laughing,burst out laughing,bursting out laughing,bursts out laughing
catch sight of	v.1	لمح	conj=a-a	vn=لمح	forms=caught sight of,caught sight of,catching sight of,catches sight of
let out a sigh	v.1	تنهد	conj=V	vn=تنهد	forms=let out a sigh,let out a sigh,letting out a sigh,lets out a sigh
heave a sigh	v.1	تنهد	conj=V	vn=تنهد	forms=heaved a sigh,heaved a sigh,heaving a sigh,heaves a sigh
let out a scream	v.1	صرخ	conj=a-u	vn=صراخ	forms=let out a scream,let out a scream,letting out a scream,lets out a scream
take a walk	v.1	تنزه	conj=V	vn=تنزه	forms=took a walk,taken a walk,taking a walk,takes a walk
# Hands shaken are a handshake (تصافح); a lie told is a lie (كذب), the truth
# told is said (قال الحقيقة); a child is born to its mother (أنجب); an eye kept
# on someone watches them (راقب).
shake hands	v.1	تصافح	conj=VI	vn=تصافح	forms=shook hands,shaken hands,shaking hands,shakes hands
tell a lie	v.1	كذب	conj=a-i	vn=كذب	forms=told a lie,told a lie,telling a lie,tells a lie
tell lies	v.1	كذب	conj=a-i	vn=كذب	forms=told lies,told lies,telling lies,tells lies
tell the truth	v.1	قال الحقيقة	conj=hollow-u	vn=قول	forms=told the truth,told the truth,telling the truth,tells the truth
give birth to	v.1	أنجب	conj=IV	vn=إنجاب	forms=gave birth to,given birth to,giving birth to,gives birth to
keep an eye on	v.1	راقب	conj=III	vn=مراقبة	forms=kept an eye on,kept an eye on,keeping an eye on,keeps an eye on

# Medicine leaflets: when and how a medicine is taken.
twice daily	r.1	مرتين يوميا
once daily	r.1	مرة واحدة يوميا
three times daily	r.1	ثلاث مرات يوميا
as directed	r.1	حسب التعليمات
as directed by	p.0	حسب تعليمات
as prescribed	r.1	حسب وصفة الطبيب
if in doubt	r.1	عند الشك
if needed	r.1	عند الحاجة
in an emergency	r.1	في حالة الطوارئ
in case of emergency	r.1	في حالة الطوارئ
seek medical advice	v.1	استشار الطبيب	conj=X-hollow	vn=استشارة	forms=sought medical advice,sought medical advice,seeking medical advice,seeks medical advice
# Hotels, fares and places.
subject to availability	r.1	حسب التوفر
at no extra charge	r.1	دون تكلفة إضافية
at no extra cost	r.1	دون تكلفة إضافية
for an extra charge	r.1	مقابل رسوم إضافية
at an extra cost	r.1	مقابل تكلفة إضافية
a short walk from	p.0	على مسافة قصيرة سيرا على الأقدام من
around the corner	r.1	على بعد خطوات
in the heart of	p.0	في قلب
all year round	r.1	طوال العام
for free	r.1	مجانا
out of service	r.1	خارج الخدمة
under construction	r.1	قيد الإنشاء
by law	r.1	بموجب القانون

# Letters and notices: what is done as asked, when it suits, from now on.
as per	p.0	حسب
at your convenience	r.1	في الوقت الذي يناسبك
for your information	r.1	للعلم
going forward	r.1	مستقبلا
in the long term	r.1	على المدى الطويل
in the short term	r.1	على المدى القصير
in the long run	r.1	على المدى الطويل
on a regular basis	r.1	بشكل منتظم
on a daily basis	r.1	بشكل يومي
on a weekly basis	r.1	بشكل أسبوعي
on a monthly basis	r.1	بشكل شهري
terms and conditions	n.1	الشروط والأحكام	pl=الشروط والأحكام	g=f	kind=1	plw=-
in total	r.1	في المجموع
in the near future	r.1	في المستقبل القريب
in recent years	r.1	في السنوات الأخيرة
to date	r.1	حتى الآن
from then on	r.1	منذ ذلك الحين
in advance of	p.0	قبل
# Where a pupil or a student is: in a school, not beside it.
at school	r.1	في المدرسة
at university	r.1	في الجامعة
in class	r.1	في الصف

# The news: what follows an event, and the times of a year, a month or a week
# told from now.
in the wake of	p.0	في أعقاب
in the aftermath of	p.0	في أعقاب
earlier this year	r.1	في وقت سابق من هذا العام
later this year	r.1	في وقت لاحق من هذا العام
earlier this month	r.1	في وقت سابق من هذا الشهر
later this month	r.1	في وقت لاحق من هذا الشهر
earlier this week	r.1	في وقت سابق من هذا الأسبوع
later this week	r.1	في وقت لاحق من هذا الأسبوع
so far this year	r.1	منذ بداية هذا العام
on the rise	r.1	في ارتفاع
behind closed doors	r.1	خلف أبواب مغلقة
state of emergency	n.1	حالة طوارئ	pl=حالات طوارئ	g=f	kind=F
take office	v.1	تولى منصبه	conj=V-defective	vn=تولي	forms=took office,taken office,taking office,takes office
hold talks	v.1	أجرى محادثات	conj=IV-defective	vn=إجراء	forms=held talks,held talks,holding talks,holds talks
call on	v.1	دعا	conj=defective-u	vn=دعوة	forms=called on,called on,calling on,calls on

[grammar]
person	40	11لم أعد	21لم أعد	12لم نعد	22لم نعد	13لم نعد	23لم نعد	11لم تعد	21لم تعودي	12لم تعودا	22لم تعودا	13لم تعودوا	23لم تعدن	11لم يعد	21لم تعد	12لم يعودا	22لم تعودا	13لم يعودوا	23لم يعدن
# "seem to be" (42, 43) and "seem to" (44, 45), present and past.
person	42	11أبدو	21أبدو	12نبدو	22نبدو	13نبدو	23نبدو	11تبدو	21تبدين	12تبدوان	22تبدوان	13تبدون	23تبدون	11يبدو	21تبدو	12يبدوان	22تبدوان	13تبدو+يبدون	23تبدو+يبدون
person	43	11بدوت	21بدوت	12بدونا	22بدونا	13بدونا	23بدونا	11بدوت	21بدوت	12بدوتما	22بدوتما	13بدوتم	23بدوتن	11بدا	21بدت	12بدوا	22بدتا	13بدت+بدوا	23بدت+بدون
person	44	11يبدو أنني	21يبدو أنني	12يبدو أننا	22يبدو أننا	13يبدو أننا	23يبدو أننا	11يبدو أنك	21يبدو أنك	12يبدو أنكما	22يبدو أنكما	13يبدو أنكم	23يبدو أنكن	11يبدو أنه	21يبدو أنها	12يبدو أنهما	22يبدو أنهما	13يبدو أنها+يبدو أنهم	23يبدو أنها+يبدو أنهن
person	45	11بدا أنني	21بدا أنني	12بدا أننا	22بدا أننا	13بدا أننا	23بدا أننا	11بدا أنك	21بدا أنك	12بدا أنكما	22بدا أنكما	13بدا أنكم	23بدا أنكن	11بدا أنه	21بدا أنها	12بدا أنهما	22بدا أنهما	13بدا أنها+بدا أنهم	23بدا أنها+بدا أنهن
