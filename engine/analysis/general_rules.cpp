/*
 * Settles which part-of-speech reading of an ambiguous word is kept, by testing the words around
 * it. The general rule tries the direct neighbours first, then asks the verb-or-noun choice about
 * the next word, and lets the preposition test overturn that answer at the end. Both helpers may
 * also settle the following group, so code after such a call must not rely on that group's earlier
 * state. The other rules review a reading proposed elsewhere or choose between adjective and verb,
 * and one of those only returns its answer and leaves the keeping to the caller.
 */
#include "analysis/general_rules.h"

#include <cstring>

#include "analysis/adverb_choice.h"
#include "analysis/finder_words.h"
#include "analysis/noun_verb_tests.h"
#include "analysis/reading_choice.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

// A verb outside any group of readings: its class is already settled, so it can serve as evidence
// about its neighbours.
bool PlainVerb(const RuleWords& w, int r) { return w.Is(r, '2') && !w.Member(r); }

}  // namespace

int GeneralGroupRule(EngineContext& c, int, int N, int J, int V, int R, char PC, char PS, int L, int F, int A) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    const int B = g.B, B2 = g.B2;
    const bool modifierAfter = w.ModifierPhrase(L, 1);
    if (V) {
        if (J && IsWord(w, B, '4')) {
            // A class 9 word that fails the inner test falls through to the checks further down;
            // it does not reach the modifier tests in the else branch.
            if (w.Is(A, '9')) {
                if (w.Sub(A) == '4' || std::strncmp(w.Source(A), "to ", 3) == 0) return g.Keep(w, V);
            } else {
                if (modifierAfter) return g.Keep(w, V);
                // Two settings make the verb doubtful: a verb before the adverb with a noun
                // reading ahead, or a possessive noun before the adverb. The wider choice is then
                // asked instead of keeping V at once.
                if ((IsWord(w, B2, '2') && w.Find(A, '1')) || (IsWord(w, B2, '1') && w.Possessive(B2)))
                    return g.Keep(w, ChooseNounOrOtherReading(c, L, N, J, F, V));
            }
        }
        if (IsWord(w, B, '2', '3')) return g.Keep(w, V);
    } else if (N && J && !R && (w.IsEnd(A) || StartsWithPunctuation(w, A))) {
        return g.Keep(w, N);
    }
    if (N && IsWord(w, B, '8', 'F') && !modifierAfter) return g.Keep(w, N);
    if (PC == '2' && PS != '1') {
        int Q = ChooseNounOrOtherReading(c, L, N, J, F, V);
        // Q is passed by address and the condition runs before Q is read as a result, so a value
        // the test stores there is the one kept when it returns 0.
        if (w.Cls(Q) != '3') return g.Keep(w, VerbObjectFrameTest(c, N, J, V, F, L, &Q) ? J : Q);
        return g.Keep(w, R ? ChooseAdverbOrOtherReading(c, R, Q, F, L) : Q);
    }
    // After a verb of the dictionary's first sub-class, a word that is only
    // an adverb or an adjective is told apart by the adverb rules ("We work
    // online." عبر الإنترنت), as after the others.
    if (PC == '2' && R && J && !N && !V) return g.Keep(w, ChooseAdverbOrOtherReading(c, R, J, F, L));
    // This call can settle the group at A, so a test that needs all readings of that group has to
    // stand above it.
    int Q = ChooseVerbOrNounByNext(c, V, N, J, A, L, F);
    if (J && Q == V) {
        const int before = w.Prev(J);
        if (w.Sub(J) == '8' && !w.IsHead(before)) {
            if (w.Is(before, '1') && w.Feat(before, 4) == '1') {
                g.Keep(w, J);
                // The neighbour is looked up again after Keep, because keeping a reading can
                // change what stands before J and the value in before may be out of date.
                SwapWordRecords(c, J, w.Prev(J), 0);
                return J;
            }
            return g.Keep(w, V);
        }
        if (w.Sub(J) == 'E' && IsWord(w, B, '1', '6') && w.Find(A, '1')) Q = J;
        return g.Keep(w, Q);
    }
    // J is 0 in this block, since a group with an adjective whose Q equals V has already returned.
    // Each test looks for an earlier verb that could take this word as its object, and then
    // prefers the noun.
    if (c.gapMode != 0 && V && N && Q == V && !w.IsHead(B)) {
        if (!IsWord(w, B, '7') || w.IsHead(B2)) {
            if (w.NounLike(B) && !modifierAfter && CanPrecedeNoun(c, B, 1) && w.PrevIs(B2, '2'))
                return g.Keep(w, N);
        }
        if (IsWord(w, B, '7') && IsWord(w, B2, '2')) return g.Keep(w, N);
        if (!modifierAfter && w.NounLike(B) && IsWord(w, B2, '5', '4')) {
            // Steps back over noun-like words and adjectives. In verb, noun, 5/4 preposition,
            // noun, group, Y is first the noun and then the verb, so N is kept; a word of another
            // class ends the walk without a decision.
            for (int Y = w.Prev(B2), steps = 0; steps < kWordRecordCount && !w.IsHead(Y); ++steps, Y = w.Prev(Y)) {
                if (w.NounLike(Y) || w.Is(Y, '3')) continue;
                if (w.Is(Y, '2')) return g.Keep(w, N);
                break;
            }
        }
    }
    if (Q == 0 && J && R) return g.Keep(w, ChooseAdverbOrOtherReading(c, R, J, F, L));
    // Runs even when Q is already N, so the group after the adverb can be settled here although
    // the answer stays the same.
    if (NounAfterPrepositionTest(c, F, L, N, V, J)) Q = N;
    return g.Keep(w, Q);
}

