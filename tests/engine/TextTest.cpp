// Quoting outside text in messages, and telling valid UTF-8 from bytes that are not.
#include <gtest/gtest.h>

#include "engine/Excerpt.h"
#include "engine/Utf8.h"

namespace {

TEST(Excerpt, QuotesAtMostTheLimitOnOneLineWithoutBreakingACharacter) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {"LevelManager", 60, "LevelManager"},
        {std::string(100, 'x'), 10, std::string(10, 'x') + "…"},
        {"ab\xc3\xa9"
         "cd",
         3, "ab…"},  // "é" is two bytes: it is not split
        {"line\nbreak\ttab", 60, "line\\x0abreak\\x09tab"},
        {"bad \xff\xfe bytes", 60, "bad \\xff\\xfe bytes"},
        {"\xe2\x82", 60, "\\xe2\\x82"},  // a cut sequence
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Excerpt(c.text, c.limit), c.expected) << c.text;
    EXPECT_EQ(engine::Quoted("Hat"), "'Hat'");
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"ads is disabled", true},
        {"В сцене", true},
        {"\xf0\x9f\x90\x9f", true},   // a four-byte character
        {"\xff", false},              // never in UTF-8
        {"\x80", false},              // a continuation byte alone
        {"\xc0\xaf", false},          // an overlong '/'
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"caf\xc3", false},           // cut at the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}

}  // namespace
