/*
 * Fills the records of the SentenceChain from dictionary readings and unknown tokens, and decides
 * which words may stand in a gap. A writer puts its word into the record at FillState's current,
 * hangs a fresh end record behind it and moves current there, so words have to be written from
 * left to right. The gap rules look back along the prev links at classes and flags already
 * written. Readings can come from two dictionaries: lookupSource names the source of the reading
 * in hand, and the value 2 makes the helpers exchange the dictionaries around a call. Each
 * exchange is undone by a second one before the routine returns.
 */
#include "tokenise/record_fill.h"

#include <cstring>

#include "common/lookup_order.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "lexicon/user_dictionaries.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "lexicon/spelling.h"
#include "tokenise/multiword.h"
#include "tokenise/predicates.h"
#include "tokenise/token_class.h"
#include "common/word_record.h"

namespace engine {
namespace {

char ClassOfCode(const char* code) {
    return code != nullptr ? code[0] : 0;
}
// The test of the first character keeps an empty code from being read past its terminator.
char SubOfCode(const char* code) {
    return code != nullptr && code[0] != 0 ? code[1] : 0;
}
// Character k of a code or FeatureString, 0 past its end.
char CharAt(const char* text, int k) { return TextCharAt(text, k); }
// Plain char may be signed, which would put bytes from 0x80 up below 'X' in the sub-class
// comparisons.
unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}

// A null code yields the context's default features, so callers can index the result without
// testing the code first.
const char* FeaturesOf(const EngineContext& context, const char* code) {
    const char* features = context.defaultFeatures;
    if (code != nullptr) DecodeFeatureRef(context, code, &features);
    return features;
}

char RecordClass(const EngineContext& context, int r) {
    return IsRecordIndex(r) ? ClassOfCode(context.words[r].code) : 0;
}
char RecordSub(const EngineContext& context, int r) {
    return IsRecordIndex(r) ? SubOfCode(context.words[r].code) : 0;
}
char RecordFeature(const EngineContext& context, int r, int k) {
    return IsRecordIndex(r) ? CharAt(context.words[r].features, k) : 0;
}
// The word before r, or -1 when r's previous record is the head (or none).
int WordBefore(const EngineContext& context, int r) {
    // The head record is a valid index but no word, so it has to be ruled out separately.
    if (!IsRecordIndex(r)) return -1;
    const int p = context.words[r].prev;
    if (!IsRecordIndex(p) || p == context.sentenceHead) return -1;
    return p;
}

// Unused slots are passed as 0. A value of 0, read past the end of a feature string, must
// therefore fail at once instead of matching an empty slot.
bool ValueOneOf(char v, char v1, char v2, char v3) {
    return v != 0 && ((v1 != 0 && v == v1) || (v2 != 0 && v == v2) || (v3 != 0 && v == v3));
}

// The exchange is made only for classes '1' and '3' of source 2; other classes are looked up with
// the dictionaries as they stand.
void GrammarInsideSwap(EngineContext& context, const char* code, const uint8_t** out) {
    const char cls = ClassOfCode(code);
    const bool swap = context.lookupSource == 2 && (cls == '3' || cls == '1');
    if (swap) SwapDictionaries(context);
    *out = GrammarRecordOf(code, context);
    if (swap) SwapDictionaries(context);
}

// Returns the index at which the chain goes on; the caller makes that record the end record and
// the next one to fill.
int SensesInsideSwap(EngineContext& context, int r) {
    const bool swap = context.lookupSource == 2;
    if (swap) SwapDictionaries(context);
    const int after = BuildAlternativeSenses(context, r);
    if (swap) SwapDictionaries(context);
    return after;
}

// The 'G' gap rule: true when the word before the outer word has a verb reading.
bool OuterVerbReading(const EngineContext& context) {
    // An outerWord of 0 means there is none, which counts as no verb reading.
    if (context.outerWord == 0 || !IsRecordIndex(context.outerWord)) return false;
    const int before = context.words[context.outerWord].prev;
    return IsRecordIndex(before) && FindReadingOfClass(context, before, '2', 0, 0, 0) != 0;
}

}  // namespace

