#include "scramble.h"

#include <cstring>

#include "data_constants.h"

namespace engine {

void RollingXorDescramble(std::uint8_t* buffer, std::size_t length, std::uint16_t key) {
    if (key == 0) return;
    // One run of the counter from key down to 1 at a time: within a run byte j
    // takes key - j. Only its low byte counts, so the counter is a byte, which
    // the compiler steps sixteen bytes at a time (the dictionary image is 2 MB,
    // read at every open).
    for (std::size_t start = 0; start < length; start += key) {
        const std::size_t run = length - start < key ? length - start : key;
        std::uint8_t* bytes = buffer + start;
        std::uint8_t counter = static_cast<std::uint8_t>(key);
        for (std::size_t j = 0; j < run; ++j) bytes[j] ^= counter--;
    }
}

bool CyclicShift(char* text, std::size_t length, const std::uint8_t (&amounts)[3], bool add) {
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t a = amounts[i % 3];
        const auto b = static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) + (add ? a : -a));
        if (!add && b == 0) return false;
        text[i] = static_cast<char>(b);
    }
    return true;
}

void CyclicAddDescramble(char* text) {
    const std::size_t length = std::strlen(text);
    if (length >= 2) CyclicShift(text, length, data::kCyclicAddends, true);
}

bool CyclicAddScramble(char* text, std::size_t length) {
    return length < 2 || CyclicShift(text, length, data::kCyclicAddends, false);
}

void CyclicShiftScramble(char* text, int direction) {
    CyclicShift(text, std::strlen(text), data::kMeaningListAmounts, direction == 0);
}

}  // namespace engine
