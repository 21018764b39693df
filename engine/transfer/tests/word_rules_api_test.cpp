// The word rule pass through TD_Para on the test dictionary "wordrules": the
// words it puts in place or inserts reach the Arabic text.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/paragraphs.h"

namespace {

class WordRuleSentences : public ::testing::Test {
  protected:
    std::string Translate(const std::string& text) { return paragraphs.Translate(text); }
    enginetest::Paragraphs paragraphs{"wordrules"};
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
