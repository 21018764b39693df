#include "tokenise/tokeniser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/analyse.h"
#include "tokenise/tests/tokeniser_support.h"
#include "common/word_record.h"

namespace engine {
namespace {

using enginetest::RecordedChunk;
using enginetest::TokeniserFixture;

constexpr int kSentence = 0x2 | 0x400;

TEST(TokeniserTest, BlanksGiveOneChunkOfHeadAndEndRecord) {
    TokeniserFixture t;
    EXPECT_EQ(t.Sentence("   .  "), t.out());
    ASSERT_EQ(t.chunks().size(), 1u);
    EXPECT_EQ(t.chunks()[0].mode, kSentence | kAnalyseEndOfText);
    EXPECT_TRUE(t.chunks()[0].words.empty());
    EXPECT_EQ(t.chunks()[0].head, 0);
    EXPECT_EQ(t.chunks()[0].endRecord, 1);
    EXPECT_EQ(t.c->sentenceHead, 0);
    EXPECT_EQ(t.c->tokeniserDepth, 0);
}

// Each one-letter word is unknown without a dictionary and takes one record;
// record 400 is the end record of the first chunk.
TEST(TokeniserTest, FiveHundredTokensGiveTwoChunks) {
    for (const char* token : {"x ", ","}) {
        SCOPED_TRACE(token);
        TokeniserFixture t;
        std::string text;
        for (int i = 0; i < 500; ++i) text += token;
        t.c->agreement[kAgreePerson] = '1';
        EXPECT_EQ(t.Sentence(text), t.out());
        ASSERT_EQ(t.chunks().size(), 2u);
        const RecordedChunk& first = t.chunks()[0];
        const RecordedChunk& second = t.chunks()[1];
        EXPECT_EQ(first.mode, kSentence | kAnalyseRecordLimit);
        EXPECT_EQ(first.words.size(), 399u);
        EXPECT_EQ(first.endRecord, kChainRecordLimit);
        EXPECT_EQ(second.mode, kAnalyseEndOfText);
        EXPECT_EQ(second.words.size(), 101u);
        EXPECT_EQ(second.words.front().index, 1);
        // A new chunk starts with the agreement values reset.
        EXPECT_EQ(second.agreement, "3110_0");
        EXPECT_EQ(enginetest::HighestRecord(), kChainRecordLimit);
    }
}

TEST(TokeniserTest, UnknownWordsKeepAFollowingDotInsideTheSentence) {
    struct Case {
        const char* text;
        const char* first;
    } cases[] = {{"A. Smith", "A."}, {"Q. x", "Q."}, {"zork.", "zork"}, {"zork", "zork"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        TokeniserFixture t;
        t.Sentence(k.text);
        ASSERT_EQ(t.chunks().size(), 1u);
        ASSERT_FALSE(t.chunks()[0].words.empty());
        EXPECT_EQ(t.chunks()[0].words[0].text, k.first);
        EXPECT_EQ(t.chunks()[0].words[0].code, "-00000");
    }
}

TEST(TokeniserTest, PossessiveEndingsLeaveTheWordAndAreNotLookedUp) {
    struct Case {
        const char* text;
        const char* word;
    } cases[] = {{"zork's fit", "zork"}, {"zorks' fit", "zorks"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        TokeniserFixture t;
        t.Sentence(k.text);
        ASSERT_EQ(t.chunks().size(), 1u);
        const auto& words = t.chunks()[0].words;
        ASSERT_EQ(words.size(), 2u);
        EXPECT_EQ(words[0].text, k.word);
        EXPECT_TRUE(words[0].record.flags & WF_POSSESSIVE);
        EXPECT_EQ(words[1].text, "fit");
        EXPECT_FALSE(words[1].record.flags & WF_POSSESSIVE);
    }
}

TEST(TokeniserTest, AnUnknownHyphenatedWordIsReadAsAJoinedPair) {
    TokeniserFixture t;
    t.Sentence("zork-blat here");
    const auto& words = t.chunks().at(0).words;
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].text, "zork");
    EXPECT_EQ(words[0].record.flags & (WF_HYPHEN_FIRST | WF_HYPHEN_SECOND), WF_HYPHEN_FIRST);
    EXPECT_EQ(words[1].text, "blat");
    EXPECT_EQ(words[1].record.flags & (WF_HYPHEN_FIRST | WF_HYPHEN_SECOND), WF_HYPHEN_SECOND);
    EXPECT_EQ(words[2].record.flags & (WF_HYPHEN_FIRST | WF_HYPHEN_SECOND), 0u);
}

// A word cut before a digit and then split at its hyphen keeps the digit.
TEST(TokeniserTest, ASplitWordGivesBackTheCharacterItWasCutAt) {
    TokeniserFixture t;
    t.Sentence("zork-blat5 x");
    const auto& words = t.chunks().at(0).words;
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0].text, "zork");
    EXPECT_EQ(words[1].text, "blat");
    EXPECT_EQ(words[2].text, "5");
    EXPECT_EQ(words[3].text, "x");
}

