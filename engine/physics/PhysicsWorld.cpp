#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <limits>
#include <tuple>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shape.h"

namespace engine {

using physics::Manifold;
using physics::WorldShape;

namespace {

constexpr float kMaxLinearSpeed = 200.0f;
constexpr float kMaxAngularSpeed = 50.0f;
// Approach speed below which contacts do not bounce, so resting bodies settle.
constexpr float kBounceThreshold = 1.0f;
// Gaps wider than this are left to the next step.
constexpr float kMaxLookAhead = 0.5f;
// Per second, on the spin of bodies in contact.
constexpr float kContactSpinDamping = 1.5f;

glm::vec3 ClampLength(glm::vec3 v, float maxLength) {
    const float len2 = glm::dot(v, v);
    return len2 > maxLength * maxLength ? v * (maxLength / std::sqrt(len2)) : v;
}

// Principal moments of a solid shape of unit mass, in the shape's own axes.
glm::vec3 UnitInertia(const WorldShape& s) {
    switch (s.kind) {
        case ColliderShape::Sphere:
            return glm::vec3(0.4f * s.radius * s.radius);
        case ColliderShape::Box: {
            const glm::vec3 d = s.halfExtents * 2.0f;
            return glm::vec3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y) / 12.0f;
        }
        case ColliderShape::Capsule: {
            // As the box around it: close enough for tumbling.
            const glm::vec3 local = glm::inverse(s.rotation) * (s.segmentB - s.segmentA);
            const glm::vec3 d = glm::abs(local) + glm::vec3(2.0f * s.radius);
            return glm::vec3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y) / 12.0f;
        }
    }
    return glm::vec3(0.1f);
}

// How far a point of the shape can be from its centre.
float Radius(const WorldShape& s) {
    switch (s.kind) {
        case ColliderShape::Sphere:
            return s.radius;
        case ColliderShape::Box:
            return glm::length(s.halfExtents);
        case ColliderShape::Capsule:
            return glm::length(s.segmentB - s.segmentA) * 0.5f + s.radius;
    }
    return 0.0f;
}

// Four floats worked on at once where the processor can; the solver keeps its vectors so, the fourth
// lane unused and zero.
using Lanes = float __attribute__((vector_size(16)));

Lanes ToLanes(glm::vec3 v) {
    return Lanes{v.x, v.y, v.z, 0.0f};
}

glm::vec3 ToVec3(Lanes v) {
    return {v[0], v[1], v[2]};
}

// One direction of a contact point as the sweeps read it: the parts of its solve that stay fixed in a
// step, of the sides that move. Against the static world only the moving side is kept: the other
// side's cross and spin are zero and never read.
template <bool MovesA, bool MovesB>
struct SweptRow {
    Lanes axis, crossA, crossB, spinA, spinB;
};
template <>
struct SweptRow<false, true> {
    Lanes axis, crossB, spinB;
};
template <>
struct SweptRow<true, false> {
    Lanes axis, crossA, spinA;
};
// A contact point as the sweeps read it: 192 bytes against the static world (most points), 288
// between two bodies.
template <bool MovesA, bool MovesB>
struct SweptPoint {
    static constexpr bool kMovesA = MovesA, kMovesB = MovesB;
    SweptPoint() {}                    // filled in where it is made: a step makes thousands
    SweptRow<MovesA, MovesB> rows[3];  // the normal, then the two tangents
    float mass[3], impulse[3];
    float bias, friction;
    int a, b;  // body slots; the last slot is the static world
};
static_assert(sizeof(SweptPoint<false, true>) == 192 && sizeof(SweptPoint<true, true>) == 288);

// A contact is found again only when one of its shapes moved, turned or changed by more than this,
// or the look-ahead did: resting pairs keep theirs.
constexpr float kUnmoved = 1e-5f;

bool Near(float a, float b) {
    return std::abs(a - b) <= kUnmoved;
}

bool Near(glm::vec3 a, glm::vec3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

bool Unmoved(const WorldShape& then, const WorldShape& now) {
    return then.kind == now.kind && Near(then.centre, now.centre) && Near(then.rotation.w, now.rotation.w) &&
           Near(glm::vec3(then.rotation.x, then.rotation.y, then.rotation.z),
                glm::vec3(now.rotation.x, now.rotation.y, now.rotation.z)) &&
           Near(then.halfExtents, now.halfExtents) && Near(then.radius, now.radius) &&
           Near(then.segmentA, now.segmentA) && Near(then.segmentB, now.segmentB);
}

// The point of last step's contact that point k of this one continues, -1 for none: the one made by
// the same corner or edge, else the nearest close by (the boxes may have swapped which face is met,
// as they do when two rest face to face).
int Predecessor(const Manifold& then, const Manifold& now, int k) {
    constexpr float kNear = 0.02f;
    int nearest = -1;
    float best = kNear * kNear;
    for (int q = 0; q < then.count; ++q) {
        if (then.features[q] == now.features[k]) return q;
        const glm::vec3 d = then.points[q] - now.points[k];
        if (const float d2 = glm::dot(d, d); d2 < best) {
            best = d2;
            nearest = q;
        }
    }
    return nearest;
}

void Tangents(glm::vec3 n, glm::vec3& t1, glm::vec3& t2) {
    t1 = std::abs(n.x) > 0.57f ? glm::vec3(n.y, -n.x, 0.0f) : glm::vec3(0.0f, n.z, -n.y);
    t1 = glm::normalize(t1);
    t2 = glm::cross(n, t1);
}

// Reports to the enabled behaviours of one object, those it has when the report begins; false once
// `other` is gone.
bool DeliverTo(GameObject& object, const Ref<Collider>& other, bool enter) {
    if (object.triggerHearers() == 0) return static_cast<bool>(other);
    const Ref<GameObject> alive(&object);
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && alive && i < object.components().size(); ++i) {
        if (!other) return false;
        Behaviour* receiver = AsBehaviour(object.components()[i].get());
        if (!receiver || !receiver->hearsTriggers() || !receiver->isActiveAndEnabled() ||
            !receiver->IsAlive())
            continue;
        Guarded([&] {
            if (enter) {
                receiver->OnTriggerEnter(*other);
            } else {
                receiver->OnTriggerExit(*other);
            }
        });
    }
    return true;
}

