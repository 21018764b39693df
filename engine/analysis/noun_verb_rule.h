// The first clause rule the clause loop asks about a ReadingGroup: noun, verb
// or adjective from an auxiliary or adverb before it, the word after it, the
// previous word and, for a group that opens the sentence, the sentence's shape.
// It proposes and leaves the chain alone.
//
// Arguments: A the record after the group (possibly the end record); N, V, J,
// D, E the noun, verb, adjective, class 'D' and class 'E' readings (0 for
// none); F and L the group's first and last record; PC, PS the class and
// sub-class of the previous word P; nd the driver's value for no decision.
#pragma once

namespace engine {

struct EngineContext;

// A reading (or 0) to propose, nd, or 222 (also no decision) once the rule
// reaches the sentence-start test without an exclamation in mode.
int NounVerbRule(EngineContext& c, int A, int N, int V, int J, int D, int F, int L, char PC, int nd, int P, char PS,
                 int E, int mode);

// Tests (0 or 1). C and S: the class and sub-class the caller reads for the
// word before the group.
int NounPositionTest(EngineContext& c, int F, int L, int N, int V, int J, char C, char S);
int VerbBeforeModifierTest(EngineContext& c, int N, int V, int J, int F, int L);
// From R on, a number word comes before a pronoun (and, with flag 0, before
// an auxiliary of sub-class '4' or a preposition).
int ClassEAheadTest(EngineContext& c, int R, int flag);

}  // namespace engine
