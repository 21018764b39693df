#include "analysis/complement_search.h"

#include <strings.h>

#include "analysis/adverb_choice.h"
#include "analysis/finder_words.h"
#include "analysis/reading_choice.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

bool StartsWithDigit(const RuleWords& w, int r) { return IsDigitChar(static_cast<unsigned char>(w.Source(r)[0])); }

// After an adjective, a group that may be an adverb of place and ends its
// clause says where ("It was cold outside." كان الجو باردا في الخارج, "It was
// quiet upstairs."): no noun follows for it to be the adjective's noun or its
// noun's adjective.
bool AdverbClosingAfterAdjective(const RuleWords& w, const FinderGroup& g) {
    return g.R && HasReading(w, g.P, '3') &&
           (w.IsEnd(g.following) || (w.Is(g.following, '-') && StartsWithPunctuation(w, g.following)));
}

// Rule 4: a group with adjective and noun readings.
int AdjectiveNounGroup(RuleWords& w, FinderGroup g, int C) {
    EngineContext& c = w.c;
    const int C2 = ResolveComplementAhead(c, g.following, 1, C);
    // The search may have settled a group after this one: read the words after it anew.
    g.following = w.Next(g.last);
    const int after = w.Next(g.following);
    if (C2 != 0) {
        if (w.Sub5Or6(g.following)) {
            if (IsWord(w, after, '3') && w.Find(w.Next(after), '1')) {
                KeepReading(w, g, g.J);
            } else if (!AdjectiveReadingRule(c, g.N, g.V, g.J, g.first, g.last)) {
                KeepReading(w, g, g.N);
            }
        } else if (w.Is(g.following, '5', '4') || (IsWord(w, g.following, 'D') && IsWord(w, g.P, '6')) ||
                   w.Possessive(g.N)) {
            KeepReading(w, g, g.N);
        } else if (C2 != g.following && w.Is(g.following, '-') && StartsWithPunctuation(w, g.following)) {
            KeepReading(w, g, w.IsComma(g.following) && HasReading(w, after, '3') ? g.J : g.N);
        } else if (!w.IsEnd(g.following) && !w.Member(g.following) &&
                   (w.Is(g.following, 'D') || w.Is(g.following, '2'))) {
            KeepReading(w, g, g.N);
        } else if (IsWord(w, g.P, '6') &&
                   ((w.Is(g.following, '3') && w.Sub(g.following) == 'F') || w.Is(g.following, '4'))) {
            KeepReading(w, g, g.N);
        } else if (w.Is(g.following, '8') || w.Is(g.following, '7')) {
            KeepReading(w, g, g.N);
        } else if (AdjectiveReadingRule(c, g.N, g.V, g.J, g.first, g.last)) {
            // The verb stands in the group's place over the reading the rule kept.
            KeepReading(w, g, g.V);
        } else {
            KeepReading(w, g, g.J);
        }
        return C2;
    }

    const int beforeP = w.Prev(g.P);
    // 0: the adverb that ends the clause after an adjective.
    if (AdverbClosingAfterAdjective(w, g)) {
        KeepReading(w, g, g.R);
        return g.R;
    }
    // 1: after an auxiliary other than "no"; at the end of the clause after
    // its copula ("She was right.").
    if (IsWord(w, g.P, '9') && !w.SourceIs(g.P, "no") && (!w.IsEnd(g.following) || CopulaWord(w, g.P)) &&
        !w.Is(g.following, '2') && !w.Is(g.following, '5') && !w.Is(g.following, '9')) {
        KeepReading(w, g, g.J);
        return g.J;
    }
    // 2: after an adjective of feature 4 '1', at the end or before a preposition.
    if ((w.IsEnd(g.following) || (w.Is(g.following, '5') && w.Sub(g.following) != '4')) &&
        IsWord(w, g.P, '3') && w.Feat(g.P, 4) == '1' && static_cast<unsigned char>(w.Sub(g.P)) < 'X') {
        KeepReading(w, g, g.J);
        return g.J;
    }
    // 3: an adjective, a comma, the group, "and" and an adjective.
    if (!w.IsHead(g.P) && w.IsComma(g.P) && (IsWord(w, beforeP, '3') || w.Find(beforeP, '3', -1, 0, 1)) &&
        w.Is(g.following, '5', '6') && PlainAdjectiveNotF(w, after)) {
        KeepReading(w, g, g.J);
        return g.J;
    }
    // 4: after "and"/"or" after an adjective, before a preposition.
    if (w.Sub5Or6(g.P) && !w.IsHead(g.P) && w.PrevIs(g.P, '3') && w.Is(g.following, '5')) {
        KeepReading(w, g, g.J);
        return g.J;
    }
    // 5 (its failure skips rule 6)
    bool skipSix = false;
    if (g.R && w.Sub5Or6(g.following)) {
        if (IsWord(w, after, '3') && w.Sub(after) != 'F') {
            KeepReading(w, g, g.J);
            return g.J;
        }
        skipSix = true;
    }
    // 6: inside a gap, after a pronoun, before a modifier phrase: the verb.
    if (!skipSix && c.gapMode != 0 && g.V && w.ModifierPhrase(g.last, 1) && IsWord(w, g.P, '7', '0')) {
        KeepReading(w, g, g.V);
        return 0;
    }
    // 7 and 8: the adjective test, or a base-form verb after a class-'8' word.
    if (AdjectiveReadingRule(c, g.N, g.V, g.J, g.first, g.last)) return g.N;
    if (w.Feat(g.V, 4) == '4' && w.Feat(g.V, 2) == '0' && w.Feat(g.V, 5) == '1' && IsWord(w, g.P, '8', 'C')) {
        KeepReading(w, g, g.V);
        return g.N;
    }
    // 9: the adjective reading of an unresolved adverb group before the group.
    if (IsWord(w, g.P, '3') && w.Member(g.P) && w.Cls(FirstReadingOf(c, g.P)) == '4' &&
        w.Sub5Or6(g.following) && IsWord(w, after, '3') && !w.Member(after)) {
        KeepReading(w, g, g.J);
        return g.N;
    }
    // 10: the noun.
    KeepReading(w, g, g.N);
    return g.N;
}

