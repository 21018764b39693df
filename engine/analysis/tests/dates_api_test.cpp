// Dates and titles through TD_Para on the test dictionary "numbers", with the
// real transfer and generation.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/paragraphs.h"

namespace {

class NumberSentences : public ::testing::Test {
  protected:
    std::string Translate(const std::string& text) { return paragraphs.Translate(text); }
    enginetest::Paragraphs paragraphs{"numbers"};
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
        {"June 5 plan.", kPlan + " 5 " + kJune + ". "},  // the plan of the day
    };
    for (const auto& row : rows) EXPECT_EQ(Translate(row.english), row.arabic) << row.english;
}

TEST_F(NumberSentences, ATitleAtTheEndKeepsItsTranslation) {
    // The period of "Mr." ends no sentence, but at the end of the paragraph it
    // is the sentence's own full stop as well.
    EXPECT_EQ(Translate("The plan Mr."), kPlan + " " + kMr + ". ");
}

TEST_F(NumberSentences, NamesFollowTheirTitle) {
    // The names hang on the title until generation puts them back behind it;
    // "Rose" is a dictionary noun read as a name after a title, and the titled
    // name is the subject of "works", read as its verb.
    const std::string kWorks = "\xED\xDA\xE3\xE1";  // يعمل
    EXPECT_EQ(Translate("The Mr Smith Jones works."), kMr + " Smith Jones " + kWorks + ". ");
    EXPECT_EQ(Translate("Mr Rose works."), kWorks + " " + kMr + " Rose. ");
}

TEST_F(NumberSentences, ANumberJoinedToItsCountedWordStandsBeforeIt) {
    const std::string kYears = "\xD3\xE4\xE6\xC7\xCA";  // سنوات
    EXPECT_EQ(Translate("The 5-year plan."), kPlan + " 5 " + kYears + ". ");
}

// The number words leave the chain as "million"'s fill text, which its form writes at the '*'.
TEST_F(NumberSentences, NumberWordsBeforeMillionAreWrittenAtItsPlaceholder) {
    const std::string kTwenty = "\xDA\xD4\xD1\xED\xE4";  // عشرين
    const std::string kMillion = "\xE3\xE1\xED\xE6\xE4";  // مليون
    EXPECT_EQ(Translate("The twenty million plan."), kPlan + " " + kTwenty + " " + kMillion + ". ");
}

}  // namespace
