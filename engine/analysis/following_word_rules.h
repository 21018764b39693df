// The clause rules asked when the noun-verb rule gave no decision: the rule
// before a pronoun with a grammar record, and the rule by the word after the
// group (an auxiliary, a preposition, a later word like one of its readings).
// They propose one reading of the group and leave the chain alone.
//
// Arguments: A the record after the group (possibly the end record); N, V, J,
// R, D the noun, verb, adjective, adverb and class 'D' readings (0 for none);
// F and L the group's first and last record; PC the previous word's class; nd
// the driver's value for no decision.
#pragma once

namespace engine {

struct EngineContext;

// A reading (or 0) or nd. PC and P are not read.
int BeforePronounRule(EngineContext& c, int A, int N, int V, int J, int D, int F, int L, char PC, int nd, int P);
// A reading (or 0), -1 or nd.
int FollowingWordRule(EngineContext& c, int A, int N, int V, int J, int R, int D, int F, int L, char PC, int nd);

}  // namespace engine
