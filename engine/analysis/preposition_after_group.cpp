/*
 * Proposes a reading for a group that a preposition follows. PrepositionAfterGroupRule sends a
 * group with a verb reading to WithWordBefore when no competing adjective stands in the way, and
 * the rest to ClosingSteps. WithWordBefore first asks SubjectBeforeVerbTest whether the previous
 * word can be a subject, then lets the other tests argue for noun or verb. Decisions travel back
 * as a record index, -1 or nd, so the order of the returns is the order of precedence.
 */
#include "analysis/preposition_after_group.h"

#include "analysis/adverb_choice.h"
#include "analysis/finder_words.h"
#include "analysis/noun_verb_tests.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

// The caller picks the third feature through k: ('1', '3', 2, '0') asks for feature 5 '1', feature
// 4 '3' and feature 2 '0'. An invalid V answers false before its features are read.
bool VerbShape(const RuleWords& w, int V, char f5, char f4, int k, char fk) {
    return w.Valid(V) && w.Feat(V, 5) == f5 && w.Feat(V, 4) == f4 && w.Feat(V, k) == fk;
}

// The pending idiom variants from G on: one whose feature 4 is '2' and whose
// feature 2 is V's feature 5 asks for the verb. Every variant counts, the
// last one too.
int PendingVariantRule(RuleWords& w, int V, int N, int nd) {
    const int G = w.c.pendingIdiomRecord;
    if (!w.Valid(G) || w.Cls(G) != '9') return nd;
    // The step cap ends the walk even if the links form a loop.
    for (int v = G, steps = 0; w.Valid(v) && steps < kWordRecordCount; v = w.Next(v), ++steps) {
        if (w.Feat(v, 4) == '2' && w.Feat(v, 2) == w.Feat(V, 5)) return V;
        if (w.c.words[v].next == -1) break;
    }
    // Once G is a class '9' record, finding no match is itself a decision for the noun; nd is left
    // for a missing G or one of another class.
    return N;
}

// Step 2: the group has noun and verb readings and a word before it.
int WithWordBefore(RuleWords& w, int A, char PC, int F, int L, int N, int V, int J, int R, int nd) {
    EngineContext& c = w.c;
    const int W = w.Prev(F);
    const int W2 = w.Prev(W);
    // The end record becomes 0, so the tests on X treat it as no word.
    const int X = w.IsEnd(A) ? 0 : A;
    // When the previous word can be a subject, this block settles the matter with N, V or -1; nd
    // does not come out of it.
    if (SubjectBeforeVerbTest(c, W, V, F, L)) {
        if (IsWord(w, W, '1', '6') || KeepNounAfterNounTest(c, V, F, L, PC) || VerbReadingVeto(c, F, L, N, V, J) == 1)
            return N;
        if (w.Feat(V, 5) == '1' && w.Feat(V, 3) == '0' && (w.IsPreposition(X, '4') || w.Is(X, '9', '4'))) {
            if (IsWord(w, W, '1') && IsWord(w, W2, '2') && w.Feat(W2, 5) == '1') {
                int r = w.Prev(W2);
                // Class '4' words are skipped to find what governs the earlier verb. With classes
                // 9, 4, 4, 2, 1 before the group, r passes both 4s and stops on the 9, which keeps
                // the noun if its feature 4 is '2' and its feature 2 is '1'.
                for (int steps = 0; IsWord(w, r, '4') && steps < kWordRecordCount; ++steps) r = w.Prev(r);
                if (IsWord(w, r, '9') && w.Feat(r, 4) == '2' && w.Feat(r, 2) == '1') return N;
            } else {
                if (w.Sub5Or6(W)) return -1;
                if (IsWord(w, W, '1', '1') && IsWord(w, W2, '2') && w.Feat(W2, 3) == '1') {
                    const int M = w.Prev(W2);
                    if (IsWord(w, M, '1', '1') && w.Feat(V, 3) != (w.Feat(M, 6) == '0' ? '3' : '4')) return N;
                }
            }
        }
        // The verb needs both tests; failing either one gives the noun.
        return (VerbStandsBeforePrepositionTest(c, N, V, J, F, L) && NoObjectAheadTest(c, F, L, N, V, J, 0)) ? V : N;
    }
    if (IsWord(w, W, '4') && w.PrevIs(W, '1')) return nd;
    if (!CanPrecedeNoun(c, F, 1) && !IsWord(w, W, '5') && w.IsPreposition(X, '4') && w.NextIs(A, '6')) {
        if (StartsWithPunctuation(w, W) && (IsWord(w, W2, '7', '1') || IsWord(w, W2, '7', '2'))) return N;
        // In gap mode a pending idiom decides here, ahead of the noun run test below.
        if (c.gapMode != 0 && c.pendingIdiomRecord) return PendingVariantRule(w, V, N, nd);
        if (w.NounLike(W) && w.Sub5Or6(W2) && w.NounLike(w.Prev(W2)) && w.Feat(V, 3) != '0' &&
            NounBeforeVerbRule(c, N, V, J, R, F, L) == 0)
            return V;
        return nd;
    }
    if (w.Sub(N) == '6' && (w.Cls(W) == 'A' || w.Cls(W) == 'B' || w.Cls(W) == 'C') && !w.Possessive(W)) return V;
    const bool exception = w.PrevIs(F, '2', '3') || w.Sub5Or6(W) ||
                           (IsWord(w, W, '4') && IsWord(w, W2, 'D') && w.Feat(W2, 2) == '0') || IsWord(w, W, '7', '0');
    // These exceptions must leave before the verb tests below and before the closing default,
    // which would otherwise turn no decision into the noun.
    if (exception) return nd;
    if (IsWord(w, W, 'D') && w.Feat(W, 2) == '0' && w.Feat(W, 3) == '3' && VerbShape(w, V, '1', '4', 3, '0'))
        return nd;
    if (IsVerbalNounOfSubClass3(c, W) || CoordinatedVerbRule(c, V, F, L) == 1) return V;
    if (w.Feat(V, 2) != '0' && IsWord(w, W, '1') && IsWord(w, W2, '3')) return V;
    if (VerbShape(w, V, '1', '3', 2, '0') && w.Cls(W) != '1' && w.NounLike(W)) return V;
    // Same test as for a class '3' word two back, but a class '6' word there also needs
    // preposition '4' after the group.
    if (w.Feat(V, 2) != '0' && IsWord(w, W, '1') && IsWord(w, W2, '6') && w.IsPreposition(X, '4')) return V;
    return N;
}

