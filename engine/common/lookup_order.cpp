/*
 * Measures the first word of a text, tests whether a headword opens with that word and breaks
 * there, and decodes two-character homograph counts.
 */
#include "common/lookup_order.h"

namespace engine {

namespace {

bool IsWordByte(unsigned char c) { return c >= 'A' && c < 0x80; }

}  // namespace

std::size_t FirstWordLength(const char* first) {
    if (first == nullptr || first[0] == '\0') return 0;
    std::size_t n = 1;
    while (IsWordByte(static_cast<unsigned char>(first[n]))) ++n;
    return n;
}

bool IsSiblingOfWord(const char* first, std::size_t n, const char* headword) {
    if (n == 0 || headword == nullptr) return false;
    // The n matched bytes are nonzero, so headword[n] is at most its terminator.
    return CompareFolded(first, headword, n) == 0 && !IsWordByte(static_cast<unsigned char>(headword[n]));
}

bool IsSibling(const char* first, const char* headword) {
    return IsSiblingOfWord(first, FirstWordLength(first), headword);
}

int HomographCount(const char* two) {
    const auto digit = [](char c) {
        const int v = static_cast<unsigned char>(c);
        return v <= '9' ? (v >= '0' ? v - '0' : 0) : v - 55;
    };
    if (!two || !two[0]) return 0;
    // "1A" gives 1 * 64 + 10 = 74; a lone "1" reads its terminator as 0.
    return digit(two[0]) * 64 + digit(two[1]);
}

}  // namespace engine
