/*
 * Picks one reading of a group from the word before it, checked against the words after it. The
 * four After... rules build a LoopGroup from F and L, run their tests from the most specific to
 * the most general, and leave through g.Keep with the chosen reading. The remaining functions
 * answer questions about the surrounding words, such as whether a noun phrase or an agreeing verb
 * stands earlier in the chain. Since the first matching test returns, moving a test changes which
 * reading wins.
 */
#include "analysis/previous_word_rules.h"

#include <cstring>

#include "analysis/adverb_choice.h"
#include "analysis/auxiliary_entries.h"
#include "analysis/finder_words.h"
#include "analysis/noun_verb_tests.h"
#include "analysis/reading_choice.h"
#include "analysis/reading_resolution.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

bool FirstCharIs(const RuleWords& w, int r, char ch) { return w.Source(r)[0] == ch; }

// V's features 5, 4 and k are the three characters given.
bool VerbForms(const RuleWords& w, int V, char f5, char f4, int k, char fk) {
    return w.Valid(V) && w.Feat(V, 5) == f5 && w.Feat(V, 4) == f4 && w.Feat(V, k) == fk;
}

}  // namespace

int AfterClassDRule(EngineContext& c, int N, int V, int J, int R, int F, int L, int A, int) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    // A class '2' word counts only when it is not a group member, so that a word with its class
    // still open cannot decide this group.
    const auto plainVerb = [&](int r) { return w.Is(r, '2') && !w.Member(r); };
    if (!w.IsEnd(A) && V && N && plainVerb(A)) return g.Keep(w, N);
    // When this condition holds, the verb defaults in the branch below are out of reach; unless
    // the group has a verb of feature 3 '1' and no noun, the choice falls to the noun comparison
    // at the end.
    if ((!w.IsHead(g.B) && w.Feat(g.B, 2) == '1') || (w.PrevIs(g.B, '2') && !w.ModifierPhrase(L, 1))) {
        if (V && !N && w.Feat(V, 3) == '1') return g.Keep(w, V);
    } else if (!w.PrevIs(F, 'D', 0, 2, '1')) {
        const bool nounThenVerb = w.Is(A, '1') && !w.Member(A) && plainVerb(w.Next(A));
        const bool relativeAfterPreposition = w.Feat(V, 5) == '1' && J && IsWord(w, g.B, 'D') &&
                                              w.IsPreposition(g.B2, '4') && w.Find(A, '1');
        // Either pattern cancels the verb default and leads to the noun comparison at the end.
        if (!nounThenVerb && !relativeAfterPreposition) {
            if (plainVerb(A) && w.Sub(V) != '3' && J && R)
                return g.Keep(w, ChooseAdverbOrOtherReading(c, R, J, F, L));
            if (w.Is(A, 'D') && IsWord(w, g.B, 'D') && w.PrevIs(g.B, '9', 0, 1, '1')) return g.Keep(w, N);
            // The default of this branch, reached when the adverb and noun tests before it do not
            // apply.
            return g.Keep(w, V);
        }
    }
    return g.Keep(w, ChooseNounOrOtherReading(c, L, N, J, F, V));
}

