#include "tokenise/multiword.h"

#include <algorithm>
#include <cstring>

#include "common/lookup_order.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "platform/cp1256.h"
#include "sornvamber.h"
#include "common/string_helpers.h"
#include "tokenise/multiword_accept.h"
#include "tokenise/predicates.h"
#include "tokenise/record_fill.h"
#include "tokenise/token_class.h"
#include "tokenise/tokeniser.h"
#include "common/word_record.h"

namespace engine {
namespace {

// An entry's translation and its gap's Arabic together stay below this.
constexpr std::size_t kGapTranslationLimit = 1044;
// Room FindHeadwordRest copies a headword's rest into.
constexpr std::size_t kRestBuffer = 256;
// The sentence text of a gap is kept here while its nested call may change it;
// a longer gap could never give a translation that fits.
constexpr std::size_t kGapCopy = kGapTranslationLimit;
// Records a question entry may write: the entry and the readings before it.
constexpr int kMaxQuestionReadings = 9;

unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}
char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
bool EqualFolded(const char* a, const char* b, std::size_t n) {
    return CompareFolded(a, b, n) == 0;
}
bool InSet(const char* set, char c) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}
char ClassOf(const char* code) {
    return code != nullptr ? code[0] : 0;
}
char SubOf(const char* code) {
    return code != nullptr && code[0] != 0 ? code[1] : 0;
}
char CodeChar(const char* code, int k) { return TextCharAt(code, k); }
const char* FeaturesOf(const EngineContext& c, const char* code) {
    const char* f = nullptr;
    DecodeFeatureRef(c, code, &f);
    return f;
}
bool EndsWithStar(const char* h) {
    const std::size_t n = std::strlen(h);
    return n > 0 && h[n - 1] == '*';
}

// The word ends of MatchEntryText: blank, ',', the sentence ends after the
// first, the double quote and the Windows-1252 quote and dash bytes; the end of
// the text ends a word too.
bool IsWordEnd(const EngineContext& c, char ch) {
    static const char kMarks[] = " ,\"\x99\x96\x97\x9B\x95\x94\x93\x92\x91";
    if (ch == '\0' || InSet(kMarks, ch)) return true;
    return c.sentenceEnds[0] != '\0' && InSet(c.sentenceEnds + 1, ch);
}
bool WordEndOrPunctuation(const EngineContext& c, char ch) {
    return IsWordEnd(c, ch) || IsPunctuationChar(U(ch));
}

// The text a caller's output buffer has room for at p.
bool FitsCallerOutput(const EngineContext& c, const char* p, std::size_t bytes) {
    if (c.callerOutput == nullptr || p == nullptr || c.outCapacity <= 0) return false;
    const char* end = c.callerOutput + c.outCapacity;
    return p >= c.callerOutput && p <= end && bytes <= static_cast<std::size_t>(end - p);
}

// A fresh empty text after the current one at outCursor, inside the sentence
// area; null when there is no room for it.
char* FreshText(EngineContext& c) {
    char* area = c.workBuffer != nullptr ? c.workBuffer : c.outCursor;
    if (c.outCursor == nullptr || area == nullptr || c.outCapacity <= 0) return nullptr;
    char* end = area + c.outCapacity;
    if (c.outCursor < area || c.outCursor >= end) return nullptr;
    const std::size_t used = strnlen(c.outCursor, static_cast<std::size_t>(end - c.outCursor));
    if (used + 3 > static_cast<std::size_t>(end - c.outCursor)) return nullptr;
    char* fresh = c.outCursor + used + 1;
    fresh[0] = '\0';
    return fresh;
}

// Copies the gap's Arabic (n bytes) to scratchCursor as the record's gapText.
// False when it does not fit the caller's buffer.
bool KeepGapText(EngineContext& c, int record, const char* arabic, std::size_t n) {
    if (!FitsCallerOutput(c, c.scratchCursor, n + 1)) return false;
    std::memmove(c.scratchCursor, arabic, n);
    c.scratchCursor[n] = '\0';
    c.words[record].gapText = c.scratchCursor;
    c.scratchCursor += n + 1;
    return true;
}

// Agreement bytes 1 to 3 (person, gender, number) from the gap's agreement.
void TakeGapAgreement(EngineContext& c) {
    c.agreement[kAgreePerson] = c.gapAgreement[2];
    c.agreement[kAgreeGender] = c.gapAgreement[0];
    c.agreement[kAgreeNumber] = c.gapAgreement[1];
}

// The gap kind a gap entry's code gives its nested call.
int GapKindOf(const EngineContext& c, const char* code) {
    const char cls = ClassOf(code), sub = SubOf(code);
    if (cls == '8') return sub == '0' ? 'a' : sub;
    if (cls != '2') return 0;
    const char f6 = FeatureChar(FeaturesOf(c, code), 6);
    if (f6 < '0' || f6 > '9') return 0;
    return (f6 == '0' || f6 == '4' || f6 == '5') ? 3 : f6 - '0';
}

// The gap's sentence text, kept so that whatever the nested call changes in it
// can be put back.
struct GapCopy {
    char* at = nullptr;
    std::size_t length = 0;
    char bytes[kGapCopy];

    bool Keep(char* from, std::size_t n) {
        if (n >= sizeof bytes) return false;
        at = from;
        length = n;
        std::memcpy(bytes, from, n);
        return true;
    }
    void Restore() const {
        if (at != nullptr) std::memcpy(at, bytes, length);
    }
};

// Everything MatchEntryText's gap changes in the context.
struct GapSaved {
    char* outCursor;
    char* scratchCursor;
    int sentenceStart;
    int sentenceHead;
    int nextFreeRecord;
    char agreement[6];
    int outerHead;
    int outerWord;
    WordRecord record;

