// Whether a ReadingGroup with a noun reading, followed by a preposition, is
// its noun, its verb or its adjective: from a possible subject before it, the
// noun run before that, the word after the preposition and the verb's
// features. It proposes and leaves the chain alone.
//
// Arguments: A the preposition after the group; PC the previous word's class;
// F and L the group's first and last record; N, V, J, R its noun, verb,
// adjective and adverb readings (0 for none); nd the value for no decision.
#pragma once

namespace engine {

struct EngineContext;

// A reading of the group (or 0), -1 or nd.
int PrepositionAfterGroupRule(EngineContext& c, int A, char PC, int F, int L, int N, int V, int J, int R, int nd);

// Tests (0 or 1). W is the word before the group.
int SubjectBeforeVerbTest(EngineContext& c, int W, int V, int F, int L);
int KeepNounAfterNounTest(EngineContext& c, int V, int F, int L, char PC);
// 1 unless the words before the group ask for its noun reading; N and J are not read.
int VerbStandsBeforePrepositionTest(EngineContext& c, int N, int V, int J, int F, int L);
// The words before the group favour its rival reading J over the noun N; only
// J (whether there is one), F and L are read.
int AdverbialVerbBeforeTest(EngineContext& c, int N, int V, int J, int zero, int F, int L);

}  // namespace engine