// When the next word is ambiguous too, the two are decided as a pair: the next group is narrowed
// first, and the answer for this one follows from what was kept there.
int ChooseVerbOrNounByNext(EngineContext& c, int V, int N, int J, int A, int L, int F) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    const int B = g.B;
    if (N && V && !w.IsEnd(A)) {
        if (w.Member(A)) {
            const FinderGroup next = SplitGroup(w, A);
            if (next.V) {
                // This path answers without settling the next group.
                if (w.Is(next.following, '9')) return V;
                const bool firstWordBefore = !w.IsHead(B) && w.IsHead(w.Prev(B));
                if (next.N && (firstWordBefore || (IsWord(w, B, '1') && w.Feat(B, 6) == '0' &&
                                                   w.Feat(next.V, 4) == '4' && w.Feat(N, 6) == '0'))) {
                    KeepReading(w, next, next.N);
                    return N;
                }
                // Keeping the verb ahead makes this word a noun, except when the next group also
                // had a noun reading and V is of sub-class '3'; then V is returned.
                if (!next.J || (next.N && w.Sub(next.J) == 'F') || !Form13ThreeOrFour(w, V)) {
                    KeepReading(w, next, next.V);
                    return next.N && w.Sub(V) == '3' ? V : N;
                }
                KeepReading(w, next, next.J);
                return V;
            }
        } else if (PlainVerb(w, A) && w.Sub(V) != '3' && !w.IsEnd(w.Next(A))) {
            const int after = w.Next(A);
            // A settled verb ahead normally leaves the noun for this word. A class 9 word after
            // that verb, other than sub-class '4', gives V instead.
            return w.Is(after, '9') && w.Sub(after) != '4' ? V : N;
        }
    }
    if (J && V && !N) {
        // T is the record directly before J, which need not be the word before the group when V
        // stands first in it.
        const int T = w.Prev(J);
        if (!w.IsHead(T) && (IsWord(w, T, '4') || w.Sub5Or6(T))) {
            if (w.IsEnd(A)) return J;
            if (w.Is(A, '6') || w.Is(A, '5')) return V;
            const int beforeT = w.Prev(T);
            if (w.Feat(V, 5) == '2' && IsWord(w, T, '4') && !w.IsHead(beforeT) &&
                (w.NounLike(beforeT) || (w.Is(beforeT, 'D') && w.Feat(beforeT, 2) == '0')))
                return V;
            return !w.Is(A, 'D') ? J : V;
        }
    }
    // Only a class 'D' word ahead, outside gap mode and with V's feature 5 not '2', gets past this
    // test to the last line. With N or V missing, V is returned as it is, possibly 0.
    if (c.gapMode != 0 || !N || !V || w.Feat(V, 5) == '2' || !w.Is(A, 'D')) {
        // In a question's gap a noun-and-verb word at the end after its verb's
        // noun, or after the verb itself at the end or before a preposition, is
        // an object: "Did you buy milk?", "Have you seen rain at night?".
        const bool object = (w.IsEnd(A) && IsWord(w, B, '1') && w.PrevIs(B, '2')) ||
                            (IsWord(w, B, '2') && (w.IsEnd(A) || w.Is(A, '5')));
        return c.gapMode != 0 && N && V && object ? N : V;
    }
    // LastReadingOf skips the rest of A's group so that Next reaches a different word. If A's
    // feature 2 is '0' and that word has a verb reading, the noun is returned, since the clause
    // can take its verb from there.
    return w.Feat(A, 2) != '0' || !w.Find(w.Next(LastReadingOf(c, A)), '2') ? V : N;
}

