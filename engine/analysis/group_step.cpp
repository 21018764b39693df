// The group step of the clause loop: the rules that keep one reading of a
// ReadingGroup, tried in their fixed order; the first that keeps a reading
// ends the step.
#include <cstring>

#include "analysis/adverb_choice.h"
#include "analysis/after_adjective.h"
#include "analysis/clause_loop.h"
#include "analysis/clause_predicates.h"
#include "analysis/clause_start.h"
#include "analysis/general_rules.h"
#include "analysis/noun_verb_tests.h"
#include "analysis/after_preposition.h"
#include "analysis/following_word_rules.h"
#include "analysis/noun_verb_rule.h"
#include "analysis/object_state.h"
#include "analysis/previous_word_rules.h"
#include "analysis/reading_choice.h"
#include "analysis/reading_resolution.h"
#include "analysis/subject_verb.h"
#include "analysis/rule_words.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {
bool IsTwoOrThree(char c) { return c == '2' || c == '3'; }
}  // namespace

// Settles the group on reading x through the chain. 0 asks for the default reading and -1 is
// passed on unchecked, so a rule may hand over an empty slot such as g.N at 0 without testing it
// first.
int ClauseLoop::Keep(const Group& g, int x) {
    // A proposal that is not a reading of this group keeps the default reading
    // rather than linking a stray record in the group's place.
    if (x != 0 && x != -1) {
        bool reading = false;
        // Both ends are compared before the walk stops, so F and L themselves count as readings.
        // The step limit ends it if L is never met.
        for (int r = g.F, n = 0; Valid(r) && n < kWordRecordCount; r = Next(r), ++n) {
            if (r == x) reading = true;
            if (reading || r == g.L) break;
        }
        if (!reading) x = 0;
    }
    return ChainChooseReading(c_, x, g.F, g.L);
}

// "it is", "it was": the pronoun joined to its copula, or the pronoun and the copula.
bool ClauseLoop::ImpersonalItBefore(int B) const {
    const auto it = [&](int r) {
        const char* s = Valid(r) && !IsHead(r) ? Source(r) : nullptr;
        return s != nullptr && (s[0] == 'i' || s[0] == 'I') && s[1] == 't';
    };
    if (!Valid(B) || IsHead(B) || !(Cls(B) == '8' || Cls(B) == '9')) return false;
    const char* s = Source(B);
    // In "it is" as one record the character after "it" is a space, while "its" has an 's' there
    // and fails. As two records the pronoun must end after its second letter and stand directly
    // before a class '9' word.
    if (s != nullptr && it(B) && s[2] == ' ') return true;
    return Cls(B) == '9' && Cls(Prev(B)) == '7' && it(Prev(B)) && Source(Prev(B))[2] == '\0';
}

