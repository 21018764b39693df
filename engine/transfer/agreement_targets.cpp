// Step 23: the word each adjective agrees with, so that generation gives it
// that word's gender and number.
#include <cstring>

#include "transfer/chain_words.h"
#include "transfer/clause_order.h"

namespace engine {
namespace {

using xfer::ChainWords;

bool IsCopula(const ChainWords& w, int r) { return w.Is(r, '9') && (w.Feat(r, 4) == '3' || w.Feat(r, 4) == '1'); }

// Walks back from the class-9 word before a predicate adjective for a clause
// that starts earlier; 0 for none.
int PredicateStart(ChainWords& w, int copula) {
    for (int r = w.Prev(copula), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.Is(r, '1') || w.Is(r, '3') || w.Is(r, '6') || w.Is(r, 'E')) continue;
        if (w.Is(r, '2') && w.PrevIs(r, 'D')) return w.PrevWord(w.Prev(r));
        if (w.CodeIs(r, "54")) return r;
        return 0;
    }
    return 0;
}

// The noun the adjective describes, from the word after it on.
int ForwardTarget(ChainWords& w, int x, int f) {
    if (w.Is(w.PrevWord(x), '1') && w.Preposition(f, '4')) return w.PrevWord(x);
    for (int r = f, k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (w.Is(r, '-') && w.Char(r) == ',') return 0;
        if (w.CodeIs(r, "3F") && w.TextEndsWithDemonstrative(r) && !w.TextBegins(r, "that")) return 0;
        const bool head = w.Is(r, '1') || w.Is(r, 'A') || w.Is(r, 'B') || w.Is(r, 'C') ||
                          (w.Is(r, '-') && !(w.Flags(r) & WF_NUMBER) && w.CurrentChar(r) != ',');
        if (!head) continue;
        if (w.Is(r, '1') && (w.Flags(r) & WF_PREMODIFIER)) return r;
        int last = r;
        for (int z = w.NextWord(r), n = 0; w.Is(z, '1') && w.Sub(z) != '2' && !NounKindRule(w.c, z, '1') &&
                                           n < kWordRecordCount;
             z = w.NextWord(z), ++n) {
            if (w.Flags(z) & WF_PREMODIFIER) return z;
            last = z;
        }
        return last;
    }
    return 0;
}

// A fraction ("half", "third") before "of" and a noun of people: the people
// are what the fraction's predicate describes and its verb agrees with.
bool CountsPeople(const ChainWords& w, int fraction, int people) {
    return w.Is(fraction, '1') && w.Feat(fraction, 7) == '7' && w.Is(people, '1') && w.Feat(people, 4) == '1';
}

// The noun the adjective describes, walking back from `from`: the first noun
// met, or the first noun of the "of" chain that ends in it.
int BackwardTarget(ChainWords& w, int x, int from) {
    bool afterCopula = false;
    for (int r = from, k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.Is(r, '9')) {
            if (w.TextBeginsNoCase(r, "i am")) return 0;
            afterCopula = true;
            continue;
        }
        // "of the" after a quantifier ("most of the students") is described
        // as the plural it picks out; after a noun ("the door of the house")
        // the walk goes on to that noun, the head of the construct, and after
        // a number ("one of the boys") to the number, which is no noun.
        const bool ofThe = w.CodeIs(r, "54") && w.CodeIs(w.Next(r), "68") && !w.NounLike(w.Prev(r)) &&
                           !w.Is(w.Prev(r), 'E');
        if (ofThe || (w.CodeIs(r, "70") && afterCopula) || (w.Is(r, '8') && w.Feat(r, 3) != '0'))
            return r;
        // "of" after a fraction of people: the people (ثلث المعلمين كانوا غائبين).
        if (w.CodeIs(r, "54")) {
            int people = w.NextWord(r);
            if (w.Is(people, '6')) people = w.NextWord(people);
            if (CountsPeople(w, w.Prev(r), people)) return people;
        }
        if (!w.NounLike(r)) continue;
        // After "91" and a copula, a noun of an "of" phrase before another
        // noun is not the one described.
        if (afterCopula && w.CodeIs(w.PrevWord(x), "91") && w.CodeIs(w.Prev(r), "54") && w.Is(w.Next(r), '1'))
            continue;
        // Step back over the words that join a noun to the noun before it.
        int y = r;
        bool stepped = false;
        for (int n = 0; n < kWordRecordCount; ++n) {
            int p = w.Prev(y);
            // The owner's pronoun that "whose" gives its noun (الذي سيارته):
            // the predicate past the clause is the owner's (سعيد).
            if (afterCopula && w.Is(p, '7') && w.Is(w.Prev(p), 'D') && w.Sub(w.Prev(p)) == '3') p = w.Prev(p);
            const bool joins = w.Is(p, '5') || (w.Is(p, 'D') && afterCopula) || (w.Is(p, '6') && w.CodeIs(w.Prev(p), "54"));
            if (!joins) break;
            const int q = w.Prev(p);
            if (w.NounLike(q)) {
                y = q;
            } else if (w.CodeIs(q, "54") && w.NounLike(w.Prev(q))) {
                y = w.Prev(q);
            } else {
                break;
            }
            stepped = true;
        }
        if (stepped && !w.IsWord(w.Prev(y))) return w.c.carriedNounRecord ? w.c.carriedNounRecord : w.First();
        return y;
    }
    return 0;
}

}  // namespace

