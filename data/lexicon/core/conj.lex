# Conjugation classes. Patterns are fully vowelled; a digit is that letter of the verb's
# stem (its unvowelled 3rd person masculine singular perfect), '~' the person prefix,
# '+' the slot's ending. Verb-table index 45 is kept for "let".
# The passive (passive-perfect, passive-imperfect) takes the active endings; a
# class without one ("come") has its passive written with تم and the verbal noun.
# A participle line gives the class's passive participle (مَكْتُوب, مُسْتَخْدَم): a
# verb without pp= takes it as the adjective its English participle is before a
# noun ("the painted wall" الجدار المدهون).
[conj]
ending	perfect	3ms=َ	3fs=َتْ	3md=َا	3fd=َتَا	3mp=ُوا	3fp=ْنَ	2ms=ْتَ	2fs=ْتِ	2d=ْتُمَا	2mp=ْتُمْ	2fp=ْتُنَّ	1s=ْتُ	1p=ْنَا
ending	indicative	3ms=ُ	3fs=ُ	3md=َانِ	3fd=َانِ	3mp=ُونَ	3fp=ْنَ	2ms=ُ	2fs=ِينَ	2d=َانِ	2mp=ُونَ	2fp=ْنَ	1s=ُ	1p=ُ
ending	subjunctive	3ms=َ	3fs=َ	3md=َا	3fd=َا	3mp=ُوا	3fp=ْنَ	2ms=َ	2fs=ِي	2d=َا	2mp=ُوا	2fp=ْنَ	1s=َ	1p=َ
ending	jussive	3ms=ْ	3fs=ْ	3md=َا	3fd=َا	3mp=ُوا	3fp=ْنَ	2ms=ْ	2fs=ِي	2d=َا	2mp=ُوا	2fp=ْنَ	1s=ْ	1p=ْ
ending	imperative	2ms=ْ	2fs=ِي	2d=َا	2mp=ُوا	2fp=ْنَ
# The fourth mood is the future (سيكتب): a question with "will" gives its gap's verb that mood.
future	سَ
prefix	3ms=ي	3fs=ت	3md=ي	3fd=ت	3mp=ي	3fp=ي	2ms=ت	2fs=ت	2d=ت	2mp=ت	2fp=ت	1s=أ	1p=ن

# كتب يكتب: write
class	1	a-u
participle	مَ1ْ2ُو3
stem	perfect	*	1َ2َ3+
stem	imperfect	*	~َ1ْ2ُ3+
stem	imperative	*	اُ1ْ2ُ3+
stem	passive-perfect	*	1ُ2ِ3+
stem	passive-imperfect	*	~ُ1ْ2َ3+

# جلس يجلس: sit
class	2	a-i
participle	مَ1ْ2ُو3
stem	perfect	*	1َ2َ3+
stem	imperfect	*	~َ1ْ2ِ3+
stem	imperative	*	اِ1ْ2ِ3+
stem	passive-perfect	*	1ُ2ِ3+
stem	passive-imperfect	*	~ُ1ْ2َ3+

# فتح يفتح: open; قرأ يقرأ: read
class	3	a-a
participle	مَ1ْ2ُو3
stem	perfect	*	1َ2َ3+
stem	imperfect	*	~َ1ْ2َ3+
stem	imperative	*	اِ1ْ2َ3+
stem	passive-perfect	*	1ُ2ِ3+
stem	passive-imperfect	*	~ُ1ْ2َ3+

# شرب يشرب: drink
class	4	i-a
participle	مَ1ْ2ُو3
stem	perfect	*	1َ2ِ3+
stem	imperfect	*	~َ1ْ2َ3+
stem	imperative	*	اِ1ْ2َ3+
stem	passive-perfect	*	1ُ2ِ3+
stem	passive-imperfect	*	~ُ1ْ2َ3+

# قال يقول: say
class	5	hollow-u
participle	مَ1ُو3
stem	perfect	V	1َا3+
stem	perfect	C	1ُ3+
stem	imperfect	V	~َ1ُو3+
stem	imperfect	C	~َ1ُ3+
stem	imperative	V	1ُو3+
stem	imperative	C	1ُ3+
stem	passive-perfect	V	1ِي3+
stem	passive-perfect	C	1ِ3+
stem	passive-imperfect	V	~ُ1َا3+
stem	passive-imperfect	C	~ُ1َ3+

# باع يبيع: sell
class	6	hollow-i
participle	مَ1ِي3
stem	perfect	V	1َا3+
stem	perfect	C	1ِ3+
stem	imperfect	V	~َ1ِي3+
stem	imperfect	C	~َ1ِ3+
stem	imperative	V	1ِي3+
stem	imperative	C	1ِ3+
stem	passive-perfect	V	1ِي3+
stem	passive-perfect	C	1ِ3+
stem	passive-imperfect	V	~ُ1َا3+
stem	passive-imperfect	C	~ُ1َ3+

# نام ينام: sleep
class	7	hollow-a
participle	مَ1ُو3
stem	perfect	V	1َا3+
stem	perfect	C	1ِ3+
stem	imperfect	V	~َ1َا3+
stem	imperfect	C	~َ1َ3+
stem	imperative	V	1َا3+
stem	imperative	C	1َ3+
stem	passive-perfect	V	1ِي3+
stem	passive-perfect	C	1ِ3+
stem	passive-imperfect	V	~ُ1َا3+
stem	passive-imperfect	C	~ُ1َ3+

# مشى يمشي: walk
class	8	defective-i
participle	مَ1ْ2ِيّ
stem	perfect	C	1َ2َي+
stem	perfect	3ms	1َ2َى
stem	perfect	3fs	1َ2َتْ
stem	perfect	3md	1َ2َيَا
stem	perfect	3fd	1َ2َتَا
stem	perfect	3mp	1َ2َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~َ1ْ2ِي
stem	indicative	3md,3fd,2d	~َ1ْ2ِيَانِ
stem	indicative	3mp,2mp	~َ1ْ2ُونَ
stem	indicative	2fs,3fp,2fp	~َ1ْ2ِينَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ1ْ2ِيَ
stem	subjunctive	3md,3fd,2d	~َ1ْ2ِيَا
stem	subjunctive	3mp,2mp	~َ1ْ2ُوا
stem	subjunctive	2fs	~َ1ْ2ِي
stem	subjunctive	3fp,2fp	~َ1ْ2ِينَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ1ْ2ِ
stem	jussive	3md,3fd,2d	~َ1ْ2ِيَا
stem	jussive	3mp,2mp	~َ1ْ2ُوا
stem	jussive	2fs	~َ1ْ2ِي
stem	jussive	3fp,2fp	~َ1ْ2ِينَ
stem	imperative	2ms	اِ1ْ2ِ
stem	imperative	2fs	اِ1ْ2ِي
stem	imperative	2d	اِ1ْ2ِيَا
stem	imperative	2mp	اِ1ْ2ُوا
stem	imperative	2fp	اِ1ْ2ِينَ
stem	passive-perfect	*	1ُ2ِي+
stem	passive-perfect	3mp	1ُ2ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ1ْ2َى
stem	passive-indicative	3md,3fd,2d	~ُ1ْ2َيَانِ
stem	passive-indicative	3mp,2mp	~ُ1ْ2َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ1ْ2َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ1ْ2َى
stem	passive-subjunctive	3md,3fd,2d	~ُ1ْ2َيَا
stem	passive-subjunctive	3mp,2mp	~ُ1ْ2َوْا
stem	passive-subjunctive	2fs	~ُ1ْ2َيْ
stem	passive-subjunctive	3fp,2fp	~ُ1ْ2َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ1ْ2َ
stem	passive-jussive	3md,3fd,2d	~ُ1ْ2َيَا
stem	passive-jussive	3mp,2mp	~ُ1ْ2َوْا
stem	passive-jussive	2fs	~ُ1ْ2َيْ
stem	passive-jussive	3fp,2fp	~ُ1ْ2َيْنَ