// Returns the reading kept, with one exception: ForwardNumberScan can return the first record of a
// group that is still undecided.
int ClauseLoop::GroupStep(int W) {
    Group g;
    g.F = W;
    g.L = W;
    const int count = c_.words[W].readingCount;
    // When two readings share a class the later one takes the slot, so g.N is the last noun
    // reading in the chain. L moves along and ends on the last record visited.
    for (int r = W, n = 0; n < count && Valid(r) && !IsEnd(r); ++n, r = Next(r)) {
        g.L = r;
        switch (Cls(r)) {
            case '1': g.N = r; break;
            case '2': g.V = r; break;
            case '3': g.J = r; break;
            case '4': g.R = r; break;
            case 'D': g.D = r; break;
            case 'E': g.E = r; break;
            default: break;
        }
    }
    // The neighbours are read while the group is still whole. A may be the end of the chain, and B
    // may be its head.
    g.A = Next(g.L);
    g.B = Prev(g.F);
    g.B2 = Prev(g.B);

    // G1: a reading marked as an adjective by a mode rule.
    for (int r = g.F, n = 0; n < count && Valid(r); ++n, r = Next(r)) {
        // A marked reading beats all the rules below, whatever its class; the first one found
        // wins.
        if (c_.words[r].flags & WF_MODE_ADJECTIVE) return Keep(g, r);
        if (r == g.L) break;
    }
    // A gap that is a noun phrase of its own ("Whose books are these?") holds
    // no verb: a word that is a noun and a verb is the noun.
    if (c_.nounPhraseGap && g.V && g.N) return Keep(g, g.N);
    // G2: a capitalised word before a noun/verb group whose noun is of form 4.
    if (g.V && g.N && PC_ != 0 && Feat(g.N, 5) == '4' && (Flags(g.B) & WF_CAPITAL)) return Keep(g, g.N);
    // G3: "capital" before a class 'C' word is the noun.
    if (g.J && g.N && std::strcmp(Source(g.N), "capital") == 0 && NextIs(g.L, 'C')) return Keep(g, g.N);
    // After the "it" of the weather and of the time and its copula ("It is
    // freezing today."), an adjective of that theme is the adjective, not the
    // "-ing" form of its verb: the "it" names no thing that could be doing it.
    if (g.J && g.V && (Feat(g.J, 6) == 'W' || Feat(g.J, 6) == 'T') && ImpersonalItBefore(g.B)) return Keep(g, g.J);
    // The verb of the noun phrase that opens the clause.
    if ((g.N || g.J) && g.V && c_.gapMode == 0)
        if (const int verb = VerbAfterSubject(c_, g.F, g.L)) return Keep(g, verb);
    // A word that is a preposition and an adverb ("inside", "outside") is the
    // preposition before a noun group it governs, the adverb where none
    // follows ("It is dark outside.", "We ate outside."); after an article or a
    // preposition it is the noun or adjective ("the outside world", "from
    // inside"). Before a bare noun it may be an adjective as well ("outside
    // borders"): the other rules decide.
    if (g.R && (IsHead(g.B) || (Cls(g.B) != '6' && Cls(g.B) != '5'))) {
        const RuleWords w(c_);
        // Class '5' has no slot in the switch above, so the preposition reading has to be looked
        // up from F.
        if (const int P = w.Find(g.F, '5'); P) {
            if (!w.OpensNounGroup(g.A)) return Keep(g, g.R);
            const bool bare = Cls(g.A) == '1' || Cls(g.A) == '3';
            if (!(bare && g.J)) return Keep(g, P);
        }
    }
    // G4: the clause rules.
    const int proposed = ClauseRules(g);
    // A 0 means that the clause rules made no proposal, and the group is then still whole for G5
    // to G7.
    if (proposed != 0) return proposed;
    // G5: an adjective with a class 'D' reading waits for the words after it.
    if (g.D) {
        const int K = Keep(g, g.J);
        // The class 'D' reading loses its place in the group but is remembered on the kept record.
        // A later group that has this record as P_ finds the field and goes to ForwardNumberScan,
        // which can have it linked in.
        if (Valid(K)) c_.words[K].replacementRecord = g.D;
        return K;
    }
    // G6 and G7.
    int K = kToG7;
    // kToG7 is both the start value and the answer of a rule that cannot decide. A group without a
    // verb reading, or one in a gap, therefore goes straight to G7.
    if (g.V && c_.gapMode == 0) K = ByPreviousClass(g);
    if (K == kToG7) K = AuxiliaryAndFallback(g);
    return K;
}

int ClauseLoop::ClauseRules(const Group& g) {
    int extra = 0;
    // Throughout this method -1 means no decision, and 222 is folded into it. The first rule to
    // give another value wins, so the order of the calls is itself part of the rules.
    int u = NounVerbRule(c_, g.A, g.N, g.V, g.J, g.D, g.F, g.L, PC_, -1, P_, PS_, g.E, mode_);
    if (u == 222) u = -1;
    if (u == -1) {
        // After a class '3' word the pronoun rule is not tried at all, even when the adjective
        // rule gives no decision; elsewhere it needs a word after the group.
        if (PC_ == '3')
            u = AfterAdjectiveRule(c_, g.A, g.N, g.V, g.J, g.D, g.F, g.L, '3', -1, P_, &extra);
        else if (!IsEnd(g.A))
            u = BeforePronounRule(c_, g.A, g.N, g.V, g.J, g.D, g.F, g.L, PC_, -1, P_);
        if (u == -1) u = FollowingWordRule(c_, g.A, g.N, g.V, g.J, g.R, g.D, g.F, g.L, PC_, -1);
        if (u == -1 && prepFlag_) {
            // The rule answers through u. What it puts in scratch is dropped, while extra travels
            // on to the final resolution with the decision.
            int scratch = 0;
            AfterPrepositionRule(c_, g.F, g.L, g.N, g.V, g.J, &u, &scratch, &extra, prepFlag_);
        }
    }
    if (u == -1) return 0;
    return ResolveReadingWithCandidate(c_, g.L, g.F, g.N, g.V, g.J, g.R, g.D, g.E, 0, u, extra);
}