TEST(TokeniserTest, NumbersAndPunctuationBecomeTokens) {
    TokeniserFixture t;
    t.Sentence("zork, 42 blat");
    const auto& words = t.chunks().at(0).words;
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0].text, "zork");
    EXPECT_EQ(words[1].text, ",");
    EXPECT_EQ(words[2].text, "42");
    EXPECT_TRUE(words[2].record.flags & WF_NUMBER);
    EXPECT_EQ(words[3].text, "blat");
}

TEST(TokeniserTest, EscapedTextIsOneVerbatimToken) {
    TokeniserFixture t;
    t.Sentence("^^XYZ^^ zork");
    const auto& words = t.chunks().at(0).words;
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "XyZ");
    EXPECT_TRUE(words[0].record.flags3 & WF3_VERBATIM);
    EXPECT_EQ(words[1].text, "zork");
}

char* FailingAnalysis(EngineContext&, int) {
    return nullptr;
}

TEST(TokeniserTest, AFailedAnalysisFailsTheCallAndRestoresTheCaller) {
    TokeniserFixture t;
    t.c->analyseHook = &FailingAnalysis;
    t.c->sentenceHead = 0;
    t.c->ambiguityCount = 7;
    t.c->agreement[kAgreePerson] = '1';
    EXPECT_EQ(t.Sentence("zork blat"), nullptr);
    EXPECT_EQ(t.c->ambiguityCount, 7);
    EXPECT_EQ(t.c->tokeniserDepth, 0);
    EXPECT_EQ(t.c->agreement[kAgreePerson], '3');
}

// A nested call (the gap of a multi-word entry) builds its chain after the
// outer one and gives the outer head back.
TEST(TokeniserTest, ANestedCallBuildsAfterTheOuterChain) {
    TokeniserFixture t;
    t.c->sentenceHead = 0;
    t.c->nextFreeRecord = 10;
    t.c->ambiguityCount = 2;
    char gap[] = "zork blat";
    int remaining = 9;
    EXPECT_EQ(TokeniseSentence(*t.c, gap, 2, t.c->defaultCode, 0, &remaining, 0), t.out());
    ASSERT_EQ(t.chunks().size(), 1u);
    EXPECT_EQ(t.chunks()[0].head, 10);
    ASSERT_EQ(t.chunks()[0].words.size(), 2u);
    EXPECT_EQ(t.chunks()[0].words[0].index, 11);
    EXPECT_EQ(t.c->sentenceHead, 0);
    EXPECT_EQ(t.c->ambiguityCount, 2);
    EXPECT_EQ(remaining, 8);  // the blank
    // The gap state names the gap's words.
    EXPECT_EQ(t.c->gapCode, t.c->defaultCode);
}

