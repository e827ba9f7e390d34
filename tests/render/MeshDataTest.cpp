/*
 * Checks the vertex and index data of the built-in shapes at four levels of detail. For each shape
 * it compares the bounds with the size that scene data relies on, tests that normals have unit
 * length and that triangles face outwards, and sums the enclosed volume to see how much the facets
 * lose. A separate test fixes the cone's tip and the half heights used for limb joints.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "render/MeshData.h"

namespace {

using engine::PrimitiveShape;

struct ShapeCase {
    PrimitiveShape shape;
    glm::vec3 min, max;
    float volume;  // of the ideal shape; the tessellated one is a little smaller
};

class PrimitiveMesh : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMesh, HasTheSizeOfTheSceneDataAndIsAClosedSurfaceFacingOutwards) {
    const ShapeCase c = GetParam();
    for (render::MeshDetail detail : {render::MeshDetail::Smooth, render::MeshDetail::Fine,
                                      render::MeshDetail::Coarse, render::MeshDetail::Tiny}) {
        SCOPED_TRACE(static_cast<int>(detail));
        const render::MeshData mesh = render::BuildPrimitiveMesh(c.shape, detail);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);

        // Starts inside out, so the first vertex sets both bounds.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const render::Vertex& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lo[axis], c.min[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(hi[axis], c.max[axis], 1e-4f) << "axis " << axis;
        }

        // Every shape is convex around the origin (a plane faces +y), so each triangle's right-hand
        // normal points away from the origin; summed, the triangles give the enclosed volume.
        double volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
            const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const glm::vec3 d = mesh.vertices[mesh.indices[i + 2]].position;
            // Its length is twice the area of the triangle, and its direction follows the winding.
            const glm::vec3 face = glm::cross(b - a, d - a);
            const glm::vec3 centroid = (a + b + d) / 3.0f;
            if (c.shape == PrimitiveShape::Plane) {
                EXPECT_GT(face.y, 0);
            } else if (glm::length(face) > 1e-7f) {
                // Triangles of almost no area are passed over, as the direction of their normal is
                // mere rounding.
                EXPECT_GT(glm::dot(face, centroid), 0) << "triangle " << i / 3;
            }
            // The signed volume of the tetrahedron between the origin and the triangle. In a box
            // of side 1, each of the 12 triangles gives 0.5 * 0.5 / 3 = 1/12, together 1. A
            // triangle wound the wrong way would subtract.
            volume += glm::dot(a, glm::cross(b, d)) / 6.0;
        }
        // A plane encloses nothing, so the bounds below, which need a volume above 0, cannot
        // apply.
        if (c.shape == PrimitiveShape::Plane) continue;
        // The slight excess allows for rounding, since a box reaches its ideal volume exactly.
        EXPECT_LT(volume, c.volume * 1.0001);
        // Inscribed facets lose volume: a fine sphere (12 around, 6 from pole to pole) keeps 89 %.
        EXPECT_GT(volume, c.volume * (detail == render::MeshDetail::Smooth   ? 0.97
                                      : detail == render::MeshDetail::Fine   ? 0.88
                                      : detail == render::MeshDetail::Coarse ? 0.6
                                                                             : 0.3));
    }
}

constexpr float kPi = glm::pi<float>();
// Volumes for a radius of 0.5: a sphere has 4/3 * pi / 8 = pi / 6, a cylinder of height 2 has pi /
// 2, a cone of height 1 a third of pi / 4. The capsule is one sphere plus a cylinder of height 1.
// Keep the list in the order of the enum's names, as the test names are looked up by position.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMesh,
    ::testing::Values(ShapeCase{PrimitiveShape::Box, glm::vec3(-0.5f), glm::vec3(0.5f), 1.0f},
                      ShapeCase{PrimitiveShape::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f), kPi / 6},
                      ShapeCase{
                          PrimitiveShape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, kPi / 6 + kPi / 4},
                      ShapeCase{PrimitiveShape::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, kPi / 2},
                      ShapeCase{PrimitiveShape::Cone, glm::vec3(-0.5f), glm::vec3(0.5f), kPi / 12},
                      ShapeCase{PrimitiveShape::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, 0}),
    [](const auto& test) { return std::string(engine::EnumNames<PrimitiveShape>::kNames[test.index].name); });

TEST(PrimitiveMesh, TheConeHasItsTipUpAndTheLimbShapesTheirJointAtTheTop) {
    const render::MeshData cone = render::BuildPrimitiveMesh(PrimitiveShape::Cone);
    // Any vertex this near the top must lie on the axis; a cone standing on its tip would have its
    // rim there.
    for (const render::Vertex& v : cone.vertices)
        if (v.position.y > 0.49f) {
            EXPECT_NEAR(glm::length(glm::vec2(v.position.x, v.position.z)), 0, 1e-5f);
        }
    // These must match the y bounds in the table above, or a limb would turn about a point away
    // from its end.
    EXPECT_EQ(render::HalfHeight(PrimitiveShape::Capsule), 1.0f);
    EXPECT_EQ(render::HalfHeight(PrimitiveShape::Cylinder), 1.0f);
    EXPECT_EQ(render::HalfHeight(PrimitiveShape::Box), 0.5f);
}

}  // namespace
