// The clause candidate's resolution and the small choices beside it, on
// sentences from the real tokeniser: the candidate or records as the clause
// loop passes them, and the reading that is kept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis/analyse.h"
#include "analysis/pass_table.h"
#include "analysis/reading_resolution.h"
#include "analysis/tests/live_chain.h"

using namespace engine;
using namespace enginetest;

namespace {

// Passes every reading of the group just as FindGroup reported it. K is the candidate, which the
// tests set to one of the group's own readings, and extra is 0 unless a test wants the last
// argument to count.
int Resolve(EngineContext& c, const GroupReadings& g, int K, int extra = 0) {
    return ResolveReadingWithCandidate(c, g.last, g.first, g.noun, g.verb, g.adjective, g.adverb, g.classD, 0, 0, K,
                                       extra);
}

// The candidate is the noun, yet the adjective comes back and "a" enters the chain between "boy"
// and "light". The expected value is a record index taken before the call, so the insertion must
// leave the group's own records where they were.
TEST(ResolveReadingWithCandidate, ANumberNounAndGroupGetsTheArticleAndTheAdjective) {
    LiveChain chain("clause");
    chain.Run("three boy light", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "light");
        EXPECT_EQ(Resolve(c, g, g.noun), g.adjective);
        EXPECT_EQ(ChainWords(c), "three boy a light");
        EXPECT_TRUE(WellLinked(c));
    });
}

// Ignores both arguments. The tests look at the chain that the analysis leaves in the context.
char* KeepChain(EngineContext&, int) { return nullptr; }

// Runs the whole pass table instead of the one function, so the clause loop must itself arrive at
// the candidate that the test above passes by hand.
TEST(ResolveReadingWithCandidate, TheClauseLoopInsertsTheArticleAndKeepsTheAdjective) {
    LiveChain chain("clause");
    chain.Run("three boy light", [](EngineContext& c) {
        const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
        KeepChain(c, AnalyseSentenceWith(c, kAnalyseEndOfText, steps));
        EXPECT_EQ(ChainWords(c), "three boy a light");
        EXPECT_EQ(KeptClass(c, "light"), '3');
        EXPECT_TRUE(WellLinked(c));
    });
}

// The "choice" dictionary stands in for "clause" here. The missing article stops only the
// insertion: the adjective is still the answer.
TEST(ResolveReadingWithCandidate, WithoutTheArticleInTheDictionaryNothingIsInserted) {
    LiveChain chain("choice");
    chain.Run("three boy light", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "light");
        EXPECT_EQ(Resolve(c, g, g.noun), g.adjective);
        EXPECT_EQ(ChainWords(c), "three boy light");
    });
}

TEST(ResolveReadingWithCandidate, APossessiveNounOrAnExtraValueStands) {
    LiveChain chain("clause");
    for (int variant = 0; variant < 2; ++variant) {
        chain.Run("three boy light", [&](EngineContext& c) {
            const GroupReadings g = FindGroup(c, "light");
            // Variant 0 marks the noun possessive and passes extra 0; variant 1 leaves the flag
            // alone and passes extra 1. Either one is enough to keep the noun and to hold back the
            // article.
            if (variant == 0) c.words[g.noun].flags |= WF_POSSESSIVE;
            EXPECT_EQ(Resolve(c, g, g.noun, variant == 0 ? 0 : 1), g.noun);
            EXPECT_EQ(ChainWords(c), "three boy light");
        });
    }
}

