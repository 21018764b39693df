// The noun and verb tests of the clause loop. Below, A is the record after
// the group's last reading (possibly the end record) and W the word before it.
#include "analysis/noun_verb_tests.h"

#include "analysis/rule_words.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

// Features 5, 4 and 2 alone decide whether two readings count as the same form. Feature 3, which
// several rules test on V themselves, is not compared.
bool SameForm(const RuleWords& w, int x, int v) {
    return w.Feat(x, 5) == w.Feat(v, 5) && w.Feat(x, 4) == w.Feat(v, 4) && w.Feat(x, 2) == w.Feat(v, 2);
}

// The verb reading of the group at x, 0 when x is no group member.
int GroupVerb(const RuleWords& w, int x) { return w.Member(x) ? ReadGroupForward(w, x).verb : 0; }

// Step 6 of NounBeforeVerbRule: the walk back from W when the group ends the chain.
int NounAtChainEnd(RuleWords& w, int N, int F, int W) {
    // These describe the words already passed between x and the group: e counts class E, k class
    // 6, v2 class 2 and a9 class 9. The last, s, is a record index, 0 until a fitting noun is
    // found.
    int e = 0, k = 0, v2 = 0, a9 = 0, s = 0;
    int x = W;
    int stoppedAt = 0;
    for (int steps = 0; steps < kWordRecordCount; ++steps, x = w.Prev(x)) {
        // Reaching the head without a stop leaves the group its noun. Running out of steps instead
        // leaves stoppedAt at 0, and so gives 0.
        if (w.IsHead(x)) return N;
        const char cls = w.Cls(x);
        if (cls == 'D' || w.CodeBegins(x, "8F") || (cls == '5' && w.SenseOfFeature3Two(x))) return 0;
        if (cls == 'E') {
            ++e;
        } else if (cls == '5') {
        } else if (cls == '6') {
            // A class 6 word stops the walk if W is a qualifying noun and nothing counted lies
            // between. In the run 6, 3, 1, group, the noun sets s, the class 3 word passes
            // uncounted and the class 6 word stops the walk.
            if (s && !k && !e && !v2 && !a9) {
                stoppedAt = x;
                break;
            }
            ++k;
        } else if (cls == '2') {
            ++v2;
        } else {
            // The comma matters only when a class 2 and a class E word have both been met to its
            // right; otherwise the walk goes on past it.
            if (w.Source(x)[0] == ',' && v2 && e) return N;
            // Next(x) equals F only on the first step, so s is either W or 0.
            if (cls == '1' && w.Feat(x, 6) != '0' && w.Next(x) == F) s = x;
            if (cls == '9') ++a9;
        }
    }
    if (!stoppedAt) return 0;
    // The word before the class 6 word now decides. One accepted by Sub5Or6 gives N at once, while
    // a comma gives N only after a noun-like word that is not itself class 1.
    const int before = w.Prev(stoppedAt);
    if (!w.IsHead(before) && w.Sub5Or6(before)) return N;
    if (w.IsHead(before) || !w.IsComma(before)) return 0;
    const int word = w.Prev(before);
    return (!w.IsHead(word) && w.NounLike(word) && w.Cls(word) != '1') ? N : 0;
}

}  // namespace

// Gives 1 when the words around the group speak for its noun, upon which NounBeforeVerbRule
// returns N. Apart from the "94" case below, it needs the run class 2, class 6, W before the
// group.
int SubjectNounForVerbTest(EngineContext& c, int F, int L, int, int V, int) {
    RuleWords w(c);
    const int A = w.Next(L), W = w.Prev(F);
    if (w.ModifierPhrase(L, 1) || !w.Is(W, '1') || w.IsHead(W)) return 0;
    const int beforeW = w.Prev(W);
    if (w.Feat(V, 5) == '1' && w.Feat(V, 3) != '1' && w.CodeBegins(A, "94") && !w.IsHead(beforeW) &&
        w.Is(beforeW, '1', '6'))
        return 1;
    if (w.IsHead(beforeW) || w.Cls(beforeW) != '6' || !w.PrevIs(beforeW, '2')) return 0;
    if (!(w.Feat(V, 5) == '1' && w.Feat(V, 4) == '4')) return 0;
    // Without a joining word after the group the answer is 1 straight away. With one, the word
    // behind it must be examined, since a verb there in V's form suggests that V is a verb joined
    // to it.
    if (w.IsEnd(A) || !w.Sub5Or6(A)) return 1;
    const int Y = w.Next(A);
    if (w.IsEnd(Y)) return 1;
    if (w.Cls(Y) == '2' && SameForm(w, Y, V)) return 0;
    // Y may hold its verb as one of several readings, so the group is searched for it. No verb, or
    // one of another form, still gives 1.
    const int verb = GroupVerb(w, Y);
    if (!verb) return 1;
    return SameForm(w, verb, V) ? 0 : 1;
}

