// The reading choice before another ambiguous word: the scan of
// ChooseNounOrOtherReading meets a ReadingGroup at U, and the readings that
// group offers, with the words after it, decide the first group. Several rules
// settle the following group on the way before they answer.
#include <strings.h>

#include <cstring>

#include "analysis/reading_choice.h"
#include "analysis/reading_scan.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

bool Punctuation(const RuleWords& w, int r) { return IsPunctuationChar(static_cast<unsigned char>(w.Source(r)[0])); }

// A verb group (a group member with a verb reading) whose last reading starts a modifier phrase.
bool VerbGroupBeforeModifier(RuleWords& w, int r) {
    return w.Member(r) && w.Find(r, '2') && w.ModifierPhrase(LastReadingOf(w.c, r), 1);
}

// The following group and the words around it, named as the rules name them.
struct Following {
    // U and FL are the first and last records of the following group and AFTER is the record
    // behind it. FN, FV, FA and FD are its readings, 0 where it has none of that class, so the
    // rules test them as flags before using them. c4 and s4 are the class and sub-class of AFTER.
    int U, FN, FV, FA, FD, FL, AFTER, R2, AC;
    char c4, s4;
};

// Runs the rules for one following group in a fixed order. An answer is a record of the first
// group, N for its noun or J for its other reading, and 0 hands on to the next block of rules.
// Rules that narrow a later group to one reading answer straight afterwards, because the record
// numbers in f and in the locals were read before that change. A new rule that calls
// ChainChooseReading and then goes on would work on those old numbers.
class FollowingRules {
public:
    FollowingRules(RuleWords& words, ReadingScan& scan, const Following& following)
        : w(words), s(scan), f(following), follows(scan.Follows(words)) {}

    int Run();

private:
    // Settles two groups in one step: the following group becomes its verb and the first group is
    // answered as the noun before it. Call it only as the final answer of a rule, and only where
    // FV is not 0 or a missing verb is acceptable to ChainChooseReading.
    int KeepVerbThere() {
        ChainChooseReading(w.c, f.FV, f.U, f.FL);
        return s.N;
    }
    int CommonVerbRules();
    int Rules13();
    int Rules14();
    int Rules2To11();

    RuleWords& w;
    ReadingScan& s;
    // Held by reference, so the Following must outlive the rules object; FollowingGroupBranch
    // keeps it in a local for the length of Run.
    const Following& f;
    // True when the following group stands directly behind the first one (the record before U is
    // s.L), as worked out once at construction. When it is false, some word such as a comma or a
    // coordinator lies between, and many rules do not apply.
    const bool follows;
};

// Answers for a plain verb behind the following group, or for a class 5 word other than a
// coordinator. Run returns the result as it is, so nothing here falls through to the later blocks.
int FollowingRules::CommonVerbRules() {
    const int N = s.N, J = s.J, F = s.F, B = s.B;
    if ((w.Sub(N) == '6' && w.PrevIs(F, '5') && w.Sub(B) < '5') || (f.s4 == '2' && s.prevClass == '2')) return N;
    if (follows && f.s4 != '4' && w.Feat(f.FV, 3) == '1' && w.NextIs(f.FL, '5') && w.PrevIs(F, '6', '8') &&
        w.PrevIs(B, '5'))
        return KeepVerbThere();
    if (PrepositionAfterFollowingGroupTest(w.c, f.FN, f.FV, f.U, f.FL, s.L, F)) return N;
    // The first group is the noun only in two cases: NounVerbPairRule accepts the pair, which also
    // settles the following group as a verb, or the rule fails but a sub-class 'D' reading
    // directly before the following group has a class 2 sub-class '3' word in front. J with
    // sub-class 'G' skips the pair rule altogether.
    if (w.Sub(J) == 'G' || !NounVerbPairRule(w.c, f.FN, f.FV, f.U, f.FL, s.L, F))
        return (follows && w.PrevIs(F, '2', '3') && w.Sub(J) == 'D') ? N : J;
    return KeepVerbThere();
}