# دعا يدعو: call
class	9	defective-u
participle	مَ1ْ2ُوّ
stem	perfect	C	1َ2َو+
stem	perfect	3ms	1َ2َا
stem	perfect	3fs	1َ2َتْ
stem	perfect	3md	1َ2َوَا
stem	perfect	3fd	1َ2َتَا
stem	perfect	3mp	1َ2َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~َ1ْ2ُو
stem	indicative	3md,3fd,2d	~َ1ْ2ُوَانِ
stem	indicative	3mp,2mp	~َ1ْ2ُونَ
stem	indicative	2fs	~َ1ْ2ِينَ
stem	indicative	3fp,2fp	~َ1ْ2ُونَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ1ْ2ُوَ
stem	subjunctive	3md,3fd,2d	~َ1ْ2ُوَا
stem	subjunctive	3mp,2mp	~َ1ْ2ُوا
stem	subjunctive	2fs	~َ1ْ2ِي
stem	subjunctive	3fp,2fp	~َ1ْ2ُونَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ1ْ2ُ
stem	jussive	3md,3fd,2d	~َ1ْ2ُوَا
stem	jussive	3mp,2mp	~َ1ْ2ُوا
stem	jussive	2fs	~َ1ْ2ِي
stem	jussive	3fp,2fp	~َ1ْ2ُونَ
stem	imperative	2ms	اُ1ْ2ُ
stem	imperative	2fs	اُ1ْ2ِي
stem	imperative	2d	اُ1ْ2ُوَا
stem	imperative	2mp	اُ1ْ2ُوا
stem	imperative	2fp	اُ1ْ2ُونَ
stem	passive-perfect	*	1ُ2ِي+
stem	passive-perfect	3mp	1ُ2ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ1ْ2َى
stem	passive-indicative	3md,3fd,2d	~ُ1ْ2َيَانِ
stem	passive-indicative	3mp,2mp	~ُ1ْ2َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ1ْ2َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ1ْ2َى
stem	passive-subjunctive	3md,3fd,2d	~ُ1ْ2َيَا
stem	passive-subjunctive	3mp,2mp	~ُ1ْ2َوْا
stem	passive-subjunctive	2fs	~ُ1ْ2َيْ
stem	passive-subjunctive	3fp,2fp	~ُ1ْ2َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ1ْ2َ
stem	passive-jussive	3md,3fd,2d	~ُ1ْ2َيَا
stem	passive-jussive	3mp,2mp	~ُ1ْ2َوْا
stem	passive-jussive	2fs	~ُ1ْ2َيْ
stem	passive-jussive	3fp,2fp	~ُ1ْ2َيْنَ

# نسي ينسى: forget
class	10	defective-a
participle	مَ1ْ2ِيّ
stem	perfect	*	1َ2ِي+
stem	perfect	3mp	1َ2ُوا
stem	perfect	1s	1َ2ِيتُ
stem	perfect	1p	1َ2ِينَا
stem	perfect	2ms	1َ2ِيتَ
stem	perfect	2fs	1َ2ِيتِ
stem	perfect	2d	1َ2ِيتُمَا
stem	perfect	2mp	1َ2ِيتُمْ
stem	perfect	2fp	1َ2ِيتُنَّ
stem	perfect	3fp	1َ2ِينَ
stem	indicative	3ms,3fs,2ms,1s,1p	~َ1ْ2َى
stem	indicative	3md,3fd,2d	~َ1ْ2َيَانِ
stem	indicative	3mp,2mp	~َ1ْ2َوْنَ
stem	indicative	2fs,3fp,2fp	~َ1ْ2َيْنَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ1ْ2َى
stem	subjunctive	3md,3fd,2d	~َ1ْ2َيَا
stem	subjunctive	3mp,2mp	~َ1ْ2َوْا
stem	subjunctive	2fs	~َ1ْ2َيْ
stem	subjunctive	3fp,2fp	~َ1ْ2َيْنَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ1ْ2َ
stem	jussive	3md,3fd,2d	~َ1ْ2َيَا
stem	jussive	3mp,2mp	~َ1ْ2َوْا
stem	jussive	2fs	~َ1ْ2َيْ
stem	jussive	3fp,2fp	~َ1ْ2َيْنَ
stem	imperative	2ms	اِ1ْ2َ
stem	imperative	2fs	اِ1ْ2َيْ
stem	imperative	2d	اِ1ْ2َيَا
stem	imperative	2mp	اِ1ْ2َوْا
stem	imperative	2fp	اِ1ْ2َيْنَ
stem	passive-perfect	*	1ُ2ِي+
stem	passive-perfect	3mp	1ُ2ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ1ْ2َى
stem	passive-indicative	3md,3fd,2d	~ُ1ْ2َيَانِ
stem	passive-indicative	3mp,2mp	~ُ1ْ2َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ1ْ2َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ1ْ2َى
stem	passive-subjunctive	3md,3fd,2d	~ُ1ْ2َيَا
stem	passive-subjunctive	3mp,2mp	~ُ1ْ2َوْا
stem	passive-subjunctive	2fs	~ُ1ْ2َيْ
stem	passive-subjunctive	3fp,2fp	~ُ1ْ2َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ1ْ2َ
stem	passive-jussive	3md,3fd,2d	~ُ1ْ2َيَا
stem	passive-jussive	3mp,2mp	~ُ1ْ2َوْا
stem	passive-jussive	2fs	~ُ1ْ2َيْ
stem	passive-jussive	3fp,2fp	~ُ1ْ2َيْنَ

# مد يمد: extend
class	11	doubled-u
participle	مَ1ْ2ُو2
stem	perfect	V	1َ2ّ+
stem	perfect	C	1َ2َ2+
stem	imperfect	V	~َ1ُ2ّ+
stem	imperfect	C	~َ1ْ2ُ2+
stem	imperative	V	1ُ2ّ+
stem	imperative	C	اُ1ْ2ُ2+
stem	passive-perfect	V	1ُ2ّ+
stem	passive-perfect	C	1ُ2ِ2+
stem	passive-imperfect	V	~ُ1َ2ّ+
stem	passive-imperfect	C	~ُ1ْ2َ2+

# علم يعلم: teach
class	12	II
participle	مُ1َ2َّ3
stem	perfect	*	1َ2َّ3+
stem	imperfect	*	~ُ1َ2ِّ3+
stem	imperative	*	1َ2ِّ3+
stem	passive-perfect	*	1ُ2ِّ3+
stem	passive-imperfect	*	~ُ1َ2َّ3+

