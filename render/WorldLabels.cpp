/*
 * Lays a label out in pixels with the same layout code as screen text, then maps those pixels onto
 * a plane in the world. The plane's axes come from the object's matrix, or from the camera when
 * the label faces it. Quads are appended to the caller's list for UiPass::DrawWorldLabels to draw.
 */
#include "render/WorldLabels.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ui/Text.h"
#include "render/TextLayout.h"

namespace render {

namespace {
// Wider than any label, so a label is one line unless it breaks itself.
constexpr float kLayoutWidth = 100000;
}  // namespace

void AppendWorldLabel(const WorldLabel& label, const FrameView& view, const Font& font,
                      std::vector<WorldTextVertex>& out) {
    const engine::ui::Text& text = *label.text;
    const float pixels = font.bakedPixelHeight();
    // Makes the box as tall as the text: "A\nB" has one break, so two lines.
    const int lines = 1 + static_cast<int>(std::count(text.text.begin(), text.text.end(), '\n'));
    const glm::vec2 box(kLayoutWidth, pixels * static_cast<float>(lines));
    const TextBlock block =
        LayoutText(font, ParseRichText(text.text, text.FinalColour()), box, pixels, text.alignment);

    const glm::vec3 origin(label.world[3]);
    glm::vec3 right(label.world[0]), up(label.world[1]);
    if (text.faceCamera) {
        // Square to the view, at the size the object's scale gives.
        const float scale = glm::length(right);
        // The length of the object's x axis scales both directions here; its y scale is not used.
        right = view.right * scale;
        up = view.up * scale;
    }
    // Cancels the baked height, so a line's size in the world depends on fontSize and the object's
    // scale, not on the atlas.
    const float perPixel = text.fontSize * engine::ui::Text::kWorldUnitsPerSize / pixels;
    const auto at = [&](glm::vec2 p, glm::vec2 offset) {
        // Puts the middle of the layout box on the object's origin.
        const glm::vec2 centred = p + offset - box * 0.5f;
        return origin + (right * centred.x + up * centred.y) * perPixel;
    };
    const auto emit = [&](const PlacedGlyph& g, glm::vec2 offset, glm::vec4 colour) {
        const WorldTextVertex bl{at(g.min, offset), {g.uvMin.x, g.uvMax.y}, colour};
        const WorldTextVertex br{at({g.max.x, g.min.y}, offset), {g.uvMax.x, g.uvMax.y}, colour};
        const WorldTextVertex tr{at(g.max, offset), {g.uvMax.x, g.uvMin.y}, colour};
        const WorldTextVertex tl{at({g.min.x, g.max.y}, offset), {g.uvMin.x, g.uvMin.y}, colour};
        out.insert(out.end(), {bl, br, tr, bl, tr, tl});
    };
    const float drop = pixels * 0.06f;
    // Shadow and letter share one plane, so their order in the list decides which is on top.
    for (const PlacedGlyph& g : block.glyphs) {
        const float luminance = glm::dot(glm::vec3(g.colour), glm::vec3(0.299f, 0.587f, 0.114f));
        if (luminance > 0.6f) emit(g, {drop * 0.6f, -drop}, {0, 0, 0, 0.45f * g.colour.a});
    }
    for (const PlacedGlyph& g : block.glyphs) emit(g, {0, 0}, g.colour);
}

}  // namespace render
