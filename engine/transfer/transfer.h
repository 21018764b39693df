// Transfer of one analysed sentence: the fixed sequence of transfer passes
// that restructure the SentenceChain for Arabic, then generation.
#pragma once

namespace engine {

struct EngineContext;

// When a pass of the table runs.
enum class TransferCondition {
    Always,
    TopLevelOnly,      // only for a sentence at the top level (sentenceHead 0)
    InitialNounGroup,  // only inside TD_Para, and for a top-level sentence or a gap translation
    StandsDown,        // not with TD_PARA_ALTERNATIVES or a preference file "tpref.tlb"
};

// One transfer pass over the whole chain; a pass that is not written yet is an
// empty slot that holds its place.
struct TransferPass {
    const char* name;
    void (*run)(EngineContext& context);  // nullptr: an empty slot
    TransferCondition condition;
};

inline constexpr int kTransferPassCount = 36;

// The fixed table, in the order RunTransferPasses runs it.
const TransferPass* TransferPasses();

struct TransferSteps {
    const TransferPass* passes;
    int passCount;
    char* (*generate)(EngineContext& context, int mode, int unused);
};
const TransferSteps& DefaultTransferSteps();

// Clears sentenceStart for a top-level sentence that does not open with a
// verb (or with '"' before a verb), runs the passes and returns what
// GenerateArabic(context, 0, 0) returns: outCursor, after whose text the
// sentence was written, or null when the output bound stopped generation.
// lastWord is not read.
char* RunTransferPasses(EngineContext& context, int lastWord);
char* RunTransferPassesWith(EngineContext& context, const TransferSteps& steps);

}  // namespace engine
