# People English text about history, science and the arts names: given names the
# bulk lacks or reads as common words, and surnames (class A; a surname takes the
# gender of the given name before it). Spellings are the ones Arabic reference
# works and the press use.
[entries]
Marie	B.2	ماري
Johannes	A.1	يوهانس
Galileo	A.1	غاليليو
Wolfgang	A.1	فولفغانغ
Ludwig	A.1	لودفيغ
Karl	A.1	كارل
Friedrich	A.1	فريدريش
Johann	A.1	يوهان
Hans	A.1	هانز
Franz	A.1	فرانز
Carl	A.1	كارل
Ernest	A.1	إرنست
Nikola	A.1	نيكولا
Niels	A.1	نيلز
Sigmund	A.1	سيغموند
Vincent	A.1	فنسنت
Pablo	A.1	بابلو
Miguel	A.1	ميغيل
Jose	A.1	خوسيه
Juan	A.1	خوان
Antonio	A.1	أنطونيو
Francesco	A.1	فرانشيسكو
Giovanni	A.1	جيوفاني
Marco	A.1	ماركو
Vasco	A.1	فاسكو
Neil	A.1	نيل
Yuri	A.1	يوري
Dmitri	A.1	دميتري
Ivan	A.1	إيفان
Fyodor	A.1	فيودور
Anton	A.1	أنطون
Gustave	A.1	غوستاف
Claude	A.1	كلود
Rene	A.1	رينيه
Blaise	A.1	بليز
Antoine	A.1	أنطوان
Michel	A.1	ميشيل
Auguste	A.1	أوغست
Jules	A.1	جول
Winston	A.1	ونستون
Naguib	A.1	نجيب
Taha	A.1	طه
Gamal	A.1	جمال
Anwar	A.1	أنور
Yasser	A.1	ياسر
Frida	B.2	فريدا
Indira	B.2	أنديرا
Curie	A.1	كوري
Gutenberg	A.1	غوتنبرغ
Galilei	A.1	غاليلي
Copernicus	A.1	كوبرنيكوس
Pasteur	A.1	باستور
Tesla	A.1	تسلا
Bach	A.1	باخ
Magellan	A.1	ماجلان
Gandhi	A.1	غاندي
Mandela	A.1	مانديلا
Goethe	A.1	غوته
Mahfouz	A.1	محفوظ
Battuta	A.1	بطوطة
Khaldun	A.1	خلدون
Avicenna	A.1	ابن سينا
Averroes	A.1	ابن رشد
Bell	A.1	بيل
Kepler	A.1	كيبلر
# "son of" before a father's or a family's name, which it opens (ابن بطوطة).
Ibn	A.1	ابن
da Vinci	A.1	دافنشي
# Family names that "Ibn" opens (ابن سينا, ابن رشد, ابن الهيثم).
Sina	A.1	سينا
Rushd	A.1	رشد
Haytham	A.1	الهيثم
