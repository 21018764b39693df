// The clause loop's small tests and its rule for the last group.
#include "analysis/clause_predicates.h"

#include <strings.h>

#include "analysis/reading_resolution.h"
#include "analysis/rule_words.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

// Answers yes-or-no questions about an ambiguous group F..L by comparing class, sub-class and
// feature characters of its readings and neighbours, and settles a group at the end.
// SentenceStartAdjectiveTest builds on PrepositionRunGroupTest and CommaAdjectiveNounFollows, and
// KeepNounOverVerb on ClassDBeforeNounRun. N, V and J are the record numbers of the noun, verb and
// adjective readings, 0 for none. Loops along the chain stop after kWordRecordCount steps, so even
// a circular chain cannot hold them. LastWordGroupRule is the one function here that calls
// ChainChooseReading.
int IsAuxiliaryWord(EngineContext& c, int X) {
    const RuleWords w(c);
    return !w.IsEnd(X) && w.Cls(X) == '9';
}

int PrecededByNounOrVerb6(EngineContext& c, int X, char kind) {
    const RuleWords w(c);
    const int p = w.Prev(X);
    if (!w.Valid(X) || w.IsHead(p)) return 0;
    switch (kind) {
        case '1': return w.Cls(p) == '1';
        case '2': return w.Is(p, '2', '6');
        // With a '2','6' verb, then a class '4' word, then X, kind '4' gives 1 while kind '2'
        // gives 0, because p is the class '4' word.
        case '4': return w.Cls(p) == '4' && w.PrevIs(p, '2', '6');
        default: return 0;
    }
}

int ClassDBeforeNounRun(EngineContext& c, int X) {
    const RuleWords w(c);
    if (!w.Valid(X)) return 0;
    int x = w.Prev(X);
    // The first word outside the run decides. Classes D, 3, 1 before X give 1; D, 2, 1 give 0,
    // because the walk stops at the '2'. Reaching the head also gives 0.
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x); ++steps, x = w.Prev(x)) {
        const char cls = w.Cls(x);
        if (w.NounLike(x) || cls == '3' || w.Is(x, '5', '4') || cls == '6') continue;
        return cls == 'D' || w.CodeBegins(x, "8F");
    }
    return 0;
}

