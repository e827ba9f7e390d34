/*
 * Keeps three atlases for each look and turns the frame's impostors into textured quads. Prepare
 * groups the impostors by look, bakes a look that has no atlas yet, relights it if the camera has
 * turned enough, and writes four corners for each impostor; Draw then issues one call for each
 * look in use. Prepare has to run before Draw, which only replays the stored runs. Bake has to
 * come before Light, since it creates the shared framebuffer and fills the two textures that Light
 * reads.
 */
#include "render/ImpostorPass.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include "render/Lighting.h"
#include "render/MeshPass.h"
#include "render/Shaders.h"

namespace render {

namespace {
// Lit again when the camera has turned further than this since the last light: the sun's side of
// a picture then moves by less than a few degrees, which no one sees.
const float kRelightCosine = std::cos(glm::radians(3.0f));

// A single level is sampled with nearest filtering, so the baked colours and normals are read
// unblended; the lit atlas blends within and between its levels. At its last level, 3, a cell of
// 40 by 72 is still a whole 5 by 9 texels, so cell borders stay on texel borders.
GLuint MakeAtlasTexture(int levels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, ImpostorGrid::kAtlasSize.x, ImpostorGrid::kAtlasSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, levels > 1 ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    return texture;
}

// A model unit's length on screen at a picture, in pixels, along the side where it is least, as a
// rasteriser works it out. The picture faces the camera, so it lies at one depth and a model unit
// along the camera's axes is as long on screen everywhere on it.
float PixelsPerModelUnit(const FrameView& view, const Impostor& impostor) {
    // Maps to pixels without adding the viewport's middle, which cancels out because only
    // differences from the centre are used.
    const auto ToScreen = [&](glm::vec3 world) {
        const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1.0f);
        return glm::vec2(clip) / clip.w * 0.5f * view.viewport;
    };
    const glm::vec2 centre = ToScreen(impostor.centre);
    return std::min(ToScreen(impostor.centre + view.right * impostor.scale).x - centre.x,
                    ToScreen(impostor.centre + view.up * impostor.scale).y - centre.y);
}

// Compares with the axes of the last lighting, not of the last frame, so a slow turn adds up until
// it passes the limit. All three axes are tested, as a turn about one leaves that one unchanged.
bool TurnedSince(const glm::mat3& now, const glm::mat3& then) {
    for (int axis = 0; axis < 3; ++axis)
        if (glm::dot(now[axis], then[axis]) < kRelightCosine) return true;
    return false;
}
}  // namespace

ImpostorPass::ImpostorPass()
    : bake_("impostor bake", shaders::kImpostorBakeVertex, shaders::kImpostorBakeFragment),
      light_("impostor light", shaders::kFullTargetVertex, shaders::kImpostorLightFragment),
      program_("impostor", shaders::kImpostorVertex, shaders::kImpostorFragment) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // Attribute pointers record the array buffer bound when they are set, so this comes before
    // them.
    corners_.Bind();
    FloatAttribute(0, 3, sizeof(Corner), offsetof(Corner, position));
    FloatAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
    FloatAttribute(2, 1, sizeof(Corner), offsetof(Corner, level));
    glBindVertexArray(0);
}