// Behaviours that hear of a collider's trigger contacts: those on its object and, when the
// collider sits on a child of its body, those on the body's object.
void Deliver(Collider& self, Collider& other, bool enter) {
    const Ref<Collider> otherRef(&other);
    GameObject* body = nullptr;
    if (const Rigidbody* rb = self.attachedRigidbody(); rb && rb->gameObject() != self.gameObject())
        body = rb->gameObject();
    const Ref<GameObject> bodyRef(body);
    if (!DeliverTo(*self.gameObject(), otherRef, enter)) return;
    if (bodyRef) DeliverTo(*bodyRef, otherRef, enter);
}

template <class Pair>
void DeliverBoth(const Pair& pair, bool enter) {
    const auto& [a, b] = pair;
    if (a && b) Deliver(*a, *b, enter);
    if (a && b) Deliver(*b, *a, enter);
}

}  // namespace

struct PhysicsWorld::Impl {
    // The sweeps' batches, each split by kind: a body against the static world on either side, or
    // two bodies.
    static constexpr int kBatches = 64, kKinds = 3, kGroups = kBatches * kKinds;
    struct Body {
        Rigidbody* rigidbody = nullptr;
        glm::vec3 position{0}, velocity{0}, angularVelocity{0};
        glm::quat rotation{1, 0, 0, 0};
        float inverseMass = 0.0f;
        glm::vec3 inverseInertiaLocal{0};
        glm::mat3 inverseInertia{0.0f};
        bool dynamic = false;  // moved by the simulation (awake or asleep)
        bool awake = false;
        bool hasShape = false;
        bool touching = false;  // has a contact this step
    };
    // Small, so the pairs' reads of two entries each stay within the nearest caches; the shape
    // stays where it was kept, read only by pairs that test it.
    struct Entry {
        Collider* collider;
        GameObject* object;  // the collider's, so pairs are told apart without reading the collider
        Rigidbody* owner;
        int body;  // -1: static
        int slot;  // the collider's, in the world's list and keptShapes
        bool trigger;
        bool unchanged;  // the shape is the one of the step before
    };
    // A collider's shape and bounds as last worked out, kept while its pose and inputs stand: most
    // colliders of a level stay where they are from one step to the next.
    struct KeptShape {
        WorldShape shape;
        Bounds bounds;
        bool known = false;
        std::uint32_t poseVersion = 0;
        physics::ShapeInputs inputs;
    };
    // A trigger overlap of two entries; its contact when it was found to stand already.
    struct TriggerPair {
        int a, b;
        physics::TriggerContact* contact;
    };
    // A contact point as it is made, both sides of every row (the static world's all zeros), so
    // making and warm starting work alike for every kind; its swept point keeps what the sweeps read.
    struct Row {
        Lanes axis, crossA, crossB, spinA, spinB;
        float mass = 0, impulse = 0;
    };
    struct Point {
        Point() {}
        int a, b;  // body slots; the last slot is the static world
        Row normal, tangent1, tangent2;
        float bias, friction;
    };
    struct Overlap {
        int a, b;
        glm::vec3 normal;
        float depth;
        int firstPoint, pointCount;
    };
    // What a pair in contact keeps from the step before: the impulses of its points, to start
    // this step's solve from (warm starting), so resting stacks hold still instead of settling anew
    // every step; and the contact with the shapes and look-ahead it was found for, so a pair that
    // has not moved since is not worked out again.
    struct Remembered {
        std::uint64_t first = 0;  // the pair's first collider, whose side the normal leaves
        WorldShape shapeA, shapeB;
        float margin = 0.0f;
        Manifold contact;
        float normal[Manifold::kMaxPoints], tangent1[Manifold::kMaxPoints], tangent2[Manifold::kMaxPoints];
    };
    // The records stay where they were made, so a resting pair's is neither copied nor moved from
    // step to step; those of pairs that ended are taken up again by new ones. Each step lists its
    // pairs' keys and records, one for each overlap in order; last step's are found by pair through
    // an open-addressed table of its list.
    std::vector<Remembered> records;
    std::vector<std::uint32_t> takenIn;  // by record: the step that last took it up
    std::vector<std::uint32_t> freeRecords;
    std::uint32_t step = 0;
    struct Slot {
        std::uint64_t key;
        std::uint32_t record;
    };
    std::vector<Slot> listed, listedLast, table;
    static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};
    static constexpr std::uint32_t kNoRecord = ~std::uint32_t{0};
    static std::size_t Hash(std::uint64_t key) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20);
    }
    void TableRemembered() {
        std::size_t size = 16;
        while (size < listedLast.size() * 2) size *= 2;
        table.assign(size, {kNoKey, kNoRecord});
        for (const Slot& slot : listedLast) {
            std::size_t h = Hash(slot.key) & (size - 1);
            while (table[h].key != kNoKey) h = (h + 1) & (size - 1);
            table[h] = slot;
        }
    }
    // Last step's record of the pair, or kNoRecord.
    std::uint32_t FindRemembered(std::uint64_t key) const {
        const std::size_t mask = table.size() - 1;
        for (std::size_t h = Hash(key) & mask;; h = (h + 1) & mask) {
            if (table[h].key == key || table[h].key == kNoKey) return table[h].record;
        }
    }
    // This step's pair takes up its record: last step's, or a free one.
    Remembered& TakeUp(std::uint64_t key, std::uint32_t record) {
        if (record == kNoRecord) {
            if (freeRecords.empty()) {
                record = static_cast<std::uint32_t>(records.size());
                records.emplace_back();
                takenIn.push_back(0);
            } else {
                record = freeRecords.back();
                freeRecords.pop_back();
            }
        }
        takenIn[record] = step;
        listed.push_back({key, record});
        return records[record];
    }
    // Last step's records that no pair of this step took up are free again.
    void ForgetEnded() {
        for (const Slot& slot : listedLast)
            if (takenIn[slot.record] != step) freeRecords.push_back(slot.record);
        std::swap(listed, listedLast);
    }

    // The colliders the step's lists have room for (see MakeRoom).
    std::size_t roomFor = 0;
    std::vector<Body> bodies;
    const WorldShape& ShapeOf(const Entry& entry) const {
        return keptShapes[static_cast<std::size_t>(entry.slot)].shape;
    }
    // What the solver sweeps read and write of each body, side by side.
    struct Velocity {
        Lanes linear, angular;
        float inverseMass;
    };
    std::vector<Velocity> velocities;

    // One row of a contact point. The accumulated push of a row stays within its bounds; each
    // sweep applies only the change.
    template <bool MovesA, bool MovesB>
    static void SolveRow(const SweptRow<MovesA, MovesB>& row, float mass, float& impulse, Velocity& a,
                         Velocity& b, float target, float low, float high) {
        Lanes along{};
        if constexpr (MovesB) along += b.linear * row.axis + b.angular * row.crossB;
        if constexpr (MovesA) along -= a.linear * row.axis + a.angular * row.crossA;
        const float speed = along[0] + along[1] + along[2];
        const float total = std::clamp(impulse + mass * (target - speed), low, high);
        const float change = total - impulse;
        impulse = total;
        if constexpr (MovesA) {
            a.linear -= row.axis * (change * a.inverseMass);
            a.angular -= row.spinA * change;
        }
        if constexpr (MovesB) {
            b.linear += row.axis * (change * b.inverseMass);
            b.angular += row.spinB * change;
        }
    }
    // One sweep over some points of a batch: the normal rows, then friction up to the normal push.
    // They share no moving body (outside the last batch), so taking them row by row side by side
    // changes nothing but the time: the processor works on all at once.
    template <bool MovesA, bool MovesB, std::size_t N>
    void SolvePoints(SweptPoint<MovesA, MovesB>* (&p)[N]) {
        Velocity* a[N];
        Velocity* b[N];
        for (std::size_t i = 0; i < N; ++i) {
            a[i] = &velocities[static_cast<std::size_t>(p[i]->a)];
            b[i] = &velocities[static_cast<std::size_t>(p[i]->b)];
        }
        for (std::size_t i = 0; i < N; ++i)
            SolveRow(p[i]->rows[0], p[i]->mass[0], p[i]->impulse[0], *a[i], *b[i], p[i]->bias, 0.0f,
                     std::numeric_limits<float>::max());
        float limit[N];
        for (std::size_t i = 0; i < N; ++i) limit[i] = p[i]->friction * p[i]->impulse[0];
        for (int r = 1; r < 3; ++r)
            for (std::size_t i = 0; i < N; ++i)
                SolveRow(p[i]->rows[r], p[i]->mass[r], p[i]->impulse[r], *a[i], *b[i], 0.0f, -limit[i],
                         limit[i]);
    }
    std::vector<Entry> entries;
    std::vector<KeptShape> keptShapes;  // index for index with the world's colliders
    std::vector<Bounds> bounds;
    std::vector<std::pair<int, int>> pairs;
    // The points of one kind, batch by batch in the order they were made: each batch has its own
    // stretch of one store, as long as the most points it has had, so a sweep reads memory straight
    // through (which counts once the points outgrow the processor's cache) and a point is made
    // where the sweeps read it. A batch that outgrows its stretch gets one twice as long, and the
    // later batches' points made so far move up; stretches and store keep their room between steps,
    // so that is rare and the store grows only past its high-water mark.
    template <class P>
    struct PointStretches {
        static constexpr std::uint32_t kFirstLength = 4;
        std::vector<P> store;
        std::array<std::uint32_t, kBatches> start{}, length{}, count{};

        void Clear() { count.fill(0); }
        // Room for the batch's next point: its place in the store.
        std::uint32_t Add(int batch) {
            const auto b = static_cast<std::size_t>(batch);
            if (count[b] == length[b]) Lengthen(b);
            return start[b] + count[b]++;
        }
        void Lengthen(std::size_t batch) {
            length[batch] = std::max(kFirstLength, length[batch] * 2);
            std::uint32_t end = 0;
            std::array<std::uint32_t, kBatches> moved;
            for (std::size_t b = 0; b < kBatches; ++b) moved[b] = end, end += length[b];
            store.resize(std::max<std::size_t>(store.size(), end));
            // Last batch first: no stretch moves down, so none lands on points yet to move.
            for (std::size_t b = kBatches; b-- > batch + 1;)
                std::copy_backward(store.begin() + start[b], store.begin() + start[b] + count[b],
                                   store.begin() + moved[b] + count[b]);
            start = moved;
        }
        P& At(std::size_t batch, std::uint32_t n) { return store[start[batch] + n]; }
    };
    std::tuple<PointStretches<SweptPoint<false, true>>, PointStretches<SweptPoint<true, false>>,
               PointStretches<SweptPoint<true, true>>>
        swept;
    // Each point made, in order: its group, and its place among the group's points.
    struct Placed {
        std::uint32_t group, index;
    };
    std::vector<Placed> made;
    // The groups that have points, in order: only they are swept.
    std::array<int, kGroups> filledGroups{};
    int filledGroupCount = 0;
    std::vector<std::uint64_t> batchesOfBody;
    std::vector<Overlap> overlaps;
    std::vector<TriggerPair> triggerPairs;
    // Last step's trigger overlaps in the order they were found, each with the index its contact
    // had then: the pairs come in much the same order every step, so most find their contact here,
    // checked, without a lookup by pair.
    struct Recalled {
        Collider* a;
        Collider* b;
        int contact;  // -1: not known
    };
    std::vector<Recalled> recalled, recalling;
    static constexpr std::size_t kRecallWindow = 16;
    // The contact standing between a and b by its place in last step's list, or null when it is not
    // found there. Asked in the order of the step's pairs, from `at` on, which it moves past the one
    // found. A box that came into or left a cell moves the pairs after it there a few places on or
    // back; those moved back are not found.
    physics::TriggerContact* Recall(physics::TriggerContacts& contacts, std::size_t& at, Collider* a,
                                    Collider* b) const {
        const auto same = [a, b](const Collider* x, const Collider* y) {
            return (x == a && y == b) || (x == b && y == a);
        };
        for (std::size_t k = at; k < at + kRecallWindow && k < recalled.size(); ++k) {
            if (!same(recalled[k].a, recalled[k].b)) continue;
            at = k + 1;
            physics::TriggerContact* c = contacts.At(recalled[k].contact);
            return c && same(c->a, c->b) ? c : nullptr;
        }
        return nullptr;
    }
    physics::BroadPhase broadPhase;
    int staticSlot = 0;  // the static world's slot in bodies: no mass, never moves

    template <bool MovesA, bool MovesB>
    PointStretches<SweptPoint<MovesA, MovesB>>& PointsOf() {
        return std::get<PointStretches<SweptPoint<MovesA, MovesB>>>(swept);
    }
    // Calls f with the points of the group's kind, which the group's number tells.
    template <class F>
    void WithPointsOf(int group, F&& f) {
        switch (group % kKinds) {
            case 0:
                return f(PointsOf<false, true>());
            case 1:
                return f(PointsOf<true, false>());
            default:
                return f(PointsOf<true, true>());
        }
    }
    void ClearPoints() {
        for (int kind = 0; kind < kKinds; ++kind) WithPointsOf(kind, [](auto& points) { points.Clear(); });
        made.clear();
    }

    // The sweeps take the points in batches in which no moving body appears twice: within a batch
    // no point waits for the one before it, so the processor works on several at once. A body with
    // more points than there are batches shares the last one. Within a batch, points of one kind
    // come together. A new point goes to the first batch that has neither of its moving bodies.
    int Place(int a, int b) {
        std::uint64_t& usedA = batchesOfBody[static_cast<std::size_t>(a)];
        std::uint64_t& usedB = batchesOfBody[static_cast<std::size_t>(b)];
        const int batch = std::min(
            std::countr_one((a == staticSlot ? 0 : usedA) | (b == staticSlot ? 0 : usedB)), kBatches - 1);
        usedA |= std::uint64_t{1} << batch;
        usedB |= std::uint64_t{1} << batch;
        const int kind = a == staticSlot ? 0 : b == staticSlot ? 1 : 2;
        return batch * kKinds + kind;
    }
    // The made point into its group's list, as much of it as the sweeps read.
    void Keep(const Point& p) {
        const int group = Place(p.a, p.b);
        WithPointsOf(group, [&](auto& points) {
            const int batch = group / kKinds;
            made.push_back(
                {static_cast<std::uint32_t>(group), points.count[static_cast<std::size_t>(batch)]});
            auto& kept = points.store[points.Add(batch)];
            using Kept = std::remove_reference_t<decltype(kept)>;
            const Row* rows[3] = {&p.normal, &p.tangent1, &p.tangent2};
            for (int r = 0; r < 3; ++r) {
                kept.rows[r].axis = rows[r]->axis;
                if constexpr (Kept::kMovesA)
                    kept.rows[r].crossA = rows[r]->crossA, kept.rows[r].spinA = rows[r]->spinA;
                if constexpr (Kept::kMovesB)
                    kept.rows[r].crossB = rows[r]->crossB, kept.rows[r].spinB = rows[r]->spinB;
                kept.mass[r] = rows[r]->mass;
                kept.impulse[r] = rows[r]->impulse;
            }
            kept.bias = p.bias;
            kept.friction = p.friction;
            kept.a = p.a;
            kept.b = p.b;
        });
    }
    // The groups to sweep, once the step's points are all made.
    void Order() {
        filledGroupCount = 0;
        for (int g = 0; g < kGroups; ++g) {
            bool filled = false;
            WithPointsOf(g, [&](const auto& points) {
                filled = points.count[static_cast<std::size_t>(g / kKinds)] > 0;
            });
            if (filled) filledGroups[static_cast<std::size_t>(filledGroupCount++)] = g;
        }
    }
    // A made point's impulses as the sweeps left them: the normal's, then the tangents'.
    const float* Solved(std::size_t n) {
        const float* impulse = nullptr;
        WithPointsOf(static_cast<int>(made[n].group), [&](auto& points) {
            impulse = points.At(static_cast<std::size_t>(made[n].group / kKinds), made[n].index).impulse;
        });
        return impulse;
    }

    // One sweep over a group, whose points are all of one kind.
    template <bool MovesA, bool MovesB>
    void SweepGroup(int group, bool forward) {
        constexpr std::uint32_t kSideBySide = 4;
        auto& points = PointsOf<MovesA, MovesB>();
        const auto batch = static_cast<std::size_t>(group / kKinds);
        const std::uint32_t count = points.count[batch];
        auto at = [&](std::uint32_t n) { return &points.At(batch, forward ? n : count - 1 - n); };
        std::uint32_t n = 0;
        for (; n + kSideBySide <= count; n += kSideBySide) {
            SweptPoint<MovesA, MovesB>* p[kSideBySide];
            for (std::uint32_t i = 0; i < kSideBySide; ++i) p[i] = at(n + i);
            SolvePoints(p);
        }
        for (; n < count; ++n) {
            SweptPoint<MovesA, MovesB>* p[1] = {at(n)};
            SolvePoints(p);
        }
    }

    Body& At(int slot) { return bodies[static_cast<std::size_t>(slot)]; }

    // The static world's side of a row is all zeros: nothing to work out there.
    void MakeRow(Row& row, int a, int b, glm::vec3 rA, glm::vec3 rB, glm::vec3 axis) {
        const glm::vec3 none(0.0f);
        const glm::vec3 crossA = a == staticSlot ? none : glm::cross(rA, axis);
        const glm::vec3 crossB = b == staticSlot ? none : glm::cross(rB, axis);
        const glm::vec3 spinA = a == staticSlot ? none : At(a).inverseInertia * crossA;
        const glm::vec3 spinB = b == staticSlot ? none : At(b).inverseInertia * crossB;
        const float k =
            At(a).inverseMass + At(b).inverseMass + glm::dot(crossA, spinA) + glm::dot(crossB, spinB);
        row.axis = ToLanes(axis);
        row.crossA = ToLanes(crossA);
        row.crossB = ToLanes(crossB);
        row.spinA = ToLanes(spinA);
        row.spinB = ToLanes(spinB);
        row.mass = k > 0.0f ? 1.0f / k : 0.0f;
        row.impulse = 0.0f;
    }
    // Speed of b relative to a at the point, along the row.
    float Speed(const Point& p, const Row& row) {
        const Body& a = At(p.a);
        const Body& b = At(p.b);
        return glm::dot(b.velocity - a.velocity, ToVec3(row.axis)) +
               glm::dot(b.angularVelocity, ToVec3(row.crossB)) -
               glm::dot(a.angularVelocity, ToVec3(row.crossA));
    }
    void Push(const Point& p, const Row& row, float impulse) {
        Body& a = At(p.a);
        Body& b = At(p.b);
        a.velocity -= ToVec3(row.axis) * (impulse * a.inverseMass);
        a.angularVelocity -= ToVec3(row.spinA) * impulse;
        b.velocity += ToVec3(row.axis) * (impulse * b.inverseMass);
        b.angularVelocity += ToVec3(row.spinB) * impulse;
    }
};