// Makes record e the end record after r, with no stale word in it.
void LinkEndRecord(EngineContext& context, int r, int e) {
    // With an index outside the table nothing changes, and r keeps the next link it had.
    if (!IsRecordIndex(e)) return;
    WordRecord& end = context.words[e];
    end = WordRecord{};
    end.code = context.defaultCode;
    end.features = context.defaultFeatures;
    end.prev = r;
    end.next = -1;
    if (IsRecordIndex(r)) context.words[r].next = e;
}

// Besides class '3', any code qualifies whose translation contains a backslash.
bool TakesComparative(const char* code, const char* translation) {
    return code != nullptr && (ClassOfCode(code) == '3' || (translation != nullptr && std::strchr(translation, '\\')));
}

// The record must be valid and already hold its code and translation. Nothing is changed when the
// answer is false. The "-ly" case comes first, so superlative has no effect together with
// lyEnding.
bool ApplyComparative(EngineContext& context, int r, bool lyEnding, bool superlative) {
    WordRecord& w = context.words[r];
    if (!TakesComparative(w.code, w.currentText)) return false;
    if (lyEnding) {
        w.code = context.builtInCodes.code41;
        w.features = context.builtInCodes.featAdjective;
        w.flags2 |= WF2_LY_ADVERB;
        // The form is selected anew once the built-in code and features are in the record, because
        // SelectTranslationForm is given just the record's index.
        w.formLength = static_cast<uint8_t>(SelectTranslationForm(context, r, 0));
    } else {
        w.flags2 |= WF2_COMPARATIVE;
        if (superlative) w.flags4 |= WF4_SUPERLATIVE;
    }
    return true;
}

