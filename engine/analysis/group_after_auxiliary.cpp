/*
 * Walks the word chain forward from a given record until something settles the auxiliary's entry,
 * and returns the record that does, or 0. Plain words are judged by class in the walk itself,
 * often through a search for a complement further on. The first record that belongs to a reading
 * group ends the walk, and a GroupDecision made for it picks a reading, with the tests at the end
 * answering its questions about adjectives. All share the context, so a search or a kept reading
 * can change the chain under a decision. The record returned is not necessarily the reading kept.
 */
#include "analysis/group_after_auxiliary.h"

#include <cstring>

#include "analysis/adverb_choice.h"
#include "analysis/auxiliary_entries.h"
#include "analysis/complement_search.h"
#include "analysis/finder_words.h"
#include "analysis/reading_choice.h"
#include "analysis/verb_search.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// The length test comes first, so an empty string answers false and nothing before its first
// character is read.
bool EndsWithStar(const char* text) {
    const std::size_t n = std::strlen(text);
    return n > 0 && text[n - 1] == '*';
}

// V's feature 5 is the entry's feature 2, or that plus two; no entry never agrees.
bool Agrees(const RuleWords& w, int V, int entry) {
    if (!w.Valid(entry) || !w.Valid(V)) return false;
    // The features are compared as character codes, so "plus two" is taken on the digit: an
    // entry's '1' agrees with a verb's '1' or '3', and '2' with '2' or '4'.
    const int f5 = static_cast<unsigned char>(w.Feat(V, 5));
    const int f2 = static_cast<unsigned char>(w.Feat(entry, 2));
    return f2 != 0 && (f5 == f2 || f5 == f2 + 2);
}

char ClauseState(const EngineContext& c) { return c.clauseMarks[kClauseState]; }

// Serves one group and one call of Decide. prevClass and prevSub describe the record the walk
// passed just before the group, both 0 when the walk began at the group. D, A and E are record
// numbers and flags at once, 0 standing for an absent entry.
class GroupDecision {
public:
    GroupDecision(RuleWords& w, int X, int D, int A, int E, char prevClass, char prevSub)
        : w_(w), c_(w.c), g_(SplitGroup(w, X)), D_(D), A_(A), E_(E), PC_(prevClass), PS_(prevSub) {}

    int Decide() {
        const FinderGroup& g = g_;
        if (!g.first) return 0;
        const int N = g.N, V = g.V, J = g.J, R = g.R;
        // 1: a verb reading with three features only before an adjective.
        if (V && J && std::strlen(w_.Valid(V) && c_.words[V].features ? c_.words[V].features : "") == 3) {
            // The third-kind entry is tested when there is one, the plain entry otherwise. A
            // failed test goes on to rules 2 and 3; the adverb rule in the else branch is not
            // tried.
            if (CopulaBeforeAdjectiveTest(c_, A_ ? A_ : D_, g.last, g.first)) return Keep(J);
        } else if (R && J && w_.Is(g.following, '2') && w_.ReadingCount(g.following) < 2) {
            // An adverb/adjective group before a verb: the adverb, and the verb decides.
            Keep(R);
            // The caller gets the verb after the group, not the adverb just kept. That verb must
            // have fewer than two readings, since an undecided word could not settle the entry.
            return g.following;
        }
        // 2 and 3
        if (!V) {
            // The larger of the two record numbers has to be the record just before the group, so
            // no word may stand between: with D 0 and E 7, g.P must be 7.
            if (!A_ && N && J && w_.Sub(E_) == '4' && (D_ > E_ ? D_ : E_) == g.P)
                return Keep(ChooseNounOrOtherReading(c_, g.last, N, J, g.first, 0));
            return WithoutVerb();
        }
        if (A_ && D_ && w_.Feat(V, 5) != '3' && J && w_.Feat(A_, 4) == '3' &&
            (w_.Sub(J) == 'D' || w_.Sub(J) == 'E'))
            return Keep(J);
        return WithVerb();
    }

private:
    int Keep(int x) { return KeepReading(w_, g_, x); }
    int Choose(int V) { return ChooseNounOrOtherReading(c_, g_.last, g_.N, g_.J, g_.first, V); }
    bool FirstWord() const { return w_.IsHead(g_.P); }
    bool LastWord() const { return w_.IsEnd(g_.following); }

