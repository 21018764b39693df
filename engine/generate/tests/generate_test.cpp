// The output loop and the word writers of generation, on chains built by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "generate/generate.h"
#include "generate/letters.h"
#include "generate/output_text.h"
#include "generate/word_output.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "sornvamber.h"
#include "tokenise/tests/hand_chain.h"

using enginetest::HandChain;

namespace {

// Arabic test words (Windows-1256).
const std::string kBook = "\xDF\xCA\xC7\xC8";        // كتاب
const std::string kBoy = "\xE6\xE1\xCF";             // ولد
const std::string kSchool = "\xE3\xCF\xD1\xD3\xC9";  // مدرسة
const std::string kLam = "\xE1";                     // ل
const std::string kWawLam = "\xE6\xE1";              // ول
const std::string kArticle = "\xC7\xE1";             // ال
const std::string kSun = "\xD4\xE3\xD3";             // شمس
constexpr char kNoun2[] = "2200000000000";           // a noun of kind '2'
constexpr char kJoin[] = "1100000000000";            // joined to the next word

// Fixture for the hand-built cases. A test adds word records through chain, Generate() writes them
// after the text already at outCursor, and Text() reads the result back. Its members are public
// because the build functions of ChainCase are plain lambdas that reach in from outside the class.
class Generation : public ::testing::Test {
  public:
    void SetUp() override {
        // The zero fill makes the text at outCursor an empty string from the start, which Used()
        // and Text() need, as both stop at the first zero byte.
        buffer_.assign(4096, '\0');
        Attach(3000);
        // Three bytes are copied, the two letters and the terminator, while articleLength counts
        // the letters alone.
        std::memcpy(c()->articleText, "\xC7\xE1", 3);  // as TD_Open sets it from "the"
        c()->articleLength = 2;
    }
    // The sentence text of a TD_Para call with the given capacity.
    void Attach(int capacity) {
        // Attach() moves no text and clears nothing. Since the pointers land on the same bytes
        // each time, a test can call it again with another capacity and go on behind what was
        // written before.
        c()->workBuffer = buffer_.data() + 10;
        c()->outCursor = c()->workBuffer + 1;
        c()->outCapacity = capacity;
    }
    engine::EngineContext* c() { return chain.c; }
    std::string Text() const { return std::string(chain.c->outCursor); }
    // Used bytes of the bound: end of the text less workBuffer.
    int Used() { return int(std::strlen(c()->outCursor) + 1); }
    // The tests expect outCursor back on success, also for an empty chain, and nullptr when a word
    // does not fit.
    char* Generate() { return engine::GenerateArabic(*c(), 0); }
    // The chain's words stand in the order given, whatever their records.
    void Order(const std::vector<int>& records) {
        // Record 0 is the head of the chain and record size + 1 closes it. Records 2 and 1 thus
        // give the links 0, 2, 1, 3, in both directions.
        int prev = 0;
        for (int r : records) {
            c()->words[prev].next = r;
            c()->words[r].prev = prev;
            prev = r;
        }
        const int end = int(records.size()) + 1;
        c()->words[prev].next = end;
        c()->words[end].prev = prev;
    }
    int Noun(const std::string& text, const char* features = enginetest::kNoun, const char* source = "n") {
        return chain.Word(source, '1', '1', features, text);
    }
    // A template word: its code character 5 is odd.
    int TemplateWord(const std::string& text) {
        return chain.Word(chain.Entry("t", text, chain.Code('1', '1', '1', enginetest::kNoun, 0, '1')));
    }
    // The case table (damma, fatha, kasra) and the sun-letter set, in the headword room.
    void Tables() {
        // This offset counts from the start of the index, as do both places that store it below.
        // The image pointer itself is not part of it.
        const int at = HandChain::kHeadwordRoom - 200 + engine::kGrammarTablesEnd;
        uint8_t* index = c()->image + HandChain::kIndexAt;
        // Three rows of 30 bytes, one for each case from '1' to '3'. Clearing them first gives
        // each one-byte ending its terminator.
        std::memset(index + at, 0, 90);
        index[at] = 0xF5;
        index[at + 30] = 0xF3;
        index[at + 60] = 0xF6;
        chain.SetIndexInt(engine::data::kIndexCaseEndings, at);
        // Nine bytes, so that the set of eight letters ends in a zero. It starts at 100, clear of
        // the 90 bytes of the case rows.
        std::memcpy(index + at + 100, "\xCA\xCB\xCF\xD1\xD3\xD4\xE1\xE4", 9);
        c()->mainTableBase = at + 100;
    }
    HandChain chain;
    // workBuffer and outCursor point into this storage, so a resize after Attach() would leave
    // them dangling.
    std::vector<char> buffer_;
};

TEST_F(Generation, OutputBoundCountsFromTheEndOfTheText) {
    Noun(kBook);
    // One word: the piece of four bytes fits exactly, or not at all.
    Attach(Used() + 4 + 20);
    // Used() was 1 here, so the capacity is 1 + 4 + 20 = 25. The 4 is the word alone; the space
    // behind it is not counted in the piece.
    EXPECT_EQ(Generate(), c()->outCursor);
    EXPECT_EQ(Text(), kBook + " ");
    // A second chunk goes after the first and is bounded from the end of the text.
    chain.Clear();
    Noun(kBoy);
    // With the first word and its space in place Used() is 6, so this gives 6 + 3 + 20 - 1 = 28,
    // one byte too few. The call must then answer nullptr and leave the earlier text as it was.
    Attach(Used() + 3 + 20 - 1);
    EXPECT_EQ(Generate(), nullptr);
    EXPECT_EQ(Text(), kBook + " ");
    // One byte more, 29, and the same chain goes through, so the refused call did not use up the
    // word.
    Attach(Used() + 3 + 20);
    EXPECT_EQ(Generate(), c()->outCursor);
    EXPECT_EQ(Text(), kBook + " " + kBoy + " ");
    // An empty chain writes nothing and answers outCursor.
    chain.Clear();
    EXPECT_EQ(Generate(), c()->outCursor);
    EXPECT_EQ(Text(), kBook + " " + kBoy + " ");
}

struct ChainCase {
    // Printed when the texts differ. The test name takes the index instead, because these
    // descriptions hold spaces and quotes, which a gtest name may not contain.
    const char* what;
    // A plain function pointer, so the lambdas given for it cannot capture. They get the fixture
    // and the chain as arguments.
    void (*build)(Generation& t, HandChain& h);
    std::string written;
};

// Generation already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class GenerationChains : public Generation, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(GenerationChains, WriteTheirText) {
    // Runs after SetUp(), so the article and the output buffer are in place when the words are
    // added.
    GetParam().build(*this, chain);
    ASSERT_NE(Generate(), nullptr);
    EXPECT_EQ(Text(), GetParam().written) << GetParam().what;
}

