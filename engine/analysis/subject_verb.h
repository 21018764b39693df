// The verb of a noun subject: a word that is a noun and a verb, right after
// the noun phrase that opens its clause and before the clause's end, a
// preposition, an adverb or a number, is the clause's verb when one of its
// verb forms agrees with the subject ("The price rose.", "The cell divides
// into two cells.", "Prices fell by 2.5 percent."). A noun phrase needs no
// verb of its own, so a verb later in the clause leaves the word a noun ("The
// coffee shops in the area are busy."), and a bare subject with a present
// form at the end of the clause stays a noun phrase ("File transfers").
#pragma once

namespace engine {

struct EngineContext;

// The reading to keep for the group F..L (its verb; its noun, or the adjective
// of a participle, where the clause's verb comes later; its noun after the
// noun phrase that follows an auxiliary), or 0 when the rule does not apply.
int VerbAfterSubject(EngineContext& context, int F, int L);


// The word that opens at A has a past form that can be the clause's verb: what
// follows it ends the clause or leads an adjunct, and no verb comes later; a
// noun before it is its subject ("The cost rose sharply."), not a participle
// before its noun.
bool ClauseVerbOpensAt(EngineContext& context, int A);

}  // namespace engine
