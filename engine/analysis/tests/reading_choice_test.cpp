// The reading choice core on sentences from the real tokeniser: one row per
// rule that decides, the answer named by the reading it is (N, J, V), and the
// reading a later group kept where a rule settles it on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/analyse.h"
#include "analysis/pass_table.h"
#include "analysis/reading_choice.h"
#include "analysis/tests/live_chain.h"
#include "lexicon/codes.h"

using namespace engine;
using namespace enginetest;

namespace {

// The answer as the reading it names.
std::string Named(int r, const GroupReadings& g) {
    if (r == 0) return "0";
    if (r == -1) return "-1";
    if (r == g.noun) return "N";
    if (r == g.adjective) return "J";
    if (r == g.verb) return "V";
    return "record " + std::to_string(r);
}

// ChooseNounOrOtherReading on the group of `word` as the clause loop calls it.
std::string Choose(EngineContext& c, const char* word) {
    const GroupReadings g = FindGroup(c, word);
    return Named(ChooseNounOrOtherReading(c, g.last, g.noun, g.adjective, g.first, g.verb), g);
}

struct Row {
    const char* sentence;
    const char* group;
    const char* nextChunkCode;  // put in by hand; nullptr for none
    const char* expected;
    const char* laterWord = nullptr;  // a later group and the class it keeps; nullptr when none is settled
    char laterClass = 0;
    const char* asDictionaryWord = nullptr;  // a class-'9' word written over its token
};

void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.sentence << "\" at " << row.group; }

class ReadingChoice : public ::testing::TestWithParam<Row> {};

TEST_P(ReadingChoice, Decides) {
    const Row& row = GetParam();
    LiveChain chain("choice");
    chain.Run(row.sentence, [&](EngineContext& c) {
        if (row.asDictionaryWord) AsDictionaryWord(c, row.asDictionaryWord);
        if (row.nextChunkCode) c.nextChunkCode = row.nextChunkCode;
        EXPECT_EQ(Choose(c, row.group), row.expected) << row.sentence;
        if (row.laterWord) {
            EXPECT_EQ(KeptClass(c, row.laterWord), row.laterClass) << row.sentence;
        }
        EXPECT_TRUE(WellLinked(c)) << row.sentence;
        c.nextChunkCode = nullptr;
    });
}

const Row kRows[] = {
    // Ending its chunk: the backward walk meets the group at once (H2).
    {"the light", "light", nullptr, "N"},
    {"the light", "light", "52", "N"},
    {"very light", "light", nullptr, "J"},
    // D3 fails after a noun, C1 stops at the noun, C2 reads nextChunkCode.
    {"boy light zork tree red", "light", nullptr, "N"},
    {"boy light zork tree red", "light", "52", "J"},
    // P4: a quantifier before a noun/verb group.
    {"many work", "work", nullptr, "V"},
    {"few work", "work", nullptr, "V"},
    {"Many work", "work", nullptr, "V"},
    {"the work", "work", nullptr, "N"},
    // P4: a "26" verb after a "57" preposition, by the next word's first four letters.
    {"into hope That", "hope", nullptr, "V"},
    {"into hope thatch", "hope", nullptr, "V"},
    {"into hope boy", "hope", nullptr, "N"},
    // D1: comma, adjective, preposition 5/6; else the scan goes on after the comma.
    {"the light , red and tree", "light", nullptr, "J"},
    {"the light , red tree", "light", nullptr, "J"},
    {"the light , red", "light", nullptr, "N"},
    // G2 and H1/H2: "of" after the group.
    {"the light swimming cold of tree", "light", nullptr, "J", "cold", '1'},
    {"very light of tree", "light", nullptr, "J"},
    {"the light of tree", "light", nullptr, "N"},
    // G7 passes "and", then N2 (prevClass '5').
    {"light and boy", "light", nullptr, "N"},
    // E1 and A1.
    {"the light three", "light", nullptr, "J"},
    {"boy light three", "light", nullptr, "N"},
    {"the light very", "light", nullptr, "N"},
    // N3: a plain noun after the group.
    {"the light tree", "light", nullptr, "J"},
    // K1 and K3: a class-'9' word, before and after a passed group.
    {"the light is", "light", nullptr, "N", nullptr, 0, "is"},
    {"the light swimming cold is", "light", nullptr, "N", "cold", '1', "is"},
    // A noun/verb group followed by "no" is a verb, and the group before it the
    // noun; another class-'9' word after it gives the adjective and leaves it open.
    {"light work no", "light", nullptr, "N", "work", '2', "no"},
    {"light work not", "light", nullptr, "J", "work", '?', "not"},
    // After a quantifier, a following noun/verb group with an adverb and a noun
    // after it makes the group before it the adjective.
    {"many light dream quickly boy", "light", nullptr, "J"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ReadingChoice, ::testing::ValuesIn(kRows));

TEST(ReadingChoiceCore, NeitherNounNorRivalAnswersZeroAndLeavesTheChain) {
    LiveChain chain("choice");
    chain.Run("the light tree", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "light");
        std::vector<int> links;
        for (const WordRecord& w : c.words) links.push_back(w.next);
        EXPECT_EQ(ChooseNounOrOtherReading(c, g.last, 0, 0, g.first, g.verb), 0);
        for (int r = 0; r < kWordRecordCount; ++r) EXPECT_EQ(c.words[r].next, links[r]);
        EXPECT_EQ(KeptClass(c, "light"), '?');
    });
}

