// Pronouns, auxiliaries, untranslated tokens and the particles generation adds,
// on chains built by hand: each case writes one short sentence through the
// output loop, or one token through its writer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "generate/append_text.h"
#include "generate/clause_particles.h"
#include "generate/generate.h"
#include "generate/output_text.h"
#include "generate/untranslated_tokens.h"
#include "instance/engine_context.h"
#include "sornvamber.h"
#include "tokenise/tests/hand_chain.h"

using enginetest::HandChain;

namespace {

const std::string kBook = "\xDF\xCA\xC7\xC8";  // كتاب
const std::string kMan = "\xD1\xCC\xE1";        // رجل
constexpr char kNoun[] = "2211011000000";       // masculine singular human, f6 '1', f7 '0'
constexpr char kAux[] = "2200000000000";

class Particles : public ::testing::Test {
  public:
    void SetUp() override {
        buffer_.assign(4096, '\0');
        c()->workBuffer = buffer_.data() + 10;
        c()->outCursor = c()->workBuffer + 1;
        c()->outCapacity = 3000;
        std::memcpy(c()->articleText, "\xC7\xE1", 3);  // as TD_Open sets it from "the"
        c()->articleLength = 2;
    }
    engine::EngineContext* c() { return chain.c; }
    std::string Text() const { return std::string(chain.c->outCursor); }
    std::string Generate() {
        c()->outCursor[0] = '\0';
        EXPECT_NE(engine::GenerateArabic(*c(), 0), nullptr);
        return Text();
    }
    // Bytes placed at offset `at` from mainIndex, past the fixed tables; returns them.
    const uint8_t* Place(int at, const std::string& bytes) {
        uint8_t* p = c()->mainIndex + engine::kGrammarTablesEnd + at;
        std::memcpy(p, bytes.data(), bytes.size());
        return p;
    }
    // Points slot `slot` of the table at mainIndex + table at bytes placed at `at`.
    void Table(int table, int slot, int at, const std::string& bytes) {
        Place(at, bytes);
        chain.SetIndexInt(table + 4 * slot, engine::kGrammarTablesEnd + at);
    }
    // One token written after `before` by the token writer.
    std::string Token(const std::string& token, const std::string& before = "", int* quotes = nullptr) {
        chain.Clear();
        const int r = chain.Word(token.c_str(), token.c_str(), c()->defaultCode);
        std::strcpy(c()->outCursor, before.c_str());
        const engine::OutText out = engine::OutText::Sentence(*c());
        EXPECT_NE(engine::WriteUntranslatedToken(*c(), out, c()->outCursor, r, 0, quotes), nullptr) << token;
        return Text();
    }
    HandChain chain;
    std::vector<char> buffer_;
};

// "رَأَى" with a suffix: the hamza seat takes the madda, its vowel and the "ى" go.
TEST_F(Particles, StemBeforeASuffix) {
    const struct {
        const char* stem;
        const char* prepared;
    } cases[] = {
        {"\xD1\xF3\xC3\xF3\xEC", "\xD1\xF3\xC2"},  // رَأَى -> رَآ
        {"\xD1\xC3\xEC", "\xD1\xC2"},              // رأى -> رآ
        {"\xE3\xD4\xEC", "\xE3\xD4\xC7"},          // مشى -> مشا
        {"\xE3\xCF\xD1\xD3\xC9", "\xE3\xCF\xD1\xD3\xCA"},
    };
    for (const auto& k : cases) {
        char text[32];
        std::strcpy(text, k.stem);
        engine::PrepareStemForSuffix(text, 0);
        EXPECT_STREQ(text, k.prepared) << k.stem;
    }
}

TEST_F(Particles, UntranslatedTokens) {
    // The pound sign goes behind its amount.
    EXPECT_EQ(Token("\xA3" "5"), "5\xA3 ");
    EXPECT_EQ(Token("$1,200.50"), "1,200.50$ ");
    // The comma is the Arabic comma, against the word before it.
    EXPECT_EQ(Token(",", kBook + " "), kBook + "\xA1 ");
    // An opening bracket joins the next word; a closing one the word before.
    EXPECT_EQ(Token("(", kBook + " "), kBook + " (");
    EXPECT_EQ(Token(")", kBook + " "), kBook + ") ");
    // Double quotes open and close in turn.
    int quotes = 0;
    EXPECT_EQ(Token("\"", "", &quotes), "\"");
    EXPECT_EQ(quotes, 1);
    EXPECT_EQ(Token("\"", kBook + " ", &quotes), kBook + "\" ");
    EXPECT_EQ(quotes, 0);
    // A comma inside the quotation leaves it open: the quote after it closes it.
    Token("\"", "", &quotes);
    Token(",", kBook, &quotes);
    EXPECT_EQ(quotes, 1);
    EXPECT_EQ(Token("\"", kBook + "\xA1 ", &quotes), kBook + "\xA1\" ");
    EXPECT_EQ(quotes, 0);
    // Words the dictionary lacks are written as they are.
    EXPECT_EQ(Token("UN"), "UN ");
    EXPECT_EQ(Token("Mike"), "Mike ");
}

TEST_F(Particles, LetterNamesAndTransliteration) {
    // Letter names: 26 slots of 9 bytes; N and U only.
    std::string names(26 * 9, '\0');
    names.replace(('N' - 'A') * 9, 3, "\xC5\xE4");       // إن
    names.replace(('U' - 'A') * 9, 3, "\xED\xE6");       // يو
    Table(engine::data::kIndexLetterTables, 0, 100, names);
    // Keys of one letter and of two ("ke"); each entry: key, lower value, upper value.
    auto entry = [](const std::string& key, const std::string& lower, const std::string& upper) {
        std::string e = key;
        std::string l = lower, u = upper;
        l.resize(8, '\0');
        u.resize(8, '\0');
        return e + l + u;
    };
    const std::string one = entry("m", "\xE3", "\xE3xx") + entry("i", "\xC7\xED", "\xC7\xEDxx") +
                            entry("g", "\xCC", "\xCCxx") + entry("r", "\xD1", "\xD1xx") +
                            entry("a", "\xC7", "\xC7xx") + std::string(1 + 16, '\0');
    const std::string two = entry("ke", "\xDF", "\xDFxx") + std::string(2 + 16, '\0');
    Table(engine::data::kIndexLetterTables, 1, 400, one);
    Table(engine::data::kIndexLetterTables, 2, 600, two);

    c()->options = TD_PARA_ABBREVIATIONS | TD_PARA_PROPER_NOUNS;
    EXPECT_EQ(Token("UN"), "\xED\xE6 \xC5\xE4 ");
    // The longest key first; a final "e" writes nothing, a final "ce" "س".
    EXPECT_EQ(Token("Mike"), "\xE3\xC7\xED\xDF ");
    EXPECT_EQ(Token("Grace"), "\xCC\xD1\xC7\xD3 ");
    // A letter with no key: the rest as it is.
    EXPECT_EQ(Token("Mix"), "\xE3\xC7\xEDx ");
    c()->options = 0;
    EXPECT_EQ(Token("UN"), "UN ");
    EXPECT_EQ(Token("Mike"), "Mike ");

    // A table that would end outside the image is not read: the text as it is.
    c()->options = TD_PARA_ABBREVIATIONS;
    chain.SetIndexInt(engine::data::kIndexLetterTables, c()->imageSize);
    EXPECT_EQ(Token("UN"), "UN ");
    chain.SetIndexInt(engine::data::kIndexLetterTables,
                      int32_t(c()->imageSize - (c()->mainIndex - c()->image)) - 100);
    EXPECT_EQ(Token("UN"), "UN ");
}

TEST_F(Particles, BracketsKeepTheAgreementOutside) {
    chain.Clear();
    const int open = chain.Word("(", "(", c()->defaultCode);
    const int inside = chain.Word("x", "x", c()->defaultCode);
    const int close = chain.Word(")", ")", c()->defaultCode);
    c()->agreement[engine::kAgreeGender] = '2';
    c()->agreement[engine::kAgreeNumber] = '3';
    engine::BracketAgreement(*c(), open);
    engine::BracketAgreement(*c(), inside);  // a token sets masculine singular
    EXPECT_EQ(c()->agreement[engine::kAgreeGender], '1');
    engine::BracketAgreement(*c(), close);
    EXPECT_EQ(c()->agreement[engine::kAgreeGender], '2');
    EXPECT_EQ(c()->agreement[engine::kAgreeNumber], '3');
}

TEST_F(Particles, NegationParticlesOfAnAuxiliary) {
    const std::string will = "\xD3\xED";  // a template of the auxiliary
    const std::string ma = "\xE3\xC7";
    // flags3 0x1 and no code: "ما".
    chain.Clear();
    c()->words[chain.Word("not", '9', '1', kAux, will)].flags3 = 0x1;
    EXPECT_EQ(Generate(), ma + " ");
    EXPECT_EQ(c()->agreement[engine::kAgreeMood], '0');  // feature 3 after writing
    // Before a fronted auxiliary: "EC" gives "ما", "AB" (feature 2 '3', feature 5 '1') "ما كان".
    struct Case {
        const char* features;
        std::string written;
    } cases[] = {{"2200000000000", ma + " "}, {"2230010000000", ma + " \xDF\xC7\xE4 "}};
    for (const Case& k : cases) {
        chain.Clear();
        chain.Word("did", '9', '1', k.features, will);
        const int next = chain.Word("no", '9', '1', kAux, "\xE1\xC7");
        c()->words[next].flags3 = 0x40;
        c()->words[next].flags = engine::WF_NOUN_GROUP;
        EXPECT_EQ(Generate().substr(0, k.written.size()), k.written) << k.features;
    }
}

TEST_F(Particles, AuxiliaryTemplates) {
    // A '*' with an empty fill block vanishes with the character after it.
    chain.Clear();
    chain.Word("must", '9', '1', "2200000000000", "\xDA\xE1\xED*\xE5 \xC3\xE4");
    EXPECT_EQ(Generate(), "\xDA\xE1\xED \xC3\xE4 ");
    // With a fill text it takes the fill; "ني" is written "ي".
    chain.Clear();
    c()->words[chain.Word("must", '9', '1', "2200000000000", "\xDA\xE1\xED* \xC3\xE4")].gapText = "\xE4\xED";
    EXPECT_EQ(Generate(), "\xDA\xE1\xED\xED \xC3\xE4 ");
    // A gap translation drops the first word of the chain's first form.
    chain.Clear();
    chain.Word("must", '9', '1', "2200000000000", "\xDA\xE1\xED \xC3\xE4");
    c()->gapMode = 255;
    EXPECT_EQ(Generate(), "\xC3\xE4 ");
    c()->gapMode = 0;
    // "we are" sets a human plural first person, the kind as a character.
    chain.Clear();
    chain.Word("we are", '9', '1', "2200000000000", "\xE4\xCD\xE4");
    Generate();
    EXPECT_EQ(c()->agreement[engine::kAgreeKind], '1');
    EXPECT_EQ(c()->agreement[engine::kAgreeNumber], '3');
    EXPECT_EQ(c()->agreement[engine::kAgreePerson], '1');
}

TEST_F(Particles, ACopulaGivesItsPredicateTheAccusativeAndAVerbAfterItTheIndicative) {
    // Feature 3 is the mood an auxiliary hands on: the case of a copula's
    // predicate (كان سعيدًا), but a verb after the copula (feature 4 '1') stays
    // indicative (كانوا يلعبون); after another auxiliary ("will not": لن) it is
    // subjunctive.
    const struct {
        const char* features;
        char mood;
    } rows[] = {{"2102120000000", '1'}, {"2102020000000", '2'}};
    for (const auto& r : rows) {
        chain.Clear();
        chain.Word("was", '9', '1', r.features, "\xDF\xC7\xE4");
        Generate();
        EXPECT_EQ(c()->nounCase, '2') << r.features;
        EXPECT_EQ(c()->agreement[engine::kAgreeMood], r.mood) << r.features;
    }
}

TEST_F(Particles, PersonFormCodesInATemplate) {
    // Person-form record 5: third person masculine singular "هو", masculine
    // plural "هم", feminine singular "هي+هن" (before '+' unless the kind is '1').
    std::string record;
    for (int person = 1; person <= 3; ++person)
        for (const char* key : {"11", "21", "12", "22", "13", "23"}) {
            std::string text = "\xC7";
            if (person == 3 && std::strcmp(key, "11") == 0) text = "\xE5\xE6";
            if (person == 3 && std::strcmp(key, "13") == 0) text = "\xE5\xE3";
            if (person == 3 && std::strcmp(key, "21") == 0) text = "\xE5\xED+\xE5\xE4";
            record += std::string(key) + text + '\0';
        }
    Table(engine::data::kIndexPersonForms, 5, 1000, record);
    chain.SetIndexInt(engine::data::kIndexPersonForms + 4 * 6, -1);
    const std::string may = "\xDE\xCF";  // قد
    struct Case {
        const char* what;
        const char* features;
        std::string text;
        char gender, number, kind;
        std::string written;
    } cases[] = {
        {"a code writes its person form", "2200000000000", may + " !05", '1', '1', '0', may + " \xE5\xE6 "},
        {"'+' under kind '1': after it", "2200000000000", may + " !05", '2', '1', '1', may + " \xE5\xE4 "},
        {"'+' under another kind: before it", "2200000000000", may + " !05", '2', '1', '0', may + " \xE5\xED "},
        {"a plural of people keeps its plural", "2200000000000", may + " !05", '1', '3', '1', may + " \xE5\xE3 "},
        {"a plural of things: the feminine singular", "2200000000000", may + " !05", '2', '3', '0',
         may + " \xE5\xED "},
        {"a code naming no record, with '*': left out", "2210000000000", may + " !06 *", '1', '1', '0',
         may + " \xDF\xCA\xC7\xC8 "},
        {"a code naming no record, without '*': left out", "2210000000000", "!06 " + may, '1', '1', '0',
         "\xDF\xCA\xC7\xC8 " + may + " "},
    };
    for (const Case& k : cases) {
        chain.Clear();
        // Sub-class '0': sub-class '1' would take the singular's person form.
        const int w = chain.Word("may", '9', '0', k.features, k.text);
        if (k.features[2] == '1') c()->words[w].gapText = "\xDF\xCA\xC7\xC8";  // كتاب, the fill text
        c()->agreement[engine::kAgreePerson] = '3';
        c()->agreement[engine::kAgreeGender] = k.gender;
        c()->agreement[engine::kAgreeNumber] = k.number;
        c()->agreement[engine::kAgreeKind] = k.kind;
        const std::string written = Generate();
        EXPECT_EQ(written, k.written) << k.what;
        EXPECT_EQ(written.find('!'), std::string::npos) << k.what;
    }
}

TEST_F(Particles, InfinitiveAfterWhether) {
    chain.Clear();
    chain.Word("whether", '5', '1', "2000000000000", "\xE5\xE1");
    chain.Word("to", '9', '4', "2000200000000", "\xC3\xE4");
    chain.Word("go", '2', '1', "22004100000000", "\xD0\xE5\xC8");
    EXPECT_NE(Generate().find("\xC3\xE4 "), std::string::npos);
}

TEST_F(Particles, InfinitiveOpeningASentenceOrAfterAQuestionWord) {
    // Opening the sentence before a verb: "ل", joined, and the verb a verbal noun.
    chain.Clear();
    chain.Word("to", '9', '4', "2000200000000", "\xC3\xE4");
    const int go = chain.Word("go", '2', '1', "22004100000000", "\xD0\xE5\xC8");
    EXPECT_EQ(Generate().substr(0, 1), "\xE1");
    EXPECT_NE(c()->words[go].flags3 & engine::WF3_RETAGGED, 0u);
    // Right after a class-'D' word of sub-class '2': nothing is written for it.
    chain.Clear();
    chain.Word("what", 'D', '2', "2000000000000", "\xE3\xC7\xD0\xC7");
    chain.Word("to", '9', '4', "2000200000000", "\xC3\xE4");
    chain.Word("go", '2', '1', "22004100000000", "\xD0\xE5\xC8");
    const std::string what = Generate();
    EXPECT_EQ(what.find("\xC3\xE4"), std::string::npos) << what;
    EXPECT_EQ(what.find("\xE1"), std::string::npos) << what;
}

TEST_F(Particles, WhoBeforeAVerbAfterItsAntecedent) {
    chain.Headwords({{"who", "\xC7\xE1\xE1\xE6\xC7\xCA\xED,\xC7\xE1\xD0\xED\xE4,\xC7\xE1\xCA\xED,\xC7\xE1\xD0\xED",
                      chain.Code('D', '1', '1', "2000000000000")}});
    struct Case {
        const char* features;  // of the antecedent
        std::string who;
    } cases[] = {{"2211011000000", "\xC7\xE1\xD0\xED"},        // masculine singular: the fourth form
                 {"2213011000000", "\xC7\xE1\xD0\xED\xE4"},    // masculine plural: the second
                 {"2221011000000", "\xC7\xE1\xCA\xED"}};       // feminine singular: the third
    for (const Case& k : cases) {
        chain.Clear();
        chain.Word("saw", '2', '1', "22004100000000", "\xD1\xC3\xEC");
        chain.Word("man", '1', '1', k.features, kMan);
        chain.Word("reads", '2', '1', "22014300000000", "\xDE\xD1\xC3");
        chain.Word("book", '1', '1', kNoun, kBook);
        const std::string text = Generate();
        EXPECT_NE(text.find(kMan + " " + k.who + " "), std::string::npos) << k.features;
    }
    // No antecedent noun before the verb: nothing is inserted.
    chain.Clear();
    chain.Word("reads", '2', '1', "22014300000000", "\xDE\xD1\xC3");
    chain.Word("book", '1', '1', kNoun, kBook);
    EXPECT_EQ(Generate().find("\xC7\xE1\xD0\xED"), std::string::npos);
}

TEST_F(Particles, EmphaticParticleOpensTheSentence) {
    chain.Clear();
    c()->words[chain.Word("boy", '1', '1', kNoun, kMan)].flags3 = engine::WF3_SUBJECT_BEFORE_IS;
    EXPECT_EQ(Generate().substr(0, 4), "\xC5\xE4\xF8 ");
}

TEST_F(Particles, CodedVerbPutsTheWordBack) {
    chain.Clear();
    const int r = chain.Word("must", '9', '1', "2200000000000", "x");
    engine::WordRecord& w = c()->words[r];
    const char* code = w.code;
    const char* features = w.features;
    c()->tenseWord = 7;
    c()->agreement[engine::kAgreeMood] = '2';
    c()->outCursor[0] = '\0';
    const engine::OutText out = engine::OutText::Sentence(*c());
    // No verb record with that code: the text before '%' only.
    ASSERT_NE(engine::WriteCodedVerb(*c(), out, c()->outCursor, "\xDA\xE1\xED %\xDF\xCA\xC8" "1F3", r), nullptr);
    EXPECT_EQ(Text(), "\xDA\xE1\xED ");
    EXPECT_EQ(w.code, code);
    EXPECT_EQ(w.features, features);
    EXPECT_EQ(c()->tenseWord, 7);
    EXPECT_EQ(c()->agreement[engine::kAgreeMood], '2');
}

}  // namespace

