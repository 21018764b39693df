#include "lexicon/entry_walks.h"

#include <cstdint>
#include <cstring>

#include "common/entry_index.h"
#include "common/lookup_order.h"
#include "instance/engine_context.h"
#include "lexicon/lookup.h"
#include "lexicon/user_dictionaries.h"

namespace engine {
namespace {

// Entries lie in the loaded image: in the entry area or among the headwords
// after the bucket index.
const char* ImageStart(const EngineContext& context) {
    return reinterpret_cast<const char*>(context.image);
}
bool InImage(const EngineContext& context, const char* p) {
    const char* start = ImageStart(context);
    return start != nullptr && p != nullptr && p > start && p < start + context.imageSize;
}

// The start of the NUL-terminated text of the image that ends just before
// `end` (inside the image), not reaching below the image's start; null when
// there is none or it is empty.
const char* StringBefore(const EngineContext& context, const char* end) {
    const char* floor = ImageStart(context);
    if (end == nullptr || end - 1 <= floor || end[-1] != '\0') return nullptr;
    const char* p = end - 2;
    while (p >= floor && *p != '\0') --p;
    return p + 1 < end - 1 ? p + 1 : nullptr;
}

}  // namespace

const char* EntryOfCode(const EngineContext& context, const char* code) {
    if (!InImage(context, code)) return nullptr;
    const char* translation = StringBefore(context, code);
    return translation != nullptr ? StringBefore(context, translation) : nullptr;
}

namespace {

// The record before the entry's when the entry index holds the entry from its
// third record on; `previous` then gets what PreviousEntry answers: the
// record's entry, or null when one of its texts is empty. `hint` may name the
// entry's record, which spares searching for it.
const EntryRecord* RecordBefore(const EngineContext& context, const char* entry, const char** previous,
                                const EntryRecord* hint = nullptr) {
    const EntryIndex* index = EntryIndexFor(context.mainEntryIndex, context.image, context.imageSize);
    // Among the records the entry before is the record before, from the third
    // on (the first record's headword may begin inside a text), and none when
    // one of its texts is empty.
    const std::int64_t at = entry - ImageStart(context);
    const EntryRecord* r = nullptr;
    if (index != nullptr && index->records != nullptr && hint != nullptr &&
        reinterpret_cast<std::uintptr_t>(hint) >= reinterpret_cast<std::uintptr_t>(index->records) &&
        reinterpret_cast<std::uintptr_t>(hint) < reinterpret_cast<std::uintptr_t>(index->records + index->recordCount) &&
        hint->headword == at)
        r = hint;
    else if (index != nullptr)
        r = RecordAt(*index, at);
    if (r == nullptr || r - index->records < 2) return nullptr;
    const EntryRecord& before = r[-1];
    *previous = RecordBeforeIsEntry(before, *r) ? ImageStart(context) + before.headword : nullptr;
    return &before;
}

}  // namespace

const char* PreviousEntry(const EngineContext& context, const char* entry) {
    if (!InImage(context, entry)) return nullptr;
    const char* previous = nullptr;
    if (RecordBefore(context, entry, &previous) != nullptr) return previous;
    const char* code = StringBefore(context, entry);
    return code != nullptr ? EntryOfCode(context, code) : nullptr;
}

const char* ReadPreviousEntry(const EngineContext& context, const char* entry, EntryTexts& texts,
                              const EntryRecord** record) {
    const EntryRecord* hint = record != nullptr ? *record : nullptr;
    if (record != nullptr) *record = nullptr;
    if (!InImage(context, entry)) return nullptr;
    const char* previous = nullptr;
    const EntryRecord* before = RecordBefore(context, entry, &previous, hint);
    if (before == nullptr) {
        previous = PreviousEntry(context, entry);
        return previous != nullptr && ReadEntry(context, previous, texts) ? previous : nullptr;
    }
    if (previous == nullptr) return nullptr;
    // Without loaded data, or for an entry that lies in the user list's or
    // the specialised dictionary's block as well, it is read the way ReadEntry
    // reads it there.
    if (!context.mainLoaded || InUserList(context, previous, nullptr) ||
        (context.profLoaded && context.profImage != nullptr &&
         reinterpret_cast<const std::uint8_t*>(previous) >= context.profImage &&
         reinterpret_cast<const std::uint8_t*>(previous) < context.profImage + context.profImageSize))
        return ReadEntry(context, previous, texts) ? previous : nullptr;
    // What ReadEntry reads from the same record: the entry after it is the one we came from.
    TextsOfRecord(ImageStart(context), *before, entry, texts);
    if (record != nullptr) *record = before;
    return previous;
}

EntryStepsBack::EntryStepsBack(const EngineContext& context) : context_(context) {
    const EntryIndex* index = EntryIndexFor(context.mainEntryIndex, context.image, context.imageSize);
    if (index == nullptr || index->records == nullptr || !context.mainLoaded) return;
    image_ = ImageStart(context);
    records_ = index->records;
    if (context.userLoaded && context.userList != nullptr) {
        userBegin_ = reinterpret_cast<const char*>(context.userList);
        userEnd_ = userBegin_ + context.userListSize;
    }
    if (context.profLoaded && context.profImage != nullptr) {
        profBegin_ = reinterpret_cast<const char*>(context.profImage);
        profEnd_ = profBegin_ + context.profImageSize;
    }
}

const char* EntryStepsBack::PreviousOnItsOwn(const char* entry, EntryTexts& texts) {
    return ReadPreviousEntry(context_, entry, texts, records_ != nullptr ? &record_ : nullptr);
}

const char* EntryStepsBack::ReadOtherSource(const char* entry, EntryTexts& texts) const {
    return ReadEntry(context_, entry, texts) ? entry : nullptr;
}

bool SameHeadword(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return false;
    const std::size_t n = std::strlen(a);
    return std::strlen(b) == n && CompareFolded(a, b, n) == 0;
}

const char* PreviousReading(const EngineContext& context, const char* entry) {
    const char* before = PreviousEntry(context, entry);
    return before != nullptr && SameHeadword(before, entry) ? before : nullptr;
}

const char* LastOwnReading(const EngineContext& context, const char* entry) {
    EntryTexts own, e;
    if (entry == nullptr || !ReadEntry(context, entry, own)) return nullptr;
    const char* last = LastHomographEntry(context, entry);
    while (last != nullptr && last != entry && ReadEntry(context, last, e) && !SameHeadword(e.headword, own.headword))
        last = PreviousEntry(context, last);
    return last != nullptr && ReadEntry(context, last, e) ? last : entry;
}

}  // namespace engine