bool IsSubjectCandidate(EngineContext& c, int x) {
    ChainWords w(c);
    if (w.Is(x, '-')) return !(w.Flags(x) & WF_NUMBER);
    if (w.Is(x, '1') || w.Is(x, '7') || w.Is(x, 'A') || w.Is(x, 'B') || w.Is(x, 'C')) return true;
    return IsCopula(w, x) && (w.TextBeginsNoCase(x, "i am") || w.TextBegins(x, "we "));
}

void PropagateRefIndex(EngineContext& c, int word, int index) {
    if (!IsRecordIndex(word)) return;
    int r = c.words[word].alternativesHead;
    for (int n = 0; r > 0 && IsRecordIndex(r) && n < kWordRecordCount; ++n, r = c.words[r].next)
        c.words[r].refIndex = index;
}

void SetAdjectiveAgreementTargets(EngineContext& c) {
    ChainWords w(c);
    int s = 0;
    // The noun before a preposition ("of", "in", "on" ...; not "and" or "or"):
    // it stays the subject through the nouns the preposition joins to it
    // (باب البيت كبير, تاريخ مصر طويل, الكتاب على الطاولة قديم).
    int head = 0;
    bool beforeCopula = true;
    for (int x = w.First(), n = 0; w.IsWord(x) && n < kWordRecordCount; x = w.Next(x), ++n) {
        // The people a fraction counts are the subject in its place ("Half of
        // the guests were late." نصف الضيوف كانوا متأخرين).
        const bool counted = CountsPeople(w, head, x);
        if (beforeCopula && IsSubjectCandidate(c, x)) s = head && !counted ? head : x;
        if (w.Is(x, '5') && w.Sub(x) < '5' && s && w.NounLike(s))
            head = s;
        else if (!w.Is(x, '6') && !w.Is(x, '3') && !(w.Is(x, '7') && w.Sub(x) != '0') && !w.NounLike(x))
            head = 0;
        if (IsCopula(w, x)) beforeCopula = false;
        if (w.Is(x, '5') || w.Is(x, '6')) s = 0;
        if (w.Is(x, '3')) {
            int target = 0, start = 0;
            bool done = false, forwardOff = false;
            const int f = w.NextWord(x), f2 = w.NextWord(f);
            const bool modifies = w.Is(f, '1') || w.Is(f, '3') || (w.Sub5Or6(f) && w.Is(f2, '3') && w.Is(w.NextWord(f2), '1'));
            if (s && !beforeCopula && !modifies) {
                const int copula = w.PrevWord(x);
                if (w.Is(copula, '9')) {
                    if (!w.CodeIs(copula, "94")) start = PredicateStart(w, copula);
                    if (!start && !w.CodeIs(copula, "94")) {
                        target = s;
                        done = true;
                    }
                } else {
                    target = s;
                    done = true;
                }
            }
            if (!done) {
                if (w.CodeIs(f, "94") || w.Preposition(f, '4')) {
                    target = s;
                    forwardOff = true;
                }
                if (w.Is(f, '2') && w.CodeIs(x, "3F")) forwardOff = true;
                if (w.Feat(x, 2) == '1' && w.Sub(x) < 'X')
                    forwardOff = true;
                else if (!(w.Sub(x) == 'D' && w.PrevIs(x, '2', 0, 5, '2')))
                    target = 0;
                const bool searches = w.IsFirst(x) || (w.CodeIs(x, "3F") && w.TextEndsWithDemonstrative(x)) ||
                                      (!w.CodeIs(x, "3F") && !w.PrevIs(x, '2', 0, 13, '3'));
                if (!forwardOff && searches) {
                    target = ForwardTarget(w, x, f);
                    const int hung = w.W(x).phraseLink;
                    if (target && w.Is(hung, '3')) w.W(hung).refIndex = target;
                }
                if (!target && !forwardOff) target = BackwardTarget(w, x, start ? start : w.Prev(x));
                if (!target && !forwardOff && c.outerWord && !(w.Flags(x) & WF_MODE_ADJECTIVE)) target = c.outerWord;
            }
            w.W(x).refIndex = target;
            PropagateRefIndex(c, x, target);
            s = 0;
        }
        if (!beforeCopula && (w.Is(x, '2') || w.Is(x, '1'))) s = 0;
    }
}

}  // namespace engine