PhysicsWorld::PhysicsWorld(Runtime& /*runtime*/) : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) c->world_ = nullptr, c->worldIndex_ = -1, c->firstContact_ = -1;
    for (Rigidbody* b : bodies_) b->world_ = nullptr, b->worldIndex_ = -1;
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(colliders_.size());
}

int PhysicsWorld::contactPointCount() const {
    return static_cast<int>(impl_->made.size());
}

std::uint64_t PhysicsWorld::PairKey(const Collider& a, const Collider& b) {
    const std::uint64_t x = a.InstanceId(), y = b.InstanceId();
    return (std::min(x, y) << 32) | (std::max(x, y) & 0xFFFFFFFFull);
}

// ---- registration ----

template <class T>
void PhysicsWorld::AddTo(std::vector<T*>& list, T& item, PhysicsWorld* world) {
    item.world_ = world;
    item.worldIndex_ = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
void PhysicsWorld::RemoveFrom(std::vector<T*>& list, T& item) {
    const auto index = static_cast<std::size_t>(item.worldIndex_);
    list[index] = list.back();
    list[index]->worldIndex_ = static_cast<int>(index);
    list.pop_back();
    item.world_ = nullptr;
    item.worldIndex_ = -1;
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.world_) return;
    AddTo(colliders_, collider, this);
    impl_->keptShapes.emplace_back();
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    std::vector<Impl::KeptShape>& kept = impl_->keptShapes;
    kept[static_cast<std::size_t>(collider.worldIndex_)] = kept.back();
    kept.pop_back();
    RemoveFrom(colliders_, collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world_ != this) return;
    RemoveCollider(collider);
    if (!collider.isTrigger) WakeBodiesNear(collider.bounds());
    // Its contacts end now, while both colliders still exist.
    EndContactsOf(collider, true);
}

