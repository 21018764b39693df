// The reading choice core: the pre-rule, the scan by the class of each word
// after the group, the backward group rules and the closing rules. The rules
// are tried in a fixed order and the first that fires decides.
#include "analysis/reading_choice.h"

#include <strings.h>

#include <cstring>

#include "analysis/preposition_after_group.h"
#include "analysis/reading_scan.h"
#include "analysis/verb_rule_predicates.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

// The cast keeps a first byte above 127 from reaching the character test as a negative number
// where char is signed.
bool Punctuation(const RuleWords& w, int r) { return IsPunctuationChar(static_cast<unsigned char>(w.Source(r)[0])); }

// H2: the walk back from U reached the group itself.
int BackAtGroup(const RuleWords& w, const ReadingScan& s) {
    // Reached when no later group gave an answer, so only the words around the group itself are
    // left; the noun stands unless one of three tests favours J.
    if (w.PrevIs(s.F, '4') && w.SourceIs(s.B, "very")) return s.J;
    // What ends the clause right after its copula describes the subject
    // ("You are right.", "It is not fair.").
    if (s.J && CopulaWord(w, s.B)) return s.J;
    if (w.Sub(s.J) == 'D' && w.PrevIs(s.F, '6', '8') && w.PrevIs(s.B, '5', 0, 1, '7')) return s.J;
    return s.N;
}

// H1: the nearest later group with a noun reading, walking back from the
// record before U to the group, decides (and is settled on the way).
int BackwardGroupRules(RuleWords& w, const ReadingScan& s, int U) {
    int r = w.Prev(U);
    // Stopping at s.L keeps the group under decision from being read as a later group of its own;
    // the step count bounds the walk.
    for (int steps = 0; steps < kWordRecordCount && w.Valid(r) && r != s.L && !w.IsHead(r); ++steps) {
        if (!w.Member(r)) {
            r = w.Prev(r);
            continue;
        }
        const GroupReadings g = ReadGroupBackward(w, r);
        // A group without a noun reading says nothing here, so the walk jumps to the record before
        // its first reading.
        if (!g.noun) {
            r = w.Prev(g.first);
            continue;
        }
        // The later group is settled as its verb, which leaves the noun for the group being
        // decided; this is the one path in the loop that answers N.
        if (NounVerbPairRule(w.c, g.noun, g.verb, g.first, g.last, s.L, s.F)) {
            ChainChooseReading(w.c, g.verb, g.first, g.last);
            return s.N;
        }
        const int before = w.Prev(g.first);
        // Some word must stand between the two groups. Both tests answer J without settling the
        // later group, unlike the returns above and below, so callers cannot count on it being
        // reduced to one reading.
        if (g.verb && before != s.L && w.Feat(g.verb, 3) == '0') {
            if (w.Feat(g.verb, 5) == '1' && w.Feat(g.verb, 4) == '3' && w.PrevIs(s.F, '8', 'F')) return s.J;
            if (w.Feat(g.verb, 5) == '2' && !w.IsHead(before) && w.Cls(before) != '1' && w.NounLike(before))
                return s.J;
        }
        ChainChooseReading(w.c, g.noun, g.first, g.last);
        return s.J;
    }
    return BackAtGroup(w, s);
}

