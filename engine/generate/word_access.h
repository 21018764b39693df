// Reading the words of the chain for the writers of generation. Every reader
// answers 0 (or false) for an index outside the words array, so a link of -1
// taken from a record reaches nothing.
#pragma once

#include <cstring>

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "tokenise/predicates.h"

namespace engine::gen {

inline const WordRecord* At(const EngineContext& c, int r) {
    return IsRecordIndex(r) ? &c.words[r] : nullptr;
}
inline bool IsEnd(const EngineContext& c, int r) {
    return !IsRecordIndex(r) || c.words[r].next == -1;
}
// A record of the chain that is neither the head nor the end record.
inline bool IsRealWord(const EngineContext& c, int r) {
    return IsRecordIndex(r) && r != c.sentenceHead && c.words[r].next != -1;
}
inline int Next(const EngineContext& c, int r) { return IsRecordIndex(r) ? c.words[r].next : -1; }
inline int Prev(const EngineContext& c, int r) { return IsRecordIndex(r) ? c.words[r].prev : -1; }
inline char Cls(const EngineContext& c, int r) {
    const WordRecord* w = At(c, r);
    return w && w->code ? w->code[0] : '\0';
}
inline char Sub(const EngineContext& c, int r) {
    const WordRecord* w = At(c, r);
    return w && w->code && w->code[0] ? w->code[1] : '\0';
}
inline char Feat(const EngineContext& c, int r, int k) {
    const WordRecord* w = At(c, r);
    return w ? FeatureChar(w->features, k) : '\0';
}
// The word's code begins with the two characters of the text ("16", "54").
inline bool CodeIs(const EngineContext& c, int r, const char* two) {
    return Cls(c, r) == two[0] && Sub(c, r) == two[1];
}
inline const char* Source(const EngineContext& c, int r) {
    const WordRecord* w = At(c, r);
    return w && w->sourceText ? w->sourceText : "";
}
// The next record when it is a real word, else -1.
inline int NextWord(const EngineContext& c, int r) {
    const int n = Next(c, r);
    return IsRealWord(c, n) ? n : -1;
}
// The previous record when it is a real word, else -1.
inline int PrevWord(const EngineContext& c, int r) {
    const int p = Prev(c, r);
    return IsRealWord(c, p) ? p : -1;
}
// A verb written as its verbal noun without the article: it governs the noun
// after it as the second noun of a construct (شراء سيارةٍ).
inline bool IsGoverningVerbalNoun(const EngineContext& c, int r) {
    const WordRecord* w = At(c, r);
    return w && CodeIs(c, r, "16") && (w->flags3 & WF3_RETAGGED) && !(w->flags & WF_NOUN_GROUP);
}
// A template word: its code character 5 is odd.
inline bool IsTemplateWord(const EngineContext& c, int r) {
    const WordRecord* w = At(c, r);
    if (!w || !w->code) return false;
    for (int i = 0; i < 5; ++i)
        if (w->code[i] == '\0') return false;
    return (static_cast<unsigned char>(w->code[5]) & 1) != 0;
}

}  // namespace engine::gen
