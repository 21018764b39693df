/*
 * Picks the noun, verb or adjective reading of a group by looking at the records after it.
 * SentenceStartVerbRule sends the group one of two ways: to NounOrVerbStart when nothing follows,
 * the verb is missing, or noun and adjective are both present or both absent, and otherwise to
 * VerbOrPhraseStart. The latter branches on the class of the next record and hands over to
 * ByFollowingWord, ClosingSteps or AfterComma. The first test that matches decides, so the order
 * of the tests is part of the rules. Two branches also resolve a later group on the spot through
 * ChainChooseReading.
 */
#include "analysis/sentence_start_verb.h"

#include "analysis/finder_words.h"
#include "analysis/reading_choice.h"
#include "lexicon/codes.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

// A null theme counts as not 'J'. With 'J' the callers keep the verb in places where the noun
// would otherwise win.
bool ThemeIsJ(const EngineContext& c) { return c.theme && c.theme[0] == 'J'; }

// The wanted values come in the order feature 5, 4, 2, so '1', '4', '0' asks for feature 5 = '1',
// 4 = '4' and 2 = '0'. Record 0 matches no shape.
bool VerbShape(const RuleWords& w, int V, char f5, char f4, char f2) {
    return w.Valid(V) && w.Feat(V, 5) == f5 && w.Feat(V, 4) == f4 && w.Feat(V, 2) == f2;
}

// The group that starts at r, or r alone as its only reading.
FinderGroup GroupOrWord(RuleWords& w, int r) {
    if (w.Member(r)) return SplitGroup(w, r);
    FinderGroup g;
    g.first = g.last = r;
    switch (w.Cls(r)) {
        case '1': g.N = r; break;
        case '2': g.V = r; break;
        case '3': g.J = r; break;
        default: break;
    }
    return g;
}

// No decision is -2 here because 0 is a possible answer: with no noun reading, a test that returns
// N gives 0. The caller turns -2 into nd.
int NounOrVerbStart(RuleWords& w, int A, int N, int V, int J, int L) {
    if (IsWord(w, A, '2') && w.ReadingCount(A) < 2) return N;
    if (N && w.IsEnd(A) && FiniteVerbOpensNextChunk(w.c)) return N;
    if (w.NextIs(L, '5', '4')) return N;
    // Sub-class 'C' is asked before the punctuation test and 'G' after it: at a punctuation mark a
    // 'C' adjective beats the noun, while a 'G' adjective loses to it.
    if (J && w.Sub(J) == 'C') return J;
    if (IsWord(w, A, '-') && StartsWithPunctuation(w, A)) return N ? N : J ? J : -2;
    if (J && w.Sub(J) == 'G') return J;
    if (!w.IsEnd(A) && w.Sub5Or6(A)) {
        const int X = w.Next(A);
        if (w.IsEnd(X)) return V;
        if (!w.Member(X)) return (J && IsWord(w, X, '3') && w.Sub(X) != 'F') ? J : V;
        const FinderGroup x = SplitGroup(w, X);
        // A verb reading after the preposition that agrees with V in features 5, 4 and 2 keeps V;
        // the adjective and noun readings are compared only when this fails.
        if (x.V && VerbShape(w, x.V, w.Feat(V, 5), w.Feat(V, 4), w.Feat(V, 2))) return V;
        if (J && x.J) return (!x.N || !N) ? J : N;
        return N ? N : J ? J : V;
    }
    if (N && w.Feat(N, 4) == '1' && !w.IsEnd(A) && w.Cls(A) != '1' && w.NounLike(A)) return N;
    return V;
}

// A comma, a verb group of the bare shape, a preposition 5/6 and a verb of
// the same shape before a modifier phrase: the verb group keeps its verb.
int AfterComma(RuleWords& w, int A, int V, int nd) {
    const int X = w.Next(A);
    const FinderGroup x = GroupOrWord(w, X);
    if (!x.V || !VerbShape(w, x.V, '1', '4', '0')) return nd;
    const int I = w.Next(x.last);
    if (w.IsEnd(I) || !w.Sub5Or6(I)) return nd;
    int U = w.Next(I);
    if (w.IsEnd(U)) return nd;
    if (IsWord(w, U, '4')) {
        // An unresolved adverb is passed as a whole group; one step from its first reading could
        // land on another reading of the same word.
        U = w.Next(w.Member(U) ? LastReadingOf(w.c, U) : U);
        if (w.IsEnd(U)) return nd;
    }
    const FinderGroup u = GroupOrWord(w, U);
    if (!u.V) return nd;
    if (VerbShape(w, u.V, '1', '4', '0') && w.ModifierPhrase(u.last, 1)) {
        // Chosen only after the last test has passed, so the exits with nd come before any choice.
        // A single word has no readings to choose between.
        if (x.first != x.last) ChainChooseReading(w.c, x.V, x.first, x.last);
        return V;
    }
    return nd;
}

