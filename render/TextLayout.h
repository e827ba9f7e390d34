#pragma once
// Places the glyphs of a label in its rectangle: rich-text colour tags, line breaks at '\n' and
// at spaces where a line would overflow the width (a word still too wide shrinks the label to fit),
// and the label's alignment.
// Coordinates are pixels inside the rectangle, origin at its bottom left, y up.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "render/Font.h"

namespace render {

struct StyledChar {
    char32_t codePoint;
    glm::vec4 colour;
};

// UTF-8 to code points (a broken sequence reads as U+FFFD). Tags <color=#RRGGBB[AA]> or
// <color=name> … </color> change the colour, <b> <i> <size=…> and their ends are dropped; anything
// else in angle brackets is shown as written.
std::vector<StyledChar> ParseRichText(std::string_view text, glm::vec4 colour);

struct PlacedGlyph {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;  // at min.x, max.y (the glyph's top left in the atlas)
    glm::vec2 uvMax;
    glm::vec4 colour;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int lines = 0;
    float width = 0;  // of the widest line
};

// pixelSize is the line height in pixels.
TextBlock LayoutText(const Font& font, const std::vector<StyledChar>& text, glm::vec2 box, float pixelSize,
                     engine::ui::TextAlignment alignment);

}  // namespace render