// Weighs what stands behind the following group: a phrase, punctuation, a noun-like word or a
// third ambiguous group. Run enters it only when there is a record there and both FN and FV exist.
// A result of 0 means undecided, and Run then tries Rules14 if the groups are adjacent.
int FollowingRules::Rules13() {
    const int N = s.N, J = s.J, F = s.F, B = s.B, AFTER = f.AFTER, FV = f.FV;
    if (w.Sub(J) != 'F' && follows && w.Feat(f.FN, 6) != '0' && (w.PrevIs(F, '6', '7', 0, '3') || w.IsHead(B)) &&
        w.Find(AFTER, '1'))
        return FollowingGroupVerbTest(w.c, f.FN, FV, f.FA, f.U, f.FL) ? N : J;
    if (f.c4 == '9' && s.prevClass == '5') return N;
    if (w.NextIs(AFTER, '6')) return J;
    if (w.CodeBegins(AFTER, "3F") && s.prevClass == '5') return N;
    // Once a modifier phrase begins at AFTER the block always answers. With words between the
    // groups, N needs exactly one of them and it must be of class 5: for L, class 5 word, U the
    // record before p is s.L and N is returned, while two words between give J.
    if (w.ModifierPhrase(AFTER, 0)) {
        if (!follows) {
            const int p = w.Prev(f.U);
            return (w.Cls(p) == '5' && w.Prev(p) == s.L) ? N : J;
        }
        // A 0 from NounBeforeCanBeSubject counts for the verb here, and it comes also from verb
        // forms that function does not handle. With feature 5 of FV at '2', for example, it
        // returns 0 and the verb reading is accepted. It runs last because the cheaper tests may
        // settle the matter first.
        const bool verbReading = w.c.gapMode != 0 ||
                                 (w.PrevIs(F, '3') && w.Feat(FV, 4) == '3' && w.Feat(N, 6) == '0') ||
                                 (w.Feat(N, 6) == '0' && w.Feat(FV, 4) == '3') || !NounBeforeCanBeSubject(w.c, FV, f.U);
        if (!verbReading) return J;
        // The sense is selected before the remaining tests, so this happens even when the next
        // line answers J.
        if (w.Feat(FV, 4) == '4') SelectSenseWithFeature(w.c, '4', FV, 0);
        if (w.NextIs(f.FL, '7', '0') && w.NextIs(AFTER, '9') && w.Sub(w.Next(AFTER)) != '4') return J;
        if (w.Sub(J) == 'F') return w.Feat(FV, 4) != '3' ? N : J;
        return N;
    }
    if (follows && w.Cls(AFTER) == '-' && w.FormLength(AFTER) == 1 && Punctuation(w, AFTER)) return J;
    // So too before an adverb that ends the sentence: "the final design yet?",
    // "the potential report today." are a thing, not a subject and its verb.
    if (follows && w.Is(AFTER, '4') && !w.Member(AFTER)) {
        const int x = w.Next(AFTER);
        if (w.IsEnd(x) || (w.Cls(x) == '-' && w.FormLength(x) == 1 && Punctuation(w, x))) return J;
    }
    // A noun-like word behind the group can be the object of FV. That takes feature 5 '2', or
    // feature 4 '4' together with one of the three further signs; the sense search is the last of
    // these, so it runs only when the features alone do not decide.
    if (w.NounLike(AFTER) &&
        (w.Feat(FV, 5) == '2' ||
         (w.Feat(FV, 4) == '4' &&
          (w.Feat(FV, 7) == '6' || w.Feat(FV, 5) == '4' || FindSenseWithFeature(w.c, '4', FV, 0))))) {
        if (w.Feat(FV, 4) == '4') SelectSenseWithFeature(w.c, '4', FV, 0);
        return N;
    }
    // From here on the third group must have a verb reading, since a real verb further on makes
    // the first two groups more likely one noun phrase. Without adjacency av stays 0 and the block
    // ends undecided.
    const int av = follows ? w.Find(AFTER, '2') : 0;
    if (!av) return 0;
    int al = LastReadingOf(w.c, AFTER);
    if (w.ModifierPhrase(al, 1) || w.NextIs(al, 'E')) return J;
    // Exactly two readings, the first of class 3 and the last a verb with feature 5 '2'. The count
    // matters: with a third reading between them, looking at the two ends would not describe the
    // whole group.
    if (!f.FA && w.ReadingCount(AFTER) == 2 && w.Cls(AFTER) == '3' && w.Cls(al) == '2' && w.Feat(al, 5) == '2')
        return J;
    // Ends with J or 0. It takes in the 'D' sub-class too when at most one record follows the
    // third group, because the look further ahead below needs a word there and one behind it.
    if (w.Sub(J) != 'D' || w.IsEnd(w.Next(w.Next(al)))) {
        if (w.Sub(J) == 'F' && std::strncmp(w.Source(N), "many", 4) == 0 && w.Feat(f.FN, 6) != '0') return J;
        if (w.Feat(av, 2) != '0' || w.Feat(av, 5) == '2' || w.Feat(av, 5) == '4') {
            const int after = w.Next(al);
            if (w.NextIs(al, '5')) {
                if (w.Sub(after) < '4') return J;
            } else if (w.NextIs(al, '4') && w.Sub(after) < '4') {
                return J;
            }
        }
        return 0;
    }
    // One plain adverb may stand between the third group and the deciding word, and it is stepped
    // over only if something follows it. For third group, adverb, auxiliary: g is the adverb, al
    // moves onto it, x is the auxiliary and the answer is J.
    const int g = w.Next(al);
    if (w.Is(g, '4') && !w.Member(g) && !w.IsEnd(w.Next(g))) al = g;
    const int x = w.Next(al);
    if (w.Is(x, '9') || (w.Is(x, '2') && !w.Member(x))) return J;
    return 0;
}

// Reached only with the two groups adjacent. The long part is for one pairing, N with feature 6
// '0' and FV with features 5, 4 and 3 at '1', '3' and '0', and needs a record behind the group.
// Other pairings get a single test on sub-class 'F' and otherwise go on to Rules2To11.
int FollowingRules::Rules14() {
    const int N = s.N, J = s.J, F = s.F, B = s.B, AFTER = f.AFTER, FV = f.FV, AC = f.AC, R2 = f.R2;
    if (!(w.Feat(FV, 5) == '1' && w.Feat(FV, 3) == '0' && w.Feat(FV, 4) == '3' && w.Feat(N, 6) == '0' &&
          !w.IsEnd(AFTER))) {
        if (w.Sub(J) == 'F' && w.Feat(f.FN, 6) != '0') return J;
        return 0;
    }
    // A noun-like word that is not itself class 1 reads as the object of the verb, so N. If it
    // stands in quotation marks it may be a name set beside the noun, and the answer turns to J.
    if (w.Cls(AFTER) != '1' && w.NounLike(AFTER))
        return (w.c.words[AFTER].flags4 & (WF4_SINGLE_QUOTES | WF4_DOUBLE_QUOTES)) ? J : N;
    if (!w.IsEnd(AC)) {
        if (w.Cls(R2) == '4' && w.Is(AC, '2') && !w.Member(AC)) return J;
        if (w.Cls(AC) == 'C' || w.NextIs(AC, '5', '4') || w.NextIs(AC, '9', '4')) return N;
    }
    if (w.Is(AC, '3', 'F') && w.Member(AC) && !w.IsHead(B)) {
        const int before = w.Prev(AC);
        const bool classDBefore = !w.IsEnd(before) && w.Cls(before) == 'D';
        if (w.Cls(B) == '2' && w.Feat(B, 9) != '2') {
            if (classDBefore) return J;
        } else if (w.Cls(B) == '3' && w.PrevIs(B, '2') && w.Feat(w.Prev(B), 9) != '2' && classDBefore) {
            return J;
        }
        return 0;  // on with rule 2
    }
    // This kind of verb leaves Rules14 here whatever happens: N if the adjective group behind it
    // closes the phrase (end, class 5 or class 'D' next), else 0, so the tests below do not see
    // it.
    if (Form13ThreeOrFour(w, FV)) {
        if (w.Cls(AFTER) == '3' && w.Sub(AFTER) != 'F') {
            const int a2 = w.Next(LastReadingOf(w.c, AFTER));
            if (w.IsEnd(a2) || w.Cls(a2) == '5' || w.Cls(a2) == 'D') return N;
        }
        return 0;
    }
    if (w.Cls(AC) == '9' && w.Sub5Or6(w.Prev(AC)) && w.PrevIs(F, '2')) return J;
    const int r = FollowingVerbGroupRule(w.c, f.U, f.FL, f.FN, FV, f.FA, AC, R2, N, J);
    if (r != 0) return r;
    if (!w.PrevIs(F, 'E') || w.Feat(N, 6) != '0') {
        const int second = w.Next(AFTER);
        // Reads the third group record by record. AFTER is its first reading, second is its other
        // one and must be class 3, and the record behind second must be a plain verb. The count of
        // two is what guarantees that the step from second leaves the group.
        if (!f.FA && w.NextIs(f.FL, '4') && w.Member(AFTER) && w.ReadingCount(AFTER) == 2 && w.NextIs(AFTER, '3') &&
            w.NextIs(second, '2') && !w.Member(w.Next(second)))
            return J;
        if (w.Feat(N, 6) == '0' && w.Feat(FV, 4) == '3' && w.Cls(R2) != '1' && w.NounLike(R2) && !w.Sub5Or6(AC))
            return N;
    }
    if (w.PrevIs(F, 'E') && w.Feat(N, 6) == '0' && w.Sub(B) != '7' && w.Feat(f.FN, 6) != '0') return J;
    return 0;
}

