// The analysis driver: runs the analysis passes over the SentenceChain,
// reduces every ReadingGroup to one reading in one walk from left to right
// (the clause loop), and hands the chain to transfer and generation.
#pragma once

namespace engine {

struct EngineContext;
struct AnalysisPass;

// Bits of the mode value.
inline constexpr int kAnalyseClauseCut = 0x1;     // the chunk ends at a clause cut
inline constexpr int kAnalyseEndOfText = 0x2;     // the chunk ends the text (TD_Para sets it for every sentence)
inline constexpr int kAnalyseRecordLimit = 0x4;   // the chunk ends at the record limit
inline constexpr int kAnalyseExclamation = 0x20;  // the sentence ends with '!'
inline constexpr int kAnalyseAfterStop = 0x400;   // it opens the paragraph or follows '.', '!' or '?'

// Analyses the chain at sentenceHead and returns what RunTransferPasses
// returns: the Arabic text of the sentence, or nullptr when it did not fit.
// The third argument is not read.
char* AnalyseSentence(EngineContext& context, int mode, int unused = 0);

// The stages the driver calls, replaceable for tests of its order.
struct AnalysisSteps {
    const AnalysisPass* passes;
    int passCount;
    char* (*transfer)(EngineContext& context, int lastWord);
};
const AnalysisSteps& DefaultAnalysisSteps();
char* AnalyseSentenceWith(EngineContext& context, int mode, const AnalysisSteps& steps);

}  // namespace engine
