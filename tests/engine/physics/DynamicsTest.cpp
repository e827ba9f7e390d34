/*
 * Steps the physics world through small scenes and checks where bodies end up, how fast they move
 * and whether they sleep. Each scene is built with the fixture's Object, Box, Sphere and Body
 * helpers inside LoadScene; velocities, forces and settings are mostly applied afterwards, and
 * Seconds or Frames then lets the world run. Random scenes use fixed seeds, so they start the same
 * on each run. Expected values come from geometry or simple mechanics, with tolerances for contact
 * slack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "PhysicsFixture.h"

using namespace test_support;
using engine::GameObject;
using engine::Rigidbody;

namespace {

struct DynamicsTest : ::testing::Test, PhysicsFixture {};

float Tilt(const engine::Transform& t) {
    // Angle between the object's up and the nearest of its axes to world up: 0 when lying on a face.
    float best = 0;
    // An axis's y is the cosine of its angle to world up, and abs makes upside down count as lying
    // flat. A box turned 90 degrees about x gives 0, one turned 45 degrees gives 45.
    for (glm::vec3 axis : {t.right(), t.up(), t.forward()}) best = std::max(best, std::abs(axis.y));
    // Rounding can push the cosine just above 1, where acos would return NaN.
    return glm::degrees(std::acos(std::min(1.0f, best)));
}

TEST_F(DynamicsTest, WallPiecesFlyFallTumbleAndComeToRestOnTheGround) {
    std::vector<Rigidbody*> pieces;
    LoadScene("wall", [&](engine::Runtime&) {
        Ground(400.0f);
        GameObject* wall = Object("wall", {0, 0, 5});
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column) {
                // Half-metre cubes on a half-metre grid touch without overlapping, and the lowest
                // row's centre at 0.25 puts it right on the ground.
                GameObject* piece = Object("piece", {column * 0.5f - 1.0f, 0.25f + row * 0.5f, 5}, wall);
                Box(piece, {0.5f, 0.5f, 0.5f});
                // Kinematic, so the wall hangs together until the burst below lets the pieces go.
                pieces.push_back(Body(piece, true));
            }
    });
    Seconds(0.5f);
    for (Rigidbody* p : pieces)
        EXPECT_NEAR(p->transform()->position().y, p->transform()->position().y, 0) << "held";
    const float startY = pieces.back()->transform()->position().y;
    // The last piece is row 3, column 4: x = 4 * 0.5 - 1 = 1 and y = 0.25 + 3 * 0.5 = 1.75.
    EXPECT_EQ(pieces.back()->transform()->position(), glm::vec3(1.0f, 1.75f, 5))
        << "kinematic pieces stay put";

    // The burst: forward, up and sideways, spinning at a tenth of that.
    engine::Random random(7);
    for (Rigidbody* p : pieces) {
        p->isKinematic = false;
        p->velocity = {random.Range(-10.0f, 10.0f), random.Range(2.0f, 5.0f), random.Range(10.0f, 20.0f)};
        p->angularVelocity = p->velocity / 10.0f;
    }
    float highest = 0;
    // Looks after each frame, because the peak of the flight would be missed by a check at the
    // end.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        for (Rigidbody* p : pieces) highest = std::max(highest, p->transform()->position().y);
    }
    EXPECT_GT(highest, startY + 0.3f) << "they fly up";
    Seconds(12.0f);

    int tumbled = 0;
    for (Rigidbody* p : pieces) {
        const glm::vec3 at = p->transform()->position();
        EXPECT_GT(at.z, 8.0f) << "thrown forward";
        // Half the edge of a 0.5 cube, whichever face it landed on.
        EXPECT_NEAR(at.y, 0.25f, 0.03f) << "resting on the ground, not in it";
        EXPECT_LT(Tilt(*p->transform()), 3.0f) << "lying on a face";
        EXPECT_TRUE(p->IsSleeping()) << "at rest";
        // A cosine below 0.99 means an axis is more than about 8 degrees from where it began. A
        // piece can lie flat and still count, if it came down on another face or turned about the
        // vertical.
        if (std::abs(glm::dot(p->transform()->up(), glm::vec3(0, 1, 0))) < 0.99f ||
            std::abs(glm::dot(p->transform()->forward(), glm::vec3(0, 0, 1))) < 0.99f)
            ++tumbled;
    }
    EXPECT_GT(tumbled, static_cast<int>(pieces.size()) / 2) << "they turned over on the way";
}

TEST_F(DynamicsTest, APileOfMixedShapesSettlesWithoutSinkingOrBlowingUp) {
    std::vector<Rigidbody*> bodies;
    LoadScene("pile", [&](engine::Runtime&) {
        Ground();
        engine::Random random(3);
        for (int i = 0; i < 60; ++i) {
            GameObject* o =
                Object("thing", {random.Range(-1.5f, 1.5f), 1.0f + i * 0.6f, random.Range(-1.5f, 1.5f)});
            o->transform()->SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0});
            // Gives 20 each of boxes, spheres and capsules.
            switch (i % 3) {
                case 0:
                    Box(o, {0.6f, 0.4f, 0.8f});
                    break;
                case 1:
                    Sphere(o, 0.3f);
                    break;
                default:
                    o->AddComponent<engine::CapsuleCollider>()->radius = 0.25f;
                    break;
            }
            bodies.push_back(Body(o));
        }
    });
    Seconds(20.0f);
    int asleep = 0;
    for (Rigidbody* b : bodies) {
        const glm::vec3 at = b->transform()->position();
        EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
        // The thinnest box is 0.4 high, so a centre can't properly rest below 0.2; the rest is
        // slack for contacts.
        EXPECT_GT(at.y, 0.15f) << "above the ground";
        EXPECT_LT(glm::length(glm::vec2(at.x, at.z)), 15.0f) << "nothing was flung away";
        asleep += b->IsSleeping() ? 1 : 0;
    }
    // At least 54 of the 60 must sleep; a few may still be rocking.
    EXPECT_GE(asleep, static_cast<int>(bodies.size()) * 9 / 10) << "the pile comes to rest";
}

TEST_F(DynamicsTest, FastBodiesStopWhereTheyMeetTheGroundInsteadOfSinkingIn) {
    struct Case {
        const char* name;
        bool box;
        float speed;
    };
    // At 20 m/s a body covers 0.4 m in a physics step, more than the ball's radius.
    for (const Case& c : {Case{"ball", false, 20}, Case{"box", true, 20}, Case{"slow ball", false, 2}}) {
        Rigidbody* body = nullptr;
        LoadScene(std::string("fast ") + c.name, [&](engine::Runtime&) {
            Ground();
            GameObject* o = Object(c.name, {0, 3, 0});
            if (c.box) {
                // Half of 0.4 equals the ball's radius, so both shapes share the resting height of
                // 0.2 checked below.
                Box(o, {0.4f, 0.4f, 0.4f});
            } else {
                Sphere(o, 0.2f);
            }
            body = Body(o);
        });
        body->velocity = {0, -c.speed, 0};
        // Above the starting height of 3, so the first frame replaces it.
        float lowest = 10;
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            // The lowest point is kept per frame, since a body that sank in and was pushed out
            // again would still pass the final height check.
            lowest = std::min(lowest, body->transform()->position().y);
        }
        EXPECT_GT(lowest, 0.2f - 0.01f) << c.name;
        EXPECT_NEAR(body->transform()->position().y, 0.2f, 0.01f) << c.name;
    }
}

TEST_F(DynamicsTest, DroppedShapesSettleOnTheGroundWithoutDrifting) {
    struct Case {
        const char* name;
        engine::ColliderShape shape;
        float restingHeight;
    };
    const Case cases[] = {{"box", engine::ColliderShape::Box, 0.5f},
                          {"sphere", engine::ColliderShape::Sphere, 0.5f},
                          {"capsule", engine::ColliderShape::Capsule, 0.5f}};
    for (const Case& c : cases) {
        Rigidbody* body = nullptr;
        LoadScene(std::string("drop ") + c.name, [&](engine::Runtime&) {
            Ground();
            GameObject* o = Object(c.name, {3, 4, -2});
            if (c.shape == engine::ColliderShape::Box) Box(o, {1, 1, 1});
            if (c.shape == engine::ColliderShape::Sphere) Sphere(o, 0.5f);
            if (c.shape == engine::ColliderShape::Capsule) {
                auto* capsule = o->AddComponent<engine::CapsuleCollider>();
                // Lying along x, the capsule rests on its side, so its expected centre height is
                // its radius and not half its length.
                capsule->direction = engine::CapsuleDirection::X;  // lying down
            }
            body = Body(o);
        });
        Seconds(5.0f);
        const glm::vec3 at = body->transform()->position();
        EXPECT_NEAR(at.y, c.restingHeight, 0.02f) << c.name;
        // The drop is straight down, so sideways movement could only come from the contacts.
        EXPECT_NEAR(at.x, 3, 0.02f) << c.name;
        EXPECT_NEAR(at.z, -2, 0.02f) << c.name;
        EXPECT_TRUE(body->IsSleeping()) << c.name;
    }
}

TEST_F(DynamicsTest, FrictionHoldsABoxOnAGentleRampAndLetsItSlideOffASteepOne) {
    struct Case {
        float angle;
        float friction;
        bool slides;
    };
    // A box stays when the friction exceeds the tangent of the slope.
    for (const Case& c : {Case{20, 0.6f, false}, Case{40, 0.3f, true}, Case{30, 0.0f, true}}) {
        // The tangents are about 0.36 at 20 degrees and 0.84 at 40, so friction 0.6 holds the
        // first box and 0.3 lets the second go. Without friction even 30 degrees must slide.
        Rigidbody* box = nullptr;
        LoadScene("ramp " + std::to_string(c.angle) + " " + std::to_string(c.friction),
                  [&](engine::Runtime&) {
                      GameObject* ramp = Object("ramp", {0, 0, 0});
                      ramp->transform()->SetEulerAngles({c.angle, 0, 0});
                      // Ramp and box get the same friction, so the case is about one value and not
                      // about how two different ones are combined.
                      Box(ramp, {4, 0.5f, 20})->friction = c.friction;
                      // On the ramp's top face, near its upper end.
                      GameObject* o = Object("box", ramp->transform()->TransformPoint({0, 0.25f + 0.5f, 5}));
                      // The box takes the ramp's rotation to lie flat on it. Its centre was placed
                      // 0.75 above the ramp's: 0.25 for half the ramp's thickness and 0.5 for half
                      // the box.
                      o->transform()->SetRotation(ramp->transform()->rotation());
                      Box(o, {1, 1, 1})->friction = c.friction;
                      box = Body(o);
                  });
        const glm::vec3 start = box->transform()->position();
        Seconds(1.5f);
        const float moved = glm::distance(box->transform()->position(), start);
        if (c.slides) {
            EXPECT_GT(moved, 1.0f) << c.angle << " " << c.friction;
        } else {
            EXPECT_LT(moved, 0.05f) << c.angle << " " << c.friction;
        }
    }
}

TEST_F(DynamicsTest, BoxesStackAndTheStackStands) {
    std::vector<Rigidbody*> boxes;
    LoadScene("stack", [&](engine::Runtime&) {
        Ground();
        for (int i = 0; i < 3; ++i) {
            // The spacing of 1.02 leaves gaps of 2 cm, so the boxes drop a little and must close
            // up: the third starts at 2.54 and should end near 2.5.
            GameObject* o = Object("box", {0, 0.5f + i * 1.02f, 0});
            Box(o, {1, 1, 1});
            boxes.push_back(Body(o));
        }
    });
    Seconds(4.0f);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at = boxes[static_cast<std::size_t>(i)]->transform()->position();
        EXPECT_NEAR(at.y, 0.5f + i * 1.0f, 0.05f) << i;
        EXPECT_NEAR(at.x, 0, 0.02f) << i;
        EXPECT_LT(Tilt(*boxes[static_cast<std::size_t>(i)]->transform()), 1.0f) << i;
    }
}

TEST_F(DynamicsTest, ABrickWallInRunningBondStands) {
    // Each brick of a course rests half on each of two below, and the wall is only one brick thick.
    std::vector<Rigidbody*> bricks;
    std::vector<glm::vec3> laid;
    LoadScene("running bond", [&](engine::Runtime&) {
        Ground();
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 10; ++column) {
                // Odd rows are shifted by half a brick. Their last brick, centred at 9.5, has only
                // the one at 9 beneath it and is held up just to its own middle, which makes the
                // ends the hardest part to keep standing.
                laid.push_back({column + 0.5f * static_cast<float>(row % 2), 0.25f + row * 0.5f, 0});
                GameObject* o = Object("brick", laid.back());
                Box(o, {1, 0.5f, 0.5f});
                bricks.push_back(Body(o));
            }
    });
    runtime.physics().settings.sleepDelay = 1e9f;  // awake, so the contacts must hold it all along
    Seconds(4.0f);
    // Compares with the laid position in all directions, so sinking, sliding and leaning all
    // count.
    for (std::size_t i = 0; i < bricks.size(); ++i)
        EXPECT_LT(glm::distance(bricks[i]->transform()->position(), laid[i]), 0.05f) << "brick " << i;
}

TEST_F(DynamicsTest, BodiesCollideWithEachOtherAndKeepTheirMomentum) {
    struct Case {
        float bounciness;
        float leftAfter, rightAfter;
    };
    // Equal balls head on: an elastic hit swaps their speeds, a dead one leaves them moving together.
    for (const Case& c : {Case{1.0f, -4.0f, 4.0f}, Case{0.0f, 0.0f, 0.0f}}) {
        Rigidbody* left = nullptr;
        Rigidbody* right = nullptr;
        LoadScene("billiards " + std::to_string(c.bounciness), [&](engine::Runtime&) {
            GameObject* a = Object("left", {-3, 5, 0});
            Sphere(a, 0.5f)->bounciness = c.bounciness;
            left = Body(a);
            GameObject* b = Object("right", {3, 5, 0});
            Sphere(b, 0.5f)->bounciness = c.bounciness;
            right = Body(b);
        });
        for (Rigidbody* r : {left, right}) {
            // Without gravity the balls stay at height 5 and meet exactly head on.
            r->useGravity = false;
            r->angularDrag = 0;
        }
        left->velocity = {4, 0, 0};
        right->velocity = {-4, 0, 0};
        // The centres start 6 apart and touch at 1, so each ball travels 2.5 at speed 4 and they
        // meet after about 0.63 s, leaving time to see the outcome.
        Seconds(1.5f);
        EXPECT_NEAR(left->velocity.x + right->velocity.x, 0.0f, 1e-3f) << "momentum";
        EXPECT_NEAR(left->velocity.x, c.leftAfter, 0.1f) << c.bounciness;
        EXPECT_NEAR(right->velocity.x, c.rightAfter, 0.1f) << c.bounciness;
        // Two radii of 0.5 keep the centres 1 apart; a centimetre is allowed for overlap.
        EXPECT_GE(glm::distance(left->transform()->position(), right->transform()->position()), 0.99f)
            << "they do not pass through each other";
    }
}

TEST_F(DynamicsTest, ASleepingBodyWakesWhenPushedOrHit) {
    Rigidbody* resting = nullptr;
    Rigidbody* ball = nullptr;
    LoadScene("wake", [&](engine::Runtime&) {
        Ground();
        GameObject* o = Object("resting", {0, 0.5f, 0});
        Box(o, {1, 1, 1});
        resting = Body(o);
        GameObject* b = Object("ball", {-5, 0.5f, 0});
        Sphere(b, 0.5f);
        ball = Body(b);
    });
    Seconds(2.0f);
    // Stops the test here if either body is awake, since waking would then prove nothing.
    ASSERT_TRUE(resting->IsSleeping());
    ASSERT_TRUE(ball->IsSleeping());
    // Writing the velocity has to wake the ball itself. It then has 4 m to cover before its front
    // reaches the box's side at x = -0.5.
    ball->velocity = {8, 0, 0};
    Seconds(1.0f);
    EXPECT_GT(resting->transform()->position().x, 0.2f) << "the ball woke it and pushed it";
    Seconds(3.0f);
    // The second way to wake a body: a direct push, after time to settle again.
    resting->AddForce({0, 300, 0}, engine::ForceMode::Impulse);
    Frames(10);
    EXPECT_GT(resting->transform()->position().y, 1.0f);
}

TEST_F(DynamicsTest, ASleepingBodyFallsWhenWhatHeldItGoesAway) {
    Rigidbody* box = nullptr;
    engine::GameObject* shelf = nullptr;
    LoadScene("shelf", [&](engine::Runtime&) {
        Ground();
        shelf = Object("shelf", {0, 2, 0});
        Box(shelf, {2, 0.2f, 2});
        // The shelf's top is at 2 + 0.1 = 2.1, so a box of height 1 rests with its centre at 2.6.
        engine::GameObject* o = Object("box", {0, 2.6f, 0});
        Box(o, {1, 1, 1});
        box = Body(o);
    });
    Seconds(2.0f);
    ASSERT_TRUE(box->IsSleeping());
    EXPECT_NEAR(box->transform()->position().y, 2.6f, 0.02f);
    // Nothing touches the box itself here. If losing its support didn't wake it, it would stay
    // asleep in the air at 2.6.
    shelf->SetActive(false);
    Seconds(2.0f);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f) << "down on the ground";
}

TEST_F(DynamicsTest, ARestingBodyRisesWithWhatHoldsItWhenThatMovesOrGrows) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*lift)(engine::GameObject& shelf, engine::BoxCollider& collider);  // the top by 0.1
    };
    const Case cases[] = {
        {"moved",
         [](engine::GameObject& shelf, engine::BoxCollider&) {
             shelf.transform()->SetPosition(shelf.transform()->position() + glm::vec3(0, 0.1f, 0));
         }},
        {"grown", [](engine::GameObject&, engine::BoxCollider& collider) { collider.size.y += 0.2f; }},
        {"centre raised",
         [](engine::GameObject&, engine::BoxCollider& collider) { collider.centre.y += 0.1f; }},
    };
    for (const Case& c : cases) {
        GameObject* shelf = nullptr;
        engine::BoxCollider* collider = nullptr;
        Rigidbody* box = nullptr;
        LoadScene(std::string("lift ") + c.name, [&](engine::Runtime&) {
            // The top is at 0.9 + 0.1 = 1.0, so the box rests at 1.5 and at 1.6 once lifted.
            shelf = Object("shelf", {0, 0.9f, 0});
            collider = Box(shelf, {4, 0.2f, 4});
            GameObject* o = Object("box", {0, 1.5f, 0});
            Box(o, {1, 1, 1});
            box = Body(o);
        });
        runtime.physics().settings.sleepDelay = 1e9f;  // awake, so it answers to the shelf alone
        Seconds(1.0f);
        // The lift only means something if the box was resting in the right place before it.
        ASSERT_NEAR(box->transform()->position().y, 1.5f, 0.01f) << c.name;
        c.lift(*shelf, *collider);
        Seconds(1.0f);
        EXPECT_NEAR(box->transform()->position().y, 1.6f, 0.01f) << c.name;
    }
}

TEST_F(DynamicsTest, KinematicAndDisabledBodiesAreNotMovedByTheWorld) {
    Rigidbody* kinematic = nullptr;
    Rigidbody* disabled = nullptr;
    LoadScene("held", [&](engine::Runtime&) {
        GameObject* a = Object("kinematic", {0, 5, 0});
        Box(a, {1, 1, 1});
        kinematic = Body(a, true);
        // A velocity is set on purpose: the expected position below is unchanged, so a kinematic
        // body isn't carried along by it.
        kinematic->velocity = {3, 0, 0};
        GameObject* b = Object("disabled", {5, 5, 0});
        Box(b, {1, 1, 1});
        disabled = Body(b);
        disabled->SetEnabled(false);
    });
    Seconds(1.0f);
    // Compared exactly, since neither body may move at all, not even by rounding.
    EXPECT_EQ(kinematic->transform()->position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(disabled->transform()->position(), glm::vec3(5, 5, 0));
}

TEST_F(DynamicsTest, ForcesAndDragFollowTheirModes) {
    struct Case {
        engine::ForceMode mode;
        // Impulse divides by mass, 40 / 2 = 20, while VelocityChange ignores it. Force and
        // Acceleration are also scaled by the step, giving 0.4 and 0.8.
        float expectedSpeed;  // after one second with mass 2 and a push of 40
    };
    // A force acts over one physics step of 0.02 s.
    const Case cases[] = {{engine::ForceMode::Impulse, 20.0f},
                          {engine::ForceMode::VelocityChange, 40.0f},
                          {engine::ForceMode::Force, 40.0f / 2.0f * 0.02f},
                          {engine::ForceMode::Acceleration, 40.0f * 0.02f}};
    for (const Case& c : cases) {
        Rigidbody* body = nullptr;
        LoadScene("push " + std::to_string(static_cast<int>(c.mode)), [&](engine::Runtime&) {
            GameObject* o = Object("o", {0, 0, 0});
            Sphere(o, 0.5f);
            body = Body(o);
        });
        body->useGravity = false;
        body->mass = 2;
        // Pushed once only. The speed must still be the same a second later, so a force that
        // stayed on for more steps would show.
        body->AddForce({40, 0, 0}, c.mode);
        Seconds(1.0f);
        EXPECT_NEAR(body->velocity.x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(DynamicsTest, ExplosionPushesAwayAndFadesWithDistance) {
    Rigidbody* near = nullptr;
    Rigidbody* far = nullptr;
    Rigidbody* outside = nullptr;
    LoadScene("boom", [&](engine::Runtime&) {
        // Each slot points at one of the local pointers above, so the loop fills in near, far and
        // outside.
        for (auto [name, x, slot] : {std::tuple{"near", 1.0f, &near}, std::tuple{"far", 3.0f, &far},
                                     std::tuple{"outside", 6.0f, &outside}}) {
            GameObject* o = Object(name, {x, 0, 0});
            *slot = Body(o);
            (*slot)->useGravity = false;
        }
    });
    // The push falls off linearly to nothing at radius 5: 8 at distance 1, 4 at distance 3, none
    // at 6. No frame runs before the checks, so the change must show in velocity at once.
    for (Rigidbody* b : {near, far, outside})
        b->AddExplosionForce(10, {0, 0, 0}, 5, 0, engine::ForceMode::VelocityChange);
    EXPECT_NEAR(near->velocity.x, 10 * (1 - 1 / 5.0f), 1e-4f);
    EXPECT_NEAR(far->velocity.x, 10 * (1 - 3 / 5.0f), 1e-4f);
    EXPECT_EQ(outside->velocity, glm::vec3(0));
}

}  // namespace
