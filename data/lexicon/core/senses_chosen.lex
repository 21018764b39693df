# Senses chosen by the words around them, in the form of senses.lex: a verb
# and the noun of its phrase (f12=1), which may be its object after it or its
# subject before it ("Prices fell." انخفضت الأسعار, "Rain fell." هطل المطر);
# the verb takes the sense its phrase's translation begins with, and the noun
# the sense it ends with.
[entries]
# An amount falls: انخفض.
fall price	v.1	انخفض سعر	f12=1
fall cost	v.1	انخفض تكلفة	f12=1
fall share	v.1	انخفض سهم	f12=1
fall stock	v.1	انخفض سهم	f12=1
fall rate	v.1	انخفض معدل	f12=1
fall value	v.1	انخفض قيمة	f12=1
fall number	v.1	انخفض عدد	f12=1
fall level	v.1	انخفض مستوى	f12=1
fall demand	v.1	انخفض طلب	f12=1
fall production	v.1	انخفض إنتاج	f12=1
fall unemployment	v.1	انخفض بطالة	f12=1
fall profit	v.1	انخفض ربح	f12=1
fall income	v.1	انخفض دخل	f12=1
fall temperature	v.1	انخفض درجة حرارة	f12=1
fall market	v.1	انخفض سوق	f12=1
fall sale	v.1	انخفض بيع	f12=1
# Rain and snow fall from the sky, leaves from the trees.
fall rain	v.1	هطل مطر	f12=1
fall snow	v.1	تساقط ثلج	f12=1
fall leaf	v.1	تساقط ورقة	f12=1
# "leaves" is a headword of its own (the "-s" form of "leave").
fall leaves	v.1	تساقط أوراق	f12=1