void PhysicsWorld::EndContactsOf(Collider& collider, bool report) {
    const std::size_t base = ended_.size();
    while (physics::TriggerContact* contact = contacts_.FirstOf(collider)) {
        if (report) ended_.emplace_back(contact->a, contact->b);
        contacts_.Remove(*contact);
    }
    // By index and by copy: a report may push more above base.
    for (std::size_t i = base; i < ended_.size(); ++i) DeliverBoth(ColliderPair(ended_[i]), false);
    ended_.resize(base);
}

// Bodies resting on something that went away must fall; near means within a body's reach.
void PhysicsWorld::WakeBodiesNear(const Bounds& area) {
    constexpr float kReach = 2.0f;
    const Bounds near{area.min - glm::vec3(kReach), area.max + glm::vec3(kReach)};
    for (Rigidbody* body : bodies_) {
        if (!body->IsSleeping()) continue;
        const glm::vec3 p = body->transform()->position();
        if (near.Intersects({p, p})) body->WakeUp();
    }
}

void PhysicsWorld::Forget(Collider& collider) {
    if (collider.world_ != this) return;
    RemoveCollider(collider);
    EndContactsOf(collider, false);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_) return;
    AddTo(bodies_, body, this);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ == this) RemoveFrom(bodies_, body);
}