// Step 4, also without a verb reading (its V answers are 0 then).
int ClosingSteps(RuleWords& w, int A, int F, int L, int N, int V, int J, int R) {
    EngineContext& c = w.c;
    const int W = w.Prev(F);
    // The head has no word before it, so W2 becomes 0 and its link is not followed.
    const int W2 = w.IsHead(W) ? 0 : w.Prev(W);
    const int X = w.IsEnd(A) ? 0 : A;
    if (w.Sub(N) == '6' && IsWord(w, W, '4')) return V;
    if (IsWord(w, W, '4') && IsWord(w, W2, '1') && w.IsPreposition(X, '4')) return V;
    if (w.Sub(N) == '6' && IsWord(w, W, '1') && IsWord(w, W2, '2') && w.IsPreposition(X, '4')) return V;
    if (AdverbialVerbBeforeTest(c, N, V, J, 0, F, L)) return J;
    if (N && V && w.Feat(V, 5) == '2' && !w.IsHead(W) && !w.Possessive(W) && w.Cls(W) != '1' && w.NounLike(W) &&
        w.IsPreposition(X, '4'))
        return V;
    if (V && IsWord(w, W, 'D') && w.Feat(W, 2) == '0' && w.Feat(V, 5) == '2') return V;
    // Placed after the verb patterns, so they still win after such a word.
    if (w.Sub5Or6(W)) return -1;
    if (R && N && J && IsWord(w, W, '2')) return ChooseAdverbOrOtherReading(c, R, J, F, L);
    if (!J) return N;
    // The frame test receives the address of fallback and may replace the noun there, so a failed
    // test returns fallback and not N.
    int fallback = N;
    return VerbObjectFrameTest(c, N, J, V, F, L, &fallback) ? J : fallback;
}

}  // namespace

