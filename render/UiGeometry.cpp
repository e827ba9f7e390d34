/*
 * Turns a UI draw item into triangles appended to the caller's vertex list. The item's quad
 * becomes a Frame, points are worked out in its unit square, and Frame::At carries them to the
 * screen, so a turned quad needs no special case. The shape vector repeated in the vertices tells
 * the shader what to draw. An item with a side of zero length or an empty fill appends nothing,
 * which UiPass::Draw uses to skip it.
 */
#include "render/UiGeometry.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Fill.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "render/Shaders.h"
#include "render/TextLayout.h"

namespace render {

namespace {

// A screen quad as a parallelogram: a point of its unit square on screen.
struct Frame {
    // Corners 1 and 3 end the two sides that leave corner 0. Corner 2 is not read: it is taken to
    // complete the parallelogram.
    glm::vec2 origin, across, up;
    explicit Frame(const engine::ui::Quad& q) : origin(q[0]), across(q[1] - q[0]), up(q[3] - q[0]) {}
    glm::vec2 size() const { return {glm::length(across), glm::length(up)}; }
    glm::vec2 At(glm::vec2 unit) const { return origin + across * unit.x + up * unit.y; }
};

float KindOf(PictureKind kind) {
    switch (kind) {
        case PictureKind::Texture:
            return shaders::UiPicture;
        case PictureKind::Circle:
            return shaders::UiCircle;
        case PictureKind::Rounded:
            return shaders::UiRounded;
        case PictureKind::Ribbon:
            return shaders::UiRibbon;
        case PictureKind::Ring:
            return shaders::UiRing;
        case PictureKind::Check:
            return shaders::UiCheck;
        case PictureKind::Plain:
            break;
    }
    return shaders::UiPlain;
}

}  // namespace

void AppendImage(const engine::ui::UiDrawItem& item, const Picture& picture, std::vector<UiVertex>& out) {
    const engine::ui::FillFan fan = engine::ui::BuildFillFan(item.image->Fill());
    // A triangle of the fan needs two neighbouring rim points.
    if (fan.rim.size() < 2) return;
    Frame frame(item.screenQuad);
    glm::vec2 size = frame.size();
    if (size.x <= 0 || size.y <= 0) return;
    const bool keepsAspect = item.image->preserveAspect &&
                             (picture.kind == PictureKind::Texture || picture.kind == PictureKind::Circle);
    if (keepsAspect) {
        // Shrinks the frame about its centre to the picture's shape.
        glm::vec2 fit(1);
        // A 200 by 100 frame with aspect 1 is too wide (2 > 1), so fit.x = 1 * 100 / 200 = 0.5 and
        // the picture covers 100 by 100.
        if (size.x / size.y > picture.aspect)
            fit.x = picture.aspect * size.y / size.x;
        else
            fit.y = size.x / picture.aspect / size.y;
        const glm::vec2 centre = frame.At({0.5f, 0.5f});
        frame.across *= fit.x;
        frame.up *= fit.y;
        frame.origin = centre - 0.5f * (frame.across + frame.up);
        size *= fit;
    }
    // Rounded corners keep one radius however large the box, as a designer drawing it would.
    const float corner = std::min(std::min(size.x, size.y) * 0.3f, 56.0f * engine::ui::Canvas::ScaleFactor());
    const glm::vec4 shape(KindOf(picture.kind), size.x, size.y, corner);
    const auto vertex = [&](glm::vec2 unit) { return UiVertex{frame.At(unit), unit, item.colour, shape}; };
    // A rim of n points gives n - 1 triangles; nothing here joins the last point back to the
    // first.
    for (std::size_t i = 0; i + 1 < fan.rim.size(); ++i) {
        out.push_back(vertex(fan.centre));
        out.push_back(vertex(fan.rim[i]));
        out.push_back(vertex(fan.rim[i + 1]));
    }
}

void AppendText(const engine::ui::UiDrawItem& item, const Font& font, std::vector<UiVertex>& out) {
    const Frame frame(item.screenQuad);
    const glm::vec2 size = frame.size();
    if (size.x <= 0 || size.y <= 0) return;
    const TextBlock block = LayoutText(font, ParseRichText(item.text->text, item.colour), size,
                                       item.text->ScreenFontSize(), item.text->alignment);
    const glm::vec4 shape(shaders::UiText, 0, 0, 0);
    const auto emit = [&](const PlacedGlyph& g, glm::vec2 offset, glm::vec4 colour) {
        // Dividing layout pixels by the size gives unit coordinates, so letters turn with the
        // quad.
        const auto at = [&](float x, float y) { return frame.At((glm::vec2(x, y) + offset) / size); };
        // The atlas has the glyph's top at uvMin.y, so the bottom corners take uvMax.y.
        const UiVertex bl{at(g.min.x, g.min.y), {g.uvMin.x, g.uvMax.y}, colour, shape};
        const UiVertex br{at(g.max.x, g.min.y), {g.uvMax.x, g.uvMax.y}, colour, shape};
        const UiVertex tr{at(g.max.x, g.max.y), {g.uvMax.x, g.uvMin.y}, colour, shape};
        const UiVertex tl{at(g.min.x, g.max.y), {g.uvMin.x, g.uvMin.y}, colour, shape};
        out.insert(out.end(), {bl, br, tr, bl, tr, tl});
    };
    // Light letters get a soft drop shadow, so they read over a bright scene.
    const float drop = std::max(1.0f, item.text->ScreenFontSize() * 0.05f);
    // All shadows go in before the first letter, or a glyph's shadow would darken the neighbour
    // drawn before it. White has luminance 1 and gets one; pure red, at 0.299, does not. At font
    // size 40, drop is 2: the copy sits 1.2 pixels right and 2 down.
    for (const PlacedGlyph& g : block.glyphs) {
        const float luminance = glm::dot(glm::vec3(g.colour), glm::vec3(0.299f, 0.587f, 0.114f));
        if (luminance > 0.6f) emit(g, {drop * 0.6f, -drop}, {0, 0, 0, 0.35f * g.colour.a});
    }
    for (const PlacedGlyph& g : block.glyphs) emit(g, {0, 0}, g.colour);
}

}  // namespace render
