#pragma once
// A collider's shape placed in the world, and the geometric tests between shapes.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/Collider.h"

namespace engine::physics {

struct WorldShape {
    ColliderShape kind = ColliderShape::Sphere;
    glm::vec3 centre{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 halfExtents{0, 0, 0};  // box
    float radius = 0.0f;             // sphere, capsule
    glm::vec3 segmentA{0, 0, 0};     // capsule axis ends (cap centres)
    glm::vec3 segmentB{0, 0, 0};
};

WorldShape ShapeOf(const Collider& collider);
// What a collider's world shape is made from besides its transform's pose.
struct ShapeInputs {
    ColliderShape kind = ColliderShape::Sphere;
    glm::vec3 centre{0, 0, 0};
    glm::vec3 size{0, 0, 0};  // box
    float radius = 0.0f;      // sphere, capsule
    float height = 0.0f;      // capsule
    int direction = 0;        // capsule
    bool operator==(const ShapeInputs&) const = default;
};
ShapeInputs InputsOf(const Collider& collider);
Bounds BoundsOf(const WorldShape& shape);

// Up to eight touching points of two shapes, all with one normal pointing from the first shape
// into the second; depth is how far they overlap along it.
struct Manifold {
    static constexpr int kMaxPoints = 8;
    glm::vec3 normal{0, 1, 0};
    glm::vec3 points[kMaxPoints];
    float depths[kMaxPoints] = {};
    // Which corner or end made each point, so a point can be matched with itself a step later.
    int features[kMaxPoints] = {};
    int count = 0;
    void Add(glm::vec3 point, float depth, int feature = 0) {
        if (count < kMaxPoints) {
            points[count] = point;
            depths[count] = depth;
            features[count] = feature;
            ++count;
        }
    }
    // The deepest overlap, 0 when every point is a gap.
    float maxDepth() const {
        float d = 0.0f;
        for (int i = 0; i < count; ++i) d = depths[i] > d ? depths[i] : d;
        return d;
    }
};

// Whether the shapes touch; fills the manifold when they do.
bool Collide(const WorldShape& a, const WorldShape& b, Manifold& out);
// The first shape grown by margin all round.
WorldShape Grown(WorldShape shape, float margin);
// Also the points that are less than margin apart, with a negative depth: the gap. Bodies that
// close a gap within a step are stopped where they meet instead of sinking in first.
bool CollideAhead(const WorldShape& a, const WorldShape& b, float margin, Manifold& out);
bool Overlap(const WorldShape& a, const WorldShape& b);
// Distance along a unit direction to where the ray enters the shape (0 when it starts inside).
std::optional<float> RayDistance(const WorldShape& shape, glm::vec3 origin, glm::vec3 direction,
                                 glm::vec3& normal);

}  // namespace engine::physics
