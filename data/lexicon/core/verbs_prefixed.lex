# Verbs whose English prefix reverses or repeats the verb (dis-, un-, de-,
# re-): each has its own Arabic, never the bare verb's, which would say the
# opposite ("disconnect" is not وصل) or lose the repetition. A re- verb is
# أعاد and the verbal noun of what is done again (أعد تثبيت البرنامج); an un- or
# de- verb that undoes is فك, ألغى or a verb of its own. Of a two-word Arabic
# verb the first word is conjugated: a sound or weak one, never a doubled one.
[entries]
disconnect	v.1	فصل	conj=a-i	vn=فصل	ap=فاصل	pp=مفصول
unsubscribe	v.1	ألغى الاشتراك	conj=IV-defective	vn=إلغاء
unzip	v.1	استخرج	conj=X	vn=استخراج	ap=مستخرج	pp=مستخرج
decompress	v.1	استخرج	conj=X	vn=استخراج	ap=مستخرج	pp=مستخرج
unwrap	v.1	أزال غلاف	conj=IV-hollow	vn=إزالة
uncheck	v.1	ألغى تحديد	conj=IV-defective	vn=إلغاء
deselect	v.1	ألغى تحديد	conj=IV-defective	vn=إلغاء
unpin	v.1	ألغى تثبيت	conj=IV-defective	vn=إلغاء
unmute	v.1	ألغى كتم	conj=IV-defective	vn=إلغاء
unblock	v.1	ألغى حظر	conj=IV-defective	vn=إلغاء
+	v.1	سلك	conj=II	vn=تسليك
decrypt	v.1	ألغى تشفير	conj=IV-defective	vn=إلغاء
defrost	v.1	أذاب	conj=IV-hollow	vn=إذابة	ap=مذيب	pp=مذاب
disallow	v.1	منع	conj=a-a	vn=منع	ap=مانع	pp=ممنوع
reopen	v.1	أعاد فتح	conj=IV-hollow	vn=إعادة
reinstall	v.1	أعاد تثبيت	conj=IV-hollow	vn=إعادة
restart	v.1	أعاد تشغيل	conj=IV-hollow	vn=إعادة
reboot	v.1	أعاد تشغيل	conj=IV-hollow	vn=إعادة
reset	v.1	أعاد ضبط	conj=IV-hollow	vn=إعادة	forms=reset,reset,resetting
reload	v.1	أعاد تحميل	conj=IV-hollow	vn=إعادة
refill	v.1	أعاد ملء	conj=IV-hollow	vn=إعادة
rewrite	v.1	أعاد كتابة	conj=IV-hollow	vn=إعادة	forms=rewrote,rewritten
recycle	v.1	أعاد تدوير	conj=IV-hollow	vn=إعادة
reconnect	v.1	أعاد توصيل	conj=IV-hollow	vn=إعادة
resend	v.1	أعاد إرسال	conj=IV-hollow	vn=إعادة	forms=resent,resent
reheat	v.1	أعاد تسخين	conj=IV-hollow	vn=إعادة
recharge	v.1	أعاد شحن	conj=IV-hollow	vn=إعادة
rearrange	v.1	أعاد ترتيب	conj=IV-hollow	vn=إعادة
reuse	v.1	أعاد استخدام	conj=IV-hollow	vn=إعادة
rename	v.1	أعاد تسمية	conj=IV-hollow	vn=إعادة
retry	v.1	أعاد المحاولة	conj=IV-hollow	vn=إعادة
unscrew	v.1	فك	conj=doubled-u	vn=فك	ap=فاك	pp=مفكوك
untie	v.1	فك	conj=doubled-u	vn=فك	ap=فاك	pp=مفكوك
unload	v.1	أفرغ	conj=IV	vn=إفراغ	ap=مفرغ	pp=مفرغ
disassemble	v.1	فكك	conj=II	vn=تفكيك	ap=مفكك	pp=مفكك
deactivate	v.1	عطل	conj=II	vn=تعطيل	ap=معطل	pp=معطل
refine	v.1	حسن	conj=II	vn=تحسين	ap=محسن	pp=محسن
reapply	v.1	أعاد تطبيق	conj=IV-hollow	vn=إعادة
reschedule	v.1	أعاد جدولة	conj=IV-hollow	vn=إعادة
refund	v.1	أعاد	conj=IV-hollow	vn=إعادة
displace	v.1	هجر	conj=II	vn=تهجير	ap=مهجر	pp=مهجر
discard	v.1	تجاهل	conj=VI	vn=تجاهل	ap=متجاهل	pp=متجاهل
retype	v.1	أعاد كتابة	conj=IV-hollow	vn=إعادة
unselect	v.1	ألغى تحديد	conj=IV-defective	vn=إلغاء
reorder	v.1	أعاد ترتيب	conj=IV-hollow	vn=إعادة
unmount	v.1	ألغى تركيب	conj=IV-defective	vn=إلغاء
redesign	v.1	أعاد تصميم	conj=IV-hollow	vn=إعادة
redesign	n.1	إعادة تصميم	pl=إعادات تصميم	g=f	kind=F
repaint	v.1	أعاد طلاء	conj=IV-hollow	vn=إعادة
