// The spelling check and its suggestions through the exports, on the test
// dictionary "spelling".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace {

class Spelling : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }

    // TD_CheckSpell on a writable copy of the word; *after receives the copy.
    int Check(const std::string& word, std::string* after = nullptr, int useOtherSources = 1) {
        std::vector<char> text(word.begin(), word.end());
        text.push_back('\0');
        const int result = TD_CheckSpell(handle, text.data(), useOtherSources);
        if (after != nullptr) *after = text.data();
        return result;
    }
    std::string Suggestions(const std::string& word, int size = 10000, int* result = nullptr) {
        std::vector<char> text(word.begin(), word.end());
        text.push_back('\0');
        std::vector<char> buffer(static_cast<std::size_t>(size) + 16, '\0');
        char* out = buffer.data();
        const int r = TD_Get_Suggestions(text.data(), &out, handle, size);
        if (result != nullptr) *result = r;
        EXPECT_EQ(std::string(text.data()), word) << "the caller's word is given back";
        EXPECT_EQ(buffer[static_cast<std::size_t>(size)], '\0') << "written past the result size";
        return buffer.data();
    }

    enginetest::DataFolder folder{"spelling"};
    TD_HANDLE handle = 0;
};

TEST_F(Spelling, KnownWordsAndTheMorphologyThatReachesThem) {
    const struct {
        const char* word;
        int result;
        const char* after;  // the word as the rules leave it; null: not checked
    } cases[] = {
        {"color", TD_OK, "color"},
        // British spellings, patched over the word's own length.
        {"colour", TD_OK, " color"},
        {"organisation", TD_OK, "organization"},
        {"colouring", TD_OK, "coloring "},
        {"programmes", TD_OK, "  programs"},
        // A hyphen-optional entry written without or with its hyphen.
        {"online", TD_OK, nullptr},
        {"on-line", TD_OK, nullptr},
        // "un", "non" and "dis" only before an adjective, which they negate: a
        // noun or verb after them is reversed ("disorder" is no order), and no
        // demonstrative or preposition is negated.
        {"unhappy", TD_OK, "  happy"},
        {"dishonest", TD_OK, "   honest"},
        {"nonofficial", TD_OK, "   official"},
        {"unkind", TD_NOT_FOUND, nullptr},
        {"unthis", TD_NOT_FOUND, nullptr},
        {"disorder", TD_NOT_FOUND, nullptr},
        {"distill", TD_NOT_FOUND, nullptr},
        // Comparative, superlative and -ly endings of known adjectives.
        {"happiest", TD_OK, "happy   "},
        {"happier", TD_OK, "happy  "},
        {"really", TD_OK, "real  "},
        {"largest", TD_OK, "large  "},
        {"nicer", TD_OK, "nice "},
        // A doubled consonant after a short vowel is the base's own last letter.
        {"bigger", TD_OK, "big   "},
        {"biggest", TD_OK, "big    "},
        {"largger", TD_NOT_FOUND, nullptr},  // not after a short vowel
        // An adjective reading that is not the headword's last.
        {"lighter", TD_OK, "light  "},
        // Plural endings.
        {"cities", TD_OK, nullptr},
        {"knives", TD_OK, nullptr},
        {"boxes", TD_OK, nullptr},
        {"cats", TD_OK, nullptr},
        {"as", TD_NOT_FOUND, nullptr},
        // A lower-case word whose only entry is capitalised.
        {"paris", TD_NOT_FOUND, nullptr},
        {"Paris", TD_OK, nullptr},
        {"teh", TD_NOT_FOUND, nullptr},
    };
    for (const auto& k : cases) {
        std::string after;
        EXPECT_EQ(Check(k.word, &after), k.result) << k.word;
        if (k.after != nullptr) {
            EXPECT_EQ(after, k.after) << k.word;
        }
    }
    // Without the other sources the main dictionary and the morphology still answer.
    EXPECT_EQ(Check("colour", nullptr, 0), TD_OK);
}

TEST_F(Spelling, SuggestionsBySingleEdits) {
    EXPECT_EQ(Suggestions("teh"), ",the,");
    EXPECT_EQ(Suggestions("helo"), ",hello,help,");
    // A letter replaced by its own capital finds the capitalised entry.
    EXPECT_EQ(Suggestions("paris"), ",Paris,");
    EXPECT_EQ(Suggestions("qqqqqqq"), ",");
    EXPECT_EQ(Suggestions(""), ",");
    // A suggestion that does not fit whole is left out.
    EXPECT_EQ(Suggestions("teh", 4), ",");
    EXPECT_EQ(Suggestions("helo", 8), ",hello,");
    int result = 1;
    EXPECT_EQ(Suggestions(std::string(90, 'a'), 100, &result), ",");
    EXPECT_EQ(result, TD_OK);
}

TEST(SpellingErrors, NoDictionaryAndBadHandles) {
    TD_HANDLE empty = 0;
    ASSERT_EQ(TD_Init(&empty), TD_OK);
    const TD_HANDLE stale = 0x7FFF1234;
    for (const auto& [handle, code] : {std::pair{empty, TD_ERR_NO_DICTIONARY}, std::pair{stale, TD_ERR_HANDLE}}) {
        char word[] = "teh";
        EXPECT_EQ(TD_CheckSpell(handle, word, 1), code);
        std::vector<char> buffer(64, 'x');
        char* out = buffer.data();
        EXPECT_EQ(TD_Get_Suggestions(word, &out, handle, 64), code);
        EXPECT_EQ(std::string(buffer.data()), ",");
    }
    char word[] = "teh";
    char* none = nullptr;
    EXPECT_EQ(TD_Get_Suggestions(word, &none, empty, 100), TD_ERR_BUFFER);
    TD_DeInit(empty);
}

}  // namespace
