// The adverb or other reading: the first rule that returns decides.
#include "analysis/adverb_choice.h"

#include <climits>
#include <cstring>

#include "analysis/rule_words.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

// Both indexes are checked before the chain is touched, and a kept record equal to the word itself
// counts as none. Clearing the field makes a second call on the same word do nothing.
void PutReplacementInPlace(EngineContext& c, int word) {
    if (!IsRecordIndex(word)) return;
    WordRecord* w = c.words;
    const int s = w[word].replacementRecord;
    if (s <= 0 || !IsRecordIndex(s) || s == word) return;
    ChainPutInPlace(c, word, s);
    w[word].replacementRecord = 0;  // it stands in the chain now
}

namespace {

// Answers of the steps besides R and K (which may be -1 or 0 from a caller).
constexpr int kWalkOn = INT_MIN;         // the walk moves to the next word
constexpr int kStop = INT_MIN + 1;       // the walk stops; rule 10 decides
constexpr int kUndecided = INT_MIN + 2;  // the first rules leave it to the walk

// One object serves one choice: the group's neighbours B and A are read once, at construction, and
// the steps answer with R, K or a marker. The two steps that change the chain return right after
// doing so, since B, A and other records read before may no longer match it.
class AdverbRules {
public:
    // Members are initialised in the order they are declared, whatever the order here: w has to
    // stay declared before B and A, which are read through it, and those two before hasB and hasA.
    AdverbRules(EngineContext& c, int R, int K, int F, int L)
        : w(c), R(R), K(K), F(F), L(L), B(w.Prev(F)), A(w.Next(L)), hasB(!w.IsHead(B)), hasA(!w.IsEnd(A)) {}

    int Run();

private:
    int First();
    int Walk();
    int AtWord(int x);
    int Adjective(int x);    // 9a, then 9b
    int NounLike(int x);     // 9b, then 9c
    int Determiner(int x);   // 9c
    int Verb(int x);
    int Adverb(int x);
    int Preposition(int x);  // then 9d
    int Modifier(int x);     // 9d
    bool AfterComma(int x) const {
        const int p = w.Prev(x);
        return !w.IsHead(p) && w.Source(p)[0] == ',';
    }