    explicit GapSaved(const EngineContext& c, int r)
        : outCursor(c.outCursor),
          scratchCursor(c.scratchCursor),
          sentenceStart(c.sentenceStart),
          sentenceHead(c.sentenceHead),
          nextFreeRecord(c.nextFreeRecord),
          outerHead(c.outerHead),
          outerWord(c.outerWord),
          record(c.words[r]) {
        std::memcpy(agreement, c.agreement, sizeof agreement);
    }
};

// Longer sibling gap entries stored before the one matched, step by step back
// while they share its words up to the '*'.
class SiblingWalk {
  public:
    SiblingWalk(const EngineContext& c, const char* entry, const char* headword, std::size_t star)
        : c_(c), at_(entry), headword_(headword), star_(star) {}
    bool Next(EntryTexts& e) {
        at_ = PreviousEntry(c_, at_);
        if (at_ == nullptr || !ReadEntry(c_, at_, e)) return false;
        const char* s = std::strchr(e.headword, '*');
        return s != nullptr && static_cast<std::size_t>(s - e.headword) == star_ &&
               EqualFolded(e.headword, headword_, star_);
    }
    const char* at() const { return at_; }

  private:
    const EngineContext& c_;
    const char* at_;
    const char* headword_;
    std::size_t star_;
};

// The words of a gap entry as they stand in the text: the entry, its '*' at
// k bytes, and the words after the '*' (rest, restLength bytes), found in the
// text at found and ending at restEnd.
struct GapEntryWords {
    EntryTexts e;
    const char* h = nullptr;
    std::size_t k = 0;
    const char* rest = nullptr;
    std::size_t restLength = 0;
    char* found = nullptr;
    char* restEnd = nullptr;
};

// Steps a and b: the entry's words before its '*' open the text and the words
// after it follow; a longer sibling whose extra words stand just before them
// takes over (*entryRef moves to it). False when the entry is to be tried as a
// plain headword.
bool MatchGapWords(EngineContext& c, char* t, const char** entryRef, GapEntryWords& g) {
    EntryTexts& e = g.e;
    if (!ReadEntry(c, *entryRef, e)) return false;
    const char*& h = g.h;
    h = e.headword;
    const char* star = std::strchr(h, '*');
    if (star == nullptr) return false;
    const std::size_t k = static_cast<std::size_t>(star - h);
    g.k = k;
    if (k == 0 || strnlen(t, k) < k || t[k - 1] != ' ' || !EqualFolded(t, h, k)) return false;

    // a. The words after the '*', or the end of the text.
    const char*& rest = g.rest;
    rest = star + 1;
    std::size_t& restLength = g.restLength;
    restLength = std::strlen(rest);
    char*& found = g.found;
    found = restLength == 0 ? t + std::strlen(t) : const_cast<char*>(FindHeadwordRest(t + k, rest));
    if (found == nullptr) return false;
    g.restEnd = found + restLength;
    const char* restEnd = g.restEnd;
    if (!(IsWordEnd(c, *restEnd) || *restEnd == '-')) return false;

    // b. A longer sibling whose extra words stand just before the rest takes over.
    std::size_t best = std::strlen(h);
    SiblingWalk siblings(c, *entryRef, h, k);
    EntryTexts s;
    while (siblings.Next(s)) {
        const std::size_t n = std::strlen(s.headword);
        if (n <= best || ClassOf(s.code) == '9' || n < k + 1 + restLength) continue;
        if (!EqualFolded(s.headword + n - restLength, rest, restLength)) continue;
        const char* middle = s.headword + k + 1;
        const std::size_t m = n - restLength - (k + 1);
        if (static_cast<std::size_t>(found - (t + k)) < m || !EqualFolded(found - m, middle, m)) continue;
        *entryRef = siblings.at();
        e = s;
        h = s.headword;
        found -= m;
        rest = middle;
        restLength += m;
        best = n;
    }
    return true;
}

// Step d: the refusals before the gap's nested call (the text is cut at the
// end of the gap); question tells whether the whole text held '?'.
bool GapRefused(EngineContext& c, int r, const char* h, const char* gap, char cls, char sub, bool question) {
    const int R1 = r - 1;
    const WordRecord* w1 = IsRecordIndex(R1) ? &c.words[R1] : nullptr;
    const char* f1 = w1 != nullptr ? w1->features : nullptr;
    bool refused = false;
    if (cls == '8' && sub == '3' && w1 != nullptr)
        refused = w1->next != -1 && FeatureChar(f1, 7) != '8' && ClassOf(w1->code) != '1';
    if (cls == '8' && sub == '5' && w1 != nullptr && R1 != c.sentenceHead) {
        const bool nounComma = ClassOf(w1->code) == '1' && w1->currentText != nullptr &&
                               std::strchr(w1->currentText, ',') != nullptr;
        const bool pronoun = ClassOf(w1->code) == '7' && SubOf(w1->code) == '0' && FeatureChar(f1, 0) == '1';
        refused = nounComma || pronoun || question;
    }
    if (cls == '8' && sub == 'H' && !TimeNumberGapTest(c, gap, h)) refused = true;
    return refused;
}

// Step e: the context of the nested call, which writes its Arabic at fresh.
void EnterGap(EngineContext& c, int r, const char* code, char cls, char sub, char* fresh) {
    c.outCursor = fresh;
    c.sentenceStart = 0;
    c.nextFreeRecord = r + 1;
    c.generationMark = 0;
    std::memcpy(c.gapAgreement, "113", 3);
    if (!(cls == '8' && (sub == 'C' || sub == 'G'))) {
        const char f3 = FeatureChar(FeaturesOf(c, code), 3);
        if (sub == '9' && f3 != '0' && f3 != '\0') {
            // The gap's subject is a verbal noun standing at the entry.
            WordRecord& w = c.words[r];
            w.code = c.builtInCodes.codeVerbalNoun;
            w.sourceText = c.builtInCodes.codeVerbalNoun;
            w.currentText = c.builtInCodes.codeVerbalNoun;
            w.features = f3 == '1' ? c.builtInCodes.featVerbalNoun1 : c.builtInCodes.featVerbalNoun2;
            c.gapSubjectRecord = r;
        } else {
            c.gapSubjectRecord = FindPrecedingNounOrPronoun(c, r, c.sentenceHead);
        }
    }
    c.outerHead = c.sentenceHead;
    c.outerWord = r;
}

