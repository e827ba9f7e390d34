/*
 * Checks spline paths and the follower that moves along them. Each test calls Build, which loads a
 * scene with one path and one runner and keeps pointers to both, then sets further options and
 * steps frames or asks the path directly. Distances are arc lengths in world units, and the
 * expected values come from shapes whose length is easy to work out: straight lines, a quarter
 * circle and a square. Following is off after Build, so a test that needs movement has to switch
 * it on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/EngineFixture.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"

using namespace test_support;

namespace {

struct SplineTest : ::testing::Test, EngineFixture {
    engine::SplinePath* path = nullptr;
    engine::SplineFollower* follower = nullptr;

    // May be called several times in one test. Each call points path and follower at the newly
    // built objects, so options set on the earlier pair have to be set again.
    void Build(std::vector<glm::vec3> points, glm::vec3 pathPosition = {}, float pathScale = 1) {
        // The arguments are captured by value, so the builder holds its own copies of them; path
        // and follower are members, written through this.
        LoadScene("spline", [&, points, pathPosition, pathScale](engine::Runtime& rt) {
            engine::GameObject* p = rt.CreateGameObject("path");
            p->transform()->SetPosition(pathPosition);
            p->transform()->SetLocalScale(glm::vec3(pathScale));
            path = p->AddComponent<engine::SplinePath>();
            path->points = points;
            follower = rt.CreateGameObject("runner")->AddComponent<engine::SplineFollower>();
            follower->spline = path;
            follower->followSpeed = 2;
        });
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quarter circle of radius 10 through many points: its length is known.
std::vector<glm::vec3> Arc(int n) {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= n; ++i) {
        // The angle runs from 0 at the origin to a quarter turn at (10, 0, 10), so the arc sets
        // out along +z.
        const float a = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({10 - 10 * std::cos(a), 0, 10 * std::sin(a)});
    }
    return points;
}

TEST_F(SplineTest, PathPassesThroughItsPointsAndIsMeasuredInWorldUnits) {
    // The local length is 10 and the scale 2, which gives 20 in the world. The middle point at
    // local z = 4 therefore lies at distance 8.
    Build({{0, 0, 0}, {0, 0, 4}, {0, 0, 10}}, {5, 1, 0}, 2);
    EXPECT_NEAR(path->Length(), 20.0f, 1e-3f) << "straight points, doubled by the scale";
    ExpectNear(path->PositionAt(0), {5, 1, 0}, 1e-5f);
    ExpectNear(path->PositionAt(8), {5, 1, 8}, 1e-3f);    // through the middle point
    ExpectNear(path->PositionAt(50), {5, 1, 20}, 1e-4f);  // clamped at the end
    ExpectNear(path->TangentAt(3), {0, 0, 1}, 1e-4f);
    // The path runs straight along z, so the x and y of the query do not affect the answer: z =
    // 12.5 is distance 12.5.
    EXPECT_NEAR(path->NearestDistance({9, 7, 12.5f}), 12.5f, 1e-2f);
}

TEST_F(SplineTest, ArcLengthIsEvenAlongACurve) {
    Build(Arc(8));
    const float quarter = glm::half_pi<float>() * 10;
    EXPECT_NEAR(path->Length(), quarter, 0.01f);
    // Equal steps of distance are equal steps along the circle.
    for (float d : {0.0f, 3.0f, 7.5f, 12.0f}) {
        // Arc length divided by the radius is the angle: 7.5 units along a radius of 10 is 0.75
        // rad. A path that was even in its curve parameter but not in length would miss these
        // points.
        const float a = d / 10;
        ExpectNear(path->PositionAt(d), {10 - 10 * std::cos(a), 0, 10 * std::sin(a)}, 0.02f);
    }
}

TEST_F(SplineTest, FollowerMovesAtItsSpeedOnlyWhileFollowing) {
    Build(Arc(8));
    Frames(30);
    ExpectNear(follower->transform()->position(), {0, 0, 0}, 1e-5f);
    follower->follow = true;
    Frames(150);  // 2.5 s at 2 units per second
    EXPECT_NEAR(follower->distance(), 5.0f, 1e-3f);
    ExpectNear(follower->transform()->position(), path->PositionAt(5.0f), 1e-5f);
    // Facing along the path.
    ExpectNear(follower->transform()->forward(), path->TangentAt(5.0f), 1e-4f);
    // Switching off keeps the distance and also stops the follower writing its transform,
    // otherwise the position set next would be overwritten.
    follower->follow = false;
    follower->transform()->SetPosition({0, 9, 0});  // something else moves it now
    Frames(30);
    EXPECT_NEAR(follower->distance(), 5.0f, 1e-3f);
    EXPECT_EQ(follower->transform()->position(), glm::vec3(0, 9, 0));
}

TEST_F(SplineTest, MotionOffsetShiftsSidewaysAndUpInThePathsFrame) {
    Build({{0, 0, 0}, {10, 0, 0}});  // runs along +x: sideways is -z, to the right of the runner
    follower->motion.offset = {1.5f, 0.5f};
    // No frame runs here, so ApplyPose has to be called to move the transform. Distance 4 gives
    // (4, 0, 0), then 1.5 sideways goes to z = -1.5 and 0.5 up to y = 0.5.
    follower->SetDistance(4);
    follower->ApplyPose();
    ExpectNear(follower->transform()->position(), {4, 0.5f, -1.5f}, 1e-4f);
    EXPECT_EQ(follower->motion.offset, glm::vec2(1.5f, 0.5f)) << "reads back as set";
    ExpectNear(follower->transform()->right(), {0, 0, -1}, 1e-4f);
}

TEST_F(SplineTest, StartPercentPlacesTheFollowerOnItsFirstFrame) {
    Build({{0, 0, 0}, {0, 0, 10}});
    // Has to be set before the first frame, which is when it takes effect: 0.25 of 10 units is
    // 2.5.
    follower->startPercent = 0.25f;
    Frames(1);
    ExpectNear(follower->transform()->position(), {0, 0, 2.5f}, 1e-4f);
    EXPECT_NEAR(follower->percent(), 0.25f, 1e-5f);
}

TEST_F(SplineTest, EndOfTheRoadClampsOrLoops) {
    struct Case {
        engine::SplineWrap wrap;
        bool closed;
        float expectedDistance;  // after 6 s at 2 units per second on a 10 unit path
        int endEvents;
    };
    // Both cases travel 12 units. Clamp stops at 10 and Loop carries the remaining 2 into the next
    // lap. The clamped runner arrives after 5 s and stays there for another second, so a count of
    // 1 also shows that the event is not raised again on each frame at the end.
    for (const Case& c :
         {Case{engine::SplineWrap::Clamp, false, 10.0f, 1}, Case{engine::SplineWrap::Loop, false, 2.0f, 0}}) {
        Build({{0, 0, 0}, {0, 0, 10}});
        follower->wrap = c.wrap;
        int ends = 0;
        follower->onEndReached.Join(this, [&] { ++ends; });
        follower->follow = true;
        Frames(360);
        EXPECT_NEAR(follower->distance(), c.expectedDistance, 1e-2f) << static_cast<int>(c.wrap);
        EXPECT_EQ(ends, c.endEvents) << static_cast<int>(c.wrap);
    }
}

TEST_F(SplineTest, ClosedPathRunsOnFromTheLastPointToTheFirst) {
    Build({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    path->closed = true;
    // The four straight sides of the square add up to 40, and a curve bending through the corners
    // is longer. Left open, the path would lack the fourth side.
    EXPECT_GT(path->Length(), 40.0f);
    ExpectNear(path->PositionAt(path->Length()), {0, 0, 0}, 1e-3f);
    // On a closed path a distance beyond the length wraps round, where an open one clamps.
    ExpectNear(path->PositionAt(path->Length() + 1), path->PositionAt(1), 1e-3f);
}

TEST_F(SplineTest, DegeneratePathsDoNotBreakTheFollower) {
    // No points, one point and two equal points all give zero length, where dividing by the length
    // or normalising a direction would yield NaN.
    for (const auto& points : {std::vector<glm::vec3>{}, std::vector<glm::vec3>{{3, 0, 0}},
                               std::vector<glm::vec3>{{1, 0, 0}, {1, 0, 0}}}) {
        Build(points);
        follower->follow = true;
        Frames(10);
        EXPECT_EQ(path->Length(), 0.0f);
        EXPECT_FALSE(std::isnan(follower->transform()->position().x));
    }
}

}  // namespace
