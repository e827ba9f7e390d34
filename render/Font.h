#pragma once
// A TrueType font baked once into a one-channel atlas (stb_truetype): of Latin with its accents,
// Cyrillic, common punctuation and symbols, the characters the font has. Glyph metrics are in
// pixels of the baked size.
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace render {

struct GlyphMetrics {
    glm::vec2 offsetMin;  // from the pen on the baseline, y up
    glm::vec2 offsetMax;
    glm::vec2 uvMin;  // atlas coordinates; v grows downwards like the atlas rows
    glm::vec2 uvMax;
    float advance;
};

class Font {
  public:
    // Throws std::runtime_error when the file cannot be read or is not a font.
    explicit Font(const std::filesystem::path& file, float bakedPixelHeight = 56);

    float bakedPixelHeight() const { return bakedPixelHeight_; }
    float ascent() const { return ascent_; }  // baked pixels above the baseline
    int atlasWidth() const { return atlasWidth_; }
    int atlasHeight() const { return atlasHeight_; }
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    // The glyph of a code point; a missing one gets the font's question mark.
    const GlyphMetrics& Glyph(char32_t codePoint) const;
    bool Has(char32_t codePoint) const { return glyphs_.count(codePoint) > 0; }

  private:
    float bakedPixelHeight_;
    float ascent_ = 0;
    int atlasWidth_ = 1024;
    int atlasHeight_ = 128;
    std::vector<std::uint8_t> atlas_;
    std::unordered_map<char32_t, GlyphMetrics> glyphs_;
    GlyphMetrics missing_{};
};

// The UI font in an assets folder: DejaVu Sans Bold cut to the characters the game draws
// (tools/subset-font.sh).
inline std::filesystem::path FontFile(const std::filesystem::path& assetsFolder) {
    return assetsFolder / "fonts" / "DejaVuSans-Bold.ttf";
}

}  // namespace render
