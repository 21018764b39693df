/*
 * Turns English noun groups into Arabic order by relinking the chain of word records: the head
 * noun goes first and its modifiers follow, largely in reverse. The passes work in place on one
 * context and run in the order of their step numbers, since later ones read links, marks and flags
 * that earlier ones may have changed. A record keeps its index when it moves, so comparing indexes
 * with chain order shows which words have already changed places. WF_PREMODIFIER and WF_REGROUPED
 * steer most decisions, and the noun-group mark is passed along as a group is walked.
 */
#include "generate/noun_phrase_order.h"

#include <cstring>

#include "generate/phrase_words.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"

namespace engine {

using namespace gen;

namespace {

// Class 'C' counts as a name here but not by itself in PersonNameWord, so a 'C' word can join a
// compound as a name without being taken for part of a person's name.
bool IsName(const EngineContext& c, int r) {
    const char k = Cls(c, r);
    return k == 'A' || k == 'B' || k == 'C' || IsUnknownLetterWord(c, r);
}
// A '-' word standing for part of a name: flags 0x8 or flags2 0x400.
bool PartialName(const EngineContext& c, int r) {
    return Cls(c, r) == '-' && ((Flags(c, r) & WF_NUMBER) || (Flags2(c, r) & WF2_SYMBOL));
}
// The limit of three complements RunNoun: a '-' word that is a partial name needs a form of at
// least three to act as a modifier, while one that is no partial name must have at most two to act
// as a noun.
bool NameToken(const EngineContext& c, int r) { return PartialName(c, r) && c.words[r].formLength >= 3; }
// A noun of a modifier run: '1', 'A' to 'C', or a short '-' word that is no partial name.
bool RunNoun(const EngineContext& c, int r) {
    return IsNoun(c, r) || (Cls(c, r) == '-' && !PartialName(c, r) && c.words[r].formLength <= 2);
}

// A person's name: a given name, a name the dictionary holds as a noun of
// the name kind ("Isaac", "Newton"), a surname of a person noun ("Smith"),
// or a capitalised word it does not know.
bool PersonNameWord(const EngineContext& c, int r) {
    const char k = Cls(c, r);
    if (k == 'A' || k == 'B' || IsUnknownLetterWord(c, r)) return true;
    return k == '1' && (Feat(c, r, 1) == '1' || Feat(c, r, 4) == '1');
}

// "Isaac Newton", "Marie Curie": a capitalised name after a capitalised name
// is the rest of one name and keeps its place; a common noun after a name is
// the head the name qualifies and turns ("Eiffel Tower" برج إيفل, "Victoria
// Station" محطة فيكتوريا).
bool SurnameAfterName(const EngineContext& c, int first, int r) {
    // Both words must be capitalised, so a name followed by a lower-case noun still turns. The
    // class 'C' test at the end refuses such a word even when PersonNameWord accepts it on other
    // grounds.
    if (!(Flags(c, r) & WF_CAPITAL) || !(Flags(c, first) & WF_CAPITAL)) return false;
    return PersonNameWord(c, first) && PersonNameWord(c, r) && Cls(c, r) != 'C';
}

// Marks the adjectives of the word's detachedRun (or clears the mark).
void MarkRunAdjectives(EngineContext& c, int r, bool on) {
    Walk walk;
    // A detachedRun of 0 means no run: record 0 is a valid index but no word, hence the separate
    // test.
    for (int x = c.words[r].detachedRun; IsRecordIndex(x) && x != 0 && walk.Step(); x = c.words[x].next)
        if (IsAdjective(c, x)) on ? MarkRecord(c, x) : UnmarkRecord(c, x);
}

// The noun-group mark passes from the last marked word G to r.
void HandOver(EngineContext& c, int& G, int r) {
    // Only a class '1' noun gives its mark up; an adjective or name that held it stays marked, so
    // a group can end with several marked adjectives but one marked noun. G is 0 while nothing has
    // been marked.
    MarkRecord(c, r);
    if (G > 0 && Cls(c, G) == '1') UnmarkRecord(c, G);
    G = r;
}

// Links p, records[n-1] .. records[0], q.
void LinkReversed(EngineContext& c, int p, const int* records, int n, int q) {
    for (int i = n - 1; i >= 0; --i) {
        c.words[p].next = records[i];
        c.words[records[i]].prev = p;
        p = records[i];
    }
    // When q is no record, as with the -1 that ends a chain, it is still stored as next, so the
    // list ends properly, and only the back link is left out.
    c.words[p].next = q;
    if (IsRecordIndex(q)) c.words[q].prev = p;
}

}  // namespace

int LacksIndefiniteArticle(const char* text) {
    if (text == nullptr) return 1;
    // The space is part of the comparison, so "a bus" gives 0 but "apple" gives 1. Missing text
    // counts as having no article.
    return std::strncmp(text, "a ", 2) == 0 || std::strncmp(text, "an ", 3) == 0 ? 0 : 1;
}

void ChainReverseBetween(EngineContext& c, int a, int b) {
    if (!IsRecordIndex(a) || !IsRecordIndex(b)) return;
    // The words between are collected before any link changes, so when b does not follow a the
    // function returns with the chain untouched. With a, 5, 6, 7, b the result is a, 7, 6, 5, b;
    // fewer than two inner words need no work.
    int inner[kWordRecordCount];
    int n = 0;
    for (int x = c.words[a].next; x != b; x = c.words[x].next) {
        if (!IsRecordIndex(x) || n >= kWordRecordCount) return;  // b is not after a
        inner[n++] = x;
    }
    if (n >= 2) LinkReversed(c, a, inner, n, b);
}

int FindNounBeside(const EngineContext& c, int w, bool backward, bool nameToo) {
    // Plain adjectives, class '4' words and numbers are stepped over; the first other word
    // decides. 0 means that nothing was found, which cannot clash with a word because record 0 is
    // not one.
    Walk walk;
    for (int x = backward ? Prev(c, w) : Next(c, w); IsRealWord(c, x) && walk.Step();
         x = backward ? Prev(c, x) : Next(c, x)) {
        if (Cls(c, x) == '1') return x;
        if (nameToo && IsName(c, x)) return x;
        if (PlainAdjective(c, x) || Cls(c, x) == '4' || IsNumber(c, x)) continue;
        return 0;
    }
    return 0;
}

// ---- step 4 -----------------------------------------------------------------

void SetAsideAdjectives(EngineContext& c) {
    // A run of adjectives before a premodifier noun is cut out of the chain and hung on that noun
    // through asideRun, so that the later steps see the nouns side by side. Both asideRun fields
    // are cleared on the way, so no value from an earlier sentence survives on a visited word.
    Walk walk;
    for (int A = First(c); IsRealWord(c, A) && walk.Step(); A = Next(c, A)) {
        c.words[A].asideRun = 0;
        if (!IsAdjective(c, A) || Sub(c, A) == 'F') continue;
        const int C = Prev(c, A);
        Walk look;
        int x = Next(c, A);
        for (; IsRealWord(c, x) && look.Step(); x = Next(c, x)) {
            c.words[x].asideRun = 0;
            // A regrouped noun qualifies only if its predecessor in the chain has a higher or
            // equal index, that is, if it now stands after a word that it preceded.
            if (IsNounLikeWord(c, x) && (Flags(c, x) & WF_PREMODIFIER) &&
                (!(Flags(c, x) & WF_REGROUPED) || Prev(c, x) >= x)) {
                // C, A .. last, x becomes C, x; the run A .. last ends with next -1.
                const int last = Prev(c, x);
                // With 1 noun, 2 and 3 adjectives and 4 the premodifier noun, the chain becomes 1,
                // 4, while 4 holds asideRun 2 and the loose run is 2, 3, -1. Without the -1 a walk
                // along the run would go on into the main chain.
                c.words[C].next = x;
                c.words[x].prev = C;
                c.words[last].next = -1;
                c.words[x].asideRun = A;
                break;
            }
            if (!IsAdjective(c, x) || CodeIs(c, x, "3F")) break;
        }
        if (!IsRealWord(c, x)) break;
        A = x;
    }
}

// ---- step 5 -----------------------------------------------------------------

bool CompoundStartTest(EngineContext& c, int X, bool allowed) {
    // Decides whether X may be the first word of a compound to be reversed. Any name or suitable
    // noun whose code is not "16" passes at once; a "16" word must also show by its neighbours
    // that it belongs in a noun group.
    if (!allowed || c.words[X].possessiveLink != 0) return false;
    const int next = Next(c, X);
    if (IsRealWord(c, next) && (Flags(c, next) & WF_REGROUPED)) return false;
    const bool noun = Cls(c, X) == '1' && LacksIndefiniteArticle(Source(c, X)) && !NounKindRule(c, X, '8');
    if (!noun && !IsName(c, X)) return false;
    if (!CodeIs(c, X, "16")) return true;

    const int P = Prev(c, X);
    const bool regrouped = (Flags(c, X) & WF_REGROUPED) != 0;
    if (IsRealWord(c, P) && CodeIs(c, P, "3F") && !EndsWithDemonstrative(Source(c, P)) && !regrouped &&
        (c.words[P].replacementRecord == 0 || !CodeIs(c, Prev(c, P), "26")))
        return false;
    if (IsRealWord(c, P) && CodeIs(c, P, "67") && (Flags2(c, P) & WF2_INSERTED)) return false;
    // A "16" word needs one of three signs: it was regrouped, it stands between an adjective and a
    // noun, or it follows a "67" word whose first feature is '3' and whose source has no
    // indefinite article.
    const bool placed = regrouped || (IsRealWord(c, P) && IsAdjective(c, P) && IsRealWord(c, next) && IsNoun(c, next)) ||
                        (IsRealWord(c, P) && CodeIs(c, P, "67") && Feat(c, P, 0) == '3' &&
                         LacksIndefiniteArticle(Source(c, P)));
    if (!placed) return false;
    if (c.words[X].grammarRecord != nullptr) {
        const char* f = nullptr;
        DecodeFeatureRef(c, reinterpret_cast<const char*>(c.words[X].grammarRecord), &f);
        if (FeatureChar(f, 0) == '1' || FeatureChar(f, 1) == '6') return false;
    }
    if (IsRealWord(c, P) && c.words[P].replacementRecord != 0) {
        // When the word before X has a replacement record, the walk goes back over the whole noun
        // group, including class '6' words, and X is refused if a "26" word stands in front of it.
        int x = P;
        Walk walk;
        while (IsRealWord(c, x) && (IsNounLikeWord(c, x) || IsAdjective(c, x) || Cls(c, x) == '6') && walk.Step())
            x = Prev(c, x);
        if (CodeIs(c, x, "26")) return false;
    }
    return true;
}

void ReverseNounCompounds(EngineContext& c) {
    bool allowed = true;
    Walk walk;
    for (int X = First(c); IsRealWord(c, X) && walk.Step();) {
        if (!CompoundStartTest(c, X, allowed)) {
            // Only the word directly after a "71" or "72" is barred from starting a compound; once
            // that word has been refused, allowed is true again.
            allowed = !(Cls(c, X) == '7' && (Sub(c, X) == '1' || Sub(c, X) == '2'));
            X = Next(c, X);
            continue;
        }
        int moved[kWordRecordCount];
        int n = 0;
        int last = X;
        int Y = Next(c, X);
        Walk run;
        while (IsRealWord(c, Y) && run.Step()) {
            // Y is not the record after last, so the chain has been rearranged here. If the record
            // just below Y is of class '6' or 'E', Y began a phrase of its own in the sentence and
            // must not join: with last 3 and Y 6, record 5 decides.
            if (Y != last + 1 && Y - 1 >= 0 && (Cls(c, Y - 1) == '6' || Cls(c, Y - 1) == 'E')) break;
            const bool noun = Cls(c, Y) == '1' && Sub(c, Y) != '2' && LacksIndefiniteArticle(Source(c, Y)) &&
                              Feat(c, Y, 5) != '4' && !NounKindRule(c, Y, '1') && !(Flags(c, Y) & WF_REGROUPED);
            // A name joins only behind a word flagged as a premodifier, while a noun joins by its
            // own properties.
            const bool name = (Flags(c, last) & WF_PREMODIFIER) && IsName(c, Y);
            if (!(noun || name) || c.words[Y].possessiveLink != 0) break;
            if (SurnameAfterName(c, last, Y)) break;
            // A quoted word names itself ("the word "book"" الكلمة "كتاب"): it
            // joins a compound only inside its own quotes.
            if (((c.words[Y].flags4 ^ c.words[last].flags4) & (WF4_SINGLE_QUOTES | WF4_DOUBLE_QUOTES)) != 0) break;
            moved[n++] = Y;
            last = Y;
            Y = Next(c, Y);
        }
        if (n > 0) {
            // P, the moved words (last first), X, then Y: all but the first
            // are the construct's genitives.
            for (int k = 0; k + 1 < n; ++k) c.words[moved[k]].flags4 |= WF4_CONSTRUCT_SECOND;
            c.words[X].flags4 |= WF4_CONSTRUCT_SECOND;
            // For X = 1 with moved words 2 and 3 the chain becomes P, 3, 2, 1, Y. Record 3 is the
            // new head and stays unflagged, while 2 and 1 carry the construct flag.
            LinkReversed(c, Prev(c, X), moved, n, X);
            // LinkReversed sets only X's back link, and X.next still points to the first moved
            // word; without this line the chain would run in a circle.
            c.words[X].next = Y;
            if (IsRecordIndex(Y)) c.words[Y].prev = X;
        }
        if (!IsRealWord(c, Y)) break;
        // Y, which ended the run, is stepped over: it is neither tested as a start nor used to
        // update allowed.
        X = Next(c, Y);
    }
}

// ---- step 6 -----------------------------------------------------------------

void MoveModifierRuns(EngineContext& c) {
    // For each premodifier noun W, looks at the words after it and moves the noun they lead to in
    // front of W. The loop goes on from W's new place, so words moved ahead of it are not visited
    // again.
    Walk walk;
    for (int W = First(c); IsRealWord(c, W) && walk.Step(); W = Next(c, W)) {
        if (!(Flags(c, W) & WF_PREMODIFIER)) continue;
        const int Q = Prev(c, W);
        int E = Next(c, W);
        const bool regrouped = (Flags(c, W) & WF_REGROUPED) != 0;
        // 1. The word before the noun belongs to its group.
        if (Q != 0 && IsRealWord(c, Q) &&
            ((PlainAdjective(c, Q) && (!regrouped || Q >= W)) || IsNumber(c, W) || NameToken(c, W))) {
            MarkRecord(c, Q);
            MarkRunAdjectives(c, Q, true);
        }
        if (!IsRealWord(c, E)) continue;
        const auto modifier = [&](int r) {
            return (PlainAdjective(c, r) && !CodeIs(c, r, "3X")) || IsNumber(c, r) ||
                   NameToken(c, r);
        };
        const int afterE = NextWord(c, E);
        // 2. A modifier run after the noun.
        if (modifier(E) && !(Flags(c, E) & WF_REGROUPED) && afterE >= 0 &&
            (IsAdjective(c, afterE) || CodeIs(c, afterE, "11") || IsNumber(c, afterE) || CodeIs(c, afterE, "16"))) {
            MarkRecord(c, E);
            MarkRunAdjectives(c, E, true);
            int X = Next(c, E);
            Walk run;
            // E ends as the last modifier of the run and X as the word after it, which is either
            // the noun to be moved or the sign that there is none.
            while (IsRealWord(c, X) && (IsAdjective(c, X) || IsNumber(c, X) || NameToken(c, X)) && run.Step()) {
                MarkRecord(c, X);
                E = X;
                X = Next(c, X);
            }
            if (IsRealWord(c, X) && RunNoun(c, X) && !(Cls(c, X) == '1' && c.words[X].possessiveLink != 0)) {
                int last = X;
                Walk nouns;
                for (int n = NextWord(c, last); n >= 0 && Cls(c, n) == '1' && nouns.Step(); n = NextWord(c, last)) {
                    if ((Flags(c, n) & WF_REGROUPED) && Prev(c, n) < n) break;
                    last = n;
                }
                // W, modifiers, X .. last becomes X .. last, W, modifiers: the nouns lead, and W
                // stays directly before its old followers.
                MoveRunBefore(c, X, last, W);
                continue;
            }
            // No noun ended the run, so just the last modifier goes in front of W, and it loses
            // the mark given above because it no longer belongs to the group behind W.
            if (IsAdjective(c, E) || IsNumber(c, E) || (PartialName(c, E) && IsRealWord(c, X) && c.words[X].formLength >= 3)) {
                MoveRunBefore(c, E, E, W);
                UnmarkRecord(c, E);
                MarkRunAdjectives(c, E, false);
            }
            continue;
        }
        // 3. A noun run after the noun.
        if (!RunNoun(c, E)) continue;
        int last = E;
        Walk run;
        for (int x = Next(c, E); IsRealWord(c, x) && run.Step(); x = Next(c, x)) {
            const char* text = Source(c, x);
            if (Cls(c, x) == '-' && ((Flags(c, x) & WF_NUMBER) || IsPunctuationChar(static_cast<unsigned char>(text[0])) ||
                                     text[0] == ','))
                break;
            if (RunNoun(c, x)) {
                if (NounKindRule(c, x, '1')) break;
                if (Cls(c, x) == '1' && (Flags(c, x) & WF_REGROUPED) && x > last) {
                    TraceRule("Case 14", 0, 0, c, x);
                    break;
                }
                last = x;
                continue;
            }
            const int n = NextWord(c, x);
            if (PlainAdjective(c, x) && n >= 0 && IsNoun(c, n)) {
                const int before = Prev(c, x);
                if (IsNounLikeWord(c, before) && before != c.sentenceHead && before == Next(c, W)) {
                    // For W, noun, adjective x, noun n the chain becomes n, W, noun, x. This is
                    // done only when a single noun stands between W and x and it is not the
                    // sentence head; the mark passes from W to x.
                    MoveRunBefore(c, n, n, W);
                    MarkRecord(c, x);
                    UnmarkRecord(c, W);
                }
            }
            break;
        }
        // The whole noun run goes in front of W only when W has a possessive link and the run's
        // first noun has no indefinite article: W, E, F becomes E, F, W.
        if (c.words[W].possessiveLink != 0 && LacksIndefiniteArticle(Source(c, E)) && IsRealWord(c, E) &&
            Next(c, W) == E)
            MoveRunBefore(c, E, last, W);
    }
}

// ---- step 8 -----------------------------------------------------------------

bool GroupWordOfRun(EngineContext& c, int X, bool nounSeen) {
    // Tells PlaceAdjectivesAfterNoun whether X still belongs to the group being examined. nounSeen
    // says that the group's noun has been found, after which no further adjective is accepted.
    // Words flagged as premodifier or regrouped were placed by other steps and are refused.
    if (!IsRealWord(c, X) || (Flags(c, X) & (WF_PREMODIFIER | WF_REGROUPED))) return false;
    if (PlainAdjective(c, X)) return !nounSeen;
    if (IsName(c, X))
        return (nounSeen && !IsNoun(c, Prev(c, X))) || FindNounBeside(c, X, true, true) == 0;
    if (Cls(c, X) != '1') return false;
    if (CodeIs(c, X, "12") && IsNoun(c, Prev(c, X))) return false;
    if (NounKindRule(c, X, '1')) return false;
    const int n = NextWord(c, X);
    // The next noun has a lower index than X, so it was moved behind X. X is then accepted only
    // after an adjective that itself follows a regrouped word or a class '6' word.
    if (n >= 0 && IsNounLikeWord(c, n) && (Flags(c, n) & WF_REGROUPED) && n < X) {
        const int a = Prev(c, X);
        if (!IsAdjective(c, a)) return false;
        const int before = Prev(c, a);
        if (!(Flags(c, before) & WF_REGROUPED) && Cls(c, before) != '6') return false;
    }
    Walk walk;
    // A regrouped noun with a higher index further along the same noun run will serve as the head,
    // so X must not close the group.
    for (int r = NextWord(c, X); r >= 0 && IsNounLikeWord(c, r) && walk.Step(); r = NextWord(c, r))
        if ((Flags(c, r) & WF_REGROUPED) && r > X) return false;
    return true;
}

namespace {

// V, A .. C, L .. E, rest .. X becomes V, L .. E, C .. A, rest .. X: the noun
// (or compound L .. E) that ended the group comes first and the words before it
// follow in the reverse order. Words the run passed over after E keep their
// place before X.
void ReorderRun(EngineContext& c, int A, int C, int L, int E) {
    // With A = 2, C = 3 and L = E = 4 in 1, 2, 3, 4, 5, the move gives 1, 4, 2, 3, 5 and the
    // reversal 1, 4, 3, 2, 5. Next of C is read after the move, so the reversal stops before any
    // words that followed E. If L is A, the noun already leads.
    if (!IsRecordIndex(L) || !IsRecordIndex(E) || L == A) return;
    MoveRunBefore(c, L, E, A);
    ChainReverseBetween(c, E, Next(c, C));
}

// X continues the compound that ends in E: a noun the compound reversal put
// after E although it came before E in the sentence ("school" of "school bus",
// now حافلة المدرسة), so the two stay one block.
bool ContinuesCompound(const EngineContext& c, int X, int E) {
    return IsRecordIndex(E) && E > 0 && Cls(c, X) == '1' && Cls(c, E) == '1' && Prev(c, X) == E && X < E;
}

bool StartsWithThat(const char* text) {
    if (text == nullptr) return false;
    static const char kThat[] = "that";
    for (int i = 0; i < 4; ++i) {
        // Text shorter than four letters stops at its terminator, which matches no letter. Only
        // the beginning is compared, so longer words that start this way pass too.
        char ch = text[i];
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (ch != kThat[i]) return false;
    }
    return true;
}

}  // namespace

// Walks the chain with three pieces of state: group is true inside an open noun group, G is the
// last word given the mark, and start says whether a "3F" word may open a group. From an adjective
// A an inner walk looks for the noun that closes its run, ReorderRun puts that noun first, and
// goOn tells the outer loop where to resume.
void PlaceAdjectivesAfterNoun(EngineContext& c) {
    bool group = false, start = true;
    int G = 0;
    Walk walk;
    for (int A = First(c); IsRealWord(c, A) && walk.Step();) {
        const int F = NextWord(c, A);
        const bool notStart =
            IsAdjective(c, A) && ((F >= 0 && (IsNumber(c, F) || CodeIs(c, F, "3F") || Cls(c, F) == 'D')) ||
                                  (Flags(c, Prev(c, A)) & WF_PREMODIFIER));
        if (notStart && F >= 0 && IsAdjective(c, F) && StartsWithThat(Source(c, F)) && CodeIs(c, A, "35"))
            c.words[F].flags3 |= 0x2000;
        // There is no jump out of this branch: A still reaches the noun-like test at the bottom,
        // which can give it the mark that G has just lost.
        if (group && Cls(c, A) == '1' && c.words[A].possessiveLink != 0 && !notStart) {
            if (G > 0 && Cls(c, G) == '1') UnmarkRecord(c, G);
        } else if (IsAdjective(c, A) && !notStart) {
            if (CodeIs(c, A, "3F")) {
                const int F2 = F;
                if (F2 >= 0 && IsAdjective(c, F2) && (Flags(c, A) & WF_REGROUPED)) {
                    const char* t = c.words[F2].currentText;
                    if ((t && std::strchr(t, '&') && Feat(c, A, 4) == '1') ||
                        ((CodeIs(c, F2, "3D") || CodeIs(c, F2, "3E")) && (c.words[F2].flags3 & 0x20)))
                        start = false;
                }
                // A "3F" word normally just opens the group and is not itself reordered. When the
                // test above has cleared start, it is handled like any other adjective, and start
                // stays false until a later run is closed by an ordinary word.
                if (start) {
                    group = true;
                    G = 0;
                    A = Next(c, A);
                    continue;
                }
            }
            if (group) HandOver(c, G, A);
            // The examination of the words after A.
            bool end = false;
            int L = 0, C = 0, E = 0;
            int X = Next(c, A);
            int goOn = -1;
            Walk look;
            while (look.Step()) {
                if (!IsRealWord(c, X)) {
                    if (end) ReorderRun(c, A, C, L, E);
                    goOn = X;
                    break;
                }
                const int after = Next(c, X);
                if (GroupWordOfRun(c, X, end)) {
                    if (group) HandOver(c, G, X);
                    if (end && ContinuesCompound(c, X, E)) {
                        E = X;
                    } else if ((!end && (!IsAdjective(c, X) || !IsRealWord(c, after))) ||
                               (IsRealWord(c, after) && !IsAdjective(c, after) && !IsNounLikeWord(c, after))) {
                        end = true;
                        L = E = X;
                        C = Prev(c, X);
                    }
                    X = after;
                    continue;
                }
                const bool modifier = (PlainAdjective(c, X) || Cls(c, X) == '4') && !(Flags(c, X) & WF_REGROUPED);
                if (modifier) {
                    // Before a noun is found, the modifier is skipped and nothing is reordered.
                    // After one, the finished run is reordered and the outer loop resumes at X
                    // itself, so X can begin the next run.
                    if (!end) {
                        if (group && IsAdjective(c, X)) HandOver(c, G, X);
                        goOn = after;
                    } else {
                        ReorderRun(c, A, C, L, E);
                        group = false;
                        goOn = X;
                    }
                    break;
                }
                if (end) {
                    ReorderRun(c, A, C, L, E);
                    group = false;
                    start = true;
                    goOn = IsAdjective(c, X) && (Flags(c, X) & WF_REGROUPED) ? X : after;
                    break;
                }
                const bool passes = (Cls(c, X) == '-' && Source(c, X)[0] != ',' && (Flags(c, X) & WF_NUMBER)) ||
                                    IsAdjective(c, X) || Cls(c, X) == '4' || IsNumber(c, X);
                // The group closes here, but the search for a noun may continue past numbers and
                // adjectives; a regrouped word or one of another kind ends it with the order
                // unchanged.
                group = false;
                if (passes && !(Flags(c, X) & WF_REGROUPED)) {
                    X = after;
                    continue;
                }
                goOn = IsAdjective(c, X) ? X : after;
                break;
            }
            A = goOn;
            continue;
        }
        // 4. A noun-like word inside a group takes the mark.
        const int n = NextWord(c, A);
        if (IsNounLikeWord(c, A) && group &&
            (G > 0 || !CodeIs(c, A, "16") || !(n >= 0 && (IsNumber(c, n) || Cls(c, n) == '6' || Cls(c, n) == '7')) ||
             EndsWithDemonstrative(Source(c, A)))) {
            // A class '1' noun right before a "71" or "72" word does not take the mark, yet the
            // group stays open.
            if (!(Cls(c, A) == '1' && (CodeIs(c, n, "71") || CodeIs(c, n, "72")))) HandOver(c, G, A);
        } else {
            group = false;
        }
        A = Next(c, A);
    }
}

// ---- steps 11 and 13 --------------------------------------------------------

void PlaceAboutBeforeAdjective(EngineContext& c) {
    Walk walk;
    for (int A = First(c); IsRealWord(c, A) && walk.Step(); A = Next(c, A)) {
        if (!CodeIs(c, A, "3X")) continue;
        const int P = PrevWord(c, A);
        // The chain P, A, X becomes A, P, X. The loop meets P next and passes it, since its class
        // is '5'.
        if (P >= 0 && Cls(c, P) == '5' && SourceIs(c, P, "about")) ChainSwapAdjacent(c, P, A);
    }
}

void MoveAdjectiveFBeforeNoun(EngineContext& c) {
    Walk walk;
    for (int W = First(c); IsRealWord(c, W) && walk.Step(); W = Next(c, W)) {
        if (!(Flags(c, W) & WF_PREMODIFIER)) continue;
        const int n1 = NextWord(c, W);
        int I = -1, middle = -1;
        if (n1 >= 0 && CodeIs(c, n1, "3F")) {
            I = n1;
        } else if (n1 >= 0 && IsAdjective(c, n1)) {
            const int n2 = NextWord(c, n1);
            // The middle adjective is allowed only if it and n2 lie on opposite sides of W by
            // index: with W = 4, the pair 3 and 5 passes, while 5 and 6 does not.
            if (n2 >= 0 && CodeIs(c, n2, "3F") && ((n1 < W && W < n2) || (n2 < W && W < n1))) {
                I = n2;
                middle = n1;
            }
        }
        if (I < 0 || Marked(c, I) || Feat(c, I, 4) == '0') continue;
        const bool second = middle >= 0;
        const int N = NextWord(c, I);
        if (N < 0 || !IsNoun(c, N) || (Marked(c, N) && !second)) continue;
        const int A2 = NextWord(c, N);
        if (A2 < 0 || !IsAdjective(c, A2) || Sub(c, A2) == 'F' || (Marked(c, A2) && !second)) continue;
        WordRecord& a2 = c.words[A2];
        const char* amp = a2.currentText ? std::strchr(a2.currentText, '&') : nullptr;
        if (amp == nullptr && !CodeIs(c, A2, "32")) continue;
        // The pointer moves past the '&', so the text before it is dropped without copying. The
        // length must then be counted again up to any '%': "ab&cde%f" becomes "cde%f" with length
        // 3. It is capped at 255 because the field is one byte.
        if (amp) a2.currentText = amp + 1;
        const std::size_t len = a2.currentText ? std::strcspn(a2.currentText, "%") : 0;
        a2.formLength = static_cast<uint8_t>(len > 255 ? 255 : len);
        UnmarkRecord(c, A2);
        a2.flags2 |= 0x10;
        int target = W;
        const int before = PrevWord(c, W);
        // A "12" word before W stays attached to it, so N goes in front of both.
        if (before >= 0 && CodeIs(c, before, "12")) target = before;
        MoveRunBefore(c, N, N, target);
        MarkRecord(c, I);
        UnmarkRecord(c, N);
        // Resuming after A2 keeps the words just arranged from being matched again.
        W = A2;
    }
}

}  // namespace engine
