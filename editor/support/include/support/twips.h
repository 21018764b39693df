// The windows' sizes are designed in twips; they lay out at 15 twips to a pixel.
#pragma once

namespace support {

// The pixels of a length given in twips (any part of a pixel left over is dropped).
constexpr int Twips(int twips) { return twips / 15; }

}  // namespace support