// Sends the group to the rules that fit the word behind it. Only a group with both a noun and a
// verb reading passes through CommonVerbRules, Rules13 and Rules14; any other goes directly to
// Rules2To11. If AFTER is the end record, rules13 stays false, because that block reads AFTER as a
// word.
int FollowingRules::Run() {
    const int N = s.N, J = s.J, F = s.F, B = s.B, AFTER = f.AFTER, FV = f.FV, FN = f.FN;
    if (FN && FV) {
        if (follows && w.Sub(J) == 'F' && QuantifierFavoursVerb(w.c, F, s.L, FN, FV)) return KeepVerbThere();
        // Opening a phrase of two words, the word is the adjective of the noun
        // after it ("Outside Borders", "Middle dots"), not a subject before its
        // verb ("The elderly work." keeps its verb).
        if (follows && J && w.Sub(J) != 'F' && w.IsHead(B) &&
            (w.IsEnd(AFTER) || (w.Cls(AFTER) == '-' && w.FormLength(AFTER) == 1 && Punctuation(w, AFTER))))
            return J;
        bool rules13 = false;
        if (!w.IsEnd(AFTER)) {
            const int x = w.Next(AFTER);
            if (f.c4 == '5' && f.s4 != '5' && f.s4 != '6') {
                if (f.s4 == '4' && w.Cls(w.Prev(f.U)) == '5') return N;
                return CommonVerbRules();
            }
            // Here the class 5 word is a coordinator, sub-class '5' or '6'. A plain noun or a
            // pronoun behind it points to J, since the following group is then likely a noun
            // joined to another.
            if (f.c4 == '5') {
                if (w.NextIs(AFTER, '1') && !w.Member(x)) return J;
                if (w.Is(x, '7')) return J;
                if (follows && w.Feat(FV, 5) == '1' && w.Feat(FV, 4) == '4' && w.Feat(FV, 2) == '0' && !w.IsEnd(x) &&
                    (w.Cls(x) == 'E' || IsDigitChar(static_cast<unsigned char>(w.Source(x)[0])) || w.Sub(N) == '6'))
                    return J;
                rules13 = true;
            } else if (f.c4 == '2') {
                // A plain verb is certain, so the common rules may answer for it. A group whose
                // first reading merely happens to be a verb is still open and goes to Rules13.
                if (!w.Member(AFTER)) return CommonVerbRules();
                rules13 = true;
            } else if (f.c4 == '9' && f.s4 == '4') {
                // The verb form wanted depends on the noun: feature 4 must be '3' when feature 6
                // of N is '0', and '4' otherwise. So N with '0' and FV with '4' do not fit
                // together, and the pair moves on to Rules13.
                const char form4 = w.Feat(N, 6) == '0' ? '3' : '4';
                if (s.prevClass == 0 && follows && w.Feat(FV, 5) == '1' && w.Feat(FV, 3) == '0' &&
                    w.Feat(FV, 4) == form4) {
                    if (w.PrevIs(F, '2') || AdverbOrNounBeforeTest(w.c, J, FN, f.FL, F) ||
                        AuxiliaryPairAfterGroupTest(w.c, AFTER, F, s.L, f.U, f.FL, FN, FV))
                        return J;
                    return N;
                }
                rules13 = true;
            } else if (f.c4 == '9' && s.prevClass == 0) {
                if (strcasecmp(w.Source(AFTER), "no") != 0) return J;
                return KeepVerbThere();
            } else {
                rules13 = true;
            }
        }
        if (rules13) {
            const int r = Rules13();
            if (r != 0) return r;
        }
        if (follows) {
            const int r = Rules14();
            if (r != 0) return r;
        }
    }
    return Rules2To11();
}

