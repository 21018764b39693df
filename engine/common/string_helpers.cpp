/*
 * Bounded copying and null-tolerant searching of byte strings, where AppendText leaves the cutting
 * and the terminator to CopyText.
 */
#include "common/string_helpers.h"

#include <cstring>

#include "common/lookup_order.h"

namespace engine {

std::size_t LengthOrZero(const char* text) { return text ? std::strlen(text) : 0; }

char* FindChar(char* text, char c) {
    if (!text || c == '\0') return nullptr;
    return std::strchr(text, c);
}

// The cast only shares the search above, which writes nothing.
const char* FindChar(const char* text, char c) { return FindChar(const_cast<char*>(text), c); }

std::size_t CopyText(char* destination, std::size_t size, const char* source) {
    if (!destination || size == 0) return 0;
    std::size_t n = source ? std::strlen(source) : 0;
    if (n > size - 1) n = size - 1;
    // memmove lets the source overlap the destination.
    std::memmove(destination, source ? source : "", n);
    destination[n] = '\0';
    return n;
}

std::size_t AppendText(char* destination, std::size_t size, const char* source) {
    if (!destination || size == 0) return 0;
    // Stopping at size - 1 keeps room for CopyText's terminator: with size 8, "abcde" and "xyz", 3
    // bytes are left, so "xy" goes in and 7 comes back.
    const std::size_t used = strnlen(destination, size - 1);
    return used + CopyText(destination + used, size - used, source);
}

const char* FindTextNoCase(const char* text, const char* pattern) {
    if (!text || !pattern) return nullptr;
    if (*pattern == '\0') return text;
    for (const char* start = text; *start; ++start) {
        const char* t = start;
        const char* p = pattern;
        while (*t && *p && FoldAscii(static_cast<unsigned char>(*t)) == FoldAscii(static_cast<unsigned char>(*p))) {
            ++t;
            ++p;
        }
        if (*p == '\0') return start;
    }
    return nullptr;
}

}  // namespace engine
