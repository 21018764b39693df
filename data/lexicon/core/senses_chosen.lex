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
fall export	v.1	انخفض صادرات	f12=1
fall exports	v.1	انخفض صادرات	f12=1
rise export	v.1	ارتفع صادرات	f12=1
rise exports	v.1	ارتفع صادرات	f12=1
# Shares and stocks rise as prices do (ارتفعت الأسهم).
rise share	v.1	ارتفع سهم	f12=1
rise stock	v.1	ارتفع سهم	f12=1
# Rain and snow fall from the sky, leaves from the trees.
fall rain	v.1	هطل مطر	f12=1
fall snow	v.1	تساقط ثلج	f12=1
fall leaf	v.1	تساقط ورقة	f12=1
# "leaves" is a headword of its own (the "-s" form of "leave").
fall leaves	v.1	تساقط أوراق	f12=1

# A fire or a flame that burns is alight (اشتعلت النار); a house burns down (احترق).
burn fire	v.1	اشتعل نار	f12=1
burn flame	v.1	اشتعل لهب	f12=1
burn candle	v.1	اشتعل شمعة	f12=1

# A machine or a part of one that fails breaks down (تعطل), a plan or a person
# does not succeed (فشل).
fail power supply	v.1	تعطل مزود طاقة	f12=1
fail engine	v.1	تعطل محرك	f12=1
fail motor	v.1	تعطل محرك	f12=1
fail brake	v.1	تعطل فرامل	f12=1
fail brakes	v.1	تعطل فرامل	f12=1
fail pump	v.1	تعطل مضخة	f12=1
fail battery	v.1	تعطل بطارية	f12=1
fail disk	v.1	تعطل قرص	f12=1
fail hard disk	v.1	تعطل قرص صلب	f12=1
fail hard drive	v.1	تعطل قرص صلب	f12=1
fail server	v.1	تعطل خادم	f12=1
fail device	v.1	تعطل جهاز	f12=1
fail machine	v.1	تعطل آلة	f12=1
fail printer	v.1	تعطل طابعة	f12=1
fail system	v.1	تعطل نظام	f12=1
fail computer	v.1	تعطل حاسوب	f12=1

# A place lies in, between or below others: it is there (يقع في), it tells
# no lie (كذب, the sense of "lie" alone and of "lied").
lie in	v.1	وقع في	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay in,lain in,lying in,lies in
lie between	v.1	وقع بين	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay between,lain between,lying between,lies between
lie below	v.1	وقع تحت	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay below,lain below,lying below,lies below
lie beneath	v.1	وقع تحت	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay beneath,lain beneath,lying beneath,lies beneath
lie within	v.1	وقع داخل	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay within,lain within,lying within,lies within
lie near	v.1	وقع قرب	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay near,lain near,lying near,lies near
lie along	v.1	وقع على طول	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay along,lain along,lying along,lies along
lie at	v.1	وقع عند	kind=6	conj=assimilated-a	vn=وقوع	ap=واقع	forms=lay at,lain at,lying at,lies at
# A person lies to another (كذب على).
lie to	v.1	كذب على	kind=6	conj=a-i	vn=كذب	forms=lied to,lied to,lying to,lies to

# What is stored in a place or at a temperature is kept there (احفظ في مكان
# بارد), where data and goods stored are kept in store (خزّن البيانات).
store in	v.1	حفظ في	kind=6	conj=i-a	vn=حفظ	ap=حافظ	pp=محفوظ	forms=stored in,stored in,storing in,stores in
store at	v.1	حفظ في	kind=6	conj=i-a	vn=حفظ	ap=حافظ	pp=محفوظ	forms=stored at,stored at,storing at,stores at