// R may be any record standing right after the noun; the rules here pass a preposition or class 5
// word found in their own walks. From the noun the test goes left over classes 3 and 6, so D, 3,
// 1/1, R gives 1, while a noun phrase that opens the chain gives 0.
int NounAfterClassDTest(EngineContext& c, int R, int) {
    RuleWords w(c);
    const int noun = w.Prev(R);
    if (w.IsHead(noun) || !w.Is(noun, '1', '1') || w.Feat(noun, 6) == '0') return 0;
    int x = w.Prev(noun);
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x) && (w.Cls(x) == '3' || w.Cls(x) == '6'); ++steps)
        x = w.Prev(x);
    if (w.IsHead(x)) return 0;
    return w.Cls(x) == 'D' || (w.IsPreposition(x, '4') && w.SenseOfFeature3Two(x));
}

// The tests run from strongest to weakest: the word after the group, the words before it, the
// adverb reading R, and last the case of a group ending the chain. An earlier return hides the
// later tests, so their order is part of the result.
int NounBeforeVerbRule(EngineContext& c, int N, int V, int J, int R, int F, int L) {
    RuleWords w(c);
    const int A = w.Next(L), W = w.IsHead(w.Prev(F)) ? 0 : w.Prev(F);
    const bool realA = !w.IsEnd(A);
    if (realA) {
        // A following verb with no other reading can serve as the clause's verb, which leaves this
        // group as noun. V of sub-class '3' is exempt.
        if (w.Is(A, '2') && !w.Member(A) && w.Sub(V) != '3' && N) return N;
        if (SubjectNounForVerbTest(c, F, L, N, V, J)) return N;
        // An adverb with no other reading is looked through, and the word behind it is judged
        // instead.
        if (w.Is(A, '4') && !w.Member(A)) {
            const int X = w.Next(A);
            if (w.IsEnd(X)) return 0;
            if (w.Is(X, '2') && !w.Member(X)) return N;
            if (!w.Member(X)) return 0;
            const GroupReadings g = ReadGroupForward(w, X);
            if (!g.verb || !w.ModifierPhrase(w.Next(g.last), 0)) return 0;
            // Returning N relies on the later group being the verb, so that group is settled here
            // as well. The caller finds the chain changed after L.
            ChainChooseReading(c, g.verb, g.first, g.last);
            return N;
        }
    }
    if (W && !w.ModifierPhrase(L, 1)) {
        if (realA && w.Sub(V) == '6' && w.SourceIs(A, "that")) return 0;
        bool coordinator = false;
        // Walks left over the noun phrase to the class 5 word that governs it. For 5/2, noun,
        // joining word, W, the walk passes W, the joining word and the noun, then decides at 5/2.
        for (int x = W, steps = 0; steps < kWordRecordCount && !w.IsHead(x); ++steps, x = w.Prev(x)) {
            const char cls = w.Cls(x);
            if (cls == '1' || (cls == '3' && w.Sub(x) != 'F') || cls == '6' || (cls >= 'A' && cls <= 'C')) continue;
            if (cls == '5' && w.Sub(x) <= '4' && !w.SenseOfFeature3Two(x)) {
                // A noun phrase opened by a class D word before this class 5 word can be the
                // subject, so the noun is not forced.
                if (w.Sub(x) < '4' && NounAfterClassDTest(c, x, F)) return 0;
                if (w.Feat(V, 5) != '2') return N;
                if (w.Cls(A) == 'E') return 0;
                return w.Cls(A) == '3' ? 0 : N;
            }
            // One joining word may be crossed. After it, a second one or any other word not passed
            // above ends the walk undecided.
            if (coordinator) break;
            if (w.Sub5Or6(x)) {
                coordinator = true;
                continue;
            }
            if (w.CodeBegins(x, "94") && w.Feat(x, 4) == '1' && w.Cls(w.Next(x)) == '6') return N;
            break;
        }
    }
    // The left context gave no answer, so an adverb reading takes precedence. Below this point a
    // group with a real word after it gets no noun decision.
    if (R) return R;
    if (realA) return 0;
    if (!(w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' && w.Feat(V, 3) == '0' && w.Feat(V, 9) != '2' &&
          w.Feat(V, 9) != '3' && w.Sub(V) != '6'))
        return 0;
    // A bare plural noun opening the sentence is the subject of the present
    // form after it ("Students study.", "Prices rise."): the first noun of a
    // compound stands in the singular ("student card"), and a heading's second
    // noun has a capital ("Users Guide").
    if (W && w.IsHead(w.Prev(W)) && w.Is(W, '1') && w.Feat(W, 6) != '0' && w.Feat(W, 6) != '\0' &&
        !(w.Flags2(W) & WF2_SECOND_FORM) && !(w.Flags(F) & WF_CAPITAL))
        return 0;
    // With no word before it, a group that makes up the whole chain is read as its noun.
    return W ? NounAtChainEnd(w, N, F, W) : N;
}