int ClosingSteps(RuleWords& w, int A, int N, int V) {
    if (w.Sub(V) == '3' && w.Member(A)) {
        // This is the next record, not the next word: when A opens a group of several readings, it
        // is the second of them.
        const int after = w.Next(A);
        return (w.IsEnd(after) || !w.Is(after, '2') || w.Feat(after, 3) == '0') ? N : V;
    }
    if (IsWord(w, A, '3') && Form13ThreeOrFour(w, V)) return V;
    return N;
}

int ByFollowingWord(RuleWords& w, int A, int N, int V, int J, int F, int L, int nd) {
    EngineContext& c = w.c;
    if (w.Feat(V, 9) != '2' && w.NextIs(L, '5') && w.Sub(A) < '4' && N) return ThemeIsJ(c) ? V : N;
    const int afterA = w.Next(A);
    // A noun, an adverb and a verb is a subject ("Water slowly seeps in");
    // before a conjunction of a clause ("so that", "because", "so" before
    // its subject) the adverb has no verb to go with but the first word: a
    // command ("Stir constantly so that it does not stick.").
    const bool clauseAfter =
        w.Is(afterA, '8') || (w.Is(afterA, '4') && (w.NextIs(afterA, '7', '0') || w.NextIs(afterA, '6')));
    if (IsWord(w, A, '4') &&
        (w.NextIs(A, '9') || w.NextIs(A, '2') ||
         (!w.IsEnd(afterA) && !w.Member(afterA) && !w.Is(afterA, '5') && !clauseAfter)))
        return N;
    if ((w.Cls(A) == 'A' || w.Cls(A) == 'B' || w.UnknownLetters(A)) && !w.IsEnd(afterA)) {
        int M = afterA;
        // The step limit ends the walk even if the links never reach an end record.
        for (int steps = 0; !w.IsEnd(M) && steps < kWordRecordCount &&
                            (w.Cls(M) == 'A' || w.Cls(M) == 'B' || w.UnknownLetters(M));
             ++steps)
            M = w.Next(M);
        if (w.IsEnd(M)) return nd;
        if (w.Is(M, '2') && !w.Member(M)) return N;
        const int T = w.Next(M);
        // With exactly two readings, M is the first and T the second, so choosing T over M..T
        // settles the whole group as the verb and leaves N as its subject.
        if (w.Is(M, '3', 'E') && w.Member(M) && w.ReadingCount(M) == 2 && w.Is(T, '2') && w.ModifierPhrase(T, 1)) {
            ChainChooseReading(c, T, M, T);
            return N;
        }
        return V;
    }
    // Applies only with the usual nd of 222; with another value the adverb falls through to the
    // tests below.
    if (IsWord(w, A, '4') && !w.Member(A) && nd == 222) {
        const int M = afterA;
        if (w.IsEnd(M) || w.Possessive(M)) return V;
        const FinderGroup m = w.Member(M) ? SplitGroup(w, M) : FinderGroup{};
        return (m.V && w.Feat(m.V, 5) == '2' && m.N) ? N : V;
    }
    if (w.Is(A, '7')) return V;
    if (w.Is(A, 'D') && !w.Member(A)) return V;
    // Moves to the last reading of A's group first, so that O is the following word and not
    // another reading of A.
    const int M = w.Member(A) ? LastReadingOf(c, A) : A;
    const int O = w.Next(M);
    if (w.IsEnd(O)) return V;
    if (w.Is(O, '2') && !w.Member(O)) return ChooseNounOrOtherReading(c, L, N, J, F, V);
    if (!w.Member(O)) return V;
    const FinderGroup o = SplitGroup(w, O);
    if (o.V && (w.ModifierPhrase(o.last, 1) || (w.Feat(o.V, 5) == '2' && o.N)))
        return ChooseNounOrOtherReading(c, L, N, J, F, V);
    return V;
}

