// The dictionary proper inside the image, from the int A at offset 30469 on:
// the entry area with the sense lists, the bucket index, the grammar tables and
// the table base, the fixed tables they name, and the bucket entries.
#pragma once

#include <cstdint>
#include <vector>

#include "compile.h"
#include "entries.h"
#include "pool.h"

namespace lexc {

// `image` holds the image's first 30469 bytes on entry; the dictionary is
// appended. `indexOffset` receives the bucket index's offset in the image.
// Feature strings go into `pool`; table ints are offsets from the index plus poolAdjust.
// `source` gives the sections the dictionary needs besides the entries.
void LayDictionary(const Source& source, const std::vector<EntrySource>& entries, std::int32_t poolAdjust,
                   PoolBuilder& pool, Bytes& image, std::size_t& indexOffset, Diagnostics& diagnostics);

}  // namespace lexc
