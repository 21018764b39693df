// The order of the dictionary's entries: the lookup order of their headwords
// (ASCII letters folded, unsigned bytes, a prefix first), with the readings of
// one headword in that comparison (homographs) adjacent and counted, and the
// siblings a lookup of an entry's first word walks counted from each entry.
#pragma once

#include <string>
#include <vector>

#include "entries.h"

namespace lexc {

// <0, 0 or >0 by the lookup comparison over the whole headwords.
int CompareHeadwords(const std::string& a, const std::string& b);

struct OrderedEntry {
    const EntrySource* entry = nullptr;
    int homographsFromHere = 1;  // this entry and the siblings after it (engine::IsSibling)
    int readings = 1;            // all readings of its headword
};

// Entries in image order. Headwords equal in the lookup comparison keep byte
// order among themselves (so an upper-case variant comes before its lower-case
// twin, and lookups of either find their own), and one headword's readings keep
// their source order.
std::vector<OrderedEntry> OrderEntries(const std::vector<EntrySource>& entries);

}  // namespace lexc
