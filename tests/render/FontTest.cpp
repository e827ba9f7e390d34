#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "render/Font.h"
#include "support/SourceTree.h"

namespace {

// Code points of UTF-8 text; the assets are valid UTF-8 (the JSON reader checked it).
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void CollectStrings(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_string()) out.push_back(node.get<std::string>());
    if (node.is_object())
        for (const auto& [key, value] : node.items()) {
            out.push_back(key);
            CollectStrings(value, out);
        }
    if (node.is_array())
        for (const auto& value : node) CollectStrings(value, out);
}

// The shipped font is cut to the characters of the assets; new text needs tools/subset-font.sh.
TEST(ShippedFont, HasEveryCharacterOfTheAssetsAndOfTheNumbers) {
    const render::Font font(render::FontFile(test_support::AssetsDir()));
    for (char32_t c = 0x20; c < 0x7F; ++c) EXPECT_TRUE(font.Has(c)) << static_cast<char>(c);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test_support::AssetsDir())) {
        if (entry.path().extension() != ".json") continue;
        std::vector<std::string> strings;
        CollectStrings(nlohmann::json::parse(std::ifstream(entry.path())), strings);
        for (const std::string& text : strings)
            for (char32_t c : Decode(text)) {
                if (c < 0x20) continue;
                EXPECT_TRUE(font.Has(c)) << entry.path() << ": U+" << std::hex << static_cast<unsigned>(c)
                                         << " in \"" << text << "\"; run tools/subset-font.sh";
            }
    }
    EXPECT_FALSE(font.Has(U'Ж'));  // the cut is real: a character no asset uses is left out
}

}  // namespace
