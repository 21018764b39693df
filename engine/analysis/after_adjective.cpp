#include "analysis/after_adjective.h"

#include <cstring>

#include "analysis/adverb_choice.h"
#include "analysis/clause_predicates.h"
#include "analysis/finder_words.h"
#include "analysis/reading_choice.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

// "that" as the engine spells it, in any letter case, and nothing longer.
bool IsThat(const EngineContext& c, const RuleWords& w, int r) {
    const char* s = w.Source(r);
    return LengthOrZero(s) == 4 && CompareFolded(s, c.thatWord, 4) == 0;
}

bool HasReplacement(const RuleWords& w, int r) { return w.Valid(r) && w.Valid(w.Replacement(r)); }

// Puts back the class-'D' word kept aside on r; with clearVerb, the verb
// reading V is no longer read with a possessive before it.
void PutBack(EngineContext& c, int r, int V, bool clearVerb) {
    PutReplacementInPlace(c, r);
    if (clearVerb && IsRecordIndex(V) && V > 0) c.words[V].flags3 &= ~WF3_POSSESSIVE;
}

// Step 4: the verb reading is of form set '1'. Updates e, R and *extra.
void BaseFormVerb(RuleWords& w, int A, int N, int V, int J, int F, int L, int P, int* e, int* R, int* extra) {
    EngineContext& c = w.c;
    int f = FindPrecedingNounOrPronoun(c, L, c.sentenceHead);
    if (!w.Valid(f)) *e = 1;
    if (w.Is(f, '1') && w.Feat(f, 7) == '1' && f == w.Prev(P) && w.PrevIs(f, '1')) f = w.Prev(f);
    const bool strong = w.Is(f, '1') && w.Feat(f, 6) != '0';
    if (!strong && w.Feat(V, 4) != '3') {
        const int before = w.Prev(f);
        const bool listAfterNoun = w.Valid(f) && w.Sub5Or6(before) && w.NextIs(L, '3') &&
                                   IsWord(w, w.Prev(before), '1');
        *e = listAfterNoun ? 0 : 1;
        return;
    }
    if (strong && w.Feat(V, 4) == '3') {
        *e = 1;
        if (f != w.Prev(P)) return;
        if (w.Is(A, '9', '4') || w.Is(A, '7')) {
            *e = 0;
            return;
        }
        int Y = w.Prev(f);
        for (int steps = 0; steps < kWordRecordCount && (IsWord(w, Y, '1') || IsWord(w, Y, '3')); ++steps)
            Y = w.Prev(Y);
        if (IsWord(w, Y, '5', '4') && w.PrevIs(Y, '1', 0, 6, '0'))
            *e = 0;
        else
            *R = N;
        return;
    }
    const int W = w.Prev(F);
    const int X = w.Prev(W);
    if (w.IsHead(W) || !HasReplacement(w, W) || w.IsHead(X)) return;
    if (w.Is(X, '5') && w.Sub(X) <= '4') {
        *e = 1;
    } else if (w.Is(X, '2')) {
        *e = 1;
        if (w.Feat(N, 6) != '0' && !J && (w.IsEnd(A) || !w.Is(A, '7'))) *R = N;
    } else if (!w.IsEnd(A)) {
        const int last = LastReadingOf(c, A);
        if (w.Member(A) && SplitGroup(w, FirstReadingOf(c, A)).V &&
            (w.ModifierPhrase(last, 1) || w.NextIs(last, 'E'))) {
            *R = N;
            *extra = 1;
            *e = 0;
        } else if (!w.Member(A) && w.Sub5Or6(A)) {
            const int after = w.Next(A);
            if (w.Is(after, '1') && !w.Member(after)) {
                *R = N;
                *extra = 1;
                *e = 0;
            }
        }
    }
}

// Step 8: without a proposal and with the verb standing.
int ByTheWordsAfter(RuleWords& w, int A, int N, int V, int J, int F, int L, int P) {
    EngineContext& c = w.c;
    if (N) {
        if (J) return ChooseNounOrOtherReading(c, L, N, J, F, V);
        if (!HasReplacement(w, P) || w.Feat(N, 6) == '0') return N;
        if (w.IsEnd(A)) return V;
        if (w.Is(A, '9') && w.Sub(A) != '4') return N;
        if ((w.Is(A, '2') && !w.Member(A)) || w.Is(A, '1')) return N;
        return V;
    }
    if (!J || !(w.Is(A, '1') && !w.Member(A))) return V;
    int X = w.Next(A);
    if (w.Is(X, '4') && !w.IsEnd(w.Next(X))) X = w.Next(X);
    if ((w.Is(X, '2') && !w.Member(X)) || (w.Find(X, '2') && w.ModifierPhrase(LastReadingOf(c, X), 1))) return J;
    return w.Feat(V, 5) == '1' && w.Feat(V, 4) == '4' ? J : V;
}

}  // namespace

