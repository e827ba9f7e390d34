#include "render/MeshData.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace render {

namespace {

using engine::PrimitiveShape;

// Rings around y, low enough in detail that a crowd stays cheap on a software rasteriser. Slices
// come in fours so that the shapes reach their full width along x and z.
struct Tessellation {
    int slices;
    int stacks;  // of a sphere, pole to pole; even, and half the slices, so the outline has as many
                 // edges seen from the side as from above
};
constexpr Tessellation kSmooth{32, 16};
constexpr Tessellation kFine{12, 6};
constexpr Tessellation kCoarse{8, 4};
constexpr Tessellation kTiny{4, 2};

class Builder {
  public:
    explicit Builder(Tessellation t = kFine) : slices_(t.slices) {}

    std::uint16_t Add(glm::vec3 position, glm::vec3 normal) {
        mesh_.vertices.push_back({position, glm::normalize(normal)});
        return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
    }
    // Adds a triangle, turned so that it faces the way its vertices' normals point.
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        const auto& v = mesh_.vertices;
        const glm::vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        const glm::vec3 outward = v[a].normal + v[b].normal + v[c].normal;
        if (glm::dot(face, outward) < 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Rings swept around y from a profile of (radius, y, normal radius, normal y) per ring, joined
    // by quads, or by triangles to a ring shrunk to a point. A ring's seam is not repeated, and a
    // pole (a point whose normal is along y) is one vertex: a software vertex stage pays for each.
    template <class Profile>
    void Lathe(int rings, Profile profile) {
        std::vector<std::uint16_t> starts;  // of each ring
        std::vector<bool> points, poles;
        for (int r = 0; r <= rings; ++r) {
            const glm::vec4 p = profile(r);
            starts.push_back(static_cast<std::uint16_t>(mesh_.vertices.size()));
            const bool point = std::abs(p.x) < 1e-6f, pole = point && std::abs(p.z) < 1e-6f;
            points.push_back(point);
            poles.push_back(pole);
            for (int s = 0; s < (pole ? 1 : slices_); ++s) {
                const float a = glm::two_pi<float>() * static_cast<float>(s) / slices_;
                const glm::vec3 around(std::cos(a), 0, std::sin(a));
                Add(glm::vec3(around.x * p.x, p.y, around.z * p.x),
                    glm::vec3(around.x * p.z, p.w, around.z * p.z));
            }
        }
        for (int r = 0; r < rings; ++r) {
            const auto at = [&](int rr, int ss) {
                return static_cast<std::uint16_t>(starts[rr] + (poles[rr] ? 0 : ss % slices_));
            };
            for (int s = 0; s < slices_; ++s) {
                if (points[r])
                    Triangle(at(r, s), at(r + 1, s), at(r + 1, s + 1));
                else if (points[r + 1])
                    Triangle(at(r, s), at(r + 1, s), at(r, s + 1));
                else
                    Quad(at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
            }
        }
    }
    // A flat disc of radius 0.5 at height y, facing up (+1) or down (-1).
    void Cap(float y, float facing) {
        const std::uint16_t centre = Add({0, y, 0}, {0, facing, 0});
        for (int s = 0; s < slices_; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / slices_;
            Add({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, facing, 0});
        }
        for (int s = 0; s < slices_; ++s)
            Triangle(centre, static_cast<std::uint16_t>(centre + 1 + s),
                     static_cast<std::uint16_t>(centre + 1 + (s + 1) % slices_));
    }
    MeshData Take() { return std::move(mesh_); }

  private:
    int slices_;
    MeshData mesh_;
};

MeshData Box() {
    Builder b;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0), u(0), v(0);
            n[axis] = side;
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const glm::vec3 c = n * 0.5f;
            b.Quad(b.Add(c - u - v, n), b.Add(c + u - v, n), b.Add(c + u + v, n), b.Add(c - u + v, n));
        }
    return b.Take();
}

// A sphere of radius 0.5 whose two halves are pulled apart by `stretch` along y: a sphere at 0,
// a capsule of height 2 at 1. One sweep from pole to pole; a capsule repeats the equator, once
// for each half, and the straight band joins the two.
MeshData StretchedSphere(float stretch, Tessellation t) {
    Builder b(t);
    const int half = t.stacks / 2;
    const int band = stretch > 0 ? 1 : 0;
    b.Lathe(t.stacks + band, [&](int r) {
        const bool upper = r > half;
        const int step = upper ? r - band : r;
        const float polar =
            glm::pi<float>() * static_cast<float>(step) / static_cast<float>(t.stacks);  // 0 at the bottom
        const float ny = -std::cos(polar), nr = std::sin(polar);
        return glm::vec4(0.5f * nr, 0.5f * ny + (upper ? 0.5f : -0.5f) * stretch, nr, ny);
    });
    return b.Take();
}

MeshData Cylinder(Tessellation t) {
    Builder b(t);
    b.Lathe(1, [](int r) { return glm::vec4(0.5f, r == 0 ? -1.0f : 1.0f, 1, 0); });
    b.Cap(-1, -1);
    b.Cap(1, 1);
    return b.Take();
}

MeshData Cone(Tessellation t) {
    Builder b(t);
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
    b.Lathe(1, [&](int r) { return glm::vec4(r == 0 ? 0.5f : 0.0f, r == 0 ? -0.5f : 0.5f, n.x, n.y); });
    b.Cap(-0.5f, -1);
    return b.Take();
}

MeshData Plane() {
    Builder b;
    const glm::vec3 up(0, 1, 0);
    b.Quad(b.Add({-0.5f, 0, -0.5f}, up), b.Add({0.5f, 0, -0.5f}, up), b.Add({0.5f, 0, 0.5f}, up),
           b.Add({-0.5f, 0, 0.5f}, up));
    return b.Take();
}

}  // namespace

MeshData BuildPrimitiveMesh(PrimitiveShape shape, MeshDetail detail) {
    constexpr Tessellation kByDetail[] = {kSmooth, kFine, kCoarse, kTiny};
    const Tessellation t = kByDetail[static_cast<std::size_t>(detail)];
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Sphere:
            return StretchedSphere(0, t);
        case PrimitiveShape::Capsule:
            return StretchedSphere(1, t);
        case PrimitiveShape::Cylinder:
            return Cylinder(t);
        case PrimitiveShape::Cone:
            return Cone(t);
        case PrimitiveShape::Plane:
            return Plane();
    }
    return Box();
}

float HalfHeight(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Capsule:
        case PrimitiveShape::Cylinder:
            return 1.0f;
        case PrimitiveShape::Plane:
            return 0.0f;
        default:
            return 0.5f;
    }
}

}  // namespace render
