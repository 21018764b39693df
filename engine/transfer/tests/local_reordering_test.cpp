// The local reordering passes, each as the transfer step after the real
// tokeniser and analysis, or on chains of looked-up words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "transfer/local_reordering.h"
#include "transfer/tests/transfer_chains.h"

using namespace engine;
using enginetest::Find;
using enginetest::Live;
using enginetest::Looked;
using enginetest::Row;

namespace {

constexpr const char* kDictionary = "reordering";

// Looked takes each string as one word, so "is to" is a single record and the first row has four
// records, not five.
TEST(LocalReordering, TheSubjectBeforeIsIsMarked) {
    struct Case {
        std::vector<std::string> words;
        bool marked;
    } cases[] = {
        {{"the", "boy", "is to", "reads"}, true},
        {{"the", "boy", "in", "house", "is"}, true},  // after a preposition nouns are not taken
        {{"the", "boy", "was", "good"}, false},
        {{"boy", "is", "good"}, false},
    };
    for (const Case& k : cases) {
        Looked chain(kDictionary, k.words);
        chain.Run(MarkSubjectBeforeIsTo);
        // Records count from 1, so record 2 is "boy" in the rows that open with "the". In "boy is
        // good" it is "is", and the check below covers "boy".
        EXPECT_EQ((chain[2].flags3 & WF3_SUBJECT_BEFORE_IS) != 0, k.marked) << k.words[2];
        // A neighbour must stay unmarked: record 4, "house", in the five-word row, and record 1 in
        // the shorter ones.
        EXPECT_FALSE(chain[k.words.size() > 4 ? 4 : 1].flags3 & WF3_SUBJECT_BEFORE_IS);
    }
}

TEST(LocalReordering, ASentenceOpeningNounGetsTheNounGroupMark) {
    Live live(kDictionary, MarkInitialNounGroup);
    const struct {
        const char* sentence;
        bool marked;
    } rows[] = {
        {"\" book is good", true}, {"book", true}, {"book good", false}, {"book , good", true},
        {"boy is good", false},  // a noun of kind '1'
    };
    for (const auto& r : rows)
        live.Run(r.sentence, [&](EngineContext& c) {
            const int first = c.words[c.sentenceHead].next;
            // A sentence that opens with a quotation mark has the mark as its first record, so the
            // noun is one link further on.
            const int noun = r.sentence[0] == '"' ? c.words[first].next : first;
            EXPECT_EQ((c.words[noun].flags & WF_NOUN_GROUP) != 0, r.marked) << r.sentence;
        });
    // A looked-up chain keeps "book" and "reads" together, where the tokeniser would cut before a
    // single-reading verb after a noun.
    Looked chain(kDictionary, {"book", "reads"});
    chain.Run(MarkInitialNounGroup);
    EXPECT_TRUE(chain[1].flags & WF_NOUN_GROUP);
}

TEST(LocalReordering, NoMovesBeforeItsVerb) {
    Looked chain(kDictionary, {"reads", "no", "book"});
    EXPECT_EQ(chain.Run(FrontNegationNo), "no reads book");
    // Records 1 and 2 are the verb and "no" in either order, so both words of the exchange must
    // carry the mark.
    EXPECT_TRUE(chain[1].flags3 & WF3_FRONTED);
    EXPECT_TRUE(chain[2].flags3 & WF3_FRONTED);
    // A pronoun between them ends after "no".
    chain.Set({"reads", "he", "no", "book"});
    EXPECT_EQ(chain.Run(FrontNegationNo), "no reads he book");
    // With a verb in place of the noun after "no", the order must not change.
    chain.Set({"reads", "no", "reads"});
    EXPECT_EQ(chain.Run(FrontNegationNo), "reads no reads");
}

TEST(LocalReordering, NeighboursExchangePlaces) {
    const struct {
        void (*pass)(EngineContext&);
        const char* sentence;
        const char* expected;
    } rows[] = {
        {FixCommaAndClassEOrder, "boy and , girl", "boy , and girl"},
        {FixCommaAndClassEOrder, "good 5 books", "5 good books"},
        {DropPronounBeforeThat, "said him that he is", "said that he is"},
        {DropPronounBeforeThat, "said he that he is", "said he that he is"},  // feature 2 not '1'
        {MoveAdjective38BeforeNoun, "the boy alone is", "the alone boy is"},
        {MoveAdjective38BeforeNoun, "the book alone is", "the book alone is"},  // not a human noun
        {MoveAdjectiveFBeforePronoun, "his this book", "this his book"},
        {InsertTheBeforeAdjectiveG, "boy main", "boy the main"},
    };
    for (const auto& r : rows) {
        // Live is built around one pass, so each row needs its own.
        Live live(kDictionary, r.pass);
        EXPECT_EQ(live.Run(r.sentence), r.expected) << r.sentence;
    }
}

TEST(LocalReordering, AnAdverbTakesItsSecondFormAfterAComma) {
    Live live(kDictionary, SelectAdverbSecondForm);
    const std::string second = "\xDA\xE3\xC7 \xDE\xD1\xED\xC8";  // عما قريب
    const std::string first = "\xDE\xD1\xED\xC8\xC7";            // قريبا
    // The init captures copy both values under the same names, because before C++20 a lambda
    // cannot capture structured bindings directly.
    for (const auto& [sentence, form] : {std::pair{"boy is good , soon", second}, std::pair{"boy is good soon", first}})
        live.Run(sentence, [&, form = form, sentence = sentence](EngineContext& c) {
            const WordRecord& w = c.words[Find(c, "soon")];
            // The comparison is on raw CP1256 bytes and stops at formLength: 8 bytes for the
            // two-word form, 5 for the other.
            EXPECT_EQ(std::string(w.currentText, w.formLength), form) << sentence;
        });
}

TEST(LocalReordering, ANameBeforeANounIsAPremodifier) {
    Live live(kDictionary, MarkNamePremodifiers);
    live.Run("Ali book", [](EngineContext& c) { EXPECT_TRUE(c.words[Find(c, "Ali")].flags & WF_PREMODIFIER); });
    // The same name before a verb stays unmarked, so the mark depends on the following noun and
    // not on the name alone.
    live.Run("Ali is", [](EngineContext& c) { EXPECT_FALSE(c.words[Find(c, "Ali")].flags & WF_PREMODIFIER); });
}

}  // namespace
