// The clause-start rule. Below, A is the word after the group (0 at the end
// record), W the word before it and Y the word before that comma.
#include "analysis/clause_start.h"

#include <cstring>

#include "analysis/reading_choice.h"
#include "analysis/rule_words.h"
#include "analysis/verb_rule_predicates.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

// Settles a group with a verb reading by weighing the words on either side of it, above all a
// comma before it. ClauseStartRule builds a ClauseStart, which fixes the neighbouring positions
// once, then takes one path for groups with a noun reading and another for those without. Both
// paths end in Keep, which hands the chosen record to ChainChooseReading. V must be a real
// reading: its features are read without a check, and it is the fallback when there is no noun.
// CommaClauseVerbTest is also one of the steps after a comma.
int CommaClauseVerbTest(EngineContext& c, int v, int F, int L) {
    RuleWords w(c);
    const int A = w.Next(L), W = w.Prev(F);
    if (!(w.Is(A, '6') || w.IsPreposition(A, '4') || w.CodeBegins(A, "94"))) return 0;
    if (w.IsHead(W) || !w.IsComma(W) || w.Feat(v, 4) != '3' || w.Feat(v, 5) != '1') return 0;
    const int Y = w.Prev(W);
    if (w.IsHead(Y)) return 0;
    // A class '1' word needs sub-class '1' and feature 6 '0'; noun-like words of other classes
    // pass without a feature check.
    if (w.Is(Y, '1', '1') && w.Feat(Y, 6) == '0') return 1;
    return w.NounLike(Y) && w.Cls(Y) != '1';
}

namespace {

class ClauseStart {
public:
    ClauseStart(EngineContext& c, int N, int V, int J, int F, int L)
        : w(c), N(N), V(V), J(J), F(F), L(L), W(w.IsHead(w.Prev(F)) ? 0 : w.Prev(F)),
          A(w.IsEnd(w.Next(L)) ? 0 : w.Next(L)), Y(W ? w.Prev(W) : 0) {}

    int WithNoun();
    int WithoutNoun();

private:
    int Keep(int x) { return ChainChooseReading(w.c, x, F, L); }
    bool ModifierAfter() const { return w.ModifierPhrase(L, 1); }
    int AfterComma();  // steps 1 to 5 with a noun: a kept record, or 0 for step 6
    bool VerbAfterCoordinator() const;