# ساعد يساعد: help
class	13	III
participle	مُ1َا3َ4
stem	perfect	*	1َا3َ4+
stem	imperfect	*	~ُ1َا3ِ4+
stem	imperative	*	1َا3ِ4+
stem	passive-perfect	*	1ُو3ِ4+
stem	passive-imperfect	*	~ُ1َا3َ4+

# أرسل يرسل: send
class	14	IV
participle	مُ2ْ3َ4
stem	perfect	*	أَ2ْ3َ4+
stem	imperfect	*	~ُ2ْ3ِ4+
stem	imperative	*	أَ2ْ3ِ4+
stem	passive-perfect	*	أُ2ْ3ِ4+
stem	passive-imperfect	*	~ُ2ْ3َ4+

# أراد يريد: want
class	15	IV-hollow
participle	مُ2َا4
stem	perfect	V	أَ2َا4+
stem	perfect	C	أَ2َ4+
stem	imperfect	V	~ُ2ِي4+
stem	imperfect	C	~ُ2ِ4+
stem	imperative	V	أَ2ِي4+
stem	imperative	C	أَ2ِ4+
stem	passive-perfect	V	أُ2ِي4+
stem	passive-perfect	C	أُ2ِ4+
stem	passive-imperfect	V	~ُ2َا4+
stem	passive-imperfect	C	~ُ2َ4+

# أعطى يعطي: give
class	16	IV-defective
participle	مُ2ْ3َى
stem	perfect	C	أَ2ْ3َي+
stem	perfect	3ms	أَ2ْ3َى
stem	perfect	3fs	أَ2ْ3َتْ
stem	perfect	3md	أَ2ْ3َيَا
stem	perfect	3fd	أَ2ْ3َتَا
stem	perfect	3mp	أَ2ْ3َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~ُ2ْ3ِي
stem	indicative	3md,3fd,2d	~ُ2ْ3ِيَانِ
stem	indicative	3mp,2mp	~ُ2ْ3ُونَ
stem	indicative	2fs,3fp,2fp	~ُ2ْ3ِينَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~ُ2ْ3ِيَ
stem	subjunctive	3md,3fd,2d	~ُ2ْ3ِيَا
stem	subjunctive	3mp,2mp	~ُ2ْ3ُوا
stem	subjunctive	2fs	~ُ2ْ3ِي
stem	subjunctive	3fp,2fp	~ُ2ْ3ِينَ
stem	jussive	3ms,3fs,2ms,1s,1p	~ُ2ْ3ِ
stem	jussive	3md,3fd,2d	~ُ2ْ3ِيَا
stem	jussive	3mp,2mp	~ُ2ْ3ُوا
stem	jussive	2fs	~ُ2ْ3ِي
stem	jussive	3fp,2fp	~ُ2ْ3ِينَ
stem	imperative	2ms	أَ2ْ3ِ
stem	imperative	2fs	أَ2ْ3ِي
stem	imperative	2d	أَ2ْ3ِيَا
stem	imperative	2mp	أَ2ْ3ُوا
stem	imperative	2fp	أَ2ْ3ِينَ
stem	passive-perfect	*	أُ2ْ3ِي+
stem	passive-perfect	3mp	أُ2ْ3ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ2ْ3َى
stem	passive-indicative	3md,3fd,2d	~ُ2ْ3َيَانِ
stem	passive-indicative	3mp,2mp	~ُ2ْ3َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ2ْ3َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ2ْ3َى
stem	passive-subjunctive	3md,3fd,2d	~ُ2ْ3َيَا
stem	passive-subjunctive	3mp,2mp	~ُ2ْ3َوْا
stem	passive-subjunctive	2fs	~ُ2ْ3َيْ
stem	passive-subjunctive	3fp,2fp	~ُ2ْ3َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ2ْ3َ
stem	passive-jussive	3md,3fd,2d	~ُ2ْ3َيَا
stem	passive-jussive	3mp,2mp	~ُ2ْ3َوْا
stem	passive-jussive	2fs	~ُ2ْ3َيْ
stem	passive-jussive	3fp,2fp	~ُ2ْ3َيْنَ

# أحب يحب: love
class	17	IV-doubled
participle	مُ2َ3ّ
stem	perfect	V	أَ2َ3ّ+
stem	perfect	C	أَ2ْ3َ3+
stem	imperfect	V	~ُ2ِ3ّ+
stem	imperfect	C	~ُ2ْ3ِ3+
stem	imperative	V	أَ2ِ3ّ+
stem	imperative	C	أَ2ْ3ِ3+
stem	passive-perfect	V	أُ2ِ3ّ+
stem	passive-perfect	C	أُ2ْ3ِ3+
stem	passive-imperfect	V	~ُ2َ3ّ+
stem	passive-imperfect	C	~ُ2ْ3َ3+

# تكلم يتكلم: speak
class	18	V
participle	مُ1َ2َ3َّ4
stem	perfect	*	1َ2َ3َّ4+
stem	imperfect	*	~َ1َ2َ3َّ4+
stem	imperative	*	1َ2َ3َّ4+
stem	passive-perfect	*	1ُ2ُ3ِّ4+
stem	passive-imperfect	*	~ُ1َ2َ3َّ4+

# تعاون يتعاون: cooperate
class	19	VI
participle	مُ1َ2َا4َ5
stem	perfect	*	1َ2َا4َ5+
stem	imperfect	*	~َ1َ2َا4َ5+
stem	imperative	*	1َ2َا4َ5+
stem	passive-perfect	*	1ُ2ُو4ِ5+
stem	passive-imperfect	*	~ُ1َ2َا4َ5+

# انتظر ينتظر: wait; انطلق ينطلق: set off
class	20	VIII
participle	مُ2ْ3َ4َ5
stem	perfect	*	اِ2ْ3َ4َ5+
stem	imperfect	*	~َ2ْ3َ4ِ5+
stem	imperative	*	اِ2ْ3َ4ِ5+
stem	passive-perfect	*	اُ2ْ3ُ4ِ5+
stem	passive-imperfect	*	~ُ2ْ3َ4َ5+

