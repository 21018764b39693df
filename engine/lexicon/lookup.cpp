#include "lexicon/lookup.h"

#include <cstring>
#include <optional>

#include "common/bucket_key.h"
#include "common/code_layout.h"
#include "common/data_constants.h"
#include "common/entry_index.h"
#include "common/lookup_order.h"
#include "instance/data_files.h"
#include "instance/instance_lock.h"
#include "lexicon/entry_walks.h"
#include "lexicon/user_dictionaries.h"
#include "sornvamber.h"
#include "common/string_helpers.h"

namespace engine {
namespace {

// The part of memory a walk may read: the image, and its bucket index inside
// it; with the image's entry index when it was made from these bytes.
struct DictionaryView {
    const std::uint8_t* image = nullptr;
    std::int64_t size = 0;
    const std::uint8_t* index = nullptr;
    const EntryIndex* entries = nullptr;
};

DictionaryView ViewWithIndex(const std::uint8_t* image, std::int64_t size, const std::uint8_t* index,
                             const EntryIndex* entries) {
    return {image, size, index, EntryIndexFor(entries, image, size)};
}

DictionaryView ViewOf(const EngineContext& c) {
    return ViewWithIndex(c.image, c.mainLoaded ? c.imageSize : 0, c.mainIndex, c.mainEntryIndex);
}

// A byte below 'A': the end of a headword, a blank, a hyphen, an apostrophe, a
// digit; bytes of 0x80 and above count as below 'A' too.
bool BelowA(unsigned char c) { return c < 'A' || c >= 0x80; }

// The text starting at p when it ends inside the view, else null; `next` gets the byte after its terminator.
const char* TextIn(const DictionaryView& v, const void* p, const char** next) {
    const auto* at = static_cast<const std::uint8_t*>(p);
    if (!v.image || at < v.image || at >= v.image + v.size) return nullptr;
    const void* nul = std::memchr(at, 0, static_cast<std::size_t>(v.image + v.size - at));
    if (!nul) return nullptr;
    *next = static_cast<const char*>(nul) + 1;
    return reinterpret_cast<const char*>(at);
}

// ReadEntryIn that may take the entry's record from `hint`, the record of the
// entry before it, instead of searching the records; *used gets the record
// the texts came from (null when they were read by their bytes).
bool ReadEntryAfter(const DictionaryView& v, const char* entry, EntryTexts& e, const EntryRecord* hint,
                    const EntryRecord** used) {
    const EntryRecord* r = nullptr;
    *used = nullptr;
    if (v.entries && entry >= reinterpret_cast<const char*>(v.image)) {
        const std::int64_t at = entry - reinterpret_cast<const char*>(v.image);
        if (hint != nullptr && hint + 1 < v.entries->records + v.entries->recordCount && hint[1].headword == at)
            r = hint + 1;
        else
            r = RecordAt(*v.entries, at);
    }
    if (r != nullptr) {
        *used = r;
        const char* image = reinterpret_cast<const char*>(v.image);
        TextsOfRecord(image, *r, image + NextEntryAt(*v.entries, r), e);
        return true;
    }
    const char* next = nullptr;
    if (!(e.headword = TextIn(v, entry, &next))) return false;
    if (!(e.translation = TextIn(v, next, &next))) return false;
    if (!(e.code = TextIn(v, next, &next))) return false;
    e.next = next;
    return true;
}

bool ReadEntryIn(const DictionaryView& v, const char* entry, EntryTexts& e) {
    const EntryRecord* used = nullptr;
    return ReadEntryAfter(v, entry, e, nullptr, &used);
}

// The first entry of the slot, or null for an empty slot or one that points outside the image.
const char* SlotEntry(const DictionaryView& v, int slot) {
    if (slot < 0 || !v.index || !v.image) return nullptr;
    const std::int64_t indexAt = v.index - v.image;
    const std::int64_t slotAt = indexAt + 4 * static_cast<std::int64_t>(slot);
    if (indexAt < 0 || slotAt + 4 > v.size) return nullptr;
    const std::int32_t value = ReadInt32(v.index + 4 * slot);
    if (value < 0) return nullptr;
    const std::int64_t entryAt = indexAt + value;
    if (entryAt >= v.size) return nullptr;
    return reinterpret_cast<const char*>(v.image + entryAt);
}

// The entry record the slot's walk starts from, or -1 when the walk is to
// read its entries (no index, a bucket index of other data, a slot whose
// entry is not among the records).
std::int32_t SlotRecord(const DictionaryView& v, int slot) {
    const EntryIndex* x = v.entries;
    if (slot < 0 || slot >= data::kBucketSlotCount || !x || !x->records || !v.index || v.index - v.image != x->bucketIndex)
        return -1;
    return x->slotRecords[slot];
}

// CompareFolded(a, b, n) for a text a of HeadKey aKey and a headword b of
// HeadKey bKey: the keys decide within the first four bytes, the texts after.
int CompareKeyed(const char* a, std::uint32_t aKey, const char* b, std::uint32_t bKey, std::size_t n) {
    if (n == 0) return 0;
    const std::uint32_t mask = n >= 4 ? ~std::uint32_t{0} : ~(~std::uint32_t{0} >> (8 * n));
    const std::uint32_t x = aKey & mask, y = bKey & mask;
    if (x != y) return x < y ? -1 : 1;
    // Equal so far: a terminator among the four bytes ends the comparison.
    const bool ended = (x & 0xFF000000u) == 0 || (x & 0x00FF0000u) == 0 || (x & 0x0000FF00u) == 0 || (x & 0xFFu) == 0;
    if (n <= 4 || ended) return 0;
    return CompareFolded(a + 4, b + 4, n - 4);
}

// Whether the entry with headword h of n bytes ends the walk for the token
// of L bytes: Found when it is the token's entry, Stop when it sorts after
// the token, else Pass. compare(k) is CompareFolded(token, h, k).
enum class Step { Pass, Found, Stop };
template <typename Compare>
Step TryHeadword(const char* token, std::size_t L, const char* h, std::size_t n, bool hyphenOptional,
                 const Compare& compare) {
    const unsigned char first = static_cast<unsigned char>(token[0]);
    const char* hyphen = hyphenOptional ? std::strchr(h, '-') : nullptr;
    if (hyphen) {
        const std::size_t P = static_cast<std::size_t>(hyphen - h);
        if (P > L) return compare(L) == 0 && h[L] == ' ' ? Step::Found : Step::Pass;
        if (token[P] != '-') {
            const int c = compare(P);
            if (c < 0) return Step::Stop;
            if (c == 0 && CompareFolded(token + P, h + P + 1, L - P) == 0 && L + 1 <= n &&
                BelowA(static_cast<unsigned char>(h[L + 1])) && CaseRuleAccepts(first, static_cast<unsigned char>(h[0])))
                return Step::Found;
        }
    }
    if (L <= n) {
        const int c = compare(L);
        if (c < 0) return Step::Stop;
        if (c == 0 && BelowA(static_cast<unsigned char>(h[L])) && CaseRuleAccepts(first, static_cast<unsigned char>(h[0])))
            return Step::Found;
    } else if (compare(n) < 0) {
        return Step::Stop;
    }
    return Step::Pass;
}

// Walks the entries from the slot's first one, in headword order, to the one
// the token names. The walk stops with no entry at `done`, from where a walk
// found none before: what follows is read the same way whatever the start.
// The entry records give each entry's headword and its code's flags without
// reading the entry; without them the entries are read one by one, in the
// same order and with the same stops.
const char* ScanFrom(const DictionaryView& v, int slot, const char* token, int length, const char* done) {
    if (!token || length <= 0) return nullptr;
    const std::size_t L = static_cast<std::size_t>(length);
    const char* start = SlotEntry(v, slot);
    if (const std::int32_t first = SlotRecord(v, slot); first >= 0) {
        const std::uint32_t key = HeadKey(token, L);
        const EntryRecord* r = v.entries->records + first;
        const EntryRecord* const end = v.entries->records + v.entries->recordCount;
        const std::int64_t doneAt = done ? done - reinterpret_cast<const char*>(v.image) : -1;
        for (; r != end; ++r) {
            if ((r = PassGroups(*v.entries, r, key, doneAt)) == end) break;
            if (r->headword == doneAt) return nullptr;
            const std::uint32_t hKey = r->key;
            // A headword whose first four folded bytes sort before the token's
            // is neither the token's entry nor after it, unless its hyphen may
            // be left out: most entries a walk passes end here.
            if (hKey < key && (CodeByte5(*r) & 0x02) == 0) continue;
            const char* h = reinterpret_cast<const char*>(v.image) + r->headword;
            const auto compare = [&](std::size_t k) { return CompareKeyed(token, key, h, hKey, k); };
            const Step step = TryHeadword(token, L, h, HeadLength(*r), (CodeByte5(*r) & 0x02) != 0, compare);
            if (step == Step::Found) return h;
            if (step == Step::Stop) return nullptr;
        }
        // What follows the records is read by its bytes.
        start = reinterpret_cast<const char*>(v.image) + v.entries->recordsEnd;
    }
    EntryTexts e;
    for (const char* p = start; p && p != done && ReadEntryIn(v, p, e); p = e.next) {
        // The terminators are where ReadEntryIn found them: the headword ends
        // before the translation, the code before the next entry.
        const std::size_t n = static_cast<std::size_t>(e.translation - e.headword - 1);
        const bool hyphenOptional = e.next - e.code - 1 > 5 && (e.code[5] & 0x02);
        const char* h = e.headword;
        const auto compare = [&](std::size_t k) { return CompareFolded(token, h, k); };
        const Step step = TryHeadword(token, L, h, n, hyphenOptional, compare);
        if (step == Step::Found) return p;
        if (step == Step::Stop) return nullptr;
    }
    return nullptr;
}

const char* ScanBucket(const DictionaryView& v, const char* token, int length, bool twoLettersOnly) {
    return ScanFrom(v, BucketKey(token, twoLettersOnly), token, length, nullptr);
}

}  // namespace

bool ReadEntry(const EngineContext& context, const char* entry, EntryTexts& texts) {
    // A word of the user list or of the specialised dictionary (while the
    // main one is in place) reads its entry inside that source's block.
    if (InUserList(context, entry, nullptr))
        return ReadEntryIn({context.userList, context.userListSize, nullptr}, entry, texts);
    const auto* at = reinterpret_cast<const std::uint8_t*>(entry);
    if (context.profLoaded && context.profImage != nullptr && at >= context.profImage &&
        at < context.profImage + context.profImageSize)
        return ReadEntryIn(ViewWithIndex(context.profImage, context.profImageSize, nullptr, context.profEntryIndex),
                           entry, texts);
    return ReadEntryIn(ViewOf(context), entry, texts);
}

namespace {

// The bytes that end a token, looked up in a table rather than searched in
// both sets at each of its bytes; the table is made once while the sets stay
// as they are.
const bool* TokenEnds(const EngineContext& context) {
    EngineContext::TokenEndTable& t = context.tokenEnds;
    if (t.built && std::memcmp(t.sentenceEnds, context.sentenceEnds, sizeof t.sentenceEnds) == 0 &&
        std::memcmp(t.delimiterSet, context.delimiterSet, sizeof t.delimiterSet) == 0)
        return t.ends;
    std::memcpy(t.sentenceEnds, context.sentenceEnds, sizeof t.sentenceEnds);
    std::memcpy(t.delimiterSet, context.delimiterSet, sizeof t.delimiterSet);
    std::memset(t.ends, 0, sizeof t.ends);
    for (const char* set : {context.sentenceEnds, context.delimiterSet})
        for (const char* s = set; *s != '\0'; ++s) t.ends[static_cast<unsigned char>(*s)] = true;
    t.ends[static_cast<unsigned char>(' ')] = true;
    t.built = true;
    return t.ends;
}

}  // namespace

int CutWordToken(const EngineContext& context, const char* text, char* buffer) {
    buffer[0] = '\0';
    if (!text) return 0;
    const char* search = text[0] == '-' ? text + 1 : text;
    int length = 0;
    if (*search == '\'') {
        while (search[length] == '\'' && length < kWordTokenBuffer - 1) ++length;
        std::memcpy(buffer, text, static_cast<std::size_t>(length));
        buffer[length] = '\0';
        return length;
    }
    if (*text == '\0') return 0;
    const bool* ends = TokenEnds(context);
    // The cap ends the search too: a long chain of joined words costs only its token.
    const char* end = search;
    while (*end && end - text < kWordTokenMax && !ends[static_cast<unsigned char>(*end)]) ++end;
    length = static_cast<int>(end - text);
    std::memcpy(buffer, text, static_cast<std::size_t>(length));
    buffer[length] = '\0';
    if (length > 0 && buffer[length - 1] == '\'') {
        if (length == 3) {
            --length;
        } else if (length >= 4 && buffer[length - 2] != 's') {
            while (length > 0 && buffer[length - 1] == '\'') --length;
        }
        buffer[length] = '\0';
    }
    return length;
}

const char* ScanBucketForWord(const EngineContext& context, const char* token, int length, bool twoLettersOnly) {
    return ScanBucket(ViewOf(context), token, length, twoLettersOnly);
}

namespace {

// The FNV-1a hash of the word's n bytes, folded to its high half too.
std::uint32_t WordHash(const char* word, std::size_t n) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < n; ++i) hash = (hash ^ static_cast<unsigned char>(word[i])) * 16777619u;
    return hash ^ hash >> 16;
}

