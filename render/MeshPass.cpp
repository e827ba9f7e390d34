#include "render/MeshPass.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "render/MeshData.h"
#include "render/Shaders.h"

namespace render {

namespace {
// A late-morning sun from behind the camera's right shoulder and a blue sky.
const glm::vec3 kToLight = glm::normalize(glm::vec3(0.35f, 0.85f, -0.45f));
constexpr glm::vec3 kSunColour{0.62f, 0.6f, 0.55f};
constexpr glm::vec3 kSkyColour{0.55f, 0.6f, 0.68f};
constexpr glm::vec3 kGroundColour{0.32f, 0.3f, 0.28f};
}  // namespace

MeshPass::MeshPass() : program_("mesh", shaders::kMeshVertex, shaders::kMeshFragment) {
    for (std::size_t s = 0; s < kShapeCount; ++s) {
        const MeshData data = BuildPrimitiveMesh(static_cast<engine::PrimitiveShape>(s));
        ShapeMesh& mesh = shapes_[s];
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        mesh.vertices = std::make_unique<GpuBuffer>(GL_ARRAY_BUFFER);
        mesh.vertices->Upload(data.vertices, GL_STATIC_DRAW);
        FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
        FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
        mesh.indices = std::make_unique<GpuBuffer>(GL_ELEMENT_ARRAY_BUFFER);
        mesh.indices->Upload(data.indices, GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        mesh.instances = std::make_unique<GpuBuffer>(GL_ARRAY_BUFFER);
        mesh.instances->Upload(static_cast<const MeshInstance*>(nullptr), 0);
        for (GLuint column = 0; column < 4; ++column)
            FloatAttribute(2 + column, 4, sizeof(MeshInstance), offsetof(MeshInstance, model) + column * sizeof(glm::vec4), true);
        FloatAttribute(6, 4, sizeof(MeshInstance), offsetof(MeshInstance, colour), true);
    }
    glBindVertexArray(0);
}

MeshPass::~MeshPass() {
    for (ShapeMesh& mesh : shapes_) glDeleteVertexArrays(1, &mesh.vao);
}

void MeshPass::Begin(const FrameView& view) const {
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(program_.Uniform("uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(program_.Uniform("uToLight"), 1, glm::value_ptr(kToLight));
    glUniform3fv(program_.Uniform("uLightColour"), 1, glm::value_ptr(kSunColour));
    glUniform3fv(program_.Uniform("uSkyColour"), 1, glm::value_ptr(kSkyColour));
    glUniform3fv(program_.Uniform("uGroundColour"), 1, glm::value_ptr(kGroundColour));
    glUniform2f(program_.Uniform("uFog"), view.fogStart, view.fogEnd);
    glUniform3fv(program_.Uniform("uFogColour"), 1, glm::value_ptr(glm::vec3(view.clearColour)));
}

void MeshPass::DrawInstances(ShapeMesh& mesh, const MeshInstance* instances, std::size_t count) {
    glBindVertexArray(mesh.vao);
    mesh.instances->Upload(instances, count);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
}

int MeshPass::DrawOpaque(const SceneDrawList& list, const FrameView& view) {
    Begin(view);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    int calls = 0;
    for (std::size_t s = 0; s < kShapeCount; ++s) {
        if (list.opaque[s].empty()) continue;
        // A plane is seen from both sides.
        if (static_cast<engine::PrimitiveShape>(s) == engine::PrimitiveShape::Plane) glDisable(GL_CULL_FACE);
        DrawInstances(shapes_[s], list.opaque[s].data(), list.opaque[s].size());
        glEnable(GL_CULL_FACE);
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

int MeshPass::DrawTransparent(const SceneDrawList& list, const FrameView& view) {
    if (list.transparent.empty()) return 0;
    sorted_ = list.transparent;
    const auto depth = [&](const TransparentInstance& t) { return glm::dot(glm::vec3(t.instance.model[3]) - view.eye, view.forward); };
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [&](const TransparentInstance& a, const TransparentInstance& b) { return depth(a) > depth(b); });
    Begin(view);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    int calls = 0;
    // Neighbours in depth order that share a shape go in one draw.
    for (std::size_t begin = 0; begin < sorted_.size();) {
        std::size_t end = begin;
        run_.clear();
        while (end < sorted_.size() && sorted_[end].shape == sorted_[begin].shape) run_.push_back(sorted_[end++].instance);
        DrawInstances(shapes_[static_cast<std::size_t>(sorted_[begin].shape)], run_.data(), run_.size());
        ++calls;
        begin = end;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

}  // namespace render