// Writes one reading of a word into the current record. The texts, code and features go in first,
// then the flags that depend on neighbouring words, then the retagging, and last the senses, which
// are built from the finished record. An index outside the chain's range leaves both record and
// state untouched.
void WriteReadingRecord(EngineContext& context, FillState& state, const ReadingToWrite& in, int* groupCount) {
    const int r = state.current;
    if (r < 0 || r >= kChainRecordLimit) return;
    WordRecord& w = context.words[r];
    const int keepNext = w.next, keepPrev = w.prev;

    w.gapFlag = in.keptGapFlag;
    w.gapText = in.keptGapText;
    w.gapCode = context.gapCode;
    w.gapValue1 = context.gapValue1;
    w.gapValue2 = context.gapValue2;
    w.wordExtra = 0;
    w.flags = w.flags2 = w.flags3 = w.flags4 = 0;
    w.prev = keepPrev;
    w.next = keepNext;

    w.sourceText = in.headword;
    w.currentText = in.translation;
    w.code = in.code;
    w.features = FeaturesOf(context, in.code);
    w.formLength = static_cast<uint8_t>(SelectTranslationForm(context, r, in.formSelector));
    if (in.possessive != 0) w.flags3 = WF3_POSSESSIVE;
    GrammarInsideSwap(context, in.code, &w.grammarRecord);

    // A word with a single reading gets no WF_READING; PossessiveOwnerTest relies on this flag to
    // recognise a member of a group.
    const uint32_t reading = in.readingCount > 1 ? WF_READING : 0;
    if (in.possessive != 0) {
        // The test starts from the group's first record, since the record just before r may be an
        // earlier reading of the same word. Kind '2' skips the test and so never gets
        // WF_NOUN_GROUP from it.
        const bool owner = in.gapKind != '2' && PossessiveOwnerTest(context, in.groupStart) != 0;
        w.flags = (owner ? WF_POSSESSIVE | WF_NOUN_GROUP : WF_POSSESSIVE) | reading;
    } else {
        w.flags = reading;
    }
    // The group's first record (readings may be spread out by their senses).
    if (in.gapKind == '1' && !PrevWordHasCategory(context, in.groupStart, '1', 0, 0, 0))
        w.flags |= WF_NOUN_GROUP;
    if (in.capital) w.flags |= WF_CAPITAL;
    // The hyphen state is read but not advanced here, unlike in WriteUnknownToken, so further
    // readings written under the same state receive the same mark.
    if (state.hyphenState == 1) w.flags |= WF_HYPHEN_FIRST;
    if (state.hyphenState == 2) w.flags |= WF_HYPHEN_SECOND;

    RecordReset(context, r);
    w.readingCount = static_cast<uint8_t>(in.readingCount);
    w.generationLink = 0;
    // SourceLength in the proper name code reads this value: a 0 on a text outside the dictionary
    // image makes it bound the text by formLength.
    w.wordSource = context.lookupSource;

    const char cls = ClassOfCode(in.code);
    bool forceRetag = false;
    bool retagCheck = in.comparative;
    switch (in.gapKind) {
        case '9':
        case 'C':
            if (cls == '3') w.flags |= WF_MODE_ADJECTIVE;
            break;
        // Character 2 of the expected code's features names the wanted class, the same character
        // that GapClassTest reads.
        case 'I': {
            const char* x = in.expectedCode != nullptr ? FeaturesOf(context, in.expectedCode) : nullptr;
            if (x != nullptr && cls == CharAt(x, 2)) w.flags |= WF_MODE_ADJECTIVE;
            break;
        }
        // Without a verb reading before the outer word, the class '3' reading is marked itself.
        // With one, a class '4' record just before it with the same headword takes the mark
        // instead; if there is no such record, this reading is retagged as if it had an "-ly"
        // ending.
        case 'G':
            if (cls == '3') {
                if (OuterVerbReading(context)) {
                    const int before = w.prev;
                    if (IsRecordIndex(before) && before != context.sentenceHead &&
                        RecordClass(context, before) == '4' && context.words[before].sourceText != nullptr &&
                        w.sourceText != nullptr &&
                        std::strcmp(context.words[before].sourceText, w.sourceText) == 0) {
                        context.words[before].flags |= WF_MODE_ADJECTIVE;
                    } else {
                        forceRetag = true;
                    }
                } else {
                    w.flags |= WF_MODE_ADJECTIVE;
                }
            }
            break;
        default:
            break;
    }
    if (retagCheck || forceRetag) {
        // A forced retag uses the "-ly" branch and drops the superlative. On success the word
        // counts as having one reading: groupCount becomes 1 for the caller, and WF_READING goes
        // because there is no group left.
        if (ApplyComparative(context, r, in.lyEnding || forceRetag, in.superlative && !forceRetag)) {
            w.readingCount = 0;
            if (groupCount) *groupCount = 1;
            w.flags &= ~WF_READING;
        }
    }
    w.flags2 |= in.spellingMarks;
    // These are equality tests, so they hold only when the prefix mark is the sole spelling mark.
    if ((in.spellingMarks == WF2_PREFIX_UN || in.spellingMarks == WF2_PREFIX_DIS) && cls == '3') {
        if (groupCount) *groupCount = 1;
        w.flags &= ~WF_READING;
    }

    const int after = SensesInsideSwap(context, r);
    // The next link goes straight from r to the index returned, so any records in between are not
    // on the chain.
    LinkEndRecord(context, r, after);
    state.current = after;
}

// Sets the marks for a word held in one record, which must be a valid index. It does not retag:
// for kind 'G' with a verb reading before the outer word it returns true and leaves the record
// unmarked for that kind, so the caller has to act on the result.
bool ApplySingleRecordGapMarks(EngineContext& context, int r, int gapKind, int possessive) {
    WordRecord& w = context.words[r];
    const char cls = ClassOfCode(w.code), sub = SubOfCode(w.code);
    const char f7 = CharAt(w.features, 7);
    bool forceRetag = false;
    if (gapKind == '6' && cls == '1' && f7 == '5') {
        w.flags3 = 0x8000;
    } else if (gapKind == '8' && cls == '7' && sub != '0') {
        w.flags3 = 0x100;
    } else if (gapKind == '8' && cls == '1' && f7 == '9') {
        w.flags = WF_NOUN_GROUP;
    } else if ((gapKind == '9' || gapKind == 'C') && cls == '3') {
        w.flags |= WF_MODE_ADJECTIVE;
        if (gapKind == 'C' && sub != '2' && sub != '3') w.flags3 |= 0x8000;
    } else if (gapKind == 'G' && cls == '3') {
        if (OuterVerbReading(context))
            forceRetag = true;
        else
            w.flags |= WF_MODE_ADJECTIVE;
    }
    if (possessive != 0) w.flags3 = WF3_POSSESSIVE;
    if (gapKind == '1' && !PrevWordHasCategory(context, r, '1', 0, 0, 0)) w.flags |= WF_NOUN_GROUP;
    return forceRetag;
}

