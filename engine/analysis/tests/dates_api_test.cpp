// Dates and titles through TD_Para on the test dictionary "numbers", with the
// real transfer and generation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace {

class NumberSentences : public ::testing::Test {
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
    enginetest::DataFolder folder{"numbers"};
    TD_HANDLE handle = 0;
};

const std::string kJune = "\xED\xE6\xE4\xED\xE6";  // يونيو
const std::string kPlan = "\xCE\xD8\xC9";          // خطة
const std::string kMr = "\xC7\xE1\xD3\xED\xCF";    // السيد

TEST_F(NumberSentences, TheDayComesBeforeTheMonth) {
    const struct {
        const char* english;
        std::string arabic;
    } rows[] = {
        {"June 5, 2000.", "5 " + kJune + " 2000. "},
        {"June 5 2000.", "5 " + kJune + " 2000. "},
        {"June 5 plan.", kJune + " 5 " + kPlan + ". "},
    };
    for (const auto& row : rows) EXPECT_EQ(Translate(row.english), row.arabic) << row.english;
}

TEST_F(NumberSentences, ATitleAtTheEndKeepsItsTranslation) {
    // Normalisation blanks the period of "Mr.", so that it never ends a sentence.
    EXPECT_EQ(Translate("The plan Mr."), kPlan + " " + kMr + " ");
}

}  // namespace
