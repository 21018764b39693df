#include "analysis/after_pronoun.h"

#include <cstring>

#include "analysis/finder_words.h"
#include "analysis/reading_choice.h"
#include "analysis/verb_rule_predicates.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

bool FirstWord(const RuleWords& w, int r) { return w.IsHead(w.Prev(r)); }

// Puts V where X stands in the chain; X leaves it.
void ReplaceInChain(EngineContext& c, int X, int V) {
    ChainUnlinkRun(c, V, V);
    ChainPutInPlace(c, X, V);
}

// The group right after the personal pronoun P: the reading it keeps, or 0
// to leave it to the clause loop.
int ChoiceAfterPronoun(EngineContext& c, const GroupReadings& g, int P) {
    RuleWords w(c);
    const int N = g.noun, V = g.verb, J = g.adjective, F = g.first, L = g.last;
    const uint8_t* G = c.words[P].grammarRecord;
    if (w.Feat(V, 5) == '1' && G) {
        // "he" with a base form after it is no subject and verb yet, unless the
        // form is its past as well ("she hurt herself", "he put it there").
        if (G[0] && G[1] && G[2] && G[3] && G[4] == '1' && w.Feat(V, 4) == '4' && w.Feat(P, 0) == '3' &&
            WordSelectSense(c, 0, V, kCategoryFeatureBase + 5, '2', 0, 0, 0, 0, 0, 1) == 0)
            return 0;
        if (G[0] && G[1] && G[2] == '1' && !FirstWord(w, P) && !w.PrevIs(P, '5') && !w.PrevIs(P, 'D')) return 0;
    }
    if (w.Feat(V, 5) == '2' && J && w.Sub(P) != '1') {
        if (w.Find(w.Next(L), '1') && w.PrevIs(P, '2')) return J;
    } else {
        int T = w.Prev(F);
        if (IsWord(w, T, '4')) T = w.Prev(T);
        if ((N || J) && IsWord(w, T, '7', '0') && !FirstWord(w, T) && w.PrevIs(T, '2', 0, 9, '4'))
            return ChooseNounOrOtherReading(c, L, N, J, F, V);
    }
    if (c.pendingIdiomRecord && c.gapMode && J && w.Sub(J) != 'D' && w.PrevIs(F, '7', '0') &&
        FirstWord(w, w.Prev(F)))
        return 0;
    return V;
}

// The walk's readings of a word: a group's by class, a plain verb as V.
struct WordReadings {
    int count = 0;
    int N = 0, V = 0, J = 0, R = 0;
    int last = 0;
};

WordReadings ReadWord(const RuleWords& w, int B) {
    WordReadings r;
    r.count = w.ReadingCount(B);
    r.last = B;
    const bool hung = w.Sub(B) > 'X' && w.Next(B) != B + 1 && w.c.words[B].phraseLink > 0;
    if (hung || (r.count > 1 && !w.Member(B))) r.count = 1;
    if (r.count > 1) {
        const GroupReadings g = ReadGroupForward(w, B);
        r.N = g.noun;
        r.V = g.verb;
        r.J = g.adjective;
        r.R = g.adverb;
        r.last = g.last;
        return r;
    }
    switch (w.Cls(B)) {
        case '1': r.N = B; break;
        case '2': r.V = B; break;
        case '3': r.J = B; break;
        case '4': r.R = B; break;
        default: break;
    }
    return r;
}

bool IsFormSet2Or4(char f5) { return f5 == '2' || f5 == '4'; }

}  // namespace

