// Whether a ReadingGroup with noun and verb readings is read as its noun or
// may stand as its verb: the shared answers of the clause loop's rules.
// Arguments: N, V, J, R the group's noun, verb, adjective and adverb
// readings; F and L its first and last records.
#pragma once

namespace engine {

struct EngineContext;

// N, the adverb reading R, or 0 for no noun decision; may settle the group after L.
int NounBeforeVerbRule(EngineContext& c, int N, int V, int J, int R, int F, int L);
int SubjectNounForVerbTest(EngineContext& c, int F, int L, int N, int V, int J);
// 1 keeps the caller's noun proposal, 0 the verb; may settle the group after L.
int VerbReadingVeto(EngineContext& c, int F, int L, int N, int V, int J);
// 1 when the verb reading stands; may rewrite a comma before the subject as "and".
int CoordinatedVerbRule(EngineContext& c, int V, int F, int L);
int NounAfterClassDTest(EngineContext& c, int R, int F);
// 1 takes J; *fallback holds N on entry and may become V.
int VerbObjectFrameTest(EngineContext& c, int N, int J, int V, int F, int L, int* fallback);
// 1 when no object-like run follows the verb reading V.
int NoObjectAheadTest(EngineContext& c, int F, int L, int N, int V, int J, int zero);

}  // namespace engine
