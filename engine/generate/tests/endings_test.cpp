// Verb agreement, conjugation, appended text and noun endings, on chains built by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "common/data_constants.h"
#include "generate/agreement.h"
#include "generate/append_text.h"
#include "generate/conjugation.h"
#include "generate/generate.h"
#include "generate/noun_endings.h"
#include "generate/output_text.h"
#include "generate/word_output.h"
#include "instance/engine_context.h"
#include "sornvamber.h"
#include "tokenise/tests/hand_chain.h"

using enginetest::HandChain;

namespace {

using engine::kAgreeGender;
using engine::kAgreeKind;
using engine::kAgreeMood;
using engine::kAgreeNumber;
using engine::kAgreePerson;
using engine::kVerbFormSet;

constexpr char kVerbFeatures[] = "2100010000000";  // feature 5 '1': form set 0
constexpr char kNounOne[] = "2111000000000";       // masculine singular
const std::string kStem = "\xDF\xCA\xC8";          // كتب

class Endings : public ::testing::Test {
  public:
    void SetUp() override {
        buffer.assign(4096, '\0');
        c()->workBuffer = buffer.data() + 10;
        c()->outCursor = c()->workBuffer + 1;
        c()->outCapacity = 3000;
        std::memcpy(c()->articleText, "\xC7\xE1", 3);
        c()->articleLength = 2;
        Agreement("3110");
    }
    engine::EngineContext* c() { return chain.c; }
    // person, gender, number, mood; form set 0 and kind '0'.
    void Agreement(const char* pgnm) {
        c()->agreement[kAgreePerson] = pgnm[0];
        c()->agreement[kAgreeGender] = pgnm[1];
        c()->agreement[kAgreeNumber] = pgnm[2];
        c()->agreement[kAgreeMood] = pgnm[3];
        c()->agreement[kVerbFormSet] = 0;
        c()->agreement[kAgreeKind] = '0';
    }
    // A verb grammar record in the image with patterns at the offsets given.
    const uint8_t* VerbRecord(const std::vector<std::pair<int, std::string>>& patterns) {
        uint8_t* r = c()->image + HandChain::kIndexAt + engine::kGrammarTablesEnd + 8000;
        std::memset(r, 0, engine::data::kVerbRecordSize);
        for (const auto& [at, text] : patterns) std::memcpy(r + at, text.c_str(), text.size() + 1);
        return r;
    }
    std::string Conjugate(int verb) {
        char d[engine::kWorkBlockSize];
        engine::ConjugateVerb(*c(), verb, d, sizeof d);
        return d;
    }
    std::string Text() { return c()->outCursor; }
    void SetText(const std::string& text) { std::memcpy(c()->outCursor, text.c_str(), text.size() + 1); }
    HandChain chain;
    std::vector<char> buffer;
};

TEST_F(Endings, ConjugationTakesThePatternOfTheAgreement) {
    const uint8_t* record = VerbRecord({{228, "A123"}, {285, "B123"}, {798, "C123"}, {2280, "T"}});
    int verb = chain.Word("writes", '2', '1', kVerbFeatures, kStem + "0001");
    c()->words[verb].grammarRecord = record;
    EXPECT_EQ(Conjugate(verb), "A" + kStem);
    Agreement("3210");
    EXPECT_EQ(Conjugate(verb), "B" + kStem);
    // An index outside its range gives no pattern at all.
    Agreement("3150");
    EXPECT_EQ(Conjugate(verb), "");
    // After a sentence-initial "do not": second person, jussive.
    chain.Clear();
    Agreement("3110");
    chain.Word("do not", '9', '1', "2100010000000", "\xE1\xC7");
    verb = chain.Word("write", '2', '1', kVerbFeatures, kStem + "0001");
    c()->words[verb].grammarRecord = record;
    EXPECT_EQ(Conjugate(verb), "C" + kStem);
    EXPECT_EQ(c()->agreement[kAgreePerson], '2');
    EXPECT_EQ(c()->agreement[kAgreeMood], '3');
    // With tenseWord set the verb's own feature 5 is not read: form set 1 from it.
    chain.Clear();
    Agreement("3110");
    const int tense = chain.Word("did", '9', '4', "2101020000000", "x");
    verb = chain.Word("write", '2', '1', kVerbFeatures, kStem + "0001");
    c()->words[verb].grammarRecord = record;
    c()->tenseWord = tense;
    EXPECT_EQ(Conjugate(verb), "T");
    c()->tenseWord = 0;
}

TEST_F(Endings, ConjugationWithoutARecordOrAsImperative) {
    const int plain = chain.Word("w", '2', '1', kVerbFeatures, kStem + "12");
    EXPECT_EQ(Conjugate(plain), kStem);
    const int order = chain.Word("w", '2', '1', kVerbFeatures, "x:\xC7" + kStem + "1");
    c()->words[order].flags |= engine::WF_IMPERATIVE;
    EXPECT_EQ(Conjugate(order), "\xC7" + kStem);
    // A stem letter past the stem writes nothing.
    const int shortStem = chain.Word("w", '2', '1', kVerbFeatures, "\xDF\xCA" "0001");
    c()->words[shortStem].grammarRecord = VerbRecord({{228, "A123"}});
    Agreement("3110");
    EXPECT_EQ(Conjugate(shortStem), "A\xDF\xCA");
}

TEST_F(Endings, AVerbalNounBeforeItsFillMakesTheFillOblique) {
    const std::string teachers = "\xE3\xDA\xE1\xE3\xE6\xE4", players = "\xE1\xC7\xDA\xC8\xC7\xE4";
    struct Case {
        std::string form, fill, changed;
    } cases[] = {
        {kStem + " ", teachers, "\xE3\xDA\xE1\xE3\xED\xE4"},             // ends with a blank
        {kStem + " \xC8", players + " x", "\xE1\xC7\xDA\xC8\xED\xE4 x"},  // ends with "ب": the first word
        {kStem + " *", teachers, "\xE3\xDA\xE1\xE3\xED\xE4"},            // ends with '*'
        {"\xE3\xD4\xEC", teachers, teachers},                            // any other ending
    };
    for (const Case& k : cases) {
        chain.Clear();
        const int noun = chain.Word("writing", '1', '6', kNounOne, k.form);
        char fill[32];
        std::strcpy(fill, k.fill.c_str());
        c()->words[noun].gapText = fill;
        Conjugate(noun);
        EXPECT_EQ(std::string(fill), k.changed) << k.form;
    }
}

TEST_F(Endings, ConjugationSavesAndRestoresTheAgreement) {
    // Before "56" and a verb the agreement is saved with the verb's features 4 and 5.
    Agreement("3210");
    const int first = chain.Word("w", '2', '1', kVerbFeatures, kStem);
    chain.Word("to", '5', '6', kNounOne, "\xE1");
    const int second = chain.Word("w", '2', '1', kVerbFeatures, kStem);
    Conjugate(first);
    EXPECT_EQ(std::string(c()->sentenceMarks, 6), std::string("213") + '\0' + kVerbFeatures[4] + kVerbFeatures[5]);
    // After the "56" a verb of the same features takes the saved bytes.
    Agreement("1110");
    Conjugate(second);
    EXPECT_EQ(c()->agreement[kAgreeGender], '2');
    EXPECT_EQ(c()->agreement[kAgreePerson], '3');
    // A verb of other features after a "56" keeps its own.
    chain.Word("to", '5', '6', kNounOne, "\xE1");
    const int other = chain.Word("w", '2', '1', "2100220000000", kStem);
    Agreement("1110");
    Conjugate(other);
    EXPECT_EQ(c()->agreement[kAgreeGender], '1');
    EXPECT_EQ(c()->agreement[kAgreePerson], '1');
    // The restore flag makes the next verb take them and is cleared.
    Agreement("1110");
    c()->restoreSavedAgreement = 1;
    Conjugate(first);
    EXPECT_EQ(c()->agreement[kAgreeGender], '2');
    EXPECT_EQ(c()->restoreSavedAgreement, 0);
}

TEST_F(Endings, AVerbAfterAndTakesTheSavedAgreementWithItsKind) {
    // "We went to the market and bought": the first verb after the full stop saves
    // the first person plural of a human subject; the noun between them leaves a
    // third person non-human singular, and the verb after "and" ("56"), as after
    // "or" ("55"), takes the saved person, gender, number and kind back.
    for (char sub : {'5', '6'}) {
        chain.Clear();
        Agreement("1130");
        c()->agreement[kAgreeKind] = '1';
        c()->saveNextAgreement = 1;
        const int first = chain.Word("went", '2', '1', kVerbFeatures, kStem);
        chain.Word("market", '1', '1', kNounOne);
        chain.Word("and", '5', sub, kNounOne, "\xE6");
        const int second = chain.Word("bought", '2', '1', kVerbFeatures, kStem);
        Conjugate(first);
        Agreement("3110");
        Conjugate(second);
        EXPECT_EQ(std::string(c()->agreement, 3), "113") << sub;
        EXPECT_EQ(c()->agreement[kAgreeKind], '1') << sub;
    }
    // Nothing saved (kind 0): a restore keeps the kind it finds.
    chain.Clear();
    std::memset(c()->sentenceMarks, 0, sizeof c()->sentenceMarks);
    c()->sentenceMarks[0] = '2';
    c()->sentenceMarks[1] = '1';
    c()->sentenceMarks[2] = '3';
    const int verb = chain.Word("w", '2', '1', kVerbFeatures, kStem);
    Agreement("1130");
    c()->agreement[kAgreeKind] = '1';
    c()->restoreSavedAgreement = 1;
    Conjugate(verb);
    EXPECT_EQ(c()->agreement[kAgreeKind], '1');
    EXPECT_EQ(c()->agreement[kAgreeGender], '2');
}

TEST_F(Endings, SetVerbAgreementTestsTheSubject) {
    // "boys in book": the noun inside the phrase of the preposition keeps the plural.
    for (char sub : {'0', '2', '4'}) {
        chain.Clear();
        Agreement("3130");
        chain.Word("boys", '1', '1', "2113100000000");
        chain.Word("in", '5', sub, kNounOne, "\xDD\xED");
        const int book = chain.Word("book", '1', '1', kNounOne);
        engine::SetVerbAgreement(*c(), '1', '1', 0, 0, book);
        EXPECT_EQ(c()->agreement[kAgreeNumber], '3') << sub;
    }
    // Word 0 writes every argument given; a kind '3' is kept as '0'.
    engine::SetVerbAgreement(*c(), '2', '2', '3', '1', 0);
    EXPECT_EQ(std::string(c()->agreement, 3), "122");
    EXPECT_EQ(c()->agreement[kAgreeKind], '0');
    // A noun right after a comma takes the agreement, one right after a noun does not.
    chain.Clear();
    Agreement("3110");
    chain.Word("boy", '1', '1', kNounOne);
    chain.Word(",", ",", c()->defaultCode);
    const int afterComma = chain.Word("girl", '1', '1', "2121000000000");
    engine::SetVerbAgreement(*c(), '2', '1', 0, 0, afterComma);
    EXPECT_EQ(c()->agreement[kAgreeGender], '2');
    const int afterNoun = chain.Word("man", '1', '1', kNounOne);
    engine::SetVerbAgreement(*c(), '1', '3', 0, 0, afterNoun);
    EXPECT_EQ(c()->agreement[kAgreeGender], '2');
    // A kind-'6' verb 101 words back lies past the walk.
    chain.Clear();
    chain.Word("v", '2', '1', "2600000000000");
    for (int i = 0; i < 101; ++i) chain.Word("x", '4', '1', kNounOne);
    const int subject = chain.Word("boy", '1', '1', kNounOne);
    Agreement("3110");
    engine::SetVerbAgreement(*c(), '2', 0, 0, 0, subject);
    EXPECT_EQ(c()->agreement[kAgreeGender], '2');
}

TEST_F(Endings, SelectNounCaseByTheWordBefore) {
    const int before = chain.Word("book", '1', '1', kNounOne);
    const int noun = chain.Word("boy", '1', '1', kNounOne);
    c()->nounCase = '2';
    EXPECT_EQ(engine::SelectNounCase(*c(), noun), '3');
    c()->words[before].flags |= engine::WF_NOUN_GROUP;
    EXPECT_EQ(engine::SelectNounCase(*c(), noun), '2');
    // The first word after a determiner (0x800) after a noun in the genitive:
    // a second object is accusative, the owner of "'s" stays genitive.
    c()->words[before].flags = 0;
    c()->words[noun].flags = engine::WF_NOUN_GROUP | engine::WF_REGROUPED;
    c()->nounCase = '3';
    EXPECT_EQ(engine::SelectNounCase(*c(), noun), '2');
    c()->words[noun].flags |= engine::WF_PREMODIFIER;
    EXPECT_EQ(engine::SelectNounCase(*c(), noun), '3');
    chain.Clear();
    c()->nounCase = 0;
    EXPECT_EQ(engine::SelectNounCase(*c(), chain.Word("v", '2', '1', kVerbFeatures)), '1');
    chain.Clear();
    EXPECT_EQ(engine::SelectNounCase(*c(), chain.Word("v", '2', '3', kVerbFeatures)), '2');
    // A verb opening a chunk after its sentence's first words is followed by
    // its object, unless transfer put it before its subject; a verb that
    // opens its sentence (no imperative, so no sentence start) by its subject.
    chain.Clear();
    c()->sentenceStart = 0;
    c()->inParagraph = 1;
    const int verb = chain.Word("v", '2', '1', kVerbFeatures);
    EXPECT_EQ(engine::SelectNounCase(*c(), verb), '1');
    c()->chunkContinuesSentence = 1;
    EXPECT_EQ(engine::SelectNounCase(*c(), verb), '2');
    c()->words[verb].flags4 |= engine::WF4_FRONTED_VERB;
    EXPECT_EQ(engine::SelectNounCase(*c(), verb), '1');
    c()->chunkContinuesSentence = 0;
}

TEST_F(Endings, StemChangesBeforeASuffix) {
    struct Case {
        const char* text;
        int flag;
        const char* result;
    } cases[] = {
        {"\xE3\xD4\xEC", 0, "\xE3\xD4\xC7"},
        {"\xE3\xD4\xEC", 1, "\xE3\xD4\xED"},
        {"\xE3\xCF\xD1\xD3\xC9", 0, "\xE3\xCF\xD1\xD3\xCA"},
        // A word that begins with "ا" keeps its letters: اشترى -> اشترا, not اشترآ.
        {"\xC7\xD4\xCA\xD1\xEC", 0, "\xC7\xD4\xCA\xD1\xC7"},
        // Only the last word changes: "استمع إلى" -> "استمع إلي", not "استمع إآ".
        {"\xC7\xD3\xCA\xE3\xDA \xC5\xE1\xEC", 1, "\xC7\xD3\xCA\xE3\xDA \xC5\xE1\xED"},
    };
    for (const Case& k : cases) {
        char text[32];
        std::strcpy(text, k.text);
        EXPECT_STREQ(engine::PrepareStemForSuffix(text, k.flag), k.result) << k.flag;
    }
    char house[] = "\xC7\xE1\xC8\xED\xCA";
    EXPECT_STREQ(engine::DropTrailingArticle(house), "\xC7\xE1\xC8\xED\xCA");
    char article[] = "\xDD\xED\xC7\xE1";
    EXPECT_STREQ(engine::DropTrailingArticle(article), "\xDD\xED");
}

TEST_F(Endings, AppendingThePronounMe) {
    struct Case {
        std::string before;
        char prevClass;
        std::string written;
    } cases[] = {
        {"\xC5\xE1\xEC ", '5', "\xC5\xE1\xED\xF8"},  // إلى -> إليّ
        {"\xDD\xED ", '5', "\xDD\xED\xF8"},           // في -> فيّ
        {"\xE3\xE4 ", '5', "\xE3\xE4\xED"},           // من -> مني
        {"\xC8", '5', "\xC8\xED"},                    // ب joined -> بي
    };
    for (const Case& k : cases) {
        chain.Clear();
        chain.Word("p", k.prevClass, '1', kNounOne, "p");
        const int me = chain.Word("me", '7', '1', kNounOne, "\xE4\xED");
        SetText(k.before);
        engine::AppendWordText(*c(), engine::OutText::Sentence(*c()), c()->outCursor, "\xE4\xED", 2, me);
        EXPECT_EQ(Text(), k.written) << k.before;
    }
    // A free and an attached form: attached after a noun, free after a verb.
    for (const auto& [cls, before, written] :
         std::vector<std::tuple<char, std::string, std::string>>{{'1', kStem, kStem + "\xE5"},
                                                                  {'2', kStem + " ", kStem + " \xE5\xE6"}}) {
        chain.Clear();
        chain.Word("w", cls, '1', kNounOne, kStem);
        const int him = chain.Word("him", '7', '1', kNounOne, "\xE5\xE6,\xE5");
        SetText(before);
        engine::AppendWordText(*c(), engine::OutText::Sentence(*c()), c()->outCursor, "\xE5\xE6,\xE5", 5, him);
        EXPECT_EQ(Text(), written) << cls;
    }
}

// Every ta marbuta the ending ين follows becomes ta (مدرستين), wherever it
// stands in the sentence: in the piece, across its start, in the text before
// it, and none where ين does not follow in full.
TEST_F(Endings, TaMarbutaBeforeYaNunBecomesTa) {
    const std::string ta = "\xCA", marbuta = "\xC9", yaNun = "\xED\xE4", school = "\xE3\xCF\xD1\xD3";
    const struct {
        const char* what;
        std::string before, piece, written;
    } cases[] = {
        {"in the piece", "", school + marbuta + yaNun, school + ta + yaNun},
        {"across the piece's start", school + marbuta, yaNun, school + ta + yaNun},
        {"in the text before", school + marbuta + yaNun + " ", school, school + ta + yaNun + " " + school},
        {"two in a row", marbuta + yaNun + marbuta + yaNun, " ", ta + yaNun + ta + yaNun + " "},
        {"ya alone at the end", school + marbuta + "\xED", "", school + marbuta + "\xED"},
        {"ya and another letter", school + marbuta + "\xED", "\xC7", school + marbuta + "\xED\xC7"},
        {"a ta marbuta last", school, marbuta, school + marbuta},
    };
    for (const auto& k : cases) {
        chain.Clear();
        const int noun = chain.Word("schools", '1', '1', kNounOne, k.piece);
        SetText(k.before);
        engine::AppendWordText(*c(), engine::OutText::Sentence(*c()), c()->outCursor, k.piece.c_str(), k.piece.size(),
                               noun);
        EXPECT_EQ(Text(), k.written) << k.what;
    }
}

TEST_F(Endings, PhraseReplacementsOfWitTbl) {
    const char pairs[] = "ab cd\0XY\0ab\0Z\0\0";
    c()->witTable = const_cast<char*>(pairs);
    chain.Word("v", '2', '1', kNounOne, "v");
    const int pronoun = chain.Word("it", '7', '1', kNounOne, "cd");
    SetText("ab ");
    engine::AppendWordText(*c(), engine::OutText::Sentence(*c()), c()->outCursor, "cd", 2, pronoun);
    EXPECT_EQ(Text(), "XY");
    // A key of one word never applies.
    SetText("a");
    engine::AppendWordText(*c(), engine::OutText::Sentence(*c()), c()->outCursor, "b", 1, pronoun);
    EXPECT_EQ(Text(), "ab");
    c()->witTable = nullptr;
}

TEST_F(Endings, PluralDualAndFeminineEndings) {
    const std::string teachers = "\xE3\xDA\xE1\xE3\xE6\xE4";  // معلمون
    const std::string teacher = "\xE3\xDA\xE1\xE3";          // معلم
    constexpr char kHumanPlural[] = "2113100000000";
    struct Case {
        const char* what;
        char nounCase;
        bool nounAfter;
        uint32_t flags;
        std::string form;
        std::string written;
    } cases[] = {
        {"plural genitive before a noun", '3', true, 0, teachers, teacher + "\xED"},
        {"plural accusative at the end", '2', false, 0, teachers, teacher + "\xED\xE4"},
        {"plural nominative before a noun", '1', true, 0, teachers, teacher + "\xE6"},
        {"dual genitive at the end", '3', false, 0x10, teacher, teacher + "\xED\xE4"},
        {"dual genitive before a noun", '3', true, 0x10, teacher, teacher + "\xED"},
        {"dual nominative before an adjective", '1', false, 0x10, teacher, teacher + "\xC7\xE4"},
    };
    for (const Case& k : cases) {
        chain.Clear();
        const int w = chain.Word("teachers", '1', '1', kHumanPlural, k.form);
        c()->words[w].flags = k.flags;
        if (k.nounAfter)
            chain.Word("school", '1', '1', kNounOne);
        else if (k.flags)
            chain.Word("good", '3', '1', kNounOne);
        c()->nounCase = k.nounCase;
        char d[engine::kWorkBlockSize];
        engine::BuildWordForm(*c(), w, d, sizeof d, 0);
        EXPECT_EQ(std::string(d), k.written) << k.what;
    }
    // The feminine form: "ات" for a human reference, else "ة"; "رجل" stays.
    chain.Clear();
    const int human = chain.Word("man", '1', '1', "2111100000000");
    const int w = chain.Word("teacher", '1', '1', "2111001000000", "x," + teacher);
    char text[64];
    std::strcpy(text, teacher.c_str());
    c()->words[w].refIndex = human;
    engine::ApplyFeminineRule(*c(), w, text, sizeof text);
    EXPECT_EQ(std::string(text), teacher + "\xC7\xCA");
    std::strcpy(text, teacher.c_str());
    c()->words[w].refIndex = 0;
    engine::ApplyFeminineRule(*c(), w, text, sizeof text);
    EXPECT_EQ(std::string(text), teacher + "\xC9");
    std::strcpy(text, "\xD1\xCC\xE1");
    engine::ApplyFeminineRule(*c(), w, text, sizeof text);
    EXPECT_STREQ(text, "\xD1\xCC\xE1");
}

TEST_F(Endings, CaseVowelOfAnAdjective) {
    const int adjective = chain.Word("big", '3', '1', kNounOne);
    for (const auto& [nounCase, mark] : std::vector<std::pair<char, std::string>>{{'1', "\xF5"}, {'2', "\xF3"}, {'3', "\xF6"}}) {
        char text[16] = "\xC8";
        c()->nounCase = nounCase;
        engine::AddCaseVowel(*c(), text, sizeof text, adjective);
        EXPECT_EQ(std::string(text), "\xC8" + mark);
    }
    char maqsura[16] = "\xE3\xD4\xEC";
    engine::AddCaseVowel(*c(), maqsura, sizeof maqsura, adjective);
    EXPECT_STREQ(maqsura, "\xE3\xD4\xEC");
}

TEST_F(Endings, VerbOutputInTheLoop) {
    // A lone verb of kind '6' takes the object suffix.
    chain.Word("take", '2', '1', "2600010000000", kStem);
    ASSERT_NE(engine::GenerateArabic(*c(), 0), nullptr);
    EXPECT_EQ(Text(), kStem + "\xE5 ");
    // A verb marked for a following "no" writes "أي", and the "no" is written.
    chain.Clear();
    c()->outCursor[0] = '\0';
    c()->words[chain.Word("take", '2', '1', kVerbFeatures, kStem)].flags3 = 0x40;
    const int no = chain.Word("no", '9', '1', kNounOne, "\xE1\xC7");
    c()->words[no].flags3 = 0x40;
    c()->words[no].flags = engine::WF_NOUN_GROUP;  // no negation particle in its place
    ASSERT_NE(engine::GenerateArabic(*c(), 0), nullptr);
    EXPECT_EQ(Text(), kStem + " \xC3\xED \xE1\xC7 ");
    // A form ending in "أ" keeps it at record 1 only.
    for (int record : {1, 2}) {
        chain.Clear();
        c()->outCursor[0] = '\0';
        if (record == 2) chain.Word("a", '6', '0', "0100000000000", "\xC7");
        chain.Word("reads", '2', '1', kVerbFeatures, "\xDE\xD1\xC3");
        ASSERT_NE(engine::GenerateArabic(*c(), 0), nullptr);
        EXPECT_EQ(Text(), record == 1 ? "\xDE\xD1\xC3 " : "\xDE\xD1\xC7 ") << record;
    }
}

}  // namespace