// The last block, open to any mix of readings and to groups that are not adjacent. It is also the
// one that lets the scan go on: when no rule answers, it records this group in the scan and
// returns 0.
int FollowingRules::Rules2To11() {
    const int N = s.N, J = s.J, F = s.F, B = s.B, AFTER = f.AFTER, FV = f.FV, FN = f.FN, FA = f.FA, FL = f.FL;
    if (FN && FA && follows &&
        (w.NextIs(FL, '5', '4') || (w.NextIs(FL, '2') && !w.Member(AFTER)) || w.NextIs(FL, '3', 'F') ||
         w.NextIs(FL, 'D')))
        return J;
    if (follows && w.NextIs(FL, '4') && w.Sub(J) == 'D' && w.PrevIs(F, '7') && w.Sub(B) != '0') return J;
    // When a class 'D' word follows an adjacent noun group, QuantifierNounVerbRule is not tried,
    // even if the look ahead in this branch finds nothing.
    if (FN && follows && w.NextIs(FL, 'D')) {
        const int x = w.Next(AFTER);
        if (!w.IsEnd(x) && ((w.Cls(x) == '9' && w.Sub(x) != '4') || (w.Is(x, '2') && !w.Member(x)) ||
                            VerbGroupBeforeModifier(w, x)))
            return J;
    } else if (QuantifierNounVerbRule(w.c, F, s.L, FN, FV, FA, f.U, FL, N)) {
        return J;
    }
    if (FN && FA) {
        const int p = w.Prev(f.U);
        if (w.Sub5Or6(p) && w.Prev(p) == s.L && w.Find(AFTER, '2') && w.ModifierPhrase(LastReadingOf(w.c, AFTER), 1))
            return N;
    }
    // The rules before this line read the class the scan brought with it, so the update must stay
    // below them. From here on, and for the next group met if this one is passed, prevClass
    // describes this group's last reading.
    s.prevClass = w.Cls(FL);
    if (FV && !FN && !FA && s.prevClass == '2') return N;
    const int closing = FollowingGroupClosingRule(w.c, s.L, F, FN, FV, FA, f.U, FL, N, J);
    if (closing != 0) return closing;
    if (FA && follows && w.Sub(FA) == 'F') {
        if (!w.IsHead(B) && w.Possessive(B) && w.Feat(FA, 4) == '1' && w.NounLike(B)) return J;
        return N;
    }
    const int p = w.Prev(f.U);
    // The two conditions of this chain also shut out the rules of the final branch. A group with
    // adjective and verb readings behind a coordinator gets just the one test below and is
    // otherwise passed over.
    if (FA && FV && !w.IsHead(p) && w.Sub5Or6(p)) {
        if (w.Prev(p) == s.L && (w.PrevIs(F, '6') || w.PrevIs(F, '1', '6')) && w.Find(AFTER, '1')) return J;
    } else if (follows && w.PrevIs(F, '6') && FV && FA && !FN && w.Sub(FA) == 'E') {
        if (w.PrevIs(B, '2', '6') || w.NextIs(FL, '8') ||
            (!w.IsEnd(AFTER) && (w.Cls(AFTER) == '7' || (!w.Member(AFTER) && w.NounLike(AFTER)))) ||
            (w.Feat(FV, 5) == '2' && w.NextIs(FL, '9', '4')))
            return N;
    } else {
        if (AdjectiveNounFollowerTest(w.c, FN, FA, FV, f.U, FL, s.L, F)) {
            // The test has found an adjective and noun pair, which normally makes the first group
            // an adjective too. Two settings make it the noun instead: a preposition before a noun
            // of sub-class '6', and a comma between the groups with a class 3 word in front.
            if (!w.IsHead(B) && ((w.IsPreposition(B, '5') && w.Sub(N) == '6') || (w.Cls(B) == '3' && w.IsComma(p))))
                return N;
            return J;
        }
        if (w.Sub(N) == '6' && w.PrevIs(F, '5') && w.Sub(B) < '5' && w.IsEnd(AFTER)) return N;
        if (FV && FA && w.Feat(FV, 5) == '2' && w.IsComma(p) && w.Prev(p) == s.L && !w.IsEnd(AFTER) &&
            w.Feat(AFTER, 7) == '3')
            return N;
        // A success may already have narrowed the group at AFTER to its adverb inside the rule, so
        // it has to be followed by an answer and not by another rule.
        if (!w.Possessive(FN) && FollowingVerbReadingRule(w.c, s.L, F, FN, FV, FA, f.U, FL, N)) return KeepVerbThere();
        if (w.IsPreposition(f.U, '5') && follows) return N;
        if (follows && FA && FN && !FV &&
            (w.NextIs(FL, '4') || w.NextIs(FL, '6') || w.NextIs(FL, 'E') || w.NextIs(FL, '8')))
            return J;
        if (follows && w.PrevIs(F, '-') && w.NextIs(FL, '-') && Punctuation(w, B) && Punctuation(w, AFTER) &&
            CanPrecedeNoun(w.c, B, 1))
            return J;
        // Leaves the choice open only when a noun may still come: a plain noun, a plain adjective
        // of a sub-class other than 'F', or a group whose last reading is class 1. Anything else
        // behind the group gives N.
        if (follows && FA && f.FD && !FN) {
            if (w.IsEnd(AFTER) || (!w.Member(AFTER) && w.Cls(AFTER) != '1' && w.Cls(AFTER) != '3') ||
                (!w.Member(AFTER) && w.Is(AFTER, '3', 'F')) ||
                (w.Member(AFTER) && w.Cls(LastReadingOf(w.c, AFTER)) != '1'))
                return N;
        }
    }
    // No rule decided. The group is stored as the one passed (N2 is 0 if it has no noun) and U
    // moves to the record behind it, so that the scan resumes there instead of meeting the same
    // group again.
    s.groupPassed = true;
    s.N2 = FN;
    s.F2 = f.U;
    s.L2 = FL;
    s.U = AFTER;
    return 0;
}

}  // namespace

// Expects s.U on the first reading of a group. It collects the readings and their surroundings,
// runs the rules, and returns the chosen record, or 0 with s moved past the group.
int FollowingGroupBranch(RuleWords& w, ReadingScan& s) {
    ++s.i;
    const GroupReadings g = ReadGroupForward(w, s.U);
    Following f{};
    f.U = s.U;
    f.FN = g.noun;
    f.FV = g.verb;
    f.FA = g.adjective;
    f.FD = g.adverb;
    f.FL = g.last;
    f.AFTER = w.Next(g.last);
    f.R2 = LastReadingOf(w.c, g.last);
    f.AC = w.Next(f.R2);
    // At the end record both become '\0', which equals none of the class characters, so tests on
    // c4 and s4 simply fail there.
    f.c4 = w.IsEnd(f.AFTER) ? '\0' : w.Cls(f.AFTER);
    f.s4 = w.IsEnd(f.AFTER) ? '\0' : w.Sub(f.AFTER);
    FollowingRules rules(w, s, f);
    return rules.Run();
}

// Handles two kinds of group. One with a noun and an adjective but no verb is judged by the word
// behind a coordinator; an adjacent one with a verb of feature 5 '2' and an adjective is judged by
// what directly follows. A 0 leaves the choice to the caller's next rules.
int FollowingGroupClosingRule(EngineContext& c, int L, int F, int FN, int FV, int FA, int U, int FL, int N, int J) {
    RuleWords w(c);
    const int B = w.Prev(F);
    const int AFTER = w.Next(FL);
    const bool follows = w.Prev(U) == L;
    if (!FN || !FA || FV) {
        if (!(follows && FV && FA && w.Feat(FV, 5) == '2' && !w.IsEnd(AFTER))) return 0;
        if (w.Is(AFTER, '3') && !w.Member(AFTER)) {
            if (w.Sub(J) == 'F') return (w.PrevIs(F, '5') && w.Sub(B) < '5') ? J : N;
            return N;
        }
        if (w.Cls(AFTER) == '1') return 0;
        return (w.NounLike(AFTER) && w.PrevIs(F, '3') && w.Sub(B) != 'F') ? N : 0;
    }
    if (!w.NextIs(FL, '5', '6') && !w.NextIs(FL, '5', '5')) return 0;
    if (!follows) return 0;
    if (w.NextIs(AFTER, '6') || w.NextIs(AFTER, '3', 'F') || w.NextIs(AFTER, '5') || w.NextIs(AFTER, '7', '1') ||
        w.NextIs(AFTER, '7', '2'))
        return J;
    // Behind the coordinator a plain noun, or an adverb further down, also settles the following
    // group as its noun. The other J answers here leave that group open for a later choice.
    if (w.NextIs(AFTER, '1') && !w.Member(w.Next(AFTER))) {
        ChainChooseReading(c, FN, U, FL);
        return J;
    }
    if (w.NextIs(AFTER, '3')) return J;
    if (!w.NextIs(AFTER, '4')) return 0;
    ChainChooseReading(c, FN, U, FL);
    return J;
}

