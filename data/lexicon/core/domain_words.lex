# Words of the kitchen and the household, of science and technology, and of
# business and legal letters that real documents use and the rest of the core
# lacks or gives another sense of; the Arabic is the usual term of cookery
# books, textbooks and contracts (FreeDict and WordNet for the senses).
[entries]
# The kitchen and the household.
marinate	v.1	تبل	conj=II	vn=تتبيل	ap=متبل	pp=متبل
blanch	v.1	سلق	conj=a-u	vn=سلق	ap=سالق	pp=مسلوق
descale	v.1	أزال الكلس من	kind=6	conj=IV-hollow	vn=إزالة
froth	v.1	أزبد	conj=IV	vn=إزباد
capful	n.1	ملء غطاء	pl=ملء غطاء	g=m	kind=F	nkind=measure
lengthways	r.1	طوليا
lengthwise	r.1	طوليا
cleaning product	n.1	منتج تنظيف	pl=منتجات تنظيف	g=m	kind=F
# A drain, a sink, a pipe or a toilet that is unblocked is cleared (سلّك); a
# user or a site is unblocked (ألغى حظر).
unblock drain	v.1	سلك بالوعة	f12=1
unblock sink	v.1	سلك مغسلة	f12=1
unblock pipe	v.1	سلك أنبوب	f12=1
unblock toilet	v.1	سلك مرحاض	f12=1
# Science and technology.
qubit	n.1	بت كمومي	pl=بتات كمومية	g=m	kind=B
# "quantum" before a noun is of the quantum (حاسوب كمومي, فيزياء الكم).
quantum	n.1	كم	pl=كموم	g=m
quantum	j.1	كمومي
quantum physics	n.1	فيزياء الكم	pl=فيزياء الكم	g=f	kind=F
algorithm	n.1	خوارزمية	pl=خوارزميات	g=f
firewall	n.1	جدار حماية	pl=جدران حماية	g=m	kind=F
carbon dating	n.1	التأريخ بالكربون	pl=التأريخ بالكربون	g=m	kind=1	plw=-
# A body orbits another (دار حول).
orbit	v.1	دار حول	kind=6	conj=hollow-u	vn=دوران
# A battery or a device is charged with power (شحن), a fee is charged (فرض).
charge battery	v.1	شحن بطارية	f12=1
charge phone	v.1	شحن هاتف	f12=1
charge device	v.1	شحن جهاز	f12=1
charge laptop	v.1	شحن حاسوب محمول	f12=1
micrometre	n.1	ميكرومتر	pl=ميكرومترات	g=m	nkind=measure
micron	n.1	ميكرون	pl=ميكرونات	g=m	nkind=measure
# An orbit or a satellite that keeps its place over the earth.
geostationary orbit	n.1	المدار الثابت بالنسبة للأرض	pl=المدارات الثابتة بالنسبة للأرض	g=m	kind=1
geostationary satellite	n.1	القمر الصناعي الثابت بالنسبة للأرض	pl=الأقمار الصناعية الثابتة بالنسبة للأرض	g=m	kind=1
decompile	v.1	فك تجميع	conj=doubled-u	vn=فك
# Business and legal letters.
undersigned	n.1	الموقع أدناه	pl=الموقعون أدناه	g=m	hum=yes	kind=1
breach	v.1	أخل ب	kind=6	conj=IV-doubled	vn=إخلال
# A candidate on the short list of those to be seen again; said of one, the
# short list holds it.
shortlisted candidate	n.1	مرشح القائمة المختصرة	pl=مرشحو القائمة المختصرة	g=m	hum=yes	kind=1
shortlisted	j.F	مدرجات في القائمة المختصرة,مدرجة في القائمة المختصرة,مدرج في القائمة المختصرة,مدرجون في القائمة المختصرة	type=three
# A complaint, an appeal, a claim or an objection is lodged as it is submitted
# (قدم شكوى); one lodges at a house as one stays there (نزل).
lodge	v.1	نزل	conj=a-i	vn=نزول
+	v.1	قدم	conj=II	vn=تقديم
lodge complaint	v.1	قدم شكوى	f12=1
lodge appeal	v.1	قدم استئناف	f12=1
lodge claim	v.1	قدم مطالبة	f12=1
lodge objection	v.1	قدم اعتراض	f12=1
# A contract or a licence that is renewable may be renewed (قابل للتجديد);
# energy and its sources renew themselves (متجددة).
renewable energy	n.1	طاقة متجددة	pl=طاقات متجددة	g=f	kind=B
renewable source	n.1	مصدر متجدد	pl=مصادر متجددة	g=m	kind=B
renewable resource	n.1	مورد متجدد	pl=موارد متجددة	g=m	kind=B
# The accused in a court (المتهم).
accused	n.1	متهم	pl=متهمون	g=m	hum=yes
# A fee or a right that is waived is not asked for (أعفى من رسم); one waives
# a claim as one gives it up (تنازل عن).
waive fee	v.1	أعفى من رسم	f12=1
waive fees	v.1	أعفى من رسوم	f12=1
waive charge	v.1	أعفى من رسم	f12=1
waive penalty	v.1	أعفى من عقوبة	f12=1
# Goods, a vehicle or property seized by the authorities are confiscated (صادر).
seize vehicle	v.1	صادر مركبة	f12=1
seize goods	v.1	صادر بضائع	f12=1
seize property	v.1	صادر ملكية	f12=1
# A contract or an agreement is concluded as it is made (أبرم عقدا).
conclude contract	v.1	أبرم عقد	f12=1
conclude agreement	v.1	أبرم اتفاق	f12=1
conclude deal	v.1	أبرم صفقة	f12=1
employ method	v.1	استخدم طريقة	f12=1
employ technique	v.1	استخدم تقنية	f12=1
employ strategy	v.1	استخدم استراتيجية	f12=1
employ tool	v.1	استخدم أداة	f12=1
# A message or a mail is forwarded to another (أعاد توجيه).
forward	v.1	أعاد توجيه	conj=IV-hollow	vn=إعادة توجيه
# The money left on an account is its balance (رصيد); a body keeps its
# balance (توازن).
account balance	n.1	رصيد حساب	pl=أرصدة حسابات	g=m	kind=F
bank balance	n.1	رصيد مصرفي	pl=أرصدة مصرفية	g=m	kind=B
outstanding balance	n.1	رصيد مستحق	pl=أرصدة مستحقة	g=m	kind=B
overdue balance	n.1	رصيد متأخر السداد	pl=أرصدة متأخرة السداد	g=m	kind=B
pay balance	v.1	دفع رصيد	f12=1
check balance	v.1	تحقق من رصيد	f12=1
# School and university.
scholarship	n.1	منحة دراسية	pl=منح دراسية	g=f	kind=B
bibliography	n.1	قائمة مراجع	pl=قوائم مراجع	g=f	kind=F
offence	n.1	مخالفة	pl=مخالفات	g=f
+	n.1	جريمة	pl=جرائم	g=f
# A class that is cancelled, attended, missed or taught is a lesson (حصة);
# the class one is in is its pupils or its room (صف).
cancel class	v.1	ألغى حصة	f12=1
attend class	v.1	حضر حصة	f12=1
teach class	v.1	درس حصة	f12=1
# A subject failed or passed at school is a school subject (مادة).
fail subject	v.1	رسب في مادة	f12=1
pass subject	v.1	نجح في مادة	f12=1
fail exam	v.1	رسب في امتحان	f12=1
# An offence, an illness, an injury, a crime or a problem that is serious is
# grave (خطير); a person or a talk is serious as it is earnest (جاد).
serious offence	n.1	مخالفة خطيرة	pl=مخالفات خطيرة	g=f	kind=B
serious crime	n.1	جريمة خطيرة	pl=جرائم خطيرة	g=f	kind=B
serious illness	n.1	مرض خطير	pl=أمراض خطيرة	g=m	kind=B
serious injury	n.1	إصابة خطيرة	pl=إصابات خطيرة	g=f	kind=B
serious problem	n.1	مشكلة خطيرة	pl=مشاكل خطيرة	g=f	kind=B
serious damage	n.1	ضرر خطير	pl=أضرار خطيرة	g=m	kind=B
serious accident	n.1	حادث خطير	pl=حوادث خطيرة	g=m	kind=B
# Stories: one slips out of a room unseen (تسلل), a story or a rumour is
# believed as true (صدق).
slip out	v.1	تسلل	conj=V	vn=تسلل	forms=slipped out,slipped out,slipping out,slips out
believe story	v.1	صدق قصة	f12=1
believe rumour	v.1	صدق شائعة	f12=1
believe news	v.1	صدق خبر	f12=1
believe lie	v.1	صدق كذبة	f12=1
# Travel and shops: a voucher is exchanged for a meal, a room or goods.
voucher	n.1	قسيمة	pl=قسائم	g=f
