#include "analysis/multi_sense_may.h"

#include <cstring>
#include <strings.h>

#include "analysis/finder_words.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

// The records of W's entries as the chain holds them: W and the records after
// it, at most as many as W's count digit, whose headwords begin with W's.
struct SenseRun {
    int last = 0;
    int noun = 0, verb = 0, auxiliary = 0;
    int auxiliaries = 0;
};

char CountDigit(const RuleWords& w, int r) {
    const char* code = w.Code(r);
    return std::strlen(code) > 4 ? code[4] : '0';
}

bool EntriesAreTaken(const RuleWords& w, int W) {
    const char* code = w.Code(W);
    const bool templateBit = std::strlen(code) > 5 && (static_cast<unsigned char>(code[5]) & 0x1);
    return w.Cls(W) != '7' && CountDigit(w, W) > '0' && !templateBit;
}

SenseRun ReadRun(const RuleWords& w, int W) {
    SenseRun run;
    const char* head = w.Source(W);
    const std::size_t n = std::strlen(head);
    const int count = CountDigit(w, W) - '0';
    int r = W;
    for (int i = 0; i < count && w.Valid(r) && !w.IsEnd(r) && strncasecmp(w.Source(r), head, n) == 0;
         ++i, r = w.Next(r)) {
        run.last = r;
        switch (w.Cls(r)) {
            case '1': run.noun = r; break;
            case '2': run.verb = r; break;
            case '9':
                run.auxiliary = r;
                ++run.auxiliaries;
                break;
            default: break;
        }
    }
    return run;
}

bool BaseFormVerb(const RuleWords& w, int r) {
    return w.Is(r, '2') && w.Feat(r, 2) == '0' && w.Feat(r, 4) == '4' && w.Feat(r, 5) == '1';
}

// "May" the month or "may" the auxiliary, by the word after it.
int MonthOrMay(const RuleWords& w, int W, const SenseRun& run) {
    if (!w.SourceIs(run.auxiliary, "may") || w.PrevIs(W, '6')) return run.noun;
    int A = w.Next(run.last);
    if (w.Is(A, '4')) A = w.Next(w.Member(A) ? LastReadingOf(w.c, A) : A);
    if (w.IsEnd(A)) return run.noun;
    if (!w.Member(A)) return BaseFormVerb(w, A) ? run.auxiliary : run.noun;
    const GroupReadings g = ReadGroupForward(w, A);
    return (g.adjective && BaseFormVerb(w, w.Next(g.last))) ? run.auxiliary : run.noun;
}

// Where the auxiliary of a command may open: the sentence start,
// punctuation, an adverb, "and" or "or", "please". After "do not" the verb
// takes the negation itself (لا تتركه يذهب).
bool CommandPlace(const RuleWords& w, int B) {
    if (w.IsHead(B)) return true;
    const char k = w.Cls(B);
    if (k == '-' || k == '4' || w.Sub5Or6(B)) return true;
    return k == '9' && strcasecmp(w.Source(B), "please") == 0;
}

}  // namespace

void MultiSenseMayRule(EngineContext& c) {
    RuleWords w(c);
    for (int W = w.Next(c.sentenceHead), steps = 0; w.Valid(W) && !w.IsEnd(W) && steps < kWordRecordCount;
         ++steps) {
        if (!EntriesAreTaken(w, W) || !(w.Flags(W) & WF_CAPITAL)) {
            W = w.Next(W);
            continue;
        }
        const SenseRun run = ReadRun(w, W);
        if (!run.noun || !run.auxiliary) {
            W = w.Next(run.last);
            continue;
        }
        const int kept = ChainChooseReading(c, MonthOrMay(w, W, run), W, run.last);
        if (!w.Valid(kept)) return;
        W = w.Next(kept);
    }
    for (int W = w.Next(c.sentenceHead), steps = 0; w.Valid(W) && !w.IsEnd(W) && steps < kWordRecordCount;
         ++steps) {
        if (!EntriesAreTaken(w, W)) {
            W = w.Next(W);
            continue;
        }
        const SenseRun run = ReadRun(w, W);
        if (!run.verb || !run.auxiliary) {
            W = w.Next(run.last);
            continue;
        }
        const int C = w.Next(run.last);
        int kept = 0;
        if (w.Sub(run.auxiliary) == '9') {
            // "let": the auxiliary of a command where no subject or auxiliary
            // stands before it ("Let me help." دعني أساعد), else the verb of
            // its own ("She let me drive." تركتني أقود).
            kept = ChainChooseReading(c, CommandPlace(w, w.Prev(W)) ? run.auxiliary : run.verb, W, run.last);
        } else if (w.IsEnd(C)) {
            const char* next = c.nextChunkCode;
            kept = ChainChooseReading(c, (!next || !next[0] || next[0] == '2') ? run.auxiliary : run.verb, W,
                                      run.last);
        } else if (w.Is(C, '2')) {
            kept = ChainChooseReading(c, run.auxiliary, run.auxiliaries >= 2 ? run.auxiliary : W, run.last);
        } else {
            kept = ChainChooseReading(c, run.verb, W, run.last);
        }
        if (!w.Valid(kept)) return;
        W = w.Next(kept);
    }
}

}  // namespace engine
