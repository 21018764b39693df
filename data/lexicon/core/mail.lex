# The formulas of letters and e-mails that a word-for-word reading breaks,
# each said as Arabic says it; a formula that takes an object holds it in its
# gap ('*'), translated on its own and put where the '*' stands.
[entries]
please find attached *	aux.9	تجدون مرفقا *	gap
please find enclosed *	aux.9	تجدون طيه *	gap
attached please find *	c8.0	تجدون مرفقا *	gap
enclosed please find *	c8.0	تجدون طيه *	gap
please let us know	r.1	يرجى إعلامنا
please let me know	r.1	يرجى إعلامي
let us know	r.1	أعلمنا
let me know	r.1	أعلمني
do not hesitate to contact us	r.1	لا تتردد في الاتصال بنا
do not hesitate to contact me	r.1	لا تتردد في الاتصال بي
please do not hesitate to contact us	r.1	لا تترددوا في الاتصال بنا
please do not hesitate to contact me	r.1	لا تترددوا في الاتصال بي
feel free to contact us	r.1	لا تتردد في الاتصال بنا
feel free to contact me	r.1	لا تتردد في الاتصال بي
feel free to ask	r.1	لا تتردد في السؤال
if you have any questions	r.1	إذا كانت لديك أي أسئلة
if you have any further questions	r.1	إذا كانت لديك أي أسئلة أخرى
please contact us	r.1	يرجى الاتصال بنا
please note that	c8.0	يرجى ملاحظة أنّ
please be advised that	c8.0	نحيطكم علما بأنّ
we are pleased to inform you that	c8.0	يسرنا إبلاغكم بأنّ
we regret to inform you that	c8.0	يؤسفنا إبلاغكم بأنّ
i am writing to inform you that	c8.0	أكتب إليكم لإبلاغكم بأنّ
i am writing to ask	r.1	أكتب إليكم لأسأل
i am writing regarding	p.0	أكتب إليكم بخصوص
i am writing about	p.0	أكتب إليكم بخصوص
i am writing in response to	p.0	أكتب إليكم ردا على
further to	p.0	إلحاقا ب	join=1
thank you in advance	r.1	شكرا مقدما
thanks in advance	r.1	شكرا مقدما
thank you for your understanding	r.1	شكرا لتفهمكم
thank you for your patience	r.1	شكرا لصبركم
we apologize for the inconvenience	r.1	نعتذر عن الإزعاج
we apologise for the inconvenience	r.1	نعتذر عن الإزعاج
sorry for the inconvenience	r.1	نأسف للإزعاج
i look forward to your reply	r.1	أتطلع إلى ردك
we look forward to your reply	r.1	نتطلع إلى ردكم
we look forward to hearing from you	r.1	نتطلع إلى سماع أخباركم
looking forward to your reply	r.1	في انتظار ردك
# A request made politely: "if you could ..." follows as it is said (سأكون
# ممتنا لو استطعت أن ترسل).
i would appreciate it if	c8.0	سأكون ممتنا لو
i would be grateful if	c8.0	سأكون ممتنا لو
we would be grateful if	c8.0	سنكون ممتنين لو
we would appreciate it if	c8.0	سنكون ممتنين لو
i am pleased to confirm that	c8.0	يسرني أن أؤكد أنّ
we are pleased to confirm that	c8.0	يسرنا أن نؤكد أنّ
i am pleased to inform you that	c8.0	يسرني إبلاغكم بأنّ
we are confident that	c8.0	نحن على ثقة بأنّ
i am confident that	c8.0	أنا على ثقة بأنّ
i wish to make a complaint about	p.0	أود تقديم شكوى بشأن
i wish to make a formal complaint about	p.0	أود تقديم شكوى رسمية بشأن
i would like to make a complaint about	p.0	أود تقديم شكوى بشأن
# The papers a letter sends.
CV	n.1	سيرة ذاتية	pl=سير ذاتية	g=f	kind=B	plw=CVs
curriculum vitae	n.1	سيرة ذاتية	pl=سير ذاتية	g=f	kind=B	plw=-
cover letter	n.1	رسالة تعريفية	pl=رسائل تعريفية	g=f	kind=B