void PhysicsWorld::Forget(Rigidbody& body) {
    Unregister(body);
}

// ---- the step ----

void PhysicsWorld::Step(float dt) {
    if (dt <= 0.0f) return;
    PrepareBodies(dt);
    GatherColliders(dt);
    FindContacts(dt);
    SolveContacts();
    MoveBodies(dt);
    UpdateTriggers();
}

void PhysicsWorld::PrepareBodies(float dt) {
    Impl& w = *impl_;
    const PhysicsSettings& s = settings;

    // Bodies: pose from their transforms (game code may have moved them), forces, gravity, drag.
    w.bodies.assign(bodies_.size(), Impl::Body{});
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& rb = *bodies_[i];
        Impl::Body& b = w.bodies[i];
        b.rigidbody = &rb;
        b.position = rb.transform()->position();
        b.rotation = rb.transform()->rotation();
        b.dynamic = !rb.isKinematic && rb.mass > 0.0f && rb.isActiveAndEnabled();
        if (!b.dynamic) {
            rb.sleeping_ = false;
            continue;
        }
        const bool pushed = glm::dot(rb.velocity, rb.velocity) > 0.0f ||
                            glm::dot(rb.angularVelocity, rb.angularVelocity) > 0.0f ||
                            glm::dot(rb.force_, rb.force_) > 0.0f;
        if (rb.sleeping_ && pushed) rb.WakeUp();
        b.awake = !rb.sleeping_;
        b.inverseMass = 1.0f / rb.mass;
        if (!b.awake) continue;
        glm::vec3 acceleration = rb.force_;
        if (rb.useGravity) acceleration += s.gravity;
        b.velocity = (rb.velocity + acceleration * dt) / (1.0f + std::max(0.0f, rb.drag) * dt);
        b.angularVelocity = rb.freezeRotation
                                ? glm::vec3(0.0f)
                                : rb.angularVelocity / (1.0f + std::max(0.0f, rb.angularDrag) * dt);
        rb.force_ = glm::vec3(0.0f);
    }

    // The static world's slot: no mass, never moves.
    w.staticSlot = static_cast<int>(bodies_.size());
    w.bodies.push_back(Impl::Body{});
}