    // 4: the group has a verb reading.
    int WithVerb() {
        // Each return ends the decision, so a later rule may count on all the earlier ones having
        // failed. Moving a rule changes what the ones after it may assume.
        const FinderGroup& g = g_;
        const int N = g.N, V = g.V, J = g.J;
        // A form of "be" takes no verb's base form after it: a word that is
        // also an adjective is the adjective ("The box is light.",
        // "Everything is fine.").
        const bool afterBe = IsWord(w_, g.P, '9', '1') || (IsWord(w_, D_, '9', '1') && IsWord(w_, g.P, '4'));
        // One class '4' word may stand between, as in "is very light"; then D itself has to be the
        // form of "be".
        if (J && c_.gapMode == 0 && afterBe && w_.Feat(V, 5) == '1' && w_.Feat(V, 4) == '4')
            return Keep(J);
        if (ProgressiveAfterNounSubject(w_, g)) return Keep(V);
        // The noun is the answer here unless one of three narrow cases gives the verb first. Past
        // this block a remaining noun reading has feature 6 at '0' and goes with a verb whose
        // feature 4 is not '3', unless the verb's feature 5 is '2'.
        if (N && (w_.Feat(N, 6) != '0' || w_.Feat(V, 4) == '3') && w_.Feat(V, 5) != '2') {
            if (D_ && c_.gapMode != 0 && w_.Feat(V, 4) == '3' && FirstWord() &&
                StartsWith(w_.Source(D_), "wh") && !w_.Is(g.following, '2') &&
                (w_.Feat(D_, 5) == '1' || w_.Feat(A_, 5) == '1'))
                return Keep(V);
            if (w_.Feat(N, 6) != '0' && IsWord(w_, g.P, '9', '1') && w_.SourceIs(g.P, "still") && !w_.Possessive(N))
                return Keep(V);
            if (c_.gapMode != 0 && LastWord() && IsWord(w_, g.P, '1') && w_.Feat(g.P, 6) == '0' &&
                w_.Feat(V, 4) == '3')
                return Keep(V);
            return Keep(N);
        }
        // This must run before the state test below, which fires on '6'; at '7' only the passed
        // class can make it true. The word looked at stands before the earlier entry: with D 14
        // and E 12 it is the one before 12, with E 0 the one before 14.
        if (D_ && ClauseState(c_) == '6') {
            const int before = w_.Prev(E_ && E_ < D_ ? E_ : D_);
            if (!w_.IsEnd(before) && (IsWord(w_, before, '1') || IsWord(w_, before, '3')))
                c_.clauseMarks[kClauseState] = '7';
        }
        if (ModifierClassOrStateBefore(c_, PC_, PS_, A_)) {
            // PC_ is 0 when the walk passed nothing before the group. A base form is then kept as
            // the verb, although the noun is there to choose.
            if (D_ && N && PC_ == 0 && ClauseState(c_) == '6' && w_.Sub(D_) == '4' && w_.Feat(V, 5) == '1' &&
                w_.Feat(V, 4) == '4')
                return Keep(V);
            return Keep(Choose(V));
        }
        if (PC_ == '3') return Keep(Choose(V));
        // Bit 0x4 of the sixth code character opens the sense rules. A 0 from them means that no
        // reading was kept, and rules 6 to 8 decide.
        if (D_ && (static_cast<unsigned char>(CodeCharOf(D_, 5)) & 0x4)) {
            const int kept = SensesOfPlainEntry();
            if (kept) return kept;
        }
        // 6: no noun reading.
        if (!N) {
            if (D_ && w_.SourceIs(D_, "still") &&
                (w_.ModifierPhrase(g.last, 1) || (w_.Feat(V, 5) == '2' && w_.Is(g.following, '9', '4'))))
                return Keep(V);
            return Keep(J);
        }
        // 7: noun and adjective readings.
        if (J) {
            if (w_.Sub(J) == 'E') return Keep(V);
            const int C2 = ResolveComplementAhead(c_, g.following, 1, E_);
            g_.following = w_.Next(g.last);  // the search may have settled the group after this one
            if (C2 != 0) {
                const int after = w_.Next(g.following);
                // The caller gets the complement; only the group's own reading is chosen here. The
                // adjective needs a phrase that closes at once: classes '5', '3' and then a comma
                // keep J, while '5', '3', '1' keep N.
                if (w_.Sub5Or6(g.following)) {
                    const int then = w_.Next(after);
                    const bool closes = w_.IsEnd(then) || w_.Is(then, '5') ||
                                        IsPunctuationChar(static_cast<unsigned char>(w_.Source(then)[0]));
                    Keep(IsWord(w_, after, '3') && w_.Sub(after) != 'F' && closes ? J : N);
                } else {
                    Keep(J);
                }
                return C2;
            }
            // Without a complement the noun needs both a gap and a following word that has no noun
            // reading of its own.
            return Keep(c_.gapMode != 0 && !w_.Find(g.following, '1') ? N : J);
        }
        // 8: a noun and no adjective reading.
        const int M = Agrees(w_, V, D_) || Agrees(w_, V, A_) ? V : N;
        if (M == N) {
            if (w_.Is(g.following, '6')) {
                Keep(IsWord(w_, g.P, '9') ? N : V);
                return N;
            }
            // The reading in O is kept only after a class '9' word, with one class '4' word
            // allowed between. In the other cases N is returned without a Keep, so the group still
            // has its readings afterwards.
            if (w_.Cls(g.O) == '8' && w_.Sub(g.O) == 'J') {
                const int W = IsWord(w_, g.P, '4') ? w_.Prev(g.P) : g.P;
                if (FirstWord() || w_.IsHead(W) || !IsWord(w_, W, '9')) return N;
                Keep(g.O);
                return N;
            }
        }
        return Keep(M);
    }

