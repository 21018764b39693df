#include "common/entry_index.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/data_constants.h"
#include "common/lookup_order.h"

namespace engine {
namespace {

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

// Bit i set where byte i of the 64 at p is 0.
std::uint64_t ZeroBits64(const std::uint8_t* p) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, zero))))
                << (16 * k);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= static_cast<std::uint64_t>(p[i] == 0) << i;
    return bits;
#endif
}

// Calls f(offset) for each terminator of the bytes at `from` or after it, in
// order, while f returns true. 64 bytes are tested at a time: the image's
// 150,000 short texts cost little more than one pass over its bytes.
template <typename F>
void ForEachTerminator(const EntryIndex& index, std::int64_t from, F&& f) {
    for (std::int64_t chunk = from & ~std::int64_t{63}; chunk < index.size; chunk += 64) {
        std::uint64_t bits = 0;
        if (chunk + 64 <= index.size) {
            bits = ZeroBits64(index.bytes + chunk);
        } else {
            for (std::int64_t i = chunk; i < index.size; ++i)
                if (index.bytes[i] == 0) bits |= std::uint64_t{1} << (i - chunk);
        }
        if (chunk < from) bits &= ~std::uint64_t{0} << (from - chunk);
        for (; bits != 0; bits &= bits - 1)
            if (!f(chunk + __builtin_ctzll(bits))) return;
    }
}

// The records of the entries from `first` on, as far as whole entries reach
// and up to a headword or a translation too long for a record (the data after
// the entries, or a damaged entry): the walks read on from there by the bytes.
void AddRecords(EntryIndex& index, std::int64_t first, std::int64_t most) {
    std::int32_t count = 0;
    std::int64_t at = first, ends[2] = {0, 0};
    int field = 0;
    ForEachTerminator(index, first, [&](std::int64_t end) {
        if (field < 2) {
            ends[field++] = end;
            return true;
        }
        field = 0;
        const std::int64_t length = ends[0] - at;
        const std::int64_t translation = ends[1] - ends[0] - 1;
        if (length > kMostHeadLength || translation > kMostTranslationLength) return false;
        const std::int64_t code = ends[1] + 1;
        const std::uint32_t code5 = end - code > 5 ? index.bytes[code + 5] : 0;
        EntryRecord& r = index.records[count++];
        r.headword = static_cast<std::uint32_t>(at);
        r.shape = static_cast<std::uint32_t>(length) | code5 << 8 | static_cast<std::uint32_t>(translation) << 16;
        r.key = HeadKey(reinterpret_cast<const char*>(index.bytes + at), static_cast<std::size_t>(length));
        at = end + 1;
        index.recordsEnd = at;
        return count < most;
    });
    index.recordCount = count;
}

// For each block up to the records' end, the first record at or after its start.
void IndexBlocks(EntryIndex& index) {
    std::int64_t block = 0;
    for (std::int32_t i = 0; i < index.recordCount; ++i)
        for (; block * kRecordBlock <= index.records[i].headword; ++block) index.blockRecords[block] = static_cast<std::uint32_t>(i);
    for (const std::int64_t blocks = (index.recordsEnd + kRecordBlock - 1) / kRecordBlock; block < blocks; ++block)
        index.blockRecords[block] = static_cast<std::uint32_t>(index.recordCount);
}

void IndexEntries(EntryIndex& index) {
    std::int64_t first = -1;
    for (int slot = 0; slot < data::kBucketSlotCount; ++slot) {
        const std::int64_t at = SlotTarget(index, slot);
        if (at >= 0 && (first < 0 || at < first)) first = at;
    }
    if (first < 0) return;
    // Three terminators make an entry.
    std::int64_t terminators = 0;
    ForEachTerminator(index, first, [&](std::int64_t) {
        ++terminators;
        return true;
    });
    const std::int64_t most = terminators / 3;
    if (most <= 0 || most > 0x7FFFFFFF) return;
    const std::size_t blocks = static_cast<std::size_t>((index.size + kRecordBlock - 1) / kRecordBlock);
    index.records = static_cast<EntryRecord*>(std::malloc(static_cast<std::size_t>(most) * sizeof(EntryRecord)));
    index.blockRecords = static_cast<std::uint32_t*>(std::malloc(blocks * sizeof(std::uint32_t)));
    index.slotRecords = static_cast<std::int32_t*>(std::malloc(data::kBucketSlotCount * sizeof(std::int32_t)));
    index.groupKeys = static_cast<std::uint32_t*>(std::malloc(static_cast<std::size_t>(most / kRecordGroup + 1) * sizeof(std::uint32_t)));
    if (index.records != nullptr && index.blockRecords != nullptr && index.slotRecords != nullptr &&
        index.groupKeys != nullptr)
        AddRecords(index, first, most);
    if (index.recordCount == 0) {
        std::free(index.records);
        std::free(index.blockRecords);
        std::free(index.slotRecords);
        std::free(index.groupKeys);
        index.records = nullptr;
        index.blockRecords = nullptr;
        index.slotRecords = nullptr;
        index.groupKeys = nullptr;
        return;
    }
    IndexBlocks(index);
    for (std::int64_t g = 0; g < index.recordCount / kRecordGroup; ++g) {
        std::uint32_t most = 0;
        for (const EntryRecord* r = index.records + g * kRecordGroup; r != index.records + (g + 1) * kRecordGroup; ++r)
            most = (CodeByte5(*r) & 0x02) != 0 ? ~std::uint32_t{0} : std::max(most, r->key);
        index.groupKeys[g] = most;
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
    auto* index = new (std::nothrow) EntryIndex;
    if (index == nullptr) return nullptr;
    index->bytes = bytes;
    index->size = size;
    index->bucketIndex = bucketIndex;
    IndexEntries(*index);
    return index;
}

void FreeEntryIndex(EntryIndex* index) {
    if (index == nullptr) return;
    std::free(index->records);
    std::free(index->blockRecords);
    std::free(index->slotRecords);
    std::free(index->groupKeys);
    delete index;
}

}  // namespace engine