// The memo slot of the word when its walk's answer may be kept: a walk over
// the index of the view (the view's bucket index its own), of a word that ends
// in its terminator; else null.
WordEntryMemo::Slot* MemoSlotOf(const EngineContext& context, const DictionaryView& v, const char* token, int length) {
    if (v.entries == nullptr || v.index - v.image != v.entries->bucketIndex || token == nullptr || length <= 0 ||
        static_cast<std::size_t>(length) > WordEntryMemo::kLongestWord || token[length] != '\0')
        return nullptr;
    return &context.wordEntries.slots[WordHash(token, static_cast<std::size_t>(length)) % WordEntryMemo::kSlots];
}

const char* WalkForWord(const DictionaryView& v, const char* token, int length) {
    // The two-letter walk passes through the three-letter slot's entries, where
    // the first walk found nothing: it ends there instead of reading them again.
    const int threeLetters = token ? BucketKey(token, false) : -1;
    const int twoLetters = token ? BucketKey(token, true) : -1;
    const char* entry = ScanFrom(v, threeLetters, token, length, nullptr);
    if (entry || twoLetters == threeLetters) return entry;
    return ScanFrom(v, twoLetters, token, length, SlotEntry(v, threeLetters));
}

}  // namespace

const char* FindEntryForWord(const EngineContext& context, const char* token, int length) {
    const DictionaryView v = ViewOf(context);
    WordEntryMemo::Slot* kept = MemoSlotOf(context, v, token, length);
    const auto n = static_cast<std::size_t>(length);
    if (kept != nullptr && kept->generation == v.entries->generation && kept->length == n &&
        std::memcmp(kept->word, token, n) == 0)
        return kept->entry;
    const char* entry = WalkForWord(v, token, length);
    if (kept != nullptr) {
        kept->generation = v.entries->generation;
        kept->entry = entry;
        kept->length = static_cast<std::uint8_t>(n);
        std::memcpy(kept->word, token, n);
    }
    return entry;
}

