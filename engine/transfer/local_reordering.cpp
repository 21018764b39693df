// The small transfer passes that look at a word and its neighbours: they move
// words into Arabic order, drop a word, keep words untranslated or set a mark
// that generation reads.
#include "transfer/local_reordering.h"

#include <algorithm>
#include <cstring>

#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "platform/cp1256.h"
#include "transfer/chain_words.h"
#include "transfer/clause_order.h"
#include "transfer/comparison.h"

namespace engine {
namespace {

using xfer::ChainWords;

// Walks the words from the first on; step answers the record to go on with
// (its own next unless it moved words). The bound guards against a ring.
template <typename Step>
void EachWord(ChainWords& w, Step step) {
    int r = w.First();
    for (int n = 0; w.IsWord(r) && n < 2 * kWordRecordCount; ++n) r = step(r);
}

bool TextIsOneOf(const ChainWords& w, int r, std::initializer_list<std::string_view> texts) {
    const std::string_view s = w.Text(r);  // measured once, not for each text
    for (const std::string_view t : texts)
        if (s == t) return true;
    return false;
}

// The word stays English: its own text with the default code.
void Untranslated(ChainWords& w, int r, std::size_t length) {
    WordRecord& x = w.W(r);
    x.code = w.c.defaultCode;
    x.features = w.c.defaultFeatures;
    x.currentText = x.sourceText;
    x.formLength = uint8_t(std::min<std::size_t>(length, 255));
}

}  // namespace

void MarkSubjectBeforeIsTo(EngineContext& c) {
    ChainWords w(c);
    const int first = w.First();
    if (c.sentenceHead != 0 || !w.TextIs(first, "the") || !w.NextWord(first)) return;
    int candidate = 0;
    bool preposition = false;
    for (int r = w.NextWord(first), n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        if (w.Is(r, '1') && !preposition) {
            candidate = r;
        } else if (w.Is(r, '5')) {
            preposition = true;
        } else if (w.Is(r, '9')) {
            if (candidate && TextIsOneOf(w, r, {"is", "are", "is to", "are to"}))
                w.W(candidate).flags3 |= WF3_SUBJECT_BEFORE_IS;
            return;
        }
    }
}

void FixCommaAndClassEOrder(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int a) {
        const int n = w.NextWord(a);
        if (w.Sub5Or6(a) && w.Is(n, '-') && w.CurrentChar(n) == ',') {
            SwapWordRecords(c, a, n);
            return w.Next(n);
        }
        if (w.PlainAdjective(a) && !w.PrevIs(a, '6', '8') && w.Is(n, 'E')) w.SwapWithNext(a);
        return w.Next(a);
    });
}

