/*
 * Checks that the pool reuses freed blocks by size, and that maps built on it can churn without
 * new allocations and can be swapped.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/BlockPool.h"
#include "support/AllocationCount.h"

namespace {

TEST(BlockPool, HandsFreedBlocksOutAgainBySize) {
    engine::BlockPool pool;
    void* small = pool.Allocate(24);
    void* other = pool.Allocate(100);
    pool.Deallocate(small, 24);
    pool.Deallocate(other, 100);
    // Requests for 20 and 24 bytes share a rounded size, so the freed block fits; the next request
    // for 24 must then get a different one.
    void* const again = pool.Allocate(20);  // the same rounded size
    void* const otherAgain = pool.Allocate(100);
    void* const fresh = pool.Allocate(24);
    EXPECT_EQ(again, small);
    EXPECT_EQ(otherAgain, other);
    EXPECT_NE(fresh, small);  // given out already
    // Blocks in use belong to their user, so they go back before the pool does.
    pool.Deallocate(again, 20);
    pool.Deallocate(otherAgain, 100);
    pool.Deallocate(fresh, 24);
}

TEST(BlockPool, AChurningMapStopsAllocatingOnceGrown) {
    engine::BlockPool pool;
    engine::PooledUnorderedMap<std::uint64_t, int> map{pool};
    map.reserve(64);
    const auto churn = [&] {
        for (std::uint64_t i = 0; i < 50; ++i) map[i] = int(i);
        for (std::uint64_t i = 0; i < 50; ++i) map.erase(i);
    };
    // The first round may still allocate while the pool grows to 50 nodes. The ten counted rounds
    // then live off the nodes erased before them.
    churn();
    const std::size_t before = test_support::AllocationCount();
    for (int round = 0; round < 10; ++round) churn();
    EXPECT_EQ(test_support::AllocationCount() - before, 0u);
}

TEST(BlockPool, MapsOnOnePoolSwap) {
    // Swapping standard containers with unequal allocators can be undefined, so both maps share
    // this pool. It is declared first to outlive them.
    engine::BlockPool pool;
    engine::PooledUnorderedMap<int, int> a{pool}, b{pool};
    a[1] = 10;
    b[2] = 20;
    a.swap(b);
    EXPECT_EQ(a.at(2), 20);
    EXPECT_EQ(b.at(1), 10);
}

}  // namespace
