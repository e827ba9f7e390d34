/*
 * Turns marked-up UTF-8 text into positioned glyph quads in two steps. ParseRichText drops the
 * tags it knows and gives a list of code points with their colours; LayoutText breaks that list
 * into lines, shrinks the whole if a line is too wide, and places the glyphs in the box. Positions
 * are measured from the box's lower left corner with y upwards, so lines are laid from a high y to
 * lower ones.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

namespace render {

namespace {

// Names match exactly, in lower case; for others nothing is returned, which leaves the whole tag
// to be shown as text.
std::optional<glm::vec4> NamedColour(std::string_view name) {
    struct Named {
        std::string_view name;
        glm::vec4 colour;
    };
    static constexpr Named kNames[] = {
        {"white", {1, 1, 1, 1}},           {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}},    {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},         {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNames)
        if (n.name == name) return n.colour;
    return std::nullopt;
}

std::optional<glm::vec4> ParseColour(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.empty() || value[0] != '#') return NamedColour(value);
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given. Each pair of digits fills one channel: in
    // #ff8000 the second pair is 8 * 16 + 0 = 128, so green becomes 128 / 255, about 0.5.
    glm::vec4 colour(1);
    for (std::size_t i = 0; i < value.size(); i += 2) {
        int byte = 0;
        for (char c : value.substr(i, 2)) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            byte = byte * 16 + digit;
        }
        colour[static_cast<int>(i / 2)] = static_cast<float>(byte) / 255.0f;
    }
    return colour;
}

// Decodes one UTF-8 sequence at `at`, moving past it.
char32_t DecodeUtf8(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(at);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0) {
        ++at;
        return 0xFFFD;
    }
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // A sequence cut short reads as one replacement character.
    for (int i = 1; i < length; ++i) {
        const std::size_t next = at + static_cast<std::size_t>(i);
        if (next >= s.size() || (byte(next) & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence, not after it, so that byte is decoded on
            // its own next.
            at = next;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(next) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return c;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, glm::vec4 colour) {
    std::vector<StyledChar> out;
    // A stack of open colours; the caller's colour stays at the bottom, so back() is valid even
    // after surplus closing tags.
    std::vector<glm::vec4> colours{colour};
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(at + 1, close - at - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    // A tag's alpha is scaled by the caller's alpha, not the enclosing tag's, so
                    // fading the whole text fades its coloured parts too.
                    if (auto c = ParseColour(tag.substr(6)))
                        colours.push_back(glm::vec4(glm::vec3(*c), c->a * colour.a));
                    else
                        known = false;
                } else if (tag == "/color") {
                    if (colours.size() > 1) colours.pop_back();
                } else {
                    // Bold, italic and size tags are swallowed without effect; an unknown tag, or
                    // a '<' with no '>', falls through and is drawn literally.
                    known = tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
                            tag.starts_with("size=");
                }
                if (known) {
                    at = close + 1;
                    continue;
                }
            }
        }
        out.push_back({DecodeUtf8(text, at), colours.back()});
    }
    return out;
}

TextBlock LayoutText(const Font& font, const std::vector<StyledChar>& text, glm::vec2 box, float pixelSize,
                     engine::ui::TextAlignment alignment) {
    TextBlock block;
    if (pixelSize <= 0) return block;
    float scale = pixelSize / font.bakedPixelHeight();
    const auto advance = [&](char32_t c) { return font.Glyph(c).advance * scale; };

    // Lines as ranges of the text, broken at newlines and, when too wide, at the last space.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    std::size_t begin = 0;
    // The test includes the end itself, so empty text, or text ending in a newline, still gives a
    // last empty line that counts in the height.
    while (begin <= text.size()) {
        float width = 0;
        std::size_t end = begin, lastSpace = std::string::npos;
        float widthAtSpace = 0;
        for (; end < text.size() && text[end].codePoint != U'\n'; ++end) {
            const float w = advance(text[end].codePoint);
            if (text[end].codePoint == U' ') {
                lastSpace = end;
                widthAtSpace = width;
            } else if (width + w > box.x && lastSpace != std::string::npos) {
                break;
            }
            width += w;
        }
        // Stopped at a word that did not fit: the line ends before the last space, which is
        // dropped. With a box of 50 and advances of 10, "abc def" overflows at e (60), giving
        // "abc" of width 30 and a next line from d.
        if (end < text.size() && text[end].codePoint != U'\n') {
            lines.push_back({begin, lastSpace, widthAtSpace});
            begin = lastSpace + 1;
        } else {
            lines.push_back({begin, end, width});
            begin = end + 1;
        }
    }

    // A word wider than the box (a large balance in a small counter) has no space to break at: the
    // label shrinks until it fits, rather than spilling over what lies beside it.
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    // Lines keep their breaks and only shrink: a widest line of 125 in a box of 100 gives a fit of
    // 0.8, so size 20 becomes 16.
    if (widest > box.x && box.x > 0) {
        const float fit = box.x / widest;
        scale *= fit;
        pixelSize *= fit;
        for (Line& line : lines) line.width *= fit;
    }

    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    const float height = pixelSize * static_cast<float>(lines.size());
    // The top of the first line: with a box 100 high and two lines of 20, it is 100, 70 or 40 for
    // upper, middle and lower.
    float top = row == 0 ? box.y : row == 1 ? (box.y + height) * 0.5f : height;
    for (const Line& line : lines) {
        float pen = column == 0 ? 0 : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        const float baseline = top - font.ascent() * scale;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const GlyphMetrics& g = font.Glyph(text[i].codePoint);
            // A glyph with no width gets no quad but still moves the pen.
            if (g.offsetMax.x > g.offsetMin.x)
                block.glyphs.push_back({{pen + g.offsetMin.x * scale, baseline + g.offsetMin.y * scale},
                                        {pen + g.offsetMax.x * scale, baseline + g.offsetMax.y * scale},
                                        g.uvMin,
                                        g.uvMax,
                                        text[i].colour});
            pen += g.advance * scale;
        }
        block.width = std::max(block.width, line.width);
        top -= pixelSize;
    }
    block.lines = static_cast<int>(lines.size());
    return block;
}

}  // namespace render
