// Possessive and object pronouns through TD_Para on the possessives test
// dictionary: where each kind of form record writes its pronoun, the stem
// changes a possessed noun takes, and the alternative group of a possessed
// noun, each alternative with its own stem and the owner's suffix.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "sornvamber.h"
#include "tests/support/arabic_text.h"
#include "tests/support/paragraphs.h"

namespace {

using enginetest::Arabic;

struct Case {
    const char* english;
    const char* arabic;  // UTF-8
};

class Possessives : public ::testing::Test {
  protected:
    void Check(std::initializer_list<Case> cases, uint32_t options = 0) {
        for (const Case& c : cases)
            EXPECT_EQ(paragraphs_.Translate(c.english, "0", options), Arabic(c.arabic)) << c.english;
    }
    enginetest::Paragraphs paragraphs_{"possessives"};
};

TEST_F(Possessives, EachKindOfRecordWritesItsPronounInItsPlace) {
    Check({
        // An object pronoun whose record attaches it goes onto the verb before it;
        // "you" as the subject is carried by the verb alone.
        {"I thanked you.", "شَكَرْتُك. "},
        {"You thanked him.", "شَكَرْتَه. "},
        // A possessive is written with the noun after it, never onto the verb before
        // it; before "ي" the stem takes a kasra in every case.
        {"I wrote my book.", "كَتَبْتُ كتابِي. "},
        {"I thanked my friend.", "شَكَرْتُ صديقِي. "},
        {"He thanked his friend.", "شَكَرَ صديقَه. "},
        // "her" before a noun is its owner, at the end the verb's object.
        {"I thanked her friend.", "شَكَرْتُ صديقَها. "},
        {"I thanked her.", "شَكَرْتُها. "},
    });
}

TEST_F(Possessives, ThePossessedStemChangesBeforeTheSuffix) {
    Check({
        {"my car", "سيارتي "},                              // "ة" becomes "ت"
        {"I wrote with my friends.", "كَتَبْتُ مع أصدقائِي. "},  // "ء" after a kasra becomes "ئ"
        {"I wrote with his friends.", "كَتَبْتُ مع أصدقائِه. "},
        {"He thanked his friends.", "شَكَرَ أصدقاءَه. "},      // a fatha keeps it on the line
        {"My father writes.", "أبي يَكْتُبُ. "},  // the replaceable last byte goes before "ي"
        {"his station", "مركز شرطته "},       // a construct takes it on its last word
    });
}

// An object pronoun after a preposition is written as its suffix; "me"
// changes the prepositions it is written with ("إلى" and "من") itself.
TEST_F(Possessives, AnObjectPronounAfterAPrepositionIsItsSuffix) {
    Check({
        {"I wrote with him.", "كَتَبْتُ معه. "},
        {"I wrote with you.", "كَتَبْتُ معك. "},
        {"I wrote to him.", "كَتَبْتُ إليه. "},
        {"You wrote with me.", "كَتَبْتَ معي. "},
        {"You wrote to me.", "كَتَبْتَ إليّ. "},
        {"You wrote from me.", "كَتَبْتَ مني. "},
        {"I wrote with her.", "كَتَبْتُ معها. "},
    });
}

// A verb that ends in the preposition of its object takes the pronoun as that
// preposition's suffix: "me" after "إلى" is "إليّ", after "مع" "معي", never the
// verb's "ني".
TEST_F(Possessives, AnObjectPronounAfterAVerbsPrepositionIsThePrepositionsSuffix) {
    Check({
        {"I looked at him.", "نَظَرْتُ إليه. "},
        {"You looked at me.", "نَظَرْتَ إليّ. "},
        {"You went out with me.", "خَرَجْتَ معي. "},
        {"I went out with her.", "خَرَجْتُ معها. "},
    });
}

// The group of a possessed noun opens before the pronoun's text and lists each
// sense built with the owner's suffix, then the class character and the noun.
TEST_F(Possessives, APossessedNounListsEachSenseWithTheOwnersSuffix) {
    Check(
        {
            {"my book", "|كتابي,كتابي,دفتري,1book| "},
            {"her car", "|سيارتها,سيارتها,عربتها,1car| "},
            // Each sense by its own kind: the construct's suffix on its second word.
            {"his station", "|مركز شرطته,مركز شرطته,مخفره,1station| "},
            // The current text takes the case of its place; the alternatives are the plain forms.
            {"with my car", "مع |سيارتِي,سيارتي,عربتي,1car| "},
        },
        TD_PARA_ALTERNATIVES);
}

// Building the senses' forms leaves the words after the group as they are
// written without alternatives: the adjective keeps its case.
TEST_F(Possessives, TheWordsAfterAPossessedGroupAreWrittenAsWithoutIt) {
    const std::string plain = paragraphs_.Translate("I wrote my big book.");
    const std::string grouped = paragraphs_.Translate("I wrote my big book.", "0", TD_PARA_ALTERNATIVES);
    const std::string book = Arabic("كتابِي");
    ASSERT_NE(plain.find(book), std::string::npos) << plain;
    ASSERT_NE(grouped.rfind('\x1B'), std::string::npos) << grouped;
    EXPECT_EQ(grouped.substr(grouped.rfind('\x1B') + 1), plain.substr(plain.find(book) + book.size()));
    EXPECT_EQ(plain, Arabic("كَتَبْتُ كتابِي الكبيرَ. "));
}

}  // namespace
