# A sample source with every section the compiler knows.
[info]
Sample dictionary
قاموس

[settings]
poolAdjust	3
[pool]
2223001000000
[strings]
الأحد
[general.dat]
went	go
give up	give
give in	yield
[mit]
2	01	كتابة	مكتوب
[wit]
في ال	بال
[bit]
zoo	zoos
Can not	cannot
[hit]
 ,	،
[entries]
apple	n.1	تفاحة
the	det.8	ال
+	n.1	أداة
