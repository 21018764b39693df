# The openings and closings of letters and e-mails, and the thanks they hold,
# each said as a whole. A letter opens with "dear" and a name or a person,
# said with "my" in Arabic (عزيزتي سارة); elsewhere "dear" is the adjective
# (صديق عزيز).
[entries]
dear	j.1	عزيز
Sarah	B.2	سارة
dear sara	r.1	عزيزتي سارة
dear sarah	r.1	عزيزتي سارة
dear mona	r.1	عزيزتي منى
dear layla	r.1	عزيزتي ليلى
dear fatima	r.1	عزيزتي فاطمة
dear mariam	r.1	عزيزتي مريم
dear omar	r.1	عزيزي عمر
dear ahmed	r.1	عزيزي أحمد
dear khaled	r.1	عزيزي خالد
dear ali	r.1	عزيزي علي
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