// C1 to C4, from the end record or from D3.
int ClosingRules(RuleWords& w, ReadingScan& s) {
    // The walk restarts from the word after the group, not from s.U, so a mark standing directly
    // after the group is tested first and keeps the noun at once.
    const int first = w.Next(s.L);
    if (!w.IsEnd(first) && w.Cls(first) == '-' && (w.Source(first)[0] == ',' || Punctuation(w, first))) return s.N;
    int W = first;
    bool stopped = false;
    for (int steps = 0; steps < kWordRecordCount; ++steps, W = w.Next(W)) {
        if (w.IsEnd(W) || w.IsComma(W)) return BackwardGroupRules(w, s, W);
        // Only words outside a group count. s.i is not reset here, so it adds to what the scan
        // left in it, and the last test below needs more than 5.
        if (!w.Member(W)) ++s.i;
        if (w.Cls(W) == '1') {
            if (w.Sub(W) == '6') return s.N;
            stopped = true;
            break;
        }
        if (w.Cls(W) == '5' && w.Sub(W) != '4') {
            stopped = true;
            break;
        }
    }
    if (stopped) {
        const int before = w.Prev(W);
        // A code for the next chunk takes over from the two tests below: '5' as its first
        // character gives J, and with any other only the test on s.i remains.
        if (w.c.nextChunkCode && w.c.nextChunkCode[0]) {
            if (w.c.nextChunkCode[0] == '5') return s.J;
        } else if (before != s.L) {
            // The stopping word closes the clause with at least one word between it and the group:
            // group, verb, noun, end gives J.
            if (w.IsEnd(w.Next(W))) return s.J;
            if (w.Find(before, '2', 5, '1', 1) && w.Find(before, '3', -1, 0, 1)) return s.J;
        }
    }
    const int afterL = w.Next(s.L);
    const int verb = w.Next(afterL);
    // The next record after afterL may be another reading of the same group, so this can describe
    // one word that is either a class '3' word or a verb.
    if (s.i > 5 && w.Feat(s.N, 6) == '0' && w.NextIs(s.L, '3') && w.Member(afterL) && w.Is(verb, '2') &&
        w.Feat(verb, 2) == '0' && w.Feat(verb, 4) == '4' && w.Feat(verb, 5) == '1')
        return s.J;
    return s.N;
}

// Scan results: a record to keep, or one of these.
constexpr int kGoOn = 0;       // the scan goes on with the next word
// Negative, so it cannot be mistaken for a record index. kGoOn can be 0 because the scan runs only
// when N and J both exist, which makes either answer nonzero.
constexpr int kClosing = -10;  // to the closing rules
// Passes only from AuxiliaryRule to ByClassOfFollowingWord and does not reach the scan loop.
constexpr int kGeneral = -11;  // to the general rules

int PunctuationRules(RuleWords& w, ReadingScan& s) {
    const int U = s.U;
    const bool follows = s.Follows(w);
    if (w.Source(U)[0] == ',') {
        const int A = w.Next(U);
        if (!w.IsEnd(A) && w.Cls(A) == '3' && w.Sub(A) != 'F' && w.Sub(A) != '6') {
            if (w.PrevIs(s.F, '1', '1') && !w.Possessive(s.B)) return s.N;
            // Stepping on from the last reading makes A2 the word after the whole group when A is
            // ambiguous. Group, comma, adjective, comma then gives J, while another kind of word
            // after the adjective lets the scan pass the comma.
            const int A2 = w.Next(LastReadingOf(w.c, A));
            if (!w.IsEnd(A2)) {
                if (w.Sub5Or6(A2)) return s.J;
                if (w.IsComma(A2)) return s.J;
            }
            return kGoOn;
        }
    } else if ((w.Flags(U) & WF_NUMBER) && follows) {
        return s.N;
    }
    if (w.UnknownLetters(U) && !w.PrevIs(s.F, '1') && w.Feat(s.N, 4) != '1' && follows) return s.J;
    // When a comma directly after the group comes this way, the closing rules keep N on their
    // first test.
    return kClosing;
}

int NounRules(RuleWords& w, ReadingScan& s) {
    const int U = s.U, N = s.N, J = s.J, F = s.F, B = s.B;
    const bool follows = s.Follows(w);
    // A noun of sub-class '6' cannot give N: it gives J or lets the scan go on.
    if (w.Sub(U) == '6') {
        if (follows) {
            if (w.IsPreposition(w.Next(U), '5')) return J;
            if (w.PrevIs(F, '6', '8') && w.PrevIs(B, '5') && w.Sub(w.Prev(B)) < '4') return J;
        }
        return kGoOn;
    }
    // prevClass is the class last left by the scan, so this finds a noun that comes after a passed
    // preposition, with nouns of sub-class '6' and commas between them ignored.
    if (s.prevClass == '5') return N;
    if (NounKindRule(w.c, U, '1') && follows) return N;
    if (w.Sub(N) == '6') {
        const int after = w.Next(U);
        if (w.PrevIs(F, '5') && w.Sub(B) < '5' && w.Feat(J, 4) != '4' && (w.IsEnd(after) || !w.Find(after, '2')))
            return N;
        if (w.PrevIs(F, '2') && (w.Feat(B, 1) == '6' || w.Feat(B, 0) == '1')) return N;
    }
    if (w.Sub(U) == '2' && s.prevClass == '2') return N;
    if (follows && w.Sub(U) == '2' && w.Sub(J) == 'D' && w.PrevIs(F, '5')) return N;
    // J is the default; only a noun reading of sub-class '6' with U directly after the group gets
    // the closer look below. With N of sub-class '1' the answer is J here.
    if (!(follows && w.Sub(N) == '6')) return J;
    int W = B;
    // Class '4' words before the group are stepped over. From here N is kept only if a preposition
    // of sub-class 5 or 6 stands before them and none of the later tests answers J.
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(W) && w.Cls(W) == '4'; ++steps) W = w.Prev(W);
    if (w.IsHead(W)) return J;
    if (!w.Sub5Or6(W)) return J;
    const int before = w.Prev(W);
    if (!w.IsHead(before) && w.Cls(before) == '3' && w.Sub(before) != 'F') return J;
    if (w.Feat(U, 6) == '0') return J;
    if (w.Feat(J, 2) == '4' || w.Feat(J, 2) == '0') return J;
    return N;
}

