/*
 * Joins a marked number and the marked word after it into one unit. NumberPhraseReadings walks the
 * chain, gathers the readings of both sides into Slots by class, and asks one side's senses,
 * through feature 5, whether the other side has a reading of the class they name. A match travels
 * as a Decision to JoinNumberAndCountedWord, which fixes the deciding reading and sense, unlinks
 * the partner and hangs it on phraseLink. Without a match the 'Y' and 'Z' alternatives are
 * stripped. Sense numbers must mean the same in NextSenseOfSubclass, which finds them, and
 * TakeSenseOfSubclass, which applies them.
 */
#include "analysis/counted_words.h"

#include <cstring>

#include "analysis/pass_words.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"

namespace engine {

using namespace passwords;

namespace {

// formLength is a uint8_t, so a longer text is cut to 255 instead of wrapping: 260 would be stored
// as 4.
constexpr int kFormLengthMax = 255;

bool IsNumberSub(char s) { return s == 'Y' || s == 'Z'; }

// The reading slots of a number or a counted word.
struct Slots {
    // Record numbers; in the class slots below, 0 stands for a class without a reading. first and
    // last bound the span that ChainChooseReading is later given.
    int first = 0, last = 0;
    int noun = 0, dash = 0, adjective = 0, adverb = 0, classSixOrE = 0, a = 0, b = 0, c = 0;
    bool filled = false;