int AfterVerbOrModifierRule(EngineContext& c, int N, int V, int J, int R, int F, int L, int A, int, char PC) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    const int B = g.B;
    if (PC == '2' && w.Sub(B) == '3' && V) {
        // Tested before the noun comparison, so a sub-class 'E' adjective beats the noun as well
        // as the verb.
        if (J && w.Sub(J) == 'E' && (w.Feat(V, 5) == '2' || w.Feat(V, 5) == '4')) return g.Keep(w, J);
        if (NounPreferredOverVerb(c, F, N, V, J, R, L, 0, B)) return g.Keep(w, N);
        return g.Keep(w, V);
    }
    if (w.IsEnd(A) && w.Sub(V) == '6') {
        if (PC == '2' && N) return g.Keep(w, N);
        if (PC == '2' && J && !w.PrevIs(F, '2', '3')) return g.Keep(w, J);
        return g.Keep(w, V);
    }
    const bool modifierAfter = w.ModifierPhrase(L, 1);
    if (N && !J) {
        if (V && modifierAfter && IsWord(w, B, 'E') && !w.PrevIs(B, 'E') && !w.PrevIs(B, '2'))
            return g.Keep(w, VerbForms(w, V, '1', '4', 2, '0') && w.Sub(B) == '7' ? N : V);
        return g.Keep(w, N);
    }
    if (N && J) {
        int Q = ChooseNounOrOtherReading(c, L, N, J, F, V);
        // -1 means the comparison could not decide with the verb in play, so it is run again with
        // 0 in the verb's place.
        if (Q == -1) return g.Keep(w, ChooseNounOrOtherReading(c, L, N, J, F, 0));
        // Q goes in by address and may come back changed, so it is read only after the test has
        // failed. A successful test drops through to the adverb or adjective answer at the end.
        if (!VerbObjectFrameTest(c, N, J, V, F, L, &Q)) return g.Keep(w, Q);
    } else if (!N) {
        const bool pastVerbBefore = IsWord(w, B, '2') && w.Feat(B, 5) == '2';
        // Lists the reasons to prefer the verb when the group has no noun. A missing adjective is
        // one of them, so the last return of the function is reached only with an adjective
        // reading.
        const bool verbStands =
            !J || (w.Feat(V, 2) != '0' && modifierAfter) || (IsWord(w, B, '4') && w.PrevIs(B, '2', '3')) ||
            (w.Sub(J) == 'D' && pastVerbBefore && !(w.Is(A, '3') && !w.Member(A))) ||
            (IsWord(w, B, 'E') && (modifierAfter || w.Is(A, '9', '4')));
        if (verbStands) {
            if (pastVerbBefore && w.Sub(B) != '3' && J && w.Sub(J) == 'D') {
                // Sees whether the adjective would have a noun to belong to. At the end of the
                // chain, or before a settled word that is not class '1', the verb is kept; before
                // an open group with a class '1' reading, the adjective is.
                const bool noNounAhead = w.IsEnd(A) || (!w.Member(A) && !w.Is(A, '1')) ||
                                         (w.Member(A) && !w.Find(A, '1'));
                return g.Keep(w, noNounAhead ? V : J);
            }
            return g.Keep(w, V);
        }
    }
    return g.Keep(w, R ? ChooseAdverbOrOtherReading(c, R, J, F, L) : J);
}

