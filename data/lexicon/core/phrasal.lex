# Phrasal verbs and fixed verb phrases: a verb and the particle or preposition
# that changes its meaning, taken by the tokeniser as one word (feature 12 '0',
# so the lookup matches the whole phrase). forms= gives every English form the
# lookup meets: past, participle, "-ing" and "-s", each written out with its
# particle.
#
# Where the Arabic verb takes its object through a preposition (بحث عن,
# استمع إلى), the preposition is part of the translation and the verb is of
# kind 6: the noun after it takes the genitive, a pronoun object attaches to
# the preposition (عنه, إليّ), and with no object "ه" follows. Where Arabic
# takes a direct object (انتظر, رعى), the verb is a plain transitive one.
#
# Only phrases that mean the same in nearly every sentence are here: "come in"
# ("came in the morning"), "take off" (a plane, a coat) and "arrive at" ("at
# seven") are left to their words.
[entries]
# A preposition in the Arabic.
look for	v.1	بحث عن	kind=6	conj=a-a	vn=بحث	ap=باحث	forms=looked for,looked for,looking for,looks for
search for	v.1	بحث عن	kind=6	conj=a-a	vn=بحث	ap=باحث	forms=searched for,searched for,searching for,searches for
look at	v.1	نظر إلى	kind=6	conj=a-u	vn=نظر	ap=ناظر	forms=looked at,looked at,looking at,looks at
listen to	v.1	استمع إلى	kind=6	conj=VIII	vn=استماع	ap=مستمع	forms=listened to,listened to,listening to,listens to
depend on	v.1	اعتمد على	kind=6	conj=VIII	vn=اعتماد	ap=معتمد	forms=depended on,depended on,depending on,depends on
belong to	v.1	انتمى إلى	kind=6	conj=VIII-defective	vn=انتماء	forms=belonged to,belonged to,belonging to,belongs to
talk about	v.1	تحدث عن	kind=6	conj=V	vn=تحدث	ap=متحدث	forms=talked about,talked about,talking about,talks about
talk to	v.1	تحدث إلى	kind=6	conj=V	vn=تحدث	ap=متحدث	forms=talked to,talked to,talking to,talks to
speak to	v.1	تحدث إلى	kind=6	conj=V	vn=تحدث	ap=متحدث	forms=spoke to,spoken to,speaking to,speaks to
think about	v.1	فكر في	kind=6	conj=II	vn=تفكير	ap=مفكر	forms=thought about,thought about,thinking about,thinks about
think of	v.1	فكر في	kind=6	conj=II	vn=تفكير	ap=مفكر	forms=thought of,thought of,thinking of,thinks of
ask about	v.1	سأل عن	kind=6	conj=a-a	vn=سؤال	ap=سائل	forms=asked about,asked about,asking about,asks about
hear about	v.1	سمع عن	kind=6	conj=i-a	vn=سماع	ap=سامع	forms=heard about,heard about,hearing about,hears about
laugh at	v.1	ضحك على	kind=6	conj=i-a	vn=ضحك	ap=ضاحك	forms=laughed at,laughed at,laughing at,laughs at
worry about	v.1	قلق على	kind=6	conj=i-a	vn=قلق	forms=worried about,worried about,worrying about,worries about
point at	v.1	أشار إلى	kind=6	conj=IV-hollow	vn=إشارة	ap=مشير	forms=pointed at,pointed at,pointing at,points at
point to	v.1	أشار إلى	kind=6	conj=IV-hollow	vn=إشارة	ap=مشير	forms=pointed to,pointed to,pointing to,points to
deal with	v.1	تعامل مع	kind=6	conj=VI	vn=تعامل	ap=متعامل	forms=dealt with,dealt with,dealing with,deals with
consist of	v.1	تكون من	kind=6	conj=V	vn=تكون	forms=consisted of,consisted of,consisting of,consists of
look forward to	v.1	تطلع إلى	kind=6	conj=V	vn=تطلع	ap=متطلع	forms=looked forward to,looked forward to,looking forward to,looks forward to
get rid of	v.1	تخلص من	kind=6	conj=V	vn=تخلص	forms=got rid of,got rid of,getting rid of,gets rid of
take part in	v.1	شارك في	kind=6	conj=III	vn=مشاركة	ap=مشارك	forms=took part in,taken part in,taking part in,takes part in
get off	v.1	نزل من	kind=6	conj=a-i	vn=نزول	ap=نازل	forms=got off,got off,getting off,gets off
get out of	v.1	خرج من	kind=6	conj=a-u	vn=خروج	ap=خارج	forms=got out of,got out of,getting out of,gets out of
go out of	v.1	خرج من	kind=6	conj=a-u	vn=خروج	ap=خارج	forms=went out of,gone out of,going out of,goes out of
come out of	v.1	خرج من	kind=6	conj=a-u	vn=خروج	ap=خارج	forms=came out of,come out of,coming out of,comes out of
walk out of	v.1	خرج من	kind=6	conj=a-u	vn=خروج	ap=خارج	forms=walked out of,walked out of,walking out of,walks out of
slip out of	v.1	تسلل من	kind=6	conj=V	vn=تسلل	forms=slipped out of,slipped out of,slipping out of,slips out of
pay for	v.1	دفع ثمن	kind=6	conj=a-a	vn=دفع	forms=paid for,paid for,paying for,pays for
# A direct object in the Arabic.
wait for	v.1	انتظر	conj=VIII	vn=انتظار	ap=منتظر	forms=waited for,waited for,waiting for,waits for
hold on	v.1	انتظر	conj=VIII	vn=انتظار	ap=منتظر	forms=held on,held on,holding on,holds on
look after	v.1	رعى	conj=defective-aa	vn=رعاية	ap=راع	forms=looked after,looked after,looking after,looks after
take care of	v.1	رعى	conj=defective-aa	vn=رعاية	ap=راع	forms=took care of,taken care of,taking care of,takes care of
care for	v.1	رعى	conj=defective-aa	vn=رعاية	ap=راع	forms=cared for,cared for,caring for,cares for
look like	v.1	أشبه	conj=IV	forms=looked like,looked like,looking like,looks like
ask for	v.1	طلب	conj=a-u	vn=طلب	ap=طالب	forms=asked for,asked for,asking for,asks for
agree with	v.1	وافق	conj=III	vn=موافقة	ap=موافق	forms=agreed with,agreed with,agreeing with,agrees with
find out	v.1	اكتشف	conj=VIII	vn=اكتشاف	ap=مكتشف	forms=found out,found out,finding out,finds out
pick up	v.1	التقط	conj=VIII	vn=التقاط	forms=picked up,picked up,picking up,picks up
turn on	v.1	شغل	conj=II	vn=تشغيل	forms=turned on,turned on,turning on,turns on
switch on	v.1	شغل	conj=II	vn=تشغيل	forms=switched on,switched on,switching on,switches on
turn off	v.1	أغلق	conj=IV	vn=إغلاق	forms=turned off,turned off,turning off,turns off
+	v.1	أطفأ	conj=IV-hamza-final	vn=إطفاء	forms=turned off,turned off,turning off,turns off
switch off	v.1	أغلق	conj=IV	vn=إغلاق	forms=switched off,switched off,switching off,switches off
+	v.1	أطفأ	conj=IV-hamza-final	vn=إطفاء	forms=switched off,switched off,switching off,switches off
shut down	v.1	أغلق	conj=IV	vn=إغلاق	forms=shut down,shut down,shutting down,shuts down
put on	v.1	ارتدى	conj=VIII-defective	vn=ارتداء	forms=put on,put on,putting on,puts on
try on	v.1	جرب	conj=II	vn=تجربة	forms=tried on,tried on,trying on,tries on
give back	v.1	أعاد	conj=IV-hollow	vn=إعادة	forms=gave back,given back,giving back,gives back
bring back	v.1	أعاد	conj=IV-hollow	vn=إعادة	forms=brought back,brought back,bringing back,brings back
put down	v.1	وضع	conj=assimilated-a	vn=وضع	forms=put down,put down,putting down,puts down
throw away	v.1	رمى	conj=defective-i	vn=رمي	forms=threw away,thrown away,throwing away,throws away
write down	v.1	دون	conj=II	vn=تدوين	forms=wrote down,written down,writing down,writes down
fill in	v.1	ملأ	conj=hamza-final-a	vn=ملء	forms=filled in,filled in,filling in,fills in
fill up	v.1	ملأ	conj=hamza-final-a	vn=ملء	forms=filled up,filled up,filling up,fills up
clean up	v.1	نظف	conj=II	vn=تنظيف	forms=cleaned up,cleaned up,cleaning up,cleans up
tidy up	v.1	رتب	conj=II	vn=ترتيب	forms=tidied up,tidied up,tidying up,tidies up
bring up	v.1	ربى	conj=II-defective	vn=تربية	forms=brought up,brought up,bringing up,brings up
cut off	v.1	قطع	conj=a-a	vn=قطع	forms=cut off,cut off,cutting off,cuts off
# No object, and with one: the transfer takes the second sense when an object follows.
give up	v.1	استسلم	trans=2	conj=X	vn=استسلام	ap=مستسلم	forms=gave up,given up,giving up,gives up
+	v.1	تخلى عن	kind=6	trans=1	conj=V-defective	vn=تخلي
# No object.
take place	v.1	جرى	conj=defective-i	vn=جريان	forms=took place,taken place,taking place,takes place
get up	v.1	نهض	conj=a-a	vn=نهوض	forms=got up,got up,getting up,gets up
stand up	v.1	نهض	conj=a-a	vn=نهوض	forms=stood up,stood up,standing up,stands up
sit down	v.1	جلس	conj=a-i	vn=جلوس	forms=sat down,sat down,sitting down,sits down
wake up	v.1	استيقظ	conj=X	vn=استيقاظ	forms=woke up,woken up,waking up,wakes up
come back	v.1	عاد	conj=hollow-u	vn=عودة	forms=came back,come back,coming back,comes back
go back	v.1	عاد	conj=hollow-u	vn=عودة	forms=went back,gone back,going back,goes back
get back	v.1	عاد	conj=hollow-u	vn=عودة	forms=got back,got back,getting back,gets back
go out	v.1	خرج	conj=a-u	vn=خروج	forms=went out,gone out,going out,goes out
+	v.1	انطفأ	conj=VIII-hamza-final	vn=انطفاء	ap=منطفئ	forms=went out,gone out,going out,goes out
get out	v.1	خرج	conj=a-u	vn=خروج	forms=got out,got out,getting out,gets out
go away	v.1	رحل	conj=a-a	vn=رحيل	forms=went away,gone away,going away,goes away
go home	v.1	ذهب إلى البيت	conj=a-a	vn=ذهاب	forms=went home,gone home,going home,goes home
come home	v.1	عاد إلى البيت	conj=hollow-u	vn=عودة	forms=came home,come home,coming home,comes home
return home	v.1	عاد إلى البيت	conj=hollow-u	vn=عودة	forms=returned home,returned home,returning home,returns home
get home	v.1	وصل إلى البيت	conj=assimilated-i	vn=وصول	forms=got home,got home,getting home,gets home
arrive home	v.1	وصل إلى البيت	conj=assimilated-i	vn=وصول	forms=arrived home,arrived home,arriving home,arrives home
stay home	v.1	بقي في البيت	conj=defective-a	vn=بقاء	forms=stayed home,stayed home,staying home,stays home
stay at home	v.1	بقي في البيت	conj=defective-a	vn=بقاء	forms=stayed at home,stayed at home,staying at home,stays at home
stay at	v.1	بقي في	kind=6	conj=defective-a	vn=بقاء	forms=stayed at,stayed at,staying at,stays at
# "feel" before a state is شعر ب and the noun of that state (أشعر بالتعب), which needs no agreement.
feel tired	v.1	شعر بالتعب	conj=a-u	vn=شعور	forms=felt tired,felt tired,feeling tired,feels tired
feel cold	v.1	شعر بالبرد	conj=a-u	vn=شعور	forms=felt cold,felt cold,feeling cold,feels cold
feel hot	v.1	شعر بالحر	conj=a-u	vn=شعور	forms=felt hot,felt hot,feeling hot,feels hot
feel hungry	v.1	شعر بالجوع	conj=a-u	vn=شعور	forms=felt hungry,felt hungry,feeling hungry,feels hungry
feel thirsty	v.1	شعر بالعطش	conj=a-u	vn=شعور	forms=felt thirsty,felt thirsty,feeling thirsty,feels thirsty
feel sick	v.1	شعر بالمرض	conj=a-u	vn=شعور	forms=felt sick,felt sick,feeling sick,feels sick
feel happy	v.1	شعر بالسعادة	conj=a-u	vn=شعور	forms=felt happy,felt happy,feeling happy,feels happy
feel sad	v.1	شعر بالحزن	conj=a-u	vn=شعور	forms=felt sad,felt sad,feeling sad,feels sad
feel lonely	v.1	شعر بالوحدة	conj=a-u	vn=شعور	forms=felt lonely,felt lonely,feeling lonely,feels lonely
feel bored	v.1	شعر بالملل	conj=a-u	vn=شعور	forms=felt bored,felt bored,feeling bored,feels bored
feel better	v.1	شعر بتحسن	conj=a-u	vn=شعور	forms=felt better,felt better,feeling better,feels better
# "get" before an adjective of a state is a verb of its own (تعبت, استعد).
get ready	v.1	استعد	conj=X-doubled	vn=استعداد	forms=got ready,got ready,getting ready,gets ready
get lost	v.1	تاه	conj=hollow-i	vn=تيه	forms=got lost,got lost,getting lost,gets lost
get angry	v.1	غضب	conj=i-a	vn=غضب	forms=got angry,got angry,getting angry,gets angry
get better	v.1	تحسن	conj=V	vn=تحسن	forms=got better,got better,getting better,gets better
get worse	v.1	ساء	conj=hollow-u	vn=سوء	forms=got worse,got worse,getting worse,gets worse
get tired	v.1	تعب	conj=i-a	vn=تعب	forms=got tired,got tired,getting tired,gets tired
get sick	v.1	مرض	conj=i-a	vn=مرض	forms=got sick,got sick,getting sick,gets sick
get hungry	v.1	جاع	conj=hollow-u	vn=جوع	forms=got hungry,got hungry,getting hungry,gets hungry
head for	v.1	توجه إلى	kind=6	conj=V	vn=توجه	forms=headed for,headed for,heading for,heads for
head to	v.1	توجه إلى	kind=6	conj=V	vn=توجه	forms=headed to,headed to,heading to,heads to
sit still	v.1	جلس ساكنا	conj=a-i	vn=جلوس	forms=sat still,sat still,sitting still,sits still
stand still	v.1	وقف ساكنا	conj=assimilated-i	vn=وقوف	forms=stood still,stood still,standing still,stands still
make sure	v.1	تأكد من أنّ	conj=V	vn=تأكد	forms=made sure,made sure,making sure,makes sure
have breakfast	v.1	تناول الفطور	conj=VI	vn=تناول	forms=had breakfast,had breakfast,having breakfast,has breakfast
have lunch	v.1	تناول الغداء	conj=VI	vn=تناول	forms=had lunch,had lunch,having lunch,has lunch
have dinner	v.1	تناول العشاء	conj=VI	vn=تناول	forms=had dinner,had dinner,having dinner,has dinner
take a shower	v.1	استحم	conj=X-doubled	vn=استحمام	forms=took a shower,taken a shower,taking a shower,takes a shower
have a shower	v.1	استحم	conj=X-doubled	vn=استحمام	forms=had a shower,had a shower,having a shower,has a shower
# "hard" after these verbs is بجد (a verb of its own, so "hard work" and "it is hard" keep صعب).
work hard	v.1	عمل بجد	conj=i-a	vn=عمل	forms=worked hard,worked hard,working hard,works hard
study hard	v.1	درس بجد	conj=a-u	vn=دراسة	forms=studied hard,studied hard,studying hard,studies hard
try hard	v.1	حاول جاهدا	conj=III	vn=محاولة	forms=tried hard,tried hard,trying hard,tries hard
take a seat	v.1	جلس	conj=a-i	vn=جلوس	forms=took a seat,taken a seat,taking a seat,takes a seat
make a phone call	v.1	أجرى مكالمة هاتفية	conj=IV-defective	vn=إجراء	forms=made a phone call,made a phone call,making a phone call,makes a phone call
make a call	v.1	أجرى مكالمة	conj=IV-defective	vn=إجراء	forms=made a call,made a call,making a call,makes a call
keep quiet	v.1	التزم الصمت	conj=VIII	vn=التزام	forms=kept quiet,kept quiet,keeping quiet,keeps quiet
keep calm	v.1	التزم الهدوء	conj=VIII	vn=التزام	forms=kept calm,kept calm,keeping calm,keeps calm
keep intact	v.1	حافظ على	kind=6	conj=III	vn=محافظة	forms=kept intact,kept intact,keeping intact,keeps intact
fall asleep	v.1	نام	conj=hollow-a	vn=نوم	forms=fell asleep,fallen asleep,falling asleep,falls asleep
fall in love	v.1	وقع في الحب	conj=assimilated-a	vn=وقوع	forms=fell in love,fallen in love,falling in love,falls in love
run away	v.1	هرب	conj=a-u	vn=هروب	forms=ran away,run away,running away,runs away
fall down	v.1	سقط	conj=a-u	vn=سقوط	forms=fell down,fallen down,falling down,falls down
grow up	v.1	نشأ	conj=hamza-final-a	vn=نشوء	forms=grew up,grown up,growing up,grows up
break down	v.1	تعطل	conj=V	vn=تعطل	forms=broke down,broken down,breaking down,breaks down
+	v.1	انهار	conj=VIII-hollow	vn=انهيار	forms=broke down,broken down,breaking down,breaks down
hurry up	v.1	أسرع	conj=IV	vn=إسراع	forms=hurried up,hurried up,hurrying up,hurries up
calm down	v.1	هدأ	conj=hamza-final-a	vn=هدوء	forms=calmed down,calmed down,calming down,calms down
show up	v.1	ظهر	conj=a-a	vn=ظهور	forms=showed up,shown up,showing up,shows up
set off	v.1	انطلق	conj=VIII	vn=انطلاق	forms=set off,set off,setting off,sets off
carry on	v.1	واصل	conj=III	vn=مواصلة	forms=carried on,carried on,carrying on,carries on
turn around	v.1	استدار	conj=X-hollow	vn=استدارة	forms=turned around,turned around,turning around,turns around
look out	v.1	انتبه	conj=VIII	vn=انتباه	forms=looked out,looked out,looking out,looks out
watch out	v.1	انتبه	conj=VIII	vn=انتباه	forms=watched out,watched out,watching out,watches out
get married	v.1	تزوج	conj=V	vn=زواج	forms=got married,got married,getting married,gets married

