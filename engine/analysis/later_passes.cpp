#include "analysis/later_passes.h"

#include "analysis/analyse.h"
#include "analysis/rule_words.h"
#include "instance/engine_context.h"
#include "tokenise/chain.h"

namespace engine {

void CopyFlagsToAlternatives(EngineContext& context, int word) {
    if (!IsRecordIndex(word)) return;
    const std::uint32_t flags = context.words[word].flags;
    int r = context.words[word].alternativesHead;
    // The side chain ends with the record whose next is -1; that last
    // alternative is one of them too.
    for (int steps = 0; r > 0 && IsRecordIndex(r) && r != word && steps < kWordRecordCount; ++steps) {
        context.words[r].flags = flags;
        r = context.words[r].next;
    }
}

namespace {

// The reading's source text (its dictionary headword) begins with a capital.
bool Capitalised(const RuleWords& w, int r) {
    const unsigned char first = static_cast<unsigned char>(w.Source(r)[0]);
    return first != 0 && (first & 0x20) == 0;
}

// Every reading left in the group holds the group's new count, so whichever
// record is first now the clause loop reads no further than the group.
void SetCount(EngineContext& c, int first, int count) {
    RuleWords w(c);
    for (int r = first, n = 0; n < count && w.Valid(r) && !w.IsEnd(r); ++n, r = w.Next(r))
        c.words[r].readingCount = static_cast<std::uint8_t>(count);
}

// The exclamation's first word that is no preposition of sub-class '5' or
// above (the last of them when every word is one) loses its capitalised
// readings while more than one reading is left.
void DropCapitalisedAtExclamation(EngineContext& c) {
    RuleWords w(c);
    int first = w.Next(c.sentenceHead);
    for (int steps = 0; steps < kWordRecordCount && w.Is(first, '5') && w.Sub(first) >= '5' &&
                        !w.IsEnd(w.Next(first));
         ++steps)
        first = w.Next(first);
    if (!w.Member(first)) return;
    const GroupReadings g = ReadGroupForward(w, first);
    int readings[256];
    int count = 0;
    for (int r = g.first; count < g.count; r = w.Next(r)) readings[count++] = r;
    int left = count;
    int newFirst = 0;
    for (int i = 0; i < count; ++i) {
        if (left > 1 && Capitalised(w, readings[i])) {
            ChainUnlinkRun(c, readings[i], readings[i]);
            --left;
        } else if (!newFirst) {
            newFirst = readings[i];
        }
    }
    if (left == count) return;
    if (left == 1) {
        ChainChooseReading(c, newFirst, newFirst, newFirst);
        c.words[newFirst].readingCount = 1;
        return;
    }
    SetCount(c, newFirst, left);
}

}  // namespace

void PreferCapitalisedReadings(EngineContext& c, int mode) {
    RuleWords w(c);
    if (c.sentenceStart && (mode & kAnalyseExclamation)) DropCapitalisedAtExclamation(c);
    for (int r = w.Next(c.sentenceHead), steps = 0; !w.IsEnd(r) && steps < kWordRecordCount; ++steps) {
        if (!w.Member(r)) {
            r = w.Next(r);
            continue;
        }
        const GroupReadings g = ReadGroupForward(w, r);
        const int after = w.Next(g.last);
        int C = 0;
        for (int x = g.first, n = 0; n < g.count; ++n, x = w.Next(x)) {
            if (!Capitalised(w, x)) continue;
            if (C && (w.Flags(C) & WF_CAPITAL) && (w.Flags(x) & WF_CAPITAL))
                C = 0;
            else if (!C)
                C = x;
        }
        const bool adjectiveBeforeName = w.Is(g.last, '1', '2') && w.Is(g.first, '3') && !w.IsEnd(after) &&
                                         !(w.Flags(after) & WF_CAPITAL);
        if (C && !adjectiveBeforeName) {
            ChainChooseReading(c, C, g.first, g.last);
            c.words[C].readingCount = 1;
        }
        r = after;
    }
}

}  // namespace engine

namespace engine {

void VerbPrepositionChainRule(EngineContext& c) {
    RuleWords w(c);
    int R = w.Next(c.sentenceHead);
    for (int outer = 0; w.Valid(R) && !w.IsEnd(R) && outer < kWordRecordCount; ++outer) {
        if (!((w.Is(R, '2') && !w.Member(R)) || c.verbChainFlag)) {
            R = w.Next(R);
            continue;
        }
        c.verbChainFlag = 1;
        int resume = 0;
        int X = w.Next(R);
        for (int steps = 0; w.Valid(X) && !w.IsEnd(X) && steps < kWordRecordCount; ++steps) {
            if (!w.Sub5Or6(X)) {
                X = w.Next(X);
                continue;
            }
            const int A = w.Next(X);
            if (w.Is(A, '2') && !w.Member(A)) {
                X = w.Next(A);
                continue;
            }
            // "walk and run": after a plain verb and "and" a noun/verb group is
            // the second verb. The rule as first written asked for a reading
            // count of 48, the character '0' compared as a number, which no
            // count reaches; a plain verb is what a count of 0 means.
            const int before = w.Prev(X);
            if (w.Member(A) && w.Is(before, '2') && !w.Member(before) && !w.IsHead(before)) {
                const GroupReadings g = ReadGroupForward(w, A);
                if (g.verb) {
                    for (int r = g.first, n = 0; n < g.count && w.Valid(r); ++n, r = w.Next(r)) c.words[r].nameLink = 0;
                    const int kept = ChainChooseReading(c, g.verb, g.first, g.last);
                    if (!w.Valid(kept)) return;
                    X = w.Next(kept);
                    continue;
                }
            }
            c.verbChainFlag = 0;
            resume = A;
            break;
        }
        if (!resume) return;
        R = resume;
    }
}

}  // namespace engine