int AfterNounForm4Rule(EngineContext& c, int N, int V, int J, int R, int F, int L, int) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    const int A = g.A, B = g.B;
    if (!w.IsEnd(A) && w.Sub(N) == '6' && w.Feat(V, 2) != '0') {
        if (w.Is(A, '1', '2') || w.Is(A, '6')) return g.Keep(w, V);
        // A is its group's first reading and there are exactly two, so the next record is the
        // second reading and not the following word.
        if (IsWord(w, B, '1', '1') && w.Member(A) && w.ReadingCount(A) == 2 && FirstReadingOf(c, A) == A &&
            w.Is(A, '3') && w.Is(w.Next(A), '1'))
            return g.Keep(w, V);
    }
    // Words of these kinds after the group settle the choice here: the verb, unless "like" follows
    // a sub-class '6' noun or the noun before can be the subject.
    if (w.Is(A, '6') || w.Is(A, '7') || w.Is(A, '3', 'F')) {
        if (w.Member(A) && IsWord(w, B, '1', '6') && w.SourceIs(A, "like")) return g.Keep(w, N);
        if (NounBeforeCanBeSubject(c, V, F)) return g.Keep(w, N);
        return g.Keep(w, V);
    }
    if (V && w.Is(A, '3') && !w.Member(A) && w.Feat(V, 3) == '1') return g.Keep(w, V);

    const bool beforeNoun = CanPrecedeNoun(c, F, 1) != 0;
    if (w.Sub(N) == '6' && IsWord(w, B, '1') && !w.Possessive(B) && w.Is(A, '1') && w.Feat(A, 6) != '0')
        return g.Keep(w, V);
    if (V && N && !beforeNoun && IsWord(w, B, 'C') && w.PrevIs(B, '5') && !w.IsEnd(A) && w.NounLike(A) &&
        w.NextIs(A, '9'))
        return g.Keep(w, V);
    // A quotation opens after the group. NounPhraseBeforeTest gets 512 as its fallback too, so a
    // group with no word before it passes that part of the condition.
    if (!beforeNoun && w.Is(A, '-') && (FirstCharIs(w, A, '"') || FirstCharIs(w, A, '\'')) &&
        w.ModifierPhrase(A, 1) && NounPhraseBeforeTest(c, F, 512) == 512 &&
        (w.Feat(V, 3) != '0' || NounBeforeVerbRule(c, N, V, J, R, F, L) == 0))
        return g.Keep(w, V);
    // A nonzero answer skips all the noun tests inside and keeps the verb at the end.
    if (CoordinatedVerbRule(c, V, F, L) == 0) {
        const uint8_t* grammar = w.Valid(B) ? c.words[B].grammarRecord : nullptr;
        // The pointer and its first byte are checked before the second byte is read, so a null or
        // empty record does not match.
        if (IsWord(w, B, '1', '6') && grammar && grammar[0] && grammar[1] == '3') return g.Keep(w, V);
        if (J) return g.Keep(w, ChooseNounOrOtherReading(c, L, N, J, F, 0));
        if (!NounLikeRunAroundPreposition(c, F, L, N, V)) {
            if (!V) return g.Keep(w, N);
            if (N && w.Feat(V, 2) != '0' && w.NounLike(B) && (w.IsPreposition(A, '4') || w.Is(A, '9', '4')))
                return g.Keep(w, V);
            // A class 'A' word carrying the family name flag is taken as the verb's subject, so
            // the noun is not kept and control reaches the verb below.
            if (!(IsWord(w, B, 'A') && (c.words[B].flags2 & WF2_FAMILY_NAME))) return g.Keep(w, N);
        }
    }
    return g.Keep(w, V);
}

int NounLikeRunAroundPreposition(EngineContext& c, int F, int L, int N, int V) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    if (!N || !VerbForms(w, V, '1', '4', 2, '0')) return 0;
    if (!(w.Is(g.A, '9', '4') || w.Is(g.A, '8') || (Form13ThreeOrFour(w, V) && w.Is(g.A, '3')))) return 0;
    // Capitalised noun-like words that are no plain nouns (names), either side of "and"/"or".
    const auto name = [&](int r) {
        return !w.IsHead(r) && (w.Flags(r) & WF_CAPITAL) && w.Cls(r) != '1' && w.NounLike(r);
    };
    // Passes the names next to the group, then needs a joining word with another name before it.
    // Name, "and", name, group gives 1; name, "and", plain noun, group gives 0, because the walk
    // stops at the plain noun.
    int Y = g.B;
    for (int steps = 0; steps < kWordRecordCount && name(Y); ++steps) Y = w.Prev(Y);
    if (w.IsHead(Y) || !w.Sub5Or6(Y)) return 0;
    return name(w.Prev(Y)) ? 1 : 0;
}

