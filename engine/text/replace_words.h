// Whole-word replacement inside a text, shared by the paragraph's source
// normalisation and by the hit.tbl pass over translated sentences.
#pragma once

#include <cstddef>

namespace engine {

// 'A'-'Z', 'a'-'z' and the Arabic letters and vowel marks of Windows-1256.
int IsWordLetter(unsigned char c);

// The match of n bytes at `match` inside `text` stands as a whole word: no
// word letter or digit touches it, it is not between two periods, and a
// two-letter "us" or "un" is written "US" or "UN".
bool IsWholeWordAt(const char* text, const char* match, std::size_t n);

// The replacement is one of the Arabic clitic letters 0xC8, 0xDF, 0xE1 alone,
// which join the word after them (the blank between goes).
bool JoinsNextWord(const char* replacement);

// Replaces every whole-word occurrence of `search` in `text` (a buffer of
// `capacity` bytes with its terminator). A null `replacement` blanks the
// match's last character instead (so "Mr." stops ending a sentence). With
// `evenWhenShorter` 0 a shorter replacement is written over the match's start
// and the rest of the match becomes blanks, so the text keeps its length.
// A replacement that would not fit the buffer is left out. The search always
// moves past what it wrote, so a replacement that holds its own search text
// cannot make it loop.
void ReplaceWholeWords(char* text, std::size_t capacity, const char* search, const char* replacement,
                       int evenWhenShorter, int caseSensitive);

}  // namespace engine
