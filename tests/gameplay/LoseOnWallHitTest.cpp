/*
 * Checks when a wall hit ends the level. The fixture builds a creature with its follower,
 * steering, look rotation and the rule, starts the level and raises Food::OnAbsorb to grow the
 * creature. The tests then raise Obstacles::Wall::OnHit directly, with no wall in the scene, and
 * read the loss count, the follower and the enabled flags. Start has to run before the hit, since
 * it makes these objects and joins the loss event.
 */
#include <gtest/gtest.h>

#include "engine/spline/SplineFollower.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/player/LoseOnWallHit.h"
#include "gameplay/player/MovementStarter.h"
#include "gameplay/player/RotateTowardsInput.h"
#include "gameplay/player/SplineSideMovement.h"

using namespace test_support;

namespace {

struct LoseOnWallHitTest : GameplayFixture {
    Creature creature{};
    Player::LoseOnWallHit* rule = nullptr;
    engine::SplineFollower* follower = nullptr;
    Player::SplineSideMovement* side = nullptr;
    Player::RotateTowardsInput* turn = nullptr;
    int losses = 0;

    // The creature with its follower, its run starter and the rule; the level started.
    void Start(float loseAtOrBelowSize, int foodEaten) {
        // A test may call Start several times, so the count goes back to zero before the fresh
        // load.
        losses = 0;
        Load([&](engine::Runtime&) {
            creature = MakeCreature();
            follower = creature.root->AddComponent<engine::SplineFollower>();
            auto* starter = creature.root->AddComponent<Player::MovementStarter>();
            starter->_playerFollowers = {follower};
            side = creature.root->AddComponent<Player::SplineSideMovement>();
            side->_splineFollower = follower;
            turn = creature.animator->gameObject()->AddComponent<Player::RotateTowardsInput>();
            rule = creature.root->AddComponent<Player::LoseOnWallHit>();
            rule->inflating = creature.inflating;
            rule->movementStarter = starter;
            rule->loseAtOrBelowSize = loseAtOrBelowSize;
        });
        Frames(1);
        observer_->OnLoseLevel.Join(this, [this] { ++losses; });
        observer_->OnStartGame.Raise();
        // Eating comes after the start. With 0.1 a piece, three pieces take the size from 1 to
        // 1.3.
        for (int i = 0; i < foodEaten; ++i) Food::OnAbsorb.Raise();
    }
};

TEST_F(LoseOnWallHitTest, AWallHitAtOrBelowTheSizeLosesTheLevelAndStopsTheCreature) {
    struct Case {
        float loseAtOrBelow;
        int eaten;  // each adds 0.1 to the size
        bool lost;
    } cases[] = {
        {1, 0, true},     // at the smallest size
        {1, 1, false},    // one person eaten: the wall breaks, the creature shrinks to 1
        {1.3f, 3, true},  // a harder level: 1.3 is still too small
        {1.3f, 4, false},
    };
    // The limit itself counts as a loss: at 1.3, three pieces (size 1.3) lose and four (size 1.4)
    // break through.
    for (const Case& c : cases) {
        Start(c.loseAtOrBelow, c.eaten);
        // Without this, a follower that never ran would pass the check for a stopped one.
        ASSERT_TRUE(follower->follow);
        Obstacles::Wall::OnHit.Raise();
        EXPECT_EQ(losses, c.lost ? 1 : 0) << c.loseAtOrBelow << " after " << c.eaten;
        EXPECT_EQ(follower->follow, !c.lost);
        EXPECT_EQ(side->enabled(), !c.lost) << "a drag on the lost panel moves nothing";
        EXPECT_EQ(turn->enabled(), !c.lost);
        EXPECT_EQ(observer_->IsGameLaunched, !c.lost);
    }
}

TEST_F(LoseOnWallHitTest, TheNextHitAtTheSmallestSizeLosesOnlyOnceAndOnlyWhileTheLevelRuns) {
    Start(1, 1);
    Obstacles::Wall::OnHit.Raise();  // size 1.1: broken through, down to 1
    EXPECT_EQ(losses, 0);
    Obstacles::Wall::OnHit.Raise();
    // The hit before this one already lost the level, so this one must not raise a second loss.
    Obstacles::Wall::OnHit.Raise();
    EXPECT_EQ(losses, 1);

    Start(1, 0);
    observer_->CallOnWinLevel();  // over: a wall hit after the finish changes nothing
    Obstacles::Wall::OnHit.Raise();
    EXPECT_EQ(losses, 0);
}

}  // namespace
