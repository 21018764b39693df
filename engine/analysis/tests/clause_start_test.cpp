// The clause-start rule on sentences from the real tokeniser, called on the
// named group as the clause loop calls it, and through the whole loop.
#include <gtest/gtest.h>

#include <string>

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
            const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount, KeepChain};
            AnalyseSentenceWith(c, kAnalyseEndOfText, steps);
            EXPECT_EQ(KeptClass(c, k.group), k.kept) << k.sentence;
            EXPECT_TRUE(WellLinked(c));
        });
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