void PhysicsWorld::GatherColliders(float dt) {
    Impl& w = *impl_;

    // Colliders in world space.
    w.entries.clear();
    w.bounds.clear();
    for (std::size_t k = 0; k < colliders_.size(); ++k) {
        Collider* c = colliders_[k];
        if (!c->isActiveAndEnabled()) continue;
        Rigidbody* owner = c->attachedRigidbody();
        const int body = owner && owner->world_ == this ? owner->worldIndex_ : -1;
        Impl::KeptShape& kept = w.keptShapes[k];
        const std::uint32_t poseVersion = c->transform()->poseVersion();
        const physics::ShapeInputs inputs = physics::InputsOf(*c);
        const bool unchanged = kept.known && kept.poseVersion == poseVersion && kept.inputs == inputs;
        if (!unchanged) {
            kept = {physics::ShapeOf(*c), {}, true, poseVersion, inputs};
            kept.bounds = physics::BoundsOf(kept.shape);
        }
        w.entries.push_back({c, c->gameObject(), owner, body, static_cast<int>(k), c->isTrigger, unchanged});
        w.bounds.push_back(kept.bounds);
        if (body >= 0 && !c->isTrigger) {
            Impl::Body& b = w.bodies[static_cast<std::size_t>(body)];
            if (b.dynamic && b.awake) {
                // Where it may get to this step, so gaps it can close are seen.
                const float reach = std::min(
                    (glm::length(b.velocity) + glm::length(b.angularVelocity) * Radius(kept.shape)) * dt,
                    kMaxLookAhead);
                w.bounds.back().min -= glm::vec3(reach);
                w.bounds.back().max += glm::vec3(reach);
            }
            if (!b.hasShape && b.dynamic) {
                b.hasShape = true;
                // A flat shape still resists turning a little about its thin axes.
                const glm::vec3 inertia = glm::max(UnitInertia(kept.shape), glm::vec3(1e-4f));
                b.inverseInertiaLocal = 1.0f / (inertia * b.rigidbody->mass);
            }
        }
    }
    MakeRoom();
    for (Impl::Body& b : w.bodies) {
        if (!b.dynamic) continue;
        if (!b.hasShape) b.inverseInertiaLocal = glm::vec3(1.0f / (0.1f * b.rigidbody->mass));
        if (b.rigidbody->freezeRotation) b.inverseInertiaLocal = glm::vec3(0.0f);
        const glm::mat3 r = glm::mat3_cast(b.rotation);
        b.inverseInertia =
            r *
            glm::mat3(glm::vec3(b.inverseInertiaLocal.x, 0, 0), glm::vec3(0, b.inverseInertiaLocal.y, 0),
                      glm::vec3(0, 0, b.inverseInertiaLocal.z)) *
            glm::transpose(r);
    }
}

void PhysicsWorld::MakeRoom() {
    Impl& w = *impl_;
    // A level's colliders come at its start, a few more in mid-run; its pairs, points and trigger
    // contacts peak later, when wall pieces pile up. Room made for twice the colliders, and lists a
    // small multiple of that, keeps those peaks from growing a list in mid-run.
    if (w.entries.size() <= w.roomFor) return;
    w.roomFor = 2 * w.entries.size();
    const std::size_t n = w.roomFor;
    w.pairs.reserve(2 * n);
    w.made.reserve(2 * n);
    // The points' stretches are each as long as the most its batch has held, so together they may
    // come to more than a step's points: each kind gets that much room.
    for (int kind = 0; kind < Impl::kKinds; ++kind)
        w.WithPointsOf(kind, [&](auto& points) { points.store.reserve(2 * n); });
    w.triggerPairs.reserve(n);
    w.recalled.reserve(n);
    w.recalling.reserve(n);
    w.overlaps.reserve(n);
    // Up to last step's records and this step's new ones.
    w.records.reserve(n);
    w.takenIn.reserve(n);
    w.freeRecords.reserve(n);
    w.listed.reserve(n / 2);
    w.listedLast.reserve(n / 2);
    entering_.reserve(n);
    leaving_.reserve(n);
}