// Answers 512 when the words before F form a noun phrase by these tests and 2048 when they do not;
// the fallback is returned only if no word stands before F.
int NounPhraseBeforeTest(EngineContext& c, int F, int fallback) {
    RuleWords w(c);
    int Y = w.Prev(F);
    if (w.IsHead(Y)) return fallback;
    bool nounLike = false, prepositionAfterNoun = false;
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(Y); ++steps, Y = w.Prev(Y)) {
        if (w.Is(Y, '1') && w.Feat(Y, 6) != '0') return 512;
        if (w.NounLike(Y)) {
            if (prepositionAfterNoun) return 512;
            // The empty body lets modifiers pass without touching either flag, so they may stand
            // between the noun and the words that decide.
            nounLike = true;
        } else if (w.Is(Y, '3') || w.Is(Y, '6') || w.Is(Y, 'E') || (w.Is(Y, '7') && w.Sub(Y) != '0')) {
        } else if (w.Sub5Or6(Y) && nounLike) {
            prepositionAfterNoun = true;
        } else {
            return 2048;
        }
    }
    return 2048;
}

namespace {

// Step 4 of the form-3 rule: 1 when one of its tests keeps the noun.
bool NounByTheWordAfter(RuleWords& w, const LoopGroup& g, int N) {
    EngineContext& c = w.c;
    const int A = g.A, B = g.B;
    // These four tests come before the check for a missing neighbour because they do not walk on
    // past A.
    if (w.Possessive(N)) return true;
    // The space is part of the comparison, so a text such as "office" does not match.
    if (w.Is(A, '5') && std::strncmp(w.Source(A), "of ", 3) == 0) return true;
    if (w.Is(A, '9', '4') && IsWord(w, B, '1', '1') && w.PrevIs(B, '9', '4', 4, '1')) return true;
    if (IsWord(w, B, '1') && w.PrevIs(B, '2', 0, 5, '1') && w.Is(A, '4')) return true;
    if (w.IsEnd(A) || w.IsHead(B)) return false;
    if (w.Member(A) && w.Cls(A) == '2') {
        const int Y = LastReadingOf(c, A);
        const int Z = w.Next(Y);
        if (w.IsEnd(Z)) return false;
        if (!w.Is(Z, '9') || w.Sub(Z) == '4')
            return w.ModifierPhrase(Z, 0) || (w.Is(Z, '9', '4') && w.Feat(A, 5) == '2' && w.Cls(Y) == '1') ||
                   w.Is(Z, 'E') || (w.Sub(A) == '6' && w.Feat(A, 4) == '4');
        return IsWord(w, B, '1');
    }
    if (w.SourceIs(A, "that")) {
        // Starts from the last reading of "that", otherwise its own other readings would be taken
        // for the next word.
        const int Z = w.Next(LastReadingOf(c, A));
        return !w.IsEnd(Z) && ((w.Is(Z, '2') && w.Feat(Z, 5) == '2') || (w.Is(Z, '9') && w.Sub(Z) != '4'));
    }
    return false;
}

// Step 5.1 of the form-3 rule: 1 when the noun is kept.
bool NounByTheSubjectBefore(RuleWords& w, const LoopGroup& g, int N, int V, int J) {
    EngineContext& c = w.c;
    const int A = g.A, B = g.B, F = g.F, L = g.L;
    const int before = w.Prev(B);
    // A comma before the previous word selects between two sets of tests: without one, the words
    // after the group decide; with one, the word in front of the comma does.
    if (w.IsHead(before) || !FirstCharIs(w, before, ',')) {
        if (VerbDeterminerNounBefore(c, F, L)) return true;
        if (w.IsEnd(A)) return false;
        if (w.Is(A, '1') && w.Feat(A, 7) == '1') {
            const int after = w.Next(A);
            return !w.IsEnd(after) && ((w.Is(after, '9') && w.Sub(after) != '4') ||
                                       (w.Is(after, '2') && !w.Member(after)));
        }
        if (w.Is(A, '4')) {
            const int D2 = w.Member(A) ? LastReadingOf(c, A) : A;
            const int X = w.Next(D2);
            // A settled verb beyond the class '4' word keeps the noun; an open one does so only if
            // a modifier phrase follows its last reading.
            if (w.Is(X, '2')) return !w.Member(X) || w.ModifierPhrase(LastReadingOf(c, X), 1);
            if (!w.IsEnd(X) && w.Member(X)) {
                const FinderGroup next = SplitGroup(w, X);
                if (next.V && w.Is(next.following, 'E')) {
                    // This test is not read-only: it also settles the following group as a verb
                    // before answering, so calling it a second time may meet a changed chain.
                    KeepReading(w, next, next.V);
                    return true;
                }
            }
            return false;
        }
        if (w.Is(A, '3') && w.Member(A) && !Form13ThreeOrFour(w, V)) {
            // With exactly two readings, the record after A is the second reading and the one
            // after that is the next word.
            const int verb = w.Next(A);
            const int after = w.Next(verb);
            return w.ReadingCount(A) == 2 && w.Is(verb, '2') && !w.IsEnd(after) &&
                   (w.IsPreposition(after, '4') || w.Is(after, '6') || w.Is(after, '7') || w.Is(after, 'D'));
        }
        if (w.Is(A, '9', '4')) {
            const int H = AuxiliaryEntryRule(c, A);
            return w.Valid(H) && w.Feat(H, 4) == '1' && !w.IsEnd(w.Next(H)) &&
                   NoObjectAheadTest(c, F, L, N, V, J, 0) == 0;
        }
        if (w.Is(A, '2') && !w.Member(A)) return w.Sub(V) != '3';
        return false;
    }
    const int W = w.Prev(before);
    if (w.IsHead(W) || !w.NounLike(W) || (w.Is(W, '1') && w.Feat(W, 6) != '0') || w.ModifierPhrase(L, 1))
        return false;
    const int beforeW = w.Prev(W);
    // The noun is kept when the word before the comma starts the sentence, or has neither a
    // preposition of sub-class '5' nor a class '6' word before it.
    return w.IsHead(beforeW) || !(w.IsPreposition(beforeW, '5') || w.Is(beforeW, '6'));
}

}  // namespace

