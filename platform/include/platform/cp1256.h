// Windows-1256: conversion to and from UTF-8 / UTF-16 (the mapping of glibc
// iconv "CP1256", never the process locale) and the 256-entry character classes.
#pragma once
#include <cstddef>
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

// Character classes of a Windows-1256 byte, from the Unicode properties of its character.
bool IsCharAlpha1256(unsigned char c);
bool IsCharUpper1256(unsigned char c);
bool IsCharLower1256(unsigned char c);
unsigned char ToUpper1256(unsigned char c);
unsigned char ToLower1256(unsigned char c);

// The Arabic vowel marks F0 F1 F2 F3 F5 F6 FA (not the shadda F8).
bool IsVowelMark1256(unsigned char c);
// The vowel marks and the shadda F8.
bool IsVowelMarkOrShadda1256(unsigned char c);

}  // namespace plat