// Three cases follow, split by V's features and by W; a group that opens the chain gets 0 in all
// of them.
int VerbReadingVeto(EngineContext& c, int F, int L, int N, int V, int) {
    RuleWords w(c);
    if (!N) return 0;
    const int A = w.Next(L), W = w.IsHead(w.Prev(F)) ? 0 : w.Prev(F);
    const bool realA = !w.IsEnd(A);
    if (V && w.Feat(V, 2) != '0' && W) {
        // Here the noun is kept only if the group ends the chain or a class 5 word follows, and
        // the run class 2, class 6, W stands before it.
        if (realA && w.Cls(A) != '5') return 0;
        const int beforeW = w.Prev(W);
        return w.Is(W, '1') && w.Sub(W) != '6' && !w.IsHead(beforeW) && w.Cls(beforeW) == '6' &&
               w.PrevIs(beforeW, '2');
    }
    if (!V || !(w.Feat(V, 5) == '1' && w.Feat(V, 4) == '4' && w.Feat(V, 2) == '0') || !W) return 0;
    const int beforeW = w.Prev(W);
    if (w.Is(W, '1') && w.Feat(W, 6) != '0' && !w.ModifierPhrase(L, 1) && w.Is(beforeW, '2') &&
        w.Feat(beforeW, 5) == '1' && w.Feat(beforeW, 4) == '3' && w.Feat(beforeW, 2) == '0') {
        if (!realA) return 1;
        // The readings of a group are consecutive records, so with exactly two of them Next(A) is
        // A's other reading, not the next word. A noun there gives 0.
        if (w.Cls(A) == '3' && w.Sub(A) != 'F' && w.Member(A) && w.ReadingCount(A) == 2)
            return w.Cls(w.Next(A)) != '1';
        return w.Cls(A) == '4' ? 0 : 1;
    }
    if (realA && w.IsComma(A) && w.Is(W, '1', '1')) {
        const int x = w.Next(A);
        return w.Is(x, '2') && !w.Member(x) && w.Feat(x, 5) == '2';
    }
    if (!realA || w.Cls(A) != 'D') return 0;
    // The word after A lies behind A's last reading. Without this step Next would return another
    // reading of A itself.
    int at = A;
    if (w.Member(A)) {
        if (w.Sub(V) == '6') return 0;
        at = LastReadingOf(c, A);
    }
    const int C = w.Next(at);
    if (w.IsEnd(C)) return 0;
    if (w.Is(C, '2') && !w.Member(C)) return 1;
    if (!w.Member(C)) return 0;
    const GroupReadings g = ReadGroupForward(w, C);
    // The group after the class D word counts as a verb only in feature 5 '2', and only if a
    // preposition, a "94" word or a modifier phrase follows it.
    if (!g.verb || w.Feat(g.verb, 5) != '2') return 0;
    const int after = w.Next(LastReadingOf(c, C));
    if (w.IsEnd(after)) return 0;
    if (!(w.IsPreposition(after, '4') || w.CodeBegins(after, "94")) && !w.ModifierPhrase(after, 0)) return 0;
    ChainChooseReading(c, g.verb, g.first, g.last);
    return 1;
}

