# Common adjectives (inflection type regular unless given).
[entries]
good	j.1	جيد%أفضل
bad	j.1	سيئ%أسوأ
big	j.1	كبير%أكبر
small	j.1	صغير%أصغر
new	j.1	جديد%أحدث
# "old" of a person is مسن (the sense for a human noun: feature 5 '4'), of a thing
# قديم (the sense for any other: '5').
old	j.1	قديم%أقدم	f5=5
+	j.1	مسن%أكبر	f5=4
beautiful	j.1	جميل%أجمل
long	j.1	طويل%أطول
short	j.1	قصير%أقصر
tall	j.1	طويل%أطول
happy	j.1	سعيد%أسعد
sad	j.1	حزين%أكثر حزناً
easy	j.1	سهل%أسهل
difficult	j.1	صعب%أصعب
important	j.1	مهم%أهم
free	j.1	مجاني	f5=5
+	j.1	حر	f5=4
# "hot" of food, water or a drink is ساخن; of the weather (its theme W) and of
# a day or a climate it is حار, as a spicy taste is.
hot	j.1	ساخن%أسخن
+	j.1	حار%أكثر حرارةً	theme=W
cold	j.1	بارد%أبرد	theme=W
fast	j.1	سريع%أسرع
slow	j.1	بطيء%أبطأ
near	j.1	قريب%أقرب
far	j.1	بعيد%أبعد
rich	j.1	غني%أغنى
poor	j.1	رديء%أسوأ	f5=5
+	j.1	فقير%أفقر	f5=4
strong	j.1	قوي%أقوى
weak	j.1	ضعيف%أضعف
young	j.1	شاب%أصغر
clean	j.1	نظيف%أنظف
open	j.1	مفتوح	label=verb
full	j.1	ممتلئ%أكثر امتلاءً
empty	j.1	فارغ
next	j.1	تالٍ
# Opening a step ("Next, close the lid.") or ending a clause ("What happens
# next?") it is the adverb بعد ذلك.
next	r.1	بعد ذلك
other	j.1	أخريات,أخرى,آخر,آخرون	type=three
another	j.1	أخريات,أخرى,آخر,آخرون	type=three
same	j.1	نفس
general	j.1	عام
public	j.1	عام
private	j.1	خاص
different	j.1	مختلف
possible	j.1	ممكن
available	j.1	متاح
necessary	j.1	ضروري
correct	j.1	صحيح
wrong	j.1	خاطئ
true	j.1	صحيح
famous	j.1	مشهور%أشهر
Arabic	j.1	عربي
English	j.1	إنجليزي
# The colours of the form أفعل: "plural,feminine,masculine,masculine plural", a
# feminine فعلاء and a plural فعل (حمراء, حمر), the plural of things taking the feminine.
red	j.1	حمر,حمراء,أحمر,حمر%أكثر احمراراً	type=three
white	j.1	بيض,بيضاء,أبيض,بيض%أكثر بياضاً	type=three
black	j.1	سود,سوداء,أسود,سود%أكثر سواداً	type=three
# Adjectives frequent in licence texts.
original	j.1	أصلي
particular	j.1	معين
whole	j.1	كامل
standard	j.1	قياسي
ordinary	j.1	عادي
limited	j.1	محدود
implied	j.1	ضمني
derivative	j.1	مشتق
invariant	j.1	ثابت
