/*
 * Turns dictionary codes into pointers to feature strings and grammar records held in the loaded
 * data. A code's class character picks the route: a verb goes through the number ending its
 * translation to a mit.tbl record and from there to a table slot, while the other classes handled
 * carry the slot index in the code itself. Offsets taken from the data are checked against their
 * block before use, and a bad one gives a null pointer, an empty string or the default features.
 * Nothing is copied, so results last only as long as the loaded data.
 */
#include "lexicon/codes.h"

#include <cstring>

#include "instance/data_files.h"
#include "instance/engine_context.h"
#include "common/word_record.h"

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the int32 at mainIndex + offset when all four bytes lie inside the image.
bool ReadIndexInt(const EngineContext& context, int64_t offset, int32_t* value) {
    if (context.image == nullptr || context.mainIndex == nullptr) return false;
    // Worked out in 64 bits as a distance from the image start, so a wild offset neither wraps
    // round nor forms a pointer outside the image. A negative offset passes if it lands between
    // the image start and mainIndex.
    const int64_t at = (context.mainIndex - context.image) + offset;
    // In an image of 100 bytes an int at 96 is read and one at 97 is refused.
    if (at < 0 || at + 4 > context.imageSize) return false;
    *value = ReadInt32(context.image + at);
    return true;
}

// A non-null record may still hold null pointers, which the callers test themselves.
const WordRecord* RecordAt(const EngineContext& context, int word) {
    if (word < 0 || word >= kWordRecordCount) return nullptr;
    return &context.words[word];
}

}  // namespace

const uint8_t* GrammarTableRecord(const EngineContext& context, int32_t table, int index) {
    int32_t entry = 0;
    if (!ReadIndexInt(context, int64_t(table) + 4 * int64_t(index), &entry)) return nullptr;
    if (entry == -1) return nullptr;
    // Entries count from mainIndex, less poolAdjust: with mainIndex 1000 bytes into the image, an
    // entry of 500 and a poolAdjust of 100, the record starts at byte 1400.
    const int64_t at = (context.mainIndex - context.image) + int64_t(entry) - context.poolAdjust;
    // This proves only the record's first byte to be inside; ImageRoomFrom tells how far a reader
    // may go.
    if (at < 0 || at >= context.imageSize) return nullptr;
    return context.image + at;
}

int DecodeFeatureRef(const EngineContext& context, const char* code, const char** out) {
    *out = context.defaultFeatures;
    const auto* c = reinterpret_cast<const uint8_t*>(code);
    // The length test must come first, because a shorter code has no byte 6 to read.
    if (c == nullptr || !CodeReaches(code, 6) || ReferenceLayoutOf(c[6]).featureWidth == 0) return 0;
    const int32_t v = FeatureRefValue(code);
    // A pool that ends in a terminator holds one after every offset in it.
    if (v > 0 && v < kFeatureRefLimit && context.textPool != nullptr && v < context.textPoolSize &&
        (context.textPool[context.textPoolSize - 1] == '\0' ||
         std::memchr(context.textPool + v, 0, size_t(context.textPoolSize - v)) != nullptr))
        *out = context.textPool + v;
    // Also 1 when the offset was refused and out kept the default, so the result does not show
    // that the pool text was found.
    return 1;
}

const char* TrailingRecordNumber(const char* code) {
    const char* p = code - 1;  // the preceding text's terminator
    // The byte before the terminator is read even when the text is empty, so it must be readable.
    // At most four digits are taken: "ab12" gives "12", but "12345" gives "2345".
    for (int n = 0; n < 4 && IsDigit(p[-1]); ++n) --p;
    return p;
}

const char* MitRecordField(const EngineContext& context, int n, const char* text) {
    if (text == nullptr || !IsDigit(text[0]) || n < 0 || n > 3 || context.mitTable == nullptr) return nullptr;
    const int32_t records = context.mitSize / data::kMitRecordSize;
    int64_t r = 0;
    for (const char* p = text; IsDigit(*p); ++p) {
        r = r * 10 + (*p - '0');
        // Tested after each digit, so a long run of digits stops before r can overflow: with 50
        // records, "512" is refused at 51.
        if (r > records) return nullptr;
    }
    if (r < 1) return nullptr;
    const char* record = context.mitTable + data::kMitRecordSize * (r - 1);
    const char* end = record + data::kMitRecordSize;
    const char* field = record;
    // Fields are counted by their terminators: an empty one (a verb with a
    // passive participle and no active one) does not hide those after it.
    for (int k = 0; k < n; ++k) {
        const void* nul = std::memchr(field, 0, size_t(end - field));
        if (nul == nullptr) return nullptr;
        field = static_cast<const char*>(nul) + 1;
        // The terminator was the record's last byte, and the next field would belong to the
        // following record.
        if (field >= end) return nullptr;
    }
    return std::memchr(field, 0, size_t(end - field)) != nullptr ? field : nullptr;
}