# اشترى يشتري: buy
class	21	VIII-defective
participle	مُ2ْ3َ4َى
stem	perfect	C	اِ2ْ3َ4َي+
stem	perfect	3ms	اِ2ْ3َ4َى
stem	perfect	3fs	اِ2ْ3َ4َتْ
stem	perfect	3md	اِ2ْ3َ4َيَا
stem	perfect	3fd	اِ2ْ3َ4َتَا
stem	perfect	3mp	اِ2ْ3َ4َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~َ2ْ3َ4ِي
stem	indicative	3md,3fd,2d	~َ2ْ3َ4ِيَانِ
stem	indicative	3mp,2mp	~َ2ْ3َ4ُونَ
stem	indicative	2fs,3fp,2fp	~َ2ْ3َ4ِينَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ2ْ3َ4ِيَ
stem	subjunctive	3md,3fd,2d	~َ2ْ3َ4ِيَا
stem	subjunctive	3mp,2mp	~َ2ْ3َ4ُوا
stem	subjunctive	2fs	~َ2ْ3َ4ِي
stem	subjunctive	3fp,2fp	~َ2ْ3َ4ِينَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ2ْ3َ4ِ
stem	jussive	3md,3fd,2d	~َ2ْ3َ4ِيَا
stem	jussive	3mp,2mp	~َ2ْ3َ4ُوا
stem	jussive	2fs	~َ2ْ3َ4ِي
stem	jussive	3fp,2fp	~َ2ْ3َ4ِينَ
stem	imperative	2ms	اِ2ْ3َ4ِ
stem	imperative	2fs	اِ2ْ3َ4ِي
stem	imperative	2d	اِ2ْ3َ4ِيَا
stem	imperative	2mp	اِ2ْ3َ4ُوا
stem	imperative	2fp	اِ2ْ3َ4ِينَ
stem	passive-perfect	*	اُ2ْ3ُ4ِي+
stem	passive-perfect	3mp	اُ2ْ3ُ4ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ2ْ3َ4َى
stem	passive-indicative	3md,3fd,2d	~ُ2ْ3َ4َيَانِ
stem	passive-indicative	3mp,2mp	~ُ2ْ3َ4َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ2ْ3َ4َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ2ْ3َ4َى
stem	passive-subjunctive	3md,3fd,2d	~ُ2ْ3َ4َيَا
stem	passive-subjunctive	3mp,2mp	~ُ2ْ3َ4َوْا
stem	passive-subjunctive	2fs	~ُ2ْ3َ4َيْ
stem	passive-subjunctive	3fp,2fp	~ُ2ْ3َ4َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ2ْ3َ4َ
stem	passive-jussive	3md,3fd,2d	~ُ2ْ3َ4َيَا
stem	passive-jussive	3mp,2mp	~ُ2ْ3َ4َوْا
stem	passive-jussive	2fs	~ُ2ْ3َ4َيْ
stem	passive-jussive	3fp,2fp	~ُ2ْ3َ4َيْنَ

# اختار يختار: choose
class	22	VIII-hollow
participle	مُ2ْ3َا5
stem	perfect	V	اِ2ْ3َا5+
stem	perfect	C	اِ2ْ3َ5+
stem	imperfect	V	~َ2ْ3َا5+
stem	imperfect	C	~َ2ْ3َ5+
stem	imperative	V	اِ2ْ3َا5+
stem	imperative	C	اِ2ْ3َ5+
stem	passive-perfect	V	اُ2ْ3ِي5+
stem	passive-perfect	C	اُ2ْ3ِ5+
stem	passive-imperfect	V	~ُ2ْ3َا5+
stem	passive-imperfect	C	~ُ2ْ3َ5+

# استخدم يستخدم: use
class	23	X
participle	مُ2ْ3َ4ْ5َ6
stem	perfect	*	اِ2ْ3َ4ْ5َ6+
stem	imperfect	*	~َ2ْ3َ4ْ5ِ6+
stem	imperative	*	اِ2ْ3َ4ْ5ِ6+
stem	passive-perfect	*	اُ2ْ3ُ4ْ5ِ6+
stem	passive-imperfect	*	~ُ2ْ3َ4ْ5َ6+

# استطاع يستطيع: be able
class	24	X-hollow
participle	مُ2ْ3َ4َا6
stem	perfect	V	اِ2ْ3َ4َا6+
stem	perfect	C	اِ2ْ3َ4َ6+
stem	imperfect	V	~َ2ْ3َ4ِي6+
stem	imperfect	C	~َ2ْ3َ4ِ6+
stem	imperative	V	اِ2ْ3َ4ِي6+
stem	imperative	C	اِ2ْ3َ4ِ6+
stem	passive-perfect	V	اُ2ْ3ُ4ِي6+
stem	passive-perfect	C	اُ2ْ3ُ4ِ6+
stem	passive-imperfect	V	~ُ2ْ3َ4َا6+
stem	passive-imperfect	C	~ُ2ْ3َ4َ6+

# وصل يصل: arrive
class	25	assimilated-i
participle	مَ1ْ2ُو3
stem	perfect	*	1َ2َ3+
stem	imperfect	*	~َ2ِ3+
stem	imperative	*	2ِ3+
stem	passive-perfect	*	1ُ2ِ3+
stem	passive-imperfect	*	~ُ12َ3+

# وضع يضع: put
class	26	assimilated-a
participle	مَ1ْ2ُو3
stem	perfect	*	1َ2َ3+
stem	imperfect	*	~َ2َ3+
stem	imperative	*	2َ3+
stem	passive-perfect	*	1ُ2ِ3+
stem	passive-imperfect	*	~ُ12َ3+

# أكل يأكل: eat; أخذ يأخذ: take
class	27	hamza-u
participle	مَ1ْ2ُو3
stem	perfect	*	أَ2َ3+
stem	imperfect	*	~َأْ2ُ3+
stem	imperfect	1s	آ2ُ3+
stem	imperative	*	2ُ3+
stem	passive-perfect	*	أُ2ِ3+
stem	passive-imperfect	*	~ُؤْ2َ3+

# رأى يرى: see
class	28	see
# The imperfect and the imperative lose the middle hamza.
stem	perfect	*	1َ2َي+
stem	perfect	3mp	1َ2َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~َ1َى
stem	indicative	3md,3fd,2d	~َ1َيَانِ
stem	indicative	3mp,2mp	~َ1َوْنَ
stem	indicative	2fs,3fp,2fp	~َ1َيْنَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ1َى
stem	subjunctive	3md,3fd,2d	~َ1َيَا
stem	subjunctive	3mp,2mp	~َ1َوْا
stem	subjunctive	2fs	~َ1َيْ
stem	subjunctive	3fp,2fp	~َ1َيْنَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ1َ
stem	jussive	3md,3fd,2d	~َ1َيَا
stem	jussive	3mp,2mp	~َ1َوْا
stem	jussive	2fs	~َ1َيْ
stem	jussive	3fp,2fp	~َ1َيْنَ
# Its own imperative (رَ) has fallen out of use: a command to see, or to look a
# thing up, is written with نظر (انظر الدليل).
stem	imperative	2ms	اُنْظُرْ
stem	imperative	2fs	اُنْظُرِي
stem	imperative	2d	اُنْظُرَا
stem	imperative	2mp	اُنْظُرُوا
stem	imperative	2fp	اُنْظُرْنَ
stem	perfect	3ms	1َ2َى
stem	perfect	3fs	1َ2َتْ
stem	perfect	3md	1َ2َيَا
stem	perfect	3fd	1َ2َتَا
stem	passive-perfect	*	1ُئِي+
stem	passive-perfect	3mp	1ُؤُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ1َى
stem	passive-indicative	3md,3fd,2d	~ُ1َيَانِ
stem	passive-indicative	3mp,2mp	~ُ1َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ1َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ1َى
stem	passive-subjunctive	3md,3fd,2d	~ُ1َيَا
stem	passive-subjunctive	3mp,2mp	~ُ1َوْا
stem	passive-subjunctive	2fs	~ُ1َيْ
stem	passive-subjunctive	3fp,2fp	~ُ1َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ1َ
stem	passive-jussive	3md,3fd,2d	~ُ1َيَا
stem	passive-jussive	3mp,2mp	~ُ1َوْا
stem	passive-jussive	2fs	~ُ1َيْ
stem	passive-jussive	3fp,2fp	~ُ1َيْنَ

