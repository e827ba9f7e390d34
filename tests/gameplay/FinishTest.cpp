// Both finish lines: the framework's delayed win and the game's finish trigger.
#include "GameplayFixture.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/finish/Finish.h"
#include "gameplay/finish/WinTrigger.h"

namespace gameplay_testing {
namespace {

class FinishTest : public GameplayFixture {
  protected:
    engine::SphereCollider* player = nullptr;
    engine::SphereCollider* stranger = nullptr;
    int wins = 0;
    int finishes = 0;

    template <class T>
    T* LoadFinish() {
        T* finish = nullptr;
        Load([&](engine::Runtime&) {
            engine::GameObject* line = Make("Finish", nullptr, {0, 0, 50});
            line->AddComponent<engine::BoxCollider>()->isTrigger = true;
            finish = line->AddComponent<T>();
            player = PlayerBody();
            stranger = Make("Pedestrian")->AddComponent<engine::SphereCollider>();
        });
        Frames(1);
        observer->OnStartGame.Raise();
        observer->OnWinLevel.Join(this, [this] { ++wins; });
        Level::WinTrigger::OnFinish.Join(this, [this] { ++finishes; });
        return finish;
    }
    void TearDown() override { Level::WinTrigger::OnFinish.Leave(this); }
};

TEST_F(FinishTest, PlainFinishWinsOneSecondOfRealTimeLaterEvenWhenTheGameIsPaused) {
    auto* finish = LoadFinish<Templates::Finish>();
    runtime.time().SetTimeScale(0);
    finish->OnTriggerEnter(*player);
    finish->OnTriggerEnter(*player);  // a second contact asks again; the guard lets one through
    Frames(49, 0.02f);                // 980 ms
    EXPECT_EQ(wins, 0);
    Frames(2, 0.02f);
    EXPECT_EQ(wins, 1);
    Frames(120, 0.02f);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(observer->IsGameLaunched);
}

TEST_F(FinishTest, ContactsNotTaggedPlayerDoNothingAtEitherFinish) {
    auto* plain = LoadFinish<Templates::Finish>();
    plain->OnTriggerEnter(*stranger);
    auto* trigger = plain->gameObject()->AddComponent<Level::WinTrigger>();
    trigger->callWin = true;
    trigger->OnTriggerEnter(*stranger);
    Frames(180);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(finishes, 0);
}

TEST_F(FinishTest, WinTriggerWithoutWinOnlyRaisesTheFinish) {
    auto* trigger = LoadFinish<Level::WinTrigger>();
    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(finishes, 1);
    Frames(120);
    EXPECT_EQ(wins, 0);
}

TEST_F(FinishTest, WinTriggerWithWinRunsTheWinCallbacksDirectlyOnEveryContact) {
    auto* trigger = LoadFinish<Level::WinTrigger>();
    trigger->callWin = true;
    trigger->OnTriggerEnter(*player);
    Frames(6);
    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(finishes, 2);
    Seconds(0.05f);
    EXPECT_EQ(wins, 0) << "0.2 s of game time after the contact";
    Seconds(0.1f);
    EXPECT_EQ(wins, 1);
    Seconds(0.1f);
    EXPECT_EQ(wins, 2);
    EXPECT_TRUE(observer->IsGameLaunched) << "the guard is not involved";
    EXPECT_EQ(log.Count("OnWinLevel"), 2);
}

}  // namespace
}  // namespace gameplay_testing
