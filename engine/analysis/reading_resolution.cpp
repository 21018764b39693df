// Corrections of the clause candidate, in their fixed order; the first that
// keeps a reading ends them.
#include "analysis/reading_resolution.h"

#include <strings.h>

#include <climits>
#include <cstring>

#include "analysis/adverb_choice.h"
#include "analysis/rule_words.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

// A bad index or a record without text counts as not holding the character, so callers need not
// test the record first.
bool TextHas(const EngineContext& c, int r, char ch) {
    return IsRecordIndex(r) && c.words[r].currentText && std::strchr(c.words[r].currentText, ch) != nullptr;
}

// INT_MIN is no record index and, unlike 0, cannot be confused with a reading the group does not
// have.
constexpr int kOn = INT_MIN;  // no correction kept a reading yet

// The demonstrative B determines the noun of the group after it rather than
// standing as the subject of its verb V: a base form cannot follow "this"
// ("this plant") nor an "-s" form "these" ("these plants"). "that" and "those"
// after a noun may open a relative clause ("the boys that work") and are left
// to the verb.
bool DemonstrativeBeforeItsNoun(const RuleWords& w, int B, int V) {
    const char* s = w.Source(B);
    const bool plural = strcasecmp(s, "these") == 0 || strcasecmp(s, "those") == 0;
    const bool mayRelate = strcasecmp(s, "that") == 0 || strcasecmp(s, "those") == 0;
    if (!plural && !mayRelate && strcasecmp(s, "this") != 0) return false;
    if (mayRelate && !w.IsHead(w.Prev(B)) && w.NounLike(w.Prev(B))) return false;
    if (w.Feat(V, 5) != '1') return false;
    // "this" needs feature 4 to be '4' and "these" needs '3', both with feature 5 '1'. For "this
    // plant" with '4' and '1' the answer is true, and Step7 does not return V from its first test.
    return w.Feat(V, 4) == (plural ? '3' : '4');
}

// Holds the readings of one group and runs the steps on them. A step returns the reading to keep,
// or kOn to pass the group on, and may first alter K so that later steps judge the new candidate.
// B and A are read once at construction and are not refreshed when a step changes the chain.
class Resolution {
public:
    Resolution(EngineContext& c, int L, int F, int N, int V, int J, int R, int D, int E, int z, int K)
        : K(K), w(c), L(L), F(F), N(N), V(V), J(J), R(R), D(D), E(E), z(z), B(w.Prev(F)), A(w.Next(L)) {}

    // The reading steps 1 to 8 keep, or kOn when they leave K to step 9.
    int Steps();
    int K;         // the candidate as the steps change it
    int kept = 0;  // a reading step 6 kept itself

private:
    int Step1();
    int Step2To4();
    int Step6(bool* toStep7);
    int Step7();
    int Step8();
    bool HeadB() const { return w.IsHead(B); }
    bool EndA() const { return w.IsEnd(A); }

    // Must stay declared before B and A: members are initialised in declaration order, and those
    // two are read through w.
    RuleWords w;
    const int L, F, N, V, J, R, D, E, z;
    const int B, A;
};

int Resolution::Step1() {
    if (w.Cls(K) != '3') return kOn;
    // R is settled before E, and both before D, so the tests on D run only for a group with
    // neither R nor E.
    if (R) return ChooseAdverbOrOtherReading(w.c, R, K, F, L);
    if (E) return J ? ChooseClassEOrOtherReading(w.c, E, K) : ChooseAdverbOrOtherReading(w.c, 0, K, F, L);
    if (K == J && D && !EndA()) {
        const bool free = w.IsHead(w.Prev(B)) || (w.Sub(B) != '5' && !w.NextIs(L, '5', '7'));
        if (w.CodeBegins(A, "70") && free) return D;
        if (!HeadB() && w.IsPreposition(B, '5') && w.Cls(A) == 'E') return J;
    }
    if (K == J && !D && V && !EndA()) {
        // K is changed rather than returned, so the verb must still pass Step2To4, where it can
        // give way to N or J if the group has a noun reading.
        if (w.Feat(V, 5) == '2' && w.CodeBegins(A, "94") && w.PrevIs(F, '3', 'F'))
            K = V;
        else if (w.PrevIs(F, '5', '0', 3, '2') && (w.Feat(V, 5) == '2' || w.Feat(V, 5) == '4'))
            K = V;
    }
    return kOn;
}

