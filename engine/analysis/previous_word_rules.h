// The clause-loop rules chosen by the class of the word kept before a
// ReadingGroup with a verb reading: after a class 'D' word, after a verb or a
// modifier, after a noun-like word (verb reading of form 4 or 3); their
// predicates, and the agreement test on a verb before a record.
//
// Arguments: N, V, J, R the group's noun, verb, adjective and adverb readings
// (0 for none); F and L its first and last record; A the record after L. Each
// rule keeps one reading and returns it; the extra argument is not read.
#pragma once

namespace engine {

struct EngineContext;

int AfterClassDRule(EngineContext& c, int N, int V, int J, int R, int F, int L, int A, int extra);
int AfterVerbOrModifierRule(EngineContext& c, int N, int V, int J, int R, int F, int L, int A, int extra, char PC);
int AfterNounForm4Rule(EngineContext& c, int N, int V, int J, int R, int F, int L, int extra);
int AfterNounForm3Rule(EngineContext& c, int N, int V, int J, int F, int L, int extra);

// Tests (0 or 1).
int NounLikeRunAroundPreposition(EngineContext& c, int F, int L, int N, int V);
// 512 or 2048 by the words before F; fallback when F is the first word.
int NounPhraseBeforeTest(EngineContext& c, int F, int fallback);
// A verb before Y agrees with X in features 4 and 5.
int HasAgreeingVerbBefore(EngineContext& c, int X, int Y);

}  // namespace engine
