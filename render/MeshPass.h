#pragma once
// Draws the models: one instanced draw per primitive shape for the opaque parts, then the
// see-through parts from the farthest to the nearest.
#include <array>
#include <memory>
#include <vector>

#include "render/FrameView.h"
#include "render/GpuBuffer.h"
#include "render/SceneDrawList.h"
#include "render/ShaderProgram.h"

namespace render {

class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Each returns the number of draw calls made.
    int DrawOpaque(const SceneDrawList& list, const FrameView& view);
    int DrawTransparent(const SceneDrawList& list, const FrameView& view);

private:
    struct ShapeMesh {
        GLuint vao = 0;
        std::unique_ptr<GpuBuffer> vertices, indices, instances;
        GLsizei indexCount = 0;
    };
    void Begin(const FrameView& view) const;
    void DrawInstances(ShapeMesh& mesh, const MeshInstance* instances, std::size_t count);

    ShaderProgram program_;
    std::array<ShapeMesh, kShapeCount> shapes_;
    std::vector<TransparentInstance> sorted_;
    std::vector<MeshInstance> run_;
};

}  // namespace render
