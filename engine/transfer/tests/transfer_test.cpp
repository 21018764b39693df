// The transfer sequencer: which passes run, in which order, and the
// sentence-start rule; generation's preparation slots likewise.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "generate/generate.h"
#include "instance/engine_context.h"
#include "sornvamber.h"
#include "tokenise/tests/hand_chain.h"
#include "transfer/adverb_placement.h"
#include "transfer/clause_order.h"
#include "transfer/local_reordering.h"
#include "transfer/passive_verbs.h"
#include "transfer/verb_phrases.h"
#include "transfer/runs.h"
#include "transfer/sense_passes.h"
#include "transfer/transfer.h"
#include "transfer/word_rules.h"

using enginetest::HandChain;

namespace {

// Replaces the functions of the real pass tables with spies that append their slot number to this
// shared vector, so that a test can compare the recorded sequence with an expected list. Names and
// conditions are still copied from the real tables, so the sequencer decides by the true
// conditions while no pass touches the chain. The vector must be emptied before each run: RunSpies
// does so, and tests that call a sequencer directly clear it themselves. One test leaves the spies
// aside and compares the real transfer table slot by slot.
std::vector<int> calls;

template <int I>
void Spy(engine::EngineContext&) {
    // The integer sequence counts from 0 while the expected lists count slots from 1, so table
    // entry 0 records 1.
    calls.push_back(I + 1);
}

template <int... I>
std::array<engine::TransferPass, engine::kTransferPassCount> TransferSpies(std::integer_sequence<int, I...>) {
    const engine::TransferPass* d = engine::TransferPasses();
    // The pack expands to one entry per slot, each with its own instantiation of Spy; only the
    // function differs from the real entry.
    return {{{d[I].name, Spy<I>, d[I].condition}...}};
}

template <int... I>
std::array<engine::GenerationPass, engine::kGenerationPassCount> GenerationSpies(std::integer_sequence<int, I...>) {
    const engine::GenerationPass* d = engine::GenerationPasses();
    return {{{d[I].name, Spy<I>, d[I].onlyInParagraph}...}};
}

const auto kTransferSpies = TransferSpies(std::make_integer_sequence<int, engine::kTransferPassCount>());
// The steps hold a bare pointer into kTransferSpies, so that array must be defined above and live
// as long as they do.
const engine::TransferSteps kSpySteps = {kTransferSpies.data(), engine::kTransferPassCount};

// Slots in left_out are numbered from 1, and the result is ascending: AllBut({3, 4}, 5) gives 1,
// 2, 5. Comparing with it therefore checks the order of the calls as well as which were made.
std::vector<int> AllBut(std::vector<int> left_out, int count) {
    std::vector<int> steps;
    for (int i = 1; i <= count; ++i)
        if (std::find(left_out.begin(), left_out.end(), i) == left_out.end()) steps.push_back(i);
    return steps;
}

std::vector<int> RunSpies(engine::EngineContext& c) {
    calls.clear();
    // Expects the sequencer to accept the sentence, so a chain it refuses needs a direct call
    // instead.
    EXPECT_TRUE(engine::RunTransferPassesWith(c, kSpySteps));
    return calls;
}

TEST(TransferSequencer, TheTableRunsThePassesInTheirSlots) {
    using C = engine::TransferCondition;
    const struct {
        int step;
        void (*run)(engine::EngineContext&);
        C condition;
    } slots[] = {
        {1, engine::MarkSubjectBeforeIsTo, C::TopLevelOnly},
        {2, engine::ApplyWordRules, C::Always},
        {3, engine::ResolvePhrasalVerbs, C::StandsDown},
        {4, engine::ChooseVerbTransitivity, C::StandsDown},
        {5, engine::FixCommaAndClassEOrder, C::Always},
        {6, engine::FrontNegationNo, C::Always},
        {7, engine::DropPronounBeforeThat, C::Always},
        {8, engine::MarkInitialNounGroup, C::InitialNounGroup},
        {9, engine::OrderAdjectivePairs, C::Always},
        {10, engine::ChooseVerbSenseByFollower, C::Always},
        {11, engine::MoveAdjective38BeforeNoun, C::Always},
        {12, engine::ReorderAdjectiveGroups, C::Always},
        {13, engine::ChooseModifierSense, C::StandsDown},
        {14, engine::ChooseVerbSenseByObject, C::StandsDown},
        {15, engine::MoveAdjectiveFBeforePronoun, C::Always},
        {16, engine::ChooseClassDSense, C::Always},
        {17, engine::MarkCoordinationRuns, C::Always},
        {18, engine::InsertTheBeforeAdjectiveG, C::Always},
        {19, engine::KeepNamePremodifiers, C::Always},
        {20, engine::SelectAdverbSecondForm, C::Always},
        {21, engine::MarkNamePremodifiers, C::Always},
        {22, engine::MoveAdverbAfterVerb, C::Always},
        {23, engine::SetAdjectiveAgreementTargets, C::Always},
        {24, engine::DetachNameAndCompoundRuns, C::Always},
        {25, engine::ApplyHSenses, C::Always},
        {26, engine::ChooseStateSense, C::Always},
        {27, engine::ChoosePrepositionBeforeNumber, C::Always},
        {28, engine::DetachModifierRuns, C::Always},
        {29, engine::AttachAdverbRuns, C::Always},
        {30, engine::AttachPossessivePronouns, C::Always},
        {31, engine::NoteClauseVerbFeature, C::Always},
        {32, engine::MarkPassiveVerbs, C::Always},
        {33, engine::RewriteVerbPhrases, C::Always},
        {34, engine::FrontVerbs, C::Always},
        {35, engine::MarkPrepositionalChains, C::Always},
        {36, engine::MoveVerbAfterAuxiliary, C::Always},
    };
    // A pass added to the table without a row here stops the build, so no slot can go unchecked.
    static_assert(std::size(slots) == engine::kTransferPassCount);
    const engine::TransferPass* table = engine::TransferPasses();
    for (const auto& slot : slots) {
        // Steps count from 1 and the table from 0; step 36 is table[35].
        EXPECT_EQ(table[slot.step - 1].run, slot.run) << slot.step;
        EXPECT_EQ(table[slot.step - 1].condition, slot.condition) << slot.step;
    }
    EXPECT_EQ(engine::DefaultTransferSteps().passes, table);
}

TEST(TransferSequencer, PassesRunInOrderUnderTheirConditions) {
    HandChain h;
    h.Word("boy", '1', '1', enginetest::kNoun);
    h.c->inParagraph = 1;
    EXPECT_EQ(RunSpies(*h.c), AllBut({}, 36));
    // Alternatives asked for: the phrasal-verb and sense passes stand down.
    h.c->options = TD_PARA_ALTERNATIVES;
    // These four are the slots whose condition in the table is StandsDown. The option is reset
    // afterwards so that the next cases see only their own change.
    EXPECT_EQ(RunSpies(*h.c), AllBut({3, 4, 13, 14}, 36));
    h.c->options = 0;
    // Outside TD_Para the initial noun group is not marked.
    h.c->inParagraph = 0;
    EXPECT_EQ(RunSpies(*h.c), AllBut({8}, 36));
    // A nested chain: no step 1, and step 8 only during a gap translation in TD_Para.
    h.c->inParagraph = 1;
    h.c->sentenceHead = 2;  // the end record stands in as a head here
    EXPECT_EQ(RunSpies(*h.c), AllBut({1, 8}, 36));
    h.c->gapMode = 255;
    // Only gapMode differs from the run before, so this shows that it alone brings slot 8 back in
    // a nested chain. Slot 1 stays out, being TopLevelOnly.
    EXPECT_EQ(RunSpies(*h.c), AllBut({1}, 36));
    h.c->inParagraph = 0;
    // gapMode is still 255 here: without inParagraph it is not enough for slot 8.
    EXPECT_EQ(RunSpies(*h.c), AllBut({1, 8}, 36));
}

TEST(TransferSequencer, NoSentenceRunsNoPassAndLeavesNothingToGenerate) {
    HandChain h;
    h.Word("boy", '1', '1', enginetest::kNoun);
    // The two values just outside the record indices, which run from 0 to kWordRecordCount - 1.
    for (int head : {-1, engine::kWordRecordCount}) {
        h.c->sentenceHead = head;
        calls.clear();
        // RunSpies would fail here because it expects true, hence the direct call and the clear
        // before it.
        EXPECT_FALSE(engine::RunTransferPassesWith(*h.c, kSpySteps)) << head;
        EXPECT_TRUE(calls.empty()) << head;
    }
}

// The sense passes leave the words a preference file names to it, and run
// for every other word.
TEST(TransferSequencer, APreferenceFileLeavesTheSensePassesRunning) {
    enginetest::CompiledChain h("generation");
    // The file holds only the section heading and names no word. It is written before the sentence
    // is set up, and inParagraph is on so that slot 8 is expected too.
    h.folder().Write("tpref.tlb", {'[', 'W', 'O', 'R', 'D', 'S', ']', '\n'});
    h.Sentence({"boy"});
    h.c->inParagraph = 1;
    EXPECT_EQ(RunSpies(*h.c), AllBut({}, 36));
}

TEST(TransferSequencer, SentenceStartIsClearedUnlessTheSentenceOpensWithAVerb) {
    // head is the record the chain starts from and kept is the value expected of sentenceStart,
    // which is 1 before each run. The quote rows come in a pair: a leading quote is passed over,
    // and the word after it decides. A nested chain and an empty one leave the mark as it was.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, char>> words;  // source, class
        int head;
        int kept;
    } cases[] = {
        {"noun first", {{"boy", '1'}, {"reads", '2'}}, 0, 0},
        {"verb first", {{"reads", '2'}, {"boy", '1'}}, 0, 1},
        {"quote and verb", {{"\"", '-'}, {"reads", '2'}}, 0, 1},
        {"quote and noun", {{"\"", '-'}, {"boy", '1'}}, 0, 0},
        {"nested chain", {{"boy", '1'}}, 2, 1},
        {"no words", {}, 0, 1},
    };
    for (const Case& k : cases) {
        HandChain h;
        for (const auto& [source, cls] : k.words) h.Word(source, cls, '1', enginetest::kNoun);
        h.c->sentenceHead = k.head;
        h.c->sentenceStart = 1;
        // With spies in the slots, a change to sentenceStart can only come from the sequencer
        // itself.
        RunSpies(*h.c);
        EXPECT_EQ(h.c->sentenceStart, k.kept) << k.what;
    }
}

