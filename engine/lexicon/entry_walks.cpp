#include "lexicon/entry_walks.h"

#include <cstring>

#include "common/lookup_order.h"
#include "instance/engine_context.h"
#include "lexicon/lookup.h"

namespace engine {
namespace {

// The start of the NUL-terminated string that ends just before `end`, not
// reaching below `floor`; null when there is none.
const char* StringBefore(const char* end, const char* floor) {
    if (end == nullptr || end - 1 <= floor || end[-1] != '\0') return nullptr;
    const char* p = end - 2;
    while (p >= floor && *p != '\0') --p;
    return p + 1 < end - 1 ? p + 1 : nullptr;
}

// Entries lie in the loaded image: in the entry area or among the headwords
// after the bucket index.
const char* ImageStart(const EngineContext& context) {
    return reinterpret_cast<const char*>(context.image);
}
bool InImage(const EngineContext& context, const char* p) {
    const char* start = ImageStart(context);
    return start != nullptr && p != nullptr && p > start && p < start + context.imageSize;
}

}  // namespace

const char* EntryOfCode(const EngineContext& context, const char* code) {
    if (!InImage(context, code)) return nullptr;
    const char* translation = StringBefore(code, ImageStart(context));
    return translation != nullptr ? StringBefore(translation, ImageStart(context)) : nullptr;
}

const char* PreviousEntry(const EngineContext& context, const char* entry) {
    if (!InImage(context, entry)) return nullptr;
    const char* code = StringBefore(entry, ImageStart(context));
    return code != nullptr ? EntryOfCode(context, code) : nullptr;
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