int Resolution::Step2To4() {
    if (K == V && N) {
        // A nonzero result speaks for the noun, so N replaces the verb candidate; zero leaves V to
        // the test on J below.
        if (VerbReadingFitsContext(w.c, V, L, F)) return N;
        if (J && !EndA() && !w.CodeBegins(B, "8C") && !w.CodeBegins(B, "8D") &&
            ((w.Member(A) && w.Cls(A) == '2') || w.Cls(A) == '1'))
            return J;
    }
    if (K == N && V && J && !w.Possessive(N) && w.Member(A) && w.Cls(A) == '2' && w.ReadingCount(A) > 1 &&
        !Form13ThreeOrFour(w, A)) {
        // The next word is itself an open group, so the test looks past its last reading: a class
        // 'A' to 'C' word there keeps N.
        const int last = LastReadingOf(w.c, A);
        const int a2 = w.Next(last);
        if (!w.IsEnd(a2) && w.Cls(a2) >= 'A' && w.Cls(a2) <= 'C') return N;
        return w.ModifierPhrase(last, 1) ? N : J;
    }
    // Applies only to a group that opens the clause, where no earlier word can help to decide.
    if (V && w.Feat(V, 8) == '1' && K == N && HeadB() && !EndA()) {
        if (w.Cls(A) == '6' || w.Cls(A) == '7') return V;
        if (w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' && w.NextIs(L, '3') && !w.Member(A) &&
            (w.Sub(A) != 'F' || EndsWithDemonstrative(w.Source(A))))
            return V;
    }
    return kOn;
}

int Resolution::Step6(bool* toStep7) {
    *toStep7 = true;
    if (J && K == V && w.NextIs(L, '9')) {
        const char* a = w.Source(A);
        // Only the first letters are compared, and case matters: "not" is caught by "no". These
        // texts leave the candidate as it is.
        if (std::strncmp(a, "to", 2) == 0 || std::strncmp(a, "no", 2) == 0 || std::strncmp(a, "that ", 5) == 0 ||
            w.Feat(A, 4) == '5')
            return kOn;
        w.c.words[J].flags |= WF_NOUN_GROUP;
        // The group is reduced here because the swap below works on J and the word now before it.
        const int chosen = ChainChooseReading(w.c, J, F, L);
        if (WordSelectSense(w.c, 0, J, 0, 0, 0, 0, 0, 0, '8', 0) && w.PrevIs(J, '1') && !w.Member(w.Prev(J)))
            ChainSwapAdjacent(w.c, w.Prev(J), J);
        *toStep7 = false;
        // J stands in when the choice returns 0, since a zero in kept would read as nothing kept.
        kept = chosen ? chosen : J;
        return kept;
    }
    // Steps calls this step only when there is a verb reading, so V is a real record in both
    // returns below.
    if (K == N && !EndA() && HeadB()) {
        if (w.Cls(A) == 'E' && w.Find(w.Next(A), '1')) return V;
        if (w.NextIs(L, '3') && (w.Feat(A, 4) == '1' || !w.Member(A))) return V;
        return kOn;
    }
    if (!J) return kOn;
    if (!N && !HeadB() && K == V) {
        // m becomes '3' for a comma in the text of B, or for a semicolon without the second-form
        // flag. A verb with features 4 and 5 of '4' and '1' is then kept, while with m at '1' the
        // same verb can still give way to J.
        const bool commaForms =
            TextHas(w.c, B, ',') || (TextHas(w.c, B, ';') && !(w.Flags2(B) & WF2_SECOND_FORM));
        const char m = commaForms ? '3' : '1';
        if ((w.Feat(V, 4) != '4' || m != '3') && w.Feat(V, 5) == '1') {
            // J is barred by a class '7' word with a noun after it, by a modifier phrase, and by a
            // preposition of sub-class '3' or lower unless J has sub-class 'F'.
            if (!(w.NextIs(L, '7') && w.Find(w.Next(A), '1')) && !w.ModifierPhrase(L, 1) &&
                (!w.NextIs(L, '5') || w.Sub(A) > '3' || w.Sub(J) == 'F'))
                return J;
        }
        return V;
    }
    return kOn;
}

