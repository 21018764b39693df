// Spelling: whether an English word is known, directly or through a small
// morphology (British to American spellings, the prefixes "un" and "dis",
// comparative, superlative and -ly endings, plural endings), and suggestions
// for an unknown word (the exports TD_CheckSpell and TD_Get_Suggestions).
//
// The morphology routines also serve the tokeniser, which hands them the
// sentence text itself: each one that succeeds writes the base form over the
// word in the text it was given, keeping the word's length (dropped letters
// become blanks), and leaves the base form in its working copy.
#pragma once

#include "sornvamber.h"

#include <cstddef>
#include <cstdint>

namespace engine {

struct EngineContext;

// 0 when the word (leading blanks skipped, its token cut) has an entry, or,
// with useOtherSources, the specialised dictionary or the user list knows it;
// else TD_NOT_FOUND. A wantedClass other than 0 asks for a reading of that class,
// kOpenClass for a noun, verb, adjective or adverb.
inline constexpr char kOpenClass = '*';
int IsKnownWord(EngineContext& context, const char* word, int useOtherSources, char wantedClass);

// Comparative and superlative endings ("ier", "er", "iest", "est", "lly", "ly",
// lower case only): 1 with the stem in stem (kWordTokenBuffer bytes), the
// ending's kind and *ly set for the -ly endings, else 0.
int StripComparativeSuffix(EngineContext& context, const char* word, char* stem, int* kind, int* ly,
                           int length);
// 1 when a base form of the kind is a known adjective: the text is patched and
// token holds the base; else 0 with token as it was.
int RestoreComparativeBase(EngineContext& context, char* token, char* text, const char* stem, int kind,
                           int length);
// 1 when a spelling variant is known: word holds it, text is patched and *kind
// gets WF2_PREFIX_UN or WF2_PREFIX_DIS for the prefix rules (else 0); 0 leaves
// word and text unchanged.
int AmericanSpelling(EngineContext& context, char* word, char* text, uint32_t* kind);
// 1 when a plural ending was removed from the token in place, else 0.
int PluralToSingular(char* token, int length);
// 1 when the word splits into a known prefix and a dictionary word (token cut
// to the prefix) or into a dictionary word and "ish" (token cut to the stem), else 0.
int StripWordPrefix(EngineContext& context, char* text, char* token);
// True when the headword of `length` bytes is, byte for byte, one of the
// prefixes StripWordPrefix splits off: the entry a prefix is looked up by, not
// a word of its own. The homograph walk asks it of every entry it passes, most
// of them longer than any prefix.
bool IsWordPrefix(const char* headword, std::size_t length);

// TD_CheckSpell: see include/sornvamber.h.
int CheckSpelling(TD_HANDLE handle, char* word, int32_t useOtherSources);
// TD_Get_Suggestions: see include/sornvamber.h.
int SpellingSuggestions(char* word, char** result, TD_HANDLE handle, int32_t resultSize);

}  // namespace engine
