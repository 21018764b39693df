#include "analysis/numbers.h"

#include <cstring>

#include "analysis/analyse.h"
#include "analysis/dates.h"
#include "analysis/pass_words.h"
#include "common/lookup_order.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

using namespace passwords;

namespace {

constexpr int kNumberTextLimit = 50;     // longer tokens are not read as numbers
constexpr std::size_t kPhraseReserve = 20;  // room a piece of the sentence text leaves free

bool IsNumberText(const char* text, int length) {
    if (text == nullptr) return false;
    for (int i = 0; i < length; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (IsDigitChar(ch)) continue;
        // A blank, point or comma stands between digits.
        const bool separator = ch == ' ' || ch == '.' || ch == ',';
        if (!separator || i == 0 || i + 1 >= length || !IsDigitChar(static_cast<unsigned char>(text[i + 1])))
            return false;
    }
    return true;
}

// The number word whose reading a digit token takes, by the way its value
// counts a noun: one, two, three to ten (a plural), eleven to ninety-nine (an
// accusative singular), and a hundred or more (a genitive singular) unless
// its last two digits make a number of the first kinds (103 كتب, 125 كتابا).
// Commas group the thousands; a decimal counts as eleven and up.
const char* NumberWordFor(const char* text, int length) {
    if (std::memchr(text, '.', static_cast<std::size_t>(length))) return "twenty";
    int digits = 0, lastTwo = 0;
    for (int i = 0; i < length; ++i) {
        if (!IsDigitChar(static_cast<unsigned char>(text[i]))) continue;
        if (digits > 0 || text[i] != '0') ++digits;
        lastTwo = (lastTwo * 10 + (text[i] - '0')) % 100;
    }
    if (digits > 2) return lastTwo == 0 || lastTwo <= 2 ? "hundred" : lastTwo <= 10 ? "three" : "twenty";
    if (lastTwo == 1) return "one";
    if (lastTwo == 2) return "two";
    return lastTwo <= 10 ? "three" : "twenty";
}

// The characters of the text before its first '*'; the whole text without one.
int LengthBeforeStar(const char* text, int whole) {
    if (text == nullptr) return whole;
    const char* star = std::strchr(text, '*');
    if (star == nullptr) return whole;
    const std::size_t n = static_cast<std::size_t>(star - text);
    return static_cast<int>(n > 255 ? 255 : n);
}

void FormBeforeStar(EngineContext& c, int W) {
    WordRecord& w = c.words[W];
    w.formLength = static_cast<uint8_t>(LengthBeforeStar(w.currentText, w.formLength));
}

// The start of the number phrase before W, or 0 when there is none.
int PhraseStart(const EngineContext& c, int W) {
    int A = 0;
    int r = Prev(c, W);
    for (int steps = 0; IsRealWord(c, r) && Cls(c, r) == 'E' && steps < kWordRecordCount; ++steps) {
        A = r;
        r = Prev(c, r);
    }
    const bool plainWord = Feat(c, W, 4) == '2';
    if (A == 0 && plainWord && IsRealWord(c, Prev(c, W))) A = Prev(c, W);
    if ((A != 0 || !plainWord) && IsRealWord(c, r) && IsPrepositionSub5Or6(c, r)) {
        // "two to three million": the numbers before the preposition belong to the phrase.
        r = Prev(c, r);
        for (int steps = 0; IsRealWord(c, r) && Cls(c, r) == 'E' && steps < kWordRecordCount; ++steps) {
            A = r;
            r = Prev(c, r);
        }
    }
    return A;
}

// The first record above every record the chain and its side chains use, or
// -1 when there is none below the chain limit.
int FreeRecordAbove(const EngineContext& c) {
    int highest = c.sentenceHead;
    int r = c.sentenceHead;
    for (int steps = 0; Valid(r) && steps < kWordRecordCount; ++steps) {
        const WordRecord& w = c.words[r];
        for (int side : {r, w.alternativesHead, w.detachedRun, w.detachedEnd, w.nameLink, w.phraseLink})
            if (Valid(side) && side > highest) highest = side;
        if (w.next == -1) break;
        r = w.next;
    }
    return highest + 1 < kChainRecordLimit ? highest + 1 : -1;
}

bool InsideCallerOutput(const EngineContext& c, const char* p, std::size_t bytes) {
    if (c.callerOutput == nullptr || p == nullptr || c.outCapacity <= 0) return false;
    const char* end = c.callerOutput + c.outCapacity;
    return p >= c.callerOutput && p <= end && bytes <= static_cast<std::size_t>(end - p);
}

// Finds the record whose next is the sub-chain's end record, following the
// links from the phrase head; 0 when the walk does not reach it.
int LastBefore(const EngineContext& c, int head, int end) {
    int r = head;
    for (int steps = 0; Valid(r) && steps < kWordRecordCount; ++steps) {
        if (c.words[r].next == end) return r;
        r = c.words[r].next;
    }
    return 0;
}

void MakeEndRecord(EngineContext& c, int r, int prev) {
    WordRecord& e = c.words[r];
    e = WordRecord{};
    e.prev = prev;
    e.next = -1;
    e.code = c.defaultCode;
    e.features = c.defaultFeatures;
}

// Analyses A .. the word before W as a text of its own and writes its Arabic
// at W's '*'. False (the chain as it was) when the phrase has no room.
bool AnalysePhrase(EngineContext& c, int A, int W, PhraseAnalysis analyse) {
    const int before = Prev(c, A);
    const int last = Prev(c, W);
    const int end = FreeRecordAbove(c);
    if (analyse == nullptr || !Valid(before) || !Valid(last) || end < 0) return false;
    // The sentence text is bounded by outCapacity from workBuffer; the two
    // terminators after it and a piece's reserve must fit there.
    if (c.outCursor == nullptr || c.workBuffer == nullptr || c.outCapacity <= 0 || c.outCursor < c.workBuffer ||
        c.outCursor >= c.workBuffer + c.outCapacity)
        return false;
    const std::size_t room = static_cast<std::size_t>(c.workBuffer + c.outCapacity - c.outCursor);
    const std::size_t used = strnlen(c.outCursor, room);
    if (used + 2 + kPhraseReserve >= room) return false;
    if (!InsideCallerOutput(c, c.scratchCursor, 1)) return false;

    // The phrase ends at an end record of its own, so whatever its analysis
    // writes at or after that record leaves W and the words after it alone.
    const int head = c.sentenceHead;
    char* out = c.outCursor;
    char* scratch = c.scratchCursor;
    const int start = c.sentenceStart;
    MakeEndRecord(c, end, last);
    c.words[last].next = end;
    c.sentenceHead = before;
    out[used + 1] = '\0';
    out[used + 2] = '\0';
    c.outCursor = out + used + 2;
    c.sentenceStart = 0;

    // The phrase is analysed as a text of its own that ends there.
    const char* text = analyse(c, kAnalyseEndOfText);
    const std::size_t length = text ? std::strlen(text) : 0;

    c.outCursor = out;
    c.scratchCursor = scratch;
    c.sentenceStart = start;
    c.sentenceHead = head;
    const std::size_t kept = length > 0 ? length - 1 : 0;  // the blank after the last word goes
    if (text == nullptr || !InsideCallerOutput(c, scratch, kept + 1)) {
        // No room for the text: the words go back before W as they were analysed.
        const int tail = LastBefore(c, before, end);
        if (Valid(tail) && tail != before) {
            c.words[tail].next = W;
            c.words[W].prev = tail;
        } else {
            c.words[before].next = W;
            c.words[W].prev = before;
        }
        return false;
    }
    std::memmove(scratch, text, kept);
    scratch[kept] = '\0';
    WordRecord& w = c.words[W];
    // "twenty million": the number before "million" or "billion" takes its oblique ending (ين for ون).
    if (w.sourceText != nullptr && std::strlen(w.sourceText) == 7 && CompareFolded(w.sourceText + 1, "illion", 6) == 0 &&
        kept >= 2 && static_cast<unsigned char>(scratch[kept - 2]) == 0xE6 &&
        static_cast<unsigned char>(scratch[kept - 1]) == 0xE4)
        scratch[kept - 2] = static_cast<char>(0xED);
    w.gapText = scratch;
    w.gapCode = c.defaultCode;
    c.scratchCursor = scratch + kept + 1;
    c.words[before].next = W;
    w.prev = before;
    return true;
}

// The form of W after its phrase: the one before the first ',' after a phrase
// whose first word is of sub-class '1', else the one after it.
void FormAfterPhrase(EngineContext& c, int A, int W) {
    WordRecord& w = c.words[W];
    if (w.currentText == nullptr) return;
    const char* comma = std::strchr(w.currentText, ',');
    if (comma == nullptr) return;
    if (Sub(c, A) == '1') {
        const std::size_t n = static_cast<std::size_t>(comma - w.currentText);
        w.formLength = static_cast<uint8_t>(n > 255 ? 255 : n);
    } else {
        w.currentText = comma + 1;
        const std::size_t n = std::strlen(w.currentText);
        w.formLength = static_cast<uint8_t>(n > 255 ? 255 : n);
    }
}

// W takes the class-E code of the number word's entry.
void CodeOfNumberWord(EngineContext& c, int W, const char* word) {
    WordRecord& w = c.words[W];
    EntryTexts e;
    // A dictionary without "hundred" counts a hundred and up as "twenty" does.
    if (!LookUpWord(c, word, std::strlen(word), &e) &&
        (std::strcmp(word, "hundred") != 0 || !LookUpWord(c, "twenty", 6, &e)))
        return;
    // The class-E reading is the entry found or one after it; the walk ends
    // with the entries (the sentinel headword, or the end of the image).
    for (;;) {
        if (static_cast<unsigned char>(e.headword[0]) == 0xFF) return;
        if (e.code[0] == 'E') {
            w.code = e.code;
            DecodeFeatureRef(c, w.code, &w.features);
            return;
        }
        EntryTexts next;
        if (!ReadEntry(c, e.next, next)) return;
        e = next;
    }
}

}  // namespace

