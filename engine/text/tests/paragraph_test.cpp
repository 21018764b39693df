// The paragraph driver with a stand-in sentence translator: sentence cuts,
// web addresses, punctuation, the room test, the special flags, and the
// whole-word replacement shared with normalisation.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"
#include "text/paragraph.h"
#include "text/replace_words.h"
#include "text/sentence_output.h"
#include "text/sentence_split.h"

using enginetest::DataFolder;
using namespace engine;

namespace {

struct Call {
    std::string text;
    int mode;
    int sentenceStart;
};
std::vector<Call> calls;
int failOnCall = -1;  // the call (from 0) that returns nothing

// Stands in for the tokeniser: the sentence without its sentence-end marks,
// and a blank, appended at outCursor within the output bound.
char* Echo(EngineContext& c, char* text, int mode, const char*, int, int*, int) {
    calls.push_back({text, mode, c.sentenceStart});
    c.sentenceStart = 0;  // as transfer does for a sentence that does not open with a verb
    if (static_cast<int>(calls.size()) - 1 == failOnCall) return nullptr;
    std::string arabic;
    for (const char* p = text; *p; ++p)
        if (!std::strchr(".!?:;", *p)) arabic += *p;
    arabic += ' ';
    const std::size_t used = std::strlen(c.outCursor);
    if (used + arabic.size() + 20 > static_cast<std::size_t>(c.outCapacity)) return nullptr;
    std::memcpy(c.outCursor + used, arabic.c_str(), arabic.size() + 1);
    return c.outCursor;
}

// Keeps a gap's Arabic in the caller's buffer, as a gap entry does, on a record
// past the chain's end, then echoes the sentence.
char* KeepGapInCallerBuffer(EngineContext& c, char* text, int mode, const char* code, int kind, int* left, int gap) {
    if (c.scratchCursor != nullptr) {
        std::memcpy(c.scratchCursor, "\xE5", 2);
        c.words[kChainRecordLimit - 1].gapText = c.scratchCursor;
    }
    return Echo(c, text, mode, code, kind, left, gap);
}

class Paragraph : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        failOnCall = -1;
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }

    // Runs the driver on a copy of `text`; the output in out.
    int Run(const std::string& text, int32_t capacity = 30720, int32_t flags = 0) {
        paragraph.assign(text.begin(), text.end());
        paragraph.push_back('\0');
        calls.clear();
        buffer.assign(static_cast<std::size_t>(capacity) + 16, 'z');
        buffer.back() = '\0';
        char* p = buffer.data();
        count = 777;
        const int result = TranslateParagraph(handle, paragraph.data(), &p, capacity, &count, flags, "0", Echo);
        out = buffer.data();
        if (out.size() > static_cast<std::size_t>(capacity)) out = "(overrun)";
        return result;
    }
    std::vector<std::string> Sentences() const {
        std::vector<std::string> texts;
        for (const auto& call : calls) texts.push_back(call.text);
        return texts;
    }

    DataFolder folder{"basic"};
    TD_HANDLE handle = 0;
    std::vector<char> paragraph;
    std::vector<char> buffer;
    std::string out;
    uint16_t count = 0;
};

TEST_F(Paragraph, SentenceCuts) {
    const struct {
        const char* text;
        std::vector<std::string> sentences;
    } cases[] = {
        // The blank that the abbreviation pass appends to the paragraph ends its last piece.
        {"It cost 3.5 dollars. Yes.", {"It cost 3.5 dollars.", " Yes.", " "}},
        {"Ask J. Smith now. Go.", {"Ask J. Smith now.", " Go.", " "}},
        {"Meet at 10:30 today.", {"Meet at 10:30 today.", " "}},
        {"one.two", {"one.", "two "}},
        {"Is it? Yes! No; maybe: so.", {"Is it?", " Yes!", " No;", " maybe:", " so.", " "}},
        {"First. Second ^^ end", {"First. Second ^^ end "}},
        {"no end mark", {"no end mark "}},
        {"[a] {b}.", {"]a[ }b{.", " "}},
    };
    for (const auto& c : cases) {
        calls.clear();
        EXPECT_EQ(Run(c.text), TD_OK) << c.text;
        EXPECT_EQ(Sentences(), c.sentences) << c.text;
        EXPECT_EQ(count, std::strlen(c.text)) << c.text;
    }
}

