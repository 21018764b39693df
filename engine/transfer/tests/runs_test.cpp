// Runs, coordination and possessives, each pass as the transfer step after
// the real tokeniser and analysis, or on chains of looked-up words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transfer/runs.h"
#include "transfer/tests/transfer_chains.h"

using namespace engine;
using enginetest::Find;
using enginetest::Live;
using enginetest::Looked;

namespace {

constexpr const char* kDictionary = "reordering";

// The texts of a run hung on a side link, read along next links up to -1
// (or up to the record `last`).
std::string RunText(EngineContext& c, int first, int last = -1) {
    std::string out;
    for (int r = first, n = 0; r > 0 && IsRecordIndex(r) && n < kWordRecordCount; r = c.words[r].next, ++n) {
        if (!out.empty()) out += ' ';
        out += c.words[r].sourceText;
        if (r == last) break;
    }
    return out;
}

// The texts of a run hung on a tail link, read back along prev links up to -1.
std::string TailText(EngineContext& c, int last) {
    std::string out;
    for (int r = last, n = 0; r > 0 && IsRecordIndex(r) && n < kWordRecordCount; r = c.words[r].prev, ++n)
        out = std::string(c.words[r].sourceText) + (out.empty() ? "" : " ") + out;
    return out;
}

TEST(Runs, CommasAndPrepositionsJoinLikeWords) {
    Live live(kDictionary, MarkCoordinationRuns);
    // Adjectives lose their commas; each one before a comma is marked.
    EXPECT_EQ(live.Run("good , big , alone book",
                       [](EngineContext& c) {
                           EXPECT_TRUE(c.words[Find(c, "good")].flags3 & WF3_BEFORE_DROPPED_COMMA);
                           EXPECT_TRUE(c.words[Find(c, "big")].flags3 & WF3_BEFORE_DROPPED_COMMA);
                           EXPECT_FALSE(c.words[Find(c, "alone")].flags3 & WF3_BEFORE_DROPPED_COMMA);
                       }),
              "good big alone book");
    // Nouns keep their commas, marked while the run ends in "and" or "or",
    // whose word the members after the first get.
    const struct {
        const char* sentence;
        bool commaMarked;
        uint32_t girl, house;
    } rows[] = {
        {"boy , girl and house", true, WF_AND_BEFORE, 0},
        {"boy , girl or house", true, WF_OR_BEFORE, 0},
        {"boy , girl in house", false, 0, 0},
        {"boy , girl , house", false, 0, 0},
    };
    for (const auto& r : rows)
        live.Run(r.sentence, [&](EngineContext& c) {
            const int comma = c.words[Find(c, "boy")].next;
            EXPECT_EQ((c.words[comma].flags3 & WF3_NOUN_COMMA) != 0, r.commaMarked) << r.sentence;
            EXPECT_EQ(c.words[Find(c, "girl")].flags & (WF_AND_BEFORE | WF_OR_BEFORE), r.girl) << r.sentence;
            EXPECT_EQ(c.words[Find(c, "house")].flags & (WF_AND_BEFORE | WF_OR_BEFORE), r.house) << r.sentence;
            EXPECT_FALSE(c.words[Find(c, "boy")].flags & (WF_AND_BEFORE | WF_OR_BEFORE)) << r.sentence;
        });
    // An "and" with no run before it joins nothing.
    live.Run("boy and girl", [](EngineContext& c) { EXPECT_FALSE(c.words[Find(c, "girl")].flags & WF_AND_BEFORE); });
}

TEST(Runs, OnlyTheLastNameOfARunAndTheLastNounOfACompoundStay) {
    Live live(kDictionary, DetachNameAndCompoundRuns);
    EXPECT_EQ(live.Run("Ali Omar Hasan",
                       [](EngineContext& c) {
                           const int hasan = Find(c, "Hasan");
                           EXPECT_EQ(TailText(c, c.words[hasan].nameRunTail), "Ali Omar");
                       }),
              "Hasan");
    // Two human nouns before "in" make a compound; a single name is no run.
    EXPECT_EQ(live.Run("boy girl in house",
                       [](EngineContext& c) {
                           EXPECT_EQ(TailText(c, c.words[Find(c, "girl")].compoundTail), "boy");
                       }),
              "girl in house");
    EXPECT_EQ(live.Run("Ali in house"), "Ali in house");
    // A possessive word before a country name marks the name, which then
    // starts no run with it.
    Looked chain(kDictionary, {"boy", "France"});
    chain[1].flags |= WF_PREMODIFIER;
    EXPECT_EQ(chain.Run(DetachNameAndCompoundRuns), "boy France");
    EXPECT_TRUE(chain[2].flags3 & WF3_AFTER_PREMODIFIER);
}

TEST(Runs, CoordinatedModifiersAndNumberRangesAreCutOut) {
    Live live(kDictionary, DetachModifierRuns);
    // "and" after a hundred is part of the number and goes; between two
    // smaller numbers it joins two numbers and stays.
    EXPECT_EQ(live.Run("hundred and five"), "hundred five");
    EXPECT_EQ(live.Run("three and five"), "three and five");
    // noun, "and", noun: the last two hang on the first; the second noun
    // carries the run's agreement.
    EXPECT_EQ(live.Run("boy and girl",
                       [](EngineContext& c) {
                           const int boy = Find(c, "boy");
                           EXPECT_EQ(RunText(c, c.words[boy].detachedRun), "and girl");
                           const int girl = c.words[c.words[boy].detachedRun].next;
                           EXPECT_EQ(c.words[girl].flags & (WF_RUN_AGREEMENT | WF_RUN_PLURAL), WF_RUN_AGREEMENT);
                       }),
              "boy");
    // After a modifier and "and", a "68" determiner goes and the noun after it
    // is regrouped.
    live.Run("good and every book", [](EngineContext& c) {
        EXPECT_EQ(enginetest::ChainText(c), "good and book");
        EXPECT_EQ(c.words[Find(c, "book")].flags & (WF_REGROUPED | WF_NOUN_GROUP), WF_REGROUPED | WF_NOUN_GROUP);
    });
    // Coordinated adjectives before their noun hang on the first one.
    EXPECT_EQ(live.Run("good and big book",
                       [](EngineContext& c) {
                           EXPECT_EQ(RunText(c, c.words[Find(c, "good")].detachedRun), "and big");
                       }),
              "good book");
    EXPECT_EQ(live.Run("boy in house"), "boy in house");
}

TEST(Runs, APossessivePronounHangsOnTheLastWordOfItsGroup) {
    Live live(kDictionary, AttachPossessivePronouns);
    EXPECT_EQ(live.Run("his book",
                       [](EngineContext& c) {
                           const int book = Find(c, "book");
                           ASSERT_NE(c.words[book].possessiveLink, 0);
                           EXPECT_STREQ(c.words[c.words[book].possessiveLink].sourceText, "his");
                       }),
              "book");
    // Over its adjectives, which join the noun's group.
    EXPECT_EQ(live.Run("his good book",
                       [](EngineContext& c) {
                           const int book = Find(c, "book");
                           const int his = c.words[book].possessiveLink;
                           ASSERT_NE(his, 0);
                           EXPECT_EQ(RunText(c, his, book), "his good book");
                           EXPECT_TRUE(c.words[c.words[his].next].flags & WF_NOUN_GROUP);
                       }),
              "book");
    // A pronoun before a noun and another noun marks the first as possessed.
    EXPECT_EQ(live.Run("his boy house", [](EngineContext& c) {
                  EXPECT_TRUE(c.words[Find(c, "boy")].flags & WF_PREMODIFIER);
              }),
              "boy house");
    EXPECT_EQ(live.Run("his good"), "his good");  // no noun ends the group
}

TEST(Runs, NounsJoinedByPrepositionsAreMarkedAsAChain) {
    const struct {
        std::vector<std::string> words;
        uint32_t second, third;
    } rows[] = {
        {{"boy", "and", "girl", "and", "house"}, WF_RUN_AGREEMENT, WF_RUN_AGREEMENT | WF_RUN_PLURAL},
        {{"boy", "and", "good", "girl"}, WF_RUN_AGREEMENT, 0},
        // The object of a verb is no chain.
        {{"reads", "boy", "and", "girl"}, 0, 0},
    };
    for (const auto& r : rows) {
        Looked chain(kDictionary, r.words);
        chain.Run(MarkPrepositionalChains);
        EngineContext& c = *chain.h.c;
        const uint32_t bits = WF_RUN_AGREEMENT | WF_RUN_PLURAL;
        EXPECT_EQ(c.words[Find(c, "girl")].flags & bits, r.second) << r.words[2];
        if (r.words.size() == 5) {
            EXPECT_EQ(c.words[Find(c, "house")].flags & bits, r.third);
        }
    }
}

}  // namespace
