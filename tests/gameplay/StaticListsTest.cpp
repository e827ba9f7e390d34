// The game-wide finish, hit and absorb lists outlive scenes; no subscriber is called across a load.
#include "GameplayFixture.h"
#include "gameplay/camera/FinishCameraMovement.h"
#include "gameplay/ejection/Ejection.h"
#include "gameplay/finish/WinTrigger.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/player/MovementStarter.h"

using namespace test_support;

namespace {

class StaticListsTest : public GameplayFixture {};

TEST_F(StaticListsTest, SubscribersLeaveWhenTheirSceneIsUnloaded) {
    const auto build = [this](engine::Runtime&) {
        Creature creature = MakeCreature();
        creature.root->AddComponent<Player::MovementStarter>();
        auto* ejection = creature.root->AddComponent<Ejection>();
        ejection->inflator = creature.inflating;
        Make("FinishCamera")->AddComponent<CameraMovement>();
    };
    Load(build);
    Frames(1);
    EXPECT_EQ(Level::WinTrigger::OnFinish.Count(), 3u);
    EXPECT_EQ(Obstacles::Wall::OnHit.Count(), 1u);
    EXPECT_EQ(Food::OnAbsorb.Count(), 1u);

    Load(build);  // the next level: the old members count no more, the new ones join
    Frames(1);
    EXPECT_EQ(Level::WinTrigger::OnFinish.Count(), 3u);
    EXPECT_EQ(Obstacles::Wall::OnHit.Count(), 1u);
    EXPECT_EQ(Food::OnAbsorb.Count(), 1u);

    Load([](engine::Runtime&) {});
    EXPECT_TRUE(Level::WinTrigger::OnFinish.Empty());
    EXPECT_TRUE(Obstacles::Wall::OnHit.Empty());
    EXPECT_TRUE(Food::OnAbsorb.Empty());
    Level::WinTrigger::OnFinish.Raise();  // nothing dangles
}

}  // namespace
