// Reading the words of the chain in the analysis passes: links, class,
// sub-class and features of a record, each answering "none" for a record
// outside the array, so a pass can follow links from the data without
// checking each one first.
#pragma once

#include <cstring>

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"

namespace engine::passwords {

inline bool Valid(int r) { return IsRecordIndex(r); }
inline bool IsEnd(const EngineContext& c, int r) { return Valid(r) && c.words[r].next == -1; }
// Any record of the chain but its head and its end record.
inline bool IsRealWord(const EngineContext& c, int r) {
    return Valid(r) && r != c.sentenceHead && c.words[r].next != -1;
}
inline int Next(const EngineContext& c, int r) { return Valid(r) ? c.words[r].next : -1; }
inline int Prev(const EngineContext& c, int r) { return Valid(r) ? c.words[r].prev : -1; }
inline int FirstWord(const EngineContext& c) { return Next(c, c.sentenceHead); }
inline char Cls(const EngineContext& c, int r) {
    return Valid(r) && c.words[r].code != nullptr ? c.words[r].code[0] : '\0';
}
inline char Sub(const EngineContext& c, int r) {
    return Valid(r) && c.words[r].code != nullptr && c.words[r].code[0] != '\0' ? c.words[r].code[1] : '\0';
}
inline char Feat(const EngineContext& c, int r, int k) {
    return Valid(r) ? FeatureChar(c.words[r].features, k) : '\0';
}
inline uint32_t Flags(const EngineContext& c, int r) { return Valid(r) ? c.words[r].flags : 0; }
inline bool IsGroupMember(const EngineContext& c, int r) {
    return Valid(r) && (c.words[r].flags & WF_READING) && c.words[r].readingCount > 1;
}
// Unlinks the record from the chain: its neighbours are joined.
inline void Unlink(EngineContext& c, int r) { ChainUnlinkRun(c, r, r); }
// The first bytes of the word's English text equal the prefix.
inline bool SourceStartsWith(const EngineContext& c, int r, const char* prefix) {
    return Valid(r) && c.words[r].sourceText != nullptr &&
           std::strncmp(c.words[r].sourceText, prefix, std::strlen(prefix)) == 0;
}

}  // namespace engine::passwords
