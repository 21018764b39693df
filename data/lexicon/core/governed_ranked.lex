# The prepositions that the most used verbs, adjectives and nouns govern, where
# Arabic says them with another preposition or with none (apply for تقدم ل,
# agree to وافق على, aware of مدرك ل, access to الوصول إلى). As in governed.lex,
# a verb of kind 6 holds its preposition in its translation, and an adjective
# with its preposition stands before its noun in four forms.
[entries]
# "make sure" opens a clause with من أنّ; "make sure of" governs a noun.
make sure that	v.1	تأكد من أنّ	conj=V	vn=تأكد	forms=made sure that,made sure that,making sure that,makes sure that
make sure of	v.1	تأكد من	kind=6	conj=V	vn=تأكد	forms=made sure of,made sure of,making sure of,makes sure of
# Verbs.
apply for	v.1	تقدم ل	kind=6	conj=V	vn=تقدم	ap=متقدم	forms=applied for,applied for,applying for,applies for
apply to	v.1	انطبق على	kind=6	conj=VIII	vn=انطباق	ap=منطبق	forms=applied to,applied to,applying to,applies to
agree to	v.1	وافق على	kind=6	conj=III	vn=موافقة	ap=موافق	forms=agreed to,agreed to,agreeing to,agrees to
agree on	v.1	اتفق على	kind=6	conj=VIII-assimilated	vn=اتفاق	ap=متفق	forms=agreed on,agreed on,agreeing on,agrees on
believe in	v.1	اعتقد ب	kind=6	conj=VIII	vn=اعتقاد	ap=معتقد	forms=believed in,believed in,believing in,believes in
prepare for	v.1	استعد ل	kind=6	conj=X-doubled	vn=استعداد	ap=مستعد	forms=prepared for,prepared for,preparing for,prepares for
suffer from	v.1	عانى من	kind=6	conj=III-defective	vn=معاناة	forms=suffered from,suffered from,suffering from,suffers from
vote for	v.1	صوت ل	kind=6	conj=II	vn=تصويت	forms=voted for,voted for,voting for,votes for
refer to	v.1	أشار إلى	kind=6	conj=IV-hollow	vn=إشارة	forms=referred to,referred to,referring to,refers to
subscribe to	v.1	اشترك في	kind=6	conj=VIII	vn=اشتراك	ap=مشترك	forms=subscribed to,subscribed to,subscribing to,subscribes to
contribute to	v.1	ساهم في	kind=6	conj=III	vn=مساهمة	ap=مساهم	forms=contributed to,contributed to,contributing to,contributes to
lead to	v.1	أفضى إلى	kind=6	conj=IV-defective	vn=إفضاء	forms=led to,led to,leading to,leads to
result in	v.1	أسفر عن	kind=6	conj=IV	vn=إسفار	forms=resulted in,resulted in,resulting in,results in
approve of	v.1	وافق على	kind=6	conj=III	vn=موافقة	forms=approved of,approved of,approving of,approves of
benefit from	v.1	استفاد من	kind=6	conj=X-hollow	vn=استفادة	ap=مستفيد	forms=benefited from,benefited from,benefiting from,benefits from
comply with	v.1	امتثل ل	kind=6	conj=VIII	vn=امتثال	ap=ممتثل	forms=complied with,complied with,complying with,complies with
communicate with	v.1	تواصل مع	kind=6	conj=VI	vn=تواصل	forms=communicated with,communicated with,communicating with,communicates with
cooperate with	v.1	تعاون مع	kind=6	conj=VI	vn=تعاون	ap=متعاون	forms=cooperated with,cooperated with,cooperating with,cooperates with
specialize in	v.1	تخصص في	kind=6	conj=V	vn=تخصص	ap=متخصص	forms=specialized in,specialized in,specializing in,specializes in
specialise in	v.1	تخصص في	kind=6	conj=V	vn=تخصص	ap=متخصص	forms=specialised in,specialised in,specialising in,specialises in
invest in	v.1	استثمر في	kind=6	conj=X	vn=استثمار	ap=مستثمر	forms=invested in,invested in,investing in,invests in
object to	v.1	اعترض على	kind=6	conj=VIII	vn=اعتراض	ap=معترض	forms=objected to,objected to,objecting to,objects to
escape from	v.1	هرب من	kind=6	conj=a-u	vn=هروب	ap=هارب	forms=escaped from,escaped from,escaping from,escapes from
adapt to	v.1	تكيف مع	kind=6	conj=V	vn=تكيف	forms=adapted to,adapted to,adapting to,adapts to
react to	v.1	تفاعل مع	kind=6	conj=VI	vn=تفاعل	forms=reacted to,reacted to,reacting to,reacts to
compete with	v.1	تنافس مع	kind=6	conj=VI	vn=تنافس	ap=منافس	forms=competed with,competed with,competing with,competes with
sign up for	v.1	سجل في	kind=6	conj=II	vn=تسجيل	forms=signed up for,signed up for,signing up for,signs up for
# Adjectives.
afraid of	j.F	خائفات من,خائفة من,خائف من,خائفون من	type=three
aware of	j.F	مدركات ل,مدركة ل,مدرك ل,مدركون ل	type=three
fond of	j.F	مولعات ب,مولعة ب,مولع ب,مولعون ب	type=three
satisfied with	j.F	راضيات عن,راضية عن,راض عن,راضون عن	type=three
pleased with	j.F	مسرورات ب,مسرورة ب,مسرور ب,مسرورون ب	type=three
worried about	j.F	قلقات بشأن,قلقة بشأن,قلق بشأن,قلقون بشأن	type=three
excited about	j.F	متحمسات ل,متحمسة ل,متحمس ل,متحمسون ل	type=three
ready for	j.F	مستعدات ل,مستعدة ل,مستعد ل,مستعدون ل	type=three
eligible for	j.F	مؤهلات ل,مؤهلة ل,مؤهل ل,مؤهلون ل	type=three
suitable for	j.F	مناسبات ل,مناسبة ل,مناسب ل,مناسبون ل	type=three
grateful for	j.F	ممتنات على,ممتنة على,ممتن على,ممتنون على	type=three
accustomed to	j.F	معتادات على,معتادة على,معتاد على,معتادون على	type=three
keen on	j.F	حريصات على,حريصة على,حريص على,حريصون على	type=three
jealous of	j.F	غيورات من,غيورة من,غيور من,غيورون من	type=three
bad at	j.F	سيئات في,سيئة في,سيئ في,سيئون في	type=three
necessary for	j.F	ضروريات ل,ضرورية ل,ضروري ل,ضروريون ل	type=three
essential for	j.F	ضروريات ل,ضرورية ل,ضروري ل,ضروريون ل	type=three
harmful to	j.F	ضارات ب,ضارة ب,ضار ب,ضارون ب	type=three
allergic to	j.F	مصابات بحساسية من,مصابة بحساسية من,مصاب بحساسية من,مصابون بحساسية من	type=three
# Nouns with the preposition they govern.
access to	p.0	إمكانية الوصول إلى
# "turn down" rejects an offer (رفض العرض) but lowers a setting (خفض الحرارة),
# whether its object follows it or stands between its words ("turn the heat
# down"); "turn up" with an object raises it (رفع الصوت).
turn down heat	v.1	خفض حرارة	f12=1
turn down fire	v.1	خفض نار	f12=1
turn down gas	v.1	خفض غاز	f12=1
turn down temperature	v.1	خفض درجة حرارة	f12=1
turn down volume	v.1	خفض مستوى صوت	f12=1
turn down sound	v.1	خفض صوت	f12=1
turn down music	v.1	خفض موسيقى	f12=1
turn down radio	v.1	خفض مذياع	f12=1
turn down television	v.1	خفض تلفاز	f12=1
turn down tv	v.1	خفض تلفزيون	f12=1
turn down light	v.1	خفض ضوء	f12=1
turn up volume	v.1	رفع مستوى صوت	f12=1
turn up music	v.1	رفع موسيقى	f12=1
turn up radio	v.1	رفع مذياع	f12=1
turn up television	v.1	رفع تلفاز	f12=1
turn up tv	v.1	رفع تلفزيون	f12=1
