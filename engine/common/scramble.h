// The two reversible byte transforms of the data files, shared by the engine's
// loaders and the data tools.
#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// XORs each byte with the low 8 bits of a counter that runs key, key-1, ..., 1,
// key, ... over the buffer. Its own inverse. A key of 0 leaves the data alone.
void RollingXorDescramble(std::uint8_t* buffer, std::size_t length, std::uint16_t key);

// Adds the three cyclic addends to the bytes of a NUL-terminated text, up to its
// terminator; texts shorter than 2 characters stay as they are.
void CyclicAddDescramble(char* text);

// The inverse for `length` bytes (no terminator needed). False, with the text
// left half-done, when a byte would become 0 and so cut the scrambled text short.
bool CyclicAddScramble(char* text, std::size_t length);

// Adds (or, without add, subtracts) amounts[i % 3] to byte i of the `length`
// bytes. Subtracting stops with false, the text left half-done, when a byte
// would become 0 and so cut the scrambled text short.
bool CyclicShift(char* text, std::size_t length, const std::uint8_t (&amounts)[3], bool add);

// The transform of the Arabic-English meaning lists over a NUL-terminated
// text: direction 0 (reading) adds the list amounts, 1 subtracts them.
void CyclicShiftScramble(char* text, int direction);

}  // namespace engine