int PrepositionAfterGroupRule(EngineContext& c, int A, char PC, int F, int L, int N, int V, int J, int R, int nd) {
    RuleWords w(c);
    const int W = w.Prev(F);
    if (V) {
        // An adjective reading blocks step 2 unless its sub-class is 'D', or the previous word is
        // class '1' and A's sub-class is neither '5' nor '6'.
        const bool toStep2 = !J || w.Sub(J) == 'D' || (w.Sub(A) != '6' && w.Sub(A) != '5' && IsWord(w, W, '1'));
        if (toStep2) {
            if (w.IsHead(W) || w.Source(W)[0] == '\0') return nd;
            return WithWordBefore(w, A, PC, F, L, N, V, J, R, nd);
        }
        if (w.Feat(V, 5) == '2' && IsWord(w, W, '1', '1') && w.IsPreposition(w.IsEnd(A) ? 0 : A, '4')) return V;
    }
    return ClosingSteps(w, A, F, L, N, V, J, R);
}

// Answers in two stages. A clear subject before a verb with features 4 '3' and 5 '1' is settled
// inside the first block, which returns on each path; other pairs go on to the looser tests after
// it.
int SubjectBeforeVerbTest(EngineContext& c, int W, int V, int, int L) {
    RuleWords w(c);
    const bool subject = (IsWord(w, W, '1') && w.Feat(W, 3) == '1') || w.Cls(W) == 'A' || w.Cls(W) == 'B' ||
                         w.Cls(W) == 'C' || w.UnknownLetters(W);
    if (subject && !w.IsHead(W) && w.Feat(V, 4) == '3' && w.Feat(V, 5) == '1' && !w.IsHead(w.Prev(W))) {
        const int A = w.Next(L);
        if (!IsWord(w, A, '5') || w.Sub(A) >= '4') return 1;
        const int Y = w.Next(A);
        if (w.IsEnd(Y) || !w.NounLike(Y)) return 1;
        if (!(w.NextIs(Y, '9', '1') || w.NextIs(Y, '2') || w.NextIs(Y, '1', '2') || w.NextIs(Y, '3'))) return 1;
        if (IsWord(w, w.Prev(W), '6') && w.PrevIs(w.Prev(W), '4')) return 1;
        const int Z = w.Next(Y);
        if (w.IsEnd(Z)) return 1;
        // The one way to 0 in this block: the noun-like word after the preposition is followed by
        // a finite-looking candidate of its own. With A class '5' sub-class '1', Y noun-like and Z
        // class '9' sub-class '1', the answer is 0; with Z class '3' it is 1.
        if ((w.Is(Z, '9') && w.Sub(Z) != '4') || (w.Is(Z, '2') && w.Feat(Z, 5) == '2' && !w.Member(Z))) return 0;
        return 1;
    }
    if (IsWord(w, W, '1') && w.Feat(W, 6) != '0' && w.Feat(V, 4) == '4') return 1;
    if (IsWord(w, W, '2') && w.Sub(W) != '3') return 0;
    // A verb whose feature 5 is neither '2' nor '4' needs a sense found for '4' to stay in play.
    if (w.Feat(V, 5) != '2' && w.Feat(V, 5) != '4' && FindSenseWithFeature(c, '4', V, 0) == 0) return 0;
    if (!w.NextIs(L, '6') && !w.NextIs(L, '5')) return 0;
    if (IsWord(w, W, '1') && w.Feat(W, 6) == '0' && IsWord(w, w.Prev(W), '7') && w.Sub(w.Prev(W)) != '0') return 0;
    return 1;
}

// Tries three separate patterns for keeping the noun. PC is only checked for being nonzero, which
// switches the second pattern on; its class is not compared.
int KeepNounAfterNounTest(EngineContext& c, int V, int F, int L, char PC) {
    RuleWords w(c);
    const int W = w.Prev(F);
    const int W2 = w.IsHead(W) ? 0 : w.Prev(W);
    if (IsWord(w, W, '1') && IsWord(w, W2, '6') && IsWord(w, w.Prev(W2), '2') && w.Feat(V, 5) == '1' &&
        w.Feat(V, 4) == '4')
        return 1;
    if (PC != 0 && IsWord(w, W, '1') && w.Feat(W, 6) == '0' && (w.NextIs(L, '8') || w.NextIs(L, '5'))) {
        const char s = w.Sub(W2);
        if (IsWord(w, W2, 'E') && (s == '1' || s == '8' || s == 'C' || s == 'B')) return 1;
    }
    if (w.Feat(V, 4) != '4' || w.Feat(V, 5) != '1' || !IsWord(w, W, '1') || w.Feat(W, 6) == '0' || w.IsHead(W2))
        return 0;
    int r = W2;
    // Goes back over the whole noun phrase, so that the word in front of it decides.
    for (int steps = 0; !w.IsHead(r) && steps < kWordRecordCount && (w.NounLike(r) || w.Is(r, '3')); ++steps)
        r = w.Prev(r);
    if (w.IsHead(r)) return 0;
    if (w.IsPreposition(r, '4') && !w.SenseOfFeature3Two(r) && !w.PrevIs(r, 'D')) return 1;
    return (w.Is(r, '2') && w.Feat(r, 9) == '6') ? 1 : 0;
}