// Looks for a reason to keep the noun and falls back to the verb when none is found. The tests on
// the following word form one if/else chain, so entering a branch without a result skips the later
// branches and goes on to the general tests below.
int AfterNounForm3Rule(EngineContext& c, int N, int V, int J, int F, int L, int) {
    RuleWords w(c);
    const LoopGroup g(w, F, L);
    const int A = g.A, B = g.B;
    if (!w.IsHead(B) && IsWord(w, B, 'C') && w.PrevIs(B, '7') && w.Sub(w.Prev(B)) != '0') return g.Keep(w, N);
    if (w.Sub5Or6(A)) {
        const int after = w.Next(A);
        if (w.Find(after, '2')) {
            int X = after;
            for (int steps = 0; steps < kWordRecordCount && !w.IsEnd(X) && !w.Is(X, '2'); ++steps) X = w.Next(X);
            // The later verb must differ from V in both features. With V's features 5 and 3 at '1'
            // and '0', a verb with '2' and '1' keeps the noun, but one with '2' and '0' does not.
            if (!w.IsEnd(X) && w.Feat(X, 5) != w.Feat(V, 5) && w.Feat(X, 3) != w.Feat(V, 3)) return g.Keep(w, N);
            // Only a group standing directly after the joining word is split; one found further on
            // is left to the tests below.
            if (X == after && w.Member(X)) {
                const FinderGroup next = SplitGroup(w, FirstReadingOf(c, X));
                const int W = next.following;
                if (next.N && next.V && !w.IsEnd(W)) {
                    if (w.Is(W, '2') && w.Feat(W, 5) != w.Feat(V, 5) && !w.Member(W)) return g.Keep(w, N);
                    if (w.Feat(W, 4) == '4' && w.Member(W) && w.ModifierPhrase(LastReadingOf(c, W), 1))
                        return g.Keep(w, N);
                }
            }
        } else if (IsWord(w, B, '1') && w.PrevIs(B, '7', '1') && w.PrevIs(w.Prev(B), '1', '6')) {
            return g.Keep(w, N);
        }
    } else if (w.Find(A, '2', 5, '2') && w.Find(A, '3')) {
        const int Y = LastReadingOf(c, A);
        const int Z = w.Next(Y);
        if (w.NextIs(Y, '9', '4') || w.ModifierPhrase(Y, 1)) return g.Keep(w, N);
        if (w.Is(Y, '2') && w.Feat(Y, 5) == '2' && w.NextIs(Y, 'D')) return g.Keep(w, N);
        if (!w.IsEnd(Z)) {
            if (w.Flags(Z) & WF_NUMBER) return g.Keep(w, N);
            if (w.IsPreposition(Z, '4') && (!Form13ThreeOrFour(w, V) || !(w.Is(A, '3') && w.Sub(A) != 'F')))
                return g.Keep(w, N);
        }
        if (w.Feat(V, 5) == '1' && w.Feat(V, 3) == '0' && w.Is(B, '-') && FirstCharIs(w, B, '-'))
            return g.Keep(w, N);
        if (!w.IsEnd(Z) && ((w.Is(Z, '1') && w.Feat(Z, 7) == '1') || w.Find(Z, '1'))) return g.Keep(w, N);
    } else if (NounByTheWordAfter(w, g, N)) {
        return g.Keep(w, N);
    }

    // The chain ends here but the next chunk opens with a class '2' code, which takes the place of
    // a following verb.
    if (w.IsEnd(A) && c.nextChunkCode && c.nextChunkCode[0] == '2') return g.Keep(w, N);
    if (!w.IsHead(B) && VerbForms(w, V, '1', '3', 3, '0') && w.NounLike(B) &&
        (!w.Is(B, '1') || w.Feat(B, 6) == '0') && NounByTheSubjectBefore(w, g, N, V, J))
        return g.Keep(w, N);
    if (w.IsEnd(A) || !w.UnknownLetters(A) || w.Is(A, '5')) {
        // Nouns and adjectives back to "and"/"or" after a noun: the group is a noun of that run.
        int Y = B, passed = 0;
        for (; passed < kWordRecordCount && (IsWord(w, Y, '1') || (IsWord(w, Y, '3') && w.Sub(Y) != 'F')); ++passed)
            Y = w.Prev(Y);
        // At least one word must have been passed, so a joining word directly before the group
        // does not count. Noun, "and", noun, group keeps the noun.
        if (passed && w.Sub5Or6(Y) && !w.IsHead(Y) && w.PrevIs(Y, '1')) return g.Keep(w, N);
    }
    if (w.Flags(F) & WF_HYPHEN_SECOND) return g.Keep(w, N);
    return g.Keep(w, V);
}

