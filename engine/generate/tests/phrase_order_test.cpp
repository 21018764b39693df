// Number groups, noun-phrase order and side-run splicing, each pass alone on
// chains of words looked up in the compiled test dictionary "phrases".
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "generate/generate.h"
#include "generate/noun_phrase_order.h"
#include "generate/number_groups.h"
#include "generate/side_runs.h"
#include "instance/engine_context.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"
#include "tokenise/tests/hand_chain.h"
#include "common/word_record.h"

using engine::EngineContext;
using engine::WordRecord;
using Texts = std::vector<std::string>;

namespace {

std::string Cp1256(const char* utf8) {
    // The few Arabic words the tests read, as the compiled dictionary holds them.
    struct Pair {
        const char* utf8;
        const char* cp1256;
    };
    static const Pair kWords[] = {
        {"رسالة", "\xD1\xD3\xC7\xE1\xC9"}, {"خارج", "\xCE\xC7\xD1\xCC"}, {"من", "\xE3\xE4"},
        {"رسالتان طويل", "\xD1\xD3\xC7\xE1\xCA\xC7\xE4 \xD8\xE6\xED\xE1"},
        {"صغيرة,صغير", "\xD5\xDB\xED\xD1\xC9,\xD5\xDB\xED\xD1"},
    };
    for (const Pair& p : kWords)
        if (std::strcmp(p.utf8, utf8) == 0) return p.cp1256;
    ADD_FAILURE() << "no Windows-1256 text for " << utf8;
    return "";
}

class Phrases : public ::testing::Test {
  protected:
    EngineContext& c() { return *chain.c; }
    WordRecord& W(int r) { return chain.c->words[r]; }
    // Words 1, 2, ... of the sentence.
    void Sentence(const Texts& words) { chain.Sentence(words); }
    // The English words of the chain, head to end.
    Texts Words() {
        Texts out;
        int r = W(c().sentenceHead).next;
        for (int n = 0; n < engine::kWordRecordCount && r > 0 && W(r).next != -1; ++n, r = W(r).next)
            out.push_back(W(r).sourceText ? W(r).sourceText : "?");
        return out;
    }
    Texts Run(int first) {
        Texts out;
        for (int r = first, n = 0; r > 0 && n < engine::kWordRecordCount; r = W(r).next, ++n)
            out.push_back(W(r).sourceText);
        return out;
    }
    // Takes the stretch a..b out of the chain; its records keep their links.
    void Cut(int a, int b) {
        const int p = W(a).prev, n = W(b).next;
        if (!engine::IsRecordIndex(p) || !engine::IsRecordIndex(n)) return;
        W(p).next = n;
        W(n).prev = p;
    }
    std::string Form(int r) { return std::string(W(r).currentText, W(r).formLength); }
    // The word's plural form, as the tokeniser chooses it for an English plural.
    void Plural(int r) {
        W(r).currentText = W(r).sourceText + std::strlen(W(r).sourceText) + 1;
        W(r).flags2 &= ~engine::WF2_SECOND_FORM;
        W(r).formLength = uint8_t(engine::SelectTranslationForm(c(), r, 1));
    }
    enginetest::CompiledChain chain{"phrases"};
};

// ---- number groups ------------------------------------------------------------

TEST(PhraseSteps, TheGenerationTableRunsThePassesInTheirSlots) {
    const struct {
        int step;
        void (*run)(EngineContext&);
    } slots[] = {
        {3, engine::FormNumberGroups},         {4, engine::SetAsideAdjectives},
        {5, engine::ReverseNounCompounds},     {6, engine::MoveModifierRuns},
        {7, engine::SpliceSideRunsFirst},      {8, engine::PlaceAdjectivesAfterNoun},
        {9, engine::SpliceSideRunsSecond},     {11, engine::PlaceAboutBeforeAdjective},
        {13, engine::MoveAdjectiveFBeforeNoun}, {16, engine::OutOfBeforeNumber},
    };
    for (const auto& slot : slots) EXPECT_EQ(engine::GenerationPasses()[slot.step - 1].run, slot.run) << slot.step;
}

TEST_F(Phrases, ACountedNumberGoesBehindItsNounAndTakesItsGender) {
    const struct {
        Texts sentence;
        Texts after;
        int number;   // record of the group's last word
        char gender;  // its valueFeature
    } rows[] = {
        // "car" has no singular: the plural form's gender (feature 2).
        {{"one", "car"}, {"car", "one"}, 1, '2'},
        // The singular's gender (feature 6), not the non-human plural's feminine.
        {{"three", "books"}, {"books", "three"}, 1, '1'},
        {{"three", "girls"}, {"girls", "three"}, 1, '2'},
        // Adjectives before the noun are passed over.
        {{"three", "long", "books", "fell"}, {"long", "books", "three", "fell"}, 1, '1'},
        // Numbers joined by a preposition of sub-class 6 are one group.
        {{"three", "by", "five", "books"}, {"books", "three"}, 3, '1'},
    };
    for (const auto& row : rows) {
        Sentence(row.sentence);
        engine::FormNumberGroups(c());
        EXPECT_EQ(Words(), row.after) << row.sentence[0] << " " << row.sentence[1];
        EXPECT_EQ(W(row.number).wordExtra, row.gender) << row.sentence[1];
    }
    // The preposition went with the rest of the group, each part after "and".
    EXPECT_EQ(Run(W(1).detachedRun), (Texts{"by", "five"}));
    EXPECT_TRUE(W(2).flags & engine::WF_AND_BEFORE);
    EXPECT_TRUE(W(3).flags & engine::WF_AND_BEFORE);
}

TEST_F(Phrases, TwoBeforeAPluralGivesTheDualOfItsSingular) {
    // Through every preparation pass and the output loop.
    Sentence({"two", "long", "letters"});
    Plural(3);
    std::vector<char> buffer(2048, '\0');
    c().workBuffer = buffer.data();
    c().outCursor = buffer.data() + 1;
    c().outCapacity = int(buffer.size());
    ASSERT_NE(engine::GenerateArabic(c(), 0), nullptr);
    // The adjective follows; its own ending is the adjective writer's.
    const std::string out = c().outCursor;
    EXPECT_EQ(out.rfind(Cp1256("رسالتان طويل"), 0), 0u) << out;
    EXPECT_EQ(out.find("\xC7\xCB\xE4\xC7\xE4"), std::string::npos) << out;  // no "اثنان"
}

TEST_F(Phrases, AGroupOfDigitsGetsNoAnd) {
    for (bool digits : {false, true}) {
        Sentence({"ten", "five"});
        if (digits) {
            W(1).sourceText = "10";
            W(2).sourceText = "5";
        }
        engine::FormNumberGroups(c());
        // Units come first; "and" is written before the tens unless they are digits.
        EXPECT_EQ(Words(), (Texts{digits ? "5" : "five"})) << digits;
        EXPECT_EQ(W(2).detachedRun, 1);
        EXPECT_EQ((W(1).flags & engine::WF_AND_BEFORE) != 0, !digits);
    }
}

TEST_F(Phrases, OtherHandlers) {
    // A multiplier stays before its noun; both take the singular's gender, the noun its singular.
    Sentence({"hundred", "letters"});
    Plural(2);
    engine::FormNumberGroups(c());
    EXPECT_EQ(Words(), (Texts{"hundred", "letters"}));
    EXPECT_EQ(W(1).wordExtra, '2');
    EXPECT_EQ(W(2).wordExtra, '2');
    EXPECT_EQ(Form(2), Cp1256("رسالة"));
    // A conditional number before a noun after a removed determiner moves and takes its singular's gender.
    Sentence({"both", "books"});
    W(2).flags |= engine::WF_REGROUPED;
    engine::FormNumberGroups(c());
    EXPECT_EQ(Words(), (Texts{"books", "both"}));
    EXPECT_EQ(W(1).wordExtra, '1');
    // A sub-class no handler names: the group is detached and nothing else happens.
    Sentence({"half", "three", "books"});
    engine::FormNumberGroups(c());
    EXPECT_EQ(Words(), (Texts{"three", "books"}));
    EXPECT_EQ(Run(W(2).detachedRun), (Texts{"half"}));
    EXPECT_EQ(W(1).wordExtra, 0);
    EXPECT_EQ(W(2).wordExtra, 0);
    EXPECT_EQ(W(3).wordExtra, 0);
}

TEST_F(Phrases, ClockTimesPutTheHourFirst) {
    Sentence({"ten", "past", "five"});
    engine::FormNumberGroups(c());
    EXPECT_EQ(Words(), (Texts{"five", "past", "ten"}));
    EXPECT_EQ(W(1).flags2 & 0xE, 0x8u);  // the hour takes its clock form
    EXPECT_EQ(W(2).flags2 & 0xE, 0x2u);
    EXPECT_EQ(W(3).flags2 & 0xE, 0x2u);
    // "to" turns after a copula, and where transfer gave it its sense of a
    // time (feature 3 '4').
    Sentence({"it is", "ten", "to", "five"});
    engine::FormNumberGroups(c());
    EXPECT_EQ(Words(), (Texts{"it is", "five", "to", "ten"}));
    EXPECT_EQ(W(2).flags2 & 0xE, 0x8u);
    EXPECT_EQ(W(3).flags2 & 0xE, 0x4u);
    static const char kTimeSense[] = "2104000000000";
    Sentence({"ten", "to", "five"});
    W(2).features = kTimeSense;
    engine::FormNumberGroups(c());
    EXPECT_EQ(Words(), (Texts{"five", "to", "ten"}));
    // "to" turns only after a class-'9' word otherwise; a time followed by a noun or an
    // adjective ends the walk ("half" has no handler, so it stays before its noun).
    for (const Texts& sentence : {Texts{"ten", "to", "five"},
                                  Texts{"ten", "past", "five", "long", "fell", "ten", "past", "five"},
                                  Texts{"ten", "past", "half", "books", "fell", "ten", "past", "five"}}) {
        Sentence(sentence);
        engine::FormNumberGroups(c());
        EXPECT_EQ(Words(), sentence);
        for (int r = 1; r <= int(sentence.size()); ++r) EXPECT_EQ(W(r).flags2 & 0xE, 0u) << r;
    }
}

TEST_F(Phrases, OutOfBeforeANumberTakesTheSenseItsCodeNames) {
    const std::string outOf = Cp1256("خارج");
    const auto run = [&](const std::string& code) {
        Sentence({"out of", "five"});
        static std::string kept;
        kept = code;
        if (!code.empty()) W(1).code = kept.c_str();
        W(1).alternativesHead = 7;
        engine::OutOfBeforeNumber(c());
        EXPECT_EQ(W(1).alternativesHead, 0);
        return Form(1);
    };
    EXPECT_EQ(run(""), Cp1256("من"));
    Sentence({"out of", "five"});
    const std::string code = W(1).code;
    ASSERT_EQ(code.size(), 16u);
    EXPECT_EQ(std::string(W(1).code).substr(0, 1), "5");
    // Ten characters, a tail past the entry area, a code whose flag byte has no tail.
    std::string noTail = code;
    noTail[5] = '0';
    for (const std::string& other : {code.substr(0, 10), code.substr(0, 10) + "FFFFFF", noTail})
        EXPECT_EQ(run(other), outOf);
    // Not before a number: nothing changes.
    Sentence({"out of", "books"});
    W(1).alternativesHead = 7;
    engine::OutOfBeforeNumber(c());
    EXPECT_EQ(W(1).alternativesHead, 7);
    EXPECT_EQ(Form(1), outOf);
}

// ---- noun-phrase order --------------------------------------------------------

TEST_F(Phrases, AdjectivesFollowTheirNounInTheReverseOrder) {
    Sentence({"long", "big", "car", "fell"});
    engine::PlaceAdjectivesAfterNoun(c());
    EXPECT_EQ(Words(), (Texts{"car", "big", "long", "fell"}));
    // A compound stays whole, its adjectives after it: "long car door" as the
    // compound reversal leaves it (باب السيارة الطويل), also with two adjectives
    // and with three nouns.
    const struct {
        Texts sentence;
        Texts after;
    } compounds[] = {
        {{"long", "car", "door", "fell"}, {"door", "car", "long", "fell"}},
        {{"long", "big", "car", "door", "fell"}, {"door", "car", "big", "long", "fell"}},
        {{"big", "key", "car", "door", "fell"}, {"door", "car", "key", "big", "fell"}},
    };
    for (const auto& row : compounds) {
        Sentence(row.sentence);
        engine::ReverseNounCompounds(c());
        engine::PlaceAdjectivesAfterNoun(c());
        EXPECT_EQ(Words(), row.after) << row.sentence[1];
    }
    // Two nouns in their English order are no compound ("the old man books"):
    // the second keeps its place after the first's group, and no word is lost.
    Sentence({"long", "car", "door", "big", "fell"});
    engine::PlaceAdjectivesAfterNoun(c());
    EXPECT_EQ(Words(), (Texts{"car", "long", "door", "big", "fell"}));
    // A demonstrative group: the mark ends on its last noun and on its adjectives.
    Sentence({"this", "big", "car", "fell"});
    engine::PlaceAdjectivesAfterNoun(c());
    EXPECT_EQ(Words(), (Texts{"this", "car", "big", "fell"}));
    for (int r : {2, 3}) EXPECT_TRUE(W(r).flags & engine::WF_NOUN_GROUP) << r;
    EXPECT_FALSE(W(1).flags & engine::WF_NOUN_GROUP);
}

TEST_F(Phrases, AnAdjectiveBeforeAFlaggedNounIsSetAside) {
    Sentence({"fell", "long", "car"});
    W(3).flags |= engine::WF_PREMODIFIER;
    W(2).asideRun = 9;  // stale: cleared by the pass
    engine::SetAsideAdjectives(c());
    EXPECT_EQ(Words(), (Texts{"fell", "car"}));
    EXPECT_EQ(Run(W(3).asideRun), (Texts{"long"}));
    EXPECT_EQ(W(2).next, -1);
    Sentence({"long", "car"});
    engine::SetAsideAdjectives(c());  // no flag 0x4: nothing moves
    EXPECT_EQ(Words(), (Texts{"long", "car"}));
    EXPECT_EQ(W(2).asideRun, 0);
}

TEST_F(Phrases, NounCompoundsAreReversed) {
    const struct {
        Texts sentence;
        Texts after;
    } rows[] = {
        {{"the", "door", "key", "car"}, {"the", "car", "key", "door"}},
        // A compound that starts with "a " is not reversed (the rest may be).
        {{"a box", "door", "key"}, {"a box", "key", "door"}},
        // No compound starts right after a pronoun of sub-class '1'.
        {{"my", "door", "key"}, {"my", "door", "key"}},
        // A noun that is not compounded, or an adverbial one, ends the compound.
        {{"the", "door", "week", "key"}, {"the", "door", "week", "key"}},
        {{"the", "door", "key", "today", "fell"}, {"the", "key", "door", "today", "fell"}},
    };
    for (const auto& row : rows) {
        Sentence(row.sentence);
        engine::ReverseNounCompounds(c());
        EXPECT_EQ(Words(), row.after) << row.sentence[0];
    }
}

TEST_F(Phrases, ModifiersAroundAFlaggedNoun) {
    // The noun after a run of adjectives behind a flag-0x4 noun comes before it.
    Sentence({"fell", "car", "long", "big", "door"});
    W(2).flags |= engine::WF_PREMODIFIER;
    engine::MoveModifierRuns(c());
    EXPECT_EQ(Words(), (Texts{"fell", "door", "car", "long", "big"}));
    EXPECT_TRUE(W(3).flags & engine::WF_NOUN_GROUP);
    EXPECT_TRUE(W(4).flags & engine::WF_NOUN_GROUP);
    // An adjective before a flag-0x4 noun joins its group.
    Sentence({"fell", "long", "car"});
    W(3).flags |= engine::WF_PREMODIFIER;
    engine::MoveModifierRuns(c());
    EXPECT_EQ(Words(), (Texts{"fell", "long", "car"}));
    EXPECT_TRUE(W(2).flags & engine::WF_NOUN_GROUP);
    // A demonstrative after a flag-0x4 noun: the noun after it comes before
    // both, and a "32" adjective after that noun keeps all its parts for its own writer.
    Sentence({"car", "this", "door", "small"});
    W(1).flags |= engine::WF_PREMODIFIER;
    engine::MoveAdjectiveFBeforeNoun(c());
    EXPECT_EQ(Words(), (Texts{"door", "car", "this", "small"}));
    EXPECT_TRUE(W(2).flags & engine::WF_NOUN_GROUP);
    EXPECT_FALSE(W(3).flags & engine::WF_NOUN_GROUP);
    EXPECT_TRUE(W(4).flags2 & 0x10);
    EXPECT_EQ(Form(4), Cp1256("صغيرة,صغير"));
}

TEST_F(Phrases, AboutFollowsA3XAdjective) {
    Sentence({"fell", "about", "more"});
    engine::PlaceAboutBeforeAdjective(c());
    EXPECT_EQ(Words(), (Texts{"fell", "more", "about"}));
}

TEST_F(Phrases, HelpersOfTheNounPhrase) {
    EXPECT_EQ(engine::LacksIndefiniteArticle("a box"), 0);
    EXPECT_EQ(engine::LacksIndefiniteArticle("an apple"), 0);
    EXPECT_EQ(engine::LacksIndefiniteArticle("about"), 1);
    EXPECT_EQ(engine::LacksIndefiniteArticle(""), 1);
    EXPECT_EQ(engine::LacksIndefiniteArticle(nullptr), 1);
    Sentence({"door", "long", "big", "key", "car"});
    ASSERT_EQ(Words(), (Texts{"door", "long", "big", "key", "car"}));
    engine::ChainReverseBetween(c(), 1, 5);
    EXPECT_EQ(Words(), (Texts{"door", "key", "big", "long", "car"}));
    engine::ChainReverseBetween(c(), 1, 3);  // one record between: nothing
    EXPECT_EQ(Words(), (Texts{"door", "key", "big", "long", "car"}));
    // Over adjectives and numbers to a noun; a verb ends the walk.
    Sentence({"door", "long", "three", "car", "fell", "key"});
    EXPECT_EQ(engine::FindNounBeside(c(), 4, true, false), 1);
    EXPECT_EQ(engine::FindNounBeside(c(), 1, false, false), 4);
    EXPECT_EQ(engine::FindNounBeside(c(), 6, true, false), 0);
}

// ---- side runs ----------------------------------------------------------------

TEST_F(Phrases, ADetachedRunAfterAnAdjectiveWaitsForTheSecondStage) {
    Sentence({"long", "books", "door", "key", "fell"});
    engine::ChainDetachRun(c(), 2, 4);
    W(4).flags |= 0x100;
    engine::SpliceSideRunsFirst(c());
    EXPECT_EQ(Words(), (Texts{"long", "books", "fell"}));
    EXPECT_EQ(W(1).refIndex, 4);
    EXPECT_FALSE(W(4).flags & 0x100);  // "key" is masculine
    EXPECT_EQ(W(2).detachedRun, 3);
    engine::SpliceSideRunsSecond(c());
    EXPECT_EQ(Words(), (Texts{"long", "books", "door", "key", "fell"}));
    EXPECT_EQ(W(2).detachedRun, 0);
}

TEST_F(Phrases, PossessiveRunsGoBeforeTheirWord) {
    Sentence({"books", "my", "fell"});
    Cut(2, 2);
    W(2).next = 1;
    W(1).possessiveLink = 2;
    engine::SpliceSideRunsFirst(c());
    EXPECT_EQ(Words(), (Texts{"my", "books", "fell"}));
    EXPECT_EQ(W(1).possessiveLink, 2);  // kept as a mark
    EXPECT_FALSE(W(2).flags & engine::WF_NOUN_GROUP);
    // An adjective in second place goes behind the word, marked.
    Sentence({"books", "my", "long", "fell"});
    Cut(2, 3);
    W(3).next = 1;
    W(1).possessiveLink = 2;
    engine::SpliceSideRunsFirst(c());
    EXPECT_EQ(Words(), (Texts{"my", "books", "long", "fell"}));
    EXPECT_TRUE(W(3).flags & engine::WF_NOUN_GROUP);
    // Numbers in second place go behind the word and are grouped again.
    Sentence({"books", "my", "ten", "five", "fell"});
    Cut(2, 4);
    W(4).next = 1;
    W(1).possessiveLink = 2;
    engine::SpliceSideRunsFirst(c());
    EXPECT_EQ(Words(), (Texts{"my", "books", "five", "ten", "fell"}));
    EXPECT_TRUE(W(3).flags & engine::WF_AND_BEFORE);  // "and" before the tens
}

TEST_F(Phrases, NameAsideAndAdverbRuns) {
    // Three names hung on the last: English order, the last two marked.
    Sentence({"Ali", "Omar", "Sara"});
    Cut(1, 2);
    W(1).prev = -1;
    W(3).nameRunTail = 2;
    engine::SpliceSideRunsFirst(c());
    EXPECT_EQ(Words(), (Texts{"Ali", "Omar", "Sara"}));
    EXPECT_FALSE(W(1).flags & engine::WF_NAME);
    EXPECT_TRUE(W(2).flags & engine::WF_NAME);
    EXPECT_TRUE(W(3).flags & engine::WF_NAME);
    // An aside run follows its noun.
    Sentence({"car", "long", "fell"});
    Cut(2, 2);
    W(2).next = -1;
    W(1).asideRun = 2;
    engine::SpliceSideRunsFirst(c());
    EXPECT_EQ(Words(), (Texts{"car", "long", "fell"}));
    // An adverb run follows its word in the second stage, its adverbs linked
    // from the last English one back.
    Sentence({"long", "very", "quickly", "fell"});
    Cut(2, 3);
    W(3).next = 2;
    W(2).next = -1;
    W(1).adverbRun = 3;
    engine::SpliceSideRunsFirst(c());
    EXPECT_EQ(Words(), (Texts{"long", "fell"}));
    engine::SpliceSideRunsSecond(c());
    EXPECT_EQ(Words(), (Texts{"long", "quickly", "very", "fell"}));
}

TEST_F(Phrases, AHungWordGoesBeforeOrAfterItsWord) {
    for (bool before : {false, true}) {
        Sentence({"books", "five", "fell"});
        Cut(2, 2);
        W(1).phraseLink = 2;
        if (before) {
            W(1).flags |= engine::WF_HYPHEN_SECOND;
            W(1).features = "2100200000000";
        }
        engine::SpliceSideRunsSecond(c());
        EXPECT_EQ(Words(), before ? (Texts{"five", "books", "fell"}) : (Texts{"books", "five", "fell"}));
    }
}

// ---- well linked ----------------------------------------------------------------

// The chain from the head reaches its end record, every prev mirrors a next,
// and no record comes twice.
::testing::AssertionResult WellLinked(const EngineContext& c) {
    std::set<int> seen;
    int r = c.sentenceHead;
    for (int n = 0; n <= engine::kWordRecordCount; ++n) {
        if (!engine::IsRecordIndex(r)) return ::testing::AssertionFailure() << "link " << r;
        if (!seen.insert(r).second) return ::testing::AssertionFailure() << "record " << r << " twice";
        const int next = c.words[r].next;
        if (next == -1) return ::testing::AssertionSuccess();
        if (!engine::IsRecordIndex(next) || c.words[next].prev != r)
            return ::testing::AssertionFailure() << "next of " << r << " is " << next;
        r = next;
    }
    return ::testing::AssertionFailure() << "no end";
}

TEST_F(Phrases, RandomChainsWithRandomSideLinksStayWellLinked) {
    const Texts vocabulary = {"one", "two",  "three", "five", "ten",  "hundred", "both", "half", "books",
                              "girls", "car", "door", "key",  "Ali",  "long",    "big",  "this", "more",
                              "very", "my",  "fell", "by",   "past", "to",      "about", "out of", "the"};
    std::mt19937 random(29);
    int checked = 0;
    for (int round = 0; round < 300; ++round) {
        Texts sentence;
        const int n = static_cast<int>(random() % 14) + 2;
        for (int i = 0; i < n; ++i) sentence.push_back(vocabulary[random() % vocabulary.size()]);
        Sentence(sentence);
        // Cut a few stretches out and hang them on random words through random links.
        for (int cut = 0; cut < 3; ++cut) {
            const int a = static_cast<int>(random() % n) + 1;
            const int b = std::min(n, a + static_cast<int>(random() % 3));
            int inChain = 0;
            for (int r = W(0).next; r > 0 && W(r).next != -1; r = W(r).next)
                if (r == a || r == b) ++inChain;
            if (inChain == 2 && random() % 2) Cut(a, b), W(b).next = -1;
            const int owner = static_cast<int>(random() % n) + 1;
            const int value = random() % 5 == 0 ? static_cast<int>(random() % 420) - 10 : a;
            switch (random() % 8) {
                case 0: W(owner).detachedRun = value; break;
                case 1: W(owner).possessiveLink = value; break;
                case 2: W(owner).nameRunTail = value; W(a).prev = -1; break;
                case 3: W(owner).compoundTail = value; break;
                case 4: W(owner).asideRun = value; break;
                case 5: W(owner).nameLink = value; break;
                case 6: W(owner).adverbRun = value; break;
                default: W(owner).phraseLink = value; break;
            }
            W(static_cast<int>(random() % n) + 1).flags |= (random() % 2 ? 0x4u : 0x800u);
        }
        if (!WellLinked(c())) continue;  // the cuts themselves broke it
        ++checked;
        engine::FormNumberGroups(c());
        ASSERT_TRUE(WellLinked(c())) << round << " number groups";
        engine::SetAsideAdjectives(c());
        engine::ReverseNounCompounds(c());
        engine::MoveModifierRuns(c());
        ASSERT_TRUE(WellLinked(c())) << round << " steps 4-6";
        engine::SpliceSideRunsFirst(c());
        ASSERT_TRUE(WellLinked(c())) << round << " first stage";
        engine::PlaceAdjectivesAfterNoun(c());
        ASSERT_TRUE(WellLinked(c())) << round << " step 8";
        engine::SpliceSideRunsSecond(c());
        engine::PlaceAboutBeforeAdjective(c());
        engine::MoveAdjectiveFBeforeNoun(c());
        engine::OutOfBeforeNumber(c());
        ASSERT_TRUE(WellLinked(c())) << round << " last steps";
    }
    EXPECT_GT(checked, 150);
}

}  // namespace
