# The words of encyclopedic text: places, peoples and offices of history that the
# bulk reads as common words or gives a wrong plural or gender, and the senses a
# measure takes by the verb it goes with. The Arabic is that of Arabic reference
# works.
[entries]
# Places whose English names are common words elsewhere.
Amazon	C.2	الأمازون
Alhambra	C.2	الحمراء
Empty Quarter	C.2	الربع الخالي
# Offices of history: persons, with their broken plurals.
pharaoh	n.1	فرعون	pl=فراعنة	g=m	hum=yes
caliph	n.1	خليفة	pl=خلفاء	g=m	hum=yes
# An area that is calculated, measured or covered is a size (مساحة), not a region.
calculate area	v.1	حسب مساحة	f12=1
measure area	v.1	قاس مساحة	f12=1
cover area	v.1	غطى مساحة	f12=1
# Money lent earns or bears interest (فائدة), not attention.
pay interest	v.1	دفع فائدة	f12=1
earn interest	v.1	كسب فائدة	f12=1
charge interest	v.1	فرض فائدة	f12=1
bear interest	v.1	تحمل فائدة	f12=1
# A document that allows something: a permit (تصريح).
permit	n.1	تصريح	pl=تصاريح	g=m

# Places of history whose bulk readings are common nouns, wrong words or missing.
Cordoba	C.2	قرطبة
Malaga	C.2	مالقة
Kufa	C.2	الكوفة
Samarra	C.2	سامراء
Samarkand	C.2	سمرقند
Bukhara	C.2	بخارى
Herat	C.2	هراة
Delhi	C.2	دلهي
Agra	C.2	أغرا
Kairouan	C.2	القيروان
Troy	C.2	طروادة
Nineveh	C.2	نينوى
Palmyra	C.2	تدمر
Mombasa	C.2	مومباسا
Hormuz	C.2	هرمز
Gobi	C.2	غوبي
Alps	C.2	جبال الألب
Congo	C.2	الكونغو
Ganges	C.2	نهر الغانج
Indus	C.2	نهر السند
Anatolia	C.2	الأناضول
Andalusia	C.2	الأندلس
Mesopotamia	C.2	بلاد الرافدين
Levant	C.2	بلاد الشام
Maghreb	C.2	المغرب العربي
Hamadan	C.2	همدان

# Charges that are faced, denied or dropped are accusations (تهمة), not fees.
face charge	v.1	واجه تهمة	f12=1
deny charge	v.1	أنكر تهمة	f12=1
drop charge	v.1	أسقط تهمة	f12=1
# The capacity of a battery, a disk or a tank is what it holds (سعة).
battery capacity	n.1	سعة بطارية	pl=سعات بطارية	g=f	kind=F
storage capacity	n.1	سعة تخزين	pl=سعات تخزين	g=f	kind=F

# The words of business letters: the statement a bank sends is a كشف حساب; the
# premises of a firm are its seat (مقر), not buildings in general.
bank statement	n.1	كشف حساب	pl=كشوف حساب	g=m	kind=F
statement of account	n.1	كشف حساب	pl=كشوف حساب	g=m	kind=F	plw=-
premises	n.1	مقر	pl=مقرات	g=m	plw=-

# "the following day" is the one after (اليوم التالي), not a day of following.
following day	n.1	اليوم التالي	pl=اليوم التالي	g=m	kind=1	plw=-	nkind=adverbial
following week	n.1	الأسبوع التالي	pl=الأسبوع التالي	g=m	kind=1	plw=-	nkind=adverbial
following month	n.1	الشهر التالي	pl=الشهر التالي	g=m	kind=1	plw=-	nkind=adverbial
following year	n.1	العام التالي	pl=العام التالي	g=m	kind=1	plw=-	nkind=adverbial
