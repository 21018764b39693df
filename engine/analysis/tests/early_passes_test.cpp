// The early passes and the verb chain pass on chains the real tokeniser made
// from the test dictionary "early".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/early_passes.h"
#include "analysis/later_passes.h"
#include "analysis/tests/pass_fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

using Texts = std::vector<std::string>;

const PassWord* Find(const std::vector<PassWord>& words, const std::string& text) {
    for (const PassWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

TEST(EarlyPasses, QuotesAroundOneWordLeaveTheChainAndAreRemembered) {
    const struct {
        const char* sentence;
        Texts texts;
        uint32_t marks;  // flags4 of "boy"
    } rows[] = {
        {"the 'boy' noon", {"the", "boy", "noon"}, WF4_SINGLE_QUOTES},
        {"the \"boy\" noon", {"the", "boy", "noon"}, WF4_DOUBLE_QUOTES},
        {"\x93" "boy" "\x94", {"boy"}, WF4_DOUBLE_QUOTES},
        {"\x93" "boy" "\x93", {"boy"}, WF4_DOUBLE_QUOTES},
        // Only the quote it opened with closes it.
        {"\"boy\x94", {"\"", "boy", "\x94"}, 0},
        {"'boy\"", {"'", "boy", "\""}, 0},
        // Two words keep their quotes, and so does an auxiliary.
        {"\"boy noon\"", {"\"", "boy", "noon", "\""}, 0},
        {"'is' boy", {"'", "is", "'", "boy"}, 0},
    };
    PassChain chain({StripOneWordQuotes}, "early");
    for (const auto& row : rows) {
        const auto words = chain.Run(row.sentence);
        EXPECT_EQ(PassChain::Texts(words), row.texts) << row.sentence;
        const PassWord* boy = Find(words, "boy");
        ASSERT_NE(boy, nullptr) << row.sentence;
        EXPECT_EQ(boy->record.flags4 & (WF4_SINGLE_QUOTES | WF4_DOUBLE_QUOTES), row.marks) << row.sentence;
        for (std::size_t i = 1; i < words.size(); ++i) EXPECT_EQ(words[i].record.prev, words[i - 1].index);
    }
}

TEST(EarlyPasses, WordsTheContextSettles) {
    const struct {
        const char* sentence;
        Texts texts;
        const char* word;    // a word whose Arabic is checked ...
        const char* arabic;  // ... as UTF-8
    } rows[] = {
        // "march" as a month: capitalised or before a number, its last reading
        // (the noun) with its first sense; elsewhere still a noun/verb group.
        {"the March", {"the", "march"}, "march", "مارس"},
        {"march 3", {"march", "3"}, "march", "مارس"},
        {"boy march", {"boy", "march", "march"}, nullptr, nullptr},
        // "till": "until" unless the word before shows the noun.
        {"till noon", {"until", "noon"}, "until", "حتى"},
        {"the till", {"the", "till"}, "till", "صندوق"},
        // A headword beginning with "the " gets "a" before it.
        {"in The Hague", {"in", "a", "The Hague"}, "The Hague", "لاهاي"},
        // A capitalised verb after a word that can stand before a noun is a
        // name, written as its headword.
        {"in Walk", {"in", "walk"}, "walk", "walk"},
        {"in walk", {"in", "walk"}, "walk", "مشى"},
        // "pm": capitalised and not after a number token.
        {"the PM", {"the", "prime minister"}, "prime minister", "رئيس الوزراء"},
        {"3 PM", {"3", "pm"}, "pm", "مساء"},
        {"the pm", {"the", "pm"}, "pm", "مساء"},
    };
    PassChain chain({MarchAsMonth, TillUntilRule, TheEntryArticle, PmAsPrimeMinister}, "early");
    for (const auto& row : rows) {
        const auto words = chain.Run(row.sentence);
        EXPECT_EQ(PassChain::Texts(words), row.texts) << row.sentence;
        if (!row.word) continue;
        const PassWord* w = Find(words, row.word);
        ASSERT_NE(w, nullptr) << row.sentence;
        EXPECT_EQ(w->arabic, Cp1256(row.arabic)) << row.sentence;
        EXPECT_FALSE(w->record.flags & WF_READING) << row.sentence;
    }
    // The verb that became a name is a token of the default code.
    const auto walk = chain.Run("in Walk");
    ASSERT_EQ(walk.size(), 2u);
    EXPECT_EQ(walk[1].record.code[0], '-');
    EXPECT_EQ(walk[1].record.formLength, 4);
}

TEST(EarlyPasses, APossessiveClass8WordBecomesANoun) {
    PassChain chain({RetagPossessiveAsNoun}, "early");
    const auto words = chain.Run("yesterday's boy");
    const PassWord* yesterday = Find(words, "yesterday");
    ASSERT_NE(yesterday, nullptr);
    EXPECT_EQ(std::string(yesterday->record.code, 9), "110000000");
    EXPECT_STREQ(yesterday->record.features, "2111000021110");
    const auto plain = chain.Run("yesterday boy");
    ASSERT_NE(Find(plain, "yesterday"), nullptr);
    EXPECT_EQ(Find(plain, "yesterday")->record.code[0], '8');
}

TEST(VerbPrepositionChain, AGroupAfterAPlainVerbAndAndKeepsItsVerb) {
    PassChain chain({VerbPrepositionChainRule}, "early");
    const auto words = chain.Run("walk and work", [](EngineContext& c) {
        for (int r = 1; r < 8; ++r) c.words[r].nameLink = 5;  // cleared on the group's records
    });
    ASSERT_EQ(PassChain::Texts(words), (Texts{"walk", "and", "work"}));
    EXPECT_EQ(words[2].record.code[0], '2');
    EXPECT_EQ(words[2].record.nameLink, 0);
    EXPECT_EQ(words[0].record.nameLink, 5);
    // Without a plain verb before "and" the group stays for the clause loop.
    EXPECT_EQ(PassChain::Texts(chain.Run("boy and work")), (Texts{"boy", "and", "work", "work"}));
}

}  // namespace
