#include "analysis/pass_table.h"

namespace engine {

namespace {

// Order matters: each pass sees the chain as the ones before it left it.
constexpr AnalysisPass kPasses[kAnalysisPassCount] = {
    {"StripOneWordQuotes", nullptr},
    {"JoinUnknownTokenRuns", nullptr},
    {"MarchAsMonth", nullptr},
    {"TillUntilRule", nullptr},
    {"HyphenAndOfGroups", nullptr},
    {"DayOrdinalBeforeMonth", nullptr},
    {"MonthDayOrder", nullptr},
    {"MonthDayOrdinalOrder", nullptr},
    {"MarkNumberTokens", nullptr},
    {"RetagPossessiveAsNoun", nullptr},
    {"ApplyVerbRules", nullptr},
    {"LargeNumberPhrases", nullptr},
    {"MultiSenseMayRule", nullptr},
    {"VerbPrepositionChainRule", nullptr},
    {"MarkNamesAndTitles", nullptr},
    {"NumberPhraseReadings", nullptr},
    {"TheEntryArticle", nullptr},
    {"PmAsPrimeMinister", nullptr},
    {"ReadingAfterPronoun", nullptr},
};

}  // namespace

const AnalysisPass* AnalysisPasses() { return kPasses; }

}  // namespace engine
