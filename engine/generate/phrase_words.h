// Moving words of the chain for the preparation passes that order number
// groups and noun phrases and splice side runs back. Every walk is bounded by
// the record count and stops at the end record or at a link of -1, so a damaged
// or cyclic link never loops or reaches outside the words array.
#pragma once

#include <cstdint>
#include <cstring>

#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "tokenise/chain.h"

namespace engine::gen {

inline constexpr int kWalkLimit = kWordRecordCount;

// Classes that count as nouns in a noun run: '1', 'A', 'B', 'C'.
inline bool IsNoun(const EngineContext& c, int r) {
    const char k = Cls(c, r);
    return k == '1' || k == 'A' || k == 'B' || k == 'C';
}
inline bool IsAdjective(const EngineContext& c, int r) { return Cls(c, r) == '3'; }
inline bool IsNumber(const EngineContext& c, int r) { return Cls(c, r) == 'E'; }
inline std::uint32_t Flags(const EngineContext& c, int r) { return IsRecordIndex(r) ? c.words[r].flags : 0; }
inline std::uint32_t Flags2(const EngineContext& c, int r) { return IsRecordIndex(r) ? c.words[r].flags2 : 0; }
// A fraction noun ("third", "quarter"): feature 7 is '7'.
inline bool IsFraction(const EngineContext& c, int r) { return Cls(c, r) == '1' && Feat(c, r, 7) == '7'; }
// The unwritten "two" of "two thirds", moved behind its fraction, which
// governs the word after "of" as any fraction does (ثلثا الأعضاء).
inline bool IsDualOfFraction(const EngineContext& c, int r) {
    const int fraction = Prev(c, r);
    return IsRealWord(c, r) && IsNumber(c, r) && IsRealWord(c, fraction) && IsFraction(c, fraction) && fraction > r;
}
// The English word is exactly the text (a dictionary word's headword).
inline bool SourceIs(const EngineContext& c, int r, const char* text) {
    return IsRecordIndex(r) && c.words[r].sourceText && std::strcmp(c.words[r].sourceText, text) == 0;
}
// The word "and" (class '5').
inline bool IsAnd(const EngineContext& c, int r) { return Cls(c, r) == '5' && SourceIs(c, r, "and"); }
// An adjective of a sub-class other than 'F'.
inline bool PlainAdjective(const EngineContext& c, int r) { return IsAdjective(c, r) && !CodeIs(c, r, "3F"); }

// The noun-group (definite) mark, WF_NOUN_GROUP. Mark and Unmark leave the
// head and the end record as they are; MarkRecord and UnmarkRecord change any
// record of the array, the head and the end record too.
inline bool Marked(const EngineContext& c, int r) { return (Flags(c, r) & WF_NOUN_GROUP) != 0; }
inline void Mark(EngineContext& c, int r) {
    if (IsRealWord(c, r)) c.words[r].flags |= WF_NOUN_GROUP;
}
inline void Unmark(EngineContext& c, int r) {
    if (IsRealWord(c, r)) c.words[r].flags &= ~WF_NOUN_GROUP;
}
inline void MarkRecord(EngineContext& c, int r) {
    if (IsRecordIndex(r)) c.words[r].flags |= WF_NOUN_GROUP;
}
inline void UnmarkRecord(EngineContext& c, int r) {
    if (IsRecordIndex(r)) c.words[r].flags &= ~WF_NOUN_GROUP;
}

// flags3 marks the agreement pass leaves for the definiteness pass: a word
// after a class-7 word, and a noun or adjective standing as a predicate.
inline constexpr std::uint32_t kAfterKind7 = 0x1000;
inline constexpr std::uint32_t kPredicate = 0x8000;
// flags3 marks of a copula's subject gender and number, set by the agreement pass.
inline constexpr std::uint32_t kCopulaMale = 0x2, kCopulaFemale = 0x4;
inline constexpr std::uint32_t kCopulaMalePlural = 0x8, kCopulaFemalePlural = 0x10;
inline constexpr std::uint32_t kCopulaMarks = kCopulaMale | kCopulaFemale | kCopulaMalePlural | kCopulaFemalePlural;

// The first record of the chain: the head's next.
inline int First(const EngineContext& c) { return Next(c, c.sentenceHead); }

// Takes the records a..b (a chain stretch, b reached from a) out of the chain.
inline void UnlinkRun(EngineContext& c, int a, int b) { ChainUnlinkRun(c, a, b); }
// Links the records a..b between p and p's next.
inline void LinkRunAfter(EngineContext& c, int a, int b, int p) { ChainLinkRunAfter(c, a, b, p); }
// Links the records a..b between q's previous word and q.
inline void LinkRunBefore(EngineContext& c, int a, int b, int q) { ChainLinkRunBefore(c, a, b, q); }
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
