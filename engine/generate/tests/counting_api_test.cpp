// Number words and the nouns they count through TD_Para on the counting test
// dictionary: the gender each number takes from its noun's singular, the case
// and number of the noun, where the number stands, and the verb's agreement.
// A verb that ends its sentence goes before a subject the number opens.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/arabic_text.h"
#include "tests/support/paragraphs.h"

namespace {

using enginetest::Arabic;

struct Case {
    const char* english;
    const char* arabic;  // UTF-8
};

class Counting : public ::testing::Test {
  protected:
    void Check(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(paragraphs_.Translate(c.english), Arabic(c.arabic)) << c.english;
    }
    enginetest::Paragraphs paragraphs_{"counting"};
};

TEST_F(Counting, ThreeToTenTakeTheOtherGenderOfTheSingularAndTheirNounTheGenitive) {
    Check({
        {"Three girls entered.", "دَخَلَتْ ثلاث بناتٍ. "},
        {"Ten cars entered.", "دَخَلَتْ عشر سياراتٍ. "},
        // A human plural without a singular form has its singular's gender.
        {"Three women entered.", "دَخَلَتْ ثلاث نساءٍ. "},
        // The object's accusative belongs to the number: its noun stays genitive,
        // with the tanween of an indefinite noun.
        {"The girl thanked five boys.", "البنت شَكَرَتْ خمسة أولادٍ. "},
        // So is the singular after a hundred.
        {"The girl thanked a hundred cars.", "البنت شَكَرَتْ مائة سيارةٍ. "},
        // After a definite noun the number follows it, with the article.
        {"The three boys entered.", "الأولاد الثلاثة دَخَلُوا. "},
    });
}

TEST_F(Counting, ElevenToNinetyNineCountAnIndefiniteAccusativeSingular) {
    Check({
        {"Twenty boys entered.", "دَخَلَ عشرون ولداً. "},
        {"The girl thanked 20 cars.", "البنت شَكَرَتْ 20 سيارةً. "},
    });
    // Three digits take the code of "twenty" as well, but a hundred does not
    // count with the accusative.
    const std::string hundred = paragraphs_.Translate("The girl thanked 100 cars.");
    EXPECT_EQ(hundred.find(Arabic("ً")), std::string::npos) << hundred;
}

TEST_F(Counting, OneFollowsItsNounAndAgreesWithIt) {
    Check({
        {"One girl entered.", "دَخَلَتْ بنتٌ واحدة. "},
        {"One book entered.", "دَخَلَ كتابٌ واحد. "},
    });
}

TEST_F(Counting, TwoAndBothGiveTheNounTheDualAndTheVerbAgreesWithTheDual) {
    Check({
        // A non-human plural is feminine, its dual has the singular's gender,
        // which the verb before it takes (دخل كتابان, not دخلت).
        {"Two books entered.", "دَخَلَ كتابان. "},
        {"Two girls entered.", "دَخَلَتْ بنتان. "},
        // "both" stays written before its noun, which is definite and genitive.
        {"Both boys entered.", "دَخَلَ كلا الولدين. "},
        {"Both girls entered.", "دَخَلَتْ كلتا البنتين. "},
        {"The girl thanked both boys.", "البنت شَكَرَتْ كلا الولدين. "},
        {"Both of the boys entered.", "كلا الولدين دَخَلَا. "},
        // Without a noun after it, "both" stands for one.
        {"Both entered.", "كلاهما دَخَلَ. "},
    });
}

TEST_F(Counting, AClockTimeWritesItsHourAfterTheHourWord) {
    Check({
        // The minutes count "دقيقة", a feminine noun; "past" is و, "to" إلا.
        {"The boy entered at five past ten.", "الولد دَخَلَ في الساعة العاشرة وخمس دقائق. "},
        {"The boy entered at ten to five.", "الولد دَخَلَ في الساعة الخامسة إلا عشر دقائق. "},
        {"The boy entered at ten o'clock.", "الولد دَخَلَ في الساعة العاشرة. "},
        {"The boy entered at five.", "الولد دَخَلَ في الساعة الخامسة. "},
        // A range is no clock time, nor is a number that counts a noun; both
        // ends of the range count that noun (خمس, not خمسة, before بنات).
        {"The boy thanked five to ten girls.", "الولد شَكَرَ خمس إلى عشر بناتٍ. "},
        {"The boy thanked three to five boys.", "الولد شَكَرَ ثلاثة إلى خمسة أولادٍ. "},
        {"The boy entered at five cars.", "الولد دَخَلَ عند خمس سياراتٍ. "},
    });
}

TEST_F(Counting, AWrittenOutNumberTakesTheArabicOrderOfItsParts) {
    Check({
        // Units before tens, and both in the gender the noun asks for.
        {"Twenty five girls entered.", "دَخَلَتْ خمس وعشرون بنتاً. "},
        {"Twenty five boys entered.", "دَخَلَ خمسة وعشرون ولداً. "},
        // The accusative of twenty.
        {"The girl thanked twenty boys.", "البنت شَكَرَتْ عشرين ولداً. "},
    });
}

}  // namespace