int ClauseLoop::ByPreviousClass(const Group& g) {
    const bool numberBefore = (Flags(g.B) & WF_NUMBER) != 0;
    switch (PC_) {
        case 0: return ClauseStartRule(c_, g.N, g.V, g.J, g.F, g.L, 0);
        case 'D': return AfterClassDRule(c_, g.N, g.V, g.J, g.R, g.F, g.L, g.A, 0);
        case '2':
        case '6':
        case 'E': return AfterVerbOrModifierRule(c_, g.N, g.V, g.J, g.R, g.F, g.L, g.A, 0, PC_);
        case '3':
            // An adjective with a waiting class 'D' reading leaves the group open here, because G7
            // decides such a pair by the number of a later noun.
            if (Valid(P_) && c_.words[P_].replacementRecord) return kToG7;
            [[fallthrough]];
        case '-':
            // Class '3' arrives here as well as '-'. A number before the group is treated like a
            // modifier, other words like a noun.
            if (numberBefore) return AfterVerbOrModifierRule(c_, g.N, g.V, g.J, g.R, g.F, g.L, g.A, 0, PC_);
            return AfterNounRules(g);
        case '7':
            if (PS_ == '0') return PronounRules(g);
            return Keep(g, g.N ? g.N : g.V);
        case '1':
        case 'A':
        case 'B':
        case 'C': return AfterNounRules(g);
        default: return SubjectScan(g, g.N);
    }
}

int ClauseLoop::PronounRules(const Group& g) {
    // With one adverb between, the pronoun is a word further back: for the order '7', '4', group,
    // T is the '7' word. Otherwise T is B.
    const int T = (PrevIs(g.F, '4') && PrevIs(g.B, '7')) ? Prev(g.B) : g.B;
    if (Feat(g.V, 5) == '1' && g.J && HasGrammar(T) && GrammarChar(T, 4) == '1' && Feat(g.V, 4) == '4')
        return Keep(g, g.J);
    if (Feat(g.V, 4) == '4' && NextIs(g.L, '5')) return Keep(g, g.V);
    // T is B whenever this holds, since a T further back would put a class '7' word before B. The
    // fallback g.L is the group's last reading, whatever its class.
    if (HasGrammar(T) && PrevIs(g.B, '2')) {
        if (PrevIs(T, '2', 0, 9, '4') || PrevIs(T, '2', 0, 9, '5')) return Keep(g, g.L);
        return Keep(g, VerbFrameFollows(c_, g.N, g.V, g.J, g.F, g.L) ? g.V : g.L);
    }
    // The adverb is taken between a subclass '0' pronoun and a verb before the noun and verb
    // readings get their turn.
    if (g.R && g.J && PrevIs(g.F, '7', '0') && NextIs(g.L, '2')) return Keep(g, g.R);
    if (!g.N) return Keep(g, g.V);
    if ((PrevIs(g.F, '7', '0') || PrevIs(g.F, '7', '2')) && PrevIs(g.B, '1', '6')) return Keep(g, g.N);
    return Keep(g, g.V);
}

