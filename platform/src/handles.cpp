// Movable memory blocks behind 32-bit handles. A handle packs a slot index and
// the slot's generation, so a handle freed and its slot reused is still refused.
#include "platform/handles.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace plat {
namespace {

constexpr unsigned kIndexBits = 20;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr std::uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;
// Slot numbers start at 1, so no handle is 0.
constexpr std::size_t kMaxSlots = kIndexMask;

// A large block is mapped zero-filled with its pages in place: one call
// instead of a page fault for each 4 KB when the block is first written and,
// for a block that new[] would take from fresh pages as well, no second pass
// that clears it (the image, the sense tables and the word pairs are loaded
// at every open). From the size at which the C library maps a block of its
// own anyway; smaller ones come from memory already in use.
constexpr std::size_t kMappedBlock = 128 << 10;

struct Release {
    std::size_t mapped = 0;  // the mapping's length, 0 for a block from new[]
    void operator()(unsigned char* p) const {
        if (mapped != 0)
            munmap(p, mapped);
        else
            delete[] p;
    }
};
using Bytes = std::unique_ptr<unsigned char[], Release>;

struct Slot {
    Bytes bytes;
    std::size_t size = 0;
    int locks = 0;
    std::uint32_t generation = 0;
    bool live = false;
};

struct Table {
    std::mutex mutex;
    std::vector<Slot> slots;
    // Oldest freed slot first, so a slot is reused as late as possible.
    std::deque<std::uint32_t> freeSlots;

    Slot* find(Handle h) {
        std::uint32_t index = h & kIndexMask;
        std::uint32_t generation = h >> kIndexBits;
        if (index == 0 || index > slots.size()) return nullptr;
        Slot& s = slots[index - 1];
        if (!s.live || s.generation != generation) return nullptr;
        return &s;
    }
};

// Calls of BlockAlloc left before they fail; negative: none fails.
std::atomic<int> allocationsBeforeFailure{-1};

bool AllocationAllowed() {
    int left = allocationsBeforeFailure.load();
    while (left >= 0) {
        if (left == 0) return false;
        if (allocationsBeforeFailure.compare_exchange_weak(left, left - 1)) return true;
    }
    return true;
}

Table& table() {
    static Table* t = new Table;  // never destroyed: blocks may be used from static destructors
    return *t;
}

// A zero-filled buffer; never empty, so a block of size 0 still locks to a pointer.
Bytes newBytes(std::size_t size) {
    if (size >= kMappedBlock) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        return p != MAP_FAILED ? Bytes(static_cast<unsigned char*>(p), Release{size}) : Bytes();
    }
    return Bytes(new (std::nothrow) unsigned char[size ? size : 1]());
}

}  // namespace

Handle BlockAlloc(std::size_t size) {
    if (!AllocationAllowed()) return 0;
    auto bytes = newBytes(size);
    if (!bytes) return 0;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    std::uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.front();
        t.freeSlots.pop_front();
    } else {
        if (t.slots.size() >= kMaxSlots) return 0;
        t.slots.emplace_back();
        index = static_cast<std::uint32_t>(t.slots.size());
    }
    Slot& s = t.slots[index - 1];
    s.bytes = std::move(bytes);
    s.size = size;
    s.locks = 0;
    s.live = true;
    return (s.generation << kIndexBits) | index;
}

void* BlockLock(Handle h) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = t.find(h);
    if (!s || s->locks == INT_MAX) return nullptr;
    ++s->locks;
    return s->bytes.get();
}

bool BlockUnlock(Handle h) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = t.find(h);
    if (!s || s->locks == 0) return false;
    --s->locks;
    return true;
}

int BlockLockCount(Handle h) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = t.find(h);
    return s ? s->locks : -1;
}

std::size_t BlockSize(Handle h) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = t.find(h);
    return s ? s->size : 0;
}

bool BlockValid(Handle h) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.find(h) != nullptr;
}

bool BlockResize(Handle h, std::size_t size) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = t.find(h);
    if (!s || s->locks > 0) return false;
    if (size == s->size) return true;
    auto bytes = newBytes(size);
    if (!bytes) return false;
    std::memcpy(bytes.get(), s->bytes.get(), size < s->size ? size : s->size);
    s->bytes = std::move(bytes);
    s->size = size;
    return true;
}

bool BlockFree(Handle h) {
    Table& t = table();
    Bytes bytes;  // released outside the lock
    std::lock_guard lock(t.mutex);
    Slot* s = t.find(h);
    if (!s) return false;
    bytes = std::move(s->bytes);
    s->size = 0;
    s->locks = 0;
    s->live = false;
    s->generation = (s->generation + 1) & kGenerationMask;
    t.freeSlots.push_back(h & kIndexMask);
    return true;
}

}  // namespace plat

namespace plat::detail {

void FailBlockAllocAfter(int succeed) { allocationsBeforeFailure.store(succeed < 0 ? -1 : succeed); }

std::size_t LiveBlockCount() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    std::size_t live = 0;
    for (const Slot& s : t.slots) live += s.live ? 1 : 0;
    return live;
}

}  // namespace plat::detail
