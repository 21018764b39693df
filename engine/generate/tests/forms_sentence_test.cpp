// Agreement, cases and pronoun, preposition and adjective forms in whole
// sentences through TD_Para, on a small compiled dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"
#include "tests/support/paragraphs.h"

namespace {

const std::string kFatha = "\xF3", kKasra = "\xF6", kDammatan = "\xF1", kKasratan = "\xF2";
const std::string kTheBoy = "\xC7\xE1\xE6\xE1\xCF";  // الولد: "the" (a "68" determiner) before a noun of kind '2'

class FormSentences : public ::testing::Test {
  protected:
    std::string Translate(const std::string& text) { return paragraphs.Translate(text); }
    enginetest::Paragraphs paragraphs{"forms"};
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(FormSentences, AVerbAgreesWithAPronounSubject) {
    // "we" is first person plural: نعيش, not أعيش.
    const std::string we = Translate("We live.");
    EXPECT_TRUE(EndsWith(we, "\xE4\xDA\xED\xD4. ")) << we;
}

TEST_F(FormSentences, ThePronounObjectOfAVerbIsAttached) {
    EXPECT_EQ(Translate("The boy reads it."), kTheBoy + " \xED\xDE\xD1\xC3\xE5. ");
}

TEST_F(FormSentences, ObjectsAndPrepositionsGiveTheirCase) {
    // The verb is cut into a chunk of its own after its subject: its object is accusative.
    EXPECT_EQ(Translate("The boy reads a book."), kTheBoy + " \xED\xDE\xD1\xC3 \xDF\xCA\xC7\xC8" + kFatha + ". ");
    // After "in" (feature 2 '3') the genitive; the adjective follows its noun,
    // keeps the masculine singular and takes the tanween of its case. This
    // "house" is of kind '1', which takes no tanween: its short vowel stays.
    EXPECT_EQ(Translate("The boy sits in a big house."),
              kTheBoy + " \xED\xCC\xE1\xD3 \xDD\xED \xC8\xED\xCA" + kKasra + " \xDF\xC8\xED\xD1" + kKasratan + ". ");
    // A human noun: its adjective is indefinite with it (رجل كبير) and definite
    // with it (الرجل الكبير), and the singular leaves the verb singular. The
    // verb goes before an indefinite subject, which is nominative after it.
    const std::string man = "\xD1\xCC\xE1", big = "\xDF\xC8\xED\xD1", sits = " \xED\xCC\xE1\xD3";
    EXPECT_EQ(Translate("A big man sits."), sits.substr(1) + " " + man + kDammatan + " " + big + kDammatan + ". ");
    EXPECT_EQ(Translate("The big man sits."), "\xC7\xE1" + man + " \xC7\xE1" + big + sits + ". ");
}

TEST_F(FormSentences, AThreePartAdjectiveTakesTheFormItsNounAgreesWith) {
    // Every part is read, not the first alone: أحمر with a masculine noun, حمراء
    // with a feminine one, in the phrase and after the copula.
    const std::string red = "\xC3\xCD\xE3\xD1", redFeminine = "\xCD\xE3\xD1\xC7\xC1", car = "\xD3\xED\xC7\xD1\xC9";
    EXPECT_EQ(Translate("A red book."), "\xDF\xCA\xC7\xC8 " + red + ". ");
    EXPECT_EQ(Translate("A red car."), car + " " + redFeminine + ". ");
    EXPECT_EQ(Translate("The car is red."), "\xC5\xE4\xF8 \xC7\xE1" + car + kFatha + " " + redFeminine + ". ");
}

TEST_F(FormSentences, AnIngFormAfterAPronounAndItsCopulaIsTheVerb) {
    // هي تقرأ: the verb agrees with the pronoun; the clause cut after "she is" does
    // not make "reading" a verbal noun.
    EXPECT_EQ(Translate("She is reading."), "\xE5\xED \xCA\xDE\xD1\xC3. ");
}

TEST_F(FormSentences, ASubjectBeforeIsOpensWithTheEmphaticParticle) {
    // إنّ الولدَ كبير: the noun after the particle is accusative, the copula not written.
    EXPECT_EQ(Translate("The boy is big."), "\xC5\xE4\xF8 " + kTheBoy + kFatha + " \xDF\xC8\xED\xD1. ");
}

TEST_F(FormSentences, ADefinitePhraseTakesTheArticlesItsKindNames) {
    // The owner of "'s" is definite and follows what it owns: kind 'B' puts the
    // article on both of its words, 'F' on the second, with the owner's genitive
    // on its first noun and its own on the second (مركزِ الشرطةِ). The owner is the first
    // word after the determiner "the" (a "68" word); its mark 0x800 would give
    // a second object after a noun the accusative, but an owner stays genitive.
    EXPECT_EQ(Translate("The school's book."),
              "\xDF\xCA\xC7\xC8 \xC7\xE1\xE3\xCF\xD1\xD3\xC9 \xC7\xE1\xCB\xC7\xE4\xE6\xED\xC9" + kKasra + ". ");
    EXPECT_EQ(Translate("The station's book."),
              "\xDF\xCA\xC7\xC8 \xE3\xD1\xDF\xD2" + kKasra + " \xC7\xE1\xD4\xD1\xD8\xC9" + kKasra + ". ");
}

TEST_F(FormSentences, APlaceNameKeepsTheArticleItsTranslationHolds) {
    const std::string cairo = "\xC7\xE1\xDE\xC7\xE5\xD1\xC9", sudan = "\xC7\xE1\xD3\xE6\xCF\xC7\xE4";
    const struct {
        const char* english;
        std::string holds;
    } cases[] = {
        {"We live in Cairo.", "\xDD\xED " + cairo},          // في القاهرة
        {"We live in the Sudan.", "\xDD\xED " + sudan},      // the article once
        {"We live for Cairo.", " \xE1\xE1\xDE\xC7\xE5\xD1\xC9"},  // للقاهرة: "ل" takes the alef
    };
    for (const auto& k : cases) {
        const std::string arabic = Translate(k.english);
        EXPECT_NE(arabic.find(k.holds), std::string::npos) << k.english << ": " << arabic;
        EXPECT_EQ(arabic.find("\xC7\xE1\xC7\xE1"), std::string::npos) << k.english << ": " << arabic;
    }
}

TEST_F(FormSentences, TheFirstVerbAfterAFullStopSavesItsAgreement) {
    // The second sentence's verb keeps the agreement of "the boy" for a later
    // verb; the first sentence's (the girl's) was cleared at the full stop.
    Translate("The girl reads a book. The boy reads a book");
    engine::InstanceLock lock(paragraphs.handle());
    ASSERT_NE(lock.get(), nullptr);
    EXPECT_EQ(std::string(lock->sentenceMarks, 3), "113");
}

TEST_F(FormSentences, ThatAfterASayingVerbIsTheConjunction) {
    const std::string conjunction = "\xC8\xC3\xE4\xF8 ";  // بأنّ
    // Before a pronoun subject, which is its suffix (بأنّها تقرأ: the pronoun used
    // to be left out, as if أنّ had no subject), and before a noun, which then is
    // accusative.
    const std::string pronoun = Translate("The boy said that she reads.");
    EXPECT_NE(pronoun.find("\xC8\xC3\xE4\xF8\xE5\xC7 \xCA\xDE\xD1\xC3"), std::string::npos) << pronoun;
    const std::string noun = Translate("The boy said that the girl reads a book.");
    EXPECT_NE(noun.find(conjunction + "\xC8\xE4\xCA" + kFatha + " "), std::string::npos) << noun;
}

TEST_F(FormSentences, AcronymsAndNamesUnderTheirOptions) {
    auto translate = [&](const char* text, int32_t options) {
        std::vector<char> paragraph(text, text + std::strlen(text) + 1);
        std::vector<char> buffer(1024, '\0');
        char* out = buffer.data();
        uint16_t count = 0;
        EXPECT_EQ(TD_Para(paragraphs.handle(), paragraph.data(), &out, 1000, &count, TD_PARA_FIRST | options, "0"), TD_OK);
        return std::string(buffer.data());
    };
    // Each letter of an acronym by its name, each name followed by a blank.
    EXPECT_EQ(translate("UN.", TD_PARA_ABBREVIATIONS), "\xED\xE6 \xE4\xE6\xE4. ");
    EXPECT_EQ(translate("UN.", 0), "UN. ");
    // A name letter by letter, the upper-case value less its last two characters.
    EXPECT_EQ(translate("Mar.", TD_PARA_PROPER_NOUNS), "\xE3\xC7\xD1. ");
    EXPECT_EQ(translate("Mar.", 0), "Mar. ");
}

}  // namespace
