// TD_One keeps the answers of its walks for the words asked again: asked
// again, with any room and either result, a word gets what the walk over the
// image's bytes gives it (no index, no kept answer), the entry it stops at
// included; and data loaded anew in the same instance is walked anew.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "common/entry_index.h"
#include "lexicon/tests/instances.h"
#include "lexicon/lookup.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"

using namespace engine;

namespace {

std::string At(const EngineContext& c, const char* p) {
    return p ? std::to_string(reinterpret_cast<const std::uint8_t*>(p) - c.image) : "none";
}

// Every answer TD_One gives the word: with room for everything and for a few
// bytes, the translation and the headword, and the entry its walk stopped at
// (or "untouched" when it passed none).
std::string Answers(EngineContext& c, const std::string& word) {
    std::string s;
    for (const int room : {256, 6, 1})
        for (const int wantHeadword : {0, 1}) {
            char result[256] = "untouched";
            const char untouched = 0;
            const char* stop = &untouched;
            const int r = LookUpOneWord(0, word.c_str(), result, room, wantHeadword, &stop, &c);
            s.append(" ").append(std::to_string(r)).append(":").append(result, strnlen(result, sizeof result));
            s.append("@").append(stop == &untouched ? std::string("untouched") : At(c, stop));
        }
    return s;
}

// The headwords of the image's entry records, and for each its case
// variants, its beginnings and a longer word.
std::set<std::string> Words(const EngineContext& c) {
    std::set<std::string> words{"zzzz", "a", "qq"};
    const EntryIndex* index = c.mainEntryIndex;
    for (std::int32_t i = 0; index != nullptr && i < index->recordCount; ++i) {
        const std::string h(reinterpret_cast<const char*>(c.image) + index->records[i].headword);
        std::string upper = h, capital = h;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (!capital.empty()) capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        words.insert({h, upper, capital, h + "s"});
        for (std::size_t k = 1; k < h.size(); ++k) words.insert(h.substr(0, k));
    }
    words.erase("");
    return words;
}

TEST(OneWordMemo, AWordAskedAgainGetsTheWalksAnswer) {
    for (const char* name : {"words", "siblings", "multiword", "phrasal"}) {
        enginetest::OpenedFixture opened(name);
        EngineContext& c = opened.c();
        ASSERT_NE(c.mainEntryIndex, nullptr) << name;
        const std::set<std::string> words = Words(c);
        ASSERT_GT(words.size(), 50u) << name;
        for (const std::string& word : words) {
            EntryIndex* const index = c.mainEntryIndex;
            c.mainEntryIndex = nullptr;
            const std::string byBytes = Answers(c, word);
            c.mainEntryIndex = index;
            EXPECT_EQ(Answers(c, word), byBytes) << name << ": " << word;
            EXPECT_EQ(Answers(c, word), byBytes) << name << ": " << word << ", asked again";
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(OneWordMemo, DataLoadedAnewIsWalkedAnew) {
    enginetest::DataFolder other("siblings");
    enginetest::OpenedFixture opened("words");
    const std::set<std::string> words = Words(opened.c());
    for (const std::string& word : words) Answers(opened.c(), word);
    opened.Open(other);
    enginetest::OpenedFixture fresh("siblings");
    for (const std::string& word : words) {
        EXPECT_EQ(Answers(opened.c(), word), Answers(fresh.c(), word)) << word;
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