    RuleWords w;
    const int R, K, F, L, B, A;
    const bool hasB, hasA;
};

// The order of the tests matters, because later ones rely on the cases that earlier ones have
// already returned. What none of them settles comes back as kUndecided.
int AdverbRules::First() {
    // For such a K this block returns on every path, so the tests below never see one.
    if (w.Sub(K) == 'F' && w.Feat(K, 4) == '1') {
        if (w.PrevIs(R, '6', '7', 0, '3') || (w.Is(A, '4') && !w.Member(w.Next(A)))) return R;
        if (!w.CodeBegins(B, "91")) return K;
        if (w.NextIs(L, '3') && (!w.NextIs(A, '1') || w.Feat(w.Next(A), 6) == '0')) return R;
        return K;
    }
    if (!hasB) {
        if (!hasA) return w.Feat(R, 2) == '2' ? K : R;
        // Opening the sentence before its comma and a clause, the word is a
        // sentence adverb ("First, close the lid." أولا، أغلق الغطاء), not the
        // first of a list ("First, Left and Right Pages").
        if (w.Source(A)[0] == ',') {
            const int x = w.Next(A);
            // The capital tells the two examples apart: "close" is in lower case and can be a
            // verb, which gives R, while the capital of "Left" fails the test and leaves the word
            // to the rules below.
            if (!(w.Flags(x) & WF_CAPITAL) && (w.Find(x, '2') || w.Is(x, '7') || w.Is(x, '6') || w.Is(x, '4') || w.Is(x, '5')))
                return R;
        }
        if (w.Is(A, '3') && !w.Member(A) && w.IsEnd(w.Next(A))) return R;
    }
    // An R with '2' here survives this line only if the next word is an adjective or has an
    // adjective reading; the second test of this feature further down builds on that.
    if (w.Feat(R, 2) == '2' && (!hasA || w.Cls(A) != '3') && !w.Find(A, '3')) return K;
    if (w.Is(B, '2')) {
        if (w.Feat(B, 1) == '6') return hasA ? K : R;
        const char f13 = w.Feat(B, 13);
        if (f13 == '3' || f13 == '4' || f13 == '2') return K;
    }
    if (hasA) {
        if (hasB && w.Possessive(B)) return K;
    } else if (hasB && w.Cls(B) != '9') {
        // The group ends the sentence, so B and the word before it must settle the matter; each
        // path from here returns.
        const char b = w.Cls(B);
        if (b == '6' || b == 'E' || w.CodeBegins(B, "8F") || w.CodeBegins(B, "43")) return K;
        const int before = w.Prev(B);
        // '\0' equals no class, so when B opens the sentence the tests on p all fail and the
        // answer is R.
        const char p = w.IsHead(before) ? '\0' : w.Cls(before);
        if (p == '9' && b == '2') return R;
        if (p == '9' || p == '4') {
            if (b == '3' && w.Sub(B) != 'F') return R;
            return w.NounLike(B) ? R : K;
        }
        return R;
    } else if (hasB && w.Possessive(B)) {
        return K;
    }
    if (w.Sub(K) == 'G' && w.NextIs(L, 'E')) return K;
    if (w.Is(B, '4') && (w.Sub(B) == '3' || w.Sub(B) == '2')) return K;
    if (w.Feat(R, 2) == '2') {
        if (!hasB) {
            if (!hasA) return IsNounLikeWord(w.c, w.c.sentenceHead) ? R : K;
            if (w.CodeBegins(A, "3E")) return R;
        } else if (w.Cls(B) == '9') {
            return R;
        }
    }
    return kUndecided;
}

int AdverbRules::Adjective(int x) {
    if (w.Sub(x) != 'F' && w.PrevIs(R, '9') &&
        (w.NextIs(x, '7', '0') || w.NextIs(x, 'D') || w.NextIs(x, '3', 'F') || w.NextIs(x, '5') || w.NextIs(x, '4')))
        return R;
    // When x is the first record of a group, the record after it is the group's second reading,
    // not the next word.
    const int second = w.Next(x);
    if (w.Member(x) && w.Cls(x) == '3' && !w.IsEnd(second)) {
        if (w.Cls(second) == '2') {
            if (!w.SourceIs(x, "following") && w.ModifierPhrase(LastReadingOf(w.c, x), 1) && w.Feat(R, 2) != '2' &&
                !CanPrecedeNoun(w.c, F, 1))
                return R;
        } else if (w.Cls(second) == '1') {
            // Exactly two readings make `second` the last one, so the record after it is the next
            // word and not a third reading.
            if (w.Is(B, '2') && w.ReadingCount(x) == 2 && !w.IsEnd(w.Next(second))) {
                const int y = w.Next(second);
                if (w.Cls(y) == '1' || (w.Member(y) && w.Find(y, '2') && w.NextIs(LastReadingOf(w.c, y), '1')))
                    return R;
            }
            if (w.c.sentenceHead != 0) return K;
        }
    } else if (hasB) {
        if (w.IsPreposition(B, '4') && w.Sub(x) != 'F') return R;
        if (w.Is(B, '2') && Form13ThreeOrFour(w, B) && !w.IsEnd(w.Next(x))) return R;
    }
    return NounLike(x);
}

int AdverbRules::NounLike(int x) {
    if (w.PrevIs(F, '1') && w.Possessive(B)) return K;
    // The comma cuts the group off from x. The possessive test comes first, so a possessive noun
    // before the group gives K even across a comma.
    if (AfterComma(x)) return R;
    if (hasB) {
        // After a verb this block always returns, so Determiner meets a verb in B only when AtWord
        // calls it directly.
        if (w.Cls(B) == '2') {
            if (w.Prev(x) == L && w.Feat(x, 7) == '1') return R;
            return w.SourceIs(R, "only") ? R : K;
        }
        if (w.Cls(B) == 'E' || (w.Sub5Or6(B) && (w.PrevIs(B, '3') || w.Cls(x) == '1'))) return K;
        const char* b = w.Source(B);
        // The length test keeps out longer forms that merely start with a bracket.
        if (w.FormLength(B) == 1 && (b[0] == '[' || b[0] == '(')) return K;
        if ((w.Cls(B) == '7' && w.Sub(B) != '0') || (w.CodeBegins(B, "16") && x == A)) return K;
    } else if (w.Cls(x) == '1' && w.Sub(x) != '2') {
        return K;
    }
    return Determiner(x);
}

int AdverbRules::Determiner(int x) {
    if (w.Sub(x) == 'F' || !hasB || w.Cls(B) == '2') return R;
    if (CanPrecedeNoun(w.c, B, 0)) return K;
    return R;
}

int AdverbRules::Verb(int x) {
    // A word with a single reading is certainly the verb, so R needs no further proof; the rest
    // deals with words that may be something else.
    if (w.ReadingCount(x) < 2) return R;
    if (hasB && w.CodeBegins(B, "70")) return R;
    if (w.Next(x) != x + 1) return R;  // its readings do not lie one after another
    // The tests further down need a word before the group and a two-reading x right after it. Any
    // other x gets one chance of R, as a base form with nothing before the group, and otherwise
    // stops the walk.
    if (!hasB || w.ReadingCount(x) != 2 || x != A) {
        const int next = w.Next(x);
        if (w.Prev(x) == L && w.Member(x) && !w.IsEnd(next) && !hasB && w.Feat(x, 5) == '1' && w.Feat(x, 4) == '4' &&
            w.Feat(x, 2) == '0' && w.ModifierPhrase(next, 1))
            return R;
        return kStop;
    }
    if (w.Sub5Or6(B) || (w.Cls(B) == '3' && w.Replacement(B)) || w.Cls(B) == '9') {
        // x has two readings here, so the record after it is its last one, and the phrase test
        // starts from there.
        if (w.ModifierPhrase(w.Next(x), 1)) {
            // This replaces B in the chain, so B must not be read again afterwards. Without a kept
            // record the call changes nothing.
            PutReplacementInPlace(w.c, B);
            return R;
        }
        return kStop;
    }
    if (w.Cls(B) == '1' || !w.NounLike(B)) {
        if (w.CodeBegins(B, "16") || w.CodeBegins(B, "3F")) {
            const int last = LastReadingOf(w.c, x);
            return (w.Cls(last) == '1' && w.NextIs(last, '5')) ? K : kStop;
        }
        if (w.Cls(B) == '1' && w.Member(B) && w.ReadingCount(B) == 2) {
            const int before = w.Prev(B);
            return (!w.IsHead(before) && w.CodeBegins(before, "3F")) ? K : kStop;
        }
        if (w.Feat(x, 5) == '2' && w.NextIs(x, '5') && w.Sub(w.Next(x)) < '4') return R;
        return kStop;
    }
    // Skips the remaining readings of x to reach the next word. A verb there, either plain or a
    // group's verb reading with a fitting phrase after it, speaks for K.
    const int y = w.Next(w.Member(x) ? LastReadingOf(w.c, x) : x);
    if (!w.IsEnd(y) && ((w.Is(y, '2') && !w.Member(y)) ||
                        (w.Member(y) && w.Find(y, '2') && w.ModifierPhrase(LastReadingOf(w.c, y), 1))))
        return K;
    return kStop;
}

int AdverbRules::Adverb(int x) {
    // With a noun in B, an adverb x followed by a verb gives R and one followed by anything else
    // gives K; with a verb in B the answer is R whatever follows.
    if (hasB && w.Cls(B) != '2' && (w.Cls(B) != '7' || (w.Member(B) && w.Sub(B) != '0')))
        return w.NextIs(x, '2') ? R : K;
    return R;
}

int AdverbRules::Preposition(int x) {
    if (w.Sub(x) == '4') return K;
    if (w.Feat(R, 2) == '2' && (w.PrevIs(F, '9') || w.Prev(x) == L)) return K;
    const int y = w.Next(x);
    if (w.Cls(B) == '7' && w.Sub(B) != '0' && w.Sub5Or6(x)) {
        if (w.Is(y, '3') && w.Sub(y) != 'F') return K;
    } else if (w.Sub5Or6(x)) {
        if (!w.IsEnd(y)) {
            if (w.Cls(y) == '3' && w.Sub(y) != 'F') {
                if (!hasB) return K;
                if (w.Cls(B) == '2' && w.Sub(y) == 'E' && w.Member(y)) return R;
                return w.NounLike(B) ? R : K;
            }
            if (w.Member(y)) {
                const GroupReadings g = ReadGroupForward(w, y);
                if (g.adverb && g.adjective && w.Sub(g.adjective) != 'D' && w.Sub(g.adjective) != 'E' &&
                    w.Cls(w.Next(g.last)) == 'C') {
                    // K rests on the later group being read as an adjective, so that reading is
                    // fixed now. The group's other records should not be used after this.
                    ChainChooseReading(w.c, g.adjective, g.first, g.last);
                    return K;
                }
            }
        }
    } else {
        // Compares four characters, with case, so a longer word that begins with "only" also
        // escapes this K.
        if (w.Sub(x) < '4' && w.Cls(B) == '9' && std::strncmp(w.Source(R), "only", 4) != 0) return K;
        if (x == A && w.Sub(x) == '7' && w.NextIs(x, '3') && w.Sub(y) != 'F') return K;
    }
    return Modifier(x);
}

int AdverbRules::Modifier(int x) {
    if (w.Cls(x) != '6' && w.PrevIs(F, '6')) return K;
    if ((w.Cls(B) == '7' && w.Sub(B) != '0') || w.CodeBegins(B, "3F")) return K;
    return R;
}

int AdverbRules::AtWord(int x) {
    const char cls = w.Cls(x);
    // Classes outside the range of the switch get the same answer as its default: R after a comma,
    // otherwise the walk stops.
    if (cls < '-' || cls > 'E') return AfterComma(x) ? R : kStop;
    switch (cls) {
        case '-': {
            const char* text = w.Source(x);
            // Class '-' holds more than punctuation. Marks are stepped over unless they end the
            // sentence or meet the comma rule, digits give R, and other text is handled like an
            // adjective.
            if (IsPunctuationChar(static_cast<unsigned char>(text[0]))) {
                if (w.IsEnd(w.Next(x))) return R;
                if (text[0] == ',' && hasB && w.CodeBegins(B, "68") && w.PrevIs(B, '1', 0, 7, '3')) return K;
                return kWalkOn;
            }
            if (IsDigitChar(static_cast<unsigned char>(text[0]))) return R;
            return Adjective(x);
        }
        case '3': return Adjective(x);
        case '1': return NounLike(x);
        case '8': return Determiner(x);
        case '2': return Verb(x);
        case '4': return Adverb(x);
        case '5': return Preposition(x);
        case '6':
        case 'D':
        case 'E': return Modifier(x);
        case '7':
        case '9': return (hasB && w.Cls(B) == '6') ? K : R;
        case 'A':
        case 'B':
        case 'C': return (hasB && CanPrecedeNoun(w.c, B, 0)) ? K : R;
        default: return AfterComma(x) ? R : kStop;
    }
}

int AdverbRules::Walk() {
    int x = A;
    // Only punctuation lets the walk move on, so the first other word ends it. The step count
    // bounds the loop should the chain ever run in a circle.
    for (int steps = 0; steps < kWordRecordCount && !w.IsEnd(x); ++steps, x = w.Next(x)) {
        const int r = AtWord(x);
        if (r != kWalkOn) return r;
    }
    return kStop;
}

int AdverbRules::Run() {
    // A word that is a preposition too ("inside", "outside") governs the noun
    // group after it ("inside the box"); with none after it it is the adverb
    // ("It is dark outside.").
    if (const int P = w.Find(F, '5'); P && hasA && w.OpensNounGroup(A)) return P;
    // A decision by First spares the walk. A walk that stops undecided and a group with nothing
    // after it both end at the last line, which goes by the word before the group or, without one,
    // by the sentence head.
    int r = First();
    if (r != kUndecided) return r;
    if (hasA) {
        r = Walk();
        if (r != kStop) return r;
    }
    return IsNounLikeWord(w.c, hasB ? B : w.c.sentenceHead) ? R : K;
}

}  // namespace

// Q is the K of the rules. Any change to the chain is complete when this returns.
int ChooseAdverbOrOtherReading(EngineContext& c, int R, int Q, int F, int L) {
    return AdverbRules(c, R, Q, F, L).Run();
}

}  // namespace engine
