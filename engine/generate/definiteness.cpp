#include "generate/definiteness.h"

#include <algorithm>
#include <cstring>

#include "generate/noun_phrase_order.h"
#include "generate/output_loop.h"
#include "generate/phrase_words.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/noun_agreement.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"

namespace engine {

using namespace gen;

namespace {

constexpr std::uint32_t kOfMarked = 0x80;      // flags3 of an "of" the noun before it keeps its mark for
constexpr std::uint32_t kNoFollows = 0x40;     // flags3 of a verb "no" follows
constexpr char kMeasureNoun = '2';             // feature 7 of a measure or part noun ("cup", "kind")
constexpr char kFraction = '7';                // feature 7 of a fraction ("third", "quarter")

void MarkGroup(EngineContext& c, int r) {
    if (IsRealWord(c, r)) MarkNounGroup(c, r);
}
bool Is1(const EngineContext& c, int r) { return IsRealWord(c, r) && Cls(c, r) == '1'; }
bool IsVerb(const EngineContext& c, int r) { return IsRealWord(c, r) && Cls(c, r) == '2'; }
bool IsAB(const EngineContext& c, int r) { return Cls(c, r) == 'A' || Cls(c, r) == 'B'; }
bool Unknown(const EngineContext& c, int r) { return IsRealWord(c, r) && IsUnknownLetterWord(c, r) != 0; }
char Kind(const EngineContext& c, int r) { return IsRealWord(c, r) ? WordKindCode(c, r) : '\0'; }
bool IsLetter(unsigned char ch) { return IsLatinLetter(ch) || ch >= 0xC0; }
// A '-' word of three characters or more that begins with a letter.
bool LetterToken(const EngineContext& c, int r) {
    if (!IsRealWord(c, r) || Cls(c, r) != '-' || c.words[r].formLength < 3) return false;
    const char* t = c.words[r].sourceText;
    return t && IsLetter(static_cast<unsigned char>(t[0]));
}
// An adjective of kind other than '1' that carries the noun-group mark.
bool MarkedAdjective(const EngineContext& c, int r) { return IsAdjective(c, r) && Kind(c, r) != '1' && Marked(c, r); }
bool Noun1OfKind3(const EngineContext& c, int r) { return Is1(c, r) && Kind(c, r) == '3'; }
// A noun of a length of time ("day", "year") joins what follows "of" like a
// noun of no kind (يوم الأسبوع, أيام الشهر), unless a number counts it: then
// "of" is من (خلال 14 يوما من الإشعار, 150 دقيقة من التمرين).
// A fraction ("third") joins it so, counted or not (ثلثا الناخبين, ثلاثة أرباع الطلاب).
char NounKind(const EngineContext& c, int r) {
    const char kind = Feat(c, r, 7);
    if (kind == kFraction) return '0';
    return kind == kLengthOfTime && !IsNumber(c, Prev(c, r)) ? '0' : kind;
}
bool Feature7Not0or8(const EngineContext& c, int r) { return NounKind(c, r) != '0' && NounKind(c, r) != '8'; }

// The sub-class and feature 9 of a verbal noun's verb code (held in grammarRecord).
char LinkedSub(const EngineContext& c, int r) {
    const uint8_t* g = IsRecordIndex(r) ? c.words[r].grammarRecord : nullptr;
    if (g == nullptr || ImageRoomFrom(c, g) < 2 || g[0] == 0) return '\0';
    return static_cast<char>(g[1]);
}
char LinkedFeature9(const EngineContext& c, int r) {
    if (LinkedSub(c, r) == '\0') return '\0';
    const char* features = nullptr;
    DecodeFeatureRef(c, reinterpret_cast<const char*>(c.words[r].grammarRecord), &features);
    return FeatureChar(features, 9);
}

// ---- "of" phrases

void MarkOf(EngineContext& c, int O) { c.words[O].flags3 |= kOfMarked; }
// The one-letter form: the text after the first ','.
void ShortOf(EngineContext& c, int O) {
    WordRecord& o = c.words[O];
    const char* comma = FindChar(o.currentText, ',');
    if (comma == nullptr) return;
    o.currentText = comma + 1;
    o.formLength = 1;
}
void MarkShort(EngineContext& c, int O) {
    MarkOf(c, O);
    ShortOf(c, O);
}

// Rule 8 of a noun after "of".
void NounAfterOfLast(EngineContext& c, int F, int O, int D) {
    if (!IsRealWord(c, F)) return;
    if (MarkedAdjective(c, F) || LetterToken(c, F) || IsAB(c, F)) {
        const int G = Prev(c, F);
        if ((IsRealWord(c, G) && Cls(c, G) == '9') || (Is1(c, G) && Feature7Not0or8(c, G)))
            MarkOf(c, O);
        else if (!(c.words[O].flags3 & kOfMarked))
            MarkShort(c, O);
        MarkGroup(c, D);
        return;
    }
    if (Cls(c, F) == '-' && (Flags(c, F) & WF_NUMBER)) return MarkOf(c, O);
    if (IsAdjective(c, F)) {
        MarkOf(c, O);
        MarkGroup(c, D);
        return;
    }
    const int before = Prev(c, F);
    if ((Is1(c, F) && NounKind(c, F) != '0' && !(Flags(c, F) & WF_REGROUPED)) ||
        (Cls(c, F) == '4' && IsNumber(c, before)) || (Is1(c, F) && Feat(c, F, 4) != '1' && Kind(c, F) == '3') ||
        (IsVerb(c, F) && CodeIs(c, Next(c, D), "67")) || Cls(c, F) == '9' ||
        (Is1(c, F) && IsNumber(c, before) && Feat(c, F, 7) != kFraction))
        MarkOf(c, O);
}

// Rule 7 of a noun after "of"; returns the word the pass goes on at.
int NounAfterOfGroup(EngineContext& c, int F, int O, int D) {
    const bool lone16 = CodeIs(c, D, "16") && !IsAdjective(c, Next(c, D));
    if (!lone16) {
        Mark(c, D);
        if (IsNoun(c, F) && CodeIs(c, Prev(c, F), "3F")) MarkOf(c, O);
    }
    int F2 = F;
    if (Cls(c, F) == '4' && IsNoun(c, Prev(c, F))) F2 = Prev(c, F);
    // A definite measure or part noun joins what it measures like any noun
    // (نوع الموسيقى); only an indefinite one keeps من (فنجان من الشاي).
    if (Is1(c, F2) && (NounKind(c, F2) == '0' || (NounKind(c, F2) == kMeasureNoun && Marked(c, F2)))) return Next(c, D);
    if (CodeIs(c, F2, "37") && IsNoun(c, Prev(c, F2)) && Feat(c, D, 4) == '1' && CodeIs(c, Next(c, D), "37")) {
        ShortOf(c, O);
    } else if (!(Is1(c, F2) && Feat(c, F2, 7) == 'B')) {
        MarkOf(c, O);
        if (OfObjectTest(c, D)) ShortOf(c, O);
    }
    int current = D;
    Walk walk;
    int x = Next(c, D);
    for (; IsRealWord(c, x) && walk.Step(); x = Next(c, x)) {
        const int before = Prev(c, x);
        const bool verbalNounAfterOf = CodeIs(c, before, "16") && Prev(c, before) == O;
        if (PlainAdjective(c, x) && !(Flags2(c, x) & WF2_AMP_FORM)) {
            Mark(c, x);
        } else if (CodeIs(c, x, "11") && verbalNounAfterOf) {
            MarkShort(c, O);
            Mark(c, x);
            MarkGroup(c, x);
            return Next(c, x);
        } else if (Cls(c, x) == '6' && !CodeIs(c, x, "68") && verbalNounAfterOf) {
            MarkShort(c, O);
            return Next(c, x);
        } else if (before == current && IsNounLikeWord(c, x)) {
            Unmark(c, current);
            Mark(c, x);
            current = x;
        } else if (before == current && Cls(c, x) == '7') {
            Unmark(c, current);
        } else {
            break;
        }
    }
    return x;
}

// A noun D after "of"; returns the word the pass goes on at.
int NounAfterOf(EngineContext& c, int F, int O, int D) {
    if (Is1(c, F) && Feat(c, F, 4) == '1' && Kind(c, F) != '3' && Kind(c, F) != '4') {
        MarkGroup(c, D);
        return Next(c, D);
    }
    if (IsVerb(c, F)) {
        MarkOf(c, O);
        MarkGroup(c, D);
        return Next(c, D);
    }
    if (CodeIs(c, F, "81") || CodeIs(c, F, "82")) {
        if (Feat(c, D, 7) != '1' && Feat(c, D, 7) != '3') {
            ShortOf(c, O);
            MarkGroup(c, D);
        }
        MarkOf(c, O);
        return Next(c, D);
    }
    if (Is1(c, F) && IsRealWord(c, Prev(c, F))) {
        const int W = Prev(c, F);
        if (CodeIs(c, W, "3F") && !EndsWithDemonstrative(c.words[W].currentText)) {
            MarkGroup(c, D);
            return Next(c, D);
        }
        if ((Cls(c, W) == '7' && Sub(c, W) != '0') || (Cls(c, W) == '9' && (c.words[F].flags3 & kPredicate))) {
            MarkOf(c, O);
            MarkGroup(c, D);
            return Next(c, D);
        }
    }
    if (NumberFollows(c, D)) {
        if (IsNoun(c, F) && (Flags(c, F) & WF_REGROUPED))
            Unmark(c, F);
        else
            MarkOf(c, O);
        return Next(c, D);
    }
    const bool toLast = MarkedAdjective(c, F) || LetterToken(c, F) || IsAB(c, F) || Noun1OfKind3(c, F);
    if (!toLast && Kind(c, D) != '1' && !Marked(c, D)) return NounAfterOfGroup(c, F, O, D);
    NounAfterOfLast(c, F, O, D);
    return Next(c, D);
}

// A class-'C' word D after "of", after a name F.
void PlaceAfterName(EngineContext& c, int F, int O, int D) {
    char g = Cls(c, F) == '-' ? '2' : Sub(c, F);
    int last = F, S = F;
    Walk walk;
    for (int x = F; IsRealWord(c, x) && walk.Step(); x = Prev(c, x)) {
        const bool over = IsAdjective(c, x) || IsAB(c, x) || Unknown(c, x) || (Is1(c, x) && Feat(c, x, 4) != '1');
        if (!over) break;
        if (Is1(c, x)) g = Feat(c, x, 2);
        last = x;
        S = Prev(c, x);
    }
    if (S == F) S = Prev(c, F);
    WordRecord& d = c.words[D];
    const bool backslash = FindChar(d.currentText, '\\') != nullptr;
    bool swap = false;
    if (Is1(c, S) && static_cast<unsigned char>(Sub(c, S)) < 'X' && Feat(c, S, 4) == '1') {
        swap = backslash;
        g = Feat(c, S, 2);
    }
    if ((swap || F >= last) && backslash) {
        const char* comma = FindChar(d.currentText, ',');
        if (g == '1' && comma != nullptr) {
            d.currentText = comma + 1;
            d.formLength = static_cast<uint8_t>(std::min<std::size_t>(std::strlen(d.currentText), 255));
        } else {
            d.currentText = FindChar(d.currentText, '\\') + 1;
            d.formLength = static_cast<uint8_t>(SelectTranslationForm(c, D, 0));
        }
        if (swap) {
            UnlinkRun(c, O, O);
            ChainSwapRuns(c, last, F, D, D);
        }
        return;
    }
    MarkOf(c, O);
}

void ClassCAfterOf(EngineContext& c, int F, int O, int D) {
    if (IsAB(c, F) || Unknown(c, F)) {
        PlaceAfterName(c, F, O, D);
        return;
    }
    if (MarkedAdjective(c, F) || Noun1OfKind3(c, F)) MarkShort(c, O);
    if (IsAdjective(c, NextWord(c, D))) MarkGroup(c, NextWord(c, D));
    if (CodeIs(c, F, "3E")) MarkOf(c, O);
    const int before = PrevWord(c, F);
    if (Cls(c, F) == 'C' && IsNoun(c, before) && F < before) MarkShort(c, O);
}

// One "of" word O between F and D; returns the word the pass goes on at.
int OfPhrase(EngineContext& c, int O) {
    // The unwritten "two" of "two thirds" leaves the fraction to govern.
    const int before = Prev(c, O);
    const int F = IsDualOfFraction(c, before) ? Prev(c, before) : before, D = Next(c, O);
    const bool fReal = IsRealWord(c, F);
    if (LetterToken(c, D)) {
        if (IsAB(c, F) || Unknown(c, F))
            MarkOf(c, O);
        else if (PlainAdjective(c, F))
            MarkShort(c, O);
        return Next(c, D);
    }
    switch (Cls(c, D)) {
    case '1':
        return NounAfterOf(c, F, O, D);
    case '3':
        if (IsNumber(c, F))
            MarkOf(c, O);
        else if ((c.words[D].flags3 & kAfterKind7) && Noun1OfKind3(c, F))
            MarkShort(c, O);
        break;
    case '6':
        if (!fReal) break;
        if (IsAdjective(c, F) || Noun1OfKind3(c, F))
            MarkShort(c, O);
        else if (Cls(c, F) == '9' && IsNoun(c, NextWord(c, D)))
            MarkOf(c, O);
        break;
    case '7':
        if (!fReal || Sub(c, D) == '0') break;
        if (IsAdjective(c, F) || (Is1(c, F) && Feature7Not0or8(c, F) && !(Flags(c, F) & WF_REGROUPED)) ||
            CodeIs(c, F, "82") || (Cls(c, F) == '8' && Feat(c, F, 1) == '1'))
            MarkOf(c, O);
        break;
    case 'A':
    case 'B':
        if (PlainAdjective(c, F)) MarkShort(c, O);
        break;
    case 'C':
        if (fReal) ClassCAfterOf(c, F, O, D);
        break;
    case 'E':
        if (IsNoun(c, F) && (Flags(c, F) & WF_REGROUPED))
            Unmark(c, F);
        else
            MarkOf(c, O);
        break;
    default:
        break;
    }
    return Next(c, D);
}

// ---- walk 1: determiners, prepositions, infinitive markers

bool DeterminerContextTest(EngineContext& c, int T, bool& carried) {
    const int P = Prev(c, T);
    if (IsRealWord(c, P) && P == First(c)) {
        const int k = c.carriedNounRecord;
        if (k > 0 && IsRealWord(c, k) && (IsNoun(c, k) || IsAdjective(c, k)) && !Marked(c, k) && Prev(c, k) != T)
            carried = true;
        return true;
    }
    if (!IsRealWord(c, P)) return true;
    if ((IsAdjective(c, P) || (Is1(c, P) && c.words[P].possessiveLink == 0)) && !Marked(c, P) &&
        Cls(c, PrevWord(c, P)) != '9')
        return false;
    if (Cls(c, P) == '9') {
        int x = Next(c, T);
        Walk walk;
        while (IsRealWord(c, x) && IsNoun(c, x) && walk.Step()) x = Next(c, x);
        if (IsRealWord(c, x) && IsAdjective(c, x) && (Sub(c, x) == '2' || Sub(c, x) == '3')) return false;
    }
    return true;
}

bool ThatClauseNoun(const EngineContext& c, int B) {
    return CodeIs(c, B, "16") && LinkedSub(c, B) == '6' && SourceIs(c, NextWord(c, B), "that");
}

bool GroupWordTest(EngineContext& c, int T, int B, int F, bool carried, bool noAdjective) {
    const bool noun = Is1(c, B);
    const bool nounCase = noun && ((CodeIs(c, B, "16") && noAdjective) ||
                                   (!CodeIs(c, B, "16") && ((Flags(c, B) & WF_PREMODIFIER) ||
                                                            !NounKindRule(c, B, '1') || (F > 0 && B < F))));
    const bool first = !carried && (nounCase || PlainAdjective(c, B)) && !NumberFollows(c, B) &&
                       !(Next(c, T) == B && Feat(c, B, 7) == '5');
    if (first) {
        if (F == 0) {
            const int after = NextWord(c, B);
            if (IsAdjective(c, B) || (noun && CodeIs(c, after, "16") && (Flags(c, after) & WF_REGROUPED)))
                return ThatClauseNoun(c, B);
            return true;
        }
        return !(Marked(c, B) && Prev(c, B) != F);
    }
    return F == 0 && ThatClauseNoun(c, B);
}

bool GroupStartTest(EngineContext& c, int B, bool carried, bool noAdjective) {
    const int k = c.carriedNounRecord;
    const bool context = IsNoun(c, PrevWord(c, B)) || (carried && k > 0 && k != Next(c, B));
    if (!context || !noAdjective) return false;
    if (Cls(c, B) == '6')
        return IsNoun(c, NextWord(c, B)) && LacksIndefiniteArticle(c.words[B].sourceText) && Feat(c, B, 0) == '3' &&
               !CodeIs(c, Prev(c, B), "16");
    return Cls(c, B) == '1' && !Marked(c, B);
}

bool StartsWithPunctuation(const EngineContext& c, int r) {
    const char* t = c.words[r].sourceText;
    return Cls(c, r) == '-' && t && IsPunctuationChar(static_cast<unsigned char>(t[0]));
}

// The word after a "16" verbal noun that is followed by more than an adjective.
// Returns false when the walk ends.
bool VerbalNounFollowed(EngineContext& c, int T, int B, int& F) {
    const int X = Next(c, B);
    const char xc = Cls(c, X);
    if ((xc == '6' || xc == '7' || xc == 'E') && IsNoun(c, NextWord(c, X))) return true;
    if (IsRealWord(c, X) && Cls(c, X) == '5') {
        static_cast<unsigned char>(Sub(c, X)) > '3' ? Mark(c, X) : Mark(c, B);
    } else if (IsRealWord(c, X) && Cls(c, X) == '8') {
        Mark(c, B);
    } else if (LinkedSub(c, B) != '3' || !CodeIs(c, X, "16")) {
        Mark(c, X);
    } else if (F > 0) {
        Mark(c, B);
    } else if (LinkedFeature9(c, B) == '6') {
        Mark(c, B);
    } else {
        return false;
    }
    MarkGroup(c, X);
    if (B == Next(c, T) && LinkedFeature9(c, B) == '6') Mark(c, B);
    Unmark(c, F);
    const int before = Prev(c, B);
    if (Marked(c, B) && CodeIs(c, B, "16") && CodeIs(c, X, "54") && CodeIs(c, before, "11") && before > B) {
        Unmark(c, B);
        Unmark(c, before);
    }
    return true;
}

// The words after T; returns the word where the walk ended.
int GroupAfter(EngineContext& c, int T, bool carried) {
    int F = 0;
    Walk walk;
    int B = Next(c, T);
    for (; IsRealWord(c, B) && walk.Step(); B = Next(c, B)) {
        const int after = Next(c, B);
        const bool noAdjective = !(CodeIs(c, B, "16") && IsRealWord(c, after) &&
                                   !(IsAdjective(c, after) && Sub(c, after) != 'F' && Feat(c, after, 4) == '0'));
        if (GroupWordTest(c, T, B, F, carried, noAdjective)) {
            if (!(Flags2(c, B) & WF2_AMP_FORM) && !CodeIs(c, B, "12")) Mark(c, B);
            if (Cls(c, B) == '1') {
                if (F > 0 && !CodeIs(c, F, "12")) Unmark(c, F);
                F = B;
            }
            continue;
        }
        if (!carried) {
            const char k = Cls(c, B);
            if (F > 0 && (k == 'A' || k == 'B' || k == 'C' || k == '-') && (Flags(c, B) & WF_PREMODIFIER)) {
                if (!StartsWithPunctuation(c, B) && !CodeIs(c, F, "12")) Unmark(c, F);
                return B;
            }
            if (F > 0 && k == '7' && Sub(c, B) != '0') {
                Unmark(c, F);
                return B;
            }
            if (k == 'E' && CodeIs(c, T, "87")) {
                Mark(c, B);
                const int of = NextWord(c, B), det = NextWord(c, of), number = NextWord(c, det);
                if (CodeIs(c, of, "54") && CodeIs(c, det, "67") && CodeIs(c, number, "EB"))
                    c.words[number].flags = c.words[det].flags | WF_NOUN_GROUP;
                continue;
            }
        }
        if (noAdjective) {
            if (GroupStartTest(c, B, carried, noAdjective)) {
                MarkGroup(c, Cls(c, B) == '6' ? NextWord(c, B) : B);
            } else if (Cls(c, B) == '1' && CodeIs(c, after, "94")) {
                Mark(c, B);
            } else if (F > 0 && NounKindRule(c, B, '1') && (Flags(c, B) & WF_PREMODIFIER)) {
                Unmark(c, F);
            } else if (F > 0 && Unknown(c, B) && Prev(c, F) == B && F < B) {
                Unmark(c, F);
                return B;
            } else if (Cls(c, B) == 'C' && B == Next(c, T)) {
                const int X = after;
                if (PlainAdjective(c, X) && IsRealWord(c, X) && X < B) {
                    Mark(c, X);
                    return X;
                }
            } else {
                return B;
            }
        } else if (!VerbalNounFollowed(c, T, B, F)) {
            return B;
        }
    }
    return B;
}

void DeterminerGroups(EngineContext& c) {
    // Once DeterminerContextTest sets it, the carried flag stays set for the
    // rest of the walk, for every later determiner of the sentence.
    bool carried = false;
    Walk walk;
    for (int T = First(c); IsRealWord(c, T) && walk.Step();) {
        const char kind = Kind(c, T);
        bool opens = CodeIs(c, T, "94") && Feat(c, T, 4) == '1';
        if (!opens && (kind == '6' || kind == '7'))
            opens = Cls(c, T) == '5' || DeterminerContextTest(c, T, carried);
        if (!opens) {
            T = Next(c, T);
            continue;
        }
        WordRecord& t = c.words[T];
        if (t.flags & WF_NOUN_GROUP)
            t.flags &= ~WF_NOUN_GROUP;
        else
            t.flags &= ~WF_REGROUPED;
        // The search goes on at the word where the group's walk ended, which
        // may open a group itself.
        const int ended = GroupAfter(c, T, carried);
        T = ended == T ? Next(c, T) : ended;
    }
}

// ---- walks 2 to 6

// A comparison after the noun ("more money than us", written مالا أكثر منا)
// counts it: the noun stays indefinite.
bool ComparedAfter(const EngineContext& c, int after) {
    const int than = NextWord(c, after);
    return IsRealWord(c, after) && Cls(c, after) == '4' && IsRealWord(c, than) && std::strcmp(Source(c, than), "than") == 0;
}

// A bare plural object names its kind in general and takes the article (أحب
// التفاح, اغسل الملابس الداكنة); a plural of things after a past verb names
// some of them, what was done once, and stays indefinite (ارتكبوا أخطاء,
// اشترينا تفاحا). People ("warned residents") and a construct ("raised
// interest rates" أسعار الفائدة) keep the article.
void VerbObjects(EngineContext& c) {
    Walk walk;
    for (int V = First(c); IsRealWord(c, V) && walk.Step(); V = Next(c, V)) {
        if (Cls(c, V) != '2' || WordKindCode(c, V) != '2') continue;
        const int N = NextWord(c, V);
        if (!(c.words[V].flags3 & kNoFollows) && Is1(c, N) && !Marked(c, N)) {
            const int after = NextWord(c, N);
            const bool some = Feat(c, V, 5) == '2' && NounNumber(c, N) == '3' && Feat(c, N, 4) != '1' &&
                              !CodeIs(c, N, "16") && !Is1(c, after) && c.words[N].compoundTail == 0 &&
                              c.words[N].currentText != nullptr && std::strchr(c.words[N].currentText, ' ') == nullptr;
            const bool plain = !some && (Feat(c, N, 6) != '0' || CodeIs(c, N, "16")) && !StartsModifierPhrase(c, N, 1) &&
                               !IsAdjective(c, after) && !IsNumber(c, after) && !ComparedAfter(c, after);
            if (plain || (Feat(c, N, 4) == '1' && CodeIs(c, after, "37"))) {
                MarkGroup(c, N);
                continue;
            }
        }
        const int before = PrevWord(c, V);
        if (Cls(c, before) == '5' && Feat(c, before, 3) == '2') MarkGroup(c, NextWord(c, V));
    }
}

bool CountsForConjunction(const EngineContext& c, int P) {
    if (!(Is1(c, P) || IsAdjective(c, P) || IsAB(c, P))) return false;
    if (!Marked(c, P) && Kind(c, P) != '1') return false;
    if (IsAdjective(c, P)) {
        const int ref = c.words[P].refIndex;
        if (ref > 0 && IsRecordIndex(ref)) {
            if (c.words[ref].possessiveLink > 0) return false;
            const int before = PrevWord(c, P);
            if (IsNoun(c, ref) && before > 0 && c.words[before].possessiveLink > 0) return false;
        }
    }
    return true;
}

// A noun after "and", "or" or "nor" takes the article of the one before it
// (الشاي والقهوة, لا أريد الشاي ولا القهوة).
void Conjunctions(EngineContext& c) {
    Walk walk;
    for (int C = First(c); IsRealWord(c, C) && walk.Step(); C = Next(c, C)) {
        if (!(IsPrepositionSub5Or6(c, C) || SourceIs(c, C, "nor")) || !CountsForConjunction(c, PrevWord(c, C))) continue;
        const int E = NextWord(c, C);
        if (!(Is1(c, E) || IsAdjective(c, E)) || Marked(c, E)) continue;
        int last = 0, x = E;
        Walk inner;
        for (; IsRealWord(c, x) && inner.Step(); x = Next(c, x)) {
            if (IsAdjective(c, x)) {
                Mark(c, x);
            } else if (Is1(c, x)) {
                last = x;
            } else {
                break;
            }
        }
        if (last > 0) {
            const bool stops = IsRealWord(c, x) &&
                               ((IsNounLikeWord(c, x) && (Flags(c, x) & WF_PREMODIFIER)) ||
                                (CodeIs(c, last, "16") && (Cls(c, x) == '6' || Cls(c, x) == '7')));
            if (!stops) Mark(c, last);
        }
        if (!IsRealWord(c, x)) return;
        C = Prev(c, x);
    }
}

// False when a "68" word ended the chain here.
bool DeterminersBeforePrepositions(EngineContext& c) {
    Walk walk;
    for (int K = First(c); IsRealWord(c, K) && walk.Step();) {
        const int next = Next(c, K);
        if (CodeIs(c, K, "68")) {
            if (!IsRealWord(c, next) && c.nextChunkCode && c.nextChunkCode[0] == '5') {
                // The next chunk's preposition takes the determiner's place.
                WordRecord& k = c.words[K];
                k.next = -1;
                k.code = c.defaultCode;
                k.features = c.defaultFeatures;
                return false;
            }
            if (IsRealWord(c, next) && Cls(c, next) == '5') UnlinkRun(c, K, K);
        }
        K = next;
    }
    return true;
}

void RelativeWords(EngineContext& c) {
    Walk walk;
    for (int K = First(c); IsRealWord(c, K) && walk.Step(); K = Next(c, K)) {
        if (!CodeIs(c, K, "D1")) continue;
        const int P = PrevWord(c, K);
        if (IsNoun(c, P) && Feat(c, P, 6) != '0') {
            const int before = PrevWord(c, P);
            if (!IsNoun(c, before) && !IsNumber(c, before) && Cls(c, before) != '6') Mark(c, P);
        }
        const int after = NextWord(c, K);
        if (CodeIs(c, after, "27")) {
            int x = NextWord(c, after);
            if (IsNoun(c, x)) {
                MarkGroup(c, x);
                continue;
            }
            Walk inner;
            while (IsRealWord(c, x) && (Cls(c, x) == '2' || IsPrepositionSub5Or6(c, x)) && inner.Step())
                x = Next(c, x);
            if (Is1(c, x)) MarkGroup(c, x);
        } else if (CodeIs(c, after, "11") && CodeIs(c, NextWord(c, after), "91")) {
            MarkGroup(c, after);
        }
    }
}

void OpeningVerbalNoun(EngineContext& c) {
    const int first = First(c);
    if (!IsRealWord(c, first) || !CodeIs(c, first, "16")) return;
    const int after = Next(c, first);
    if (IsRealWord(c, after)) {
        if (IsNoun(c, after) || IsAdjective(c, after)) MarkGroup(c, first);
    } else if (c.inParagraph) {
        Mark(c, first);
    }
}

// A verbal noun after a preposition that governs nothing after it names the
// action in general: it takes the article (قبل الطبخ, بعد الأكل), where one
// with its object is the first noun of a construct (قبل طبخ الأرز).
void LoneVerbalNounsAfterPrepositions(EngineContext& c) {
    Walk walk;
    for (int P = First(c); IsRealWord(c, P) && walk.Step(); P = Next(c, P)) {
        const int V = Next(c, P);
        if (Cls(c, P) != '5' || IsAnd(c, P) || SourceIs(c, P, "or") || !IsRealWord(c, V) || !CodeIs(c, V, "16") ||
            Marked(c, V))
            continue;
        // A verbal noun whose text holds its object (تغيير حجم) is a construct already.
        const WordRecord& v = c.words[V];
        if (v.currentText && std::memchr(v.currentText, ' ', strnlen(v.currentText, v.formLength))) continue;
        const int after = Next(c, V);
        // Punctuation that ends a phrase; a slash or a dash joins another word to it.
        const bool ends = Cls(c, after) == '-' && c.words[after].sourceText &&
                          std::strchr(".,;:!?)\"", c.words[after].sourceText[0]) != nullptr;
        if (IsRealWord(c, after) && Cls(c, after) != '4' && Cls(c, after) != '5' && !ends) continue;
        if (!IsRealWord(c, after) && c.nextChunkCode && c.nextChunkCode[0] != '\0' && c.nextChunkCode[0] != '5') continue;
        Mark(c, V);
    }
}

}  // namespace

bool NumberFollows(const EngineContext& c, int W) {
    int x = Next(c, W);
    Walk walk;
    while (IsRealWord(c, x) && (IsNoun(c, x) || IsAdjective(c, x) || CodeIs(c, x, "E2")) && walk.Step()) x = Next(c, x);
    return IsRealWord(c, x) && IsNumber(c, x);
}

bool OfObjectTest(const EngineContext& c, int D) {
    if (!Is1(c, D) || Feat(c, D, 4) != '1') return false;
    int x = Next(c, D);
    Walk walk;
    while (IsRealWord(c, x) && PlainAdjective(c, x) && walk.Step()) x = Next(c, x);
    return IsRealWord(c, x) && IsNounLikeWord(c, x) && Cls(c, x) != '1';
}

// A preposition of several words that ends in "of" ("out of reach of",
// "because of", "at the end of") whose Arabic ends in the noun of a
// construct (بعيدا عن متناول, بسبب, في نهاية), not in a preposition (بدلا من).
bool EndsInConstructNoun(const EngineContext& c, int P) {
    if (Cls(c, P) != '5' || CodeIs(c, P, "54")) return false;
    const char* source = c.words[P].sourceText;
    const char* text = c.words[P].currentText;
    if (source == nullptr || text == nullptr) return false;
    const std::size_t n = BoundedLength(source, kWorkBlockSize);
    if (n < 4 || std::memcmp(source + n - 3, " of", 3) != 0) return false;
    char spaced[64];
    const std::size_t m = BoundedLength(text, sizeof spaced - 2);
    if (m == 0 || m > sizeof spaced - 2 || FindChar(text, ',') != nullptr) return false;
    spaced[0] = ' ';
    std::memcpy(spaced + 1, text, m);
    return !EndsInPrepositionWord(spaced + m + 1, spaced);
}

// The bare noun after such a preposition owns that construct's noun and, as
// after "of" between two nouns, takes the article with its adjectives (بعيدا
// عن متناول الحيوانات الأليفة, بسبب الأمطار).
void NounAfterConstructPreposition(EngineContext& c, int P) {
    int x = Next(c, P);
    if (!Is1(c, x) || Marked(c, x) || NumberFollows(c, P)) return;
    Mark(c, x);
    Walk walk;
    for (x = Next(c, x); IsRealWord(c, x) && PlainAdjective(c, x) && walk.Step(); x = Next(c, x)) Mark(c, x);
}

namespace {

// A bare plural after a preposition names its kind in general and takes the
// article with its adjectives (للبالغين, في المستشفيات, بعيدا عن الأطفال
// الصغار), unless a noun after it makes it the first of a construct, or a past
// verb before it tells of some of them once (سافرت مع أصدقاء). Who did it
// ("by settlers"), what a thing is made into (إلى شرائح رقيقة), a length of
// time (في ثوان), the manner of a command (اعمل في مجموعات) and what something
// has ("with wide eyes" بعيون واسعة) stay indefinite.
void GenericPluralsAfterPrepositions(EngineContext& c) {
    Walk walk;
    bool past = false, command = false;
    for (int P = First(c); IsRealWord(c, P) && walk.Step(); P = Next(c, P)) {
        if (Cls(c, P) == '2') {
            past = Feat(c, P, 5) == '2';
            command = command || (Flags(c, P) & WF_IMPERATIVE) != 0;
        }
        const int X = Next(c, P);
        if (Cls(c, P) != '5' || past || IsAnd(c, P) || SourceIs(c, P, "or") || SourceIs(c, P, "into") || SourceIs(c, P, "by") ||
            (command && SourceIs(c, P, "in")) || CodeIs(c, P, "54") || !Is1(c, X) || Marked(c, X) ||
            CodeIs(c, X, "16") || NounNumber(c, X) != '3' || Feat(c, X, 7) == kLengthOfTime ||
            (SourceIs(c, P, "with") && PlainAdjective(c, Next(c, X))) || c.words[X].possessiveLink != 0 ||
            c.words[X].compoundTail != 0 || c.words[X].currentText == nullptr ||
            std::strchr(c.words[X].currentText, ' ') != nullptr)
            continue;
        int after = Next(c, X);
        for (int guard = 0; IsRealWord(c, after) && PlainAdjective(c, after) && guard < kWordRecordCount; ++guard)
            after = Next(c, after);
        if (IsRealWord(c, after) && (IsNounLikeWord(c, after) || CodeIs(c, after, "54") || IsNumber(c, after))) continue;
        NounAfterConstructPreposition(c, P);
    }
}

}  // namespace

void MarkOfPhrases(EngineContext& c) {
    Walk walk;
    for (int O = First(c); IsRealWord(c, O) && walk.Step();) {
        if (CodeIs(c, O, "54") && O != First(c) && IsRealWord(c, Next(c, O))) {
            O = OfPhrase(c, O);
            continue;
        }
        // "by" after a verb of ordering (حسب, feature 3 '6') names what the
        // order keeps, the noun of a construct too (حسب الاسم).
        if (EndsInConstructNoun(c, O) || (Cls(c, O) == '5' && Feat(c, O, 3) == '6'))
            NounAfterConstructPreposition(c, O);
        O = Next(c, O);
    }
}

void MarkDefiniteness(EngineContext& c) {
    DeterminerGroups(c);
    VerbObjects(c);
    Conjunctions(c);
    if (!DeterminersBeforePrepositions(c)) return;
    RelativeWords(c);
    OpeningVerbalNoun(c);
    LoneVerbalNounsAfterPrepositions(c);
    GenericPluralsAfterPrepositions(c);
}

}  // namespace engine