namespace {

// The test of CoordinatedVerbRule's step 1.1 on the preposition P.
int NounBeforePrepositionTest(const RuleWords& w, int P) {
    // A noun with a class 2 word right before it does not qualify, nor does one whose feature 6 is
    // '0'.
    const int noun = w.Prev(P);
    return w.Is(noun, '1') && !w.IsHead(noun) && !w.PrevIs(noun, '2') && w.Feat(noun, 6) != '0';
}

}  // namespace

// Two separate cases: V with feature 4 '4' after a noun-like W, and otherwise V followed by a
// class 5 word. The first block returns on every path, so the second is tried only when the first
// condition fails.
int CoordinatedVerbRule(EngineContext& c, int V, int F, int L) {
    RuleWords w(c);
    const int A = w.Next(L), W = w.IsHead(w.Prev(F)) ? 0 : w.Prev(F);
    const bool realA = !w.IsEnd(A);
    if (w.Feat(V, 5) == '1' && w.Feat(V, 3) == '0' && w.Feat(V, 4) == '4' && W && w.NounLike(W)) {
        bool toStep2 = false;
        const char a = w.Cls(A);
        if (realA && !(w.Flags(F) & WF_HYPHEN_SECOND) &&
            ((a >= 'A' && a <= 'C') || w.Find(A, '1') || (a == '5' && w.Sub(A) <= '3') || a == 'D' || a == 'E' ||
             (w.Flags(A) & WF_NUMBER) || w.CodeBegins(A, "94") || a == '4')) {
            const int next = w.Next(A);
            if (!(w.Cls(next) == '9' && w.Sub(next) != '4' && !w.IsEnd(next))) {
                // T moves left over W's nouns, then its adjectives, then one 3/F word, and ends on
                // the word before the whole phrase. Both loops share the step count.
                int T = w.Prev(W);
                int steps = 0;
                for (; steps < kWordRecordCount && !w.IsHead(T) && w.Is(T, '1') && w.Sub(T) != '6'; ++steps)
                    T = w.Prev(T);
                for (; steps < kWordRecordCount && !w.IsHead(T) && w.Is(T, '3') && w.Sub(T) != 'F'; ++steps)
                    T = w.Prev(T);
                if (!w.IsHead(T) && w.Is(T, '3', 'F')) T = w.Prev(T);
                if (!w.IsHead(T)) {
                    // P is the preposition the phrase hangs on: T itself, or the word before T
                    // when T is a noun or "68" word. It stays 0 when neither fits.
                    int P = 0;
                    if (w.IsPreposition(T, '5')) {
                        const bool noun6 =
                            w.Cls(W) == '1' &&
                            (w.Sub(W) == '6' || WordSelectSense(c, 0, W, 0, 0, 0, 0, 0, 0, '6', 1));
                        if (!noun6) P = T;
                    } else if ((w.Cls(T) == '1' || w.CodeBegins(T, "68")) && w.IsPreposition(w.Prev(T), '5')) {
                        P = w.Prev(T);
                    } else if (w.Is(T, '2') && w.Feat(T, 13) == '5' && w.Cls(A) == '1' && w.Feat(A, 6) != '0') {
                        return 1;
                    }
                    if (P) {
                        if (NounBeforePrepositionTest(w, P)) return 1;
                        // A preposition was found but the noun before it failed, so the search for
                        // a 5/4 preposition below is skipped and the walk to Q decides.
                        toStep2 = true;
                    }
                }
            }
            if (!toStep2) {
                if (w.Sub(V) != '3') {
                    int x = w.Prev(W);
                    if (!w.IsHead(x) && w.NounLike(W)) {
                        // Goes left from W to a 5/4 preposition. The verb stands if a noun whose
                        // feature 6 is not '0' comes before that preposition, as that noun can be
                        // the plural subject.
                        for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x); ++steps, x = w.Prev(x)) {
                            const char cls = w.Cls(x);
                            if (cls == '3' || (cls == '7' && w.Sub(x) != '0') || cls == '1' || cls == '6') continue;
                            break;
                        }
                        if (w.Is(x, '5', '4') && !w.IsHead(x) && w.Is(w.Prev(x), '1') && w.Feat(w.Prev(x), 6) != '0')
                            return 1;
                    }
                } else if (w.Feat(A, 3) == '1') {
                    return 1;
                }
            }
        }
        int Q = w.Prev(W);
        for (int steps = 0; steps < kWordRecordCount && !w.IsHead(Q) &&
                            (w.Cls(Q) == 'A' || w.Cls(Q) == 'B' || w.UnknownLetters(Q));
             ++steps)
            Q = w.Prev(Q);
        if (!w.IsHead(Q)) {
            // For U, comma, W, V with U as the first word, the comma joins two subjects. It
            // becomes "and", so the chain is changed when 1 is returned. A one-character comma in
            // any other position gives 0.
            if (w.IsComma(Q) && c.words[Q].formLength == 1) {
                const int U = w.Prev(Q);
                if (!w.IsHead(U) && w.IsHead(w.Prev(U)) && w.NounLike(U)) {
                    ChainInsertWord(c, Q, "and", 0, 0);
                    return 1;
                }
                return 0;
            }
            if (w.Is(Q, '5', '4')) {
                const int noun = w.Prev(Q);
                return w.Is(noun, '1') && w.Feat(noun, 6) != '0' && w.Is(A, '3');
            }
            if (w.IsPreposition(Q, '4') && NounAfterClassDTest(c, Q, F)) return 1;
            if (w.Is(Q, '2') && w.Feat(Q, 13) == '5') return 1;
        }
        const int beforeW = w.Prev(W);
        if (!realA && !w.IsHead(beforeW) && w.IsPreposition(beforeW, '4'))
            return !w.Is(W, '1', '6') && NounAfterClassDTest(c, beforeW, F);
        return 0;
    }
    if (w.Feat(V, 5) == '1' && w.Feat(V, 3) != '1' && W && w.NextIs(L, '5')) {
        if (!realA || w.Sub(A) >= '4') return 0;
        const char cw = w.Cls(W);
        const int beforeW = w.Prev(W);
        if (!w.Possessive(W) && ((cw >= 'A' && cw <= 'C') || w.UnknownLetters(W)) && w.Is(beforeW, '5', '4')) {
            const int M = w.Prev(beforeW);
            if (!w.Is(M, '1') || w.IsHead(M)) return 0;
            // V must agree with M, the noun before the preposition: feature 6 '0' calls for
            // feature 4 '3', any other value for '4'.
            return w.Feat(V, 4) == (w.Feat(M, 6) == '0' ? '3' : '4');
        }
        if (w.Is(W, '1', '1')) {
            const int Y = w.Next(A);
            if (!w.IsEnd(Y) && w.Possessive(Y)) return 1;
            // After a class C word the verb stands unless the word behind it speaks against it: a
            // class 9 word, a verb with no other reading, or a group whose verb has features 4 '4'
            // and 5 '1' and is followed by a modifier phrase.
            if (w.Cls(Y) == 'C' && w.Sub(V) != '6') {
                const int Z = w.Next(Y);
                if (w.IsEnd(Z)) return 1;
                if (!w.Is(Z, '2') && !w.Member(Z)) return w.Cls(Z) == '9' ? 0 : 1;
                if (w.Member(Z)) {
                    const GroupReadings g = ReadGroupForward(w, Z);
                    if (!g.verb || !(w.Feat(g.verb, 4) == '4' && w.Feat(g.verb, 5) == '1') ||
                        !w.ModifierPhrase(g.last, 1))
                        return 1;
                }
            }
        }
        return 0;
    }
    return 0;
}

