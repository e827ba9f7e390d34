/*
 * Exercises a bar that shows progress as a row of stage points, copies of one prefab under a
 * panel, with a picture each for ahead, current and done. The fixture writes the prefab to a
 * scratch directory, loads it and builds the bar; the tests raise the class's static events or
 * call Initialize, then read the row back as letters. Initialize builds a new row with MaxValue
 * points, and updates repaint the points around the shown stage. Replaced points are hidden at
 * once but stay under the panel until the frame ends, so row checks skip hidden children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/SourceTree.h"
#include "ui/progress/SceneLineProgressBar.h"
#include "ui/progress/SceneStageProgressBar.h"

// Global like the kit's own bars, so the log lines name them the same way ("TestBar").
class StageBar : public SceneStageProgressBar<StageBar> {};

namespace {

using StageChannel = SceneStageProgressBar<StageBar>;

// One stage bar whose points are copies of a small prefab: a rectangle, an image and an animator
// with a "StageComplete" state. Pictures: "ahead", "current", "done".
struct SceneStageProgressBarTest : test_support::EngineFixture, ::testing::Test {
    // Declared before assets, so it is destroyed after the database that was opened on its path.
    test_support::ScratchDir assetsDir;
    std::unique_ptr<engine::AssetDatabase> assets;
    StageBar* bar = nullptr;
    engine::GameObject* panel = nullptr;
    int finishes = 0;
    int token = 0;

    void SetUp() override {
        // The prefab text refers to its components by name, so these types are registered before
        // LoadPrefab needs them.
        engine::Types().AddComponent<engine::ui::RectTransform>();
        engine::Types().AddComponent<engine::ui::Image>();
        engine::Types().AddComponent<engine::Animator>();
        std::filesystem::create_directories(assetsDir.path() / "prefabs");
        std::ofstream(assetsDir.path() / "prefabs" / "Point.json")
            << R"({"name": "Point", "components": [{"RectTransform": {}}, {"Image": {}},
                  {"Animator": {"states": [{"name": "Idle"}, {"name": "StageComplete"}]}}]})";
        assets = std::make_unique<engine::AssetDatabase>(assetsDir.path());
        LoadScene("stages", [this](engine::Runtime& rt) {
            // The bar sits on the same object that is the parent of its points, so the panel's
            // children are the points alone.
            panel = rt.CreateGameObject("Panel");
            bar = panel->AddComponent<StageBar>();
            bar->nextStageSprite = "ahead";
            bar->currentStageSprite = "current";
            bar->completeStageSprite = "done";
            bar->stagePointImageTemplate = assets->LoadPrefab("Point");
            bar->stagePointsParentPanel = panel;
        });
        StageChannel::OnProgressFinished.Join(&token, [this](OnFinishProgress<StageBar>) { ++finishes; });
    }
    // The static channel outlives the fixture that the listener writes to, so the listener has to
    // go with it.
    void TearDown() override { StageChannel::OnProgressFinished.Leave(&token); }

    static void Send(float value) {
        UpdateData<StageBar> data;
        data.CurrentValue = value;
        StageChannel::UpdateProgress.Raise(data);
    }
    // The row left to right (child order under the panel): a ahead, C current, x done.
    std::string Row() const {
        std::string row;
        for (const auto& child : panel->children()) {
            // Points of an earlier row can still be here, hidden, until the end of the frame.
            if (!child->activeSelf()) continue;
            const std::string& sprite = child->GetComponent<engine::ui::Image>()->sprite;
            // An unknown picture becomes '?', so it makes the comparison fail instead of passing
            // for one of the three states.
            row += sprite == "ahead" ? 'a' : sprite == "current" ? 'C' : sprite == "done" ? 'x' : '?';
        }
        return row;
    }
};

TEST_F(SceneStageProgressBarTest, TheChannelOfItsClassInitialisesARowOfPointsWithTheFirstCurrent) {
    // Both channels are made for StageBar, but they belong to different templates and so are
    // separate events; the row must stay empty.
    SceneLineProgressBar<StageBar>::InitializeProgress.Raise({0, 5, 0});  // the line bars' channel
    EXPECT_EQ(Row(), "");
    log.Clear();
    StageChannel::InitializeProgress.Raise({0, 5, 2});
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "Initialized StageBar with Values (click for full details)\n MinValue = 0, "
                  "MaxValue = 5, CurrentValue = 2.\n Is this progress decreasing?=False.\n Visual "
                  "behaviour == SameAsActual\n Fill direction == Original"}));
    // With a start value of 2 the row still begins at its first point; only an update paints a
    // stage.
    EXPECT_EQ(Row(), "Caaaa") << "the initialisation does not show the value";
    ASSERT_EQ(bar->stagePoints.size(), 5u);
    EXPECT_TRUE(bar->stagePoints[0]->preserveAspect);

    bar->SetEnabled(false);
    Send(1);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 2) << "a disabled bar misses the channel";
}

TEST_F(SceneStageProgressBarTest, UpdatesChangeOnlyThePointsNextToTheShownStage) {
    // An update to stage v makes point v, counted from 1, done, the next one current and the one
    // after that ahead, and leaves the others alone. From "Caaaa", stage 3 gives "CaxCa": the
    // first point keeps its current picture. Going back from 2 to 1 turns the third point from
    // current to ahead again. Reverted counts the points from the far end.
    struct Case {
        const char* name;
        InitialData<StageBar> init;
        FillDirection direction;
        VisualBehaviour visual;
        std::vector<float> updates;
        std::string row;
    };
    const auto original = FillDirection::Original;
    const auto same = VisualBehaviour::SameAsActual;
    const Case cases[] = {
        {"one stage on", {0, 5, 0}, original, same, {1}, "xCaaa"},
        {"stage by stage to the end", {0, 5, 0}, original, same, {1, 2, 3, 4, 5}, "xxxxx"},
        {"a jump leaves the skipped points as they were", {0, 5, 0}, original, same, {3}, "CaxCa"},
        {"one stage back", {0, 5, 0}, original, same, {1, 2, 1}, "xCaaa"},
        {"reverted runs from the far end", {0, 5, 0}, FillDirection::Reverted, same, {1}, "aaaCx"},
        {"inverted shows stage 5 for 1",
         {0, 5, 0},
         original,
         VisualBehaviour::InvertedRelativeToActual,
         {1},
         "Caaax"},
        {"a value past the row changes no point", {0, 3, 0}, original, same, {1, 2, 7}, "xxC"},
    };
    for (const Case& c : cases) {
        // Direction and look are set before Initialize, because the new row is already painted by
        // them: a reverted row has its first current point at the far end.
        bar->fillDirection = c.direction;
        bar->visualBehaviour = c.visual;
        bar->Initialize(c.init);
        for (float value : c.updates) Send(value);
        EXPECT_EQ(Row(), c.row) << c.name;
        Frames(1);  // the old row goes at the end of the frame
    }
    // Stages mirror within 1 to 5, so 1 becomes 5 and not 4.
    bar->visualBehaviour = VisualBehaviour::InvertedRelativeToActual;
    bar->Initialize({0, 5, 1});
    EXPECT_FLOAT_EQ(bar->CurrentVisualValue(), 5);
}

TEST_F(SceneStageProgressBarTest, TheFinishIsAnnouncedOncePerInitialisationAtEitherEnd) {
    StageChannel::InitializeProgress.Raise({0, 5, 0});
    for (float stage : {1, 2, 3, 4}) Send(stage);
    EXPECT_EQ(finishes, 0);
    log.Clear();
    Send(5);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Finish was triggered in StageBar with CurrentProgress() >= 1"}));
    EXPECT_EQ(Row(), "xxxxx") << "no point is current past the row";
    // Stepping back and reaching the end again must not announce a second finish; only a new
    // initialisation allows one.
    Send(4);
    Send(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(bar->Finished());

    bar->Initialize({0, 5, 5});
    EXPECT_TRUE(bar->Decrease()) << "initialised full, it counts down";
    EXPECT_FALSE(bar->Finished());
    // For a bar that counts down, 1 is still one stage short; the finish is at 0.
    Send(1);
    EXPECT_EQ(finishes, 1);
    log.Clear();
    Send(0);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(log.Count("Finish was triggered in StageBar with CurrentProgress() <= 0"), 1);
    bar->Initialize({0, 5, 1});
    EXPECT_TRUE(bar->Decrease()) << "never set back";
}

TEST_F(SceneStageProgressBarTest, AListenerThatStartsTheBarOverOnItsFinishKeepsTheNewStart) {
    // Serves twice: its value counts the finishes and its address names the listener on the
    // channel.
    int restarts = 0;
    StageChannel::OnProgressFinished.Join(&restarts, [&](OnFinishProgress<StageBar>) {
        // Starts the bar over from inside its own finish event, while the update to 3 is still
        // running. Only the first finish does so, which lets the second run end normally.
        if (++restarts == 1) StageChannel::InitializeProgress.Raise({0, 2, 0});
    });
    bar->Initialize({0, 3, 0});
    for (float stage : {1, 2, 3}) Send(stage);
    // The update that raised the event must not mark the bar finished after the listener has
    // started it over; the range of 2 shows that the new start survived.
    EXPECT_FALSE(bar->Finished());
    EXPECT_FLOAT_EQ(bar->MaxValue(), 2);
    Send(1);
    Send(2);
    EXPECT_EQ(restarts, 2);
    // Taken off before restarts goes out of scope, as the channel would otherwise keep a listener
    // that refers to a dead variable.
    StageChannel::OnProgressFinished.Leave(&restarts);
}

TEST_F(SceneStageProgressBarTest, AMaxValueThatIsNoWholeNumberOfPointsIsRefusedAndChangesNothing) {
    bar->Initialize({0, 4, 0});
    Send(1);
    // Zero and a negative number give no points and 2.5 gives no whole row. NaN compares false
    // with everything, so a plain "less than 1" check would let it through, and infinity has no
    // finite count.
    for (float maxValue : {0.0f, 2.5f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()}) {
        log.Clear();
        // The refusal has to come before any change: nothing is logged, and range, value and row
        // are still those of the last valid start.
        EXPECT_THROW(bar->Initialize({0, maxValue, 0}), engine::GameError) << maxValue;
        EXPECT_TRUE(log.lines.empty()) << maxValue;
        EXPECT_FLOAT_EQ(bar->MaxValue(), 4) << maxValue;
        EXPECT_FLOAT_EQ(bar->CurrentValue(), 1) << maxValue;
        EXPECT_EQ(Row(), "xCaa") << maxValue;
    }
    EXPECT_EQ(test_support::ErrorOf([&] {
                  bar->Initialize({0, 2.5f, 0});
              }),
              "A stage bar needs a whole number of at least 1 stage points as MaxValue: StageBar was "
              "given 2.5");
}

TEST_F(SceneStageProgressBarTest, ACompletedPointPlaysTheAnimationStateOrWarnsWithoutOne) {
    // Animation is asked for while AnimationHash has not been set, so the two completed points
    // lead to two warnings.
    bar->Animate = true;
    bar->Initialize({0, 3, 0});
    log.Clear();
    Send(1);
    Send(2);
    EXPECT_EQ(
        log.Count("If you want to animate stage point set 'AnimationHash' in stage bar script and add an "
                  "Animator component to stage point prefab with necessary animation."),
        2);

    // The hash is that of a state which the prefab's animator has. The row is built anew, so the
    // points start without an animation played by the earlier updates.
    bar->AnimationHash = engine::StringToHash("StageComplete");
    bar->Initialize({0, 3, 0});
    log.Clear();
    Send(1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(bar->stagePoints[0]->GetComponent<engine::Animator>()->currentState(), "StageComplete");
    // The second point has become current, not done, so it must not play the state.
    EXPECT_NE(bar->stagePoints[1]->GetComponent<engine::Animator>()->currentState(), "StageComplete");
}

TEST_F(SceneStageProgressBarTest, ItHasNoSmoothingToRead) {
    EXPECT_EQ(test_support::ErrorOf([&] { (void)bar->SmoothType(); }),
              "Stage progress bars not implements smoothing.");
    // The comparison is exact, and this text has two spaces before its last word where the one
    // above has one.
    EXPECT_EQ(test_support::ErrorOf([&] { (void)bar->SmoothDuration(); }),
              "Stage progress bars not implements  smoothing.");
}

TEST_F(SceneStageProgressBarTest, EachInitialisationRebuildsTheRowAndTheOldPointsGoAtTheEndOfTheFrame) {
    bar->Initialize({0, 4, 0});
    bar->Initialize({0, 2, 0});
    // Four hidden points of the first row and two of the second; after the frame the two remain.
    EXPECT_EQ(panel->children().size(), 6u) << "hidden at once";
    EXPECT_EQ(Row(), "Ca");
    Frames(1);
    EXPECT_EQ(panel->children().size(), 2u);
}

}  // namespace
