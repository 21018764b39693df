// The dictionary proper inside the image, from the int A at offset 30469 on:
// the entry area with the sense lists, the bucket index, the grammar tables and
// the table base, the fixed tables they name, and the bucket entries.
#pragma once

#include <cstdint>
#include <vector>

#include "common/data_constants.h"
#include "compile.h"
#include "entries.h"
#include "pool.h"

namespace lexc {

// The four image bytes after the int A, which the engine does not read, hold the
// offset of the first bucket entry from the index, so that the dumper can walk
// every entry (headwords that begin with a non-letter have no slot).
inline constexpr std::size_t kFirstEntryAt = engine::data::kEntryAreaAOffset + 4;

// `image` holds the image's first 30469 bytes on entry; the dictionary is
// appended. `indexOffset` receives the bucket index's offset in the image.
// Feature strings go into `pool`; table ints are offsets from the index plus poolAdjust.
// `source` gives the sections the dictionary needs besides the entries.
void LayDictionary(const Source& source, const std::vector<EntrySource>& entries, std::int32_t poolAdjust,
                   PoolBuilder& pool, Bytes& image, std::size_t& indexOffset, Diagnostics& diagnostics);

}  // namespace lexc