// Writes a token that has no dictionary entry. The text stays a pointer into the caller's buffer,
// so that buffer must outlive the record. length is read and then written back with the adjusted
// value.
void WriteUnknownToken(EngineContext& context, FillState& state, const char* t, int* length, int possessive) {
    const int r = state.current;
    if (r < 0 || r >= kChainRecordLimit || t == nullptr || length == nullptr) return;
    int n = *length;
    WordRecord& w = context.words[r];
    w.sourceText = t;
    w.currentText = t;
    // A full stop belongs to the token unless it ends the text: "approx. ten" with length 6
    // becomes 7, while "approx." at the end stays 6. Otherwise possessive is the length of the
    // ending to cut: "Zorg's hat" with length 6 and possessive 2 has its apostrophe at 4 and a
    // blank at 6, so the length becomes 4.
    if (t[n] == '.' && t[n + 1] != '\0') {
        ++n;
    } else if (possessive > 0 && n - possessive >= 0 && t[n - possessive] == '\'' && t[n] == ' ') {
        n -= possessive;
    }
    // formLength is a single byte, hence the cap at 255; the length handed back to the caller is
    // not capped.
    w.formLength = static_cast<uint8_t>(n > 255 ? 255 : n);
    w.code = context.defaultCode;
    w.features = context.defaultFeatures;
    state.lastClass = '-';
    w.grammarRecord = nullptr;
    w.flags2 = w.flags3 = w.flags4 = 0;
    w.flags = possessive != 0 ? WF_POSSESSIVE | WF_NOUN_GROUP : 0;
    // The state steps from 1 to 2 to 0, so two tokens written in succession become the first and
    // second half of a hyphenated pair.
    if (state.hyphenState == 1) {
        w.flags |= WF_HYPHEN_FIRST;
        state.hyphenState = 2;
    } else if (state.hyphenState == 2) {
        w.flags |= WF_HYPHEN_SECOND;
        state.hyphenState = 0;
    }
    // Bit 0x20 separates the cases of ASCII letters: 'Z' is 0x5A without it, 'z' is 0x7A with it.
    // Digits such as '1' (0x31) have the bit and are not marked.
    if ((U(t[0]) & 0x20) == 0) w.flags |= WF_CAPITAL;
    RecordReset(context, r);
    w.generationLink = 0;
    w.wordExtra = 0;
    w.wordSource = 0;
    LinkEndRecord(context, r, r + 1);
    state.current = r + 1;
    *length = n;
}

// Answers by exclusion: the word before the record gives 0 for the classes and sub-classes listed,
// and whatever passes them all gives 1.
int PossessiveOwnerTest(const EngineContext& context, int record) {
    const int b = WordBefore(context, record);
    if (b < 0) return 0;  // no word before to own the ending
    const char cls = RecordClass(context, b), sub = RecordSub(context, b);
    if (cls == 'E' || cls == 'A' || cls == 'B' || cls == 'C') return 0;
    // Of the unknown tokens only those that begin with punctuation get past this point.
    if (cls == '-') {
        const char* text = context.words[b].sourceText;
        if (text == nullptr || !IsPunctuationChar(U(text[0]))) return 0;
    }
    // Class '1' sub-class '1' passes only as one of several readings, and only after a record of
    // class '6' or of class '3' sub-class 'F'.
    if (cls == '1' && sub == '1') {
        const int before = WordBefore(context, b);
        const bool member = (context.words[b].flags & WF_READING) != 0;
        const bool classSix = before >= 0 && RecordClass(context, before) == '6';
        const bool adjectiveF =
            before >= 0 && RecordClass(context, before) == '3' && RecordSub(context, before) == 'F';
        if (!member || (!classSix && !adjectiveF)) return 0;
    }
    if (cls == '3') return 0;
    if (cls == '7' && (sub == '1' || sub == '2')) return 0;
    if (cls == '6' && sub == '7' && RecordFeature(context, b, 0) == '3') return 0;
    return 1;
}

