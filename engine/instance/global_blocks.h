// Freeing the platform's global memory blocks that the engine's data and
// results live in.
#pragma once

#include "platform/handles.h"

namespace engine {

// Unlocks and frees a block; a zero or stale handle is ignored.
void FreeGlobalBlock(plat::Handle handle);

}  // namespace engine
