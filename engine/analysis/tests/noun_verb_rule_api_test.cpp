// The noun-verb and sentence-start rules through TD_Para on the test
// dictionary "nounverb": the theme and a closing '!' come from the call.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/paragraphs.h"

namespace {

// Whether the text holds part, its vowel marks and shadda left out.
bool Holds(const std::string& text, const std::string& part) {
    std::string bare;
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0xF0 || b == 0xF4 || b == 0xF7 || b == 0xF9 || b > 0xFA) bare += ch;
    }
    return bare.find(part) != std::string::npos;
}

const std::string kWorkNoun = "\xDA\xE3\xE1";  // عمل
const std::string kWorkVerb = "\xD4\xCA\xDB";  // the stem of اشتغل, in every form of it

// "Work." alone is a noun/verb group; only a theme beginning with 'J' reads it
// as the verb. So does "Work box." (a noun of kind '2' after the group).
TEST(NounVerbRuleThroughTDPara, TheThemeJReadsTheFirstGroupAsItsVerb) {
    enginetest::Paragraphs p("nounverb");
    struct Case {
        const char* text;
        const char* theme;
        bool asVerb;
    };
    const Case cases[] = {
        {"Work.", "J", true},      {"Work.", "Jx", true},      {"Work.", "K", false},
        {"Work.", "0", false},     {"Work.", nullptr, false},  {"Work box.", "J", true},
        {"Work box.", "K", false}, {"Work box.", nullptr, false},
    };
    for (const Case& k : cases) {
        const std::string arabic = p.Translate(k.text, k.theme);
        const char* name = k.theme ? k.theme : "(none)";
        EXPECT_EQ(Holds(arabic, kWorkVerb), k.asVerb) << k.text << " " << name;
        EXPECT_EQ(Holds(arabic, kWorkNoun), !k.asVerb) << k.text << " " << name;
    }
}

}  // namespace