int AfterAdjectiveRule(EngineContext& c, int A, int N, int V, int J, int, int F, int L, char, int nd, int P,
                       int* extra) {
    RuleWords w(c);
    const bool that = IsThat(c, w, P);
    // "that" points at the noun after it ("I read that book", "in that house")
    // after a verb other than one of saying or knowing, or after a preposition;
    // so it does before a base form wherever no noun before it could make it a
    // relative ("I know that book"): a clause after the conjunction would need
    // its subject first, and "that" itself as the subject an "-s" form.
    const int beforeThat = w.Prev(P);
    const bool afterPlainVerbOrPreposition =
        !w.IsHead(beforeThat) && ((w.Is(beforeThat, '2') && w.Sub(beforeThat) != '6') || w.Is(beforeThat, '5'));
    const bool baseForm = w.Feat(V, 5) == '1' && w.Feat(V, 4) == '4';
    if (that && V && N && (afterPlainVerbOrPreposition || (baseForm && !w.NounLike(beforeThat)))) return N;
    const char v5 = w.Feat(V, 5);
    if (that && V && (v5 == '1' || v5 == '2' || w.Feat(V, 7) == '6')) {
        int e = w.NextIs(L, '9') && std::strncmp(w.Source(A), "to", 2) != 0 ? 1 : PrecededByNounOrVerb6(c, P, '2');
        int R = 0;
        if (v5 == '1') BaseFormVerb(w, A, N, V, J, F, L, P, &e, &R, extra);
        if (v5 != '1' && J && !w.IsEnd(A)) {
            const int last = LastReadingOf(c, A);
            const bool nounAhead = (w.Is(A, '1') && !w.Member(A)) ||
                                   (w.Is(last, '1') && w.NextIs(last, '5', '4')) ||
                                   (v5 == '2' && w.Is(last, '1') && w.Is(A, '3'));
            if (nounAhead && w.PrevIs(P, '2')) {
                R = J;
                e = 1;
            }
        }
        if (e == 0 && HasReplacement(w, P)) PutBack(c, P, V, true);
        if (R) return R;
        if (e == 0) return V;
        return ByTheWordsAfter(w, A, N, V, J, F, L, P);
    }
    if (that && V && w.Is(A, '6') && HasReplacement(w, P)) {
        PutBack(c, P, V, false);
        return V;
    }
    if (V && N && !J) {
        const int d = DemonstrativeRule(c, L, F, V, N, extra);
        if (d != 0) return d;
    }
    if (J) return ChooseNounOrOtherReading(c, L, N, J, F, V);
    if (N) return ChooseNounOrOtherReading(c, L, N, 0, F, V);
    return nd;
}

int DemonstrativeRule(EngineContext& c, int L, int F, int V, int N, int* extra) {
    RuleWords w(c);
    const int W = w.Prev(F);
    if (!IsWord(w, W, '3', 'F')) {
        if (w.NextIs(L, '7', '0') && IsWord(w, W, '4')) {
            const int after = w.Next(w.Next(L));
            return !w.IsEnd(after) && !(w.Is(after, '5') && w.Sub(after) <= '3') ? N : V;
        }
        return N;
    }
    const char* text = w.Source(W);
    if ((w.Feat(N, 6) != '0' && w.Feat(V, 4) == '3' && SameTextNoCase(text, "this")) ||
        (w.Feat(N, 6) == '0' && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' &&
         (SameTextNoCase(text, "these") || SameTextNoCase(text, "those")))) {
        if (extra) *extra = 1;
        return V;
    }
    const int N1 = w.Prev(W);
    const int of = w.Prev(N1);
    const int N2 = w.Prev(of);
    if (HasReplacement(w, W) && IsThat(c, w, W) && IsWord(w, N1, '1') && IsWord(w, of, '5', '4') &&
        IsWord(w, N2, '1') && w.Feat(V, 5) == '1' && w.Feat(V, 4) == '4' && w.Feat(N2, 6) != '0') {
        PutBack(c, W, V, true);
        return V;
    }
    return N;
}

}  // namespace engine