    // The slot that a sense's feature 5 names; 0 when it names none or it is empty.
    int Named(char f5) const {
        switch (f5) {
            case '1': return noun;
            case '3': return adjective;
            case '4': return adverb;
            case '6':
            case 'E': return classSixOrE;
            // A '-' token stands in for a missing 'A' reading. FillSlots enters it as noun too, so
            // both '1' and 'A' can name it.
            case 'A': return a != 0 ? a : dash;
            case 'B': return b;
            case 'C': return c;
            default: return 0;
        }
    }
};

// The readings of a group follow each other in the chain; a plain word is its own one reading.
Slots FillSlots(EngineContext& ctx, int word, bool isNumber) {
    Slots s;
    s.first = s.last = word;
    s.filled = true;
    // The count runs forward from word, so word has to be the first reading of its group.
    const int count = IsGroupMember(ctx, word) ? ctx.words[word].readingCount : 1;
    int r = word;
    for (int i = 0; i < count && IsRealWord(ctx, r); ++i, r = Next(ctx, r)) {
        s.last = r;
        // A later reading of the same class replaces an earlier one, except for the number's
        // adjective below.
        switch (Cls(ctx, r)) {
            case '1': s.noun = r; break;
            case '-': s.noun = s.dash = r; break;
            case '3':
                // The number keeps an earlier 'Y'/'Z' adjective reading against later ones.
                if (!(isNumber && s.adjective != 0 && IsNumberSub(Sub(ctx, s.adjective)))) s.adjective = r;
                break;
            case '4': s.adverb = r; break;
            case '6':
            case 'E': s.classSixOrE = r; break;
            case 'A': s.a = r; break;
            case 'B': s.b = r; break;
            case 'C': s.c = r; break;
            default: break;
        }
    }
    return s;
}

// The next link is read before visit runs, so visit may change the links of r. The step cap ends
// the walk if the links do not lead to s.last.
template <typename Visit>
void EachReading(EngineContext& ctx, const Slots& s, Visit visit) {
    int r = s.first;
    for (int steps = 0; Valid(r) && steps < kWordRecordCount; ++steps) {
        const int next = Next(ctx, r);
        visit(r);
        if (r == s.last) return;
        r = next;
    }
}

// If R's own sense decides and names a partner noun in record 12, this holds {R, 12, 0}; if the
// sense numbered 3 decides instead, position is 3.
struct Decision {
    int reading = 0;   // R, the reading whose sense decided
    int partner = 0;   // the other word's reading in the named slot
    int position = 0;  // the deciding sense's number; 0 for R itself
};

// Tries R's own sub-class and then its further senses of sub-class c against
// the other word's slots.
bool DecideBy(EngineContext& ctx, int R, char c, const Slots& other, Decision* d) {
    if (R == 0) return false;
    if (Sub(ctx, R) == c) {
        if (const int p = other.Named(Feat(ctx, R, 5))) {
            *d = {R, p, 0};
            return true;
        }
    }
    // NextSenseOfSubclass returns a record number for a word with alternatives and a feature 5
    // character for one without, so the result has to be read the same way here.
    const bool byRecord = ctx.words[R].alternativesHead != 0;
    // Carries the number of the last sense tried into the next call, so a sense whose named slot
    // is empty is passed over and the search goes on behind it.
    int position = 0;
    for (int steps = 0; steps < kWordRecordCount; ++steps) {
        const int found = NextSenseOfSubclass(c, ctx, R, &position);
        if (found == 0) return false;
        const char f5 = byRecord ? Feat(ctx, found, 5) : static_cast<char>(found);
        if (const int p = other.Named(f5)) {
            *d = {R, p, position};
            return true;
        }
    }
    return false;
}

bool DecideBySlots(EngineContext& ctx, const Slots& own, char c, const Slots& other, Decision* d) {
    // The first reading that decides wins, even if a later one would match too. An empty slot is
    // 0, which DecideBy refuses.
    for (int R : {own.adjective, own.noun, own.adverb})
        if (DecideBy(ctx, R, c, other, d)) return true;
    return false;
}

int KeepReading(EngineContext& ctx, int keep, const Slots& s) {
    return ChainChooseReading(ctx, keep, s.first, s.last);
}

// Unlinks from the word's AlternativeSenses every alternative whose sub-class
// keep refuses; an emptied side chain leaves alternativesHead 0.
template <typename Keep>
void KeepAlternatives(EngineContext& ctx, int word, Keep keep) {
    if (!Valid(word)) return;
    WordRecord& w = ctx.words[word];
    int first = 0, lastKept = 0;
    int r = w.alternativesHead;
    for (int steps = 0; r > 0 && Valid(r) && r != word && steps < kWordRecordCount; ++steps) {
        const int next = ctx.words[r].next;
        if (keep(Sub(ctx, r))) {
            if (first == 0) first = r;
            // Closes the gap over refused records: with alternatives 5, 6, 7 and 6 refused, 5
            // leads to 7, 7 points back to 5, and 7 ends the chain with -1.
            if (lastKept != 0) ctx.words[lastKept].next = r;
            ctx.words[r].prev = lastKept != 0 ? lastKept : word;
            lastKept = r;
        }
        r = next;
    }
    if (lastKept != 0) ctx.words[lastKept].next = -1;
    // A head of -1 must survive: NextSenseOfSubclass stops at -1, but takes 0 as the sign to
    // search the senses of SenseOfWord.
    if (w.alternativesHead != -1) w.alternativesHead = first;
}

}  // namespace

void RemoveAlternativesOf(EngineContext& ctx, int word, char y, char z) {
    KeepAlternatives(ctx, word, [y, z](char s) { return s == 0 || (s != y && s != z); });
}

int NextSenseOfSubclass(char c, EngineContext& ctx, int word, int* position) {
    if (!Valid(word)) return 0;
    const int head = ctx.words[word].alternativesHead;
    if (head == -1) return 0;
    if (head != 0) {
        int r = head;
        // The number is the place among all alternatives, not among those of sub-class c. With
        // sub-classes X, Z, Z and c 'Z', repeated calls from position 0 give 2, then 3, then find
        // nothing.
        for (int number = 1; r > 0 && Valid(r) && r != word && number <= kWordRecordCount; ++number) {
            if (Sub(ctx, r) == c && number > *position) {
                *position = number;
                return r;
            }
            r = ctx.words[r].next;
        }
        return 0;
    }
    const char* translation = nullptr;
    const char* code = nullptr;
    const int count = SenseOfWord(ctx, word, 0, &translation, &code);
    // Resumes behind the last sense returned: position 0 starts at sense 1, position 3 at sense 4.
    for (int i = *position < 1 ? 1 : *position + 1; i <= count; ++i) {
        SenseOfWord(ctx, word, i, &translation, &code);
        // The second character of a code is its sub-class; an empty code is passed over before
        // code[1] is read.
        if (code[0] == '\0' || code[1] != c) continue;
        const char* features = nullptr;
        DecodeFeatureRef(ctx, code, &features);
        *position = i;
        return static_cast<unsigned char>(FeatureChar(features, 5));
    }
    return 0;
}

// The word stays as it is when no sense fits both c and k. k counts as in NextSenseOfSubclass, so
// a number found there picks the same sense here as long as the alternatives have not been
// relinked in between.
void TakeSenseOfSubclass(char c, EngineContext& ctx, int word, int k) {
    if (!Valid(word)) return;
    WordRecord& w = ctx.words[word];
    if (w.alternativesHead != 0) {
        int r = w.alternativesHead;
        for (int number = 1; r > 0 && Valid(r) && r != word && number <= kWordRecordCount; ++number) {
            if (Sub(ctx, r) == c && (k == 0 || number == k)) {
                ExchangeSenses(ctx, word, r);
                return;
            }
            r = ctx.words[r].next;
        }
        return;
    }
    const char* translation = nullptr;
    const char* code = nullptr;
    const int count = SenseOfWord(ctx, word, 0, &translation, &code);
    for (int i = 1; i <= count; ++i) {
        SenseOfWord(ctx, word, i, &translation, &code);
        if (code[0] == '\0' || code[1] != c || (k != 0 && i != k)) continue;
        // These fields describe one sense and change together; otherwise the word would carry one
        // sense's text under another's grammar.
        w.currentText = translation;
        const std::size_t n = std::strlen(translation);
        w.formLength = static_cast<uint8_t>(n > kFormLengthMax ? kFormLengthMax : n);
        w.code = code;
        DecodeFeatureRef(ctx, code, &w.features);
        w.grammarRecord = GrammarRecordOf(code, ctx);
        return;
    }
}

// R only tells the class to keep; the record that goes on is K, as ChainChooseReading returns it.
// The caller has already cut the partner to the one reading P.
void JoinNumberAndCountedWord(EngineContext& ctx, int noun, int adjective, int adverb, int first, int last, char c,
                              int R, int P, int k) {
    const char cls = Cls(ctx, R);
    const int slot = cls == '1' ? noun : cls == '3' ? adjective : cls == '4' ? adverb : 0;
    // A decider of another class, such as a '-' token, has no slot and keeps the last record of
    // its span.
    const int K = slot != 0 ? ChainChooseReading(ctx, slot, first, last) : last;
    if (!Valid(K) || !Valid(P)) return;
    // With k 0 the reading's own sense decided and stays. This must precede the filtering of the
    // alternatives below, because k counts them unfiltered.
    if (k != 0) TakeSenseOfSubclass(c, ctx, K, k);
    Unlink(ctx, P);
    WordRecord& p = ctx.words[P];
    // An "-ish" adjective takes its partner's form after the '&'.
    const char* amp = p.currentText != nullptr ? std::strchr(p.currentText, '&') : nullptr;
    if (Cls(ctx, P) == '3' && Cls(ctx, K) == '3' && SourceStartsWith(ctx, K, "ish") && amp != nullptr) {
        p.currentText = amp + 1;
        std::size_t n = std::strlen(p.currentText);
        if (n > kFormLengthMax) n = kFormLengthMax;
        p.flags2 |= WF2_AMP_FORM;
        p.flags |= WF_NOUN_GROUP;
        // A closing 0xF0 byte, together with a 0xC7 before it, is left out of the length: a 6-byte
        // form ending in both gets 4, one ending in 0xF0 alone gets 5. The bytes themselves stay.
        if (n > 0 && static_cast<unsigned char>(p.currentText[n - 1]) == 0xF0)
            n -= n >= 2 && static_cast<unsigned char>(p.currentText[n - 2]) == 0xC7 ? 2 : 1;
        p.formLength = static_cast<uint8_t>(n);
    }
    // P has left the chain, so this link is what leads to it from K.
    ctx.words[K].phraseLink = P;
    // Only the senses of the joining sub-class stay among K's alternatives.
    KeepAlternatives(ctx, K, [c](char s) { return s == c; });
}

void NumberPhraseReadings(EngineContext& ctx) {
    int W = FirstWord(ctx);
    for (int steps = 0; IsRealWord(ctx, W) && steps < 2 * kWordRecordCount; ++steps) {
        if (!(Flags(ctx, W) & WF_HYPHEN_FIRST)) {
            RemoveAlternativesOf(ctx, W, 'Y', 'Z');
            W = Next(ctx, W);
            continue;
        }
        const Slots number = FillSlots(ctx, W, true);
        const int X = Next(ctx, number.last);
        const bool counted = IsRealWord(ctx, X) && (Flags(ctx, X) & WF_HYPHEN_SECOND);
        const Slots word = counted ? FillSlots(ctx, X, false) : Slots{};
        // Read before any join, since joining unlinks records and word.last may then be out of the
        // chain.
        const int afterWord = counted ? Next(ctx, word.last) : X;

        // The number's 'Z' senses decide first, then the counted word's 'Y' senses.
        const auto join = [&ctx](const Slots& decider, char c, const Slots& partner) {
            Decision d;
            if (!DecideBySlots(ctx, decider, c, partner, &d)) return false;
            const int kept = KeepReading(ctx, d.partner, partner);
            JoinNumberAndCountedWord(ctx, decider.noun, decider.adjective, decider.adverb, decider.first,
                                     decider.last, c, d.reading, kept, d.position);
            return true;
        };
        // A successful 'Z' join ends the test, so the 'Y' senses are not tried on a chain that has
        // already changed.
        if (counted && (join(number, 'Z', word) || join(word, 'Y', number))) {
            W = afterWord;
            continue;
        }

        // Nothing decided: the pair is no unit, and the marks go.
        const auto unmark = [&ctx](const Slots& s, uint32_t mark) {
            EachReading(ctx, s, [&](int r) {
                if (IsNumberSub(Sub(ctx, r))) ctx.words[r].flags &= ~mark;
                RemoveAlternativesOf(ctx, r, 'Y', 'Z');
            });
        };
        unmark(number, WF_HYPHEN_FIRST);
        if (counted) unmark(word, WF_HYPHEN_SECOND);
        const int noun = number.noun;
        const int adjective = counted ? word.adjective : 0;
        // One more pairing needs no 'Y' or 'Z' sense: a number noun with feature 3 '1' or '3'
        // before an adjective of sub-class 'D' or 'E'. The number then hangs on the adjective.
        if (noun != 0 && !IsNumberSub(Sub(ctx, noun)) && (Feat(ctx, noun, 3) == '1' || Feat(ctx, noun, 3) == '3') &&
            adjective != 0 && (Sub(ctx, adjective) == 'D' || Sub(ctx, adjective) == 'E')) {
            const int keptNoun = KeepReading(ctx, noun, number);
            const int keptAdjective = KeepReading(ctx, adjective, word);
            Unlink(ctx, keptNoun);
            ctx.words[keptAdjective].phraseLink = keptNoun;
            W = Next(ctx, keptAdjective);
            continue;
        }
        // Without a counted word the walk goes on at X itself, which may be a marked number in its
        // own right.
        W = counted ? afterWord : X;
    }
}

}  // namespace engine
