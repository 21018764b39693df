// The sentence driver: the stages that follow the tokeniser, run in order on
// each chunk it hands over: analysis, transfer, generation. The paragraph
// driver puts them in the context before it tokenises, so that the tokeniser
// (and the gap of a multi-word entry it tokenises again inside) reaches them
// through the context and never includes a stage above it.
#pragma once

namespace engine {

struct EngineContext;

// Analyses, transfers and generates the chunk at sentenceHead. Returns
// outCursor as it was on entry, after whose text the chunk's Arabic was
// written, or null when there was no chunk or the output bound stopped
// generation (the text written so far stays).
char* TranslateChunk(EngineContext& context, int mode);

// Puts TranslateChunk in the context as the stages the tokeniser hands its
// chunks to.
void UseSentenceStages(EngineContext& context);

}  // namespace engine