    // Members are initialised in declaration order: w must stay first because W and A are computed
    // through it, and W must precede Y. W and A become 0 at the chain's edges, but Y can still be
    // the head record, so check it with IsHead.
    RuleWords w;
    const int N, V, J, F, L, W, A, Y;
};

// A positive result is the reading kept. Both 0 and -1 mean nothing was kept, but they send
// WithNoun to different steps.
int ClauseStart::AfterComma() {
    const bool realY = Y && !w.IsHead(Y);
    if ((ModifierAfter() || w.IsPreposition(A, '4')) && realY && w.NounLike(Y)) return Keep(V);
    if (CommaClauseVerbTest(w.c, V, F, L)) return Keep(V);
    if (!CanPrecedeNoun(w.c, F, 1) && A) {
        if (w.CodeBegins(A, "94")) return Keep(V);
        if (w.Cls(A) == '8' && std::strncmp(w.Source(A), "to ", 3) == 0) return Keep(V);
    }
    if (w.Feat(V, 2) == '0' && ModifierAfter()) {
        // The exception is a lone class '4' or '8' word opening the chain before the comma, with
        // an adjective after the group. It returns 0 at once, skipping the tests below.
        const bool exception = realY && (w.Cls(Y) == '4' || w.Cls(Y) == '8') && w.IsHead(w.Prev(Y)) &&
                               w.Is(A, '3') && w.Sub(A) != 'F';
        if (!exception) return Keep(V);
        return 0;
    }
    // Returning -1 instead of 0 keeps the caller from testing the class of a following word that
    // does not exist.
    if (!A) return -1;  // to step 7
    const char a = w.Cls(A);
    if (a == '4' && w.Member(A)) {
        const GroupReadings g = ReadGroupForward(w, A);
        // This settles the neighbouring group, not F..L: an adverb reading that closes the chain
        // is kept before the verb is.
        if (g.adverb && w.IsEnd(w.Next(g.last))) ChainChooseReading(w.c, g.adverb, g.first, g.last);
        return Keep(V);
    }
    if (a == '4') {
        const int X = w.Next(A);
        if (w.IsEnd(X)) return Keep(V);
        if (w.Is(X, '2') && !w.Member(X)) return Keep(N);
        if (w.Member(X) && w.Cls(X) == '2') return Keep(w.ModifierPhrase(LastReadingOf(w.c, X), 1) ? N : V);
        if (w.Member(X) && w.Cls(X) == '3' && w.Find(X, '2') && w.ModifierPhrase(LastReadingOf(w.c, X), 1))
            return Keep(N);
        return Keep(V);
    }
    if ((a >= 'A' && a <= 'C') || w.UnknownLetters(A) || IsDigitChar(static_cast<unsigned char>(w.Source(A)[0]))) {
        const int after = w.Next(A);
        // A following verb with feature 5 '2' makes this group its noun; otherwise the verb stays.
        return Keep(w.Is(after, '2') && w.Feat(after, 5) == '2' ? N : V);
    }
    if (realY && w.Cls(Y) == '1') {
        if (w.Cls(A) == '3' && w.Member(A) && w.ReadingCount(A) == 2 && w.Is(w.Next(A), '1')) return Keep(V);
        return 0;
    }
    if (J && w.Is(Y, '3') && w.Sub(Y) != 'F' && w.Find(A, '1')) return Keep(J);
    if (w.Is(A, '1') && !w.Member(A)) {
        if (w.Feat(V, 5) == '1' && w.Feat(V, 3) == '0') {
            for (int x = A, steps = 0; steps < kWordRecordCount && w.Is(x, '1'); ++steps, x = w.Next(x)) {
                if (w.Sub(x) != '1') continue;
                // Feature 6 of the noun must pair with feature 4 of the verb: '1' with '4'
                // matches, and so does '0' with '3'. '0' with '4' does not, so the loop tries the
                // next noun in the run.
                if ((w.Feat(x, 6) != '0' && w.Feat(V, 4) == '4') || (w.Feat(x, 6) == '0' && w.Feat(V, 4) != '4'))
                    return Keep(V);
            }
        }
    } else if (w.Sub(V) == '3' && w.Cls(A) == '2') {
        return Keep(V);
    }
    return 0;
}

// Looks for a chain of like verbs: a verb before the comma, this group, then a coordinator
// (perhaps after a comma) and another verb. Y must share feature 5 with V, and so must a verb
// reading taken from an unsettled group.
bool ClauseStart::VerbAfterCoordinator() const {
    if (!A || !Y || w.IsHead(Y) || w.Cls(Y) != '2' || w.Feat(Y, 5) != w.Feat(V, 5)) return false;
    int coordinator = 0;
    if (w.Sub5Or6(A))
        coordinator = A;
    else if (w.IsComma(A) && w.Sub5Or6(w.Next(A)))
        coordinator = w.Next(A);
    if (!coordinator) return false;
    const int M = w.Next(coordinator);
    if (w.IsEnd(M)) return false;
    if (w.Is(M, '2') && !w.Member(M)) return true;
    const int verb = w.Member(M) ? ReadGroupForward(w, M).verb : 0;
    return verb && w.Feat(verb, 5) == w.Feat(V, 5);
}

int ClauseStart::WithNoun() {
    if (W && w.IsComma(W)) {
        const int r = AfterComma();
        if (r > 0) return r;
        if (r == 0 && w.Is(A, '3', 'D')) return Keep(V);
        // With no word after the group and feature 3 of V not '0', both verb tests are skipped and
        // the choice falls to the noun or adjective.
        const bool noStep9Yet = !(w.Feat(V, 3) != '0' && !A);
        if (noStep9Yet) {
            if (w.Feat(V, 3) != '0' && w.Cls(A) == 'D') return Keep(V);
            if (VerbAfterCoordinator()) return Keep(V);
        }
    } else if (!W && w.Sub(N) != '6' && A && (w.Cls(A) == '6' || w.Is(A, '3', 'F') || w.Is(A, '7', '1'))) {
        return Keep(V);
    }
    if (!J) return Keep(N);
    return Keep(ChooseNounOrOtherReading(w.c, L, N, J, F, V));
}

int ClauseStart::WithoutNoun() {
    // At the chain start the adjective wins unless a modifier phrase follows, or its sub-class is
    // 'D' and a class '9' word follows.
    if (J && !W && !ModifierAfter() && !(w.Sub(J) == 'D' && w.Cls(A) == '9')) return Keep(J);
    if (!W) {
        if (J && ((w.Sub(J) == 'D' && w.Cls(A) == '1') ||
                  ((w.Sub(J) == 'E' || w.Sub(J) == 'D') && A && AdjectiveRunEndsInNoun(w.c, A))))
            return Keep(J);
        return Keep(V);
    }
    if (w.Source(W)[0] == ',' && J && w.Sub(J) == 'F') return Keep(J);
    const bool comma = w.IsComma(W);
    if (comma && A && w.Find(A, '1')) {
        if (w.Is(Y, '3')) return Keep(J);
        if (J && w.Is(Y, '1')) {
            // A comma after the whole of A's group, or a settled noun and then a settled verb,
            // shows that A begins something of its own, so the adjective is kept.
            const int after = w.Next(LastReadingOf(w.c, A));
            if (w.IsComma(after) || (w.Is(A, '1') && w.Is(w.Next(A), '2') && !w.Member(w.Next(A)))) return Keep(J);
        }
    }
    if (J && w.Feat(V, 3) == '0' && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' && A && w.Find(A, '1') && comma) {
        bool coordinator = false;
        for (int x = Y, steps = 0; steps < kWordRecordCount; ++steps, x = w.Prev(x)) {
            if (w.IsHead(x)) return Keep(J);
            // Going back from the comma, a noun with feature 6 '0' is passed over at first. In
            // noun, "and", noun, the coordinator is met before the earlier noun, so that noun then
            // keeps the verb. A single such noun lets the walk reach the head, which keeps the
            // adjective.
            if (w.Cls(x) == '1' && (w.Feat(x, 6) != '0' || coordinator)) return Keep(V);
            if (w.Sub5Or6(x)) {
                coordinator = true;
                continue;
            }
            if (w.NounLike(x) || (w.Cls(x) == '3' && w.Sub(x) != 'F') || w.IsComma(x)) continue;
            return Keep(J);
        }
    }
    if (J && w.Sub(J) == 'D' && w.Is(A, '1') && !w.Member(A) && w.Member(w.Next(A))) {
        // The settled noun A is followed by an unsettled word. If that word can be a verb with a
        // modifier phrase after it, or a class 'E' word follows it, the adjective is kept.
        const GroupReadings g = ReadGroupForward(w, w.Next(A));
        const int after = w.Next(LastReadingOf(w.c, g.first));
        if ((g.verb && w.ModifierPhrase(LastReadingOf(w.c, g.first), 1)) || w.Is(after, 'E')) return Keep(J);
    }
    return Keep(V);
}

}  // namespace

int ClauseStartRule(EngineContext& c, int N, int V, int J, int F, int L, int) {
    ClauseStart rule(c, N, V, J, F, L);
    // N selects the path, so WithNoun can count on a noun reading, while WithoutNoun chooses
    // between J and V.
    return N ? rule.WithNoun() : rule.WithoutNoun();
}

}  // namespace engine
