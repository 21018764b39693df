/*
 * Drops every lock still held on a valid block before freeing it.
 */
#include "instance/global_blocks.h"

namespace engine {

void FreeGlobalBlock(plat::Handle handle) {
    if (!plat::BlockValid(handle)) return;
    while (plat::BlockLockCount(handle) > 0) plat::BlockUnlock(handle);
    plat::BlockFree(handle);
}

}  // namespace engine