TEST_F(Paragraph, PunctuationAndSentenceFlags) {
    EXPECT_EQ(Run("Is it?"), TD_OK);
    EXPECT_EQ(out, "Is it\xBF   ");
    EXPECT_EQ(Run("Stop! Is it? Go; x: y. z"), TD_OK);
    // The stand-in keeps the blank that follows each sentence end.
    EXPECT_EQ(out, "Stop!  Is it\xBF  Go\xBA  x:  y.  z  ");
    ASSERT_EQ(calls.size(), 6u);
    const int expected[] = {SF_SENTENCE | SF_EXCLAMATION | SF_AFTER_STOP,  // the paragraph's first sentence
                            SF_SENTENCE | SF_AFTER_STOP,                   // after '!'
                            SF_SENTENCE | SF_AFTER_STOP,                   // after '?'
                            SF_SENTENCE,                                   // after ';'
                            SF_SENTENCE | SF_FULL_STOP,                    // after ':', ended by '.'
                            SF_SENTENCE | SF_AFTER_STOP};                  // the remainder, after '.'
    for (int i = 0; i < 6; ++i) EXPECT_EQ(calls[i].mode, expected[i]) << i;
    // Each sentence after '.', '!' or '?' may open with an imperative again.
    const int start[] = {1, 1, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(calls[i].sentenceStart, start[i]) << i;
    // A closing quote after the full stop stays with its sentence.
    EXPECT_EQ(Run("He said \"Go.\" Then"), TD_OK);
    EXPECT_EQ(out, "He said \"Go.\"   Then  ");
    EXPECT_EQ(Sentences().back(), "  Then ");
}

TEST_F(Paragraph, ArabicPunctuationTable) {
    EXPECT_EQ(ArabicPunctuation("abc", ','), '\xA1');
    EXPECT_EQ(ArabicPunctuation("abc", '?'), '\xBF');
    EXPECT_EQ(ArabicPunctuation("abc", ';'), '\xBA');
    EXPECT_EQ(ArabicPunctuation("x&#1575", ';'), ';');  // a numeric character reference keeps its ';'
    EXPECT_EQ(ArabicPunctuation("&#", ';'), ';');
    EXPECT_EQ(ArabicPunctuation("#1575", ';'), '\xBA');
    EXPECT_EQ(ArabicPunctuation("abc", '.'), '.');
    char blanks[] = "   ";
    EXPECT_STREQ(TrimBlanks(blanks), "");
    EXPECT_STREQ(blanks, "");
    char text[] = "  ab c  ";
    EXPECT_STREQ(TrimBlanks(text), "ab c");
    EXPECT_STREQ(text, "  ab c");
}

TEST_F(Paragraph, WebAddressesPassUntranslated) {
    EXPECT_EQ(Run("Visit www.example.com today."), TD_OK);
    EXPECT_EQ(Sentences(), (std::vector<std::string>{"Visit ", " today.", " "}));
    EXPECT_EQ(out, "Visit  www.example.com  today.   ");
    calls.clear();
    EXPECT_EQ(Run("See http://x.org/a."), TD_OK);
    EXPECT_EQ(Sentences(), (std::vector<std::string>{"See ", " "}));
    EXPECT_EQ(out, "See  http://x.org/a.   ");
}

TEST_F(Paragraph, ScanWebAddressCases) {
    const struct {
        const char* text;
        int at;     // the candidate
        int start;  // the sentence start
        int result;
        int movedTo;  // -1: the position stays
    } cases[] = {
        {"www.a.b c", 3, 0, 7, -1},        {"go www.a.b", 6, 0, 0, 2},     {"go to.com now", 5, 0, 0, 2},
        {"a.netx", 1, 0, 0, -1},           {"mail.de", 4, 0, 7, -1},       {"mail.xx", 4, 0, 0, -1},
        {"mail.dex", 4, 0, 0, -1},         {"a..com", 1, 0, 0, -1},        {"HTTP:x", 4, 0, 6, -1},
        {"x. WWW.A.B", 6, 3, 7, -1},
    };
    for (const auto& c : cases) {
        const char* position = c.text + c.at;
        EXPECT_EQ(ScanWebAddress(&position, c.text + c.start), c.result) << c.text;
        EXPECT_EQ(position - c.text, c.movedTo < 0 ? c.at : c.movedTo) << c.text;
    }
}

TEST_F(Paragraph, HitTableOnTranslatedSentences) {
    // The test dictionary's hit.tbl turns " ," into the Arabic comma.
    EXPECT_EQ(Run("( , )."), TD_OK);
    EXPECT_EQ(out, "(\xA1 ).   ");
}

TEST_F(Paragraph, RoomTest) {
    // Room for four sentences of 3 bytes and the margin, not for a fifth.
    EXPECT_EQ(Run("A.B.C.D.E.F.", 22), TD_ERR_BUFFER);
    EXPECT_EQ(out, "A. B. C. D. ");
    EXPECT_EQ(count, 8);
    // A sentence the translator cannot produce: the sentences before it stay.
    failOnCall = 1;
    EXPECT_EQ(Run("One. Two. Three."), TD_ERR_BUFFER);
    EXPECT_EQ(out, "One. ");
    EXPECT_EQ(count, 4);
    // A failing remainder: what it produced never overruns the caller's buffer.
    failOnCall = 1;
    EXPECT_EQ(Run("One. rest", 30), TD_ERR_BUFFER);
    EXPECT_EQ(out, "One. ");
    EXPECT_EQ(count, 4);
}

// A remainder too long for one sentence goes to the translator in pieces, all
// of it, none longer than the limit and none but the last shorter than half of
// it: each ends after the last comma that a blank follows in the second half
// of the limit, else at the last blank there, else at the limit itself.
TEST_F(Paragraph, ALongRemainderIsTranslatedInPieces) {
    std::string clauses, words;
    while (clauses.size() < 40000) clauses += "one two three four, ";
    while (words.size() < 40000) words += "word ";
    const struct {
        std::string remainder;
        char lastMark;  // how each piece but the last ends
    } cases[] = {
        {clauses, ','},
        {words, 'd'},
        {std::string(31000, 'a'), 'a'},
        // A comma only early in the stretch does not make a short piece.
        {"one, " + words, 'd'},
    };
    const std::size_t limit = static_cast<std::size_t>(kLongestRemainder);
    for (const auto& c : cases) {
        EXPECT_EQ(Run("Go. " + c.remainder, 100000), TD_OK);
        ASSERT_GE(calls.size(), 3u) << c.remainder.substr(0, 40);
        std::string joined;
        for (std::size_t k = 1; k < calls.size(); ++k) {
            const std::string& piece = calls[k].text;
            EXPECT_LE(piece.size(), limit);
            if (k + 1 < calls.size()) {
                EXPECT_GT(piece.size(), limit / 2);
                EXPECT_EQ(piece.back(), c.lastMark) << k;
            }
            joined += piece;
        }
        // The paragraph's blank after "Go." starts the remainder; the blank the
        // abbreviation pass puts after the paragraph ends it.
        EXPECT_EQ(joined, " " + c.remainder + " ");
    }
    // Too little room for the pieces: the buffer failure, counted to the piece that did not fit.
    EXPECT_EQ(Run("Go. " + std::string(16000, 'a'), 10000), TD_ERR_BUFFER);
    EXPECT_EQ(count, 3);
}

// So does a sentence too long for one: the pieces before its last are cut as
// a remainder's are, and the last keeps the sentence's end.
TEST_F(Paragraph, ALongSentenceIsTranslatedInPiecesToo) {
    std::string clauses;
    while (clauses.size() < 40000) clauses += "one two three four, ";
    const std::string text = "Go. " + clauses + "the end. Next.";
    EXPECT_EQ(Run(text, 100000), TD_OK);
    EXPECT_EQ(count, text.size());
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls.front().text, "Go.");
    EXPECT_EQ(calls[calls.size() - 2].text, " Next.");
    const std::size_t limit = static_cast<std::size_t>(kLongestRemainder);
    std::string joined;
    for (std::size_t k = 1; k + 2 < calls.size(); ++k) {
        const std::string& piece = calls[k].text;
        EXPECT_LE(piece.size(), limit);
        if (k + 3 < calls.size()) {
            EXPECT_EQ(piece.back(), ',') << k;
        }
        joined += piece;
    }
    EXPECT_EQ(joined, " " + clauses + "the end.");
    EXPECT_NE(out.find("the end. "), std::string::npos) << "the sentence keeps its full stop";
}