# Medicines are taken (تناول) and swallowed as tablets (أقراص), not devices.
take tablet	v.1	تناول قرص	f12=1
take pill	v.1	تناول حبة	f12=1
take capsule	v.1	تناول كبسولة	f12=1
take dose	v.1	تناول جرعة	f12=1
take medication	v.1	تناول دواء	f12=1
swallow tablet	v.1	ابتلع قرص	f12=1
# The parties of a contract or a talk are its sides (طرف), not celebrations.
# A board that approves, decides, rejects, appoints or announces is a council
# (وافق المجلس), one that is written on a plank or a panel (لوح).
approve board	v.1	وافق على مجلس	f12=1
decide board	v.6	قرر مجلس	f12=1
reject board	v.1	رفض مجلس	f12=1
appoint board	v.1	عين مجلس	f12=1
announce board	v.6	أعلن مجلس	f12=1
vote board	v.1	صوت مجلس	f12=1
sign party	v.1	وقع طرف	f12=1
# A party that bears, pays, terminates, notifies, accepts or receives is one
# of a contract's sides (طرف), not a celebration.
bear party	v.1	تحمل طرف	f12=1
pay party	v.1	دفع طرف	f12=1
terminate party	v.1	أنهى طرف	f12=1
notify party	v.1	أبلغ طرف	f12=1
inform party	v.1	أبلغ طرف	f12=1
accept party	v.1	قبل طرف	f12=1
receive party	v.1	استقبل طرف	f12=1
agree party	v.1	اتفق طرف	f12=1
negotiate party	v.1	تفاوض طرف	f12=1
play match	v.1	لعب مباراة	f12=1
watch match	v.1	شاهد مباراة	f12=1
lose match	v.1	خسر مباراة	f12=1
win match	v.1	فاز ب مباراة	f12=1
# A record that is broken or set is a best mark (رقم قياسي).
break record	v.1	حطم رقم قياسي	f12=1
break world record	v.1	حطم رقم قياسي عالمي	f12=1
# A price that rises to a record reaches a best mark.
rise record	v.1	ارتفع رقم قياسي	f12=1
# A bill that parliament passes, debates or rejects is a draft law (مشروع قانون);
# one that is paid stays a bill (فاتورة).
pass bill	v.1	أقر مشروع قانون	f12=1
approve bill	v.1	أقر مشروع قانون	f12=1
introduce bill	v.1	قدم مشروع قانون	f12=1
debate bill	v.1	ناقش مشروع قانون	f12=1
reject bill	v.1	رفض مشروع قانون	f12=1
veto bill	v.1	نقض مشروع قانون	f12=1
pay bill	v.1	دفع فاتورة	f12=1
# A program, a computer or a system that crashes stops working (تعطل); a plane
# or a car crashes (تحطم).
crash application	v.1	تعطل تطبيق	f12=1
crash program	v.1	تعطل برنامج	f12=1
crash computer	v.1	تعطل حاسوب	f12=1
crash system	v.1	تعطل نظام	f12=1
crash browser	v.1	تعطل متصفح	f12=1
crash server	v.1	تعطل خادم	f12=1
crash app	v.1	تعطل تطبيق	f12=1
crash game	v.1	تعطل لعبة	f12=1
# A hospital discharges a patient, who leaves it (أُخرج المريض من المستشفى);
# a duty is discharged when it is done (قام بواجباته), where a pipe discharges
# its waste (صرف).
discharge patient	v.1	أخرج من المستشفى مريض	f12=1
discharge hospital	v.1	أخرج مستشفى	f12=1
discharge duty	v.1	قام ب واجب	f12=1
discharge obligation	v.1	قام ب التزام	f12=1
discharge responsibility	v.1	قام ب مسؤولية	f12=1
# Eggs and cream are beaten in a kitchen (خفق), a team by its rival (هزم).
beat egg	v.1	خفق بيضة	f12=1
beat cream	v.1	خفق قشدة	f12=1
beat mixture	v.1	خفق خليط	f12=1
beat butter	v.1	خفق زبدة	f12=1
beat batter	v.1	خفق خليط	f12=1
# A cream, an ointment or a glue is put on (وضع); a rule or a method is applied (طبق).
apply cream	v.1	وضع كريم	f12=1
apply ointment	v.1	وضع مرهم	f12=1
apply lotion	v.1	وضع غسول	f12=1
apply sunscreen	v.1	وضع واقي شمس	f12=1
apply gel	v.1	وضع جل	f12=1
apply glue	v.1	وضع غراء	f12=1
apply paint	v.1	وضع طلاء	f12=1
# A machine runs on its fuel (عمل), where a person runs (جرى).
run diesel	v.1	عمل ديزل	f12=1
run petrol	v.1	عمل بنزين	f12=1
run gasoline	v.1	عمل بنزين	f12=1
run electricity	v.1	عمل كهرباء	f12=1
run battery	v.1	عمل بطارية	f12=1
run fuel	v.1	عمل وقود	f12=1
run gas	v.1	عمل غاز	f12=1
run coal	v.1	عمل فحم	f12=1
run hydrogen	v.1	عمل هيدروجين	f12=1
# A form is filled in, signed and sent as a paper to fill (استمارة).
complete form	v.1	أكمل استمارة	f12=1
sign form	v.1	وقع استمارة	f12=1
submit form	v.1	قدم استمارة	f12=1
print form	v.1	طبع استمارة	f12=1
# What a user enters into a program is put in (أدخل), where a room is gone into (دخل).
enter name	v.1	أدخل اسم	f12=1
enter number	v.1	أدخل رقم	f12=1
enter password	v.1	أدخل كلمة مرور	f12=1
enter text	v.1	أدخل نص	f12=1
enter value	v.1	أدخل قيمة	f12=1
enter code	v.1	أدخل رمز	f12=1
enter data	v.1	أدخل بيانات	f12=1
enter address	v.1	أدخل عنوان	f12=1
enter date	v.1	أدخل تاريخ	f12=1
enter amount	v.1	أدخل مقدار	f12=1
enter key	v.1	أدخل مفتاح	f12=1
enter command	v.1	أدخل أمر	f12=1
# Glasses that are rinsed, washed, filled, emptied or drunk hold drinks (أكواب);
# glasses that are worn or lost are spectacles (نظارة, the sense of "glasses" alone).
rinse glasses	v.1	شطف أكواب	f12=1
wash glasses	v.1	غسل أكواب	f12=1
fill glasses	v.1	ملأ أكواب	f12=1
empty glasses	v.1	أفرغ أكواب	f12=1
dry glasses	v.1	جفف أكواب	f12=1
drink glasses	v.1	شرب أكواب	f12=1
pour glasses	v.1	صب أكواب	f12=1
# A wound or a cut heals up (التأم), and is cleaned and covered as a wound.
heal wound	v.1	التأم جرح	f12=1
heal cut	v.1	التأم جرح	f12=1
bleed cut	v.1	نزف جرح	f12=1
clean cut	v.1	نظف جرح	f12=1
cover cut	v.1	غطى جرح	f12=1
# A country or a community is served as people are (خدم).
serve country	v.1	خدم بلد	f12=1
serve community	v.1	خدم مجتمع	f12=1
serve nation	v.1	خدم أمة	f12=1
serve customer	v.1	خدم زبون	f12=1
# One serves in an army, a war or an office (خدم في).
serve in	v.1	خدم في	kind=6	conj=a-u	vn=خدمة	ap=خادم	forms=served in,served in,serving in,serves in
# A game that ends level ends in a draw (بالتعادل).
in a draw	r.1	بالتعادل
# A medicine is taken before, with, after or between meals: the meals of the
# day, with the article (بعد الوجبات).
before meals	r.1	قبل الوجبات
after meals	r.1	بعد الوجبات
with meals	r.1	مع الوجبات
between meals	r.1	بين الوجبات
# The nouns the phrases above name.
app	n.1	تطبيق	pl=تطبيقات	g=m
+	n.1	سحب	pl=سحوبات	g=m
cream	n.1	كريم	pl=كريمات	g=m
+	n.1	قشدة	pl=قشدة	g=f
lotion	n.1	غسول	pl=غسولات	g=m
sunscreen	n.1	واقي شمس	pl=واقيات شمس	g=m	kind=F
gel	n.1	جل	pl=جل	g=m
gasoline	n.1	بنزين	pl=بنزين	g=m
diesel	n.1	ديزل	pl=ديزل	g=m
ointment	n.1	مرهم	pl=مراهم	g=m
veto	v.1	نقض	conj=a-u	vn=نقض	forms=vetoed,vetoed,vetoing,vetoes
veto	n.1	نقض	pl=نقض	g=m	plw=vetoes
# A best mark of the world: a noun and two adjectives, each taking the article
# (kind=3: الرقم القياسي العالمي).
world record	n.1	رقم قياسي عالمي	pl=أرقام قياسية عالمية	g=m	kind=3
# A driver that is installed, removed or updated is a device's program.
install driver	v.1	ثبت برنامج تشغيل	f12=1
uninstall driver	v.1	أزال برنامج تشغيل	f12=1
update driver	v.1	حدث برنامج تشغيل	f12=1
download driver	v.1	نزل برنامج تشغيل	f12=1
# A payment, a card or an offer that is declined is refused (رفض), where a
# number declines (انخفض).
decline offer	v.1	رفض عرض	f12=1
decline invitation	v.1	رفض دعوة	f12=1
decline request	v.1	رفض طلب	f12=1
decline payment	v.1	رفض دفع	f12=1
decline card	v.1	رفض بطاقة	f12=1
decline transaction	v.1	رفض معاملة	f12=1
# A post that is held or filled is an office (منصب), where one sent is mail.
hold post	v.1	شغل منصب	f12=1
fill post	v.1	شغل منصب	f12=1
hold office	v.1	شغل منصب	f12=1
hold position	v.1	شغل منصب	f12=1
# Production and spending are cut back (خفض), bread is cut (قطع).
cut output	v.1	خفض إنتاج	f12=1
cut production	v.1	خفض إنتاج	f12=1
cut spending	v.1	خفض إنفاق	f12=1
cut tax	v.1	خفض ضريبة	f12=1
cut taxes	v.1	خفض ضرائب	f12=1
cut rate	v.1	خفض معدل	f12=1
cut budget	v.1	خفض ميزانية	f12=1
cut fee	v.1	خفض رسم	f12=1
cut fees	v.1	خفض رسوم	f12=1
# Talks break down (انهارت المحادثات), machines break down (تعطل).
break down talks	v.1	انهار محادثات	f12=1
break down negotiation	v.1	انهار مفاوضات	f12=1
break down marriage	v.1	انهار زواج	f12=1
# A dose that is missed is let pass (فوت); a person or a bus is missed otherwise.
miss dose	v.1	فوت جرعة	f12=1
# A dressing on a wound is a bandage (ضمادة); one on a salad a sauce.
change dressing	v.1	غير ضمادة	f12=1
apply dressing	v.1	وضع ضمادة	f12=1
dressing	n.1	صلصة	pl=صلصات	g=f
+	n.1	ضمادة	pl=ضمادات	g=f
# A household iron presses clothes (مكواة), where iron the metal is حديد.
unplug iron	v.1	فصل مكواة	f12=1
use iron	v.1	استخدم مكواة	f12=1
# Mould on walls and tiles is a growth (عفن); a mould for a cake a tin.
remove mould	v.1	أزال عفن	f12=1
remove mold	v.1	أزال عفن	f12=1
prevent mould	v.1	منع عفن	f12=1
prevent mold	v.1	منع عفن	f12=1
mould	n.1	قالب	pl=قوالب	g=m
+	n.1	عفن	pl=عفن	g=m
# A table to complete or insert is a grid (جدول), one to sit at furniture.
complete table	v.1	أكمل جدول	f12=1
insert table	v.1	أدخل جدول	f12=1
fill table	v.1	ملأ جدول	f12=1
# An application that is approved, submitted or rejected is a request (طلب).
approve application	v.1	وافق على طلب	f12=1
submit application	v.1	قدم طلب	f12=1
reject application	v.1	رفض طلب	f12=1
receive application	v.1	استقبل طلب	f12=1
fill position	v.1	شغل منصب	f12=1
# A heart beats (نبض), a team is beaten (هزم).
beat heart	v.1	نبض قلب	f12=1
# A module, a course or a subject is passed as an exam is (نجح في).
pass module	v.1	نجح في وحدة	f12=1
pass course	v.1	نجح في مقرر	f12=1
pass subject	v.1	نجح في مادة	f12=1
# An offence, a crime or a breach is committed (ارتكب), a duty is not.
commit offence	v.1	ارتكب مخالفة	f12=1
commit crime	v.1	ارتكب جريمة	f12=1
commit breach	v.1	ارتكب مخالفة	f12=1
commit material breach	v.1	ارتكب إخلال جوهري	f12=1
commit error	v.1	ارتكب خطأ	f12=1
commit mistake	v.1	ارتكب خطأ	f12=1
commit murder	v.1	ارتكب جريمة قتل	f12=1
# The sky and the weather clear when the clouds go (صفت السماء), where a
# table or a screen is cleared (مسح) and a building cleared of people (أخلى).
clear sky	v.1	صفا سماء	f12=1
clear weather	v.1	صفا طقس	f12=1
# A light, a lamp, a fire or a candle that goes out is put out (انطفأ), where
# a person goes out of a room (خرج).
go out light	v.1	انطفأ ضوء	f12=1
go out lights	v.1	انطفأ أضواء	f12=1
go out lamp	v.1	انطفأ مصباح	f12=1
go out fire	v.1	انطفأ نار	f12=1
go out candle	v.1	انطفأ شمعة	f12=1
go out flame	v.1	انطفأ لهب	f12=1
# A chance, a beginning or a sunset that is missed goes by (فوت), where a
# person is missed (افتقد).
miss chance	v.1	فوت فرصة	f12=1
miss opportunity	v.1	فوت فرصة	f12=1
miss beginning	v.1	فوت بداية	f12=1
miss sunset	v.1	فوت غروب	f12=1
miss show	v.1	فوت عرض	f12=1
miss deadline	v.1	فوت موعد نهائي	f12=1
miss flight	v.1	تأخر عن رحلة	f12=1
miss plane	v.1	تأخر عن طائرة	f12=1
# A doctor refers a patient to another (أحال إلى), where a text refers to a
# thing (أشار إلى).
refer specialist	v.1	أحال أخصائي	f12=1
refer consultant	v.1	أحال مستشار	f12=1
refer clinic	v.1	أحال عيادة	f12=1
refer hospital	v.1	أحال مستشفى	f12=1
# What waits for one at a counter is collected (استلم), where things
# scattered are gathered (جمع).
collect prescription	v.1	استلم وصفة	f12=1
collect parcel	v.1	استلم طرد	f12=1
collect package	v.1	استلم حزمة	f12=1
collect ticket	v.1	استلم تذكرة	f12=1
collect luggage	v.1	استلم أمتعة	f12=1
collect baggage	v.1	استلم أمتعة	f12=1
collect key	v.1	استلم مفتاح	f12=1
collect keys	v.1	استلم مفاتيح	f12=1
collect order	v.1	استلم طلب	f12=1
# A bottle or a mixture is shaken (رج), a head or a hand (هز).
shake bottle	v.1	رج زجاجة	f12=1
shake container	v.1	رج حاوية	f12=1
shake mixture	v.1	رج خليط	f12=1
shake jar	v.1	رج جرة	f12=1
# A shampoo, a conditioner or a polish is put on (وضع).
apply shampoo	v.1	وضع شامبو	f12=1
apply conditioner	v.1	وضع بلسم	f12=1
apply polish	v.1	وضع ملمع	f12=1
apply wax	v.1	وضع شمع	f12=1
# Medicines and food are kept below or away from (حفظ): "Store below 25°C."
store below	v.1	حفظ تحت	kind=6	conj=i-a	vn=حفظ	ap=حافظ	pp=محفوظ	forms=stored below,stored below,storing below,stores below
store away from	v.1	حفظ بعيدا عن	kind=6	conj=i-a	vn=حفظ	ap=حافظ	pp=محفوظ	forms=stored away from,stored away from,storing away from,stores away from
# A device is paired with another over the air (أقرن), things are put in pairs (قرن).
pair headphones	v.1	أقرن سماعات رأس	f12=1
pair device	v.1	أقرن جهاز	f12=1
pair phone	v.1	أقرن هاتف	f12=1
pair keyboard	v.1	أقرن لوحة مفاتيح	f12=1
# The loudness of a sound is adjusted, raised or lowered (مستوى الصوت).
adjust volume	v.1	عدل مستوى صوت	f12=1
increase volume	v.1	زاد مستوى صوت	f12=1
lower volume	v.1	خفض مستوى صوت	f12=1
reduce volume	v.1	خفض مستوى صوت	f12=1
# A computer, a light or an engine is turned off when its power goes (أطفأ),
# a door or a program when it is closed (أغلق).
turn off computer	v.1	أطفأ حاسوب	f12=1
turn off light	v.1	أطفأ ضوء	f12=1
turn off lights	v.1	أطفأ أضواء	f12=1
turn off lamp	v.1	أطفأ مصباح	f12=1
turn off engine	v.1	أطفأ محرك	f12=1
turn off device	v.1	أطفأ جهاز	f12=1
turn off phone	v.1	أطفأ هاتف	f12=1
turn off oven	v.1	أطفأ فرن	f12=1
turn off heating	v.1	أطفأ تدفئة	f12=1
switch off computer	v.1	أطفأ حاسوب	f12=1
switch off light	v.1	أطفأ ضوء	f12=1
switch off lights	v.1	أطفأ أضواء	f12=1
switch off engine	v.1	أطفأ محرك	f12=1
switch off device	v.1	أطفأ جهاز	f12=1
switch off phone	v.1	أطفأ هاتف	f12=1
# Files dropped on a screen are let go (أفلت), where a price drops (انخفض).
drop file	v.1	أفلت ملف	f12=1
drop files	v.1	أفلت ملفات	f12=1
drop item	v.1	أفلت عنصر	f12=1
# A video, a song or a file is played on a device (شغل), a game or a match (لعب).
play video	v.1	شغل فيديو	f12=1
play song	v.1	شغل أغنية	f12=1
play file	v.1	شغل ملف	f12=1
play movie	v.1	شغل فيلم	f12=1
play film	v.1	شغل فيلم	f12=1
play recording	v.1	شغل تسجيل	f12=1
play sound	v.1	شغل صوت	f12=1
# A car, a bicycle, a boat or a guide is hired for a time (استأجر), staff for
# a job (وظف).
hire car	v.1	استأجر سيارة	f12=1
hire bicycle	v.1	استأجر دراجة	f12=1
hire bike	v.1	استأجر دراجة	f12=1
hire boat	v.1	استأجر قارب	f12=1
hire guide	v.1	استأجر مرشد	f12=1
hire van	v.1	استأجر شاحنة	f12=1
collect voucher	v.1	استلم قسيمة	f12=1
collect vouchers	v.1	استلم قسائم	f12=1
# A nurse takes a temperature or a pulse by measuring it (قاس).
take temperature	v.1	قاس درجة حرارة	f12=1
take pulse	v.1	قاس نبض	f12=1
take blood pressure	v.1	قاس ضغط دم	f12=1
# A swelling or a pain that goes down eases (خف), a price falls (انخفض).
go down swelling	v.1	خف تورم	f12=1
go down pain	v.1	خف ألم	f12=1
# Butter, jam or a mixture is spread out over a surface (فرد), news is spread (نشر).
spread butter	v.1	فرد زبدة	f12=1
spread jam	v.1	فرد مربى	f12=1
spread mixture	v.1	فرد خليط	f12=1
spread dough	v.1	فرد عجينة	f12=1
spread batter	v.1	فرد خليط	f12=1
spread paste	v.1	فرد معجون	f12=1
spread sauce	v.1	فرد صلصة	f12=1
# What lasts for a time is extended for longer (مدد): a stay, a visa, a deadline;
# a hand or a line is stretched out (مد).
extend stay	v.1	مدد إقامة	f12=1
extend visa	v.1	مدد تأشيرة	f12=1
extend deadline	v.1	مدد موعد نهائي	f12=1
extend contract	v.1	مدد عقد	f12=1
extend subscription	v.1	مدد اشتراك	f12=1
extend warranty	v.1	مدد ضمان	f12=1
extend licence	v.1	مدد رخصة	f12=1
extend license	v.1	مدد رخصة	f12=1
extend lease	v.1	مدد عقد إيجار	f12=1
extend leave	v.1	مدد إجازة	f12=1
extend trial	v.1	مدد فترة تجريبية	f12=1
extend period	v.1	مدد فترة	f12=1
# A time, a value or a number one sets on a device is adjusted to it (ضبط).
set time	v.1	ضبط وقت	f12=1
set date	v.1	ضبط تاريخ	f12=1
set clock	v.1	ضبط ساعة	f12=1
set timer	v.1	ضبط موقت	f12=1
set temperature	v.1	ضبط درجة حرارة	f12=1
set number	v.1	ضبط عدد	f12=1
set value	v.1	ضبط قيمة	f12=1
set volume	v.1	ضبط مستوى صوت	f12=1
set reminder	v.1	ضبط تذكير	f12=1
set limit	v.1	ضبط حد	f12=1
# A place to go, a book or a dish one recommends is suggested (اقترح); a
# course of action stays recommended (أوصى).
recommend place	v.1	اقترح مكان	f12=1
recommend restaurant	v.1	اقترح مطعم	f12=1
recommend hotel	v.1	اقترح فندق	f12=1
recommend book	v.1	اقترح كتاب	f12=1
recommend film	v.1	اقترح فيلم	f12=1
recommend movie	v.1	اقترح فيلم	f12=1
recommend dish	v.1	اقترح طبق	f12=1
recommend wine	v.1	اقترح نبيذ	f12=1
recommend café	v.1	اقترح مقهى	f12=1
recommend cafe	v.1	اقترح مقهى	f12=1