// Searches an entry's readings for a class. position is the feature index itself here, not index
// plus 6 as in FindReadingOfClass, and 0 means no feature test, so feature 0 cannot be asked for.
// found is written only when the answer is 1.
int EntryHasReading(const EngineContext& context, const char* code, char cls, int position, char v1, char v2,
                    char v3, const char** found) {
    if (code == nullptr) return 0;
    // Character 4 of the code holds the number of readings as a digit. '0' and class '7' mean the
    // code stands alone, and then the sub-class limit 'X' applies only if a feature is tested too.
    const char count = CharAt(code, 4);
    if (count == '0' || ClassOfCode(code) == '7') {
        if (ClassOfCode(code) != cls) return 0;
        if (position != 0) {
            if (U(SubOfCode(code)) >= 'X') return 0;
            if (!ValueOneOf(CharAt(FeaturesOf(context, code), position), v1, v2, v3)) return 0;
        }
        if (found) *found = code;
        return 1;
    }
    // The walk goes backwards from the given code, so that code has to be the last reading of its
    // group. A count that is no digit from '1' to '9' is taken as 1.
    int n = count >= '1' && count <= '9' ? count - '0' : 1;
    const char* entry = EntryOfCode(context, code);
    const char* reading = code;
    for (int i = 0; i < n && reading != nullptr; ++i) {
        if (ClassOfCode(reading) == cls && U(SubOfCode(reading)) < 'X') {
            // The first usable reading of the class decides: when its feature does not fit, later
            // readings of that class are not tried.
            if (position != 0 && !ValueOneOf(CharAt(FeaturesOf(context, reading), position), v1, v2, v3))
                return 0;
            if (found) *found = reading;
            return 1;
        }
        entry = PreviousReading(context, entry);
        EntryTexts texts;
        reading = entry != nullptr && ReadEntry(context, entry, texts) ? texts.code : nullptr;
    }
    return 0;
}

int GapClassTest(const EngineContext& context, const char* code, const char* features,
                 const char* expectedCode, const char* /*gapHead*/) {
    const char wanted = CharAt(FeaturesOf(context, expectedCode), 2);
    // With no word to test, only a gap that wants 'E' accepts. features is checked for null but
    // not otherwise read.
    if (code == nullptr || features == nullptr) return wanted == 'E' ? 1 : 0;
    if (wanted != 0 && wanted == ClassOfCode(code)) return 1;
    return wanted != 0 && EntryHasReading(context, code, wanted, 0, 0, 0, 0, nullptr) ? 1 : 0;
}