// A head too close to the limit for a head and an end record is refused.
TEST(TokeniserTest, NoChainStartsWithoutRoom) {
    TokeniserFixture t;
    t.c->nextFreeRecord = kChainRecordLimit - 1;
    char text[] = "zork";
    EXPECT_EQ(TokeniseSentence(*t.c, text, 2, t.c->defaultCode, 0, nullptr, 0), nullptr);
    EXPECT_TRUE(t.chunks().empty());
    EXPECT_EQ(t.c->tokeniserDepth, 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using enginetest::Chunks;
using enginetest::RecordedChunk;
using enginetest::TokeniserFixture;

class DictionaryTokeniserTest : public ::testing::Test {
  protected:
    TokeniserFixture t{"tokeniser"};

    static std::string Texts(const RecordedChunk& chunk) {
        std::string s;
        for (const auto& w : chunk.words) s += (s.empty() ? "" : " ") + w.text;
        return s;
    }
    // n unknown one-letter words.
    static std::string Fill(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "x ";
        return s;
    }
};

TEST_F(DictionaryTokeniserTest, PossessiveEndingsMarkTheFoundWord) {
    struct Case {
        const char* text;
        const char* word;
    } cases[] = {{"man's table", "man"}, {"dogs' table", "dogs"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        t.Sentence(k.text);
        ASSERT_EQ(t.chunks().size(), 1u);
        const auto& words = t.chunks()[0].words;
        ASSERT_EQ(words.size(), 2u);
        EXPECT_EQ(words[0].text, k.word);
        EXPECT_EQ(words[0].code.substr(0, 1), "1");
        EXPECT_TRUE(words[0].record.flags & WF_POSSESSIVE);
        EXPECT_TRUE(words[0].record.flags3 & WF3_POSSESSIVE);
        EXPECT_EQ(words[1].text, "table");
        Chunks().clear();
    }
}

// The first analysis sets agreement values that the chunk after a cut before
// a verb keeps.
char* SetAgreementOnce(EngineContext& c, int mode) {
    if (Chunks().empty()) {
        c.agreement[kAgreePerson] = '1';
        c.agreement[kAgreeMood] = '5';
    }
    return enginetest::RecordChunk(c, mode);
}

TEST_F(DictionaryTokeniserTest, ASingleReadingVerbStartsANewChunk) {
    t.c->analyseHook = &SetAgreementOnce;
    EXPECT_EQ(t.Sentence("He said it"), t.out());
    ASSERT_EQ(t.chunks().size(), 2u);
    EXPECT_EQ(t.chunks()[0].mode, 0x2 | 0x400 | kAnalyseClauseCut);
    EXPECT_EQ(Texts(t.chunks()[0]), "He");
    EXPECT_EQ(t.chunks()[0].nextChunkCode.substr(0, 2), "20");
    EXPECT_EQ(t.chunks()[1].mode, kAnalyseEndOfText);
    EXPECT_EQ(Texts(t.chunks()[1]), "said it");
    EXPECT_EQ(t.chunks()[1].words[0].index, 1);
    EXPECT_EQ(t.chunks()[1].nextChunkCode, "");
    EXPECT_EQ(t.chunks()[1].agreement.substr(0, 4), "1115");
}

// An auxiliary is written as a multi-word entry; the verb after it is no new
// clause, so the chunk goes on.
TEST_F(DictionaryTokeniserTest, AVerbAfterAnAuxiliaryStaysInItsChunk) {
    t.Sentence("He is said");
    ASSERT_EQ(t.chunks().size(), 1u);
    EXPECT_EQ(Texts(t.chunks()[0]), "He is said");
    EXPECT_EQ(t.chunks()[0].words[1].code.substr(0, 1), "9");
}

TEST_F(DictionaryTokeniserTest, APrepositionCutsOnlyPastRecord225AndCarriesTheNoun) {
    // "in" written at record 226: the noun before it opens the next chunk.
    t.Sentence(Fill(224) + "man in table");
    ASSERT_EQ(t.chunks().size(), 2u);
    EXPECT_EQ(t.chunks()[0].mode, 0x2 | 0x400 | kAnalyseClauseCut);
    EXPECT_EQ(t.chunks()[0].words.size(), 225u);
    EXPECT_EQ(t.chunks()[0].words.back().text, "man");
    EXPECT_EQ(t.chunks()[0].nextChunkCode.substr(0, 1), "5");
    EXPECT_EQ(Texts(t.chunks()[1]), "man in table");
    EXPECT_EQ(t.chunks()[1].carriedNounRecord, 1);
    EXPECT_EQ(t.chunks()[1].words[1].index, 2);

    Chunks().clear();
    t.Sentence(Fill(223) + "man in table");  // "in" at record 225
    ASSERT_EQ(t.chunks().size(), 1u);
    EXPECT_EQ(t.chunks()[0].words.size(), 226u);
    EXPECT_EQ(t.chunks()[0].carriedNounRecord, 0);
}

TEST_F(DictionaryTokeniserTest, ACapitalInitialBeforeADotIsNoEntry) {
    struct Case {
        const char* text;
        const char* first;
        const char* code;
    } cases[] = {
        {"A. table", "A.", "-0"}, {"A table", "A", "10"}, {"I. table", "I.", "-0"}, {"I said", "I", "71"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Chunks().clear();
        t.Sentence(k.text);
        ASSERT_FALSE(t.chunks().empty());
        ASSERT_FALSE(t.chunks()[0].words.empty());
        EXPECT_EQ(t.chunks()[0].words[0].text, k.first);
        EXPECT_EQ(t.chunks()[0].words[0].code.substr(0, 2), k.code);
    }
}

TEST_F(DictionaryTokeniserTest, AnUnknownHyphenatedWordIsLookedUpAsTwoJoinedWords) {
    t.Sentence("well-known man");
    ASSERT_EQ(t.chunks().size(), 1u);
    const auto& words = t.chunks()[0].words;
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].text, "well");
    EXPECT_EQ(words[0].code.substr(0, 1), "4");
    EXPECT_EQ(words[0].record.flags & (WF_HYPHEN_FIRST | WF_HYPHEN_SECOND), WF_HYPHEN_FIRST);
    EXPECT_EQ(words[1].text, "known");
    EXPECT_EQ(words[1].code.substr(0, 1), "3");
    EXPECT_EQ(words[1].record.flags & (WF_HYPHEN_FIRST | WF_HYPHEN_SECOND), WF_HYPHEN_SECOND);
    EXPECT_EQ(words[2].record.flags & (WF_HYPHEN_FIRST | WF_HYPHEN_SECOND), 0u);
}

// A word of three readings is a ReadingGroup of three records; with
// alternatives each reading is followed by its own senses.
TEST_F(DictionaryTokeniserTest, AWordOfThreeReadingsIsAGroupOfThree) {
    for (const bool alternatives : {false, true}) {
        SCOPED_TRACE(alternatives);
        Chunks().clear();
        t.c->options = alternatives ? TD_PARA_ALTERNATIVES : 0;
        t.Sentence("set table");
        ASSERT_EQ(t.chunks().size(), 1u);
        const auto& words = t.chunks()[0].words;
        ASSERT_EQ(words.size(), 4u);
        const int step = alternatives ? 3 : 1;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(words[i].index, 1 + i * step);
            EXPECT_TRUE(words[i].record.flags & WF_READING);
            EXPECT_EQ(words[i].record.readingCount, 3);
            EXPECT_EQ(words[i].record.alternativesHead, alternatives ? words[i].index + 1 : 0);
        }
        // From the last entry back: adjective, verb, noun.
        EXPECT_EQ(words[0].code.substr(0, 1), "3");
        EXPECT_EQ(words[1].code.substr(0, 1), "2");
        EXPECT_EQ(words[2].code.substr(0, 1), "1");
        EXPECT_EQ(words[3].text, "table");
        EXPECT_EQ(t.chunks()[0].ambiguityCount, 1);
    }
}

// Words of several readings and senses never take a record past the end
// record 400 of a chunk: a word that would not fit goes to the next chunk.
TEST_F(DictionaryTokeniserTest, ManyReadingsAndSensesStayInsideTheChunkLimit) {
    t.c->options = TD_PARA_ALTERNATIVES;
    for (int r = kChainRecordLimit + 1; r < kWordRecordCount; ++r) t.c->words[r].sourceText = "spare";
    std::string text;
    for (int i = 0; i < 300; ++i) text += "set ";
    EXPECT_EQ(t.Sentence(text), t.out());
    ASSERT_GE(t.chunks().size(), 2u);
    EXPECT_LE(enginetest::HighestRecord(), kChainRecordLimit);
    for (int r = kChainRecordLimit + 1; r < kWordRecordCount; ++r)
        EXPECT_STREQ(t.c->words[r].sourceText, "spare");
    size_t words = 0;
    for (const RecordedChunk& chunk : t.chunks()) {
        words += chunk.words.size();
        // Every word of the chunk is whole: a group's readings and each one's senses.
        for (const auto& w : chunk.words) {
            EXPECT_EQ(w.text, "set");
            EXPECT_EQ(w.record.alternativesHead, w.index + 1);
        }
    }
    const size_t readings = t.chunks()[0].words[0].record.readingCount > 1 ? 3 : 1;
    EXPECT_EQ(words, 300 * readings);
}

// The gap of a multi-word entry, tokenised by a nested call.
struct GapResult {
    char* result;
    int remaining;
};
GapResult Gap(TokeniserFixture& t, const char* text, int gapKind) {
    static char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", text);
    t.c->nextFreeRecord = 5;
    int remaining = static_cast<int>(std::strlen(buffer));
    char* result = TokeniseSentence(*t.c, buffer, 2, t.c->defaultCode, gapKind, &remaining, 0);
    return {result, remaining};
}

TEST_F(DictionaryTokeniserTest, AGapOfNamesEndsAtAnotherWordAndRefusesWhenNothingFits) {
    // Kind '4': the name belongs to the gap; the noun after it ends the walk
    // and takes the count back to where the gap began.
    GapResult g = Gap(t, "Paris table", '4');
    EXPECT_EQ(g.result, t.out());
    EXPECT_EQ(g.remaining, 11);
    EXPECT_TRUE(t.chunks().empty());  // nothing consumed: not analysed
    EXPECT_EQ(t.c->tokeniserDepth, 0);

    g = Gap(t, "Paris", '4');
    EXPECT_EQ(g.result, t.out());
    EXPECT_EQ(g.remaining, 0);
    ASSERT_EQ(t.chunks().size(), 1u);
    EXPECT_EQ(Texts(t.chunks()[0]), "Paris");
    EXPECT_EQ(t.chunks()[0].head, 5);
    EXPECT_EQ(t.c->gapCode, t.chunks()[0].words[0].record.code);  // the gap's one word
}

TEST_F(DictionaryTokeniserTest, ANumberGapTakesOneNumberAndAnUnknownWordFailsIt) {
    // The second number is refused: the gap already has its number.
    GapResult g = Gap(t, "42 43", '1');
    EXPECT_EQ(g.result, t.out());
    ASSERT_EQ(t.chunks().size(), 1u);
    const auto& words = t.chunks()[0].words;
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, "42");
    EXPECT_TRUE(words[0].record.flags & WF_NUMBER);
    EXPECT_TRUE(words[0].record.flags & WF_NOUN_GROUP);
    EXPECT_EQ(g.remaining, 2);  // "42" and the blank

    Chunks().clear();
    g = Gap(t, "zork", '1');
    EXPECT_EQ(g.result, nullptr);
    EXPECT_TRUE(t.chunks().empty());
    EXPECT_EQ(t.c->tokeniserDepth, 0);
}