namespace {

// Gives the auxiliary before a verb, or a pronoun's copula ("he is"), its
// negated entry ("will" "will not", "can" "cannot", "he is" "he is not");
// "have", "has" and "had" before a participle take "did not" (لم and the
// jussive). False, changing nothing, when the auxiliary is negated already or
// the dictionary has no such entry.
bool NegateAuxiliary(ChainWords& w, int aux) {
    if (!(w.Is(aux, '9') || w.Is(aux, '8')) || w.Is(aux, '9', '6')) return false;
    if (TextIsOneOf(w, aux, {"have", "has", "had"})) {
        // The participle after it (after "never" too) is written in the imperfect
        // (لم أر); "been" goes with it into the copula's negation (لم أكن).
        int v = w.NextWord(aux);
        if (w.TextIsNoCase(v, "never")) v = w.NextWord(v);
        if (w.TextIs(v, "been") && w.Replace(aux, "was not")) {
            w.Unlink(v, v, false);
            return true;
        }
        if (!w.Replace(aux, "did not")) return false;
        if (w.Is(v, '2')) w.W(v).formKind = '1';
        return true;
    }
    if (w.TextIs(aux, "can")) return w.Replace(aux, "cannot");
    const std::string_view text = w.Text(aux);
    char negated[48];
    if (text.empty() || text.size() + 5 > sizeof negated) return false;
    std::memcpy(negated, text.data(), text.size());
    std::memcpy(negated + text.size(), " not", 5);
    return w.Replace(aux, negated);
}

// Makes the word r the negation the verb v takes: the past لم and the
// jussive ("did not", the verb then written in the imperfect), any other
// form لا ("does not").
bool BecomeNegation(ChainWords& w, int r, int v) {
    const bool past = w.Feat(v, 5) == '2';
    if (!w.Replace(r, past ? "did not" : "does not")) return false;
    if (past) w.W(v).formKind = '1';
    return true;
}

// The last word of the clause that the word r stands in: the word before a
// punctuation token, a conjunction, a relative, "and" or "or" before a new
// subject or verb ("and I never steal"), or the chunk's end.
int ClauseLastWord(const ChainWords& w, int r) {
    int last = r;
    for (int x = w.NextWord(r), n = 0; x && n < kWordRecordCount; x = w.NextWord(x), ++n) {
        if (w.BeginsWithPunctuation(x) || w.Is(x, '8') || w.Is(x, 'D')) break;
        const int after = w.NextWord(x);
        if (w.Sub5Or6(x) && (w.CodeIs(after, "70") || w.Is(after, '2') || w.Is(after, '9'))) break;
        last = x;
    }
    return last;
}

// "never" is the negation of the verb or predicate after it, with أبدا at the
// end of its clause (لا نشرب الشاي أبدا, لم أر البحر أبدا, لن يأتوا أبدا):
// after an auxiliary that auxiliary takes the negation and "never" goes;
// before a verb it becomes the negation that verb takes.
void NegateNever(ChainWords& w) {
    EachWord(w, [&](int r) {
        if (!w.Is(r, '9') || !w.TextIsNoCase(r, "never")) return w.Next(r);
        const int next = w.NextWord(r), before = w.PrevWord(r);
        if (!next) {
            // At the end ("I never will.", "Never."): the auxiliary before it
            // takes the negation, and "never" itself is أبدا.
            NegateAuxiliary(w, before);
            w.Replace(r, "ever");
            return w.Next(r);
        }
        if (w.Is(next, '9', '6')) return w.Next(r);
        const int last = ClauseLastWord(w, next);
        if (NegateAuxiliary(w, before) || (w.Is(next, '9') && NegateAuxiliary(w, next))) {
            w.Unlink(r, r, false);
        } else if (w.Is(next, '2') && (w.IsFirst(r) || (w.W(r).flags4 & WF4_COMMAND)) && w.Feat(next, 5) == '1' &&
                   w.Feat(next, 4) == '4') {
            // Before the base form at the start, or where a command opens
            // after its opening words, it is a command (لا تفتح الباب أبدا).
            const std::uint32_t command = w.W(r).flags4 & WF4_COMMAND;
            if (w.Replace(r, "do not")) w.W(r).flags4 |= command;
        } else if (w.Is(next, '2')) {
            BecomeNegation(w, r, next);
        }
        // Before anything else "never" stays لا, so that the negation is kept.
        w.Insert(last, "ever");
        return next;
    });
}

// A word that negates its clause: a negated auxiliary, or a word whose
// Arabic is a negation particle ("not" لا, "nobody" لا أحد, "no" لا).
bool NegatingWord(const ChainWords& w, int r) {
    if (w.Is(r, '9', '6')) return true;
    constexpr unsigned char kLam = 0xE1, kAlef = 0xC7, kMeem = 0xE3, kNun = 0xE4;
    const WordRecord* x = w.IsWord(r) ? &w.c.words[r] : nullptr;
    if (x == nullptr || x->currentText == nullptr) return false;
    const auto* t = reinterpret_cast<const unsigned char*>(x->currentText);
    const std::size_t n = x->formLength;
    std::size_t k = 0;
    const auto skipMarks = [&] {
        while (k < n && plat::IsVowelMarkOrShadda1256(t[k])) ++k;
    };
    if (n == 0 || t[k++] != kLam) return false;
    skipMarks();
    if (k >= n || (t[k] != kAlef && t[k] != kMeem && t[k] != kNun)) return false;
    ++k;
    skipMarks();
    return k >= n || t[k] == ' ';
}

// What "ever" asks, by the words of its clause before it: after a negation
// it is أبدا (لم أره أبدا, the sense "never" leaves too); in a condition one
// day (إذا احتجت يوما); after a superlative at all (أفضل فيلم رأيته على
// الإطلاق); else, in a question or a perfect, any time before (هل قابلته من
// قبل؟). Never a negation of its own. It goes to the end of its clause, as
// أبدا does after "never"; when a clause cut ends the chunk right after it,
// into the next chunk.
enum EverSense { kEverAfterNegation = 1, kEverBefore = 2, kEverInCondition = 3, kEverAfterSuperlative = 4 };

// The sense the word x gives an "ever" after it, given the one before.
int EverContextAfter(const ChainWords& w, int x, int context) {
    if (w.BeginsWithPunctuation(x) || w.Is(x, '8')) context = 0;
    if (NegatingWord(w, x)) return kEverAfterNegation;
    if (context == kEverAfterNegation) return context;
    if (w.TextIsNoCase(x, "if") || w.TextIsNoCase(x, "whenever")) return kEverInCondition;
    if ((w.Is(x, '3') && ((w.c.words[x].flags4 & WF4_SUPERLATIVE) || w.Feat(x, 7) == '2')) ||
        OpensSuperlativeConstruct(w.c, x) || w.TextIsNoCase(x, "most"))
        return kEverAfterSuperlative;
    return context;
}

bool IsEver(const ChainWords& w, int r) { return w.Is(r, '4') && w.TextIsNoCase(r, "ever"); }

void ChooseEver(ChainWords& w) {
    EngineContext& c = w.c;
    if (!c.chunkContinuesSentence) c.everContext = c.everPending = 0;
    if (c.everPending && w.IsWord(w.First())) {
        const int at = w.Insert(ClauseLastWord(w, w.First()), "ever");
        if (IsEver(w, at)) w.Install(at, c.everPending);
        c.everPending = 0;
    }
    int context = c.everContext;
    int moved = 0;
    EachWord(w, [&](int r) {
        const int next = w.Next(r);
        if (r == moved) return next;
        if (!IsEver(w, r) || w.Inserted(r)) {
            context = EverContextAfter(w, r, context);
            return next;
        }
        const int sense = context ? context : kEverBefore;
        w.Install(r, sense);
        const int last = ClauseLastWord(w, r);
        if (last != r) {
            MoveRecordAfter(c, r, last);
            moved = r;
        } else if (c.nextChunkCode != nullptr && w.IsEnd(w.Next(r))) {
            // The chunk's last word: the next chunk holds the rest of its clause.
            c.everPending = sense;
            w.Unlink(r, r, false);
        }
        return next;
    });
    c.everContext = context;
}

// "neither ... nor" is لا ... ولا, and the verb they go with takes the
// negation (لا أريد الشاي ولا القهوة): the verb before "neither"; else the
// verb or auxiliary after the "nor" phrase, which moves before its subjects
// (لم يأت علي ولا عمر).
void NegateNeitherNor(ChainWords& w) {
    EachWord(w, [&](int r) {
        if (!w.Is(r, '4') || !w.TextIsNoCase(r, "neither")) return w.Next(r);
        int nor = 0, v = 0;
        for (int x = w.NextWord(r), n = 0; x && !w.BeginsWithPunctuation(x) && n < kWordRecordCount;
             x = w.NextWord(x), ++n) {
            if (!nor && w.TextIsNoCase(x, "nor")) nor = x;
            if (nor && x != nor && (w.Is(x, '2') || w.Is(x, '9'))) {
                v = x;
                break;
            }
        }
        const int before = w.PrevWord(r);
        if (w.Is(before, '2')) v = before;
        if (!nor || !v) return w.Next(r);
        const int after = w.Next(r);
        if (v == before) {
            // The verb before "neither": the negation goes before it.
            if (BecomeNegation(w, r, v)) MoveRecordAfter(w.c, r, w.Prev(v));
        } else if (w.Is(v, '9')) {
            // A present copula is not written: لا ... ولا negates the sentence
            // itself (لا الولد ولا البنت هنا).
            if (TextIsOneOf(w, v, {"is", "are", "am"}) && !w.Is(w.NextWord(v), '2')) return after;
            // The subjects follow their negated verb or auxiliary (لن يأتي علي ولا عمر).
            if (w.Is(v, '9', '6') || NegateAuxiliary(w, v)) {
                const int verb = w.Is(w.NextWord(v), '2') ? w.NextWord(v) : 0;
                MoveRecordAfter(w.c, v, r);
                if (verb) MoveRecordAfter(w.c, verb, v);
                w.Unlink(r, r, false);
            }
        } else if (BecomeNegation(w, r, v)) {
            MoveRecordAfter(w.c, v, r);  // لم يأت علي ولا عمر
        }
        return after;
    });
}

// The determiner "no" after a verb (and its object pronoun) before a noun
// negates the verb and leaves أي before the noun (لم يجد أي مال, لم يعطني أي
// مال): written where it stands, لا would follow the verb it negates.
void NegateVerbBeforeNo(ChainWords& w) {
    const auto isNo = [&](int r) {
        const int x = w.NextWord(r);
        return w.Is(r, '6') && w.TextIsNoCase(r, "no") && (w.Is(x, '3') || w.Is(x, '1'));
    };
    EachWord(w, [&](int a) {
        const int b = w.NextWord(a);
        if (!w.Is(a, '2') || !b) return w.Next(a);
        const int no = isNo(b) ? b : (w.OwnerPronoun(b) && isNo(w.NextWord(b))) ? w.NextWord(b) : 0;
        if (!no) return w.Next(a);
        const int aux = w.PrevWord(a);
        const bool negated = w.Is(aux, '9', '6');
        if (!negated && !(w.Is(aux, '9') && NegateAuxiliary(w, aux))) {
            // The "no" record itself becomes the negation before the verb.
            if (!w.Insert(no, "any") || !BecomeNegation(w, no, a)) return w.Next(a);
            MoveRecordAfter(w.c, no, w.Prev(a));
            return w.Next(a);
        }
        w.Replace(no, "any");
        return w.Next(a);
    });
}

// "none" negates the verb it goes with and is أي there, as "not ... any"
// is: "She answered none of my letters." لم تجب عن أي من رسائلي; a subject
// follows its negated verb or auxiliary (لم يأت أي منهم, لن يأتي أي منهم,
// ليس أي منهم جاهزا). Without "of" it is أي شخص as a subject, أي شيء after
// a verb; the entry, where no verb goes with it, says لا شيء ("(none)").
void NegateNone(ChainWords& w) {
    EachWord(w, [&](int r) {
        // A quoted "none" is a name ("Use "none" for no wrapping.").
        if (!w.TextIsNoCase(r, "none") || (w.W(r).flags4 & (WF4_SINGLE_QUOTES | WF4_DOUBLE_QUOTES))) return w.Next(r);
        const int after = w.Next(r);
        const bool of = w.TextIsNoCase(w.NextWord(r), "of");
        int before = w.PrevWord(r);
        if (w.Is(before, '7') && w.Is(w.PrevWord(before), '2')) before = w.PrevWord(before);  // "gave him none"
        if (w.Is(before, '2')) {
            const int aux = w.PrevWord(before);
            if (w.Is(aux, '9', '6') || (w.Is(aux, '9') && NegateAuxiliary(w, aux))) {
                w.Replace(r, of ? "any" : "anything");
            } else if (w.Insert(r, of ? "any" : "anything") && BecomeNegation(w, r, before)) {
                MoveRecordAfter(w.c, r, w.Prev(before));
            }
            return after;
        }
        if (before && !w.BeginsWithPunctuation(before) && !w.Is(before, '8') && !w.Is(before, 'D')) return after;
        int v = 0;
        for (int x = w.NextWord(r), n = 0; x && !w.BeginsWithPunctuation(x) && n < kWordRecordCount;
             x = w.NextWord(x), ++n)
            if (w.Is(x, '2') || w.Is(x, '9')) {
                v = x;
                break;
            }
        if (!v) return after;
        if (w.Is(v, '2')) {
            // The word itself becomes the verb's negation, and the verb follows it.
            if (!w.Insert(r, of ? "any" : "anyone") || !BecomeNegation(w, r, v)) return after;
            MoveRecordAfter(w.c, v, r);
            return after;
        }
        if (!w.Is(v, '9', '6') && !NegateAuxiliary(w, v)) return after;
        const int verb = w.Is(w.NextWord(v), '2') ? w.NextWord(v) : 0;
        MoveRecordAfter(w.c, v, w.Prev(r));
        if (verb) MoveRecordAfter(w.c, verb, v);
        w.Replace(r, of ? "any" : "anyone");
        return after;
    });
}

// After لم ("did not", "has not", "had not") the verb is the imperfect's
// jussive even where the English has its past or participle (لم يجد, لم
// يأكلوا): the perfect after لم would read as a wish.
void ImperfectAfterLam(ChainWords& w) {
    EachWord(w, [&](int r) {
        const int v = w.NextWord(r);
        if (w.Is(r, '9', '6') && TextIsOneOf(w, r, {"did not", "has not", "have not", "had not"}) && w.Is(v, '2') &&
            (w.Feat(v, 5) == '2' || w.Feat(v, 5) == '4'))
            w.W(v).formKind = '1';
        return w.Next(r);
    });
}

// The negation words the sentence holds, found in one walk: each rule below
// acts only at its own word ("never", "neither", "none", "no", in any case)
// and none of them writes one, so a rule whose word is absent has nothing to
// do, and most sentences hold none of them.
struct NegationWords {
    bool never = false, neither = false, none = false, no = false;
};

NegationWords FindNegationWords(const ChainWords& w) {
    NegationWords found;
    for (int r = w.First(), n = 0; w.IsWord(r) && n < 2 * kWordRecordCount; r = w.Next(r), ++n) {
        if (!w.TextBeginsNoCase(r, "n")) continue;
        found.never = found.never || w.TextIsNoCase(r, "never");
        found.neither = found.neither || w.TextIsNoCase(r, "neither");
        found.none = found.none || w.TextIsNoCase(r, "none");
        found.no = found.no || w.TextIsNoCase(r, "no");
    }
    return found;
}

}  // namespace

