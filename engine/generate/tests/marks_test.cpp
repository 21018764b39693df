// Agreement marks, definiteness, imperatives, subject runs and theme senses,
// each pass alone on chains of words looked up in the compiled test
// dictionary "marks".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "generate/agreement_marks.h"
#include "generate/definiteness.h"
#include "generate/generate.h"
#include "generate/imperative.h"
#include "generate/theme_senses.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "tokenise/predicates.h"
#include "tokenise/tests/hand_chain.h"
#include "common/word_record.h"

using engine::EngineContext;
using engine::WordRecord;
using Texts = std::vector<std::string>;

namespace {

class Marks : public ::testing::Test {
  protected:
    EngineContext& c() { return *chain.c; }
    WordRecord& W(int r) { return chain.c->words[r]; }
    void Sentence(const Texts& words) {
        chain.Sentence(words);
        c().nextChunkCode = nullptr;
        c().carriedNounRecord = 0;
    }
    // The English words of the chain, head to end.
    Texts Words() {
        Texts out;
        int r = W(c().sentenceHead).next;
        for (int n = 0; n < engine::kWordRecordCount && r > 0 && W(r).next != -1; ++n, r = W(r).next)
            out.push_back(W(r).sourceText ? W(r).sourceText : "?");
        return out;
    }
    std::string Form(int r) { return std::string(W(r).currentText, W(r).formLength); }
    bool Marked(int r) { return (W(r).flags & engine::WF_NOUN_GROUP) != 0; }
    enginetest::CompiledChain chain{"marks"};
};

// Windows-1256 texts of the dictionary that the tests read.
const std::string kStop = "\xDE\xDD" "0001";     // قف
const std::string kShore = "\xD6\xDD\xC9";       // ضفة
const std::string kTurn = "\xC3\xCF\xC7\xD1" "0001";  // أدار
const std::string kBetter = "\xC3\xCD\xD3\xE4";  // أحسن
const std::string kLam = "\xE1";                 // ل

TEST(MarkSteps, TheGenerationTableRunsThePassesInTheirSlots) {
    const struct {
        int step;
        void (*run)(EngineContext&);
    } slots[] = {
        {1, engine::MarkCopulaAgreement},      {2, engine::MarkPossessedNounGroups},
        {10, engine::MarkAdjectivePairs},      {12, engine::MarkFeminineAndPredicates},
        {14, engine::MarkSentenceImperative},  {15, engine::MarkOfPhrases},
        {17, engine::MarkDefiniteness},        {18, engine::MarkAdjectivesAfterKind7},
        {19, engine::MarkSubjectRuns},         {20, engine::ChooseThemeSenses},
        {22, engine::MarkSentenceInitialAgreement},
    };
    for (const auto& slot : slots) EXPECT_EQ(engine::GenerationPasses()[slot.step - 1].run, slot.run) << slot.step;
}

// ---- agreement marks ------------------------------------------------------------

TEST_F(Marks, ACopulaTakesTheGenderOfItsSubjectWhenAPredicateFollows) {
    const struct {
        Texts sentence;
        int copula;
        uint32_t marks;  // flags3 of the copula
    } rows[] = {
        {{"girl", "is", "a", "teacher"}, 2, 0x4},
        {{"boy", "is", "a", "teacher"}, 2, 0x2},
        {{"Sara", "is", "a", "teacher"}, 2, 0x4},
        {{"books", "are", "a", "teacher"}, 2, 0x4},  // feature 2 '2' of the plural
        {{"is", "a", "teacher"}, 1, 0},             // no subject before it
        {{"girl", "is", "very"}, 2, 0},             // only adverbs follow
        {{"girl", "is", "very", "big"}, 2, 0},      // a last adjective of kind '2'
    };
    for (const auto& row : rows) {
        Sentence(row.sentence);
        engine::MarkCopulaAgreement(c());
        EXPECT_EQ(W(row.copula).flags3 & 0x1E, row.marks) << row.sentence[0] << " " << row.sentence.back();
    }
    // The singular's gender when the form after ';' was chosen.
    Sentence({"books", "are", "a", "teacher"});
    W(1).flags2 |= engine::WF2_SECOND_FORM;
    engine::MarkCopulaAgreement(c());
    EXPECT_EQ(W(2).flags3 & 0x1E, 0x2u);
}

TEST_F(Marks, APossessivePronounOrTheDeterminerMarksTheGroupAfterIt) {
    Sentence({"my", "big", "house"});
    engine::MarkPossessedNounGroups(c());
    EXPECT_EQ(W(2).flags & 0x801, 0x1u);
    EXPECT_EQ(W(3).flags & 0x801, 0x1u);
    EXPECT_EQ(Words(), (Texts{"my", "big", "house"}));
    // The determiner leaves the chain; the first word after it takes 0x801.
    Sentence({"the", "big", "house", "the", "book"});
    engine::MarkPossessedNounGroups(c());
    EXPECT_EQ(Words(), (Texts{"big", "house", "book"}));
    EXPECT_EQ(W(2).flags & 0x801, 0x801u);
    EXPECT_EQ(W(3).flags & 0x801, 0x1u);
    EXPECT_EQ(W(5).flags & 0x801, 0x801u);
    // A determiner ending the chain marks nothing and stays.
    Sentence({"book", "the"});
    engine::MarkPossessedNounGroups(c());
    EXPECT_EQ(Words(), (Texts{"book", "the"}));
    EXPECT_FALSE(Marked(1));
}

TEST_F(Marks, OnlyTheFirstAdjectivePairWithAnAmpersandFormIsHandled) {
    Sentence({"good", "nice", "good", "nice"});
    W(1).flags |= engine::WF_NOUN_GROUP | engine::WF_AND_BEFORE;
    engine::MarkAdjectivePairs(c());
    EXPECT_EQ(Words(), (Texts{"nice", "good", "good", "nice"}));
    // The text after '&' up to '%' is the form; of the flags only the noun-group mark stays.
    EXPECT_EQ(Form(1), kBetter);
    EXPECT_EQ(W(1).flags, engine::WF_NOUN_GROUP);
    EXPECT_TRUE(W(1).flags2 & engine::WF2_AMP_FORM);
    EXPECT_EQ(W(1).grammarRecord, nullptr);
    EXPECT_FALSE(W(3).flags2 & engine::WF2_AMP_FORM);
    // A qualifying adjective with no adjective of feature 4 '1' after it: nothing.
    Sentence({"good", "big"});
    engine::MarkAdjectivePairs(c());
    EXPECT_EQ(Words(), (Texts{"good", "big"}));
    EXPECT_FALSE(W(1).flags2 & engine::WF2_AMP_FORM);
}

TEST_F(Marks, APredicateNounAfterTheCopulaOfAFeminineSubjectIsWrittenFeminine) {
    Sentence({"girl", "is", "a", "teacher"});
    engine::MarkFeminineAndPredicates(c());
    EXPECT_TRUE(W(4).flags3 & 0x20000);
    EXPECT_EQ(W(4).refIndex, 1);
    Sentence({"boy", "is", "a", "teacher"});
    engine::MarkFeminineAndPredicates(c());
    EXPECT_FALSE(W(4).flags3 & 0x20000);
    EXPECT_EQ(W(4).refIndex, 0);
}

TEST_F(Marks, AnAdjectiveAfterAPrepositionOfKind7IsMarked) {
    Sentence({"in", "big", "house"});
    engine::MarkAdjectivesAfterKind7(c());
    EXPECT_TRUE(W(2).flags3 & 0x1000);
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(3));
}