# جاء يجيء: come
class	29	come
participle	مَ1ِي3
stem	perfect	V	1َا3+
stem	perfect	C	1ِئ+
stem	imperfect	V	~َ1ِي3+
stem	imperfect	C	~َ1ِئ+
stem	indicative	3mp,2mp	~َ1ِيئُونَ
stem	indicative	2fs	~َ1ِيئِينَ
stem	indicative	3md,3fd,2d	~َ1ِيئَانِ
stem	subjunctive	3mp,2mp	~َ1ِيئُوا
stem	subjunctive	2fs	~َ1ِيئِي
stem	subjunctive	3md,3fd,2d	~َ1ِيئَا
stem	jussive	3mp,2mp	~َ1ِيئُوا
stem	jussive	2fs	~َ1ِيئِي
stem	jussive	3md,3fd,2d	~َ1ِيئَا
stem	imperative	C	1ِئ+
stem	imperative	2fs	1ِيئِي
stem	imperative	2d	1ِيئَا
stem	imperative	2mp	1ِيئُوا


# قرأ يقرأ: read. The final hamza sits on the letter its vowel asks for.
class	30	hamza-final-a
participle	مَ1ْ2ُوء
stem	perfect	*	1َ2َ3+
stem	perfect	3md	1َ2َآ
stem	imperfect	*	~َ1ْ2َ3+
stem	indicative	2fs	~َ1ْ2َئِينَ
stem	indicative	3md,3fd,2d	~َ1ْ2َآنِ
stem	subjunctive	2fs	~َ1ْ2َئِي
stem	subjunctive	3md,3fd,2d	~َ1ْ2َآ
stem	jussive	2fs	~َ1ْ2َئِي
stem	jussive	3md,3fd,2d	~َ1ْ2َآ
stem	imperative	*	اِ1ْ2َ3+
stem	imperative	2fs	اِ1ْ2َئِي
stem	imperative	2d	اِ1ْ2َآ
stem	passive-perfect	*	1ُ2ِئ+
stem	passive-imperfect	*	~ُ1ْ2َ3+
stem	passive-indicative	2fs	~ُ1ْ2َئِينَ
stem	passive-indicative	3md,3fd,2d	~ُ1ْ2َآنِ
stem	passive-subjunctive	2fs	~ُ1ْ2َئِي
stem	passive-subjunctive	3md,3fd,2d	~ُ1ْ2َآ
stem	passive-jussive	2fs	~ُ1ْ2َئِي
stem	passive-jussive	3md,3fd,2d	~ُ1ْ2َآ

# ترجم يترجم: translate (four root letters)
class	31	Q
participle	مُ1َ2ْ3َ4
stem	perfect	*	1َ2ْ3َ4+
stem	imperfect	*	~ُ1َ2ْ3ِ4+
stem	imperative	*	1َ2ْ3ِ4+
stem	passive-perfect	*	1ُ2ْ3ِ4+
stem	passive-imperfect	*	~ُ1َ2ْ3َ4+

# غنى يغني: sing
class	32	II-defective
participle	مُ1َ2َّى
stem	perfect	C	1َ2َّي+
stem	perfect	3ms	1َ2َّى
stem	perfect	3fs	1َ2َّتْ
stem	perfect	3md	1َ2َّيَا
stem	perfect	3fd	1َ2َّتَا
stem	perfect	3mp	1َ2َّوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~ُ1َ2ِّي
stem	indicative	3md,3fd,2d	~ُ1َ2ِّيَانِ
stem	indicative	3mp,2mp	~ُ1َ2ُّونَ
stem	indicative	2fs,3fp,2fp	~ُ1َ2ِّينَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~ُ1َ2ِّيَ
stem	subjunctive	3md,3fd,2d	~ُ1َ2ِّيَا
stem	subjunctive	3mp,2mp	~ُ1َ2ُّوا
stem	subjunctive	2fs	~ُ1َ2ِّي
stem	subjunctive	3fp,2fp	~ُ1َ2ِّينَ
stem	jussive	3ms,3fs,2ms,1s,1p	~ُ1َ2ِّ
stem	jussive	3md,3fd,2d	~ُ1َ2ِّيَا
stem	jussive	3mp,2mp	~ُ1َ2ُّوا
stem	jussive	2fs	~ُ1َ2ِّي
stem	jussive	3fp,2fp	~ُ1َ2ِّينَ
stem	imperative	2ms	1َ2ِّ
stem	imperative	2fs	1َ2ِّي
stem	imperative	2d	1َ2ِّيَا
stem	imperative	2mp	1َ2ُّوا
stem	imperative	2fp	1َ2ِّينَ
stem	passive-perfect	*	1ُ2ِّي+
stem	passive-perfect	3mp	1ُ2ُّوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ1َ2َّى
stem	passive-indicative	3md,3fd,2d	~ُ1َ2َّيَانِ
stem	passive-indicative	3mp,2mp	~ُ1َ2َّوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ1َ2َّيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ1َ2َّى
stem	passive-subjunctive	3md,3fd,2d	~ُ1َ2َّيَا
stem	passive-subjunctive	3mp,2mp	~ُ1َ2َّوْا
stem	passive-subjunctive	2fs	~ُ1َ2َّيْ
stem	passive-subjunctive	3fp,2fp	~ُ1َ2َّيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ1َ2َّ
stem	passive-jussive	3md,3fd,2d	~ُ1َ2َّيَا
stem	passive-jussive	3mp,2mp	~ُ1َ2َّوْا
stem	passive-jussive	2fs	~ُ1َ2َّيْ
stem	passive-jussive	3fp,2fp	~ُ1َ2َّيْنَ

