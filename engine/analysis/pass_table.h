// The analysis passes, in the order AnalyseSentence runs them over the whole
// chain. A pass that is not written yet is an empty slot: its name holds its
// place and it is skipped.
#pragma once

namespace engine {

struct EngineContext;

struct AnalysisPass {
    const char* name;
    void (*run)(EngineContext& context);  // nullptr: an empty slot
};

inline constexpr int kAnalysisPassCount = 19;

// The fixed table.
const AnalysisPass* AnalysisPasses();

}  // namespace engine
