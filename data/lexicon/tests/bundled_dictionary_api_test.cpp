// The bundled dictionary loads and translates a plain sentence, its sentences
// without a verb and its questions; its meaning lists give the English meanings of Arabic words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sornvamber.h"

namespace {

TEST(BundledDictionary, LoadsAndTranslates) {
    TD_HANDLE h = 0;
    ASSERT_EQ(TD_Init(&h), TD_OK);
    const std::string path = std::string(VAMBER_DICTIONARY_DIR) + "/sorn.dic";
    ASSERT_EQ(TD_Open(h, path.c_str(), "", 0), TD_OK);

    char paragraph[] = "The boy reads a book.";
    char result[1024] = {};
    char* out = result;
    uint16_t count = 0;
    ASSERT_EQ(TD_Para(h, paragraph, &out, sizeof result, &count, TD_PARA_FIRST, nullptr), TD_OK);
    // Arabic words: bytes of the Arabic letters of Windows-1256, and no English left.
    const std::string arabic(result);
    EXPECT_NE(arabic.find("\xE6\xE1\xCF"), std::string::npos) << arabic;      // ولد
    EXPECT_NE(arabic.find("\xDF\xCA\xC7\xC8"), std::string::npos) << arabic;  // كتاب
    EXPECT_EQ(arabic.find("boy"), std::string::npos) << arabic;

    // A word of the bulk part.
    char word[100];
    EXPECT_EQ(TD_One(h, "aardvark", word, sizeof word, 0, nullptr, nullptr), TD_OK);
    EXPECT_GE(static_cast<unsigned char>(word[0]), 0xC1);

    char info[500];
    out = info;
    ASSERT_EQ(TD_Para(h, paragraph, &out, sizeof info, &count, TD_PARA_INFO, nullptr), TD_OK);
    EXPECT_NE(std::strstr(info, "WordNet"), nullptr);
    EXPECT_EQ(TD_DeInit(h), TD_OK);
}

TEST(BundledDictionary, MeaningListsListBook) {
    // With and without the article, the first search finds "book" among the meanings.
    for (const std::string& arabic : {std::string("\xC7\xE1\xDF\xCA\xC7\xC8"), std::string("\xDF\xCA\xC7\xC8")}) {
        char word[64] = {};
        std::memcpy(word, arabic.data(), arabic.size());
        char result[10240] = {};
        EXPECT_EQ(TD_Get_English_Repeat_Words(word, result, VAMBER_DICTIONARY_DIR, sizeof result), 1) << arabic;
        const std::string meanings = "," + std::string(result) + ",";
        EXPECT_NE(meanings.find(",1book,"), std::string::npos) << meanings;
    }
}

TEST(BundledDictionary, SentencesWithoutAVerbKeepTheirPronounAndAskWithTheirWord) {
    TD_HANDLE h = 0;
    ASSERT_EQ(TD_Init(&h), TD_OK);
    const std::string path = std::string(VAMBER_DICTIONARY_DIR) + "/sorn.dic";
    ASSERT_EQ(TD_Open(h, path.c_str(), "", 0), TD_OK);
    const struct {
        const char* english;
        const char* begins;
    } cases[] = {
        {"Is it a good day?", "\xE5\xE1 \xE5\xE6 \xED\xE6\xE3 \xCC\xED\xCF"},         // هل هو يوم جيد
        {"Is the door open?", "\xE5\xE1 \xC7\xE1\xC8\xC7\xC8"},                           // هل الباب
        {"Where is the school?", "\xC3\xED\xE4 \xC7\xE1\xE3\xCF\xD1\xD3\xC9"},          // أين المدرسة, no هل
        {"Who is he?", "\xE3\xE4 \xE5\xE6"},                                                // من هو
        {"Why is it big?", "\xE1\xE3\xC7\xD0\xC7 \xE5\xE6 \xDF\xC8\xED\xD1"},           // لماذا هو كبير
        // Not a question: no question entry.
        {"The boy is tall.", "\xC5\xE4\xF8 "},                                                // إنّ
        {"He is a doctor.", "\xE5\xE6 \xD8\xC8\xED\xC8"},                                    // هو طبيب
        {"She is tall.", "\xE5\xED \xD8\xE6\xED\xE1\xC9"},                                    // هي طويلة
    };
    for (const auto& k : cases) {
        std::string text(k.english);
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        char result[1024] = {};
        char* out = result;
        uint16_t count = 0;
        ASSERT_EQ(TD_Para(h, paragraph.data(), &out, sizeof result, &count, TD_PARA_FIRST, nullptr), TD_OK);
        EXPECT_EQ(std::string(result).rfind(k.begins, 0), 0u) << k.english << ": " << result;
    }
    EXPECT_EQ(TD_DeInit(h), TD_OK);
}

}  // namespace