# عانى يعاني: suffer
class	33	III-defective
participle	مُ1َا3َى
stem	perfect	C	1َا3َي+
stem	perfect	3ms	1َا3َى
stem	perfect	3fs	1َا3َتْ
stem	perfect	3md	1َا3َيَا
stem	perfect	3fd	1َا3َتَا
stem	perfect	3mp	1َا3َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~ُ1َا3ِي
stem	indicative	3md,3fd,2d	~ُ1َا3ِيَانِ
stem	indicative	3mp,2mp	~ُ1َا3ُونَ
stem	indicative	2fs,3fp,2fp	~ُ1َا3ِينَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~ُ1َا3ِيَ
stem	subjunctive	3md,3fd,2d	~ُ1َا3ِيَا
stem	subjunctive	3mp,2mp	~ُ1َا3ُوا
stem	subjunctive	2fs	~ُ1َا3ِي
stem	subjunctive	3fp,2fp	~ُ1َا3ِينَ
stem	jussive	3ms,3fs,2ms,1s,1p	~ُ1َا3ِ
stem	jussive	3md,3fd,2d	~ُ1َا3ِيَا
stem	jussive	3mp,2mp	~ُ1َا3ُوا
stem	jussive	2fs	~ُ1َا3ِي
stem	jussive	3fp,2fp	~ُ1َا3ِينَ
stem	imperative	2ms	1َا3ِ
stem	imperative	2fs	1َا3ِي
stem	imperative	2d	1َا3ِيَا
stem	imperative	2mp	1َا3ُوا
stem	imperative	2fp	1َا3ِينَ
stem	passive-perfect	*	1ُو3ِي+
stem	passive-perfect	3mp	1ُو3ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ1َا3َى
stem	passive-indicative	3md,3fd,2d	~ُ1َا3َيَانِ
stem	passive-indicative	3mp,2mp	~ُ1َا3َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ1َا3َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ1َا3َى
stem	passive-subjunctive	3md,3fd,2d	~ُ1َا3َيَا
stem	passive-subjunctive	3mp,2mp	~ُ1َا3َوْا
stem	passive-subjunctive	2fs	~ُ1َا3َيْ
stem	passive-subjunctive	3fp,2fp	~ُ1َا3َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ1َا3َ
stem	passive-jussive	3md,3fd,2d	~ُ1َا3َيَا
stem	passive-jussive	3mp,2mp	~ُ1َا3َوْا
stem	passive-jussive	2fs	~ُ1َا3َيْ
stem	passive-jussive	3fp,2fp	~ُ1َا3َيْنَ

# تخلى يتخلى: give up
class	34	V-defective
participle	مُ1َ2َ3َّى
stem	perfect	C	1َ2َ3َّي+
stem	perfect	3ms	1َ2َ3َّى
stem	perfect	3fs	1َ2َ3َّتْ
stem	perfect	3md	1َ2َ3َّيَا
stem	perfect	3fd	1َ2َ3َّتَا
stem	perfect	3mp	1َ2َ3َّوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~َ1َ2َ3َّى
stem	indicative	3md,3fd,2d	~َ1َ2َ3َّيَانِ
stem	indicative	3mp,2mp	~َ1َ2َ3َّوْنَ
stem	indicative	2fs,3fp,2fp	~َ1َ2َ3َّيْنَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ1َ2َ3َّى
stem	subjunctive	3md,3fd,2d	~َ1َ2َ3َّيَا
stem	subjunctive	3mp,2mp	~َ1َ2َ3َّوْا
stem	subjunctive	2fs	~َ1َ2َ3َّيْ
stem	subjunctive	3fp,2fp	~َ1َ2َ3َّيْنَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ1َ2َ3َّ
stem	jussive	3md,3fd,2d	~َ1َ2َ3َّيَا
stem	jussive	3mp,2mp	~َ1َ2َ3َّوْا
stem	jussive	2fs	~َ1َ2َ3َّيْ
stem	jussive	3fp,2fp	~َ1َ2َ3َّيْنَ
stem	imperative	2ms	1َ2َ3َّ
stem	imperative	2fs	1َ2َ3َّيْ
stem	imperative	2d	1َ2َ3َّيَا
stem	imperative	2mp	1َ2َ3َّوْا
stem	imperative	2fp	1َ2َ3َّيْنَ
stem	passive-perfect	*	1ُ2ُ3ِّي+
stem	passive-perfect	3mp	1ُ2ُ3ُّوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ1َ2َ3َّى
stem	passive-indicative	3md,3fd,2d	~ُ1َ2َ3َّيَانِ
stem	passive-indicative	3mp,2mp	~ُ1َ2َ3َّوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ1َ2َ3َّيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ1َ2َ3َّى
stem	passive-subjunctive	3md,3fd,2d	~ُ1َ2َ3َّيَا
stem	passive-subjunctive	3mp,2mp	~ُ1َ2َ3َّوْا
stem	passive-subjunctive	2fs	~ُ1َ2َ3َّيْ
stem	passive-subjunctive	3fp,2fp	~ُ1َ2َ3َّيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ1َ2َ3َّ
stem	passive-jussive	3md,3fd,2d	~ُ1َ2َ3َّيَا
stem	passive-jussive	3mp,2mp	~ُ1َ2َ3َّوْا
stem	passive-jussive	2fs	~ُ1َ2َ3َّيْ
stem	passive-jussive	3fp,2fp	~ُ1َ2َ3َّيْنَ

# رعى يرعى: look after; سعى يسعى: strive
class	35	defective-aa
participle	مَ1ْ2ِيّ
stem	perfect	C	1َ2َي+
stem	perfect	3ms	1َ2َى
stem	perfect	3fs	1َ2َتْ
stem	perfect	3md	1َ2َيَا
stem	perfect	3fd	1َ2َتَا
stem	perfect	3mp	1َ2َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~َ1ْ2َى
stem	indicative	3md,3fd,2d	~َ1ْ2َيَانِ
stem	indicative	3mp,2mp	~َ1ْ2َوْنَ
stem	indicative	2fs,3fp,2fp	~َ1ْ2َيْنَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ1ْ2َى
stem	subjunctive	3md,3fd,2d	~َ1ْ2َيَا
stem	subjunctive	3mp,2mp	~َ1ْ2َوْا
stem	subjunctive	2fs	~َ1ْ2َيْ
stem	subjunctive	3fp,2fp	~َ1ْ2َيْنَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ1ْ2َ
stem	jussive	3md,3fd,2d	~َ1ْ2َيَا
stem	jussive	3mp,2mp	~َ1ْ2َوْا
stem	jussive	2fs	~َ1ْ2َيْ
stem	jussive	3fp,2fp	~َ1ْ2َيْنَ
stem	imperative	2ms	اِ1ْ2َ
stem	imperative	2fs	اِ1ْ2َيْ
stem	imperative	2d	اِ1ْ2َيَا
stem	imperative	2mp	اِ1ْ2َوْا
stem	imperative	2fp	اِ1ْ2َيْنَ

# أنشأ ينشئ: establish; أطفأ يطفئ: put out. The final hamza sits on ئ after the
# imperfect's kasra.
class	36	IV-hamza-final
participle	مُ2ْ3َأ
stem	perfect	*	أَ2ْ3َأ+
stem	perfect	3md	أَ2ْ3َآ
stem	imperfect	*	~ُ2ْ3ِئ+
stem	imperative	*	أَ2ْ3ِئ+

# استمر يستمر: continue (the tenth form of a doubled root)
class	37	X-doubled
participle	مُ2ْ3َ4َ5ّ
stem	perfect	V	اِ2ْ3َ4َ5ّ+
stem	perfect	C	اِ2ْ3َ4ْ5َ5+
stem	imperfect	V	~َ2ْ3َ4ِ5ّ+
stem	imperfect	C	~َ2ْ3َ4ْ5ِ5+
stem	imperative	V	اِ2ْ3َ4ِ5ّ+
stem	imperative	C	اِ2ْ3َ4ْ5ِ5+

# اهتم يهتم: care about; احتل يحتل: occupy (the eighth form of a doubled root)
class	38	VIII-doubled
participle	مُ2ْ3َ4ّ
stem	perfect	V	اِ2ْ3َ4ّ+
stem	perfect	C	اِ2ْ3َ4َ4+
stem	imperfect	V	~َ2ْ3َ4ّ+
stem	imperfect	C	~َ2ْ3َ4ِ4+
stem	imperative	V	اِ2ْ3َ4ّ+
stem	imperative	C	اِ2ْ3َ4ِ4+