int HasAgreeingVerbBefore(EngineContext& c, int X, int Y) {
    RuleWords w(c);
    const char a = w.Feat(X, 5), b = w.Feat(X, 4);
    const int before = w.Prev(Y);
    if (w.IsHead(before)) return 0;
    // Without a joining word or comma before Y there is nothing to compare with, and the answer is
    // 1 with no search.
    if (!w.Sub5Or6(before) && !(w.Is(before, '-') && FirstCharIs(w, before, ','))) return 1;
    int visitedBefore = 0;
    int Z = before;
    // Looks at 15 records at most. The step expression also runs after a continue, so
    // visitedBefore stays the record one place nearer to Y than Z.
    for (int visited = 1; visited <= 15 && !w.IsHead(Z); ++visited, visitedBefore = Z, Z = w.Prev(Z)) {
        if (!w.Is(Z, '2') || w.Sub(Z) == '8') continue;
        if ((w.Feat(Z, 4) == b && w.Feat(Z, 5) == a) || FindSenseWithFeature(c, a, Z, 0)) {
            // A distant match is cancelled if a class '9' word directly follows the verb: at the
            // 12th record that gives 0, while at the 9th the match still gives 1.
            if (visited >= 10 && w.Is(visitedBefore, '9')) return 0;
            return 1;
        }
    }
    return 0;
}

}  // namespace engine
