#pragma once
// Draws the models. Every visible primitive instance becomes four texels of an instance texture;
// each shape has a mesh per detail (see Detail.h) stored as runs of copies, so one draw
// covers up to kCopies instances. Opaque parts go first, by shape and detail; then the see-through
// parts from the farthest to the nearest.
#include <array>
#include <memory>
#include <vector>

#include "render/FrameView.h"
#include "render/GpuBuffer.h"
#include "render/MeshData.h"
#include "render/SceneDrawList.h"
#include "render/ShaderProgram.h"

namespace render {

class MeshPass {
  public:
    static constexpr int kCopies = 16;

    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Sorts the frame's instances into draws and uploads them; then the two passes draw.
    void Prepare(const SceneDrawList& list, const FrameView& view);
    // Draws these opaque instances at once, all at one detail and none culled, with another program
    // that reads the instances as the mesh program does (the impostor bake). Returns the draw calls.
    int DrawAll(const std::array<std::vector<MeshInstance>, kShapeCount>& instances, MeshDetail detail,
                const ShaderProgram& program, const FrameView& view);
    // Each returns the number of draw calls made.
    int DrawOpaque(const FrameView& view);
    int DrawTransparent(const FrameView& view);
    // Vertices the prepared draws send through the vertex shader, their triangles, and the
    // instances they show: on a software rasteriser the frame's cost follows the first two.
    std::size_t vertexCount() const { return vertices_; }
    std::size_t triangleCount() const { return triangles_; }
    std::size_t drawnInstances() const { return drawn_; }

  private:
    struct ShapeMesh {
        GLuint vao = 0;
        std::unique_ptr<GpuBuffer> vertices, indices;
        GLsizei indexCount = 0;  // of one copy
        std::size_t vertexCount = 0;
    };
    struct Draw {
        const ShapeMesh* mesh;
        int first;  // instance index in the texture
        int count;
        bool twoSided;
    };
    void Clear();
    void Upload();
    void Begin(const ShaderProgram& program, const FrameView& view) const;
    void Add(const ShapeMesh& mesh, const MeshInstance& instance, bool twoSided, std::vector<Draw>& draws);
    int Run(const ShaderProgram& program, const std::vector<Draw>& draws) const;

    ShaderProgram program_;
    std::array<std::array<ShapeMesh, kShapeCount>, kMeshDetails> meshes_;  // by detail, then shape
    GLuint instanceTexture_ = 0;
    int textureRows_ = 0;
    std::size_t vertices_ = 0;
    std::size_t triangles_ = 0;
    std::size_t drawn_ = 0;
    std::vector<glm::vec4> texels_;
    std::vector<Draw> opaque_, transparent_;
    std::vector<TransparentInstance> sorted_;
    std::array<std::vector<const MeshInstance*>, kMeshDetails> byDetail_;
};

}  // namespace render
