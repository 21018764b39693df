// Whole sentences through TD_Para with the real transfer sequencer and
// generator, on a small compiled dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"
#include "tests/support/paragraphs.h"

namespace {

class GeneratedSentences : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }
    int Translate(const std::string& text, int32_t capacity = 30720) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> buffer(static_cast<std::size_t>(capacity) + 1, '\0');
        char* out = buffer.data();
        const int result = TD_Para(handle, paragraph.data(), &out, capacity, &count, TD_PARA_FIRST, "0");
        output = buffer.data();
        return result;
    }
    enginetest::DataFolder folder{"generation"};
    TD_HANDLE handle = 0;
    std::string output;
    uint16_t count = 0;
};

const std::string kBoyReadsBook = "\xE6\xE1\xCF \xED\xDE\xD1\xC3 \xDF\xCA\xC7\xC8. ";

TEST_F(GeneratedSentences, TheBoyReadsABook) {
    // The verb's record number never reaches the text.
    EXPECT_EQ(Translate("The boy reads a book."), TD_OK);
    EXPECT_EQ(output, kBoyReadsBook);
    EXPECT_EQ(count, 21);
}

TEST_F(GeneratedSentences, VerbsAgreeWithTheSubjectOfTheChunkBefore) {
    // The sentence is cut before the verb; the agreement of "the girl" reaches it.
    EXPECT_EQ(Translate("The girl reads a book."), TD_OK);
    EXPECT_EQ(output, "\xC8\xE4\xCA \xCA\xDE\xD1\xC3 \xDF\xCA\xC7\xC8. ");
    // A plural of things takes the feminine singular, a human plural the plural.
    EXPECT_EQ(Translate("The books fell."), TD_OK);
    EXPECT_EQ(output, "\xDF\xCA\xC8 \xCA\xD3\xDE\xD8. ");
    EXPECT_EQ(Translate("The men fell."), TD_OK);
    EXPECT_EQ(output, "\xD1\xCC\xC7\xE1 \xED\xD3\xDE\xD8\xE6\xE4. ");
}

TEST_F(GeneratedSentences, DroppedArticlesAndPronouns) {
    // "the" after "a" shares the first four characters of its code and stays.
    EXPECT_EQ(Translate("A the book."), TD_OK);
    EXPECT_EQ(output, "\xC7\xE1 \xDF\xCA\xC7\xC8. ");
    // A pronoun without a grammar record writes only a blank, which the sentence's trim takes.
    EXPECT_EQ(Translate("The boy reads it."), TD_OK);
    EXPECT_EQ(output, "\xE6\xE1\xCF \xED\xDE\xD1\xC3. ");
}

TEST_F(GeneratedSentences, ASentenceTooLongForTheBoundEndsTheParagraph) {
    std::string text = "The boy reads a book. The boy";
    for (int i = 0; i < 40; ++i) text += " reads a book";
    text += ".";
    EXPECT_EQ(Translate(text, 60), TD_ERR_BUFFER);
    EXPECT_EQ(output, kBoyReadsBook);
    EXPECT_EQ(count, 21);
}

// The plural found through the singular's entry, the number that gives the
// dual and is not written, the adjective after its noun, the verb's perfect
// for the pronoun it drops and the possessive written with its noun.
TEST(SampleSentence, SheWroteTwoLongLettersToHerFriendsYesterday) {
    enginetest::Paragraphs paragraphs("sample");
    // Standing alone the phrase is in the nominative: the hamza sits on و (أصدقاؤها).
    EXPECT_EQ(paragraphs.Translate("her friends"), "\xC3\xD5\xCF\xDE\xC7\xC4\xE5\xC7 ");  // أصدقاؤها
    // The noun after "and" shares the possessive of the noun before: أصدقاؤها ورسائلها
    EXPECT_EQ(paragraphs.Translate("her friends and letters"),
              "\xC3\xD5\xCF\xDE\xC7\xC4\xE5\xC7 \xE6\xD1\xD3\xC7\xC6\xE1\xE5\xC7 ");
    // كَتَبَتْ رسالتين طويلتينِ إلى أصدقائها أمس. The dual ending of the adjective
    // carries its own kasra in every case, not the accusative's fatha.
    EXPECT_EQ(paragraphs.Translate("She wrote two long letters to her friends yesterday."),
              "\xDF\xF3\xCA\xF3\xC8\xF3\xCA\xFA \xD1\xD3\xC7\xE1\xCA\xED\xE4 \xD8\xE6\xED\xE1\xCA\xED\xE4\xF6 "
              "\xC5\xE1\xEC \xC3\xD5\xCF\xDE\xC7\xC6\xE5\xC7 \xC3\xE3\xD3. ");
}

// A plural without a singular ("people") has nothing to make the dual from; its
// number word is still written, so the count is not lost. A plural that is a
// headword of its own ("men") carries its singular and takes the dual as a
// plural reached from its singular does: "two men" once gave رجال اثنان.
TEST(SampleSentence, TwoBeforeAPluralWithoutSingularIsWritten) {
    enginetest::Paragraphs paragraphs("sample");
    EXPECT_EQ(paragraphs.Translate("two people"), "\xE4\xC7\xD3 \xC7\xCB\xE4\xC7\xE4 ");  // ناس اثنان
    EXPECT_EQ(paragraphs.Translate("two men"), "\xD1\xCC\xE1\xC7\xE4 ");               // رجلان
    EXPECT_EQ(paragraphs.Translate("two letters"), "\xD1\xD3\xC7\xE1\xCA\xC7\xE4 ");   // رسالتان
}

}  // namespace