namespace {

// Walks the homographs after the entry; `walked` gets how many, the entry included.
const char* WalkHomographs(const DictionaryView& v, const char* entry, int* walked) {
    *walked = 1;
    EntryTexts e;
    const EntryRecord* record = nullptr;  // of the entry in e, which finds the next one's
    if (!ReadEntryAfter(v, entry, e, nullptr, &record) || !CodeReaches(e.code, 4)) return entry;
    const int count = HomographCount(e.code + 2);
    const char* first = e.headword;
    const std::size_t firstWord = FirstWordLength(first);
    const char* last = entry;
    int n = 1;
    for (; n < count; ++n) {
        EntryTexts next;
        if (!ReadEntryAfter(v, e.next, next, record, &record) || !IsSiblingOfWord(first, firstWord, next.headword))
            break;
        last = e.next;
        e = next;
    }
    *walked = n;
    return last;
}

}  // namespace

const char* LastHomographEntry(const EngineContext& context, const char* entry, int* walked) {
    const DictionaryView v = ViewOf(context);
    // The walk reads only the index's image: its answer for an entry there is
    // kept with the index's generation.
    HomographMemo::Slot* kept = nullptr;
    if (v.entries != nullptr && entry >= reinterpret_cast<const char*>(v.image) &&
        entry < reinterpret_cast<const char*>(v.image) + v.size) {
        const auto at = static_cast<std::uint32_t>(entry - reinterpret_cast<const char*>(v.image));
        kept = &context.homographs.slots[((at * 2654435761u) >> 16) % HomographMemo::kSlots];
        if (kept->generation == v.entries->generation && kept->entry == entry) {
            if (walked) *walked = kept->walked;
            return kept->last;
        }
    }
    int n = 1;
    const char* last = WalkHomographs(v, entry, &n);
    if (kept != nullptr) *kept = {v.entries->generation, entry, last, n};
    if (walked) *walked = n;
    return last;
}