// Rule 5: an adjective and no noun reading; the kept record, or 0 (with
// *done) when the search ends with 0.
int AdjectiveGroup(RuleWords& w, const FinderGroup& g, bool* done) {
    EngineContext& c = w.c;
    if (AdverbClosingAfterAdjective(w, g)) return KeepReading(w, g, g.R);
    if (g.R && !w.IsEnd(g.following))
        return KeepReading(w, g, ChooseAdverbOrOtherReading(c, g.R, g.J, g.first, g.last));
    if (AdjectiveReadingRule(c, 0, g.V, g.J, g.first, g.last))
        return w.Prev(g.following) > 0 ? w.Prev(g.following) : g.first;
    const bool modifierAfter = w.ModifierPhrase(g.last, 1);
    if (g.V && w.Sub(g.J) == 'E' &&
        ((w.Sub5Or6(g.P) && modifierAfter) || w.IsPreposition(g.following, '4') ||
         (w.Is(g.P, '-') && StartsWithPunctuation(w, g.P) && modifierAfter)))
        return KeepReading(w, g, g.V);
    const int kept = KeepReading(w, g, g.J);
    if (g.K && w.Valid(kept)) {
        // The class 'D' reading waits on the adjective for the clause loop.
        c.words[kept].replacementRecord = g.K;
        *done = true;
    }
    return kept;
}

// Rule 6: a noun and no adjective reading; the kept reading.
int NounGroup(RuleWords& w, const FinderGroup& g, int C) {
    EngineContext& c = w.c;
    if (ProgressiveAfterNounSubject(w, g)) return KeepReading(w, g, g.V);
    if (g.V && w.ModifierPhrase(g.last, 1) && !CanPrecedeNoun(c, g.first, 1) && !w.Find(g.P, '1', -1, 0, 1) &&
        (w.Feat(g.N, 7) == '0' || !IsWord(w, g.P, 'E'))) {
        const bool verb = !w.SourceIs(C, "no") &&
                          (w.Feat(g.N, 6) == '0' || !IsWord(w, g.P, 'E') || w.Sub(g.P) == '7');
        return KeepReading(w, g, verb ? g.V : g.N);
    }
    if (g.V && w.Feat(g.V, 2) != '0' && IsWord(w, g.P, '6', '7') && w.Feat(g.P, 2) == '1') {
        const int beforeP = w.Prev(g.P);
        if (w.IsHead(beforeP)) return KeepReading(w, g, g.N);
        if (IsWord(w, beforeP, '9') && w.Sub(beforeP) != '4') {
            WordSelectSense(c, 1, g.P, 0, 0, 0, 0, 0, 0, 0, 0);
            KeepReading(w, g, g.V);
            return g.V;
        }
    }
    return KeepReading(w, g, g.N);
}

}  // namespace

