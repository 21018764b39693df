#include "generate/generate.h"

#include "generate/noun_phrase_order.h"
#include "generate/number_groups.h"
#include "generate/output_loop.h"
#include "generate/output_text.h"
#include "generate/side_runs.h"
#include "instance/engine_context.h"
#include "lexicon/senses.h"
#include "platform/handles.h"

namespace engine {

namespace {

void PreferredSensesOfEveryWord(EngineContext& c) { ApplyPreferredSenses(c, 0, 0); }

// Order matters: each pass sees the chain as the ones before it left it.
constexpr GenerationPass kPasses[kGenerationPassCount] = {
    {"MarkCopulaAgreement", nullptr, false},
    {"MarkPossessedNounGroups", nullptr, false},
    {"FormNumberGroups", FormNumberGroups, false},
    {"SetAsideAdjectives", SetAsideAdjectives, false},
    {"ReverseNounCompounds", ReverseNounCompounds, false},
    {"MoveModifierRuns", MoveModifierRuns, false},
    {"SpliceSideRunsFirst", SpliceSideRunsFirst, false},
    {"PlaceAdjectivesAfterNoun", PlaceAdjectivesAfterNoun, false},
    {"SpliceSideRunsSecond", SpliceSideRunsSecond, false},
    {"MarkAdjectivePairs", nullptr, false},
    {"PlaceAboutBeforeAdjective", PlaceAboutBeforeAdjective, false},
    {"MarkFeminineAndPredicates", nullptr, false},
    {"MoveAdjectiveFBeforeNoun", MoveAdjectiveFBeforeNoun, false},
    {"MarkSentenceImperative", nullptr, false},
    {"OrderOfPhrases", nullptr, false},
    {"OutOfBeforeNumber", OutOfBeforeNumber, false},
    {"MarkDefiniteness", nullptr, false},
    {"MarkAdjectivesAfterKind7", nullptr, false},
    {"MarkSubjectRuns", nullptr, false},
    {"ChooseThemeSenses", nullptr, false},
    {"ApplyPreferredSenses", PreferredSensesOfEveryWord, true},
    {"MarkSentenceInitialAgreement", nullptr, false},
};

constexpr GenerationSteps kSteps = {kPasses, kGenerationPassCount};

// The three work blocks of one call, released on every return.
class WorkBlocks {
  public:
    WorkBlocks() {
        for (int i = 0; i < 3; ++i) {
            handle_[i] = plat::BlockAlloc(kWorkBlockSize);
            data_[i] = handle_[i] ? static_cast<char*>(plat::BlockLock(handle_[i])) : nullptr;
        }
    }
    ~WorkBlocks() {
        for (plat::Handle h : handle_)
            if (h) plat::BlockFree(h);
    }
    WorkBlocks(const WorkBlocks&) = delete;
    WorkBlocks& operator=(const WorkBlocks&) = delete;
    bool ok() const { return data_[0] && data_[1] && data_[2]; }
    char* operator[](int i) const { return data_[i]; }

  private:
    plat::Handle handle_[3] = {};
    char* data_[3] = {};
};

}  // namespace

const GenerationPass* GenerationPasses() { return kPasses; }
const GenerationSteps& DefaultGenerationSteps() { return kSteps; }

char* GenerateArabic(EngineContext& c, int mode, int) { return GenerateArabicWith(c, mode, kSteps); }

char* GenerateArabicWith(EngineContext& c, int mode, const GenerationSteps& steps) {
    if (c.outCursor == nullptr || !IsRecordIndex(c.sentenceHead)) return nullptr;
    WorkBlocks blocks;
    if (!blocks.ok()) return nullptr;
    c.nounCase = 0;
    for (int i = 0; i < steps.passCount; ++i) {
        const GenerationPass& p = steps.passes[i];
        if (p.run == nullptr || (p.onlyInParagraph && !c.inParagraph)) continue;
        p.run(c);
    }
    OutputLoop loop(c, mode, blocks[0], blocks[1], blocks[2]);
    return loop.Run();
}

}  // namespace engine