void FrontNegationNo(EngineContext& c) {
    ChainWords w(c);
    const NegationWords found = FindNegationWords(w);
    if (found.never) NegateNever(w);
    if (found.neither) NegateNeitherNor(w);
    if (found.none) NegateNone(w);
    ChooseEver(w);
    if (found.no) NegateVerbBeforeNo(w);
    ImperfectAfterLam(w);
    if (!found.no) return;
    const auto isNo = [&](int r) {
        const int x = w.NextWord(r);
        return w.Is(r, '9') && w.TextIs(r, "no") && (w.Is(x, '3') || w.Is(x, '1'));
    };
    EachWord(w, [&](int a) {
        const int b = w.NextWord(a);
        if (!w.Is(a, '2') || !b) return w.Next(a);
        int no = 0;
        if (isNo(b)) {
            no = b;
        } else if (w.CodeIs(b, "70") && isNo(w.NextWord(b))) {
            no = w.NextWord(b);
            ChainSwapAdjacent(c, b, no);
        }
        if (!no) return w.Next(a);
        if (w.Feat(a, 5) == '2' || w.Feat(a, 5) == '4') {
            w.W(no).flags3 |= WF3_BEFORE_SUBJUNCTIVE;
            w.W(no).grammarRecord = nullptr;
        }
        w.W(a).flags3 |= WF3_FRONTED;
        w.W(no).flags3 |= WF3_FRONTED;
        ChainSwapAdjacent(c, a, no);
        return w.Next(a);
    });
}

