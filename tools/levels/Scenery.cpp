/*
 * Builds two objects of a level scene as JSON: the ground with its road, and the trees beside it.
 * Both walk the track by distance, from before the start to past the finish, and collect coloured
 * primitives whose palette LookOf picks by theme. Trees draws from the caller's random generator,
 * which make_levels goes on to use for the crowds, so one draw more or less here also moves people
 * on the course.
 */
#include "tools/levels/Scenery.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>
#include <limits>
#include <vector>

namespace levels {

namespace {

using engine::Json;
using glm::vec3;
using glm::vec4;

enum class TreeKind { Round, Pine, Palm };

// leaves must not be empty, since AddTree indexes into it.
struct Look {
    vec4 ground, road, trunk;
    std::vector<vec4> leaves;  // one is picked per tree
    TreeKind trees;
};

Look LookOf(Theme theme) {
    switch (theme) {
        case Theme::Meadow:
            return {{0.55f, 0.78f, 0.45f, 1},
                    {0.86f, 0.8f, 0.64f, 1},
                    {0.45f, 0.3f, 0.15f, 1},
                    {{0.2f, 0.62f, 0.25f, 1}, {0.24f, 0.7f, 0.28f, 1}, {0.18f, 0.55f, 0.22f, 1}},
                    TreeKind::Round};
        case Theme::Autumn:
            return {{0.66f, 0.72f, 0.42f, 1},
                    {0.84f, 0.76f, 0.6f, 1},
                    {0.42f, 0.28f, 0.16f, 1},
                    {{0.93f, 0.55f, 0.15f, 1}, {0.85f, 0.3f, 0.15f, 1}, {0.95f, 0.75f, 0.2f, 1}},
                    TreeKind::Round};
        case Theme::Beach:
            return {{0.95f, 0.87f, 0.6f, 1},
                    {0.74f, 0.57f, 0.4f, 1},
                    {0.62f, 0.47f, 0.3f, 1},
                    {{0.22f, 0.62f, 0.3f, 1}, {0.3f, 0.7f, 0.32f, 1}},
                    TreeKind::Palm};
        case Theme::Snow:
            return {{0.9f, 0.93f, 0.97f, 1},
                    {0.7f, 0.76f, 0.85f, 1},
                    {0.4f, 0.28f, 0.15f, 1},
                    {{0.14f, 0.42f, 0.3f, 1}, {0.18f, 0.48f, 0.34f, 1}},
                    TreeKind::Pine};
    }
    // Reached only by a value outside the enum; each named theme returns above.
    return LookOf(Theme::Meadow);
}

Json Colour(vec4 c) {
    return Json::array({Round(c.r), Round(c.g), Round(c.b), Round(c.a)});
}

// The rotation is written only when it is not zero, so a road slab on a stretch with yaw 0 has no
// "eulerAngles".
Json Primitive(const char* shape, vec4 colour, vec3 position, vec3 scale, vec3 euler = vec3(0)) {
    Json p = {
        {"shape", shape}, {"colour", Colour(colour)}, {"position", Vec(position)}, {"scale", Vec(scale)}};
    if (euler != vec3(0)) p["eulerAngles"] = Vec(euler);
    return p;
}

// `at` is the foot of the tree. size multiplies offsets and scales alike, so the parts keep their
// fit at any size. Each trunk's centre height equals its y scale; change the two together.
void AddTree(const Look& look, vec3 at, engine::Random& random, Json& primitives) {
    const vec4 leaves =
        look.leaves[static_cast<std::size_t>(random.Range(0, static_cast<int>(look.leaves.size())))];
    const float size = random.Range(0.85f, 1.2f);
    switch (look.trees) {
        case TreeKind::Round:
            primitives.push_back(Primitive("Cylinder", look.trunk, at + vec3(0, 0.8f, 0) * size,
                                           vec3(0.3f, 0.8f, 0.3f) * size));
            primitives.push_back(
                Primitive("Sphere", leaves, at + vec3(0, 2.1f, 0) * size, vec3(1.6f) * size));
            break;
        case TreeKind::Pine:
            primitives.push_back(Primitive("Cylinder", look.trunk, at + vec3(0, 0.5f, 0) * size,
                                           vec3(0.25f, 0.5f, 0.25f) * size));
            primitives.push_back(
                Primitive("Cone", leaves, at + vec3(0, 1.7f, 0) * size, vec3(1.9f, 2.0f, 1.9f) * size));
            primitives.push_back(
                Primitive("Cone", leaves, at + vec3(0, 2.7f, 0) * size, vec3(1.4f, 1.6f, 1.4f) * size));
            // The pale tip is the one part of a tree whose colour does not come from the Look.
            primitives.push_back(Primitive("Cone", {0.95f, 0.97f, 1, 1}, at + vec3(0, 3.35f, 0) * size,
                                           vec3(0.6f, 0.5f, 0.6f) * size));
            break;
        case TreeKind::Palm: {
            // Palms alone draw this third number. The lean turns the trunk about its own middle,
            // while the crown stays straight above `at`.
            const float lean = random.Range(-8.0f, 8.0f);
            primitives.push_back(Primitive("Cylinder", look.trunk, at + vec3(0, 1.6f, 0) * size,
                                           vec3(0.22f, 1.6f, 0.22f) * size, {lean, 0, 0}));
            // Four flat, long spheres share one centre, turned 0, 45, 90 and 135 degrees; each
            // sticks out on both sides, which makes eight leaf tips.
            for (int i = 0; i < 4; ++i)
                primitives.push_back(Primitive("Sphere", leaves, at + vec3(0, 3.25f, 0) * size,
                                               vec3(2.6f, 0.25f, 0.7f) * size,
                                               {0, 45.0f * static_cast<float>(i), 12}));
            break;
        }
    }
}

// How far before the start and after the finish the world goes on.
constexpr float kBeforeStart = 15;
constexpr float kAfterFinish = 60;
// Added on all four sides of the path's bounds. Trees stand at most 14 from the path, well inside
// it.
constexpr float kGroundMargin = 40;

}  // namespace

// Two decimals: 1.2345 becomes 1.23.
float Round(float value) {
    return std::round(value * 100.0f) / 100.0f;
}

Json Vec(vec3 v) {
    return Json::array({Round(v.x), Round(v.y), Round(v.z)});
}

Json Ground(const Track& track, Theme theme, float finishAt) {
    const Look look = LookOf(theme);
    // Starting from the opposite extremes lets the first sample set both corners.
    vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (float s = -kBeforeStart; s <= finishAt + kAfterFinish; s += 2) {
        low = glm::min(low, track.At(s).position);
        high = glm::max(high, track.At(s).position);
    }
    low -= vec3(kGroundMargin, 0, kGroundMargin);
    high += vec3(kGroundMargin, 0, kGroundMargin);
    // The box is 1 high with its middle at -0.5, so its top lies at world height 0. A path with x
    // from 0 to 10 gives bounds of -40 to 50, so centre 5 and width 90.
    const vec3 centre((low.x + high.x) / 2, -0.5f, (low.z + high.z) / 2);
    // Rounding to whole units shifts each edge by a quarter unit at most, which the margin
    // absorbs.
    const vec3 size(std::round(high.x - low.x), 1, std::round(high.z - low.z));

    Json primitives = Json::array();
    primitives.push_back(Primitive("Box", look.ground, vec3(0), size));
    // The road: overlapping slabs turned with the path, up to just past the finish line.
    for (float s = -kBeforeStart + 3; s <= finishAt + 2; s += 4) {
        // Slabs are 4.6 long and 4 apart, so they overlap by 0.6 on a straight; that spare length
        // helps cover the joints in bends.
        const Place p = track.At(s);
        // Just above the grass (the box's top is the object's y + 0.5), below the water.
        const vec3 at(p.position.x - centre.x, 0.51f, p.position.z - centre.z);
        // Primitives are relative to the object, hence the subtracted centre. A slab 0.02 thick at
        // 0.51 spans world heights 0 to 0.02.
        primitives.push_back(Primitive("Box", look.road, at, {9.4f, 0.02f, 4.6f}, {0, p.yaw, 0}));
    }
    // The collider has the size of the grass box; the road slabs are drawn but not part of it.
    return {{"name", "Ground"},
            {"position", Vec(centre)},
            {"components",
             Json::array({Json{{"BoxCollider", {{"size", Vec(size)}}}},
                          Json{{"ModelRenderer", {{"primitives", primitives}, {"castShadow", false}}}}})}};
}

Json Trees(const Track& track, Theme theme, float finishAt, engine::Random& random) {
    const Look look = LookOf(theme);
    Json primitives = Json::array();
    for (float s = -kBeforeStart + 5; s <= finishAt + kAfterFinish - 10; s += 7) {
        for (float side : {-1.0f, 1.0f}) {
            // Each side draws its own shift along the path, so trees do not face each other in
            // pairs. A tree skipped below has used its two placing draws but none of AddTree's, so
            // a path edit that drops one changes all that is drawn later.
            const Place p = track.At(s + random.Range(-2.0f, 2.0f));
            const vec3 at = p.Across(side * random.Range(7.5f, 14.0f));
            // Where the path bends back, a tree beside one stretch could stand on another.
            if (track.DistanceFrom(at) < 6.5f) continue;
            AddTree(look, vec3(at.x, 0, at.z), random, primitives);
        }
    }
    // No position is written here: the trees carry the track's own coordinates, where Ground's
    // primitives are relative to its centre.
    return {{"name", "Scenery"},
            {"components", Json::array({Json{{"ModelRenderer", {{"primitives", primitives}}}}})}};
}

}  // namespace levels