TEST_F(Marks, SubjectAgreementOfANounReadsTheFormItChose) {
    const struct {
        uint32_t flags2, flags3;
        const char* agreement;  // gender, number, kind
    } rows[] = {
        {0, 0, "210"},                              // "books": feature 2 '2', kind (feature 4) '0'
        {engine::WF2_SECOND_FORM, 0, "110"},        // the singular's gender (feature 6)
        {engine::WF2_SECOND_FORM, 0x20000, "210"},  // written feminine
    };
    for (const auto& row : rows) {
        Sentence({"books"});
        W(1).flags2 |= row.flags2;
        W(1).flags3 |= row.flags3;
        std::memcpy(c().agreement, "3330\0" "0", 6);
        engine::SubjectAgreement(c(), 1);
        const char got[] = {c().agreement[engine::kAgreeGender], c().agreement[engine::kAgreeNumber],
                            c().agreement[engine::kAgreeKind], 0};
        EXPECT_STREQ(got, row.agreement) << row.flags2 << " " << row.flags3;
    }
    // After a pronoun, over a determiner, at the noun; an adjective before it sets nothing.
    Sentence({"my", "a", "girl"});
    c().agreement[engine::kAgreeGender] = '1';
    engine::SubjectAgreement(c(), 1);
    EXPECT_EQ(c().agreement[engine::kAgreeGender], '2');
    Sentence({"big", "girl"});
    engine::SubjectAgreement(c(), 1);
    EXPECT_EQ(c().agreement[engine::kAgreeGender], '2');  // unchanged
    Sentence({"Sara"});
    W(1).flags2 |= 0x10000;  // a family name
    c().agreement[engine::kAgreeGender] = '1';
    engine::SubjectAgreement(c(), 1);
    EXPECT_EQ(c().agreement[engine::kAgreeGender], '2');
}