void DropPronounBeforeThat(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int r) {
        const int n = w.NextWord(r);
        const std::string_view t = w.Text(n);
        const bool that = !t.empty() && t.size() <= 4 && std::equal(t.begin(), t.end(), "that", [](char x, char y) {
            return (x >= 'A' && x <= 'Z' ? char(x - 'A' + 'a') : x) == y;
        });
        if (w.Is(r, '7') && w.Feat(r, 2) == '1' && w.PrevIs(r, '2', '6') && that) {
            w.Unlink(r, r, false);
            return n;
        }
        return w.Next(r);
    });
}

void MarkInitialNounGroup(EngineContext& c) {
    ChainWords w(c);
    int noun = w.First();
    if (!w.IsWord(noun)) return;
    if (w.BeginsWithPunctuation(noun) && w.Is(w.NextWord(noun), '1')) noun = w.NextWord(noun);
    if (!w.Is(noun, '1') || WordKindCode(c, noun) == '1') return;
    const int n = w.Next(noun);
    const int m = w.NextWord(n);
    const bool mark = w.IsEnd(n) || w.Is(n, '2') || (w.Is(n, '-') && w.CurrentChar(n) == ',') ||
                      w.CodeIs(n, "56") || (w.Is(n, '9') && c.gapMode == 0) ||
                      (w.Sub(noun) != '6' && (w.Is(n, 'A') || w.Is(n, 'B') || w.Is(n, 'C') || w.UnknownLetters(n))) ||
                      w.Is(n, '4') || w.Is(n, 'D') ||
                      (w.Preposition(n, '4') && (w.CodeIs(m, "71") || w.CodeIs(m, "72") || w.Is(m, '6')));
    if (mark) w.W(noun).flags |= WF_NOUN_GROUP;
}

