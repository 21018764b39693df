// The order of headwords in the dictionary: bytes compared as unsigned values
// with the ASCII letters 'A'-'Z' folded to lower case, a prefix first. The
// lookups walk by it and the compiler sorts by it.
#pragma once

#include <cstddef>

namespace engine {

// Both are in the header: every dictionary walk calls them for each byte it compares.
inline unsigned char FoldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// Compares the first n bytes with the ASCII letters folded; stops at the first
// difference, so it never reads past a terminator that differs. <0, 0 or >0.
inline int CompareFolded(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = FoldAscii(static_cast<unsigned char>(a[i]));
        const unsigned char y = FoldAscii(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
    return 0;
}

// How many of the first n bytes of a and b are equal, ASCII letters folded.
// b holds no terminator among them, so one of a ends the count.
inline std::size_t SameFoldedLength(const char* a, const char* b, std::size_t n) {
    std::size_t i = 0;
    // Most bytes compared are equal as they stand: only the others are folded.
    while (i < n && (a[i] == b[i] ||
                     FoldAscii(static_cast<unsigned char>(a[i])) == FoldAscii(static_cast<unsigned char>(b[i]))))
        ++i;
    return i;
}

// Siblings: the entries that a lookup of one word walks. A headword's first
// word runs up to its first byte below 'A' or above 0x7F after its first byte
// (a blank, hyphen, apostrophe, digit...); `headword` is a sibling of `first`
// when it begins with that word and the word ends there too (ASCII letters
// folded). "have", "have got", "have-not" and "keep * in mind" after "keep"
// are siblings; "haven" is not. In the lookup order siblings are adjacent,
// and the homograph count of an entry tells how many follow from it on.
bool IsSibling(const char* first, const char* headword);
// The first word's length in bytes as IsSibling reads it; 0 for no text or an empty one.
std::size_t FirstWordLength(const char* first);
// IsSibling for a first word whose length FirstWordLength gave: a walk over
// many siblings measures it once.
bool IsSiblingOfWord(const char* first, std::size_t firstWordLength, const char* headword);

// A homograph count of two base-64 digits: '0'-'9' are 0-9, a character above
// '9' is its code less 55.
int HomographCount(const char* twoCharacters);

}  // namespace engine
