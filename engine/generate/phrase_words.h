// Moving words of the chain for the preparation passes that order number
// groups and noun phrases and splice side runs back. Every walk is bounded by
// the record count and stops at the end record or at a link of -1, so a damaged
// or cyclic link never loops or reaches outside the words array.
#pragma once

#include <cstdint>
#include <cstring>

#include "generate/word_access.h"
#include "instance/engine_context.h"

namespace engine::gen {

inline constexpr int kWalkLimit = kWordRecordCount;

// Classes that count as nouns in a noun run.
inline bool IsNounClass(char cls) { return cls == '1' || cls == 'A' || cls == 'B' || cls == 'C'; }
inline bool IsNoun(const EngineContext& c, int r) { return IsNounClass(Cls(c, r)); }
inline bool IsAdjective(const EngineContext& c, int r) { return Cls(c, r) == '3'; }
inline bool IsNumber(const EngineContext& c, int r) { return Cls(c, r) == 'E'; }
inline std::uint32_t Flags(const EngineContext& c, int r) { return IsRecordIndex(r) ? c.words[r].flags : 0; }
inline std::uint32_t Flags2(const EngineContext& c, int r) { return IsRecordIndex(r) ? c.words[r].flags2 : 0; }
// The English word is exactly the text (a dictionary word's headword).
inline bool SourceIs(const EngineContext& c, int r, const char* text) {
    return IsRecordIndex(r) && c.words[r].sourceText && std::strcmp(c.words[r].sourceText, text) == 0;
}
// The first record of the chain: the head's next.
inline int First(const EngineContext& c) { return Next(c, c.sentenceHead); }

// The last record of a run hung on a side link (its next is -1); 0 for none
// or for a run that does not end inside the record count.
inline int RunLast(const EngineContext& c, int first) {
    int r = first;
    for (int steps = 0; steps < kWalkLimit && IsRecordIndex(r) && r != 0; ++steps) {
        const int n = c.words[r].next;
        if (!IsRecordIndex(n) || n == 0) return r;
        r = n;
    }
    return 0;
}

// Takes the records a..b (a chain stretch, b reached from a) out of the chain.
inline void UnlinkRun(EngineContext& c, int a, int b) {
    const int p = c.words[a].prev, n = c.words[b].next;
    if (IsRecordIndex(p)) c.words[p].next = n;
    if (IsRecordIndex(n)) c.words[n].prev = p;
}
// Links the records a..b between p and p's next.
inline void LinkRunAfter(EngineContext& c, int a, int b, int p) {
    const int n = c.words[p].next;
    c.words[p].next = a;
    c.words[a].prev = p;
    c.words[b].next = n;
    if (IsRecordIndex(n)) c.words[n].prev = b;
}
// Links the records a..b between q's previous word and q.
inline void LinkRunBefore(EngineContext& c, int a, int b, int q) {
    const int p = c.words[q].prev;
    c.words[q].prev = b;
    c.words[b].next = q;
    c.words[a].prev = p;
    if (IsRecordIndex(p)) c.words[p].next = a;
}
// Moves the chain stretch a..b in front of q (q outside the stretch).
inline void MoveRunBefore(EngineContext& c, int a, int b, int q) {
    if (!IsRecordIndex(a) || !IsRecordIndex(b) || !IsRecordIndex(q) || q == a) return;
    UnlinkRun(c, a, b);
    LinkRunBefore(c, a, b, q);
}
// Moves the chain stretch a..b right after p (p outside the stretch).
inline void MoveRunAfter(EngineContext& c, int a, int b, int p) {
    if (!IsRecordIndex(a) || !IsRecordIndex(b) || !IsRecordIndex(p) || p == b) return;
    UnlinkRun(c, a, b);
    LinkRunAfter(c, a, b, p);
}

// The step count of one walk: a walk takes at most as many steps as there are records.
class Walk {
  public:
    bool Step() { return ++steps_ < kWalkLimit; }

  private:
    int steps_ = 0;
};

}  // namespace engine::gen