void OrderAdjectivePairs(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int a) {
        const int n = w.NextWord(a);
        if (w.PlainAdjective(a) && (w.Flags(a) & WF_HYPHEN_FIRST) && w.PlainAdjective(n)) {
            SwapWordRecords(c, a, n);
            return w.Next(n);
        }
        return w.Next(a);
    });
}

void MoveAdjective38BeforeNoun(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int a) {
        const int p = w.PrevWord(a), n = w.NextWord(a);
        if (w.CodeIs(a, "38") && n && p && w.Is(p, '1') && w.Feat(p, 4) == '1' && (!w.Is(n, '1') || w.Sub(n) == '2'))
            SwapWordRecords(c, a, p);
        return w.Next(a);
    });
}

void ReorderAdjectiveGroups(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int a) {
        // Two adjectives open the group: the words after them only then.
        const int b = w.NextWord(a);
        if (!w.Is(a, '3') || !w.Is(b, '3')) return w.Next(a);
        const int p = w.NextWord(b);
        int d = w.NextWord(p);
        if (w.CodeIs(d, "68") && w.NextWord(d)) d = w.NextWord(d);
        const int e = w.NextWord(d);
        if (!w.Is(p, '5') || w.Sub(p) <= '4' || !w.Is(d, '3') || !w.Is(e, '3')) return w.Next(a);
        if (w.Is(w.NextWord(e), '3')) return w.Next(a);
        w.SwapWithNext(e);
        SwapWordRecords(c, b, w.Sub(a) == 'F' && w.Sub(d) == 'F' ? a : d);
        return w.Next(e);
    });
    EachWord(w, [&](int r) {
        if (!w.CodeIs(r, "3F")) return w.Next(r);
        const int n = w.NextWord(r), m = w.NextWord(n);
        if (!n || !w.TextEndsWithDemonstrative(r)) return w.Next(r);
        if (w.TextBegins(r, "that") && !w.PrevIs(r, '5')) return w.Next(r);
        if (!w.Is(n, '1') || !(w.Flags(n) & WF_PREMODIFIER) || !w.Is(m, '1')) return w.Next(r);
        const int before = w.Prev(r);
        w.W(n).flags &= ~WF_PREMODIFIER;
        SwapWordRecords(c, r, n);
        SwapWordRecords(c, m, r);
        w.Insert(before, "a");
        return w.Next(m);
    });
}

