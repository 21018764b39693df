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

}  // namespace