// Tells whether the following group, with noun and adjective but no verb reading, belongs to a
// noun phrase that runs on. Adjacent groups are judged by what comes behind; otherwise just one
// comma may separate them and a class 3 word, not 'F', must stand before the first group.
int AdjectiveNounFollowerTest(EngineContext& c, int FN, int FA, int FV, int U, int FL, int L, int F) {
    RuleWords w(c);
    const int AFTER = w.Next(FL);
    const int B = w.Prev(F);
    if (w.Prev(U) == L) {
        if (!FN) return 0;
        if (!(FA && !FV)) return 0;
        if (w.IsEnd(AFTER)) return 0;
        if (w.Member(AFTER)) {
            const GroupReadings g = ReadGroupForward(w, AFTER);
            const int next = w.Next(g.last);
            // A third group with a verb reading counts only if it also has an adjective reading,
            // has no noun, and is closed by the end or a modifier phrase.
            if (g.verb)
                return g.adjective && !g.noun && (w.IsEnd(next) || w.ModifierPhrase(next, 0));
            if (g.adverb) return 0;
            if (w.IsEnd(next) || !w.Member(next)) return 1;
            const char cls = w.Cls(next);
            return (cls >= '7' && cls <= '9') || (cls >= 'A' && cls <= 'E');
        }
        return w.Cls(AFTER) == '1';
    }
    const int p = w.Prev(U);
    return FN && FA && !FV && w.IsComma(p) && w.Prev(p) == L && w.Is(B, '3') && w.Sub(B) != 'F';
}

// A 1 makes CommonVerbRules answer N. The three tests are tried in order, and the first two return
// as soon as their condition holds, so the last one sees only what they do not cover.
int PrepositionAfterFollowingGroupTest(EngineContext& c, int, int FV, int U, int FL, int L, int F) {
    RuleWords w(c);
    const int AFTER = w.Next(FL);
    const int B = w.Prev(F);
    if (!w.IsEnd(AFTER) && !w.Member(AFTER) && w.IsPreposition(AFTER, '4') && w.Is(B, '1') && w.Sub(B) != '6' &&
        !w.Possessive(B)) {
        const int afterAfter = w.Next(AFTER);
        if (w.IsEnd(afterAfter)) return 1;
        // Steps over the one word behind the preposition, as a whole group if it is ambiguous.
        // With a group of two readings, x is the record after the second. A verb or auxiliary at x
        // serves as the clause's verb, so the following group need not be it.
        const int x = w.Next(w.Member(afterAfter) ? LastReadingOf(c, afterAfter) : afterAfter);
        if (!w.IsEnd(x) && (w.Cls(x) == '9' || (w.Is(x, '2') && !w.Member(x)) || VerbGroupBeforeModifier(w, x)))
            return 0;
        return 1;
    }
    if (w.Sub(AFTER) != '4' && w.Feat(FV, 5) == '1' && w.Feat(FV, 4) == '3' && w.Feat(FV, 3) == '0')
        return w.CodeBegins(B, "67") && w.Feat(B, 0) == '3';
    return w.Prev(U) == L && w.Feat(FV, 2) != '0' && !w.ModifierPhrase(FL, 1) && w.Is(B, '3');
}

// Here f and last bound the group holding n and v, while F and L bound the group before it. A 1
// needs the two adjacent, the end or a class 5 word up to sub-class '3' behind them, and a class 6
// or 7 word with a class 2 word before it in front.
int NounVerbPairRule(EngineContext& c, int n, int v, int f, int last, int L, int F) {
    RuleWords w(c);
    if (!v || w.Sub(n) != '6' || w.Prev(f) != L) return 0;
    const int after = w.Next(last);
    if (!w.IsEnd(after) && !(w.Cls(after) == '5' && w.Sub(after) <= '3')) return 0;
    const int B = w.Prev(F);
    if (w.IsHead(B)) return 0;
    if (!(w.Cls(B) == '6' || (w.Cls(B) == '7' && w.Sub(B) != '0'))) return 0;
    return w.PrevIs(B, '2', 0, 5, '2');
}

// Judges the pair by the third group: 1 lets the caller take the first group as the noun, 0 as its
// other reading. With no third group there is nothing against the verb, so the answer is 1.
int FollowingGroupVerbTest(EngineContext& c, int FN, int, int, int U, int FL) {
    RuleWords w(c);
    const int AFTER = w.Next(FL);
    (void)U;
    if (w.IsEnd(AFTER) || !w.Member(AFTER)) return 1;
    const GroupReadings g3 = ReadGroupForward(w, AFTER);
    const int L3 = g3.last, N3 = g3.noun, V3 = g3.verb, A3 = g3.adjective;
    if (V3) {
        if (w.ModifierPhrase(L3, 1)) return 0;
        // A third verb with feature 5 '2' or '4' is decided entirely in this block. What could be
        // its object, or a coordinator with a second such verb, gives 0, because the third group
        // is then the verb.
        if (w.Feat(V3, 5) == '2' || w.Feat(V3, 5) == '4') {
            const int next = w.Next(L3);
            if (w.IsEnd(next)) return 1;
            const char cls = w.Cls(next);
            if (cls == '1' || cls == '3' || (cls >= 'A' && cls <= 'C')) return 0;
            return PrepositionVerbAheadTest(c, N3, V3, A3, g3.first, L3) ? 0 : 1;
        }
    }
    const int wd = w.Next(L3);
    if (w.IsEnd(wd)) return 1;
    if (w.Cls(wd) != '1' && w.NounLike(wd)) return 0;
    if (!A3) {
        if (!V3) return 1;
        if (w.Feat(V3, 5) == '1' && w.Feat(V3, 4) == '4' && w.Feat(V3, 2) == '0') {
            if (w.Cls(wd) == '1' && w.Sub(wd) != '6') return 0;
            if (w.Cls(wd) == '3' && w.ReadingCount(wd) == 2 && w.NextIs(w.Next(wd), '1', '1')) return 0;
            if (w.Member(wd)) {
                const GroupReadings gw = ReadGroupForward(w, wd);
                // A noun or verb group ahead of a class 5 word needs one more look. If that word
                // is no coordinator, feature 6 of FN decides; if it is one, the word joined on
                // decides, and noun-like material there gives 0.
                if (!(gw.noun && gw.verb && !gw.adjective && w.NextIs(gw.last, '5'))) return 1;
                const int p = w.Next(gw.last);
                if (!w.Sub5Or6(p)) return w.Feat(FN, 6) != '0' ? 0 : 1;
                const int q = w.Next(p);
                if (w.IsEnd(q)) return 1;
                if (!w.Member(q)) {
                    const char cls = w.Cls(q);
                    if (cls == '3' || cls == '6' || (cls == '7' && w.Sub(q) != '0') || (cls == '1' && w.Sub(q) != '6'))
                        return 0;
                    return 1;
                }
                const GroupReadings gq = ReadGroupForward(w, q);
                return (!gq.verb && (gq.noun || gq.adjective)) ? 0 : 1;
            }
            if (w.IsPreposition(wd, '4')) return 0;
            if (w.Cls(wd) == '4') {
                const int after = w.Next(wd);
                if (w.IsEnd(after) || w.Cls(after) == '5') return 0;
            }
            return 1;
        }
    }
    return (V3 && w.Feat(V3, 2) != '0') ? 0 : 1;
}

