// Decoders of CategoryCodes, FeatureStrings and grammar records.
//
// A CategoryCode is a NUL-terminated byte string: class, sub-class, homograph
// count (2), count digit, flag byte, reference width code, then a FeatureString
// reference and a SenseList reference (their byte layout, and the decoders that
// need no loaded data, are in common/code_layout.h). Every decoder reads the
// code in place, stops at its terminator, allocates nothing, and treats an
// offset that falls outside its block as absent.
#pragma once

#include <cstdint>

#include "common/code_layout.h"
#include "common/string_helpers.h"

namespace engine {

struct EngineContext;

// Noun kinds (feature 7 of a noun) that the rules of time read: an adverbial
// noun (a time of day or a season) and a length of time.
inline constexpr char kAdverbialNoun = '1';
inline constexpr char kLengthOfTime = '4';
// The verb frame (feature 13) of a sense of becoming: "get", "turn" and "grow"
// before an adjective (أصبح).
// Feature 5 of a verb's sense: the form set of its form ('4' the past participle).
inline constexpr int kVerbFormSetFeature = 5;
inline constexpr char kParticipleFormSet = '4';
inline constexpr int kVerbFrame = 13;
inline constexpr char kBecomingFrame = '2';

// Sets out to the code's FeatureString in the text pool, or to the context's
// default FeatureString when the reference is missing or lies outside the pool.
// 1 when the code has a width code 1-3, else 0; out is always set.
int DecodeFeatureRef(const EngineContext& context, const char* code, const char** out);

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

// The sun-letter set, the text at mainIndex + mainTableBase; an empty set when
// the table base or the text's end lies outside the image.
const char* SunLetterSet(const EngineContext& context);

// Bytes from p to the end of the loaded image (0 when p lies outside it): the
// most that a reader of a grammar record or table at p may read.
int32_t ImageRoomFrom(const EngineContext& context, const uint8_t* p);

// Feature k of a FeatureString; 0 past its end (or for none).
inline char FeatureChar(const char* features, int k) { return TextCharAt(features, k); }

// Feature 0 of the word's FeatureString.
char FirstFeatureChar(const EngineContext& context, int word);

// The word's kind: feature 1 of its FeatureString, or '2' for a verbal noun
// that still acts as the verb it was retagged from.
char WordKindCode(const EngineContext& context, int word);

}  // namespace engine
