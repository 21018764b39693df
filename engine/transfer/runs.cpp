#include "transfer/runs.h"

#include "common/string_helpers.h"
#include "lexicon/noun_agreement.h"
#include "transfer/chain_words.h"

namespace engine {
namespace {

using xfer::ChainWords;

bool NameClass(const ChainWords& w, int r) { return w.Is(r, 'A') || w.Is(r, 'B') || w.Is(r, 'C'); }
// A comma as the tokeniser leaves it: a one-character token whose text is ','.
bool CommaRecord(const ChainWords& w, int r) {
    return w.Is(r, '-') && w.c.words[r].formLength == 1 && w.CurrentChar(r) == ',';
}
// Links p directly to q, both ways (the records between leave the chain).
void LinkDirect(EngineContext& c, int p, int q) {
    if (!IsRecordIndex(p) || !IsRecordIndex(q)) return;
    c.words[p].next = q;
    c.words[q].prev = p;
}

// Hangs first..before-last on last's tail link: the word before first is
// linked to last, and first's previous index becomes -1.
void HangBefore(ChainWords& w, int first, int last, int32_t WordRecord::*tail) {
    const int before = w.Prev(first);
    w.W(last).*tail = w.Prev(last);
    LinkDirect(w.c, before, last);
    w.W(first).prev = -1;
}

}  // namespace

void MarkCoordinationRuns(EngineContext& c) {
    ChainWords w(c);
    char kind = 0, partner = 0;
    int start = 0;
    bool active = false;
    const auto like = [&](int r) {
        return kind != 0 && (w.Cls(r) == kind || (partner != 0 && w.Cls(r) == partner)) && w.Sub(r) != 'F';
    };
    // Commas of a run that did not end in "and" or "or" are plain commas again.
    const auto clearCommas = [&](int from, int to) {
        for (int r = from, n = 0; w.IsWord(r) && r != to && n < kWordRecordCount; r = w.Next(r), ++n)
            if (CommaRecord(w, r)) w.W(r).flags3 &= ~WF3_NOUN_COMMA;
    };
    int q = w.First();
    for (int visits = 0; w.IsWord(q) && visits < kWordRecordCount; ++visits) {
        const int g = w.Next(q);
        const bool comma = CommaRecord(w, q);
        if (comma || (active && w.Sub5Or6(q))) {
            const int h = w.Prev(q);
            if (!w.IsWord(h) || !w.IsWord(g) || !like(h) || !like(g)) {
                q = g;
                continue;
            }
            if (kind == '3') {
                w.Unlink(q, q, false);
                w.W(h).flags3 |= WF3_BEFORE_DROPPED_COMMA;
            } else if (comma) {
                w.W(q).flags3 |= WF3_NOUN_COMMA;
            }
            if (!active) start = h;
            active = true;
            if (!comma) {
                const uint32_t mark = w.Sub(q) == '5' ? WF_OR_BEFORE : WF_AND_BEFORE;
                // q may be out of the chain now: the run is start..h.
                for (int r = start, n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
                    if (!w.Is(r, '5') && !w.Is(r, '-') && (kind == '3' || r != start)) w.W(r).flags |= mark;
                    if (r == h) break;
                }
                if (kind != '3') active = false;
            }
            q = w.Next(g);
            continue;
        }
        if (!active) {
            if (w.Is(q, '1') || w.Is(q, 'A') || w.Is(q, 'C') || w.PlainAdjective(q)) {
                kind = w.Cls(q);
                if (kind == 'A') partner = 'B';
            }
        } else if (w.Cls(q) != kind && (partner == 0 || w.Cls(q) != partner) && kind != '3' && start) {
            clearCommas(start, q);
            active = false;
            start = 0;
        }
        q = g;
    }
    if (active && kind != '3') clearCommas(start, -1);
}

void DetachNameAndCompoundRuns(EngineContext& c) {
    ChainWords w(c);
    for (int r = w.First(), n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        const int s = w.NextWord(r);
        if ((w.Flags(r) & WF_PREMODIFIER) && w.Is(s, 'C')) {
            w.W(s).flags3 |= WF3_AFTER_PREMODIFIER;
            r = s;
        }
    }
    // Name runs: the last name stays, the names before it hang on it.
    {
        int first = 0, last = 0, count = 0;
        const auto end = [&] {
            if (count >= 2) HangBefore(w, first, last, &WordRecord::nameRunTail);
            first = last = count = 0;
        };
        for (int r = w.First(), n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
            w.W(r).nameRunTail = 0;
            if ((NameClass(w, r) || w.UnknownLetters(r)) && !(w.Flags(r) & WF_PREMODIFIER)) {
                if (!count) first = r;
                last = r;
                ++count;
            } else {
                end();
            }
        }
        end();
    }
    // Noun compounds: the same, cut at their last word when it is a noun.
    int first = 0, count = 0;
    char firstClass = 0;
    int r = w.First();
    for (int n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        w.W(r).compoundTail = 0;
        if (w.NounLike(r) && !(w.Flags(r) & WF_PREMODIFIER) && w.W(r).nameRunTail == 0) {
            const bool member = w.Is(r, '-') || w.IsName(r) ||
                                (w.Is(r, '1') && w.Feat(r, 4) == '1' && w.Sub(r) != '2' && w.Feat(r, 9) != 'G');
            if (member) {
                if (!count) {
                    first = r;
                    firstClass = w.Cls(r);
                }
                ++count;
            }
            continue;
        }
        const int last = w.Prev(r);
        if (count >= 2 && w.Is(last, '1') && last != first) HangBefore(w, first, last, &WordRecord::compoundTail);
        first = count = 0;
    }
    // At the end of the chain a compound ends at the last word, unless that is
    // a name-like word or a verbal noun after a plain noun.
    const int last = w.Prev(r);
    const bool nameLike = w.UnknownLetters(last) || NameClass(w, last) || w.CodeIs(last, "12");
    if (count >= 2 && w.IsWord(last) && last != first && !(nameLike && firstClass == '1'))
        HangBefore(w, first, last, &WordRecord::compoundTail);
}

namespace {

// The state DetachModifierRuns carries along the chain.
struct ModifierRuns {
    ChainWords& w;
    int t = 0;          // anchor: the word before the run
    int f = 0;          // run end
    bool g = true;      // a run may start
    char kind = 0;      // kind of the previous word ('P': a preposition the run goes on across)
    char kindBefore = 0;
    char prevClass = 0;
    char prevSub = 0;
    uint32_t prevFlags2 = 0;
    int prevRecord = 0;
    char agreement = 0;  // the gender the members share
    int members = 0;
    int lastMember = 0;