int AdverbRule(RuleWords& w, ReadingScan& s) {
    const int U = s.U;
    if (w.Sub(s.J) != 'F' || !s.Follows(w)) return s.N;
    // A following adverb with feature 2 equal to '2' is enough for J by itself; another one must
    // be followed by a class '3' word outside a group.
    if (w.Feat(U, 2) != '2') {
        const int after = w.Next(U);
        if (w.IsEnd(after) || w.Cls(after) != '3' || w.Member(after)) return s.N;
    }
    return s.J;
}

int ModifierWordRule(RuleWords& w, ReadingScan& s) {
    // Class '6' words come here too but cannot pass this test, so they keep the noun at any
    // distance.
    if (s.Follows(w) && w.Cls(s.U) == 'E') {
        const int F = s.F;
        if (w.PrevIs(F, '6') || (w.PrevIs(F, '7') && w.Sub(s.B) != '0') || (w.PrevIs(F, '1') && w.Possessive(s.B)))
            return s.J;
    }
    return s.N;
}

int AuxiliaryRule(RuleWords& w, ReadingScan& s) {
    if (!s.groupPassed) return s.N;
    if (!s.N2) return kGeneral;
    const int before = w.Prev(s.U);
    if (!w.IsHead(before) && w.Member(before)) {
        // Read before the choice below, which changes the chain and may drop the record F2.
        const int beforeGroup = w.Prev(s.F2);
        // The passed group is settled as its noun even on the paths that then return N.
        ChainChooseReading(w.c, s.N2, s.F2, s.L2);
        if (s.prevClass == '5') return s.N;
        if ((beforeGroup == s.L && s.prevClass == '1') || w.Find(beforeGroup, '3', -1, 0, 1)) return s.J;
        return s.N;
    }
    return s.N;
}

int NameRules(RuleWords& w, ReadingScan& s) {
    const int U = s.U, N = s.N, F = s.F, B = s.B;
    const bool follows = s.Follows(w);
    if (w.Sub(N) == '6') {
        if (w.PrevIs(F, '5') && w.Sub(B) < '5') return N;
        if (w.PrevIs(F, '2') && (w.Feat(B, 1) == '6' || w.Feat(B, 0) == '1')) return N;
    }
    if (s.prevClass == '5') {
        // Covers the order group, preposition, name with nothing in between: p is the word before
        // U, and L the record before p.
        const int p = w.Prev(U);
        if (w.Sub5Or6(p) && w.Prev(p) == s.L) return N;
    }
    if (w.Feat(N, 4) == '1' && follows) {
        // A name of class 'A' or 'B' is enough here; one of class 'C' also needs one of the listed
        // words before the group.
        if (w.PrevIs(F, '7', '1') || w.PrevIs(F, '7', '2') || w.PrevIs(F, '1') || w.Cls(U) == 'A' || w.Cls(U) == 'B')
            return N;
    }
    if (w.Sub(s.J) != 'F' && follows && w.PrevIs(F, '1')) return N;
    return s.J;
}