// The record as the tokeniser will find it again (the placeholder goes).
void RestoreGapRecord(EngineContext& c, int r, const GapSaved& saved) {
    WordRecord& w = c.words[r];
    w.code = saved.record.code;
    w.sourceText = saved.record.sourceText;
    w.currentText = saved.record.currentText;
    w.features = saved.record.features;
}

// The gap's text, as long as the nested call had it and what it left of it.
struct NestedGap {
    char* text;
    int length;
    int remaining;
    int kind;
};

// Step i: the nested call failed; the context and the text are as they were.
void LeaveFailedGap(EngineContext& c, int r, const GapSaved& saved, const GapCopy& copy, const NestedGap& nested,
                    char* found, char cut) {
    std::memcpy(c.agreement + 3, saved.agreement + 3, 3);
    c.outerHead = saved.outerHead;
    c.outerWord = saved.outerWord;
    c.gapSubjectRecord = 0;
    c.outCursor = saved.outCursor;
    copy.Restore();
    c.scratchCursor = saved.scratchCursor;
    c.sentenceStart = saved.sentenceStart;
    *found = cut;
    TakeGapAgreement(c);
    if (nested.kind != 0) c.sentenceHead = saved.sentenceHead;
    c.nextFreeRecord = saved.nextFreeRecord;
    RestoreGapRecord(c, r, saved);
}

// Steps g (its end) and h: the gap's Arabic kept on the record, or the gap
// refused (0, or -1 when its Arabic is too long for the entry's translation)
// with the context as it was; else the text the entry and its gap cover.
int KeepGapArabic(EngineContext& c, const char* t, int r, const GapEntryWords& g, const GapSaved& saved,
                  const GapCopy& copy, const NestedGap& nested, char cls, const char* result) {
    const EntryTexts& e = g.e;
    const char* h = g.h;
    const char* gap = nested.text;
    const auto refuse = [&](int answer) {
        if (FitsCallerOutput(c, saved.scratchCursor, 1)) saved.scratchCursor[0] = '\0';
        c.scratchCursor = saved.scratchCursor;
        c.words[r].gapText = nullptr;
        c.sentenceHead = saved.sentenceHead;
        copy.Restore();
        std::memcpy(c.agreement, saved.agreement, sizeof saved.agreement);
        c.outerHead = saved.outerHead;
        c.outerWord = saved.outerWord;
        return answer;
    };
    std::size_t n = std::strlen(result);
    if (std::strlen(e.translation) + n >= kGapTranslationLimit) return refuse(-1);
    if (n > 0 && result[n - 1] == ' ') --n;
    // h. What the nested call consumed.
    const bool nothingConsumed = nested.kind != 0 && nested.remaining == nested.length;
    const bool leftOver = nested.kind != 0 && nested.remaining > 0 && !EndsWithStar(h);
    if (n == 0 || nothingConsumed || leftOver) return refuse(0);
    if (!KeepGapText(c, r, result, n)) return refuse(0);
    WordRecord& w = c.words[r];
    w.gapFlag = c.gapAllWords;
    w.gapCode = c.gapCode;
    w.gapValue1 = c.gapValue1;
    w.gapValue2 = c.gapValue2;
    const char* trimmedEnd = gap + nested.length;
    while (trimmedEnd > gap && trimmedEnd[-1] == ' ') --trimmedEnd;
    const bool words = std::memchr(gap, ' ', static_cast<std::size_t>(trimmedEnd - gap)) != nullptr;
    if (ClassOf(c.gapCode) == '7' && SubOf(c.gapCode) != '0' && words && cls == '2') {
        w.gapCode = nullptr;
        w.gapValue1 = nullptr;
        w.gapValue2 = 0;
    }
    std::memcpy(c.agreement, saved.agreement, sizeof saved.agreement);
    int matched = static_cast<int>(g.restEnd - t);
    if (nested.kind > 0) matched -= nested.remaining;
    if (EqualFolded(t, "last ", 5)) {
        const int before = c.words[r].prev;
        const bool auxiliary = IsRecordIndex(before) && before != c.sentenceHead &&
                               ClassOf(c.words[before].code) == '9' && SubOf(c.words[before].code) == '4';
        const char f7 = FeatureChar(FeaturesOf(c, w.gapCode), 7);
        if (auxiliary && ClassOf(w.gapCode) == '1' && f7 != '0' && f7 != '\0') return 0;
    }
    return matched > 0 ? matched : 0;
}

