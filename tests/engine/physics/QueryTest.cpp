#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PhysicsFixture.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Shape.h"

using namespace test_support;
using engine::Bounds;

namespace {

TEST(BroadPhase, FindsExactlyTheIntersectingPairsOnce) {
    struct Case {
        const char* name;
        float cellSize;
        float maxBoxSize;
        bool withGround;
        bool withFarBox = false;
    };
    const Case cases[] = {
        {"small boxes, fine grid", 0.5f, 1.0f, false},
        {"small boxes, coarse grid", 4.0f, 1.0f, false},
        {"boxes larger than cells", 1.0f, 6.0f, false},
        {"with a ground spanning everything", 2.0f, 2.0f, true},
        {"with a small box millions of cells out on every axis", 1.0f, 2.0f, false, true},
    };
    for (const Case& c : cases) {
        engine::Random random(11);
        std::vector<Bounds> bounds;
        for (int i = 0; i < 400; ++i) {
            const glm::vec3 at(random.Range(-20.0f, 20.0f), random.Range(-5.0f, 5.0f),
                               random.Range(-20.0f, 20.0f));
            const glm::vec3 half(random.Range(0.05f, c.maxBoxSize / 2), random.Range(0.05f, c.maxBoxSize / 2),
                                 random.Range(0.05f, c.maxBoxSize / 2));
            bounds.push_back({at - half, at + half});
        }
        if (c.withGround) bounds.push_back({{-100, -6, -100}, {100, 0, 100}});
        if (c.withFarBox) bounds.push_back({glm::vec3(3e6f), glm::vec3(3e6f + 1)});
        std::set<std::pair<int, int>> expected;
        for (int i = 0; i < static_cast<int>(bounds.size()); ++i)
            for (int j = i + 1; j < static_cast<int>(bounds.size()); ++j)
                if (bounds[static_cast<std::size_t>(i)].Intersects(bounds[static_cast<std::size_t>(j)]))
                    expected.insert({i, j});
        engine::physics::BroadPhase broadPhase;
        std::vector<std::pair<int, int>> found;
        broadPhase.FindPairs(bounds, c.cellSize, found);
        const std::set<std::pair<int, int>> unique(found.begin(), found.end());
        EXPECT_EQ(unique.size(), found.size()) << c.name << ": each pair once";
        EXPECT_EQ(unique, expected) << c.name;
    }
}

// Called again on boxes moved a little or a lot, some gone and some new, the search gives what a
// new one does, in the same order.
TEST(BroadPhase, AgainOnMovedComingAndGoingBoxesFindsWhatANewSearchFinds) {
    engine::Random random(5);
    // Two boxes at far corners hold the span, so most calls can build on the last one; and the ground.
    std::vector<Bounds> bounds = {
        {glm::vec3(-20), glm::vec3(-19)}, {glm::vec3(19), glm::vec3(20)}, {{-30, -1, -30}, {30, 0, 30}}};
    constexpr std::size_t kFixed = 3;
    auto walker = [&random] {
        const glm::vec3 at(random.Range(-15.0f, 15.0f), random.Range(0.0f, 2.0f),
                           random.Range(-15.0f, 15.0f));
        return Bounds{at - glm::vec3(0.45f), at + glm::vec3(0.45f)};
    };
    for (int i = 0; i < 300; ++i) bounds.push_back(walker());
    engine::physics::BroadPhase kept;
    std::vector<std::pair<int, int>> again, fresh;
    for (int call = 0; call < 80; ++call) {
        // A little for every walking box; far for many now and then, and the span itself once.
        const float reach = call % 10 == 9 ? 6.0f : 0.1f;
        for (std::size_t i = kFixed; i < bounds.size(); ++i) {
            const glm::vec3 by(random.Range(-reach, reach), 0, random.Range(-reach, reach));
            bounds[i].min += by;
            bounds[i].max += by;
        }
        if (call == 30) bounds[0].min.x -= 5;
        // A box goes, the last taking its number, as the world's lists do; or a new one comes.
        if (call % 7 == 3) {
            const std::size_t gone = kFixed + static_cast<std::size_t>(random.Range(0.0f, 290.0f));
            bounds[gone] = bounds.back();
            bounds.pop_back();
        }
        if (call % 5 == 1) bounds.push_back(walker());
        kept.FindPairs(bounds, 2.0f, again);
        engine::physics::BroadPhase().FindPairs(bounds, 2.0f, fresh);
        ASSERT_EQ(again, fresh) << "call " << call;
    }
}

TEST(Shapes, OverlapOfEachKindOfPair) {
    using engine::physics::WorldShape;
    auto sphere = [](glm::vec3 c, float r) {
        WorldShape s;
        s.kind = engine::ColliderShape::Sphere;
        s.centre = c;
        s.radius = r;
        return s;
    };
    auto box = [](glm::vec3 c, glm::vec3 half, glm::vec3 euler = {}) {
        WorldShape s;
        s.kind = engine::ColliderShape::Box;
        s.centre = c;
        s.halfExtents = half;
        s.rotation = engine::EulerToQuat(euler);
        return s;
    };
    auto capsule = [](glm::vec3 a, glm::vec3 b, float r) {
        WorldShape s;
        s.kind = engine::ColliderShape::Capsule;
        s.centre = (a + b) * 0.5f;
        s.segmentA = a;
        s.segmentB = b;
        s.radius = r;
        return s;
    };
    struct Case {
        const char* name;
        WorldShape a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"spheres apart", sphere({0, 0, 0}, 1), sphere({2.1f, 0, 0}, 1), false},
        {"spheres overlapping", sphere({0, 0, 0}, 1), sphere({1.9f, 0, 0}, 1), true},
        {"spheres just touching", sphere({0, 0, 0}, 1), sphere({2, 0, 0}, 1), false},
        {"sphere by a box corner", sphere({1.6f, 1.6f, 0}, 0.8f), box({0, 0, 0}, {1, 1, 1}), false},
        {"sphere on a box face", sphere({0, 1.7f, 0}, 0.8f), box({0, 0, 0}, {1, 1, 1}), true},
        {"sphere inside a box", sphere({0.2f, 0, 0}, 0.1f), box({0, 0, 0}, {1, 1, 1}), true},
        {"sphere in a turned box's corner", sphere({1.3f, 0, 0}, 0.1f), box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
         true},
        {"sphere where the box's corner was before it turned", sphere({0.9f, 0, 0.9f}, 0.05f),
         box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
        {"boxes apart on a diagonal", box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), box({2.5f, 0, 0}, {1, 1, 1}),
         false},
        {"turned box corner into a box", box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), box({2.3f, 0, 0}, {1, 1, 1}),
         true},
        {"small box inside a turned box", box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
         box({0.5f, 0, 0}, {0.1f, 0.1f, 0.1f}, {10, 0, 0}), true},
        {"small box where the corner was before it turned", box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
         box({0.9f, 0, 0.9f}, {0.05f, 0.05f, 0.05f}), false},
        {"boxes touching face to face", box({0, 0, 0}, {1, 1, 1}), box({0, 2, 0}, {1, 1, 1}), false},
        {"boxes crossed edge to edge", box({0, 0, 0}, {2, 0.1f, 0.1f}, {0, 0, 0}),
         box({0, 0.15f, 0}, {0.1f, 0.1f, 2}, {0, 0, 0}), true},
        {"capsule past a sphere", capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), sphere({0, 1.6f, 0}, 1), false},
        {"capsule through a sphere", capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), sphere({0, 1.4f, 0}, 1), true},
        {"crossed capsules", capsule({-2, 0, 0}, {2, 0, 0}, 0.3f), capsule({0, -2, 0.5f}, {0, 2, 0.5f}, 0.3f),
         true},
        {"capsule over a box", capsule({-2, 1.6f, 0}, {2, 1.6f, 0}, 0.5f), box({0, 0, 0}, {1, 1, 1}), false},
        {"capsule end in a box", capsule({0.5f, 0.5f, 0}, {3, 3, 0}, 0.2f), box({0, 0, 0}, {1, 1, 1}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::physics::Overlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(engine::physics::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

// Corners of the resting box that lie exactly on the sides of the box below are each one contact.
TEST(Shapes, ABoxRestingOnABoxTouchesAtFourDistinctCorners) {
    using engine::physics::WorldShape;
    auto box = [](glm::vec3 c, glm::vec3 half) {
        WorldShape s;
        s.kind = engine::ColliderShape::Box;
        s.centre = c;
        s.halfExtents = half;
        return s;
    };
    struct Case {
        const char* name;
        WorldShape top;
    };
    const Case cases[] = {
        {"same footprint", box({0, 1.9f, 0}, {1, 1, 1})},
        {"shifted by half", box({1, 1.9f, 0}, {1, 1, 1})},
        {"shifted on both axes", box({1, 1.9f, 1}, {1, 1, 1})},
        {"smaller, inside", box({0, 1.4f, 0}, {0.5f, 0.5f, 0.5f})},
    };
    const WorldShape ground = box({0, 0, 0}, {1, 1, 1});
    for (const Case& c : cases) {
        engine::physics::Manifold contact;
        ASSERT_TRUE(engine::physics::Collide(ground, c.top, contact)) << c.name;
        EXPECT_EQ(contact.count, 4) << c.name;
        for (int i = 0; i < contact.count; ++i) {
            EXPECT_LE(std::abs(contact.points[i].x), 1.0f + 1e-5f) << c.name;
            EXPECT_LE(std::abs(contact.points[i].z), 1.0f + 1e-5f) << c.name;
            for (int j = 0; j < i; ++j)
                EXPECT_GT(glm::length(contact.points[i] - contact.points[j]), 1e-3f) << c.name << " " << i;
        }
    }
}

struct QueryTest : ::testing::Test, PhysicsFixture {};

TEST_F(QueryTest, RaycastFindsTheNearestSolidColliderAndOverlapSphereTheTouchedOnes) {
    LoadScene("queries", [&](engine::Runtime&) {
        Box(Object("far box", {0, 0, 10}), {2, 2, 2});
        Sphere(Object("near ball", {0, 0, 5}), 1.0f);
        Sphere(Object("trigger", {0, 0, 2}), 1.0f, true);
        Box(Object("aside", {5, 0, 5}), {1, 1, 1});
    });
    auto hit = runtime.physics().Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "near ball");
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    auto withTriggers = runtime.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, true);
    EXPECT_EQ(withTriggers->collider->gameObject()->name(), "trigger");
    EXPECT_FALSE(runtime.physics().Raycast({0, 0, 0}, {0, 0, 1}, 3.5f)) << "beyond the reach";
    auto side = runtime.physics().Raycast({0, 0, 5}, {1, 0, 0});
    ASSERT_TRUE(side);
    EXPECT_EQ(side->collider->gameObject()->name(), "near ball") << "starting inside a shape hits it at once";
    EXPECT_EQ(side->distance, 0.0f);

    std::vector<std::string> names;
    for (engine::Collider* c : runtime.physics().OverlapSphere({0, 0, 4}, 2.5f))
        names.push_back(c->gameObject()->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"near ball", "trigger"}));
}

TEST_F(QueryTest, CollidersFollowTheirObjectsScaleAndCentre) {
    engine::SphereCollider* ball = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    LoadScene("scaled", [&](engine::Runtime&) {
        engine::GameObject* o = Object("ball", {1, 2, 3});
        o->transform()->SetLocalScale({1, 3, 2});
        ball = Sphere(o, 0.5f);
        ball->centre = {0, 1, 0};
        engine::GameObject* c = Object("capsule", {0, 0, 0});
        c->transform()->SetLocalScale({2, 2, 2});
        capsule = c->AddComponent<engine::CapsuleCollider>();
        capsule->direction = engine::CapsuleDirection::Z;
    });
    const Bounds b = ball->bounds();
    // The centre scales with the object; the radius with its largest axis.
    EXPECT_EQ(b.centre(), glm::vec3(1, 5, 3));
    EXPECT_EQ(b.size(), glm::vec3(3, 3, 3));
    const Bounds cb = capsule->bounds();
    EXPECT_EQ(cb.size(), glm::vec3(2, 2, 4));
    EXPECT_EQ(runtime.physics().colliderCount(), 2);
}

}  // namespace
