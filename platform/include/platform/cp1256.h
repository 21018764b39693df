// Windows-1256: conversion to and from UTF-8 / UTF-16 (the mapping of glibc
// iconv "CP1256", never the process locale) and the 256-entry character classes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Every byte of Windows-1256 is defined, so these never fail.
std::string Cp1256ToUtf8(std::string_view bytes);
std::u16string Cp1256ToUtf16(std::string_view bytes);

// The byte of a character, or -1 when Windows-1256 lacks it.
int Cp1256ByteOf(char32_t c);

// Appends the UTF-8 bytes of one character (a lone surrogate as U+FFFD).
void AppendUtf8(std::string& out, char32_t c);

// False when the text holds a character Windows-1256 cannot hold (or bad UTF-8);
// `badAt` then gets the offset of the first such input unit. `out` is undefined then.
bool Utf8ToCp1256(std::string_view utf8, std::string& out, std::size_t* badAt = nullptr);
bool Utf16ToCp1256(std::u16string_view utf16, std::string& out, std::size_t* badAt = nullptr);

// Character classes of a Windows-1256 byte, from the Unicode properties of its
// character. Inline table reads: the engine asks them of nearly every byte.
namespace cp1256_detail {
inline constexpr std::uint8_t kAlpha = 1, kUpper = 2, kLower = 4, kVowelMark = 8, kShadda = 16;
extern const std::array<std::uint8_t, 256> kClasses;  // the bits above, by byte
extern const std::array<unsigned char, 256> kUpperOf;
extern const std::array<unsigned char, 256> kLowerOf;
}  // namespace cp1256_detail

inline bool IsCharAlpha1256(unsigned char c) { return cp1256_detail::kClasses[c] & cp1256_detail::kAlpha; }
inline bool IsCharUpper1256(unsigned char c) { return cp1256_detail::kClasses[c] & cp1256_detail::kUpper; }
inline bool IsCharLower1256(unsigned char c) { return cp1256_detail::kClasses[c] & cp1256_detail::kLower; }
inline unsigned char ToUpper1256(unsigned char c) { return cp1256_detail::kUpperOf[c]; }
inline unsigned char ToLower1256(unsigned char c) { return cp1256_detail::kLowerOf[c]; }

// The Arabic vowel marks F0 F1 F2 F3 F5 F6 FA (not the shadda F8).
inline bool IsVowelMark1256(unsigned char c) { return cp1256_detail::kClasses[c] & cp1256_detail::kVowelMark; }
// The vowel marks and the shadda F8.
inline bool IsVowelMarkOrShadda1256(unsigned char c) {
    return cp1256_detail::kClasses[c] & (cp1256_detail::kVowelMark | cp1256_detail::kShadda);
}

}  // namespace plat
