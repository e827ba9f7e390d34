/*
 * Packs the frame's instances into a float texture and draws them with meshes that hold kCopies
 * numbered copies of a shape, so that few draw calls are needed. Prepare and DrawAll both clear
 * the old lists, pass instances through Add, which writes texels and starts or extends draws, and
 * then call Upload. Begin sets up the program and the texture, and Run issues the draws.
 * DrawOpaque and DrawTransparent show what the last Prepare left, and DrawAll overwrites that same
 * state.
 */
#include "render/MeshPass.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "render/Detail.h"
#include "render/Lighting.h"
#include "render/MeshData.h"
#include "render/Shaders.h"

namespace render {

namespace {
constexpr int kInstancesPerRow = 256;  // four texels each; the shader knows the same number

// copy is the vertex's number within the run, 0 to kCopies - 1; together with a draw's first
// instance it tells which instance the vertex belongs to.
struct CopyVertex {
    glm::vec3 position;
    glm::vec3 normal;
    float copy;
};
}  // namespace

MeshPass::MeshPass() : program_("mesh", shaders::kMeshVertex, shaders::kMeshFragment) {
    for (std::size_t i = 0; i < kMeshDetails * kShapeCount; ++i) {
        const std::size_t s = i % kShapeCount, detail = i / kShapeCount;
        const MeshData data =
            BuildPrimitiveMesh(static_cast<engine::PrimitiveShape>(s), static_cast<MeshDetail>(detail));
        std::vector<CopyVertex> vertices;
        std::vector<std::uint32_t> indices;
        vertices.reserve(data.vertices.size() * kCopies);
        indices.reserve(data.indices.size() * kCopies);
        for (int copy = 0; copy < kCopies; ++copy) {
            // Each copy's indices are shifted past the vertices of the copies before it: with 24
            // vertices, copy 2 starts at 48. The sums can outgrow 16 bits, hence the 32-bit
            // indices.
            const auto base = static_cast<std::uint32_t>(vertices.size());
            for (const Vertex& v : data.vertices)
                vertices.push_back({v.position, v.normal, static_cast<float>(copy)});
            for (std::uint16_t index : data.indices) indices.push_back(base + index);
        }
        ShapeMesh& mesh = meshes_[detail][s];
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        mesh.vertices = std::make_unique<GpuBuffer>(GL_ARRAY_BUFFER);
        mesh.vertices->Upload(vertices, GL_STATIC_DRAW);
        FloatAttribute(0, 3, sizeof(CopyVertex), offsetof(CopyVertex, position));
        FloatAttribute(1, 3, sizeof(CopyVertex), offsetof(CopyVertex, normal));
        FloatAttribute(2, 1, sizeof(CopyVertex), offsetof(CopyVertex, copy));
        // The element buffer binding is stored in the bound vertex array, so this must stay before
        // the glBindVertexArray(0) below.
        mesh.indices = std::make_unique<GpuBuffer>(GL_ELEMENT_ARRAY_BUFFER);
        mesh.indices->Upload(indices, GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        mesh.vertexCount = data.vertices.size();
    }
    glBindVertexArray(0);
    glGenTextures(1, &instanceTexture_);
    glBindTexture(GL_TEXTURE_2D, instanceTexture_);
    // The default minifying filter needs mipmaps, which this texture lacks, and matrix rows must
    // not blend with their neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

MeshPass::~MeshPass() {
    for (auto& detail : meshes_)
        for (ShapeMesh& mesh : detail) glDeleteVertexArrays(1, &mesh.vao);
    glDeleteTextures(1, &instanceTexture_);
}

// Draws keep a pointer to the mesh, which holds because meshes_ stays in place as long as the pass
// lives. Merging does not compare twoSided, so a mesh must come with the same flag each time; the
// callers derive it from the shape.
void MeshPass::Add(const ShapeMesh& mesh, const MeshInstance& instance, bool twoSided,
                   std::vector<Draw>& draws) {
    const int index = static_cast<int>(texels_.size() / 4);
    vertices_ += mesh.vertexCount;
    triangles_ += static_cast<std::size_t>(mesh.indexCount / 3);
    const glm::mat4& m = instance.model;
    // glm matrices are indexed by column, so this gathers the top three rows; the fourth, 0 0 0 1
    // for an affine matrix, is not stored.
    for (int row = 0; row < 3; ++row) texels_.emplace_back(m[0][row], m[1][row], m[2][row], m[3][row]);
    texels_.push_back(instance.colour);
    // Joins the previous draw when it is of the same mesh, follows on and has room.
    if (!draws.empty() && draws.back().mesh == &mesh && draws.back().first + draws.back().count == index &&
        draws.back().count < kCopies) {
        ++draws.back().count;
        return;
    }
    draws.push_back({&mesh, index, 1, twoSided});
}

void MeshPass::Clear() {
    texels_.clear();
    vertices_ = 0;
    triangles_ = 0;
    opaque_.clear();
    transparent_.clear();
}

void MeshPass::Prepare(const SceneDrawList& list, const FrameView& view) {
    Clear();
    const DetailChooser chooser(view.view, view.projection, view.viewport.y);
    for (std::size_t s = 0; s < kShapeCount; ++s) {
        const auto shape = static_cast<engine::PrimitiveShape>(s);
        // Grouped by detail, so each mesh's instances lie together.
        for (auto& group : byDetail_) group.clear();
        // byDetail_ points into the list and is used only within this call. An instance for which
        // Choose gives no detail is left out.
        for (const MeshInstance& instance : list.opaque[s])
            if (const auto detail = chooser.Choose(instance.model, shape))
                byDetail_[static_cast<std::size_t>(*detail)].push_back(&instance);
        // A plane is seen from both sides.
        const bool twoSided = shape == engine::PrimitiveShape::Plane;
        for (std::size_t d = 0; d < kMeshDetails; ++d)
            for (const MeshInstance* instance : byDetail_[d])
                Add(meshes_[d][s], *instance, twoSided, opaque_);
    }

    sorted_.clear();
    for (const TransparentInstance& t : list.transparent)
        if (chooser.Choose(t.instance.model, t.shape)) sorted_.push_back(t);
    const auto depth = [&](const TransparentInstance& t) {
        return glm::dot(glm::vec3(t.instance.model[3]) - view.eye, view.forward);
    };
    // Depth is measured along the view direction, not straight to the eye. The stable sort keeps
    // list order among equal depths, so ties do not swap at random.
    std::stable_sort(
        sorted_.begin(), sorted_.end(),
        [&](const TransparentInstance& a, const TransparentInstance& b) { return depth(a) > depth(b); });
    for (const TransparentInstance& t : sorted_) {
        // Everything in sorted_ got a detail above, so the result is dereferenced unchecked; this
        // relies on Choose answering the same for the same input.
        const auto detail = static_cast<std::size_t>(*chooser.Choose(t.instance.model, t.shape));
        Add(meshes_[detail][static_cast<std::size_t>(t.shape)], t.instance,
            t.shape == engine::PrimitiveShape::Plane, transparent_);
    }
    Upload();
}

int MeshPass::DrawAll(const std::array<std::vector<MeshInstance>, kShapeCount>& instances, MeshDetail detail,
                      const ShaderProgram& program, const FrameView& view) {
    // This drops whatever Prepare had set up, so Prepare must run again before the ordinary
    // passes.
    Clear();
    for (std::size_t s = 0; s < kShapeCount; ++s)
        for (const MeshInstance& instance : instances[s])
            Add(meshes_[static_cast<std::size_t>(detail)][s], instance,
                s == static_cast<std::size_t>(engine::PrimitiveShape::Plane), opaque_);
    Upload();
    if (opaque_.empty()) return 0;
    Begin(program, view);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return Run(program, opaque_);
}

void MeshPass::Upload() {
    // Counted before the padding below, after which the size of texels_ no longer tells the number
    // of instances.
    drawn_ = texels_.size() / 4;
    if (texels_.empty()) return;
    const int instances = static_cast<int>(drawn_);
    // 300 instances need 2 rows, so texels_ grows to 2 * 256 * 4 = 2048 entries; the upload reads
    // whole rows and would otherwise run past the end.
    const int rows = (instances + kInstancesPerRow - 1) / kInstancesPerRow;
    texels_.resize(static_cast<std::size_t>(rows) * kInstancesPerRow * 4, glm::vec4(0));
    glBindTexture(GL_TEXTURE_2D, instanceTexture_);
    if (rows > textureRows_) {
        // The height at least doubles, so a slowly rising count seldom reallocates. The old
        // contents are lost, but the rows in use are written right after.
        textureRows_ = std::max(rows, textureRows_ * 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kInstancesPerRow * 4, textureRows_, 0, GL_RGBA, GL_FLOAT,
                     nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kInstancesPerRow * 4, rows, GL_RGBA, GL_FLOAT, texels_.data());
}

void MeshPass::Begin(const ShaderProgram& program, const FrameView& view) const {
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, instanceTexture_);
    glUniform1i(program.Uniform("uInstances"), 0);
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    SetLightAndFog(program, view);
}

int MeshPass::Run(const ShaderProgram& program, const std::vector<Draw>& draws) const {
    const GLint base = program.Uniform("uBase");
    for (const Draw& d : draws) {
        if (d.twoSided) glDisable(GL_CULL_FACE);
        glBindVertexArray(d.mesh->vao);
        glUniform1i(base, d.first);
        // The first d.count copies lie at the front of the index buffer: 36 indices per copy and a
        // count of 5 draw 180.
        glDrawElements(GL_TRIANGLES, d.mesh->indexCount * d.count, GL_UNSIGNED_INT, nullptr);
        if (d.twoSided) glEnable(GL_CULL_FACE);
    }
    glBindVertexArray(0);
    return static_cast<int>(draws.size());
}

int MeshPass::DrawOpaque(const FrameView& view) {
    if (opaque_.empty()) return 0;
    Begin(program_, view);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return Run(program_, opaque_);
}

int MeshPass::DrawTransparent(const FrameView& view) {
    if (transparent_.empty()) return 0;
    Begin(program_, view);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With depth writes off, one see-through part cannot hide another that is drawn after it.
    glDepthMask(GL_FALSE);
    const int calls = Run(program_, transparent_);
    // A depth mask left off would also keep a later glClear from clearing the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace render
