#pragma once
// Draws the far models as pictures. A look is baked the first time the frame shows it: every cell
// of its grid, through the meshes' own geometry, into an atlas of colours and one of normals; those
// are lit for the camera's turn into a third atlas (with mip levels), again only when the camera
// has turned. Each far model is then one camera-facing quad showing its cell of the lit atlas,
// fogged, and cut out where the picture is empty. Blob shadows stay as they are.
#include <cstddef>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "render/FrameView.h"
#include "render/GpuBuffer.h"
#include "render/ImpostorLook.h"
#include "render/QuadBatch.h"
#include "render/SceneDrawList.h"
#include "render/ShaderProgram.h"

namespace render {

class MeshPass;

class ImpostorPass {
  public:
    ImpostorPass();
    ~ImpostorPass();
    ImpostorPass(const ImpostorPass&) = delete;
    ImpostorPass& operator=(const ImpostorPass&) = delete;

    // Bakes the looks shown for the first time, lights those whose light is stale, then uploads the
    // frame's quads. A bake or light draws into its own framebuffer and binds the one bound before
    // again; viewport, scissor, depth test and blending are left to the caller to set.
    void Prepare(const ImpostorLooks& looks, const std::vector<Impostor>& impostors, const FrameView& view,
                 MeshPass& meshes);
    // Returns the number of draw calls made.
    int Draw(const FrameView& view) const;
    std::size_t quadCount() const { return quads_; }
    // The pixels the prepared quads cover on screen, each counted as often as it is covered.
    float pixelCount() const { return pixels_; }

  private:
    struct Atlas {
        GLuint colours = 0, normals = 0, lit = 0;
        std::optional<glm::mat3> litFor;            // the camera's axes the lit atlas was lit for
        std::vector<ImpostorLook::Extent> extents;  // by cell, of what the bake covered
    };
    struct Corner {
        glm::vec3 position;
        glm::vec2 uv;
        float level;  // of the lit atlas's mips
    };
    struct Run {
        std::size_t look;
        std::size_t first;  // quad
        std::size_t count;
    };
    void Bake(const ImpostorLook& look, MeshPass& meshes, Atlas& atlas);
    void Light(const glm::mat3& viewToWorld, Atlas& atlas);

    ShaderProgram bake_, light_, program_;
    std::vector<Atlas> atlases_;  // by look; an atlas of 0 is not baked yet
    GLuint framebuffer_ = 0, depth_ = 0, vao_ = 0;
    GpuBuffer corners_{GL_ARRAY_BUFFER};
    QuadIndices indices_;
    std::vector<Corner> cornerData_;
    std::vector<std::vector<const Impostor*>> byLook_;
    std::vector<Run> runs_;
    std::size_t quads_ = 0;
    float pixels_ = 0;
};

}  // namespace render