// With an adverb in front the only question is whether a class 2 word precedes it; the possessive
// noun test is not tried then.
int AdverbOrNounBeforeTest(EngineContext& c, int J, int FN, int FL, int F) {
    RuleWords w(c);
    const int B = w.Prev(F);
    if (w.IsHead(B)) return 0;
    if (w.Cls(B) == '4') return w.PrevIs(B, '2');
    return w.Sub(J) == 'D' && w.Cls(B) == '1' && w.Possessive(B) && FN && !w.ModifierPhrase(FL, 1);
}

namespace {

// b2 of FollowingVerbReadingRule: B, or the word before an article before it.
int WordBeforeArticle(const RuleWords& w, int B) {
    if (w.CodeBegins(B, "68") || (w.CodeBegins(B, "67") && w.Feat(B, 0) == '3')) return w.Prev(B);
    return B;
}

// Finds the first half of a joined subject: b2 must be the coordinator and a noun-like word must
// precede it. A class 'C' word counts only if the caller asks for it.
bool NounLikeBeforeCoordinator(const RuleWords& w, int b2, bool classCCounts) {
    if (w.IsHead(b2) || !w.Sub5Or6(b2)) return false;
    const int before = w.Prev(b2);
    if (w.IsHead(before)) return false;
    return w.NounLike(before) || (classCCounts && w.Cls(before) == 'C');
}

}  // namespace

// Decides whether the following group is the verb of the first; on 1 the caller keeps FV and
// answers N. Two of its paths also narrow the group at AFTER to its adverb, and both return 1 at
// once.
int FollowingVerbReadingRule(EngineContext& c, int L, int F, int FN, int FV, int FA, int U, int FL, int N) {
    RuleWords w(c);
    const int B = w.Prev(F);
    const int AFTER = w.Next(FL);
    const bool follows = w.Prev(U) == L;
    if (follows && FV && FN) {
        if (w.Feat(FV, 5) == '1' && w.Feat(FV, 4) == '4' && w.Feat(FV, 3) == '0' && !w.IsEnd(AFTER)) {
            const char cls = w.Cls(AFTER);
            if ((cls >= 'A' && cls <= 'C') || w.UnknownLetters(AFTER)) {
                // For noun, coordinator, article, N, FV, name: B is the article, WordBeforeArticle
                // steps to the coordinator, the noun before it is found, and the result is 1. Two
                // joined nouns can go with a verb of feature 4 '4' although N alone might not.
                if (NounLikeBeforeCoordinator(w, WordBeforeArticle(w, B), false)) return 1;
            } else if (w.Member(AFTER) && !w.SourceIs(N, "united states") && w.Find(AFTER, '1') &&
                       !w.ModifierPhrase(LastReadingOf(c, AFTER), 1)) {
                if (NounLikeBeforeCoordinator(w, WordBeforeArticle(w, B), true)) return 1;
            }
        }
        if (w.Feat(N, 6) == '0' && w.Feat(FV, 5) == '1' && w.Feat(FV, 4) == '3' && w.Feat(FV, 3) == '0' &&
            w.Is(AFTER, '1') && !w.Member(AFTER)) {
            // Walks back over the adjectives before N to find where the phrase begins. The head
            // record gives 1; a class 'E' word of a sub-class other than '7' gives 0. The step
            // count bounds the walk even if the chain does not reach its head.
            int x = B;
            for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x) && w.Cls(x) == '3' && w.Sub(x) < 'X' &&
                                w.Sub(x) != 'F';
                 ++steps)
                x = w.Prev(x);
            if (w.IsHead(x)) return 1;
            if (w.Cls(x) == 'E' && w.Sub(x) != '7') return 0;
            if (x == B && w.Cls(B) == '2' && w.NextIs(FL, '1', '1') && w.Feat(AFTER, 7) == '1') return 0;
            return 1;
        }
        if (w.Feat(FV, 5) == '2') {
            const int beforeB = w.Prev(B);
            if (w.PrevIs(F, '6', '8') &&
                (w.IsHead(beforeB) || !(w.Cls(beforeB) == '5' && w.Sub(beforeB) <= '3') ||
                 w.SenseOfFeature3Two(beforeB)) &&
                w.Is(AFTER, '3'))
                return 1;
            if (w.Member(AFTER) && w.Find(AFTER, '4')) {
                const GroupReadings g = ReadGroupForward(w, AFTER);
                ChainChooseReading(c, g.adverb, g.first, g.last);
                return 1;
            }
        }
    }
    const int p = w.Prev(U);
    if (FA && FN && w.IsComma(p) && w.Prev(p) == L && w.Is(AFTER, '1') && !w.Member(AFTER)) {
        // With one comma between the groups, this steps back over pronouns with a sub-class other
        // than '0', adjectives and class 6 words. Only a preposition at the stop answers;
        // otherwise the later tests still run.
        int x = B;
        for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x); ++steps, x = w.Prev(x)) {
            const char cls = w.Cls(x);
            if ((cls == '7' && w.Sub(x) != '0') || cls == '3' || cls == '6') continue;
            break;
        }
        if (w.IsPreposition(x, '5') && !w.IsHead(x)) return 1;
    }
    if (follows && w.Feat(FV, 5) == '2' && !w.IsEnd(AFTER) &&
        ((w.Cls(AFTER) == '3' && w.Feat(AFTER, 4) == '1') || w.Cls(AFTER) == 'D' || w.CodeBegins(AFTER, "94")))
        return 1;
    if (follows && FV && FA && !FN && w.ModifierPhrase(FL, 1)) return 1;
    if (!(follows && FV && w.Feat(FV, 2) != '0' && w.PrevIs(F, '3'))) return 0;
    if (w.IsEnd(AFTER)) return 0;
    if (w.Member(AFTER) && w.Find(AFTER, '4')) {
        const GroupReadings g = ReadGroupForward(w, AFTER);
        ChainChooseReading(c, g.adverb, g.first, g.last);
        return 1;
    }
    return w.Is(AFTER, '4') ? 1 : 0;
}