int VerbObjectFrameTest(EngineContext& c, int N, int J, int V, int F, int L, int* fallback) {
    RuleWords w(c);
    const int A = w.Next(L), W = w.Prev(F);
    if (w.Is(W, '2') && w.Feat(W, 9) == '2' && w.Feat(W, 13) == '2') {
        const char a = w.Cls(A);
        // This frame is decided here either way; the tests below are not tried for such a W.
        return w.IsEnd(A) || a == '4' || a == '5' || a == '8' || a == 'D';
    }
    if (J && (w.Sub(N) == '6' || w.Sub(J) == 'D') && w.Is(W, '2') && !w.IsEnd(A)) {
        if (!w.Member(A) || w.Cls(A) == '9' || w.ReadingCount(A) == 0) return 0;
        const GroupReadings g = ReadGroupForward(w, A);
        const int R = w.Next(g.last);
        return g.noun && g.verb && w.Is(R, '1', '1') && !w.Member(R) && w.NextIs(R, '9');
    }
    // The result stays 0 although V is chosen, so the caller has to read *fallback as well as the
    // return value. A null fallback is accepted.
    if (V && w.Sub(N) == '6' && w.Is(W, '2') && w.Feat(W, 5) == '2' && fallback) *fallback = V;
    return 0;
}

