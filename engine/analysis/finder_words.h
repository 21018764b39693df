// What the searches after an auxiliary and the clause loop's rules share: a
// ReadingGroup split by class with the words around it, the keeping of one of
// its readings, and short tests on words. Internal to analysis.
#pragma once

#include <cstring>

#include "analysis/rule_words.h"
#include "common/lookup_order.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

struct FinderGroup {
    int first = 0, last = 0;
    int N = 0, V = 0, J = 0, R = 0, K = 0, O = 0;  // O: the last reading of any other class
    int following = 0;                             // the record after the group (possibly the end record)
    int P = 0;  // the word before the group (possibly the head record)
};

// The group whose first record is k; all 0 when k is no reading.
inline FinderGroup SplitGroup(RuleWords& w, int k) {
    FinderGroup g;
    if (SplitReadingsByClass(w.c, k, &g.first, &g.last, &g.N, &g.V, &g.J, &g.R, &g.K, &g.O) == 0) return {};
    g.following = w.Next(g.last);
    g.P = w.Prev(g.first);
    return g;
}

// Keeps x in place of the group (0: its first reading that is not a verb).
inline int KeepReading(RuleWords& w, const FinderGroup& g, int x) {
    return ChainChooseReading(w.c, x, g.first, g.last);
}

// The clause loop's names around a group F..L: A the record after it, B and
// B2 the two records before it.
struct LoopGroup {
    int F, L, A, B, B2;
    LoopGroup(const RuleWords& w, int first, int last)
        : F(first), L(last), A(w.Next(last)), B(w.Prev(first)), B2(w.Prev(w.Prev(first))) {}
    int Keep(RuleWords& w, int x) const { return ChainChooseReading(w.c, x, F, L); }
};

// A word (not the head, not the end record) of the class and sub-class.
inline bool IsWord(const RuleWords& w, int r, char cls, char sub = 0) { return !w.IsHead(r) && w.Is(r, cls, sub); }

// An adjective outside any group, of a sub-class other than 'F'.
inline bool PlainAdjectiveNotF(const RuleWords& w, int r) {
    return IsWord(w, r, '3') && !w.Member(r) && w.Sub(r) != 'F';
}

// The word's English text begins with a punctuation character.
inline bool StartsWithPunctuation(const RuleWords& w, int r) {
    return IsPunctuationChar(static_cast<unsigned char>(w.Source(r)[0]));
}

// A plain word of the class, or a group with a reading of it.
inline bool HasReading(const RuleWords& w, int r, char cls) { return IsWord(w, r, cls) || w.Find(r, cls) != 0; }

// An auxiliary, or an adverb with an auxiliary before it.
inline bool AuxiliaryOrAdverbAfterOne(const RuleWords& w, int r) {
    return IsWord(w, r, '9') || (IsWord(w, r, '4') && w.PrevIs(r, '9'));
}

// The whole texts are equal, ASCII letters compared without regard to case.
inline bool SameTextNoCase(const char* a, const char* b) {
    const std::size_t n = std::strlen(b);
    return std::strlen(a) == n && CompareFolded(a, b, n) == 0;
}

// "let" (any of its forms) before the object that ends at r: a pronoun, or a
// noun with its determiner or owner ("let the children", "let my sister").
inline bool LetBefore(const RuleWords& w, int r) {
    int x = w.Prev(r);
    if (!IsWord(w, r, '7') && (IsWord(w, x, '6') || IsWord(w, x, '7'))) x = w.Prev(x);
    if (w.IsHead(x)) return false;
    const char* t = w.Source(x);
    return SameTextNoCase(t, "let") || SameTextNoCase(t, "lets") || SameTextNoCase(t, "letting");
}

}  // namespace engine
