/*
 * Builds the code string of a sense: six leading characters, the references to its feature string
 * and sense list, then at most one run of hex digits. Small predicates tell which kind of index or
 * tail the sense carries, and EncodeCode uses them to refuse combinations the layout cannot hold.
 * The refusals come before the code is assembled, so a failed call writes the error text and
 * leaves the code as it was.
 */
#include "code_encoder.h"

#include <algorithm>

#include "common/code_layout.h"
#include "common/data_constants.h"

namespace lexc {
namespace {

namespace data = engine::data;

char HexDigit(int v) {
    return "0123456789ABCDEF"[v & 0xF];
}

}  // namespace

// Classes '6' and 'E' have their own table size and a lower bound of their own; the other classes
// count from 0.
bool GrammarIndexInRoom(const SenseSource& s) {
    if (s.wordClass == '6' || s.wordClass == 'E')
        return s.grammarIndex >= engine::kClass6EFirstIndex && s.grammarIndex < data::kClass6ETableSlots;
    return s.grammarIndex >= 0 && s.grammarIndex < data::kGrammarTableSlots;
}

// A negative grammar index means that none was given, so even these classes then get no digits.
bool HasIndexAtTen(const SenseSource& s) {
    if (s.grammarIndex < 0) return false;
    const char c = s.wordClass;
    return c == '4' || c == 'D' || c == '6' || c == 'E' ||
           (c == '3' && (s.subClass == 'Y' || s.subClass == 'Z'));
}

bool HasEntryTail(const SenseSource& s) { return s.tailSense > 0; }

bool EncodeCode(const SenseSource& s, const CodeCounts& counts, std::int32_t feature, std::int32_t senseList,
                std::string* code, std::string* error, std::int32_t tail) {
    const bool pronounIndex = s.wordClass == '7' && s.grammarIndex >= 0;
    const bool indexAtTen = HasIndexAtTen(s);
    const bool entryTail = HasEntryTail(s);
    // The index digits and the tail digits would both follow directly on the references, so a code
    // takes only one of them.
    if (entryTail && (pronounIndex || indexAtTen)) {
        *error = "tail= and a grammar index cannot share one code";
        return false;
    }
    // The tail is written as six hex digits, which end at 0xFFFFFF.
    if (entryTail && (tail < 0 || tail > 0xFFFFFF)) {
        *error = "the entry tail's pair lies outside the 24-bit entry area";
        return false;
    }
    if (s.grammarIndex >= 0 && !pronounIndex && !indexAtTen) {
        *error = "gi= is only for pronouns, adverbs, classes 'D', '6', 'E' and adjectives 3Y/3Z";
        return false;
    }
    if ((pronounIndex || indexAtTen) && !GrammarIndexInRoom(s)) {
        *error = "grammar index " + std::to_string(s.grammarIndex) + " lies outside its table";
        return false;
    }
    char h0 = 0, h1 = 0;
    if (!engine::EncodeHomographCount(counts.homographs, &h0, &h1)) {
        *error = "more than 4095 readings and siblings of one headword";
        return false;
    }
    // The clamp keeps the count to one character: 12 readings are stored as '9'.
    char count = static_cast<char>('0' + std::clamp(counts.count, 0, 9));
    char flags = static_cast<char>('0' + (s.flags & 0x07) + (entryTail ? engine::kCodeFlagEntryTail : 0));
    if (pronounIndex) {
        // A pronoun's index digits stand where the count digit and the flag byte are.
        count = HexDigit(s.grammarIndex >> 4);
        flags = HexDigit(s.grammarIndex);
        // The bits are compared on the character, not on the digit's value. Index 29 (0x1D) gives
        // 'D', character 0x44, with both low bits clear, while a digit C is character 0x43 and has
        // both set.
        if ((flags & 0x03) != (s.flags & 0x03)) {
            *error = "pronoun index " + std::to_string(s.grammarIndex) +
                     ": its low digit would set other gap/hyphen flags (use a low digit 0, 4, 8 or D)";
            return false;
        }
        // The digit is read as the number of readings wherever either says several.
        if (counts.entryCode && (count >= '2' || counts.count >= 2) && count - '0' != counts.count) {
            *error = "pronoun index " + std::to_string(s.grammarIndex) +
                     ": its high digit would tell a different number of readings";
            return false;
        }
    }
    std::string refs;
    if (!engine::EncodeReferences(feature, senseList, indexAtTen || entryTail, &refs)) {
        *error = "the feature string (pool offset " + std::to_string(feature) + ") or sense list (offset " +
                 std::to_string(senseList) + ") cannot be referenced by this code";
        return false;
    }
    *code = {s.wordClass, s.subClass, h0, h1, count, flags};
    *code += refs;
    // Four digits, highest first, so index 29 becomes "001D".
    if (indexAtTen) {
        for (int shift = 12; shift >= 0; shift -= 4) *code += HexDigit(s.grammarIndex >> shift);
    }
    if (entryTail) {
        for (int shift = 20; shift >= 0; shift -= 4) *code += HexDigit(tail >> shift);
    }
    return true;
}

}  // namespace lexc
