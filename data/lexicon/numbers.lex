# Dates, numbers and names: the day texts of the image's string table (items
# 1 to 31), the months, the number words and "million"-type words, the titles
# and a few names.
[strings]
الأول
الثاني
الثالث
الرابع
الخامس
السادس
السابع
الثامن
التاسع
العاشر
الحادي عشر
الثاني عشر
الثالث عشر
الرابع عشر
الخامس عشر
السادس عشر
السابع عشر
الثامن عشر
التاسع عشر
العشرين
الحادي والعشرين
الثاني والعشرين
الثالث والعشرين
الرابع والعشرين
الخامس والعشرين
السادس والعشرين
السابع والعشرين
الثامن والعشرين
التاسع والعشرين
الثلاثين
الحادي والثلاثين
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
December	n.1	ديسمبر	fs=2100000300000
# Number words (class E). Sub-class '1': a "million" after it takes the
# singular (one, two, eleven and above); '0': the plural (three to ten).
one	num.1	واحد	fs=2100000000000
two	num.8	اثنان	fs=2100000000000
three	num.0	ثلاثة	fs=2100000000000
four	num.0	أربعة	fs=2100000000000
five	num.0	خمسة	fs=2100000000000
six	num.0	ستة	fs=2100000000000
seven	num.0	سبعة	fs=2100000000000
eight	num.0	ثمانية	fs=2100000000000
nine	num.0	تسعة	fs=2100000000000
ten	num.0	عشرة	fs=2100000000000
eleven	num.1	أحد عشر	fs=2100000000000
twelve	num.1	اثنا عشر	fs=2100000000000
twenty	num.1	عشرون	fs=2100000000000
thirty	num.1	ثلاثون	fs=2100000000000
forty	num.1	أربعون	fs=2100000000000
fifty	num.1	خمسون	fs=2100000000000
sixty	num.1	ستون	fs=2100000000000
seventy	num.1	سبعون	fs=2100000000000
eighty	num.1	ثمانون	fs=2100000000000
ninety	num.1	تسعون	fs=2100000000000
hundred	num.1	مائة	fs=2100000000000
thousand	num.1	ألف	fs=2100000000000
# "million"-type words (template words): the number's Arabic goes at the '*' of
# the translation (singular, plural); the headword is one word, so no gap entry.
million	3.X	* مليون,* ملايين
billion	3.X	* مليار,* مليارات
# Counted words: after a number joined by a hyphen ("5-hour"), the 'Y' reading
# asks for a number (feature 5 '6').
hour	3.Y	ساعات	fs=2100060000000
hour	n.1	ساعة
week	3.Y	أسابيع	fs=2100060000000
week	n.1	أسبوع
# Titles (code 1/2) and names.
Mr	n.2	السيد	fs=2110000000000
Mrs	n.2	السيدة	fs=2120000000000
Ali	A.1	علي
