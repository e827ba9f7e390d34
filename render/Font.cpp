/*
 * Bakes a font file into a single coverage atlas and a table of glyph metrics, all in the
 * constructor. The file is read and checked, the wanted code points are narrowed to those the font
 * has, and they are packed into an atlas that doubles in height until they fit. The packer's
 * results then become metrics with y up and atlas coordinates from 0 to 1. After that the font
 * only answers lookups, with the question mark standing in for absent characters.
 */
#include "render/Font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace render {

namespace {

// Both ends belong to the range.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr Range kRanges[] = {
    {0x20, 0x7E},      // ASCII
    {0xA0, 0xFF},      // Latin-1: accents, ×, °, ©
    {0x100, 0x17F},    // Latin Extended-A
    {0x400, 0x45F},    // Cyrillic
    {0x2010, 0x2027},  // dashes, quotes, bullet, ellipsis
    {0x2190, 0x2193},  // arrows
    {0x2600, 0x26FF},  // symbols: stars, the pointing hand
};

std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The size test comes first, so the four tag bytes can be read. The explicit length of 4 matters,
// as the first tag contains zero bytes that would otherwise end the string.
bool LooksLikeAFont(const std::vector<unsigned char>& data) {
    if (data.size() < 256) return false;
    const std::string_view tag(reinterpret_cast<const char*>(data.data()), 4);
    return tag == std::string_view("\0\1\0\0", 4) || tag == "true" || tag == "OTTO";
}

}  // namespace

Font::Font(const std::filesystem::path& file, float bakedPixelHeight) : bakedPixelHeight_(bakedPixelHeight) {
    // The font info and the packer point into these bytes rather than copying them, so they must
    // stay alive until packing is done.
    const std::vector<unsigned char> data = ReadFile(file);
    // stb_truetype trusts its input: only a file that starts like a font reaches it.
    stbtt_fontinfo info;
    if (!LooksLikeAFont(data) ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        throw std::runtime_error("not a TrueType font: " + file.string());
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Font units times this scale give baked pixels, the unit of the other metrics.
    ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, bakedPixelHeight);

    // Only the characters the font has: a subset font leaves out most of the ranges.
    std::vector<int> codePoints;
    for (const Range& r : kRanges)
        for (char32_t c = r.first; c <= r.last; ++c)
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0)
                codePoints.push_back(static_cast<int>(c));
    // Shares its order with codePoints: entry i describes code point i, which the metrics loop
    // below relies on.
    std::vector<stbtt_packedchar> packed(codePoints.size());
    stbtt_pack_range range{};
    range.font_size = bakedPixelHeight;
    range.array_of_unicode_codepoints = codePoints.data();
    range.num_chars = static_cast<int>(codePoints.size());
    range.chardata_for_range = packed.data();
    // Grows the atlas until every glyph fits.
    for (;; atlasHeight_ *= 2) {
        // Each try starts from a blank atlas of the new size, so nothing of a failed packing
        // remains.
        atlas_.assign(static_cast<std::size_t>(atlasWidth_) * atlasHeight_, 0);
        stbtt_pack_context context;
        if (!stbtt_PackBegin(&context, atlas_.data(), atlasWidth_, atlasHeight_, 0, 2, nullptr))
            throw std::runtime_error("cannot bake the font " + file.string());
        const bool fitted = stbtt_PackFontRanges(&context, data.data(), 0, &range, 1);
        stbtt_PackEnd(&context);
        if (fitted) break;
        // The height runs 128, 256 and so on up to 8192; failing at that last size gives up.
        if (atlasHeight_ >= 8192)
            throw std::runtime_error("the font does not fit an atlas: " + file.string());
    }

    const glm::vec2 atlasSize(atlasWidth_, atlasHeight_);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const stbtt_packedchar& c = packed[i];
        // The packer measures y downwards, so the signs flip and the edges swap: yoff = -40 and
        // yoff2 = 2 become a glyph from -2 to 40 around the baseline.
        glyphs_[static_cast<char32_t>(codePoints[i])] = GlyphMetrics{{c.xoff, -c.yoff2},
                                                                     {c.xoff2, -c.yoff},
                                                                     glm::vec2(c.x0, c.y0) / atlasSize,
                                                                     glm::vec2(c.x1, c.y1) / atlasSize,
                                                                     c.xadvance};
    }
    // Glyph falls back on this entry, so a font without it is refused here rather than at a
    // lookup.
    if (!Has(U'?')) throw std::runtime_error("the font has no question mark: " + file.string());
    missing_ = glyphs_.at(U'?');
}

const GlyphMetrics& Font::Glyph(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? missing_ : it->second;
}

}  // namespace render
