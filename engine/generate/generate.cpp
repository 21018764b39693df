/*
 * Turns one transferred sentence into Arabic text in two stages: a table of preparation passes
 * reworks the word chain held in the context, then an output loop writes from it. The passes
 * return nothing, so whatever one leaves for the next, or for the loop, travels through the shared
 * context. A caller may supply its own table in place of the fixed one; both entry points run the
 * same code.
 */
#include "generate/generate.h"

#include "generate/agreement_marks.h"
#include "generate/definiteness.h"
#include "generate/imperative.h"
#include "generate/noun_phrase_order.h"
#include "generate/number_groups.h"
#include "generate/output_loop.h"
#include "generate/output_text.h"
#include "generate/side_runs.h"
#include "generate/theme_senses.h"
#include "instance/engine_context.h"
#include "lexicon/senses.h"
#include "transfer/referents.h"

namespace engine {

namespace {

// Fits the three-argument call to the one-argument signature that a table slot requires.
void PreferredSensesOfEveryWord(EngineContext& c) { ApplyPreferredSenses(c, 0, 0); }

// Order matters: each pass sees the chain as the ones before it left it.
constexpr GenerationPass kPasses[kGenerationPassCount] = {
    {"MarkCopulaAgreement", MarkCopulaAgreement, false},
    {"MarkPossessedNounGroups", MarkPossessedNounGroups, false},
    {"FormNumberGroups", FormNumberGroups, false},
    {"SetAsideAdjectives", SetAsideAdjectives, false},
    {"ReverseNounCompounds", ReverseNounCompounds, false},
    {"MoveModifierRuns", MoveModifierRuns, false},
    {"SpliceSideRunsFirst", SpliceSideRunsFirst, false},
    {"PlaceAdjectivesAfterNoun", PlaceAdjectivesAfterNoun, false},
    {"SpliceSideRunsSecond", SpliceSideRunsSecond, false},
    {"MarkAdjectivePairs", MarkAdjectivePairs, false},
    {"PlaceAboutBeforeAdjective", PlaceAboutBeforeAdjective, false},
    {"MarkFeminineAndPredicates", MarkFeminineAndPredicates, false},
    {"MoveAdjectiveFBeforeNoun", MoveAdjectiveFBeforeNoun, false},
    {"MarkSentenceImperative", MarkSentenceImperative, false},
    {"MarkOfPhrases", MarkOfPhrases, false},
    {"OutOfBeforeNumber", OutOfBeforeNumber, false},
    {"MarkDefiniteness", MarkDefiniteness, false},
    {"MarkAdjectivesAfterKind7", MarkAdjectivesAfterKind7, false},
    {"MarkSubjectRuns", MarkSubjectRuns, false},
    {"ChooseThemeSenses", ChooseThemeSenses, false},
    {"ApplyPreferredSenses", PreferredSensesOfEveryWord, true},
    {"MarkSentenceInitialAgreement", MarkSentenceInitialAgreement, false},
};

// Points into static storage, so the references and pointers handed out below stay valid for the
// whole run.
constexpr GenerationSteps kSteps = {kPasses, kGenerationPassCount};

}  // namespace

const GenerationPass* GenerationPasses() { return kPasses; }
const GenerationSteps& DefaultGenerationSteps() { return kSteps; }

char* GenerateArabic(EngineContext& c, int mode, int) { return GenerateArabicWith(c, mode, kSteps); }

// passCount must not exceed the length of the passes array, since the loop indexes it unchecked; a
// count of 0 goes straight to output.
char* GenerateArabicWith(EngineContext& c, int mode, const GenerationSteps& steps) {
    // Leaves before any pass has altered the chain, so a null result can also mean that nothing
    // was started.
    if (c.outCursor == nullptr || !IsRecordIndex(c.sentenceHead)) return nullptr;
    // Three work blocks on the stack, zeroed as a fresh block is: a heap
    // block and its handle for every sentence cost more than short sentences.
    char blocks[3][kWorkBlockSize] = {};
    // Reset ahead of the passes so that no value carries over from an earlier sentence.
    c.nounCase = 0;
    for (int i = 0; i < steps.passCount; ++i) {
        const GenerationPass& p = steps.passes[i];
        // With inParagraph unset, the fixed table runs 21 of its 22 passes, leaving out
        // ApplyPreferredSenses.
        if (p.run == nullptr || (p.onlyInParagraph && !c.inParagraph)) continue;
        p.run(c);
    }
    OutputLoop loop(c, mode, blocks[0], blocks[1], blocks[2]);
    char* arabic = loop.Run();
    // Reached even when the loop returned null.
    RememberReferents(c);
    return arabic;
}

}  // namespace engine