// The gap of a gap entry tried by MatchEntryText: its matched length, 0 when
// the gap is refused, or -1 when the entry is to be tried as a plain headword.
int MatchGapEntry(EngineContext& c, char* t, const char** entryRef, const char** codeRef, int r, int groupStart) {
    GapEntryWords g;
    if (!MatchGapWords(c, t, entryRef, g)) return -1;
    char* found = g.found;
    *codeRef = g.e.code;
    const char* code = g.e.code;

    // c. The words before the entry must allow it.
    if (!AcceptMultiWordEntry(c, *entryRef, r, groupStart)) return -1;

    // d. The gap, and the refusals before its nested call.
    const int gapKind = GapKindOf(c, code);
    const char cls = ClassOf(code), sub = SubOf(code);
    char* gap = t + g.k;
    if ((cls == '8' && sub != '0') || cls == '2')
        while (gap < found && *gap == ' ') ++gap;
    const bool question = std::strchr(t, '?') != nullptr;
    const char cut = *found;
    *found = '\0';
    const bool refused = GapRefused(c, r, g.h, gap, cls, sub, question);
    GapCopy copy;
    char* fresh = refused ? nullptr : FreshText(c);
    if (refused || fresh == nullptr || !copy.Keep(gap, static_cast<std::size_t>(found - gap))) {
        *found = cut;
        return -1;
    }

    // e. The nested call's context.
    const GapSaved saved(c, r);
    EnterGap(c, r, code, cls, sub, fresh);

    // f. The gap on its own.
    const int gapLength = static_cast<int>(found - gap);
    NestedGap nested{gap, gapLength, gapLength, gapKind};
    char* result = TokeniseSentence(c, gap, 2, code, gapKind, &nested.remaining, 0);
    if (result == nullptr) {
        // i. The nested call failed.
        LeaveFailedGap(c, r, saved, copy, nested, found, cut);
        return -1;
    }

    // g. The gap's Arabic.
    c.gapSubjectRecord = 0;
    if (std::memchr(gap, ',', static_cast<std::size_t>(gapLength)) != nullptr && !EndsWithStar(g.h))
        nested.remaining = gapLength;
    c.scratchCursor = saved.scratchCursor;
    c.outCursor = saved.outCursor;
    c.sentenceStart = saved.sentenceStart;
    c.nextFreeRecord = saved.nextFreeRecord;
    TakeGapAgreement(c);
    *found = cut;
    RestoreGapRecord(c, r, saved);
    return KeepGapArabic(c, t, r, g, saved, copy, nested, cls, result);
}

// Step 6: a plural ending after the headword.
int MatchPluralEnding(EngineContext& c, char* t, const EntryTexts& e, std::size_t n, int r, int groupStart,
                      int* possessive, int* formSelector) {
    const char* h = e.headword;
    const char cls = ClassOf(e.code);
    const bool forms = std::strchr(e.translation, ';') != nullptr;
    const bool phrase = (cls == '1' || cls == '2') && std::strchr(h, ' ') != nullptr &&
                        std::strchr(e.translation, ',') == nullptr;
    if (!forms && !phrase) return 0;
    const std::size_t tl = strnlen(t, n + 3);
    const auto accept = [&] { return AcceptMultiWordEntry(c, h, r, groupStart) != 0; };
    const auto take = [&](int state) {
        *possessive = state;
        *formSelector = forms ? 1 : 0;
        return static_cast<int>(n);
    };

    if (n > 2 && tl > n && (t[n] == 's' || t[n] == 'S')) {
        const char s = t[n];
        t[n] = ' ';
        const char next = t[n + 1];
        const char last = Fold(h[n - 1]);
        if ((IsWordEnd(c, next) || InSet(c.delimiterSet, next)) && EqualFolded(t, h, n) && last != 's' &&
            last != 'x' && cls != '8' && cls != '2' && accept())
            return take(next == '\'' ? 2 : 0);
        t[n] = s;
    }
    if (n > 4 && tl >= n + 2 && Fold(t[n]) == 'e' && Fold(t[n + 1]) == 's') {
        const char e0 = t[n], e1 = t[n + 1];
        t[n] = t[n + 1] = ' ';
        if (!IsLatinLetter(U(t[n + 2])) && EqualFolded(t, h, n) && accept()) return take(t[n + 2] == '\'' ? 4 : 0);
        t[n] = e0;
        t[n + 1] = e1;
    }
    if (n > 5 && tl >= n + 2 && Fold(t[n - 1]) == 'v' && Fold(t[n]) == 'e' && Fold(t[n + 1]) == 's') {
        const char v = t[n - 1], e0 = t[n], e1 = t[n + 1];
        t[n - 1] = 'f';
        t[n] = t[n + 1] = ' ';
        if (!IsLatinLetter(U(t[n + 2])) && EqualFolded(t, h, n) && accept()) return take(t[n + 2] == '\'' ? 4 : 0);
        t[n - 1] = v;
        t[n] = e0;
        t[n + 1] = e1;
    }
    return 0;
}

// Step 5a: the entry written with a possessive ending after its first word
// ("children's books" for "children books").
int MatchPossessiveInside(const char* t, const char* h, std::size_t n) {
    // Only an apostrophe within the headword's length counts: the search
    // stops there, not at the end of the text, which every entry tried at
    // this word would read again.
    std::size_t q = 0;
    while (q < n && t[q] != '\0' && t[q] != '\'') ++q;
    if (q >= n || t[q] != '\'' || h[q] != ' ' || !EqualFolded(t, h, q)) return 0;
    const std::size_t later = n - (q + 1);
    if (later <= 1 || strnlen(t + q + 1, 2) < 2) return 0;
    const char* tail = t + q + 3;
    if (strnlen(tail, later) < later || !EqualFolded(tail, h + q + 1, later)) return 0;
    return IsLatinLetter(U(tail[later])) ? 0 : static_cast<int>(n);
}

constexpr char kHal[] = "\xE5\xE1 ";  // "هل "

// The agreement (person, gender, number, kind) of the subject pronoun that
// ends a question's words before its gap ("is he *", "are you *"), or null.
const char* PronounBeforeGap(const char* headword, std::size_t d) {
    static const struct {
        const char* ending;
        const char* agreement;
    } kPronouns[] = {{" i *", "3111"}, {" you *", "2111"}, {" he *", "3111"}, {" she *", "3211"},
                     {" it *", "3110"}, {" we *", "1131"}, {" they *", "3131"}};
    for (const auto& p : kPronouns) {
        const std::size_t n = std::strlen(p.ending);
        if (d + 1 >= n && EqualFolded(headword + d + 1 - n, p.ending, n)) return p.agreement;
    }
    return nullptr;
}