// Tests for a noun at the end of a prepositional phrase, in the order preposition, adjectives,
// noun, group, adverb. The left side must match first; then a verb beyond the adverb, or an
// earlier preposition, confirms it.
int NounAfterPrepositionTest(EngineContext& c, int F, int L, int N, int V, int J) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    (void)J;
    const int A = g.A, B = g.B;
    if (!N || !V || w.Feat(V, 5) != '1' || w.Feat(V, 4) != '3' || w.Feat(V, 2) != '0' || !w.Is(A, '4')) return 0;
    if (w.IsHead(B) || !w.Is(B, '1') || w.Feat(B, 6) != '0') return 0;
    const auto adjectiveNotF = [&](int r) { return IsWord(w, r, '3') && w.Sub(r) != 'F'; };
    int Q = w.Prev(B);
    for (int steps = 0; steps < kWordRecordCount && adjectiveNotF(Q); ++steps) Q = w.Prev(Q);
    if (w.IsHead(Q) || !w.Sub5Or6(Q)) return 0;
    const int beforeQ = w.Prev(Q);
    // With a noun before the preposition the evidence is sought to the left only: a preposition
    // with feature 1 of '7', found after skipping adjectives and 6/8 words, gives 1. The words
    // after the adverb are not asked.
    if (IsWord(w, beforeQ, '1') && w.Feat(beforeQ, 6) == '0') {
        int Z = w.Prev(beforeQ);
        if (w.IsHead(Z)) return 0;
        for (int steps = 0; steps < kWordRecordCount && (adjectiveNotF(Z) || IsWord(w, Z, '6', '8')); ++steps)
            Z = w.Prev(Z);
        return !w.IsHead(Z) && w.Is(Z, '5') && w.Feat(Z, 1) == '7';
    }
    const int E = w.Next(A);
    if (w.IsEnd(A) || w.Member(A) || w.IsEnd(E)) return 0;
    if (PlainVerb(w, E)) return 1;
    if (!w.Member(E)) return 0;
    const FinderGroup next = SplitGroup(w, E);
    if (next.V && (w.Feat(next.V, 5) == '2' || w.Feat(next.V, 5) == '4')) {
        // The next group is narrowed only together with the answer 1; the paths that return 0
        // settle nothing.
        KeepReading(w, next, next.V);
        return 1;
    }
    return 0;
}

int ReviewCoreChoiceRule(EngineContext& c, int V, int N, int J, int L, int F, char PC, int Q) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    const int A = g.A, B = g.B;
    bool toStep4 = false;
    if (V && N && J && !w.IsEnd(A) && PC == '1' && w.Feat(V, 5) == '3' && (w.Is(A, '4') || w.Is(A, '3')))
        return g.Keep(w, V);
    if (V && w.Feat(V, 5) == '3') {
        if (!N)
            toStep4 = true;
        else if (c.gapMode != 0)
            return g.Keep(w, V);
    }
    if (!toStep4 && N && J && V && Q == J &&
        (w.Is(A, 'A') || w.Is(A, 'B') || w.Is(A, 'C') || w.UnknownLetters(A) || w.Is(A, '1', '2')))
        return g.Keep(w, N);
    if (V && N && Q == N && !w.IsEnd(A)) {
        // What follows here can be the object of a verb, so the proposed noun is given up for V.
        if (w.Is(A, '6') || w.Is(A, 'E') || (w.Is(A, '7') && w.Sub(A) != '0')) return g.Keep(w, V);
        if (!J && IsWord(w, B, '4')) {
            // Y is the last record of a noun that follows, so Next(Y) lands on the word after it.
            // It stays 0 when no noun follows, and then the verb is kept.
            int Y = 0;
            if (w.Is(A, '1')) {
                Y = LastReadingOf(c, A);
            } else if (w.Member(A) && w.Cls(A) == '2') {
                const FinderGroup next = SplitGroup(w, FirstReadingOf(c, A));
                if (next.N) Y = next.last;
            }
            if (!Y) return g.Keep(w, V);
            const int Z = w.Next(Y);
            // In adverb, group, noun, verb, the group and the noun can form the subject of that
            // later verb, so the noun stays. In adverb, group, noun, end, no other verb follows
            // and V is kept.
            const bool verbAfter =
                !w.IsEnd(Z) && (PlainVerb(w, Z) || (w.Find(Z, '2') && w.ModifierPhrase(LastReadingOf(c, Z), 1)));
            return g.Keep(w, verbAfter ? Q : V);
        }
        // Changes only the proposal; the Keep at the end acts on it.
        if (w.IsPreposition(A, '4') && w.Feat(V, 2) != '0' && IsWord(w, B, '1', '1')) Q = V;
    }
    if (J && V && !N && Q == J && w.Feat(V, 3) == '1' && (w.Is(A, '6') || w.Is(A, '3', 'F'))) return g.Keep(w, V);
    return g.Keep(w, Q);
}

