// The engine's small string helpers. Texts are NUL-terminated byte strings in
// Windows-1256; every copy is told the room of its destination.
#pragma once

#include <cstddef>

namespace engine {

// Byte k of the text, 0 at or past its end (and for no text or a negative k).
// Inline and without a library call: the readers of codes and FeatureStrings
// ask it for every word many times, and k is small.
inline char TextCharAt(const char* text, int k) {
    if (text == nullptr || k < 0) return 0;
    for (int i = 0; i < k; ++i)
        if (text[i] == '\0') return 0;
    return text[k];
}

// Length of the text; 0 for no text.
std::size_t LengthOrZero(const char* text);
// The first c in the text, or null (searching for NUL finds nothing).
char* FindChar(char* text, char c);
const char* FindChar(const char* text, char c);
// Copies the source with its terminator into a destination of `size` bytes,
// cut to size - 1 bytes when it does not fit; returns the bytes copied without
// the terminator. Nothing is written when size is 0.
std::size_t CopyText(char* destination, std::size_t size, const char* source);
// Appends the source to the text in a destination of `size` bytes, cut to fit;
// returns the new length.
std::size_t AppendText(char* destination, std::size_t size, const char* source);
// The byte classes below are inline: the scans of the text ask them for
// every byte.
inline bool IsDigitChar(unsigned char c) { return c >= '0' && c <= '9'; }
// 'A'-'Z' or 'a'-'z'.
inline bool IsLatinLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// 0x21-0x2F, 0x3A-0x40, 0x5B-0x60 or 0x7B-0xC0.
inline bool IsPunctuationChar(unsigned char c) {
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0xC0);
}
// The first occurrence of the pattern in the text with the ASCII letters folded, or null.
const char* FindTextNoCase(const char* text, const char* pattern);

}  // namespace engine