// Decides whether one more word may go into the gap: 0 takes it and goes on, 1 stops. The early
// blocks settle kinds 'C', 'D', 'G' and 'I' completely, then come the noun test and the switch for
// the rest. gapHead carries the code of the word taken as head from one call to the next.
int GapModeRule(EngineContext& context, const char* code, const char** gapHead, int* remaining,
                int* matchedLength, int record, int gapKind, const char* headword, int savedRemaining,
                const char* expectedCode) {
    const char c = ClassOfCode(code), s = SubOfCode(code);
    const char* f = FeaturesOf(context, code);
    const char* x = FeaturesOf(context, expectedCode);
    const char h = gapHead != nullptr && *gapHead != nullptr ? ClassOfCode(*gapHead) : 0;
    const int headLength = headword != nullptr ? static_cast<int>(std::strlen(headword)) : 0;
    const auto reading = [&](char k, int pos = 0, char v1 = 0, char v2 = 0, const char** out = nullptr) {
        return EntryHasReading(context, code, k, pos, v1, v2, 0, out) != 0;
    };
    // The three outcomes.
    const auto cont = [&](bool matched, bool setHead, const char* headCode) {
        // remaining shrinks by the text used up: with 20 left, taking "old" by its headword leaves
        // 17. matchedLength is used instead when the noun test accepted the word.
        if (remaining) *remaining -= matched && matchedLength ? *matchedLength : headLength;
        if (setHead && gapHead) *gapHead = headCode;
        return 0;
    };
    // Both stops return 1 and differ in remaining: end keeps what the gap has taken so far, refuse
    // puts back savedRemaining and so gives the words back.
    const auto end = [] { return 1; };
    const auto refuse = [&] {
        if (remaining) *remaining = savedRemaining;
        return 1;
    };
    const int before = WordBefore(context, record);
    const bool firstOfGap = before < 0;

    // This comes before all kinds, so a class '9' headword with an asterisk closes every gap; only
    // kind '1' keeps the words it already has.
    if (c == '9' && headword != nullptr && std::strchr(headword, '*') != nullptr)
        return gapKind == '1' ? end() : refuse();
    if (gapKind == 'C' || gapKind == 'D') {
        if (c == '4' || c == '3' || reading('3')) {
            if (c == '3' && (s == '2' || s == 'E' || s == 'X' || s == 'Y' || s == 'Z')) return refuse();
            return cont(false, false, nullptr);
        }
        return refuse();
    }
    if (gapKind == 'G') {
        // A word of another class still fits through a class '3' reading or a verb reading whose
        // feature 11 is '1'. Sub-classes from 'X' up are accepted for class '4' only.
        if (c == '3' || c == '4' || reading('3') || reading('2', 11, '1')) {
            if (U(s) < 'X') return cont(false, true, code);
            return c == '4' ? cont(false, true, code) : refuse();
        }
        return refuse();
    }
    if (gapKind == 'I')
        return GapClassTest(context, code, f, expectedCode, gapHead ? *gapHead : nullptr)
                   ? cont(false, false, nullptr)
                   : refuse();

    // The noun test.
    const char f7 = CharAt(f, 7);
    // Stays equal to code unless the search below finds a noun among the other readings.
    const char* nounCode = code;
    bool noun = (c == '1' && U(s) < 'X' && f7 != '0' && f7 != '8' && f7 != 'B') || c == 'E';
    if (!noun) {
        // A word that is no noun itself still counts as one after a possessive word when the head
        // is class '1', or if it has a noun reading with feature 7 'A' or '5'.
        noun = (h == '1' && before >= 0 && (context.words[before].flags & WF_POSSESSIVE) != 0) ||
               reading('1', 7, 'A', '5', &nounCode);
    }
    // gapKind mixes small numbers and characters: 3 and '3' (51 in ASCII) are different values,
    // treated alike here but not in the switch below.
    const bool numericLike = gapKind == '3' || gapKind == 3 || gapKind == '4' || gapKind == '6' ||
                             gapKind == '7' || gapKind == '8';
    if (noun && !numericLike) {
        // In kinds 1 and 2, as number or character, an 'E' word after a head of another class
        // starts something new, so the gap closes before it.
        if (h != 0 && h != 'E' && c == 'E' &&
            (gapKind == '1' || gapKind == '2' || gapKind == 1 || gapKind == 2))
            return end();
        // A class '3' word accepted for its noun reading stores that reading's code as head, so
        // the next call sees a head of class '1' and not '3'.
        const bool adjX =
            c == '3' && U(s) >= 'X' && (gapKind == '1' || gapKind == '2' || gapKind == 1 || gapKind == 2);
        return cont(true, true, adjX ? nounCode : code);
    }
    if ((c == '1' || c == 'E') && (gapKind == '3' || gapKind == 3)) {
        // Class 'E' passes in any case; class '1' passes only with feature 7 '8' and sub-class
        // '1'.
        const bool bad = f7 == '8' ? (s != '1' && c != 'E') : c != 'E';
        return bad ? refuse() : cont(false, true, code);
    }
    const char x10 = CharAt(x, 10);
    // For kinds outside numericLike, words that passed the noun test have already returned, so
    // those cases see only the remaining words.
    switch (gapKind) {
        case 1:
            if ((c == '1' && CharAt(f, 4) == '1') || c == '3' || c == '6' || c == '7' || c == 'A' ||
                c == 'B' || c == 'E') {
                // Feature 10 'E' of the expected code narrows kind 1 to class '7' with a sub-class
                // other than '0', and such a word does not become the head.
                if (x10 != 'E') return cont(false, true, code);
                if (c == '7' && s != '0') return cont(false, false, nullptr);
            }
            return refuse();
        case 2:
            if (c == '3' || c == '6' || c == '7' || c == 'C' || c == 'E' || (c == '1' && CharAt(f, 4) != '1'))
                return cont(false, true, code);
            return reading('1') ? cont(false, false, nullptr) : refuse();
        case 3:
            if (c == '1' || c == '3' || c == '6' || c == '7' || c == 'A' || c == 'B' || c == 'C' ||
                c == 'E' || (c == '5' && s == '4') || (h == 0 && c == '4' && x10 == 'X'))
                return cont(false, true, code);
            return reading('1') ? cont(false, false, nullptr) : refuse();
        case '4':
            return (c == 'A' || c == 'B') ? cont(false, false, nullptr) : refuse();
        case '5':
            // With a head set, the listed classes close the gap, except after a head of class '7'
            // or one whose code begins with "68". A later word without a head is given back if the
            // noun before it has a comma in its translation.
            if (firstOfGap || h != 0) {
                if (h == '7') return cont(false, true, code);
                const char* head = gapHead != nullptr ? *gapHead : nullptr;
                const bool head68 = head != nullptr && head[0] == '6' && head[1] == '8';
                if (h != 0 && (c == '2' || c == '4' || c == '5' || c == '8' || c == '9' || c == 'D') &&
                    !head68)
                    return end();
                return cont(false, true, code);
            }
            if (RecordClass(context, before) == '1' && context.words[before].currentText != nullptr &&
                std::strchr(context.words[before].currentText, ',') != nullptr)
                return refuse();
            return cont(false, true, code);
        case '6':
            return (c == 'E' || reading('1', 7, '5')) ? cont(false, true, code) : refuse();
        case '7':
            if (firstOfGap && ((c == '1' && CharAt(f, 4) == '1' && U(s) < 'X') || reading('1', 4, '1')))
                return cont(false, true, code);
            return refuse();
        case '8':
            // The first word must be class '7' with a sub-class other than '0'; the wider choice
            // below holds from the second word on.
            if (firstOfGap) return (c == '7' && s != '0') ? cont(false, true, code) : refuse();
            if ((c == '1' && f7 == '9') || (c == '3' && U(s) <= 'W') ||
                (c != '1' && c != '2' && c != '8' && c != 'E' && c != '3'))
                return cont(false, true, code);
            return refuse();
        case '9':
            return (c == '3' || reading('3') || reading('2', 11, '1') || (c == '4' && h == 0))
                       ? cont(false, true, code)
                       : refuse();
        case 'B':
            // Taking the first noun sets a head, so a second one arriving here closes the gap.
            if (c == '1' || reading('1')) return h != 0 ? end() : cont(false, true, code);
            return refuse();
        case 'a':
            if (h == 0 || (h != '5' && h != '9' && c != '9')) return cont(false, true, code);
            return refuse();
        // Characters '1', '2' and '3' have no case and end up here too: a word that was not
        // accepted above closes the gap, or gives it back if the head is class 'E'.
        default:
            return h == 'E' ? refuse() : end();
    }
}

