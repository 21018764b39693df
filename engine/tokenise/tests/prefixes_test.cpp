// Words that are prefixes ("un", "re") through TD_Para on the test dictionary
// "prefixes": a prefix's entry joins the word after it, and a word that is
// nothing but a prefix is looked up as a word.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp1256.h"
#include "tests/support/paragraphs.h"

namespace {

struct Case {
    const char* english;
    const char* kept;   // in the Arabic
    const char* other;  // in the Arabic too (may be null)
    const char* lost;   // not in the Arabic
};

void ExpectTranslations(const Case* begin, const Case* end) {
    enginetest::Paragraphs paragraphs("prefixes");
    for (const Case* k = begin; k != end; ++k) {
        const std::string arabic = plat::Cp1256ToUtf8(paragraphs.Translate(k->english));
        EXPECT_NE(arabic.find(k->kept), std::string::npos) << k->english << " gave " << arabic;
        if (k->other != nullptr) {
            EXPECT_NE(arabic.find(k->other), std::string::npos) << k->english << " gave " << arabic;
        }
        EXPECT_EQ(arabic.find(k->lost), std::string::npos) << k->english << " gave " << arabic;
    }
}

TEST(Prefixes, AWordThatIsOnlyAPrefixIsItsOwnEntryOrWrittenAsItStands) {
    const Case cases[] = {
        // Its own entry wins over the prefix's.
        {"The UN plan.", "المتحدة", "خطة", "غير"},
        {"The plan of the UN.", "المتحدة", "خطة", "غير"},
        // Without one it is an unknown word, kept as typed.
        {"Re: the licence", "Re:", "رخصة", "إعادة"},
        {"The re plan.", "re", "خطة", "إعادة"},
        // The capitalised entry is not the lower-case word.
        {"The un plan.", "un", "خطة", "المتحدة"},
    };
    ExpectTranslations(std::begin(cases), std::end(cases));
}

TEST(Prefixes, APrefixBeforeAKnownWordStillJoinsIt) {
    const Case cases[] = {
        {"The reread plan.", "إعادة", "قراءة", "re"},
        {"The re-read plan.", "إعادة", "قراءة", "re"},
        // No prefix joins a word of a closed class: the word stays as typed.
        {"The unthis plan.", "unthis", "خطة", "غير"},
    };
    ExpectTranslations(std::begin(cases), std::end(cases));
}

}  // namespace
