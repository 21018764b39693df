// Decoders of CategoryCodes, FeatureStrings and grammar records.
//
// A CategoryCode is a NUL-terminated byte string: class, sub-class, homograph
// count (2), count digit, flag byte, reference width code, then a FeatureString
// reference and a SenseList reference whose zero bytes are left out (a code can
// hold no NUL). Every decoder reads the code in place, stops at its terminator,
// allocates nothing, and treats an offset that falls outside its block as absent.
#pragma once

#include <cstdint>

#include "common/data_constants.h"

namespace engine {

struct EngineContext;

// Grammar indexes are bounded by the room of their table (common/data_constants.h),
// not by the larger values the code digits could express. Slots 0..2 of the
// '6'/'E' table are the contraction-table, case-table and table-base offsets,
// so only 3..256 can name a grammar record there.
inline constexpr int32_t kClass6EFirstIndex = 3;
// First offset from mainIndex after the '6'/'E' table; bucket entries start no lower.
inline constexpr int32_t kGrammarTablesEnd = data::kIndexContractions + 4 * data::kClass6ETableSlots;

inline constexpr int32_t kFeatureRefLimit = 100000;  // a FeatureString reference must lie in 1..99999

// How the SenseList offset's zero bytes were left out (width codes 1-3, 11-13, 21-23, 31-33, 41-43).
enum class SenseZeroBytes : uint8_t {
    None,        // bytes are the offset, low byte first
    TwoLow,      // offset = b0 * 65536
    LowAndHigh,  // offset = b0 * 256
    Low,         // offset = b0 * 256 + b1 * 65536
    Middle,      // offset = b0 + b1 * 65536
};

// What a width code (code position 6) says about the references that follow it.
struct ReferenceLayout {
    int featureWidth = 0;  // 1..3; 0: the code has no references
    SenseZeroBytes zeroBytes = SenseZeroBytes::None;
};

ReferenceLayout ReferenceLayoutOf(uint8_t widthCode);

// Position of the SenseList reference for a FeatureString reference of the given width.
inline constexpr int SenseRefStart(int featureWidth) {
    return featureWidth == 2 ? 9 : 8;
}

// ---- hexadecimal digits ('0'-'9', 'A'-'F'; lower case is not a digit)
int HexDigitValue(char c);
// Two digits, -1 when a digit is invalid or the value exceeds limit.
int HexByteValue(const char* text, int limit);
// Four digits, -1 when a digit is invalid or the value exceeds limit.
int HexShortValue(const char* text, int limit);

// The FeatureString reference value of a code: 0 when the code has none.
int32_t FeatureRefValue(const char* code);

// Sets out to the code's FeatureString in the text pool, or to the context's
// default FeatureString when the reference is missing or lies outside the pool.
// 1 when the code has a width code 1-3, else 0; out is always set.
int DecodeFeatureRef(const EngineContext& context, const char* code, const char** out);

// Offset of the code's SenseList from mainEntries; -1 for none (and for class '-').
int32_t DecodeSenseListRef(const char* code);

// The digits that end the text stored just before the code (a verb's
// translation ends in its mit.tbl record number). Points at the first digit,
// or at the preceding text's terminator when no digit ends it.
const char* TrailingRecordNumber(const char* code);

// Field n (0-3) of the mit.tbl record whose 1-based number leads text; nullptr
// for none (no number, no such record, or a field that does not end inside its record).
const char* MitRecordField(const EngineContext& context, int n, const char* text);

// The grammar record of a code, or nullptr. A verb's code must follow its
// translation, as in a dictionary entry or SenseList pair.
const uint8_t* GrammarRecordOf(const char* code, const EngineContext& context);

// The record that slot index of the grammar table at mainIndex + table names
// (table is one of the kIndex... offsets), or nullptr when the slot holds -1 or
// the slot or its record lies outside the image. The index is not bounded here.
const uint8_t* GrammarTableRecord(const EngineContext& context, int32_t table, int index);

// Feature 0 of the word's FeatureString.
char FirstFeatureChar(const EngineContext& context, int word);

// The word's kind: feature 1 of its FeatureString, or '2' for a verbal noun
// that still acts as the verb it was retagged from.
char WordKindCode(const EngineContext& context, int word);

}  // namespace engine
