// Lookups the tokeniser asks for that the engine does not do yet: multi-word
// entries and idioms, and the spelling and morphology retries. Each answers the least that lets the
// tokeniser go on, and each is replaced whole by the real one.
#pragma once

#include <cstdint>

namespace engine {

struct EngineContext;

// Matched length of the entry at *entry (its headword; translation and code
// follow) against the sentence text, or 0. *possessive receives 0, 1, 2 or 4,
// *formSelector 1 when the plural form is to be chosen, *pendingEntry the
// headword of an entry the case rule refused (left alone when none).
int MatchEntryText(EngineContext& context, char* text, const char** entry, int entryFlags, int record,
                   const char* code, int mode, int* possessive, int* formSelector, int groupStart,
                   const char** pendingEntry);

// Matched length of the multi-word entry (class '9') at *entry, or 0.
// *recordsWritten is set to 1 when the match filled record itself.
int MatchMultiWordEntry(EngineContext& context, char* text, const char** entry, int record, const char* code,
                        int* recordsWritten, int* gapMode);

// Comparative and superlative endings: 1 with the stem, else 0.
int StripComparativeSuffix(EngineContext& context, const char* word, char* stem, int* kind, int* ly,
                           int length);
int RestoreComparativeBase(EngineContext& context, char* token, char* text, const char* stem, int kind,
                           int length);
// 1 when a known spelling variant replaced the word, else 0.
int AmericanSpelling(EngineContext& context, char* word, char* text, uint32_t* kind);
// 1 when a plural ending was removed from the token in place, else 0.
int PluralToSingular(char* token, int length);
// 1 when the word splits into a known prefix and a dictionary word, else 0.
int StripWordPrefix(EngineContext& context, char* text, char* token);

}  // namespace engine
