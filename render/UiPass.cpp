/*
 * Owns the GL objects for screen UI and world text, and issues their draws. Draw turns the
 * engine's draw list into one vertex array, cut into runs that need the same program and picture,
 * then uploads it once and draws run by run. DrawWorldLabels gathers its labels into a single draw
 * with its own program and vertex layout. Both sample the font atlas from texture unit 1, and both
 * put back the blend and cull state they change, so the passes around them can count on it.
 */
#include "render/UiPass.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "render/Shaders.h"

namespace render {

// Needs a current GL context, as it compiles programs and creates textures and vertex arrays.
UiPass::UiPass(const std::filesystem::path& fontFile, std::optional<std::filesystem::path> picturesFolder)
    : font_(fontFile),
      pictures_(std::move(picturesFolder)),
      worldProgram_("world text", shaders::kWorldTextVertex, shaders::kWorldTextFragment) {
    programs_.reserve(shaders::UiKindCount);
    // Programs are added in order of kind, so a kind's number is its index in programs_; Draw
    // looks them up that way.
    for (int kind = 0; kind < shaders::UiKindCount; ++kind) {
        const ShaderProgram& program = *programs_.emplace_back(std::make_unique<ShaderProgram>(
            "ui", shaders::kUiVertex, shaders::UiFragment(static_cast<shaders::UiKind>(kind)).c_str()));
        // The texture units never change: set once, not per run of every frame.
        program.Use();
        glUniform1i(program.Uniform("uPicture"), 0);
        glUniform1i(program.Uniform("uFont"), 1);
    }
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // Atlas rows are one byte per pixel and tightly packed. At the default alignment of 4, a row
    // of 510 bytes would be read as 512 and the image would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font_.atlasWidth(), font_.atlasHeight(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, font_.atlas().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // There are no mipmaps, and the default minifying filter expects them; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Unit 0 always holds a picture, so the sampler is complete even for plain items.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // An attribute records the buffer bound when it is set, so the buffer is bound before the
    // attributes are described.
    vertices_.Bind();
    FloatAttribute(0, 2, sizeof(UiVertex), offsetof(UiVertex, position));
    FloatAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
    FloatAttribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, colour));
    FloatAttribute(3, 4, sizeof(UiVertex), offsetof(UiVertex, shape));
    glBindVertexArray(0);

    glGenVertexArrays(1, &worldVao_);
    glBindVertexArray(worldVao_);
    worldVertices_.Bind();
    FloatAttribute(0, 3, sizeof(WorldTextVertex), offsetof(WorldTextVertex, position));
    FloatAttribute(1, 2, sizeof(WorldTextVertex), offsetof(WorldTextVertex, uv));
    FloatAttribute(2, 4, sizeof(WorldTextVertex), offsetof(WorldTextVertex, colour));
    glBindVertexArray(0);
}

// These names are plain numbers that nothing else frees. The GL context must still be current
// here.
UiPass::~UiPass() {
    glDeleteTextures(1, &fontTexture_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteVertexArrays(1, &worldVao_);
}

int UiPass::DrawWorldLabels(const std::vector<WorldLabel>& labels, const FrameView& view) {
    if (labels.empty()) return 0;
    worldGeometry_.clear();
    // The vector is cleared rather than replaced, so its memory serves again next frame.
    for (const WorldLabel& label : labels) AppendWorldLabel(label, view, font_, worldGeometry_);
    if (worldGeometry_.empty()) return 0;
    worldProgram_.Use();
    glUniformMatrix4fv(worldProgram_.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(worldProgram_.Uniform("uEye"), 1, &view.eye[0]);
    glUniform3fv(worldProgram_.Uniform("uForward"), 1, &view.forward[0]);
    glUniform2f(worldProgram_.Uniform("uFog"), view.fogStart, view.fogEnd);
    glUniform3f(worldProgram_.Uniform("uFogColour"), view.clearColour.r, view.clearColour.g,
                view.clearColour.b);
    glUniform1i(worldProgram_.Uniform("uFont"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glActiveTexture(GL_TEXTURE0);
    // A label in its own plane can be seen from behind, where culling would remove it.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without this the transparent parts of a glyph's quad would write depth and hide what is
    // drawn behind them later. The depth test itself is left as the caller set it.
    glDepthMask(GL_FALSE);
    glBindVertexArray(worldVao_);
    worldVertices_.Upload(worldGeometry_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(worldGeometry_.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    return 1;
}

int UiPass::Draw(engine::Runtime& runtime) {
    const std::vector<engine::ui::UiDrawItem> items = engine::ui::BuildDrawList(runtime);
    // Stored before the early returns, so itemCount also reports an empty list, and counts items
    // that produce no triangles.
    items_ = items.size();
    if (items.empty()) return 0;

    // Geometry for everything, and where the kind of shape or the picture texture changes.
    runs_.clear();
    geometry_.clear();
    for (const engine::ui::UiDrawItem& item : items) {
        const std::size_t first = geometry_.size();
        GLuint texture = whiteTexture_;
        if (item.image) {
            const Picture& picture = pictures_.Find(item.image->sprite);
            if (picture.kind == PictureKind::Texture) texture = picture.texture;
            AppendImage(item, picture, geometry_);
        } else {
            AppendText(item, font_, geometry_);
        }
        // An item without vertices must not open a run, which would become an empty draw and split
        // its neighbours.
        if (geometry_.size() == first) continue;
        // The kind travels as a float in the vertex; adding 0.5 before truncating rounds it back
        // to the nearest integer.
        const int kind = static_cast<int>(geometry_[first].shape.x + 0.5f);
        // Only neighbours are joined, since regrouping would change what covers what. Texture
        // matters for UiPicture alone. If two items with one picture add 6 vertices each and a
        // label adds 24, the runs start at 0 and 12.
        if (runs_.empty() || runs_.back().kind != kind ||
            (kind == shaders::UiPicture && runs_.back().texture != texture))
            runs_.push_back({kind, texture, first});
    }
    if (runs_.empty()) return 0;

    const glm::vec2 screen = engine::ui::Canvas::ScreenSize();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glActiveTexture(GL_TEXTURE0);
    // Overlap is settled by drawing order, not depth.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    vertices_.Upload(geometry_);
    int calls = 0;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        // A run ends where the next begins, and the last one at the end of the geometry.
        const std::size_t end = r + 1 < runs_.size() ? runs_[r + 1].first : geometry_.size();
        const ShaderProgram& program = *programs_[static_cast<std::size_t>(runs_[r].kind)];
        program.Use();
        // Uniforms belong to a program, so the screen size is set again after each switch.
        glUniform2f(program.Uniform("uScreen"), screen.x, screen.y);
        glBindTexture(GL_TEXTURE_2D, runs_[r].texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(runs_[r].first),
                     static_cast<GLsizei>(end - runs_[r].first));
        ++calls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    return calls;
}

}  // namespace render
