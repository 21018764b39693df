// The choice between a ReadingGroup's adverb reading R and one other reading
// K, from the word before the group and a walk over the words after it.
#pragma once

namespace engine {

struct EngineContext;

// R or K; the caller keeps it. Two rules change the chain: one puts the word
// before the group's stand-in in its place, one settles a later group.
int ChooseAdverbOrOtherReading(EngineContext& c, int R, int Q, int F, int L);

// Puts the record kept aside on `word` (its replacementRecord) in its place
// in the chain; nothing when there is none.
void PutReplacementInPlace(EngineContext& c, int word);

}  // namespace engine
