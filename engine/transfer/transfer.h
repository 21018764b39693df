// Transfer of one analysed sentence: the fixed sequence of transfer passes
// that restructure the SentenceChain for Arabic. Generation follows in the
// sentence driver.
#pragma once

namespace engine {

struct EngineContext;

// When a pass of the table runs.
enum class TransferCondition {
    Always,
    TopLevelOnly,      // only for a sentence at the top level (sentenceHead 0)
    InitialNounGroup,  // only inside TD_Para, and for a top-level sentence or a gap translation
    StandsDown,        // not with TD_PARA_ALTERNATIVES; the words "tpref.tlb" names are left alone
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

// The passes transfer runs, replaceable for tests of their order.
struct TransferSteps {
    const TransferPass* passes;
    int passCount;
};
const TransferSteps& DefaultTransferSteps();

// Clears sentenceStart for a top-level sentence that does not open with a
// verb (or with '"' before a verb) and runs the passes. False, with nothing
// done, when there is no sentence (sentenceHead outside the records): then
// nothing is to be generated either.
bool RunTransferPasses(EngineContext& context);
bool RunTransferPassesWith(EngineContext& context, const TransferSteps& steps);

}  // namespace engine
