// The early passes and the verb chain pass on chains the real tokeniser made
// from the test dictionary "early".
#include <gtest/gtest.h>

#include <string>
#include <strings.h>
#include <vector>

#include "analysis/after_pronoun.h"
#include "analysis/early_passes.h"
#include "analysis/later_passes.h"
#include "analysis/multi_sense_may.h"
#include "analysis/tests/pass_fixture.h"
#include "analysis/token_runs.h"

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
        {"in Run", {"in", "run"}, "run", "run"},
        {"in run", {"in", "run"}, "run", "ركض"},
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

// A '-' token's text is its form length's bytes of the sentence.
Texts TokenTexts(const std::vector<PassWord>& words) {
    Texts texts;
    for (const PassWord& w : words) {
        const WordRecord& r = w.record;
        texts.push_back(r.code && r.code[0] == '-' ? std::string(r.sourceText, r.formLength) : w.text);
    }
    return texts;
}

TEST(EarlyPasses, RunsOfUnknownTokensBecomeOneToken) {
    const struct {
        const char* sentence;
        Texts tokens;
    } rows[] = {
        {"Zorba Quill boy", {"Zorba Quill", "boy"}},
        {"(Zorba Quill)", {"(", "Zorba Quill", ")"}},
        // A lower-case unknown word, an acronym and a number beside a letter
        // token end the run.
        {"Zorba quill", {"Zorba", "quill"}},
        {"Zorba AB", {"Zorba", "AB"}},
        {"Zorba 5", {"Zorba", "5"}},
        {"Zorba, Quill", {"Zorba", ",", "Quill"}},
        // A number and its sign, and a range.
        {"5 % boy", {"5%", "boy"}},
        {"3-4 boy", {"3-4", "boy"}},
        {"3 - 4", {"3 - 4"}},
        // Two numbers with a comma between them stay apart.
        {"5, 2000", {"5", ",", "2000"}},
    };
    PassChain chain({JoinUnknownTokenRuns}, "runs");
    for (const auto& row : rows) {
        const auto words = chain.Run(row.sentence);
        EXPECT_EQ(TokenTexts(words), row.tokens) << row.sentence;
        for (std::size_t i = 1; i < words.size(); ++i) EXPECT_EQ(words[i].record.prev, words[i - 1].index);
    }
}

TEST(EarlyPasses, AJoinedRunNeverOutgrowsItsFormLength) {
    // 40 capitalised unknown words (240 bytes with their blanks): the run ends
    // before the word that would take it past 255 characters, and the next
    // run takes the rest, so no word is lost or cut.
    std::string sentence;
    for (int i = 0; i < 40; ++i) sentence += std::string(sentence.empty() ? "" : " ") + "Zorb" + char('a' + i % 26);
    PassChain chain({JoinUnknownTokenRuns}, "runs");
    const auto words = chain.Run(sentence);
    std::string joined;
    for (const std::string& t : TokenTexts(words)) {
        EXPECT_LE(t.size(), 255u);
        joined += (joined.empty() ? "" : " ") + t;
    }
    EXPECT_EQ(joined, sentence);
    std::string longer;
    for (int i = 0; i < 60; ++i) longer += std::string(longer.empty() ? "" : " ") + "Zorb" + char('a' + i % 26);
    const auto many = chain.Run(longer);
    ASSERT_GE(many.size(), 2u);
    joined.clear();
    for (const std::string& t : TokenTexts(many)) {
        EXPECT_LE(t.size(), 255u);
        joined += (joined.empty() ? "" : " ") + t;
    }
    EXPECT_EQ(joined, longer);
}

