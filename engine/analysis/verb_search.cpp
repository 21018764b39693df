#include "analysis/verb_search.h"

#include <cstring>

#include "analysis/adverb_choice.h"
#include "analysis/finder_words.h"
#include "analysis/reading_choice.h"
#include "common/string_helpers.h"

namespace engine {

int ModifierClassBefore(char cls, char sub) {
    switch (cls) {
        case '3':
        case '6':
        case 'E': return 1;
        case '5': return sub != '5' && sub != '6';
        case '7': return sub != '0';
        default: return 0;
    }
}

namespace {

// The walk's answer for a group: the record the search ends with, or the
// record it goes on after.
struct GroupAnswer {
    bool ends = false;
    int result = 0;
    int handled = 0;
};

GroupAnswer Ends(int r) { return {true, r, 0}; }
GroupAnswer GoesOn(int r) { return {false, 0, r}; }

GroupAnswer VerbGroup(RuleWords& w, FinderGroup g, int D, int A, int stop, char prevClass, char prevSub) {
    EngineContext& c = w.c;
    const auto choose = [&] { return ChooseNounOrOtherReading(c, g.last, g.N, g.J, g.first, g.V); };
    // After "let" and its object the verb the object does ("Let me help you.").
    if (w.Feat(g.V, 4) == '4' && w.Feat(g.V, 5) == '1' && (IsWord(w, g.P, '7') || w.NounLike(g.P)) && LetBefore(w, g.P))
        return Ends(KeepReading(w, g, g.V));
    if (ModifierClassBefore(prevClass, prevSub)) {
        if (!A && D && g.N && prevClass == '6') {
            int T = choose();
            g.following = w.Next(g.last);  // the choice may have settled the group after this one
            if (T == g.N && w.Feat(g.V, 5) == '1' && w.Feat(g.V, 4) == '4' && w.Feat(g.V, 2) == '0' &&
                IsWord(w, g.P, '6') && w.Feat(g.P, 2) == '2' &&
                (w.IsEnd(g.following) || !w.Sub5Or6(g.following)))
                return GoesOn(KeepReading(w, g, g.V));
            if (!stop && c.gapMode == 255 && g.J && T == g.J && !w.IsEnd(g.following) &&
                w.Member(g.following)) {
                const FinderGroup next = SplitGroup(w, g.following);
                if (next.V && w.Feat(next.V, 5) == w.Feat(D, 2) && w.IsPreposition(next.following, '4'))
                    T = g.N;
            }
            return GoesOn(KeepReading(w, g, T));
        }
        return GoesOn(KeepReading(w, g, choose()));
    }
    if (prevClass == '3') return GoesOn(KeepReading(w, g, choose()));
    // No verb's base form follows a form of "be": the adjective does ("It
    // will be fine.").
    if (g.J && prevClass == '9' && prevSub == '1' && w.Feat(g.V, 5) == '1' && w.Feat(g.V, 4) == '4')
        return GoesOn(KeepReading(w, g, g.J));
    if (!w.IsHead(g.P)) {
        if (IsWord(w, g.P, '1') && w.Possessive(g.P)) {
            if (g.N) return Ends(KeepReading(w, g, g.N));
        } else if (g.N) {
            if (IsWord(w, g.P, '2') && w.Sub(g.P) != '3' && w.Sub(g.P) != '8') {
                KeepReading(w, g, choose());
                return Ends(g.V);
            }
            const int noun = w.Prev(g.P);
            if (w.Sub5Or6(g.P) && IsWord(w, noun, '1') && w.PrevIs(noun, '6', 0, 2, '2'))
                return Ends(KeepReading(w, g, choose()));
            if (w.Flags(g.first) & WF_HYPHEN_SECOND) return Ends(KeepReading(w, g, g.N));
        }
    } else if (c.gapMode != 0 && w.Valid(c.pendingIdiomRecord)) {
        const bool modifierAfter = w.ModifierPhrase(g.last, 1);
        if (w.Feat(g.V, 4) == '3' && w.Feat(c.pendingIdiomRecord, 2) == '1' && !w.Is(g.following, '9', '4')) {
            const bool toAfter = std::strncmp(w.Source(g.following), "to ", 3) == 0;
            if (w.IsEnd(g.following) || (w.Is(g.following, '9') && !toAfter && !modifierAfter) ||
                (!w.Is(g.following, '9') && !modifierAfter))
                return Ends(KeepReading(w, g, g.N));
        }
        if (w.Is(g.following, '2') && !w.Member(g.following)) return Ends(KeepReading(w, g, g.N));
    }
    return Ends(KeepReading(w, g, g.V));
}

GroupAnswer OtherGroup(RuleWords& w, const FinderGroup& g, int stop) {
    EngineContext& c = w.c;
    int G = 0;
    const auto withNoun = [&] {
        if (!g.J || !g.R) return ChooseNounOrOtherReading(c, g.last, g.N, g.J, g.first, 0);
        return stop ? ChooseAdverbOrOtherReading(c, g.R, g.J, g.first, g.last) : g.R;
    };
    if (g.N)
        G = withNoun();
    else if (!g.J)
        G = ChooseNounOrOtherReading(c, g.last, 0, 0, g.first, 0);
    else if (g.K)
        G = w.Is(g.following, '9') ? g.K : 0;
    else
        G = !g.R ? ChooseNounOrOtherReading(c, g.last, 0, g.J, g.first, 0) : withNoun();
    if (G == 0) return GoesOn(g.last);
    return GoesOn(KeepReading(w, g, G));
}

}  // namespace

int FindVerbAhead(EngineContext& c, int start, int D, int A, int stop) {
    RuleWords w(c);
    const int before = w.Prev(start);
    char prevClass = w.IsHead(before) ? '\0' : w.Cls(before);
    char prevSub = w.IsHead(before) ? '\0' : w.Sub(before);
    // Started right after the auxiliary's own entries, the word before is the
    // auxiliary, whichever of its entries lies last: "to" has a preposition
    // entry besides its auxiliary one, and a group after an auxiliary is not
    // the noun or adjective that a preposition would take ("to open" opens).
    const int auxiliary = w.Is(D, '9') ? D : w.Is(A, '9') ? A : 0;
    if (auxiliary && !w.IsHead(before) && w.SourceIs(before, w.Source(auxiliary))) {
        prevClass = '9';
        prevSub = w.Sub(auxiliary);
    }
    bool nounSeen = false;
    int punctuation = 0;
    int X = start;
    for (int steps = 0; steps < kWordRecordCount && w.Valid(X) && !w.IsEnd(X); ++steps) {
        int handled = X;
        if (!w.Member(X)) {
            const char cls = w.Cls(X);
            if (cls == '2' || cls == '9') return X;
            if (cls == '3' && A) return X;
            // A name ends the search as a noun does: "the train to Cairo was
            // late" holds no infinitive, and the verb keeps its own subject.
            if (!stop && (cls == '1' || cls == 'A' || cls == 'B' || cls == 'C')) return 0;
            if (w.NounLike(X)) {
                nounSeen = true;
            } else if (IsPunctuationChar(static_cast<unsigned char>(w.Source(X)[0]))) {
                if (++punctuation > 1 && nounSeen) return 0;
            }
        } else {
            const FinderGroup g = SplitGroup(w, X);
            if (!g.first) return 0;
            if (g.V && A && D && w.Feat(g.V, 5) != '3' && g.J && w.Feat(A, 4) == '3') {
                KeepReading(w, g, g.J);
                return g.J;
            }
            // A group without a verb reading is decided among its other readings.
            const GroupAnswer answer =
                g.V ? VerbGroup(w, g, D, A, stop, prevClass, prevSub) : OtherGroup(w, g, stop);
            if (answer.ends) return answer.result;
            handled = w.Valid(answer.handled) ? answer.handled : g.last;
        }
        if (stop && prevClass == '5' && prevSub <= '4' && (w.NounLike(handled) || w.Is(handled, '6'))) return 0;
        prevClass = w.Cls(handled);
        prevSub = w.Sub(handled);
        X = w.Next(handled);
    }
    return 0;
}

}  // namespace engine
