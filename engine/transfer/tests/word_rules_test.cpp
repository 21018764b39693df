// The word rule pass on sentences of the real tokeniser and analysis over the
// compiled test dictionary, and on chains of looked-up words where a row needs
// words the tokeniser would put in chunks of their own (a verb after a noun or
// verb) or multi-word entries.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "lexicon/codes.h"
#include "transfer/tests/transfer_chains.h"
#include "transfer/word_rules.h"

using namespace engine;
using enginetest::CompiledChain;
using enginetest::Find;
using enginetest::Row;

namespace {

constexpr const char* kDictionary = "wordrules";

void WordRules(EngineContext& c) { ApplyWordRules(c); }

struct Live : enginetest::Live {
    Live() : enginetest::Live(kDictionary, WordRules) {}
};

// A chain of looked-up words.
struct Looked : enginetest::Looked {
    explicit Looked(const std::vector<std::string>& words) : enginetest::Looked(kDictionary, words) {}
    std::string Run() { return enginetest::Looked::Run(WordRules); }
};

TEST(WordRules, NumbersAndLargeNumberWords) {
    const Row rows[] = {
        {"some 5 tons", "about 5 tons"},
        {"some $5", "about $5"},
        {"some boys", "some boys"},
        // "bn" after a number token, "m" after an amount; never a comma the text lacks.
        {"5 bn", "5 billion"},
        {"boys bn", "boys bn"},
        {"$5 m", "$5 million"},
        {"boys m", "boys m"},
    };
    Live live;
    for (const Row& r : rows) EXPECT_EQ(live.Run(r.sentence), r.expected) << r.sentence;
}

TEST(WordRules, ThatAfterAReportingVerbBeforeAPronounAndItsVerb) {
    // The tokeniser would cut before "said" after "has"; the words are looked up.
    Looked chain({"he", "has", "said", "he", "is", "happy"});
    EXPECT_EQ(chain.Run(), "he has said that he is happy");
    const int that = chain[3].next;
    EXPECT_TRUE(chain[that].flags3 & WF3_THAT_TEXT);
    EXPECT_TRUE(chain[that].flags2 & WF2_INSERTED);
    // A clause word that is itself "that ..." needs no "that" before it.
    chain.Set({"he", "has", "said", "he", "that is", "happy"});
    EXPECT_EQ(chain.Run(), "he has said he that is happy");
}

TEST(WordRules, AVerbAfterAVerbBecomesAVerbalNounOrAnAdjective) {
    struct Case {
        const char* verb;
        const char* code;
        const char* features;
    } cases[] = {
        {"swim", "16000000", "2111000021110"},  // feature 5 '3', masculine
        {"run", "3F000000", "12400000"},        // feature 0 '1'
    };
    for (const Case& k : cases) {
        Looked chain({"have", k.verb});
        // An alternative verb sense of the word, kept aside in a record of its own.
        WordRecord& alternative = chain[300];
        alternative = chain[2];
        alternative.next = -1;
        alternative.prev = 2;
        chain[2].alternativesHead = 300;
        EXPECT_EQ(chain.Run(), std::string("have ") + k.verb);
        EXPECT_STREQ(chain[2].code, k.code) << k.verb;
        EXPECT_STREQ(chain[2].features, k.features) << k.verb;
        EXPECT_TRUE(chain[2].flags3 & WF3_RETAGGED) << k.verb;
        EXPECT_EQ(chain[2].formLength, std::strlen(chain[2].currentText)) << k.verb;
        EXPECT_NE(chain[300].code[0], '2') << k.verb << ": the alternative is still a verb";
    }
}

TEST(WordRules, IntensifiersAndTheLanguageWord) {
    const Row rows[] = {
        // "so" + an adverb of feature 2 '2' + an adjective: the adverb becomes
        // "very" and "so" follows it; a sub-class-'3' intensifier stays first.
        {"so really good", "very so good"},
        {"most really good", "most very good"},
        {"in English", "in English language"},
        {"in English boys", "in English boys"},
    };
    Live live;
    for (const Row& r : rows) EXPECT_EQ(live.Run(r.sentence), r.expected) << r.sentence;
}

TEST(WordRules, ANumberThatBelongsToTheNextWordHangsOnIt) {
    Looked chain({"five", "boys"});
    chain[1].flags |= WF_HYPHEN_FIRST;
    EXPECT_EQ(chain.Run(), "boys");
    EXPECT_EQ(chain[2].phraseLink, 1);
    // Without the mark it stays.
    chain.Set({"five", "boys"});
    EXPECT_EQ(chain.Run(), "five boys");
    EXPECT_EQ(chain[2].phraseLink, 0);
}

TEST(WordRules, ANounAfterANumberTakesItsCountedSenseUnlessTheUserChoseOne) {
    Live live;
    live.Run("5 tons", [](EngineContext& c) { EXPECT_EQ(FeatureChar(c.words[Find(c, "tons")].features, 8), '1'); });
    Looked chain({"five", "tons"});
    chain.Run();
    EXPECT_EQ(FeatureChar(chain[2].features, 8), '1');
    const struct {
        std::string file;
        char feature8;
    } cases[] = {
        {"[WORDS]\n", '1'},              // a file that chooses nothing changes nothing
        {"[WORDS]\n1boys=1\n", '1'},     // nor one that names another word
        {"[WORDS]\n1tons=1\n", '2'},     // the word named keeps the sense chosen
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        chain.h.folder().Write("tpref.tlb", std::vector<std::uint8_t>(k.file.begin(), k.file.end()));
        chain.Set({"five", "tons"});
        chain.Run();
        EXPECT_EQ(FeatureChar(chain[2].features, 8), k.feature8);
    }
}

TEST(WordRules, CompassLettersAndIbn) {
    const Row rows[] = {
        {"N Korea", "northern Korea"},
        {"visiting N Korea", "visiting N Korea"},
        {"Ali bin Omar", "Ali ibn Omar"},
        {"boys bin", "boys bin"},
    };
    Live live;
    for (const Row& r : rows) EXPECT_EQ(live.Run(r.sentence), r.expected) << r.sentence;
    // A "bin" of sub-class '2' never changes.
    Looked chain({"Ali", "bin", "Omar"});
    ASSERT_TRUE(WordSelectSense(*chain.h.c, 0, 2, 0, 0, 0, 0, 0, 0, '2', 0));
    EXPECT_EQ(chain.Run(), "Ali bin Omar");
}

TEST(WordRules, WillForIsToOncePerPass) {
    Looked chain({"the", "boy", "is to", "go"});
    EXPECT_EQ(chain.Run(), "the boy will go");
    chain.Set({"boy", "is to", "go", "boy", "is to", "go"});
    EXPECT_EQ(chain.Run(), "boy will go boy is to go");
    // No subject noun before it: nothing.
    chain.Set({"happy", "is to", "go"});
    EXPECT_EQ(chain.Run(), "happy is to go");
}

TEST(WordRules, WhoseTakesThePronounOfItsAntecedent) {
    const Row rows[] = {
        {"boy whose old book", "boy whose his old book"},
        {"girl whose old book", "girl whose her old book"},
        {"boys whose old book", "boys whose their old book"},
        // A pronoun before a noun of feature 1 '1' is read as "the" when its turn comes.
        {"girl whose book", "girl whose the book"},
        {"boy whose old", "boy whose old"},
    };
    Live live;
    for (const Row& r : rows) EXPECT_EQ(live.Run(r.sentence), r.expected) << r.sentence;
}

TEST(WordRules, SplitPossessivesAndQuotesAroundAnAdverbLeave) {
    Live live;
    EXPECT_EQ(live.Run("boy ' s book"), "boy book");
    EXPECT_EQ(live.Run("a \"very good\" book",
                       [](EngineContext& c) { EXPECT_EQ(c.words[Find(c, "very")].flags4, WF4_DOUBLE_QUOTES); }),
              "a very good book");
}

TEST(WordRules, AWordTheDictionaryLacksIsNeverInserted) {
    // "central" and "electronic" are not in the test dictionary.
    Live live;
    EXPECT_EQ(live.Run("C Korea"), "C Korea");
    EXPECT_EQ(live.Run("e book"), "e book");
}

TEST(WordRules, SuchThatBecomesThisIsHowWhere) {
    Live live;
    EXPECT_EQ(live.Run("such is the way that he is"), "this is how is the way where he is");
    Looked chain({"such", "is", "the", "boy", "reads", "that", "we"});
    EXPECT_EQ(chain.Run(), "such is the boy reads that we");
}

TEST(WordRules, FollowingOpeningASentenceBecomesAfter) {
    Live live;
    live.Run("following the boy", [](EngineContext& c) {
        const int first = c.words[c.sentenceHead].next;
        EXPECT_STREQ(c.words[first].sourceText, "after");
        EXPECT_TRUE(c.words[first].flags2 & WF2_INSERTED);
    });
    EXPECT_EQ(live.Run("good following book"), "good following book");
}

TEST(WordRules, EntireTakesAOrItsSubClassThreeSense) {
    Live live;
    EXPECT_EQ(live.Run("the entire old house"), "the entire a old house");
    live.Run("this entire house", [](EngineContext& c) {
        const int entire = Find(c, "entire");
        EXPECT_EQ(c.words[entire].code[1], '3');
    });
}

TEST(WordRules, APrepositionBeforeASubjectAndItsVerbReadsAsAConjunction) {
    Looked chain({"after", "he", "came"});
    chain.Run();
    EXPECT_EQ(FeatureChar(chain[1].features, 3), '2');
    chain.Set({"after", "him", "came"});
    chain.Run();
    EXPECT_EQ(FeatureChar(chain[1].features, 3), '0');
}

TEST(WordRules, RelativePronounOrThatBeforeAPronounClause) {
    const Row rows[] = {
        {"the boy he is", "the boy who he is"},
        {"the book he is", "the book which he is"},
    };
    Live live;
    for (const Row& r : rows) EXPECT_EQ(live.Run(r.sentence), r.expected) << r.sentence;
    EXPECT_EQ(live.Run("said boy he is",
                       [](EngineContext& c) {
                           const int that = c.words[Find(c, "boy")].next;
                           EXPECT_TRUE(c.words[that].flags3 & WF3_THAT_TEXT);
                           EXPECT_EQ(c.words[that].currentText, c.thatText);
                       }),
              "said boy that he is");
}

// Random sentences up to the record limit: the pass ends, and leaves the chain
// linked both ways however its insertions and removals meet.
TEST(WordRules, RandomSentencesEndWellLinked) {
    const std::vector<std::string> words = {
        "the", "a", "some", "three", "five", "boy", "girl", "boys", "book", "tons", "he", "him", "his", "is",
        "is to", "that is", "have", "said", "go", "came", "swim", "run", "so", "most", "really", "good", "old",
        "English", "following", "entire", "this", "such", "in", "after", "and", "Korea", "Ali", "bin", "whose",
        "that", "visiting", "has", "reads", "happy"};
    std::mt19937 random(33);
    Looked chain({"boy"});
    for (int n = 0; n < 200; ++n) {
        const int length = 1 + int(random() % (n % 10 == 0 ? 398 : 12));
        std::vector<std::string> sentence;
        for (int i = 0; i < length; ++i) sentence.push_back(words[random() % words.size()]);
        chain.Set(sentence);
        for (int r = 1; r <= length; ++r) {
            const uint32_t bits[] = {WF_NUMBER, WF_CAPITAL, WF_HYPHEN_FIRST, WF_PREMODIFIER};
            if (random() % 4 == 0) chain[r].flags |= bits[random() % 4];
        }
        chain.Run();
    }
}

}  // namespace
