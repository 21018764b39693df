// The order of headwords in the dictionary: bytes compared as unsigned values
// with the ASCII letters 'A'-'Z' folded to lower case, a prefix first. The
// lookups walk by it and the compiler sorts by it.
#pragma once

#include <cstddef>

namespace engine {

unsigned char FoldAscii(unsigned char c);

// Compares the first n bytes with the ASCII letters folded; stops at the first
// difference, so it never reads past a terminator that differs. <0, 0 or >0.
int CompareFolded(const char* a, const char* b, std::size_t n);

// A homograph count of two base-64 digits: '0'-'9' are 0-9, a character above
// '9' is its code less 55.
int HomographCount(const char* twoCharacters);

}  // namespace engine