TEST(GenerationSlots, PreparationPassesRunInOrderAndPreferredSensesOnlyInParagraph) {
    const engine::GenerationPass* d = engine::GenerationPasses();
    // Index 20 is slot 21, the one left out of the last expected list below. Checking its name
    // ties that number to the pass, so a shift in the table shows up here.
    EXPECT_STREQ(d[20].name, "ApplyPreferredSenses");
    EXPECT_TRUE(d[20].onlyInParagraph);
    const auto spies = GenerationSpies(std::make_integer_sequence<int, engine::kGenerationPassCount>());
    const engine::GenerationSteps steps = {spies.data(), engine::kGenerationPassCount};
    HandChain h;
    std::vector<char> buffer(200, '\0');
    // The work area starts ten bytes into the buffer, and its capacity of 100 ends well within the
    // 200 bytes.
    h.c->workBuffer = buffer.data() + 10;
    h.c->outCursor = h.c->workBuffer + 1;
    h.c->outCapacity = 100;
    h.c->inParagraph = 1;
    calls.clear();
    // The spies write no text; the call is expected to return the context's output cursor.
    EXPECT_EQ(engine::GenerateArabicWith(*h.c, 0, steps), h.c->outCursor);
    EXPECT_EQ(calls, AllBut({}, 22));
    h.c->inParagraph = 0;
    // The sequencer is called directly, so the 22 calls of the first run must be removed or they
    // would precede these.
    calls.clear();
    engine::GenerateArabicWith(*h.c, 0, steps);
    EXPECT_EQ(calls, AllBut({21}, 22));
}

}  // namespace
