#include "generate/agreement_marks.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "generate/agreement.h"
#include "generate/noun_endings.h"
#include "generate/number_groups.h"
#include "lexicon/noun_agreement.h"
#include "generate/phrase_words.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"

namespace engine {

using namespace gen;

namespace {

constexpr std::uint32_t kWrittenFeminine = 0x20000;
// flags3 of a "3D"/"3E" adjective whose pair form comes from mit.tbl.
constexpr std::uint32_t kMitPairForm = 0x20;

bool Holds(const char* text, char ch) { return FindChar(text, ch) != nullptr; }
// The previous record when it is a real word, else the head (or -1).
int Back(const EngineContext& c, int r) { return Prev(c, r); }

bool CopulaPredicateFollows(const EngineContext& c, int C) {
    int E = Next(c, C);
    Walk walk;
    while (IsRealWord(c, E) && Cls(c, E) == '4' && walk.Step()) E = Next(c, E);
    if (!IsRealWord(c, E)) return false;
    if (!std::strchr("136ABC", Cls(c, E))) return false;
    int H = Next(c, E);
    if (!IsRealWord(c, H)) {
        const char kind = WordKindCode(c, E);
        return kind == '3' || kind == '4' || (Holds(c.words[E].currentText, ' ') && !IsAdjective(c, E));
    }
    if (IsNoun(c, H)) return true;
    if (!IsAdjective(c, H)) return false;
    while (IsRealWord(c, H) && IsAdjective(c, H) && walk.Step()) H = Next(c, H);
    return IsRealWord(c, H) && IsNoun(c, H);
}

// The subject S of a copula gives it the mark of its gender.
std::uint32_t CopulaMark(const EngineContext& c, int S) {
    const char k = Cls(c, S);
    if (k == 'A' || k == 'B' || k == 'C') {
        if (Sub(c, S) == '2') return kCopulaFemale;
        if (Sub(c, S) == '1') return kCopulaMale;
    }
    const bool male = NounGender(c, S) == '1';
    if (Holds(c.words[S].currentText, ',') && Feat(c, S, 4) == '1')
        return male ? kCopulaMalePlural : kCopulaFemalePlural;
    return male ? kCopulaMale : kCopulaFemale;
}

// A subject that makes a predicate noun feminine: a noun by the gender of the
// form it chose, so that a masculine singular whose plural is feminine (a
// name, "teacher") keeps its predicate masculine.
bool FeminineSubject(const EngineContext& c, int r) {
    if (Cls(c, r) == '1') return NounGender(c, r) == '2' && Feat(c, r, 9) != 'G';
    if (Cls(c, r) == 'B') return true;
    if (!CodeIs(c, r, "70")) return false;
    const uint8_t* g = c.words[r].grammarRecord;
    return g != nullptr && ImageRoomFrom(c, g) >= 4 && g[0] && g[1] && g[2] && g[3] == '2';
}

// The scan back from the auxiliary B for the subject of the predicate W.
void FeminineBeforeAuxiliary(EngineContext& c, int W, int B) {
    bool secondMode = false;
    Walk walk;
    for (int X = Back(c, B); IsRealWord(c, X) && walk.Step(); X = Back(c, X)) {
        if (CodeIs(c, X, "3F") || Cls(c, X) == '4') continue;
        if (Cls(c, X) == 'A' || IsUnknownLetterWord(c, X)) {
            secondMode = true;
            continue;
        }
        if (!secondMode && FeminineSubject(c, X)) {
            if (Cls(c, X) == '1' && IsNoun(c, PrevWord(c, X))) continue;
            c.words[W].flags3 |= kWrittenFeminine;
            if (Cls(c, X) == '1' || Cls(c, X) == '7') c.words[W].refIndex = X;
            return;
        }
        if (secondMode && CodeIs(c, X, "12") && Feat(c, X, 2) == '2') c.words[W].flags3 |= kWrittenFeminine;
        return;
    }
}

bool FollowedByB(const EngineContext& c, int W) {
    return ((Flags(c, W) & WF_NOUN_GROUP) || Feat(c, W, 1) == '1') && Cls(c, NextWord(c, W)) == 'B';
}

void FeminineNoun(EngineContext& c, int W) {
    WordRecord& w = c.words[W];
    if (Back(c, W) == c.sentenceHead || (w.flags & WF_PREMODIFIER)) {
        if (FollowedByB(c, W) && !(w.sourceText && strcasecmp(w.sourceText, "mr") == 0)) w.flags3 |= kWrittenFeminine;
        return;
    }
    int B = Back(c, W);
    if (Cls(c, B) == '6' && IsRealWord(c, Back(c, B))) B = Back(c, B);
    if (Cls(c, B) == '4' && IsRealWord(c, Back(c, B))) B = Back(c, B);
    // "she is" and "she is not" are one entry each, the pronoun with its
    // copula: what it says of her is feminine (هي معلمة, هي ليست معلمةً).
    const bool sheIs = (Cls(c, B) == '8' && Feat(c, B, 3) == '2') ||
                       (Cls(c, B) == '9' && B == First(c) && c.words[B].sourceText &&
                        strncasecmp(c.words[B].sourceText, "she ", 4) == 0);
    if (sheIs) {
        w.flags3 |= kWrittenFeminine;
        return;
    }
    if (Cls(c, B) == '9' && !CodeIs(c, B, "94") && B != First(c)) {
        FeminineBeforeAuxiliary(c, W, B);
        return;
    }
    const int P = Back(c, W);
    if (CodeIs(c, P, "11") && Feat(c, P, 2) == '2' && Feat(c, P, 4) == '1' &&
        (Feat(c, W, 6) != '0' || Feat(c, B, 6) == '0')) {
        w.flags3 |= kWrittenFeminine;
        w.refIndex = P;
    } else if (FollowedByB(c, W)) {
        w.flags3 |= kWrittenFeminine;
    }
}

void PredicateAfterAuxiliary(EngineContext& c, int A) {
    int N = Next(c, A);
    if (Cls(c, N) == '6' && Feat(c, N, 0) == '3' && IsRealWord(c, Next(c, N))) N = Next(c, N);
    if (!IsRealWord(c, N) || Cls(c, N) != '1' || Marked(c, N) || Holds(c.words[N].currentText, ' ') ||
        Feat(c, N, 6) != '0')
        return;
    const int after = Next(c, N);
    if ((IsRealWord(c, after) && IsNounLikeWord(c, after)) || CodeIs(c, after, "54")) return;
    c.words[N].flags3 |= kPredicate;
    Walk walk;
    for (int x = after; IsRealWord(c, x) && PlainAdjective(c, x) && !Marked(c, x) && walk.Step();
         x = Next(c, x))
        c.words[x].flags3 |= kPredicate;
}

// The walk of the sentence-initial agreement from a pronoun, class-'D' word or verb.
void AgreementWalk(EngineContext& c, int start) {
    Walk walk;
    for (int x = start; walk.Step(); x = Next(c, x)) {
        if (!IsRealWord(c, x)) return;
        const char k = Cls(c, x);
        if (k == '-' && !SourceIs(c, x, ",")) return SubjectAgreement(c, x);
        if (IsNoun(c, x)) return SubjectAgreement(c, x);
        if (k == '2') {
            if (c.words[x].subjectRun > 0) return SubjectAgreement(c, c.words[x].subjectRun);
            if (x != start) return;
            continue;
        }
        if (k == '7' && Sub(c, x) == '1') return;
    }
}

// One of the two words a pair subject joins: a singular noun, a name or a
// singular personal pronoun. Its gender ('1' or '2'), else 0.
char PairMemberGender(const EngineContext& c, int r) {
    const char k = Cls(c, r);
    if (k == '1') {
        if ((Flags(c, r) & 0x10) || NounNumber(c, r) != '1' || c.words[r].detachedRun > 0) return 0;
        return NounGender(c, r) == '2' ? '2' : '1';
    }
    if (k == 'A' || k == 'B' || k == 'C') return k == 'B' || Sub(c, r) == '2' ? '2' : '1';
    if (!CodeIs(c, r, "70")) return 0;
    const uint8_t* g = c.words[r].grammarRecord;
    if (g == nullptr || ImageRoomFrom(c, g) < 5 || g[4] != '1') return 0;
    return g[3] == '2' ? '2' : '1';
}

bool IsArticle(const EngineContext& c, int r) {
    return Cls(c, r) == '6' && (SourceIs(c, r, "the") || SourceIs(c, r, "a") || SourceIs(c, r, "an"));
}

// The record before r, past an article.
int BackPastArticle(const EngineContext& c, int r) {
    const int p = Back(c, r);
    return IsRealWord(c, p) && IsArticle(c, p) ? Back(c, p) : p;
}

// The subject that ends at S, before its copula, when it is two words joined
// by "and" and opens its sentence ("Ali and Omar", "the boy and the girl",
// "he and she"): '1' for a pair with a masculine word, '2' for two feminine
// words, else 0. A name pair stands as one name with "and" and the second
// name hung on it.
char PairSubjectGender(const EngineContext& c, int S) {
    char first = 0, second = PairMemberGender(c, S);
    int start = S;
    const int run = c.words[S].detachedRun;
    if (run > 0 && IsRecordIndex(run)) {
        const int other = c.words[run].next;
        if (!IsAnd(c, run) || !IsRecordIndex(other) || other == 0) return 0;
        const int after = c.words[other].next;
        if (IsRecordIndex(after) && after != 0) return 0;
        first = second;
        second = PairMemberGender(c, other);
    } else {
        const int A = BackPastArticle(c, S);
        if (!IsRealWord(c, A) || !IsAnd(c, A)) return 0;
        start = Back(c, A);
        first = IsRealWord(c, start) ? PairMemberGender(c, start) : 0;
    }
    if (!first || !second || IsRealWord(c, BackPastArticle(c, start))) return 0;
    return first == '2' && second == '2' ? '2' : '1';
}

// After "are" with a pair subject, a plural predicate noun is the dual of its
// singular (علي وعمر صديقان) and the adjectives of the predicate are duals too
// (علي وعمر طويلان), in the gender of the pair, whatever gender the word
// nearest to them has. After "were" the predicate stays with the plural that
// كانوا is written in.
void MarkPairPredicate(EngineContext& c, int C) {
    if (Cls(c, C) != '9' || !SourceIs(c, C, "are")) return;
    const int S = Back(c, C);
    if (!IsRealWord(c, S)) return;
    const char gender = PairSubjectGender(c, S);
    if (!gender) return;
    Walk walk;
    int P = Next(c, C);
    while (IsRealWord(c, P) && Cls(c, P) == '4' && walk.Step()) P = Next(c, P);
    int N = P;
    while (IsRealWord(c, N) && PlainAdjective(c, N) && walk.Step()) N = Next(c, N);
    const auto mark = [&](int x) {
        c.words[x].flags4 |= WF4_PAIR_PREDICATE;
        if (gender == '2') c.words[x].flags4 |= WF4_PAIR_FEMININE;
    };
    if (IsRealWord(c, N) && Cls(c, N) == '1') {
        // The adjectives take the noun's dual as their head's.
        if (TakeDualOfSingular(c, N)) mark(N);
        return;
    }
    if (IsRealWord(c, N) && IsNounLikeWord(c, N)) return;
    for (int x = P; x != N && walk.Step(); x = Next(c, x)) mark(x);
}

}  // namespace

void MarkCopulaAgreement(EngineContext& c) {
    Walk walk;
    for (int C = First(c); IsRealWord(c, C) && walk.Step(); C = Next(c, C)) {
        MarkPairPredicate(c, C);
        if (Cls(c, C) != '9' || !(SourceIs(c, C, "is") || SourceIs(c, C, "are"))) continue;
        const int S = Back(c, C);
        if (!IsRealWord(c, S) || !IsRealWord(c, Next(c, C))) continue;
        if (!CopulaPredicateFollows(c, C) || !IsNoun(c, S)) continue;
        c.words[C].flags3 |= CopulaMark(c, S);
    }
}

void MarkPossessedNounGroups(EngineContext& c) {
    Walk walk;
    for (int T = First(c); IsRealWord(c, T) && walk.Step(); T = Next(c, T)) {
        const bool determiner = CodeIs(c, T, "68");
        if (!determiner && !(Cls(c, T) == '7' && Sub(c, T) != '0')) continue;
        if (!IsRealWord(c, Next(c, T))) return;
        const int beforeT = Back(c, T);
        std::uint32_t mark = WF_NOUN_GROUP;
        if (determiner) {
            UnlinkRun(c, T, T);  // T keeps its own links, so the walk goes on after it
            mark = WF_NOUN_GROUP | WF_REGROUPED;
        }
        Walk inner;
        for (int R = Next(c, T); IsRealWord(c, R) && inner.Step(); R = Next(c, R)) {
            WordRecord& w = c.words[R];
            const int before = Back(c, R);
            if (IsNoun(c, R)) {
                if (CodeIs(c, before, "3Z") && Feat(c, before, 5) == '1' && WordKindCode(c, before) != '2') break;
                if (!(IsRealWord(c, before) && IsUnknownLetterWord(c, before) && before != beforeT)) w.flags |= mark;
                const int after = Next(c, R);
                if (IsRealWord(c, after) && CodeIs(c, after, "38")) c.words[after].flags |= WF_NOUN_GROUP;
                const bool keepVerbalNoun =
                    Cls(c, after) == '6' ||
                    (IsRealWord(c, after) && (c.words[after].possessiveLink > 0 || IsAdjective(c, after)));
                Walk run;
                for (int x = w.detachedRun; x > 0 && IsRecordIndex(x) && run.Step(); x = c.words[x].next)
                    if (IsNoun(c, x) && !(CodeIs(c, x, "16") && keepVerbalNoun)) c.words[x].flags |= WF_NOUN_GROUP;
                break;
            }
            if (IsAdjective(c, R)) {
                w.flags |= mark;
                const int after = Next(c, R);
                if (((w.flags3 & kAfterKind7) && CodeIs(c, after, "54")) ||
                    (CodeIs(c, R, "3F") && Feat(c, R, 4) == '1' && IsRealWord(c, after) && IsNoun(c, after)))
                    w.flags &= ~WF_NOUN_GROUP;
                if (w.detachedRun > 0) {
                    Walk run;
                    for (int x = w.detachedRun; x > 0 && IsRecordIndex(x) && run.Step(); x = c.words[x].next)
                        if (IsAdjective(c, x)) c.words[x].flags |= WF_NOUN_GROUP;
                } else if (w.phraseLink > 0 && IsAdjective(c, w.phraseLink)) {
                    c.words[w.phraseLink].flags |= WF_NOUN_GROUP;
                }
                mark = WF_NOUN_GROUP;
                continue;
            }
            if (IsNumber(c, R)) {
                w.flags |= WF_NOUN_GROUP;
                continue;
            }
            break;
        }
    }
}

void MarkAdjectivePairs(EngineContext& c) {
    Walk walk;
    for (int A = First(c); IsRealWord(c, A) && walk.Step(); A = Next(c, A)) {
        if (!IsAdjective(c, A)) continue;
        WordRecord& a = c.words[A];
        const bool amp = Holds(a.currentText, '&');
        if (!amp && !((Sub(c, A) == 'D' || Sub(c, A) == 'E') && (a.flags3 & kMitPairForm))) continue;
        const int N = Next(c, A);
        if (!IsRealWord(c, N) || !IsAdjective(c, N) || Feat(c, N, 4) != '1' ||
            static_cast<unsigned char>(Sub(c, N)) >= 'X') {
            if (IsRealWord(c, N)) A = N;  // the search goes on after N
            continue;
        }
        a.grammarRecord = nullptr;
        bool dropN = false;
        if (amp) {
            a.currentText = FindChar(a.currentText, '&') + 1;
            const std::size_t rest = std::strlen(a.currentText);
            if (const char* percent = FindChar(a.currentText, '%')) {
                a.formLength = static_cast<uint8_t>(std::min<std::size_t>(percent - a.currentText, 255));
                a.flags &= WF_NOUN_GROUP;
            } else if (Holds(a.currentText, '?')) {
                a.formLength = static_cast<uint8_t>(std::min<std::size_t>(rest - 1, 255));
                dropN = true;
            } else {
                a.formLength = static_cast<uint8_t>(std::min<std::size_t>(rest, 255));
                a.flags &= ~WF_NOUN_GROUP;
            }
        } else {
            const char* digit = a.currentText;
            while (*digit && !IsDigitChar(static_cast<unsigned char>(*digit))) ++digit;
            // A record number that names no mit.tbl record leaves the text as it was.
            if (const char* field = MitRecordField(c, 1, digit)) {
                a.currentText = field;
                a.formLength = static_cast<uint8_t>(std::min<std::size_t>(std::strlen(field), 255));
            }
            a.flags &= ~WF_NOUN_GROUP;
            a.flags3 |= kPredicate;
        }
        a.flags2 |= WF2_AMP_FORM;
        if (dropN)
            UnlinkRun(c, N, N);
        else
            ChainSwapRuns(c, A, A, N, N);
        return;
    }
}

void MarkFeminineAndPredicates(EngineContext& c) {
    Walk walk;
    for (int W = First(c); IsRealWord(c, W) && walk.Step(); W = Next(c, W)) {
        if (CodeIs(c, W, "11") && Feat(c, W, 2) == '1' && Feat(c, W, 4) == '1') FeminineNoun(c, W);
        if (Cls(c, W) == '9' && Feat(c, W, 4) == '1' && Feat(c, W, 3) == '2') PredicateAfterAuxiliary(c, W);
    }
}

void MarkAdjectivesAfterKind7(EngineContext& c) {
    Walk walk;
    for (int P = First(c); IsRealWord(c, P) && walk.Step(); P = Next(c, P)) {
        if ((Cls(c, P) != '5' && Cls(c, P) != '6') || WordKindCode(c, P) != '7') continue;
        const int A = Next(c, P);
        if (!IsRealWord(c, A) || !IsAdjective(c, A) || CodeIs(c, A, "3F")) continue;
        const int before = Back(c, P);
        if (Cls(c, P) == '6' && Feat(c, P, 2) == '1' && P != First(c) && Cls(c, before) == '9' &&
            !CodeIs(c, before, "94")) {
            WordSelectSense(c, 1, P, 0, 0, 0, 0, 0, 0, 0, 0);
            ChainInsertWord(c, P, "a", 1, 0);
        } else {
            c.words[A].flags3 |= kAfterKind7;
            c.words[A].flags |= WF_NOUN_GROUP;
        }
        P = A;
    }
}

void MarkSentenceInitialAgreement(EngineContext& c) {
    // A chunk cut before its verb continues a sentence whose first chunk
    // already set the agreement for that verb; after a quotation the verb
    // that reports it agrees with the speaker after it (قالت المرأة).
    if (c.chunkContinuesSentence && !c.chunkAfterQuotedSpeech) return;
    const int W = First(c);
    if (!IsRealWord(c, W)) return;
    const WordRecord& w = c.words[W];
    const bool imperative = (w.flags & WF_IMPERATIVE) != 0;
    if (c.chunkContinuesSentence) {
        if (Cls(c, W) != '2' || imperative) return;
        if (const int speaker = SpeakerAfter(c, W))
            SubjectAgreement(c, speaker);
        else
            AgreementWalk(c, W);
        return;
    }
    switch (Cls(c, W)) {
    case '-': {
        const int verb = Next(c, W);
        if (SourceIs(c, W, "\"") && IsRealWord(c, verb) && Cls(c, verb) == '2')
            AgreementWalk(c, verb);
        else if (imperative)
            c.agreement[kAgreeGender] = '1';
        return;
    }
    case 'D': {
        // "Who has ...": the asking word is the owner, a third person of no
        // known gender (من لديه سيارة); the noun after "has" is what is owned.
        const int next = Next(c, W);
        if (IsRealWord(c, next) && Cls(c, next) == '9' &&
            (SourceIs(c, next, "has") || SourceIs(c, next, "have") || SourceIs(c, next, "had"))) {
            SetVerbAgreement(c, '1', '1', 0, '3', 0);
            return;
        }
        AgreementWalk(c, W);
        return;
    }
    case '7':
        AgreementWalk(c, W);
        return;
    case '2':
        if (imperative)
            c.agreement[kAgreeGender] = '1';
        else if (c.sentenceStart == 0 && !Holds(w.currentText, '*'))
            AgreementWalk(c, W);
        return;
    default:
        if (imperative) c.agreement[kAgreeGender] = '1';
    }
}

void SubjectAgreement(EngineContext& c, int I) {
    int R = I;
    if (Cls(c, R) == '7' && IsRealWord(c, Next(c, R))) R = Next(c, R);
    Walk walk;
    // Its determiners and owners stand before the subject's noun ("let us my
    // mother" تركتنا أمي).
    while ((Cls(c, R) == '6' || CodeIs(c, R, "3F") || (Cls(c, R) == '7' && Sub(c, R) != '0')) &&
           IsRealWord(c, Next(c, R)) && walk.Step())
        R = Next(c, R);
    if (!IsRecordIndex(R)) return;
    const WordRecord& w = c.words[R];
    // A noun or a name is a third person, whoever the clause before spoke of.
    const char k = Cls(c, R);
    if (k == '1' || k == 'A' || k == 'B' || k == '-' || k == 'C') c.agreement[kAgreePerson] = '3';
    switch (k) {
    case '1':
        c.agreement[kAgreeGender] = (w.flags3 & kWrittenFeminine) ? '2' : NounGender(c, R);
        c.agreement[kAgreeKind] = Feat(c, R, 4);
        c.agreement[kAgreeNumber] = '1';
        return;
    case 'A':
        c.agreement[kAgreeGender] = (w.flags2 & WF2_FAMILY_NAME) ? '2' : '1';
        c.agreement[kAgreeNumber] = '1';
        return;
    case 'B':
    case '-':
        // A name carries its own gender, as it does before its verb (جاءت ماري).
        c.agreement[kAgreeGender] = k == 'B' && Sub(c, R) == '2' ? '2' : '1';
        c.agreement[kAgreeNumber] = '1';
        return;
    case 'C':
        c.agreement[kAgreeNumber] = '1';
        c.agreement[kAgreeGender] = Sub(c, R);
        return;
    default:
        return;
    }
}

}  // namespace engine
