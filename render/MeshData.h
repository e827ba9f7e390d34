#pragma once
// The primitive shapes as triangle lists, built once on the CPU and uploaded by the renderer.
// Sizes follow the scene data: a box is a unit cube, a sphere has diameter 1, a capsule and a
// cylinder have diameter 1 and height 2 along y, a cone has a base of diameter 1 at y = -0.5 and its
// tip at y = +0.5, a plane is a unit square in xz facing +y. Everything is centred on the origin.
// Triangles wind so that cross(b - a, c - a) points out of the shape.
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/ModelRenderer.h"

namespace render {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;  // three per triangle
};

// Smooth meshes for parts that fill much of the screen, fine ones for what is near, coarse ones for
// parts a few tens of pixels tall, tiny ones for parts of a few pixels.
enum class MeshDetail { Smooth, Fine, Coarse, Tiny };
constexpr std::size_t kMeshDetails = 4;

MeshData BuildPrimitiveMesh(engine::PrimitiveShape shape, MeshDetail detail = MeshDetail::Fine);

// Half the height of a shape along its local y: where a limb hung from its top has its joint.
float HalfHeight(engine::PrimitiveShape shape);

}  // namespace render
