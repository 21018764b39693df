# The asking phrases, in the order Arabic asks them: the question word first
# (كم مرة, أي نوع من, أي من), its noun after it, the verb last. After "how many"
# the noun is the singular accusative of a number above ten (كم كتابا لديك؟),
# after "how much" the definite genitive after من (كم من الوقت لدينا؟); a
# question entry of "do", "does" or "did" after them asks nothing of its own.
[entries]
how often	r.2	كم مرة
how often do *	aux.0	كم مرة *	gap
how often does *	aux.0	كم مرة *	gap
how often did *	aux.0	كم مرة *	gap	tense=2
how often will *	aux.0	كم مرة *	gap	mood=4
how often can *	aux.0	كم مرة يمكن أن *	gap	mood=2
how many times	r.2	كم مرة
how many times do *	aux.0	كم مرة *	gap
how many times does *	aux.0	كم مرة *	gap
how many times did *	aux.0	كم مرة *	gap	tense=2
how many times will *	aux.0	كم مرة *	gap	mood=4
how many times can *	aux.0	كم مرة يمكن أن *	gap	mood=2
what kind of	det.6	أي نوع من	join=2	kind=6
what sort of	det.6	أي نوع من	join=2	kind=6
what type of	det.6	أي نوع من	join=2	kind=6
which one do *	aux.0	أيها *	gap
which one does *	aux.0	أيها *	gap
which one did *	aux.0	أيها *	gap	tense=2
which one will *	aux.0	أيها *	gap	mood=4
which of	det.6	أي من	join=2	kind=6
which of you	det.6	أي منكم	join=2	kind=6
which of us	det.6	أي منا	join=2	kind=6
which of them	det.6	أي منهم	join=2	kind=6
how much	det.6	كم من	join=2	kind=6
how many	num.C	كم	fs=2100000000000
# "how long" asks a length of time: since when, of a state that goes on to now
# (منذ متى تعيش هنا؟), how much of it otherwise (كم من الوقت بقيت؟).
how long have *	aux.0	منذ متى *	gap
how long has *	aux.0	منذ متى *	gap
how long do *	aux.0	كم من الوقت *	gap
how long does *	aux.0	كم من الوقت *	gap
how long did *	aux.0	كم من الوقت *	gap	tense=2
how long will *	aux.0	كم من الوقت *	gap	mood=4
how long can *	aux.0	كم من الوقت يمكن أن *	gap	mood=2
# "what time" with a modal asks the hour of it (متى).
what time will *	aux.0	متى *	gap	mood=4
what time can *	aux.0	متى يمكن أن *	gap	mood=2
what time should *	aux.0	متى ينبغي أن *	gap	mood=2
