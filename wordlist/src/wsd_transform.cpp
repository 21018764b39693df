/*
 * Turns word-list bytes into their stored form and back with XOR steps, and holds the small tests
 * on letters, words, trailer and file length. HeaderXor undoes itself when run again with the same
 * key, while ScrambleBody takes a flag for its direction. Nothing is kept between calls.
 */
#include <cstring>
#include <fstream>

#include "wsd_format.h"

namespace wsd {

void HeaderXor(std::uint8_t* buffer, std::size_t length, std::uint8_t key) {
    std::uint8_t counter = key;
    for (std::size_t i = 0; i < length; ++i) {
        buffer[i] ^= counter;
        // The counter runs from key down to 1 and starts over: key 3 gives 3, 2, 1, 3.
        counter = counter == 1 ? key : static_cast<std::uint8_t>(counter - 1);
    }
}

void ScrambleBody(std::uint8_t* b, std::size_t t, bool scramble) {
    const std::size_t h = t / 2;
    auto halves = [&] {
        for (std::size_t k = 0; k < h; ++k) b[k] ^= b[k + h];
    };
    auto mirror = [&] {
        for (std::size_t m = 0; m < h; ++m) b[h + m] ^= b[h - 1 - m];
    };
    auto mask = [&] {
        if (t % 2 == 1) b[t - 1] ^= kBodyMask;
    };
    if (scramble) {
        halves();
        mask();
        mirror();
    } else {
        // The mirror was built from the lower half as halves() left it, so it must be undone
        // before halves(). The last byte of an odd length lies outside both loops.
        mask();
        mirror();
        halves();
    }
}

bool HasTrailer(const std::uint8_t* body, std::size_t length) {
    return length >= kTrailerSize && std::memcmp(body + length - kTrailerSize, kTrailer.data(), kTrailerSize) == 0;
}

int LetterIndex(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    return -1;
}

namespace {
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool WordStartMatch(std::string_view key, std::string_view text) {
    if (key.empty() || text.empty()) return false;
    // Adding on the left avoids a size_t wrap when the text is longer than the key.
    for (std::size_t at = 0; at + text.size() <= key.size(); ++at) {
        if (at > 0 && LetterIndex(key[at - 1]) >= 0) continue;
        bool same = true;
        for (std::size_t i = 0; i < text.size() && same; ++i) same = FoldAscii(key[at + i]) == FoldAscii(text[i]);
        if (same) return true;
    }
    return false;
}

long long FileLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return -1;
    return static_cast<long long>(in.tellg());
}

std::string DisplayName(std::string_view name1, std::string_view name2) {
    std::string name(name1);
    name += "__";
    name += name2;
    return name;
}

}  // namespace wsd
