// Adverb placement on chains of looked-up words (a verb after a noun or an
// adverb would be cut into a chunk of its own by the tokeniser).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transfer/adverb_placement.h"
#include "transfer/tests/transfer_chains.h"

using namespace engine;
using enginetest::Find;
using enginetest::Looked;

namespace {

constexpr const char* kDictionary = "reordering";

TEST(AdverbPlacement, AnAdverbBeforeAVerbMovesBehindItsComplements) {
    const struct {
        std::vector<std::string> words;
        const char* expected;
    } rows[] = {
        {{"quickly", "reads", "book"}, "reads book quickly"},
        {{"quickly", "reads", "in", "house"}, "reads quickly in house"},
        {{"per-cent", "reads", "book"}, "per-cent reads book"},
        {{"boy", "really", "quickly", "reads", "book"}, "boy reads book really quickly"},
    };
    for (const auto& r : rows) {
        Looked chain(kDictionary, r.words);
        EXPECT_EQ(chain.Run(MoveAdverbAfterVerb), r.expected) << r.expected;
    }
    // The object the verb passed over is marked as its group.
    Looked chain(kDictionary, {"quickly", "reads", "book"});
    chain.Run(MoveAdverbAfterVerb);
    EXPECT_TRUE(chain.h.c->words[Find(*chain.h.c, "book")].flags3 & WF3_OBJECT_GROUP);
}

TEST(AdverbPlacement, AdverbsBeforeAnAdjectiveHangOnItAsOneRun) {
    Looked chain(kDictionary, {"boy", "is", "very", "really", "good"});
    EXPECT_EQ(chain.Run(AttachAdverbRuns), "boy is good");
    EngineContext& c = *chain.h.c;
    const int good = Find(c, "good");
    const int really = c.words[good].adverbRun;
    ASSERT_NE(really, 0);
    EXPECT_STREQ(c.words[really].sourceText, "really");
    const int very = c.words[really].next;
    ASSERT_TRUE(IsRecordIndex(very));
    EXPECT_STREQ(c.words[very].sourceText, "very");
    EXPECT_EQ(c.words[very].next, -1);
    // Before a demonstrative, and at the end, the run goes back in its order.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"very", "really", "this", "book"}, std::vector<std::string>{"boy", "is", "very", "really"}}) {
        chain.Set(words);
        std::string expected;
        for (const std::string& word : words) expected += (expected.empty() ? "" : " ") + word;
        EXPECT_EQ(chain.Run(AttachAdverbRuns), expected);
    }
}

}  // namespace
