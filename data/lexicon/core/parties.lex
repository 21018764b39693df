# The parties a contract, a licence or a set of terms names: persons, so that
# what "may" and "shall" say of them is a rule (المستأجر يلتزم بأن يدفع).
[entries]
tenant	n.1	مستأجر	pl=مستأجرون	g=m	hum=yes
lessee	n.1	مستأجر	pl=مستأجرون	g=m	hum=yes
landlord	n.1	مؤجر	pl=مؤجرون	g=m	hum=yes
lessor	n.1	مؤجر	pl=مؤجرون	g=m	hum=yes
contractor	n.1	مقاول	pl=مقاولون	g=m	hum=yes
subscriber	n.1	مشترك	pl=مشتركون	g=m	hum=yes
participant	n.1	مشارك	pl=مشاركون	g=m	hum=yes
guarantor	n.1	كفيل	pl=كفلاء	g=m	hum=yes
borrower	n.1	مقترض	pl=مقترضون	g=m	hum=yes
lender	n.1	مقرض	pl=مقرضون	g=m	hum=yes
purchaser	n.1	مشتر	pl=مشترون	g=m	hum=yes
vendor	n.1	بائع	pl=باعة	g=m	hum=yes
sender	n.1	مرسل	pl=مرسلون	g=m	hum=yes
provider	n.1	مزود	pl=مزودون	g=m	hum=yes
inspector	n.1	مفتش	pl=مفتشون	g=m	hum=yes
