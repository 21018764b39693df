#include "transfer/adverb_placement.h"

#include <strings.h>

#include <cstring>

#include "common/string_helpers.h"
#include "lexicon/codes.h"
#include "transfer/chain_words.h"

namespace engine {
namespace {

using xfer::ChainWords;

// The adverb in record adverb may move past the word after it.
bool Passable(ChainWords& w, int adverb, int verb) {
    const int l = w.Next(adverb), before = w.Prev(adverb);
    if (!w.IsWord(l)) return false;
    if (w.Is(l, '3') || w.Is(l, '6') || w.Is(l, '7') || w.Is(l, 'E') || w.NounLike(l)) return true;
    if (w.Sub(verb) == '3' && w.Is(l, '2')) return true;
    if (w.CodeIs(l, "56") && w.PlainAdjective(w.NextWord(l)) && w.PlainAdjective(before)) return true;
    return w.Is(before, '1') && w.Is(w.PrevWord(before), '6') && w.CodeIs(l, "54");
}

// Feature 6 of a noun is the gender of the singular that its entry lists
// beside the plural ("كتب;كتاب"). When that singular is the word's form, the
// noun is as plain an object as one without a plural: were it left out of the
// group, everyday objects would lose their indefinite accusative (يقرأ كتابا).
bool PlainNoun(const ChainWords& w, int x) {
    return w.Is(x, '1') && (w.Feat(x, 6) == '0' || (w.Flags2(x) & WF2_SECOND_FORM));
}

}  // namespace

namespace {

// The word can open an object group. A plural noun may when the article is not
// added to it: the predicate of a negated copula (لسنا طلاباً), which names no
// particular students. A noun of one word, or a noun and its adjective of one
// entry (kind 'B': هاتفاً محمولاً).
bool StartsGroup(EngineContext& c, int x, bool plural) {
    ChainWords w(c);
    if (w.Is(x, '1'))
        return (PlainNoun(w, x) || plural) && w.Sub(x) != '6' && w.Sub(x) < 'X' &&
               ((w.Feat(x, 1) == '2' && w.NoBlank(x)) || w.Feat(x, 1) == 'B') && !(w.Flags(x) & WF_PREMODIFIER);
    if (w.Is(x, 'E')) return w.Sub(x) != '7';
    return w.Is(x, '3') && w.Sub(x) != '2' && w.Sub(x) != '3' && w.Sub(x) != 'F' && w.Sub(x) < 'X';
}

}  // namespace

bool StartsObjectGroup(EngineContext& c, int x) { return StartsGroup(c, x, false); }

// A verb after an auxiliary ("will", "did not", "can") has its object group
// as any other: the indefinite accusative of لم يشتر كتابا is the same.
void MarkVerbObjectGroup(EngineContext& c, int v) {
    ChainWords w(c);
    if (!w.NextWord(v) || w.Feat(v, 1) == '6' || w.Feat(v, 9) == '6' || (w.Sub(v) == '8' && !w.Is(v, '9')) ||
        w.PrevIs(v, '2', '3'))
        return;
    int g = w.NextWord(v);
    // A pronoun right after a verb is its first object, a suffix of it; the
    // noun after that is the second (أعطاني كتاباً).
    if (w.Is(g, '7') && w.Is(v, '2') && w.NextWord(g)) g = w.NextWord(g);
    if (w.Is(g, '6') && w.Feat(g, 0) == '3' && w.NextWord(g)) {
        // Only an article leaves its noun as the group's start: after كل,
        // بعض, أي or هذا the noun is governed by them and never takes the
        // indefinite accusative.
        if (!w.TextIsNoCase(g, "a") && !w.TextIsNoCase(g, "an") && !w.TextIsNoCase(g, "the")) return;
        g = w.NextWord(g);
    }
    if (!StartsGroup(c, g, w.Is(v, '9'))) return;
    bool noun = w.Is(g, '1');
    int last = g, d = w.Next(g);
    for (int n = 0; w.IsWord(d) && n < kWordRecordCount; d = w.Next(d), ++n) {
        const bool member = (w.CodeIs(d, "3F") || (!noun && PlainNoun(w, d))) &&
                            ((w.Feat(d, 1) == '2' && w.NoBlank(d)) || (w.Is(d, '1') && w.Feat(d, 1) == 'B'));
        if (!member) break;
        noun = noun || w.Is(d, '1');
        last = d;
    }
    if (w.IsWord(d) && (w.NounLike(d) || w.CodeIs(d, "54") || (w.Is(d, '3') && !noun))) return;
    const bool beforeClause = g == w.Next(v) && w.Is(d, '9');
    const bool loneAdjective = g == last && w.Is(g, '3');
    for (int r = g, n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        if (!w.Is(r, 'E')) {
            if (beforeClause && !loneAdjective)
                w.W(r).flags |= WF_NOUN_GROUP;
            else
                w.W(r).flags3 |= WF3_OBJECT_GROUP;
        }
        if (r == last) break;
    }
}

void MoveAdverbAfterVerb(EngineContext& c) {
    ChainWords w(c);
    int a = w.First();
    for (int visits = 0; w.IsWord(a) && visits < 2 * kWordRecordCount; ++visits) {
        int next = w.Next(a);
        const int b = w.NextWord(a);
        // "then" joins its clause to the one before and stays in front of it (ثم افتح الصندوق).
        if (w.Is(a, '4') && b && !w.TextIs(a, "per-cent") && !w.TextIsNoCase(a, "then")) {
            const int e = w.NextWord(b) ? w.NextWord(b) : b;
            if (w.Is(e, '3') && w.TextIs(e, c.thatWord)) {
                w.W(e).flags2 = 1;
            } else if (w.Is(b, '2')) {
                // The adverb moves by exchanging record contents, first into the verb's record.
                int adverb = b, verb = a;
                SwapWordRecords(c, a, b);
                for (int n = 0; n < kWordRecordCount; ++n) {
                    if (Passable(w, adverb, verb)) {
                        const int l = w.Next(adverb);
                        SwapWordRecords(c, adverb, l);
                        adverb = l;
                    } else if (w.Is(w.Prev(verb), '4')) {
                        // An adverb before the verb follows it too, and moves on from there.
                        const int other = w.Prev(verb);
                        SwapWordRecords(c, other, verb);
                        adverb = verb;
                        verb = other;
                    } else {
                        break;
                    }
                }
                next = w.Next(adverb);
            }
        }
        // A negated copula (ليس) takes its predicate in the accusative as a verb
        // takes its object: ليس معلماً.
        if (w.Is(a, '2') || (w.Is(a, '9') && w.Feat(a, 3) == '2' && w.NextWord(a) && !w.Is(w.NextWord(a), '2')))
            MarkVerbObjectGroup(c, a);
        a = next;
    }
}

namespace {

// Links the adverbs of the run (front: the one that stood last) back before
// the record, in the order in which they stood.
void SpliceBack(ChainWords& w, int front, int before) {
    int order[kWordRecordCount];
    int n = 0;
    for (int r = front; IsRecordIndex(r) && r > 0 && n < kWordRecordCount; r = w.c.words[r].next) order[n++] = r;
    int p = w.Prev(before);
    for (int i = n - 1; i >= 0; --i) {
        w.W(p).next = order[i];
        w.W(order[i]).prev = p;
        p = order[i];
    }
    w.W(p).next = before;
    w.W(before).prev = p;
}

}  // namespace

namespace {

// An adverb's features with join mode '3': no blank of its own follows it.
constexpr char kSilentAdverb[] = "3000000";

// "not" right before an adjective, or before the adverbs of its degree,
// negates the adjective, not a verb: غير ("not possible" غير ممكن, "not very
// good" غير جيد جدا), never a لا left after it. The adjective's prefix says
// it; the "not" stays in the run of adverbs that hangs on the adjective,
// written as nothing, at the run's head (front, the nearest word), so that
// the adjective's link holds it. An adjective already negated by its own
// prefix ("not unusual") keeps the "not" as it is. Returns the run's head.
int NegateAdjective(ChainWords& w, int front, int adjective) {
    if (w.W(adjective).flags2 & (WF2_PREFIX_UN | WF2_PREFIX_DIS)) return front;
    int before = 0;
    for (int x = front, n = 0; IsRecordIndex(x) && x > 0 && n < kWordRecordCount; before = x, x = w.W(x).next, ++n) {
        // The run is out of the chain: its words are read by their source text.
        const char* t = w.c.words[x].sourceText;
        if (t == nullptr || strncasecmp(t, "not", 3) != 0 || IsLatinLetter(static_cast<unsigned char>(t[3]))) continue;
        w.W(x).currentText = "";
        w.W(x).formLength = 0;
        w.W(x).features = kSilentAdverb;
        w.W(adjective).flags2 |= WF2_PREFIX_UN;
        if (before == 0) return front;
        w.W(before).next = w.W(x).next;
        w.W(x).next = front;
        return x;
    }
    return front;
}

}  // namespace

void AttachAdverbRuns(EngineContext& c) {
    ChainWords w(c);
    if (!IsRecordIndex(c.sentenceHead)) return;
    c.words[c.sentenceHead].adverbRun = 0;
    int front = 0;
    int r = w.First();
    for (int visits = 0; w.IsWord(r) && visits < kWordRecordCount; ++visits) {
        w.W(r).adverbRun = 0;
        const int next = w.Next(r);
        if (w.Is(r, '4')) {
            w.Unlink(r, r, false);
            w.W(r).next = front ? front : -1;
            front = r;
            r = next;
            continue;
        }
        if (front) {
            const bool adjective = w.Is(r, '3') && w.Sub(r) != 'F';
            const bool hangs =
                adjective ? !(w.CodeIs(r, "32") && w.Feat(r, 4) == '1' && !w.Is(w.NextWord(r), '1')) &&
                                !w.TextIs(front, "per-cent")
                          : w.Is(r, '1') && WordKindCode(c, r) == '3';
            if (hangs) {
                w.W(r).adverbRun = adjective ? NegateAdjective(w, front, r) : front;
            } else
                SpliceBack(w, front, r);
            front = 0;
        }
        r = next;
    }
    if (front && IsRecordIndex(r)) SpliceBack(w, front, r);
}

}  // namespace engine
