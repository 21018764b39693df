#include "analysis/pass_table.h"

#include "analysis/counted_words.h"
#include "analysis/dates.h"
#include "analysis/early_passes.h"
#include "analysis/later_passes.h"
#include "analysis/numbers.h"
#include "analysis/titles.h"

namespace engine {

namespace {

// Order matters: each pass sees the chain as the ones before it left it.
constexpr AnalysisPass kPasses[kAnalysisPassCount] = {
    {"StripOneWordQuotes", StripOneWordQuotes},
    {"JoinUnknownTokenRuns", nullptr},
    {"MarchAsMonth", MarchAsMonth},
    {"TillUntilRule", TillUntilRule},
    {"HyphenAndOfGroups", nullptr},
    {"DayOrdinalBeforeMonth", DayOrdinalBeforeMonth},
    {"MonthDayOrder", MonthDayOrder},
    {"MonthDayOrdinalOrder", MonthDayOrdinalOrder},
    {"MarkNumberTokens", MarkNumberTokens},
    {"RetagPossessiveAsNoun", RetagPossessiveAsNoun},
    {"ApplyVerbRules", nullptr},
    {"LargeNumberPhrases", LargeNumberPhrases},
    {"MultiSenseMayRule", nullptr},
    {"VerbPrepositionChainRule", VerbPrepositionChainRule},
    {"MarkNamesAndTitles", MarkNamesAndTitles},
    {"NumberPhraseReadings", NumberPhraseReadings},
    {"TheEntryArticle", TheEntryArticle},
    {"PmAsPrimeMinister", PmAsPrimeMinister},
    {"ReadingAfterPronoun", nullptr},
};

}  // namespace

const AnalysisPass* AnalysisPasses() { return kPasses; }

}  // namespace engine