void PhysicsWorld::FindContacts(float dt) {
    Impl& w = *impl_;
    const PhysicsSettings& s = settings;

    // Pairs: trigger overlaps and contacts that stop bodies.
    w.TableRemembered();
    w.listed.clear();
    ++w.step;
    w.broadPhase.FindPairs(w.bounds, s.cellSize, w.pairs);
    w.ClearPoints();
    w.batchesOfBody.assign(w.bodies.size(), 0);
    w.overlaps.clear();
    w.triggerPairs.clear();
    std::size_t recallAt = 0;
    for (auto [i, j] : w.pairs) {
        const Impl::Entry& a = w.entries[static_cast<std::size_t>(i)];
        const Impl::Entry& b = w.entries[static_cast<std::size_t>(j)];
        const WorldShape &shapeA = w.ShapeOf(a), &shapeB = w.ShapeOf(b);
        if (a.object == b.object) continue;
        if (a.owner && a.owner == b.owner) continue;
        if (a.trigger || b.trigger) {
            // A contact that stood last step between shapes that have not changed since stands still.
            physics::TriggerContact* standing = nullptr;
            if (a.unchanged && b.unchanged) {
                standing = w.Recall(contacts_, recallAt, a.collider, b.collider);
                if (!standing) standing = contacts_.Find(*a.collider, *b.collider);
                if (!standing && !physics::Overlap(shapeA, shapeB)) continue;
            } else {
                if (!physics::Overlap(shapeA, shapeB)) continue;
                standing = w.Recall(contacts_, recallAt, a.collider, b.collider);
            }
            w.triggerPairs.push_back({i, j, standing});
            continue;
        }
        Impl::Body* ba = a.body >= 0 ? &w.bodies[static_cast<std::size_t>(a.body)] : nullptr;
        Impl::Body* bb = b.body >= 0 ? &w.bodies[static_cast<std::size_t>(b.body)] : nullptr;
        const bool da = ba && ba->dynamic, db = bb && bb->dynamic;
        const bool awakeA = da && ba->awake, awakeB = db && bb->awake;
        if (!awakeA && !awakeB) continue;
        // Look as far ahead as the pair can close in one step.
        const glm::vec3 still(0.0f);
        const float reach = glm::length((ba ? ba->velocity : still) - (bb ? bb->velocity : still)) +
                            glm::length(ba ? ba->angularVelocity : still) * Radius(shapeA) +
                            glm::length(bb ? bb->angularVelocity : still) * Radius(shapeB);
        const float margin = std::min(reach * dt, kMaxLookAhead);
        const std::uint64_t key = PairKey(*a.collider, *b.collider);
        const std::uint32_t knownRecord = w.FindRemembered(key);
        const Impl::Remembered* known = knownRecord != Impl::kNoRecord ? &w.records[knownRecord] : nullptr;
        const bool unmoved = known && known->first == a.collider->InstanceId() &&
                             Unmoved(known->shapeA, shapeA) && Unmoved(known->shapeB, shapeB) &&
                             std::abs(known->margin - margin) <= kUnmoved;
        Manifold fresh;
        if (!unmoved && !physics::CollideAhead(shapeA, shapeB, margin, fresh)) continue;
        const Manifold& m = unmoved ? known->contact : fresh;
        // A moving body wakes a sleeping one it runs into; a slow one rests on it as on the ground.
        // (The mover's speed as the last step left it: this step's gravity is not yet resolved.)
        auto wakes = [&](Impl::Body* sleeper, const Impl::Body* mover) {
            if (glm::length(mover->rigidbody->velocity) < s.sleepLinearSpeed * 2.0f &&
                glm::length(mover->rigidbody->angularVelocity) < s.sleepAngularSpeed * 2.0f)
                return false;
            sleeper->awake = true;
            sleeper->rigidbody->WakeUp();
            return true;
        };
        const bool moveA = da && (awakeA || wakes(ba, bb));
        const bool moveB = db && (awakeB || wakes(bb, ba));
        const int ia = moveA ? a.body : -1, ib = moveB ? b.body : -1;
        const int slotA = ia >= 0 ? ia : w.staticSlot, slotB = ib >= 0 ? ib : w.staticSlot;
        const int firstPoint = static_cast<int>(w.made.size());
        const float friction = (a.collider->friction + b.collider->friction) * 0.5f;
        const float bounce = (a.collider->bounciness + b.collider->bounciness) * 0.5f;
        glm::vec3 t1, t2;
        Tangents(m.normal, t1, t2);
        for (int k = 0; k < m.count; ++k) {
            Impl::Point p;
            p.a = slotA;
            p.b = slotB;
            const glm::vec3 rA = ia >= 0 ? m.points[k] - ba->position : glm::vec3(0.0f);
            const glm::vec3 rB = ib >= 0 ? m.points[k] - bb->position : glm::vec3(0.0f);
            w.MakeRow(p.normal, slotA, slotB, rA, rB, m.normal);
            w.MakeRow(p.tangent1, slotA, slotB, rA, rB, t1);
            w.MakeRow(p.tangent2, slotA, slotB, rA, rB, t2);
            p.friction = friction;
            const float approach = w.Speed(p, p.normal);
            p.bias = approach < -kBounceThreshold ? -bounce * approach : 0.0f;
            // A gap may close at most so far this step.
            if (m.depths[k] < 0.0f && p.bias <= 0.0f) p.bias = m.depths[k] / dt;
            if (const int q = known ? Predecessor(known->contact, m, k) : -1; q >= 0) {
                p.normal.impulse = known->normal[q];
                p.tangent1.impulse = known->tangent1[q];
                p.tangent2.impulse = known->tangent2[q];
                for (const Impl::Row* row : {&p.normal, &p.tangent1, &p.tangent2})
                    w.Push(p, *row, row->impulse);
            }
            w.Keep(p);
            if (m.depths[k] >= 0.0f && ia >= 0) ba->touching = true;
            if (m.depths[k] >= 0.0f && ib >= 0) bb->touching = true;
        }
        // A resting pair's record stays as it is but for its impulses.
        Impl::Remembered& next = w.TakeUp(key, knownRecord);
        if (!unmoved) {
            next.first = a.collider->InstanceId();
            next.shapeA = shapeA;
            next.shapeB = shapeB;
            next.margin = margin;
            next.contact = fresh;
        }
        w.overlaps.push_back({ia, ib, m.normal, m.maxDepth(), firstPoint, m.count});
    }
}

void PhysicsWorld::SolveContacts() {
    Impl& w = *impl_;
    const PhysicsSettings& s = settings;

    // Sequential impulses: normal pushes only apart, friction up to the normal push times friction.
    // Alternate sweeps forwards and backwards, so the order of the contacts tilts nothing. The
    // sweeps work on a compact copy of the velocities, which is all they touch of the bodies.
    // Without points there is nothing to sweep, and the bodies keep their velocities as they are.
    if (!w.made.empty()) {
        w.Order();
        w.velocities.resize(w.bodies.size());
        for (std::size_t i = 0; i < w.bodies.size(); ++i)
            w.velocities[i] = {ToLanes(w.bodies[i].velocity), ToLanes(w.bodies[i].angularVelocity),
                               w.bodies[i].inverseMass};
        for (int iteration = 0; iteration < s.solverIterations; ++iteration) {
            const bool forward = iteration % 2 == 0;
            const int groups = w.filledGroupCount;
            for (int k = 0; k < groups; ++k) {
                const int g = w.filledGroups[static_cast<std::size_t>(forward ? k : groups - 1 - k)];
                // Most contacts hold a body against the static world, which has nothing to move.
                switch (g % Impl::kKinds) {
                    case 0:
                        w.SweepGroup<false, true>(g, forward);
                        break;
                    case 1:
                        w.SweepGroup<true, false>(g, forward);
                        break;
                    default:
                        w.SweepGroup<true, true>(g, forward);
                        break;
                }
            }
        }
        for (std::size_t i = 0; i < w.bodies.size(); ++i) {
            w.bodies[i].velocity = ToVec3(w.velocities[i].linear);
            w.bodies[i].angularVelocity = ToVec3(w.velocities[i].angular);
        }
    }

    for (std::size_t i = 0; i < w.overlaps.size(); ++i) {
        const Impl::Overlap& o = w.overlaps[i];
        Impl::Remembered& r = w.records[w.listed[i].record];
        for (int k = 0; k < o.pointCount; ++k) {
            const float* impulse = w.Solved(static_cast<std::size_t>(o.firstPoint + k));
            r.normal[k] = impulse[0];
            r.tangent1[k] = impulse[1];
            r.tangent2[k] = impulse[2];
        }
    }
    // Pairs no longer in contact are forgotten.
    w.ForgetEnded();
}

