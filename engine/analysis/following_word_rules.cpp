/*
 * Picks one reading for a word that can be several parts of speech, judging by the record after it
 * and the words before it. Both entry rules run their tests from top to bottom and the first match
 * answers, so moving a test changes results. One rule handles a following pronoun that has a
 * grammar record. The other branches on the sentence end, a class 9 word, another non-preposition
 * or a preposition, and for some prepositions walks on to find a later word that resembles one of
 * the readings.
 */
#include "analysis/following_word_rules.h"

#include <cstdlib>
#include <cstring>

#include "analysis/auxiliary_entries.h"
#include "analysis/finder_words.h"
#include "analysis/preposition_after_group.h"
#include "analysis/previous_word_rules.h"
#include "analysis/reading_resolution.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

bool PlainVerbNot3(const RuleWords& w, int r) { return IsWord(w, r, '2') && w.Sub(r) != '3'; }

// The walk after a preposition 5/6 stopped at the verb R like the verb reading.
int AfterLikeVerb(RuleWords& w, int R, int N, int V, int J, int F, int nd) {
    const int W = w.Prev(F);
    const int Q = w.Prev(V);
    // Q is the record before V itself, so it can be another reading of the same group, while W is
    // the record before the whole group.
    if (w.IsHead(w.Prev(Q)) || !N || J) return PlainVerbNot3(w, W) ? -1 : V;
    const char* arabic = w.Valid(Q) ? w.c.words[Q].currentText : nullptr;
    if (IsWord(w, Q, '1') && !(arabic && FindChar(arabic, ',')) && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1')
        return N;
    if (w.ModifierPhrase(R, 1)) return V;
    return nd;
}

}  // namespace

int BeforePronounRule(EngineContext& c, int A, int N, int V, int J, int D, int F, int L, char, int nd, int) {
    RuleWords w(c);
    if (!IsWord(w, A, '7') || !c.words[A].grammarRecord) return nd;
    const char g = static_cast<char>(c.words[A].grammarRecord[0]);
    if (g != '1' && g != '2') return nd;
    // After an asking or relative word, a base form before a subject pronoun
    // is the noun the word asks about ("which book you read"): the pronoun is
    // the subject of a verb still to come.
    if (N && V && IsWord(w, w.Prev(F), 'D') && w.Sub(A) == '0' && w.Feat(V, 5) == '1' && w.Feat(V, 4) == '4')
        return N;
    // Verb, noun and adjective are tried in that order. D comes last and may be 0, so the answer
    // can be 0 instead of nd.
    if (g == '2' && w.Sub(A) != '1') return V ? V : N ? N : J ? J : D;
    // Without a verb reading the rule ends here.
    if (!V) return N ? N : !J ? nd : D ? D : J;
    const int W = w.Prev(F);
    // W2 becomes 0 when W is the head, so the lookup does not step back past the start of the
    // sentence.
    const int W2 = w.IsHead(W) ? 0 : w.Prev(W);
    if (N && !IsWord(w, W, '2', '3')) {
        if (w.Sub(A) == '1' && w.Sub(N) == '6' && IsWord(w, W, '2')) return N;
        if ((IsWord(w, W, '2') && w.Feat(W, 1) == '6') ||
            (IsWord(w, W, '4') && IsWord(w, W2, '2') && w.Feat(W2, 1) == '6'))
            return N;
        if (!w.IsHead(W) && (IsWord(w, W, '5', '4') || VerbDeterminerNounBefore(c, F, L))) return N;
    }
    if (PlainVerbNot3(w, W) && N && w.Feat(V, 5) == '1' && w.Feat(W, 5) == '1') return N;
    if (J && std::strcmp(w.Source(J), "like") == 0) return nd;
    if (w.PrevIs(F, 'E', '7')) return nd;
    if (PlainVerbNot3(w, W)) return N;
    if (IsWord(w, W, '1', '6') && IsWord(w, W2, '5') && w.Sub(W2) <= '4') return N;
    const char f2 = w.Feat(A, 2);
    // Feature '2' is enough alone; '3' counts only if the record after the pronoun is neither an
    // 8/F word nor a verb.
    if (N && !w.IsHead(W) && (f2 == '2' || (f2 == '3' && !w.NextIs(A, '8', 'F') && !w.NextIs(A, '2')))) {
        if (IsWord(w, W, 'D') && IsWord(w, W2, '2')) return N;
        if (IsWord(w, W, '1') && w.Feat(W, 6) == '0' && w.Sub(V) != '3' && w.Feat(V, 4) == '4' &&
            w.Feat(V, 2) == '0' && w.Feat(V, 5) != '2')
            return N;
    }
    if (f2 == '2' && IsWord(w, W, '5') && w.Sub(W) <= '4') return N;
    return V;
}

