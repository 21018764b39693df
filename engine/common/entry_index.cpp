#include "common/entry_index.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/data_constants.h"
#include "common/lookup_order.h"

namespace engine {
namespace {

// Eight bytes at a time: 0x80 in each byte of `zero` that is 0 in x (exact,
// with no carry between bytes), gathered into eight bits, byte 0 in bit 0.
std::uint64_t ZeroBytes(const std::uint8_t* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);
    return ((zero >> 7) * 0x0102040810204080ULL) >> 56;
}

void MarkEnds(EntryIndex& index) {
    const std::int64_t whole = index.size / 64;
    for (std::int64_t w = 0; w < whole; ++w) {
        std::uint64_t word = 0;
        for (int k = 0; k < 8; ++k) word |= ZeroBytes(index.bytes + 64 * w + 8 * k) << (8 * k);
        index.ends[w] = word;
    }
    if (whole * 64 < index.size) {
        std::uint64_t word = 0;
        for (std::int64_t i = whole * 64; i < index.size; ++i)
            if (index.bytes[i] == 0) word |= std::uint64_t{1} << (i & 63);
        index.ends[whole] = word;
    }
}

std::int64_t ReadLittle32(const std::uint8_t* p) {
    const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

// The image offset of the entry that slot names, or -1: an empty slot, or one
// that lies or points outside the image.
std::int64_t SlotTarget(const EntryIndex& index, int slot) {
    const std::int64_t slotAt = index.bucketIndex + 4 * static_cast<std::int64_t>(slot);
    if (index.bucketIndex < 0 || slotAt + 4 > index.size) return -1;
    const std::int64_t value = ReadLittle32(index.bytes + slotAt);
    if (value < 0) return -1;
    const std::int64_t at = index.bucketIndex + value;
    return at < index.size ? at : -1;
}

// The records of the entries from `first` on, as far as whole entries reach;
// false (no records) when a headword is too long for its record.
bool AddRecords(EntryIndex& index, std::int64_t first, std::int64_t most) {
    std::int32_t count = 0;
    for (std::int64_t at = first; count < most;) {
        const std::int64_t headEnd = NextFieldEnd(index, at, index.size);
        const std::int64_t translationEnd = headEnd < 0 ? -1 : NextFieldEnd(index, headEnd + 1, index.size);
        const std::int64_t codeEnd = translationEnd < 0 ? -1 : NextFieldEnd(index, translationEnd + 1, index.size);
        if (codeEnd < 0) break;
        const std::int64_t length = headEnd - at;
        if (length > kLengthMask) return false;
        const std::int64_t code = translationEnd + 1;
        const std::uint32_t code5 = codeEnd - code > 5 ? index.bytes[code + 5] : 0;
        EntryRecord& r = index.records[count++];
        r.headword = static_cast<std::uint32_t>(at);
        r.code = static_cast<std::uint32_t>(code);
        r.shape = static_cast<std::uint32_t>(length) | code5 << 24;
        r.key = HeadKey(reinterpret_cast<const char*>(index.bytes + at), static_cast<std::size_t>(length));
        at = codeEnd + 1;
        index.recordsEnd = at;
    }
    index.recordCount = count;
    return true;
}

void IndexEntries(EntryIndex& index) {
    std::int64_t first = -1;
    for (int slot = 0; slot < data::kBucketSlotCount; ++slot) {
        const std::int64_t at = SlotTarget(index, slot);
        if (at >= 0 && (first < 0 || at < first)) first = at;
    }
    if (first < 0) return;
    const std::int64_t words = (index.size + 63) / 64;
    index.ranks = static_cast<std::uint32_t*>(std::malloc(static_cast<std::size_t>(words) * sizeof(std::uint32_t)));
    if (index.ranks == nullptr) return;
    std::int64_t terminators = 0;
    for (std::int64_t w = 0; w < words; ++w) {
        index.ranks[w] = static_cast<std::uint32_t>(terminators);
        terminators += CountBits(index.ends[w]);
    }
    const std::uint64_t below = index.ends[first >> 6] & ((std::uint64_t{1} << (first & 63)) - 1);
    index.firstRank = index.ranks[first >> 6] + CountBits(below);
    const std::int64_t most = (terminators - index.firstRank) / 3;
    if (most <= 0 || most > 0x7FFFFFFF) return;
    index.records = static_cast<EntryRecord*>(std::malloc(static_cast<std::size_t>(most) * sizeof(EntryRecord)));
    index.slotRecords = static_cast<std::int32_t*>(std::malloc(data::kBucketSlotCount * sizeof(std::int32_t)));
    if (index.records == nullptr || index.slotRecords == nullptr || !AddRecords(index, first, most) ||
        index.recordCount == 0) {
        std::free(index.records);
        std::free(index.slotRecords);
        index.records = nullptr;
        index.slotRecords = nullptr;
        index.recordCount = 0;
        return;
    }
    // The slots of a sorted image name their entries in image order; any
    // other slot finds its record by a search.
    const EntryRecord* const begin = index.records;
    const EntryRecord* const end = index.records + index.recordCount;
    const EntryRecord* cursor = begin;
    const auto before = [](const EntryRecord& r, std::int64_t at) { return r.headword < at; };
    for (int slot = 0; slot < data::kBucketSlotCount; ++slot) {
        index.slotRecords[slot] = -1;
        const std::int64_t at = SlotTarget(index, slot);
        if (at < 0) continue;
        if (cursor == end || cursor->headword > at) cursor = begin;
        for (int step = 0; step < 16 && cursor != end && cursor->headword < at; ++step) ++cursor;
        if (cursor != end && cursor->headword < at) cursor = std::lower_bound(cursor, end, at, before);
        if (cursor != end && cursor->headword == at) index.slotRecords[slot] = static_cast<std::int32_t>(cursor - begin);
    }
}

}  // namespace

std::uint32_t HeadKey(const char* text, std::size_t length) {
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const unsigned char c = i < length ? FoldAscii(static_cast<unsigned char>(text[i])) : 0;
        key |= static_cast<std::uint32_t>(c) << (24 - 8 * i);
    }
    return key;
}

EntryIndex* BuildEntryIndex(const std::uint8_t* bytes, std::int64_t size, std::int64_t bucketIndex) {
    if (bytes == nullptr || size <= 0 || size > 0x7FFFFFFF) return nullptr;
    const std::size_t words = static_cast<std::size_t>((size + 63) / 64);
    void* memory = std::malloc(sizeof(EntryIndex) + words * sizeof(std::uint64_t));
    if (memory == nullptr) return nullptr;
    auto* index = new (memory) EntryIndex;
    index->bytes = bytes;
    index->size = size;
    index->bucketIndex = bucketIndex;
    index->ends = reinterpret_cast<std::uint64_t*>(static_cast<char*>(memory) + sizeof(EntryIndex));
    MarkEnds(*index);
    IndexEntries(*index);
    return index;
}

void FreeEntryIndex(EntryIndex* index) {
    if (index == nullptr) return;
    std::free(index->ranks);
    std::free(index->records);
    std::free(index->slotRecords);
    index->~EntryIndex();
    std::free(index);
}

}  // namespace engine