const char* ImageStringItem(const EngineContext& context, int n) {
    if (!context.mainLoaded || !context.image || context.imageSize < data::kEntryAreaAOffset) return "";
    const char* p = reinterpret_cast<const char*>(context.image) + data::kStringTableOffset;
    const char* end = reinterpret_cast<const char*>(context.image) + data::kEntryAreaAOffset;
    for (int i = 1; i < n; ++i) {
        const void* nul = std::memchr(p, 0, static_cast<std::size_t>(end - p));
        if (!nul) return "";
        p = static_cast<const char*>(nul) + 1;
        if (p >= end) return "";
    }
    return std::memchr(p, 0, static_cast<std::size_t>(end - p)) ? p : "";
}

const char* GeneralDatLookup(const EngineContext& context, const char* key) {
    if (!context.generalDatIndex || !context.generalDatPairs || !key) return nullptr;
    const int slot = BucketKey(key, false);
    if (slot < 0 || 4 * (slot + 1) > context.generalDatIndexSize) return nullptr;
    const std::int32_t value = ReadInt32(context.generalDatIndex + 4 * slot);
    if (value < 0 || value >= context.generalDatPairsSize) return nullptr;
    const DictionaryView pairs{reinterpret_cast<const std::uint8_t*>(context.generalDatPairs), context.generalDatPairsSize, nullptr};
    const std::size_t n = std::strlen(key);
    const char* next = nullptr;
    for (const char* p = context.generalDatPairs + value; (p = TextIn(pairs, p, &next)) != nullptr;) {
        if (*p == '\0') return nullptr;
        const int c = std::strncmp(p, key, n);
        if (c > 0) return nullptr;
        const char* valueText = TextIn(pairs, next, &next);
        if (!valueText) return nullptr;
        if (c == 0 && p[n] == '\0') return valueText;
        p = next;
    }
    return nullptr;
}

