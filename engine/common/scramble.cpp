#include "scramble.h"

#include <cstring>

#include "data_constants.h"

namespace engine {

void RollingXorDescramble(std::uint8_t* buffer, std::size_t length, std::uint16_t key) {
    if (key == 0) return;
    unsigned counter = key;
    for (std::size_t i = 0; i < length; ++i) {
        buffer[i] ^= static_cast<std::uint8_t>(counter & 0xFF);
        if (--counter == 0) counter = key;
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
