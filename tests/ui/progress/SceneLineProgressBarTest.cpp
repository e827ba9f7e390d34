/*
 * Exercises line progress bars that are driven through static channels, one set per bar class. An
 * initialise or update event reaches the enabled bars of its class, and their finish comes back on
 * a channel of the same class. The fixture builds the bars and counts finishes; the tests raise
 * events or call Initialize directly, then read value, fill and log. Initialising comes first,
 * since it sets the range, may turn the bar to counting down and clears the finished mark.
 * Smoothed bars go on moving as frames run, so those tests sample them frame by frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "ui/progress/SceneLineProgressBar.h"

// Global like the kit's own bars, so the log lines name them the same way ("TestBar").
class TestBar : public SceneLineProgressBar<TestBar> {};
// Exists to have a channel of its own, which a TestBar must not hear.
class OtherBar : public SceneLineProgressBar<OtherBar> {};

namespace {

using Channel = SceneLineProgressBar<TestBar>;

struct SceneLineProgressBarTest : test_support::EngineFixture, ::testing::Test {
    int finishes = 0;
    // Its address names the fixture's listener to the channel, so that TearDown can take off the
    // one that Make joined; the value is not used.
    int token = 0;

    // Bars of class TestBar, each on its own object with its own filled image.
    std::vector<TestBar*> bars;
    // The setup callback runs while the scene is being built, so settings such as the smoothing
    // are in place before the first frame and the first event.
    void Make(int count, const std::function<void(TestBar&)>& setup = {}) {
        LoadScene("bars", [&, count](engine::Runtime& rt) {
            for (int i = 0; i < count; ++i) {
                auto* o = rt.CreateGameObject("Bar" + std::to_string(i));
                auto* bar = o->AddComponent<TestBar>();
                bar->progressBarImage = o->AddComponent<engine::ui::Image>();
                if (setup) setup(*bar);
                bars.push_back(bar);
            }
        });
        Channel::OnProgressFinished.Join(&token, [this](OnFinishProgress<TestBar>) { ++finishes; });
    }
    // The channel is static and outlives the fixture. A listener left on it would write to
    // finishes of a destroyed object when a later test finishes a bar.
    void TearDown() override { Channel::OnProgressFinished.Leave(&token); }

    static void Send(float value) {
        UpdateData<TestBar> data;
        data.CurrentValue = value;
        Channel::UpdateProgress.Raise(data);
    }
    float Fill(int i = 0) const { return bars[static_cast<std::size_t>(i)]->progressBarImage->fillAmount(); }
};

TEST_F(SceneLineProgressBarTest, TheClassChannelReachesEveryEnabledBarOfItsClassOnly) {
    Make(3);
    // The disabled bar gets its range by a direct call. The 6 differs from the 100 sent on the
    // channel, so reading 6 later proves that the event passed it by.
    bars[2]->SetEnabled(false);
    bars[2]->Initialize({5, 6, 5});
    log.Clear();
    Channel::InitializeProgress.Raise({0, 100, 0});
    SceneLineProgressBar<OtherBar>::InitializeProgress.Raise({0, 1, 1});  // another class's channel

    const std::string line =
        "Initialized TestBar with Values (click for full details)\n MinValue = 0, MaxValue = 100, "
        "CurrentValue = 0.\n Is this progress decreasing?=False.\n Visual behaviour == SameAsActual\n Fill "
        "direction == Original";
    // One line for each of the two enabled bars. The total of two also shows that the event of
    // OtherBar made no TestBar log anything.
    EXPECT_EQ(log.Count(line), 2);
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0]->MaxValue(), 100);
    EXPECT_FLOAT_EQ(bars[1]->MaxValue(), 100);
    EXPECT_FLOAT_EQ(bars[2]->MaxValue(), 6) << "a disabled bar misses the channel";
    EXPECT_EQ(bars[0]->progressBarImage->type, engine::ui::ImageType::Filled);

    // The roles swap: bar 2 now listens and bar 0 does not. Bar 2 still has the range 5 to 6, so
    // 40 lies far beyond its end and its fill stops at 1.
    bars[2]->SetEnabled(true);
    bars[0]->SetEnabled(false);
    Send(40);
    EXPECT_FLOAT_EQ(bars[0]->CurrentValue(), 0);
    EXPECT_FLOAT_EQ(bars[1]->CurrentValue(), 40);
    EXPECT_FLOAT_EQ(bars[2]->CurrentValue(), 40) << "the value is not limited, only its fill";
    EXPECT_FLOAT_EQ(Fill(2), 1);
}

TEST_F(SceneLineProgressBarTest, AnIncreasingBarAnnouncesItsFinishOncePerInitialisation) {
    Make(1);
    Channel::InitializeProgress.Raise({0, 100, 0});
    Send(99);
    EXPECT_EQ(finishes, 0);
    log.Clear();
    // Passing the end counts as reaching it. The log line says 1 although CurrentProgress() is 150
    // / 100 = 1.5.
    Send(150);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Finish was triggered in TestBar with CurrentProgress() == 1"}));
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(bars[0]->Finished());
    EXPECT_FLOAT_EQ(Fill(), 1) << "150 of 100 shows a full fill";
    EXPECT_FLOAT_EQ(bars[0]->CurrentProgress(), 1.5f) << "the value itself is not limited";
    // 100 is a second arrival at the end and must stay silent, while 50 shows that the fill is
    // still painted after the finish.
    Send(100);
    Send(50);
    EXPECT_EQ(finishes, 1) << "later values change nothing until the next initialisation";
    EXPECT_FLOAT_EQ(Fill(), 0.5f) << "but the fill still follows";

    Channel::InitializeProgress.Raise({0, 100, 100});
    EXPECT_EQ(finishes, 1) << "initialising at the end announces nothing";
    EXPECT_FALSE(bars[0]->Finished());
}

TEST_F(SceneLineProgressBarTest, ABarInitialisedAtItsEndCountsDownForGood) {
    Make(1);
    Channel::InitializeProgress.Raise({0, 100, 100});
    EXPECT_TRUE(bars[0]->Decrease());
    // The start value again: for a bar that counts down the top is no finish, and neither is 30 on
    // the way.
    Send(100);
    Send(30);
    EXPECT_EQ(finishes, 0);
    log.Clear();
    Send(0);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Finish was triggered in TestBar with CurrentProgress() == 0"}));
    EXPECT_EQ(finishes, 1);

    log.Clear();
    // 20 is not the maximum, so this start would not itself turn the bar round; it still counts
    // down because of the initialisation before it.
    Channel::InitializeProgress.Raise({0, 100, 20});
    EXPECT_TRUE(bars[0]->Decrease()) << "never set back";
    EXPECT_NE(log.Texts().at(0).find("Is this progress decreasing?=True."), std::string::npos);
    Send(100);
    EXPECT_EQ(finishes, 1) << "reaching the top does not finish a decreasing bar";
}

// Inverting changes the amount, reverting changes the edge. Inverted, 25 of 0 to 100 gives 100 -
// 25 = 75 and so 0.75. In the range 10 to 110 the expected 0.65 comes from 110 - 35 = 75, measured
// from the minimum: (75 - 10) / 100. Reverted, 1 of 4 keeps its 0.25 but fills from origin 1.
TEST_F(SceneLineProgressBarTest, TheFillFollowsTheValueOrItsMirrorFromTheChosenEdge) {
    struct Case {
        VisualBehaviour visual;
        FillDirection direction;
        engine::ui::FillMethod method;
        InitialData<TestBar> init;
        float fill;
        int origin;
    } cases[] = {
        {VisualBehaviour::SameAsActual,
         FillDirection::Original,
         engine::ui::FillMethod::Horizontal,
         {0, 100, 25},
         0.25f,
         0},
        {VisualBehaviour::InvertedRelativeToActual,
         FillDirection::Original,
         engine::ui::FillMethod::Horizontal,
         {0, 100, 25},
         0.75f,
         0},
        {VisualBehaviour::InvertedRelativeToActual,
         FillDirection::Original,
         engine::ui::FillMethod::Vertical,
         {10, 110, 35},
         0.65f,
         0},
        {VisualBehaviour::SameAsActual,
         FillDirection::Reverted,
         engine::ui::FillMethod::Horizontal,
         {0, 4, 1},
         0.25f,
         1},
        {VisualBehaviour::SameAsActual,
         FillDirection::Reverted,
         engine::ui::FillMethod::Radial360,
         {0, 4, 3},
         0.75f,
         1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Drops the pointer to the previous scene's bar, so that bars[0] is the one built for this
        // case.
        bars.clear();
        LoadScene("visual" + std::to_string(n++), [&](engine::Runtime& rt) {
            auto* o = rt.CreateGameObject("Bar");
            auto* bar = o->AddComponent<TestBar>();
            bar->progressBarImage = o->AddComponent<engine::ui::Image>();
            bar->visualBehaviour = c.visual;
            bar->fillDirection = c.direction;
            bar->fillMethod = c.method;
            bars.push_back(bar);
        });
        bars[0]->Initialize(c.init);
        const engine::ui::Image& image = *bars[0]->progressBarImage;
        EXPECT_NEAR(image.fillAmount(), c.fill, 1e-6f);
        EXPECT_EQ(image.fillOrigin, c.origin);
        EXPECT_EQ(image.fillMethod, c.method);
    }
    // Reverted horizontal: the fill grows from the right edge.
    const engine::ui::FillSettings reverted{engine::ui::FillMethod::Horizontal, 1, 0.25f, true};
    // A quarter filled from the right covers x from 0.75 upwards, so 0.9 is inside and 0.1 is not.
    EXPECT_TRUE(engine::ui::FillCovers(reverted, {0.9f, 0.5f}));
    EXPECT_FALSE(engine::ui::FillCovers(reverted, {0.1f, 0.5f}));
}

TEST_F(SceneLineProgressBarTest, MinimumAboveMaximumIsLoggedAtEachCheckUntilTheBarFinishes) {
    Make(1);
    bars[0]->Initialize({10, 0, 5});
    // Cleared after Initialize, so the two errors counted belong to the two updates, one apiece.
    log.Clear();
    Send(6);
    Send(7);
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(SceneLineProgressBarTest, VisuallyOnlyAnnouncesAtOnceAndMovesTheFillAtPhysicsSteps) {
    Make(1, [](TestBar& bar) {
        bar.smoothType = SmoothType::VisuallyOnly;
        bar.smoothDuration = 1;
    });
    Frames(1, 0.02f);
    Channel::InitializeProgress.Raise({0, 1, 0});
    Send(1);
    EXPECT_EQ(finishes, 1) << "announced at the moment of the update";
    EXPECT_FLOAT_EQ(Fill(), 0) << "before the fill has moved";
    std::vector<float> fills;
    // One frame of 0.02 brings one physics step here, so entry i is the fill after i + 1 steps.
    // The limit of 12 ends the loop if the fill does not arrive; ten steps are enough.
    for (int i = 0; i < 12 && Fill() < 1; ++i) {
        Frames(1, 0.02f);
        fills.push_back(Fill());
    }
    // Steps of k·0.02 after k physics steps: 0.02, 0.06, 0.12, … up to exactly 1.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_NEAR(fills[0], 0.02f, 1e-4f);
    EXPECT_NEAR(fills[1], 0.06f, 1e-4f);
    EXPECT_NEAR(fills[2], 0.12f, 1e-4f);
    // After nine steps the fill stands at 0.9. The tenth step would add 0.2 and is cut off at the
    // target, which is why exact equality can be asked for.
    EXPECT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(fills.size(), 10u);  // 0.02 · (1 + … + 10) = 1.1 ≥ 1
}

TEST_F(SceneLineProgressBarTest, ActuallyAndVisuallyMovesTheValueWithAGrowingStepAndLandsOnTheTarget) {
    Make(1, [](TestBar& bar) {
        bar.smoothType = SmoothType::ActuallyAndVisually;
        bar.smoothDuration = 1;
    });
    Frames(1, 0.02f);
    Channel::InitializeProgress.Raise({0, 0.25f, 0});
    Send(0.25f);
    EXPECT_FLOAT_EQ(bars[0]->CurrentValue(), 0) << "the first pass does not move";
    EXPECT_EQ(finishes, 0);
    std::vector<float> values;
    // The loop ends on exact equality, so it depends on the bar landing on the target: the fifth
    // step would add 0.1 to 0.2 and pass 0.25, but stops there.
    for (int i = 0; i < 10 && bars[0]->CurrentValue() != 0.25f; ++i) {
        Frames(1, 0.02f);
        values.push_back(bars[0]->CurrentValue());
        EXPECT_EQ(finishes, bars[0]->CurrentValue() == 0.25f ? 1 : 0)
            << "announced in the pass that reaches the end";
    }
    ASSERT_EQ(values.size(), 5u);  // 0.02, 0.06, 0.12, 0.2, then 0.25 exactly
    EXPECT_NEAR(values[0], 0.02f, 1e-4f);
    EXPECT_NEAR(values[1], 0.06f, 1e-4f);
    EXPECT_NEAR(values[2], 0.12f, 1e-4f);
    EXPECT_NEAR(values[3], 0.20f, 1e-4f);
    EXPECT_EQ(values[4], 0.25f);
    EXPECT_NEAR(Fill(), 1, 1e-6f);
}

TEST_F(SceneLineProgressBarTest, ABarDestroyedWhileEnabledLeavesItsClassChannel) {
    Make(2);
    // Taken as a starting figure, because the test cares about the difference that one destroyed
    // bar makes, not about how many listeners there are.
    const std::size_t joined = Channel::InitializeProgress.Count();
    // The frame that follows lets the destruction take effect. A bar that stayed joined would then
    // be called by the next event after it is gone.
    runtime.Destroy(bars[0]->gameObject());
    Frames(1);
    Channel::InitializeProgress.Raise({0, 10, 5});
    EXPECT_FLOAT_EQ(bars[1]->CurrentValue(), 5);
    EXPECT_EQ(Channel::InitializeProgress.Count(), joined - 1);
}

}  // namespace
