#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Slabs.h"

namespace {

struct Block {
    unsigned char* start;
    std::size_t bytes;
};

// Behaviours of mixed sizes, many slabs' worth, some freed and made again: no two blocks in use may
// share a byte, and each keeps what was written into it.
TEST(Slabs, BlocksInUseNeverOverlapAndKeepTheirContents) {
    const std::size_t sizes[] = {24, 40, 88, 96, 100, 1024, 1500};
    std::vector<Block> blocks;
    for (int i = 0; i < 4000; ++i) {
        const std::size_t bytes = sizes[static_cast<std::size_t>(i) % std::size(sizes)];
        blocks.push_back({static_cast<unsigned char*>(engine::detail::AllocateBehaviour(bytes)), bytes});
    }
    for (std::size_t i = 0; i < blocks.size(); i += 3)
        engine::detail::FreeBehaviour(blocks[i].start, blocks[i].bytes);
    for (std::size_t i = 0; i < blocks.size(); i += 3)
        blocks[i].start = static_cast<unsigned char*>(engine::detail::AllocateBehaviour(blocks[i].bytes));
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i].start, static_cast<int>(i % 251), blocks[i].bytes);

    std::vector<Block> sorted = blocks;
    std::sort(sorted.begin(), sorted.end(), [](const Block& a, const Block& b) { return a.start < b.start; });
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_LE(sorted[i - 1].start + sorted[i - 1].bytes, sorted[i].start) << "overlapping blocks";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto expected = static_cast<unsigned char>(i % 251);
        EXPECT_TRUE(std::all_of(blocks[i].start, blocks[i].start + blocks[i].bytes,
                                [expected](unsigned char b) { return b == expected; }))
            << "block " << i;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i].start) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
    }
    for (const Block& block : blocks) engine::detail::FreeBehaviour(block.start, block.bytes);
}

// Behaviours made idle fill slabs of their own: those made otherwise lie side by side though idle
// ones were made between them.
TEST(Slabs, IdleBehavioursLieApartFromTheOthers) {
    if (!engine::detail::BlocksInSlabs()) GTEST_SKIP() << "every block comes from the heap";
    constexpr std::size_t kBytes = 1000, kBlock = 1008;  // a size nothing else here uses
    std::vector<unsigned char*> visited, idle;
    for (int i = 0; i < 40; ++i) {
        visited.push_back(static_cast<unsigned char*>(engine::detail::AllocateBehaviour(kBytes)));
        const engine::detail::IdleBehaviours made(true);
        idle.push_back(static_cast<unsigned char*>(
            engine::detail::AllocateBehaviour(kBytes, engine::detail::IdleBehaviours::active())));
    }
    int apart = 0;  // where a new slab begins
    for (std::size_t i = 1; i < visited.size(); ++i) apart += visited[i] != visited[i - 1] + kBlock;
    EXPECT_LE(apart, 1);
    EXPECT_FALSE(engine::detail::IdleBehaviours::active()) << "back as it was";
    for (unsigned char* block : visited) engine::detail::FreeBehaviour(block, kBytes);
    for (unsigned char* block : idle) engine::detail::FreeBehaviour(block, kBytes);
}

}  // namespace
