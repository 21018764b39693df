// Prints the bucket entries of a descrambled image in the source syntax of
// [entries] (so a dump can be compared with its source), each reading preceded
// by a comment line with its decoded code.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace lexc {

// image: the whole descrambled image; indexOffset: the bucket index's offset in
// it; pool: the text pool (general.tbl from byte 6). Stops at the entry that
// ends the walk, or where the data runs out of the image.
void DumpEntries(const std::vector<std::uint8_t>& image, std::int64_t indexOffset,
                 const std::vector<std::uint8_t>& pool, std::ostream& out);

}  // namespace lexc
