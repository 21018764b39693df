// The analysis passes, in the order AnalyseSentence runs them over the whole
// chain.
#pragma once

namespace engine {

struct EngineContext;

struct AnalysisPass {
    const char* name;
    void (*run)(EngineContext& context);
};

inline constexpr int kAnalysisPassCount = 19;

// The fixed table.
const AnalysisPass* AnalysisPasses();

}  // namespace engine