    // Steps through the code from its start so that a short one gives '\0' instead of a read past
    // its terminator: for k 5 and a code of two characters the loop stops at index 2. A '\0' has
    // no bits set, so the caller's test fails.
    char CodeCharOf(int r, int k) const {
        const char* code = w_.Code(r);
        for (int i = 0; i < k; ++i)
            if (code[i] == '\0') return '\0';
        return code[k];
    }

    // 4.5: the plain entry's code asks for the verb's senses; 0 when no rule kept.
    int SensesOfPlainEntry() {
        const FinderGroup& g = g_;
        const int N = g.N, V = g.V, J = g.J;
        // The search and the selection take the same arguments, so that the sense selected is the
        // one found.
        if (FindSenseWithFeature(c_, w_.Feat(D_, 2), V, 0)) {
            SelectSenseWithFeature(c_, w_.Feat(D_, 2), V, 0);
            return Keep(V);
        }
        const int after = w_.Next(g.following);
        // Each path in this block keeps a reading, so the third-kind entry is consulted only when
        // the verb does not agree with the plain one.
        if (Agrees(w_, V, D_)) {
            if (N && c_.gapMode != 0 && w_.Feat(V, 4) != '3' && FirstWord() &&
                StartsWith(w_.Source(D_), "wh") &&
                (w_.Is(g.following, '2') || (w_.Is(g.following, '9') && w_.Sub(g.following) != '4')))
                return Keep(N);
            // Both adjective tests come before the general noun tests. A group with all three
            // readings becomes the noun here only after they fail, apart from the "wh" case above.
            if (!w_.PrevIs(D_, 'D') && AdjectiveDEAfterAuxiliaryTest(c_, J, g.first, g.last, D_, A_, 0))
                return Keep(J);
            if (AdjectiveAfterCopulaTest(c_, g.first, g.last, J, D_, A_)) return Keep(J);
            if (N) {
                if (w_.Is(g.following, '5', '4') || w_.Possessive(N)) return Keep(N);
                if (c_.gapMode != 0 && w_.Is(g.following, '2') && !w_.Member(g.following)) return Keep(N);
                if (NounPreferredOverVerb(c_, g.first, N, V, J, g.R, g.last, E_, D_)) return Keep(N);
            }
            if (J && IsWord(w_, g.P, '9') && w_.Sub5Or6(g.following) && PlainAdjectiveNotF(w_, after))
                return Keep(J);
            return Keep(V);
        }
        if (!A_) return 0;
        if (FindSenseWithFeature(c_, w_.Feat(A_, 2), V, 0)) {
            SelectSenseWithFeature(c_, w_.Feat(A_, 2), V, 0);
            return Keep(V);
        }
        // Nothing has been kept up to this point, so a verb that agrees with neither entry leaves
        // the group whole for rules 6 to 8.
        if (!Agrees(w_, V, A_)) return 0;
        if (w_.Is(g.following, '9') && w_.Sub(g.following) != '4' && c_.gapMode != 0 && N) return Keep(N);
        if (J && w_.Sub(J) == 'E' && !N && D_ && E_)
            return Keep(AdjectiveAfterCopulaTest(c_, g.first, g.last, J, D_, A_) ? J : V);
        if (J) {
            if (w_.Sub(J) == 'D') return Keep(AdjectiveDEAfterAuxiliaryTest(c_, J, g.first, g.last, D_, A_, 0) ? J : V);
            // J is not of subclass 'D' any more, as the line above returns for that. Only the
            // checks for "very" and "still" at the end of this test can therefore succeed.
            if (AdjectiveDAfterAuxiliaryTest(c_, J, g.first, g.last)) return Keep(J);
        }
        if (N && w_.Is(g.following, '5', '4')) return Keep(N);
        if (!J || w_.IsEnd(g.following) || !w_.Sub5Or6(g.following)) return Keep(V);
        if (w_.Member(after)) {
            const FinderGroup next = SplitGroup(w_, after);
            // A group without a verb reading has nothing verb-like.
            const auto verbLike = [&](int v) {
                if (!w_.Valid(v)) return false;
                const char f5 = w_.Feat(v, 5);
                return f5 == '2' || f5 == '4' || w_.Feat(v, 2) != '0';
            };
            // The groups on both sides of the class '5' word become adjectives together, the later
            // one first. Two verb-like verbs block this; one alone still leaves it to the
            // adjective rule. On failure neither group is touched and rules 6 to 8 go on.
            if (next.J && !(verbLike(V) && verbLike(next.V)) &&
                AdjectiveReadingRule(c_, next.N, next.V, next.J, next.first, next.last)) {
                KeepReading(w_, next, next.J);
                return Keep(J);
            }
        }
        return 0;
    }

