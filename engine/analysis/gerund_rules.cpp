/*
 * Decides whether a participle W is to be retagged, from the record before it (P) and the one
 * after it (N). The entry point turns away cases it does not judge, then picks one of four rule
 * sets by what follows W and, before a preposition, by whether P is a noun. Each set ends open or
 * decided, and the flag behind the retag pointer tells a retag from a keep. Inside a set an
 * earlier return hides the later tests, so their order is part of the rule.
 */
#include "analysis/gerund_rules.h"

#include <cstring>

#include "analysis/finder_words.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

constexpr int kOpen = 0, kDecided = 1;

class Gerund {
public:
    Gerund(EngineContext& context, int W, int P, int N, int* retag)
        : w(context), c(context), W(W), P(P), N(N), retag_(retag) {}

    // Keep returns the same value but does not write the flag, so the caller has to clear it
    // beforehand or an old 1 would read as a retag.
    int Retag() {
        *retag_ = 1;
        return kDecided;
    }
    static int Keep() { return kDecided; }

    bool First(int r) const { return w.Valid(r) && w.Prev(r) == c.sentenceHead; }
    // A word (not the head, not the end record) of the class and sub-class.
    bool Word(int r, char cls, char sub = 0) const { return IsWord(w, r, cls, sub); }
    int FirstOf(int r) const { return w.Member(r) ? FirstReadingOf(c, r) : r; }
    int LastOf(int r) const { return w.Member(r) ? LastReadingOf(c, r) : r; }
    // Before rejects the head record itself, while BeforeOf passes it on to CanPrecedeNoun; they
    // also ask that test with different last arguments.
    bool Before(int r) const { return w.Valid(r) && !w.IsHead(r) && CanPrecedeNoun(c, r, 0) != 0; }
    bool BeforeOf(int r) const { return w.Valid(r) && CanPrecedeNoun(c, r, 1) != 0; }
    bool PunctToken(int r) const {
        return Word(r, '-') && IsPunctuationChar(static_cast<unsigned char>(w.Source(r)[0]));
    }

    int NoWordAfter();
    int WordAfterNoPreposition();
    int NounBeforePreposition();
    int OtherBeforePreposition();

    RuleWords w;
    EngineContext& c;
    const int W, P, N;

private:
    int* retag_;
};

// Nothing follows the participle.
int Gerund::NoWordAfter() {
    bool thirdStep = false;
    const char* next = c.nextChunkCode;
    // With no word left after W, the next chunk's code stands in for it: a leading '5' means a
    // preposition comes next. The walk back starts only from a noun with a single reading.
    if (next != nullptr && next[0] == '5' && w.ReadingCount(P) < 2 && w.Is(P, '1')) {
        for (int x = w.Prev(P), steps = 0; !w.IsHead(x) && !w.IsHead(w.Prev(x)) && steps < kWordRecordCount;
             ++steps) {
            if (w.Cls(x) == '6' && w.Is(w.Prev(x), '5')) {
                const char sub = w.Sub(w.Prev(x));
                // Sub-classes '5' and '6' end the walk and go on to the later tests; another
                // preposition before the class 6 word leaves the case open.
                if (sub == '5' || sub == '6') break;
                return kOpen;
            }
            if (!w.NounLike(x) && !(w.Cls(x) == '3' && w.Sub(x) != 'F')) break;
            x = w.Prev(x);
        }
        // Set however the loop ended, which skips the next block. P is a noun here, so the result
        // then rests on the test of the Arabic text at the end.
        thirdStep = true;
    }
    if (!thirdStep) {
        if (w.Is(P, '2') && w.Feat(P, 5) == '2') {
            if (w.Member(P) && !First(P) && Word(w.Prev(P), '3', 'F')) return Retag();
            return Keep();
        }
        if (w.Is(P, '1')) {
            const int F = FirstReadingOf(c, P);
            const int before = w.Prev(F);
            if (Word(before, '6')) {
                const int B = w.Prev(before);
                // Keeps W in the order pronoun 7/0, verb, class 6 word, noun P, W. FirstReadingOf
                // moves to the front of B's group, so that Prev gives another word and not another
                // reading of B.
                if (!w.IsHead(B) && w.Find(B, '2', -1, 0, 1) && Word(w.Prev(FirstReadingOf(c, B)), '7', '0'))
                    return Keep();
            } else if (w.CodeBegins(F, "23")) {
                return Keep();
            }
        }
    }
    if (w.Is(P, '6') && w.Feat(P, 2) == '1' && Word(w.Prev(P), '9') && !w.CodeBegins(w.Prev(P), "94")) {
        // Besides the retag flag, this call is the one place where the rules act on a word, here
        // P.
        WordSelectSense(c, 1, P, 0, 0, 0, 0, 0, 0, 0, 0);
        return Keep();
    }
    // An Arabic rendering of one word reads as the verbal noun.
    const char* arabic = c.words[W].currentText;
    // A null text counts as one word. After a noun P and without the hyphen flag, a rendering with
    // a space in it keeps W, while one without a space retags it.
    const bool oneWord = arabic == nullptr || std::strchr(arabic, ' ') == nullptr;
    if ((w.Flags(W) & WF_HYPHEN_SECOND) || !w.Is(P, '1') || oneWord) return Retag();
    return Keep();
}