    void Close(bool detach = true) {
        if (t && detach) ChainDetachRun(w.c, t, f);
        t = f = 0;
        kind = 0;
    }
    // The gender a noun member gives the run: that of the form the noun chose,
    // else the sub-class.
    char Gender(int r) const { return w.Is(r, '1') ? NounGender(w.c, r) : w.Sub(r); }
    void NoPrevious() {
        kind = kindBefore = prevClass = prevSub = 0;
        prevFlags2 = 0;
        prevRecord = 0;
    }
};

char MemberKind(const ChainWords& w, int d) {
    if (w.UnknownLetters(d) || w.Is(d, '1') || NameClass(w, d)) return '1';
    if (w.Is(d, '3')) return '3';
    if (w.Is(d, '4', '1')) return '4';
    return 0;
}

// Whether a run of nouns goes on across the preposition d to the word after it.
bool RunCrosses(const ChainWords& w, int d) {
    const int i = w.NextWord(d);
    if (!i) return false;
    const int after = w.NextWord(i);
    if (!after)
        return w.Is(i, '1') && w.c.words[i].nameLink == 0 && WordKindCode(w.c, i) != '3' && WordKindCode(w.c, i) != '4' &&
               !(w.Flags(i) & WF_PREMODIFIER);
    if (w.Is(i, 'C') || w.Is(after, 'C') || w.UnknownLetters(i) || w.UnknownLetters(after)) return false;
    if (w.Is(after, '1') || w.IsName(after)) return false;
    const bool noun = w.IsNoun(i) && !w.CodeIs(after, "54") && w.Feat(i, 1) != '3' && !(w.Flags(i) & WF_PREMODIFIER);
    const bool token = w.Is(i, '-') && !(w.Flags(i) & (WF_NUMBER | WF_PREMODIFIER));
    return noun || token;
}

}  // namespace

void DetachModifierRuns(EngineContext& c) {
    ChainWords w(c);
    // "5 to 9", "four hundred and twenty": the preposition between the numbers
    // goes; "or" stays, or "five or six" would read "five and six". "and" is
    // part of a number only after a hundred, a thousand or a million: between
    // other numbers, and between numbers in digits, it joins two numbers
    // (pages six and seven, pages 6 and 7).
    const auto digits = [&](int r) { return IsDigitChar(static_cast<unsigned char>(w.Char(r))); };
    const auto joinsTwo = [&](int e, int p, int to) {
        return w.TextIs(p, "and") && ((digits(e) && digits(to)) || (!digits(e) && w.Sub(e) != 'B'));
    };
    for (int e = w.First(), n = 0; w.IsWord(e) && n < kWordRecordCount; e = w.Next(e), ++n) {
        if (!w.Is(e, 'E')) continue;  // a number word opens the range
        const int p = w.NextWord(e), to = w.NextWord(p);
        if (w.Sub(e) != '2' && w.Sub5Or6(p) && w.Is(to, 'E') && w.Sub(to) != '2' &&
            !w.TextIs(p, "or") && !joinsTwo(e, p, to))
            w.Unlink(p, p, false);
    }
    ModifierRuns s{w};
    int d = w.First();
    for (int visits = 0; w.IsWord(d) && visits < 2 * kWordRecordCount; ++visits) {
        char own = 0;  // d's kind
        bool resetPrevious = false;
        const bool afterKeptPreposition = s.kind == 'P';
        const char member = MemberKind(w, d);
        if (w.Is(d, '-') && !w.UnknownLetters(d)) {
            s.g = false;
            s.Close();
        } else if (member) {
            own = member;
            if (member == '3') s.g = true;
            w.W(d).adverbRun = 0;
            w.W(d).detachedRun = 0;
            const bool coordination = s.kindBefore == member && afterKeptPreposition;
            if (coordination) {
                bool fresh = !s.t;
                if (s.t && s.f && s.f != s.t) {
                    const char sub = w.Sub(d);
                    fresh = sub != 'F' && sub != '1' && sub == w.Sub(s.f) && sub != '2' && sub != 'D' && sub != 'E' &&
                            sub != 'Y' && sub != 'Z' && w.Sub(s.f) != w.Sub(s.t) && !CanPrecedeNoun(c, s.t, 0);
                }
                bool add = !fresh;
                if (fresh) {
                    if (w.Sub(d) != 'F') {
                        s.t = w.Prev(w.Prev(d));
                        if (member == '1') s.agreement = char(s.Gender(s.t) & s.Gender(d));
                        w.W(d).flags |= w.Is(d, '1') && NounNumber(c, d) == '3' ? (WF_RUN_AGREEMENT | WF_RUN_PLURAL)
                                                                                : WF_RUN_AGREEMENT;
                        s.members = 2;
                        s.lastMember = d;
                    } else {
                        s.t = 0;
                        add = true;
                    }
                }
                if (add) {
                    if (member == '1') s.agreement = char(s.agreement & s.Gender(d));
                    if (w.IsWord(s.lastMember)) w.W(s.lastMember).flags &= ~WF_RUN_AGREEMENT;
                    w.W(d).flags |= WF_RUN_AGREEMENT;
                    ++s.members;
                    s.lastMember = d;
                }
                if (s.members > 2) w.W(d).flags |= WF_RUN_PLURAL;
                if (s.agreement == '2') w.W(d).flags |= WF_RUN_FEMININE;
                s.f = d;
            } else {
                const int before = w.Prev(d);
                const bool prevName = s.prevClass == '-' || ((s.prevClass == 'A' || s.prevClass == 'B' ||
                                                              s.prevClass == 'C') && !(s.prevFlags2 & WF2_SYMBOL));
                if ((NameClass(w, d) || w.UnknownLetters(d)) && prevName && !(w.Flags3(d) & WF3_AFTER_PREMODIFIER) &&
                    (!w.IsWord(before) || !w.NounLike(before) || !(w.Flags(before) & WF_PREMODIFIER))) {
                    s.f = d;
                    if (!s.t) s.t = before;
                } else {
                    s.Close();
                }
            }
        } else if (w.Is(d, '4')) {
            s.Close();
            s.g = true;
        } else if (w.Sub5Or6(d)) {
            const bool atStart = w.IsFirst(d);
            const char before = w.Char(w.Prev(d));
            const bool afterPunctuation = IsPunctuationChar(static_cast<unsigned char>(before)) ||
                                          IsDigitChar(static_cast<unsigned char>(before));
            const bool afterTitle = s.prevClass == '1' && s.prevSub == '2' && w.IsWord(s.prevRecord) &&
                                    w.W(s.prevRecord).nameLink != 0;
            if (!atStart && !afterTitle && s.kind != '1') {
                own = 'P';  // after a modifier: neither closes nor crosses, but joins like words
            } else if (!atStart && !afterTitle && s.g && RunCrosses(w, d)) {
                own = 'P';
            } else {
                s.g = true;
                // An adjective before a verbal-noun anchor stays with it.
                const bool keep = w.Is(s.t, '1') && WordKindCode(c, s.t) == '3' && w.Is(w.Prev(s.t), '3');
                s.Close(!keep);
            }
            resetPrevious = atStart || afterPunctuation;
        } else if (w.Is(d, '5')) {
            s.g = true;
            const bool keep = w.Is(s.t, '1') && WordKindCode(c, s.t) == '3' && w.Is(w.Prev(s.t), '3');
            s.Close(!keep);
        } else if (w.Is(d, '6') || w.Is(d, 'E')) {
            if (afterKeptPreposition && w.CodeIs(d, "68")) {
                const int x = w.NextWord(d);
                if (x && (w.NounLike(x) || w.Is(x, '3'))) {
                    w.Unlink(d, d, false);
                    w.W(x).flags |= WF_REGROUPED | WF_NOUN_GROUP;
                    if (w.PlainAdjective(x))
                        for (int y = w.NextWord(x), k = 0; (w.Is(y, '1') || w.Is(y, '3')) && k < kWordRecordCount;
                             y = w.NextWord(y), ++k)
                            w.W(y).flags |= WF_NOUN_GROUP;
                    s.g = false;
                    d = x;  // the word after the determiner takes its place; the kinds do not shift
                    continue;
                }
                s.g = false;
                if (!x) s.Close();
            } else if (afterKeptPreposition) {
                s.g = true;
                s.Close();
            } else {
                s.g = w.Is(d, '6') && (w.Sub(d) == '8' || w.Sub(d) == '7');
                s.Close();
            }
        } else {
            s.Close();
            s.g = true;
        }
        if (resetPrevious) {
            s.NoPrevious();
        } else {
            s.kindBefore = s.kind;
            s.kind = own;
            s.prevClass = w.Cls(d);
            s.prevSub = w.Sub(d);
            s.prevFlags2 = w.Flags2(d) & ~0xFFu;
            s.prevRecord = d;
        }
        d = w.Next(d);
    }
    s.Close();
}

void AttachPossessivePronouns(EngineContext& c) {
    ChainWords w(c);
    const auto markAdjectives = [&](int r) {
        w.W(r).flags |= WF_NOUN_GROUP;
        for (int x = w.W(r).detachedRun, k = 0; x > 0 && IsRecordIndex(x) && k < kWordRecordCount; x = w.Next(x), ++k)
            if (w.c.words[x].code && w.c.words[x].code[0] == '3') w.c.words[x].flags |= WF_NOUN_GROUP;
    };
    int a = w.First();
    for (int visits = 0; w.IsWord(a) && visits < kWordRecordCount; ++visits) {
        const int b = w.NextWord(a);
        // An object pronoun ("me", "him": a form record of type '1') owns no
        // noun after it ("let me drive"): it stays the verb's object.
        const std::uint8_t* g = w.IsWord(a) ? w.W(a).grammarRecord : nullptr;
        const bool object = g != nullptr && g[0] == '1';
        if (!w.Is(a, '7') || (w.Sub(a) != '1' && w.Sub(a) != '2') || !b || object) {
            a = w.Next(a);
            continue;
        }
        int last = 0;
        const int after = w.NextWord(b);
        if (w.NounLike(b)) {
            if (w.IsNoun(after) && (w.IsFirst(a) || !w.TextBeginsNoCase(w.Prev(a), "that")))
                w.W(b).flags |= WF_PREMODIFIER;
            last = (NameClass(w, after) || w.UnknownLetters(after)) ? after : b;
        } else if ((w.Is(b, '3') && !w.ObjectBeforeDemonstrative(a, b) && !w.Is(after, 'D') && !w.Is(after, '9') &&
                    !w.Preposition(after, '4')) ||
                   (w.Is(b, 'E') && w.Sub(b) != '2') ||
                   (w.Is(b, '-') && (w.Flags(b) & WF_NUMBER) && w.CurrentChar(b) != ',')) {
            markAdjectives(b);
            int x = after;
            for (int k = 0; w.IsWord(x) && k < kWordRecordCount; x = w.Next(x), ++k) {
                if (w.Is(x, '3') || (w.Is(x, 'E') && (w.Sub(x) == '1' || w.Sub(x) == '7' || w.Sub(x) == '8'))) {
                    markAdjectives(x);
                } else if (w.Is(x, 'E') || (w.Is(x, '-') && (w.Flags(x) & WF_NUMBER)) || w.Sub5Or6(x)) {
                } else if (w.IsNoun(x) && w.IsNoun(w.NextWord(x))) {
                    w.W(x).flags |= WF_PREMODIFIER;
                } else {
                    break;
                }
            }
            if (w.NounLike(x)) last = x;
        }
        if (!last) {
            a = w.Next(a);
            continue;
        }
        w.W(last).possessiveLink = a;
        LinkDirect(c, w.Prev(a), last);
        a = w.Next(last);
    }
}

void MarkPrepositionalChains(EngineContext& c) {
    ChainWords w(c);
    bool inGroup = false;
    char kind = '1';
    // A noun is plural by the form it chose: every noun that lists a plural
    // carries the plural's features, its singular too.
    const auto pluralNoun = [&](int r) { return w.Is(r, '1') && NounNumber(c, r) == '3'; };
    const auto mark = [&](int r) {
        const bool plural = pluralNoun(r) || kind == '3';
        w.W(r).flags |= plural ? (WF_RUN_AGREEMENT | WF_RUN_PLURAL) : WF_RUN_AGREEMENT;
        kind = '3';
    };
    // Whether the nouns before preposition p are the object of a verb.
    const auto objectOfVerb = [&](int p) {
        int x = w.Prev(p);
        if (!w.NounLike(x)) return false;
        for (int k = 0; (w.Is(x, '3') || w.NounLike(x)) && k < kWordRecordCount; ++k) x = w.Prev(x);
        return w.Is(x, '2');
    };
    int b = w.First();
    for (int visits = 0; w.IsWord(b) && visits < kWordRecordCount; ++visits) {
        if (w.IsNoun(b) || w.UnknownLetters(b)) {
            inGroup = true;
            kind = pluralNoun(b) ? '3' : '1';
        } else if (w.Is(b, '2') || w.Is(b, '4') || w.Is(b, '7') || w.Is(b, '9')) {
            inGroup = false;
        } else if (inGroup && w.Sub5Or6(b) && !(w.Flags(b) & WF_HYPHEN_SECOND) && w.NextWord(b)) {
            const int x = w.NextWord(b);
            if (w.IsNoun(x) || w.Is(x, '-')) {
                if (!objectOfVerb(b)) {
                    mark(x);
                    b = w.Next(x);
                    continue;
                }
            } else if ((w.OwnerPronoun(x) || w.Is(x, '3') || w.Is(x, '6')) && w.NextWord(x)) {
                int m = w.NextWord(x);
                bool skipped = false;
                for (int k = 0; (w.Is(m, '3') || w.Is(m, 'E')) && k < kWordRecordCount; ++k) {
                    m = w.NextWord(m);
                    skipped = true;
                }
                if (m && (!skipped || w.IsNoun(m))) {
                    mark(m);
                    b = w.Next(m);
                    continue;
                }
            }
        }
        b = w.Next(b);
    }
}

}  // namespace engine
