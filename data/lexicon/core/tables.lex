# The information text and the tables of the bundled dictionary.
[info]
Vamber Al-Sorn English-Arabic dictionary
Word list: FreeDict English-Arabic (Arabeyes), GNU GPL version 2 or later.
Parts of speech: WordNet 3.0, Copyright 2006 by Princeton University.
Arabic verb forms: hunspell-ar, (c) 2006-2008 Mohamed Kebdani, GNU GPL version 2 or later.
[settings]
poolAdjust	0
[pool]
2100000000000
[case]
# Nominative, accusative, genitive endings (written only with vowel marks).
ُ
َ
ِ
[sun]
تثدذرزسشصضطظلن
[hit]
 ,	،
[verb-patterns]
# The conjugation class (the generic mit record of that number, conj.lex) of a
# user-dictionary verb, by the beginning of its stem (the 3rd person masculine
# singular perfect); the first beginning that fits decides. Derived forms show
# in their first letters: است form X, ا forms VII and VIII (one pattern), أ form
# IV, a consonant and ا form III, ت, a consonant and ا form VI, ت form V; any
# other verb is taken as a sound first form (and و as its assimilated kind).
است	23
ا	20
أ	14
با	13
تا	13
ثا	13
جا	13
حا	13
خا	13
دا	13
ذا	13
را	13
زا	13
سا	13
شا	13
صا	13
ضا	13
طا	13
ظا	13
عا	13
غا	13
فا	13
قا	13
كا	13
لا	13
ما	13
نا	13
ها	13
وا	13
يا	13
تبا	19
تتا	19
تثا	19
تجا	19
تحا	19
تخا	19
تدا	19
تذا	19
ترا	19
تزا	19
تسا	19
تشا	19
تصا	19
تضا	19
تطا	19
تظا	19
تعا	19
تغا	19
تفا	19
تقا	19
تكا	19
تلا	19
تما	19
تنا	19
تها	19
توا	19
تيا	19
ت	18
ب	01
ث	01
ج	01
ح	01
خ	01
د	01
ذ	01
ر	01
ز	01
س	01
ش	01
ص	01
ض	01
ط	01
ظ	01
ع	01
غ	01
ف	01
ق	01
ك	01
ل	01
م	01
ن	01
ه	01
و	25
ي	01
[grammar]
# Letter names of A to Z, nine bytes each, for acronyms spelt out.
letters	0	@0=إيه	@9=بي	@18=سي	@27=دي	@36=إي	@45=إف	@54=جي	@63=إتش	@72=آي	@81=جيه	@90=كيه	@99=إل	@108=إم	@117=إن	@126=أو	@135=بي	@144=كيو	@153=آر	@162=إس	@171=تي	@180=يو	@189=في	@198=دبليو	@207=إكس	@216=واي	@225=زد
# Transliteration of names, one table for each key length (1-3 letters): the
# key, the letters for it inside a name, and at its start (the two characters
# after those, "--", are never written); an empty key ends a table, and the
# "." in its last byte keeps the table's room when the dictionary is dumped.
letters	1	@0=a	@1=ا	@9=أ--	@17=b	@18=ب	@26=ب--	@34=c	@35=ك	@43=ك--	@51=d	@52=د	@60=د--	@68=e	@69=ي	@77=إ--	@85=f	@86=ف	@94=ف--	@102=g	@103=غ	@111=غ--	@119=h	@120=ه	@128=ه--	@136=i	@137=ي	@145=إ--	@153=j	@154=ج	@162=ج--	@170=k	@171=ك	@179=ك--	@187=l	@188=ل	@196=ل--	@204=m	@205=م	@213=م--	@221=n	@222=ن	@230=ن--	@238=o	@239=و	@247=أو--	@255=p	@256=ب	@264=ب--	@272=q	@273=ك	@281=ك--	@289=r	@290=ر	@298=ر--	@306=s	@307=س	@315=س--	@323=t	@324=ت	@332=ت--	@340=u	@341=و	@349=أو--	@357=v	@358=ف	@366=ف--	@374=w	@375=و	@383=و--	@391=x	@392=كس	@400=إكس--	@408=y	@409=ي	@417=ي--	@425=z	@426=ز	@434=ز--	@442=	@458=.
letters	2	@0=sh	@2=ش	@10=ش--	@18=ch	@20=تش	@28=تش--	@36=th	@38=ث	@46=ث--	@54=ph	@56=ف	@64=ف--	@72=kh	@74=خ	@82=خ--	@90=gh	@92=غ	@100=غ--	@108=ck	@110=ك	@118=ك--	@126=ee	@128=ي	@136=إي--	@144=ea	@146=ي	@154=إي--	@162=oo	@164=و	@172=أو--	@180=ou	@182=و	@190=أو--	@198=oh	@200=و	@208=أو--	@216=ow	@218=او	@226=أو--	@234=ai	@236=اي	@244=آي--	@252=ay	@254=اي	@262=آي--	@270=ey	@272=ي	@280=إي--	@288=ie	@290=ي	@298=إي--	@306=er	@308=ر	@316=إر--	@324=qu	@326=كو	@334=كو--	@342=ce	@344=س	@352=س--	@360=ci	@362=سي	@370=سي--	@378=cy	@380=سي	@388=سي--	@396=ge	@398=ج	@406=ج--	@414=gi	@416=جي	@424=جي--	@432=bb	@434=ب	@442=ب--	@450=dd	@452=د	@460=د--	@468=ff	@470=ف	@478=ف--	@486=ll	@488=ل	@496=ل--	@504=mm	@506=م	@514=م--	@522=nn	@524=ن	@532=ن--	@540=pp	@542=ب	@550=ب--	@558=rr	@560=ر	@568=ر--	@576=ss	@578=س	@586=س--	@594=tt	@596=ت	@604=ت--	@612=	@629=.
letters	3	@0=tch	@3=تش	@11=تش--	@19=igh	@22=اي	@30=آي--	@38=sch	@41=ش	@49=ش--	@57=	@75=.
