#include "tokenise/tokeniser.h"

#include <gtest/gtest.h>

#include <string>

#include "tokenise/tests/tokeniser_support.h"
#include "tokenise/word_record.h"

namespace engine {
namespace {

using enginetest::RecordedChunk;
using enginetest::TokeniserFixture;

constexpr int kSentence = 0x2 | 0x400;

TEST(TokeniserTest, BlanksGiveOneChunkOfHeadAndEndRecord) {
    TokeniserFixture t;
    EXPECT_EQ(t.Sentence("   .  "), t.out());
    ASSERT_EQ(t.chunks().size(), 1u);
    EXPECT_EQ(t.chunks()[0].mode, kSentence | kChunkEndOfText);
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
        EXPECT_EQ(first.mode, kSentence | kChunkRecordLimit);
        EXPECT_EQ(first.words.size(), 399u);
        EXPECT_EQ(first.endRecord, kChainRecordLimit);
        EXPECT_EQ(second.mode, kChunkEndOfText);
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

char* FailingAnalysis(EngineContext&, int) { return nullptr; }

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