int GeneralRules(RuleWords& w, ReadingScan& s) {
    const int U = s.U, N = s.N, J = s.J, F = s.F, B = s.B;
    const bool follows = s.Follows(w);
    const char cls = w.Cls(U);
    // Code 71 counts only directly after the group, while 8C and 8D keep the noun at whatever
    // distance the scan has reached them.
    if ((follows && w.CodeBegins(U, "71")) || w.CodeBegins(U, "8C") || w.CodeBegins(U, "8D")) return N;
    if (w.CodeBegins(U, "54")) return BackwardGroupRules(w, s, U);
    if (cls == '3') {
        if (w.Sub(U) == 'F') return N;
        // With another word after it, a class '3' word is always decided inside this block. Only a
        // noun reading of sub-class '6', or a class '3' word that ends the clause, gets to the
        // second test on class '3' further down.
        if (w.Sub(N) != '6' && !w.IsEnd(w.Next(U))) {
            const int A = w.Next(U);
            if (follows && !w.IsEnd(A)) {
                const char a = w.Cls(A);
                if (w.IsPreposition(A, '5') || a == '8' || a == '9' || a == 'D') return N;
            }
            return AdjectiveAfterGroupTest(w.c, s.L, F, U, N) ? N : J;
        }
    }
    if (follows && (cls == '2' || cls == 'D')) return N;
    if (w.Valid(N) && w.c.words[N].nameLink != 0) return N;
    if (s.prevClass == 0 && w.IsPreposition(U, '4')) {
        // The two pairs work as a switch on feature 6 of N: if it is '0', B must have sub-class
        // 'F'; if it is anything else, J must have sub-class 'D'.
        const bool byAdjective = w.PrevIs(F, '3', 0, 4, '1') && (w.Sub(J) == 'D' || w.Feat(N, 6) == '0') &&
                                 (w.Sub(B) == 'F' || w.Feat(N, 6) != '0');
        const bool byArticle = w.Sub(J) == 'D' && w.PrevIs(F, '6', '8') && w.PrevIs(B, '5', 0, 1, '7');
        return (byAdjective || byArticle) ? J : N;
    }
    if (cls == '5') {
        // A preposition outside sub-classes 5 and 6 always ends the scan. J needs the adjective
        // rule when the preposition follows directly, or a passed group with a noun reading when
        // it stands further on.
        if (!w.Sub5Or6(U)) {
            if (follows) {
                if (w.Sub(U) == '7' && AdjectiveGroupAfterPrepositionRule(w.c, N, J, U)) return J;
            } else if (s.N2) {
                return J;
            }
            return N;
        }
        const int A = w.Next(U);
        if (follows && w.PrevIs(F, '2')) {
            if (!w.IsEnd(A)) {
                // After a verb, the word behind the preposition must have a class '3' reading
                // before the fuller choice is tried; without one N is kept at once.
                if (!w.Find(A, '3')) return N;
                const int r = PrepositionAfterGroupChoiceIn(w, s, U);
                if (r != 0) return r;
                if (w.NextIs(U, '2') && !w.Member(A)) return N;
            }
        } else {
            const int r = PrepositionAfterGroupChoiceIn(w, s, U);
            if (r != 0) return r;
            if (follows && w.NextIs(U, '2') && !w.Member(A)) return N;
        }
        // The scan passes the preposition and leaves '5' in prevClass, which NounRules and
        // NameRules look at on a later word.
        return kGoOn;
    }
    if (w.PrevIs(F, '4', '3') && follows) return J;
    if (cls == '8' && follows) return N;
    if (cls == '3' && w.Sub(U) != 'F') {
        if (!follows) return kGoOn;
        if (w.Sub(J) != 'D') return J;
        // What falls through is a J of sub-class 'D' after a preposition below sub-class '4'; the
        // scan then goes on.
        if (!w.PrevIs(F, '5') || w.Sub(B) >= '4') return J;
    }
    if (follows && cls == '7') return N;
    return kGoOn;
}

// One step of the scan at s.U (not the end record, not a group member).
int ByClassOfFollowingWord(RuleWords& w, ReadingScan& s) {
    switch (w.Cls(s.U)) {
        case '-': return PunctuationRules(w, s);
        case '1': return NounRules(w, s);
        case '4': return AdverbRule(w, s);
        case '6':
        case 'E': return ModifierWordRule(w, s);
        case '9': {
            const int r = AuxiliaryRule(w, s);
            return r == kGeneral ? GeneralRules(w, s) : r;
        }
        case 'A':
        case 'B':
        case 'C': return NameRules(w, s);
        default: return GeneralRules(w, s);
    }
}

}  // namespace