int Resolution::Step7() {
    if (!(V && !J && !HeadB() && K == N)) return kOn;
    const bool plainNounText = !TextHas(w.c, N, ',') || w.Flags2(N) != 0;
    const bool nounOrVerbAfter = (w.Cls(A) == '1' && w.Feat(A, 6) == '1') || (w.Is(A, '2') && !w.Member(A));
    if (w.Cls(B) == '3' && w.Sub(B) == 'F' && w.Feat(B, 4) == '1' && plainNounText && (EndA() || !nounOrVerbAfter) &&
        !w.PrevIs(B, '6') && !DemonstrativeBeforeItsNoun(w, B, V))
        return V;
    // Once the next word passes this test, each way out below returns a reading, so Step8 is not
    // reached.
    if (EndA() || !(w.Cls(A) == '6' || w.Cls(A) == 'E' || (w.Cls(A) == '7' && w.Sub(A) != '0'))) return kOn;
    if (CanPrecedeNoun(w.c, F, 1)) {
        if (!w.PrevIs(F, '3', 'F') || !w.ModifierPhrase(L, 1)) return K;
        if (!w.SourceIs(B, "that") || w.PrevIs(B, '2')) return K;
        // Without a replacement record for "that" the code drops to the tests below instead of
        // keeping the noun at once.
        if (w.Valid(w.Replacement(B))) {
            PutReplacementInPlace(w.c, B);
            return V;
        }
    }
    // The verb has to clear four objections here, all drawn from the words before the group, and
    // then a fifth: a verb directly before it, unless that one has sub-class '3'.
    if ((w.Cls(B) != 'E' || w.Sub(B) == '7' || w.Feat(V, 4) != '3') &&
        (!w.PrevIs(F, '4') || !w.PrevIs(B, '2', 0, 1, '6')) && !w.CodeBegins(B, "72") &&
        !VerbDeterminerNounBefore(w.c, F, L)) {
        if (w.Cls(B) != '2' || w.Sub(B) == '3') return V;
    }
    return K;
}