# A verb and its object noun that Arabic says with another verb: the verb
# takes its sense of that Arabic (a sense of its own entry) when the noun
# follows it, and the noun keeps its own (feature 12 '1': the transfer's
# phrasal-verb pass reads these, the tokeniser never takes them whole).
make mistake	v.1	ارتكب خطأ	f12=1
make tea	v.1	أعد شاي	f12=1
make coffee	v.1	أعد قهوة	f12=1
make breakfast	v.1	أعد فطور	f12=1
make dinner	v.1	أعد عشاء	f12=1
make lunch	v.1	أعد غداء	f12=1
make money	v.1	كسب مال	f12=1
take picture	v.1	التقط صورة	f12=1
take photo	v.1	التقط صورة	f12=1
take bus	v.1	ركب حافلة	f12=1
take train	v.1	ركب قطار	f12=1
take taxi	v.1	ركب سيارة أجرة	f12=1
take medicine	v.1	تناول دواء	f12=1
give speech	v.1	ألقى خطاب	f12=1
give lecture	v.1	ألقى محاضرة	f12=1
# Phrases of reports and letters.
draw up	v.1	أعد	conj=IV-doubled	vn=إعداد	forms=drew up,drawn up,drawing up,draws up
get back to	v.1	رد على	kind=6	conj=doubled-u	vn=رد	forms=got back to,got back to,getting back to,gets back to
plead guilty	v.1	اعترف بالذنب	conj=VIII	vn=اعتراف	forms=pleaded guilty,pleaded guilty,pleading guilty,pleads guilty
plead guilty to	v.1	اعترف ب	kind=6	conj=VIII	vn=اعتراف	forms=pleaded guilty to,pleaded guilty to,pleading guilty to,pleads guilty to
plead not guilty	v.1	أنكر التهم	conj=IV	vn=إنكار	forms=pleaded not guilty,pleaded not guilty,pleading not guilty,pleads not guilty
plead not guilty to	v.1	أنكر	conj=IV	vn=إنكار	forms=pleaded not guilty to,pleaded not guilty to,pleading not guilty to,pleads not guilty to
result from	v.1	نتج عن	kind=6	conj=a-i	vn=نتوج	forms=resulted from,resulted from,resulting from,results from
arise from	v.1	نشأ عن	kind=6	conj=hamza-final-a	vn=نشوء	ap=ناشئ	forms=arose from,arisen from,arising from,arises from
arise out of	v.1	نشأ عن	kind=6	conj=hamza-final-a	vn=نشوء	ap=ناشئ	forms=arose out of,arisen out of,arising out of,arises out of
# A door is knocked (طرق الباب), a thing put back returned (أعاد), control
# taken over (سيطر على); "take long" is the time a thing takes (استغرق وقتا طويلا).
knock on	v.1	طرق	conj=a-u	vn=طرق	ap=طارق	forms=knocked on,knocked on,knocking on,knocks on
knock at	v.1	طرق	conj=a-u	vn=طرق	ap=طارق	forms=knocked at,knocked at,knocking at,knocks at
put back	v.1	أعاد	conj=IV-hollow	vn=إعادة	forms=put back,put back,putting back,puts back
# What is plugged back in is connected again (أعاد توصيل); things one can tell
# apart are told one from another (ميز بين).
plug back in	v.1	أعاد توصيل	conj=IV-hollow	vn=إعادة توصيل	forms=plugged back in,plugged back in,plugging back in,plugs back in
put back on	v.1	أعاد	conj=IV-hollow	vn=إعادة	forms=put back on,put back on,putting back on,puts back on
put back in	v.1	أعاد	conj=IV-hollow	vn=إعادة	forms=put back in,put back in,putting back in,puts back in
turn back on	v.1	أعاد تشغيل	conj=IV-hollow	vn=إعادة تشغيل	forms=turned back on,turned back on,turning back on,turns back on
switch back on	v.1	أعاد تشغيل	conj=IV-hollow	vn=إعادة تشغيل	forms=switched back on,switched back on,switching back on,switches back on
plug back	v.1	أعاد توصيل	conj=IV-hollow	vn=إعادة توصيل	forms=plugged back,plugged back,plugging back,plugs back
tell apart	v.1	ميز بين	kind=6	conj=II	vn=تمييز	forms=told apart,told apart,telling apart,tells apart
log back in	v.1	سجل الدخول مرة أخرى	conj=II	vn=تسجيل	forms=logged back in,logged back in,logging back in,logs back in
sign back in	v.1	سجل الدخول مرة أخرى	conj=II	vn=تسجيل	forms=signed back in,signed back in,signing back in,signs back in
take control of	v.1	سيطر على	kind=6	conj=Q	vn=سيطرة	forms=took control of,taken control of,taking control of,takes control of
take long	v.1	استغرق وقتا طويلا	conj=X	vn=استغراق	forms=took long,taken long,taking long,takes long
# A machine that stops working breaks down (توقف عن العمل); a person checks on
# someone to see how he is (تفقد).
stop working	v.1	توقف عن العمل	conj=V	vn=توقف	forms=stopped working,stopped working,stopping working,stops working
check on	v.1	تفقد	conj=V	vn=تفقد	forms=checked on,checked on,checking on,checks on
make a complaint	v.1	قدم شكوى	conj=II	vn=تقديم	forms=made a complaint,made a complaint,making a complaint,makes a complaint
# The care labels of clothes.
machine wash	v.1	غسل في الغسالة	conj=a-i	vn=غسل	forms=machine washed,machine washed,machine washing,machine washes
hand wash	v.1	غسل باليد	conj=a-i	vn=غسل	forms=hand washed,hand washed,hand washing,hand washes
tumble dry	v.1	جفف في المجفف	conj=II	vn=تجفيف	forms=tumble dried,tumble dried,tumble drying,tumble dries
dry flat	v.1	جفف على سطح مستو	conj=II	vn=تجفيف	forms=dried flat,dried flat,drying flat,dries flat
# What sticks to a thing is stuck to it (التصق ب).
stick to	v.1	التصق ب	kind=6	conj=VIII	vn=التصاق	forms=stuck to,stuck to,sticking to,sticks to
