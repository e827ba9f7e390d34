#include "engine/ui/Fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine::ui {
namespace {

constexpr float kPi = glm::pi<float>();
constexpr float kTwoPi = 2 * kPi;
constexpr float kEpsilon = 1e-5f;

// A radial fill: the visible part is the sweep from `start` by `amount × range`, turning in `turn`
// (+1 counter-clockwise, −1 clockwise), seen from `centre`.
struct Sweep {
    glm::vec2 centre;
    float start;
    float range;
    float turn;
};

int Origin(int origin, int count) {
    return ((origin % count) + count) % count;
}

Sweep RadialSweep(const FillSettings& fill) {
    const float turn = fill.clockwise ? -1.0f : 1.0f;
    if (fill.method == FillMethod::Radial360) {
        static constexpr std::array<float, 4> kStarts{-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
        return {{0.5f, 0.5f}, kStarts[Origin(fill.origin, 4)], kTwoPi, turn};
    }
    // A corner or an edge midpoint sees the square over [low, low + range]; clockwise starts at the top end.
    struct Seat {
        glm::vec2 centre;
        float low;
    };
    const bool corner = fill.method == FillMethod::Radial90;
    static constexpr std::array<Seat, 4> kCorners{Seat{{0, 0}, 0}, Seat{{0, 1}, -kPi / 2}, Seat{{1, 1}, kPi},
                                                  Seat{{1, 0}, kPi / 2}};
    static constexpr std::array<Seat, 4> kEdges{Seat{{0.5f, 0}, 0}, Seat{{0, 0.5f}, -kPi / 2},
                                                Seat{{0.5f, 1}, -kPi}, Seat{{1, 0.5f}, kPi / 2}};
    const Seat seat = (corner ? kCorners : kEdges)[Origin(fill.origin, 4)];
    const float range = corner ? kPi / 2 : kPi;
    return {seat.centre, fill.clockwise ? seat.low + range : seat.low, range, turn};
}

// The angle from the sweep's start to `angle` in the sweep's turning direction, in [0, 2π).
float Along(const Sweep& sweep, float angle) {
    float rel = std::fmod((angle - sweep.start) * sweep.turn, kTwoPi);
    if (rel < 0) rel += kTwoPi;
    return rel;
}

// Where a ray from a point of the unit square leaves it.
glm::vec2 RayToEdge(glm::vec2 from, float angle) {
    glm::vec2 dir{std::cos(angle), std::sin(angle)};
    if (std::abs(dir.x) < kEpsilon) dir.x = 0;
    if (std::abs(dir.y) < kEpsilon) dir.y = 0;
    float t = 2;  // longer than any way across the square
    for (int axis = 0; axis < 2; ++axis) {
        if (dir[axis] > 0) t = std::min(t, (1 - from[axis]) / dir[axis]);
        if (dir[axis] < 0) t = std::min(t, -from[axis] / dir[axis]);
    }
    return glm::clamp(from + dir * t, glm::vec2(0), glm::vec2(1));
}

float Amount(const FillSettings& fill) {
    return std::clamp(fill.amount, 0.0f, 1.0f);
}

// Linear fills: the visible interval [low, high] along one axis.
void LinearSpan(const FillSettings& fill, float& low, float& high) {
    const float amount = Amount(fill);
    const bool fromFar = Origin(fill.origin, 2) == 1;
    low = fromFar ? 1 - amount : 0;
    high = fromFar ? 1 : amount;
}

}  // namespace

FillFan BuildFillFan(const FillSettings& fill) {
    FillFan fan;
    const float amount = Amount(fill);
    if (amount <= 0) return fan;
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        float low, high;
        LinearSpan(fill, low, high);
        if (fill.method == FillMethod::Horizontal) {
            fan.centre = {low, 0};
            fan.rim = {{high, 0}, {high, 1}, {low, 1}};
        } else {
            fan.centre = {0, low};
            fan.rim = {{1, low}, {1, high}, {0, high}};
        }
        return fan;
    }
    const Sweep sweep = RadialSweep(fill);
    const float extent = amount * sweep.range;
    fan.centre = sweep.centre;
    fan.rim.push_back(RayToEdge(sweep.centre, sweep.start));
    // The square's corners passed on the way, in order.
    std::array<std::pair<float, glm::vec2>, 4> corners;
    corners.fill({kTwoPi * 2, glm::vec2(0)});  // unused places sort last
    int count = 0;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 d = corner - sweep.centre;
        if (glm::length(d) < kEpsilon) continue;
        const float rel = Along(sweep, std::atan2(d.y, d.x));
        if (rel > kEpsilon && rel < extent - kEpsilon) corners[count++] = {rel, corner};
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < count; ++i) fan.rim.push_back(corners[i].second);
    fan.rim.push_back(RayToEdge(sweep.centre, sweep.start + sweep.turn * extent));
    return fan;
}

bool FillCovers(const FillSettings& fill, glm::vec2 p) {
    const float amount = Amount(fill);
    if (amount <= 0 || p.x < 0 || p.y < 0 || p.x > 1 || p.y > 1) return false;
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        float low, high;
        LinearSpan(fill, low, high);
        const float along = fill.method == FillMethod::Horizontal ? p.x : p.y;
        return along >= low && along <= high;
    }
    const Sweep sweep = RadialSweep(fill);
    const glm::vec2 d = p - sweep.centre;
    if (glm::length(d) < kEpsilon) return true;
    if (amount >= 1) return true;
    return Along(sweep, std::atan2(d.y, d.x)) <= amount * sweep.range + kEpsilon;
}

}  // namespace engine::ui