ImpostorPass::~ImpostorPass() {
    // Looks that were never baked hold texture name 0, which glDeleteTextures ignores.
    for (const Atlas& atlas : atlases_) {
        glDeleteTextures(1, &atlas.colours);
        glDeleteTextures(1, &atlas.normals);
        glDeleteTextures(1, &atlas.lit);
    }
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void ImpostorPass::Bake(const ImpostorLook& look, MeshPass& meshes, Atlas& atlas) {
    const glm::ivec2 size = ImpostorGrid::kAtlasSize;
    atlas.colours = MakeAtlasTexture(1);
    atlas.normals = MakeAtlasTexture(1);
    atlas.lit = MakeAtlasTexture(ImpostorGrid::kMipLevels);
    // Made at the first bake and shared by all looks, which works because every atlas has the same
    // size.
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas.colours, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, atlas.normals, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum targets[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, targets);
    glViewport(0, 0, size.x, size.y);
    // Scissor and depth mask also limit glClear, so both are set before it. The clear leaves alpha
    // 0, which CoveredExtent takes as empty.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    FrameView cells;
    // BakeInstances has already placed the parts in texels, so this maps one unit to one pixel and
    // no view matrix is needed. Depth reaches 256 texels to either side of the model's centre.
    cells.projection =
        glm::orthoLH_NO(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -256.0f, 256.0f);
    cells.viewProjection = cells.projection;
    meshes.DrawAll(look.BakeInstances(), MeshDetail::Coarse, bake_, cells);
    // The bounds the look works out from its parts leave a tenth of a crowd's quads empty, and a
    // software rasteriser pays for every fragment: each quad is cut to what its cell shows.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
                                       4);
    // Selects the colours, whose alpha marks coverage, and not the normals. Reading back waits for
    // the GPU, but happens once for each look.
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, coverage.data());
    atlas.extents.resize(ImpostorGrid::kCells);
    for (int cell = 0; cell < ImpostorGrid::kCells; ++cell)
        atlas.extents[static_cast<std::size_t>(cell)] = look.CoveredExtent(cell, coverage);

    // Light uses this framebuffer with one target, so the normals it samples must not stay
    // attached.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void ImpostorPass::Light(const glm::mat3& viewToWorld, Atlas& atlas) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas.lit, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    const GLenum target = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &target);
    glViewport(0, 0, ImpostorGrid::kAtlasSize.x, ImpostorGrid::kAtlasSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    light_.Use();
    glUniformMatrix3fv(light_.Uniform("uViewToWorld"), 1, GL_FALSE, glm::value_ptr(viewToWorld));
    // The default view keeps the frame's eye and fog out of the lit atlas, which is reused while
    // the camera moves without turning. Draw passes the real view.
    SetLightAndFog(light_, FrameView{});
    glUniform1i(light_.Uniform("uColours"), 0);
    glUniform1i(light_.Uniform("uNormals"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.colours);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas.normals);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glBindTexture(GL_TEXTURE_2D, atlas.lit);
    // The draw wrote level 0 only, so the smaller levels have to be rebuilt after each lighting.
    glGenerateMipmap(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    atlas.litFor = viewToWorld;
}

void ImpostorPass::Prepare(const ImpostorLooks& looks, const std::vector<Impostor>& impostors,
                           const FrameView& view, MeshPass& meshes) {
    // Cleared before the early return, so that Draw has nothing to replay in a frame without
    // impostors.
    runs_.clear();
    cornerData_.clear();
    quads_ = impostors.size();
    pixels_ = 0;
    if (impostors.empty()) return;
    byLook_.resize(looks.size());
    atlases_.resize(looks.size());
    for (auto& group : byLook_) group.clear();
    // These pointers are into the caller's vector and are used only during this call. Each look
    // index must be below looks.size().
    for (const Impostor& impostor : impostors) byLook_[impostor.look].push_back(&impostor);

    const glm::vec2 atlasSize(ImpostorGrid::kAtlasSize);
    // The columns are the camera's axes, so the matrix takes a direction from camera space to
    // world space.
    const glm::mat3 viewToWorld(view.right, view.up, view.forward);
    for (std::size_t l = 0; l < byLook_.size(); ++l) {
        if (byLook_[l].empty()) continue;
        const ImpostorLook& look = looks[l];
        Atlas& atlas = atlases_[l];
        if (!atlas.colours) Bake(look, meshes, atlas);
        if (!atlas.litFor || TurnedSince(viewToWorld, *atlas.litFor)) Light(viewToWorld, atlas);
        // The start is counted in quads: 12 corners already written mean that this run begins at
        // quad 3.
        runs_.push_back({l, cornerData_.size() / 4, byLook_[l].size()});
        for (const Impostor* impostor : byLook_[l]) {
            // Only what the cell shows, since a software rasteriser shades every fragment of the quad.
            const ImpostorLook::Extent& extent = atlas.extents[static_cast<std::size_t>(impostor->cell)];
            const glm::vec2 uvLow = look.Texel(impostor->cell, extent.low) / atlasSize;
            const glm::vec2 uvHigh = look.Texel(impostor->cell, extent.high) / atlasSize;
            const glm::vec2 low = extent.low * impostor->scale;
            const glm::vec2 high = extent.high * impostor->scale;
            // The mip level is of the texels per pixel along the side where they are most.
            const float pixelsPerUnit = PixelsPerModelUnit(view, *impostor);
            // With 34 texels and 8.5 pixels per unit, log2(4) gives level 2. A picture drawn
            // larger than it was baked gets a negative level, and a length of zero or less falls
            // back to 0 to keep the logarithm defined.
            const float level = pixelsPerUnit > 0 ? std::log2(look.texelsPerUnit() / pixelsPerUnit) : 0.0f;
            const glm::vec2 extentSize = extent.high - extent.low;
            pixels_ += extentSize.x * extentSize.y * pixelsPerUnit * pixelsPerUnit;
            for (int corner = 0; corner < 4; ++corner) {
                // Bit 0 picks right and bit 1 top: lower left, lower right, upper left, upper
                // right.
                const bool right = corner & 1, top = corner & 2;
                const glm::vec3 at = impostor->centre + view.right * (right ? high.x : low.x) +
                                     view.up * (top ? high.y : low.y);
                cornerData_.push_back({at, {right ? uvHigh.x : uvLow.x, top ? uvHigh.y : uvLow.y}, level});
            }
        }
    }
    glBindVertexArray(vao_);
    // The index buffer binding is part of the vertex array's state, so vao_ is bound around this
    // call.
    indices_.Ensure(quads_);
    glBindVertexArray(0);
    corners_.Upload(cornerData_);
}

int ImpostorPass::Draw(const FrameView& view) const {
    if (runs_.empty()) return 0;
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    SetLightAndFog(program_, view);
    // The textures below are bound to the active unit, so unit 0 must be active here; Light leaves
    // it so.
    glUniform1i(program_.Uniform("uLit"), 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, atlases_[run.look].lit);
        // Six indices for each quad, and the offset is in bytes: a run that begins at quad 3
        // starts at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.first * 6 * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    return static_cast<int>(runs_.size());
}

}  // namespace render
