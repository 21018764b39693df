// Participle rewrites, the tests on the words around a participle or a
// ReadingGroup, and the keeping of one of several readings.
#include "analysis/verb_rule_predicates.h"

#include <strings.h>

#include "analysis/rule_words.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

// A record outside a group counts as its own first reading, so Prev of the result steps before the
// whole word either way.
int FirstOf(EngineContext& c, const RuleWords& w, int r) { return w.Member(r) ? FirstReadingOf(c, r) : r; }

}  // namespace

// Between "having" and the verb it allows one '4' word and then one '3' reading of a group. The
// verb must be a '2' whose feature 5 is '2' or '4'; a sentence that ends earlier gives 0 and
// leaves the chain alone.
int HavingParticipleRule(EngineContext& c, int W) {
    RuleWords w(c);
    if (!w.Valid(W) || w.IsEnd(w.Next(W)) || !w.CodeBegins(W, "28") || strcasecmp(w.Source(W), "having") != 0)
        return 0;
    int R = w.Next(W);
    if (w.Cls(R) == '4') {
        R = w.Next(R);
        if (w.IsEnd(R)) return 0;
    }
    // Only one record is stepped over, not the whole group, so a '2' reading chained right after
    // the '3' is still found.
    if (w.Cls(R) == '3' && w.Member(R)) R = w.Next(R);
    if (w.IsEnd(R)) return 0;
    if (!(w.Cls(R) == '2' && (w.Feat(R, 5) == '2' || w.Feat(R, 5) == '4'))) return 0;
    const int after = ChainInsertWord(c, W, "after", 0, 0);
    // An insert that fails returns 0 here, before any sense is selected, so a 1 is given only
    // after the chain really changed.
    if (!after) return 0;
    WordSelectSense(c, 0, after, kCategoryFeatureBase + 3, '2', 0, 0, 0, 0, 0, 0);
    return 1;
}

// Looks back from P: exclusions come first and return 0 with nothing inserted, then a missing
// noun-like subject returns 1, and at last the words before the subject choose between "it" and
// "who".
int InsertItOrWho(EngineContext& c, int W, int P, int N) {
    RuleWords w(c);
    if (P == 0 || w.IsHead(P)) return 1;
    int D = FirstOf(c, w, P);
    const int E = w.IsHead(w.Prev(D)) ? 0 : w.Prev(D);
    if (w.Cls(D) == 'D' || w.Cls(P) == '9') return 0;
    if (w.Cls(D) == '4' && E) {
        const char e = w.Cls(E);
        if (w.CodeBegins(E, "70") || e == 'D' || (w.Is(E, '3', 'F') && w.Member(E) && w.PrevIs(E, 'D')) ||
            w.CodeBegins(E, "28") || (e == '9' && !w.CodeBegins(E, "94")) || w.CodeBegins(E, "57"))
            return 0;
    }
    // Steps back over one comma and one '1' group. If a '2' with feature 5 of '2' or '4' stands
    // there, W keeps its verb reading without an insertion. A '1' outside a group is not stepped
    // over.
    if (w.Sub5Or6(D)) {
        int x = w.Prev(D);
        if (!w.IsHead(x) && w.Source(x)[0] == ',') x = w.Prev(x);
        if (!w.IsHead(x) && w.Cls(x) == '1' && w.Member(x)) x = w.Prev(FirstReadingOf(c, x));
        if (!w.IsHead(x) && w.Cls(x) == '2' && (w.Feat(x, 5) == '2' || w.Feat(x, 5) == '4')) return 0;
    }
    int S = P;
    // A '4' between subject and participle is skipped: S becomes the word before its group and D
    // that word's first reading. When S is the head, D stays stale, but the head test below
    // returns before D is used again.
    if (w.Cls(P) == '4') {
        S = w.Prev(FirstReadingOf(c, P));
        if (!w.IsHead(S)) D = FirstOf(c, w, S);
    }
    const char* code = w.Code(N);
    // The length test keeps the read of the sixth byte inside the code; a set lowest bit there
    // leaves W a verb.
    if (std::strlen(code) > 5 && (static_cast<unsigned char>(code[5]) & 1)) return 0;
    if ((w.Flags(N) & WF_CAPITAL) && w.SourceIs(N, "may")) return 0;
    if (w.IsHead(S) || !w.NounLike(S)) return 1;
    int x = w.Prev(D);
    // Walks back over noun-like, '6' and '3' words, a whole group at a time, to see what opens the
    // stretch before the subject. A 'D' there means the noun is already taken, so W gets "it" and
    // not "who". The step count ends the walk even if the links form a loop.
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x); ++steps) {
        const char cls = w.Cls(x);
        if (w.NounLike(x) || cls == '6') {
            x = w.Prev(FirstOf(c, w, x));
            continue;
        }
        if (cls == '3') {
            const int first = FirstOf(c, w, x);
            // A '3' inside a group that begins with a 'D' reading counts as a 'D', but here
            // feature 9 of W is not asked.
            if (w.Member(x) && w.Cls(first) == 'D') {
                ChainInsertWord(c, W, "it", 1, 0);
                return 0;
            }
            x = w.Prev(first);
            continue;
        }
        if (cls == 'D') {
            if (w.Feat(W, 9) != '2') ChainInsertWord(c, W, "it", 1, 0);
            return 0;
        }
        break;
    }
    if (w.Feat(W, 1) == '6' || w.Feat(W, 0) == '1') {
        ChainInsertWord(c, W, "it", 1, 0);
        return 0;
    }
    if (!w.IsHead(x) && w.IsPreposition(x, '4') && w.SenseOfFeature3Two(x)) return 0;
    // "who" is inserted at S, the noun-like word, while "it" is inserted at W; with a '4' skipped
    // above, S is not P.
    ChainInsertWord(c, S, "who", 1, 0);
    return 0;
}

