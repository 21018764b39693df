#include "transfer/transfer.h"

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "sornvamber.h"
#include "transfer/adverb_placement.h"
#include "transfer/clause_order.h"
#include "transfer/command_openings.h"
#include "transfer/local_reordering.h"
#include "transfer/passive_verbs.h"
#include "transfer/verb_phrases.h"
#include "transfer/runs.h"
#include "transfer/sense_passes.h"
#include "transfer/word_rules.h"

namespace engine {

namespace {

using C = TransferCondition;

// Order matters: each pass sees the chain as the ones before it left it.
constexpr TransferPass kPasses[kTransferPassCount] = {
    {"MarkSubjectBeforeIsTo", MarkSubjectBeforeIsTo, C::TopLevelOnly},
    {"ApplyWordRules", ApplyWordRules, C::Always},
    {"ResolvePhrasalVerbs", ResolvePhrasalVerbs, C::StandsDown},
    {"ChooseVerbTransitivity", ChooseVerbTransitivity, C::StandsDown},
    {"FixCommaAndClassEOrder", FixCommaAndClassEOrder, C::Always},
    {"FrontNegationNo", FrontNegationNo, C::Always},
    {"DropPronounBeforeThat", DropPronounBeforeThat, C::Always},
    {"MarkInitialNounGroup", MarkInitialNounGroup, C::InitialNounGroup},
    {"OrderAdjectivePairs", OrderAdjectivePairs, C::Always},
    {"ChooseVerbSenseByFollower", ChooseVerbSenseByFollower, C::Always},
    {"MoveAdjective38BeforeNoun", MoveAdjective38BeforeNoun, C::Always},
    {"ReorderAdjectiveGroups", ReorderAdjectiveGroups, C::Always},
    {"ChooseModifierSense", ChooseModifierSense, C::StandsDown},
    {"ChooseVerbSenseByObject", ChooseVerbSenseByObject, C::StandsDown},
    {"MoveAdjectiveFBeforePronoun", MoveAdjectiveFBeforePronoun, C::Always},
    {"ChooseClassDSense", ChooseClassDSense, C::Always},
    {"MarkCoordinationRuns", MarkCoordinationRuns, C::Always},
    {"InsertTheBeforeAdjectiveG", InsertTheBeforeAdjectiveG, C::Always},
    {"KeepNamePremodifiers", KeepNamePremodifiers, C::Always},
    {"SelectAdverbSecondForm", SelectAdverbSecondForm, C::Always},
    {"MarkNamePremodifiers", MarkNamePremodifiers, C::Always},
    {"MoveAdverbAfterVerb", MoveAdverbAfterVerb, C::Always},
    {"SetAdjectiveAgreementTargets", SetAdjectiveAgreementTargets, C::Always},
    {"DetachNameAndCompoundRuns", DetachNameAndCompoundRuns, C::Always},
    {"ApplyHSenses", ApplyHSenses, C::Always},
    {"ChooseStateSense", ChooseStateSense, C::Always},
    {"ChoosePrepositionBeforeNumber", ChoosePrepositionBeforeNumber, C::Always},
    {"DetachModifierRuns", DetachModifierRuns, C::Always},
    {"AttachAdverbRuns", AttachAdverbRuns, C::Always},
    {"AttachPossessivePronouns", AttachPossessivePronouns, C::Always},
    {"NoteClauseVerbFeature", NoteClauseVerbFeature, C::Always},
    {"MarkPassiveVerbs", MarkPassiveVerbs, C::Always},
    {"RewriteVerbPhrases", RewriteVerbPhrases, C::Always},
    {"FrontVerbs", FrontVerbs, C::Always},
    {"MarkPrepositionalChains", MarkPrepositionalChains, C::Always},
    {"MoveVerbAfterAuxiliary", MoveVerbAfterAuxiliary, C::Always},
};

constexpr TransferSteps kSteps = {kPasses, kTransferPassCount};

char ClassOf(const WordRecord& w) { return w.code ? w.code[0] : '\0'; }

bool IsEnd(const WordRecord& w) { return w.next == -1; }

// A sentence of TD_Para that opens with a word other than a verb (or a quote
// before one) does not start with the verb-first pattern, unless the words
// before its verb lead up to a command ("Then click OK.", "If it fails,
// restart it."): that verb is marked, and the imperative is examined from it.
void ClearSentenceStartUnlessVerbFirst(EngineContext& c) {
    if (c.sentenceHead != 0) return;
    const int command = FindCommandVerb(c);
    const int first = c.words[0].next;
    if (!IsRecordIndex(first) || IsEnd(c.words[first])) return;
    if (command != 0) {
        MarkCommandCopula(c, command);
        if (command != first) c.words[command].flags4 |= WF4_COMMAND;
        // A negated command is the jussive its "do not" asks for, not an imperative.
        if (ClassOf(c.words[command]) == '2') {
            c.sentenceStart = 1;
            return;
        }
        // The steps after it are imperatives, examined from the first of them.
        for (int r = c.words[command].next; IsRecordIndex(r) && !IsEnd(c.words[r]); r = c.words[r].next)
            if (c.words[r].flags4 & WF4_COMMAND) {
                c.sentenceStart = 1;
                return;
            }
    }
    if (ClassOf(c.words[first]) == '2') return;
    const WordRecord& w = c.words[first];
    if (w.sourceText && w.sourceText[0] == '"' && IsRecordIndex(w.next) && !IsEnd(c.words[w.next]) &&
        ClassOf(c.words[w.next]) == '2')
        return;
    c.sentenceStart = 0;
}

bool Runs(const EngineContext& c, TransferCondition condition, bool standDown) {
    switch (condition) {
    case C::TopLevelOnly:
        return c.sentenceHead == 0;
    case C::InitialNounGroup:
        return c.inParagraph != 0 && (c.sentenceHead == 0 || c.gapMode != 0);
    case C::StandsDown:
        return !standDown;
    case C::Always:
        break;
    }
    return true;
}

}  // namespace

const TransferPass* TransferPasses() { return kPasses; }
const TransferSteps& DefaultTransferSteps() { return kSteps; }

bool RunTransferPasses(EngineContext& c) { return RunTransferPassesWith(c, kSteps); }

bool RunTransferPassesWith(EngineContext& c, const TransferSteps& steps) {
    if (!IsRecordIndex(c.sentenceHead)) return false;
    ClearSentenceStartUnlessVerbFirst(c);
    // With a preference file the sense passes run and leave the words it names alone.
    const bool standDown = (c.options & TD_PARA_ALTERNATIVES) != 0;
    for (int i = 0; i < steps.passCount; ++i) {
        const TransferPass& p = steps.passes[i];
        if (p.run != nullptr && Runs(c, p.condition, standDown)) p.run(c);
    }
    return true;
}

}  // namespace engine