TEST_F(Paragraph, SpecialFlags) {
    // 8: nothing at all.
    EXPECT_EQ(Run("Hello.", 100, TD_PARA_NOP), TD_OK);
    EXPECT_EQ(count, 777);
    EXPECT_EQ(buffer[0], 'z');
    EXPECT_TRUE(calls.empty());
    // 1000: the information text, cut to the capacity.
    EXPECT_EQ(Run("Hello.", 200, TD_PARA_INFO), TD_OK);
    EXPECT_EQ(out, "Vamber test dictionary\r\n\xDE\xC7\xE3\xE6\xD3 \xC7\xE1\xC7\xCE\xCA\xC8\xC7\xD1");
    EXPECT_EQ(Run("Hello.", 7, TD_PARA_INFO), TD_OK);
    EXPECT_EQ(out, "Vamber");
    EXPECT_TRUE(calls.empty());
}

TEST(ParagraphApi, WithoutDictionaryOrHandle) {
    TD_HANDLE handle = 0;
    ASSERT_EQ(TD_Init(&handle), TD_OK);
    char text[] = "Hello.";
    char buffer[100] = "x";
    char* out = buffer;
    uint16_t count = 5;
    EXPECT_EQ(TD_Para(handle, text, &out, sizeof buffer, &count, 0, "0"), TD_ERR_NO_DICTIONARY);
    EXPECT_EQ(count, 0);
    count = 5;
    EXPECT_EQ(TD_Para(handle, text, &out, sizeof buffer, &count, TD_PARA_INFO, "0"), TD_ERR_NO_DICTIONARY);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(TD_Para(handle, text, &out, sizeof buffer, &count, TD_PARA_NOP, "0"), TD_OK);
    TD_DeInit(handle);
    EXPECT_EQ(TD_Para(handle, text, &out, sizeof buffer, &count, 0, "0"), TD_ERR_HANDLE);
    EXPECT_EQ(count, 0);
}