int ClauseLoop::AfterNounRules(const Group& g) {
    const int N = g.N, V = g.V, J = g.J;
    // After a possessive the noun comes first and the adjective second. A group with neither goes
    // on to the rules below.
    if (Flags(g.B) & WF_POSSESSIVE) {
        if (N) return Keep(g, N);
        if (J) return Keep(g, J);
    }
    if (Valid(g.B2) && !IsHead(g.B2) && (Flags(g.B2) & WF_POSSESSIVE)) return SubjectScan(g, N);
    // The blocks that follow pair V's feature 4 with S1_ as CandidateMatchesVerb does: '4' goes
    // with '2' or '3', and '3' with '1'. Pairs that do not fit have a rule of their own or go to
    // the scan for another subject.
    if (N && Feat(V, 4) == '4') {
        if (IsTwoOrThree(S1_)) {
            if (VerbReadingFitsContext(c_, V, g.L, g.F)) return Keep(g, N);
            if (Feat(V, 3) == '0' && !(Feat(V, 5) == '1' && NextIs(g.L, 'E'))) {
                const int Q = NounBeforeVerbRule(c_, N, V, J, g.R, g.F, g.L);
                if (Q != 0) return Keep(g, Q);
            }
            // Only an answer of exactly 1 gives the noun; other values leave the verb.
            return Keep(g, VerbReadingVeto(c_, g.F, g.L, N, V, J) == 1 ? N : V);
        }
        if (S1_ == '1' && c_.words[N].readingCount != 3 && Feat(V, 5) != '2' && Feat(V, 5) != '4' &&
            Feat(V, 7) != '6')
            return AfterNounForm4Rule(c_, N, V, J, g.R, g.F, g.L, g.B2);
        if (PrevIs(g.F, '-') && Source(g.B)[0] == '=' && J) return Keep(g, N);
        return SubjectScan(g, N);
    }
    if (N && Feat(V, 4) == '3' && S1_ == '1') {
        if (VerbReadingFitsContext(c_, V, g.L, g.F)) return Keep(g, N);
        // These two patterns show a verb standing behind the group already: a comma and a verb, or
        // an adverb with fewer than two readings and a verb. With either of them the form 3 rule
        // also needs ClassDBeforeNounRun to hold.
        const bool commaBeforeVerb = NextIs(g.L, '-') && Source(g.A)[0] == ',' && NextIs(g.A, '2');
        const bool adverbBeforeVerb = NextIs(g.L, '4') && NextIs(g.A, '2') && c_.words[g.A].readingCount < 2;
        if (!Form3RuleVeto(c_, PC_, g.F, g.L) &&
            (ClassDBeforeNounRun(c_, g.F) || (!commaBeforeVerb && !adverbBeforeVerb)))
            return AfterNounForm3Rule(c_, N, V, J, g.F, g.L, g.B2);
        return SubjectScan(g, N);
    }
    if (N) return SubjectScan(g, N);
    // There is no noun reading from here on, so the choice is between adjective and verb alone.
    if (!J) return Keep(g, V);

    if (Sub(J) != '8' || IsHead(Prev(J))) {
        if (Sub(J) == 'F' && !NextIs(g.L, '9', '4') && Feat(V, 5) != '2')
            return Keep(g, AdjectiveSubclassFRule(c_, 0, V, J, g.F, g.L));
        // Without a grammar record the pointer stays null, and the test below then reads neither
        // character.
        const char* grammar = HasGrammar(g.B) ? reinterpret_cast<const char*>(c_.words[g.B].grammarRecord) : nullptr;
        if (PrevIs(g.F, '1', '6') && !(grammar && grammar[0] == '2' && grammar[1] == '3') &&
            (PrevIs(g.B, '5') || PrevIs(g.B, '1', '6') || PrevIs(g.B, '4'))) {
            const int C = Prev(g.B);
            if ((Cls(C) == '4' && PrevIs(C, '5') && Sub(Prev(C)) < '5') || Sub(C) < '5' || Cls(C) == '1')
                return Keep(g, J);
        }
    } else if (Prev(J) == g.B && Cls(g.B) == '1' && Feat(g.B, 4) == '1') {
        // Keep has to run before the swap, while F and L still bound the group. The condition
        // above ensures that J directly follows B, so no other reading of the group lies between
        // the two records.
        const int K = Keep(g, J);
        SwapWordRecords(c_, J, g.B, 0);
        return K;
    }
    if (StateOfObject(c_, g.B, g.A)) return Keep(g, J);
    int kept = 0;
    // The rule hands its record back through kept, and that is returned as it stands, without
    // another Keep. A nonzero answer with an invalid record does not count.
    if (AdjectiveOrVerbRule(c_, 0, V, J, g.F, g.L, &kept) != 0 && Valid(kept)) return kept;
    if (CanPrecedeNoun(c_, g.F, 1)) return Keep(g, ChooseNounOrOtherReading(c_, g.L, 0, J, g.F, V));
    return Keep(g, V);
}

// The verb's feature 4 and the number m must pair up: '4' with '2' or '3', '3' with '1'. A verb at
// '4' and a noun at '1' do not match, and other values of feature 4 match nothing.
bool ClauseLoop::CandidateMatchesVerb(const Group& g, char m) const {
    return (Feat(g.V, 4) == '4' && IsTwoOrThree(m)) || (Feat(g.V, 4) == '3' && m == '1');
}