int Resolution::Step8() {
    const int before = w.Prev(B);
    if (w.PrevIs(F, '3', 'F') && w.Valid(w.Replacement(B)) && N && V && !J && K == N) {
        if ((w.NextIs(L, '6') || w.NextIs(L, '5')) && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' &&
            w.PrevIs(B, '1') && (w.Feat(before, 3) == '3' || TextHas(w.c, before, ','))) {
            PutReplacementInPlace(w.c, B);
            return V;
        }
    } else if (!w.Possessive(K) && N && J && K == N && w.Sub(N) != '6') {
        if (w.NextIs(L, '2') && w.Find(A, '2', 4, '4') && w.Feat(N, 6) == '0' && w.Find(A, '1')) {
            // With a modifier phrase after it the noun stays and its sense is selected anew by
            // feature 6, the same feature InsertArticleAfterNoun starts from at the end of this
            // step.
            if (!w.ModifierPhrase(LastReadingOf(w.c, A), 1)) return J;
            WordSelectSense(w.c, 0, N, kCategoryFeatureBase + 6, '1', '2', 0, 0, 0, 0, 0);
        }
    }
    if (N && V && !J && K == N && w.PrevIs(F, 'D')) {
        if (w.Feat(B, 2) != '1' && !w.PrevIs(B, '5') && !w.NextIs(L, '9') && !w.NextIs(L, '5', '4')) {
            if (!w.PrevIs(B, '2') || !w.NextIs(L, '7', '0')) return V;
        }
    }
    if (N && J == K && w.Sub(J) != 'D' && w.PrevIs(F, '3')) {
        // A class 'C' word counts only if J is not of sub-class '7'; classes 'A' and 'B' count for
        // either.
        if (w.NextIs(L, 'A') || w.NextIs(L, 'B') || (w.NextIs(L, 'C') && w.Sub(J) != '7') ||
            (!EndA() && w.UnknownLetters(A)))
            return N;
    }
    if (K == V && N && w.PrevIs(F, '2', '7') && w.NextIs(L, '7', '0')) return N;
    if (K == J && V && !N && w.PrevIs(F, '3', 'F')) {
        if (w.NextIs(L, '7', '1') || w.NextIs(L, '7', '2') || w.NextIs(L, 'E') || w.NextIs(L, '6')) return V;
    }
    if (K == N && J && w.PrevIs(F, '6', '8') && w.Is(before, '5') && (w.Sub(before) == '6' || w.Sub(before) == '5') &&
        w.PrevIs(before, '3') && w.PrevIs(w.Prev(before), '6', '8')) {
        if (EndA() || (w.NextIs(L, '2') && !w.Member(A)) || w.NextIs(L, '9')) return J;
    }
    if (K == J && V && w.Sub(J) == 'E' && w.Sub(V) == '6' && !EndA() && strcasecmp(w.Source(A), "that") == 0) {
        // One adverb between the code 57 word and the group is stepped over, but not two.
        const int b2 = w.Cls(B) == '4' ? w.Prev(B) : B;
        if (!w.IsHead(b2) && w.CodeBegins(b2, "57")) return V;
    }
    // Comes last because it may insert a word, after which B and A need not be the group's
    // neighbours. Its answer travels in K, as the step itself returns kOn.
    K = InsertArticleAfterNoun(w.c, N, V, J, R, F, L, K);
    return kOn;
}

int Resolution::Steps() {
    int r = Step1();
    if (r != kOn) return r;
    r = Step2To4();
    if (r != kOn) return r;
    bool step6 = true, step7 = true;
    // In gap mode a verb equal to z goes through steps 6 and 7 as usual. Another verb skips both,
    // after one chance to be returned at once before a word of code 70.
    if (w.c.gapMode) {
        step6 = false;
        if (!V) {
            step7 = N != 0;
        } else if (V == z) {
            step6 = true;
        } else {
            if (!EndA() && !CanPrecedeNoun(w.c, F, 1) && w.CodeBegins(A, "70")) return V;
            step7 = false;
        }
    }
    if (step6) {
        if (V) {
            r = Step6(&step7);
            if (r != kOn) return r;
        } else {
            step7 = N != 0;
        }
    }
    if (step7) {
        r = Step7();
        if (r != kOn) return r;
    }
    return Step8();
}

}  // namespace

int ResolveReadingWithCandidate(EngineContext& c, int L, int F, int N, int V, int J, int R, int D, int E, int z,
                                int K, int extra) {
    RuleWords w(c);
    // A nonzero extra, or a possessive noun as candidate, skips all corrections and keeps K as
    // given.
    if (extra == 0 && !(K == N && w.Possessive(N))) {
        Resolution resolution(c, L, F, N, V, J, R, D, E, z, K);
        const int r = resolution.Steps();
        // Step6 has already reduced the group, so it must not be chosen a second time below.
        if (resolution.kept) return resolution.kept;
        K = r != kOn ? r : resolution.K;
    }
    // D is stored in J before the choice reduces the group, so it can still be reached through J
    // afterwards.
    if (K == J && D && w.Valid(J)) c.words[J].replacementRecord = D;
    return ChainChooseReading(c, K, F, L);
}