    // 5: the group has no verb reading.
    int WithoutVerb() {
        const FinderGroup& g = g_;
        const int N = g.N, J = g.J, R = g.R;
        const int C3 = ResolveComplementAhead(c_, g.following, 1, E_);
        g_.following = w_.Next(g.last);  // the search may have settled the group after this one
        const bool afterAuxiliary = AuxiliaryOrAdverbAfterOne(w_, g.P);
        // With no complement and a third-kind entry the decision ends here: an adverb reading is
        // weighed first, then the adjective wins after an auxiliary, and otherwise noun and
        // adjective are compared.
        if (C3 == 0 && A_) {
            if (R) return Keep(ChooseAdverbOrOtherReading(c_, R, J, g.first, g.last));
            if (afterAuxiliary) return Keep(J);
            return Keep(ChooseNounOrOtherReading(c_, g.last, N, J, g.first, 0));
        }
        if (!FirstWord()) {
            const bool pAuxiliary = IsWord(w_, g.P, '9');
            if (!pAuxiliary || LastWord()) {
                if (J && N && afterAuxiliary) {
                    if (R) return Keep(ChooseAdverbOrOtherReading(c_, R, J, g.first, g.last));
                    if (w_.Sub(E_) == '4') return ChooseNounOrOtherReading(c_, g.last, N, J, g.first, 0);
                    return Keep(J);
                }
            } else {
                const int after = w_.Next(g.following);
                // A following word of another class passes at once. A class '5' word passes only
                // with subclass '5' or '6' and a noun-like word after it that is not itself class
                // '1'.
                const bool prepositionOk =
                    !w_.Is(g.following, '5') ||
                    (w_.Sub5Or6(g.following) && !w_.IsEnd(after) && w_.NounLike(after) && !w_.Is(after, '1'));
                if (!w_.Is(g.following, '9') && prepositionOk && (!N || !E_ || w_.Sub(E_) != '4'))
                    return Keep(R ? ChooseAdverbOrOtherReading(c_, R, J, g.first, g.last) : J);
            }
        }
        // The adjective is kept when the complement found is the class '1' word right after the
        // group, as with "cold" in "cold water". Otherwise a noun reading stands unless the test
        // inside turns it.
        if (N && !(C3 == g.following && w_.Is(g.following, '1'))) {
            int M = N;
            if (J && IsWord(w_, g.P, '9') && w_.Sub5Or6(g.following)) {
                // One class '4' word is stepped over, so '5', '4', '3' after the group gives the
                // adjective just as '5', '3' does.
                int Y = w_.Next(g.following);
                if (IsWord(w_, Y, '4')) Y = w_.Next(Y);
                if (!w_.IsEnd(Y) && IsWord(w_, Y, '3') && w_.Sub(Y) != 'F') M = J;
            }
            Keep(M);
        } else {
            Keep(J);
        }
        // N is returned even when J was kept, so a group without a noun reading gives the caller
        // 0.
        return N;
    }

