// chrF, the character n-gram F-score the development set is measured by
// (tools/eval/README.md defines it exactly).
#pragma once

#include <array>
#include <string>

namespace vambereval {

constexpr int kMaxOrder = 6;

// The text as chrF compares it: Unicode NFC, without the vowel marks, shadda
// and sukun (U+064B-U+0652), the superscript alef (U+0670), tatweel (U+0640)
// and any whitespace. The input is UTF-8.
std::u32string ComparableText(const std::string& utf8);

// The counts of one item or the sums over many, for each order 1..6.
struct NgramCounts {
    std::array<long, kMaxOrder> matched{};
    std::array<long, kMaxOrder> hypothesis{};
    std::array<long, kMaxOrder> reference{};

    void Add(const NgramCounts& other);
};

// The n-gram counts of a hypothesis against its reference (both comparable text).
NgramCounts CountNgrams(const std::u32string& hypothesis, const std::u32string& reference);

// chrF with beta 2, from 0 to 100: precision and recall are the means over the
// orders that have n-grams on both sides; no such order (an empty output) is 0.
double ChrF(const NgramCounts& counts);

// One item's chrF from its two UTF-8 texts.
double ItemChrF(const std::string& hypothesis, const std::string& reference);

}  // namespace vambereval
