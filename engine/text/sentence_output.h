// The steps between a translated sentence and the caller's buffer: hit.tbl,
// the Arabic sentence punctuation and the room test.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

// Applies the hit.tbl pairs (whole words, case-insensitive) to a translated
// sentence held in `capacity` bytes. A text of more than 10000 characters, or
// no hit.tbl, is left as it is. Returns the text.
char* HitTableReplace(const EngineContext& context, char* text, std::size_t capacity);

// Overwrites the text's trailing blanks with NULs and returns its first
// non-blank character; an empty text comes back as it is.
char* TrimBlanks(char* text);

// The Arabic form of a sentence's split character: ',' -> 0xA1, ';' -> 0xBA
// (kept as ';' after an HTML numeric character reference "&#...", so the
// reference stays intact), '?' -> 0xBF; '.', '!' and ':' stay.
char ArabicPunctuation(const char* arabic, char split);

// The room test: the caller's text of `used` bytes can take `added` more
// (with the terminator and the engine's margin) within `capacity`.
bool FitsCallerBuffer(std::size_t used, std::size_t added, long long capacity);

}  // namespace engine