# أكد يؤكد: confirm; ألف يؤلف: compose (the second form of a root in hamza: its
# imperfect writes the hamza on و)
class	39	II-hamza
participle	مُؤَ2َّ3
stem	perfect	*	1َ2َّ3+
stem	imperfect	*	~ُؤَ2ِّ3+
stem	imperative	*	1َ2ِّ3+

# اتصل يتصل: contact; اتفق يتفق: agree (the eighth form of a root in و: its
# ت is doubled)
class	40	VIII-assimilated
participle	مُ2َّ3َ4
stem	perfect	*	اِ2َّ3َ4+
stem	imperfect	*	~َ2َّ3ِ4+
stem	imperative	*	اِ2َّ3ِ4+

# هيأ يهيئ: prepare, format (the second form of a root whose last letter is a
# hamza: ئ after the imperfect's kasra, أ after the fatha of the perfect).
class	61	II-hamza-final
participle	مُ1َ2َّأ
stem	perfect	*	1َ2َّأ+
stem	perfect	3md	1َ2َّآ
stem	imperfect	*	~ُ1َ2ِّئ+
stem	imperative	*	1َ2ِّئ+
stem	passive-perfect	*	1ُ2ِّئ+
stem	passive-imperfect	*	~ُ1َ2َّأ+

# عض يعض: bite; مس يمس: touch (a doubled root with a in the imperfect and i in
# the perfect before a consonant ending: عضضت)
class	62	doubled-a
participle	مَ1ْ2ُو2
stem	perfect	V	1َ2ّ+
stem	perfect	C	1َ2ِ2+
stem	imperfect	V	~َ1َ2ّ+
stem	imperfect	C	~َ1ْ2َ2+
stem	imperative	V	1َ2ّ+
stem	imperative	C	اِ1ْ2َ2+
stem	passive-perfect	V	1ُ2ّ+
stem	passive-perfect	C	1ُ2ِ2+
stem	passive-imperfect	V	~ُ1َ2ّ+
stem	passive-imperfect	C	~ُ1ْ2َ2+

# فر يفر: flee; رن يرن: ring (a doubled root with i in the imperfect)
class	63	doubled-i
participle	مَ1ْ2ُو2
stem	perfect	V	1َ2ّ+
stem	perfect	C	1َ2َ2+
stem	imperfect	V	~َ1ِ2ّ+
stem	imperfect	C	~َ1ْ2ِ2+
stem	imperative	V	1ِ2ّ+
stem	imperative	C	اِ1ْ2ِ2+
stem	passive-perfect	V	1ُ2ّ+
stem	passive-perfect	C	1ُ2ِ2+
stem	passive-imperfect	V	~ُ1َ2ّ+
stem	passive-imperfect	C	~ُ1ْ2َ2+

# تعافى يتعافى: recover; تفادى يتفادى: avoid (the sixth form of a root whose last
# letter is weak)
class	64	VI-defective
participle	مُ1َ2َا4َى
stem	perfect	C	1َ2َا4َي+
stem	perfect	3ms	1َ2َا4َى
stem	perfect	3fs	1َ2َا4َتْ
stem	perfect	3md	1َ2َا4َيَا
stem	perfect	3fd	1َ2َا4َتَا
stem	perfect	3mp	1َ2َا4َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~َ1َ2َا4َى
stem	indicative	3md,3fd,2d	~َ1َ2َا4َيَانِ
stem	indicative	3mp,2mp	~َ1َ2َا4َوْنَ
stem	indicative	2fs,3fp,2fp	~َ1َ2َا4َيْنَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ1َ2َا4َى
stem	subjunctive	3md,3fd,2d	~َ1َ2َا4َيَا
stem	subjunctive	3mp,2mp	~َ1َ2َا4َوْا
stem	subjunctive	2fs	~َ1َ2َا4َيْ
stem	subjunctive	3fp,2fp	~َ1َ2َا4َيْنَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ1َ2َا4َ
stem	jussive	3md,3fd,2d	~َ1َ2َا4َيَا
stem	jussive	3mp,2mp	~َ1َ2َا4َوْا
stem	jussive	2fs	~َ1َ2َا4َيْ
stem	jussive	3fp,2fp	~َ1َ2َا4َيْنَ
stem	imperative	2ms	1َ2َا4َ
stem	imperative	2fs	1َ2َا4َيْ
stem	imperative	2d	1َ2َا4َيَا
stem	imperative	2mp	1َ2َا4َوْا
stem	imperative	2fp	1َ2َا4َيْنَ
stem	passive-perfect	*	1ُ2ُو4ِي+
stem	passive-perfect	3mp	1ُ2ُو4ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ1َ2َا4َى
stem	passive-indicative	3md,3fd,2d	~ُ1َ2َا4َيَانِ
stem	passive-indicative	3mp,2mp	~ُ1َ2َا4َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ1َ2َا4َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ1َ2َا4َى
stem	passive-subjunctive	3md,3fd,2d	~ُ1َ2َا4َيَا
stem	passive-subjunctive	3mp,2mp	~ُ1َ2َا4َوْا
stem	passive-subjunctive	2fs	~ُ1َ2َا4َيْ
stem	passive-subjunctive	3fp,2fp	~ُ1َ2َا4َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ1َ2َا4َ
stem	passive-jussive	3md,3fd,2d	~ُ1َ2َا4َيَا
stem	passive-jussive	3mp,2mp	~ُ1َ2َا4َوْا
stem	passive-jussive	2fs	~ُ1َ2َا4َيْ
stem	passive-jussive	3fp,2fp	~ُ1َ2َا4َيْنَ

