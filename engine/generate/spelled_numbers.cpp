#include "generate/spelled_numbers.h"

#include <cstring>
#include <utility>

#include "generate/phrase_words.h"
#include "instance/engine_context.h"
#include "tokenise/chain.h"
#include "common/string_helpers.h"

namespace engine {

using namespace gen;

namespace {

// What a number word is worth in a number written out in English words.
enum Kind {
    kOther,
    kUnit,        // one to nine
    kTen,
    kTeen,        // eleven to nineteen
    kTens,        // twenty to ninety
    kHundreds,    // a hundred to nine hundred
    kScale,       // thousand, million, billion: multiplies the part before it
    kWholeScale,  // one or two of them in one word (one thousand, two million)
    kDigits,      // a digit token, a whole part below a scale word
};

struct Cardinal {
    Kind kind = kOther;
    int value = 0;  // a unit's value; a scale's rank (thousand 1, million 2, billion 3)
    bool dual = false;  // two hundred, two thousand ...: a construct form before the noun, else the dual
};

int IndexOf(const char* const* list, int count, const char* s, std::size_t n) {
    for (int i = 0; i < count; ++i)
        if (std::strlen(list[i]) == n && std::strncmp(list[i], s, n) == 0) return i;
    return -1;
}

constexpr const char* kUnits[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr const char* kScales[] = {"thousand", "million", "billion"};

Cardinal CardinalOf(const EngineContext& c, int r) {
    static const char* const kTeens[] = {"eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                                         "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const kTensWords[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (!IsNumber(c, r)) return {};
    const char* s = Source(c, r);
    if (IsDigitChar(static_cast<unsigned char>(s[0]))) return {kDigits, 0};
    const std::size_t n = std::strlen(s);
    const int unit = IndexOf(kUnits, 9, s, n);
    if (unit >= 0) return {kUnit, unit + 1};
    if (std::strcmp(s, "ten") == 0) return {kTen, 10};
    if (IndexOf(kTeens, 9, s, n) >= 0) return {kTeen, 0};
    if (IndexOf(kTensWords, 8, s, n) >= 0) return {kTens, 0};
    if (std::strcmp(s, "hundred") == 0) return {kHundreds, 0};
    const int scale = IndexOf(kScales, 3, s, n);
    if (scale >= 0) return {kScale, scale + 1};
    // "three hundred", "one thousand", "a million", "two billion".
    const char* blank = std::strchr(s, ' ');
    if (blank == nullptr) return {};
    const std::size_t head = static_cast<std::size_t>(blank - s);
    const int by = head == 1 && s[0] == 'a' ? 0 : IndexOf(kUnits, 9, s, head);
    if (by < 0) return {};
    const bool dual = by == 1;
    if (std::strcmp(blank + 1, "hundred") == 0) return {kHundreds, 0, dual};
    const int whole = by <= 1 ? IndexOf(kScales, 3, blank + 1, std::strlen(blank + 1)) : -1;
    if (whole >= 0) return {kWholeScale, whole + 1, dual};
    return {};
}


// The end of the part below a thousand that starts at i:
// [hundreds] [tens [unit] | teen | ten | unit], or a digit token; i itself
// when there is none.
int PartEnd(const Cardinal* w, int n, int i) {
    if (i < n && w[i].kind == kDigits) return i + 1;
    if (i < n && w[i].kind == kHundreds) ++i;
    if (i < n && w[i].kind == kTens) {
        ++i;
        if (i < n && w[i].kind == kUnit) ++i;
    } else if (i < n && (w[i].kind == kTeen || w[i].kind == kTen || w[i].kind == kUnit)) {
        ++i;
    }
    return i;
}

// Reads the words as one number: parts each followed by a scale word of a
// lower rank than the one before, then a last part. Marks in multiplies[i]
// the scale words that multiply the part before them. False when the words
// are not one number (a list, "five five"), or a digit token stands anywhere
// but right before a scale word.
bool ParseNumber(const Cardinal* w, int n, bool* multiplies) {
    int rank = 4;
    for (int i = 0; i < n;) {
        multiplies[i] = false;
        if (w[i].kind == kWholeScale || (i == 0 && w[i].kind == kScale)) {
            if (w[i].value >= rank) return false;
            rank = w[i].value;
            ++i;
            continue;
        }
        const int end = PartEnd(w, n, i);
        if (end == i) return false;
        for (int k = i; k < end; ++k) multiplies[k] = false;
        if (end < n && w[end].kind == kScale && w[end].value < rank) {
            rank = w[end].value;
            multiplies[end] = true;
            i = end + 1;
            continue;
        }
        if (end != n || w[i].kind == kDigits) return false;
        i = end;
    }
    return true;
}

// Makes the form after the k-th ',' of the word's text its current form; the
// gender choice of the writer then keeps it.
void ChooseForm(EngineContext& c, int r, int k) {
    WordRecord& w = c.words[r];
    const char* t = w.currentText;
    if (t == nullptr) return;
    for (int i = 0; i < k; ++i) {
        const char* comma = std::strchr(t, ',');
        if (comma == nullptr) return;
        t = comma + 1;
    }
    w.currentText = t;
    const std::size_t n = std::strcspn(t, ",");
    w.formLength = static_cast<uint8_t>(n > 255 ? 255 : n);
    w.wordExtra = '1';
}

// A multiplier word's form, whatever the gender of the counted noun: a scale
// word's singular, plural (after three to ten) or accusative (after eleven to
// ninety-nine with no noun after it); a dual's construct form before its
// noun, else its own (مائتا كتاب, مائتان).
void ChooseMultiplierForm(EngineContext& c, int r, const Cardinal& w, const Cardinal& before, char beforeSub,
                          bool beforeNoun) {
    if (w.dual) {
        ChooseForm(c, r, beforeNoun ? 0 : 1);
        return;
    }
    if (w.kind != kScale) return;
    const bool plural = (before.kind == kUnit && before.value >= 3) || before.kind == kTen ||
                        (before.kind == kDigits && beforeSub == '1');
    const bool elevenUp = before.kind == kTeen || before.kind == kTens || (before.kind == kDigits && beforeSub == 'C');
    ChooseForm(c, r, plural ? 1 : elevenUp && !beforeNoun ? 2 : 0);
}

// Calls f for the group head and each word of the run hung on it, until f returns false.
template <class F>
void ForEachGroupWord(EngineContext& c, int head, F f) {
    Walk walk;
    for (int r = head; IsRecordIndex(r) && r != 0 && walk.Step(); r = r == head ? c.words[r].detachedRun : c.words[r].next)
        if (!f(r)) return;
}

constexpr int kMaxWords = 12;

}  // namespace

bool MultiplierJoins(const EngineContext& c, int head, int x) {
    const Cardinal w = CardinalOf(c, x);
    if (w.kind == kScale) return true;
    if (w.kind != kHundreds && w.kind != kWholeScale) return false;
    Walk walk;
    for (int r = head; IsRealWord(c, r) && r != x && walk.Step(); r = Next(c, r)) {
        const Cardinal k = CardinalOf(c, r);
        if (k.kind == kScale || (k.kind == kWholeScale && (w.kind == kHundreds || k.value > w.value))) return true;
    }
    return false;
}

namespace {

// "twenty-one thousand": the dictionary's "one thousand" after tens is the
// unit of those tens and the scale word, two words again. Returns the record
// that now ends the stretch that ended at last.
int SplitWholeScalesAfterTens(EngineContext& c, int head, int last) {
    Walk walk;
    for (int x = Next(c, head); IsRealWord(c, x) && walk.Step(); x = Next(c, x)) {
        const Cardinal w = CardinalOf(c, x);
        if (w.kind == kWholeScale && CardinalOf(c, Prev(c, x)).kind == kTens) {
            char unit[8];
            const char* s = Source(c, x);
            const std::size_t n = std::strcspn(s, " ");
            if (n >= sizeof unit || s[n] == '\0') return last;
            std::memcpy(unit, s, n);
            unit[n] = '\0';
            const char* scale = kScales[w.value - 1];
            const bool wasLast = x == last;
            // The unit's entry in place of the whole word, the scale's after it.
            const int unitWord = ChainInsertWord(c, x, unit, 0, 0);
            const int scaleWord = unitWord != 0 ? ChainInsertWord(c, unitWord, scale, 1, 0) : 0;
            if (scaleWord == 0) return last;
            if (wasLast) last = scaleWord;
            x = scaleWord;
        }
        if (x == last) break;
    }
    return last;
}

}  // namespace

bool ArrangeSpelledNumber(EngineContext& c, int head, int last, SpelledNumber* number) {
    last = SplitWholeScalesAfterTens(c, head, last);
    int records[kMaxWords];
    Cardinal words[kMaxWords];
    bool multiplies[kMaxWords];
    int ands[kMaxWords];
    int n = 0, andCount = 0;
    Walk walk;
    for (int x = head;; x = Next(c, x)) {
        if (!IsRealWord(c, x) || !walk.Step()) return false;
        if (IsAnd(c, x) && n > 0 && x != last) {
            if (andCount == kMaxWords) return false;
            ands[andCount++] = x;
        } else {
            const Cardinal w = CardinalOf(c, x);
            if (w.kind == kOther || n == kMaxWords) return false;
            records[n] = x;
            words[n++] = w;
        }
        if (x == last) break;
    }
    if (n < 2 || !ParseNumber(words, n, multiplies)) return false;

    // "and" is written before the parts; the English "and" between them goes.
    for (int i = 0; i < andCount; ++i) ChainUnlinkRun(c, ands[i], ands[i]);
    // Units before tens (خمسة وعشرون).
    for (int i = 0; i + 1 < n; ++i) {
        if (words[i].kind != kTens || words[i + 1].kind != kUnit || Next(c, records[i]) != records[i + 1]) continue;
        ChainSwapAdjacent(c, records[i], records[i + 1]);
        std::swap(records[i], records[i + 1]);
        std::swap(words[i], words[i + 1]);
    }
    // "and" before every part but a scale word after its own multiplier.
    for (int i = 1; i < n; ++i) {
        if (multiplies[i])
            c.words[records[i]].flags &= ~WF_AND_BEFORE;
        else
            c.words[records[i]].flags |= WF_AND_BEFORE;
    }
    *number = SpelledNumber{};
    number->head = records[0];
    number->last = records[n - 1];
    return true;
}

void FinishSpelledNumber(EngineContext& c, const SpelledNumber& number, bool nounFollows) {
    const char gender = static_cast<char>(IsRecordIndex(number.last) ? c.words[number.last].wordExtra : 0);
    // The words before the last scale word that multiplies count that scale word (masculine).
    int lastScale = -1;
    ForEachGroupWord(c, number.head, [&](int r) {
        if (CardinalOf(c, r).kind == kScale && r != number.head) lastScale = r;
        return r != number.last;
    });
    bool counting = lastScale < 0;
    Cardinal previous;
    char previousSub = 0;
    ForEachGroupWord(c, number.head, [&](int r) {
        const Cardinal w = CardinalOf(c, r);
        if (w.kind == kScale || w.dual) {
            // A dual stands in construct before its noun, or before the scale word it counts (مائتا ألف).
            const int next = r == number.head ? c.words[r].detachedRun : c.words[r].next;
            const bool scaleAfter = r != number.last && IsRecordIndex(next) && CardinalOf(c, next).kind == kScale &&
                                    !(c.words[next].flags & WF_AND_BEFORE);
            ChooseMultiplierForm(c, r, w, r == number.head ? Cardinal{} : previous, previousSub,
                                 (r == number.last && nounFollows) || scaleAfter);
        } else if (w.kind == kWholeScale) {
            ChooseForm(c, r, 0);
        } else if (!counting) {
            c.words[r].wordExtra = '1';
        } else if (gender != 0) {
            c.words[r].wordExtra = gender;
        }
        if (w.kind == kUnit && w.value == 1 && c.words[r].wordExtra == '2') ChooseForm(c, r, 3);
        if (r == lastScale) counting = true;
        previous = w;
        previousSub = Sub(c, r);
        return r != number.last;
    });
}

void ChooseGroupMultiplierForms(EngineContext& c, int head, bool nounFollows) {
    Cardinal previous;
    char previousSub = 0;
    int last = head;
    ForEachGroupWord(c, head, [&](int r) {
        last = r;
        return true;
    });
    ForEachGroupWord(c, head, [&](int r) {
        const Cardinal w = CardinalOf(c, r);
        if (w.kind == kScale || w.dual) ChooseMultiplierForm(c, r, w, previous, previousSub, r == last && nounFollows);
        previous = w;
        previousSub = Sub(c, r);
        return true;
    });
}

}  // namespace engine
