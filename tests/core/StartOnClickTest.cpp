/*
 * Checks that a tap starts the level through the hub once and then retires the object that
 * listened for it, unless the UI claimed the press. Starts are counted by the "OnStartGame" line
 * in the log.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/Observer.h"
#include "core/StartOnClick.h"

using namespace test_support;

namespace {

// Stands in for the UI: takes the frame's press before any Update runs.
struct TakesThePress : engine::Behaviour {
    bool take = false;
    // Depends on frames of 0.02 s, which hold a physics step each. A shorter frame could pass
    // without FixedUpdate and leave the press untaken.
    void FixedUpdate() override {
        if (take) runtime().input().SetPressTakenByUi(true);
    }
};

class StartOnClickTest : public CoreFixture {
  protected:
    TakesThePress* ui_ = nullptr;
    engine::GameObject* start_ = nullptr;
    void SetUp() override {
        LoadScene("Level", [&](engine::Runtime& rt) {
            rt.CreateGameObject("Observer")->AddComponent<Templates::Observer>();
            ui_ = rt.CreateGameObject("UI")->AddComponent<TakesThePress>();
            start_ = rt.CreateGameObject("StartOnClick");
            start_->AddComponent<Templates::StartOnClick>();
        });
        // Lets the first-frame hooks run before any tap, so the hub's launch entry has joined by
        // then.
        Frames(1, 0.02f);
    }
    void TapFrames() { Tap({10, 10}, 0.02f); }
};

TEST_F(StartOnClickTest, TheFirstTapStartsTheLevelOnceAndTheObjectGoes) {
    Frames(3, 0.02f);
    EXPECT_EQ(log.Count("OnStartGame"), 0) << "no tap, no start";
    TapFrames();
    TapFrames();
    EXPECT_EQ(log.Count("OnStartGame"), 1);
    EXPECT_TRUE(Templates::Observer::Instance().IsGameLaunched);
    EXPECT_FALSE(start_->activeSelf());
}

TEST_F(StartOnClickTest, APressTheUiTookIsNotAStart) {
    ui_->take = true;
    TapFrames();
    EXPECT_EQ(log.Count("OnStartGame"), 0);
    EXPECT_TRUE(start_->activeSelf());
    ui_->take = false;
    // The refused press must not have used up the object: the next free tap still starts the
    // level.
    TapFrames();
    EXPECT_EQ(log.Count("OnStartGame"), 1);
}

}  // namespace