// Each answer needs R2 to be the record right behind FL; without that the result is 0. On some
// paths a further group, or the following one, is settled as a verb before J or N is returned.
int FollowingVerbGroupRule(EngineContext& c, int U, int FL, int FN, int FV, int, int AC, int R2, int N, int J) {
    RuleWords w(c);
    if (w.Prev(R2) == FL) {
        if (w.Cls(R2) == '4' && w.ReadingCount(R2) < 2) {
            if (w.Is(AC, '2') && !w.Member(AC)) return J;
            if (!w.Member(AC)) return 0;
            const GroupReadings g4 = ReadGroupForward(w, AC);
            // The group at AC becomes its verb, and with that verb found the first group can be J.
            const auto keepVerb = [&] {
                ChainChooseReading(c, g4.verb, g4.first, g4.last);
                return J;
            };
            if (g4.verb && g4.adjective && w.ModifierPhrase(g4.last, 1)) return keepVerb();
            if (g4.verb && w.Feat(g4.verb, 5) == '2' && w.NextIs(g4.last, 'E')) return keepVerb();
            if (!g4.verb || w.Feat(FN, 6) == '0') return 0;
            if (!(w.Feat(g4.verb, 4) == '4' && w.Feat(g4.verb, 2) == '0' && w.Feat(g4.verb, 5) == '1')) return 0;
            if (!w.NextIs(g4.last, '9', '4')) return 0;
            return keepVerb();
        }
        if (w.Cls(R2) == '2') return (FV && w.Feat(FV, 5) == '1' && w.Feat(R2, 5) == '2') ? J : 0;
        if (w.Sub5Or6(R2) && w.Cls(AC) == '6') return J;
    }
    if (!(w.Prev(R2) == FL && w.Prev(U) == N && w.Feat(N, 6) == '0' && w.Feat(FV, 4) == '3')) return 0;
    if (w.Member(R2)) {
        int first = 0, last = 0, n = 0, v = 0, a = 0, r = 0, d = 0, o = 0;
        if (!SplitReadingsByClass(c, R2, &first, &last, &n, &v, &a, &r, &d, &o) || !v) return 0;
        return PrepositionVerbAheadTest(c, n, v, a, first, last) ? J : 0;
    }
    if (w.Cls(R2) != '1') return 0;
    // N is the last record of the first group here, so stepping back from J moves out of the group
    // without meeting N. Adjectives and class 6 words are passed over; the first preposition found
    // decides, and any other word ends the search with 0.
    for (int x = w.Prev(J), steps = 0; steps < kWordRecordCount && !w.IsHead(x);
         ++steps, x = w.Prev(x)) {
        if (w.IsPreposition(x, '4')) {
            if (w.SenseOfFeature3Two(x)) {
                ChainChooseReading(c, FV, U, FL);
                return N;
            }
            break;
        }
        if (w.Cls(x) == '3' || w.Cls(x) == '6') continue;
        break;
    }
    return 0;
}

// Called where an auxiliary of code "94" follows the group. A 1, which makes the caller answer J,
// comes from an earlier auxiliary found before the phrase or from a second "94" directly behind
// the first.
int AuxiliaryPairAfterGroupTest(EngineContext& c, int AFTER, int F, int L, int U, int FL, int, int FV) {
    RuleWords w(c);
    if (!(w.Prev(U) == L && w.Prev(AFTER) == FL && w.CodeBegins(AFTER, "94") && w.Feat(FV, 5) == '1' &&
          w.Feat(FV, 4) == '3'))
        return 0;
    const int B = w.Prev(F);
    if (w.CodeBegins(B, "54") && w.Is(w.Prev(B), '1') && !w.IsHead(w.Prev(B))) {
        // Starts before the noun that the "54" word attaches to and goes back over further nouns
        // and adjectives. For auxiliary, adjective, noun, "54" word, first group, it stops at the
        // auxiliary and returns 1 unless its sub-class is '4'.
        int x = w.Prev(w.Prev(B));
        for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x) &&
                            (w.Cls(x) == '1' || (w.Cls(x) == '3' && w.Sub(x) != 'F'));
             ++steps)
            x = w.Prev(x);
        if (w.Is(x, '9') && w.Sub(x) != '4') return 1;
    }
    if (w.CodeBegins(L, "67") && w.Feat(L, 0) == '3') return 0;
    const int x2 = w.Next(AFTER);
    const int x3 = w.Next(x2);
    if (w.IsEnd(x2) || !w.CodeBegins(x2, "94") || w.IsEnd(x3)) return 0;
    if (w.Member(x3)) {
        const GroupReadings g = ReadGroupForward(w, x3);
        return w.Cls(x3) == '3' && !g.verb;
    }
    return w.NounLike(x3) || w.Cls(x3) == '3' || w.Cls(x3) == '6';
}

