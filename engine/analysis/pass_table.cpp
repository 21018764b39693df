/*
 * Holds the ordered table of analysis passes, each a name paired with a function, and hands out a
 * pointer to its first entry. A pass receives nothing but the EngineContext, so what one pass
 * leaves for the next has to live there. The array takes its size from kAnalysisPassCount: an
 * entry too many stops the build, while one too few leaves a null function pointer at the end.
 */
#include "analysis/pass_table.h"

#include "analysis/after_pronoun.h"
#include "analysis/counted_words.h"
#include "analysis/dates.h"
#include "analysis/early_passes.h"
#include "analysis/later_passes.h"
#include "analysis/multi_sense_may.h"
#include "analysis/numbers.h"
#include "analysis/participle_rules.h"
#include "analysis/titles.h"
#include "analysis/token_runs.h"

namespace engine {

namespace {

// Order matters: each pass sees the chain as the ones before it left it.
constexpr AnalysisPass kPasses[kAnalysisPassCount] = {
    {"StripOneWordQuotes", StripOneWordQuotes},
    {"JoinUnknownTokenRuns", JoinUnknownTokenRuns},
    {"MarchAsMonth", MarchAsMonth},
    {"TillUntilRule", TillUntilRule},
    {"HyphenAndOfGroups", HyphenAndOfGroups},
    {"DayOrdinalBeforeMonth", DayOrdinalBeforeMonth},
    {"MonthDayOrder", MonthDayOrder},
    {"MonthDayOrdinalOrder", MonthDayOrdinalOrder},
    {"MarkNumberTokens", MarkNumberTokens},
    {"RetagPossessiveAsNoun", RetagPossessiveAsNoun},
    {"ApplyVerbRules", ApplyVerbRules},
    {"LargeNumberPhrases", LargeNumberPhrases},
    {"MultiSenseMayRule", MultiSenseMayRule},
    {"VerbPrepositionChainRule", VerbPrepositionChainRule},
    {"MarkNamesAndTitles", MarkNamesAndTitles},
    {"NumberPhraseReadings", NumberPhraseReadings},
    {"TheEntryArticle", TheEntryArticle},
    {"PmAsPrimeMinister", PmAsPrimeMinister},
    {"ReadingAfterPronoun", ReadingAfterPronoun},
};

}  // namespace

// The pointer carries no length, so a caller bounds its walk with kAnalysisPassCount.
const AnalysisPass* AnalysisPasses() { return kPasses; }

}  // namespace engine