// Searches ahead and then back for another word that can carry the clause, which leaves this one
// as the adjective. If neither search answers, the nearest earlier noun or pronoun decides.
int AdjectiveSubclassFRule(EngineContext& c, int, int V, int J, int F, int L) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    const int B = g.B;
    if (!w.IsHead(B) && StartsWithPunctuation(w, B) && w.ModifierPhrase(L, 1)) return J;
    for (int X = g.A, steps = 0; steps < kWordRecordCount && !w.IsEnd(X); ++steps) {
        if (w.Is(X, '9') || PlainVerb(w, X)) return J;
        if (!w.Member(X)) {
            X = w.Next(X);
            continue;
        }
        const FinderGroup next = SplitGroup(w, X);
        if (!next.first) break;
        if (next.V && w.ModifierPhrase(next.last, 1)) return J;
        // Jumps past the whole group, so its readings are not taken for separate words.
        X = next.following;
    }
    for (int Y = B, steps = 0; steps < kWordRecordCount && !w.IsHead(Y); ++steps, Y = w.Prev(Y)) {
        if ((w.Is(Y, '1') && w.Sub(Y) != '6') || w.Is(Y, '3') || w.Is(Y, '6')) continue;
        if (w.Is(Y, '1', '6') || w.Is(Y, '2')) return J;
        if (w.Is(Y, '5', '4') && !w.IsHead(w.Prev(Y)) && w.PrevIs(Y, '1', 0, 6, '0')) return J;
        break;
    }
    const int X = FindPrecedingNounOrPronoun(c, F, c.sentenceHead);
    if (!w.Valid(X) || w.Is(X, '7')) return V;
    // A noun with feature 6 of '0' gives the adjective at once. For other nouns the words before
    // them decide: past any adjectives, a preposition gives J, anything else V.
    if (!w.Is(X, '1') || w.Feat(X, 6) == '0') return J;
    int Z = w.Prev(X);
    if (w.IsHead(Z)) return V;
    for (int steps = 0; steps < kWordRecordCount && IsWord(w, Z, '3'); ++steps) Z = w.Prev(Z);
    return !w.IsHead(Z) && w.IsPreposition(Z, '5') ? J : V;
}

int AdjectiveOrVerbRule(EngineContext& c, int, int V, int J, int F, int L, int* kept) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    // The head and the end record become 0, so a plain truth test on A or B below asks whether a
    // word stands there.
    const int B = w.IsHead(g.B) ? 0 : g.B;
    const int A = w.IsEnd(g.A) ? 0 : g.A;
    int K = 0;
    if (!w.ModifierPhrase(L, 1)) {
        if (B && w.NounLike(B) && w.PrevIs(B, '2')) {
            if (w.Sub(J) == 'D' || (w.Sub(J) == 'E' && (w.Is(A, '4') || w.Sub(w.Prev(B)) == '6'))) return 0;
            K = g.Keep(w, J);
        } else {
            const char first = w.Source(B)[0];
            // A punctuation mark other than a comma before the group speaks for the adjective. The
            // exception is a sub-class '6' verb followed by "that", in upper or lower case.
            const bool T = w.Feat(V, 5) != '2' && B && IsPunctuationChar(static_cast<unsigned char>(first)) &&
                           first != ',' && (!A || w.Sub(V) != '6' || !SameTextNoCase(w.Source(A), "that"));
            if (T || (w.Flags(V) & WF_HYPHEN_SECOND)) {
                K = g.Keep(w, J);
            } else if (w.Feat(V, 4) != '4' || !B || !w.NounLike(B)) {
                return 0;
            } else if (w.PrevIs(B, '2') && !(w.Is(B, '1') && w.Feat(B, 6) != '0')) {
                K = g.Keep(w, J);
            } else if ((w.Is(B, 'A') || w.Is(B, 'B') || w.Is(B, 'C')) && !w.PrevIs(B, '5', '4') && A &&
                       w.Find(A, '1') && w.Feat(V, 5) == '1' && w.Feat(V, 3) == '0') {
                K = g.Keep(w, J);
            } else {
                return 0;
            }
        }
    } else {
        // A modifier phrase after the group normally means the verb. The adjective wins only
        // between an opening double quote and a noun, as in quote, group, noun.
        const bool quoteBefore = J && B && w.Is(B, '-') && w.Source(B)[0] == '"' && A && w.Is(A, '1') &&
                                 w.Sub(A) != '6' && CanPrecedeNoun(c, B, 1);
        K = g.Keep(w, quoteBefore ? J : V);
    }
    // Written only when 1 is returned, so a caller may read it only then; a null pointer is
    // accepted.
    if (kept) *kept = K;
    return 1;
}

}  // namespace engine
