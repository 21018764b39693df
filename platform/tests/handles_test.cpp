/*
 * Exercises memory blocks that are reached through handles: a block is allocated, locked to get a
 * pointer, unlocked, perhaps resized, and freed. Locks are counted, and a resize is refused while
 * one is held. Handles that are freed or unknown must fail in every call without disturbing live
 * blocks, also when several threads use the table at once.
 */
#include "platform/handles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

using namespace plat;

TEST(Handles, BlockIsZeroFilledAndKeepsItsBytes) {
    Handle h = BlockAlloc(64);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(BlockSize(h), 64u);
    auto* p = static_cast<unsigned char*>(BlockLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(p[i], 0) << i;
    std::memcpy(p, "abc", 3);
    EXPECT_TRUE(BlockUnlock(h));
    ASSERT_TRUE(BlockResize(h, 4096));
    // The pointer is fetched again because a resize may move the block.
    p = static_cast<unsigned char*>(BlockLock(h));
    EXPECT_EQ(std::memcmp(p, "abc", 3), 0);
    EXPECT_EQ(p[4095], 0);  // grown bytes are zero
    BlockUnlock(h);
    EXPECT_TRUE(BlockFree(h));
}

TEST(Handles, LocksNestAndResizeWaitsForTheLastUnlock) {
    Handle h = BlockAlloc(0);
    void* a = BlockLock(h);
    void* b = BlockLock(h);
    ASSERT_NE(a, nullptr);  // even an empty block locks
    EXPECT_EQ(a, b);
    EXPECT_EQ(BlockLockCount(h), 2);
    // Two locks are held, and moving the block now would leave their pointers dangling.
    EXPECT_FALSE(BlockResize(h, 10));
    EXPECT_TRUE(BlockUnlock(h));
    EXPECT_EQ(BlockLockCount(h), 1);
    {
        // The guard raises the count from 1 to 2 and drops it at the end of the scope, so a single
        // unlock remains to be done.
        BlockLockGuard g(h);
        EXPECT_TRUE(g);
        EXPECT_EQ(BlockLockCount(h), 2);
    }
    EXPECT_TRUE(BlockUnlock(h));
    EXPECT_FALSE(BlockUnlock(h));  // not locked any more
    EXPECT_TRUE(BlockResize(h, 10));
    BlockFree(h);
}

TEST(Handles, FreedStaleAndUnknownHandlesAreRefused) {
    Handle freed = BlockAlloc(8);
    ASSERT_TRUE(BlockFree(freed));
    // Reusing slots must not bring an old handle back to life.
    std::vector<Handle> live;
    // A hundred allocations give the freed slot ample chance to be used again.
    for (int i = 0; i < 100; ++i) live.push_back(BlockAlloc(8));
    for (Handle bad : {freed, Handle{0}, Handle{0xFFFFFFFFu}, live.back() ^ 0x00100000u}) {
        EXPECT_FALSE(BlockValid(bad)) << bad;
        EXPECT_EQ(BlockLock(bad), nullptr);
        EXPECT_FALSE(BlockUnlock(bad));
        EXPECT_EQ(BlockLockCount(bad), -1);
        EXPECT_EQ(BlockSize(bad), 0u);
        EXPECT_FALSE(BlockResize(bad, 1));
        EXPECT_FALSE(BlockFree(bad));
        BlockLockGuard g(bad);
        EXPECT_FALSE(g);
    }
    // These frees also show that the refused calls left the real blocks alone, including the one
    // whose handle was altered by one bit.
    for (Handle h : live) {
        EXPECT_NE(h, freed);
        EXPECT_TRUE(BlockFree(h));
    }
}

TEST(Handles, ManyThreadsShareTheTable) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) {
                Handle h = BlockAlloc(16);
                auto* p = static_cast<int*>(BlockLock(h));
                ASSERT_NE(p, nullptr);
                *p = t;
                // Reading back `t` through a second lock shows that no other thread was given the
                // same block. Both locks are then released before the free.
                EXPECT_EQ(*static_cast<int*>(BlockLock(h)), t);
                BlockUnlock(h);
                BlockUnlock(h);
                EXPECT_TRUE(BlockFree(h));
                EXPECT_FALSE(BlockValid(h));
            }
        });
    // Every thread must be joined before the vector goes, since destroying a joinable std::thread
    // ends the program.
    for (auto& th : threads) th.join();
}
