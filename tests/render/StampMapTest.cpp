#include <gtest/gtest.h>

#include "render/StampMap.h"

namespace {

// Neighbouring stamps (as they are handed out) and far ones, through several growths; past its room
// the map forgets what it held and goes on with what comes after.
TEST(StampMap, FindsEveryStampAddedAndForgetsAllPastItsRoom) {
    render::StampMap<int> map(3000);
    for (std::uint64_t stamp = 1; stamp <= 2000; ++stamp) map.Add(stamp, static_cast<int>(stamp) * 2);
    map.Add(1ull << 40, -1);
    map.Add(7, 70);  // again: replaced, not added twice
    EXPECT_EQ(map.size(), 2001u);
    for (std::uint64_t stamp = 1; stamp <= 2000; ++stamp) {
        const int* value = map.Find(stamp);
        ASSERT_NE(value, nullptr) << stamp;
        EXPECT_EQ(*value, stamp == 7 ? 70 : static_cast<int>(stamp) * 2);
    }
    EXPECT_EQ(*map.Find(1ull << 40), -1);
    EXPECT_EQ(map.Find(2001), nullptr);

    for (std::uint64_t stamp = 3001; stamp <= 4000; ++stamp) map.Add(stamp, 1);
    EXPECT_EQ(map.Find(5), nullptr);
    EXPECT_NE(map.Find(4000), nullptr);
    EXPECT_LE(map.size(), 3000u);
}

}  // namespace
