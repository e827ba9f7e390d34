/*
 * Evaluates a smooth curve through control points and lets callers address it by distance. Rebuild
 * samples the curve into a table of running lengths in local space, and Locate searches that table
 * to turn a distance into a segment and a parameter t, which PositionAt and TangentAt then
 * evaluate. Public distances are in world units, so WorldScale converts them on the way in and
 * out. The table is a cache refreshed inside const methods, so even a query may change it.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/Transform.h"

namespace engine {

namespace {
// More samples bring the summed chords closer to the true curve length, but make each rebuild and
// each NearestDistance scan longer.
constexpr int kSamplesPerSegment = 32;
}

int SplinePath::SegmentCount() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    // A closed path has one more segment, from the last point back to the first: four points give
    // 4 segments closed and 3 open.
    return closed ? n : n - 1;
}

// Open paths continue straight past their ends, so the first and last segments have a tangent.
glm::vec3 SplinePath::ControlPoint(int index) const {
    const int n = static_cast<int>(points.size());
    // The remainder of a negative index is negative in C++, hence the second step: with n = 4,
    // index -1 gives -1, then 3.
    if (closed) return points[static_cast<std::size_t>(((index % n) + n) % n)];
    if (index < 0) return 2.0f * points[0] - points[1];
    if (index >= n)
        return 2.0f * points[static_cast<std::size_t>(n - 1)] - points[static_cast<std::size_t>(n - 2)];
    return points[static_cast<std::size_t>(index)];
}

// Uniform Catmull-Rom: t = 0 gives p1 and t = 1 gives p2, so the curve passes through the control
// points, while p0 and p3 only shape the tangents.
glm::vec3 SplinePath::LocalPoint(int segment, float t) const {
    const glm::vec3 p0 = ControlPoint(segment - 1), p1 = ControlPoint(segment),
                    p2 = ControlPoint(segment + 1), p3 = ControlPoint(segment + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Derivative by t of the polynomial in LocalPoint, so the two must change together. It is (p2 -
// p0) / 2 at t = 0 and (p3 - p1) / 2 at t = 1, which makes neighbouring segments meet with the
// same tangent.
glm::vec3 SplinePath::LocalDerivative(int segment, float t) const {
    const glm::vec3 p0 = ControlPoint(segment - 1), p1 = ControlPoint(segment),
                    p2 = ControlPoint(segment + 1), p3 = ControlPoint(segment + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

void SplinePath::Rebuild() const {
    // Comparing contents lets `points` and `closed` be edited directly, with no call to announce
    // it. The last test forces a build when segments exist but the table is empty.
    if (cachedPoints_ == points && cachedClosed_ == closed && !(samples_.empty() && SegmentCount() > 0))
        return;
    cachedPoints_ = points;
    cachedClosed_ = closed;
    samples_.clear();
    const int segments = SegmentCount();
    if (segments == 0) return;
    float distance = 0.0f;
    glm::vec3 previous = LocalPoint(0, 0.0f);
    // Only the very first sample has t = 0. A later segment starts from the previous one's t = 1
    // sample, so 3 segments make 1 + 3 * 32 = 97 entries.
    samples_.push_back({0.0f, 0, 0.0f});
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerSegment;
            const glm::vec3 p = LocalPoint(s, t);
            distance += glm::length(p - previous);
            previous = p;
            samples_.push_back({distance, s, t});
        }
    }
}

float SplinePath::LocalLength() const {
    Rebuild();
    return samples_.empty() ? 0.0f : samples_.back().distance;
}

float SplinePath::WorldScale() const {
    // The x axis stands for all three, which presumes uniform scale. A mirrored object still gets
    // a positive length.
    return std::abs(transform()->lossyScale().x);
}

float SplinePath::Length() const {
    return LocalLength() * WorldScale();
}

void SplinePath::Locate(float localDistance, int& segment, float& t) const {
    const float length = LocalLength();
    // Closed paths wrap, so with length 10 a distance of 12 becomes 2 and -3 becomes 7. Open paths
    // are just clamped below.
    if (closed && length > 0.0f) {
        localDistance = std::fmod(localDistance, length);
        if (localDistance < 0.0f) localDistance += length;
    }
    localDistance = std::clamp(localDistance, 0.0f, length);
    // Finds the first sample at or beyond the distance. The table starts at 0, so a distance of 0,
    // like an empty table, ends in the branch below, and past it `after - 1` is valid.
    auto after = std::lower_bound(samples_.begin(), samples_.end(), localDistance,
                                  [](const Sample& s, float d) { return s.distance < d; });
    if (after == samples_.begin()) {
        segment = 0;
        t = 0.0f;
        return;
    }
    if (after == samples_.end()) after = samples_.end() - 1;
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    const float span = b.distance - a.distance;
    const float f = span > 0.0f ? (localDistance - a.distance) / span : 0.0f;
    segment = b.segment;
    // Across a joint, `a` is the previous segment's t = 1, the same point as t = 0 of b's segment.
    // Halfway from there to t = 1/32 gives t = 1/64.
    const float ta = a.segment == b.segment ? a.t : 0.0f;
    t = ta + (b.t - ta) * f;
}

glm::vec3 SplinePath::PositionAt(float distance) const {
    if (points.empty()) return transform()->position();
    if (SegmentCount() == 0) return transform()->TransformPoint(points.front());
    const float scale = WorldScale();
    int segment = 0;
    float t = 0.0f;
    // A zero scale would divide by zero, so the start of the path is used instead.
    Locate(scale > 0.0f ? distance / scale : 0.0f, segment, t);
    return transform()->TransformPoint(LocalPoint(segment, t));
}

glm::vec3 SplinePath::TangentAt(float distance) const {
    if (SegmentCount() == 0) return transform()->forward();
    const float scale = WorldScale();
    int segment = 0;
    float t = 0.0f;
    Locate(scale > 0.0f ? distance / scale : 0.0f, segment, t);
    glm::vec3 d = LocalDerivative(segment, t);
    // Repeated control points stall the curve; look a little further along instead.
    if (glm::dot(d, d) < 1e-12f) d = LocalPoint(segment, std::min(1.0f, t + 0.01f)) - LocalPoint(segment, t);
    // If the curve stands still here too, the object's forward replaces a vector that cannot be
    // normalised.
    if (glm::dot(d, d) < 1e-12f) return transform()->forward();
    return glm::normalize(transform()->TransformDirection(d * transform()->lossyScale()));
}

// Scans every chord in local space, where the samples were measured, and scales only the result to
// world units.
float SplinePath::NearestDistance(glm::vec3 worldPosition) const {
    if (SegmentCount() == 0) return 0.0f;
    Rebuild();
    const glm::vec3 local = transform()->InverseTransformPoint(worldPosition);
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        // Nearest point on the chord between two samples.
        const Sample& a = samples_[i];
        const Sample& b = samples_[i + 1];
        const glm::vec3 pa = LocalPoint(a.segment, a.segment == b.segment ? a.t : 0.0f);
        const glm::vec3 pb = LocalPoint(b.segment, b.t);
        const glm::vec3 ab = pb - pa;
        const float len2 = glm::dot(ab, ab);
        // Share of the chord at which the point projects, held to its ends. For a chord from x = 0
        // to 4 and a point at x = 3 this is 12 / 16 = 0.75, so running lengths of 10 and 14 give
        // 13.
        const float f = len2 > 0.0f ? std::clamp(glm::dot(local - pa, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 q = pa + ab * f;
        const float d2 = glm::dot(local - q, local - q);
        // On an exact tie the earlier chord wins.
        if (d2 < best) {
            best = d2;
            bestDistance = a.distance + (b.distance - a.distance) * f;
        }
    }
    return bestDistance * WorldScale();
}

}  // namespace engine