namespace {

// TD_One's answer for the word from what its walk found.
int OneWordAnswer(const DictionaryView& v, const char* word, const char* match, bool slotNamesEntry, char* result,
                  std::size_t capacity, int32_t wantHeadword) {
    EntryTexts e;
    if (match && ReadEntryIn(v, match, e)) {
        CopyText(result, capacity, e.headword);
        if (std::strlen(e.translation) + std::strlen(e.code) + 2 > capacity) return TD_ERR_BUFFER;
        if (!wantHeadword) CopyText(result, capacity, e.translation);
        return TD_OK;
    }
    if (slotNamesEntry) CopyText(result, capacity, word);
    return TD_NOT_FOUND;
}

}  // namespace

}  // namespace engine

using namespace engine;

int engine::LookUpOneWord(TD_HANDLE handle, const char* word, char* result, int32_t resultSize, int32_t wantHeadword,
                          const char** entryOut, void* openInstance) {
    std::optional<InstanceLock> lock;
    auto* c = static_cast<EngineContext*>(openInstance);
    if (!c) {
        lock.emplace(handle);
        if (!*lock) return TD_ERR_HANDLE;
        c = lock->get();
    }
    if (!c->mainLoaded) return TD_ERR_NO_DICTIONARY;
    // Always the main image, even while another dictionary stands in the main fields.
    plat::BlockLockGuard imageLock(c->mainImageBlock);
    if (!imageLock) {
        c->mainLoaded = 0;
        return TD_ERR_NO_DICTIONARY;
    }
    DictionaryView v;
    v.image = static_cast<const std::uint8_t*>(imageLock.get());
    v.size = v.image == c->image ? c->imageSize
                                 : static_cast<std::int64_t>(plat::BlockSize(c->mainImageBlock)) - data::kImageBlockSpare;
    if (v.size < data::kEntryAreaAOffset + 4) return TD_ERR_NO_DICTIONARY;
    const std::int64_t indexAt = data::kBucketIndexBase + static_cast<std::int64_t>(ReadInt32(v.image + data::kEntryAreaAOffset));
    if (indexAt < data::kEntryAreaOffset || indexAt + data::kIndexFixedEnd > v.size) return TD_ERR_NO_DICTIONARY;
    v.index = v.image + indexAt;
    v.entries = EntryIndexFor(v.image == c->image ? c->mainEntryIndex : c->profEntryIndex, v.image, v.size);

    const std::size_t capacity = resultSize > 0 ? static_cast<std::size_t>(resultSize) : 0;
    if (!word) return TD_NOT_FOUND;
    const std::size_t b = std::strlen(word);
    WordEntryMemo::LookUpSlot* kept = nullptr;
    if (v.entries != nullptr && b <= WordEntryMemo::kLongestWord) {
        kept = &c->wordEntries.lookUps[WordHash(word, b) % WordEntryMemo::kLookUpSlots];
        if (kept->generation == v.entries->generation && kept->length == b &&
            std::memcmp(kept->word, word, b) == 0) {
            if (entryOut && kept->passed) *entryOut = kept->passed;
            return OneWordAnswer(v, word, kept->match, kept->slotNamesEntry, result, capacity, wantHeadword);
        }
    }
    const int slot = BucketKey(word, false);
    // The walk passes the entries of the word's slot up to the first whose
    // headword is the word (and accepts it by the case rule), or to the first
    // that sorts after it; entryOut gets the last entry it passes.
    const char* passed = nullptr;
    const auto consider = [&](const char* h, std::size_t n, int cmp) {
        passed = h;
        if (cmp < 0 || (cmp == 0 && b < n)) return Step::Stop;
        if (cmp != 0 || b != n) return Step::Pass;
        return CaseRuleAccepts(static_cast<unsigned char>(word[0]), static_cast<unsigned char>(h[0])) ? Step::Found
                                                                                                      : Step::Pass;
    };
    const char* match = nullptr;
    EntryTexts e;
    const char* start = SlotEntry(v, slot);
    bool ended = false;
    if (const std::int32_t first = SlotRecord(v, slot); first >= 0) {
        const std::uint32_t key = HeadKey(word, b);
        const EntryRecord* const end = v.entries->records + v.entries->recordCount;
        for (const EntryRecord* r = v.entries->records + first; r != end && !ended; ++r) {
            if (const EntryRecord* after = PassGroups(*v.entries, r, key, -1); after != r) {
                passed = reinterpret_cast<const char*>(v.image) + after[-1].headword;
                if ((r = after) == end) break;
            }
            const char* h = reinterpret_cast<const char*>(v.image) + r->headword;
            // A headword whose first four folded bytes sort before the word's is passed.
            if (r->key < key) {
                passed = h;
                continue;
            }
            const std::size_t n = HeadLength(*r);
            const Step step = consider(h, n, CompareKeyed(word, key, h, r->key, b < n ? b : n));
            if (step == Step::Found) match = h;
            ended = step != Step::Pass;
        }
        // What follows the records is read by its bytes.
        start = reinterpret_cast<const char*>(v.image) + v.entries->recordsEnd;
    }
    for (const char* p = start; !ended && p && ReadEntryIn(v, p, e); p = e.next) {
        const std::size_t n = static_cast<std::size_t>(e.translation - e.headword - 1);
        const Step step = consider(p, n, CompareFolded(word, e.headword, b < n ? b : n));
        if (step == Step::Found) match = p;
        ended = step != Step::Pass;
    }
    if (entryOut && passed) *entryOut = passed;
    const bool slotNamesEntry = slot >= 0 && SlotEntry(v, slot) != nullptr;
    if (kept != nullptr) {
        kept->generation = v.entries->generation;
        kept->match = match;
        kept->passed = passed;
        kept->slotNamesEntry = slotNamesEntry;
        kept->length = static_cast<std::uint8_t>(b);
        std::memcpy(kept->word, word, b);
    }
    return OneWordAnswer(v, word, match, slotNamesEntry, result, capacity, wantHeadword);
}
