/*
 * Puts the readings into image order and then counts, over the sorted list, the homographs and
 * siblings of each. Both counts look only at neighbours, so they need the sort to be finished. The
 * result points into the caller's vector, which must outlive it and must not be resized meanwhile.
 */
#include "entry_order.h"

#include <algorithm>

#include "common/lookup_order.h"

namespace lexc {

int CompareHeadwords(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    // Only the common length is compared, so a prefix ties here and the sizes decide: "keep" comes
    // before "keep up".
    const int c = engine::CompareFolded(a.c_str(), b.c_str(), n);
    if (c != 0) return c;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::vector<OrderedEntry> OrderEntries(const std::vector<EntrySource>& entries) {
    std::vector<OrderedEntry> ordered;
    ordered.reserve(entries.size());
    for (const EntrySource& e : entries) ordered.push_back({&e, 1, 1});
    std::stable_sort(ordered.begin(), ordered.end(), [](const OrderedEntry& x, const OrderedEntry& y) {
        const int c = CompareHeadwords(x.entry->headword, y.entry->headword);
        return c != 0 ? c < 0 : x.entry->headword < y.entry->headword;
    });
    // Each pass takes one run of equal headwords and gives all its members the run's length: three
    // readings of one word each get 3.
    for (std::size_t first = 0; first < ordered.size();) {
        std::size_t end = first + 1;
        while (end < ordered.size() &&
               CompareHeadwords(ordered[first].entry->headword, ordered[end].entry->headword) == 0)
            ++end;
        for (std::size_t i = first; i < end; ++i) ordered[i].readings = static_cast<int>(end - first);
        first = end;
    }
    // The count a lookup walks: the entry's homographs after it and the
    // multi-word, hyphenated and gap entries that begin with its first word.
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // The count stops at the first entry that is no sibling, so a run of three siblings gets
        // 3, 2 and 1.
        const char* head = ordered[i].entry->headword.c_str();
        std::size_t end = i + 1;
        while (end < ordered.size() && engine::IsSibling(head, ordered[end].entry->headword.c_str())) ++end;
        ordered[i].homographsFromHere = static_cast<int>(end - i);
    }
    return ordered;
}

}  // namespace lexc
