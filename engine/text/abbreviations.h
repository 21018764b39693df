// Abbreviations that a text defines by writing a long form followed by its
// initials in parentheses ("Blue Sky Trading (BST)"), learned into the
// instance and expanded wherever the initials come again.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Copies at most `count` characters of `text` from `position` (stopping at its
// end) into `destination` of `size` bytes, cut to fit, and terminates it; a
// count below 1 gives an empty text.
void CopySubstring(const char* text, std::size_t position, long count, char* destination, std::size_t size);

// 1 when the word at the start of `text` (its ASCII letters, which must be
// followed by some other character) begins with "in", "on", "for", "of",
// "with", "de", "from" or "the"; else 0.
int IsJoiningWord(const char* text);

// The word text[wordStart, end - 1) is replaced by the expansion of the first
// key equal to it. `size` is the text's buffer: an expansion that does not fit
// is left out.
void ExpandKnownAbbreviation(const char* word, char* text, std::size_t wordStart, std::size_t end,
                             char** keys, char** expansions, std::size_t size);

// Learns `abbreviation` (upper-case letters, blanks around it ignored) with
// the long form that ends before the '(' at `position` of `copy`, when the
// initials of the words before it spell it. Joining words may be passed over,
// at most two in a row. Keys and long forms must fit their 150-byte buffers.
// Always 0.
int LearnAbbreviation(std::string abbreviation, const std::string& copy, std::size_t position, char** keys,
                      char** expansions);

}  // namespace engine
