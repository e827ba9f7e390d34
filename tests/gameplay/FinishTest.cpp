// Both finish lines: the framework's delayed win and the game's finish trigger.
#include "GameplayFixture.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/finish/Finish.h"
#include "gameplay/finish/WinTrigger.h"

using namespace test_support;

namespace {

// Tests two finish components with the same scene: LoadFinish puts the wanted one on a trigger box
// and counts wins and finishes separately. Contacts are made by calling OnTriggerEnter directly,
// with the bodies left at the origin, 50 units from the line, so each test decides when and how
// often the line is touched. The plain finish asks for a guarded win, while the trigger raises its
// own event and may run the win callbacks itself.
class FinishTest : public GameplayFixture {
  protected:
    engine::SphereCollider* player_ = nullptr;
    engine::SphereCollider* stranger_ = nullptr;
    int wins_ = 0;
    int finishes_ = 0;

    template <class T>
    T* LoadFinish() {
        T* finish = nullptr;
        Load([&](engine::Runtime&) {
            engine::GameObject* line = Make("Finish", nullptr, {0, 0, 50});
            line->AddComponent<engine::BoxCollider>()->isTrigger = true;
            finish = line->AddComponent<T>();
            player_ = PlayerBody();
            stranger_ = Make("Pedestrian")->AddComponent<engine::SphereCollider>();
        });
        Frames(1);
        observer_->OnStartGame.Raise();
        observer_->OnWinLevel.Join(this, [this] { ++wins_; });
        Level::WinTrigger::OnFinish.Join(this, [this] { ++finishes_; });
        return finish;
    }
    // OnFinish is static and outlives the fixture, while the callback holds this. If it stayed
    // joined, a finish raised by a later test would call into a destroyed object.
    void TearDown() override { Level::WinTrigger::OnFinish.Leave(this); }
};

TEST_F(FinishTest, PlainFinishWinsOneSecondOfRealTimeLaterEvenWhenTheGameIsPaused) {
    auto* finish = LoadFinish<Templates::Finish>();
    // Game time stands still from here, so the waits are counted in frames. Seconds() waits for
    // game time and would never return.
    runtime.time().SetTimeScale(0);
    finish->OnTriggerEnter(*player_);
    finish->OnTriggerEnter(*player_);  // a second contact asks again; the guard lets one through
    Frames(49, 0.02f);                 // 980 ms
    EXPECT_EQ(wins_, 0);
    Frames(2, 0.02f);
    EXPECT_EQ(wins_, 1);
    // Another 2.4 s, well past the moment when the second contact's win would have come.
    Frames(120, 0.02f);
    EXPECT_EQ(wins_, 1);
    // The win that got through ended the launched state, which is what keeps the second request
    // out.
    EXPECT_FALSE(observer_->IsGameLaunched);
}

TEST_F(FinishTest, ContactsNotTaggedPlayerDoNothingAtEitherFinish) {
    auto* plain = LoadFinish<Templates::Finish>();
    plain->OnTriggerEnter(*stranger_);
    // Both components now sit on one object, but each is called by hand, so neither answers for
    // the other.
    auto* trigger = plain->gameObject()->AddComponent<Level::WinTrigger>();
    trigger->callWin = true;
    trigger->OnTriggerEnter(*stranger_);
    Frames(180);
    EXPECT_EQ(wins_, 0);
    EXPECT_EQ(finishes_, 0);
}

TEST_F(FinishTest, WinTriggerWithoutWinOnlyRaisesTheFinish) {
    auto* trigger = LoadFinish<Level::WinTrigger>();
    trigger->OnTriggerEnter(*player_);
    EXPECT_EQ(finishes_, 1);
    Frames(120);
    EXPECT_EQ(wins_, 0);
}

TEST_F(FinishTest, WinTriggerWithWinRunsTheWinCallbacksDirectlyOnEveryContact) {
    auto* trigger = LoadFinish<Level::WinTrigger>();
    trigger->callWin = true;
    trigger->OnTriggerEnter(*player_);
    // Six frames are 0.1 s at 60 frames a second, so the wins fall due 0.2 and 0.3 s after the
    // first contact. The stops at about 0.15, 0.25 and 0.35 s lie before, between and after them.
    Frames(6);
    trigger->OnTriggerEnter(*player_);
    EXPECT_EQ(finishes_, 2);
    Seconds(0.05f);
    EXPECT_EQ(wins_, 0) << "0.2 s of game time after the contact";
    Seconds(0.1f);
    EXPECT_EQ(wins_, 1);
    Seconds(0.1f);
    EXPECT_EQ(wins_, 2);
    EXPECT_TRUE(observer_->IsGameLaunched) << "the guard is not involved";
    EXPECT_EQ(log.Count("OnWinLevel"), 2);
}

}  // namespace