int QuantifierFavoursVerb(EngineContext& c, int w, int, int n, int v) {
    const RuleWords words(c);
    const bool quantifier = words.SourceIs(w, "many") || words.SourceIs(w, "few") || words.SourceIs(w, "a lot");
    return quantifier && words.Feat(n, 6) == '0' && words.Feat(v, 4) == '4' && words.Feat(v, 5) == '1';
}

int ReadingChoicePreRule(EngineContext& c, int L, int N, int J, int F, int V) {
    const RuleWords w(c);
    const int B = w.Prev(F);
    const int A = w.Next(L);
    if (V && (w.ModifierPhrase(L, 1) || w.NextIs(L, '9', '4')) && (w.PrevIs(F, 'E') || w.PrevIs(F, '5', '7')) &&
        (!N || w.Feat(N, 7) != '8')) {
        if (w.IsEnd(A) || w.Cls(A) != '3' || w.Sub(A) == 'F' || w.PrevIs(F, '5', '7')) {
            if (!w.IsHead(B) && w.CodeBegins(B, "57") && w.ModifierPhrase(L, 1)) return V;
            // The rule gives no answer when B is a class 'E' word not of sub-class '7' and the
            // noun's feature 6 is not '0'; the tests below then decide.
            if (w.Cls(B) != 'E' || w.Sub(B) == '7' || !N || w.Feat(N, 6) == '0') return -1;
        }
    }
    if (!N) return (V && ModifierFrameTest(c, F, L, V, 0)) ? V : J;
    if (J) {
        if (w.Possessive(N)) return N;
        if (AdverbialVerbBeforeTest(c, N, V, J, 0, F, L)) return J;
        // ChooseNounOrOtherReading has ruled out a group with neither N nor J, so it gets 0 only
        // from here, and its scan runs only with both readings at hand.
        return 0;
    }
    // J is 0 from here on, so the choice is between the noun and the verb.
    if (!V || w.IsHead(B)) return N;
    if (QuantifierFavoursVerb(c, B, B, N, V)) return V;
    if (w.Feat(V, 5) != '2') {
        if (w.Sub(V) == '6' && w.PrevIs(F, '5', '7') && !w.IsEnd(A))
            return strncasecmp(w.Source(A), "that", 4) == 0 ? V : N;
        return ModifierFrameTest(c, F, L, V, 0) ? V : N;
    }
    if (w.PrevIs(F, '5', '7') && w.NextIs(L, '1') && w.NextIs(A, '9')) return V;
    if (w.Feat(N, 6) != '0' || !w.PrevIs(F, 'E')) return N;
    if (w.IsEnd(A) || w.IsPreposition(A, '4')) return V;
    return N;
}

bool CopulaWord(const RuleWords& w, int r) {
    if (w.IsHead(r) || !(w.Is(r, '8') || w.Is(r, '9'))) return false;
    const char* text = w.Source(r);
    if (strncasecmp(text, "there", 5) == 0) return false;
    static const char* const kForms[] = {"is", "are", "am", "was", "were"};
    for (std::size_t at = 0; text[at];) {
        // The text may hold several words. "you are" first gives "you", which has the length of
        // "are" but other letters, and then "are", which matches. The length test keeps a form
        // from matching the start of a longer word.
        const std::size_t length = std::strcspn(text + at, " ");
        for (const char* form : kForms)
            if (length == std::strlen(form) && strncasecmp(text + at, form, length) == 0) return true;
        at += length;
        while (text[at] == ' ') ++at;
    }
    return false;
}