TEST(EarlyPasses, CountedNounsTakeOfAfterTheirAdjective) {
    const struct {
        const char* sentence;
        Texts texts;
    } rows[] = {
        {"fresh apples 5", {"fresh", "of", "apples", "5"}},
        {"apples fresh 5", {"fresh", "of", "apples", "5"}},
        // Only a counted noun, and only an adjective of that kind.
        {"fresh boy 5", {"fresh", "boy", "5"}},
        {"green apples 5", {"green", "apples", "5"}},
        {"apples green 5", {"apples", "green", "5"}},
        {"apples fresh boy", {"apples", "fresh", "boy"}},
    };
    PassChain chain({HyphenAndOfGroups}, "runs");
    for (const auto& row : rows) EXPECT_EQ(TokenTexts(chain.Run(row.sentence)), row.texts) << row.sentence;
    // The adjective that takes "of" is marked for the noun group.
    const auto words = chain.Run("apples fresh 5");
    EXPECT_TRUE(words[0].record.flags & WF_NOUN_GROUP);
    // "5," "6" after a counted noun: the number goes first and loses its comma.
    const auto comma = chain.Run("apples 5, 6", [](EngineContext& c) {
        const int five = c.words[c.words[c.sentenceHead].next].next;
        const int mark = c.words[five].next;
        c.words[five].formLength = 2;
        c.words[five].next = c.words[mark].next;
        c.words[c.words[mark].next].prev = five;
    });
    EXPECT_EQ(TokenTexts(comma), (Texts{"5", "apples", "6"}));
}

TEST(EarlyPasses, AMarchWhoseFirstSenseIsNotArabicEndsThePass) {
    // The first "March" keeps its noun and the pass stops there: the second,
    // a month by the number after it, is left a noun/verb group.
    PassChain chain({MarchAsMonth}, "runs");
    const auto words = chain.Run("March boy march 3");
    EXPECT_EQ(PassChain::Texts(words), (Texts{"march", "boy", "march", "march", "3"}));
    EXPECT_EQ(words[0].record.code[0], '1');
    EXPECT_EQ(words[0].arabic, "March");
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

TEST(ReadingAfterPronoun, AGroupAfterAPersonalPronounKeepsItsVerbUnlessItsFormDisagrees) {
    const struct {
        const char* sentence;
        Texts texts;
        char kept;  // the class of "works"/"work" left, '?' for the whole group
    } rows[] = {
        {"he works", {"he", "works"}, '2'},
        {"he also works", {"he", "also", "works"}, '2'},
        // A base form after "he" (singular, third person) is left to the clause loop.
        {"he work", {"he", "work", "work"}, '?'},
        {"boy works", {"boy", "works", "works"}, '?'},
    };
    PassChain chain({ReadingAfterPronoun}, "early");
    for (const auto& row : rows) {
        const auto words = chain.Run(row.sentence);
        EXPECT_EQ(PassChain::Texts(words), row.texts) << row.sentence;
        const PassWord& last = words.back();
        EXPECT_EQ(row.kept == '?' ? '?' : last.record.code[0], row.kept) << row.sentence;
        EXPECT_EQ((last.record.flags & WF_READING) != 0, row.kept == '?') << row.sentence;
    }
}

TEST(ReadingAfterPronoun, AVerbOfSubClass8GivesWayToThePastFormAfterIt) {
    PassChain chain({ReadingAfterPronoun}, "early");
    const auto gone = chain.Run("has gone");
    ASSERT_EQ(PassChain::Texts(gone), (Texts{"gone"}));
    EXPECT_EQ(gone[0].record.formKind, '2');
    EXPECT_TRUE(gone[0].record.flags2 & WF2_SUB8_MARK);
    EXPECT_EQ(gone[0].record.prev, chain.c->sentenceHead);
    // Before "just" it keeps its place.
    EXPECT_EQ(PassChain::Texts(chain.Run("has just")), (Texts{"has", "just"}));
}

TEST(MultiSenseMayRule, TheWordAfterChoosesBetweenTheAuxiliaryAndTheNounOrVerb) {
    const struct {
        const char* sentence;
        const char* word;
        const char* arabic;  // the one record of the word left, as UTF-8
    } rows[] = {
        // "May" the month before a noun, the auxiliary before a base-form verb.
        {"May boy", "May", "مايو"},
        {"May walk", "may", "قد"},
        // A verb/auxiliary word: the auxiliary before a verb and at the end of
        // the sentence, the verb before anything else.
        {"boy can walk", "can", "يستطيع"},
        {"boy can", "can", "يستطيع"},
        {"boy can boy", "can", "علب"},
    };
    PassChain chain({MultiSenseMayRule}, "early");
    for (const auto& row : rows) {
        const auto words = chain.Run(row.sentence);
        int found = 0;
        for (const PassWord& w : words) {
            if (strcasecmp(w.text.c_str(), row.word) != 0) continue;
            ++found;
            EXPECT_EQ(w.arabic, Cp1256(row.arabic)) << row.sentence;
        }
        EXPECT_EQ(found, 1) << row.sentence;
    }
}

}  // namespace