    RuleWords& w_;
    EngineContext& c_;
    // Split once, at construction. Only following is read again, after a complement search; the
    // other members go on naming the original records even when a reading has been kept.
    FinderGroup g_;
    const int D_, A_, E_;
    const char PC_, PS_;
};

}  // namespace

int ResolveGroupAfterAuxiliary(EngineContext& c, int S, int D, int A, int E) {
    RuleWords w(c);
    const int pending = c.pendingIdiomRecord;
    // A pending idiom ending in '*' lets the walk open a gap; one without it makes the next clause
    // word decide. The validity test guards the read of its text.
    const bool variantPending = w.Valid(pending);
    const bool gapIdiom = variantPending && EndsWithStar(w.Source(pending));
    bool gap = false;
    char passedClass = 0, passedSub = 0;  // the record passed last
    int X = S;
    // The step limit ends the walk even if the chain's links should form a loop.
    for (int steps = 0; steps < kWordRecordCount && w.Valid(X) && !w.IsEnd(X); ++steps) {
        if (w.Member(X)) return GroupDecision(w, X, D, A, E, passedClass, passedSub).Decide();
        const char cls = w.Cls(X);
        int Y = X;  // the record passed over
        // A word of the clause: a verb or auxiliary decides; the others are
        // passed over inside a gap.
        const auto clauseWord = [&]() -> int {
            // With no idiom pending, a word such as a noun decides at gapMode 0 and is passed over
            // at other values. A '*' idiom opens the gap here, but at gapMode 0 the opening word
            // is still returned; after a complement has opened the gap, later words are passed.
            if (cls == '2' || cls == '9') return X;
            if (gap) return 0;
            if (variantPending && !gapIdiom) return X;
            if (gapIdiom) gap = true;
            return c.gapMode != 0 ? 0 : X;
        };
        int result = 0;
        switch (cls) {
            case '-': {
                const char first = w.Source(X)[0];
                if (!(w.Flags(X) & WF_NUMBER) && first != '`' && first != '"') result = clauseWord();
                break;
            }
            case '1':
            case '2':
            case '9':
            case 'A':
            case 'B':
            case 'C': result = clauseWord(); break;
            case '3':
                // A lone adjective ends the walk either way. It decides by itself only with a
                // third-kind entry that has feature 4 at '3' or comes with a first-kind entry.
                if (!A || (w.Feat(A, 4) != '3' && !E)) return ResolveComplementAhead(c, w.Next(X), 1, E);
                return X;
            case '4':
                // The chain ends after this word, so the code that opens the next chunk is matched
                // instead. The answer is then an entry, not a word, and the plain entry is tried
                // first.
                if (w.IsEnd(w.Next(X)) && c.nextChunkCode && c.nextChunkCode[0] == '2') {
                    const char* features = nullptr;
                    DecodeFeatureRef(c, c.nextChunkCode, &features);
                    const char f5 = FeatureChar(features, 5);
                    if (D && w.Feat(D, 2) == f5) return D;
                    if (A && w.Feat(A, 2) == f5) return A;
                }
                break;
            case '5': {
                const int C = ResolveComplementAhead(c, w.Next(X), 0, E);
                // A firm complement comes first, then a verb further on, then any other
                // complement. "In his house" is firm: class '5', '7' and '1' follow each other
                // directly.
                if (w.Sub(X) < '4') {
                    const bool pronounThenNoun =
                        w.Is(C, '1') && w.PrevIs(C, '7') && w.Prev(w.Prev(C)) == X;
                    if (C && (w.Cls(C) == 'E' || (w.Flags(C) & WF_NUMBER) || pronounThenNoun)) return C;
                    const int verb = FindVerbAhead(c, w.Next(X), D, A, 1);
                    if (verb) return verb;
                }
                if (C) return C;
                break;
            }
            case '6':
            case 'E': {
                const int C = ResolveComplementAhead(c, w.Next(X), 0, E);
                if (C && !gapIdiom) return C;
                // For a '*' idiom the complement fills the gap instead of deciding, and moving Y
                // makes the walk go on behind it.
                if (C) {
                    gap = true;
                    Y = C;
                }
                break;
            }
            case '7': {
                const int C = ResolveComplementAhead(c, w.Next(X), 0, E);
                if (C) {
                    if (variantPending && !gapIdiom) return C;
                    if (variantPending) {
                        gap = true;
                        Y = C;
                    }
                } else if (!w.IsEnd(w.Next(X)) && IsWord(w, w.Prev(X), '9') && w.Is(w.Next(X), '9')) {
                    return X;
                }
                break;
            }
            case 'D': return X;
            default: break;
        }
        if (result) return result;
        // After a class '4' word only a class '2' or '4' record may be passed; others end the walk
        // with 0. The test reads Y, which after a jump is the complement and not X.
        if (passedClass == '4' && !w.Is(Y, '2') && !w.Is(Y, '4')) return 0;
        if (Y == S && w.Is(Y, '8') && (w.Sub(Y) == 'G' || w.Sub(Y) == '9')) return Y;
        passedClass = w.Cls(Y);
        passedSub = w.Sub(Y);
        X = w.Next(Y);
    }
    return 0;
}

