#include "generate/side_runs.h"

#include <cstdint>

#include "generate/number_groups.h"
#include "generate/phrase_words.h"
#include "instance/engine_context.h"
#include "tokenise/predicates.h"

namespace engine {

using namespace gen;

namespace {

// A run found through a side link, checked before it goes back: every record
// lies in the chain's room, is neither the head nor a word of the chain, and
// comes once. A link that names a chain word, a cycle or a run that never ends
// is left alone, so a damaged link cannot tear the chain apart.
struct Run {
    int first = 0;
    int last = 0;
    int count = 0;
    bool ok() const { return count > 0; }
};

class Membership {
  public:
    explicit Membership(const EngineContext& c) {
        Walk walk;
        for (int r = c.sentenceHead; IsRecordIndex(r) && walk.Step(); r = c.words[r].next) {
            if (seen_[r]) break;
            seen_[r] = true;
            if (c.words[r].next == -1) break;
        }
    }
    // Takes r into the run when it may be one of its records.
    bool Take(int r) {
        if (r <= 0 || r >= kChainRecordLimit || seen_[r]) return false;
        seen_[r] = true;
        return true;
    }

  private:
    bool seen_[kWordRecordCount] = {};
};

// A run from first along next links, up to a record whose next is -1 or ends.
Run ForwardRun(const EngineContext& c, int first, int ends = -1) {
    Run run;
    Membership m(c);
    int r = first;
    while (true) {
        if (!m.Take(r)) return {};
        ++run.count;
        const int n = c.words[r].next;
        if (n == -1 || n == ends) break;
        r = n;
    }
    run.first = first;
    run.last = r;
    return run;
}

// A run from last back along prev links, up to a record whose prev is -1. Its
// next links are set again from the prev links, so the run reads forwards.
Run BackwardRun(EngineContext& c, int last) {
    Run run;
    Membership m(c);
    int r = last;
    while (true) {
        if (!m.Take(r)) return {};
        ++run.count;
        const int p = c.words[r].prev;
        if (p == -1) break;
        r = p;
    }
    for (int x = last; x != r; x = c.words[x].prev) c.words[c.words[x].prev].next = x;
    run.first = r;
    run.last = last;
    return run;
}

void PutAfter(EngineContext& c, const Run& run, int w) { LinkRunAfter(c, run.first, run.last, w); }
void PutBefore(EngineContext& c, const Run& run, int w) { LinkRunBefore(c, run.first, run.last, w); }

// The detached run goes after its word and the link is cleared.
void DetachedRunBack(EngineContext& c, int w) {
    const Run run = ForwardRun(c, c.words[w].detachedRun);
    if (!run.ok()) return;
    PutAfter(c, run, w);
    c.words[w].detachedRun = 0;
}

// Walks 1 and 3 of the first stage.
void DetachedRunsOfMostClasses(EngineContext& c) {
    Walk walk;
    for (int W = First(c); IsRealWord(c, W) && walk.Step(); W = Next(c, W)) {
        if (c.words[W].detachedRun == 0) continue;
        const char cls = Cls(c, W);
        if (cls == '-' || cls == '6' || cls == 'A' || cls == 'B' || cls == 'C' || cls == 'E') {
            DetachedRunBack(c, W);
            continue;
        }
        if (cls != '1') continue;
        const Run run = ForwardRun(c, c.words[W].detachedRun);
        if (!run.ok()) continue;
        bool regrouped = false;
        for (int r = run.first; r != run.last; r = c.words[r].next)
            if (c.words[r].flags & WF_REGROUPED) regrouped = true;
        const int A = PrevWord(c, W);
        if ((run.count > 1 && regrouped) || A < 0 || !IsAdjective(c, A)) {
            DetachedRunBack(c, W);
            continue;
        }
        // The adjective agrees with the run's last noun; the run waits for the second stage.
        if (!CodeIs(c, A, "3F")) c.words[A].refIndex = run.last;
        const Run own = ForwardRun(c, c.words[A].detachedRun);
        for (int r = own.first, k = 0; own.ok() && k < own.count; r = c.words[r].next, ++k)
            if (IsAdjective(c, r)) c.words[r].refIndex = run.last;
        WordRecord& tail = c.words[run.last];
        const char gender = Cls(c, run.last) == '1' ? Feat(c, run.last, 2) : Sub(c, run.last);
        if (gender == '2')
            tail.flags |= 0x100;
        else
            tail.flags &= ~0x100u;
    }
}

// Walk 2: possessive runs go before their word; an adjective or number in
// second place goes behind it, and its numbers are grouped again.
void PossessiveRuns(EngineContext& c) {
    Walk walk;
    for (int X = First(c); IsRealWord(c, X) && walk.Step();) {
        const char cls = Cls(c, X);
        const int E = c.words[X].possessiveLink;
        int goOn = Next(c, X);
        if (E != 0 && (cls == '-' || cls == '1' || cls == 'A' || cls == 'B' || cls == 'C')) {
            const Run run = ForwardRun(c, E, X);
            if (run.ok()) {
                PutBefore(c, run, X);
                const int H = run.count >= 2 ? c.words[run.first].next : -1;
                const bool second = H > 0 && (IsAdjective(c, H) ||
                                              (IsNumber(c, H) && Sub(c, H) != '6' && Sub(c, H) != '2') ||
                                              (Cls(c, H) == '-' && (c.words[H].flags & WF_NUMBER)));
                if (second) {
                    for (int r = H;; r = c.words[r].next) {
                        if (IsAdjective(c, r)) c.words[r].flags |= WF_NOUN_GROUP;
                        if (r == run.last) break;
                    }
                    const int K = Next(c, X);
                    MoveRunAfter(c, H, run.last, X);
                    Walk inner;
                    for (int r = H; IsRecordIndex(r) && r != K && IsRealWord(c, r) && inner.Step();)
                        r = IsNumber(c, r) || Cls(c, r) == '6' ? NumberGroupAt(c, r, K) : Next(c, r);
                    goOn = K;
                }
            }
        }
        X = goOn;
    }
}

// Walks 4 and 5: name and noun runs hung on their last word go before it.
void TailRuns(EngineContext& c, bool names) {
    Walk walk;
    for (int X = First(c); IsRealWord(c, X) && walk.Step(); X = Next(c, X)) {
        const int R = names ? c.words[X].nameRunTail : c.words[X].compoundTail;
        if (R == 0) continue;
        const Run run = BackwardRun(c, R);
        if (!run.ok()) continue;
        if (names) {
            c.words[X].flags |= WF_NAME;
            for (int r = run.last; r != run.first; r = c.words[r].prev) c.words[r].flags |= WF_NAME;
        }
        PutBefore(c, run, X);
    }
}

// Walk 6: an aside run goes after its noun, or after the name-like words that follow it.
void AsideRuns(EngineContext& c) {
    Walk walk;
    for (int F = First(c); IsRealWord(c, F) && walk.Step(); F = Next(c, F)) {
        if (c.words[F].asideRun == 0) continue;
        const Run run = ForwardRun(c, c.words[F].asideRun);
        if (!run.ok()) continue;
        int place = F;
        if (IsNounLikeWord(c, F) && Cls(c, F) != '1') {
            Walk names;
            for (int n = NextWord(c, place); n >= 0 && IsNounLikeWord(c, n) && Cls(c, n) != '1' && names.Step();
                 n = NextWord(c, place))
                place = n;
        }
        PutAfter(c, run, place);
        F = run.last;
    }
}

// Walk 7: a run hung after its word (a title's names) follows it.
void AttachedRuns(EngineContext& c) {
    Walk walk;
    for (int U = First(c); IsRealWord(c, U) && walk.Step(); U = Next(c, U)) {
        if (c.words[U].nameLink == 0) continue;
        const Run run = ForwardRun(c, c.words[U].nameLink);
        if (!run.ok()) continue;
        PutAfter(c, run, U);
        U = run.last;
    }
}

}  // namespace

void SpliceSideRunsFirst(EngineContext& c) {
    DetachedRunsOfMostClasses(c);
    PossessiveRuns(c);
    DetachedRunsOfMostClasses(c);
    TailRuns(c, true);
    TailRuns(c, false);
    AsideRuns(c);
    AttachedRuns(c);
}

void SpliceSideRunsSecond(EngineContext& c) {
    // 1. Adverb runs after their word, the head's after the walk.
    Walk walk;
    for (int W = First(c); IsRealWord(c, W) && walk.Step(); W = Next(c, W)) {
        if (c.words[W].adverbRun == 0) continue;
        const Run run = ForwardRun(c, c.words[W].adverbRun);
        if (run.ok()) PutAfter(c, run, W);
    }
    if (IsRecordIndex(c.sentenceHead) && c.words[c.sentenceHead].adverbRun != 0) {
        const Run run = ForwardRun(c, c.words[c.sentenceHead].adverbRun);
        if (run.ok()) PutAfter(c, run, c.sentenceHead);
    }
    // 2. Detached runs of nouns, adjectives and "41" adverbs.
    Walk second;
    for (int W = First(c); IsRealWord(c, W) && second.Step(); W = Next(c, W))
        if (c.words[W].detachedRun != 0 && (Cls(c, W) == '1' || IsAdjective(c, W) || CodeIs(c, W, "41")))
            DetachedRunBack(c, W);
    // 3. A hung word goes before a hyphen-joined word of feature 4 '2', else after it.
    Walk third;
    for (int W = First(c); IsRealWord(c, W) && third.Step(); W = Next(c, W)) {
        const int L = c.words[W].phraseLink;
        if (L == 0) continue;
        Membership m(c);
        if (!m.Take(L)) continue;
        const Run one{L, L, 1};
        if ((c.words[W].flags & (WF_HYPHEN_FIRST | WF_HYPHEN_SECOND)) && Feat(c, W, 4) == '2') {
            PutBefore(c, one, W);
        } else {
            PutAfter(c, one, W);
            W = L;
        }
    }
}

}  // namespace engine
