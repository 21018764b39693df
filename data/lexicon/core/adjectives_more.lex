# More common adjectives, in the same form as adjectives.lex.
# Past participles of the core's verbs are not listed: the verb's own participle reading gives them.
[entries]
able	j.1	قادر
unable	j.1	عاجز
aware	j.1	مدرك
unaware	j.1	غافل
alone	j.1	وحيد
lonely	j.1	وحيد
amazing	j.1	مذهل
awful	j.1	فظيع
terrible	j.1	رهيب
horrible	j.1	مروع
fantastic	j.1	رائع
lovely	j.1	جميل
charming	j.1	ساحر
elegant	j.1	أنيق
attractive	j.1	جذاب
boring	j.1	ممل
interesting	j.1	مثير للاهتمام
exciting	j.1	مثير
surprising	j.1	مفاجئ
shocking	j.1	صادم
worried	j.1	قلق
nervous	j.1	متوتر
grateful	j.1	ممتن
thankful	j.1	شاكر
hopeful	j.1	متفائل
optimistic	j.1	متفائل
pessimistic	j.1	متشائم
jealous	j.1	غيور	type=invariable
shy	j.1	خجول	type=invariable
gentle	j.1	لطيف
rude	j.1	وقح
friendly	j.1	ودود	type=invariable
hostile	j.1	عدائي
loyal	j.1	مخلص
faithful	j.1	وفي
unfair	j.1	ظالم
guilty	j.1	مذنب
innocent	j.1	بريء
successful	j.1	ناجح
wealthy	j.1	ثري
needy	j.1	محتاج
crowded	j.1	مزدحم
noisy	j.1	صاخب
silent	j.1	صامت
peaceful	j.1	سلمي
violent	j.1	عنيف
powerful	j.1	قوي
mighty	j.1	جبار
sharp	j.1	حاد
blunt	j.1	غير حاد
tight	j.1	ضيق
loose	j.1	فضفاض
pure	j.1	نقي
mixed	j.1	مختلط
raw	j.1	نيئ
frozen	j.1	مجمد
boiling	j.1	مغلي
delicious	j.1	لذيذ
tasty	j.1	لذيذ
salty	j.1	مالح
sour	j.1	حامض
spicy	j.1	حار
rotten	j.1	فاسد
fat	j.1	سمين
slim	j.1	نحيف
blind	j.1	أعمى	type=invariable
deaf	j.1	أصم	type=invariable
dumb	j.1	أبكم	type=invariable
lame	j.1	أعرج	type=invariable
pregnant	j.1	حامل	type=invariable
older	j.1	أكبر	type=invariable
younger	j.1	أصغر	type=invariable
better	j.1	أفضل	type=invariable
best	j.1	أفضل	type=invariable
worse	j.1	أسوأ	type=invariable
worst	j.1	أسوأ	type=invariable
bigger	j.1	أكبر	type=invariable
smaller	j.1	أصغر	type=invariable
longer	j.1	أطول	type=invariable
shorter	j.1	أقصر	type=invariable
newer	j.1	أحدث	type=invariable
higher	j.1	أعلى	type=invariable
lower	j.1	أدنى	type=invariable
greater	j.1	أعظم	type=invariable
easier	j.1	أسهل	type=invariable
faster	j.1	أسرع	type=invariable
stronger	j.1	أقوى	type=invariable
richer	j.1	أغنى	type=invariable
nearer	j.1	أقرب	type=invariable
farther	j.1	أبعد	type=invariable
first-class	j.1	ممتاز
upper	j.1	علوي
inner	j.1	داخلي
outer	j.1	خارجي
internal	j.1	داخلي
external	j.1	خارجي
right-hand	j.1	أيمن	type=invariable
daily	j.1	يومي
weekly	j.1	أسبوعي
monthly	j.1	شهري
annual	j.1	سنوي
yearly	j.1	سنوي
current	j.1	حالي
present-day	j.1	معاصر
contemporary	j.1	معاصر
old-fashioned	j.1	قديم الطراز
traditional	j.1	تقليدي
classical	j.1	كلاسيكي
primary	j.1	ابتدائي
secondary	j.1	ثانوي
academic	j.1	أكاديمي
practical	j.1	عملي
theoretical	j.1	نظري
logical	j.1	منطقي
physical	j.1	جسدي
mental	j.1	عقلي
emotional	j.1	عاطفي
moral	j.1	أخلاقي
spiritual	j.1	روحي
global	j.1	عالمي
regional	j.1	إقليمي
urban	j.1	حضري
rural	j.1	ريفي
royal	j.1	ملكي
governmental	j.1	حكومي
administrative	j.1	إداري
electric	j.1	كهربائي
electrical	j.1	كهربائي
chemical	j.1	كيميائي
nuclear	j.1	نووي
solar	j.1	شمسي
marine	j.1	بحري
automatic	j.1	آلي
visible	j.1	مرئي
invisible	j.1	غير مرئي
sufficient	j.1	كاف
enough	j.1	كاف
excessive	j.1	مفرط
major	j.1	رئيسي
significant	j.1	كبير
+	j.1	مهم
effective	j.1	فعال
efficient	j.1	كفء
capable	j.1	قادر
competent	j.1	كفء
professional	j.1	مهني
skilled	j.1	ماهر
experienced	j.1	خبير
familiar	j.1	مألوف
obvious	j.1	واضح
evident	j.1	واضح
apparent	j.1	ظاهر
likely	j.1	محتمل
probable	j.1	محتمل
unlikely	j.1	غير محتمل
impossible	j.1	مستحيل
optional	j.1	اختياري
voluntary	j.1	طوعي
compulsory	j.1	إلزامي
mandatory	j.1	إلزامي
registered	j.1	مسجل
damaged	j.1	تالف
defective	j.1	معيب
faulty	j.1	معيب
secure	j.1	آمن
stable	j.1	مستقر
compatible	j.1	متوافق
incompatible	j.1	غير متوافق
consistent	j.1	متسق
identical	j.1	مطابق
equivalent	j.1	مكافئ
specific	j.1	محدد
detailed	j.1	مفصل
incomplete	j.1	ناقص