int VerbStandsBeforePrepositionTest(EngineContext& c, int, int V, int, int F, int L) {
    RuleWords w(c);
    const int W = w.Prev(F);
    const int A = w.Next(L);
    if (w.IsHead(W) || w.IsEnd(A)) return 1;
    if (!w.IsPreposition(A, '4') || !IsWord(w, W, '1')) return 1;
    int S = w.Prev(W);
    for (int steps = 0; !w.IsHead(S) && steps < kWordRecordCount &&
                        (w.Is(S, '1') || (w.Is(S, '3') && w.Sub(S) != 'F') || (w.Is(S, '7') && w.Sub(S) != '0'));
         ++steps)
        S = w.Prev(S);
    if (w.IsHead(S)) return 1;
    if (w.Sub5Or6(S)) {
        // Taken before the walk moves r, since the last return asks about the word directly before
        // S.
        const bool nounBefore = IsWord(w, w.Prev(S), '1');
        int r = w.Prev(S);
        for (int steps = 0; !w.IsHead(r) && steps < kWordRecordCount &&
                            (w.Is(r, '1') || w.Is(r, '3') || w.Is(r, '6') || w.Is(r, '7', '1'));
             ++steps)
            r = w.Prev(r);
        if (IsWord(w, r, '2')) return 0;
        if (IsWord(w, r, '5', '4') && IsWord(w, w.Prev(r), '1', '6')) return 0;
        return (nounBefore && VerbShape(w, V, '1', '3', 2, '0')) ? 0 : 1;
    }
    // True when the walk passed a further word between S and W, or when S is not class '5'; only a
    // class '6' determiner after an auxiliary-like class '9' word then gives 0.
    if (S != w.Prev(W) || !w.Is(S, '5')) {
        const int before = w.Prev(S);
        const bool determiner = w.Is(S, '6') && (w.Sub(S) == '8' || w.Feat(S, 0) == '3');
        return (determiner && IsWord(w, before, '9', '4') && w.Feat(before, 4) == '1') ? 0 : 1;
    }
    // S is now a class '5' word directly before W. Sub-class '4' turns the default round: the
    // answer is 0 unless W is a linked name and the other conditions hold.
    if (w.Sub(S) != '4') return 1;
    const int before = w.Prev(S);
    return (IsWord(w, before, '1') && w.Feat(before, 6) == '0' && w.Feat(V, 4) == '3' && IsWord(w, W, '1', '2') &&
            c.words[W].nameLink)
               ? 1
               : 0;
}

int AdverbialVerbBeforeTest(EngineContext& c, int, int, int J, int, int F, int L) {
    RuleWords w(c);
    if (!J) return 0;
    const int A = w.Next(L);
    // The group must close its phrase: the sentence ends, or a class '5', 'D' or '4' word or
    // punctuation follows.
    if (!w.IsEnd(A)) {
        const char cls = w.Cls(A);
        if (cls != '5' && cls != 'D' && cls != '4' && !(cls == '-' && StartsWithPunctuation(w, A))) return 0;
    }
    for (int r = w.Prev(F), steps = 0; !w.IsHead(r) && steps < kWordRecordCount; r = w.Prev(r), ++steps) {
        // A class '2' word that fails this check also fails the next one, so the first word that
        // is not skipped decides. Class 2, 4, group reaches the 2 and tests it; class 2, 1, group
        // stops at the 1 with 0.
        if (w.Is(r, '2') && Form13ThreeOrFour(w, r)) return 1;
        if (!w.Is(r, '4') && !(w.Is(r, '3') && w.Feat(r, 4) == '1')) return 0;
    }
    return 0;
}

}  // namespace engine
