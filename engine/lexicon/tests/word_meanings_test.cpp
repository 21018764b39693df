// The English meanings of Arabic words from meaning lists written here, one
// chunk scrambled at a time as the lists are.
#include "lexicon/word_meanings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace engine {
namespace {

const std::string kBook = "\xDF\xCA\xC7\xC8";                     // كتاب
const std::string kTheBookMarked = "\xC7\xE1\xDF\xF3\xCA\xC7\xC8";  // الكَتاب
const std::string kOffice = "\xE3\xDF\xCA\xC8";                   // مكتب

// A list file of the records, cut into chunks of `chunk` bytes and each scrambled alone.
std::vector<std::uint8_t> ListFile(const std::string& records, std::size_t chunk = kMeaningChunk) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < records.size(); at += chunk) {
        std::string part = records.substr(at, chunk);
        EXPECT_TRUE(CyclicShift(part.data(), part.size(), data::kMeaningListAmounts, false));
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

class WordMeanings : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.Write(kMeaningListFile, ListFile(" " + kBook + " [1book;1volume] \xD1\xCC\xE1 [1man]"));
        folder_.Write(kMeemListFile, ListFile(" " + kOffice + " [1office;1desk]"));
    }
    // The folder without its trailing separator, as callers pass it.
    std::string Folder() const { return folder_.folder().substr(0, folder_.folder().size() - 1); }

    int Meanings(std::string& word, std::string& result) {
        std::vector<char> w(word.begin(), word.end());
        w.resize(64, '\0');
        std::vector<char> r(10240, '\0');
        std::memcpy(r.data(), result.data(), result.size());
        const int answer = TD_Get_English_Repeat_Words(w.data(), r.data(), Folder().c_str(), 10240);
        word = w.data();
        result = r.data();
        return answer;
    }

    enginetest::DataFolder folder_{"user"};
};

TEST_F(WordMeanings, FirstAndSecondSearch) {
    struct Case {
        std::string word;
        int answer;
        std::string meanings;
        std::string wordAfter;
    };
    const Case cases[] = {
        {kBook, 1, "1book;1volume", kBook},
        // Marks and the article: the first search keeps the article and fails, the second drops it.
        {kTheBookMarked, 2, "1book;1volume", kBook},
        {" " + kBook + " ", 2, "1book;1volume", kBook},
        // Words beginning with meem are in the second list.
        {kOffice, 1, "1office;1desk", kOffice},
        // A Latin byte or a blank inside the word: never found.
        {"book", 2, "", "book"},
        {"\xDF\xCA \xC7\xC8", 2, "", "\xDF\xCA \xC7\xC8"},
        // Not in the list, and too long for any key.
        {"\xC8\xC8\xC8", 2, "", "\xC8\xC8\xC8"},
        {std::string(60, '\xC8'), 2, "", std::string(60, '\xC8')},
    };
    for (const Case& c : cases) {
        std::string word = c.word, result;
        EXPECT_EQ(Meanings(word, result), c.answer) << c.word;
        EXPECT_EQ(result, c.meanings) << c.word;
        EXPECT_EQ(word, c.wordAfter) << c.word;
    }
}

TEST_F(WordMeanings, NothingFoundLeavesTheBuffer) {
    folder_.Remove(kMeaningListFile);
    std::string word = kBook, result = "kept";
    EXPECT_EQ(Meanings(word, result), 2);
    EXPECT_EQ(result, "kept");
}

TEST_F(WordMeanings, ARecordAcrossAChunkBoundaryIsNotFound) {
    // Written without padding: the record of "man" lies across the chunk end.
    const std::string first = " " + kBook + " [1book]";
    const std::string records = first + std::string(kMeaningChunk - first.size() - 3, ' ') + " \xD1\xCC\xE1 [1man]";
    folder_.Write(kMeaningListFile, ListFile(records));
    std::string word = "\xD1\xCC\xE1", result;
    EXPECT_EQ(Meanings(word, result), 2);
    EXPECT_EQ(result, "");
    word = kBook;
    EXPECT_EQ(Meanings(word, result), 1);
    EXPECT_EQ(result, "1book");
    // The key inside the chunk, its meanings past the end: not found rather than cut short.
    const std::string cut = first + std::string(kMeaningChunk - first.size() - 8, ' ') + " \xD1\xCC\xE1 [1man]";
    folder_.Write(kMeaningListFile, ListFile(cut));
    word = "\xD1\xCC\xE1";
    result.clear();
    EXPECT_EQ(Meanings(word, result), 2);
    EXPECT_EQ(result, "");
}

TEST_F(WordMeanings, TheResultStaysInsideItsSize) {
    std::vector<char> w(kBook.begin(), kBook.end());
    w.push_back('\0');
    char result[8];
    std::memset(result, 'x', sizeof result);
    EXPECT_EQ(TD_Get_English_Repeat_Words(w.data(), result, Folder().c_str(), 5), 1);
    EXPECT_STREQ(result, "1boo");
    EXPECT_EQ(result[5], 'x');
}

TEST(FoldArabicForms, MarksAndAlefForms) {
    char text[] = "\xC3\xF3\xE3\xF8\xD1\xF0\xC5\xC2\xFA";
    FoldArabicForms(text, false);
    EXPECT_STREQ(text, "\xC3\xE3\xF8\xD1\xC5\xC2");
    FoldArabicForms(text, true);
    EXPECT_STREQ(text, "\xC7\xE3\xF8\xD1\xC7\xC7");
    EXPECT_TRUE(HasLatinByte("\xC7 \xC7"));
    EXPECT_FALSE(HasLatinByte("\xC7\xE3"));
}

}  // namespace
}  // namespace engine
