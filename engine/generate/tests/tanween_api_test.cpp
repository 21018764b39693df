// The tanween through TD_Para on the tanween test dictionary: "father"'s
// replaceable last byte in each case, with and without the article and a
// possessor, and in the dual, and the indefinite accusative of an object by
// the letters it ends in and by the words that take no tanween.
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

class Tanween : public ::testing::Test {
  protected:
    void Check(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(paragraphs_.Translate(c.english), Arabic(c.arabic)) << c.english;
    }
    enginetest::Paragraphs paragraphs_{"tanween"};
};

TEST_F(Tanween, FathersLastByteGivesWayToTheCaseOfADefiniteOrPossessedWord) {
    Check({
        // Indefinite, the tanween of its case.
        {"A father wrote.", "كَتَبَ أبٌ. "},  // the verb goes before an indefinite subject
        {"He thanked a father.", "شَكَرَ أباً. "},
        {"He wrote with a father.", "كَتَبَ مع أبٍ. "},
        // After the article, the short vowel of its case.
        {"The father wrote.", "الأبُ كَتَبَ. "},
        {"He thanked the father.", "شَكَرَ الأبَ. "},
        {"He wrote with the father.", "كَتَبَ مع الأبِ. "},
        // Before "my" the byte goes in every case.
        {"My father wrote.", "أبي كَتَبَ. "},
        {"He thanked my father.", "شَكَرَ أبي. "},
        {"He wrote with my father.", "كَتَبَ مع أبي. "},
        // Before any other possessor, and before a noun it governs, the long vowel of its case.
        {"His father wrote.", "أبوه كَتَبَ. "},
        {"He thanked his father.", "شَكَرَ أباه. "},
        {"He wrote with his father.", "كَتَبَ مع أبيه. "},
        {"Ali's father wrote.", "أبو علي كَتَبَ. "},
    });
}

TEST_F(Tanween, BrotherGainsItsLongVowelAndKeepsTheRestOfItsForms) {
    Check({
        {"He thanked a brother.", "شَكَرَ أخاً. "},
        {"He thanked the brother.", "شَكَرَ الأخَ. "},
        {"He thanked my brother.", "شَكَرَ أخِي. "},
        {"He thanked his brother.", "شَكَرَ أخَاه. "},
        {"He wrote with his brother.", "كَتَبَ مع أخِيه. "},
        {"Ali's brother wrote.", "أخو علي كَتَبَ. "},
    });
}

TEST_F(Tanween, FatherAndBrotherTakeBackTheirWawInTheDual) {
    Check({
        {"Two fathers wrote.", "كَتَبَ أبوان. "},  // before its indefinite subject, singular
        {"He wrote with two fathers.", "كَتَبَ مع أبوين. "},
        {"The two brothers wrote.", "الأخوان كَتَبَا. "},
        {"He thanked two brothers.", "شَكَرَ أخوين. "},
    });
}

TEST_F(Tanween, AnIndefiniteObjectTakesTheAccusativeByItsLastLetter) {
    Check({
        {"He wrote a book.", "كَتَبَ كتاباً. "},
        {"He wrote a letter.", "كَتَبَ رسالةً. "},      // after "ة" the fathatan alone
        {"He drew a sky.", "رَسَمَ سماءً. "},           // and after "ء" that follows an alif
        {"He drew a thing.", "رَسَمَ شيئاً. "},         // "ء" after a joining letter takes its seat
        {"He drew a hospital.", "رَسَمَ مستشفى. "},     // nothing after "ى"
        {"He drew children.", "رَسَمَ أطفالاً. "},
        {"He wrote names.", "كَتَبَ أسماءً. "},
        {"He drew cars.", "رَسَمَ سياراتٍ. "},          // a feminine plural: kasratan
        {"He thanked engineers.", "شَكَرَ مهندسين. "},  // a masculine plural: none
        {"He drew a big book.", "رَسَمَ كتاباً كبيراً. "},
    });
}

// An auxiliary before the verb leaves its object as it is without one; a
// determiner other than the article governs its noun, which takes no tanween.
TEST_F(Tanween, AnObjectAfterAnAuxiliaryTakesTheAccusativeAndOneAfterADeterminerNone) {
    for (const Case& c : {Case{"He did not write a book.", " كتاباً. "}, Case{"He did not write the book.", " الكتابَ. "},
                          Case{"He wrote every book.", " كتابَ. "}}) {
        const std::string out = paragraphs_.Translate(c.english), object = Arabic(c.arabic);
        EXPECT_TRUE(out.size() > object.size() && out.compare(out.size() - object.size(), object.size(), object) == 0)
            << c.english;
    }
}

TEST_F(Tanween, DefiniteWordsAndWordsWithoutTanweenKeepTheirCaseVowel) {
    Check({
        {"He drew the book.", "رَسَمَ الكتابَ. "},
        {"He drew his book.", "رَسَمَ كتابَه. "},
        {"He drew mosques.", "رَسَمَ مساجدَ. "},
        {"He drew keys.", "رَسَمَ مفاتيحَ. "},
        {"He thanked ministers.", "شَكَرَ وزراءَ. "},
        {"He drew a red book.", "رَسَمَ كتاباً أحمرَ. "},
        {"He thanked Omar.", "شَكَرَ عمر. "},
    });
}

TEST_F(Tanween, TheObjectOfAVerbSaidWithANounIsThatNounsGenitive) {
    Check({
        {"He described the book.", "كَتَبَ وصف الكتابِ. "},
        {"He described his father.", "كَتَبَ وصف أبيه. "},
    });
}

}  // namespace

TEST_F(Tanween, AnIndefiniteWordInTheNominativeOrGenitiveTakesTheTanweenOfItsCase) {
    Check({
        {"A big book wrote.", "كَتَبَ كتابٌ كبيرٌ. "},
        {"He wrote with a big book.", "كَتَبَ مع كتابٍ كبيرٍ. "},
        {"He wrote with cars.", "كَتَبَ مع سياراتٍ. "},
        // Possessed, a word keeps its short vowel.
        {"He wrote with his book.", "كَتَبَ مع كتابِه. "},
        // A word that takes no tanween has the fatha for its genitive.
        {"He wrote with mosques.", "كَتَبَ مع مساجدَ. "},
        {"He wrote with a red book.", "كَتَبَ مع كتابٍ أحمرَ. "},
    });
}