int Gerund::WordAfterNoPreposition() {
    if (w.NounLike(P) || w.Find(P, '1', -1, 0, 1)) {
        // M is the first record of P's group, so Prev(M) is the word before P even when P has
        // several readings.
        const int M = w.ReadingCount(P) >= 2 ? FirstReadingOf(c, P) : P;
        const int before = w.Prev(M);
        if (Word(before, '6') && w.Cls(N) != '6' && w.Sub(N) == '8') {
            const int prep = w.Prev(before);
            if (!Word(prep, '5') || w.Sub(prep) > '3' || w.Find(N, '3')) return kOpen;
            if (w.Cls(N) != '9') return Retag();
            return w.CodeBegins(N, "94") ? kOpen : Retag();
        }
        if (Word(before, '-') && w.Is(N, '-')) {
            // Both marks must be commas. In comma, P, W, comma, a 5/5 or 5/6 preposition next
            // gives a retag; anything else stays open.
            if (!(w.Source(before)[0] == ',' && w.Source(N)[0] == ',')) return kOpen;
            const int after = w.Next(N);
            if (Word(after, '5', '6') || Word(after, '5', '5')) return Retag();
            return kOpen;
        }
        if (w.Is(N, '4') && w.IsEnd(w.Next(N)) && w.Find(P, '2', -1, 0, 1)) return Retag();
        if (Word(before, '5') && (w.Sub(before) == '6' || w.Sub(before) == '5') && Word(w.Prev(before), '1', '6'))
            return Retag();
        if (w.Feat(W, 9) == '6') return Keep();
        // Past this block P is the first word of the sentence and not possessive, and W has no
        // hyphen flag; the tests that follow rely on that.
        if (!First(P) || w.Possessive(P) || (w.Flags(W) & WF_HYPHEN_SECOND)) {
            int b = w.Prev(M);
            if (Word(b, '6')) b = w.Prev(b);
            const int last = LastOf(N);
            // N counts as a noun if it is one itself or if the last reading of its group is. A
            // possessive or hyphen flag on M rules the keep out.
            if (w.Is(M, '1') && !(w.Flags(M) & (WF_POSSESSIVE | WF_HYPHEN_SECOND)) && Word(b, '5') &&
                w.Sub(W) < '5' && (w.Is(N, '1') || (w.Member(N) && w.Is(last, '1'))))
                return Keep();
            return kOpen;
        }
        if (w.Is(N, '1') && w.Feat(N, 5) == '4') return Retag();
        if (w.Cls(N) != '9' || w.CodeBegins(N, "94")) return Keep();
        return Retag();
    }
    // From here on P has no noun reading. This branch takes a P without an adjective reading, or
    // one where N passes the modifier phrase test.
    if (!w.Find(P, '3', -1, 0, 1) || w.ModifierPhrase(N, 0)) {
        const int O = w.Next(N);
        if (!w.Is(N, '1') || w.Find(O, '1')) {
            if (w.Is(P, '2')) return Before(P) ? Retag() : kOpen;
            if (w.Is(P, '8')) return w.Feat(P, 1) == '6' ? Retag() : kOpen;
            return kOpen;
        }
        if (!w.Is(O, '2')) return kOpen;
        return w.Feat(O, 5) == '2' ? Retag() : kOpen;
    }
    const int F = FirstReadingOf(c, P);
    if (w.ReadingCount(P) > 1 && F != P) {
        const int before = w.Prev(F);
        if (BeforeOf(F)) {
            if (Word(before, '5') && w.Sub(before) > '4') return kOpen;
        } else if (!w.IsHead(before) && !PunctToken(before)) {
            // When the word before P's group is neither the head, nor punctuation, nor accepted by
            // BeforeOf, P itself must be a verb of one of these two kinds for a retag.
            const bool verbAfter = (w.Is(P, '2') && !w.Member(P) && w.Sub(P) != '3') ||
                                   (w.CodeBegins(F, "3F") && w.Is(P, '2') && w.Feat(P, 1) != '3');
            if (!verbAfter) return kOpen;
        }
        return Retag();
    }
    return Retag();
}