void NumberWordCode(EngineContext& c, int W) {
    if (!Valid(W) || c.words[W].sourceText == nullptr) return;
    CodeOfNumberWord(c, W, NumberWordFor(c.words[W].sourceText, c.words[W].formLength));
}

int HyphenPairAsName(EngineContext& c, int W) {
    if (!Valid(W)) return 0;
    WordRecord& w = c.words[W];
    const char* t = w.sourceText;
    if (t == nullptr || w.formLength != 3 || !IsDigitChar(static_cast<unsigned char>(t[0])) || t[1] != '-' ||
        !IsDigitChar(static_cast<unsigned char>(t[2])))
        return 0;
    const int P = Prev(c, W);
    const bool beforeNoun = CanPrecedeNoun(c, W, 1) || (Cls(c, P) == '9' && Sub(c, P) == '4') ||
                            (Cls(c, P) == '1' && Sub(c, P) == '1' && IsGroupMember(c, P) &&
                             CanPrecedeNoun(c, FirstReadingOf(c, P), 1));
    if (!beforeNoun) return 0;
    if (ChainInsertWord(c, W, "Ali", 0, 0) == 0) return 0;
    w.sourceText = t;
    w.currentText = t;
    w.formLength = 3;
    return 1;
}

void MarkNumberTokens(EngineContext& c) {
    bool lastWasNumber = false;
    int W = FirstWord(c);
    for (int steps = 0; IsRealWord(c, W) && steps < kWordRecordCount; ++steps, W = Next(c, W)) {
        WordRecord& w = c.words[W];
        if (Cls(c, W) != '-' || w.formLength >= kNumberTextLimit) continue;
        bool number = w.formLength == 0 ? lastWasNumber : IsNumberText(w.currentText, w.formLength);
        lastWasNumber = number;
        const int X = Next(c, W);
        // "5 ," and the like: a number before a one-character token is not read as one.
        if (number && IsRealWord(c, X) && Cls(c, X) == '-' && c.words[X].formLength == 1) number = false;
        if (!number) {
            if (w.flags & WF_NUMBER) HyphenPairAsName(c, W);
            continue;
        }
        // "the 4th floor", "the 21st century": digits with an ordinal suffix
        // count nothing and follow their noun, as "one" does (القرن الـ21); the
        // suffix goes, the digits say it.
        if (IsRealWord(c, X) && IsOrdinalSuffix(c, X)) {
            Unlink(c, X);
            if (w.sourceText != nullptr) CodeOfNumberWord(c, W, "one");
        } else {
            NumberWordCode(c, W);
        }
        w.flags2 |= WF2_COUNTED_NUMBER;
        if (IsRealWord(c, X) && (Sub(c, X) == 'Z' || Sub(c, X) == 'Y')) {
            w.flags |= WF_HYPHEN_FIRST;
            if (w.formLength > 0 && w.currentText != nullptr && w.currentText[w.formLength - 1] == '-') --w.formLength;
            c.words[X].flags |= WF_HYPHEN_SECOND;
        }
    }
}

void LargeNumberPhrasesWith(EngineContext& c, PhraseAnalysis analyse) {
    int W = FirstWord(c);
    for (int steps = 0; IsRealWord(c, W) && steps < kWordRecordCount; ++steps, W = Next(c, W)) {
        if (Cls(c, W) != '3' || Sub(c, W) != 'X') continue;
        if (W == FirstWord(c)) {
            FormBeforeStar(c, W);
            continue;
        }
        const int A = PhraseStart(c, W);
        if (A == 0 || !AnalysePhrase(c, A, W, analyse)) {
            FormBeforeStar(c, W);
            continue;
        }
        FormAfterPhrase(c, A, W);
    }
}

void LargeNumberPhrases(EngineContext& c) {
    LargeNumberPhrasesWith(c, c.translateChunk);
}

}  // namespace engine
