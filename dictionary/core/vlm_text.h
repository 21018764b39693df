// Stored text of the dictionary data files: 16-bit units, each shifted by a
// fixed addend, searched and cut by unit position.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tesra {

using Text = std::u16string;
using TextView = std::u16string_view;

// Added to every plain unit (mod 65,536) to give the stored unit. The plain unit
// that would be stored as 0 lies in the private use area, which no data holds.
inline constexpr char16_t kShiftAddend = 0x1B07;
inline constexpr char16_t kUnstorableUnit = static_cast<char16_t>(0x10000 - kShiftAddend);

// Every unit plus the addend, modulo 65,536.
Text ShiftText(TextView plain);
// Every unit minus the addend, modulo 65,536; undoes ShiftText.
Text UnshiftText(TextView stored);

// Position of `needle` at or after `from` (a negative `from` counts as 0), or -1.
long FindText(TextView text, TextView needle, long from = 0);
// `n` units from `s`: empty when n is negative, from 0 when s is negative,
// cut at the end of the text.
TextView SubText(TextView text, long s, long n);

// Conversions for the data tools and tests; invalid input becomes U+FFFD.
Text Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(TextView text);

}  // namespace tesra
