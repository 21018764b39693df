#include "generate/number_groups.h"

#include <cstring>

#include "generate/phrase_words.h"
#include "generate/spelled_numbers.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"

namespace engine {

using namespace gen;

namespace {

// A group routine's view of the chain: the record stop (when set) ends it as
// the end record does.
struct Scope {
    EngineContext& c;
    int stop;
    bool Real(int r) const { return r != stop && IsRealWord(c, r); }
};

bool StartsWithDigit(const EngineContext& c, int r) {
    const char* s = Source(c, r);
    return IsDigitChar(static_cast<unsigned char>(s[0]));
}

// The digit token "1".
bool IsDigitOne(const EngineContext& c, int r) {
    const WordRecord& w = c.words[r];
    return w.formLength == 1 && w.currentText != nullptr && w.currentText[0] == '1';
}

// A digit token's text is its current text over its form length.
bool IsDecimal(const EngineContext& c, int r) {
    const WordRecord& w = c.words[r];
    return w.currentText != nullptr && std::memchr(w.currentText, '.', w.formLength) != nullptr;
}

// The number's gender for the counted noun: the singular's (feature 6) when
// the noun has one, else the plural form's (feature 2). Arabic numbers agree
// with the singular, and a non-human plural's own gender is always feminine.
char CountedGender(const EngineContext& c, int noun) {
    const char six = Feat(c, noun, 6);
    return six != '0' && six != '\0' ? six : Feat(c, noun, 2);
}

// A noun with a singular (feature 6 not '0') whose form is not the second one yet.
bool HasSingular(const EngineContext& c, int r) {
    const char six = Feat(c, r, 6);
    return six != '0' && six != '\0' && !(Flags2(c, r) & WF2_SECOND_FORM);
}
bool HasSingularToTake(const EngineContext& c, int r) { return Cls(c, r) == '1' && HasSingular(c, r); }

// The form after the first ',' or ';' becomes the word's current form.
bool TakeFormAfterSeparator(EngineContext& c, int r) {
    WordRecord& w = c.words[r];
    if (w.currentText == nullptr) return false;
    const std::size_t at = std::strcspn(w.currentText, ",;");
    if (w.currentText[at] == '\0') return false;
    w.currentText += at + 1;
    const std::size_t rest = std::strlen(w.currentText);
    w.formLength = static_cast<uint8_t>(rest > 255 ? 255 : rest);
    return true;
}

// Calls f for each record of the run hung on first (next -1 ends it).
template <class F>
void ForEachInRun(EngineContext& c, int first, F f) {
    Walk walk;
    for (int r = first; IsRecordIndex(r) && r != 0 && walk.Step(); r = c.words[r].next) f(r);
}

// What a handler's scan found after the group head G.
struct NounScan {
    int first = -1;             // the first noun
    int last = -1;              // the last noun of the run
    int counted = -1;           // N, as the handler chooses it
    int stop = -1;              // the record at which the scan stopped
    bool adjectiveBefore800 = false;  // an adjective with flags 0x800 stood before the first noun
};

// The scan of the counted-noun and plural-form handlers: adjectives before
// the first noun are passed over, and after a class-'1' noun only class-'1'
// nouns continue the run. N is the last noun, or the last class-'1' noun of a
// run hung on one of the nouns.
NounScan ScanCountedRun(const Scope& s, int G) {
    NounScan n;
    int x = Next(s.c, G);
    Walk walk;
    for (; s.Real(x) && walk.Step(); x = Next(s.c, x)) {
        if (IsAdjective(s.c, x) && n.first < 0) continue;
        if (!IsNoun(s.c, x)) break;
        if (n.last >= 0 && Cls(s.c, n.last) == '1' && Cls(s.c, x) != '1') break;
        if (n.first < 0) n.first = x;
        n.last = x;
        n.counted = x;
        ForEachInRun(s.c, s.c.words[x].detachedRun, [&](int r) {
            if (Cls(s.c, r) == '1') n.counted = r;
        });
    }
    n.stop = x;
    return n;
}

// The scan of the multiplier and conditional handlers: N is the first noun;
// a "3F" adjective before it ends the scan, and after it the scan stops once
// NounKindRule(N, '8') holds or at a word with flags 0x800.
NounScan ScanFirstNoun(const Scope& s, int G) {
    NounScan n;
    int x = Next(s.c, G);
    Walk walk;
    for (; s.Real(x) && walk.Step(); x = Next(s.c, x)) {
        if (n.first < 0) {
            if (IsAdjective(s.c, x)) {
                if (CodeIs(s.c, x, "3F")) break;
                if (Flags(s.c, x) & WF_REGROUPED) n.adjectiveBefore800 = true;
                continue;
            }
            if (!IsNoun(s.c, x)) break;
            n.first = n.last = n.counted = x;
            if (NounKindRule(s.c, x, '8')) {
                x = Next(s.c, x);
                break;
            }
            continue;
        }
        if ((Flags(s.c, x) & WF_REGROUPED) || !IsNoun(s.c, x)) break;
        n.last = x;
    }
    n.stop = x;
    return n;
}

// Calls f for each word from after G up to (not including) the scan's stop.
template <class F>
void ForEachScanned(const Scope& s, int G, const NounScan& n, F f) {
    Walk walk;
    for (int x = Next(s.c, G); s.Real(x) && x != n.stop && walk.Step(); x = Next(s.c, x)) f(x);
}

// Puts the group head in front of the record at which the scan stopped.
void MoveGroup(EngineContext& c, int G, int stop) {
    if (IsRecordIndex(stop) && stop != G && Next(c, G) != stop) MoveRunBefore(c, G, G, stop);
}

// Sub-class '2': the noun group of a kind-'1' number is marked.
int CountedNounWithMarks(const Scope& s, int G, int L) {
    EngineContext& c = s.c;
    const NounScan n = ScanCountedRun(s, G);
    const bool markAll = WordKindCode(c, G) == '1';
    ForEachScanned(s, G, n, [&](int x) {
        if (markAll) c.words[x].flags |= WF_NOUN_GROUP;
        ForEachInRun(c, c.words[x].detachedRun, [&](int r) {
            if ((IsNoun(c, x) && Cls(c, r) == '1') || (IsAdjective(c, x) && IsAdjective(c, r)))
                c.words[r].flags |= WF_NOUN_GROUP;
        });
    });
    if (n.counted < 0) return Next(c, G);
    c.words[L].wordExtra = CountedGender(c, n.counted);
    MoveGroup(c, G, n.stop);
    return n.stop;
}

// "both" (or "both of") gives its noun the dual as "two" does, but it is written: it stays
// before the noun, which it makes definite (كلا الولدين). Moved behind the
// noun like "two", it would be left unwritten.
bool IsBoth(const EngineContext& c, int r) {
    const char* s = Source(c, r);
    return (s[0] == 'b' || s[0] == 'B') && (std::strcmp(s + 1, "oth") == 0 || std::strcmp(s + 1, "oth of") == 0);
}

// Sub-class '7', and sub-class '8' (plural) with forms: the nouns lose
// flags3 0x8000; the plural-form handler also gives them their singular.
int CountedNoun(const Scope& s, int G, int L, bool pluralForm) {
    EngineContext& c = s.c;
    const NounScan n = ScanCountedRun(s, G);
    const bool both = pluralForm && G == L && IsBoth(c, G);
    ForEachScanned(s, G, n, [&](int x) {
        if (!IsNoun(c, x)) return;
        c.words[x].flags3 &= ~0x8000u;
        if (both) c.words[x].flags |= WF_NOUN_GROUP;
        if (!pluralForm) return;
        TakeDualOfSingular(c, x);
        ForEachInRun(c, c.words[x].detachedRun, [&](int r) {
            if (Cls(c, r) == '1') TakeDualOfSingular(c, r);
        });
    });
    if (n.counted < 0) {
        // "both" without a noun after it stands for one: its third form (كلاهما).
        if (both) c.words[L].flags2 |= 0x8;
        return Next(c, G);
    }
    if (!pluralForm)
        c.words[L].wordExtra = CountedGender(c, n.counted);
    else if (HasSingular(c, n.counted))
        c.words[L].wordExtra = Feat(c, n.counted, 6);
    // The digit 1 stays before its noun, as it is written (1 كتاب); the digit
    // 2 goes with its noun's dual, and an ordinal's digits after their noun (القرن الـ21).
    if (!both && (pluralForm || !IsDigitOne(c, G))) MoveGroup(c, G, n.stop);
    return n.stop;
}

// Sub-classes 'B' and 'C': a multiplier stays before its noun, which takes its singular.
int Multiplier(const Scope& s, int G, int L) {
    EngineContext& c = s.c;
    const NounScan n = ScanFirstNoun(s, G);
    // Eleven to ninety-nine count with an indefinite accusative (عشرون كتاباً),
    // a hundred and a thousand with the genitive. Digits take the code of
    // "twenty" when their last two make such a number (25, 125), and so does
    // a decimal, which counts no accusative.
    const bool accusative = Sub(c, L) == 'C' && (!StartsWithDigit(c, G) || !IsDecimal(c, G));
    ForEachScanned(s, G, n, [&](int x) {
        if (!IsNoun(c, x)) return;
        if (accusative && x == n.first) c.words[x].flags3 |= 0x8000u;
        if (HasSingularToTake(c, x)) TakeFormAfterSeparator(c, x);
        ForEachInRun(c, c.words[x].detachedRun, [&](int r) {
            if (HasSingularToTake(c, r)) TakeFormAfterSeparator(c, r);
        });
    });
    if (n.first < 0) return Next(c, G);
    if (Cls(c, n.first) == '1' && HasSingular(c, n.first)) {
        c.words[L].wordExtra = Feat(c, n.first, 6);
        c.words[n.first].wordExtra = Feat(c, n.first, 6);
    }
    return n.stop;
}

// Sub-class '1', and 'B'/'C' with the noun-group mark.
int Conditional(const Scope& s, int G, int L) {
    EngineContext& c = s.c;
    const NounScan n = ScanFirstNoun(s, G);
    ForEachScanned(s, G, n, [&](int x) {
        if (IsNoun(c, x)) c.words[x].flags3 &= ~0x8000u;
    });
    if (n.first < 0) return Next(c, G);
    const int N = n.first;
    c.words[N].flags &= ~WF_PREMODIFIER;
    if (!HasSingular(c, n.last)) return n.stop;
    c.words[L].wordExtra = Feat(c, n.last, 6);
    const int afterN = Next(c, N);
    const int beforeL = Prev(c, L);
    // A noun after N makes a compound (ثلاثة مفاتيح سيارة): the number stays before it.
    (void)afterN;
    const bool move = (Flags(c, N) & (WF_REGROUPED | WF_NOUN_GROUP)) || n.adjectiveBefore800 ||
                      (IsRecordIndex(beforeL) && PlainAdjective(c, beforeL));
    if (move) MoveGroup(c, G, n.stop);
    return n.stop;
}

// Steps 2 and 3 of the group routine for a run that is not one number written
// out in words: the last two words exchange places, so that units come before
// tens, and "and" goes between the parts; the rest hangs on the head.
void ArrangeRun(EngineContext& c, char h, int& H, int& L) {
    // 2. The last two words exchange places, so that units come before tens.
    const char l = Sub(c, L);
    if (L != H && l != '2' && l != 'C' && !(l == 'B' && h == 'B')) {
        const int before = Prev(c, L);
        const bool swap = ((CodeIs(c, before, "EC") || CodeIs(c, before, "EB")) && !StartsWithDigit(c, H) &&
                           Next(c, H) == L) ||
                          l != 'B' || !CodeIs(c, before, "EB");
        // A preposition between the numbers never becomes the last word.
        if (swap && IsNumber(c, before) && before != c.sentenceHead) {
            ChainSwapAdjacent(c, before, L);
            if (before == H) H = L;
            L = before;
        }
    }

    // 3. "and" between the parts; the rest hangs on the head.
    if (H != L) {
        if (Next(c, H) == L && Sub(c, H) == '7' && Sub(c, L) == 'B') {
            ChainSwapAdjacent(c, H, L);
        } else {
            const bool digits = StartsWithDigit(c, H);
            Walk walk;
            for (int x = Next(c, H); IsRecordIndex(x) && walk.Step(); x = Next(c, x)) {
                WordRecord& w = c.words[x];
                const int p = Prev(c, x), n = Next(c, x);
                if ((w.flags & WF_NUMBER) || (h == '1' && x >= H)) {
                    if (Sub(c, x) == 'B' && CodeIs(c, p, "EB")) w.flags |= WF_AND_BEFORE;
                    if (Sub(c, x) == '1' && CodeIs(c, p, "EB") && CodeIs(c, n, "EB")) {
                        w.flags |= WF_AND_BEFORE;
                        c.words[n].flags |= WF_AND_BEFORE;
                    }
                } else if (!(h == 'B' && Sub(c, x) == 'B') && !digits) {
                    w.flags |= WF_AND_BEFORE;
                    if (CodeIs(c, x, "EB") && CodeIs(c, p, "EB")) c.words[p].flags &= ~WF_AND_BEFORE;
                }
                if (x == L) break;
            }
            ChainDetachRun(c, H, L);
        }
    }
}

// The handler by the last word's sub-class.
int CountedNounHandler(const Scope& s, int H, int L) {
    EngineContext& c = s.c;
    switch (Sub(c, L)) {
        case '2':
            return CountedNounWithMarks(s, H, L);
        case '7':
            return CountedNoun(s, H, L, false);
        case '8':
            return CountedNoun(s, H, L, true);
        case 'B':
        case 'C':
            return (Flags(c, L) & WF_NOUN_GROUP) ? Conditional(s, H, L) : Multiplier(s, H, L);
        case '1':
            return Conditional(s, H, L);
        default:
            return Next(c, H);
    }
}

// "and" is part of a number only after a hundred, a thousand or a million
// written out: between numbers in digits, or after a smaller number, it joins
// two numbers (pages 5 and 7, six and seven).
bool JoinsTwoNumbers(const EngineContext& c, int before, int conjunction) {
    if (!SourceIs(c, conjunction, "and")) return false;
    if (StartsWithDigit(c, before)) return StartsWithDigit(c, Next(c, conjunction));
    return Sub(c, before) != 'B';
}

}  // namespace

bool TakeDualOfSingular(EngineContext& c, int noun) {
    if (!IsRecordIndex(noun) || !HasSingularToTake(c, noun) || !TakeFormAfterSeparator(c, noun)) return false;
    c.words[noun].flags |= 0x10;
    return true;
}

int NumberGroupAt(EngineContext& c, int H, int stop) {
    const Scope s{c, stop};
    if (!s.Real(H)) return Next(c, H);
    const char h = Sub(c, H);

    // 1. The group: number words, and prepositions of sub-class 5 or 6 between
    // them; "or" keeps its numbers apart (five or six). A second multiplier word ends the group, unless it is a thousand that
    // multiplies the words before it, or hundreds after a thousand, in a
    // number written out in words.
    int L = H;
    {
        int x = Next(c, H);
        Walk walk;
        while (s.Real(x) && walk.Step()) {
            if (IsNumber(c, x)) {
                if (h == 'B' && Sub(c, x) == 'B' && !MultiplierJoins(c, H, x)) break;
                L = x;
                x = Next(c, x);
            } else if (IsPrepositionSub5Or6(c, x) && !SourceIs(c, x, "or") && s.Real(Next(c, x)) &&
                       IsNumber(c, Next(c, x)) && !JoinsTwoNumbers(c, L, x)) {
                x = Next(c, x);
            } else {
                break;
            }
        }
    }

    // A number written out in words takes the Arabic order of its parts;
    // other runs (digits, lists) the two steps that follow.
    SpelledNumber spelled;
    const bool arranged = L != H && ArrangeSpelledNumber(c, H, L, &spelled);
    if (arranged) {
        H = spelled.head;
        L = spelled.last;
        ChainDetachRun(c, H, L);
    } else {
        ArrangeRun(c, h, H, L);
    }

    // 4. The handler by the last word's sub-class; then the forms of the group's words.
    const int after = Next(c, H);
    const bool nounFollows = s.Real(after) && (IsNoun(c, after) || IsAdjective(c, after));
    // A compound that ends in one or two (a thousand and one) keeps its noun
    // after it, in the singular, as a multiplier does.
    const bool endsInOneOrTwo = arranged && (Sub(c, L) == '7' || Sub(c, L) == '8');
    const int goOn = endsInOneOrTwo ? Multiplier(s, H, L) : CountedNounHandler(s, H, L);
    if (arranged)
        FinishSpelledNumber(c, spelled, nounFollows);
    else
        ChooseGroupMultiplierForms(c, H, nounFollows);
    return goOn;
}

namespace {

// The minutes of a clock time: a number, or "quarter" or "half" once "past"
// or "to" took its sense of a time.
bool ClockMinutes(const EngineContext& c, int P, int T) {
    if (IsNumber(c, P)) return true;
    return Feat(c, T, 3) == '4' && (SourceIs(c, P, "quarter") || SourceIs(c, P, "half"));
}

// The second walk of step 3: "ten past five" reads "five past ten". "to"
// turns round after an auxiliary or a copula ("it is"), and wherever
// transfer found a clock time (it took its sense of a time). Then an hour after "o'clock" takes its
// form of the hour (الساعة العاشرة).
void ClockTimes(EngineContext& c) {
    Walk walk;
    for (int T = First(c); IsRealWord(c, T) && walk.Step(); T = Next(c, T)) {
        const bool past = SourceIs(c, T, "past");
        if (!past && !SourceIs(c, T, "to")) continue;
        const int P = Prev(c, T), N = Next(c, T);
        if (!IsRealWord(c, P) || !IsRealWord(c, N) || !ClockMinutes(c, P, T) || !IsNumber(c, N)) continue;
        const int after = Next(c, N);
        if (IsRealWord(c, after) && (IsNoun(c, after) || IsAdjective(c, after))) break;
        const uint32_t bit = past ? 0x2 : 0x4;
        const char before = Cls(c, Prev(c, P));
        if (!past && before != '9' && before != '8' && Feat(c, T, 3) != '4') continue;
        c.words[T].flags2 |= bit;
        c.words[N].flags2 |= 0x8;
        const int run = c.words[P].detachedRun;
        if (IsNumber(c, P)) {
            c.words[IsRecordIndex(run) && run != 0 ? run : P].flags2 |= bit;
            // The minutes count "دقيقة", a feminine noun (خمس وعشرون دقيقة).
            for (int r = P; IsRecordIndex(r) && r != 0 && walk.Step(); r = r == P ? run : c.words[r].next)
                if (c.words[r].wordExtra == 0) c.words[r].wordExtra = '2';
        }
        const bool fraction = !IsNumber(c, P);
        SwapWordRecords(c, N, P);
        // "a quarter past nine": التاسعة والربع, the fraction definite.
        if (fraction) c.words[N].flags |= WF_NOUN_GROUP;
    }
    for (int r = First(c); IsRealWord(c, r) && walk.Step(); r = Next(c, r))
        if (IsNumber(c, r) && SourceIs(c, Prev(c, r), "o'clock")) c.words[r].flags2 |= 0x8;
}

// The (translation, code) pair at the entry-area offset, when both end inside the area.
bool EntryPairAt(const EngineContext& c, int32_t offset, const char** translation, const char** code) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (offset < 0 || !EntryArea(c, &begin, &end) || offset >= end - begin) return false;
    const char* t = begin + offset;
    const void* nul = std::memchr(t, 0, static_cast<std::size_t>(end - t));
    if (nul == nullptr) return false;
    const char* k = static_cast<const char*>(nul) + 1;
    if (k >= end || std::memchr(k, 0, static_cast<std::size_t>(end - k)) == nullptr) return false;
    if (std::strlen(k) < 2 || std::strlen(t) == 0) return false;  // zero fill is no pair
    *translation = t;
    *code = k;
    return true;
}

// The last word of the group at head: the end of the run hung on it.
int GroupLast(const EngineContext& c, int head) {
    int last = head;
    Walk walk;
    for (int r = c.words[head].detachedRun; IsRecordIndex(r) && r != 0 && walk.Step(); r = c.words[r].next) last = r;
    return last;
}

// "five or six cars", "five to ten girls": the number before "or" or "to"
// counts the noun of the one after it, and takes that noun's gender (خمس أو
// ست سيارات, خمس إلى عشر بنات). A clock time's "to" counts no noun.
void NumbersBeforeOrTo(EngineContext& c) {
    Walk walk;
    for (int T = First(c); IsRealWord(c, T) && walk.Step(); T = Next(c, T)) {
        if (!SourceIs(c, T, "or") && !SourceIs(c, T, "to")) continue;
        const int P = Prev(c, T), N = Next(c, T);
        if (!IsRealWord(c, P) || !IsRealWord(c, N) || !IsNumber(c, P) || !IsNumber(c, N)) continue;
        const int gender = c.words[GroupLast(c, N)].wordExtra;
        WordRecord& last = c.words[GroupLast(c, P)];
        if (gender == 0 || last.wordExtra != 0) continue;
        Walk inner;
        for (int r = P; IsRecordIndex(r) && r != 0 && inner.Step(); r = r == P ? c.words[r].detachedRun : c.words[r].next)
            if (c.words[r].wordExtra == 0) c.words[r].wordExtra = gender;
    }
}

}  // namespace

void FormNumberGroups(EngineContext& c) {
    Walk walk;
    for (int x = First(c); IsRealWord(c, x) && walk.Step();)
        x = IsNumber(c, x) ? NumberGroupAt(c, x) : Next(c, x);
    NumbersBeforeOrTo(c);
    ClockTimes(c);
}

void OutOfBeforeNumber(EngineContext& c) {
    Walk walk;
    for (int W = First(c); IsRealWord(c, W) && walk.Step(); W = Next(c, W)) {
        if (Cls(c, W) != '5' || !SourceIs(c, W, "out of")) continue;
        const int n = Next(c, W);
        if (!IsRealWord(c, n) || !IsNumber(c, n)) continue;
        WordRecord& w = c.words[W];
        w.alternativesHead = 0;
        const char* translation = nullptr;
        const char* code = nullptr;
        if (!EntryPairAt(c, EntryTailOffset(w.code), &translation, &code)) continue;
        w.currentText = translation;
        w.code = code;
        DecodeFeatureRef(c, code, &w.features);
        w.formLength = static_cast<uint8_t>(SelectTranslationForm(c, W, 0));
    }
}

}  // namespace engine