int ChooseClassEOrOtherReading(EngineContext& c, int e, int o) {
    RuleWords w(c);
    const int after = w.Next(o);
    // The class '6' test looks at the first word after o, the class 'E' test at the second.
    if (!w.IsEnd(after) && (w.Cls(after) == '6' || (!w.IsEnd(w.Next(after)) && w.Cls(w.Next(after)) == 'E')))
        return e;
    int x = w.Prev(e);
    if (w.IsHead(x)) return o;
    bool preposition = false;
    // The order met while walking back counts. Class 'E' word, noun, preposition, group gives e,
    // as the preposition is met first; preposition, class 'E' word, group gives o.
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x); ++steps, x = w.Prev(x)) {
        if (w.Cls(x) == '5') preposition = true;
        if (w.Cls(x) == 'E' && preposition) return e;
    }
    return o;
}

namespace {

constexpr int kWalkOn = INT_MIN;       // the walk back goes on
constexpr int kStopWalk = INT_MIN + 1;  // the walk back stops; the word after the group decides

// Gathers evidence for the noun against the verb v. Run asks Before for an answer from the
// neighbours, walks back with AtWord, and turns to After when the walk stops or reaches the start.
// A result of 1 makes Step2To4 take the noun; 0 does not.
class VerbContext {
public:
    VerbContext(EngineContext& c, int v, int L, int F) : w(c), v(v), L(L), F(F), B(w.Prev(F)), A(w.Next(L)) {}
    int Run();

private:
    int Before();
    int AtWord(int x, int* count, int* next);
    int After();