TEST_F(Marks, TheSentenceInitialAgreement) {
    // An imperative first verb: masculine.
    Sentence({"go", "home"});
    W(1).flags |= engine::WF_IMPERATIVE;
    c().sentenceStart = 1;
    c().agreement[engine::kAgreeGender] = '2';
    engine::MarkSentenceInitialAgreement(c());
    EXPECT_EQ(c().agreement[engine::kAgreeGender], '1');
    // A verb opening a later chunk walks to its subject, unless the chunk
    // continues a sentence whose first chunk set the agreement.
    for (int continuing : {0, 1}) {
        Sentence({"reads", "a", "girl"});
        c().sentenceStart = 0;
        c().chunkContinuesSentence = continuing;
        c().agreement[engine::kAgreeGender] = '1';
        engine::MarkSentenceInitialAgreement(c());
        EXPECT_EQ(c().agreement[engine::kAgreeGender], continuing ? '1' : '2') << continuing;
    }
    c().chunkContinuesSentence = 0;
    // A pronoun: the walk stops at the noun after it; one of sub-class '1' ends it.
    Sentence({"my", "girl", "reads"});
    c().agreement[engine::kAgreeGender] = '1';
    engine::MarkSentenceInitialAgreement(c());
    EXPECT_EQ(c().agreement[engine::kAgreeGender], '1');
    Sentence({"us", "girl", "reads"});
    c().agreement[engine::kAgreeGender] = '1';
    engine::MarkSentenceInitialAgreement(c());
    EXPECT_EQ(c().agreement[engine::kAgreeGender], '2');
}

// ---- definiteness ---------------------------------------------------------------

TEST_F(Marks, OfPhrases) {
    const struct {
        Texts sentence;
        int of;
        bool ofMarked;
        std::vector<int> marked;  // records with the noun-group mark after the pass
    } rows[] = {
        {{"of", "school"}, 1, false, {}},
        {{"school", "of"}, 2, false, {}},
        // A human noun before "of": only the group after it.
        {{"teacher", "of", "school"}, 2, false, {3}},
        // A verb before "of": "of" and the group.
        {{"reads", "of", "school"}, 2, true, {3}},
        // A number after the noun: "of" is marked, the group is not.
        {{"boy", "of", "school", "three"}, 2, true, {}},
    };
    for (const auto& row : rows) {
        Sentence(row.sentence);
        engine::MarkOfPhrases(c());
        EXPECT_EQ((W(row.of).flags3 & 0x80) != 0, row.ofMarked) << row.sentence[0] << " " << row.sentence[1];
        for (int r = 1; r <= int(row.sentence.size()); ++r) {
            const bool expected = std::find(row.marked.begin(), row.marked.end(), r) != row.marked.end();
            EXPECT_EQ(Marked(r), expected) << row.sentence[0] << " " << row.sentence[1] << " record " << r;
        }
    }
    // An adjective before a name: the one-letter form after ','.
    Sentence({"big", "of", "Ali"});
    engine::MarkOfPhrases(c());
    EXPECT_TRUE(W(2).flags3 & 0x80);
    EXPECT_EQ(Form(2), kLam);
}

