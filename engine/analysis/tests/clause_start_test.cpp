// The clause-start rule on sentences from the real tokeniser, called on the
// named group as the clause loop calls it, and through the whole loop.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/analyse.h"
#include "analysis/clause_start.h"
#include "analysis/pass_table.h"
#include "analysis/tests/live_chain.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Case {
    const char* sentence;
    const char* group;
    char kept;                        // class of the reading kept
    const char* laterWord = nullptr;  // another group and the class it keeps
    char laterClass = 0;
    const char* asDictionaryWord = nullptr;
};

const Case kCases[] = {
    // After a verb and a comma, a verb shares its form with the verb after "and".
    {"ran, work and swim", "work", '2'},
    // After a noun: step 9 (no adjective reading) keeps the noun.
    {"boys, work and swim", "work", '1'},
    // Without a noun: an opening group of a sub-class 'D' adjective before a class-'9' word.
    {"present is", "present", '2', nullptr, 0, "is"},
    // The adverb group after it ends the chain: it keeps its adverb, the group its verb.
    {"Boys, work soon", "work", '2', "soon", '4'},
};

char* KeepChain(EngineContext&, int) { return nullptr; }

TEST(ClauseStartRule, KeepsByTheCommaAndTheWordsAround) {
    LiveChain chain("clause");
    for (const Case& k : kCases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            if (k.asDictionaryWord) AsDictionaryWord(c, k.asDictionaryWord);
            const GroupReadings g = FindGroup(c, k.group);
            const int kept = ClauseStartRule(c, g.noun, g.verb, g.adjective, g.first, g.last, 0);
            EXPECT_EQ(RuleWords(c).Cls(kept), k.kept) << k.sentence;
            EXPECT_EQ(KeptClass(c, k.group), k.kept) << k.sentence;
            if (k.laterWord) {
                EXPECT_EQ(KeptClass(c, k.laterWord), k.laterClass) << k.sentence;
            }
            EXPECT_TRUE(WellLinked(c));
        });
    }
}

TEST(ClauseStartRule, TheClauseLoopCallsItAfterAComma) {
    LiveChain chain("clause");
    for (const Case& k : kCases) {
        if (k.asDictionaryWord) continue;
        chain.Run(k.sentence, [&](EngineContext& c) {
            const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
            KeepChain(c, AnalyseSentenceWith(c, kAnalyseEndOfText, steps));
            EXPECT_EQ(KeptClass(c, k.group), k.kept) << k.sentence;
            EXPECT_TRUE(WellLinked(c));
        });
    }
}

TEST(ClauseStartRule, RandomSentencesThroughTheClauseLoopEndWellLinked) {
    const std::vector<std::string> words = {
        "back", "boys",  "girls",    "saw",  "hope",   "old",   "red",   "work", "ran",   "swim",  "and",
        "or",   "having", "after",   "already", "soon", "finished", "it", "who",  "in",    "the",   "every",
        "present", "light", "fast",  "only", "open",  "following", "clean", "dry", "three", "second", ",",
        "quickly", "seem", "said",   "of",   "zork"};
    std::mt19937 random(38);
    LiveChain chain("clause");
    chain.t.c->analyseHook = [](EngineContext& c, int mode) -> char* {
        const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
        KeepChain(c, AnalyseSentenceWith(c, mode, steps));
        EXPECT_TRUE(WellLinked(c));
        return RecordChunk(c, mode);
    };
    for (int n = 0; n < 300; ++n) {
        std::string sentence;
        const int length = 1 + static_cast<int>(random() % 14);
        for (int i = 0; i < length; ++i) sentence += (i ? " " : "") + words[random() % words.size()];
        chain.t.Sentence(sentence);
    }
}

TEST(CommaClauseVerbTest, AVerbAfterACommaAndANounBeforeAThe) {
    LiveChain chain("clause");
    for (const char* sentence : {"girls , hope the", "ran , hope the", "girls , hope boy"}) {
        chain.Run(sentence, [&](EngineContext& c) {
            const GroupReadings g = FindGroup(c, "hope");
            EXPECT_EQ(CommaClauseVerbTest(c, g.verb, g.first, g.last), std::string(sentence) == "girls , hope the")
                << sentence;
        });
    }
}

}  // namespace
