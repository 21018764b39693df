// The word rule pass through TD_Para on the test dictionary "wordrules": the
// words it puts in place or inserts reach the Arabic text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace {

class WordRuleSentences : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }
    std::string Translate(const std::string& text) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> buffer(4096, '\0');
        char* out = buffer.data();
        uint16_t count = 0;
        EXPECT_EQ(TD_Para(handle, paragraph.data(), &out, static_cast<int32_t>(buffer.size()), &count,
                          TD_PARA_FIRST, "0"),
                  TD_OK);
        return buffer.data();
    }
    enginetest::DataFolder folder{"wordrules"};
    TD_HANDLE handle = 0;
};

const std::string kAbout = "\xCD\xE6\xC7\xE1\xED";     // حوالي
const std::string kBillion = "\xE3\xE1\xED\xC7\xD1";   // مليار
const std::string kNorthern = "\xD4\xE3\xC7\xE1\xED";  // شمالي
const std::string kIbn = "\xC7\xC8\xE4";               // ابن
const std::string kLanguage = "\xE1\xDB\xC9";          // لغة

TEST_F(WordRuleSentences, TheWordsPutInPlaceAreWritten) {
    const struct {
        const char* english;
        std::string arabic;
    } rows[] = {
        {"some 5 tons.", kAbout},
        {"5 bn.", kBillion},
        {"N Korea.", kNorthern},
        {"Ali bin Omar.", kIbn},
        {"in English.", kLanguage},
    };
    for (const auto& row : rows) {
        const std::string arabic = Translate(row.english);
        EXPECT_NE(arabic.find(row.arabic), std::string::npos) << row.english << " gave " << arabic;
    }
}

}  // namespace
