#include "common/entry_index.h"

#include <algorithm>
#include <atomic>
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

// The terminators of the bytes from a start on, one at a time, in order: each
// 64 bytes are tested at once and their terminators taken from the bits, so
// the image's 160,000 short texts cost little more than one pass over its bytes.
class Terminators {
public:
    Terminators(const EntryIndex& index, std::int64_t from) : index_(index), chunk_(from & ~std::int64_t{63}) {
        bits_ = Load(chunk_);
        if (chunk_ < from) bits_ &= ~std::uint64_t{0} << (from - chunk_);
    }
    // The offset of the next one, or -1 when the bytes end first.
    std::int64_t Next() {
        while (bits_ == 0) {
            chunk_ += 64;
            if (chunk_ >= index_.size) return -1;
            bits_ = Load(chunk_);
        }
        const std::int64_t at = chunk_ + __builtin_ctzll(bits_);
        bits_ &= bits_ - 1;
        return at;
    }

private:
    std::uint64_t Load(std::int64_t chunk) const {
        if (chunk + 64 <= index_.size) return ZeroBits64(index_.bytes + chunk);
        std::uint64_t bits = 0;
        for (std::int64_t i = chunk; i < index_.size; ++i)
            if (index_.bytes[i] == 0) bits |= std::uint64_t{1} << (i - chunk);
        return bits;
    }

    const EntryIndex& index_;
    std::int64_t chunk_;
    std::uint64_t bits_ = 0;
};

// HeadKey of the `length` bytes at `at`, when four bytes can be read there:
// the four are folded at once (a byte of 'A' to 'Z' gets 0x20), and those from
// `length` on are cleared.
std::uint32_t HeadKeyAt(const EntryIndex& index, std::int64_t at, std::size_t length) {
    if (at + 4 > index.size) return HeadKey(reinterpret_cast<const char*>(index.bytes + at), length);
    const std::uint8_t* p = index.bytes + at;
    std::uint32_t x = static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                      static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
    if (length < 4) x &= ~(~std::uint32_t{0} >> (8 * length));
    // Each byte's low seven bits plus 0x3F reach 0x80 from 'A' on, plus 0x25
    // from '[' on; no sum carries into the next byte.
    const std::uint32_t low = x & 0x7F7F7F7Fu;
    const std::uint32_t capital = (low + 0x3F3F3F3Fu) & ~(low + 0x25252525u) & ~x & 0x80808080u;
    return x | capital >> 2;
}

// The records of the entries from `first` on, as far as whole entries reach
// and up to a headword or a translation too long for a record (the data after
// the entries, or a damaged entry): the walks read on from there by the bytes.
// The records' room grows as they need it, up to `most`; without memory for
// more they end where they are.
void AddRecords(EntryIndex& index, std::int64_t first, std::int64_t most, std::int64_t room) {
    std::int32_t count = 0;
    Terminators terminators(index, first);
    for (std::int64_t at = first; count < most;) {
        const std::int64_t headEnd = terminators.Next();
        const std::int64_t translationEnd = headEnd < 0 ? -1 : terminators.Next();
        const std::int64_t end = translationEnd < 0 ? -1 : terminators.Next();
        if (end < 0) break;
        const std::int64_t length = headEnd - at;
        const std::int64_t translation = translationEnd - headEnd - 1;
        if (length > kMostHeadLength || translation > kMostTranslationLength) break;
        const std::int64_t code = translationEnd + 1;
        const std::uint32_t code5 = end - code > 5 ? index.bytes[code + 5] : 0;
        if (count == room) {
            const std::int64_t more = std::min(most, 2 * room);
            auto* grown = static_cast<EntryRecord*>(std::realloc(index.records, static_cast<std::size_t>(more) * sizeof(EntryRecord)));
            if (grown == nullptr) break;
            index.records = grown;
            room = more;
        }
        EntryRecord& r = index.records[count++];
        r.headword = static_cast<std::uint32_t>(at);
        r.shape = static_cast<std::uint32_t>(length) | code5 << 8 | static_cast<std::uint32_t>(translation) << 16;
        r.key = HeadKeyAt(index, at, static_cast<std::size_t>(length));
        at = end + 1;
        index.recordsEnd = at;
    }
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
    // Three terminators make an entry; the bundled image's entries are about 30 bytes long on average.
    // The room is for more, so that it seldom grows (a copy of all the records
    // made so far); the pages of room left unused are never touched.
    const std::int64_t most = (index.size - first) / 3;
    if (most <= 0) return;
    const std::int64_t room = std::min(most, (index.size - first) / 20 + 64);
    const std::size_t blocks = static_cast<std::size_t>((index.size + kRecordBlock - 1) / kRecordBlock);
    index.records = static_cast<EntryRecord*>(std::malloc(static_cast<std::size_t>(room) * sizeof(EntryRecord)));
    index.blockRecords = static_cast<std::uint32_t*>(std::malloc(blocks * sizeof(std::uint32_t)));
    index.slotRecords = static_cast<std::int32_t*>(std::malloc(data::kBucketSlotCount * sizeof(std::int32_t)));
    if (index.records != nullptr && index.blockRecords != nullptr && index.slotRecords != nullptr)
        AddRecords(index, first, most, room);
    if (index.recordCount > 0)
        index.groupKeys = static_cast<std::uint32_t*>(
            std::malloc(static_cast<std::size_t>(index.recordCount / kRecordGroup + 1) * sizeof(std::uint32_t)));
    if (index.recordCount == 0 || index.groupKeys == nullptr) {
        index.recordCount = 0;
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
    static std::atomic<std::uint64_t> generations{0};
    index->generation = ++generations;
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
