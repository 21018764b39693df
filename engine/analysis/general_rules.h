// The clause loop's general rule for a ReadingGroup, its review of the
// reading choice core's answer, and the rules for groups without a noun
// reading, with the two tests the general rule uses.
//
// Arguments: N, V, J, R the group's noun, verb, adjective and adverb readings
// (0 for none); F and L its first and last record; A the record after L; PC
// and PS the class and sub-class of the word kept before the group.
#pragma once

namespace engine {

struct EngineContext;

// Keep a reading and return it; the extra argument is not read.
int GeneralGroupRule(EngineContext& c, int extra, int N, int J, int V, int R, char PC, char PS, int L, int F, int A);
// Q is the reading ChooseNounOrOtherReading proposed.
int ReviewCoreChoiceRule(EngineContext& c, int V, int N, int J, int L, int F, char PC, int Q);

// J or V, for the loop to keep; keeps nothing itself.
int AdjectiveSubclassFRule(EngineContext& c, int extra, int V, int J, int F, int L);
// 1 when it kept a reading (stored in *kept), 0 when it decided nothing.
int AdjectiveOrVerbRule(EngineContext& c, int extra, int V, int J, int F, int L, int* kept);

// V, N or J to keep; may settle the group that starts at A.
int ChooseVerbOrNounByNext(EngineContext& c, int V, int N, int J, int A, int L, int F);
// 0 or 1; may settle the group after the adverb that follows the group.
int NounAfterPrepositionTest(EngineContext& c, int F, int L, int N, int V, int J);

}  // namespace engine
