// The byte layout of CategoryCode references, shared by the engine's decoders
// and the dictionary compiler's encoder so that both read one definition.
//
// Position 6 of a code is a width code: it gives the width of the FeatureString
// reference at position 7 and how the SenseList reference that follows it
// leaves out the zero bytes of its offset (a code can hold no NUL). Every
// reader stops at the code's terminator.
#pragma once

#include <cstdint>
#include <string>

#include "common/data_constants.h"

namespace engine {

// How the SenseList offset's zero bytes were left out.
enum class SenseZeroBytes : uint8_t {
    None,        // bytes are the offset, low byte first (width codes 1-3 and '1'-'3')
    TwoLow,      // offset = b0 * 65536 (11-13)
    LowAndHigh,  // offset = b0 * 256 (21-23)
    Low,         // offset = b0 * 256 + b1 * 65536 (31-33)
    Middle,      // offset = b0 + b1 * 65536 (41-43)
};

// What a width code says about the references that follow it.
struct ReferenceLayout {
    int featureWidth = 0;  // 1..3; 0: the code has no references
    SenseZeroBytes zeroBytes = SenseZeroBytes::None;
};

// Inline, by a table: the readers of a code's references ask it for every
// entry a lookup tries.
namespace detail {
struct ReferenceLayoutTable {
    ReferenceLayout layouts[256];
    constexpr ReferenceLayoutTable() : layouts{} {
        constexpr SenseZeroBytes kTens[] = {SenseZeroBytes::None, SenseZeroBytes::TwoLow, SenseZeroBytes::LowAndHigh,
                                            SenseZeroBytes::Low, SenseZeroBytes::Middle};
        for (int width = 1; width <= 3; ++width) {
            for (int tens = 0; tens < 5; ++tens) layouts[10 * tens + width] = {width, kTens[tens]};
            layouts['0' + width] = {width, SenseZeroBytes::None};
        }
    }
};
inline constexpr ReferenceLayoutTable kReferenceLayouts{};
}  // namespace detail

inline ReferenceLayout ReferenceLayoutOf(uint8_t widthCode) { return detail::kReferenceLayouts.layouts[widthCode]; }

// Position of the SenseList reference after a FeatureString reference of this width.
inline constexpr int SenseRefStart(int featureWidth) {
    return featureWidth == 2 ? 9 : 8;
}

// Position of the grammar-table index (four hex digits) in the codes of the
// classes '4', 'D', '6', 'E' and of "3Y"/"3Z".
inline constexpr int kGrammarIndexPos = 10;

inline constexpr int32_t kFeatureRefLimit = 100000;  // a FeatureString reference must lie in 1..99999
inline constexpr int32_t kSenseOffsetLimit = 1 << 24;
inline constexpr int32_t kUnencodableSenseOffset = '0';  // a lone '0' byte stands for offset 0

// Grammar indexes are bounded by the room of their table, not by the larger
// values the code digits could express. Slots 0..2 of the '6'/'E' table are the
// contraction-table, case-table and table-base offsets, so only 3..256 can name
// a grammar record there.
inline constexpr int32_t kClass6EFirstIndex = 3;
// First offset from mainIndex after the '6'/'E' table; bucket entries start no lower.
inline constexpr int32_t kGrammarTablesEnd = data::kIndexContractions + 4 * data::kClass6ETableSlots;

// True when the code holds no terminator before position pos, so code[pos] may
// be read. Inline: the readers of a code's fields ask it at every word.
inline bool CodeReaches(const char* code, int pos) {
    for (int i = 0; i < pos; ++i)
        if (code[i] == 0) return false;
    return true;
}

// ---- hexadecimal digits ('0'-'9', 'A'-'F'; lower case is not a digit)
int HexDigitValue(char c);
// Two digits, -1 when a digit is invalid or the value exceeds limit.
int HexByteValue(const char* text, int limit);
// Four digits, -1 when a digit is invalid or the value exceeds limit.
int HexShortValue(const char* text, int limit);

// Six digits as a 24-bit value, -1 when a digit is invalid (a null text has none).
int32_t HexCode24(const char* text);

// A code whose flag byte (position 5) has this bit ends in an entry tail: six
// hex digits at kGrammarIndexPos, the entry-area offset of a (translation, code)
// pair that stands for the word in one context (a preposition before a number).
// Its SenseList reference takes exactly two bytes, as with a grammar index, so
// the digits never run into the reference's bytes.
inline constexpr uint8_t kCodeFlagEntryTail = 0x08;
inline constexpr int kEntryTailPos = kGrammarIndexPos;
inline constexpr int kEntryTailDigits = 6;
// The offset an entry tail names; -1 when the code's layout has no tail, the
// code does not end right after the digits, or a digit is invalid.
int32_t EntryTailOffset(const char* code);

// The FeatureString reference value of a code: 0 when the code has none.
inline int32_t FeatureRefValue(const char* code) {
    const auto* c = reinterpret_cast<const uint8_t*>(code);
    if (c == nullptr || !CodeReaches(code, 7)) return 0;
    switch (ReferenceLayoutOf(c[6]).featureWidth) {
        case 1:
            return c[7];
        case 2:
            return c[7] + 256 * c[8];  // c[7] is nonzero, so c[8] may be read
        case 3:
            return 256 * c[7];
        default:
            return 0;
    }
}

// Offset of the code's SenseList from the entry area; -1 for none (and for class '-').
int32_t DecodeSenseListRef(const char* code);

// Writes value (0..4095) as the two homograph-count digits of code positions 2-3
// ('0'-'9' for 0-9, then the character 55 above the value); false when it does not fit.
bool EncodeHomographCount(int value, char* first, char* second);

// The bytes of a code from position 6 on (width code and both references) for
// a FeatureString at pool offset feature (1..65535) and a SenseList at entry-area
// offset senses (-1: none). With twoByteSenseRef the SenseList reference takes
// exactly two bytes (positions 8 and 9), as the classes with a grammar index at
// position 10 need; filler is written where the pattern reads only one byte.
// False when the offsets cannot be written that way.
bool EncodeReferences(int32_t feature, int32_t senses, bool twoByteSenseRef, std::string* out);

}  // namespace engine