TEST_F(Marks, NounGroupsAfterPrepositionsVerbsAndConjunctions) {
    const struct {
        Texts sentence;
        std::vector<int> marked;
    } rows[] = {
        // Walk 1: the noun after a preposition of kind '7', not when a number follows it.
        {{"in", "house"}, {2}},
        {{"in", "house", "three"}, {}},
        // Walk 2: a final noun with feature 6 after a verb of kind '2'; not one without it.
        {{"reads", "books"}, {2}},
        {{"reads", "book"}, {}},
        // Walk 6: an opening verbal noun before a noun opens a group (its mark
        // passes to the group's last noun).
        {{"reading", "book"}, {2}},
    };
    for (const auto& row : rows) {
        Sentence(row.sentence);
        engine::MarkDefiniteness(c());
        for (int r = 1; r <= int(row.sentence.size()); ++r) {
            const bool expected = std::find(row.marked.begin(), row.marked.end(), r) != row.marked.end();
            EXPECT_EQ(Marked(r), expected) << row.sentence[0] << " " << row.sentence[1] << " record " << r;
        }
    }
    // Walk 3: the noun after "and" joins the definite group before it.
    Sentence({"the", "boy", "and", "girl"});
    engine::MarkPossessedNounGroups(c());
    engine::MarkDefiniteness(c());
    EXPECT_TRUE(Marked(2));
    EXPECT_TRUE(Marked(4));
}

TEST_F(Marks, ADeterminerEndingAChunkBeforeAPrepositionEndsTheChain) {
    Sentence({"reading", "book", "the"});
    c().nextChunkCode = W(1).code;  // not a preposition: the determiner stays
    engine::MarkDefiniteness(c());
    EXPECT_EQ(Words(), (Texts{"reading", "book", "the"}));
    Sentence({"in"});
    const char* in = W(1).code;
    Sentence({"reading", "book", "the"});
    c().nextChunkCode = in;
    engine::MarkDefiniteness(c());
    EXPECT_EQ(Words(), (Texts{"reading", "book"}));
    EXPECT_FALSE(Marked(2));  // walk 6 did not run
    // Before a preposition inside the chunk it leaves the chain.
    Sentence({"book", "the", "in", "house"});
    engine::MarkDefiniteness(c());
    EXPECT_EQ(Words(), (Texts{"book", "in", "house"}));
}

// ---- imperatives and subject runs ------------------------------------------------

TEST_F(Marks, AnOpeningVerbWithAnImperativeSenseTakesIt) {
    const struct {
        Texts sentence;
        int verb;
        bool imperative;
        int startAfter;
    } rows[] = {
        {{"go", "home"}, 1, true, 1},
        {{"stop", "home"}, 1, true, 1},  // its second sense is the imperative one
        {{"boy", "reads"}, 2, false, 0},
        {{"do not", "stop"}, 2, true, 1},
        {{"very", "stop"}, 2, true, 1},
        {{"in", "stop"}, 2, false, 0},  // a preposition of sub-class 1
        {{"go", "and", "read"}, 3, true, 1},
    };
    for (const auto& row : rows) {
        Sentence(row.sentence);
        c().sentenceStart = 1;
        engine::MarkSentenceImperative(c());
        EXPECT_EQ((W(row.verb).flags & engine::WF_IMPERATIVE) != 0, row.imperative) << row.sentence[0];
        EXPECT_EQ(c().sentenceStart, row.startAfter) << row.sentence[0];
    }
    Sentence({"stop"});
    c().sentenceStart = 1;
    engine::MarkSentenceImperative(c());
    EXPECT_EQ(Form(1), kStop);
    // Without sentenceStart nothing is examined.
    Sentence({"stop"});
    c().sentenceStart = 0;
    engine::MarkSentenceImperative(c());
    EXPECT_FALSE(W(1).flags & engine::WF_IMPERATIVE);
}

TEST_F(Marks, LetTakesItsVerbTableEntryAndLeavesTheVerbsAfterIt) {
    Sentence({"let", "us", "stop"});
    c().sentenceStart = 1;
    engine::MarkSentenceImperative(c());
    EXPECT_TRUE(W(1).flags & engine::WF_IMPERATIVE);
    const uint8_t* entry = engine::GrammarTableRecord(c(), engine::data::kIndexVerbTable, 0x2D);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(W(1).grammarRecord, entry);
    EXPECT_FALSE(W(3).flags & engine::WF_IMPERATIVE);
    EXPECT_NE(Form(3), kStop);
}