TEST(ReplaceWholeWords, Cases) {
    const struct {
        const char* text;
        const char* search;
        const char* replacement;
        int evenWhenShorter;
        int caseSensitive;
        const char* expected;
    } cases[] = {
        {"Mr. Smith", "Mr.", nullptr, 0, 1, "Mr  Smith"},
        {"mr. Smith", "Mr.", nullptr, 0, 1, "mr. Smith"},
        {"at 5 p.m. today", "p.m.", " pm", 0, 0, "at 5  pm  today"},
        {"the U.S.A is", "U.S.A", " united states", 1, 0, "the  united states is"},
        {"the U.S. way", "U.S.", "US", 1, 1, "the US way"},
        // At the end of the text the abbreviation's period also ends the sentence.
        {"lives in the U.S.", "U.S.", "US", 1, 1, "lives in the US."},
        {"lives in the U.S.\" ", "U.S.", "US", 1, 1, "lives in the US.\" "},
        {"at 5 p.m.", "p.m.", " pm", 0, 0, "at 5  pm."},
        {"met Mr.", "Mr.", nullptr, 0, 1, "met Mr."},
        {"US and us and Us", "us", "X", 1, 0, "X and us and Us"},
        {"bus us", "us", "X", 1, 0, "bus us"},
        {"a can't b", "can't", "cannot", 1, 0, "a cannot b"},
        {"&#1575; x", "&#1575;", "yy", 1, 0, "&#1575; x"},
        {"in the house", "in", "\xC8", 1, 0, "\xC8the house"},
        // Either case of the first letter, after near misses that begin alike.
        {"print IN the", "in", "\xC8", 1, 0, "print \xC8the"},
        {"p.x and P.M. now", "p.m.", " pm", 0, 0, "p.x and  pm  now"},
        {"mr. MR. Mr. Smith", "Mr.", nullptr, 0, 1, "mr. MR. Mr  Smith"},
        {"word word", "word", "word word", 1, 0, "word word word word"},
        {"x y", "", "z", 1, 0, "x y"},
    };
    for (const auto& c : cases) {
        char text[200];
        std::strcpy(text, c.text);
        ReplaceWholeWords(text, sizeof text, c.search, c.replacement, c.evenWhenShorter, c.caseSensitive);
        EXPECT_STREQ(text, c.expected) << c.text << " / " << c.search;
    }
    // A replacement that does not fit its buffer is left out.
    char small[12] = "a bb c";
    ReplaceWholeWords(small, sizeof small, "bb", "bbbbbbbb", 1, 0);
    EXPECT_STREQ(small, "a bb c");
}