// A 1 makes the caller answer J. It needs adjacent groups and a word behind them, then splits on
// whether an adverb follows a group with a noun reading.
int QuantifierNounVerbRule(EngineContext& c, int F, int L, int FN, int FV, int FA, int U, int FL, int N) {
    RuleWords w(c);
    const int AFTER = w.Next(FL);
    const int B = w.Prev(F);
    if (w.Prev(U) != L || w.IsEnd(AFTER)) return 0;
    if (!FN || w.Cls(AFTER) != '4') {
        if (w.CodeBegins(AFTER, "3E") && w.Member(AFTER)) {
            const GroupReadings g = ReadGroupForward(w, AFTER);
            if (g.verb && w.Feat(g.verb, 5) == '2' && w.NextIs(g.last, '8')) return 1;
        }
        // Without all three readings the noun group is settled here: noun and adjective give 1, a
        // noun with no adjective gives 0. What goes past this line either lacks the noun or has
        // all three.
        if (FN && (!FA || !FV)) return FA ? 1 : 0;
        if (!(FA && FV && w.Feat(FV, 5) == '2' && w.Cls(AFTER) == '1' && w.Feat(AFTER, 6) == '0')) return 0;
        const int b2 = w.Cls(B) == '6' ? w.Prev(B) : B;
        if (w.IsHead(b2)) return 1;
        if ((w.Cls(b2) == '5' && w.Sub(b2) <= '3' &&
             w.SenseOfFeature3Two(b2)) ||
            w.Cls(b2) == 'D')
            return 0;
        return 1;
    }
    // For the adverb case the deciding word is the one behind it. A verb there gives 1, since the
    // clause then has its verb and the two groups form a noun phrase; the end or punctuation
    // instead lets the features of FV and N decide.
    const int x = w.Next(AFTER);
    if (!w.Member(AFTER) && !w.IsEnd(x)) {
        if ((w.Is(x, '2') && !w.Member(x)) || VerbGroupBeforeModifier(w, x)) return 1;
        if (w.Member(x) && w.Cls(x) == '3') {
            const GroupReadings g = ReadGroupForward(w, x);
            if (g.verb && (w.ModifierPhrase(g.last, 1) || (w.Feat(g.verb, 5) == '2' && w.NextIs(g.last, '9', '4'))))
                return 1;
        }
        if (Punctuation(w, x) && w.Feat(N, 6) == '0') {
            if (!FV) return 0;
            if (w.Feat(FV, 4) == '4' && w.Feat(FV, 5) == '1') return 1;
        }
    } else if (w.IsEnd(x)) {
        if (!FV) return 0;
        if (w.Feat(FV, 4) == '4' && w.Feat(FV, 5) == '1' && w.Feat(FV, 2) == '0' && w.Feat(N, 6) == '0') return 1;
    }
    if (!FV || w.Feat(FV, 4) != '3' || w.Feat(FV, 5) != '1' || w.Feat(N, 6) != '0' || !w.PrevIs(F, '3', 'F'))
        return 0;
    return w.SourceIs(B, "many") || w.SourceIs(B, "so many") || w.SourceIs(B, "some") || w.SourceIs(B, "few");
}

// Looks back from the word before U for signs that it is not the subject of FV. Only verbs with
// feature 2 '0' and feature 5 '1' are examined and others return 0, so a 0 does not always mean
// that a better subject was found.
int NounBeforeCanBeSubject(EngineContext& c, int FV, int U) {
    RuleWords w(c);
    const int P = w.Prev(U);
    if (w.IsHead(P)) return 0;
    if (!(w.Feat(FV, 2) == '0' && w.Feat(FV, 5) == '1')) return 0;
    const char pc = w.Cls(P);
    const bool subject = (pc == '1' && w.Feat(P, 6) == '0') ||
                         (pc == 'A' && !(w.Flags2(P) & WF2_FAMILY_NAME)) || pc == 'B' || pc == 'C' ||
                         w.UnknownLetters(P);
    if (!subject) return 0;
    // The grammar record may be null or empty, so both are checked before its second character is
    // read.
    if (w.CodeBegins(P, "16") && w.c.words[P].grammarRecord && w.c.words[P].grammarRecord[0] &&
        w.c.words[P].grammarRecord[1] == '3')
        return 0;
    // What the backward walk has passed so far. The flags change how later words are judged, so
    // the order of the tests inside the loop matters.
    bool lowPreposition = false, coordinator = false, clauseVerb = false;
    int x = w.Prev(P);
    for (int steps = 0; steps < kWordRecordCount; ++steps) {
        if (w.IsHead(x)) return 1;
        const char cls = w.Cls(x);
        if (cls == '3' || cls == '6') {
            x = w.Prev(x);
            continue;
        }
        if (w.IsPreposition(x, '5')) {
            lowPreposition = true;
            x = w.Prev(x);
            continue;
        }
        if (!lowPreposition) {
            if (cls == '2' && w.Feat(x, 13) == '5' && !clauseVerb) return 0;
            if (w.Sub5Or6(x)) {
                coordinator = true;
                x = w.Prev(x);
                continue;
            }
        }
        // For noun, preposition, article, P: the walk passes the article, sets lowPreposition, and
        // meets a noun. If its feature 6 is not '0', that noun rather than P may govern the verb,
        // and the result is 0.
        if (cls == '1' && w.Feat(x, 6) != '0' && (lowPreposition || clauseVerb)) return 0;
        if (w.NounLike(x) && coordinator) return 0;
        if (cls == '7' && w.Sub(x) != '0') {
            x = w.Prev(x);
            continue;
        }
        // Steps over one verb together with the class 'D' word before it, to look at the noun they
        // are attached to. clauseVerb lets this happen once, and not after a preposition or
        // coordinator.
        if (cls == '2' && !lowPreposition && !coordinator && !clauseVerb && w.PrevIs(x, 'D')) {
            clauseVerb = true;
            x = w.Prev(w.Prev(x));
            continue;
        }
        break;
    }
    // The "that" test applies only if a single record lies between x and U, so a longer phrase is
    // accepted here.
    if (w.Next(w.Next(x)) != U) return 1;
    if (w.Cls(x) == 'D' && w.SourceIs(x, "that")) {
        const int before = w.Prev(x);
        if (!w.IsHead(before)) {
            const auto* grammar = w.c.words[before].grammarRecord;
            if (w.CodeBegins(before, "26") ||
                (w.CodeBegins(before, "16") && grammar && grammar[0] == '2' && grammar[1] == '6'))
                return 0;
        }
    }
    return 1;
}

// Checks for two verbs joined by a coordinator, each with feature 5 '2' or '4'; the two values
// need not be equal. If the second is still a group it is settled as its verb, so this is more
// than a test: callers must treat a 1 as final.
int PrepositionVerbAheadTest(EngineContext& c, int, int v, int, int, int l) {
    RuleWords w(c);
    if (!(w.Feat(v, 5) == '2' || w.Feat(v, 5) == '4')) return 0;
    const int p = w.Next(l);
    if (w.IsEnd(p) || !w.Sub5Or6(p)) return 0;
    const int q = w.Next(p);
    if (w.IsEnd(q)) return 0;
    if (w.Member(q)) {
        const GroupReadings g = ReadGroupForward(w, q);
        if (g.verb && (w.Feat(g.verb, 5) == '2' || w.Feat(g.verb, 5) == '4')) {
            ChainChooseReading(c, g.verb, g.first, g.last);
            return 1;
        }
        return 0;
    }
    return w.Cls(q) == '2' && (w.Feat(q, 5) == '2' || w.Feat(q, 5) == '4');
}

}  // namespace engine
