// "who" through TD_Para on the test dictionary "questions": it asks (من) where
// it has no antecedent and relates (الذي, التي) after its noun.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/paragraphs.h"

namespace {

class QuestionWords : public ::testing::Test {
  protected:
    std::string Translate(const std::string& text) { return paragraphs.Translate(text); }
    enginetest::Paragraphs paragraphs{"questions"};
};

const std::string kWho = "\xE3\xE4";                   // من
const std::string kWhoM = "\xC7\xE1\xD0\xED";          // الذي
const std::string kWhoF = "\xC7\xE1\xCA\xED";          // التي
const std::string kReadsM = "\xED\xDE\xD1\xC3";        // يقرأ
const std::string kReadsF = "\xCA\xDE\xD1\xC3";        // تقرأ
const std::string kTheBoy = "\xC7\xE1\xE6\xE1\xCF";    // الولد
const std::string kTheGirl = "\xC7\xE1\xC8\xE4\xCA";   // البنت
const std::string kKnowsF = "\xCA\xDA\xD1\xDD";        // تعرف
const std::string kHas = "\xE1\xCF\xED\xE5";           // لديه
const std::string kTheBook = "\xC7\xE1\xDF\xCA\xC7\xC8";  // الكتاب

TEST_F(QuestionWords, WhoAsksWithoutAntecedentAndRelatesAfterItsNoun) {
    const struct {
        const char* english;
        std::string arabic;
    } rows[] = {
        {"Who reads?", kWho + " " + kReadsM + "\xBF "},
        {"Who?", kWho + "\xBF "},
        {"Who has the book?", kWho + " " + kHas + " " + kTheBook + "\xBF "},
        {"The boy who has the book.", kTheBoy + " " + kWhoM + " " + kHas + " " + kTheBook + ". "},
        {"The boy who reads.", kTheBoy + " " + kWhoM + " " + kReadsM + ". "},
        {"The girl who reads.", kTheGirl + " " + kWhoF + " " + kReadsF + ". "},
        // After a verb it asks, and is the subject of its own verb: not the girl's تقرأ.
        {"The girl knows who reads.", kTheGirl + " " + kKnowsF + " " + kWho + " " + kReadsM + ". "},
    };
    for (const auto& row : rows) EXPECT_EQ(Translate(row.english), row.arabic) << row.english;
}

}  // namespace