// Walks back from B2 for a subject whose number fits the verb. The first fit ends the scan, mostly
// with the verb, unless an exception prefers the noun X or the adjective. X may be 0, in which
// case Keep takes the default reading. The answer is kToG7 when nothing fits and the group is not
// at the end of its stretch.
int ClauseLoop::SubjectScan(const Group& g, int X) {
    const int N = g.N, V = g.V, J = g.J, R = g.R, A = g.A, B = g.B, F = g.F, L = g.L;
    if (Valid(g.B2) && !IsHead(g.B2) && X) {
        if (Cls(B) == '8' && Sub(B) == '9' && IsEnd(A)) return Keep(g, X);
        if (Cls(B) == 'C' && Cls(g.B2) == '6' && !StartsModifierPhrase(c_, L, 1)) return Keep(g, X);
    }
    // Running counts for the exceptions below: n for noun-like words, v for class '2', p for class
    // '5' below subclass '5', x for class '9'. The word in hand is counted before it is tested.
    int n = 0, v = 0, p = 0, x = 0, punctuation = 0;
    char lastM = 0;  // before any candidate a punctuation token matches nothing
    // The scan gives up once three punctuation tokens have been counted, so a subject beyond them
    // is not found.
    for (int Y = g.B2, steps = 0; Valid(Y) && !IsHead(Y) && punctuation < 3 && steps < kWordRecordCount;
         Y = Prev(Y), ++steps) {
        const char cls = Cls(Y), sub = Sub(Y);
        if (cls == '5' && sub != '4') {
            // A class '5' word with a noun right behind it ends the scan, except at subclass '4',
            // so nothing before such a phrase is taken as the subject.
            if (NextIs(Y, '1')) break;
            if (Feat(V, 4) == '4' && Feat(V, 2) == '0' && !IsEnd(Next(Y)) && IsNounLikeWord(c_, Next(Y))) break;
        }
        bool candidate = false;
        char m = 0;
        if (cls == '-') {
            const unsigned char first = static_cast<unsigned char>(Source(Y)[0]);
            if (!(Flags(Y) & WF_NUMBER) && first != '-') {
                candidate = true;
                if (IsPunctuationChar(first)) {
                    ++punctuation;
                    // Punctuation repeats the number of the nearest candidate to its right, so the
                    // tests run again with that number and the counts as they now stand. A noun of
                    // number '2' that was skipped as a possessive still lends its '2' to a comma
                    // before it.
                    m = lastM;
                } else {
                    m = '1';
                    ++n;
                }
            }
        } else if (cls == '1') {
            candidate = true;
            m = Feat(Y, 3);
            ++n;
        } else if (cls >= 'A' && cls <= 'C') {
            candidate = true;
            m = '1';
            ++n;
        } else if (cls == '2') {
            ++v;
        } else if (cls == '5' && sub < '5') {
            ++p;
        } else if (cls == '9') {
            ++x;
        }
        if (!candidate) continue;
        if (!(cls == '-' && IsPunctuationChar(static_cast<unsigned char>(Source(Y)[0])))) lastM = m;
        // These words cannot serve as the subject: possessives, words owned by a possessive before
        // them, subclass '2', and words followed by class '5' of subclass '5' or '6'. They have
        // been counted and have set lastM all the same.
        if ((Flags(Y) & WF_POSSESSIVE) || sub == '2' || (!IsHead(Prev(Y)) && (Flags(Prev(Y)) & WF_POSSESSIVE)) ||
            NextIs(Y, '5', '5') || NextIs(Y, '5', '6'))
            continue;
        if (Feat(V, 4) == '4' && IsTwoOrThree(m)) {
            if (prepFlag_ && !X && J && FindReadingOfClass(c_, A, '1', 0, 0, 0) && PrevIs(F, '5') && PrevIs(B, '1'))
                return Keep(g, J);
            if (J && PrevIs(F, '-') && Source(B)[0] == '"' && FindReadingOfClass(c_, A, '1', 0, 0, 0))
                return Keep(g, J);
            if (PrevIs(F, '8', 0, 1, '6')) return Keep(g, ChooseNounOrOtherReading(c_, L, X, J, F, V));
            if (J && Sub(J) == 'E' && PrevIs(F, '4') && PrevIs(B, '2', 0, 3, '1')) return Keep(g, J);
            if (X && Sub(X) == '6' && !IsEnd(A) &&
                ((Cls(A) == '4' && NextIs(A, '2') && !(Flags(Next(A)) & WF_READING)) ||
                 (Cls(A) == '2' && !(Flags(A) & WF_READING))))
                return Keep(g, X);
            // With v 1 and p 1, a verb and a preposition lie between this candidate and the group.
            // A base form is then not trusted as the candidate's verb, and the noun is kept.
            if (v && p && Feat(V, 2) == '0' && Feat(V, 4) == '4' && Feat(V, 5) == '1') return Keep(g, X);
            if (x && verbSeen_ && X && NounAfterAuxiliaryTest(c_, F, L, X, V, J, R)) return Keep(g, X);
            if (n == 0) return Keep(g, V);
            if (v && !p && NextIs(Y, 'D') && Feat(V, 2) == '0' && Feat(V, 5) != '2' && !NextIs(L, '9', '4'))
                return Keep(g, X);
            // Two prepositions on the way are enough for the noun even with v at 0, as long as the
            // verb's feature 5 is not '2'.
            if (p > 1 && Feat(V, 2) == '0' && Feat(V, 5) != '2') return Keep(g, X);
            return Keep(g, V);
        }
        // This is the other pairing, with a single exception. A candidate of the wrong number gets
        // this far without a return, and the scan moves one word further back.
        if (Feat(V, 4) == '3' && m == '1') return Keep(g, KeepNounOverVerb(c_, X, V, F, L) ? X : V);
    }
    (void)N;
    // No subject was found. Unknown letter words and digit strings share class '-' with
    // punctuation but count as ordinary following words, so they lead to kToG7 and not to the
    // last-word rule.
    if (IsEnd(A) || (Cls(A) == '-' && !IsUnknownLetterWord(c_, A) &&
                     !IsDigitChar(static_cast<unsigned char>(Source(A)[0]))))
        return LastWordGroupRule(c_, V, g.N, J, L, F, PC_);
    return kToG7;
}