// Decides by the class of P, the word before W, and each class has its own extra condition; the
// head of the chain gives 0.
int ParticipleNounContext(EngineContext& c, int P, int W) {
    RuleWords w(c);
    if (w.IsHead(P)) return 0;
    const char cls = w.Cls(P);
    if (cls == '6') return 1;
    if (cls == 'E') {
        // For an 'E' the word after W can veto: a noun there, or a year read as a name, gives 0
        // before W's own form is looked at.
        const int after = w.Next(W);
        if (!w.IsEnd(after) &&
            (NounKindRule(c, after, '1') || YearAsName(c, P, w.Prev(P), w.Next(P), 1)))
            return 0;
        return !Form13ThreeOrFour(w, W);
    }
    if (w.IsPreposition(P, '5')) return 1;
    if (cls == '7' && w.Sub(P) > '0') return 1;
    // A '2' that still has other readings is not judged by its sub-class; it falls through the
    // tests below and ends as 0.
    if (cls == '2' && !w.Member(P)) return w.Sub(P) != '3';
    if (cls == '3' && (w.Sub(P) == 'X' || w.Sub(P) == 'Y' || w.Sub(P) == 'Z') &&
        (w.Flags(P) & (WF_HYPHEN_FIRST | WF_HYPHEN_SECOND)))
        return 1;
    if (w.Feat(W, 5) != '3' && cls == '4') {
        const int q = w.Prev(P);
        if (!w.IsHead(q) && (w.CodeBegins(q, "56") || w.CodeBegins(q, "55")) && w.PrevIs(q, '2')) {
            const int V = w.Prev(q);
            if (w.Member(V)) {
                const int first = FirstReadingOf(c, V);
                return w.Cls(first) == '3' && w.Sub(first) != 'F' && CanPrecedeNoun(c, first, 1);
            }
        }
    }
    return cls == '4' && w.PrevIs(P, '2', 0, 3, '1');
}

// R may be any reading of the group, since the test starts again from the first one. One group
// must offer both an adjective and an adverb reading.
int AdjectiveAdverbGroupBefore(EngineContext& c, int R) {
    RuleWords w(c);
    if (!w.Valid(R)) return 0;
    const int F = FirstReadingOf(c, R);
    if (!CanPrecedeNoun(c, F, 1) || !w.Member(F) || w.ReadingCount(F) == 0) return 0;
    const GroupReadings g = ReadGroupForward(w, F);
    return g.adjective && g.adverb;
}

