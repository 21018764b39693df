// Clause rules and tests that the clause loop of AnalyseSentence calls and
// that are not written yet. Each answers so that it decides nothing: a
// proposing rule proposes nothing (-1) and a test is false. A rule leaves this file for a file
// of its own, with the same declaration, when it is written.
//
// Arguments are record indexes, 0 for a reading the group does not have:
// N, V, J, R, D, E the noun, verb, adjective, adverb, class 'D' and class 'E'
// readings; F and L the group's first and last record; A the record after L;
// P the previous word; PC and PS its class and sub-class.
#pragma once

namespace engine {

struct EngineContext;

// Proposals (-1: none; NounVerbRule may also answer 222, which counts as none).
int NounVerbRule(EngineContext& c, int A, int N, int V, int J, int D, int F, int L, char PC, int nd, int P, char PS,
                 int E, int mode);
int BeforePronounRule(EngineContext& c, int A, int N, int V, int J, int D, int F, int L, char PC, int nd, int P);
int FollowingWordRule(EngineContext& c, int A, int N, int V, int J, int R, int D, int F, int L, char PC, int nd);
void AfterPrepositionRule(EngineContext& c, int F, int L, int N, int V, int J, int* result, int* scratch, int* extra,
                          int prepFlag);

// Tests (0 or 1).
// The words before the group favour its rival reading J over the noun N.
int AdverbialVerbBeforeTest(EngineContext& c, int N, int V, int J, int zero, int F, int L);

// Prefers readings whose dictionary headword is capitalised.
void PreferCapitalisedReadings(EngineContext& c, int mode);

}  // namespace engine