// Looks the text up in the second dictionary. The only early return stands before the exchange, so
// any new exit after it must exchange back first. entry is written only on a match.
int SpecialisedLookup(EngineContext& context, char* text, const char** entry, int entryFlags, int record,
                      int mode, int* possessive, int* formSelector, int groupStart) {
    if (!context.profLoaded || text == nullptr) return 0;
    SwapDictionaries(context);
    int matched = 0;
    char buffer[kWordTokenBuffer];
    const int length = CutWordToken(context, text, buffer);
    const char* found = length > 0 ? FindEntryForWord(context, buffer, length) : nullptr;
    if (found != nullptr && !IsInitialLetter(text)) {
        // A form selector that is already set accepts the entry without matching its text, and the
        // result is then 1.
        if (formSelector != nullptr && *formSelector != 0) {
            if (entry) *entry = found;
            matched = 1;
        } else {
            int count = 1;
            // Homographs are tried from the last to the first, and the first positive match wins.
            // MatchEntryText gets the address of at, so its final value is what goes back to the
            // caller.
            const char* candidate = LastHomographEntry(context, found, &count);
            for (int i = 0; i < count && candidate != nullptr && matched == 0; ++i) {
                EntryTexts e;
                if (!ReadEntry(context, candidate, e)) break;
                const char* pending = nullptr;
                const char* at = candidate;
                const int m = MatchEntryText(context, text, &at, entryFlags, record, e.code, mode, possessive,
                                             formSelector, groupStart, &pending);
                if (m > 0) {
                    if (entry) *entry = at;
                    matched = m;
                }
                candidate = PreviousEntry(context, candidate);
            }
        }
    }
    SwapDictionaries(context);
    return matched;
}