const uint8_t* GrammarRecordOf(const char* code, const EngineContext& context) {
    const auto* c = reinterpret_cast<const uint8_t*>(code);
    if (c == nullptr || c[0] == 0) return nullptr;
    switch (c[0]) {
        case '2': {
            // The verb's translation ends in its mit.tbl record number.
            if (code[-1] != 0) return nullptr;
            const char* field = MitRecordField(context, 0, TrailingRecordNumber(code));
            if (field == nullptr) return nullptr;  // an unreadable record: no conjugation table
            // The limit matters because GrammarTableRecord would follow a larger index into
            // whatever lies beyond this table in the image.
            const int index = HexByteValue(field, data::kVerbTableSlots - 1);
            if (index < 0) return nullptr;
            return GrammarTableRecord(context, data::kIndexVerbTable, index);
        }
        case '3':
            // Sub-classes Y and Z share the index position and table of '4' and 'D'; the rest of
            // class '3' has no record.
            if (c[1] != 'Y' && c[1] != 'Z') return nullptr;
            [[fallthrough]];
        case '4':
        case 'D': {
            if (!CodeReaches(code, kGrammarIndexPos)) return nullptr;
            const int index = HexShortValue(code + kGrammarIndexPos, data::kGrammarTableSlots - 1);
            if (index < 0) return nullptr;
            return GrammarTableRecord(context, data::kIndexGrammarTable, index);
        }
        case '6':
        case 'E': {
            if (!CodeReaches(code, kGrammarIndexPos)) return nullptr;
            const int index = HexShortValue(code + kGrammarIndexPos, data::kClass6ETableSlots - 1);
            if (index < kClass6EFirstIndex) return nullptr;
            return GrammarTableRecord(context, data::kIndexContractions, index);
        }
        case '7': {
            if (!CodeReaches(code, 4)) return nullptr;
            // Same table as for '4' and 'D', but the index stands at position 4 and is read as a
            // byte value.
            const int index = HexByteValue(code + 4, data::kGrammarTableSlots - 1);
            if (index < 0) return nullptr;
            return GrammarTableRecord(context, data::kIndexGrammarTable, index);
        }
        default:
            return nullptr;
    }
}

const char* SunLetterSet(const EngineContext& context) {
    if (context.image == nullptr || context.mainIndex == nullptr) return "";
    const int64_t at = (context.mainIndex - context.image) + int64_t(context.mainTableBase);
    if (at < 0 || at >= context.imageSize) return "";
    const auto* text = reinterpret_cast<const char*>(context.image + at);
    // Without a terminator before the image ends, a caller's string search would run past it.
    return std::memchr(text, 0, size_t(context.imageSize - at)) != nullptr ? text : "";
}

int32_t ImageRoomFrom(const EngineContext& context, const uint8_t* p) {
    if (context.image == nullptr || p == nullptr || p < context.image ||
        p >= context.image + context.imageSize)
        return 0;
    return static_cast<int32_t>(context.image + context.imageSize - p);
}

char FirstFeatureChar(const EngineContext& context, int word) {
    const WordRecord* w = RecordAt(context, word);
    return w != nullptr && w->features != nullptr ? w->features[0] : 0;
}

char WordKindCode(const EngineContext& context, int word) {
    const WordRecord* w = RecordAt(context, word);
    // Comes before the retag test, so a word without features gives 0 even when it is retagged.
    if (w == nullptr || w->features == nullptr) return 0;
    if (w->code != nullptr && w->code[0] == '1' && w->code[1] == '6') {
        // Flags bit 0x20 cannot serve here: transfer sets it for "and" before the
        // word. The retag mark tells that the verbal noun came from a verb.
        if (w->flags3 & WF3_RETAGGED) return '2';
        if ((w->flags & WF_NOUN_GROUP) && w->grammarRecord != nullptr) {
            // A verbal noun's grammarRecord field holds the code of its verb.
            const char* linked = nullptr;
            DecodeFeatureRef(context, reinterpret_cast<const char*>(w->grammarRecord), &linked);
            // The length test ensures that feature 9 lies before the terminator.
            if (linked != nullptr && strnlen(linked, 10) == 10 && linked[9] == '6') return '2';
        }
    }
    // An empty feature string ends at index 0, so index 1 must not be read.
    return w->features[0] != 0 ? w->features[1] : 0;
}

}  // namespace engine
