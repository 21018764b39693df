// The last resort of the noun-verb rule for a ReadingGroup that opens the
// sentence with a verb reading of a bare or imperative shape: whether the
// sentence starts with that verb or with a noun phrase, read from the words
// after the group. Two of its rules settle a later group at once.
#pragma once

namespace engine {

struct EngineContext;

// A is the record after the group F..L; N, V, J its noun, verb and adjective
// readings (0 for none); C the class of the word before (0 at the sentence
// start, not read); nd the value for no decision (222 unless the sentence
// ends with '!'). A reading of the group, 0 or nd.
int SentenceStartVerbRule(EngineContext& c, int A, int N, int V, int J, int F, int L, char C, int nd);

// The chunk was cut before a finite verb of its own ("Water | boils", "Rain |
// fell"): the word before it is that verb's subject, not an imperative.
bool FiniteVerbOpensNextChunk(const EngineContext& c);

}  // namespace engine