// Counts different classes, not entries, and ignores classes outside '1' to '4'. Readings '3' and
// '1' in one dictionary with '2' and '1' in the other give 3, because the shared '1' counts once.
// The result is at least 1.
int CountCombinedReadings(const EngineContext& context, const char* otherEntry, const char* mainEntry,
                          int otherCount, int mainCount) {
    bool seen[4] = {false, false, false, false};
    const auto walk = [&](const char* entry, int count) {
        for (int i = 0; i < (count < 1 ? 1 : count) && entry != nullptr; ++i) {
            EntryTexts e;
            if (!ReadEntry(context, entry, e)) break;
            const char cls = ClassOfCode(e.code);
            if (cls >= '1' && cls <= '4') seen[cls - '1'] = true;
            entry = PreviousReading(context, entry);
        }
    };
    walk(otherEntry, otherCount);
    walk(mainEntry, mainCount);
    int n = 0;
    for (bool b : seen) n += b ? 1 : 0;
    return n < 1 ? 1 : n;
}

// Merges the readings of two dictionaries by descending class, one per call: pass 0 as lastClass
// to begin, then the class obtained last. The count arguments limit how far each entry is walked,
// with one reading as the minimum.
char NextMergedReading(EngineContext& context, const char* mainEntry, int mainCount, const char* otherEntry,
                       int otherCount, const char** headword, const char** translation, const char** code,
                       char lastClass, int source) {
    const auto take = [&](const EntryTexts& e, int from) {
        *headword = e.headword;
        *translation = e.translation;
        *code = e.code;
        // WriteReadingRecord depends on this side effect, as it stores lookupSource in the record
        // and decides by it whether to exchange the dictionaries.
        context.lookupSource = from;
        return ClassOfCode(e.code);
    };
    EntryTexts mainFirst, otherFirst;
    const bool haveMain = mainEntry != nullptr && ReadEntry(context, mainEntry, mainFirst);
    const bool haveOther = otherEntry != nullptr && ReadEntry(context, otherEntry, otherFirst);
    if (lastClass == 0) {
        // Only the first readings are compared, and on equal classes the other dictionary goes
        // before the main one.
        if (haveOther && (!haveMain || U(ClassOfCode(otherFirst.code)) >= U(ClassOfCode(mainFirst.code))))
            return take(otherFirst, source);
        if (haveMain) return take(mainFirst, 0);
        return '-';
    }
    // After '3' the class sought is '2', and a '1' met on the way is remembered as fallback.
    const char wanted = static_cast<char>(lastClass - 1);
    const char fallbackClass = static_cast<char>(lastClass - 2);
    EntryTexts fallback;
    int fallbackSource = -1;
    const auto search = [&](const char* entry, int count, int from) -> bool {
        for (int i = 0; i < (count < 1 ? 1 : count) && entry != nullptr; ++i) {
            EntryTexts e;
            if (!ReadEntry(context, entry, e)) break;
            if (ClassOfCode(e.code) == wanted) {
                take(e, from);
                return true;
            }
            // The first fallback found is kept, and the other dictionary is searched first, so its
            // reading has precedence here as well.
            if (ClassOfCode(e.code) == fallbackClass && fallbackSource < 0) {
                fallback = e;
                fallbackSource = from;
            }
            entry = PreviousReading(context, entry);
        }
        return false;
    };
    if (search(otherEntry, otherCount, source)) return wanted;
    if (search(mainEntry, mainCount, 0)) return wanted;
    // The answer is '-' with or without a fallback; the outputs and lookupSource change only when
    // there was one.
    if (fallbackSource >= 0) take(fallback, fallbackSource);
    return '-';
}

}  // namespace engine
