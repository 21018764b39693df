// The noun and verb tests of the clause loop on sentences from the real
// tokeniser, called on the named group as the clause rules pass it.
#include <gtest/gtest.h>

#include <string>

#include "analysis/noun_verb_tests.h"
#include "analysis/tests/live_chain.h"

using namespace engine;
using namespace enginetest;

namespace {

// The expected result is the adverb reading's own record number, so the test shows which of the
// competing readings the rule picks, not merely that it picks one.
TEST(NounBeforeVerbRule, AnOpeningGroupBeforeANounTakesItsAdverbReading) {
    LiveChain chain("clause");
    chain.Run("back boy", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "back");
        // A reading the group lacks is 0. Without this check a missing adverb would make the
        // comparison below pass on a result of 0.
        ASSERT_TRUE(g.noun && g.verb && g.adverb);
        EXPECT_EQ(NounBeforeVerbRule(c, g.noun, g.verb, g.adjective, g.adverb, g.first, g.last), g.adverb);
    });
}

TEST(NounVerbTests, SubjectVetoAndClassDByTheWordsBefore) {
    struct Case {
        const char* sentence;
        int subject;  // SubjectNounForVerbTest
        int veto;     // VerbReadingVeto
        int classD;   // NounAfterClassDTest of the group's first reading
    };
    // Each row changes one thing. A verb before "the boys" raises subject and veto, a further noun
    // after "work" drops the veto alone, and "who" in place of "saw" leaves only the class D
    // result.
    const Case cases[] = {
        {"saw the boys work", 1, 1, 0},
        {"the boys work", 0, 0, 0},
        {"saw the boys work tree", 1, 0, 0},
        {"who the boys work", 0, 0, 1},
    };
    LiveChain chain("clause");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            // The group is looked up inside the callback because its record numbers belong to the
            // chain of this run.
            const GroupReadings g = FindGroup(c, "work");
            EXPECT_EQ(SubjectNounForVerbTest(c, g.first, g.last, g.noun, g.verb, g.adjective), k.subject) << k.sentence;
            EXPECT_EQ(VerbReadingVeto(c, g.first, g.last, g.noun, g.verb, g.adjective), k.veto) << k.sentence;
            EXPECT_EQ(NounAfterClassDTest(c, g.first, g.first), k.classD) << k.sentence;
        });
    }
}

TEST(CoordinatedVerbRule, TheCommaBetweenTwoOpeningNounsBecomesAnd) {
    LiveChain chain("clause");
    chain.Run("Boys, girls work", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "work");
        EXPECT_EQ(CoordinatedVerbRule(c, g.verb, g.first, g.last), 1);
        // "work" appears twice because its noun and verb readings are separate records in the
        // chain, and the rule keeps both.
        EXPECT_EQ(ChainWords(c), "boys and girls work work");
        EXPECT_TRUE(WellLinked(c));
    });
    // With this dictionary the same sentence keeps its comma, so the rewriting depends on the
    // dictionary loaded. Only the chain is checked here, not the return value.
    LiveChain without("noand");
    without.Run("Boys, girls work", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "work");
        CoordinatedVerbRule(c, g.verb, g.first, g.last);
        EXPECT_EQ(ChainWords(c), "boys , girls work work");
    });
}

TEST(NoObjectAheadTest, ByTheWordsAfterAPreposition) {
    struct Case {
        const char* sentence;
        const char* verb;
        const char* over;   // a token written over as this dictionary entry
        const char* entry;
        int expected;
    };
    const Case cases[] = {
        {"hope in is", "hope", "is", "is", 0},
        {"hope in is", "hope", "is", "to", 1},          // a "94" word
        {"hope in is", "hope", "is", "look * up", 1},   // a gap entry
        {"work in is", "work", "is", "is", 1},          // verb feature 4 not '3'
        {"hope", "hope", nullptr, nullptr, 1},
        // A group after the preposition whose first reading is a noun ends the walk.
        {"hope in hope quickly the tree", "hope", nullptr, nullptr, 1},
    };
    LiveChain chain("clause");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            if (k.over) {
                // The overwriting comes before the verb's group is looked up, so the test walks
                // the changed chain. A failed insertion returns 0 and ends this callback only; the
                // loop goes on with the next case.
                ASSERT_NE(ChainInsertWord(c, FindGroup(c, k.over).first, k.entry, 0, 0), 0) << k.entry;
            }
            const GroupReadings g = FindGroup(c, k.verb);
            EXPECT_EQ(NoObjectAheadTest(c, g.first, g.last, g.noun, g.verb, g.adjective, 0), k.expected)
                << k.sentence << " " << (k.entry ? k.entry : "");
        });
    }
}

TEST(VerbObjectFrameTest, AfterAPastVerbTheFallbackBecomesTheVerb) {
    LiveChain chain("clause");
    chain.Run("saw hope", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "hope");
        // Both calls return 0, so the outcome shows only in the fallback. It starts as the noun,
        // which makes a switch to the verb visible.
        int fallback = g.noun;
        EXPECT_EQ(VerbObjectFrameTest(c, g.noun, g.adjective, g.verb, g.first, g.last, &fallback), 0);
        EXPECT_EQ(fallback, g.verb);
    });
    // The counterpart: after "the" instead of a past verb, the fallback stays the noun it was
    // given.
    chain.Run("the hope", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "hope");
        int fallback = g.noun;
        EXPECT_EQ(VerbObjectFrameTest(c, g.noun, g.adjective, g.verb, g.first, g.last, &fallback), 0);
        EXPECT_EQ(fallback, g.noun);
    });
}

}  // namespace