// Exactly one of N and J is set here, V is set and A is not the end record. Returning N for a
// group with an adjective therefore gives 0.
int VerbOrPhraseStart(RuleWords& w, int A, int N, int V, int J, int F, int L, int nd) {
    EngineContext& c = w.c;
    if (IsWord(w, A, '5') && w.Sub(A) > '4') {
        const int G = w.Next(A);
        if (w.IsEnd(G)) return V;
        if (w.Is(G, '3') && w.Sub(G) != 'F') {
            if (w.Member(G)) {
                const FinderGroup g = SplitGroup(w, G);
                if (g.V && VerbShape(w, g.V, '1', '4', '0') && w.ModifierPhrase(g.last, 1)) return V;
            }
            return J ? J : N;
        }
        if (w.Is(G, '1') && !w.Member(G) && N && !J) return N;
        if (w.Is(G, '7') && w.Sub(G) != '0') return N;
        const FinderGroup g = w.Member(G) ? SplitGroup(w, G) : FinderGroup{};
        if (!g.N || !N) return V;
        const int H = w.Next(g.last);
        if (w.IsEnd(H) || !w.Member(H)) return V;
        const FinderGroup h = SplitGroup(w, H);
        if (h.V && w.ModifierPhrase(h.last, 1)) return N;
        if (h.V && w.Feat(h.V, 5) == '1' && w.Feat(h.V, 4) == '4') return N;
        return V;
    }
    const bool verbAfter = w.Is(A, '2');
    const bool nounAfter = w.Is(A, '1') && w.Sub(A) < 'X' && WordKindCode(c, A) != '1' && WordKindCode(c, A) != '3' &&
                           !w.NextIs(A, '9', '4');
    if (verbAfter || nounAfter || (w.Flags(L) & WF_HYPHEN_FIRST)) {
        if (J) return J;
        // J is 0 from here on, so the choice is between N and V.
        if (verbAfter) return (w.Sub(V) == '3' && w.Feat(A, 4) != '3') ? V : N;
        if (nounAfter) return ThemeIsJ(c) ? V : N;
        return N;
    }
    const char cls = w.Cls(A);
    // The comma is left out so that it gets past ClosingSteps and reaches AfterComma below.
    const bool punctuation = StartsWithPunctuation(w, A) && w.Source(A)[0] != ',';
    if (w.Is(A, '5', '4') || punctuation) return ClosingSteps(w, A, N, V);
    if (cls == '9') return w.Sub(A) == '4' ? ByFollowingWord(w, A, N, V, J, F, L, nd) : ClosingSteps(w, A, N, V);
    if (cls == '3') {
        if (w.Sub(A) == 'F' && EndsWithDemonstrative(w.Source(A))) return ByFollowingWord(w, A, N, V, J, F, L, nd);
        return ClosingSteps(w, A, N, V);
    }
    if (cls != '-') return ByFollowingWord(w, A, N, V, J, F, L, nd);
    // A web address, e-mail address or path right after the word is what a
    // command acts on ("Visit https://example.org", "Open /opt/app/doc").
    if (w.Valid(A) && (c.words[A].flags3 & WF3_AS_WRITTEN) && !(w.Flags(A) & WF_NUMBER)) return V;
    const int X = w.Next(A);
    if (w.IsEnd(X)) return nd;
    if (w.Is(X, '2') && w.Member(X)) {
        const int last = LastReadingOf(c, X);
        return (w.Is(last, '1') && w.NextIs(last, '5', '6')) ? N : nd;
    }
    if (w.Is(X, '1')) return N;
    if (w.Source(A)[0] == ',') return AfterComma(w, A, V, nd);
    return nd;
}

}  // namespace

bool FiniteVerbOpensNextChunk(const EngineContext& c) {
    const char* code = c.nextChunkCode;
    if (code == nullptr || code[0] != '2') return false;
    const char* features = nullptr;
    DecodeFeatureRef(c, code, &features);
    // Either feature is enough: 5 = '2' or 4 = '3'.
    return FeatureChar(features, 5) == '2' || FeatureChar(features, 4) == '3';
}

int SentenceStartVerbRule(EngineContext& c, int A, int N, int V, int J, int F, int L, char, int nd) {
    RuleWords w(c);
    // The comparison is true when N and J are both set or both 0. N = 4, V = 5, J = 0 with a word
    // following makes it false and goes to VerbOrPhraseStart; adding J = 6 makes it true and goes
    // to NounOrVerbStart.
    if (w.IsEnd(A) || !V || (N != 0) == (J != 0)) {
        const int r = NounOrVerbStart(w, A, N, V, J, L);
        return r == -2 ? nd : r;
    }
    return VerbOrPhraseStart(w, A, N, V, J, F, L, nd);
}

}  // namespace engine