int VerbSub8Rule(EngineContext& c, int X) {
    RuleWords w(c);
    int s = 0;
    bool stopped = false, decided = false;
    WordReadings at;
    int B = w.Next(X);
    for (int steps = 0; w.Valid(B) && !w.IsEnd(B) && steps < kWordRecordCount; ++steps) {
        at = ReadWord(w, B);
        if (s == 0 && at.V &&
            (IsFormSet2Or4(w.Feat(at.V, 5)) ||
             WordSelectSense(c, 0, at.V, kCategoryFeatureBase + 5, '2', '4', 0, 0, 0, 0, 0) != 0)) {
            // "has gone": the form after the verb of sub-class '8' stands for both.
            if (HavingParticipleRule(c, X)) return 1;
            if (at.count >= 2) ChainChooseReading(c, at.V, B, at.last);
            ChainUnlinkRun(c, X, X);
            c.words[at.V].flags2 |= WF2_SUB8_MARK;
            c.words[at.V].formKind = '2';
            return 1;
        }
        if (!at.R) {
            if (s == 2 && at.V &&
                (w.Find(w.Prev(B), '1') || w.PrevIs(B, '7', '0') || w.PrevIs(B, 'B') || w.PrevIs(B, 'A'))) {
                stopped = true;
                break;
            }
            const char cls = w.Cls(B);
            const bool counts =
                s == 2 ? (at.N || at.J || cls == '1' || cls == '3' || (cls >= 'A' && cls <= 'C') || w.UnknownLetters(B))
                       : (cls == '6' || w.Possessive(B) || (cls == '1' && w.Sub(B) == '2') || cls == '7' ||
                          cls == 'A' || cls == 'B');
            if (!counts) {
                const bool single = B == w.Next(X) && at.count <= 1;
                const int after = w.Next(B);
                stopped = (single && w.Source(after)[0] == '"') || (w.Sub5Or6(B) && w.PrevIs(B, '4')) ||
                          (single && w.Is(B, '8') && w.SourceIs(B, "just"));
                break;
            }
            s = 2;
        }
        B = w.Next(at.last);
    }
    if (stopped && at.V) {
        const char f5 = w.Feat(at.V, 5);
        if (f5 == '1' && w.Feat(at.V, 3) != '1' && w.ModifierPhrase(at.last, 1)) {
            if (WordSelectSense(c, 1, X, 0, 0, 0, 0, 0, 0, 0, 0)) {
                c.words[X].formLength = static_cast<uint8_t>(SelectTranslationForm(c, X, 0));
                c.words[X].grammarRecord = GrammarRecordOf(c.words[X].code, c);
            }
            decided = true;
        } else if (IsFormSet2Or4(f5)) {
            if (at.count >= 2) ChainChooseReading(c, at.V, B, at.last);
            ReplaceInChain(c, X, at.V);
            c.words[at.V].formKind = '2';
            decided = true;
        }
    }
    if (!decided) {
        // The chunk after this one opens with the form that stands for both.
        const char* next = c.nextChunkCode;
        if (next && next[0] == '2' && !w.NextIs(X, '3')) {
            const char* features = nullptr;
            DecodeFeatureRef(c, next, &features);
            if (features && IsFormSet2Or4(FeatureChar(features, 5))) ChainUnlinkRun(c, X, X);
        }
    }
    return 1;
}

void ReadingAfterPronoun(EngineContext& c) {
    RuleWords w(c);
    int P = 0;
    for (int r = w.Next(c.sentenceHead), steps = 0; w.Valid(r) && !w.IsEnd(r) && steps < kWordRecordCount;
         ++steps) {
        int last = r;
        if (w.Is(r, '7', '0') && !w.Member(r)) {
            P = r;
        } else if (P && w.Cls(r) == '4') {
            if (w.Member(r)) last = LastReadingOf(c, r);  // adverbs between keep the pronoun
        } else if (P && w.Member(r)) {
            const GroupReadings g = ReadGroupForward(w, r);
            last = g.last;
            if (g.verb) {
                const int keep = ChoiceAfterPronoun(c, g, P);
                if (keep) last = ChainChooseReading(c, keep, g.first, g.last);
            }
            P = 0;
        } else {
            P = 0;
        }
        if (!w.Valid(last)) return;
        if (!w.Is(last, '2', '8')) {
            r = w.Next(last);
            continue;
        }
        // The rule may take the verb out of the chain or put the form after it
        // in its place: the walk goes on from whatever follows the word before.
        const int before = w.Prev(last);
        VerbSub8Rule(c, last);
        r = IsRecordIndex(before) && c.words[before].next != last ? w.Next(before) : w.Next(last);
    }
}

}  // namespace engine