int ClauseLoop::AuxiliaryAndFallback(const Group& g) {
    const int N = g.N, V = g.V, J = g.J, A = g.A, F = g.F, L = g.L;
    if (N && IsAuxiliaryWord(c_, A)) {
        if (!V || IsEnd(A)) return Keep(g, N);
        if ((Sub(V) == '4' || FindSenseWithFeature(c_, '4', V, 1)) && Sub(A) == '4') {
            // The subclass is noted before Keep, because the sense is selected only afterwards,
            // and only for a verb that did not have subclass '4' from the start.
            const bool hadSubClass4 = Sub(V) == '4';
            const int K = Keep(g, V);
            if (!hadSubClass4) SelectSenseWithFeature(c_, '4', V, 1);
            return K;
        }
        // S1_ is tried first as the number of a subject; the walk back is needed only when it does
        // not fit the verb.
        if (CandidateMatchesVerb(g, S1_)) return Keep(g, V);
        for (int Y = g.B2, steps = 0; Valid(Y) && !IsHead(Y) && steps < kWordRecordCount; Y = Prev(Y), ++steps) {
            const char cls = Cls(Y);
            char m = 0;
            // Punctuation is not set apart here as it is in SubjectScan: each class '-' token that
            // is not a number counts as '1', so a comma can match a verb with feature 4 at '3'.
            if (cls == '-' && !(Flags(Y) & WF_NUMBER)) m = '1';
            else if (cls == '1') m = Feat(Y, 3);
            else if (cls >= 'A' && cls <= 'C') m = '1';
            else continue;
            if ((Flags(Y) & WF_POSSESSIVE) || Sub(Y) == '2' || (!IsHead(Prev(Y)) && (Flags(Prev(Y)) & WF_POSSESSIVE)))
                continue;
            if (CandidateMatchesVerb(g, m)) return Keep(g, V);
        }
        if (Sub(V) == '7' &&
            !(Feat(V, 5) == '1' && Feat(V, 4) == '4' && Feat(V, 2) == '0' && PrevIs(F, '8', 'F')) &&
            !CanPrecedeNoun(c_, F, 1) && !NounLikeBeforeForm4Verb(c_, N, V, J, g.R, F, L))
            return Keep(g, V);
        const char* a = Source(A);
        // The characters must spell "to" in either case with a space behind it, so the single word
        // "to" does not pass. The tests stop at the first mismatch, so a shorter source is not
        // read past its terminator.
        if (Feat(V, 5) == '2' && PrevIs(F, '1', '1') && NextIs(L, '9') && (a[0] == 't' || a[0] == 'T') &&
            (a[1] == 'o' || a[1] == 'O') && a[2] == ' ')
            return Keep(g, V);
        return Keep(g, N);
    }
    if (Flags(F) & WF_POSSESSIVE) return Keep(g, N);
    // This has to come before the class tests below, because a waiting reading sits on an
    // adjective and PC_ '3' would send the group to ChoiceCore.
    if (Valid(P_) && c_.words[P_].replacementRecord) return ForwardNumberScan(g);
    if ((PC_ == '7' && PS_ != '0') || (PC_ == '5' && PS_ != '5' && PS_ != '6') || PC_ == '6' || PC_ == 'E' ||
        PC_ == '3')
        return ChoiceCore(g);
    return GeneralPath(g);
}

