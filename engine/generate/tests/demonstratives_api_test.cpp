// Demonstratives through TD_Para on the test dictionary "demonstratives": the
// form by the noun's gender, number and humanness, and the noun's own case.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/paragraphs.h"

namespace {

class Demonstratives : public ::testing::Test {
  protected:
    std::string Translate(const std::string& text) { return paragraphs.Translate(text); }
    enginetest::Paragraphs paragraphs{"demonstratives"};
};

const std::string kThisM = "\xE5\xD0\xC7";                      // هذا
const std::string kThisF = "\xE5\xD0\xE5";                      // هذه
const std::string kThatM = "\xD0\xE1\xDF";                      // ذلك
const std::string kThatF = "\xCA\xE1\xDF";                      // تلك
const std::string kTheseHuman = "\xE5\xC4\xE1\xC7\xC1";         // هؤلاء
const std::string kThoseHuman = "\xC3\xE6\xE1\xC6\xDF";         // أولئك
const std::string kTheBook = "\xC7\xE1\xDF\xCA\xC7\xC8";        // الكتاب
const std::string kTheBooks = "\xC7\xE1\xDF\xCA\xC8";           // الكتب
const std::string kTheGirl = "\xC7\xE1\xC8\xE4\xCA";            // البنت
const std::string kTheGirls = "\xC7\xE1\xC8\xE4\xC7\xCA";       // البنات
const std::string kTheBoy = "\xC7\xE1\xE6\xE1\xCF";             // الولد
const std::string kTheBoys = "\xC7\xE1\xC3\xE6\xE1\xC7\xCF";    // الأولاد
const std::string kReadsHim = "\xED\xDE\xD1\xC3\xE5";       // يقرأه
const std::string kFatha = "\xF3", kKasra = "\xF6";

TEST_F(Demonstratives, TheFormFollowsTheNounAndTheNounTakesTheArticle) {
    // A plural of things points with the feminine singular, people with the plural.
    const struct {
        const char* english;
        std::string arabic;
    } rows[] = {
        {"this book", kThisM + " " + kTheBook},      {"this girl", kThisF + " " + kTheGirl},
        {"that boy", kThatM + " " + kTheBoy},        {"that girl", kThatF + " " + kTheGirl},
        {"these books", kThisF + " " + kTheBooks},   {"these boys", kTheseHuman + " " + kTheBoys},
        {"these girls", kTheseHuman + " " + kTheGirls}, {"those books", kThatF + " " + kTheBooks},
        {"those boys", kThoseHuman + " " + kTheBoys},
    };
    for (const auto& row : rows) EXPECT_EQ(Translate(row.english), row.arabic + " ") << row.english;
}

TEST_F(Demonstratives, TheNounKeepsTheCaseOfItsPlaceInTheSentence) {
    // The object of a verb is accusative, not genitive as after "all" or "each".
    const std::string object = Translate("The boy reads this book.");
    EXPECT_NE(object.find(kThisM + " " + kTheBook + kFatha + "."), std::string::npos) << object;
    const std::string plural = Translate("The boy reads these books.");
    EXPECT_NE(plural.find(kThisF + " " + kTheBooks + kFatha + "."), std::string::npos) << plural;
    // After a preposition it is genitive.
    const std::string in = Translate("in that book");
    EXPECT_NE(in.find(kThatM + " " + kTheBook + kKasra), std::string::npos) << in;
}

TEST_F(Demonstratives, AnObjectPronounBeforeOneStaysOnItsVerb) {
    // The pronoun owns nothing after it: it is neither dropped nor moved onto the noun.
    EXPECT_EQ(Translate("The boy reads him this book."),
              kTheBoy + " " + kReadsHim + " " + kThisM + " " + kTheBook + kFatha + ". ");
}

}  // namespace