void MoveAdjectiveFBeforePronoun(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int p) {
        const int a = w.NextWord(p);
        if (w.OwnerPronoun(p) && w.CodeIs(a, "3F") && !w.ObjectBeforeDemonstrative(p, a)) w.SwapWithNext(p);
        return w.Next(p);
    });
}

void InsertTheBeforeAdjectiveG(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int r) {
        if (!w.Is(r, '3') || w.Feat(r, 5) != 'G') return w.Next(r);
        w.W(r).alternativesHead = 0;
        w.Insert(w.Prev(r), "the");
        const int n = w.NextWord(r);
        if (!w.Is(n, '3')) return w.Next(r);
        const char* translation = nullptr;
        const char* code = nullptr;
        // Before another adjective it takes its first sense's text and features, keeping its code.
        if (SenseOfWord(c, r, 1, &translation, &code) > 0 && translation &&
            static_cast<unsigned char>(translation[0]) > 126) {
            WordRecord& x = w.W(r);
            x.currentText = translation;
            DecodeFeatureRef(c, code, &x.features);
            x.formLength = uint8_t(SelectTranslationForm(c, r, 0));
        }
        return w.Next(n);
    });
}

void KeepNamePremodifiers(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int noun) {
        if (!w.Is(noun, '1') || w.Feat(noun, 5) != '4' || w.IsFirst(noun)) return w.Next(noun);
        int a = 0, joined = 0;
        int r = w.Prev(noun);
        for (int n = 0; w.IsWord(r) && n < kWordRecordCount; ++n, r = w.Prev(r)) {
            const bool capital = (w.Flags(r) & WF_CAPITAL) && !(a && w.Is(r, '6') && WordKindCode(c, r) == '6');
            if (capital || (r == w.Prev(noun) && w.CommaToken(r))) {
                a = joined = r;
                continue;
            }
            if (a && (w.Is(r, '5') || w.Is(r, '9') || (w.Is(r, '6') && WordKindCode(c, r) == '6'))) break;
            const int x = w.Next(r);
            if (w.Is(x, '5') && w.NextWord(x)) a = w.Next(x);
            break;
        }
        for (int k = joined, n = 0; joined && w.IsWord(k) && k != noun && n < kWordRecordCount; k = w.Next(k), ++n)
            w.W(k).flags |= WF_CAPITAL;
        if (!a) return w.Next(noun);
        for (int k = a, n = 0; w.IsWord(k) && k != noun && n < kWordRecordCount; k = w.Next(k), ++n)
            if (!w.Is(k, '-') && !w.Is(k, 'A') && !w.Is(k, 'B')) Untranslated(w, k, w.Text(k).size());
        return w.Next(noun);
    });
    EachWord(w, [&](int r) {
        const int p = w.PrevWord(r), n = w.NextWord(r);
        const auto oneChar = [&](int k) { return w.Is(k, '-') && w.W(k).formLength == 1; };
        if (w.Is(r, '6') && w.TextIs(r, "a") && (w.Flags(r) & WF_CAPITAL) && oneChar(p) && oneChar(n))
            Untranslated(w, r, 1);
        return w.Next(r);
    });
}