// P waits for a stand-in: the number of the noun after the group decides
// between the group's verb (with the stand-in linked) and its adjective.
int ClauseLoop::ForwardNumberScan(const Group& g) {
    const int N = g.N, V = g.V, J = g.J, A = g.A;
    const int nounOrAdjective = N ? N : J;
    if (IsEnd(A)) return Keep(g, nounOrAdjective);
    struct Span {
        int first, last, noun;
    };
    // Undecided groups on the way are only noted at first, because a plain noun further on gives
    // the number without them.
    Span groups[kWordRecordCount];
    int groupCount = 0;
    char number = 0;
    bool found = false;
    int Y = A;
    for (int steps = 0; steps < kWordRecordCount && !IsEnd(Y); ++steps) {
        if ((Flags(Y) & WF_READING) && c_.words[Y].readingCount > 1) {
            Span span{Y, Y, 0};
            bool stops = false;
            for (int r = Y, n = 0; n < c_.words[Y].readingCount && Valid(r) && !IsEnd(r); ++n, r = Next(r)) {
                span.last = r;
                // A class 'D' word or a subclass 'F' adjective closes the stretch that is
                // searched. Inside a group it also shuts out the noun readings listed after it,
                // while one listed before it still counts.
                if (Cls(r) == 'D' || (Cls(r) == '3' && Sub(r) == 'F')) stops = true;
                if (Cls(r) == '1' && !stops) span.noun = r;
            }
            if (groupCount < kWordRecordCount) groups[groupCount++] = span;
            if (stops) break;
            Y = Next(span.last);
            continue;
        }
        const char cls = Cls(Y);
        if (cls == 'D' || (cls == '3' && Sub(Y) == 'F')) break;
        if (cls == '3') {
            Y = Next(Y);
            continue;
        }
        if (cls == '1') {
            number = Feat(Y, 3);
            found = true;
            break;
        }
        // A single word that is neither noun nor adjective breaks off the search without a number.
        // The verb is kept first, and then the reading waiting on P is linked.
        const int K = Keep(g, V);
        LinkReplacement(P_);
        return K;
    }
    int laterGroupKept = 0;
    if (!found) {
        // The groups are taken from the far end, so the last one with a noun reading gives the
        // number. It is settled as that noun here, ahead of the group in hand, and stays so even
        // if its number is '0'.
        for (int i = groupCount - 1; i >= 0 && !found; --i) {
            if (!groups[i].noun) continue;
            laterGroupKept = ChainChooseReading(c_, groups[i].noun, groups[i].first, groups[i].last);
            number = Feat(groups[i].noun, 3);
            found = true;
        }
        if (!found || number == '\0' || number == '0') return Keep(g, nounOrAdjective);
    }
    // Number '3' gives the verb and links the waiting reading. A '1' or '2' gives the adjective,
    // or the noun where there is no adjective.
    if (number == '3') {
        const int K = Keep(g, V);
        LinkReplacement(P_);
        return K;
    }
    if (J) return Keep(g, J);
    if (laterGroupKept) {
        // The group itself stays undecided; the walk goes on after the later one.
        resumeAfter_ = laterGroupKept;
        return g.F;
    }
    return Keep(g, N);
}

int ClauseLoop::ChoiceCore(const Group& g) {
    // A -1 means no choice was made. InsertArticleAfterNoun may change Q, so the value is tested
    // once more after it; the fallback takes the first reading present of noun, adjective and
    // verb.
    int Q = ChooseNounOrOtherReading(c_, g.L, g.N, g.J, g.F, g.V);
    if (Q != -1) Q = InsertArticleAfterNoun(c_, g.N, g.V, g.J, g.R, g.F, g.L, Q);
    if (Q == -1) return Keep(g, g.N ? g.N : g.J ? g.J : g.V);
    // Before a word with a class '2' reading the adverb replaces the noun that was chosen.
    if (g.R && g.N && Q == g.N && FindReadingOfClass(c_, g.A, '2', 0, 0, 0)) return Keep(g, g.R);
    return Keep(g, Q);
}

