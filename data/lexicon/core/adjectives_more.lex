# More common adjectives, in the same form as adjectives.lex.
# Past participles of the core's verbs are not listed: the verb's own participle reading gives them.
[entries]
able	j.1	قادر
unable	j.1	عاجز
aware	j.1	مدرك
unaware	j.1	غافل
alone	j.1	وحيد
lonely	j.1	وحيد
amazing	j.1	مذهل%أروع
awful	j.1	فظيع
terrible	j.1	رهيب%أسوأ
horrible	j.1	مروع%أسوأ
fantastic	j.1	رائع
lovely	j.1	جميل%أجمل
charming	j.1	ساحر
elegant	j.1	أنيق%أكثر أناقةً
attractive	j.1	جذاب%أكثر جاذبيةً
boring	j.1	ممل%أكثر مللاً
interesting	j.1	مثير للاهتمام%أكثر إثارةً للاهتمام
exciting	j.1	مثير%أكثر إثارةً
surprising	j.1	مفاجئ
shocking	j.1	صادم
worried	j.1	قلق%أكثر قلقاً
nervous	j.1	متوتر%أكثر توتراً
grateful	j.1	ممتن
thankful	j.1	شاكر
hopeful	j.1	متفائل
optimistic	j.1	متفائل
pessimistic	j.1	متشائم
jealous	j.1	غيور	type=invariable
shy	j.1	خجول%أكثر خجلاً	type=invariable
gentle	j.1	لطيف%ألطف
rude	j.1	وقح%أوقح
friendly	j.1	ودود%أكثر وداً	type=invariable
hostile	j.1	عدائي
loyal	j.1	مخلص%أكثر إخلاصاً
faithful	j.1	وفي
unfair	j.1	ظالم
guilty	j.1	مذنب
innocent	j.1	بريء
successful	j.1	ناجح%أنجح
wealthy	j.1	ثري%أثرى
needy	j.1	محتاج
crowded	j.1	مزدحم%أكثر ازدحاماً
noisy	j.1	صاخب%أكثر ضجيجاً
silent	j.1	صامت
peaceful	j.1	سلمي
violent	j.1	عنيف
powerful	j.1	قوي%أقوى
mighty	j.1	جبار
sharp	j.1	حاد%أكثر حدةً
blunt	j.1	غير حاد
tight	j.1	ضيق%أضيق
loose	j.1	فضفاض
pure	j.1	نقي%أنقى
mixed	j.1	مختلط
raw	j.1	نيئ
boiling	j.1	مغلي
delicious	j.1	لذيذ%ألذ
tasty	j.1	لذيذ%ألذ
salty	j.1	مالح
sour	j.1	حامض
spicy	j.1	حار
rotten	j.1	فاسد
fat	j.1	سمين%أسمن
slim	j.1	نحيف%أنحف
blind	j.1	أعمى	type=invariable
deaf	j.1	أصم	type=invariable
dumb	j.1	أبكم	type=invariable
lame	j.1	أعرج	type=invariable
pregnant	j.1	حامل	type=invariable
# The comparatives and superlatives that are no "er" or "est" form of their
# adjective (the others take the form the adjective carries after '%'), and
# "lower" and "lighter", which the entry of a verb or a noun would otherwise
# keep from their adjective.
better	j.1	أفضل	type=invariable
best	j.1	أفضل	type=invariable	degree=superlative
worse	j.1	أسوأ	type=invariable
worst	j.1	أسوأ	type=invariable	degree=superlative
less	j.1	أقل	type=invariable
least	j.1	أقل	type=invariable	degree=superlative
fewer	j.1	أقل	type=invariable
fewest	j.1	أقل	type=invariable	degree=superlative
lower	j.1	أدنى	type=invariable
lighter	j.1	أخف	type=invariable
lighter	n.1	قداحة	pl=قداحات	g=f
farther	j.1	أبعد	type=invariable
farthest	j.1	أبعد	type=invariable	degree=superlative
furthest	j.1	أبعد	type=invariable	degree=superlative
elder	j.1	أكبر	type=invariable
eldest	j.1	أكبر	type=invariable	degree=superlative
latest	j.1	أحدث	type=invariable	degree=superlative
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
sufficient	j.1	كافٍ
enough	j.1	كافٍ
excessive	j.1	مفرط
major	j.1	رئيسي
significant	j.1	كبير
+	j.1	مهم
effective	j.1	فعال%أكثر فعاليةً
efficient	j.1	كفء%أكثر كفاءةً
capable	j.1	قادر
competent	j.1	كفء
professional	j.1	مهني
skilled	j.1	ماهر
experienced	j.1	خبير
familiar	j.1	مألوف
obvious	j.1	واضح%أوضح
evident	j.1	واضح
apparent	j.1	ظاهر
likely	j.1	محتمل%أكثر احتمالاً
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
stable	j.1	مستقر%أكثر استقراراً
compatible	j.1	متوافق
incompatible	j.1	غير متوافق
consistent	j.1	متسق
identical	j.1	مطابق
equivalent	j.1	مكافئ
specific	j.1	محدد
detailed	j.1	مفصل
incomplete	j.1	ناقص
# Peoples, dynasties and ages of history, as the histories name them.
Phoenician	j.1	فينيقي
Andalusian	j.1	أندلسي
Umayyad	j.1	أموي
Abbasid	j.1	عباسي
Fatimid	j.1	فاطمي
Mamluk	j.1	مملوكي
Byzantine	j.1	بيزنطي
Babylonian	j.1	بابلي
Assyrian	j.1	آشوري
Sumerian	j.1	سومري
Pharaonic	j.1	فرعوني
Nabataean	j.1	نبطي
Nabatean	j.1	نبطي
second-hand	j.1	مستعمل
secondhand	j.1	مستعمل
# A mother who is breast-feeding nurses her child (مرضع).
breast-feeding	j.1	مرضع
breastfeeding	j.1	مرضع
# What lasts the night through (اتركه طوال الليل, إقامة ليلية).
overnight	r.1	طوال الليل
overnight	j.1	ليلي
constantly	r.1	باستمرار
