/*
 * Runs the tokeniser's small classification functions against tables of short inputs with
 * hand-written expected results. Functions that need an engine context get a hand-built chain of
 * word records, on which a case sets up records, makes the call and reads back the links, flags or
 * context fields it left. Functions that judge bare text are called directly with no fixture. The
 * dictionary checks add a small set of entries whose class, sub-class and count characters decide
 * the outcome. Several functions write into the text they are given, so those cases work on a
 * writable copy.
 */
#include "tokenise/token_class.h"

#include <gtest/gtest.h>

#include <string>

#include "tokenise/tests/hand_chain.h"
#include "common/word_record.h"

namespace engine {
namespace {

using enginetest::HandChain;

// Members are initialised in the order they are declared, so h has to stay above c: the reference
// is bound to the context that h already holds.
class TokenClassTest : public ::testing::Test {
  protected:
    HandChain h;
    EngineContext& c = *h.c;
};

TEST_F(TokenClassTest, SymbolAndNumberTokens) {
    struct Case {
        const char* text;
        // Bytes offered to the call; the length field below is how many of them the token took.
        // For "$123, next" 5 are offered and 4 taken, which leaves the comma for another call.
        int span;
        int escaped;
        int verbatim;
        int length;
        uint32_t flags;
        uint32_t flags2;
        uint32_t flags3;
        // The buffer after the call, because brackets are mirrored in place. Plain "[cat]" yields
        // a one-byte token and changes just its first byte, while the escaped one is a single
        // five-byte token and has both brackets turned.
        const char* textAfter;
    };
    // Escaped, verbatim text gets WF3_VERBATIM in place of the number or symbol flag, as "2024"
    // shows. The literal "\xA3" "5" is written in two pieces because a hex escape takes in as many
    // hex digits as follow it, so the 5 would otherwise become part of the escape.
    const Case cases[] = {
        {"$123, next", 5, 0, 0, 4, WF_NUMBER, 0, 0, "$123, next"},
        {", next", 6, 0, 0, 1, 0, WF2_SYMBOL, 0, ", next"},
        {"a,b", 3, 0, 0, 3, 0, WF2_SYMBOL, 0, "a,b"},
        {"ab,", 3, 0, 0, 2, 0, WF2_SYMBOL, 0, "ab,"},
        {"&#1575;x", 7, 0, 0, 6, 0, WF2_SYMBOL, 0, "&#1575;x"},
        {"[cat]", 5, 0, 0, 1, 0, WF2_SYMBOL, 0, "]cat]"},
        {"[cat]", 5, 1, 1, 5, 0, 0, WF3_VERBATIM, "]cat["},
        {"12-3", 4, 0, 0, 2, WF_NUMBER | WF_HYPHEN_FIRST, 0, 0, "12-3"},
        {"+=", 2, 0, 0, 1, 0, WF2_SYMBOL, 0, "+="},
        {"\x93quoted", 7, 0, 0, 1, 0, WF2_SYMBOL, 0, "\x93quoted"},
        {"\xA3" "5", 2, 0, 0, 2, WF_NUMBER, 0, 0, "\xA3" "5"},
        {"2024", 4, 1, 1, 4, 0, 0, WF3_VERBATIM, "2024"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.text);
        // A writable copy, since a bracket is changed in the buffer and a string literal must not
        // be written to.
        std::string text = t.text;
        // Goes in as the span on offer and comes back as the token's length, so it has to be set
        // again for each case.
        int length = t.span;
        h.Clear();
        // The result is the index of the end record, which is where the next token goes: writing
        // record 3 returns 4.
        EXPECT_EQ(MakeSymbolToken(c, text.data(), &length, 3, t.escaped, t.verbatim), 4);
        EXPECT_EQ(length, t.length);
        const WordRecord& w = c.words[3];
        // Compares addresses, not characters: the record points into the caller's buffer, so that
        // buffer has to outlive the chain.
        EXPECT_EQ(w.sourceText, text.data());
        EXPECT_EQ(w.formLength, t.length);
        EXPECT_EQ(w.code, c.defaultCode);
        EXPECT_EQ(w.features, c.defaultFeatures);
        EXPECT_EQ(w.flags, t.flags);
        EXPECT_EQ(w.flags2, t.flags2);
        EXPECT_EQ(w.flags3, t.flags3);
        EXPECT_EQ(text, t.textAfter);
        // The new word and the end record are linked both ways, and a next of -1 is what marks the
        // end record for code that walks the chain.
        EXPECT_EQ(w.next, 4);
        EXPECT_EQ(c.words[4].prev, 3);
        EXPECT_EQ(c.words[4].next, -1);
    }
}

// Shows how a caller goes through a span. The first call takes 4 of the 5 bytes and returns record
// 2; the second starts 4 bytes further on with the 1 byte left, writes the comma to record 2 and
// returns 3.
TEST_F(TokenClassTest, ANumberAndItsCommaBecomeTwoTokens) {
    std::string text = "$123,";
    int length = 5;
    const int next = MakeSymbolToken(c, text.data(), &length, 1, 0, 0);
    ASSERT_EQ(length, 4);
    int rest = 1;
    EXPECT_EQ(MakeSymbolToken(c, text.data() + length, &rest, next, 0, 0), 3);
    EXPECT_EQ(c.words[2].sourceText[0], ',');
    // The comma must not inherit the number flag of the token before it; a symbol is marked in
    // flags2 instead.
    EXPECT_EQ(c.words[2].flags, 0u);
    EXPECT_EQ(c.words[1].flags, WF_NUMBER);
}

// Index 400 is refused and returned unchanged, so a caller can tell by an unmoved index that
// nothing was written. Index 399 is the last to be accepted, because its end record takes 400.
TEST_F(TokenClassTest, NoTokenIsWrittenAtOrPastTheChainLimit) {
    std::string text = "+";
    int length = 1;
    // A recognisable value, so that a write to the refused record would show.
    c.words[400].next = 9;
    EXPECT_EQ(MakeSymbolToken(c, text.data(), &length, 400, 0, 0), 400);
    EXPECT_EQ(c.words[400].next, 9);
    EXPECT_EQ(c.words[400].sourceText, nullptr);
    // An index far beyond the limit is refused as well, so the test has to cover more than
    // equality with 400.
    EXPECT_EQ(MakeSymbolToken(c, text.data(), &length, 100000, 0, 0), 100000);
    EXPECT_EQ(MakeSymbolToken(c, text.data(), &length, 399, 0, 0), 400);  // the last word's end record
}

TEST_F(TokenClassTest, TheEndRecordAfterATokenHoldsNothingOfAnEarlierParagraph) {
    // What an earlier paragraph left in the record: a gap's Arabic that lay in
    // that call's output buffer, which the caller may have freed since.
    static const char stale[] = "old gap";
    // Record 2 becomes the end record once a token is written to record 1. The fields set here
    // hold values other than those expected later, so the checks pass only if the call resets
    // them.
    WordRecord& next = c.words[2];
    next.gapText = stale;
    next.gapFlag = 1;
    next.sourceText = stale;
    next.alternativesHead = 7;
    std::string text = "+";
    int length = 1;
    EXPECT_EQ(MakeSymbolToken(c, text.data(), &length, 1, 0, 0), 2);
    EXPECT_EQ(next.gapText, nullptr);
    EXPECT_EQ(next.gapFlag, 0);
    EXPECT_EQ(next.sourceText, nullptr);
    EXPECT_EQ(next.alternativesHead, 0);
    EXPECT_EQ(next.code, c.defaultCode);
    EXPECT_EQ(next.prev, 1);
    EXPECT_EQ(next.next, -1);
}

// 255 is the largest number one unsigned byte can hold. The cut is reported through length too, so
// a caller that steps on by it still has the other 45 of the 300 digits to come.
TEST_F(TokenClassTest, LongSpansAreCutToOneByteOfLength) {
    std::string digits(300, '7');
    int length = 300;
    MakeSymbolToken(c, digits.data(), &length, 1, 0, 0);
    EXPECT_EQ(length, 255);
    EXPECT_EQ(c.words[1].formLength, 255);
}

// The closing mark is overwritten with two blanks and the opening one stays in the buffer, before
// the returned start. Between "^%" marks the letters become capitals, while "^^john^^" gets a
// capital on its first letter alone.
TEST_F(TokenClassTest, EscapeMarks) {
    struct Case {
        const char* text;
        int start;  // offset of the escaped text; -1 when nothing is escaped
        int end;
        // Where reading goes on. A closing mark is two bytes, so "^%abc d^%" ends at 7 and goes on
        // at 9. "^^ab12c def" has no closing mark: it ends at the blank, and end and scan are both
        // 7. An unclosed "^%" escapes nothing.
        int scan;
        const char* textAfter;
    };
    const Case cases[] = {
        {"^%abc d^% rest", 2, 7, 9, "^%ABC D   rest"},
        {"^%abc", -1, 0, 0, "^%abc"},
        {"^^john^^ x", 2, 6, 8, "^^John   x"},
        {"^^JOHN^^", 2, 6, 8, "^^JoHN  "},
        {"^^ab12c def", 2, 7, 7, "^^AB12C def"},
        {"^x", -1, 0, 0, "^x"},
        {"plain", -1, 0, 0, "plain"},
        {"^%\xE1\xC7 x^%", 2, 6, 8, "^%\xE1\xC7 X  "},  // Arabic letters have no case and stay
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.text);
        std::string text = t.text;
        char* scan = nullptr;
        char* end = nullptr;
        int escaped = 0, verbatim = 0;
        char* start = EscapedSegment(c, text.data(), &scan, &end, &escaped, &verbatim);
        EXPECT_EQ(text, t.textAfter);
        // With nothing escaped the start of the text comes back and both flags stay 0. The end and
        // scan pointers are not checked then, so a caller should look at the flags before using
        // them.
        if (t.start < 0) {
            EXPECT_EQ(start, text.data());
            EXPECT_EQ(escaped + verbatim, 0);
            continue;
        }
        EXPECT_EQ(start - text.data(), t.start);
        EXPECT_EQ(end - text.data(), t.end);
        EXPECT_EQ(scan - text.data(), t.scan);
        EXPECT_EQ(escaped, 1);
        EXPECT_EQ(verbatim, 1);
    }
}

TEST(HyphenatedToken, JoiningHyphensOnly) {
    struct Case {
        const char* word;
        int expected;
    };
    // A hyphen with two digits after it up to the end of the word does not count as joining, so
    // "-12" and "1-23" give 0. One digit ("1-2") or a letter after the digits ("1-22a") makes it
    // count. A leading hyphen before a lone letter gives 0, a trailing one gives 1.
    const Case cases[] = {{"well-known", 1}, {"plain", 0}, {"-a", 0}, {"a-", 1},   {"ab-c", 1},
                          {"-12", 0},        {"-1a", 1},   {"1-2", 1}, {"1-23", 0}, {"a-2b", 1}, {"1-22a", 1}};
    for (const Case& t : cases) EXPECT_EQ(IsHyphenatedToken(t.word), t.expected) << t.word;
}

// A field a program fills in ends where its name or conversion does; a mark,
// a blank or a word written against it is no part of it.
TEST(PlaceholderLength, EndsWithItsNameOrConversion) {
    struct Case {
        const char* text;
        int expected;
    };
    // "%APPNAME%." counts the closing percent sign and gives 9, while "%CURRENT/%TOTAL" has none
    // before the slash and stops at 8. A letter run on after the conversion makes it a word, so
    // "%sum" gives 0 where "%s?" gives 2. A bare name needs two capitals: "%AB" is a field, "%A"
    // is not. "$(" needs both a name and its closing bracket, and "100%" gives 0 because the field
    // must begin at the first byte.
    const Case cases[] = {
        {"%s", 2},           {"%s?", 2},         {"%1$s of", 4},     {"%.0f x", 4},
        {"%-8ld,", 5},       {"%d%%", 2},        {"%APPNAME%.", 9},  {"%CURRENT/%TOTAL", 8},
        {"$(ARG1)%", 7},     {"$(DOC)\x94", 6}, {"% this", 0},      {"%sum", 0},
        {"%AB", 3},          {"%A", 0},          {"%q", 0},          {"$()", 0},
        {"$(ARG1", 0},       {"100%", 0},        {"%", 0},           {"$", 0},
        {"%.*s", 4},         {"%*d bytes", 3},
    };
    for (const Case& t : cases) EXPECT_EQ(PlaceholderLength(t.text), t.expected) << t.text;
}

// Addresses, paths, amounts and fields are whole tokens of their kind, without
// the marks after them that end a sentence or a clause or close a bracket
// opened before them; a word holding none of their marks is none.
TEST(WholeTokenLength, EachKindAndWordsThatAreNone) {
    using K = WholeTokenKind;
    struct Case {
        const char* text;
        int expected;
        WholeTokenKind kind;
    };
    const Case cases[] = {
        {"http://example.com/a", 20, K::kWebAddress},  {"HTTPS://x.org.", 13, K::kWebAddress},
        {"ftp://files.net,", 15, K::kWebAddress},      {"www.example.com", 15, K::kWebAddress},
        {"gnu.org/licenses/", 17, K::kWebAddress},     {"example.co.uk)", 13, K::kWebAddress},
        {"someone@example.com", 19, K::kEmail},        {"a.b@mail.example.org;", 20, K::kEmail},
        {"/usr/bin", 8, K::kPath},                     {"\\\\server\\share", 14, K::kPath},
        {"~/notes.txt", 11, K::kPath},                 {"./run.sh", 8, K::kPath},
        {"../up", 5, K::kPath},                        {"C:\\Windows", 10, K::kPath},
        {"docs/readme.txt:", 15, K::kPath},            {"\xA3" "100", 4, K::kAmount},
        {"100\x80", 4, K::kAmount},                    {"\xA5" "5,000.", 6, K::kAmount},
        {"50\xA2", 3, K::kAmount},                     {"%FILE%", 6, K::kPlaceholder},
        {"%COUNT", 6, K::kPlaceholder},                {"$(DOC)", 6, K::kPlaceholder},
        {"(http://a.com/x)", 0, K::kNone},             {"hello", 0, K::kNone},
        {"don't", 0, K::kNone},                        {"e-mail", 0, K::kNone},
        {"and/or", 0, K::kNone},                       {"3.5", 0, K::kNone},
        {"100%", 0, K::kNone},                         {"U.S", 0, K::kNone},
        {"$100", 0, K::kNone},                         {"x", 0, K::kNone},
    };
    for (const Case& t : cases) {
        const std::string text = t.text;
        // Starts as a kind that no row expects, so the rows of length 0 also prove that kNone is
        // written and not merely left alone.
        WholeTokenKind kind = K::kCodeName;
        EXPECT_EQ(WholeTokenLength(text.data(), text.data() + text.size(), &kind), t.expected) << text;
        EXPECT_EQ(kind, t.kind) << text;
    }
}

// A code of capitals and digits joined by hyphens is one token; a word joined
// on, or no digit or no hyphen in it, leaves it to the words' rules.
TEST(CodeNameLength, CapitalsAndDigitsJoinedByHyphens) {
    struct Case {
        const char* text;
        int expected;
    };
    // The code may stop at a mark, as "TIS-620/x" does at 7, but not at a hyphen or a small
    // letter: "ISO-8859-" and "AB-1x" give 0. The digit may stand before the hyphen, as in
    // "KOI8-R". "F-16", with a single capital in front, gives 0.
    const Case cases[] = {
        {"ISO-8859-1)", 10}, {"KOI8-R", 6},  {"TIS-620/x", 7}, {"UTF-8.", 5},    {"ISO-based", 0},
        {"ISO-8859-", 0},    {"ISO 8859", 0}, {"ISO", 0},       {"F-16", 0},      {"NATO-LED", 0},
        {"MP3-Player", 0},   {"Iso-8859", 0}, {"AB-1x", 0},     {"", 0},
    };
    for (const Case& t : cases) EXPECT_EQ(CodeNameLength(t.text), t.expected) << t.text;
}

TEST_F(TokenClassTest, SeveralReadings) {
    // Two adjacent entries: the first of sub-class 'Z', then an '8' entry.
    const char* zEntry = h.Entry("well", "\xC7", "8Z00200");
    const char* entry = h.Entry("well-being", "\xC7", "8000200");
    // The check on a hyphenated word looks at the entry lying just before the given one in memory,
    // so the two must touch. The distance is the headword and its terminator, 2 bytes of
    // translation and 8 of code, each with its terminator: 4 + 1 + 2 + 8 = 15 for "well".
    ASSERT_EQ(entry, zEntry + std::strlen(zEntry) + 1 + 2 + 8);
    struct Case {
        const char* name;
        const char* headword;
        const char* code;
        int combined;
        int hyphen;
        int lookupSource;
        int expected;
    };
    // The fifth character of the code is the number of readings: "1000200" has two and gives 1,
    // "1000100" has one and gives 0. Class and source override it: class A with two gives 0, and
    // so does a user list entry without a combined source. A count of 0 still gives 1 for a verb
    // whose headword has no gap, and for a noun when sources are combined.
    const Case cases[] = {
        {"class 8J", "x", "8J00100", 0, 0, 0, 1},
        {"class 5", "x", "5000300", 0, 0, 0, 0},
        {"hyphen, two readings, entry before of sub-class Z", entry, "8000200", 0, 1, 0, 1},
        {"hyphen, two readings, sub-class Y", "x", "5Y00200", 0, 1, 0, 1},
        {"hyphen, two readings, no Z or Y", zEntry, "8000200", 0, 1, 0, 0},
        {"user list without a combined source", "x", "1000200", 0, 0, 1, 0},
        {"user list with a combined source", "x", "1000200", 1, 0, 1, 1},
        {"class A", "x", "A000200", 0, 0, 0, 0},
        {"two readings", "x", "1000200", 0, 0, 0, 1},
        {"count 0 verb", "go", "2000000", 0, 0, 0, 1},
        {"count 0 verb with a gap", "go * home", "2000000", 0, 0, 0, 0},
        {"count 0 noun, combined", "x", "1000000", 1, 0, 0, 1},
        {"count 0 noun", "x", "1000000", 0, 0, 0, 0},
        {"one reading", "x", "1000100", 1, 0, 0, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // Read from the context and not passed as an argument, so it has to be set before the
        // call.
        c.lookupSource = t.lookupSource;
        EXPECT_EQ(HasSeveralReadings(c, t.headword, t.code, t.combined, t.hyphen), t.expected);
    }
    // Bucket entries after the index: the first one has no entry before it.
    c.lookupSource = 0;
    const std::vector<const char*> placed = h.Headwords({{"well", "\xC7", "8Z00200"}, {"well-being", "\xC7", "8000200"}});
    EXPECT_EQ(HasSeveralReadings(c, placed[1], "8000200", 0, 1), 1);
    EXPECT_EQ(HasSeveralReadings(c, placed[0], "8000200", 0, 1), 0);
}

TEST_F(TokenClassTest, ClauseCutBetweenVerbs) {
    EXPECT_EQ(AllowsClauseCut(c, "2000100", "200011"), 0);  // flag byte '1' has bit 0x1
    // The sixth character of the second code decides between two verbs: '2' is 0x32, with bit 0x1
    // clear, so the cut is allowed.
    EXPECT_EQ(AllowsClauseCut(c, "2000100", "200012"), 1);
    EXPECT_EQ(AllowsClauseCut(c, "1000100", "200011"), 1);
    // This code ends before its flag byte, and a missing flag allows the cut.
    EXPECT_EQ(AllowsClauseCut(c, "2000100", "2000"), 1);
}

TEST_F(TokenClassTest, GapClauseCheck) {
    struct Case {
        const char* name;
        const char* expected;
        std::string classes;  // one class per word, '-' a comma token
        int allWords;
        int rejected;
    };
    // allWords is 1 exactly where the row has no comma token. The same classes can fare
    // differently by code: "121" passes under "10", where a verb counts against the gap if it
    // comes first or follows a leading token. Under "91", "12-" passes but "121-" is rejected for
    // the noun after the verb.
    const Case cases[] = {
        {"no words", "92", "", 1, 0},
        {"a token first, a verb later", "10", "-12", 0, 1},
        {"a token first, nouns later", "10", "-11", 0, 0},
        {"a verb first", "10", "21", 1, 1},
        {"92: a comma", "92", "41-", 0, 1},
        {"92: a preposition", "92", "151", 1, 1},
        {"92: nouns to the end", "92", "11", 1, 1},
        {"92: an adverb first, to the end", "92", "41", 1, 0},
        {"91: verbs and others before a comma", "91", "121-", 0, 1},
        {"91: only a verb before a comma", "91", "12-", 0, 0},
        {"other codes", "10", "121", 1, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        h.Clear();
        for (char cls : t.classes) {
            // A comma gets the default code, the one MakeSymbolToken gives to symbols.
            if (cls == '-') h.Word(",", ",", c.defaultCode);
            else h.Word("w", cls, '0', "2100000000000");
        }
        // 7 is neither of the expected values, so both fields must be written on each call, even
        // when the chain has no words.
        c.gapAllWords = 7;
        c.gapRejected = 7;
        GapClauseCheck(c, t.expected);
        EXPECT_EQ(c.gapAllWords, t.allWords);
        EXPECT_EQ(c.gapRejected, t.rejected);
    }
}

TEST_F(TokenClassTest, AuxiliaryGroupKeepsTheBaseFormVerb) {
    for (const char* source : {"walk", "March"}) {
        SCOPED_TRACE(source);
        h.Clear();
        h.Word("to", '9', '4', "2100000000000");
        const int noun = h.Word(source, '1', '0', "2100000000000");
        const int verb = h.Word(source, '2', '0', "2200410002000");
        // The rule needs both records marked as readings of one word, with the size of the group
        // on each; it is then called with the first of them.
        for (int r : {noun, verb}) {
            c.words[r].flags = WF_READING;
            c.words[r].readingCount = 2;
        }
        AuxiliaryGroupRule(c, noun);
        const bool march = source[0] == 'M';
        // "to" is record 1, so its next link shows which reading survived. For "walk" the noun is
        // unlinked and the verb follows "to" directly; the capital of "March" keeps the noun in
        // place.
        EXPECT_EQ(c.words[1].next, march ? noun : verb);
    }
    // Without the marker before it the group stays.
    h.Clear();
    // Same class as "to" but sub-class '1' instead of '4', which is enough for the noun reading to
    // stay.
    h.Word("will", '9', '1', "2100000000000");
    const int noun = h.Word("walk", '1', '0', "2100000000000");
    const int verb = h.Word("walk", '2', '0', "2200410002000");
    for (int r : {noun, verb}) {
        c.words[r].flags = WF_READING;
        c.words[r].readingCount = 2;
    }
    AuxiliaryGroupRule(c, noun);
    EXPECT_EQ(c.words[1].next, noun);
    EXPECT_NE(NonNullStub(c, 0), 0);
}


// Checks that look words up in the dictionary.
class DictionaryTokenTest : public TokenClassTest {
  protected:
    void SetUp() override {
        // The fourth character of a code is the homograph count, which also covers entries
        // beginning with the same word. It is '3' for both "have" entries and "have got", so these
        // three must stay together and the count must change if one is added or removed.
        h.Headwords({{"have", "\xE1\xCF\xED", "2003100"},
                     {"have", "\xE3\xE1\xDF", "1003100"},
                     {"have got", "\xE1\xCF\xED\xE5", "2003100"},
                     {"in", "\xDD\xED", "5201100"},
                     {"of", "\xE3\xE4", "5401100"},
                     {"ten", "\xDA\xD4\xD1\xC9", "E001100"},
                     {"to", "\xC5\xE1\xEC", "5201100"},
                     {"very", "\xCC\xCF\xC7", "4001100"}});
    }
    // Words of the given classes (a class and a sub-class each), with their FeatureStrings.
    void Words(const std::vector<std::pair<std::string, std::string>>& words) {
        // Restarts the chain, so the first word is record 1 again and a test may call this more
        // than once.
        h.Clear();
        for (const auto& [code, features] : words) h.Word("w", code[0], code[1], features);
    }
};

TEST_F(DictionaryTokenTest, HavePhraseCheck) {
    struct Case {
        const char* headword;
        const char* text;
        // 0 means that the last word of the headword begins a longer entry which the text goes on
        // with, so the shorter match should give way to it.
        int expected;
    };
    const Case cases[] = {
        {"is to have", "is to have got it", 0},   // "have got" is a verb entry of its own
        {"is to have", "is to have a cat", 1},
        {"is to have", "is to have", 1},          // nothing after the word
        {"is to keep", "is to keep got it", 1},   // not a form of "have"
        {"have", "have got it", 1},               // one word
        {"is to has", "is to hasty moves", 1},    // not in the dictionary
        {"is", "", 1},
    };
    for (const Case& t : cases) EXPECT_EQ(HavePhraseCheck(c, t.headword, t.text), t.expected) << t.text;
}

TEST_F(DictionaryTokenTest, PrepositionPhraseCheck) {
    // Features are counted from 0, so the '5' at the end of "21005" is feature 4.
    const std::string phrase = h.Code('1', '0', '1', "21005");  // feature 4 '5'
    const std::string plain = h.Code('1', '0', '1', "21001");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> before;
        const std::string* code;
        const char* text;
        // Bytes of the text the entry covers: 8 for "in front" and 5 for "a lot". What follows is
        // read from that offset on.
        int matched;
        int expected;
    };
    // After an article the result hangs on the next word: "to" is class 5 with sub-class '2' and
    // gives 1, "of" has sub-class '4' and gives 0. After a noun the phrase fails even with "to"
    // following. A comma or a digit after the entry gives 1, a hyphen 0.
    const Case cases[] = {
        {"not a prepositional phrase", {{"10", "21"}}, &plain, "in front of the house", 8, 1},
        {"after a noun", {{"10", "21"}}, &phrase, "in front to the house", 8, 0},
        {"a preposition other than 4 follows", {{"68", "31"}}, &phrase, "in front to the house", 8, 1},
        {"sub-class 4 follows", {{"68", "31"}}, &phrase, "in front of the house", 8, 0},
        {"an unknown word follows", {{"68", "31"}}, &phrase, "in front zzz the house", 8, 0},
        {"the preposition ends the text", {{"68", "31"}}, &phrase, "in front to", 8, 0},
        {"a hyphen follows", {{"68", "31"}}, &phrase, "in front-to the", 8, 0},
        {"a comma follows", {{"68", "31"}}, &phrase, "in front, to the", 8, 1},
        {"a digit follows the blank", {{"68", "31"}}, &phrase, "in front 2 to", 8, 1},
        {"\"a ...\" after a number word and an adjective", {{"E0", "21"}, {"30", "21"}}, &phrase, "a lot in the", 5, 1},
        {"\"a ...\" after an article", {{"68", "31"}}, &phrase, "a lot in the", 5, 0},
        {"\"a ...\" at the start", {}, &phrase, "A lot in the", 5, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Words(t.before);
        const int record = int(t.before.size()) + 1;  // the end record, where the entry would go
        EXPECT_EQ(PrepositionPhraseCheck(c, t.code->c_str(), t.matched, t.text, record), t.expected);
    }
}

TEST_F(DictionaryTokenTest, TimeNumberGapTest) {
    struct Case {
        const char* text;  // "at <gap> o'clock ...": the gap runs from 3 to where "o'clock" begins
        const char* headword;
        int expected;
    };
    // What follows "o'clock" counts as well as the gap: nothing, a digit or a number word is
    // accepted, "sharp" is not. A number in digits passes at 59 and fails at 60, and the headword
    // itself must contain a gap.
    const Case cases[] = {
        {"at ten o'clock sharp", "at * o'clock", 0},
        {"at ten o'clock 5", "at * o'clock", 1},
        {"at ten o'clock ten", "at * o'clock", 1},
        {"at ten o'clock", "at * o'clock", 1},
        {"at 59 o'clock", "at * o'clock", 1},
        {"at 60 o'clock", "at * o'clock", 0},
        {"at 5x o'clock", "at * o'clock", 0},
        {"at six o'clock", "at * o'clock", 0},  // not a number word of the dictionary
        {"at ten o'clock", "at ten o'clock", 0},
        {"at ten ", "at *", 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.text);
        std::string text = t.text;
        // The zero replaces just the "o", and the rest of the sentence stays behind it in the same
        // buffer. The first and fourth rows have the same gap text and differ only past that zero,
        // so the gap must not be passed as a separate copy.
        const size_t rest = text.find("o'clock");
        if (rest != std::string::npos) text[rest] = 0;  // the multi-word stage cuts the gap there
        EXPECT_EQ(TimeNumberGapTest(c, text.data() + 3, t.headword), t.expected);
    }
}

TEST_F(DictionaryTokenTest, VeryGapCheck) {
    const std::string verb = h.Code('2', '0', '1', "2200000000000");
    const std::string oneWord = h.Code('2', '0', '1', "2200000000X00");      // feature 10 'X'
    const std::string oneWordVerb = h.Code('2', '0', '1', "220000000000X");  // 'X' at feature 12
    struct Case {
        const char* name;
        const std::string* expected;
        // Kinds 1 to 3 have their words checked. Kind 4 accepts even the preposition that kind 2
        // turns down.
        int gapKind;
        std::vector<std::pair<std::string, std::string>> words;
        int accepted;
    };
    const Case cases[] = {
        {"a noun", &verb, 1, {{"10", "21"}}, 1},
        {"a preposition", &verb, 2, {{"10", "21"}, {"52", "21"}}, 0},
        {"a preposition of sub-class 4", &verb, 2, {{"10", "21"}, {"54", "21"}}, 1},
        {"an auxiliary", &verb, 3, {{"91", "21"}}, 0},
        {"a plain verb", &verb, 1, {{"20", "22"}}, 0},
        {"an article after a noun", &verb, 1, {{"10", "21"}, {"68", "31"}}, 0},
        {"two words where one is expected", &oneWord, 1, {{"10", "21"}, {"10", "21"}}, 0},
        {"one word where one is expected", &oneWord, 1, {{"10", "21"}}, 1},
        {"feature 12 is not the one-word mark", &oneWordVerb, 1, {{"10", "21"}, {"10", "21"}}, 1},
        {"not a numeric gap kind", &verb, 4, {{"52", "21"}}, 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Words(t.words);
        EXPECT_EQ(VeryGapCheck(c, t.expected->c_str(), t.gapKind, ""), t.accepted);
    }
}

TEST_F(DictionaryTokenTest, VeryGapCheckPutsVeryForALastDegreeAdverb) {
    // The two chains differ in feature 2 of the adverb alone: '2' has its source text replaced by
    // "very", '1' leaves the "w" it was built with. The chain is built again in between because
    // the first call changes record 2.
    Words({{"10", "21"}, {"40", "212"}});
    EXPECT_EQ(VeryGapCheck(c, "8C00100", 1, ""), 1);
    EXPECT_STREQ(c.words[2].sourceText, "very");
    Words({{"10", "21"}, {"40", "211"}});
    VeryGapCheck(c, "8C00100", 1, "");
    EXPECT_STREQ(c.words[2].sourceText, "w");
}

}  // namespace
}  // namespace engine
