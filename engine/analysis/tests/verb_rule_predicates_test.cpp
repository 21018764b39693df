// The participle rewrites and the tests around a participle or a group, on
// sentences from the real tokeniser.
#include <gtest/gtest.h>

#include <string>

#include "analysis/reading_choice.h"
#include "analysis/tests/live_chain.h"
#include "analysis/verb_rule_predicates.h"

using namespace engine;
using namespace enginetest;

namespace {

TEST(HavingParticipleRule, HavingBeforeAPastVerbBecomesAfter) {
    LiveChain chain("clause");
    chain.Run("having already finished", [](EngineContext& c) {
        const int having = FindGroup(c, "having").first;
        // The adverb "already" is passed over to reach the past verb. The rewrite happens in the
        // same record, so the index `having` is still good for the checks below.
        EXPECT_EQ(HavingParticipleRule(c, having), 1);
        RuleWords w(c);
        EXPECT_EQ(std::string(w.Source(having)), "after");
        EXPECT_EQ(w.Feat(having, 3), '2');
        EXPECT_TRUE(WellLinked(c));
    });
    chain.Run("having already open", [](EngineContext& c) {
        const int having = FindGroup(c, "having").first;
        const std::string before = ChainWords(c);
        // "open" does not satisfy the rule, and a refusal must leave the words of the chain as
        // they were.
        EXPECT_EQ(HavingParticipleRule(c, having), 0);
        EXPECT_EQ(ChainWords(c), before);
    });
}

TEST(InsertItOrWho, NothingBeforeTheParticipleOrAClassDWordBeforeItsSubject) {
    LiveChain chain("clause");
    chain.Run("finished boys", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "finished");
        const std::string before = ChainWords(c);
        // A subject of 0 and the sentence head both mean that nothing stands before the
        // participle. The answer is then 1 and no word is inserted.
        EXPECT_EQ(InsertItOrWho(c, g.verb, 0, RuleWords(c).Next(g.last)), 1);
        EXPECT_EQ(InsertItOrWho(c, g.verb, c.sentenceHead, RuleWords(c).Next(g.last)), 1);
        EXPECT_EQ(ChainWords(c), before);
    });
    chain.Run("who boys finished", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "finished");
        RuleWords w(c);
        EXPECT_EQ(InsertItOrWho(c, g.verb, FindGroup(c, "boys").first, w.Next(g.last)), 0);
        // The new word goes directly after the verb record, so it is found through the verb's next
        // link and not by an index known beforehand.
        EXPECT_EQ(std::string(w.Source(w.Next(g.verb))), "it");
        EXPECT_TRUE(WellLinked(c));
    });
    // With the end record at the last record a chain may use, there is no room.
    chain.Run("who boys finished", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "finished");
        RuleWords w(c);
        const int end = w.Next(g.last);
        // The end record is copied to the highest index a chain may use, and the group is linked
        // to the copy. The copy keeps its prev link to the group, so the chain stays well linked
        // without the old end record.
        const int last = kChainRecordLimit - 1;
        c.words[last] = c.words[end];
        c.words[g.last].next = last;
        const std::string before = ChainWords(c);
        // The answer is 0 here as well as after a real insertion, so a caller cannot tell from it
        // whether "it" went in. Only the chain shows that.
        EXPECT_EQ(InsertItOrWho(c, g.verb, FindGroup(c, "boys").first, last), 0);
        EXPECT_EQ(ChainWords(c), before);
        EXPECT_TRUE(WellLinked(c));
    });
}

TEST(ParticipleNounContext, ByTheWordBeforeTheParticiple) {
    struct Case {
        const char* sentence;
        const char* before;
        bool expected;
    };
    const Case cases[] = {{"the finished", "the", true}, {"in finished", "in", true}, {"seem finished", "seem", false}};
    LiveChain chain("clause");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            // The result is compared with 0 because only its truth counts here, not which non-zero
            // value comes back.
            EXPECT_EQ(ParticipleNounContext(c, FindGroup(c, k.before).first, FindGroup(c, "finished").verb) != 0,
                      k.expected)
                << k.sentence;
        });
    }
}

TEST(VerbRulePredicates, AdjectiveAdverbGroupBeforeAndAdjectiveRunEndsInNoun) {
    LiveChain chain("clause");
    chain.Run("the soon", [](EngineContext& c) { EXPECT_EQ(AdjectiveAdverbGroupBefore(c, FindGroup(c, "soon").last), 1); });
    chain.Run("the already", [](EngineContext& c) {
        EXPECT_EQ(AdjectiveAdverbGroupBefore(c, FindGroup(c, "already").first), 0);
    });
    // The run starts at "old", passes "red" and is decided by the word after it: "boys" gives 1,
    // and "in" on the next line gives 0.
    chain.Run("old red boys", [](EngineContext& c) { EXPECT_EQ(AdjectiveRunEndsInNoun(c, FindGroup(c, "old").first), 1); });
    chain.Run("old red in", [](EngineContext& c) { EXPECT_EQ(AdjectiveRunEndsInNoun(c, FindGroup(c, "old").first), 0); });
}

TEST(LinkChosenReading, AnAdjectiveDecidesInTestModeAtOnceAndLinksWhenSwitchedOn) {
    LiveChain chain("clause");
    for (int link = 0; link < 2; ++link) {
        chain.Run("the light old boy", [&](EngineContext& c) {
            const GroupReadings g = FindGroup(c, "light");
            const int old = FindGroup(c, "old").first;
            // With link 0 the call only reports: it returns the record `old` and the group stays
            // open, shown by class '?'. With link 1 it returns the adjective and leaves it as the
            // only reading, class '3'. A caller must not take the first kind of answer for a
            // reading of the group.
            const int chosen = LinkChosenReading(c, g.adjective, g.noun, old, old, g.first, g.last, link);
            if (link == 0) {
                EXPECT_EQ(chosen, old);
                EXPECT_EQ(KeptClass(c, "light"), '?');
            } else {
                EXPECT_EQ(chosen, g.adjective);
                EXPECT_EQ(KeptClass(c, "light"), '3');
                EXPECT_EQ(ChainWords(c), "the light old boy");
            }
            EXPECT_TRUE(WellLinked(c));
        });
    }
}

TEST(ModifierFrameTest, APastVerbAfterEveryBeforeToIsTheVerbReading) {
    LiveChain chain("clause");
    chain.Run("every finished to", [](EngineContext& c) {
        // Writes the dictionary word "to" over its token before the group is looked up, since the
        // frame test depends on what follows the participle.
        AsDictionaryWord(c, "to");
        const GroupReadings g = FindGroup(c, "finished");
        EXPECT_EQ(ModifierFrameTest(c, g.first, g.last, g.verb, 0), 1);
        // Runs on the same group right after the direct test, so that test must not have changed
        // the links. Its 1 shows up here as the verb; with "the" in place of "every" the test
        // gives 0 and the adjective wins.
        EXPECT_EQ(ChooseNounOrOtherReading(c, g.last, g.noun, g.adjective, g.first, g.verb), g.verb);
    });
    chain.Run("the finished to", [](EngineContext& c) {
        AsDictionaryWord(c, "to");
        const GroupReadings g = FindGroup(c, "finished");
        EXPECT_EQ(ModifierFrameTest(c, g.first, g.last, g.verb, 0), 0);
        EXPECT_EQ(ChooseNounOrOtherReading(c, g.last, g.noun, g.adjective, g.first, g.verb), g.adjective);
    });
}

}  // namespace