    RuleWords w;
    const int v, L, F, B, A;
};

int VerbContext::Before() {
    const bool endA = w.IsEnd(A);
    // p is 0 when nothing stands before v, which the next test treats like a word that is not a
    // verb.
    const int p = w.IsHead(w.Prev(v)) ? 0 : w.Prev(v);
    if (!endA && w.Cls(A) == '7' && w.Sub(A) != '0' && (!p || w.Cls(p) != '2')) return 0;
    if (w.Is(L, '1', '6')) return 0;
    const char kind = WordKindCode(w.c, v);
    if (!endA) {
        if ((w.Cls(A) == '2' && w.ReadingCount(A) < 2 && w.Sub(v) != '3') || w.CodeBegins(A, "54")) return 1;
        if (kind == '6' && w.Cls(v) != '2' && w.Cls(A) == '5' && w.Sub(A) != '6') return 1;
        if (w.Prev(A) == L && w.ModifierPhrase(L, 1)) return 0;
    }
    const char* chunk = w.c.nextChunkCode;
    // The next chunk's code is consulted even when words remain after the group.
    if (chunk && chunk[0] && kind == '6' && chunk[0] == '5' && chunk[1] != '6') return 1;
    return kWalkOn;
}

// One word of the walk back: an answer, or kWalkOn with *next the word to go on from.
int VerbContext::AtWord(int x, int* count, int* next) {
    const char cls = w.Cls(x);
    *next = w.Prev(x);
    // Apart from one class 'C' case, nouns and adjectives only add to the count. A noun of
    // sub-class '3' or '4' weighs 2, so with one adjective it makes 3 and passes the "more than 2"
    // test at a preposition, while two nouns of other sub-classes do not.
    if (w.NounLike(x) || (cls == '3' && w.Sub(x) != 'F')) {
        if (cls == 'C' && x == B && w.PrevIs(x, '7') && w.Sub(w.Prev(x)) != '0') return 0;
        *count += (cls == '1' && (w.Sub(x) == '3' || w.Sub(x) == '4')) ? 2 : 1;
        return kWalkOn;
    }
    if (cls == '5' && w.Sub(x) != '5' && w.Sub(x) != '6') {
        const char sub = w.Sub(x);
        if (sub >= '0' && sub <= '2') {
            if (w.ModifierPhrase(L, 1) || w.SenseOfFeature3Two(x)) return 0;
            const int before = w.Prev(x);
            if (*count > 2 && !w.IsHead(before) && !w.IsEnd(A)) {
                if (!(w.Cls(before) == '1' && w.Feat(before, 6) == '0')) return 1;
                if (w.Cls(A) == '1' || (w.Member(A) && w.Cls(A) == '3') || w.Cls(A) == 'E') return 0;
                return 1;
            }
            return (w.NextIs(x, 'C') && !w.IsEnd(A) && w.PrevIs(x, '1', '1')) ? 0 : 1;
        }
        if (sub == '7') return 0;
        const int before = w.Prev(x);
        // A verb or class '8' word before the preposition, or no word at all, ends the walk
        // without an answer and leaves the matter to After.
        if (!w.IsHead(before) && w.Cls(before) != '2' && w.Cls(before) != '8') return 1;
        return kStopWalk;
    }
    if (cls == '6') {
        if (w.Sub(x) != '8' && w.Feat(x, 0) != '3') return w.SourceIs(x, "several") ? 1 : kStopWalk;
        const int q = w.Prev(x);
        if (w.IsHead(q)) return kStopWalk;
        const bool lowPreposition = w.Cls(q) == '5' && (w.Sub(q) == '0' || w.Sub(q) == '2');
        if (lowPreposition || (w.Cls(q) == '2' && (w.Sub(q) != '6' || !w.NextIs(q, '6', '8')))) {
            if (w.Cls(q) == '5' && w.NextIs(q, '6') &&
                (w.NextIs(L, '6') || w.NextIs(L, '3', 'F') || w.NextIs(L, '7')))
                return 0;
            const bool against = w.ModifierPhrase(L, 1) || (w.Cls(q) == '5' && w.SenseOfFeature3Two(q)) ||
                                 (w.PrevIs(F, '1') && (w.NextIs(L, 'E') || w.NextIs(L, '9', '4')));
            return against ? 0 : 1;
        }
        // Only a preposition above sub-class '4' gets past this block. Both words are then jumped
        // in one step and the count starts again, so earlier words are weighed on their own.
        if (!(w.Cls(q) == '5' && w.Sub(q) > '4')) {
            if (w.IsEnd(w.Next(A)) && w.Sub(q) == '4') return kStopWalk;
            if (!w.CodeBegins(q, "3F")) return 0;
            return w.SourceIs(q, "that") ? 0 : 1;
        }
        *count = 0;
        *next = w.Prev(q);
        return kWalkOn;
    }
    if (cls == '2' && (w.Feat(x, 5) == '2' || w.Sub(x) != '6' || w.PrevIs(x, '9', '4'))) return 1;
    // Skipped without touching the count.
    if (w.CodeBegins(x, "71")) return kWalkOn;
    if (cls == '9' && *count > 0 && w.Feat(x, 1) == '3') return 1;
    if (cls != 'E') {
        if (w.CodeBegins(x, "8F") && x != B) return 0;
        if (cls != '4') {
            if (*count != 0 && cls == 'D') return 0;
            if ((*count == 1 || *count == 2) && cls == '3' && w.Sub(x) == 'F' && w.Feat(x, 0) == '1') return 1;
            return kStopWalk;
        }
        if (x == B && !w.IsHead(w.Prev(x)) && w.NounLike(w.Prev(x))) return 0;
    } else if (w.Sub(x) != '7') {
        // Checks that only adjectives and nouns with feature 6 '0' lie between the class 'E' word
        // and the group. With nothing between them y equals F at once and the answer is 1.
        int y = w.Next(x);
        for (int steps = 0; steps < kWordRecordCount && y != F && !w.IsEnd(y); ++steps, y = w.Next(y))
            if (!((w.Cls(y) == '3' && w.Sub(y) != 'F') || (w.Cls(y) == '1' && w.Feat(y, 6) == '0'))) break;
        if (y == F) return 1;
    }
    *count = 0;
    // An adverb, or a class 'E' word that gave no answer, clears the count before the walk goes
    // on.
    return kWalkOn;
}

int VerbContext::After() {
    if (w.Feat(v, 9) == '2' && w.Sub(v) != '6' && w.PrevIs(F, '1') && (w.Sub(B) != '6' || w.PrevIs(B, '1')))
        return 0;
    // With no word after the group, a waiting next chunk gives 0 and its absence gives 1.
    if (w.IsEnd(A)) return (w.c.nextChunkCode && w.c.nextChunkCode[0]) ? 0 : 1;
    const unsigned char a = static_cast<unsigned char>(w.Source(A)[0]);
    // A comma or an ordinary word gives 0 and other punctuation 1, except a '-' with a class '9'
    // word after it.
    if (a == ',' || !IsPunctuationChar(a)) return 0;
    if (a != '-') return 1;
    return w.NextIs(A, '9') ? 0 : 1;
}

int VerbContext::Run() {
    if (w.Feat(v, 4) != '3') return 0;
    const int r = Before();
    if (r != kWalkOn) return r;
    int count = 0;
    int x = w.Prev(v);
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(x); ++steps) {
        int next = 0;
        const int answer = AtWord(x, &count, &next);
        // A stop is no answer: it leaves the loop so that After decides, just as when the walk
        // reaches the start.
        if (answer == kStopWalk) break;
        if (answer != kWalkOn) return answer;
        x = next;
    }
    return After();
}

}  // namespace

