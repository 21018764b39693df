// The analysis of a chunk: runs the analysis passes over the SentenceChain and
// reduces every ReadingGroup to one reading in one walk from left to right
// (the clause loop). Transfer and generation follow in the sentence driver.
#pragma once

#include "common/chunk_modes.h"

namespace engine {

struct EngineContext;
struct AnalysisPass;


// Analyses the chain at sentenceHead; returns the last word the clause loop
// kept, or 0 when it did not run (no ambiguous word).
int AnalyseSentence(EngineContext& context, int mode);

// The passes analysis runs, replaceable for tests of their order.
struct AnalysisSteps {
    const AnalysisPass* passes;
    int passCount;
};
int AnalyseSentenceWith(EngineContext& context, int mode, const AnalysisSteps& steps);

}  // namespace engine
