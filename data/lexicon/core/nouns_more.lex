# More common nouns: people, work, things, places and ideas of everyday texts,
# in the same form as nouns.lex.
[entries]
# People and society.
population	n.1	سكان	pl=سكان	g=m	plw=-
inhabitant	n.1	ساكن	pl=سكان	g=m	hum=yes
resident	n.1	مقيم	pl=مقيمون	g=m	hum=yes
villager	n.1	قروي	pl=قرويون	g=m	hum=yes
neighbourhood	n.1	حي	pl=أحياء	g=m
neighborhood	n.1	حي	pl=أحياء	g=m
crowd	n.1	حشد	pl=حشود	g=m
group	n.1	مجموعة	pl=مجموعات	g=f
committee	n.1	لجنة	pl=لجان	g=f	hum=yes
council	n.1	مجلس	pl=مجالس	g=m
parliament	n.1	برلمان	pl=برلمانات	g=m
ministry	n.1	وزارة	pl=وزارات	g=f
embassy	n.1	سفارة	pl=سفارات	g=f
ambassador	n.1	سفير	pl=سفراء	g=m	hum=yes
organization	n.1	منظمة	pl=منظمات	g=f
organisation	n.1	منظمة	pl=منظمات	g=f
institution	n.1	مؤسسة	pl=مؤسسات	g=f
association	n.1	جمعية	pl=جمعيات	g=f
union	n.1	اتحاد	pl=اتحادات	g=m
republic	n.1	جمهورية	pl=جمهوريات	g=f
kingdom	n.1	مملكة	pl=ممالك	g=f
empire	n.1	إمبراطورية	pl=إمبراطوريات	g=f
governor	n.1	محافظ	pl=محافظون	g=m	hum=yes
mayor	n.1	عمدة	pl=عمد	g=m	hum=yes
spokesman	n.1	متحدث	pl=متحدثون	g=m	hum=yes	plw=spokesmen
representative	n.1	ممثل	pl=ممثلون	g=m	hum=yes
actor	n.1	ممثل	pl=ممثلون	g=m	hum=yes
actress	n.1	ممثلة	pl=ممثلات	g=f	hum=yes
singer	n.1	مغن	pl=مغنون	g=m	hum=yes
musician	n.1	موسيقي	pl=موسيقيون	g=m	hum=yes
painter	n.1	رسام	pl=رسامون	g=m	hum=yes
photographer	n.1	مصور	pl=مصورون	g=m	hum=yes
dancer	n.1	راقص	pl=راقصون	g=m	hum=yes
baker	n.1	خباز	pl=خبازون	g=m	hum=yes
butcher	n.1	جزار	pl=جزارون	g=m	hum=yes
tailor	n.1	خياط	pl=خياطون	g=m	hum=yes
carpenter	n.1	نجار	pl=نجارون	g=m	hum=yes
merchant	n.1	تاجر	pl=تجار	g=m	hum=yes
trader	n.1	تاجر	pl=تجار	g=m	hum=yes
seller	n.1	بائع	pl=باعة	g=m	hum=yes
buyer	n.1	مشترٍ	pl=مشترون	g=m	hum=yes
pilot	n.1	طيار	pl=طيارون	g=m	hum=yes
sailor	n.1	بحار	pl=بحارة	g=m	hum=yes
fisherman	n.1	صياد	pl=صيادون	g=m	hum=yes	plw=fishermen
hunter	n.1	صياد	pl=صيادون	g=m	hum=yes
shepherd	n.1	راع	pl=رعاة	g=m	hum=yes
servant	n.1	خادم	pl=خدم	g=m	hum=yes
secretary	n.1	سكرتير	pl=سكرتيرون	g=m	hum=yes
accountant	n.1	محاسب	pl=محاسبون	g=m	hum=yes
dentist	n.1	طبيب أسنان	pl=أطباء أسنان	g=m	hum=yes	kind=F
pharmacist	n.1	صيدلي	pl=صيادلة	g=m	hum=yes
pharmacy	n.1	صيدلية	pl=صيدليات	g=f
clinic	n.1	عيادة	pl=عيادات	g=f
thief	n.1	لص	pl=لصوص	g=m	hum=yes	plw=thieves
criminal	n.1	مجرم	pl=مجرمون	g=m	hum=yes
victim	n.1	ضحية	pl=ضحايا	g=f	hum=yes
witness	n.1	شاهد	pl=شهود	g=m	hum=yes
champion	n.1	بطل	pl=أبطال	g=m	hum=yes
coach	n.1	مدرب	pl=مدربون	g=m	hum=yes
referee	n.1	حكم	pl=حكام	g=m	hum=yes
audience	n.1	جمهور	pl=جماهير	g=m
prophet	n.1	نبي	pl=أنبياء	g=m	hum=yes
god	n.1	إله	pl=آلهة	g=m	hum=yes
angel	n.1	ملاك	pl=ملائكة	g=m	hum=yes
bride	n.1	عروس	pl=عرائس	g=f	hum=yes
groom	n.1	عريس	pl=عرسان	g=m	hum=yes
widow	n.1	أرملة	pl=أرامل	g=f	hum=yes
orphan	n.1	يتيم	pl=أيتام	g=m	hum=yes
twin	n.1	توأم	pl=توائم	g=m	hum=yes
teenager	n.1	مراهق	pl=مراهقون	g=m	hum=yes
volunteer	n.1	متطوع	pl=متطوعون	g=m	hum=yes
candidate	n.1	مرشح	pl=مرشحون	g=m	hum=yes
applicant	n.1	متقدم	pl=متقدمون	g=m	hum=yes
beginner	n.1	مبتدئ	pl=مبتدئون	g=m	hum=yes
speaker	n.1	متحدث	pl=متحدثون	g=m	hum=yes
listener	n.1	مستمع	pl=مستمعون	g=m	hum=yes
inventor	n.1	مخترع	pl=مخترعون	g=m	hum=yes
founder	n.1	مؤسس	pl=مؤسسون	g=m	hum=yes
producer	n.1	منتج	pl=منتجون	g=m	hum=yes
consumer	n.1	مستهلك	pl=مستهلكون	g=m	hum=yes
investor	n.1	مستثمر	pl=مستثمرون	g=m	hum=yes
supplier	n.1	مورد	pl=موردون	g=m	hum=yes
# Work, money and business.
career	n.1	مهنة	pl=مهن	g=f
profession	n.1	مهنة	pl=مهن	g=f
income	n.1	دخل	pl=مداخيل	g=m
budget	n.1	ميزانية	pl=ميزانيات	g=f
debt	n.1	دين	pl=ديون	g=m
loan	n.1	قرض	pl=قروض	g=m
payment	n.1	دفع	pl=مدفوعات	g=m
account	n.1	حساب	pl=حسابات	g=m
bill	n.1	فاتورة	pl=فواتير	g=f
+	n.1	مشروع قانون	pl=مشاريع قوانين	g=m	kind=F
receipt	n.1	إيصال	pl=إيصالات	g=m
coin	n.1	قطعة نقدية	pl=قطع نقدية	g=f	kind=B
currency	n.1	عملة	pl=عملات	g=f
loss	n.1	خسارة	pl=خسائر	g=f
sale	n.1	بيع	pl=مبيعات	g=m
purchase	n.1	شراء	pl=مشتريات	g=m
discount	n.1	خصم	pl=خصومات	g=m
brand	n.1	علامة	pl=علامات	g=f
advertisement	n.1	إعلان	pl=إعلانات	g=m
competition	n.1	منافسة	pl=منافسات	g=f
growth	n.1	نمو	pl=نمو	g=m	plw=-	before=in
development	n.1	تطوير	pl=تطويرات	g=m
+	n.1	تنمية	pl=تنمية	g=f
progress	n.1	تقدم	pl=تقدم	g=m	plw=-
production	n.1	إنتاج	pl=إنتاج	g=m	plw=-
management	n.1	إدارة	pl=إدارات	g=f
administration	n.1	إدارة	pl=إدارات	g=f
department	n.1	قسم	pl=أقسام	g=m
branch	n.1	فرع	pl=فروع	g=m
headquarters	n.1	مقر	pl=مقرات	g=m	plw=-
staff	n.1	موظفون	pl=موظفون	g=m	plw=-	hum=yes
unemployment	n.1	بطالة	pl=بطالة	g=f	plw=-
interview	n.1	مقابلة	pl=مقابلات	g=f
appointment	n.1	موعد	pl=مواعيد	g=m
schedule	n.1	جدول	pl=جداول	g=m
deadline	n.1	موعد نهائي	pl=مواعيد نهائية	g=m	kind=B
signature	n.1	توقيع	pl=توقيعات	g=m
stamp	n.1	طابع	pl=طوابع	g=m
envelope	n.1	ظرف	pl=أظرف	g=m
parcel	n.1	طرد	pl=طرود	g=m
post office	n.1	مكتب بريد	pl=مكاتب بريد	g=m	kind=F
# Things.
piece	n.1	قطعة	pl=قطع	g=f	nkind=measure
# An item of a list, a cart or a menu is one of its elements (عنصر), before a
# clause of a contract (بند).
item	n.1	عنصر	pl=عناصر	g=m
+	n.1	بند	pl=بنود	g=m
equipment	n.1	معدات	pl=معدات	g=f	plw=-
instrument	n.1	آلة	pl=آلات	g=f
engine	n.1	محرك	pl=محركات	g=m
motor	n.1	محرك	pl=محركات	g=m
wheel	n.1	عجلة	pl=عجلات	g=f
battery	n.1	بطارية	pl=بطاريات	g=f
wire	n.1	سلك	pl=أسلاك	g=m
cable	n.1	كبل	pl=كبلات	g=m
rope	n.1	حبل	pl=حبال	g=m
chain	n.1	سلسلة	pl=سلاسل	g=f
nail	n.1	مسمار	pl=مسامير	g=m
hammer	n.1	مطرقة	pl=مطارق	g=f
scissors	n.1	مقص	pl=مقصات	g=m	plw=-
needle	n.1	إبرة	pl=إبر	g=f
thread	n.1	خيط	pl=خيوط	g=m
brush	n.1	فرشاة	pl=فرش	g=f
comb	n.1	مشط	pl=أمشاط	g=m
toy	n.1	لعبة	pl=ألعاب	g=f
gun	n.1	بندقية	pl=بنادق	g=f
weapon	n.1	سلاح	pl=أسلحة	g=m
sword	n.1	سيف	pl=سيوف	g=m
flag	n.1	علم	pl=أعلام	g=m
map	n.1	خريطة	pl=خرائط	g=f
signal	n.1	إشارة	pl=إشارات	g=f
photo	n.1	صورة	pl=صور	g=f
image	n.1	صورة	pl=صور	g=f
camera	n.1	كاميرا	pl=كاميرات	g=f
radio	n.1	مذياع	pl=مذاييع	g=m
television	n.1	تلفاز	pl=تلفازات	g=m
telephone	n.1	هاتف	pl=هواتف	g=m
mobile phone	n.1	هاتف محمول	pl=هواتف محمولة	g=m	kind=B
laptop	n.1	حاسوب محمول	pl=حواسيب محمولة	g=m	kind=B
tablet	n.1	جهاز لوحي	pl=أجهزة لوحية	g=m	kind=B
+	n.1	قرص	pl=أقراص	g=m
card	n.1	بطاقة	pl=بطاقات	g=f
board	n.1	لوح	pl=ألواح	g=m
+	n.1	مجلس	pl=مجالس	g=m
desk	n.1	مكتب	pl=مكاتب	g=m
drawer	n.1	درج	pl=أدراج	g=m
notebook	n.1	دفتر	pl=دفاتر	g=m
pencil	n.1	قلم رصاص	pl=أقلام رصاص	g=m	kind=F
eraser	n.1	ممحاة	pl=ممحاوات	g=f
ruler	n.1	مسطرة	pl=مساطر	g=f
+	n.1	حاكم	pl=حكام	g=m	hum=yes
suitcase	n.1	حقيبة سفر	pl=حقائب سفر	g=f	kind=F
wallet	n.1	محفظة	pl=محافظ	g=f
jacket	n.1	سترة	pl=سترات	g=f
trousers	n.1	بنطال	pl=بناطيل	g=m	plw=-
skirt	n.1	تنورة	pl=تنانير	g=f
sock	n.1	جورب	pl=جوارب	g=m
glove	n.1	قفاز	pl=قفازات	g=m
belt	n.1	حزام	pl=أحزمة	g=m
glasses	n.1	نظارة	pl=نظارات	g=f	plw=-
# Drinking glasses, the plural of "glass" (its own plural headword would be a
# second reading of this spelling), which the verbs of washing and filling choose.
+	n.1	أكواب,كوب	f2=2	f3=3	g=m
jewel	n.1	جوهرة	pl=جواهر	g=f
necklace	n.1	قلادة	pl=قلائد	g=f
perfume	n.1	عطر	pl=عطور	g=m
# Food, kitchen and market.
wine	n.1	نبيذ	pl=أنبذة	g=m
flour	n.1	دقيق	pl=دقيق	g=m	plw=-
pepper	n.1	فلفل	pl=فلفل	g=m
garlic	n.1	ثوم	pl=ثوم	g=m	plw=-
lemon	n.1	ليمونة	pl=ليمون	g=f
olive	n.1	زيتونة	pl=زيتون	g=f
nut	n.1	جوزة	pl=جوز	g=f
bean	n.1	حبة فول	pl=فول	g=f	kind=F
carrot	n.1	جزرة	pl=جزر	g=f
cucumber	n.1	خيارة	pl=خيار	g=f
salad	n.1	سلطة	pl=سلطات	g=f
sandwich	n.1	شطيرة	pl=شطائر	g=f
pizza	n.1	بيتزا	pl=بيتزا	g=f
chocolate	n.1	شوكولاتة	pl=شوكولاتة	g=f	plw=-
sweets	n.1	حلويات	pl=حلويات	g=f	plw=-
ice cream	n.1	مثلجات	pl=مثلجات	g=f	plw=-
ice	n.1	جليد	pl=جليد	g=m	plw=-
fridge	n.1	ثلاجة	pl=ثلاجات	g=f
refrigerator	n.1	ثلاجة	pl=ثلاجات	g=f
oven	n.1	فرن	pl=أفران	g=m
stove	n.1	موقد	pl=مواقد	g=m
# Places, buildings and transport.
continent	n.1	قارة	pl=قارات	g=f
ocean	n.1	محيط	pl=محيطات	g=m
coast	n.1	ساحل	pl=سواحل	g=m
gulf	n.1	خليج	pl=خلجان	g=m
cave	n.1	كهف	pl=كهوف	g=m
path	n.1	درب	pl=دروب	g=m
+	n.1	مسار	pl=مسارات	g=m
lane	n.1	زقاق	pl=أزقة	g=m
highway	n.1	طريق سريع	pl=طرق سريعة	g=m	kind=B
tunnel	n.1	نفق	pl=أنفاق	g=m
tower	n.1	برج	pl=أبراج	g=m
palace	n.1	قصر	pl=قصور	g=m
castle	n.1	قلعة	pl=قلاع	g=f
temple	n.1	معبد	pl=معابد	g=m
tomb	n.1	قبر	pl=قبور	g=m
grave	n.1	قبر	pl=قبور	g=m
cemetery	n.1	مقبرة	pl=مقابر	g=f
stadium	n.1	ملعب	pl=ملاعب	g=m
playground	n.1	ملعب	pl=ملاعب	g=m
theatre	n.1	مسرح	pl=مسارح	g=m
theater	n.1	مسرح	pl=مسارح	g=m
cinema	n.1	سينما	pl=سينمات	g=f
gallery	n.1	معرض	pl=معارض	g=m
exhibition	n.1	معرض	pl=معارض	g=m
supermarket	n.1	متجر كبير	pl=متاجر كبيرة	g=m	kind=B
mall	n.1	مركز تجاري	pl=مراكز تجارية	g=m	kind=B
garage	n.1	مرآب	pl=مرائب	g=m
parking	n.1	موقف سيارات	pl=مواقف سيارات	g=m	kind=F	plw=-
traffic	n.1	مرور	pl=مرور	g=m	plw=-
flight	n.1	رحلة جوية	pl=رحلات جوية	g=f	kind=B
boat	n.1	قارب	pl=قوارب	g=m
truck	n.1	شاحنة	pl=شاحنات	g=f
lorry	n.1	شاحنة	pl=شاحنات	g=f
vehicle	n.1	مركبة	pl=مركبات	g=f
motorcycle	n.1	دراجة نارية	pl=دراجات نارية	g=f	kind=B
metro	n.1	مترو	pl=مترو	g=m
underground	n.1	مترو الأنفاق	pl=مترو الأنفاق	g=m	plw=-
seat	n.1	مقعد	pl=مقاعد	g=m
entrance	n.1	مدخل	pl=مداخل	g=m
# Nature, science and the body of knowledge.
planet	n.1	كوكب	pl=كواكب	g=m
space	n.1	فضاء	pl=فضاءات	g=m
+	n.1	مساحة	pl=مساحات	g=f
universe	n.1	كون	pl=أكوان	g=m
atmosphere	n.1	جو	pl=أجواء	g=m
climate	n.1	مناخ	pl=مناخات	g=m	theme=W
temperature	n.1	درجة حرارة	pl=درجات حرارة	g=f	kind=F
heat	n.1	حرارة	pl=حرارة	g=f	plw=-
storm	n.1	عاصفة	pl=عواصف	g=f
earthquake	n.1	زلزال	pl=زلازل	g=m
flood	n.1	فيضان	pl=فيضانات	g=m
wave	n.1	موجة	pl=أمواج	g=f
energy	n.1	طاقة	pl=طاقات	g=f
electricity	n.1	كهرباء	pl=كهرباء	g=f	plw=-
gas	n.1	غاز	pl=غازات	g=m
petrol	n.1	بنزين	pl=بنزين	g=m	plw=-
fuel	n.1	وقود	pl=وقود	g=m	plw=-
metal	n.1	معدن	pl=معادن	g=m
plastic	n.1	بلاستيك	pl=بلاستيك	g=m	plw=-
cotton	n.1	قطن	pl=أقطان	g=m
wool	n.1	صوف	pl=أصواف	g=m
leather	n.1	جلد	pl=جلود	g=m
dust	n.1	غبار	pl=غبار	g=m	plw=-
mud	n.1	طين	pl=طين	g=m	plw=-
shadow	n.1	ظل	pl=ظلال	g=m
shade	n.1	ظل	pl=ظلال	g=m
darkness	n.1	ظلام	pl=ظلام	g=m	plw=-
root	n.1	جذر	pl=جذور	g=m
wing	n.1	جناح	pl=أجنحة	g=m
feather	n.1	ريشة	pl=ريش	g=f
tail	n.1	ذيل	pl=ذيول	g=m
nest	n.1	عش	pl=أعشاش	g=m
chemistry	n.1	كيمياء	pl=كيمياء	g=f	plw=-
physics	n.1	فيزياء	pl=فيزياء	g=f	plw=-
biology	n.1	علم الأحياء	pl=علم الأحياء	g=m	plw=-
geography	n.1	جغرافيا	pl=جغرافيا	g=f	plw=-
philosophy	n.1	فلسفة	pl=فلسفات	g=f
technology	n.1	تقنية	pl=تقنيات	g=f
research	n.1	بحث	pl=أبحاث	g=m	plw=-
theory	n.1	نظرية	pl=نظريات	g=f
experiment	n.1	تجربة	pl=تجارب	g=f
discovery	n.1	اكتشاف	pl=اكتشافات	g=m
invention	n.1	اختراع	pl=اختراعات	g=m
unit	n.1	وحدة	pl=وحدات	g=f
meter	n.1	متر	pl=أمتار	g=m	nkind=measure
metre	n.1	متر	pl=أمتار	g=m	nkind=measure
kilometre	n.1	كيلومتر	pl=كيلومترات	g=m	nkind=measure
kilometer	n.1	كيلومتر	pl=كيلومترات	g=m	nkind=measure
kilogram	n.1	كيلوغرام	pl=كيلوغرامات	g=m	nkind=measure
kilo	n.1	كيلو	pl=كيلوغرامات	g=m	nkind=measure
litre	n.1	لتر	pl=لترات	g=m	nkind=measure
liter	n.1	لتر	pl=لترات	g=m	nkind=measure
percent	n.1	بالمئة	pl=بالمئة	plw=-	kind=1	nkind=measure
half	n.1	نصف	pl=أنصاف	g=m	plw=halves	nkind=fraction
quarter	n.1	ربع	pl=أرباع	g=m	nkind=fraction
pair	n.1	زوج	pl=أزواج	g=m	nkind=measure
dozen	n.1	دزينة	pl=دزينات	g=f	nkind=measure
sum	n.1	مبلغ	pl=مبالغ	g=m
average	n.1	متوسط	pl=متوسطات	g=m
majority	n.1	أغلبية	pl=أغلبيات	g=f
minority	n.1	أقلية	pl=أقليات	g=f
# Ideas, feelings and events.
joy	n.1	فرح	pl=أفراح	g=m
anger	n.1	غضب	pl=غضب	g=m	plw=-
pride	n.1	فخر	pl=فخر	g=m	plw=-
shame	n.1	عار	pl=عار	g=m	plw=-
courage	n.1	شجاعة	pl=شجاعة	g=f	plw=-
patience	n.1	صبر	pl=صبر	g=m	plw=-
kindness	n.1	لطف	pl=لطف	g=m	plw=-
beauty	n.1	جمال	pl=جمال	g=m	plw=-
wealth	n.1	ثروة	pl=ثروات	g=f
poverty	n.1	فقر	pl=فقر	g=m	plw=-
hunger	n.1	جوع	pl=جوع	g=m	plw=-
thirst	n.1	عطش	pl=عطش	g=m	plw=-
death	n.1	موت	pl=موت	g=m
birth	n.1	ولادة	pl=ولادات	g=f
childhood	n.1	طفولة	pl=طفولة	g=f	plw=-
marriage	n.1	زواج	pl=زيجات	g=m
friendship	n.1	صداقة	pl=صداقات	g=f
victory	n.1	نصر	pl=انتصارات	g=m
revolution	n.1	ثورة	pl=ثورات	g=f
crisis	n.1	أزمة	pl=أزمات	g=f	plw=crises
conflict	n.1	نزاع	pl=نزاعات	g=m
attack	n.1	هجوم	pl=هجمات	g=m
defence	n.1	دفاع	pl=دفاع	g=m
defense	n.1	دفاع	pl=دفاع	g=m
security	n.1	أمن	pl=أمن	g=m	plw=-
safety	n.1	سلامة	pl=سلامة	g=f	plw=-
protection	n.1	حماية	pl=حماية	g=f	plw=-
independence	n.1	استقلال	pl=استقلال	g=m	plw=-
democracy	n.1	ديمقراطية	pl=ديمقراطيات	g=f
strategy	n.1	استراتيجية	pl=استراتيجيات	g=f
solution	n.1	حل	pl=حلول	g=m
+	n.1	محلول	pl=محاليل	g=m
explanation	n.1	شرح	pl=شروح	g=m
description	n.1	وصف	pl=أوصاف	g=m
definition	n.1	تعريف	pl=تعريفات	g=m
meaning	n.1	معنى	pl=معانٍ	g=m
translation	n.1	ترجمة	pl=ترجمات	g=f
grammar	n.1	قواعد	pl=قواعد	g=f	plw=-
alphabet	n.1	أبجدية	pl=أبجديات	g=f
speech	n.1	خطاب	pl=خطابات	g=m
conversation	n.1	محادثة	pl=محادثات	g=f
discussion	n.1	نقاش	pl=نقاشات	g=m
argument	n.1	حجة	pl=حجج	g=f
debate	n.1	مناظرة	pl=مناظرات	g=f
joke	n.1	نكتة	pl=نكات	g=f
advice	n.1	نصيحة	pl=نصائح	g=f	plw=-
warning	n.1	تحذير	pl=تحذيرات	g=m
invitation	n.1	دعوة	pl=دعوات	g=f
arrival	n.1	وصول	pl=وصول	g=m
departure	n.1	مغادرة	pl=مغادرة	g=f
middle	n.1	وسط	pl=أوساط	g=m
top	n.1	قمة	pl=قمم	g=f
bottom	n.1	قاع	pl=قيعان	g=m
front	n.1	أمام	pl=أمام	g=m	plw=-
edge	n.1	حافة	pl=حواف	g=f
surface	n.1	سطح	pl=أسطح	g=m
outside	n.1	خارج	pl=خارج	g=m	plw=-