namespace {

TEST_F(Endings, ShaddaAfterTheArticleOnlyWhenAsked) {
    // The sun-letter set lies at the table base.
    uint8_t* index = c()->image + HandChain::kIndexAt;
    const int at = engine::kGrammarTablesEnd + 7000;
    std::memcpy(index + at, "\xD4\xCA", 3);
    c()->mainTableBase = at;
    char text[32] = "\xC7\xE1\xD4\xE3\xD3";  // الشمس
    EXPECT_EQ(engine::MarkShadda(*c(), text, sizeof text), 0);
    c()->options = TD_PARA_SHADDA;
    EXPECT_EQ(engine::MarkShadda(*c(), text, sizeof text), 1);
    EXPECT_STREQ(text, "\xC7\xE1\xD4\xF8\xE3\xD3");
    char moon[32] = "\xC7\xE1\xDE\xE3\xD1";  // القمر
    EXPECT_EQ(engine::MarkShadda(*c(), moon, sizeof moon), 0);
    c()->options = 0;
}

TEST_F(Endings, ObjectRunGoesInsideTheVerbsTranslation) {
    const int verb = chain.Word("gave", '2', '1', kVerbFeatures, "A B");
    chain.SkipTo(20);
    const int run = chain.Word("boy", '1', '1', kNounOne, "\xE6\xE1\xCF");
    c()->words[run].next = -1;  // a run hung on the verb, out of the chain
    c()->words[0].next = verb;
    c()->words[verb].next = verb + 1;
    c()->words[verb].subjectRun = run;
    char text[engine::kWorkBlockSize] = "A B";
    engine::InsertObjectRun(*c(), text, sizeof text, verb);
    EXPECT_STREQ(text, "A \xE6\xE1\xCF B");
}

}  // namespace