TEST_F(Paragraph, FuzzedInputAlwaysGivesADefinedCode) {
    std::mt19937 random(12345);
    std::vector<std::string> texts = {std::string(20000, '.'), std::string(20000, 'a'),
                                      std::string(5000, '?') + std::string(5000, ' '), "..!?:;^^^%[]{}\"'"};
    for (int i = 0; i < 40; ++i) {
        std::string text(random() % 3000 + 1, ' ');
        for (auto& ch : text) ch = static_cast<char>(random() % 255 + 1);
        texts.push_back(text);
    }
    std::string mixed;
    while (mixed.size() < 20000) mixed += "Dr. www.x.com 3.5 a.b. \"Q.\" e.g. ? ! ; : http ";
    texts.push_back(mixed);
    for (const auto& text : texts) {
        for (int32_t capacity : {30720, 64}) {
            const int result = Run(text, capacity);
            EXPECT_TRUE(result == TD_OK || result == TD_ERR_BUFFER) << result;
            EXPECT_NE(out, "(overrun)");
        }
        // And through the export, whatever sentence translator it has.
        paragraph.assign(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> output(30720, 'z');
        char* p = output.data();
        const int result = TD_Para(handle, paragraph.data(), &p, 30720, &count, TD_PARA_FIRST, "0");
        EXPECT_TRUE(result == TD_OK || result == TD_ERR_BUFFER) << result;
    }
}

}  // namespace

namespace {

TEST_F(Paragraph, FirstParagraphOfARunForgetsWhatWasLearned) {
    auto learn = [this] {
        InstanceLock lock(handle);
        std::strcpy(lock->abbrevKeys[0], "UN");
        std::strcpy(lock->abbrevExpansions[0], "United Nations");
        std::strcpy(lock->nameList[3], "Smith");
        lock->themeCounts[7] = 4;
    };
    auto kept = [this] {
        InstanceLock lock(handle);
        return lock->abbrevKeys[0][0] != 0 && lock->abbrevExpansions[0][0] != 0 && lock->nameList[3][0] != 0 &&
               lock->themeCounts[7] == 4;
    };
    learn();
    EXPECT_EQ(Run("Go."), TD_OK);
    EXPECT_TRUE(kept());
    EXPECT_EQ(Run("Go.", 30720, TD_PARA_FIRST), TD_OK);
    InstanceLock lock(handle);
    EXPECT_EQ(lock->abbrevKeys[0][0], 0);
    EXPECT_EQ(lock->abbrevExpansions[0][0], 0);
    EXPECT_EQ(lock->nameList[3][0], 0);
    EXPECT_EQ(lock->themeCounts[7], 0);
}

}  // namespace

// The caller's buffer goes with the call that wrote into it: no record keeps a
// gap text there, and no cursor points into it, for a later call to read.
TEST_F(Paragraph, NothingPointsIntoTheCallersBufferAfterTheCall) {
    std::vector<char> text = {'G', 'o', ' ', 'h', 'o', 'm', 'e', '.', '\0'};
    std::vector<char> output(512, 'z');
    output.back() = '\0';
    char* p = output.data();
    uint16_t used = 0;
    ASSERT_EQ(TranslateParagraph(handle, text.data(), &p, 500, &used, 0, "0", KeepGapInCallerBuffer), TD_OK);
    InstanceLock lock(handle);
    ASSERT_TRUE(lock);
    const EngineContext& c = *lock.get();
    const char* begin = output.data();
    const char* end = begin + output.size();
    EXPECT_TRUE(c.scratchCursor == nullptr || c.scratchCursor < begin || c.scratchCursor >= end);
    for (const WordRecord& w : c.words)
        EXPECT_TRUE(w.gapText == nullptr || w.gapText < begin || w.gapText >= end);
}
