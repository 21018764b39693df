// The index of a loaded dictionary image's entries, made once from its bytes
// when it is loaded (the image is not written afterwards), so that a walk over
// entries need not read every byte of each entry again to find where its
// headword, translation and code end:
// - the entry records, in image order, of the entries that follow each other
//   from the first entry a bucket slot names (an entry is three texts:
//   headword, translation, code), each with the lengths and the first bytes
//   a headword walk compares; and for each bucket slot the record of its entry,
//   when its entry is one of them;
// - for each block of kRecordBlock bytes of the image, the first record whose
//   headword starts in it or after it, which finds the record of an entry.
// Every offset is checked against the image when the index is made; an entry
// that is not among the records is walked by its bytes. The index is small
// beside the image, since every page of it is new memory at each open.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

struct EntryRecord {
    std::uint32_t headword;  // offset of the headword in the image
    std::uint32_t shape;     // headword length (8 bits), the code's byte 5 (8 bits, 0 for a shorter code), translation length (16 bits)
    std::uint32_t key;       // HeadKey of the headword
};
inline constexpr unsigned kMostHeadLength = 0xFF;
inline constexpr unsigned kMostTranslationLength = 0xFFFF;
inline unsigned HeadLength(const EntryRecord& r) { return r.shape & 0xFF; }
inline unsigned char CodeByte5(const EntryRecord& r) { return static_cast<unsigned char>(r.shape >> 8); }
inline unsigned TranslationLength(const EntryRecord& r) { return r.shape >> 16; }
// The offset of the record's code: after the headword and the translation and their terminators.
inline std::int64_t CodeAt(const EntryRecord& r) {
    return std::int64_t{r.headword} + HeadLength(r) + TranslationLength(r) + 2;
}

// A block holds an entry or two, so that finding a record from its block's
// first one passes few others.
inline constexpr std::int64_t kRecordBlock = 32;
inline constexpr std::int64_t kRecordGroup = 16;

struct EntryIndex {
    // Given to no other index of the process: what was found with this index
    // is known by it, whatever address data loaded later has.
    std::uint64_t generation = 0;
    const std::uint8_t* bytes = nullptr;  // the data it was made from
    std::int64_t size = 0;                // its bytes
    std::int64_t bucketIndex = -1;        // offset of the bucket index the slots were read from
    EntryRecord* records = nullptr;       // null when the image has none to index
    std::int32_t recordCount = 0;
    std::int64_t recordsEnd = 0;          // offset after the last record's code
    std::uint32_t* blockRecords = nullptr;  // for each kRecordBlock bytes up to recordsEnd: the first record at or after the block's start
    std::int32_t* slotRecords = nullptr;  // kBucketSlotCount: the record of the slot's entry, or -1
    // For each whole group of kRecordGroup records from the first: the largest
    // key among them, or the largest key there is when the hyphen of one of
    // them may be left out.
    std::uint32_t* groupKeys = nullptr;
};

// The entries the word walk found for the words an instance looked up last,
// each with the generation of the index the walk read: a text asks for the
// same few hundred words again and again, and each walk costs the cache
// misses of its slot, its records and its headwords. Only a word of at most
// kLongestWord bytes that ends in its terminator is kept (the walk reads no
// byte of it past that).
struct WordEntryMemo {
    static constexpr int kSlots = 4096;
    static constexpr std::size_t kLongestWord = 23;
    struct Slot {
        std::uint64_t generation;  // 0 for a slot that holds no word
        const char* entry;         // what the walk found, null for no entry
        std::uint8_t length;
        char word[kLongestWord];
    };
    Slot slots[kSlots];
    // And TD_One's walks (the transfer's lookups of verbs and particles ask
    // the same few words again and again): the entry the walk matched, the
    // last entry it passed, and whether the word's slot names an entry, which
    // with the image give its whole answer.
    static constexpr int kLookUpSlots = 1024;
    struct LookUpSlot {
        std::uint64_t generation;  // 0 for a slot that holds no word
        const char* match;         // null when the walk matched none
        const char* passed;        // null when it passed none
        bool slotNamesEntry;
        std::uint8_t length;
        char word[kLongestWord];
    };
    LookUpSlot lookUps[kLookUpSlots];
};

// The last homograph the walk from an entry reached and the entries it
// walked (LastHomographEntry), for the entries an instance walked from last,
// each with the generation of the index the walk read.
struct HomographMemo {
    static constexpr int kSlots = 2048;
    struct Slot {
        std::uint64_t generation;  // 0 for a slot that holds no entry
        const char* entry;
        const char* last;
        int walked;
    };
    Slot slots[kSlots];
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

// The record of the entry whose headword starts at byte `at`, or null.
inline const EntryRecord* RecordAt(const EntryIndex& index, std::int64_t at) {
    if (index.records == nullptr || at < index.records[0].headword || at >= index.recordsEnd) return nullptr;
    const EntryRecord* r = index.records + index.blockRecords[at / kRecordBlock];
    const EntryRecord* const end = index.records + index.recordCount;
    while (r != end && r->headword < at) ++r;
    return r != end && r->headword == at ? r : nullptr;
}

// Where a walk at record r goes on after passing the whole groups from r on
// whose keys all sort before `key` (when r begins a group): every entry in them
// sorts before the word of that key and none of them may leave out a hyphen,
// so the walk would pass each. The group that holds the entry at `stopAt`,
// where the walk is to end, is not passed.
inline const EntryRecord* PassGroups(const EntryIndex& index, const EntryRecord* r, std::uint32_t key,
                                     std::int64_t stopAt) {
    std::int64_t i = r - index.records;
    // Without a stop the records themselves are not read: the walk touches
    // only the group keys until it reaches its group.
    while (i % kRecordGroup == 0 && i + kRecordGroup <= index.recordCount && index.groupKeys[i / kRecordGroup] < key &&
           (stopAt < 0 ||
            !(stopAt >= index.records[i].headword && stopAt <= index.records[i + kRecordGroup - 1].headword)))
        i += kRecordGroup;
    return index.records + i;
}

// The offset of the entry after the record's.
inline std::int64_t NextEntryAt(const EntryIndex& index, const EntryRecord* r) {
    return r + 1 < index.records + index.recordCount ? r[1].headword : index.recordsEnd;
}

}  // namespace engine