// Mixed texts of every kind of piece the walk knows (no sentence-end marks,
// which end the walk, and no "^%", whose pairs make one token of all between),
// with and without alternatives: every piece reaches a
// chunk, every chunk stays inside its records and the spare records are never
// written (the sanitizers watch the rest).
TEST_F(DictionaryTokeniserTest, MixedTextsStayInsideTheRecords) {
    const char* pieces[] = {"set ",   "man's ", "dogs' ", "- ",          "-- ",     "^^ab^^ ",   "42 ",
                            "3-day ", "A. ",    "I ",     "well-known ", "such a ", "in ",       "He ",
                            "said ",  ", ",     "(x) ",   "zork ",       "A-320 ",  "\xEB\x41 ", "a'b ",
                            "x5y ",   "$3, ",   "'' ",    "pre- "};
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 60; ++round) {
        t.c->options = round % 2 ? TD_PARA_ALTERNATIVES : 0;
        for (int r = kChainRecordLimit + 1; r < kWordRecordCount; ++r) t.c->words[r].sourceText = "spare";
        std::string text;
        const int n = 1 + static_cast<int>(next() % 400);
        for (int i = 0; i < n; ++i) text += pieces[next() % (sizeof pieces / sizeof pieces[0])];
        Chunks().clear();
        enginetest::HighestRecord() = 0;
        EXPECT_EQ(t.Sentence(text), t.out());
        EXPECT_FALSE(t.chunks().empty());
        EXPECT_LE(enginetest::HighestRecord(), kChainRecordLimit);
        for (int r = kChainRecordLimit + 1; r < kWordRecordCount; ++r)
            EXPECT_STREQ(t.c->words[r].sourceText, "spare");
        EXPECT_EQ(t.c->tokeniserDepth, 0);
        size_t words = 0;
        for (const RecordedChunk& chunk : t.chunks()) words += chunk.words.size();
        EXPECT_GE(words, static_cast<size_t>(n));
    }
}

TEST_F(DictionaryTokeniserTest, AnArticleAfterSuchIsSkipped) {
    t.Sentence("such a table");
    EXPECT_EQ(Texts(t.chunks().at(0)), "such table");
}

}  // namespace
}  // namespace engine