int CopulaBeforeAdjectiveTest(EngineContext& c, int entry, int last, int first) {
    RuleWords w(c);
    const char* s = w.Source(entry);
    const bool copula = w.SourceIs(entry, "is") || w.SourceIs(entry, "are") || w.SourceIs(entry, "was") ||
                        w.SourceIs(entry, "were") || w.SourceIs(entry, "we") || s[0] == 'I';
    if (!copula) return 0;
    const int following = w.Next(last);
    // At most four characters are compared, so this is a match on the beginning of the word.
    if (!w.IsEnd(following) && std::strncmp(w.Source(following), c.thatWord, 4) == 0) return 1;
    const int P = w.Prev(first);
    return IsWord(w, P, '4') && !w.IsHead(w.Prev(P)) && !w.Is(following, '1') && !w.Is(following, '6') &&
           !w.Is(following, '3');
}

int AdjectiveAfterCopulaTest(EngineContext& c, int first, int last, int J, int D, int A) {
    RuleWords w(c);
    const int P = w.Prev(first), following = w.Next(last);
    // For a subclass 'E' adjective after "is" or "are" each case below returns, so the looser
    // checks at the end are reached only by other groups.
    if (J && !w.IsHead(P) && (w.SourceIs(P, "is") || w.SourceIs(P, "are")) && w.Sub(J) == 'E') {
        if (w.IsEnd(following)) return 1;
        switch (w.Cls(following)) {
            case '1':
            case '3':
            case '7':
            case 'A':
            case 'B':
            case 'C':
            case 'D':
            case 'E': return 0;
            case '5':
                // Flag 1 closes the other test's last way to a yes, the one that looks only at
                // feature 2 of D and A.
                return w.Sub(following) < '5' ||
                       (w.Sub5Or6(following) && AdjectiveDEAfterAuxiliaryTest(c, J, first, last, D, A, 1));
            case '9':
                return w.Sub(following) != '4';
            default: return 1;
        }
    }
    if (IsWord(w, P, '4') && (w.SourceIs(P, "very") || w.SourceIs(P, "so"))) return 1;
    const int after = w.Next(following);
    return !w.IsEnd(following) && w.Sub5Or6(following) && !w.IsEnd(after) && PlainAdjectiveNotF(w, after);
}