void SelectAdverbSecondForm(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int r) {
        const char* current = w.IsWord(r) ? w.W(r).currentText : nullptr;
        const char* comma = current ? std::strchr(current, ',') : nullptr;
        if (!w.Is(r, '4') || (w.Sub(r) != '2' && w.Sub(r) != '3') || !comma) return w.Next(r);
        const int p = w.PrevWord(r), n = w.NextWord(r);
        bool change = false;
        if (w.Sub(r) == '2' && (w.IsFirst(r) || w.IsFirst(p))) {
            change = !w.PlainAdjective(n) && !(w.Is(n, '-') && current[0] == ',');
        } else if (w.Sub(r) == '2') {
            change = w.CurrentChar(p) == ',' || w.Is(n, '7') || w.NounLike(n) ||
                     IsPunctuationChar(static_cast<unsigned char>(w.CurrentChar(p)));
        } else if (n) {
            const int y = w.NextWord(n);
            if (w.PlainAdjective(n) && w.Sub(n) != '7') {
                change = true;
            } else if (w.Is(n, '4') && w.Is(y, '3')) {
                change = true;
                if (w.Sub(y) == 'F') w.SwapWithNext(r);
            }
        }
        if (change) {
            w.W(r).currentText = comma + 1;
            w.W(r).formLength = uint8_t(std::min<std::size_t>(std::strlen(comma + 1), 255));
        }
        return w.Next(r);
    });
}

void MarkNamePremodifiers(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int p) {
        const bool name = w.Is(p, 'A') || w.Is(p, 'B') || w.Is(p, 'C') ||
                          (w.Is(p, '-') && w.W(p).formLength >= 3 &&
                           plat::IsCharAlpha1256(static_cast<unsigned char>(w.Char(p))));
        const int n = w.NextWord(p);
        const bool modified = (w.Is(n, '1') && w.Sub(n) != '2' && w.Sub(n) != 'Y' && w.Sub(n) != 'Z') ||
                              w.PlainAdjective(n);
        if (name && modified) {
            const int x = w.NextWord(n);
            const bool humanAfterJoin = w.Is(n, '3') && w.Feat(n, 4) == '1' && w.Sub5Or6(w.PrevWord(p));
            if (!humanAfterJoin && !w.CodeIs(x, "54") && !w.CodeIs(x, "3F")) w.W(p).flags |= WF_PREMODIFIER;
        }
        return w.Next(p);
    });
}

}  // namespace engine