bool ProgressiveAfterNounSubject(const RuleWords& w, const FinderGroup& g) {
    if (!g.N || !g.V || g.J || w.c.gapMode != 0 || !IsWord(w, g.P, '9', '1') || w.Feat(g.V, 5) != '3') return false;
    int subject = w.Prev(g.P);
    for (int k = 0; w.Valid(subject) && !w.IsHead(subject) && w.Cls(subject) == '9' && k < 4; ++k)
        subject = w.Prev(subject);  // the other readings of "is"
    if (!IsWord(w, subject, '1') || w.Possessive(subject)) return false;
    const int x = g.following;
    return w.IsEnd(x) || (w.Cls(x) == '-' && w.FormLength(x) == 1) || (IsWord(w, x, '4') && !w.Member(x)) ||
           (IsWord(w, x, '5') && !w.Sub5Or6(x) && strcasecmp(w.Source(x), "of") != 0);
}

int ResolveComplementAhead(EngineContext& c, int A, int stop, int C) {
    RuleWords w(c);
    if (w.IsEnd(A) || (w.Is(A, '5') && (w.Sub(A) < '4' || w.Sub(A) == '7'))) return 0;
    int X = A;
    for (int steps = 0; steps < kWordRecordCount && w.Valid(X) && !w.IsEnd(X); ++steps) {
        if (!w.Member(X)) {
            const char cls = w.Cls(X);
            if (w.NounLike(X) || cls == 'E' || StartsWithDigit(w, X)) return X;
            if (cls == '2' || cls == '9') return 0;
            if (stop && cls == '6') return 0;
            if ((cls == '5' && w.Sub(X) == '4') || cls == 'D' || (cls == '8' && w.Sub(X) == 'F')) return X;
            X = w.Next(X);
            continue;
        }
        const FinderGroup g = SplitGroup(w, X);
        if (!g.first) return 0;
        if (g.J && g.N) return AdjectiveNounGroup(w, g, C);
        if (g.J) {
            bool done = false;
            const int kept = AdjectiveGroup(w, g, &done);
            if (done) return 0;
            X = w.Valid(kept) ? w.Next(kept) : g.following;
            continue;
        }
        if (g.N) return NounGroup(w, g, C);
        X = g.following;
    }
    return 0;
}

int AdjectiveReadingRule(EngineContext& c, int N, int V, int J, int first, int last) {
    RuleWords w(c);
    FinderGroup g;
    g.first = first;
    g.last = last;
    g.N = N;
    g.V = V;
    g.J = J;
    g.following = w.Next(last);
    g.P = w.Prev(first);
    const int P = g.P, following = g.following;
    const bool adverbBefore = IsWord(w, P, '4');
    if (V && J && (w.Sub(J) == 'D' || w.Feat(V, 3) == '1') && (adverbBefore || w.ModifierPhrase(last, 1))) {
        bool toStep3 = false;
        if (IsWord(w, P, '1') && w.Member(P)) {
            const int pFirst = FirstReadingOf(c, P);
            if (w.Sub(J) == 'D' && w.Cls(pFirst) == '3' && w.Sub(pFirst) != 'D' && w.Sub(pFirst) != 'E' &&
                (w.IsEnd(following) || (!w.Is(following, '7') && !w.Is(following, '6')))) {
                KeepReading(w, g, J);
                return 1;
            }
            toStep3 = true;
        }
        if (!toStep3) {
            if (IsWord(w, P, '3') && w.Feat(V, 2) != '0' && (w.Is(following, '6') || w.Is(following, '7'))) {
                KeepReading(w, g, V);
                return 1;
            }
            if ((adverbBefore && CanPrecedeNoun(c, P, 1)) || IsWord(w, P, '3') || w.Sub(J) == 'F') {
                KeepReading(w, g, J);
                return 1;
            }
        }
        const bool nounAhead = w.Is(following, '6') || w.IsPreposition(following, '5') ||
                               w.Is(following, '9') || (w.Is(following, '3') && w.Sub(following) == 'F');
        KeepReading(w, g, N && CanPrecedeNoun(c, first, 1) && nounAhead ? N : V);
        return 1;
    }
    if (w.IsHead(P)) return 0;
    const int Q = adverbBefore ? w.Prev(P) : P;
    if (w.IsHead(Q) || !w.Sub5Or6(Q)) return 0;
    const int B = w.Prev(Q);
    if (IsWord(w, B, '3')) {
        if (w.Sub(B) == 'F') return 0;
        const char f = w.Cls(following);
        if (!w.IsEnd(following) && f != '4' && f != '5' && f != '8' && f != '9') return 0;
    } else if (!(IsWord(w, B, '1', '1') && w.Member(B) && w.PrevIs(FirstReadingOf(c, B), '9'))) {
        return 0;
    }
    KeepReading(w, g, J);
    return 1;
}

}  // namespace engine