namespace {

// Pronoun form records: type, entry count, then kind, gender, number and text.
const std::string kSheRecord = std::string("02") + "221\xE5\xED" + '\0' + "121\xE5\xC7" + '\0';
const std::string kHerRecord = std::string("32") + "121\xE5\xC7" + '\0' + "221\xE5\xC7" + '\0';

TEST_F(Particles, PronounAfterAClauseWord) {
    const uint8_t* she = Place(2000, kSheRecord);
    const std::string which = "\xC7\xE1\xCA\xED";  // a class-'D' word's text
    // "she" after a relative: nothing, the verb after it says its person (the
    // book that I bought: الكتاب الذي اشتريت, not الذيني).
    chain.Clear();
    chain.Word("which", 'D', '1', "2000000000000", which);
    const int p = chain.Word("she", '7', '0', "3000000000000", "\xE5\xED,\xE5\xC7");
    c()->words[p].grammarRecord = she;
    EXPECT_EQ(Generate(), which + " ");
    // After the conjunction thatText the pronoun is its suffix as well (بأنّها): it
    // used to write nothing, which lost the clause's subject.
    std::memcpy(c()->thatText, "\xC8\xC3\xE4\xF8", 5);
    c()->thatLength = 4;
    chain.Clear();
    chain.Word("that", 'D', '1', "2000000000000", "\xC8\xC3\xE4\xF8");
    c()->words[chain.Word("she", '7', '0', "3000000000000", "\xE5\xED,\xE5\xC7")].grammarRecord = she;
    chain.Word("book", '1', '1', kNoun, kBook);
    EXPECT_EQ(Generate().rfind("\xC8\xC3\xE4\xF8\xE5\xC7 ", 0), 0u);
}

TEST_F(Particles, PossessiveWrittenWithItsNoun) {
    const uint8_t* her = Place(2100, kHerRecord);
    const std::string tall = "\xD8\xE6\xED\xE1";  // طويل
    // "her tall book": the adjective goes behind the noun, the pronoun joins the
    // noun as its suffix and makes the adjective definite.
    chain.Clear();
    const int p = chain.Word("her", '7', '1', "3000000000000", "\xE5\xC7");
    c()->words[p].grammarRecord = her;
    chain.Word("tall", '3', '1', "2200000", tall);
    chain.Word("book", '1', '1', kNoun, kBook);
    EXPECT_EQ(Generate(), kBook + "\xE5\xC7 \xC7\xE1" + tall + " ");
}

}  // namespace