// The text opens with a subject pronoun and a blank.
bool OpensWithSubjectPronoun(const char* text) {
    for (const char* p : {"i ", "you ", "he ", "she ", "it ", "we ", "they "})
        if (EqualFolded(text, p, std::strlen(p))) return true;
    return false;
}

// A question entry that asks with هل before its gap.
bool AsksWithHal(const char* translation) {
    return translation != nullptr && std::strncmp(translation, kHal, std::strlen(kHal)) == 0;
}

// The sentence opens with an asking word before record r: a class-'D' word
// ("which", "whose"), an asking adverb ("when", "where": sub-class '2') or an
// asking phrase of "how", "what" or "which" ("how many", "what kind of", "which of").
bool AskingWordOpensBefore(const EngineContext& c, int r) {
    int first = r;
    for (int k = 0; k < kWordRecordCount; ++k) {
        const int p = c.words[first].prev;
        if (!IsRecordIndex(p) || p == c.sentenceHead) break;
        first = p;
    }
    if (first == r) return false;
    const WordRecord& w = c.words[first];
    const char cls = ClassOf(w.code);
    return cls == 'D' || (cls == '4' && SubOf(w.code) == '2') ||
           (w.sourceText != nullptr && cls != '-' &&
            (EqualFolded(w.sourceText, "how ", 4) || EqualFolded(w.sourceText, "what ", 5) ||
             EqualFolded(w.sourceText, "which ", 6)));
}

}  // namespace

const char* FindHeadwordRest(const char* text, const char* rest) {
    if (text == nullptr || rest == nullptr || rest[0] == '\0') return nullptr;
    const std::size_t n = std::strlen(rest);
    if (n >= kRestBuffer) return nullptr;
    char buffer[kRestBuffer];
    std::memcpy(buffer, rest, n + 1);
    return FindTextNoCase(text, buffer);
}

int ApostropheEndingTest(EngineContext& c, const char* after, const char* headword, int record) {
    if (after == nullptr || headword == nullptr) return 0;
    while (*after == ' ') ++after;
    const unsigned char first = U(*after);
    if (!(plat::IsCharAlpha1256(first) || IsDigitChar(first))) return 0;
    EntryTexts e;
    if (!ReadEntry(c, headword, e)) return 0;
    const std::size_t n = std::strlen(headword);
    const char cls = ClassOf(e.code);
    const char last = n > 0 ? headword[n - 1] : 0;
    if ((last == 's' || last == 'S') && (cls == '1' || cls == 'A' || cls == 'B' || cls == 'C')) return 1;
    const char* noun = cls == '1' ? e.code : nullptr;
    if (cls != '1') {
        const char count = CodeChar(e.code, 4);
        const int readings = count >= '0' && count <= '9' ? count - '0' : 0;
        if (readings < 2) return 0;
        const char* p = headword;
        for (int i = 1; i < readings && noun == nullptr; ++i) {
            p = PreviousReading(c, p);
            EntryTexts r;
            if (p == nullptr || !ReadEntry(c, p, r)) break;
            if (ClassOf(r.code) == '1') noun = r.code;
        }
        if (noun == nullptr) return 0;
    }
    if (FeatureChar(FeaturesOf(c, noun), 6) == '0') {
        if (last != 's') return 0;
        return (n == 13 && EqualFolded(headword, "united states", 13)) || (n >= 2 && headword[n - 2] == 's') ? 1 : 0;
    }
    const int before = IsRecordIndex(record) ? c.words[record].prev : -1;
    if (IsRecordIndex(before) && before != c.sentenceHead && c.words[before].sourceText != nullptr &&
        c.words[before].sourceText[0] == '\'')
        return 0;
    return 1;
}

int AdjectiveXTest(EngineContext& c, const char* code, int record) {
    const char* f = FeaturesOf(c, code);
    if (!(ClassOf(code) == '3' && SubOf(code) == 'X' && FeatureChar(f, 4) == '2')) return 1;
    const int B = IsRecordIndex(record) ? c.words[record].prev : -1;
    if (!IsRecordIndex(B) || B == c.sentenceHead) return 0;
    const char b = ClassOf(c.words[B].code);
    switch (FeatureChar(f, 5)) {
        case '2': return (b == 'A' || b == 'B' || b == 'C' || IsUnknownLetterWord(c, B)) ? 1 : 0;
        case '3': return (b == 'E' || (c.words[B].flags & WF_NUMBER)) ? 1 : 0;
        default: return 0;
    }
}