TEST_F(Marks, TheSubjectBeforeAPhraseVerbLeavesTheChainAsItsRun) {
    Sentence({"boys", "happens"});
    W(2).alternativesHead = 3;
    engine::MarkSubjectRuns(c());
    EXPECT_EQ(Words(), (Texts{"happens"}));
    EXPECT_EQ(W(2).subjectRun, 1);
    EXPECT_EQ(W(1).next, 2);  // the run's last record still names the verb
    EXPECT_EQ(W(2).alternativesHead, 0);
    for (const Texts& sentence : {Texts{"nobody", "happens"}, Texts{"is", "boys", "happens"},
                                  Texts{"boys", "reads"}}) {
        Sentence(sentence);
        engine::MarkSubjectRuns(c());
        EXPECT_EQ(Words(), sentence) << sentence[0];
        EXPECT_EQ(W(int(sentence.size())).subjectRun, 0) << sentence[0];
    }
}

// ---- theme senses ----------------------------------------------------------------

TEST_F(Marks, AnExplicitThemeTakesTheFirstSenseOfThatTheme) {
    std::memset(c().themeCounts, 0, sizeof c().themeCounts);
    c().theme = "3";
    Sentence({"bank", "river", "runs"});
    engine::ChooseThemeSenses(c());
    EXPECT_EQ(Form(1), kShore);
    EXPECT_EQ(engine::FeatureChar(W(1).features, 12), '3');
    EXPECT_EQ(Form(3), kTurn);
    EXPECT_EQ(W(3).grammarRecord, engine::GrammarRecordOf(W(3).code, c()));
    // No sense of the theme: no change. A fixed sense stays.
    c().theme = "5";
    Sentence({"bank"});
    const std::string before = Form(1);
    engine::ChooseThemeSenses(c());
    EXPECT_EQ(Form(1), before);
    c().theme = "3";
    Sentence({"bank"});
    W(1).flags4 |= 0x4;
    engine::ChooseThemeSenses(c());
    EXPECT_EQ(Form(1), before);
    c().theme = nullptr;
}

TEST_F(Marks, AFixedVerbStillHasItsSubjectRunRechosen) {
    c().theme = "3";
    Sentence({"bank", "happens"});
    engine::MarkSubjectRuns(c());
    ASSERT_EQ(W(2).subjectRun, 1);
    W(2).flags4 |= 0x4;
    engine::ChooseThemeSenses(c());
    EXPECT_EQ(Form(1), kShore);
    c().theme = nullptr;
}

TEST_F(Marks, TheAutomaticThemeCountsTheSentenceAndATieGoesToTheLaterCandidate) {
    std::memset(c().themeCounts, 0, sizeof c().themeCounts);
    c().theme = "*";
    // "bank" counts '1' and "river" '3': a tie, which the later candidate
    // (the second sense, after the current one) wins.
    Sentence({"bank", "river"});
    engine::ChooseThemeSenses(c());
    EXPECT_EQ(c().themeCounts[static_cast<unsigned char>('1')], 1);
    EXPECT_EQ(c().themeCounts[static_cast<unsigned char>('3')], 1);
    EXPECT_EQ(Form(1), kShore);
    // With '1' counted more often, the current sense stays.
    Sentence({"bank"});
    c().themeCounts[static_cast<unsigned char>('1')] = 5;
    engine::ChooseThemeSenses(c());
    EXPECT_NE(Form(1), kShore);
    c().theme = nullptr;
}

TEST_F(Marks, TheWalksRulesForVerbsAfterAuxiliariesAndArticleNouns) {
    c().theme = "0";
    // A verb after a class-'9' word with feature 5 '3' becomes a verbal noun,
    // or with feature 13 '2' gets "to" before it.
    Sentence({"must", "read"});
    engine::ChooseThemeSenses(c());
    EXPECT_EQ(W(2).code[0], '1');
    Sentence({"must", "swim"});
    engine::ChooseThemeSenses(c());
    EXPECT_EQ(Words(), (Texts{"must", "to", "swim"}));
    EXPECT_EQ(W(2).code[0], '2');
    // A "1Z" article before a name that has its own leaves the chain.
    Sentence({"al", "Cairo"});
    engine::ChooseThemeSenses(c());
    EXPECT_EQ(Words(), (Texts{"Cairo"}));
    c().theme = nullptr;
}

}  // namespace