// Without G, V must pass the feature test or the answer is 0; a given G waives that test and also
// stands in for the word before X.
int ModifierFrameTest(EngineContext& c, int X, int Y, int V, int G) {
    RuleWords w(c);
    const bool byVerb = V && !(w.Flags(V) & WF_HYPHEN_FIRST) &&
                        (w.Feat(V, 5) == '2' || w.Feat(V, 2) != '0' || (w.Feat(V, 5) == '1' && w.Feat(V, 4) == '4'));
    if (!byVerb && !G) return 0;
    const int F = G ? G : w.Prev(X);
    if (w.IsHead(F)) return 0;
    const int A = w.Next(Y);
    // After a '6' with feature 2 of '2' the word after Y alone decides: a noun-like word passes
    // unless it is a plain '1', and the end of the sentence fails.
    if (w.Cls(F) == '6' && w.Feat(F, 2) == '2') {
        if (w.IsEnd(A)) return 0;
        const char a = w.Cls(A);
        return w.CodeBegins(A, "94") || (w.NounLike(A) && a != '1') || w.IsPreposition(A, '4') || a == '6' ||
               a == '7' || a == 'D' || a == 'E';
    }
    if (w.CodeBegins(F, "3X") && w.IsPreposition(A, '4') &&
        ((V && w.Feat(V, 5) == '2') || (G && w.Feat(Y, 5) == '2')))
        return 1;
    if ((V && w.Feat(V, 5) == '2') || G)
        return w.Cls(F) == '3' && w.Feat(F, 4) != '1' && w.Sub(F) != 'F' && w.CodeBegins(w.Prev(F), "68") &&
               w.Is(A, '7');
    return 0;
}

// Walks forward from A's group: '3' '3' '1' gives 1, while '3' '2' '1' gives 0 at the
// single-reading '2'. A sentence that ends before a '1' gives 0 too.
int AdjectiveRunEndsInNoun(EngineContext& c, int A) {
    RuleWords w(c);
    if (!w.Is(A, '3') || w.Sub(A) == 'F') return 0;
    int x = w.Next(w.Member(A) ? LastReadingOf(c, A) : A);
    for (int steps = 0; steps < kWordRecordCount && !w.IsEnd(x); ++steps) {
        // A group answers 1 if a '1' is among its readings; otherwise it is passed over whatever
        // its classes, so only a word outside a group can break the run.
        if (w.Member(x)) {
            if (w.Find(x, '1')) return 1;
            x = w.Next(LastReadingOf(c, x));
            continue;
        }
        if (w.Cls(x) == '1') return 1;
        if (w.Cls(x) == '3' && w.Sub(x) != 'F') {
            x = w.Next(x);
            continue;
        }
        return 0;
    }
    return 0;
}

int LinkChosenReading(EngineContext& c, int first, int second, int third, int deciding, int spanStart, int spanEnd,
                      int link) {
    RuleWords w(c);
    int chosen = 0;
    const char cls = deciding ? w.Cls(deciding) : '\0';
    const auto either = [](int a, int b) { return a ? a : b; };
    const auto form4 = [&](int r) { return w.Feat(r, 4) == '3' || w.Feat(r, 4) == '1'; };
    if (!deciding) {
        chosen = either(first, either(second, third));
        if (!chosen) return spanStart;
    } else if (cls == '9') {
        chosen = either(second, either(first, third));
        if (!chosen) return 0;
    } else if (cls == '2') {
        if (!second) {
            if (!first) return third;
            chosen = first;
        } else {
            // Feature 5 of '4' is matched as '2': such a verb takes third when its feature 2 is
            // '2' and its feature 4 is not '3', and second otherwise.
            char verbForm = w.Feat(deciding, 5);
            if (verbForm == '4') verbForm = '2';
            chosen = (third && w.Feat(third, 4) != '3' && w.Feat(third, 2) == verbForm) ? third : second;
        }
    } else if (cls == '3' && third) {
        if (!link) return third;
        // Third is kept only with feature 4 of '3' or '1'. Failing that, second wins if it has
        // such a form, then first, and second again when there is no first.
        if (form4(third))
            chosen = third;
        else if (!form4(second) && first)
            chosen = first;
        else
            chosen = second;
    } else {
        chosen = either(first, second);
        if (!chosen) return third;
    }
    if (!link || !w.Valid(chosen) || !IsRecordIndex(spanStart) || !IsRecordIndex(spanEnd)) return chosen;
    WordRecord* words = c.words;
    const int before = words[spanStart].prev;
    const int after = words[spanEnd].next;
    // Both neighbours must be real records before the first write, so the chain is never left half
    // linked.
    if (!IsRecordIndex(before) || !IsRecordIndex(after)) return chosen;
    // The chosen record is tied to both neighbours of the span, in both directions; the span's
    // other records drop out of the chain but keep their old links.
    words[before].next = chosen;
    words[chosen].prev = before;
    words[chosen].next = after;
    words[after].prev = chosen;
    return chosen;
}

}  // namespace engine