int ClauseLoop::GeneralRule(const Group& g) {
    // The adjective is passed before the verb here, the reverse of the order in ClauseStartRule
    // and SubjectScan's last-word rule aside, so the arguments cannot be copied from those calls.
    return GeneralGroupRule(c_, 0, g.N, g.J, g.V, g.R, PC_, PS_, g.L, g.F, g.A);
}

int ClauseLoop::GeneralPath(const Group& g) {
    const int N = g.N, V = g.V, J = g.J, R = g.R, E = g.E, A = g.A, F = g.F, L = g.L;
    // A valid pending idiom record lends its feature 5 in place of the verb's; the other features
    // tested below are still those of V.
    const int S = c_.pendingIdiomRecord && Valid(c_.pendingIdiomRecord) ? c_.pendingIdiomRecord : V;
    const char s5 = Feat(S, 5);
    if (J && N && !V && !(R && PC_ == '4')) return ChoiceCore(g);
    if (PrevIs(F, '8', 'F')) return ChoiceCore(g);
    bool skipToClassChoice = false;
    if (PC_ != '3') {
        const bool inGap = c_.gapMode != 0 && !verbSeen_;
        // Agreement alone does not decide: when P is invalid or possessive, control goes on to the
        // choice by class, and the gap conditions in the else branch are not tried.
        if (VerbAgreesWithSubject(c_, prepFlag_, PPC_, V, S3_, s5, S1_)) {
            if (Valid(P_) && !(Flags(P_) & WF_POSSESSIVE)) return GeneralRule(g);
        } else if ((V && (mode_ & 0x20)) ||
                   (inGap && ((V && !N) || (Sub(V) == '7' && s5 == '3' && Sub(N) == '6') ||
                              (Feat(V, 4) == '3' && s5 == '1' && (Sub(N) == '6' || Sub(N) == '1') &&
                               Feat(N, 3) == '3')))) {
            return GeneralRule(g);
        }
        // In a gap without a verb reading the shortcuts to the general rule just below are passed
        // by, even if one of them would apply.
        skipToClassChoice = inGap && !V;
    }
    if (!skipToClassChoice &&
        ((V && Feat(V, 7) == '6') || (idiomResult && N && c_.gapMode) || (PC_ != 0 && NextIs(L, '6') && PrevIs(F, '4'))))
        return GeneralRule(g);

    switch (PC_) {
        case '-':
        case '1':
        case '4':
        case '5':
        case '6':
        case 'A':
        case 'B':
        case 'C':
        case 'E': {
            int Q = ChooseNounOrOtherReading(c_, L, N, J, F, V);
            // The noun gives way to the adjective only if the chain ends two records after N. Next
            // is followed from N itself, so readings of this group listed behind N count among
            // them.
            if (Q == N && N && J && c_.gapMode == 255 && IsEnd(Next(Next(N))) && !PrevIs(F, '1')) Q = J;
            // The adverb is weighed against Q, the winner of the first choice, and not against
            // noun and adjective separately.
            if (R) return Keep(g, ChooseAdverbOrOtherReading(c_, R, Q, F, L));
            return ReviewCoreChoiceRule(c_, V, N, J, L, F, PC_, Q);
        }
        default:
            break;
    }
    // For a group that opens the chain the noun is preferred, then the adjective; the verb is kept
    // only when both are absent.
    if (IsHead(Prev(F)) && ((mode_ & 0x400) || IsEnd(A))) {
        if (N) {
            if (IsEnd(A)) return Keep(g, N);
            // A following noun that is already settled makes this word its adjective; a noun that
            // is still one of several readings does not count.
            if (Cls(A) == '1' && !(Flags(A) & WF_READING)) return Keep(g, J);
            if (SentenceStartAdjectiveTest(c_, N, V, J, R, F, L)) return Keep(g, J);
            return Keep(g, N);
        }
        if (!J) return Keep(g, V);
        if (!R && E) return Keep(g, ChooseClassEOrOtherReading(c_, E, J));
        if (!R) return Keep(g, J);
        return Keep(g, ChooseAdverbOrOtherReading(c_, R, J, F, L));
    }
    // The lines below read P's flags and class, so an invalid P has to leave for the general rule
    // first.
    if (!Valid(P_)) return GeneralRule(g);
    if (Flags(P_) & WF_POSSESSIVE) return Keep(g, ChooseNounOrOtherReading(c_, L, N, J, F, V));
    if (V && J && !N && Cls(P_) == '8' && Sub(J) == 'F') return Keep(g, J);
    return GeneralRule(g);
}

}  // namespace engine
