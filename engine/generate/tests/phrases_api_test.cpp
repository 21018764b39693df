// Number groups and noun-phrase order through TD_Para on the test dictionary
// "phrases", with the real tokeniser, analysis, transfer and generation.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/paragraphs.h"

namespace {

class PhraseSentences : public ::testing::Test {
  protected:
    std::string Translate(const std::string& text) { return paragraphs.Translate(text); }
    enginetest::Paragraphs paragraphs{"phrases"};
};

const std::string kBooks = "\xDF\xCA\xC8";                  // كتب
const std::string kGirls = "\xC8\xE4\xC7\xCA";              // بنات
const std::string kThreeMasculine = "\xCB\xE1\xC7\xCB\xC9";  // ثلاثة
const std::string kThreeFeminine = "\xCB\xE1\xC7\xCB";      // ثلاث

TEST_F(PhraseSentences, ANumberTakesTheFormOfItsNounsSingular) {
    // "books" is a non-human plural (feminine agreement) of a masculine singular.
    EXPECT_EQ(Translate("three books"), kBooks + " " + kThreeMasculine + " ");
    EXPECT_EQ(Translate("three girls"), kGirls + " " + kThreeFeminine + " ");
}

}  // namespace