# استدعى يستدعي: summon; استثنى يستثني: exclude (the tenth form of a root
# whose last letter is weak)
class	65	X-defective
participle	مُ2ْ3َ4ْ5َى
stem	perfect	C	اِ2ْ3َ4ْ5َي+
stem	perfect	3ms	اِ2ْ3َ4ْ5َى
stem	perfect	3fs	اِ2ْ3َ4ْ5َتْ
stem	perfect	3md	اِ2ْ3َ4ْ5َيَا
stem	perfect	3fd	اِ2ْ3َ4ْ5َتَا
stem	perfect	3mp	اِ2ْ3َ4ْ5َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~َ2ْ3َ4ْ5ِي
stem	indicative	3md,3fd,2d	~َ2ْ3َ4ْ5ِيَانِ
stem	indicative	3mp,2mp	~َ2ْ3َ4ْ5ُونَ
stem	indicative	2fs,3fp,2fp	~َ2ْ3َ4ْ5ِينَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~َ2ْ3َ4ْ5ِيَ
stem	subjunctive	3md,3fd,2d	~َ2ْ3َ4ْ5ِيَا
stem	subjunctive	3mp,2mp	~َ2ْ3َ4ْ5ُوا
stem	subjunctive	2fs	~َ2ْ3َ4ْ5ِي
stem	subjunctive	3fp,2fp	~َ2ْ3َ4ْ5ِينَ
stem	jussive	3ms,3fs,2ms,1s,1p	~َ2ْ3َ4ْ5ِ
stem	jussive	3md,3fd,2d	~َ2ْ3َ4ْ5ِيَا
stem	jussive	3mp,2mp	~َ2ْ3َ4ْ5ُوا
stem	jussive	2fs	~َ2ْ3َ4ْ5ِي
stem	jussive	3fp,2fp	~َ2ْ3َ4ْ5ِينَ
stem	imperative	2ms	اِ2ْ3َ4ْ5ِ
stem	imperative	2fs	اِ2ْ3َ4ْ5ِي
stem	imperative	2d	اِ2ْ3َ4ْ5ِيَا
stem	imperative	2mp	اِ2ْ3َ4ْ5ُوا
stem	imperative	2fp	اِ2ْ3َ4ْ5ِينَ
stem	passive-perfect	*	اُ2ْ3ُ4ْ5ِي+
stem	passive-perfect	3mp	اُ2ْ3ُ4ْ5ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُ2ْ3َ4ْ5َى
stem	passive-indicative	3md,3fd,2d	~ُ2ْ3َ4ْ5َيَانِ
stem	passive-indicative	3mp,2mp	~ُ2ْ3َ4ْ5َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُ2ْ3َ4ْ5َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُ2ْ3َ4ْ5َى
stem	passive-subjunctive	3md,3fd,2d	~ُ2ْ3َ4ْ5َيَا
stem	passive-subjunctive	3mp,2mp	~ُ2ْ3َ4ْ5َوْا
stem	passive-subjunctive	2fs	~ُ2ْ3َ4ْ5َيْ
stem	passive-subjunctive	3fp,2fp	~ُ2ْ3َ4ْ5َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُ2ْ3َ4ْ5َ
stem	passive-jussive	3md,3fd,2d	~ُ2ْ3َ4ْ5َيَا
stem	passive-jussive	3mp,2mp	~ُ2ْ3َ4ْ5َوْا
stem	passive-jussive	2fs	~ُ2ْ3َ4ْ5َيْ
stem	passive-jussive	3fp,2fp	~ُ2ْ3َ4ْ5َيْنَ

# تدهور يتدهور: deteriorate; تلألأ يتلألأ: glitter (the second form of a verb of
# four root letters: a ت before them)
class	66	Q2
participle	مُ1َ2َ3ْ4َ5
stem	perfect	*	1َ2َ3ْ4َ5+
stem	imperfect	*	~َ1َ2َ3ْ4َ5+
stem	imperative	*	1َ2َ3ْ4َ5+
stem	passive-perfect	*	1ُ2ُ3ْ4ِ5+
stem	passive-imperfect	*	~ُ1َ2َ3ْ4َ5+

# آذى يؤذي: hurt (the fourth form of a root in hamza and ي: its perfect opens
# with آ, its imperfect writes the hamza on و, and its last letter is weak as
# in أعطى)
class	41	IV-hamza-defective
stem	perfect	C	آ2َي+
stem	perfect	3ms	آ2َى
stem	perfect	3fs	آ2َتْ
stem	perfect	3md	آ2َيَا
stem	perfect	3fd	آ2َتَا
stem	perfect	3mp	آ2َوْا
stem	indicative	3ms,3fs,2ms,1s,1p	~ُؤْ2ِي
stem	indicative	3md,3fd,2d	~ُؤْ2ِيَانِ
stem	indicative	3mp,2mp	~ُؤْ2ُونَ
stem	indicative	2fs,3fp,2fp	~ُؤْ2ِينَ
stem	subjunctive	3ms,3fs,2ms,1s,1p	~ُؤْ2ِيَ
stem	subjunctive	3md,3fd,2d	~ُؤْ2ِيَا
stem	subjunctive	3mp,2mp	~ُؤْ2ُوا
stem	subjunctive	2fs	~ُؤْ2ِي
stem	subjunctive	3fp,2fp	~ُؤْ2ِينَ
stem	jussive	3ms,3fs,2ms,1s,1p	~ُؤْ2ِ
stem	jussive	3md,3fd,2d	~ُؤْ2ِيَا
stem	jussive	3mp,2mp	~ُؤْ2ُوا
stem	jussive	2fs	~ُؤْ2ِي
stem	jussive	3fp,2fp	~ُؤْ2ِينَ
stem	imperative	2ms	آ2ِ
stem	imperative	2fs	آ2ِي
stem	imperative	2d	آ2ِيَا
stem	imperative	2mp	آ2ُوا
stem	imperative	2fp	آ2ِينَ
stem	passive-perfect	*	أُو2ِي+
stem	passive-perfect	3mp	أُو2ُوا
stem	passive-indicative	3ms,3fs,2ms,1s,1p	~ُؤْ2َى
stem	passive-indicative	3md,3fd,2d	~ُؤْ2َيَانِ
stem	passive-indicative	3mp,2mp	~ُؤْ2َوْنَ
stem	passive-indicative	2fs,3fp,2fp	~ُؤْ2َيْنَ
stem	passive-subjunctive	3ms,3fs,2ms,1s,1p	~ُؤْ2َى
stem	passive-subjunctive	3md,3fd,2d	~ُؤْ2َيَا
stem	passive-subjunctive	3mp,2mp	~ُؤْ2َوْا
stem	passive-subjunctive	2fs	~ُؤْ2َيْ
stem	passive-subjunctive	3fp,2fp	~ُؤْ2َيْنَ
stem	passive-jussive	3ms,3fs,2ms,1s,1p	~ُؤْ2َ
stem	passive-jussive	3md,3fd,2d	~ُؤْ2َيَا
stem	passive-jussive	3mp,2mp	~ُؤْ2َوْا
stem	passive-jussive	2fs	~ُؤْ2َيْ
stem	passive-jussive	3fp,2fp	~ُؤْ2َيْنَ

# التأم يلتئم: heal up (the eighth form of a root with a middle hamza: the
# hamza sits on ئ before the kasra of the imperfect and the imperative)
class	42	VIII-hamza-medial
participle	مُ2ْ3َئِ5
stem	perfect	*	اِ2ْ3َ4َ5+
stem	imperfect	*	~َ2ْ3َئِ5+
stem	imperative	*	اِ2ْ3َئِ5+
stem	passive-perfect	*	اُ2ْ3ُئِ5+
stem	passive-imperfect	*	~ُ2ْ3َ4َ5+

# انطفأ ينطفئ: go out (a light, a fire; the seventh or eighth form of a root
# with a last hamza: on ا after the fatha of the perfect, on ئ after the kasra
# of the imperfect)
class	67	VIII-hamza-final
participle	مُ2ْ3َ4َأ
stem	perfect	*	اِ2ْ3َ4َأ+
stem	perfect	3md	اِ2ْ3َ4َآ
stem	imperfect	*	~َ2ْ3َ4ِئ+
stem	imperative	*	اِ2ْ3َ4ِئ+
stem	passive-perfect	*	اُ2ْ3ُ4ِئ+
stem	passive-imperfect	*	~ُ2ْ3َ4َأ+
