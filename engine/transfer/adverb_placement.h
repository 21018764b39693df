// Adverb placement: Arabic puts an adverb after the verb and its complements,
// and after the adjective it modifies.
#pragma once

namespace engine {

struct EngineContext;

// Step 22: an adverb before a verb moves behind the verb and what completes
// it; every verb's object group is marked.
void MoveAdverbAfterVerb(EngineContext& context);
// A verb's object group: the words after it that it governs get the noun-group
// mark or WF3_OBJECT_GROUP.
void MarkVerbObjectGroup(EngineContext& context, int verb);
// The word can open a verb's object group.
bool StartsObjectGroup(EngineContext& context, int word);
// Step 29: runs of adverbs hang on the adjective (or adjective-like noun) after them.
void AttachAdverbRuns(EngineContext& context);

}  // namespace engine
