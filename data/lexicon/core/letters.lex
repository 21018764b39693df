# The openings and closings of letters and e-mails, and the thanks they hold,
# each said as a whole. A letter opens with "dear" and whom it greets: before
# a name, a title or one person the rules take its sense that says it before
# them in their gender, feature 6 (عزيزي جون, عزيزتي السيدة سميث, عزيزي
# العميل); before a group it is the adjective after it (الزملاء الأعزاء), as
# elsewhere (صديق عزيز).
[entries]
dear	j.1	عزيزات,عزيزة,عزيز,أعزاء	type=three
+	r.1	عزيزي	f6=1
+	r.1	عزيزتي	f6=2
+	r.1	أعزائي	f6=3
Sarah	B.2	سارة
dear sir	r.1	سيدي العزيز
dear madam	r.1	سيدتي العزيزة
dear sir or madam	r.1	سيدي العزيز، سيدتي العزيزة
dear all	r.1	أعزائي
to whom it may concern	r.1	إلى من يهمه الأمر
thanks for	r.1	شكرا على
thank you for	r.1	شكرا لك على
thank you	r.1	شكرا لك
thanks a lot	r.1	شكرا جزيلا
many thanks	r.1	شكرا جزيلا
thank you so much	r.1	شكرا جزيلا
kind regards	r.1	مع أطيب التحيات
best regards	r.1	مع أطيب التحيات
warm regards	r.1	مع أحر التحيات
with best regards	r.1	مع أطيب التحيات
best wishes	r.1	مع أطيب التمنيات
with best wishes	r.1	مع أطيب التمنيات
yours sincerely	r.1	مع خالص التحيات
sincerely yours	r.1	مع خالص التحيات
yours faithfully	r.1	مع خالص التحيات
yours truly	r.1	مع خالص التحيات
with love	r.1	مع حبي
love from	r.1	مع حبي
i hope you are well	r.1	أرجو أن تكون بخير
i hope you are doing well	r.1	أرجو أن تكون بخير
i look forward to hearing from you	r.1	أتطلع إلى سماع أخبارك
looking forward to hearing from you	r.1	في انتظار ردك
see you soon	r.1	أراك قريبا
have a nice day	r.1	أتمنى لك يوما سعيدا
have a good day	r.1	أتمنى لك يوما سعيدا
