/*
 * Chooses a reading for an ambiguous group after a preposition by walking back from that
 * preposition to a word resembling one of the group's readings. AfterPrepositionRule runs the walk
 * and hands each candidate to the noun, adjective or verb step, which either ends the walk or lets
 * it go on. The steps share one state object and write through the caller's pointers, either as a
 * firm decision or as a proposal that Closing may still change. PrepositionFrameTest tells the
 * noun step whether the words around the group allow a noun there.
 */
#include "analysis/after_preposition.h"

#include "analysis/finder_words.h"
#include "analysis/previous_word_rules.h"
#include "analysis/reading_choice.h"
#include "lexicon/senses.h"

namespace engine {

namespace {

// On continues to the word before, Done ends the walk but still runs Closing, and DoneNoClosing
// ends it with the proposal left as it is.
enum class Walk { On, Done, DoneNoClosing };

// The object is filled from a brace list in field order, so reordering these fields would silently
// mix up the record indexes.
struct AfterPreposition {
    RuleWords& w;
    int F, L, N, V, J;
    int W, A, firstWord;
    int* result;
    int* extra;
    int i = 0, j = 0;  // prepositions below '5' and class '6' words passed

    // Setting *extra also shuts out Closing, which acts only while it is 0; Propose leaves that
    // door open.
    void Decide(int x) {
        *result = x;
        *extra = 1;
    }
    void Propose(int x) { *result = x; }
    int NounOrOther() const { return ChooseNounOrOtherReading(w.c, L, N, J, F, V); }

