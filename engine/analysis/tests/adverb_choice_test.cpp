// The adverb or other reading on sentences from the real tokeniser: one row
// per deciding rule, the adverb reading R against the adjective reading K.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "analysis/adverb_choice.h"
#include "analysis/tests/live_chain.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Row {
    const char* sentence;
    const char* group;
    const char* expected;  // "R" or "K"
};

void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.sentence << "\" at " << row.group; }

class AdverbOrOther : public ::testing::TestWithParam<Row> {};

TEST_P(AdverbOrOther, Decides) {
    const Row& row = GetParam();
    LiveChain chain("clause");
    chain.Run(row.sentence, [&](EngineContext& c) {
        const GroupReadings g = FindGroup(c, row.group);
        ASSERT_TRUE(g.adverb && g.adjective) << row.sentence;
        const int r = ChooseAdverbOrOtherReading(c, g.adverb, g.adjective, g.first, g.last);
        EXPECT_EQ(r == g.adverb ? "R" : r == g.adjective ? "K" : "?", std::string(row.expected)) << row.sentence;
        EXPECT_TRUE(WellLinked(c));
    });
}

const Row kRows[] = {
    // Rule 9: a punctuation token that ends the chain.
    {"fast ,", "fast", "R"},
    // Rule 9b after a verb: "only" is the adverb, another word the adjective.
    {"saw only boy", "only", "R"},
    {"saw fast boy", "fast", "K"},
    // Rule 9a: an adjective/verb group before a modifier, except "following".
    {"saw fast open the", "fast", "R"},
    {"saw fast following the", "fast", "K"},
    // Rule 2: a lone group by its adverb's feature 2; rule 8: before a "3E" adjective.
    {"soon", "soon", "K"},
    {"fast", "fast", "R"},
    {"soon first boy", "soon", "R"},
    // Rule 9d: a preposition after the group.
    {"boy fast in", "fast", "R"},
    {"the fast in", "fast", "K"},
};

INSTANTIATE_TEST_SUITE_P(Rows, AdverbOrOther, ::testing::ValuesIn(kRows));

TEST(AdverbOrOther, AnOtherReadingOfMinusOneOrZeroComesBackAsItIs) {
    LiveChain chain("clause");
    chain.Run("soon", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "soon");
        EXPECT_EQ(ChooseAdverbOrOtherReading(c, g.adverb, -1, g.first, g.last), -1);
        EXPECT_EQ(ChooseAdverbOrOtherReading(c, g.adverb, 0, g.first, g.last), 0);
    });
}

}  // namespace