int MatchEntryText(EngineContext& c, char* t, const char** entryRef, int entryFlags, int r, const char* code,
                   int, int* possessiveRef, int* formSelectorRef, int groupStart, const char** pendingEntryRef,
                   const EntryTexts* known) {
    int ownPossessive = 0, ownSelector = 0;
    int* possessive = possessiveRef != nullptr ? possessiveRef : &ownPossessive;
    int* formSelector = formSelectorRef != nullptr ? formSelectorRef : &ownSelector;
    *possessive = 0;
    *formSelector = 0;
    if (t == nullptr || entryRef == nullptr || *entryRef == nullptr || !IsRecordIndex(r)) return 0;
    EntryTexts e;
    if (known != nullptr)
        e = *known;
    else if (!ReadEntry(c, *entryRef, e))
        return 0;
    if (code == nullptr) code = e.code;

    // 1. A verb entry with feature 12 set is never matched here (only a
    // verb's features are read).
    c.words[r].gapText = nullptr;
    if (ClassOf(code) == '2') {
        const char f12 = FeatureChar(FeaturesOf(c, code), 12);
        if (f12 != '0' && f12 != '\0') return 0;
    }
    const char* h = e.headword;
    std::size_t n = static_cast<std::size_t>(e.translation - e.headword - 1);  // the headword ends before its translation
    if (n == 0) return 0;

    // 2. The case rule.
    if (!CaseRuleAccepts(U(t[0]), U(h[0]))) {
        if (CodeChar(code, 4) != '0' && pendingEntryRef != nullptr) *pendingEntryRef = h;
        return 0;
    }

    // 3. The optional hyphen.
    const char* hyphen = (entryFlags & 0x2) ? std::strchr(h, '-') : nullptr;
    bool plain = hyphen == nullptr;
    if (hyphen != nullptr) {
        const std::size_t tl = strnlen(t, n + 2);
        const std::size_t k = static_cast<std::size_t>(hyphen - h);
        if (tl > k && t[k] == '-') {
            plain = true;
        } else if (tl > k && t[k] == ' ') {
            if (tl < n || !WordEndOrPunctuation(c, t[n]) || !EqualFolded(t, h, k) ||
                !EqualFolded(t + k + 1, h + k + 1, n - k - 1))
                return 0;
            if (t[n] == '\'') *possessive = 2;
            return static_cast<int>(n);
        } else {
            if (tl + 1 < n) return 0;
            const char after = t[n - 1];
            if (!WordEndOrPunctuation(c, after) || !EqualFolded(t, h, k) || !EqualFolded(t + k, h + k + 1, n - k - 1))
                return 0;
            if (after == '\'' && (t[n] == 's' || t[n] == 'S')) *possessive = 2;
            return static_cast<int>(n - 1);
        }
    }

    // 4. The gap.
    if (plain && (entryFlags & 0x1) && std::strchr(h, '*') != nullptr) {
        const char* gapCode = code;
        const int matched = MatchGapEntry(c, t, entryRef, &gapCode, r, groupStart);
        if (matched >= 0) return matched;
        // Not taken as a gap: tried as the headword it is.
        if (!ReadEntry(c, *entryRef, e)) return 0;
        code = e.code;
        h = e.headword;
        n = static_cast<std::size_t>(e.translation - e.headword - 1);
    }

    // 5. The headword itself. Most entries tried differ from the text early:
    // one written with a possessive inside differs first at its apostrophe.
    if (const std::size_t same = SameFoldedLength(t, h, n); same < n)
        return t[same] == '\'' && MatchPossessiveInside(t, h, n) > 0 ? (*possessive = 2, int(n)) : 0;
    if (ClassOf(code) == '2' && (TimeAfterVerbPreposition(c, h, n, t + n) || VerbAfterVerbTo(c, h, n, t + n))) return 0;
    if (ClassOf(code) == 'A' && WordAfterOne(c, h, n, t + n)) return 0;
    const char next = t[n];
    if (next == '\'' && (t[n + 1] == 's' || t[n + 1] == 'S')) {
        *possessive = 2;
        return static_cast<int>(n);
    }
    bool tryPlural = false;
    if (next == '-' && (std::strcmp(h, "united states") == 0 || !plat::IsCharAlpha1256(U(t[n + 1]))))
        return static_cast<int>(n);
    if (next == '\'') {
        *possessive = ApostropheEndingTest(c, t + n + 1, *entryRef, r);
        return static_cast<int>(n);
    }
    if (!WordEndOrPunctuation(c, next) || (next == '-' && SubOf(code) != 'X')) {
        if (InSet(c.delimiterSet, next) && AcceptMultiWordEntry(c, *entryRef, r, groupStart))
            return static_cast<int>(n);
        tryPlural = true;
    } else if (AcceptMultiWordEntry(c, *entryRef, r, groupStart)) {
        if (ClassOf(code) == '3' && SubOf(code) == 'F' && std::strchr(h, ' ') != nullptr &&
            CanPrecedeNoun(c, r, 1)) {
            // "such as" after a word that can stand before a noun: its first word may be that noun.
            char first[kWordTokenBuffer];
            const std::size_t w = static_cast<std::size_t>(std::strchr(h, ' ') - h);
            if (w < sizeof first) {
                std::memcpy(first, h, w);
                first[w] = '\0';
                char found[kWordTokenBuffer];
                const char* at = nullptr;
                const int looked = LookUpOneWord(0, first, found, sizeof found, 1, &at, &c);
                EntryTexts reading;
                if ((looked == TD_OK || looked == TD_ERR_BUFFER) && at != nullptr) {
                    for (const char* p = at; p != nullptr && ReadEntry(c, p, reading) && SameHeadword(reading.headword, first);
                         p = reading.next)
                        if (ClassOf(reading.code) == '1') return 0;
                }
            }
        }
        return AdjectiveXTest(c, code, r) ? static_cast<int>(n) : 0;
    } else {
        tryPlural = true;
    }

    // 6. Plural endings.
    if (tryPlural) {
        const int m = MatchPluralEnding(c, t, e, n, r, groupStart, possessive, formSelector);
        if (m > 0) return m;
    }
    // 7. A name followed by 's' after a "68" word.
    const int before = c.words[r].prev;
    if (ClassOf(code) == 'A' && next == 's' && IsRecordIndex(before) && before != c.sentenceHead &&
        ClassOf(c.words[before].code) == '6' && SubOf(c.words[before].code) == '8')
        return static_cast<int>(n);
    return 0;
}