int ChooseNounOrOtherReading(EngineContext& c, int L, int N, int J, int F, int V) {
    if (!N && !J) return 0;
    const int pre = ReadingChoicePreRule(c, L, N, J, F, V);
    if (pre != 0) return pre;
    RuleWords w(c);
    ReadingScan s = ReadingScan::Of(w, L, N, J, F, V);
    // Every step moves U forwards (a group step past the whole group), so the
    // scan meets the end record within the chain's records.
    for (int steps = 0; steps < kWordRecordCount; ++steps) {
        if (w.IsEnd(s.U)) return ClosingRules(w, s);
        int r;
        if (w.Member(s.U)) {
            // This branch has to move s.U itself when it goes on, as the loop advances it only for
            // a single word.
            r = FollowingGroupBranch(w, s);
            if (r == kGoOn) continue;
        } else {
            r = ByClassOfFollowingWord(w, s);
            if (r == kClosing) return ClosingRules(w, s);
            if (r == kGoOn) {
                const char cls = w.Cls(s.U);
                // A noun of sub-class '6' and the comma of D1 leave prevClass as it is.
                if (!(cls == '1' && w.Sub(s.U) == '6') && cls != '-') s.prevClass = cls;
                s.U = w.Next(s.U);
                continue;
            }
        }
        return r;
    }
    return N;
}

int AdjectiveAfterGroupTest(EngineContext& c, int L, int F, int U, int N) {
    RuleWords w(c);
    // A class '3' word directly after the group is answered inside this block; the tests below
    // serve one that stands after a preposition.
    if (w.Prev(U) == L && w.Cls(U) == '3' && w.Sub(U) != 'F') {
        const int next = w.Next(U);
        if (!w.Member(next)) return 0;
        int first = 0, last = 0, n = 0, v = 0, a = 0, r = 0, d = 0, o = 0;
        if (!SplitReadingsByClass(c, next, &first, &last, &n, &v, &a, &r, &d, &o) || !a || !r) return 0;
        const int after = w.Next(last);
        return !w.IsEnd(after) && w.CodeBegins(after, "94");
    }
    const int p = w.Prev(U);
    if (!(w.Cls(U) == '3' && w.Sub(U) != '7' && w.Sub5Or6(p))) return 0;
    if (w.Prev(p) == L && w.SourceIs(L, "united states")) return 1;
    return w.Feat(N, 7) == '5' && w.PrevIs(F, '3', 'G');
}

int AdjectiveGroupAfterPrepositionRule(EngineContext& c, int, int, int U) {
    RuleWords w(c);
    const int A = w.Next(U);
    if (w.IsEnd(A) || w.Cls(A) != '3' || w.Sub(A) == 'F') return 0;
    if (w.Member(A)) {
        int first = 0, last = 0, n = 0, v = 0, a = 0, r = 0, d = 0, o = 0;
        if (!SplitReadingsByClass(c, A, &first, &last, &n, &v, &a, &r, &d, &o) || !a) return 0;
        // Runs the full choice on the adjective's own group and so recurses through GeneralRules.
        // Each call from there starts at a group further along the chain, which is what ends the
        // recursion.
        if (ChooseNounOrOtherReading(c, last, n, a, first, v) == a) {
            ChainChooseReading(c, a, first, last);
            return 1;
        }
        return 0;
    }
    const int after = w.Next(A);
    return !w.IsEnd(after) && w.Find(after, '1');
}

int PrepositionAfterGroupChoice(EngineContext& c, int F, int L, int U, int N, int J) {
    RuleWords w(c);
    return PrepositionAfterGroupChoiceIn(w, ReadingScan::Of(w, L, N, J, F, 0), U);
}

