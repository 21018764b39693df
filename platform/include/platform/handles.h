// Movable memory blocks: 32-bit handles (never pointers) into a table of owned,
// zero-filled byte blocks. A stale, freed or unknown handle is refused.
// Each library that links this statically has its own table; a library whose
// callers must read or free one of its blocks exports the functions that do it.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

using Handle = std::uint32_t;  // 0 is never a valid handle

// A new zero-filled block of `size` bytes (0 allowed); 0 when out of memory.
Handle BlockAlloc(std::size_t size);
// Pointer to the block's bytes and one more lock; nullptr for a bad handle.
void* BlockLock(Handle h);
// One lock less; false for a bad handle or one that is not locked.
bool BlockUnlock(Handle h);
// Current lock count; -1 for a bad handle.
int BlockLockCount(Handle h);
// Size in bytes; 0 for a bad handle.
std::size_t BlockSize(Handle h);
// True when `h` names a live block.
bool BlockValid(Handle h);
// Grows or shrinks the block, zero-filling new bytes; refused while locked.
bool BlockResize(Handle h, std::size_t size);
// Frees the block (whatever its lock count); false for a bad handle.
bool BlockFree(Handle h);

// Lock held for a scope.
class BlockLockGuard {
public:
    explicit BlockLockGuard(Handle h) : h_(h), p_(BlockLock(h)) {}
    ~BlockLockGuard() {
        if (p_) BlockUnlock(h_);
    }
    BlockLockGuard(const BlockLockGuard&) = delete;
    BlockLockGuard& operator=(const BlockLockGuard&) = delete;
    void* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    Handle h_;
    void* p_;
};

}  // namespace plat

// Seam for the tests: makes allocations fail as memory running out would.
namespace plat::detail {

// The next `succeed` calls of BlockAlloc succeed and the ones after fail; a
// negative value lets every call succeed again.
void FailBlockAllocAfter(int succeed);
// Blocks alive in the table.
std::size_t LiveBlockCount();

}  // namespace plat::detail