int Gerund::NounBeforePreposition() {
    // O is the front of P's group, so B is a different word; O equal to P further down means that
    // P has a single reading.
    const int O = w.ReadingCount(P) >= 2 ? FirstReadingOf(c, P) : P;
    const int B = w.Prev(O);
    const bool p6 = w.Feat(P, 6) != '0';
    if (!w.IsHead(B) && w.Find(B, '3', -1, 0, 1)) {
        const int I = w.ReadingCount(B) > 1 ? FirstReadingOf(c, B) : B;
        const int beforeI = w.Prev(I);
        if (p6 || BeforeOf(I) || Word(beforeI, 'E') || Word(beforeI, '5', '7')) return kOpen;
        return Retag();
    }
    const int after = w.Next(W);
    if (Word(after, '5', '6') || Word(after, '5', '5')) {
        const int T = w.Next(after);
        // The word after the preposition may be a verb with its own phrase, and then the case is
        // left open. LastOf starts the phrase test behind all of its readings.
        if (w.Valid(T) && !w.IsEnd(T) && w.Find(T, '2', 3, '1') && w.ModifierPhrase(LastOf(T), 1)) return kOpen;
        return Retag();
    }
    const char nSub = w.Sub(N);
    if (w.Is(B, '1') && !w.Member(B) && nSub < '4' && w.Is(O, '2') && w.ReadingCount(P) > 1 && w.Is(P, '1'))
        return Word(w.Prev(B), '6') ? kOpen : Retag();
    // For sub-classes below '4' this settles a P with one reading and the next test a P with
    // several, so the last lines see only what neither has answered.
    if (O == P && nSub < '4' && (BeforeOf(O) || (w.Is(B, '1') && !w.Member(B)))) return kOpen;
    if (O != P && nSub < '4') {
        if (p6 && !w.IsHead(B)) {
            const bool groupNoun = w.Member(B) && w.Is(B, '1');
            if (!groupNoun && (w.CodeBegins(B, "57") || w.Is(B, '6'))) return kOpen;
            if (groupNoun && w.Is(FirstReadingOf(c, B), '3')) return kOpen;
        } else if (!p6 && BeforeOf(O)) {
            return kOpen;
        }
        return Retag();
    }
    if (p6 && (Word(w.Prev(P), 'E') || w.Feat(P, 1) == '3')) return kOpen;
    return Retag();
}

int Gerund::OtherBeforePreposition() {
    // Only prepositions of sub-class '5' or '6' can leave the case open; the rest of the method
    // looks for a verb after them.
    if (w.Sub(N) != '6' && w.Sub(N) != '5') return Retag();
    const int T = w.Next(N);
    if (w.Valid(T) && !w.IsEnd(T)) {
        if (w.Is(T, '2') && !w.Member(T) && w.ModifierPhrase(T, 1)) return kOpen;
        if (w.Member(T)) {
            FinderGroup g = SplitGroup(w, FirstReadingOf(c, T));
            bool verb3 = false;
            for (int r = g.first, n = 0; w.Valid(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
                if (w.Cls(r) == '2' && w.Feat(r, 5) == '3') verb3 = true;
                // The end test comes after the class test so that the last reading is examined
                // too.
                if (r == g.last) break;
            }
            if (verb3 && w.ModifierPhrase(g.last, 1)) return kOpen;
        }
        if (w.Is(T, '4') && !w.Member(T)) {
            // Looks past one adverb for a group starting with "3D" that is followed by a class 'E'
            // word; Next(T2) must be a verb, which can be another reading of that same group.
            const int T2 = w.Next(T);
            if (w.Valid(T2) && !w.IsEnd(T2) && w.Member(T2) && w.CodeBegins(T2, "3D") &&
                Word(w.Next(LastOf(T2)), 'E') && w.Is(w.Next(T2), '2'))
                return kOpen;
        }
    }
    return Retag();
}

}  // namespace

int GerundRulesAfterWord(EngineContext& context, int W, int P, int N, char nClass, char pClass, int nounKind,
                         int* retag) {
    (void)nClass;
    (void)pClass;
    (void)nounKind;
    if (retag == nullptr) return kOpen;
    Gerund g(context, W, P, N, retag);
    RuleWords& w = g.w;
    // These checks come first because the later ones read the class of P, and a participle at the
    // start of the sentence has no previous word to judge by.
    if (!w.Valid(W) || !w.Valid(P) || w.IsHead(P)) return kOpen;
    if (w.Is(P, '4') || w.Is(P, '9') || w.CodeBegins(P, "56") || context.gapMode != 0) return kOpen;
    // A missing N and the end record are handled alike, before the class of N is read.
    if (N == 0 || w.IsEnd(N)) return g.NoWordAfter();
    if (!w.Is(N, '5')) return g.WordAfterNoPreposition();
    if (w.Is(P, '1')) return g.NounBeforePreposition();
    return g.OtherBeforePreposition();
}

}  // namespace engine