int PrepositionAfterGroupChoiceIn(RuleWords& w, const ReadingScan& s, int U) {
    const int F = s.F, L = s.L, N = s.N, J = s.J, B = s.B;
    const int P = w.Next(U);
    const bool follows = w.Prev(U) == L;
    (void)F;
    // After a noun or adjective this block decides alone, going by the word before the group;
    // otherwise the word after the preposition is weighed below, first as a single or possessive
    // word and then as a group.
    if (!w.IsHead(B) && (w.Cls(B) == '1' || w.Cls(B) == '3')) {
        if (w.IsEnd(P)) return 0;
        if (w.Cls(P) == '7' || w.Cls(P) == '2') return N;
        if (w.Cls(B) == '3' && w.Cls(P) == '3' && w.Feat(B, 4) == '1' && w.Feat(P, 4) == '1') return N;
        if (w.Cls(B) == '1' && w.CodeBegins(P, "3E")) return N;
        // R need not be B, since an earlier reading of the same group can stand between B and J.
        const int R = w.Prev(J);
        if (follows && !w.IsHead(R) && w.Cls(R) == '3' && w.Sub(R) != 'F') {
            if (w.Feat(R, 4) == '1') return J;
            const int before = w.Prev(R);
            if (!w.IsHead(before) && w.Cls(before) == 'E' && w.Sub(before) != '7') {
                if (w.Feat(N, 6) != '0') return N;
                int adjectives = 0;
                int x = P;
                // Looks for adjectives followed by a noun whose feature 6 is not '0'. Adjective,
                // adjective, noun brings the count to 2 and gives J; a noun directly at P finds
                // the count at 0 and ends in 0.
                for (int steps = 0; steps < kWordRecordCount && !w.IsEnd(x); ++steps) {
                    const int reading = w.Member(x) ? LastReadingOf(w.c, x) : x;
                    if (w.Cls(reading) == '3') {
                        ++adjectives;
                        x = w.Next(reading);
                        continue;
                    }
                    if (adjectives > 0 && w.Cls(reading) == '1' && w.Feat(reading, 6) != '0') return J;
                    break;
                }
            }
            return 0;
        }
        // Sub-classes compare as characters: J of sub-class '5' with a class '3' word of sub-class
        // '5' after U gives J, while J of sub-class '2' gives N.
        if (w.Sub(J) > '2' && w.NextIs(U, '3', w.Sub(J))) return J;
        return N;
    }
    if (w.IsEnd(P)) return 0;
    if (!w.Member(P) || w.Possessive(P)) {
        if (w.Cls(P) == '1' && !w.IsHead(B) && !follows) return w.CodeBegins(w.Prev(U), "16") ? J : 0;
        if (w.Cls(P) == '7' || w.UnknownLetters(P) || w.Cls(P) == 'D') return N;
        if (w.Cls(B) == '2' && w.Cls(P) == '2' && !w.Member(P)) {
            const int next = w.Next(L);
            if (w.Member(next)) {
                const GroupReadings g = ReadGroupForward(w, next);
                // The group after L must fill the gap up to U exactly; its verb is then compared
                // with the one after the preposition, and a difference in feature 4 or 5 gives J.
                if (g.verb && w.Next(g.last) == U &&
                    (w.Feat(P, 4) != w.Feat(g.verb, 4) || w.Feat(P, 5) != w.Feat(g.verb, 5)))
                    return J;
            }
        }
        if (w.Cls(B) == '5' && !w.Sub5Or6(B) && s.N2 && w.Cls(P) == '9' && w.Sub(P) != '4') return J;
        return 0;
    }
    const GroupReadings g = ReadGroupForward(w, P);
    if (g.noun) {
        if (follows && !g.adjective) return N;
        const int A2 = w.Next(g.last);
        // Only a group that can be noun or adjective but not verb is judged by the word after it.
        if (!w.IsEnd(A2) && g.adjective && !g.verb) {
            if (w.Is(A2, '1') && !w.Member(A2)) return J;
            if (w.IsPreposition(A2, '5')) return N;
            if (w.Member(A2) && w.Find(A2, '2')) {
                const int last = LastReadingOf(w.c, A2);
                if (w.Cls(last) == '1' && !w.ModifierPhrase(last, 1)) return J;
            }
            if (w.CodeBegins(A2, "37")) return J;
            if (w.Sub5Or6(A2) && !w.IsEnd(w.Next(A2))) {
                const int x = w.Next(A2);
                if ((w.Cls(x) == '5' && !w.Sub5Or6(x)) || (w.Cls(x) >= '6' && w.Cls(x) <= '9')) return N;
            }
            if (w.Member(A2)) {
                const GroupReadings a2 = ReadGroupForward(w, A2);
                if (a2.verb && a2.adjective) {
                    const int last = LastReadingOf(w.c, A2);
                    if (w.ModifierPhrase(last, 1)) return J;
                    if (w.Feat(a2.verb, 5) == '2' && w.NextIs(last, '5') && w.Sub(w.Next(last)) < '4') return J;
                }
            }
        }
        return 0;
    }
    // Reached only when the group after the preposition has no noun reading; a class 'D' reading
    // there is enough for N.
    if ((follows && w.Sub(J) == '7' && g.adjective && g.adverb) || g.classD) return N;
    return 0;
}

}  // namespace engine