TEST(ResolveReadingWithCandidate, AVerbCandidateBeforeAClassNineWordKeepsTheAdjectiveAsANounGroup) {
    struct Case {
        const char* sentence;
        const char* ninth;      // written over its token as its dictionary entry
        const char* entryText;  // the entry written there
        bool adjective;
    };
    // Only the first row turns the verb candidate into the adjective. The last row writes a
    // two-word entry over the token "that", and although it ends in "is" the verb stands.
    const Case cases[] = {
        {"the open is", "is", "is", true},
        {"the open not", "not", "not", false},
        {"the open that", "that", "that is", false},
    };
    LiveChain chain("clause");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            const int r = FindGroup(c, k.ninth).first;
            // The entry has to be in place before Resolve runs, since the answer depends on the
            // word after the group. A result of 0 means that it was not written, and the row would
            // then prove nothing.
            ASSERT_NE(ChainInsertWord(c, r, k.entryText, 0, 0), 0);
            const GroupReadings g = FindGroup(c, "open");
            const int kept = Resolve(c, g, g.verb);
            EXPECT_EQ(kept, k.adjective ? g.adjective : g.verb) << k.sentence;
            // Checked in both directions: a row that keeps the verb must also leave the adjective
            // record without the noun-group flag.
            EXPECT_EQ((c.words[g.adjective].flags & WF_NOUN_GROUP) != 0, k.adjective) << k.sentence;
            EXPECT_TRUE(WellLinked(c));
        });
    }
}

TEST(ClassAfterPrepositions, TheFirstWordAfterThePrepositionsElseItsOwnClass) {
    LiveChain chain("clause");
    // "and" is passed over together with "in", so the answer is the class of "boy", '1'. In the
    // next sentence no word is left after the two, and the starting word's own class '5' comes
    // back.
    chain.Run("in and boy", [](EngineContext& c) { EXPECT_EQ(ClassAfterPrepositions(c, FindGroup(c, "in").first), '1'); });
    chain.Run("boy in and", [](EngineContext& c) { EXPECT_EQ(ClassAfterPrepositions(c, FindGroup(c, "in").first), '5'); });
}

TEST(ChooseClassEOrOtherReading, ByTheWordsAroundIt) {
    struct Case {
        const char* sentence;
        bool classE;
    };
    const Case cases[] = {
        {"second the boy", true},   // a class-'6' word after the other reading
        {"second boy", false},      // the class-'E' reading follows the head
        {"three in second boy", true},  // a class-'E' word and then a preposition before it
        {"boy second tree", false},
    };
    LiveChain chain("clause");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            RuleWords w(c);
            const GroupReadings g = FindGroup(c, "second");
            int e = 0;
            // The walk covers the group's records from first to last to find the class-'E' reading
            // by its class, and stops at the record after the group or at a link of 0.
            for (int r = g.first; r && r != w.Next(g.last); r = w.Next(r))
                if (w.Cls(r) == 'E') e = r;
            ASSERT_NE(e, 0);
            EXPECT_EQ(ChooseClassEOrOtherReading(c, e, g.adjective) == e, k.classE) << k.sentence;
        });
    }
}

TEST(VerbReadingFitsContext, ByTheVerbsFormAndTheWordsAround) {
    struct Case {
        const char* sentence;
        const char* group;
        const char* nextChunkCode;
        int expected;
    };
    const Case cases[] = {
        {"work of boy", "work", nullptr, 0},  // feature 4 not '3'
        {"hope of boy", "hope", nullptr, 1},  // before "of"
        {"hope", "hope", nullptr, 1},         // an opening group ending the chain
        {"hope", "hope", "52", 0},
    };
    LiveChain chain("clause");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            // The last two rows differ only in this value: "hope" alone fits as a verb with no
            // code for the next chunk, and does not fit with "52".
            c.nextChunkCode = k.nextChunkCode;
            const GroupReadings g = FindGroup(c, k.group);
            EXPECT_EQ(VerbReadingFitsContext(c, g.verb, g.last, g.first), k.expected) << k.sentence;
            c.nextChunkCode = nullptr;
        });
    }
}

TEST(VerbDeterminerNounBefore, AVerbADeterminerAndANounBeforeAWordAfter) {
    LiveChain chain("clause");
    for (const char* sentence : {"saw the boy light quickly", "saw the boy light"}) {
        chain.Run(sentence, [&](EngineContext& c) {
            const GroupReadings g = FindGroup(c, "light");
            // The length tells the two sentences apart: the one with "quickly" has 25 characters
            // and expects 1, the one ending at "light" has 17 and expects 0. A new sentence in the
            // list must respect that limit of 20.
            EXPECT_EQ(VerbDeterminerNounBefore(c, g.first, g.last), std::strlen(sentence) > 20 ? 1 : 0) << sentence;
        });
    }
}

}  // namespace
