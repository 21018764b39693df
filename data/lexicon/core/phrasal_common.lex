# More phrasal verbs of everyday English, in the form of phrasal.lex: taken
# whole by the tokeniser in each English form written in forms=. A first sense
# of trans=2 is said with no object; the sense after it (trans=1) is taken when
# an object follows ("The plane took off." انطلقت الطائرة, "She took off her
# coat." خلعت معطفها).
[entries]
take off	v.1	انطلق	trans=2	conj=VIII	vn=انطلاق	ap=منطلق	forms=took off,taken off,taking off,takes off
+	v.1	خلع	trans=1	conj=a-a	vn=خلع
go on	v.1	استمر	trans=2	conj=X-doubled	vn=استمرار	ap=مستمر	forms=went on,gone on,going on,goes on
+	v.1	استمر في	kind=6	trans=1	conj=X-doubled	vn=استمرار
go up	v.1	ارتفع	trans=2	conj=VIII	vn=ارتفاع	ap=مرتفع	forms=went up,gone up,going up,goes up
+	v.1	صعد	trans=1	conj=i-a	vn=صعود
go down	v.1	انخفض	trans=2	conj=VIII	vn=انخفاض	ap=منخفض	forms=went down,gone down,going down,goes down
+	v.1	نزل	trans=1	conj=a-i	vn=نزول
+	v.1	خف	trans=2	conj=doubled-i	vn=خفة	forms=went down,gone down,going down,goes down
look up	v.1	نظر إلى أعلى	trans=2	conj=a-u	vn=نظر	forms=looked up,looked up,looking up,looks up
+	v.1	بحث عن	kind=6	trans=1	conj=a-a	vn=بحث
# A preposition in the Arabic.
point out	v.1	أشار إلى	kind=6	conj=IV-hollow	vn=إشارة	ap=مشير	forms=pointed out,pointed out,pointing out,points out
turn into	v.1	تحول إلى	kind=6	conj=V	vn=تحول	forms=turned into,turned into,turning into,turns into
look into	v.1	حقق في	kind=6	conj=II	vn=تحقيق	ap=محقق	forms=looked into,looked into,looking into,looks into
work on	v.1	عمل على	kind=6	conj=i-a	vn=عمل	forms=worked on,worked on,working on,works on
rely on	v.1	اعتمد على	kind=6	conj=VIII	vn=اعتماد	ap=معتمد	forms=relied on,relied on,relying on,relies on
count on	v.1	اعتمد على	kind=6	conj=VIII	vn=اعتماد	ap=معتمد	forms=counted on,counted on,counting on,counts on
depend upon	v.1	اعتمد على	kind=6	conj=VIII	vn=اعتماد	ap=معتمد	forms=depended upon,depended upon,depending upon,depends upon
cope with	v.1	تعامل مع	kind=6	conj=VI	vn=تعامل	forms=coped with,coped with,coping with,copes with
go through	v.1	اجتاز	conj=VIII-hollow	vn=اجتياز	forms=went through,gone through,going through,goes through
catch up with	v.1	لحق ب	kind=6	conj=i-a	vn=لحاق	forms=caught up with,caught up with,catching up with,catches up with
get along with	v.1	تفاهم مع	kind=6	conj=VI	vn=تفاهم	forms=got along with,got along with,getting along with,gets along with
give away	v.1	تبرع ب	kind=6	conj=V	vn=تبرع	ap=متبرع	forms=gave away,given away,giving away,gives away
# A direct object in the Arabic.
set up	v.1	أنشأ	conj=IV-hamza-final	vn=إنشاء	ap=منشئ	pp=منشأ	forms=set up,set up,setting up,sets up
fill out	v.1	ملأ	conj=hamza-final-a	vn=ملء	forms=filled out,filled out,filling out,fills out
carry out	v.1	نفذ	conj=II	vn=تنفيذ	ap=منفذ	forms=carried out,carried out,carrying out,carries out
take over	v.1	تولى	conj=V-defective	vn=تولي	forms=took over,taken over,taking over,takes over
take out	v.1	أخرج	conj=IV	vn=إخراج	forms=took out,taken out,taking out,takes out
bring in	v.1	أدخل	conj=IV	vn=إدخال	forms=brought in,brought in,bringing in,brings in
bring about	v.1	أحدث	conj=IV	vn=إحداث	forms=brought about,brought about,bringing about,brings about
put off	v.1	أرجأ	conj=IV-hamza-final	vn=إرجاء	forms=put off,put off,putting off,puts off
put out	v.1	أطفأ	conj=IV-hamza-final	vn=إطفاء	forms=put out,put out,putting out,puts out
call off	v.1	ألغى	conj=IV-defective	vn=إلغاء	forms=called off,called off,calling off,calls off
turn down	v.1	رفض	conj=a-u	vn=رفض	forms=turned down,turned down,turning down,turns down
+	v.1	خفض	conj=II	vn=تخفيض
come across	v.1	صادف	conj=III	vn=مصادفة	forms=came across,come across,coming across,comes across
keep on	v.1	واصل	conj=III	vn=مواصلة	forms=kept on,kept on,keeping on,keeps on
hand in	v.1	سلم	conj=II	vn=تسليم	forms=handed in,handed in,handing in,hands in
hand out	v.1	وزع	conj=II	vn=توزيع	forms=handed out,handed out,handing out,hands out
sum up	v.1	لخص	conj=II	vn=تلخيص	forms=summed up,summed up,summing up,sums up
sign up	v.1	سجل	conj=II	vn=تسجيل	forms=signed up,signed up,signing up,signs up
# No object.
set out	v.1	انطلق	conj=VIII	vn=انطلاق	forms=set out,set out,setting out,sets out
come out	v.1	خرج	conj=a-u	vn=خروج	forms=came out,come out,coming out,comes out
turn up	v.1	ظهر	trans=2	conj=a-a	vn=ظهور	forms=turned up,turned up,turning up,turns up
+	v.1	رفع	trans=1	conj=a-a	vn=رفع
come down	v.1	نزل	conj=a-i	vn=نزول	forms=came down,come down,coming down,comes down
get away	v.1	هرب	conj=a-u	vn=هروب	forms=got away,got away,getting away,gets away
break out	v.1	اندلع	conj=VIII	vn=اندلاع	forms=broke out,broken out,breaking out,breaks out
break up	v.1	انفصل	conj=VIII	vn=انفصال	forms=broke up,broken up,breaking up,breaks up
run out	v.1	نفد	conj=i-a	vn=نفاد	forms=ran out,run out,running out,runs out
# A firm lays off its workers (سرّح), where "lay" alone puts something down.
lay off	v.1	سرح	conj=II	vn=تسريح	forms=laid off,laid off,laying off,lays off
stand out	v.1	برز	conj=a-u	vn=بروز	forms=stood out,stood out,standing out,stands out
slow down	v.1	تباطأ	conj=VI	vn=تباطؤ	forms=slowed down,slowed down,slowing down,slows down
lie down	v.1	تمدد	conj=V	vn=تمدد	forms=lay down,lain down,lying down,lies down
hang up	v.1	أغلق الخط	conj=IV	vn=إغلاق	forms=hung up,hung up,hanging up,hangs up
# A possibility is ruled out (استبعد); a partner pulls out (انسحب).
rule out	v.1	استبعد	conj=X	vn=استبعاد	forms=ruled out,ruled out,ruling out,rules out
pull out	v.1	انسحب	conj=VIII	vn=انسحاب	forms=pulled out,pulled out,pulling out,pulls out
# Pastry is rolled out (فرد), flour folded in (أضاف برفق).
roll out	v.1	فرد	conj=a-u	vn=فرد	forms=rolled out,rolled out,rolling out,rolls out
fold in	v.1	أضاف برفق	conj=IV-hollow	vn=إضافة	forms=folded in,folded in,folding in,folds in
stir in	v.1	أضاف مع التحريك	conj=IV-hollow	vn=إضافة	forms=stirred in,stirred in,stirring in,stirs in
# Growing by size: the size is the tamyiz (تضاعف حجما, ازداد حجما).
double in size	v.1	تضاعف حجما	conj=VI	vn=تضاعف	forms=doubled in size,doubled in size,doubling in size,doubles in size
grow in size	v.1	ازداد حجما	conj=VIII-hollow	vn=ازدياد	forms=grew in size,grown in size,growing in size,grows in size
increase in size	v.1	ازداد حجما	conj=VIII-hollow	vn=ازدياد	forms=increased in size,increased in size,increasing in size,increases in size
dispose of	v.1	تخلص من	kind=6	conj=V	vn=تخلص	forms=disposed of,disposed of,disposing of,disposes of
# A hotel guest checks in and out (سجل الوصول, سجل المغادرة).
check in	v.1	سجل الوصول	conj=II	vn=تسجيل	forms=checked in,checked in,checking in,checks in
check out	v.1	سجل المغادرة	conj=II	vn=تسجيل	forms=checked out,checked out,checking out,checks out
# A court adjourns a hearing (أجل).
adjourn	v.1	أجل	conj=II	vn=تأجيل	pp=مؤجل
lie on	v.1	وقع على	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay on,lain on,lying on,lies on
# Verbs of stories: a dog barks, a flame flickers, a number is dialled, a car
# pulls up, someone comes in or runs off, a room falls silent.
bark	v.1	نبح	conj=a-a	vn=نباح	ap=نابح
bark	n.1	نباح	pl=نباح	g=m	plw=-
bark at	v.1	نبح على	kind=6	conj=a-a	vn=نباح	forms=barked at,barked at,barking at,barks at
flicker	v.1	ومض	conj=a-i	vn=وميض
flicker	n.1	وميض	pl=وميض	g=m	plw=-
dial	v.1	طلب	conj=a-u	vn=طلب	forms=dialled,dialled,dialling
dial	n.1	قرص	pl=أقراص	g=m
come in	v.1	دخل	conj=a-u	vn=دخول	forms=came in,come in,coming in,comes in
run off	v.1	هرب	conj=a-u	vn=هروب	forms=ran off,run off,running off,runs off
pull up	v.1	توقف	conj=V	vn=توقف	forms=pulled up,pulled up,pulling up,pulls up
fall silent	v.1	صمت	conj=a-u	vn=صمت	forms=fell silent,fallen silent,falling silent,falls silent
# Verbs of devices, kitchens, offices and sport.
programmed	j.1	مبرمج
revoke	v.1	ألغى	conj=IV-defective	vn=إلغاء	pp=ملغى
leak	v.1	تسرب	conj=V	vn=تسرب
vibrate	v.1	اهتز	conj=VIII-doubled	vn=اهتزاز
# A sauce or a soup thickens (تكاثف), a cook thickens it (كثف); تكثف is the
# condensing of a vapour.
thicken	v.1	تكاثف	trans=2	conj=VI	vn=تكاثف	ap=متكاثف
+	v.1	كثف	trans=1	conj=II	vn=تكثيف	pp=مكثف
equalise	v.1	أدرك التعادل	conj=IV	vn=إدراك
equalize	v.1	أدرك التعادل	conj=IV	vn=إدراك
# Phrasal verbs of kitchens, homes, forms and devices: the particle gives the
# verb another Arabic verb (سخن, امتص, اقتحم, دون), or what a thing is used up
# by (استنفد الورق).
heat up	v.1	سخن	conj=II	vn=تسخين	forms=heated up,heated up,heating up,heats up
warm up	v.1	سخن	conj=II	vn=تسخين	forms=warmed up,warmed up,warming up,warms up
set aside	v.1	وضع جانبا	conj=assimilated-a	vn=وضع	forms=set aside,set aside,setting aside,sets aside
put away	v.1	وضع جانبا	conj=assimilated-a	vn=وضع	forms=put away,put away,putting away,puts away
wipe down	v.1	مسح	conj=a-a	vn=مسح	with=b	forms=wiped down,wiped down,wiping down,wipes down
wipe off	v.1	مسح	conj=a-a	vn=مسح	with=b	forms=wiped off,wiped off,wiping off,wipes off
rinse off	v.1	شطف	conj=a-u	vn=شطف	forms=rinsed off,rinsed off,rinsing off,rinses off
soak up	v.1	امتص	conj=VIII-doubled	vn=امتصاص	forms=soaked up,soaked up,soaking up,soaks up
break into	v.1	اقتحم	conj=VIII	vn=اقتحام	forms=broke into,broken into,breaking into,breaks into
run out of	v.1	استنفد	conj=X	vn=استنفاد	forms=ran out of,run out of,running out of,runs out of
sort out	v.1	حل	conj=doubled-u	vn=حل	forms=sorted out,sorted out,sorting out,sorts out
wash up	v.1	غسل	conj=a-i	vn=غسل	forms=washed up,washed up,washing up,washes up
opt out	v.1	ألغى الاشتراك	conj=IV-defective	vn=إلغاء	forms=opted out,opted out,opting out,opts out
opt in	v.1	اشترك	conj=VIII	vn=اشتراك	forms=opted in,opted in,opting in,opts in
note down	v.1	دون	conj=II	vn=تدوين	forms=noted down,noted down,noting down,notes down
cross out	v.1	شطب	conj=a-u	vn=شطب	forms=crossed out,crossed out,crossing out,crosses out
drop off	v.1	ترك	conj=a-u	vn=ترك	forms=dropped off,dropped off,dropping off,drops off
top up	v.1	شحن رصيد	conj=a-a	vn=شحن	forms=topped up,topped up,topping up,tops up
