// The example scenes as they ship, opened as `swell --scene <name>` opens them and played with
// scripted key presses.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/Session.h"
#include "support/SourceTree.h"
#include "ui/progress/examples/ExampleController.h"
#include "ui/progress/examples/ExampleGOWithHealth.h"
#include "ui/progress/examples/ExampleProgressBars.h"
#include "ui/progress/examples/ExampleTreeController.h"
#include "ui/progress/examples/NextExample.h"
#include "ui/progress/examples/StageController.h"

using namespace test_support;

namespace {

// A fixed step makes held keys predictable: 60 frames are one second of game time.
constexpr float kFrame = 1.0f / 60.0f;

// Drives a session the way a player would, through keys and button clicks, and captures the log
// for the whole test. The log is declared before the session, so it is destroyed after it and
// still there while the session shuts down.
struct ExampleScene : ::testing::Test {
    engine::CaptureLog log;
    std::unique_ptr<game::Session> session;

    void Open(const std::string& scene) {
        game::SessionOptions options;
        options.assetsDir = AssetsDir();
        options.scene = scene;
        // The old session is destroyed before the new one is built; assigning over it would have
        // both alive for a moment.
        session.reset();
        session = std::make_unique<game::Session>(options);
        session->Start();
        // One frame has run when Open returns, so first updates have happened. The entity test
        // counts on exactly one.
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Step(kFrame);
    }
    engine::Input& input() { return session->runtime().input(); }
    // Held for n frames, released in the next.
    void Hold(engine::Key key, int frames) {
        // The press is entered before the frames run, so the first of them already sees the key
        // down. The frame after the release lets the game see it go up before another press.
        input().KeyPressed(key);
        Frames(frames);
        input().KeyReleased(key);
        Frames(1);
    }
    void Press(engine::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) Hold(key, 1);
    }
    // The reference is into the running session, so don't keep it across Open, which destroys that
    // session.
    template <class T>
    T& Find() {
        T* found = session->runtime().FindObjectOfType<T>();
        // A reference cannot say that nothing was found, so a missing component ends the test with
        // an exception rather than a null access.
        if (!found) throw std::runtime_error("not in the scene");
        return *found;
    }
    std::string SceneName() { return session->runtime().activeScene()->name(); }
    void ClickNext() {
        Find<NextExample>().GetComponent<engine::ui::Button>()->Click();
        // The scene change is complete after this frame, so SceneName can be checked at once.
        Frames(1);
    }
    void ExpectNoError() {
        for (const auto& line : log.lines) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
};

TEST_F(ExampleScene, EveryExampleRunsCleanAndItsButtonGoesOnToTheNext) {
    const std::vector<std::string> examples = {"ProgressBarExample", "StageBarExample", "TreeExample"};
    Open(examples.front());
    for (std::size_t i = 0; i < examples.size(); ++i) {
        EXPECT_EQ(SceneName(), examples[i]);
        // Two seconds in each scene, so errors that come up after the start are caught by
        // ExpectNoError at the end.
        Frames(120);
        ClickNext();
    }
    EXPECT_EQ(SceneName(), examples.front()) << "the last goes round to the first";
    Open("EntitySystemDemo");
    Frames(120);
    ExpectNoError();
}

TEST_F(ExampleScene, TheLineBarsFollowTheKeysThroughTheirChannels) {
    Open("ProgressBarExample");
    auto& green = Find<FirstExampleProgressBar>();
    auto& red = Find<SecondExampleProgressBar>();
    auto& controller = Find<ExampleController>();
    EXPECT_FLOAT_EQ(green.CurrentValue(), 0);
    EXPECT_FLOAT_EQ(red.CurrentValue(), 100);
    // This bar runs down from 100 and finishes at 0, while the green one fills up from 0. That is
    // why Q finishes red and E finishes green.
    EXPECT_TRUE(red.Decrease());

    input().KeyPressed(engine::Key::D);
    Frames(60);
    // The keys move progress by about 50 a second, so 60 frames give about 50. The tolerance
    // leaves room for a frame more or less.
    EXPECT_NEAR(controller.progress1, 50, 1);
    EXPECT_NEAR(green.progressBarImage->fillAmount(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(controller.progress2, 100) << "clamped after sending";
    // Red began at its maximum, so holding D pushes it past 100. The controller sends the value
    // first and clamps its own copy afterwards, so the bar keeps the higher one.
    EXPECT_GT(red.CurrentValue(), 100) << "sent above 100 before the clamp";
    input().KeyReleased(engine::Key::D);
    Frames(1);

    Press(engine::Key::Q);
    EXPECT_FLOAT_EQ(green.CurrentValue(), 0);
    EXPECT_EQ(log.Count("Finish was triggered in SecondExampleProgressBar with CurrentProgress() == 0"), 1);
    EXPECT_EQ(log.Count("<color=red> Finish on red progressBar! </color>"), 1);
    Press(engine::Key::E);
    EXPECT_EQ(log.Count("<color=green> Finish on green progressBar! </color>"), 1);
    // Half a second down from the full bar E left: 100 - 25 = 75.
    Hold(engine::Key::A, 30);
    EXPECT_NEAR(green.CurrentValue(), 75, 1);
    ExpectNoError();
}

TEST_F(ExampleScene, TheWorldObjectBarsAreDrivenDirectly) {
    Open("ProgressBarExample");
    auto& enemy = Find<ExampleGOProgressBar>();
    EXPECT_FLOAT_EQ(enemy.CurrentValue(), 100);
    Hold(engine::Key::Z, 30);
    EXPECT_NEAR(enemy.CurrentValue(), 75, 1);
    // 12 frames are 0.2 seconds, which adds 10 to the 75.
    Hold(engine::Key::C, 12);
    EXPECT_NEAR(enemy.CurrentValue(), 85, 1);
    // From 85 the bar is empty after about 102 of the 150 frames. The key stays down for the rest,
    // and the finish must still be logged just once.
    Hold(engine::Key::Z, 150);
    EXPECT_EQ(log.Count("Finish was triggered on GameObject EnemyBar with CurrentProgress() == 0"), 1);
    EXPECT_EQ(log.Count("<color=yellow> Finish in GO progress bar! </color>"), 1);

    auto& target = Find<ExampleGOWithHealth>();
    // Each press takes 10 health, so three leave 70 and the seven below empty the bar.
    Press(engine::Key::X, 3);
    EXPECT_FLOAT_EQ(target.healthBar->CurrentValue(), 70);
    Press(engine::Key::X, 7);
    EXPECT_EQ(log.Count("Finish was triggered on GameObject TargetBar with CurrentProgress() == 0"), 1);
    ExpectNoError();
}

TEST_F(ExampleScene, TheStageBarWinsAtTheLastStageAndStartsAgainWithARandomCount) {
    Open("StageBarExample");
    auto& bar = Find<ExampleStageBar>();
    auto& controller = Find<StageController>();
    EXPECT_EQ(bar.stagePoints.size(), 10u);
    Press(engine::Key::D, 3);
    Press(engine::Key::A);
    // Three stages forward and one back.
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 2);
    // Index 1 is the second point, the last one still complete at stage 2.
    EXPECT_EQ(bar.stagePoints[1]->GetComponent<engine::Animator>()->currentState(), "StageComplete");
    // The completed point pops where a player sees it, then settles.
    const engine::Transform& completed = *bar.stagePoints[1]->transform();
    Frames(6);
    EXPECT_GT(completed.localScale().x, 1.1f);
    Frames(30);
    EXPECT_EQ(completed.localScale().x, 1);

    log.Clear();
    // Eight presses go from 2 to 10 and win; the ninth comes before the restart. The controller
    // stays at 10 while the bar has been sent 11, and this must not log a second finish.
    Press(engine::Key::D, 9);  // the last press sends 11 once
    EXPECT_EQ(controller.currentStage, 10);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 11);
    EXPECT_EQ(log.Count("Finish was triggered in ExampleStageBar with CurrentProgress() >= 1"), 1);
    EXPECT_EQ(log.Count("<color=green> Win! </color>"), 1);
    EXPECT_EQ(log.Count("Random reinitialization stagebar"), 0);

    // The restart follows the win after a delay: it had not happened right after the presses and
    // must have happened within these 30 frames.
    Frames(30);
    EXPECT_EQ(log.Count("Random reinitialization stagebar"), 1);
    EXPECT_EQ(controller.currentStage, 0);
    // The new count is random, so the test checks its range and that the bar's maximum and its
    // number of points agree with it.
    EXPECT_GE(controller.stageToWin, 2);
    EXPECT_LE(controller.stageToWin, 9);
    EXPECT_FLOAT_EQ(bar.MaxValue(), static_cast<float>(controller.stageToWin));
    EXPECT_EQ(bar.stagePoints.size(), static_cast<std::size_t>(controller.stageToWin));
    EXPECT_FALSE(bar.Finished());
    ExpectNoError();
}

TEST_F(ExampleScene, EachFelledTreeCountsAStageAndANewTreeStandsAtFullHealth) {
    Open("TreeExample");
    auto& health = Find<HealthExampleTreeProgressBar>();
    auto& felled = Find<StageExampleTreeProgressBar>();
    auto& controller = Find<ExampleTreeController>();
    EXPECT_FLOAT_EQ(health.CurrentValue(), 100);
    EXPECT_EQ(felled.stagePoints.size(), 3u);

    // A press takes 25 of the tree's 100 health, so the fourth fells it.
    Press(engine::Key::Space, 3);
    EXPECT_FLOAT_EQ(health.CurrentValue(), 25);
    Press(engine::Key::Space);
    EXPECT_EQ(controller.felledTreesCount, 1);
    EXPECT_FLOAT_EQ(health.CurrentValue(), 100);
    EXPECT_FALSE(health.Finished()) << "the new tree's bar starts over";
    EXPECT_FLOAT_EQ(felled.CurrentValue(), 1);

    // Eight presses fell two more trees, three in all. That fills the stage bar with its three
    // points, so it finishes once while the health bar has finished three times.
    Press(engine::Key::Space, 8);
    EXPECT_EQ(controller.felledTreesCount, 3);
    EXPECT_EQ(log.Count("Finish was triggered in HealthExampleTreeProgressBar with CurrentProgress() == 0"),
              3);
    EXPECT_EQ(log.Count("Finish was triggered in StageExampleTreeProgressBar with CurrentProgress() >= 1"),
              1);
    ExpectNoError();
}

TEST_F(ExampleScene, TheEntitiesLogTheirUpdateOrderEveryFrame) {
    log.Clear();
    Open("EntitySystemDemo");
    std::vector<std::string> warnings;
    for (const auto& line : log.lines)
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    // The lower priority runs first. With the counter at 0 and the log call at 250 the update is
    // counted before it is logged, giving 1; the other way round the log still shows 0.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Priority UpdateCounter = 0, Priority LogCall = 250, Count updates = 1",
                            "Priority UpdateCounter = 250, Priority LogCall = 0, Count updates = 0",
                        }));
    // One more frame raises both counts by one, so the difference between the two orders stays.
    Frames(1);
    EXPECT_EQ(log.Count("Priority UpdateCounter = 0, Priority LogCall = 250, Count updates = 2"), 1);
    EXPECT_EQ(log.Count("Priority UpdateCounter = 250, Priority LogCall = 0, Count updates = 1"), 1);
}

}  // namespace
