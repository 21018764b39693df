// Whole sentences through TD_Para with the real tokeniser and analysis, on a
// small compiled dictionary.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

using enginetest::DataFolder;

namespace {

class Sentences : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }
    int Translate(const std::string& text, int32_t capacity = 30720, int32_t flags = TD_PARA_FIRST) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> buffer(static_cast<std::size_t>(capacity) + 1, '\0');
        char* out = buffer.data();
        const int result = TD_Para(handle, paragraph.data(), &out, capacity, &count, flags, "0");
        output = buffer.data();
        return result;
    }
    DataFolder folder{"sentences"};
    TD_HANDLE handle = 0;
    std::string output;
    uint16_t count = 0;
};

TEST_F(Sentences, TheBoyReadsABook) {
    EXPECT_EQ(Translate("The boy reads a book."), TD_OK);
    EXPECT_EQ(output, "\xE6\xE1\xCF \xED\xDE\xD1\xC3 \xDF\xCA\xC7\xC8. ");
    EXPECT_EQ(count, 21);
}

TEST_F(Sentences, SplittingWithTheTokeniser) {
    // The decimal point stays inside the first sentence; "It", a pronoun
    // without a grammar record, is written as a blank only.
    EXPECT_EQ(Translate("It cost 3.5 dollars. Yes."), TD_OK);
    EXPECT_EQ(output, " \xDF\xE1\xDD 3.5 \xCF\xE6\xE1\xC7\xD1\xC7\xCA. \xE4\xDA\xE3. ");
    EXPECT_EQ(count, 25);
    EXPECT_EQ(Translate("Is it?"), TD_OK);
    EXPECT_EQ(output.substr(output.size() - 2), "\xBF ");
    // The address is passed on as a piece of its own, between the translated pieces.
    EXPECT_EQ(Translate("Visit www.example.com today."), TD_OK);
    EXPECT_NE(output.find(" www.example.com "), std::string::npos);
}

TEST_F(Sentences, RoomForTheFirstSentenceOnly) {
    // The first sentence's 15 bytes fit; with the second the room test fails.
    EXPECT_EQ(Translate("The boy reads a book. The boy reads a book.", 36), TD_ERR_BUFFER);
    EXPECT_EQ(output, "\xE6\xE1\xCF \xED\xDE\xD1\xC3 \xDF\xCA\xC7\xC8. ");
    EXPECT_EQ(count, 21);
    // Not even room for the generator's first word.
    EXPECT_EQ(Translate("The boy reads a book.", 22), TD_ERR_BUFFER);
    EXPECT_EQ(output, "");
    EXPECT_EQ(count, 0);
}

TEST_F(Sentences, FuzzedParagraphsGiveDefinedCodes) {
    std::mt19937 random(4711);
    std::vector<std::string> texts = {std::string(20000, 'x'), std::string(20000, '.'), std::string(20000, ','),
                                      std::string(3000, '-') + " " + std::string(3000, '\''), "\"", "'s", "( ) [ ]"};
    std::string words;
    const char* vocabulary[] = {"the ", "boy ", "reads ", "a ", "book", ". ", "3.5 ", "www.x.com ", "? ", "! ",
                                "\"", "'", "-", "dollars", ", ", "; ", ": ", "It ", "is ", "yes"};
    while (words.size() < 20000) words += vocabulary[random() % 20];
    texts.push_back(words);
    for (int i = 0; i < 30; ++i) {
        std::string text(random() % 4000 + 1, ' ');
        for (auto& ch : text) ch = static_cast<char>(random() % 255 + 1);
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        for (int32_t capacity : {30720, 100}) {
            for (int32_t flags : {TD_PARA_FIRST, TD_PARA_ALTERNATIVES | TD_PARA_PROPER_NOUNS | TD_PARA_SHADDA}) {
                const int result = Translate(text, capacity, flags);
                EXPECT_TRUE(result == TD_OK || result == TD_ERR_BUFFER) << result;
                EXPECT_LE(output.size(), static_cast<std::size_t>(capacity));
            }
        }
    }
}

}  // namespace
