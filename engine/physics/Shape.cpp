/*
 * Copies a collider's placement and size into a plain world-space shape, then answers questions
 * about such shapes: bounds, contact points, bare overlap and ray distance. The shape is a
 * snapshot, so a later move of the collider needs a new one. Contact tests are chosen by the pair
 * of kinds: spheres and capsules come down to nearest points and a test of two balls, a round
 * shape against a box to a ball in the box's own frame, and two boxes to separating axes followed
 * by face clipping or an edge pair. The functions share no state; contacts travel through the
 * caller's manifold, with the normal pointing from the first shape into the second.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {

namespace {

float MaxAbs(glm::vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

glm::vec3 Axis(const WorldShape& box, int i) {
    glm::vec3 e(0.0f);
    e[i] = 1.0f;
    return box.rotation * e;
}

// Nearest point of a segment to a point.
glm::vec3 ClosestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of almost no length would divide by nearly zero, so its start stands for all of
    // it.
    if (len2 <= 1e-12f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Nearest points of two segments.
void ClosestBetweenSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                            glm::vec3& c2) {
    // Solves for the nearest points of the two infinite lines as fractions s and t, clamps s to
    // its segment and derives t from it. When t falls outside 0..1 it is clamped and s is solved
    // again for that end, since the old s belonged to a point beyond the second segment.
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // Lengths near zero are sorted out before the divisions by a and e below; a sphere arrives
    // here as such a segment.
    if (a <= 1e-12f && e <= 1e-12f) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel lines have no single nearest pair, so s starts at 0 and the clamping of t
            // corrects it. For (0,0,0)-(4,0,0) and (1,1,0)-(3,1,0), t comes out as -0.5 and is
            // clamped to 0, then s becomes 4/16 = 0.25, giving the points (1,0,0) and (1,1,0).
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Two balls: the basis of sphere and capsule contacts.
bool CollideBalls(glm::vec3 ca, float ra, glm::vec3 cb, float rb, Manifold& out) {
    const glm::vec3 d = cb - ca;
    const float dist2 = glm::dot(d, d);
    const float r = ra + rb;
    if (dist2 >= r * r) return false;  // touching is not overlapping
    const float dist = std::sqrt(dist2);
    // Balls with the same centre have no direction between them; up is used so that the normal
    // keeps unit length.
    out.normal = dist > 1e-6f ? d / dist : glm::vec3(0, 1, 0);
    out.count = 0;
    // The point lies in the middle of the overlap. Two balls of radius 1 whose centres are 1.5
    // apart overlap by 0.5, and the point is 1 - 0.25 = 0.75 from the first centre.
    out.Add(ca + out.normal * (ra - (r - dist) * 0.5f), r - dist);
    return true;
}

// In this frame the box is axis-aligned around the origin, so its nearest point to any point is a
// plain clamp to the half extents.
glm::vec3 InBoxFrame(glm::vec3 point, const WorldShape& box) {
    return glm::inverse(box.rotation) * (point - box.centre);
}

// The comparison is strict: a centre on a face does not count, and a box with a zero extent holds
// nothing.
bool CentreInsideBox(glm::vec3 point, const WorldShape& box) {
    const glm::vec3 local = glm::abs(InBoxFrame(point, box));
    return local.x < box.halfExtents.x && local.y < box.halfExtents.y && local.z < box.halfExtents.z;
}

// Touching is not overlapping, as in CollideBallBox.
bool BallTouchesBox(glm::vec3 centre, float radius, const WorldShape& box) {
    const glm::vec3 local = InBoxFrame(centre, box);
    const glm::vec3 d = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
    return glm::dot(d, d) < radius * radius;
}

// A ball against a box; the normal points from the ball into the box.
bool CollideBallBox(glm::vec3 centre, float radius, const WorldShape& box, Manifold& out) {
    const glm::vec3 local = InBoxFrame(centre, box);
    const glm::vec3 h = box.halfExtents;
    const glm::vec3 closest = glm::clamp(local, -h, h);
    const glm::vec3 d = local - closest;
    const float dist2 = glm::dot(d, d);
    if (dist2 >= radius * radius) return false;
    out.count = 0;
    // At or below this the centre is inside or practically on the surface, and d is too short to
    // give a reliable direction.
    if (dist2 > 1e-12f) {
        const float dist = std::sqrt(dist2);
        out.normal = box.rotation * (-d / dist);
        out.Add(box.centre + box.rotation * closest, radius - dist);
        return true;
    }
    // The centre is inside: leave through the nearest face.
    int axis = 0;
    // The gap to the nearest face along each axis decides the way out; on a tie the earlier axis
    // stays.
    float best = h.x - std::abs(local.x);
    for (int i = 1; i < 3; ++i) {
        const float gap = h[i] - std::abs(local[i]);
        if (gap < best) {
            best = gap;
            axis = i;
        }
    }
    glm::vec3 n(0.0f);
    n[axis] = local[axis] >= 0.0f ? 1.0f : -1.0f;
    // The ball leaves along n, but the normal has to point from the ball into the box, hence the
    // minus.
    out.normal = box.rotation * -n;
    glm::vec3 onFace = local;
    onFace[axis] = n[axis] * h[axis];
    // The ball must travel the gap to the face plus its own radius. With a half extent of 1, a
    // centre at 0.7 and radius 0.5 the depth is 0.3 + 0.5 = 0.8, which puts the centre at 1.5,
    // just touching.
    out.Add(box.centre + box.rotation * onFace, best + radius);
    return true;
}

// The box's three unit axes in world space, worked out once because the axis tests use them many
// times over.
struct BoxAxes {
    glm::vec3 axis[3];
    explicit BoxAxes(const WorldShape& box) {
        const glm::mat3 r = glm::mat3_cast(box.rotation);
        for (int i = 0; i < 3; ++i) axis[i] = r[i];
    }
};

// Half the length of the box's projection onto a unit axis. A box with half extents of 1 reaches
// about 1.414 along the diagonal between x and y.
float BoxRadiusAlong(const WorldShape& box, const BoxAxes& axes, glm::vec3 axis) {
    float r = 0.0f;
    for (int i = 0; i < 3; ++i) r += box.halfExtents[i] * std::abs(glm::dot(axes.axis[i], axis));
    return r;
}

// Clips a convex polygon to the half space dot(p, normal) <= offset. A corner on the plane is kept
// once and only a strict crossing adds a point, so a convex polygon gains at most one corner per
// cut; `capacity` still bounds the output whatever rounding does.
int ClipPolygon(const glm::vec3* in, int count, glm::vec3 normal, float offset, glm::vec3* out,
                int capacity) {
    // dp and dq are signed distances to the plane, positive outside. The output must be a
    // different array from the input, since corners are still read after the first ones are
    // written. An empty polygon stays empty.
    int n = 0;
    for (int i = 0; i < count && n < capacity; ++i) {
        const glm::vec3 p = in[i], q = in[(i + 1) % count];
        const float dp = glm::dot(p, normal) - offset, dq = glm::dot(q, normal) - offset;
        if (dp <= 0.0f) out[n++] = p;
        const bool crosses = (dp < 0.0f && dq > 0.0f) || (dp > 0.0f && dq < 0.0f);
        // The signed distances give the crossing by proportion: with dp = -1 and dq = 3 the
        // fraction is -1 / -4 = 0.25, a quarter of the way from p to q.
        if (crosses && n < capacity) out[n++] = p + (q - p) * (dp / (dp - dq));
    }
    return n;
}

// The contact of two boxes along a face of one (the reference): the most opposed face of the other
// (the incident face) clipped to the reference face's sides, each corner left with its depth.
void FaceContact(const WorldShape& ref, const BoxAxes& refAxes, int face, glm::vec3 normal,
                 const WorldShape& inc, const BoxAxes& incAxes, int featureBase, Manifold& out) {
    // The normal must be the reference face's outward unit normal, pointing into the other box;
    // the plane and the depths below rest on that.
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(glm::dot(incAxes.axis[i], normal)) > std::abs(glm::dot(incAxes.axis[k], normal))) k = i;
    // Picks, of the two faces across axis k, the one looking back at the reference face.
    const float side = glm::dot(incAxes.axis[k], normal) > 0.0f ? -1.0f : 1.0f;
    const glm::vec3 centre = inc.centre + incAxes.axis[k] * (side * inc.halfExtents[k]);
    const glm::vec3 e1 = incAxes.axis[(k + 1) % 3] * inc.halfExtents[(k + 1) % 3];
    const glm::vec3 e2 = incAxes.axis[(k + 2) % 3] * inc.halfExtents[(k + 2) % 3];
    constexpr int kCapacity = 8;
    // The corners go round the face in order, as clipping treats neighbours in the array as edges.
    // Four corners plus at most one more for each of the four cuts fit the capacity of 8.
    glm::vec3 polygon[kCapacity] = {centre + e1 + e2, centre - e1 + e2, centre - e1 - e2, centre + e1 - e2};
    glm::vec3 clipped[kCapacity];
    int count = 4;
    // Two cuts per side axis move the polygon into clipped and back again, so the result is in
    // polygon when the loop ends.
    for (int axis : {(face + 1) % 3, (face + 2) % 3}) {
        const glm::vec3 u = refAxes.axis[axis];
        const float reach = ref.halfExtents[axis];
        count = ClipPolygon(polygon, count, u, glm::dot(ref.centre, u) + reach, clipped, kCapacity);
        count = ClipPolygon(clipped, count, -u, -glm::dot(ref.centre, u) + reach, polygon, kCapacity);
    }
    constexpr float kSpeculative = 0.005f;  // corners this close count, so resting contacts hold steady
    const float plane = glm::dot(ref.centre, normal) + ref.halfExtents[face];
    for (int i = 0; i < count; ++i) {
        // Positive when the corner lies below the reference face. The contact point is then set
        // halfway between the corner and that face.
        const float depth = plane - glm::dot(polygon[i], normal);
        if (depth > -kSpeculative) out.Add(polygon[i] + normal * (depth * 0.5f), depth, featureBase + i);
    }
}

// The separating axis candidates of two boxes (faces of a, faces of b, edge pairs), each as a unit
// axis with the boxes' overlap along it; false at the first that separates them.
template <class Visit>
bool AllAxesOverlap(const WorldShape& a, const BoxAxes& axesA, const WorldShape& b, const BoxAxes& axesB,
                    Visit visit) {
    // The visitor may already have seen some axes before a later one separates the boxes, so what
    // it gathered counts only when the result is true.
    const glm::vec3 between = b.centre - a.centre;
    auto test = [&](glm::vec3 axis, int kind, int i, int j) {
        const float len2 = glm::dot(axis, axis);
        // Parallel edges have a cross product near zero and give no usable axis; it is passed
        // over, not taken as a separation.
        if (len2 < 1e-8f) return true;
        axis /= std::sqrt(len2);
        const float along = glm::dot(between, axis);
        const float overlap =
            BoxRadiusAlong(a, axesA, axis) + BoxRadiusAlong(b, axesB, axis) - std::abs(along);
        // Boxes that only touch have an overlap of 0 and count as separate, as with balls.
        if (overlap <= 0.0f) return false;
        // Turned to point from a towards b, so the winning axis can serve directly as the
        // manifold's normal.
        visit(along < 0.0f ? -axis : axis, overlap, kind, i, j);
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(axesA.axis[i], 0, i, 0) || !test(axesB.axis[i], 1, i, 0)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(axesA.axis[i], axesB.axis[j]), 2, i, j)) return false;
    return true;
}

// Separating axes; the axis of least overlap gives the normal. Face axes win near-ties (and faces
// of the first box those of the second) so resting boxes keep a steady contact.
bool CollideBoxes(const WorldShape& a, const WorldShape& b, Manifold& out) {
    const BoxAxes axesA(a), axesB(b);
    float bestScore = 1e30f, bestOverlap = 0.0f;
    glm::vec3 bestAxis(0, 1, 0);
    int bestKind = 0, bestI = 0, bestJ = 0;  // kind 0: face of a, 1: face of b, 2: edge pair
    // Factors on the overlap when axes compete, the lowest score winning. A face of a with overlap
    // 0.100 beats an edge pair with 0.097, which scores 0.097 * 1.05 = 0.10185. The depth that is
    // kept is the unscaled one.
    constexpr float kBias[] = {1.0f, 1.01f, 1.05f};
    const bool overlap =
        AllAxesOverlap(a, axesA, b, axesB, [&](glm::vec3 axis, float depth, int kind, int i, int j) {
            if (depth * kBias[kind] >= bestScore) return;
            bestScore = depth * kBias[kind];
            bestOverlap = depth;
            bestAxis = axis;
            bestKind = kind;
            bestI = i;
            bestJ = j;
        });
    if (!overlap) return false;

    out.count = 0;
    out.normal = bestAxis;
    // Feature numbers do not collide between the cases: faces of a use 0 to 7, faces of b 8 to 15
    // and edge pairs 16 to 24.
    if (bestKind == 0) FaceContact(a, axesA, bestI, bestAxis, b, axesB, 0, out);
    // With b as the reference the axis is reversed to point out of b, while out.normal still runs
    // from a to b.
    if (bestKind == 1) FaceContact(b, axesB, bestI, -bestAxis, a, axesA, 8, out);
    // Also reached when clipping leaves a face contact without points, so overlapping boxes always
    // get at least one.
    if (out.count == 0) {
        // Edge against edge: the nearest points of the two edges that meet.
        glm::vec3 edgeA = a.centre, edgeB = b.centre;
        // Finds the middle of each edge: from the centre, move along the two axes across the edge,
        // in a towards b and in b back towards a.
        for (int k = 0; k < 3; ++k) {
            if (k != bestI)
                edgeA += axesA.axis[k] *
                         (a.halfExtents[k] * (glm::dot(axesA.axis[k], bestAxis) >= 0.0f ? 1.0f : -1.0f));
            if (k != bestJ)
                edgeB += axesB.axis[k] *
                         (b.halfExtents[k] * (glm::dot(axesB.axis[k], bestAxis) <= 0.0f ? 1.0f : -1.0f));
        }
        const glm::vec3 alongA = axesA.axis[bestI] * a.halfExtents[bestI];
        const glm::vec3 alongB = axesB.axis[bestJ] * b.halfExtents[bestJ];
        glm::vec3 onA, onB;
        ClosestBetweenSegments(edgeA - alongA, edgeA + alongA, edgeB - alongB, edgeB + alongB, onA, onB);
        out.Add((onA + onB) * 0.5f, bestOverlap, 16 + bestI * 3 + bestJ);
    }
    return true;
}

// Distance from a point of the segment to the box is convex along the segment: a ternary search
// finds its nearest point.
glm::vec3 SegmentPointNearestBox(const WorldShape& capsule, const WorldShape& box) {
    // Inverted once here, as each probe of the search needs it.
    const glm::quat inverse = glm::inverse(box.rotation);
    auto distance2 = [&](float t) {
        const glm::vec3 p = inverse * (glm::mix(capsule.segmentA, capsule.segmentB, t) - box.centre);
        const glm::vec3 d = p - glm::clamp(p, -box.halfExtents, box.halfExtents);
        return glm::dot(d, d);
    };
    float lo = 0.0f, hi = 1.0f;
    // Each round keeps two thirds of the range, so 40 rounds narrow it to about 1e-7 of the
    // segment. The distance being convex, the part beyond the worse probe can be dropped without
    // losing the minimum.
    for (int i = 0; i < 40; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (distance2(m1) <= distance2(m2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    return glm::mix(capsule.segmentA, capsule.segmentB, (lo + hi) * 0.5f);
}

// The ball at the axis point nearest the box decides whether there is a hit and sets the normal;
// the ends only add points to it.
bool CollideCapsuleBox(const WorldShape& capsule, const WorldShape& box, Manifold& out) {
    Manifold nearest;
    if (!CollideBallBox(SegmentPointNearestBox(capsule, box), capsule.radius, box, nearest)) return false;
    out = nearest;
    // The ends too, so a capsule lying on a box rests on two points.
    int feature = 1;
    for (const glm::vec3& end : {capsule.segmentA, capsule.segmentB}) {
        Manifold m;
        // A manifold has one normal, so an end counts only when its own lies within about 26
        // degrees of it. This drops an end that meets another face. A ball hit adds exactly one
        // point, so index 0 is filled.
        if (CollideBallBox(end, capsule.radius, box, m) && glm::dot(m.normal, out.normal) > 0.9f)
            out.Add(m.points[0], m.depths[0], feature);
        ++feature;
    }
    return true;
}

// Points and depths are the same whichever shape comes first; only the direction changes.
void Flip(Manifold& m) {
    m.normal = -m.normal;
}

}  // namespace

// The casts below rely on shape() naming the collider's real class.
WorldShape ShapeOf(const Collider& collider) {
    const Transform& t = *collider.transform();
    const glm::vec3 scale = t.lossyScale();
    WorldShape s;
    s.kind = collider.shape();
    s.centre = t.TransformPoint(collider.centre);
    s.rotation = t.rotation();
    switch (s.kind) {
        case ColliderShape::Sphere:
            // A sphere stays round under uneven scale, so the largest axis counts; a scale of (1,
            // 3, 2) triples the radius.
            s.radius = static_cast<const SphereCollider&>(collider).radius * MaxAbs(scale);
            break;
        case ColliderShape::Box:
            // A negative scale or size would give negative half extents, which the clamps and
            // overlap sums cannot work with.
            s.halfExtents = glm::abs(static_cast<const BoxCollider&>(collider).size * scale) * 0.5f;
            break;
        case ColliderShape::Capsule: {
            const auto& c = static_cast<const CapsuleCollider&>(collider);
            const int axis = static_cast<int>(c.direction);
            const glm::vec3 absScale = glm::abs(scale);
            // The cross-section stays round as well, taking the larger scale of the two axes
            // across the capsule.
            const float across = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
            s.radius = c.radius * across;
            // The height includes both caps, so the radius comes off each half. Height 2 with
            // radius 0.5 leaves 0.5 on each side of the centre; height 1 or less leaves 0, and the
            // capsule acts as a ball.
            const float half = std::max(0.0f, c.height * absScale[axis] * 0.5f - s.radius);
            glm::vec3 e(0.0f);
            e[axis] = 1.0f;
            const glm::vec3 along = s.rotation * e * half;
            s.segmentA = s.centre - along;
            s.segmentB = s.centre + along;
            break;
        }
    }
    return s;
}

// Fields that a kind does not use keep their defaults, so comparing two results reacts only to
// values that matter for the shape.
ShapeInputs InputsOf(const Collider& collider) {
    ShapeInputs in;
    in.kind = collider.shape();
    in.centre = collider.centre;
    switch (in.kind) {
        case ColliderShape::Sphere:
            in.radius = static_cast<const SphereCollider&>(collider).radius;
            break;
        case ColliderShape::Box:
            in.size = static_cast<const BoxCollider&>(collider).size;
            break;
        case ColliderShape::Capsule: {
            const auto& c = static_cast<const CapsuleCollider&>(collider);
            in.radius = c.radius;
            in.height = c.height;
            in.direction = static_cast<int>(c.direction);
            break;
        }
    }
    return in;
}

Bounds BoundsOf(const WorldShape& s) {
    switch (s.kind) {
        case ColliderShape::Sphere:
            return {s.centre - glm::vec3(s.radius), s.centre + glm::vec3(s.radius)};
        case ColliderShape::Box: {
            glm::vec3 extent(0.0f);
            // The reach of a turned box along each world axis is the sum of its three half axes'
            // absolute components, so the bounds enclose all corners at any rotation.
            for (int i = 0; i < 3; ++i) extent += glm::abs(Axis(s, i)) * s.halfExtents[i];
            return {s.centre - extent, s.centre + extent};
        }
        case ColliderShape::Capsule:
            return {glm::min(s.segmentA, s.segmentB) - glm::vec3(s.radius),
                    glm::max(s.segmentA, s.segmentB) + glm::vec3(s.radius)};
    }
    return {};
}

bool Collide(const WorldShape& a, const WorldShape& b, Manifold& out) {
    using K = ColliderShape;
    // Spheres are capsules of no length.
    auto segment = [](const WorldShape& s, glm::vec3& p, glm::vec3& q) {
        p = s.kind == K::Capsule ? s.segmentA : s.centre;
        q = s.kind == K::Capsule ? s.segmentB : s.centre;
    };
    // Without a box, both shapes are a segment with a radius, so the nearest points of the
    // segments can be tested as two balls.
    if (a.kind != K::Box && b.kind != K::Box) {
        glm::vec3 pa, qa, pb, qb, ca, cb;
        segment(a, pa, qa);
        segment(b, pb, qb);
        ClosestBetweenSegments(pa, qa, pb, qb, ca, cb);
        return CollideBalls(ca, a.radius, cb, b.radius, out);
    }
    if (a.kind == K::Box && b.kind == K::Box) return CollideBoxes(a, b, out);
    // The helpers for a round shape and a box take the round one first and give the normal from it
    // into the box. When the box is the first argument the normal has to be turned round
    // afterwards.
    const bool boxFirst = a.kind == K::Box;
    const WorldShape& round = boxFirst ? b : a;
    const WorldShape& box = boxFirst ? a : b;
    const bool hit = round.kind == K::Sphere ? CollideBallBox(round.centre, round.radius, box, out)
                                             : CollideCapsuleBox(round, box, out);
    if (hit && boxFirst) Flip(out);
    return hit;
}

// Works on its own copy of the shape. Raising the radius also lengthens a capsule at its caps,
// while a box moves each face out by margin and keeps its sharp corners.
WorldShape Grown(WorldShape s, float margin) {
    if (s.kind == ColliderShape::Box) {
        s.halfExtents += glm::vec3(margin);
    } else {
        s.radius += margin;
    }
    return s;
}

// Only the first shape grows, so the margin enters once and can be taken off again. For a gap of
// 0.02 and a margin of 0.05 the grown depth is 0.03, and 0.03 - 0.05 gives -0.02.
bool CollideAhead(const WorldShape& a, const WorldShape& b, float margin, Manifold& out) {
    if (!Collide(Grown(a, margin), b, out)) return false;
    for (int i = 0; i < out.count; ++i) out.depths[i] -= margin;
    return true;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    using K = ColliderShape;
    // Triggers ask this of every touching pair each step: no contact points, and the common cases
    // (a ball by a box, a box holding another's centre) answered without the full axis test.
    if (a.kind == K::Box && b.kind == K::Box)
        return CentreInsideBox(b.centre, a) || CentreInsideBox(a.centre, b) ||
               AllAxesOverlap(a, BoxAxes(a), b, BoxAxes(b), [](glm::vec3, float, int, int, int) {});
    if (a.kind == K::Sphere && b.kind == K::Box) return BallTouchesBox(a.centre, a.radius, b);
    if (a.kind == K::Box && b.kind == K::Sphere) return BallTouchesBox(b.centre, b.radius, a);
    // What remains are pairs with a capsule and pairs of spheres, which go through the full test
    // with the contact thrown away.
    Manifold ignored;
    return Collide(a, b, ignored);
}

// The direction must have unit length, or the results are not distances. The normal is written
// only on a hit; for a ray that starts inside a box it is the reversed direction.
std::optional<float> RayDistance(const WorldShape& s, glm::vec3 origin, glm::vec3 direction,
                                 glm::vec3& normal) {
    // Solves for where the ray's distance from c equals r. From (-5,0,0) along +x at a ball of
    // radius 1 round the origin, b = -5, cc = 24 and disc = 1, so t = 5 - 1 = 4.
    auto ball = [&](glm::vec3 c, float r) -> std::optional<float> {
        const glm::vec3 m = origin - c;
        const float b = glm::dot(m, direction);
        const float cc = glm::dot(m, m) - r * r;
        // The origin is outside and the ray leads away from the centre, so both solutions lie
        // behind it.
        if (cc > 0.0f && b > 0.0f) return std::nullopt;
        const float disc = b * b - cc;
        if (disc < 0.0f) return std::nullopt;
        // From inside the ball the nearer solution is negative, and the distance becomes 0.
        const float t = std::max(0.0f, -b - std::sqrt(disc));
        const glm::vec3 n = origin + direction * t - c;
        normal = glm::dot(n, n) > 0.0f ? glm::normalize(n) : -direction;
        return t;
    };
    switch (s.kind) {
        case ColliderShape::Sphere:
            return ball(s.centre, s.radius);
        case ColliderShape::Box: {
            const glm::quat inverse = glm::inverse(s.rotation);
            // Rotation keeps lengths, so distances found in the box's frame hold in the world too.
            const glm::vec3 o = inverse * (origin - s.centre), d = inverse * direction;
            float tMin = 0.0f, tMax = 1e30f;
            int axis = -1;
            float sign = 1.0f;
            // Narrows the stretch of ray lying between the faces of each axis in turn. For half
            // extents of 1, an origin at (-3, 0.5, 0) and direction +x, the x faces give 2 to 4,
            // so the ray enters at 2 with normal -x.
            for (int i = 0; i < 3; ++i) {
                // A ray parallel to these faces never crosses them: it misses when it starts
                // outside them, otherwise this axis sets no limit.
                if (std::abs(d[i]) < 1e-9f) {
                    if (std::abs(o[i]) > s.halfExtents[i]) return std::nullopt;
                    continue;
                }
                float t1 = (-s.halfExtents[i] - o[i]) / d[i], t2 = (s.halfExtents[i] - o[i]) / d[i];
                float entrySign = -1.0f;
                // Travelling towards the negative side, the ray enters through the positive face,
                // so the normal's sign changes with the swap.
                if (t1 > t2) {
                    std::swap(t1, t2);
                    entrySign = 1.0f;
                }
                if (t1 > tMin) {
                    tMin = t1;
                    axis = i;
                    sign = entrySign;
                }
                tMax = std::min(tMax, t2);
                // The stretch is empty. As tMin starts at 0, this also rejects a box lying wholly
                // behind the origin.
                if (tMin > tMax) return std::nullopt;
            }
            glm::vec3 n(0.0f);
            if (axis >= 0) {
                n[axis] = sign;
                normal = s.rotation * n;
            } else {
                normal = -direction;
            }
            return tMin;
        }
        case ColliderShape::Capsule: {
            // March along the ray by the distance to the capsule's axis, which never overshoots.
            float t = 0.0f;
            // A ray that has not come within 1e-4 of the surface after 64 steps or 1e6 units
            // counts as a miss. An origin inside has a negative gap and returns 0 on the first
            // pass.
            for (int i = 0; i < 64 && t < 1e6f; ++i) {
                const glm::vec3 p = origin + direction * t;
                const glm::vec3 c = ClosestOnSegment(s.segmentA, s.segmentB, p);
                const float gap = glm::length(p - c) - s.radius;
                if (gap < 1e-4f) {
                    normal = glm::length(p - c) > 0.0f ? glm::normalize(p - c) : -direction;
                    return t;
                }
                t += gap;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace engine::physics
