# Terms of several words that the words would say wrongly: a noun and the noun
# it is of (kind=F: نقطة تجمد), a noun and its adjective (kind=B).
[entries]
freezing point	n.1	نقطة تجمد	pl=نقاط تجمد	g=f	kind=F
boiling point	n.1	نقطة غليان	pl=نقاط غليان	g=f	kind=F
melting point	n.1	نقطة انصهار	pl=نقاط انصهار	g=f	kind=F
type 1 diabetes	n.1	داء سكري من النوع 1	pl=داء سكري من النوع 1	g=m	kind=F
type 2 diabetes	n.1	داء سكري من النوع 2	pl=داء سكري من النوع 2	g=m	kind=F
seat belt	n.1	حزام أمان	pl=أحزمة أمان	g=m	kind=F
tap water	n.1	ماء صنبور	pl=مياه صنبور	g=m	kind=F
# "clear" before a sky or instructions is the adjective it forms a
# collocation with (سماء صافية, تعليمات واضحة): a label that opens with it names
# no command to clear them ("Clear List" امسح القائمة).
clear sky	n.1	سماء صافية	pl=سماء صافية	g=f	kind=B
clear skies	n.1	سماء صافية	pl=سماء صافية	g=f	kind=B	plw=-
clear instruction	n.1	تعليمات واضحة	pl=تعليمات واضحة	g=f	kind=B
