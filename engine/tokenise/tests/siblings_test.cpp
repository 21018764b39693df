// Multi-word, gap and class-'9' entries are reached from their first word's
// own entry on compiled data: the homograph count lexc writes covers the
// siblings, and the walks follow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/lookup.h"
#include "tokenise/tests/tokeniser_support.h"
#include "tokenise/token_class.h"

namespace engine {
namespace {

using enginetest::TokeniserFixture;

TEST(Siblings, TheWalkFromAWordReachesEveryEntryThatBeginsWithIt) {
    TokeniserFixture t("siblings");
    const struct {
        const char* word;
        const char* last;
        int walked;
    } cases[] = {
        {"have", "have got", 2},   // "haven" is another word
        {"keep", "keep * in mind", 2},
        {"on", "on-line", 3},      // "on line" of class '9' between them
        {"haven", "haven", 1},
        {"book", "book", 1},
    };
    for (const auto& k : cases) {
        const char* entry = FindEntryForWord(*t.c, k.word, static_cast<int>(std::string(k.word).size()));
        ASSERT_NE(entry, nullptr) << k.word;
        EXPECT_STREQ(entry, k.word);
        int walked = 0;
        EXPECT_STREQ(LastHomographEntry(*t.c, entry, &walked), k.last) << k.word;
        EXPECT_EQ(walked, k.walked) << k.word;
    }
    // Without the word's own entry the walk starts at the first sibling.
    const char* online = FindEntryForWord(*t.c, "online", 6);
    ASSERT_NE(online, nullptr);
    EXPECT_STREQ(online, "on-line");
}

// The words of every chunk a sentence gave.
std::vector<std::string> Words(const TokeniserFixture& t) {
    std::vector<std::string> words;
    for (const auto& chunk : t.chunks())
        for (const auto& w : chunk.words) words.push_back(w.text);
    return words;
}

TEST(Siblings, APhrasalVerbAfterItsFirstWordsEntry) {
    TokeniserFixture t("siblings");
    t.Sentence("I have got a book");
    EXPECT_EQ(Words(t), (std::vector<std::string>{"I", "have got", "a", "book"}));
    TokeniserFixture plain("siblings");
    plain.Sentence("I have a book");
    EXPECT_EQ(Words(plain), (std::vector<std::string>{"I", "have", "a", "book"}));
    // The have-phrase check reads the same count: "is to have got" goes on with "have got".
    EXPECT_EQ(HavePhraseCheck(*t.c, "is to have", "is to have got it"), 0);
    EXPECT_EQ(HavePhraseCheck(*t.c, "is to have", "is to have a book"), 1);
}

}  // namespace
}  // namespace engine
