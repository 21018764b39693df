#include "analysis/pass_table.h"

#include "analysis/counted_words.h"
#include "analysis/dates.h"
#include "analysis/numbers.h"
#include "analysis/titles.h"

namespace engine {

namespace {

// Order matters: each pass sees the chain as the ones before it left it.
constexpr AnalysisPass kPasses[kAnalysisPassCount] = {
    {"StripOneWordQuotes", nullptr},
    {"JoinUnknownTokenRuns", nullptr},
    {"MarchAsMonth", nullptr},
    {"TillUntilRule", nullptr},
    {"HyphenAndOfGroups", nullptr},
    {"DayOrdinalBeforeMonth", DayOrdinalBeforeMonth},
    {"MonthDayOrder", MonthDayOrder},
    {"MonthDayOrdinalOrder", MonthDayOrdinalOrder},
    {"MarkNumberTokens", MarkNumberTokens},
    {"RetagPossessiveAsNoun", nullptr},
    {"ApplyVerbRules", nullptr},
    {"LargeNumberPhrases", LargeNumberPhrases},
    {"MultiSenseMayRule", nullptr},
    {"VerbPrepositionChainRule", nullptr},
    {"MarkNamesAndTitles", MarkNamesAndTitles},
    {"NumberPhraseReadings", NumberPhraseReadings},
    {"TheEntryArticle", nullptr},
    {"PmAsPrimeMinister", nullptr},
    {"ReadingAfterPronoun", nullptr},
};

}  // namespace

const AnalysisPass* AnalysisPasses() { return kPasses; }

}  // namespace engine
