// Whole texts through TD_TranslateAll and TD_TranslateAll_Buffer: lines,
// verbatim spans, replacement lists, the lam tatweel, and what is kept when a
// line cannot be translated.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

using enginetest::DataFolder;
using enginetest::TempFile;

namespace {

// The fixture's words in Windows-1256.
const std::string kBoy = "\xE6\xE1\xCF";
const std::string kBook = "\xDF\xCA\xC7\xC8";
const std::string kCakeMarked = "\xDF\xF3\xDA\xDF";
const std::string kCake = "\xDF\xDA\xDF";
const std::string kLamTatweel = "\xE1\xDC";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TranslateAll : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }

    // TD_TranslateAll in memory; the text afterwards in `out`.
    int InMemory(const std::string& text, int32_t size = 4096, int32_t keepVowels = 0, const char* list1 = nullptr,
                 const char* list2 = nullptr) {
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
        std::memcpy(buffer.data(), text.data(), std::min(text.size(), static_cast<std::size_t>(size)));
        const int result = TD_TranslateAll(handle, nullptr, 0, keepVowels, list1, list2, buffer.data(), size);
        out = buffer.data();
        return result;
    }

    DataFolder folder{"wholetext"};
    TD_HANDLE handle = 0;
    std::string out;
};

TEST_F(TranslateAll, LinesAndBreaks) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"the boy", kBoy},
        // A line feed alone breaks no line: the two nouns are one compound,
        // which Arabic writes in the reverse order.
        {"boy\nbook", kBook + " " + kBoy},
        {"boy\r\n\r\nbook", kBoy + "\r\n\r\n" + kBook},
        {"boy\r\n", kBoy + "\r\n"},
        {"boy\r", kBoy + "\r\n"},  // a final carriage return stops at the end
        {"boy\rbook", kBoy + "\r\n" + kBook},  // a lone carriage return takes no character along
        {"", ""},
        {"^^ keep^^ the boy", "keep" + kBoy},
        {"^^ keep the boy", "^^ keep " + kBoy},  // one marker: the line is translated whole
        {" ", " "},  // nothing comes out: the line as it was
        // A lam alone gets a tatweel, one beside a letter does not.
        {"so boy so", kLamTatweel + " " + kBoy + " " + kLamTatweel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InMemory(c.text), TD_OK) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST_F(TranslateAll, VowelMarksAndLists) {
    EXPECT_EQ(InMemory("cake"), TD_OK);
    EXPECT_EQ(out, kCake);
    EXPECT_EQ(InMemory("cake", 4096, 1), TD_OK);
    EXPECT_EQ(out, kCakeMarked + " ");  // the marks and the final blank stay
    // List 1 applies every key, list 2 only keys with a blank or '.', both before translation.
    TempFile list1("lad=boy\r\nthe tome=book\r\n");
    TempFile list2("cake=book\r\nbig cake=boy\r\n");
    EXPECT_EQ(InMemory("lad the tome", 4096, 0, list1.path().c_str(), list2.path().c_str()), TD_OK);
    // Two nouns in a row come out as a compound, in the reverse order.
    EXPECT_EQ(out, kBook + " " + kBoy);
    EXPECT_EQ(InMemory("cake big cake", 4096, 0, list1.path().c_str(), list2.path().c_str()), TD_OK);
    EXPECT_EQ(out, kBoy + " " + kCake);
    // A list that cannot be loaded is skipped.
    EXPECT_EQ(InMemory("lad", 4096, 0, "/nonexistent/list.txt"), TD_OK);
    EXPECT_EQ(out, "lad");
    // The line as it stood before the lists comes back when nothing is translated.
    TempFile dots("xyz= \r\n");
    EXPECT_EQ(InMemory("xyz", 4096, 0, dots.path().c_str()), TD_OK);
    EXPECT_EQ(out, "xyz");
}

TEST_F(TranslateAll, RoomAndFailures) {
    // The translation must fit the caller's buffer; else the text stays.
    EXPECT_EQ(InMemory("cake", 5, 1), TD_ERR_BUFFER);  // the marked word and its blank need 6 bytes
    EXPECT_EQ(out, "cake");
    // A line whose translation overflows TD_Para's capacity: the lines before
    // it are translated, it and the rest stay as they were.
    std::string longLine;
    while (longLine.size() < 60000) longLine += "boy ";
    const std::string text = "book\r\n" + longLine + "\r\nboy";
    EXPECT_EQ(InMemory(text, 200000), TD_ERR_BUFFER);
    EXPECT_EQ(out, kBook + "\r\n" + longLine + "\r\nboy");
    // The same in a file, which then holds exactly that.
    TempFile file(text);
    EXPECT_EQ(TD_TranslateAll(handle, file.path().c_str(), 0, 0, nullptr, nullptr, nullptr, 0), TD_ERR_BUFFER);
    EXPECT_EQ(ReadFile(file.path()), kBook + "\r\n" + longLine + "\r\nboy");
    EXPECT_EQ(TD_TranslateAll(handle, "/nonexistent/page.txt", 0, 0, nullptr, nullptr, nullptr, 0), TD_ERR_PATH);
    // A bad handle fails on the first line: nothing is lost.
    TempFile other("the boy\r\nbook");
    EXPECT_EQ(TD_TranslateAll(0, other.path().c_str(), 0, 0, nullptr, nullptr, nullptr, 0), TD_ERR_HANDLE);
    EXPECT_EQ(ReadFile(other.path()), "the boy\r\nbook");
}

TEST_F(TranslateAll, FileIsTranslatedInPlace) {
    TempFile file("the boy\r\nbook\r\n");
    EXPECT_EQ(TD_TranslateAll(handle, file.path().c_str(), 0, 0, nullptr, nullptr, nullptr, 0), TD_OK);
    EXPECT_EQ(ReadFile(file.path()), kBoy + "\r\n" + kBook + "\r\n");
    TempFile empty("");
    EXPECT_EQ(TD_TranslateAll(handle, empty.path().c_str(), 0, 0, nullptr, nullptr, nullptr, 0), TD_OK);
    EXPECT_EQ(ReadFile(empty.path()), "");
    // Text after a zero byte is not reached by the lines and stays.
    TempFile zero(std::string("boy\r\n\0rest", 10));
    EXPECT_EQ(TD_TranslateAll(handle, zero.path().c_str(), 0, 0, nullptr, nullptr, nullptr, 0), TD_OK);
    EXPECT_EQ(ReadFile(zero.path()), kBoy + "\r\n" + std::string("\0rest", 5));
}

TEST_F(TranslateAll, BufferForm) {
    // A longer translation comes back in a new block.
    char* text = TD_AllocText(4);
    std::strcpy(text, "so");
    char* before = text;
    EXPECT_EQ(TD_TranslateAll_Buffer(handle, &text, 0, 0, nullptr, nullptr, "0"), TD_OK);
    EXPECT_NE(text, before);
    EXPECT_EQ(std::string(text), kLamTatweel);
    TD_FreeText(text);
    // A shorter one stays in the caller's block.
    text = TD_AllocText(16);
    std::strcpy(text, "the boy");
    before = text;
    EXPECT_EQ(TD_TranslateAll_Buffer(handle, &text, 0, 0, nullptr, nullptr, "0"), TD_OK);
    EXPECT_EQ(text, before);
    EXPECT_EQ(std::string(text), kBoy);
    TD_FreeText(text);
    EXPECT_EQ(TD_AllocText(0), nullptr);
    TD_FreeText(nullptr);
}

}  // namespace
