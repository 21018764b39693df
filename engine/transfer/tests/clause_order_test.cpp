// Clause order and the form-set note, on chains of looked-up words (the
// tokeniser cuts before a single-reading verb after a noun).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/paragraphs.h"
#include "transfer/clause_order.h"
#include "transfer/tests/transfer_chains.h"

using namespace engine;
using enginetest::Find;
using enginetest::Looked;

namespace {

constexpr const char* kDictionary = "reordering";

TEST(ClauseOrder, AVerbMovesBeforeItsSubjectWithAnArticleBeforeItsObject) {
    Looked chain(kDictionary, {"the", "boy", "reads", "book"});
    EXPECT_EQ(chain.Run(FrontVerbs), "reads the boy the book");
    EXPECT_TRUE(chain.h.c->words[Find(*chain.h.c, "reads")].flags4 & WF4_FRONTED_VERB);
    chain.Set({"the", "boy", "reads", "good"});
    EXPECT_EQ(chain.Run(FrontVerbs), "reads the boy a good");
    // No subject noun before it: it stays.
    chain.Set({"good", "reads", "book"});
    EXPECT_EQ(chain.Run(FrontVerbs), "good reads book");
}

TEST(ClauseOrder, AVerbThatEndsItsSentenceGoesBeforeAnIndefiniteSubjectOnly) {
    const struct {
        std::vector<std::string> words;
        const char* order;
    } rows[] = {
        {{"three", "boy", "reads"}, "reads three boy"},
        {{"good", "boy", "reads"}, "reads good boy"},
        // An owner, a name or a pronoun makes the subject definite: the verb stays.
        {{"his", "boy", "reads"}, "his boy reads"},
        {{"Ali", "reads"}, "Ali reads"},
        {{"he", "reads"}, "he reads"},
        {{"every", "boy", "reads"}, "every boy reads"},  // "68", the article of the bundled dictionary
    };
    for (const auto& r : rows) {
        Looked chain(kDictionary, r.words);
        EXPECT_EQ(chain.Run(FrontVerbs), r.order);
    }
}

TEST(ClauseOrder, AVerbMovesNextToTheAuxiliaryBeforeIt) {
    Looked chain(kDictionary, {"must", "boy", "reads"});
    EXPECT_EQ(chain.Run(MoveVerbAfterAuxiliary), "must reads boy");
    chain.Set({"is to", "boy", "reads"});  // feature 0 not '1'
    EXPECT_EQ(chain.Run(MoveVerbAfterAuxiliary), "is to boy reads");
}

TEST(ClauseOrder, AWordOfFeature7SixNotesTheFormSetOfTheVerbAfterAPreposition) {
    Looked chain(kDictionary, {"fact", "and", "wrote"});
    chain.Run(NoteClauseVerbFeature);
    EXPECT_EQ(chain[1].formKind, '2');
    chain.Set({"fact", "wrote"});
    chain.Run(NoteClauseVerbFeature);
    EXPECT_EQ(chain[1].formKind, 0);
}

}  // namespace

namespace {

TEST(AgreementTargets, AnAdjectiveAgreesWithTheSubjectOrItsNoun) {
    const struct {
        std::vector<std::string> words;
        int adjective;
        int target;
    } rows[] = {
        {{"he", "is", "good"}, 3, 1},              // a predicate after a copula
        {{"good", "book"}, 1, 2},                  // before its noun
        {{"good", "book", "house"}, 1, 3},         // before a series of nouns: the last
        {{"the", "good", "book", "house"}, 2, 4},
        // After the nouns it describes: the first noun of their "of" chain.
        {{"in", "book", "of", "the", "boy", "good"}, 6, 2},
        {{"book", "of", "the", "boy", "good"}, 5, 1},
    };
    for (const auto& r : rows) {
        Looked chain(kDictionary, r.words);
        chain.Run(SetAdjectiveAgreementTargets);
        EXPECT_EQ(chain[r.adjective].refIndex, r.target) << r.words[0] << " " << r.words[1];
    }
}

}  // namespace

namespace {

// A verb the clause loop chose from a noun/verb group stands in the same chunk
// as its subject and goes before it; the tokeniser cuts before a verb of one
// reading after a noun, so that one keeps its place.
TEST(ClauseOrder, AVerbOfANounVerbGroupComesFirstInTheArabic) {
    enginetest::Paragraphs p(kDictionary);
    const std::string walks = p.Translate("The boy walks the house.");
    ASSERT_NE(walks.find("\xE3\xD4"), std::string::npos) << walks;
    EXPECT_LT(walks.find("\xE3\xD4"), walks.find("\xE6\xE1\xCF")) << walks;
    const std::string reads = p.Translate("The boy reads the book.");
    ASSERT_NE(reads.find("\xDE\xD1"), std::string::npos) << reads;
    EXPECT_GT(reads.find("\xDE\xD1"), reads.find("\xE6\xE1\xCF")) << reads;
}

// A verb that ends its sentence after an indefinite subject stays in its
// subject's chunk and goes first (قرأ before ولد); any other keeps the cut.
TEST(ClauseOrder, AVerbThatEndsItsSentenceAfterAnIndefiniteSubjectComesFirstInTheArabic) {
    enginetest::Paragraphs p(kDictionary);
    const struct {
        const char* sentence;
        bool first;
    } rows[] = {
        {"Three boy reads.", true},
        {"Good boy reads!", true},
        {"The boy reads.", false},
        {"Three boy reads the book.", false},
        {"Ali reads.", false},
    };
    for (const auto& r : rows) {
        const std::string out = p.Translate(r.sentence);
        const auto verb = out.find("\xDE\xD1"), subject = out.find(r.sentence[0] == 'A' ? "\xDA\xE1\xED" : "\xE6\xE1\xCF");
        ASSERT_NE(verb, std::string::npos) << r.sentence << " gave " << out;
        ASSERT_NE(subject, std::string::npos) << r.sentence << " gave " << out;
        EXPECT_EQ(verb < subject, r.first) << r.sentence << " gave " << out;
    }
}

}  // namespace
