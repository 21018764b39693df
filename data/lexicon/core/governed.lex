# Verbs, adjectives and nouns with the preposition they govern. A verb of
# kind 6 holds its Arabic preposition in its translation ("arrived in Paris"
# وصل إلى باريس): the noun after it is genitive and a pronoun attaches to the
# preposition; a one-letter preposition (ب) joins the word after it. An
# adjective with its preposition stands before the noun it governs, as "this"
# does (sub-class F: هو مهتم بالموسيقى), in four forms: feminine plural,
# feminine, masculine, masculine plural.
[entries]
# Verbs.
arrive in	v.1	وصل إلى	kind=6	conj=assimilated-i	vn=وصول	ap=واصل	forms=arrived in,arrived in,arriving in,arrives in
arrive at	v.1	وصل إلى	kind=6	conj=assimilated-i	vn=وصول	ap=واصل	forms=arrived at,arrived at,arriving at,arrives at
get to	v.1	وصل إلى	kind=6	conj=assimilated-i	vn=وصول	ap=واصل	forms=got to,got to,getting to,gets to
care about	v.1	اهتم ب	kind=6	conj=VIII-doubled	vn=اهتمام	ap=مهتم	forms=cared about,cared about,caring about,cares about
pay attention to	v.1	انتبه إلى	kind=6	conj=VIII	vn=انتباه	ap=منتبه	forms=paid attention to,paid attention to,paying attention to,pays attention to
succeed in	v.1	نجح في	kind=6	conj=a-a	vn=نجاح	ap=ناجح	forms=succeeded in,succeeded in,succeeding in,succeeds in
insist on	v.1	أصر على	kind=6	conj=IV-doubled	vn=إصرار	ap=مصر	forms=insisted on,insisted on,insisting on,insists on
participate in	v.1	شارك في	kind=6	conj=III	vn=مشاركة	ap=مشارك	forms=participated in,participated in,participating in,participates in
complain about	v.1	اشتكى من	kind=6	conj=VIII-defective	vn=شكوى	forms=complained about,complained about,complaining about,complains about
apologize for	v.1	اعتذر عن	kind=6	conj=VIII	vn=اعتذار	forms=apologized for,apologized for,apologizing for,apologizes for
apologise for	v.1	اعتذر عن	kind=6	conj=VIII	vn=اعتذار	forms=apologised for,apologised for,apologising for,apologises for
reply to	v.1	أجاب على	kind=6	conj=IV-hollow	vn=إجابة	forms=replied to,replied to,replying to,replies to
respond to	v.1	أجاب على	kind=6	conj=IV-hollow	vn=إجابة	forms=responded to,responded to,responding to,responds to
shout at	v.1	صرخ في	kind=6	conj=a-u	vn=صراخ	forms=shouted at,shouted at,shouting at,shouts at
dream of	v.1	حلم ب	kind=6	conj=a-u	vn=حلم	forms=dreamed of,dreamed of,dreaming of,dreams of
dream about	v.1	حلم ب	kind=6	conj=a-u	vn=حلم	forms=dreamed about,dreamed about,dreaming about,dreams about
concentrate on	v.1	ركز على	kind=6	conj=II	vn=تركيز	forms=concentrated on,concentrated on,concentrating on,concentrates on
focus on	v.1	ركز على	kind=6	conj=II	vn=تركيز	forms=focused on,focused on,focusing on,focuses on
comment on	v.1	علق على	kind=6	conj=II	vn=تعليق	forms=commented on,commented on,commenting on,comments on
stare at	v.1	حدق في	kind=6	conj=II	vn=تحديق	forms=stared at,stared at,staring at,stares at
fight for	v.1	قاتل من أجل	kind=6	conj=III	vn=قتال	forms=fought for,fought for,fighting for,fights for
know about	v.1	عرف عن	kind=6	conj=a-i	vn=معرفة	forms=knew about,known about,knowing about,knows about
learn about	v.1	تعلم عن	kind=6	conj=V	vn=تعلم	forms=learned about,learned about,learning about,learns about
read about	v.1	قرأ عن	kind=6	conj=hamza-final-a	vn=قراءة	forms=read about,read about,reading about,reads about
write about	v.1	كتب عن	kind=6	conj=a-u	vn=كتابة	forms=wrote about,written about,writing about,writes about
# What one checks for is searched for (بحث عن); people argue about a thing
# and with each other (تجادل حول, تجادل مع); a key or a button held down is
# pressed and kept pressed (ضغط مع الاستمرار على).
check for	v.1	بحث عن	kind=6	conj=a-a	vn=بحث	forms=checked for,checked for,checking for,checks for
argue about	v.1	تجادل حول	kind=6	conj=VI	vn=تجادل	forms=argued about,argued about,arguing about,argues about
argue over	v.1	تجادل حول	kind=6	conj=VI	vn=تجادل	forms=argued over,argued over,arguing over,argues over
argue with	v.1	تجادل مع	kind=6	conj=VI	vn=تجادل	forms=argued with,argued with,arguing with,argues with
hold down	v.1	ضغط مع الاستمرار على	kind=6	conj=a-a	vn=ضغط	forms=held down,held down,holding down,holds down
verify that	v.1	تحقق من أنّ	conj=V	vn=تحقق	forms=verified that,verified that,verifying that,verifies that
# A call for a thing is a demand for it (دعا إلى); what one runs after is
# chased (ركض خلف); a side that takes the lead goes ahead (تقدم).
call for	v.1	دعا إلى	kind=6	conj=defective-u	vn=دعوة	forms=called for,called for,calling for,calls for
run after	v.1	ركض خلف	kind=6	conj=a-u	vn=ركض	forms=ran after,run after,running after,runs after
take the lead	v.1	تقدم	conj=V	vn=تقدم	forms=took the lead,taken the lead,taking the lead,takes the lead
# Adjectives.
interested in	j.F	مهتمات ب,مهتمة ب,مهتم ب,مهتمون ب	type=three
proud of	j.F	فخورات ب,فخورة ب,فخور ب,فخورون ب	type=three
famous for	j.F	مشهورات ب,مشهورة ب,مشهور ب,مشهورون ب	type=three
known for	j.F	معروفات ب,معروفة ب,معروف ب,معروفون ب	type=three
full of	j.F	مليئات ب,مليئة ب,مليء ب,مليئون ب	type=three
happy with	j.F	سعيدات ب,سعيدة ب,سعيد ب,سعيدون ب	type=three
busy with	j.F	مشغولات ب,مشغولة ب,مشغول ب,مشغولون ب	type=three
related to	j.F	مرتبطات ب,مرتبطة ب,مرتبط ب,مرتبطون ب	type=three
similar to	j.F	شبيهات ب,شبيهة ب,شبيه ب,شبيهون ب	type=three
responsible for	j.F	مسؤولات عن,مسؤولة عن,مسؤول عن,مسؤولون عن	type=three
different from	j.F	مختلفات عن,مختلفة عن,مختلف عن,مختلفون عن	type=three
good at	j.F	جيدات في,جيدة في,جيد في,جيدون في	type=three
angry with	j.F	غاضبات من,غاضبة من,غاضب من,غاضبون من	type=three
married to	j.F	متزوجات من,متزوجة من,متزوج من,متزوجون من	type=three
sure of	j.F	متأكدات من,متأكدة من,متأكد من,متأكدون من	type=three
capable of	j.F	قادرات على,قادرة على,قادر على,قادرون على	type=three
close to	j.F	قريبات من,قريبة من,قريب من,قريبون من	type=three
liable for	j.F	مسؤولات عن,مسؤولة عن,مسؤول عن,مسؤولون عن	type=three
free from	j.F	خاليات من,خالية من,خال من,خالون من	type=three
exempt from	j.F	معفيات من,معفاة من,معفى من,معفيون من	type=three
compatible with	j.F	متوافقات مع,متوافقة مع,متوافق مع,متوافقون مع	type=three
# Nouns.
bus stop	n.1	موقف حافلات	pl=مواقف حافلات	g=m	kind=F
bus station	n.1	محطة حافلات	pl=محطات حافلات	g=f	kind=F
train station	n.1	محطة قطار	pl=محطات قطار	g=f	kind=F
