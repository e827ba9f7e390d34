/*
 * Checks that engine::FormatShortest and its portable form write a float as the shortest decimal
 * text that reads back as the same value. A fixed table pins the expected text for both functions.
 * A sweep then compares the portable form alone with std::to_chars.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/FormatShortest.h"

namespace {

// to_chars writes no terminating null, so the string ends at the pointer it returns.
std::string ToChars(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(FormatShortest, WritesTheShortestTextThatReadsBack) {
    // The literal 16777217 is 2^24 + 1, which a float cannot hold: it rounds to 16777216 before
    // any formatting starts.
    const std::pair<float, const char*> cases[] = {
        {3, "3"},           {2.5f, "2.5"},         {0.355f, "0.355"},      {-0.14f, "-0.14"},
        {100, "100"},       {1e6f, "1e+06"},       {123456, "123456"},     {1.5e-5f, "1.5e-05"},
        {0.0001f, "1e-04"}, {0.00012f, "0.00012"}, {16777217, "16777216"}, {-0.0f, "-0"},
        {0, "0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(engine::FormatShortest(value), text);
        EXPECT_EQ(engine::detail::FormatShortestPortable(value), text);
    }
}

// The portable form stands in for std::to_chars where the library lacks it: it must agree on every
// kind of float, so one sweep over random bit patterns and the edges.
TEST(FormatShortest, ThePortableFormAgreesWithToChars) {
    std::mt19937 random(7);
    std::vector<float> values = {std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 1.0f / 3.0f,
                                 16777216.0f};
    for (int i = 0; i < 50000; ++i) {
        // Any 32-bit pattern is some float, so subnormals and extreme exponents turn up as well.
        // NaN patterns are dropped.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isnan(value)) values.push_back(value);
    }
    // Two-decimal values from 0 to 199.99.
    for (int i = 0; i < 20000; ++i) values.push_back(static_cast<float>(i) / 100.0f);
    for (float value : values)
        ASSERT_EQ(engine::detail::FormatShortestPortable(value), ToChars(value)) << ToChars(value);
}

}  // namespace