// A one-letter preposition joined to the next word.
int Preposition(HandChain& h, const std::string& text) { return h.Word("p", '5', '1', kJoin, text); }

INSTANTIATE_TEST_SUITE_P(
    Cases, GenerationChains,
    ::testing::Values(
        ChainCase{"double quotes", [](Generation& t, HandChain& h) {
                      // The closing quote stands directly behind the word and the space comes
                      // after it.
                      h.c->words[t.Noun(kBook)].flags4 = engine::WF4_DOUBLE_QUOTES;
                  }, "\"" + kBook + "\" "},
        ChainCase{"definite noun after a lone lam", [](Generation& t, HandChain& h) {
                      // The preposition is joined, so no space follows it. The article of the next
                      // word loses its alef after the lam, which leaves two lams before the noun.
                      Preposition(h, kLam);
                      h.c->words[t.Noun(kBook, kNoun2)].flags = engine::WF_NOUN_GROUP;
                  }, kLam + kLam + kBook + " "},
        ChainCase{"definite noun of kind 1 after a lone lam", [](Generation& t, HandChain& h) {
                      Preposition(h, kLam);
                      // Here the article is already part of the word's own text, yet the result
                      // must match the case above: one article, without its alef.
                      h.c->words[t.Noun(kArticle + kBook)].flags = engine::WF_NOUN_GROUP;
                  }, kLam + kLam + kBook + " "},
        ChainCase{"class 8 form after a lone lam", [](Generation&, HandChain& h) {
                      Preposition(h, kLam);
                      // No WF_NOUN_GROUP is set here; the article in the text of the form is
                      // enough for the alef to go.
                      h.Word("e", '8', '1', enginetest::kNoun, kArticle + kBook);
                  }, kLam + kLam + kBook + " "},
        ChainCase{"class 8 form after waw lam", [](Generation&, HandChain& h) {
                      Preposition(h, kWawLam);
                      h.Word("e", '8', '1', enginetest::kNoun, kArticle + kBook);
                  }, kWawLam + kLam + kBook + " "},
        ChainCase{"class 8 form with a double lam", [](Generation&, HandChain& h) {
                      Preposition(h, kLam);
                      // Preposition, article and word would put three lams in a row. Two are
                      // written.
                      h.Word("e", '8', '1', enginetest::kNoun, kArticle + kLam + kBoy);
                  }, kLam + kLam + kBoy + " "},
        ChainCase{"indefinite accusative after ba", [](Generation& t, HandChain& h) {
                      // The ending is an alef with fathatan, two bytes. After ta marbuta, in the
                      // next case, the fathatan stands alone without the alef.
                      h.c->words[t.Noun(kBook, kNoun2)].flags3 = 0x8000;
                  }, kBook + "\xC7\xF0 "},
        ChainCase{"indefinite accusative after ta marbuta", [](Generation& t, HandChain& h) {
                      h.c->words[t.Noun(kSchool, kNoun2)].flags3 = 0x8000;
                  }, kSchool + "\xF0 "},
        ChainCase{"capitalised unknown word", [](Generation& t, HandChain& h) {
                      t.Noun(kBoy);
                      const int r = h.Word("paris are", "paris are", h.c->defaultCode);
                      // Cuts the source "paris are" down to its first five letters, so the second
                      // word stays out of the output. WF_CAPITAL then raises the first letter.
                      h.c->words[r].formLength = 5;
                      h.c->words[r].flags = engine::WF_CAPITAL;
                  }, kBoy + " Paris "},
        ChainCase{"verb text opening with '!', shorter than its number", [](Generation&, HandChain& h) {
                      // Two characters follow the '!', fewer than the number needs, so the text is
                      // dropped and just the separating space remains.
                      h.Word("v", '2', '1', enginetest::kNoun, "!ab");
                  }, " "},
        // A fronted auxiliary of a noun group takes no negation particle: its own text is written.
        ChainCase{"'9' word with flags3 0x40 skips the next word", [](Generation& t, HandChain& h) {
                      const int r = h.Word("not", '9', '1', enginetest::kNoun, kLam);
                      h.c->words[r].flags3 = 0x40;
                      h.c->words[r].flags = engine::WF_NOUN_GROUP;
                      t.Noun(kBook);
                  }, kLam + " "},
        ChainCase{"but \"no\" keeps it", [](Generation& t, HandChain& h) {
                      // Class, features and flags equal those of the case above. The source word
                      // alone differs, and it decides whether the noun after it is written.
                      const int r = h.Word("no", '9', '1', enginetest::kNoun, kLam);
                      h.c->words[r].flags3 = 0x40;
                      h.c->words[r].flags = engine::WF_NOUN_GROUP;
                      t.Noun(kBook);
                  }, kLam + " " + kBook + " "},
        ChainCase{"a dropped word", [](Generation& t, HandChain& h) {
                      // A dropped word leaves neither its text nor a space, so the sentence opens
                      // with the noun.
                      h.Word("the", '6', '0', "0100000000000", kArticle);
                      t.Noun(kBook);
                  }, kBook + " "}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(Generation, PendingMarkGoesBeforeAClass8Form) {
    chain.Word("e", '8', '1', enginetest::kNoun, kBook);
    // The mark is a single byte that goes straight before the form, with no space between them.
    c()->pendingChar = char(0xAF);
    ASSERT_NE(Generate(), nullptr);
    EXPECT_EQ(Text(), "\xAF" + kBook + " ");
    // Writing the mark uses it up; if it stayed set, a later word could get it again.
    EXPECT_EQ(c()->pendingChar, 0);
}

TEST_F(Generation, ShaddaAfterASunLetterWhenAsked) {
    Tables();
    // The first letter of this noun, 0xD4, is in the set that Tables() stores. The shadda 0xF8 is
    // therefore expected right behind it, as the fourth byte of the output.
    const int r = Noun(kSun, kNoun2);
    c()->words[r].flags = engine::WF_NOUN_GROUP;
    c()->options = TD_PARA_SHADDA;
    ASSERT_NE(Generate(), nullptr);
    EXPECT_EQ(Text(), kArticle + "\xD4\xF8\xE3\xD3 ");
    // Without the option the word is written as it is.
    chain.Clear();
    // Generation appends at the end of the existing text, so the first result has to be cut off
    // before the second run.
    c()->outCursor[0] = '\0';
    c()->words[Noun(kSun, kNoun2)].flags = engine::WF_NOUN_GROUP;
    c()->options = 0;
    ASSERT_NE(Generate(), nullptr);
    EXPECT_EQ(Text(), kArticle + kSun + " ");
}

TEST_F(Generation, NumberWordAfterItsNounIsNotWritten) {
    const int two = chain.Word("two", 'E', '8', enginetest::kNoun, "\xC7\xCB\xE4\xC7\xE4");
    const int noun = Noun(kBook);
    c()->words[noun].flags |= 0x10;  // the dual the number group gave it
    // The number was added first, so its record comes before the noun's; this puts it behind the
    // noun. The dual ending already says "two", and writing the number as well would say it twice.
    Order({noun, two});
    ASSERT_NE(Generate(), nullptr);
    EXPECT_EQ(Text(), kBook + "\xC7\xE4 ");  // كتابان
    // Leaving the number out must not lose its effect on agreement: '2' still stands for the words
    // that follow.
    EXPECT_EQ(c()->agreement[engine::kAgreeNumber], '2');
}

TEST_F(Generation, DamagedTablesReadAsEmpty) {
    Tables();
    uint8_t* index = c()->image + HandChain::kIndexAt;
    int32_t at = 0;
    std::memcpy(&at, index + engine::data::kIndexCaseEndings, 4);
    // All 30 bytes of the row are now nonzero. A plain string read would run on into the genitive
    // row and return its kasra too, so a row without an end inside its own 30 bytes has to read as
    // empty.
    std::memset(index + at + 30, 0xF3, 30);  // the accusative row without its terminator
    EXPECT_STREQ(engine::CaseEndingText(*c(), '2'), "");
    // The damage stays within one row; the row after it still gives its ending.
    EXPECT_STREQ(engine::CaseEndingText(*c(), '3'), "\xF6");
    // This offset is 15 below the largest 32-bit int, so adding even one row length of 30 to it
    // would overflow. The range test must hold without such a sum.
    chain.SetIndexInt(engine::data::kIndexCaseEndings, 0x7FFFFFF0);
    EXPECT_STREQ(engine::CaseEndingText(*c(), '1'), "");
    c()->mainTableBase = -5;
    // 0xD4 is in the set that Tables() wrote, so the answer is false because of the negative base
    // and not because of the letter.
    EXPECT_FALSE(engine::IsSunLetter(*c(), 0xD4));
}

// ---- the word writers' operations ------------------------------------------------

TEST_F(Generation, TemplateWithoutFillTextStays) {
    const int r = TemplateWord("*");
    char d[engine::kWorkBlockSize];
    // With no gapText set there is nothing to put in place of the '*', and both writers must leave
    // it standing instead of giving an empty word.
    engine::BuildWordForm(*c(), r, d, sizeof d, 0);
    EXPECT_STREQ(d, "*");
    engine::FillTemplate(*c(), r, d, sizeof d, "*", 1);
    EXPECT_STREQ(d, "*");
    // With a fill text the '*' takes it.
    c()->words[r].gapText = "\xE6";
    engine::FillTemplate(*c(), r, d, sizeof d, "*", 1);
    EXPECT_STREQ(d, "\xE6");
}

TEST_F(Generation, FatherAndBrotherBeforeTheirPossessor) {
    const char* father = "\xC7\xC8\xE6";  // ابو
    struct Case {
        const char* source;
        const char* text;
        const char* possessor;
        // '1' is the nominative and '3' the genitive, in the order of the case table. Before "his"
        // they lengthen the word with waw or ya; before "my" the final waw of the father word
        // goes, and the case makes no difference. An empty text has to stay empty, with no last
        // byte to take.
        char nounCase;
        std::string form;
    } cases[] = {
        {"brother", "\xC3\xCE", "his", '1', "\xC3\xCE\xE6"},
        {"brother", "\xC3\xCE", "his", '3', "\xC3\xCE\xED"},
        {"father", father, "my", '1', "\xC7\xC8"},
        {"father", father, "my", '3', "\xC7\xC8"},  // no case text was added: only the last byte goes
        {"father", "", "his", '1', ""},
    };
    for (const Case& k : cases) {
        chain.Clear();
        const int w = chain.Word(k.source, '1', '1', enginetest::kNoun, k.text);
        const int p = chain.Word(k.possessor, '7', '1', enginetest::kNoun, "\xE5");
        Order({w});  // the possessor stands aside
        // Set anew for each case, since writing a word can use the value up, as the
        // FillFormTemplate test shows.
        c()->nounCase = k.nounCase;
        char d[engine::kWorkBlockSize];
        engine::BuildWordForm(*c(), w, d, sizeof d, p);
        EXPECT_EQ(std::string(d), k.form) << k.source << " " << k.possessor << " " << k.nounCase;
    }
}

TEST_F(Generation, FillFormTemplateTakesTheCaseTextAfterThePlainForm) {
    Tables();
    const int w = Noun(kBook);
    c()->nounCase = '3';
    char d[engine::kWorkBlockSize];
    engine::FillFormTemplate(*c(), w, d, sizeof d, kBook.c_str());
    EXPECT_EQ(std::string(d), kBook + "\xF6");
    // The case belongs to this one word. Cleared here together with the mood, it does not carry
    // over to the next.
    EXPECT_EQ(c()->nounCase, 0);
    EXPECT_EQ(c()->agreement[engine::kAgreeMood], '0');
}

TEST_F(Generation, PickCommaFormKeepsOnePart) {
    struct Case {
        const char* text;
        // The digit is the position of the part, counted from '1': '2' takes the second of three.
        // If there is no such part, as with '3' and two parts, the first is kept. The flag 0x40 in
        // flags2 switches the choice off, commas and all.
        char choice;
        uint32_t flags2;
        const char* kept;
    } cases[] = {
        {"\xC3,\xC8,\xCC", '2', 0, "\xC8"},
        {"\xC3,\xC8", '3', 0, "\xC3"},
        {"\xC3,\xC8", '2', 0x40, "\xC3,\xC8"},
    };
    for (const Case& k : cases) {
        chain.Clear();
        const int w = chain.Word("e", 'E', '1', enginetest::kNoun, k.text);
        c()->words[w].flags2 = k.flags2;
        char d[engine::kWorkBlockSize];
        engine::PickCommaForm(*c(), w, k.choice, d, sizeof d);
        EXPECT_STREQ(d, k.kept) << k.text << " " << k.choice;
        // The length in the record must follow the cut, or a reader going by formLength would
        // still take the old text.
        EXPECT_EQ(c()->words[w].formLength, std::strlen(k.kept));
    }
}

TEST_F(Generation, SelectAgreementEntryByGenderAndNumber) {
    // n = 1 text per entry, three entries keyed 11, 21, 23.
    const char record[] = "13" "11a\0" "21b\0" "23c";
    // Lies 200 bytes below the place Tables() uses. The record has to be inside the image, as the
    // lookup refuses pointers outside it.
    const int at = HandChain::kHeadwordRoom - 400 + engine::kGrammarTablesEnd;
    uint8_t* p = c()->image + HandChain::kIndexAt + at;
    std::memcpy(p, record, sizeof record);
    struct Case {
        // Gender 2 and number 3 find entry 23 when kind is '1' and the class is '3'; with kind '0'
        // or class '1' the number falls back to 1 and entry 21 is taken. Key 22 has no entry, so
        // the first one, "a", answers. An override of '2' replaces gender 1, which again leads to
        // 21.
        char gender, number, kind, classChar;
        int override;
        const char* text;
    } cases[] = {
        {'2', '3', '1', '3', 0, "c"}, {'2', '3', '0', '3', 0, "b"}, {'2', '3', '1', '1', 0, "b"},
        {'2', '2', '1', '3', 0, "a"}, {'1', '3', '0', '3', '2', "b"},
    };
    for (const Case& k : cases) {
        c()->agreement[engine::kAgreeGender] = k.gender;
        c()->agreement[engine::kAgreeNumber] = k.number;
        c()->agreement[engine::kAgreeKind] = k.kind;
        c()->genderOverride = k.override;
        EXPECT_STREQ(engine::SelectAgreementEntry(*c(), p, k.classChar), k.text) << k.gender << k.number << k.kind;
        // The override counts for the lookup alone and must not be written back into the agreement
        // state.
        EXPECT_EQ(c()->agreement[engine::kAgreeGender], k.gender);
    }
    // A record whose last text runs past the image is absent.
    uint8_t* tail = c()->image + c()->imageSize - 6;
    // One text, one entry, key 11, then "ab" in the last two bytes of the image. Copying six bytes
    // leaves out the literal's terminator, so the text has no end inside the image.
    std::memcpy(tail, "1111ab", 6);
    EXPECT_EQ(engine::SelectAgreementEntry(*c(), tail, '3'), nullptr);
    EXPECT_EQ(engine::SelectAgreementEntry(*c(), reinterpret_cast<const uint8_t*>("x"), '3'), nullptr);
}

TEST_F(Generation, DeriveFromRootTakesTheFieldOfTheWordsClass) {
    std::vector<char> mit(3 * engine::data::kMitRecordSize, '\0');
    const char fields[] = "00\0N\0D\0J";
    // Record numbers count from 1, so number 2 starts one record size into the table. Its
    // zero-separated fields after "00" are N, D and J, numbered 1 to 3.
    std::memcpy(mit.data() + engine::data::kMitRecordSize, fields, sizeof fields);  // record 2
    std::memcpy(mit.data() + 2 * engine::data::kMitRecordSize, "00\0\0D", 6);      // record 3: no field 1
    // The context borrows the local vector, so the pointer is taken back at the end of the test,
    // before the vector is destroyed.
    c()->mitTable = mit.data();
    c()->mitSize = int32_t(mit.size());
    struct Case {
        char cls, sub;
        // The last four digits name the record. Class '1' takes field 1, class '3' with sub 'D'
        // field 2, and class '3' with sub '1' field 3. Literals are split before the digits
        // because a hex escape would swallow them. Number 0009 lies past the three records and
        // class '2' has no field, so both answer 0 and keep their text.
        const char* text;
        int built;
        const char* form;
    } cases[] = {
        {'1', '1', "0002", 1, "N"},
        {'3', '1', "0002", 1, "J"},
        {'3', 'D', "0002", 1, "D"},
        {'1', '1', "\xE3\\0002", 1, "N\xE3"},
        // A retagged verb's stem against the number gives way to the derived form.
        {'1', '1', "\xD4\xD1\xC8" "0002", 1, "N"},
        {'3', 'D', "\xD4\xD1\xC8" "0002", 1, "D"},
        {'1', '1', "\xE3 \xD4\xD1\xC8" "0002", 1, "N\xE3"},
        // A verb of several words has its stem first: the rest follows the derived form.
        {'1', '1', "\xC8\xCD\xCB \xDA\xE4" "0002", 1, "N \xDA\xE4"},
        {'3', 'D', "\xC8\xCD\xCB \xDA\xE4" "0002", 1, "D \xDA\xE4,"},
        // A record without the form leaves the stem.
        {'1', '1', "\xD4\xD1\xC8" "0003", 1, "\xD4\xD1\xC8"},
        {'1', '1', "0009", 0, "0009"},
        {'2', '1', "0002", 0, "0002"},
    };
    for (const Case& k : cases) {
        chain.Clear();
        const int w = chain.Word("w", k.cls, k.sub, enginetest::kNoun, k.text);
        char d[engine::kWorkBlockSize] = {};
        EXPECT_EQ(engine::DeriveFromRoot(*c(), w, d, sizeof d, 0), k.built) << k.text;
        // Read by formLength rather than up to a terminator, so the text and its recorded length
        // are checked together.
        EXPECT_EQ(std::string(c()->words[w].currentText, c()->words[w].formLength), k.form) << k.cls << k.sub << k.text;
    }
    c()->mitTable = nullptr;
    c()->mitSize = 0;
}

// Writes over the stack below the caller, where a function it called kept
// its locals.
__attribute__((noinline)) void OverwriteStackBelow() {
    // Volatile keeps the compiler from removing stores that nobody reads. The function must not be
    // inlined either: its array would then sit in the caller's frame and miss the stack the writer
    // had used.
    volatile char filler[16 * engine::kWorkBlockSize];
    for (std::size_t i = 0; i < sizeof filler; ++i) filler[i] = 'x';
}

TEST_F(Generation, DerivedFormsOutliveTheWriterThatBuiltThem) {
    // A verb retagged as a verbal noun: BuildWordForm derives its form, and the
    // word must still read that form once the writer has returned (the next
    // verb's person and the case after it are chosen from it).
    std::vector<char> mit(3 * engine::data::kMitRecordSize, '\0');
    const char fields[] = "00\0N\0D\0J";
    std::memcpy(mit.data() + engine::data::kMitRecordSize, fields, sizeof fields);
    c()->mitTable = mit.data();
    c()->mitSize = int32_t(mit.size());
    // Repeated with a cleared chain, so that a form derived after earlier ones is held to the same
    // rule.
    for (int i = 0; i < 3; ++i) {
        chain.Clear();
        const int w = chain.Word("w", '1', '1', enginetest::kNoun, "\xD4\xD1\xC8" "0002");
        c()->words[w].flags3 |= engine::WF3_RETAGGED;
        char d[engine::kWorkBlockSize] = {};
        engine::BuildWordForm(*c(), w, d, sizeof d, 0);
        // Comes between building and reading. If currentText pointed into the writer's own frame,
        // the comparison below would find 'x' bytes instead of "N".
        OverwriteStackBelow();
        const engine::WordRecord& r = c()->words[w];
        // Has to stop the test here, because building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(r.currentText, nullptr);
        EXPECT_EQ(std::string(r.currentText, r.formLength), "N") << i;
    }
    c()->mitTable = nullptr;
    c()->mitSize = 0;
}

TEST_F(Generation, InsertModifierRunPlacesTheNextNounsAfterTheFirstWord) {
    const std::string war = "\xCD\xD1\xC8", world = "\xDA\xC7\xE1\xE3";
    const int next = Noun(kBoy);
    const int noun = Noun(war + " " + world, "2300000000000");
    Order({noun, next});
    const engine::OutText out = engine::OutText::Sentence(*c());
    // Taken before the noun is written, so it marks where the noun begins. InsertModifierRun needs
    // that start to find the end of the first word and open the gap there.
    char* written = out.End(c()->outCursor);
    ASSERT_NE(engine::WriteWordText(*c(), out, c()->outCursor, noun), nullptr);
    // The answer is the last record placed, here next, from which a caller can go on without
    // writing it twice. Getting the word's own record back means nothing was inserted.
    EXPECT_EQ(engine::InsertModifierRun(*c(), out, written, noun), next);
    EXPECT_EQ(Text(), war + " " + kBoy + " " + kArticle + world);
    // An adjective takes nothing.
    const int adjective = chain.Word("j", '3', '1', "2300000000000", war + " " + world);
    EXPECT_EQ(engine::InsertModifierRun(*c(), out, written, adjective), adjective);
}

}  // namespace

namespace {

TEST(GenerationData, InflectionRecordOfTheCompiledDictionary) {
    enginetest::CompiledChain h("generation");
    h.Sentence({"which"});
    const uint8_t* record = engine::GrammarRecordOf(h.c->words[1].code, *h.c);
    ASSERT_NE(record, nullptr);
    // The same record answers with the feminine form for '2' and the masculine for '1', so the
    // compiled dictionary agrees with the key order used in the hand-made record.
    h.c->agreement[engine::kAgreeGender] = '2';
    EXPECT_STREQ(engine::SelectAgreementEntry(*h.c, record, 'D'), "\xC7\xE1\xCA\xED");
    h.c->agreement[engine::kAgreeGender] = '1';
    EXPECT_STREQ(engine::SelectAgreementEntry(*h.c, record, 'D'), "\xC7\xE1\xD0\xED");
    // A verb's conjugation table is padded to every slot a conjugation can address.
    h.Sentence({"reads"});
    const uint8_t* table = engine::GrammarRecordOf(h.c->words[1].code, *h.c);
    ASSERT_NE(table, nullptr);
    // The literal is split because the digits after \xED would otherwise be read as part of the
    // hex escape.
    EXPECT_STREQ(reinterpret_cast<const char*>(table + 228), "\xED" "123");
    // Checks that a whole verb record fits between the table and the end of the image, so even its
    // last slot can be read.
    EXPECT_GE(engine::ImageRoomFrom(*h.c, table), engine::data::kVerbRecordSize);
}

}  // namespace
