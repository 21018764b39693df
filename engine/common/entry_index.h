// The index of a loaded dictionary image's entries, made once from its bytes
// when it is loaded (the image is not written afterwards), so that a walk over
// entries need not read every byte of each entry again to find where its
// headword, translation and code end:
// - the field ends: one bit for each byte of the image, set where the byte is
//   a terminator; they find the end of any text from any place in the image;
// - the entry records, in image order, of the entries that follow each other
//   from the first entry a bucket slot names (an entry is three texts:
//   headword, translation, code), each with the lengths and the first bytes
//   a headword walk compares; and for each bucket slot the record of its entry,
//   when its entry is one of them.
// Every offset is checked against the image when the index is made; an entry
// that is not among the records is walked by its field ends.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

struct EntryRecord {
    std::uint32_t headword;  // offset of the headword in the image
    std::uint32_t code;      // offset of the code
    std::uint32_t shape;     // headword length (kLengthMask); the code's byte 5 above it, 0 for a shorter code
    std::uint32_t key;       // HeadKey of the headword
};
inline constexpr std::uint32_t kLengthMask = 0x00FFFFFF;
inline unsigned HeadLength(const EntryRecord& r) { return r.shape & kLengthMask; }
inline unsigned char CodeByte5(const EntryRecord& r) { return static_cast<unsigned char>(r.shape >> 24); }

struct EntryIndex {
    const std::uint8_t* bytes = nullptr;  // the data it was made from
    std::int64_t size = 0;                // its bytes; every end bit beyond is clear
    std::int64_t bucketIndex = -1;        // offset of the bucket index the slots were read from
    std::uint64_t* ends = nullptr;        // bit i % 64 of ends[i / 64] is byte i
    std::uint32_t* ranks = nullptr;       // terminators before ends[i / 64], for each i / 64
    EntryRecord* records = nullptr;       // null when the image has none to index
    std::int32_t recordCount = 0;
    std::int64_t recordsEnd = 0;          // offset after the last record's code
    std::int64_t firstRank = 0;           // terminators before the first record
    std::int32_t* slotRecords = nullptr;  // kBucketSlotCount: the record of the slot's entry, or -1
};

// The index of `size` bytes whose bucket index lies at `bucketIndex`; null when
// there is no memory for it (the walks then read the bytes).
EntryIndex* BuildEntryIndex(const std::uint8_t* bytes, std::int64_t size, std::int64_t bucketIndex);
void FreeEntryIndex(EntryIndex* index);

// The index when it was made from exactly these bytes, else null: data loaded
// anew, or other data, is walked by its bytes.
inline const EntryIndex* EntryIndexFor(const EntryIndex* index, const std::uint8_t* bytes, std::int64_t size) {
    return index != nullptr && bytes != nullptr && index->bytes == bytes && index->size == size ? index : nullptr;
}

// The first four bytes of a text of `length` bytes with the ASCII letters
// folded (common/lookup_order.h), the first in the high byte, 0 from the
// text's end on: keys compare as the folded texts' first four bytes do.
std::uint32_t HeadKey(const char* text, std::size_t length);

// The bits set in x (without a call where the machine lacks the instruction).
inline int CountBits(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// The record of the entry whose headword starts at byte `at`, or null. Among
// the records, an entry's place follows from the terminators before it: three
// for each entry before it.
inline const EntryRecord* RecordAt(const EntryIndex& index, std::int64_t at) {
    if (index.records == nullptr || at < index.records[0].headword || at >= index.size) return nullptr;
    const std::int64_t word = at >> 6;
    const std::uint64_t below = index.ends[word] & ((std::uint64_t{1} << (at & 63)) - 1);
    const std::int64_t before = index.ranks[word] + CountBits(below) - index.firstRank;
    if (before % 3 != 0 || before / 3 >= index.recordCount) return nullptr;
    const EntryRecord* r = index.records + before / 3;
    return r->headword == at ? r : nullptr;
}

// The offset of the entry after the record's.
inline std::int64_t NextEntryAt(const EntryIndex& index, const EntryRecord* r) {
    return r + 1 < index.records + index.recordCount ? r[1].headword : index.recordsEnd;
}

// The first terminator at `from` or after it and before `limit` (byte
// offsets, 0 <= from, limit <= size), or -1.
inline std::int64_t NextFieldEnd(const EntryIndex& index, std::int64_t from, std::int64_t limit) {
    if (from < 0 || from >= limit) return -1;
    std::int64_t word = from >> 6;
    std::uint64_t bits = index.ends[word] & (~std::uint64_t{0} << (from & 63));
    const std::int64_t lastWord = (limit - 1) >> 6;
    while (bits == 0) {
        if (++word > lastWord) return -1;
        bits = index.ends[word];
    }
    const std::int64_t at = (word << 6) + __builtin_ctzll(bits);
    return at < limit ? at : -1;
}

// The last terminator before `before` and at `floor` or after it (byte
// offsets, 0 <= floor, before <= size), or -1.
inline std::int64_t PreviousFieldEnd(const EntryIndex& index, std::int64_t before, std::int64_t floor) {
    if (floor < 0 || before <= floor) return -1;
    const std::int64_t last = before - 1;
    std::int64_t word = last >> 6;
    const int high = static_cast<int>(last & 63);
    std::uint64_t bits = index.ends[word] & (high == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << high) - 1);
    const std::int64_t firstWord = floor >> 6;
    while (bits == 0) {
        if (--word < firstWord) return -1;
        bits = index.ends[word];
    }
    const std::int64_t at = (word << 6) + 63 - __builtin_clzll(bits);
    return at >= floor ? at : -1;
}

}  // namespace engine
