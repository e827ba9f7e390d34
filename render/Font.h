#pragma once
// A TrueType font baked once into a one-channel atlas (stb_truetype): Latin with its accents,
// Cyrillic and common punctuation. Glyph metrics are in pixels of the baked size.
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

  private:
    float bakedPixelHeight_;
    float ascent_ = 0;
    int atlasWidth_ = 1024;
    int atlasHeight_ = 1024;
    std::vector<std::uint8_t> atlas_;
    std::unordered_map<char32_t, GlyphMetrics> glyphs_;
    GlyphMetrics missing_{};
};

// The UI font shipped by Debian's fonts-dejavu-core.
inline const char* const kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace render