void PhysicsWorld::MoveBodies(float dt) {
    Impl& w = *impl_;
    const PhysicsSettings& s = settings;

    // Move, then push overlapping shapes apart by a share of their overlap.
    for (Impl::Body& b : w.bodies) {
        if (!b.dynamic || !b.awake) continue;
        // Rolling resistance: spin fades while a body touches something, so balls stop rolling.
        if (b.touching) b.angularVelocity /= 1.0f + kContactSpinDamping * dt;
        b.velocity = ClampLength(b.velocity, kMaxLinearSpeed);
        b.angularVelocity = ClampLength(b.angularVelocity, kMaxAngularSpeed);
        b.position += b.velocity * dt;
        const glm::quat spin(0.0f, b.angularVelocity.x, b.angularVelocity.y, b.angularVelocity.z);
        b.rotation = glm::normalize(b.rotation + spin * b.rotation * (0.5f * dt));
    }
    for (const Impl::Overlap& o : w.overlaps) {
        const float ima = o.a >= 0 ? w.bodies[static_cast<std::size_t>(o.a)].inverseMass : 0.0f;
        const float imb = o.b >= 0 ? w.bodies[static_cast<std::size_t>(o.b)].inverseMass : 0.0f;
        const float sum = ima + imb;
        const float push = std::max(0.0f, o.depth - s.penetrationSlop) * s.penetrationCorrection;
        if (sum <= 0.0f || push <= 0.0f) continue;
        if (o.a >= 0) w.bodies[static_cast<std::size_t>(o.a)].position -= o.normal * (push * ima / sum);
        if (o.b >= 0) w.bodies[static_cast<std::size_t>(o.b)].position += o.normal * (push * imb / sum);
    }

    // Back to the components; bodies that stay slow long enough fall asleep.
    for (Impl::Body& b : w.bodies) {
        if (!b.dynamic || !b.awake) continue;
        Rigidbody& rb = *b.rigidbody;
        rb.transform()->SetPosition(b.position);
        rb.transform()->SetRotation(b.rotation);
        rb.velocity = b.velocity;
        rb.angularVelocity = b.angularVelocity;
        const bool slow = glm::length(b.velocity) < s.sleepLinearSpeed &&
                          glm::length(b.angularVelocity) < s.sleepAngularSpeed;
        rb.restTime_ = slow ? rb.restTime_ + dt : 0.0f;
        if (rb.restTime_ >= s.sleepDelay) rb.Sleep();
    }
}

void PhysicsWorld::UpdateTriggers() {
    Impl& w = *impl_;
    const std::uint32_t step = ++stepCount_;
    entering_.clear();
    w.recalling.clear();
    for (const Impl::TriggerPair& pair : w.triggerPairs) {
        Collider* a = w.entries[static_cast<std::size_t>(pair.a)].collider;
        Collider* b = w.entries[static_cast<std::size_t>(pair.b)].collider;
        physics::TriggerContact* contact = pair.contact ? pair.contact : contacts_.Find(*a, *b);
        if (contact) {
            contact->seenInStep = step;
        } else {
            entering_.emplace_back(a, b);
        }
        w.recalling.push_back({a, b, contact ? contacts_.IndexOf(*contact) : -1});
    }
    // Ended contacts below move others to new places, which the next step's check catches.
    std::swap(w.recalled, w.recalling);
    leaving_.clear();
    contacts_.ForEach([&](physics::TriggerContact& contact) {
        if (contact.seenInStep == step) return;
        leaving_.emplace_back(contact.a, contact.b);
        contacts_.Remove(contact);
    });
    for (const ColliderPair& pair : leaving_) DeliverBoth(pair, false);
    for (const ColliderPair& pair : entering_) {
        const auto& [a, b] = pair;
        // An earlier report may have switched either collider off.
        if (!a || !b || a->world_ != this || b->world_ != this || contacts_.Find(*a, *b)) continue;
        contacts_.Add(*a, *b).seenInStep = step;
        DeliverBoth(pair, true);
    }
}

// ---- queries ----

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                bool hitTriggers) const {
    if (glm::dot(direction, direction) <= 0.0f) return std::nullopt;
    direction = glm::normalize(direction);
    std::optional<RaycastHit> best;
    for (Collider* c : colliders_) {
        if (!c->isActiveAndEnabled() || (c->isTrigger && !hitTriggers)) continue;
        glm::vec3 normal;
        const auto distance = physics::RayDistance(physics::ShapeOf(*c), origin, direction, normal);
        if (!distance || *distance > maxDistance || (best && *distance >= best->distance)) continue;
        best = RaycastHit{c, origin + direction * *distance, normal, *distance};
    }
    return best;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius,
                                                   bool includeTriggers) const {
    WorldShape ball;
    ball.kind = ColliderShape::Sphere;
    ball.centre = centre;
    ball.radius = radius;
    std::vector<Collider*> found;
    for (Collider* c : colliders_) {
        if (!c->isActiveAndEnabled() || (c->isTrigger && !includeTriggers)) continue;
        if (physics::Overlap(ball, physics::ShapeOf(*c))) found.push_back(c);
    }
    return found;
}

}  // namespace engine