    Walk Noun(int R);
    void Frame(int R, char cls, char sub, char k);
    Walk Adjective(int R);
    Walk Verb(int R);
    void Closing();
};

Walk AfterPreposition::Noun(int R) {
    EngineContext& c = w.c;
    if (w.IsEnd(A) || !V) {
        // With another chunk to come, the end of this chain need not end the sentence. V then
        // needs an agreeing verb before the group, and without one *result stays as it came.
        if (c.nextChunkCode && c.nextChunkCode[0] && V && N) {
            if (HasAgreeingVerbBefore(c, V, F)) Propose(V);
        } else if (!J) {
            Propose(N);
        } else {
            Propose(w.Sub(J) == 'F' ? NounOrOther() : N);
        }
        return Walk::Done;
    }
    const char cls = w.Cls(A), sub = w.Sub(A);
    // R stands right before the preposition and resembles N: '2' and '2' in feature 9 match, but
    // '0' and '0' do not count as a likeness.
    const bool near = N && R == w.Prev(W) &&
                      ((w.Feat(R, 9) != '0' && w.Feat(R, 9) == w.Feat(N, 9)) ||
                       (w.Feat(N, 4) == '3' && w.Feat(R, 4) == '3'));
    // T moves to the earliest of the '6'/'8' words directly before R, or stays on R if there are
    // none; K is then the word before that run.
    int T = R;
    for (int steps = 0; IsWord(w, w.Prev(T), '6', '8') && steps < kWordRecordCount; ++steps) T = w.Prev(T);
    const int K = w.Prev(T);
    if (w.IsHead(w.Prev(R)) || w.IsHead(K)) {
        Frame(R, cls, sub, 0);
        return Walk::Done;
    }
    if (w.Is(A, '9', '4') || (IsWord(w, A, '4') && w.NextIs(A, '9', '4'))) {
        const int a = HasAgreeingVerbBefore(c, V, F);
        if (!a && (!w.Is(A, '9', '4') || IsWord(w, w.Prev(R), '2'))) {
            Decide(N);
        } else if (w.Feat(V, 3) == '1' && T == R) {
            Decide(N);
        } else {
            const bool nounRight = N && T == w.Prev(W) && IsWord(w, T, '1') && w.Feat(T, 7) != '1' && !a;
            Decide(near || nounRight ? N : V);
        }
        return Walk::Done;
    }
    if (R == w.Prev(W) && w.Source(K)[0] == ',' && IsWord(w, w.Prev(K), '1') && !w.ModifierPhrase(L, 1)) {
        Decide(N);
        return Walk::Done;
    }
    // The one case that skips Closing, which could otherwise turn the proposed N into J.
    if (IsWord(w, K, '2') && w.Feat(K, 5) == '2' && w.Feat(V, 5) == '1' && !w.IsHead(w.Prev(K)) &&
        w.Sub5Or6(w.Prev(K))) {
        Propose(J ? NounOrOther() : N);
        return Walk::DoneNoClosing;
    }
    Frame(R, cls, sub, w.Cls(K));
    return Walk::Done;
}

void AfterPreposition::Frame(int R, char cls, char sub, char k) {
    EngineContext& c = w.c;
    if (PrepositionFrameTest(c, cls, sub, k, N, V, J, F, L)) {
        const int h = HasAgreeingVerbBefore(c, V, F);
        // The frame allows a noun, yet a missing N, a class '9' word after the group or an
        // agreeing verb before it makes V the starting answer, which the checks below may turn
        // back into N.
        if (!N || cls == '9' || h) {
            *result = V;
            const int before = w.Prev(W);
            if (h) {
                const bool commaAfter = !w.IsEnd(A) && w.Source(A)[0] == ',';
                const bool nounThenVerb = w.Is(A, '1') && !w.Member(A) && w.Is(w.Next(A), '2') && !w.Member(w.Next(A));
                if (IsWord(w, before, '1') && (commaAfter || nounThenVerb)) *result = N;
            } else {
                // The sentence's first word is never looked at.
                for (int q = before, steps = 0; !w.IsHead(q) && q != firstWord && steps < kWordRecordCount;
                     q = w.Prev(q), ++steps) {
                    // Steps over nouns, adjectives and class '6' words; the first other word
                    // decides. A preposition outside sub-classes 5 and 6 gives N, anything else
                    // leaves V.
                    if (w.Is(q, '1') || w.Is(q, '3') || w.Is(q, '6')) continue;
                    if (w.Is(q, '5') && !w.Sub5Or6(q)) *result = N;
                    break;
                }
            }
            *extra = 1;
        } else if (cls == '1' && J) {
            Decide(w.Sub(N) == '6' ? N : J);
        } else {
            const int before = w.Prev(W);
            const bool plainNoun = !w.ModifierPhrase(L, 1) && !(w.Feat(V, 3) == '1' && cls == 'E');
            const bool nounAfterVerb = IsWord(w, before, '1', '6') && IsWord(w, w.Prev(before), '2') && w.Sub(N) == '6';
            Decide(plainNoun || nounAfterVerb ? (J ? NounOrOther() : N) : V);
        }
        return;
    }
    const int H = w.Prev(R);
    if (!w.IsHead(H)) {
        const bool plainVerb = w.Is(H, '2') && !w.Member(H);
        if (plainVerb && w.Feat(H, 5) == w.Feat(V, 5) && w.Feat(H, 4) == w.Feat(V, 4)) Propose(V);
        if (!plainVerb && w.Sub(V) == '3' && w.NextIs(L, '2')) Propose(V);
    }
    // -1 is the entry value, so this fallback applies only if neither test above proposed V.
    if (*result == -1) Propose(w.Feat(V, 5) == '2' && IsWord(w, A, '3', 'F') ? V : N);
}

Walk AfterPreposition::Adjective(int R) {
    if (R == w.Prev(W) && w.Sub(R) != 'F') {
        Propose(J);
        return Walk::Done;
    }
    if (N && V && w.Sub(N) == '6') return Walk::On;
    if (w.ModifierPhrase(L, 1)) {
        if (V && w.Sub(J) != 'D') Propose(V);
        return Walk::Done;
    }
    // Prepositions or class '6' words passed on the way weaken the link to R, so with nothing
    // useful after the group the search goes further back.
    if ((i || j) && (w.IsEnd(A) || w.Is(A, 'D'))) return Walk::On;
    Propose(J);
    return Walk::Done;
}

Walk AfterPreposition::Verb(int R) {
    const char rs = w.Sub(R), vs = w.Sub(V);
    const bool subClass = rs == vs || (rs == '7' && vs == '6') || (rs == '6' && vs == '7');
    const char v5 = w.Feat(V, 5), r5 = w.Feat(R, 5);
    // Feature 5 is compared as a character: '1' in R accepts '3' in V and '2' accepts '4', but not
    // the other way round.
    const bool form = v5 == r5 || v5 == r5 + 2 || (v5 == '2' && r5 == '1' && FindSenseWithFeature(w.c, '1', V, 0));
    const bool object = w.Feat(V, 2) == w.Feat(R, 2) || w.Feat(V, 2) == '0';
    if (!subClass || !form || !object) return Walk::On;
    // A plain verb right after the group leaves no need for V, so likeness to R proves nothing and
    // the walk goes on.
    if (w.NextIs(L, '2') && w.ReadingCount(A) < 2) return Walk::On;
    const int after = w.Next(A);
    if (!w.IsEnd(A) && w.NounLike(A) && w.NextIs(A, '2') && w.ReadingCount(after) < 2 && w.Feat(after, 5) == '1' &&
        w.Feat(after, 3) == '0')
        return Walk::On;
    Decide(w.Feat(R, 4) == w.Feat(V, 4) ? V : NounOrOther());
    return Walk::Done;
}

// Revises only an open proposal of N: a noun reading after the group, with no fitting phrase
// behind it, lets J describe that noun.
void AfterPreposition::Closing() {
    if (*extra != 0 || !N || *result != N || !J) return;
    if (!w.IsEnd(A) && w.Find(A, '1') && !w.ModifierPhrase(LastReadingOf(w.c, A), 1)) {
        *result = J;
        if (w.Sub(J) == 'D' && IsWord(w, w.Prev(W), '1', '6')) *result = N;
    }
}

}  // namespace

void AfterPrepositionRule(EngineContext& c, int F, int L, int N, int V, int J, int* result, int* scratch, int* extra,
                          int) {
    RuleWords w(c);
    const int W = w.Prev(F);
    AfterPreposition s{w, F, L, N, V, J, W, w.Next(L), w.Next(c.sentenceHead), result, extra};
    Walk walk = Walk::On;
    for (int R = w.IsHead(W) ? 0 : w.Prev(W), steps = 0; walk == Walk::On && !w.IsHead(R) && steps < kWordRecordCount;
         R = w.Prev(R), ++steps) {
        *scratch = R;
        if (N && w.Is(R, '1') && w.Sub(R) == w.Sub(N)) {
            walk = s.Noun(R);
        } else if (J && w.Is(R, '3') && (w.Sub(R) == w.Sub(J) || !w.Member(R))) {
            walk = s.Adjective(R);
        } else if (V && w.Is(R, '2')) {
            walk = s.Verb(R);
        } else if (V && w.Is(R, '7') && w.Is(s.A, '6')) {
            s.Decide(V);
            walk = Walk::Done;
        } else {
            // Words that no step takes, such as nouns of another sub-class than N, are passed;
            // these counts are what Adjective reads later.
            if (w.Cls(R) == '6') ++s.j;
            if (w.Is(R, '5') && w.Sub(R) < '5') ++s.i;
        }
    }
    if (walk != Walk::DoneNoClosing) s.Closing();
}

int PrepositionFrameTest(EngineContext& c, char cls, char sub, char k, int N, int V, int, int F, int L) {
    RuleWords w(c);
    const int A = w.Next(L);
    const int X = N ? w.Next(N) : 0;
    if (cls == '6' || cls == '5') return 1;
    if (cls == '3' && sub != 'F' && !w.Member(X)) return 1;
    if (w.Possessive(X)) return 1;
    if (cls == '1' || cls == 'A' || cls == 'B' || cls == 'C') return 1;
    if (cls == '2' && w.Member(A)) return 1;
    if (cls == '9' && sub == '4' && k != '5') return 1;
    if (N) {
        const int Y = w.Prev(w.Prev(F));
        if (!w.IsHead(w.Prev(F)) && !w.IsHead(Y) && !w.IsHead(w.Prev(Y)) && w.Is(Y, '1')) {
            // Compares zero against non-zero, not the values: '0' and '1' differ, '1' and '2' do
            // not.
            if ((w.Feat(Y, 6) == '0') != (w.Feat(N, 6) == '0')) return 1;
            if (V && w.Feat(V, 3) == '1' && cls == 'E') return 1;
        }
    }
    if (cls != '4') return 0;
    // An adverb group is skipped to its last reading so that the phrase test looks at the word
    // after it.
    const int after = w.Member(A) ? LastReadingOf(c, A) : A;
    return w.ModifierPhrase(after, 1) ? 1 : 0;
}

}  // namespace engine