int MatchMultiWordEntry(EngineContext& c, char* t, const char** entryRef, int r, const char* code,
                        int* recordsWrittenRef, int* gapModeRef) {
    int ownWritten = 0, ownGapMode = 0;
    int* recordsWritten = recordsWrittenRef != nullptr ? recordsWrittenRef : &ownWritten;
    int* gapModeOut = gapModeRef != nullptr ? gapModeRef : &ownGapMode;
    *recordsWritten = 0;
    if (t == nullptr || entryRef == nullptr || *entryRef == nullptr || !IsRecordIndex(r)) return 0;
    EntryTexts e;
    if (!ReadEntry(c, *entryRef, e)) return 0;
    if (code == nullptr) code = e.code;
    c.words[r].gapText = nullptr;
    const char* h = e.headword;
    const std::size_t b = std::strlen(h);
    const char* star = std::strchr(h, '*');
    // The text's length is measured only as far as a test needs it: the
    // text runs on to the end of the sentence, and every entry tried at a
    // word would measure it again.
    const auto shorterThan = [t](std::size_t k) { return strnlen(t, k) < k; };

    // 2. A fixed phrase.
    if (!(CodeChar(code, 5) & 0x1) || star == nullptr) {
        if (shorterThan(b) || b == 0) return 0;
        const char next = t[b];
        if (next == '\0' || InSet(c.wordEndMarks, next) || (next == '\'' && std::strchr(h, ' ') == nullptr))
            return EqualFolded(t, h, b) && AcceptMultiWordEntry(c, *entryRef, r, -1) ? static_cast<int>(b) : 0;
        if (InSet(c.delimiterSet, next)) return EqualFolded(t, h, b) ? static_cast<int>(b) : 0;
        return 0;
    }

    // 3. The gap at d and the words after it.
    const std::size_t d = static_cast<std::size_t>(star - h);
    if (d == 0 || shorterThan(d) || t[d - 1] != ' ' || !EqualFolded(t, h, d)) return 0;
    const bool question = SubOf(code) == '0';
    const char* rest = star + 1;
    std::size_t restLength = std::strlen(rest);
    const bool restEmpty = restLength == 0;
    char* found = nullptr;
    if (restEmpty) {
        const std::size_t tl = std::strlen(t);
        found = t + tl - (question && tl > d ? 1 : 0);
    } else {
        found = const_cast<char*>(FindHeadwordRest(t + d, rest));
        if (found == nullptr) return 0;
    }
    char* matchEnd = found + restLength;
    if (!(*matchEnd == '\0' || *matchEnd == ' ' || InSet(c.sentenceEnds, *matchEnd))) return 0;
    bool dropHal = false;
    // 4. A question entry only before a question mark.
    if (question) {
        if (*matchEnd == '\0') return 0;
        const char* mark = std::strpbrk(matchEnd, c.sentenceEnds);
        if (mark == nullptr || *mark != '?') return 0;
        // After the question's own asking word ("Which car is yours?") هل would
        // ask a second time: an entry of an auxiliary that asks with هل gives
        // its gap alone ("How many books do you have?" كم كتابا لديك؟), and the
        // others do not match, so that the copula stays a word of its own.
        if (AskingWordOpensBefore(c, r)) {
            const bool copula = EqualFolded(h, "is ", 3) || EqualFolded(h, "are ", 4) || EqualFolded(h, "am ", 3);
            // "have" is the perfect's only before its subject ("Why have you
            // come?"); "Who has a car?" owns.
            const bool have = EqualFolded(h, "have ", 5) || EqualFolded(h, "has ", 4) || EqualFolded(h, "had ", 4);
            if (copula || !AsksWithHal(e.translation) || (have && !OpensWithSubjectPronoun(t + d))) return 0;
            dropHal = true;
        }
    }

    // 5. A longer sibling whose words after the '*' also stand in the text.
    std::size_t best = b;
    SiblingWalk siblings(c, *entryRef, h, d);
    EntryTexts s;
    while (!restEmpty && siblings.Next(s)) {
        const std::size_t n = std::strlen(s.headword);
        const char* siblingRest = s.headword + d + 1;
        const std::size_t m = std::strlen(siblingRest);
        if (n <= best || m == 0) continue;
        char* at = const_cast<char*>(FindHeadwordRest(t + d, siblingRest));
        if (at == nullptr) continue;
        const char end = at[m];
        if (!(end == '\0' || InSet(c.wordEndMarks, end))) continue;
        *entryRef = siblings.at();
        e = s;
        h = s.headword;
        code = s.code;
        found = at;
        rest = siblingRest;
        restLength = m;
        matchEnd = at + m;
        best = n;
    }

    // 6. A comma in the gap only before "or" or "and".
    char* gap = t + d;
    if (const char* comma = static_cast<const char*>(std::memchr(gap, ',', static_cast<std::size_t>(found - gap)))) {
        const char* letter = comma + 1;
        while (*letter != '\0' && !IsLatinLetter(U(*letter))) ++letter;
        if (!(EqualFolded(letter, "or ", 3) || EqualFolded(letter, "and ", 4))) return 0;
    }
    char* cutAt = found;

    // 7. The nested call's context.
    const int savedPending = c.pendingIdiomRecord;
    const char savedMood = c.agreement[kAgreeMood];
    const int savedGapMode = c.gapMode;
    char* const savedOut = c.outCursor;
    char* const savedScratch = c.scratchCursor;
    const int savedStart = c.sentenceStart;
    const int savedDecided = c.idiomVariantsDecided;
    const std::int32_t savedTense = c.tenseWord;
    char* fresh = FreshText(c);
    if (fresh == nullptr) return 0;
    c.pendingIdiomRecord = 0;
    c.nextFreeRecord = r + 1;
    int mode = 2;
    c.sentenceStart = 0;
    c.idiomVariantsDecided = 0;
    c.generationMark = 0;
    std::memcpy(c.gapAgreement, "113", 3);
    c.outCursor = fresh;

    const auto giveUp = [&] {
        c.gapMode = savedGapMode;
        c.pendingIdiomRecord = savedPending;
        c.scratchCursor = savedScratch;
        c.sentenceStart = savedStart;
        c.agreement[kAgreeMood] = savedMood;
        c.idiomVariantsDecided = savedDecided;
        c.tenseWord = savedTense;
        c.outCursor = savedOut;
        TakeGapAgreement(c);
        c.nextFreeRecord = r + 1;
        return 0;
    };

    // 8. A question entry ending in its gap writes its readings after the record.
    if (question && restEmpty) {
        const char* readings[kMaxQuestionReadings];
        int m = 0;
        for (const char* p = *entryRef; p != nullptr && m < kMaxQuestionReadings; p = PreviousReading(c, p))
            readings[m++] = p;
        // They must leave the nested call room below the chain limit.
        if (r + m >= kChainRecordLimit) return giveUp();
        ++c.ambiguityCount;
        c.pendingIdiomRecord = r + 1;
        mode = 0x400;
        for (int i = 0; i < m; ++i) {
            EntryTexts x;
            if (!ReadEntry(c, readings[i], x)) return giveUp();
            WordRecord& w = c.words[r + 1 + i];
            w = WordRecord{};
            w.sourceText = x.headword;
            w.currentText = x.translation;
            w.code = x.code;
            DecodeFeatureRef(c, x.code, &w.features);
            w.formLength = static_cast<uint8_t>(std::min<std::size_t>(std::strlen(x.translation), 255));
            w.prev = r + i;
            w.next = i + 1 < m ? r + 2 + i : -1;
        }
        c.nextFreeRecord = r + 1 + m;
        const char mood = CodeChar(c.words[r + 1].code, 9);
        c.agreement[kAgreeMood] = mood != 0 ? mood : '0';
        // The future's mood ("Will they come?"), the subjunctive after أن ("Can
        // they come?") and the perfect's form set ("Have you seen it?") hold for
        // the gap's verbs: the question word gives them their tense (هل سيأتون,
        // هل يمكن أن يأتوا, هل رأيته).
        const char* f = FeaturesOf(c, c.words[r + 1].code);
        if (FeatureChar(f, 3) == '4' || FeatureChar(f, 3) == '2' || FeatureChar(f, 5) == '2') c.tenseWord = r + 1;
        c.gapMode = 255;
        if (*cutAt != '\0') ++cutAt;
    } else {
        c.gapMode = 1;
    }
    const char cut = *cutAt;
    *cutAt = '\0';

    // 9. "that * am" only around "I".
    if (std::strcmp(h, "that * am") == 0 && !(cutAt - gap == 1 && Fold(gap[0]) == 'i')) {
        *cutAt = cut;
        return giveUp();
    }

    // 10. The gap on its own. After a question's pronoun ("Is he reading?") the
    // gap is the rest of its clause: an "-ing" form that opens it is that
    // subject's verb, in its person (هل هو يقرأ؟), as after a chunk cut.
    if (const char* pronoun = question ? PronounBeforeGap(h, d) : nullptr) {
        c.gapAfterPronoun = 1;
        c.agreement[kAgreePerson] = pronoun[0];
        c.agreement[kAgreeGender] = pronoun[1];
        c.agreement[kAgreeNumber] = pronoun[2];
        c.agreement[kAgreeKind] = pronoun[3];
    } else if (question && (EqualFolded(h, "is *", 5) || EqualFolded(h, "are *", 6))) {
        // "Is the boy reading?": the gap holds the copula's subject and its verb.
        c.gapAfterCopula = 1;
    }
    // Feature 7 'N': the entry's gap is a noun phrase, never a clause.
    c.gapIsNounPhrase = FeatureChar(FeaturesOf(c, code), 7) == 'N';
    int remaining = static_cast<int>(cutAt - gap);
    char* result = TokeniseSentence(c, gap, mode, code, 0, &remaining, 1);
    c.gapAfterPronoun = 0;
    c.gapAfterCopula = 0;
    c.gapIsNounPhrase = 0;
    if (result == nullptr) {
        *cutAt = cut;
        return giveUp();
    }
    c.nextFreeRecord = r + 1;
    *gapModeOut = c.gapMode;
    *cutAt = cut;
    c.scratchCursor = savedScratch;
    c.sentenceStart = savedStart;
    c.agreement[kAgreeMood] = savedMood;
    c.outCursor = savedOut;
    c.gapMode = savedGapMode;
    c.idiomVariantsDecided = savedDecided;
    c.tenseWord = savedTense;
    TakeGapAgreement(c);
    WordRecord& w = c.words[r];
    w.gapFlag = c.gapAllWords;
    std::size_t n = std::strlen(result);
    if (std::strlen(e.translation) + n >= kGapTranslationLimit) {
        c.pendingIdiomRecord = savedPending;
        return 0;
    }
    if (n > 0) --n;
    const char* arabic = result;
    if (n > 0 && arabic[0] == ' ') {
        ++arabic;
        --n;
    }
    if (!KeepGapText(c, r, arabic, n)) {
        c.pendingIdiomRecord = savedPending;
        return 0;
    }
    if (c.pendingIdiomRecord != 0 && IsRecordIndex(c.pendingIdiomRecord)) {
        const WordRecord& q = c.words[c.pendingIdiomRecord];
        w.gapFlag = c.gapAllWords;
        w.gapCode = c.gapCode;
        w.gapValue1 = c.gapValue1;
        w.gapValue2 = c.gapValue2;
        w.sourceText = q.sourceText;
        w.currentText = q.currentText;
        if (dropHal && AsksWithHal(w.currentText)) w.currentText += std::strlen(kHal);
        w.code = q.code;
        w.formLength = static_cast<uint8_t>(std::min<std::size_t>(w.currentText ? std::strlen(w.currentText) : 0, 255));
        DecodeFeatureRef(c, w.code, &w.features);
        *recordsWritten = 1;
    }
    c.pendingIdiomRecord = savedPending;
    return static_cast<int>(matchEnd - t);
}

}  // namespace engine
