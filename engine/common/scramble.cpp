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

void CyclicAddDescramble(char* text) {
    const std::size_t length = std::strlen(text);
    if (length < 2) return;
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>(static_cast<std::uint8_t>(text[i]) + data::kCyclicAddends[i % 3]);
}

bool CyclicAddScramble(char* text, std::size_t length) {
    if (length < 2) return true;
    for (std::size_t i = 0; i < length; ++i) {
        const auto b = static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) - data::kCyclicAddends[i % 3]);
        if (b == 0) return false;
        text[i] = static_cast<char>(b);
    }
    return true;
}

}  // namespace engine