int AdjectiveDEAfterAuxiliaryTest(EngineContext& c, int J, int first, int last, int D, int A, int flag) {
    RuleWords w(c);
    // The chain's head and end are turned into 0, so one truth test tells whether there is a
    // neighbour to judge.
    const int P = w.IsHead(w.Prev(first)) ? 0 : w.Prev(first);
    const int following = w.IsEnd(w.Next(last)) ? 0 : w.Next(last);
    if (!J || (w.Sub(J) != 'D' && w.Sub(J) != 'E') || w.ModifierPhrase(last, 1) || !P) return 0;
    if (!AuxiliaryOrAdverbAfterOne(w, P)) return 0;
    if (following && w.NounLike(following)) return 0;
    if (following && w.Is(following, '9', '4') && w.Feat(J, 4) != '4') return 0;
    if (following && (w.Is(following, '3') || w.Is(following, '4'))) return 0;
    if (following && w.Is(following, '5')) {
        const char sub = w.Sub(following);
        // Flag 0 admits only subclasses '5' to '7'; flag 1 lets the others through to the look at
        // the word behind, where an adjective gives a yes before the feature tests.
        if (!flag && sub != '5' && sub != '6' && sub != '7') return 0;
        const int after = w.Next(following);
        if (!w.IsEnd(after) &&
            ((w.Is(after, '4') && HasReading(w, w.Next(after), '3')) || (w.Is(after, '3') && !w.Member(after))))
            return 1;
    }
    if (w.Feat(J, 4) == '4') return 1;
    return !flag && w.Feat(D, 2) != '3' && w.Feat(A, 2) != '3';
}

int AdjectiveDAfterAuxiliaryTest(EngineContext& c, int J, int first, int last) {
    RuleWords w(c);
    const int P = w.IsHead(w.Prev(first)) ? 0 : w.Prev(first);
    const int following = w.IsEnd(w.Next(last)) ? 0 : w.Next(last);
    // A failure here is not yet a no: control drops to the checks for "very" and "still", as it
    // also does when the inner conditions fail with a word before the group.
    if (w.Sub(J) == 'D' && !w.ModifierPhrase(last, 1) &&
        (!following || !(w.Is(following, '9', '4') || w.Is(following, '4')))) {
        if (!P) return 0;
        if (AuxiliaryOrAdverbAfterOne(w, P)) {
            if (!following) return 1;
            const bool adjectiveGroup =
                w.Is(following, '3') && w.Sub(following) != 'F' && w.Member(following);
            if (!w.NounLike(following) && !w.Is(following, '5') && !adjectiveGroup &&
                !w.Find(following, '1') && !w.Is(following, 'E') && !w.SourceIs(following, "that"))
                return 1;
        }
    }
    if (!P) return 0;
    if (w.Is(P, '4') && w.SourceIs(P, "very")) return 1;
    return w.Is(P, '9') && w.SourceIs(P, "still");
}

int ModifierClassOrStateBefore(EngineContext& c, char cls, char sub, int A) {
    if (ModifierClassBefore(cls, sub)) return 1;
    RuleWords w(c);
    return ClauseState(c) == '6' && w.Feat(A, 2) != '3';
}

}  // namespace engine
