// Adjective forms, pronoun and preposition forms and article placement, on
// chains built by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "generate/adjective_forms.h"
#include "generate/article_patterns.h"
#include "generate/generate.h"
#include "generate/output_text.h"
#include "generate/preposition_forms.h"
#include "generate/pronoun_forms.h"
#include "instance/engine_context.h"
#include "sornvamber.h"
#include "tokenise/tests/hand_chain.h"

using enginetest::HandChain;

namespace {

using engine::kAgreeGender;
using engine::kAgreeKind;
using engine::kAgreeNumber;
using engine::kAgreePerson;

const std::string kBig = "\xDF\xC8\xED\xD1";       // كبير
const std::string kArticle = "\xC7\xE1";           // ال
constexpr char kMasculine[] = "2111000000000";
constexpr char kFeminine[] = "2121000000000";
constexpr char kHumanPlural[] = "2113100000000";
constexpr char kHumanSingular[] = "2111100000000";

class Forms : public ::testing::Test {
  public:
    void SetUp() override {
        buffer.assign(8192, '\0');
        c()->workBuffer = buffer.data() + 10;
        c()->outCursor = c()->workBuffer + 1;
        c()->outCapacity = 6000;
        std::memcpy(c()->articleText, "\xC7\xE1", 3);
        c()->articleLength = 2;
        Agreement('1', '1', '0');
    }
    engine::EngineContext* c() { return chain.c; }
    void Agreement(char gender, char number, char kind, char person = '3') {
        c()->agreement[kAgreePerson] = person;
        c()->agreement[kAgreeGender] = gender;
        c()->agreement[kAgreeNumber] = number;
        c()->agreement[kAgreeKind] = kind;
    }
    // A record in the image, at an offset of its own from the bucket index.
    const uint8_t* Record(int slot, const std::string& bytes) {
        const int at = engine::kGrammarTablesEnd + 9000 + 400 * slot;
        std::memcpy(c()->mainIndex + at, bytes.data(), bytes.size());
        c()->mainIndex[at + int(bytes.size())] = 0;
        return c()->mainIndex + at;
    }
    int OffsetOf(const uint8_t* record) { return int(record - c()->mainIndex) + c()->poolAdjust; }
    std::string Adjective(int adjective) {
        char d[engine::kWorkBlockSize];
        engine::BuildAdjectiveForm(*c(), adjective, d, sizeof d);
        return d;
    }
    std::string Text() { return c()->outCursor; }
    void SetText(const std::string& text) { std::memcpy(c()->outCursor, text.c_str(), text.size() + 1); }
    std::string Place(const std::string& phrase, char pattern, int marker) {
        SetText(phrase);
        engine::PlaceArticle(*c(), engine::OutText::Sentence(*c()), c()->outCursor, pattern, marker);
        return Text();
    }
    HandChain chain;
    std::vector<char> buffer;
};

// ---- adjective forms -----------------------------------------------------------

struct AdjectiveCase {
    const char* what;
    const char* headFeatures;
    uint32_t headFlags;
    const char* adjectiveFeatures;
    std::string text;
    uint32_t flags2;
    char nounCase;
    std::string form;
};

TEST_F(Forms, AdjectivesAgreeWithTheirHead) {
    const std::string p1 = "\xC3", p2 = "\xC8", p3 = "\xCA", plural = "\xCB\xE6\xE4";  // four one-letter parts
    const AdjectiveCase cases[] = {
        {"feminine singular head", kFeminine, 0, "2200000000000", kBig, 0, 0, kBig + "\xC9"},
        {"dual feminine head, genitive", kFeminine, 0x10, "2200000000000", kBig, 0, '3', kBig + "\xCA\xED\xE4"},
        {"human masculine plural, nominative", kHumanPlural, 0, "2200000000000", kBig, 0, '1', kBig + "\xE6\xE4"},
        {"human masculine plural, accusative", kHumanPlural, 0, "2200000000000", kBig, 0, '2', kBig + "\xED\xE4"},
        {"negated", kMasculine, 0, "2200000000000", kBig, 0x1000, 0, "\xDB\xED\xD1 " + kBig},
        {"type other, two parts: no masculine singular", kMasculine, 0, "2240000000000", p1 + "," + p2, 0, 0, ""},
        {"type other, three parts", kMasculine, 0, "2240000000000", p1 + "," + p2 + "," + p3, 0, 0, p3},
        {"type other, feminine singular", kFeminine, 0, "2240000000000", p1 + "," + p2 + "," + p3, 0, 0, p2},
        {"type other, four parts: the fourth for the plural", kHumanPlural, 0, "2240000000000",
         p1 + "," + p2 + "," + p3 + "," + plural, 0, '2', "\xCB\xED\xE4"},
        {"type other, three parts: the plural ending on the singular", kHumanPlural, 0, "2240000000000",
         p1 + "," + p2 + "," + p3, 0, '1', p3 + "\xE6\xE4"},
        {"type '1' keeps its one form", kHumanPlural, 0, "2210000000000", kBig, 0, '1', kBig},
        {"the form after '%' of a comparative", kMasculine, 0, "2200000000000", kBig + "%\xC3\xDF\xC8\xD1", 0x20, 0,
         "\xC3\xDF\xC8\xD1"},
    };
    for (const AdjectiveCase& k : cases) {
        chain.Clear();
        const int head = chain.Word("n", '1', '1', k.headFeatures);
        c()->words[head].flags = k.headFlags;
        const int a = chain.Word("a", '3', '1', k.adjectiveFeatures, k.text);
        c()->words[a].refIndex = head;
        c()->words[a].flags2 = k.flags2;
        c()->nounCase = k.nounCase;
        Agreement('1', '1', '0');
        EXPECT_EQ(Adjective(a), k.form) << k.what;
    }
}

TEST_F(Forms, AdjectiveWithoutHeadAndTheCopulasThatForm) {
    // After a preposition and without a head: masculine singular, and the agreement follows.
    chain.Word("in", '5', '0', "1130000000000", "\xDD\xED");
    const int a = chain.Word("big", '3', '1', "2200000000000", kBig);
    Agreement('2', '3', '1');
    EXPECT_EQ(Adjective(a), kBig);
    EXPECT_EQ(c()->agreement[kAgreeGender], '1');
    EXPECT_EQ(c()->agreement[kAgreeNumber], '1');
    // Sub-class 'F' after "is" and before an auxiliary: thatText.
    chain.Clear();
    chain.Word("is", '9', '1', kMasculine);
    const int f = chain.Word("sure", '3', 'F', "2200000000000", kBig);
    chain.Word("will", '9', '1', kMasculine);
    EXPECT_EQ(Adjective(f), std::string(c()->thatText, size_t(c()->thatLength)));
    // A verb before the auxiliary keeps the adjective's own form.
    chain.Clear();
    chain.Word("is", '9', '1', kMasculine);
    const int g = chain.Word("sure", '3', 'F', "2200000000000", kBig);
    chain.Word("go", '2', '1', kMasculine);
    chain.Word("will", '9', '1', kMasculine);
    EXPECT_EQ(Adjective(g), kBig);
}

TEST_F(Forms, AdjectivesOfSubClassX) {
    // The form after the first ',', each '*' dropped with the letter after it, a final "اً" cut.
    const int a = chain.Word("sorry", '3', 'X', "2200000000000", "x,\xC2\xD3\xDD*\xE5\xC7\xF0,y");
    EXPECT_EQ(Adjective(a), "\xC2\xD3\xDD");
    // A fill text goes into the template, less a trailing '-'.
    chain.Clear();
    const int t = chain.Word("full", '3', 'X', "2200000000000", "\xE3\xE1\xED\xC1 *");
    char fill[] = "\xE3\xC7\xC1-";
    c()->words[t].gapText = fill;
    EXPECT_EQ(Adjective(t), "\xE3\xE1\xED\xC1 \xE3\xC7\xC1");
    EXPECT_STREQ(c()->words[t].gapText, "\xE3\xC7\xC1-");
}

TEST_F(Forms, AnAdjectiveFormIsCutAtItsLimit) {
    const std::string longText(300, '\xC8');
    const int a = chain.Word("long", '3', '1', "2210000000000", longText);
    c()->words[a].formLength = 255;
    const std::string form = Adjective(a);
    EXPECT_EQ(form.size(), engine::kAdjectiveFormMax);
    char small[8];
    engine::BuildAdjectiveForm(*c(), a, small, sizeof small);
    EXPECT_EQ(std::strlen(small), 7u);
}

// ---- pronoun forms --------------------------------------------------------------

TEST_F(Forms, PronounEntryByKindAndAgreement) {
    // type, count, then kind (1 attached, 2 free), gender, number, text
    const uint8_t* record =
        Record(0, std::string("03") + "211\xE5\xE6" + '\0' + "111\xE5" + '\0' + "213\xE5\xE3" + '\0');
    const int u = chain.Word("he", '7', '0', "3110000000000");
    Agreement('1', '3', '0');
    EXPECT_STREQ(engine::SelectPronounEntry(*c(), record, '2', u), "213\xE5\xE3");
    // No entry of that number: the first of that kind and gender.
    EXPECT_STREQ(engine::SelectPronounEntry(*c(), record, '1', u), "111\xE5");
    // No attached entry of that gender: the attached one of another gender
    // before a free one ("She saw it." رأته, not رأت هو).
    Agreement('2', '1', '0');
    EXPECT_STREQ(engine::SelectPronounEntry(*c(), record, '1', u), "111\xE5");
    // No entry of the wanted kind at all: the record's first entry.
    const uint8_t* freeOnly = Record(2, std::string("02") + "211\xE5\xE6" + '\0' + "213\xE5\xE3" + '\0');
    EXPECT_STREQ(engine::SelectPronounEntry(*c(), freeOnly, '1', u), "211\xE5\xE6");
    // A damaged record (an entry without its code characters) gives none.
    EXPECT_EQ(engine::SelectPronounEntry(*c(), Record(1, std::string("02") + "21" + '\0' + "111x" + '\0'), '1', u),
              nullptr);
}

TEST_F(Forms, PronounPersonAndObjectSuffix) {
    // A possessive after a verb of kind '6' keeps the sentence's person.
    chain.Word("take", '2', '1', "2600000000000");
    const int his = chain.Word("his", '7', '1', "3110000000000");
    Agreement('1', '1', '0', '1');
    EXPECT_EQ(engine::PronounPerson(*c(), his), '1');
    chain.Clear();
    chain.Word("take", '2', '1', "2100000000000");
    const int its = chain.Word("his", '7', '1', "3110000000000");
    EXPECT_EQ(engine::PronounPerson(*c(), its), '3');
    // "it" after a word that takes object suffixes: by the noun after it.
    for (const auto& [features, suffix] :
         std::vector<std::pair<const char*, std::string>>{{kFeminine, "\xE5\xC7"}, {kMasculine, "\xE5"}}) {
        chain.Clear();
        const int verb = chain.Word("make", '2', '1', "2100000000000");
        c()->words[verb].flags2 = 0x1;
        const int it = chain.Word("it", '7', '0', "3110000000000");
        chain.Word("n", '1', '1', features);
        char d[16];
        EXPECT_EQ(engine::ObjectSuffixOfPronoun(*c(), it, d, sizeof d), 1);
        EXPECT_EQ(std::string(d), suffix) << features;
    }
    // Without such a word before it, no suffix.
    chain.Clear();
    chain.Word("see", '2', '1', "2100000000000");
    const int it = chain.Word("it", '7', '0', "3110000000000");
    char d[16];
    EXPECT_EQ(engine::ObjectSuffixOfPronoun(*c(), it, d, sizeof d), 0);
}

TEST_F(Forms, PersonFormRecords) {
    // Six texts per person, each keyed gender and number; the third person's first is "23".
    std::string bytes;
    for (int person = 1; person <= 3; ++person)
        for (const char* key : {"11", "21", "12", "22", "13", "23"})
            bytes += std::string(key) + char('0' + person) + key + '\0';
    bytes.pop_back();
    const uint8_t* record = Record(0, bytes);
    chain.SetIndexInt(engine::data::kIndexPersonForms + 4 * 5, OffsetOf(record));
    chain.SetIndexInt(engine::data::kIndexPersonForms + 4 * 6, -1);
    const int w = chain.Word("x", '9', '0', "2100000000000");
    int length = 0;
    Agreement('2', '3', '1');
    EXPECT_STREQ(engine::FetchCodedForm(*c(), w, &length, "05", "\xC5\xE1\xC7"), "323");
    EXPECT_EQ(length, 3);
    // A plural of things agrees as a feminine singular (كانت, not كنّ).
    Agreement('2', '3', '0');
    EXPECT_STREQ(engine::FetchCodedForm(*c(), w, &length, "05", "\xC5\xE1\xC7"), "321");
    // No text for the agreement: the record's first.
    Agreement('3', '3', '0');
    EXPECT_STREQ(engine::FetchCodedForm(*c(), w, &length, "05", "\xC5\xE1\xC7"), "111");
    // A slot of -1, a number past the table, and a record that runs off the image give none.
    EXPECT_EQ(engine::FetchCodedForm(*c(), w, &length, "06", "\xC5\xE1\xC7"), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(engine::FetchCodedForm(*c(), w, &length, "FA", "\xC5\xE1\xC7"), nullptr);
    chain.SetIndexInt(engine::data::kIndexPersonForms + 4 * 7,
                      c()->imageSize - int(c()->mainIndex - c()->image) - 4 + c()->poolAdjust);
    std::memset(c()->image + c()->imageSize - 4, 'x', 4);
    EXPECT_EQ(engine::FetchCodedForm(*c(), w, &length, "07", "\xC5\xE1\xC7"), nullptr);
    // A copula of sub-class '1' after its subject keeps the plural of people (كنّ, كانوا).
    c()->words[w].code = chain.Entry("x", "x", chain.Code('9', '1', '1', "2100000000000")) + 4;
    Agreement('2', '3', '1');
    EXPECT_STREQ(engine::FetchCodedForm(*c(), w, &length, "05", "\xC5\xE1\xC7"), "323");
    // A pronoun flag names its own text and leaves the record alone.
    c()->words[w].flags3 = 0x4;
    EXPECT_STREQ(engine::FetchCodedForm(*c(), w, &length, "05", "\xC5\xE1\xC7"), "\xE5\xED");
}

TEST_F(Forms, ClassDWordsTakeTheFormOfTheirAgreement) {
    struct Case {
        char gender, number, kind;
        std::string text, form;
    } cases[] = {
        {'1', '3', '1', "a,b,c,d", "b"}, {'2', '3', '1', "a,b,c,d", "a"}, {'2', '1', '0', "a,b,c,d", "c"},
        {'1', '1', '0', "a,b,c,d", "d"}, {'1', '1', '0', "a,b", "b"},
    };
    const int w = chain.Word("who", 'D', '1', "2100000000000");
    for (const Case& k : cases) {
        Agreement(k.gender, k.number, k.kind);
        char d[32];
        engine::PickFormByAgreement(*c(), w, k.text.c_str(), d, sizeof d);
        EXPECT_EQ(std::string(d), k.form) << k.text << ' ' << k.gender << k.number << k.kind;
    }
}

TEST_F(Forms, ClauseBoundaryRestoreAfterAPreposition) {
    chain.Word("boy", '1', '1', kMasculine);
    chain.Word("to", '5', '6', kMasculine);
    const int verb = chain.Word("go", '2', '1', kMasculine);
    int armed = 0;
    // The first call with the flag arms the test; the next answers.
    EXPECT_EQ(engine::ClauseBoundaryRestore(*c(), 1, armed, verb), 0);
    EXPECT_EQ(armed, 1);
    EXPECT_EQ(engine::ClauseBoundaryRestore(*c(), 1, armed, verb), 1);
    EXPECT_EQ(engine::ClauseBoundaryRestore(*c(), 0, armed, verb), 0);
    chain.Clear();
    chain.Word("start", '2', '3', kMasculine);
    const int second = chain.Word("go", '2', '1', kMasculine);
    EXPECT_EQ(engine::ClauseBoundaryRestore(*c(), 1, armed, second), 0);
}

TEST_F(Forms, FreeOrAttachedPronounTests) {
    // A possessive before an adjective that ends the phrase, or one before a verb.
    for (const auto& [after, result] : std::vector<std::pair<char, int>>{{0, 1}, {'2', 1}, {'1', 0}}) {
        chain.Clear();
        const int my = chain.Word("my", '7', '1', "1110000000000");
        chain.Word("big", '3', '1', "2200000000000");
        if (after) chain.Word("x", after, '1', kMasculine);
        EXPECT_EQ(engine::PronounBeforeAdjective(*c(), my), result) << after;
    }
    // Before a verb: a suffix after a verbal noun, or when the pronoun's text has a blank.
    chain.Clear();
    chain.Word("writing", '1', '6', kMasculine);
    const int he = chain.Word("he", '7', '0', "3110000000000");
    chain.Word("went", '2', '1', kMasculine);
    EXPECT_EQ(engine::PronounTakesSuffix(*c(), he, 0), 1);
    chain.Clear();
    chain.Word("boy", '1', '1', kMasculine);
    const int she = chain.Word("she", '7', '0', "3110000000000");
    chain.Word("went", '2', '1', kMasculine);
    EXPECT_EQ(engine::PronounTakesSuffix(*c(), she, 0), 0);
    EXPECT_EQ(engine::PronounTakesSuffix(*c(), chain.Word("x", '7', '0', "3110000000000"), '1'), 0);
    // After a preposition and before no verb, a free form; "if" is no such preposition.
    for (const auto& [source, result] : std::vector<std::pair<const char*, int>>{{"with", 1}, {"if", 0}}) {
        chain.Clear();
        chain.Word(source, '5', '0', kMasculine);
        EXPECT_EQ(engine::PronounNeedsFreeForm(*c(), chain.Word("him", '7', '1', "3110000000000")), result) << source;
    }
    // A noun whose adjectives carry no form after ';' is a group without the mark.
    chain.Clear();
    const int noun = chain.Word("car", '1', '1', kMasculine);
    const int adjective = chain.Word("new", '3', '1', "2200000000000");
    EXPECT_EQ(engine::NounGroupWithoutMark(*c(), noun), 1);
    c()->words[adjective].flags = engine::WF_REGROUPED;
    EXPECT_EQ(engine::NounGroupWithoutMark(*c(), noun), 0);
    EXPECT_EQ(engine::NounGroupWithoutMark(*c(), adjective), 0);
}

TEST(CompiledForms, PersonFormsAndNegationCodes) {
    enginetest::CompiledChain chain("forms");
    engine::EngineContext& c = *chain.c;
    // lexc writes the person-form record where the engine reads it.
    chain.Sentence({"we", "does"});
    c.agreement[kAgreePerson] = '3';
    c.agreement[kAgreeGender] = '2';
    c.agreement[kAgreeNumber] = '3';
    c.agreement[kAgreeKind] = '1';
    int length = 0;
    EXPECT_STREQ(engine::FetchCodedForm(c, 1, &length, "05", "\xC5\xE1\xC7"), "\xE5\xE4");  // هن
    EXPECT_EQ(length, 2);
    // A following auxiliary marked for negation gives "AA" for form set '1', "EC" otherwise.
    chain.Sentence({"does", "not"});
    c.words[2].flags3 = 0x40;
    char code[3] = {};
    char state = '2';
    EXPECT_EQ(engine::ChooseAuxiliaryCode(c, 1, code, &state), 1);
    EXPECT_STREQ(code, "AA");
    EXPECT_NE(c.words[1].flags3 & 0x40, 0u);
    // Marked itself: "EA" unless it is definite.
    EXPECT_EQ(engine::ChooseAuxiliaryCode(c, 1, code, &state), 1);
    EXPECT_STREQ(code, "EA");
    EXPECT_EQ(state, '2');
    c.words[1].flags |= engine::WF_NOUN_GROUP;
    EXPECT_EQ(engine::ChooseAuxiliaryCode(c, 1, code, &state), 0);
}

TEST(CompiledForms, FindSubjectPersonAfterAPreposition) {
    enginetest::CompiledChain chain("forms");
    engine::EngineContext& c = *chain.c;
    // After "to" (a "56" preposition) the person of the first pronoun after the verb before it.
    chain.Sentence({"live", "we", "to", "it"});
    c.agreement[kAgreePerson] = '3';
    EXPECT_EQ(engine::FindSubjectPerson(c, 4), '1');
    EXPECT_EQ(c.agreement[kAgreePerson], '1');
    // "in" is of sub-class '0': the agreement stands.
    chain.Sentence({"live", "we", "in", "it"});
    c.agreement[kAgreePerson] = '3';
    EXPECT_EQ(engine::FindSubjectPerson(c, 4), '3');
}

// ---- prepositions ----------------------------------------------------------------

TEST_F(Forms, PrepositionCommaFormsByTheWordAfter) {
    const std::string forms = "\xE1,\xE1\xC7";  // two forms
    for (const auto& [features, form] :
         std::vector<std::pair<const char*, std::string>>{{kMasculine, "\xE1\xC7"}, {kHumanSingular, "\xE1"}}) {
        for (char sub : {'0', '2'}) {
            chain.Clear();
            SetText("");
            chain.Word("boy", '1', '1', kMasculine);
            const int p = chain.Word("for", '5', sub, "2130000000000", forms);
            c()->words[p].formLength = 1;  // the first form, as the tokeniser chooses it
            chain.Word("n", '1', '1', features);
            char join = 0;
            engine::WritePreposition(*c(), engine::OutText::Sentence(*c()), c()->outCursor, p, &join, '1');
            EXPECT_EQ(Text(), form) << features << ' ' << sub;
            // The preposition's feature 2 is the next noun's case.
            EXPECT_EQ(c()->nounCase, '3');
        }
    }
    // "about" after an adjective of sub-class 'X' is "عن".
    chain.Clear();
    SetText("");
    chain.Word("sorry", '3', 'X', "2200000000000");
    const int about = chain.Word("about", '5', '0', "2130000000000", "\xCD\xE6\xE1");
    char join = 0;
    engine::WritePreposition(*c(), engine::OutText::Sentence(*c()), c()->outCursor, about, &join, '3');
    EXPECT_EQ(Text(), "\xDA\xE4");
    EXPECT_STREQ(c()->words[about].currentText, "\xCD\xE6\xE1");
    // A "55" or "56" preposition leaves the case alone.
    chain.Clear();
    c()->nounCase = '1';
    const int to = chain.Word("to", '5', '6', "2130000000000", "\xE1");
    engine::WritePreposition(*c(), engine::OutText::Sentence(*c()), c()->outCursor, to, &join, '1');
    EXPECT_EQ(c()->nounCase, '1');
}

TEST_F(Forms, PrepositionKeyedFormsAndTheBound) {
    // A hand-set record: state '2', key '4' (a noun after a noun or verb), its text.
    chain.Word("boy", '1', '1', kMasculine);
    const int p = chain.Word("of", '5', '1', "2130000000000", "\xE3\xE4");
    chain.Word("book", '1', '1', kMasculine);
    c()->words[p].grammarRecord = Record(0, "14\xE1\xCF\xED");
    char join = 0;
    SetText("");
    engine::WritePreposition(*c(), engine::OutText::Sentence(*c()), c()->outCursor, p, &join, '1');
    EXPECT_EQ(Text(), "\xE1\xCF\xED");
    EXPECT_EQ(join, '1');
    // No entry for the key: its own form and feature 0.
    SetText("");
    engine::WritePreposition(*c(), engine::OutText::Sentence(*c()), c()->outCursor, p, &join, '3');
    EXPECT_EQ(Text(), "\xE3\xE4");
    EXPECT_EQ(join, '2');
    // At the output bound the sentence ends.
    SetText("");
    c()->outCapacity = int(c()->outCursor - c()->workBuffer) + 2 + 20 - 1;
    EXPECT_EQ(engine::WritePreposition(*c(), engine::OutText::Sentence(*c()), c()->outCursor, p, &join, '3'), nullptr);
    EXPECT_EQ(Text(), "");
    chain.Clear();
    chain.Word("boy", '1', '1', kMasculine, "\xE6\xE1\xCF");
    chain.Word("in", '5', '0', "2130000000000", "\xDD\xED");
    c()->outCapacity = int(c()->outCursor - c()->workBuffer) + 1 + 4 + 20;
    EXPECT_EQ(engine::GenerateArabic(*c(), 0), nullptr);
}

// ---- article patterns --------------------------------------------------------------

TEST_F(Forms, ArticlePatterns) {
    const std::string a = "\xC8\xED\xCA", b = "\xDF\xC8\xED\xD1", w = "\xE6\xD1\xCF", d = "\xDE\xE3\xD1";
    struct Case {
        char pattern;
        int marker;
        std::string phrase, placed;
    } cases[] = {
        {'B', 1, a + " " + b, kArticle + a + " " + kArticle + b},
        {'F', 1, a + " " + b, a + " " + kArticle + b},
        {'F', 0, a + " " + b, a + " " + b},
        {'9', 1, a + " " + w, kArticle + a + " \xE6" + kArticle + "\xD1\xCF"},
        {'C', 1, a + " " + b + " " + d, a + " " + kArticle + b + " " + kArticle + d},
        {'E', 1, a + " " + b + " " + d, kArticle + a + " " + b + " " + kArticle + d},
        {'C', 1, a + " " + b, a + " " + b},  // needs three words
        {'5', 1, a + " " + b, a + " " + b},
        {'4', 1, a + " " + b, a + " " + kArticle + b},  // no pattern of its own: w2 only
        {'3', 1, a, kArticle + a},
        {'L', 1, a, kArticle + a},
        {'B', 1, a, a},
        {'9', 1, a, a},
        {'3', 0, a, a},
    };
    for (const Case& k : cases) EXPECT_EQ(Place(k.phrase, k.pattern, k.marker), k.placed) << k.pattern << k.marker;
}

TEST_F(Forms, ShaddaOfPatternThreeAfterTheFirstWord) {
    // The sun-letter set: ش.
    const int at = engine::kGrammarTablesEnd + 8800;
    std::memcpy(c()->mainIndex + at, "\xD4", 2);
    c()->mainTableBase = at;
    c()->options = TD_PARA_SHADDA;
    const std::string sun = "\xD4\xE3\xD3", moon = "\xDE\xE3\xD1";
    EXPECT_EQ(Place(sun + " " + sun + " " + moon, '3', 1),
              kArticle + sun + " " + kArticle + "\xD4\xF8\xE3\xD3 " + kArticle + moon);
    c()->options = 0;
    EXPECT_EQ(Place(sun + " " + sun, '3', 1), kArticle + sun + " " + kArticle + sun);
}

TEST_F(Forms, PossessiveOnTheFirstWordGroup) {
    const std::string a = "\xC8\xED\xCA", b = "\xDF\xC8\xED\xD1", d = "\xDE\xE3\xD1";
    const int u = chain.Word("his", '7', '1', "3110000000000", "\xE5");
    SetText(a + " " + b + " " + d);
    engine::PlacePossessive(*c(), engine::OutText::Sentence(*c()), c()->outCursor, "111\xE5", 1, u, 0, 'C');
    EXPECT_EQ(Text(), a + " " + b + "\xE5 " + kArticle + d);
    // One word gets no suffix by a pattern.
    SetText(a);
    engine::PlacePossessive(*c(), engine::OutText::Sentence(*c()), c()->outCursor, "111\xE5", 1, u, 0, 'C');
    EXPECT_EQ(Text(), a);
}

TEST_F(Forms, AttachPossessiveByTheWordsKind) {
    const std::string book = "\xDF\xCA\xC7\xC8", school = "\xE3\xCF\xD1\xD3\xC9";
    // A one-word noun: the suffix on its text, "ة" becoming "ت"; the pronoun takes the suffix as its text.
    const int noun = chain.Word("school", '1', '1', kMasculine, school);
    const int u = chain.Word("his", '7', '1', "3110000000000", "\xE5");
    SetText(school);
    char state = 0;
    ASSERT_NE(engine::AttachPossessive(*c(), engine::OutText::Sentence(*c()), noun, c()->outCursor, "111\xE5", 1, u, &state), nullptr);
    EXPECT_EQ(Text(), "\xE3\xCF\xD1\xD3\xCA\xE5");
    EXPECT_STREQ(c()->words[u].currentText, "\xE5");
    // A free form goes after a blank.
    SetText(book);
    engine::AttachPossessive(*c(), engine::OutText::Sentence(*c()), noun, c()->outCursor, "211\xE5\xE6", 2, u, &state);
    EXPECT_EQ(Text(), book + " \xE5\xE6");
    // A phrase of kind 'B': the suffix after w1, the article on w2.
    chain.Clear();
    const int phrase = chain.Word("big school", '1', '1', "2B11000000000", school + " " + kBig);
    const int his = chain.Word("his", '7', '1', "3110000000000", "\xE5");
    SetText(school + " " + kBig);
    engine::AttachPossessive(*c(), engine::OutText::Sentence(*c()), phrase, c()->outCursor, "111\xE5", 1, his, &state);
    EXPECT_EQ(Text(), "\xE3\xCF\xD1\xD3\xCA\xE5 " + kArticle + kBig);
    // Past the output bound: none, and the text stays.
    SetText(book);
    c()->outCapacity = int(c()->outCursor - c()->workBuffer) + 1 + 20;
    EXPECT_EQ(engine::AttachPossessive(*c(), engine::OutText::Sentence(*c()), noun, c()->outCursor, "111\xE5", 1, u,
                                       &state),
              nullptr);
    EXPECT_EQ(Text(), book);
}

TEST_F(Forms, ArticlesThatDoNotFitAreLeftOut) {
    std::string phrase;
    for (int i = 0; i < 30; ++i) {
        if (i) phrase += ' ';
        phrase += "\xC8\xED\xCA";
    }
    // Fifty spare bytes take 25 of the 30 articles; the words all stay.
    const std::string placed = Place(phrase, '3', 1);
    EXPECT_EQ(placed.size(), phrase.size() + 50);
    EXPECT_EQ(placed.substr(placed.size() - 3), "\xC8\xED\xCA");
    // Under a tight output bound fewer fit, and the text stays inside it.
    c()->outCapacity = int(c()->outCursor - c()->workBuffer) + int(phrase.size()) + 20 + 9;
    const std::string tight = Place(phrase, '3', 1);
    EXPECT_EQ(tight.size(), phrase.size() + 8);
    EXPECT_LE(int(c()->outCursor - c()->workBuffer) + int(tight.size()) + 20, c()->outCapacity);
}

}  // namespace
