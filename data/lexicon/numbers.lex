# Dates, numbers and names: the day texts of the image's string table (items
# 1 to 31: the ordinal day that stands before its month, الثاني والعشرين من
# يونيو), the months, the number words, the titles and a few names.
[strings]
الأول من
الثاني من
الثالث من
الرابع من
الخامس من
السادس من
السابع من
الثامن من
التاسع من
العاشر من
الحادي عشر من
الثاني عشر من
الثالث عشر من
الرابع عشر من
الخامس عشر من
السادس عشر من
السابع عشر من
الثامن عشر من
التاسع عشر من
العشرين من
الحادي والعشرين من
الثاني والعشرين من
الثالث والعشرين من
الرابع والعشرين من
الخامس والعشرين من
السادس والعشرين من
السابع والعشرين من
الثامن والعشرين من
التاسع والعشرين من
الثلاثين من
الحادي والثلاثين من
[entries]
# Months: nouns with feature 7 '3'.
January	n.1	يناير	fs=2100000300000
February	n.1	فبراير	fs=2100000300000
March	n.1	مارس	fs=2100000300000
April	n.1	أبريل	fs=2100000300000
May	n.1	مايو	fs=2100000300000
June	n.1	يونيو	fs=2100000300000
July	n.1	يوليو	fs=2100000300000
August	n.1	أغسطس	fs=2100000300000
September	n.1	سبتمبر	fs=2100000300000
October	n.1	أكتوبر	fs=2100000300000
November	n.1	نوفمبر	fs=2100000300000
Nov	n.1	نوفمبر	fs=2100000300000
December	n.1	ديسمبر	fs=2100000300000
# Number words (class E). The Arabic forms are "masculine noun,feminine
# noun", picked by the gender of the counted noun's singular, and for one to
# twelve a third, the hour of a clock time (الساعة الثالثة). "one" (sub-class '7') follows its
# noun and agrees with it (ولد واحد, بنت واحدة); its third form is the hour
# and its fourth the feminine unit of a compound (إحدى وعشرون). "two" and
# "both" ('8') give their noun the dual, "two" then being left unwritten
# (written as the unit of a compound), "both" written before it or, without a
# noun, in its third form (كلاهما); three to ten ('1') take the opposite gender
# of the singular and their noun the plural genitive (ثلاثة كتب, ثلاث سيارات),
# and after a definite noun the article (kind '2': الأولاد الثلاثة); eleven and
# above ('C', 'B') give their noun the singular.
# The multipliers ('B') never agree with the noun: "thousand", "million" and
# "billion" are "singular,plural,accusative", the plural after three to ten
# (ثلاثة آلاف), the accusative after eleven to ninety-nine with no noun after
# it (عشرون ألفاً); a dual of one word is "construct,dual", the construct
# before its noun (مائتا كتاب, مائتان). A written-out number is put into the
# Arabic order of its parts by the engine (ثلاثة آلاف وخمسمائة وخمسة وعشرون).
one	num.7	واحد,واحدة,الواحدة,إحدى	fs=2100000000000
two	num.8	اثنان,اثنتان,الثانية	fs=2100000000000
both	num.8	كلا,كلتا,كلاهما	fs=2100000000000
both of	num.8	كلا,كلتا,كلاهما	fs=2100000000000
both of us	num.8	كلانا	fs=2100000000000
both of you	num.8	كلاكما	fs=2100000000000
both of them	num.8	كلاهما	fs=2100000000000
three	num.1	ثلاثة,ثلاث,الثالثة	fs=2200000000000
four	num.1	أربعة,أربع,الرابعة	fs=2200000000000
five	num.1	خمسة,خمس,الخامسة	fs=2200000000000
six	num.1	ستة,ست,السادسة	fs=2200000000000
seven	num.1	سبعة,سبع,السابعة	fs=2200000000000
eight	num.1	ثمانية,ثماني,الثامنة	fs=2200000000000
nine	num.1	تسعة,تسع,التاسعة	fs=2200000000000
ten	num.1	عشرة,عشر,العاشرة	fs=2200000000000
eleven	num.C	أحد عشر,إحدى عشرة,الحادية عشرة	fs=2100000000000
twelve	num.C	اثنا عشر,اثنتا عشرة,الثانية عشرة	fs=2100000000000
thirteen	num.C	ثلاثة عشر,ثلاث عشرة	fs=2100000000000
fourteen	num.C	أربعة عشر,أربع عشرة	fs=2100000000000
fifteen	num.C	خمسة عشر,خمس عشرة	fs=2100000000000
sixteen	num.C	ستة عشر,ست عشرة	fs=2100000000000
seventeen	num.C	سبعة عشر,سبع عشرة	fs=2100000000000
eighteen	num.C	ثمانية عشر,ثماني عشرة	fs=2100000000000
nineteen	num.C	تسعة عشر,تسع عشرة	fs=2100000000000
twenty	num.C	عشرون	fs=2100000000000
thirty	num.C	ثلاثون	fs=2100000000000
forty	num.C	أربعون	fs=2100000000000
fifty	num.C	خمسون	fs=2100000000000
sixty	num.C	ستون	fs=2100000000000
seventy	num.C	سبعون	fs=2100000000000
eighty	num.C	ثمانون	fs=2100000000000
ninety	num.C	تسعون	fs=2100000000000
hundred	num.B	مائة	fs=2200000000000
thousand	num.B	ألف,آلاف,ألفاً	fs=2200000000000
# A hundred counted by one to nine, and a thousand, a million and a billion
# counted by one or two, are one word in Arabic.
one hundred	num.B	مائة	fs=2200000000000
two hundred	num.B	مائتا,مائتان	fs=2200000000000
three hundred	num.B	ثلاثمائة	fs=2200000000000
four hundred	num.B	أربعمائة	fs=2200000000000
five hundred	num.B	خمسمائة	fs=2200000000000
six hundred	num.B	ستمائة	fs=2200000000000
seven hundred	num.B	سبعمائة	fs=2200000000000
eight hundred	num.B	ثمانمائة	fs=2200000000000
nine hundred	num.B	تسعمائة	fs=2200000000000
one thousand	num.B	ألف	fs=2200000000000
two thousand	num.B	ألفا,ألفان	fs=2200000000000
a million	num.B	مليون	fs=2200000000000
one million	num.B	مليون	fs=2200000000000
two million	num.B	مليونا,مليونان	fs=2200000000000
a billion	num.B	مليار	fs=2200000000000
one billion	num.B	مليار	fs=2200000000000
two billion	num.B	مليارا,ملياران	fs=2200000000000
million	num.B	مليون,ملايين,مليوناً	fs=2200000000000
billion	num.B	مليار,مليارات,ملياراً	fs=2200000000000
# Hundreds, thousands and millions of something: plural nouns (آلاف من الناس).
hundreds	n.1	مئات	f2=2	f3=3
thousands	n.1	آلاف	f2=2	f3=3
millions	n.1	ملايين	f2=2	f3=3
billions	n.1	مليارات	f2=2	f3=3
# Counted words: after a number joined by a hyphen ("5-hour"), the 'Y' reading
# asks for a number (feature 5 '6').
hour	3.Y	ساعات	fs=2100060000000
hour	n.1	ساعة	pl=ساعات	g=f	nkind=length
week	3.Y	أسابيع	fs=2100060000000
week	n.1	أسبوع	pl=أسابيع	g=m	nkind=length
# Titles (code 1/2) and names. A title is a singular human noun: the verb
# after "Mr Ali" agrees with it (جاء السيد علي); without a number it found no form.
Mr	n.2	السيد	fs=2111101000000
Mrs	n.2	السيدة	fs=2121102000000
Ms	n.2	السيدة	fs=2121102000000
Dr	n.2	الدكتور	fs=2111101000000
Prof	n.2	الأستاذ	fs=2111101000000
Ali	A.1	علي