int FollowingWordRule(EngineContext& c, int A, int N, int V, int J, int R, int D, int F, int L, char PC, int nd) {
    RuleWords w(c);
    if (w.IsEnd(A)) {
        // The code of the next chunk is the only evidence used at the end record. A code starting
        // with "54" gives N, or J when there is no noun; a null pointer or another code gives nd.
        const char* next = c.nextChunkCode;
        if (next && next[0] == '5' && next[1] == '4') return N ? N : J;
        return nd;
    }
    const int W = w.Prev(F);
    if (IsWord(w, A, '9') || (IsWord(w, A, '4') && w.NextIs(A, '9'))) {
        // X is the class 9 word whether it follows directly or after one adverb, so the tests
        // below serve both cases.
        const int X = IsWord(w, A, '9') ? A : w.Next(A);
        if (w.Sub(X) == '4') return nd;
        // Source texts are headwords: "to " is the start of an entry of several words.
        if (std::strncmp(w.Source(X), "to ", 3) == 0 || SameTextNoCase(w.Source(X), "no")) return nd;
        if (N) return N;
        if (V) return V;
        // After a noun (PC '1') the adjective is passed over and D is returned, even when it is 0.
        if (J && PC != '1') return J;
        return PC == '1' ? D : 0;
    }
    if (!IsWord(w, A, '5')) {
        if (V && !N) return nd;
        if (V && N && !J && IsWord(w, A, '3', 'F')) {
            if (!HasAgreeingVerbBefore(c, V, F)) return nd;
            if (w.IsHead(W)) return V;
            if (w.Possessive(W)) return nd;
            // True when W opens the sentence; some classes of W below yield the noun only in that
            // position.
            const bool firstWord = w.IsHead(w.Prev(W));
            const char cw = w.Cls(W);
            if (w.Feat(V, 4) == '4' && (cw == 'A' || cw == 'B' || cw == 'C') && firstWord) return N;
            if (IsWord(w, W, '1', '6') || IsWord(w, W, '8', 'F') || PlainVerbNot3(w, W)) return firstWord ? N : nd;
            if (IsWord(w, W, '5', '4')) return N;
            if (w.Feat(V, 4) == '3' && IsWord(w, W, 'D')) {
                const int after = w.Next(A);
                return (w.Member(A) && !w.IsEnd(after) && w.Is(after, '2') && w.Feat(after, 5) == '2') ? N : V;
            }
            if (IsWord(w, W, 'E', '7') && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1') return N;
            return V;
        }
        if (N && V && w.Feat(V, 5) == '1' && w.Feat(V, 4) == '3' && w.Sub(V) == '3' && IsWord(w, A, '2')) return V;
        return nd;
    }
    const bool verb3Before = w.PrevIs(F, '2', '3');
    if (!w.Sub5Or6(A) || verb3Before || w.PrevIs(F, '5', '4')) {
        if (w.Sub(A) == '4' && N) return N;
        if (verb3Before) return NounPreferredOverVerb(c, F, N, V, J, 0, L, 0, V) ? N : V;
        if (N) return PrepositionAfterGroupRule(c, A, PC, F, L, N, V, J, R, nd);
        if (J) {
            if (!V || w.IsHead(W)) return J;
            // One adverb is skipped: in noun, adverb, group, V2 is the noun, and unless it is
            // possessive the verb is proposed.
            const int V2 = (IsWord(w, W, '4') && !w.IsHead(w.Prev(W))) ? w.Prev(W) : W;
            if ((w.NounLike(V2) && !w.Possessive(V2)) || IsWord(w, V2, 'D')) return V;
            if (w.Sub5Or6(V2) && w.NextIs(L, '5') && w.Sub(A) < '4') return nd;
            if (IsWord(w, W, '4') && w.PrevIs(W, '2', '3')) return nd;
            if (w.Feat(V, 5) == '2' && IsWord(w, W, '8') && w.Feat(W, 1) != '6' && w.NextIs(L, '5')) return nd;
            return IsPunctuationChar(static_cast<unsigned char>(w.Source(W)[0])) ? V : J;
        }
        return nd;
    }
    // Reached only for a 5/6 preposition with neither a 2/3 verb nor a 5/4 preposition before the
    // group. The step limit ends the walk even if the links form a loop.
    for (int r = w.Next(A), steps = 0; steps < kWordRecordCount; r = w.Next(r), ++steps) {
        if (w.IsEnd(r)) return nd;
        // A word that still has several readings stops the walk, and the words beyond it are not
        // consulted. Unless V passes the test here the answer is -1, not nd.
        if (w.Member(r)) {
            const int rv = w.Find(r, '2');
            if (V && w.Feat(V, 2) != '0' && !J && rv && w.Feat(rv, 2) != '0' && w.PrevIs(F, '1')) return V;
            return -1;
        }
        if (w.Is(r, '1') && N && w.Sub(r) == w.Sub(N)) return N;
        if (w.Is(r, '3') && w.Sub(r) != 'F' && w.Sub(J) != 'F') return J;
        // Features are digit characters: '1' and '3' differ by 2 and match, as equal ones do,
        // while '1' and '2' differ by 1 and the walk goes on.
        if (w.Is(r, '2') && V && w.Sub(r) == w.Sub(V) &&
            (w.Feat(r, 5) == w.Feat(V, 5) || std::abs(w.Feat(r, 5) - w.Feat(V, 5)) == 2))
            return AfterLikeVerb(w, r, N, V, J, F, nd);
    }
    return nd;
}

}  // namespace engine