int VerbFrameFollows(EngineContext& c, int N, int V, int, int, int L) {
    const RuleWords w(c);
    // The next word alone can answer. The features of V count only when the group also has a noun
    // reading.
    return w.NextIs(L, '7') || w.NextIs(L, '6') || w.NextIs(L, '3', 'F') ||
           (N && w.Feat(N, 6) == '0' && w.Feat(V, 3) == '0' && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1') ||
           w.NextIs(L, '9', '4') || w.NextIs(L, 'D');
}

int Form3RuleVeto(EngineContext& c, char PC, int F, int L) {
    const RuleWords w(c);
    if (PC == 0) return 0;
    const int B = w.Prev(F);
    if (w.IsHead(B)) return 0;
    if (w.Cls(B) == '-' && IsPunctuationChar(static_cast<unsigned char>(w.Source(B)[0])) && w.NextIs(L, '5'))
        return 1;
    if (w.Cls(B) == '1' && w.Feat(B, 6) == '0' && (w.NextIs(L, '8') || w.NextIs(L, '5')) &&
        (w.PrevIs(B, 'E', '1') || w.PrevIs(B, 'E', '8') || w.PrevIs(B, 'E', 'C') || w.PrevIs(B, 'E', 'B')))
        return 1;
    // PC matters only as zero or nonzero. This last veto needs a '1','6' noun before the group
    // whose record already has a grammarRecord.
    return w.PrevIs(F, '1', '6') && c.words[B].grammarRecord != nullptr;
}

int KeepNounOverVerb(EngineContext& c, int X, int V, int F, int L) {
    const RuleWords w(c);
    const int A = w.Next(L), B = w.Prev(F);
    const bool endA = w.IsEnd(A);
    // Once the inner condition below holds, this block returns on every path. The tests after it
    // serve groups with no X, with a class 'D' word before the noun run, or with an excluded word
    // after them.
    if (X && !ClassDBeforeNounRun(c, F)) {
        // The space belongs to the comparison: "To " matches in either case, "too" does not.
        const bool toOrNumber = (w.Cls(A) == '8' && strncasecmp(w.Source(A), "to ", 3) == 0) || w.Cls(A) == 'E';
        if ((endA || !toOrNumber) && !w.NextIs(L, '9', '4')) {
            if (VerbReadingFitsContext(c, V, L, F)) return 1;
            // The end record counts as a real end only if nextChunkCode is null or empty;
            // otherwise more text follows this chunk.
            if (endA && !(c.nextChunkCode && c.nextChunkCode[0]) && !w.PrevIs(F, '4')) return 1;
            const char* a = w.Source(A);
            if (w.NextIs(L, '-') && a[0] == ',' && w.NextIs(A, '2')) return 1;
            if (w.NextIs(L, '4') && w.NextIs(A, '2') && w.ReadingCount(A) < 2) return 1;
            if (w.NextIs(L, '-') && IsPunctuationChar(static_cast<unsigned char>(a[0])) && !w.PrevIs(F, '4')) return 1;
            return w.NextIs(L, '2') && !w.Member(A);
        }
    }
    if (endA) return 0;
    if (w.Cls(A) == '2' && !w.Member(A)) return 1;
    return w.Cls(A) == '3' && w.Sub(A) == 'F' && !w.IsHead(B) && w.CodeBegins(B, "8F");
}

int VerbAgreesWithSubject(EngineContext& c, int prepFlag, char PPC, int V, char S3, char s5, char S1) {
    const RuleWords w(c);
    if (prepFlag && PPC == '2') return 1;
    if (!V) return 0;
    const char f4 = w.Feat(V, 4);
    const bool s5Form = s5 == '1' || s5 == '2';
    // For S1 '2', S3 '3', f4 '4' and s5 '1', both inner tests fail, step4 becomes true and the
    // result is 1. With S1 '1' the same values give 0.
    bool step4 = S1 == '3';
    if (S1 == '1' || S1 == '2') {
        if ((S3 == '1' || S3 == '2') && f4 == '4' && s5Form) return 1;
        if (S3 == '3' && f4 == '3') return 1;
        step4 = S1 == '2';
    }
    if (step4 && S3 == '3' && f4 == '4' && s5Form) return 1;
    return S1 != 0 && (s5 == '2' || s5 == '4');
}

int CommaAdjectiveNounFollows(EngineContext& c, int, int J, int, int, int, int L) {
    const RuleWords w(c);
    if (!J || !w.NextIs(L, '-') || w.Source(w.Next(L))[0] != ',') return 0;
    int comma = w.Next(L);
    for (int steps = 0; steps < kWordRecordCount; ++steps) {
        const int W = w.Next(comma);
        if (w.IsEnd(W) || !w.Find(W, '3')) return 0;
        // W may be one of several readings of a word, so step past the last of them before looking
        // for the following word.
        const int Z = LastReadingOf(c, W);
        const int after = w.Next(Z);
        if (w.IsEnd(after)) return 0;
        if (w.IsComma(after)) {
            comma = after;
            continue;
        }
        if (w.Find(after, '1')) return 1;
        if (w.NextIs(Z, '5', '6') || w.NextIs(Z, '5', '5')) {
            const int x = w.Next(after);
            // After "and" or "or", a single word must offer both an adjective and a noun reading.
            return !w.IsEnd(x) && w.Find(x, '3') && w.Find(x, '1');
        }
        return 0;
    }
    return 0;
}

int PrepositionRunGroupTest(EngineContext& c, int N, int J, int L) {
    const RuleWords w(c);
    if (!N || !J) return 0;
    bool passed = false;
    int x = w.Next(L);
    for (int steps = 0; steps < kWordRecordCount && !w.IsEnd(x); ++steps, x = w.Next(x)) {
        if (w.Member(x)) {
            // The first unsettled group decides. A noun-verb group can pass with no coordinator
            // before it, but an adjective group needs one, plus a noun after it.
            const GroupReadings g = ReadGroupForward(w, x);
            const int H = g.last;
            if (g.noun && g.verb && !g.adjective && !g.classD && !w.ModifierPhrase(H, 1)) return 1;
            return passed && g.adjective && w.Find(w.Next(H), '1');
        }
        if (w.Sub5Or6(x)) {
            passed = true;
            continue;
        }
        return w.Cls(x) == '3' && passed;
    }
    return 0;
}

int SentenceStartAdjectiveTest(EngineContext& c, int N, int V, int J, int R, int F, int L) {
    const RuleWords w(c);
    // This test comes before the chain-start check, so it can also accept a group in mid-sentence.
    if (PrepositionRunGroupTest(c, N, J, L)) return 1;
    if (!w.IsHead(w.Prev(F)) || !N || !J || V) return 0;
    const int A = w.Next(L);
    if (w.Find(A, '2') || w.NextIs(L, '5', '5') || w.NextIs(L, '5', '6') || w.NextIs(L, 'A') || w.NextIs(L, 'B') ||
        (w.NextIs(L, '-') && w.UnknownLetters(A)))
        return 0;
    return w.NextIs(L, '-') && w.Source(A)[0] == ',' && CommaAdjectiveNounFollows(c, N, J, 0, R, F, L);
}

int NounLikeBeforeForm4Verb(EngineContext& c, int, int V, int, int, int F, int) {
    const RuleWords w(c);
    const int B = w.Prev(F);
    if (!(w.Feat(V, 2) == '0' && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1') || w.IsHead(B)) return 0;
    // A class '1' word must have feature 6 '0'; it does not get a second chance through NounLike.
    if (w.Cls(B) == '1') {
        if (w.Feat(B, 6) == '0') return 1;
    } else if (w.NounLike(B)) {
        return 1;
    }
    return w.Cls(B) == '7' && w.Sub(B) != '1' && w.PrevIs(B, '2', 0, 9, '4');
}

int NounAfterAuxiliaryTest(EngineContext& c, int F, int L, int X, int V, int, int) {
    const RuleWords w(c);
    const int B = w.Prev(F), A = w.Next(L);
    // A missing neighbour answers 1 at once, so the tests below can rely on real words on both
    // sides. They look for reasons to answer 0.
    if (w.IsHead(B) || w.IsEnd(A)) return 1;
    if (w.Cls(B) == '4' && w.CodeBegins(A, "94")) return 0;
    if (w.Cls(A) != '1' && w.NounLike(A)) return 0;
    if (w.Cls(B) == '1' && w.Sub(X) == '6') return 0;
    if (w.ModifierPhrase(A, 0)) return 0;
    return w.Feat(V, 5) == '2' ? 0 : 1;
}

int LastWordGroupRule(EngineContext& c, int V, int N, int J, int L, int F, char PC) {
    const RuleWords w(c);
    const int B = w.Prev(F), A = w.Next(L);
    const auto keep = [&](int r) { return ChainChooseReading(c, r, F, L); };
    if (N && V && J && w.Feat(V, 5) == '2' && PC == '1') return keep(V);
    if (N && V && J && PC == '1') {
        if (w.IsEnd(A)) {
            const int before = w.Prev(B);
            // A determiner whose record points to a valid replacement is treated like a class '6'
            // word in the test below.
            const bool standIn = w.Is(before, '3', 'F') && w.Valid(c.words[before].replacementRecord);
            if (w.Feat(V, 3) == '1' && w.PrevIs(F, '1') && (standIn || w.Is(before, '6'))) return keep(V);
            return keep(N);
        }
        return keep(w.Feat(V, 5) == '1' && w.Cls(A) == '4' ? V : N);
    }
    if (J && w.PrevIs(F, '4')) {
        const int before = w.Prev(B);
        // Noun, coordinator, class '4' word, group: the noun is kept if feature 2 of the class '4'
        // word is not '2'. Without that earlier noun the adjective wins.
        if (N && w.Feat(B, 2) != '2' && w.Sub5Or6(before) && w.Is(w.Prev(before), '1') && !w.IsHead(w.Prev(before)))
            return keep(N);
        return keep(J);
    }
    if (!V) return keep(N);
    // J is 0 whenever this condition holds, since an adjective after a class '4' word has already
    // returned.
    if (N && w.Feat(V, 5) == '2' && w.PrevIs(F, '4')) return keep(V);
    if (!J || N) return keep(N);
    const int before = w.Prev(B);
    // Only groups with verb and adjective readings but no noun get here. After an adjective and a
    // coordinator, feature 5 '2' or '4' keeps the adjective; if the earlier word is '3','F', the
    // verb is kept.
    if ((w.Feat(V, 5) == '2' || w.Feat(V, 5) == '4') && w.Sub5Or6(B) && !w.IsHead(before) && w.Cls(before) == '3' &&
        w.Sub(before) != 'F')
        return keep(J);
    return keep(V);
}

}  // namespace engine