int VerbReadingFitsContext(EngineContext& c, int V, int L, int F) { return VerbContext(c, V, L, F).Run(); }

char ClassAfterPrepositions(EngineContext& c, int k) {
    RuleWords w(c);
    int x = w.Next(k);
    for (int steps = 0; steps < kWordRecordCount && !w.IsEnd(x); ++steps, x = w.Next(x))
        if (w.Cls(x) != '5') return w.Cls(x);
    // With only prepositions, or nothing, after k the answer falls back to the class of k itself.
    return w.Cls(k);
}

int InsertArticleAfterNoun(EngineContext& c, int N, int, int J, int R, int F, int L, int K) {
    RuleWords w(c);
    if (!(J && N && K == N && w.Feat(N, 6) == '0')) return K;
    const int B = w.Prev(F), A = w.Next(L);
    // The group must follow a class '1' word whose feature 6 is not '0', with a class 'E' word
    // other than sub-class '7' before that.
    if (w.IsHead(B) || w.Cls(B) != '1' || w.Feat(B, 6) == '0') return K;
    const int before = w.Prev(B);
    if (w.IsHead(before) || w.Cls(before) != 'E' || w.Sub(before) == '7') return K;
    const char a = w.Cls(A);
    if (!(w.IsEnd(A) || a == '5' || a == '8' || a == '9' || a == 'C' || w.UnknownLetters(A) || w.Source(A)[0] == ','))
        return K;
    // The inserted "a" and the change of candidate belong together: each earlier exit leaves both
    // the chain and K alone. R is preferred to J when the group has one.
    ChainInsertWord(c, B, "a", 1, 0);
    return R ? R : J;
}

int VerbDeterminerNounBefore(EngineContext& c, int x, int y) {
    RuleWords w(c);
    // Steps back from x over a noun of code 11, a class '6' word and a verb with feature 9 '4'.
    // They must be direct neighbours, so another word between them gives 0.
    const int noun = w.Prev(x);
    if (w.IsHead(noun) || !w.CodeBegins(noun, "11")) return 0;
    const int determiner = w.Prev(noun);
    if (w.IsHead(determiner) || w.Cls(determiner) != '6') return 0;
    const int verb = w.Prev(determiner);
    if (w.IsHead(verb) || w.Cls(verb) != '2' || w.Feat(verb, 9) != '4') return 0;
    const int after = w.Next(y);
    // The pattern also needs a word after y whose class is not '0'; at the end of the clause the
    // answer is 0.
    return !w.IsEnd(after) && w.Cls(after) != '0';
}

}  // namespace engine