// Gives 0 only when the walk finds a verb with no other reading, a verb group followed by a
// modifier phrase, or a class 9 word without the mark tested below. Running off the chain gives 1.
int NoObjectAheadTest(EngineContext& c, int, int L, int, int V, int, int) {
    RuleWords w(c);
    const int A = w.Next(L);
    if (w.Feat(V, 4) != '3' || w.IsEnd(A)) return 1;
    // A "94" word directly followed by another one does not start the run.
    if (!(w.IsPreposition(A, '4') || (w.CodeBegins(A, "94") && !w.CodeBegins(w.Next(A), "94")))) return 1;
    int x = w.Next(A);
    for (int steps = 0; steps < kWordRecordCount && !w.IsEnd(x); ++steps) {
        const char cls = w.Cls(x);
        // D is the last reading of a group that holds a verb. Only branches that set it reach the
        // ModifierPhrase test at the bottom; the others continue or return.
        int D = 0;
        if (cls == '2') {
            if (w.Feat(x, 5) == '3') return 1;
            if (!w.Member(x)) return 0;
            D = LastReadingOf(c, x);
        } else if ((cls == '3' || cls == '4') && w.Member(x)) {
            const int last = LastReadingOf(c, x);
            // Next(x) is the group's second reading. A verb there makes the group a candidate;
            // otherwise the whole group is stepped over.
            if (w.Cls(w.Next(x)) == '2') {
                D = last;
                if (w.Is(x, '3', 'F') && w.Feat(D, 5) == '1' && w.Feat(D, 4) == '4') return 1;
            } else {
                x = w.Next(last);
                continue;
            }
        } else if (((cls == '1' || cls == '3' || cls == '4') && !w.Member(x)) || cls == '6' ||
                   (cls >= 'A' && cls <= 'C') || cls == 'E') {
            // A noun, adjective or adverb passes only outside a group: a group
            // met at its noun reading ends the walk, its later readings being
            // no words of their own.
            x = w.Next(x);
            continue;
        } else if (cls == '5') {
            if (w.Sub(x) != '4') return 1;
            x = w.Next(x);
            continue;
        } else if (cls == '9') {
            const char* code = w.Code(x);
            // The length check ensures that a sixth character exists before its lowest bit is
            // read.
            const bool gap = std::strlen(code) > 5 && (static_cast<unsigned char>(code[5]) & 1);
            return (w.Sub(x) == '4' || gap) ? 1 : 0;
        } else {
            return 1;
        }
        if (w.ModifierPhrase(D, 1)) return 0;
        x = w.Next(D);
    }
    return 1;
}

}  // namespace engine