TEST(ReadingChoiceCore, QuantifierWordsAreWholeHeadwords) {
    LiveChain chain("choice");
    chain.Run("many work", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "work");
        const int many = FindGroup(c, "many").first;
        EXPECT_EQ(QuantifierFavoursVerb(c, many, many, g.noun, g.verb), 1);
        // "a lot" as one headword, as the multi-word entry writes it.
        ASSERT_NE(ChainInsertWord(c, many, "a lot", 0, 0), 0);
        EXPECT_EQ(QuantifierFavoursVerb(c, many, many, g.noun, g.verb), 1);
        ASSERT_NE(ChainInsertWord(c, many, "big", 0, 0), 0);
        EXPECT_EQ(QuantifierFavoursVerb(c, many, many, g.noun, g.verb), 0);
    });
}

TEST(ReadingChoiceCore, SoManyMatchesTheQuantifierNounVerbRule) {
    LiveChain chain("choice");
    for (const char* quantifier : {"many", "so many", "big"}) {
        chain.Run("many light dream quickly boy", [&](EngineContext& c) {
            const int many = FindGroup(c, "many").first;
            ASSERT_NE(ChainInsertWord(c, many, quantifier, 0, 0), 0);
            const GroupReadings light = FindGroup(c, "light");
            const GroupReadings dream = FindGroup(c, "dream");
            EXPECT_EQ(QuantifierNounVerbRule(c, light.first, light.last, dream.noun, dream.verb, dream.adjective,
                                             dream.first, dream.last, light.noun),
                      std::string(quantifier) != "big" ? 1 : 0)
                << quantifier;
        });
    }
}

TEST(ReadingChoiceCore, AFollowingVerbOfForm4TakesItsSenseOfFeature5Four) {
    LiveChain chain("choice");
    chain.Run("the light run boy", [](EngineContext& c) {
        const GroupReadings run = FindGroup(c, "run");
        EXPECT_EQ(FeatureChar(c.words[run.verb].features, 5), '1');
        EXPECT_EQ(Choose(c, "light"), "N");
        EXPECT_EQ(FeatureChar(c.words[run.verb].features, 5), '4');
    });
}

// The clause loop keeps what the core chose.
char* KeepChain(EngineContext&, int) { return nullptr; }

TEST(ReadingChoiceCore, TheClauseLoopKeepsTheChosenReadings) {
    struct Case {
        const char* sentence;
        const char* word;
        char kept;
        const char* dictionaryWord;
    };
    const Case cases[] = {
        {"the light three", "light", '3', nullptr},
        {"boy light three", "light", '1', nullptr},
        {"light work no", "work", '2', "no"},
    };
    for (const Case& k : cases) {
        LiveChain chain("choice");
        chain.Run(k.sentence, [&](EngineContext& c) {
            if (k.dictionaryWord) AsDictionaryWord(c, k.dictionaryWord);
            const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
            KeepChain(c, AnalyseSentenceWith(c, kAnalyseEndOfText, steps));
            EXPECT_EQ(KeptClass(c, k.word), k.kept) << k.sentence;
            EXPECT_TRUE(WellLinked(c)) << k.sentence;
        });
    }
}

TEST(ReadingChoiceCore, RandomSentencesEndWellLinked) {
    const std::vector<std::string> words = {"the", "light", "cold", "work",  "hope", "run",   "dream", "of",
                                            "and", "or",    "very", "three", "many", ",",     "boy",   "tree",
                                            "red", "big",   "into", "that",  "quickly", "swimming", "zork"};
    std::mt19937 random(27);
    LiveChain chain("choice");
    chain.t.c->analyseHook = [](EngineContext& c, int mode) -> char* {
        const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
        KeepChain(c, AnalyseSentenceWith(c, mode, steps));
        EXPECT_TRUE(WellLinked(c));
        return RecordChunk(c, mode);
    };
    for (int n = 0; n < 200; ++n) {
        std::string sentence;
        const int length = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) sentence += (i ? " " : "") + words[random() % words.size()];
        chain.t.Sentence(sentence);
    }
}

}  // namespace
