/*
 * Checks a line progress bar whose finish event belongs to the single bar rather than to its
 * class. The fixture builds two bars in one scene and joins a counter to the finish list of both;
 * the tests drive the bars by direct calls and read back counters, fill and log. Initialize comes
 * before the updates, because it sets the range and the direction in which the bar counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "ui/progress/GOLineProgressBar.h"

namespace {

// Bars on objects A and B, each with its own filled image; the tests hold them directly.
struct GOLineProgressBarTest : test_support::EngineFixture, ::testing::Test {
    std::vector<GOLineProgressBar*> bars;
    // Indexed like bars: the listener joined for bars[i] adds to finishes[i], so there must be an
    // entry for every bar built.
    std::vector<int> finishes = {0, 0};

    void SetUp() override {
        LoadScene("bars", [this](engine::Runtime& rt) {
            for (const char* name : {"A", "B"}) {
                auto* o = rt.CreateGameObject(name);
                auto* bar = o->AddComponent<GOLineProgressBar>();
                bar->progressBarImage = o->AddComponent<engine::ui::Image>();
                bars.push_back(bar);
            }
        });
        // Joined after the scene is loaded, because the builder callback is what fills bars.
        for (std::size_t i = 0; i < bars.size(); ++i)
            bars[i]->OnProgressFinished().Join(this, [this, i] { ++finishes[i]; });
    }
    float Fill(std::size_t i) const { return bars[i]->progressBarImage->fillAmount(); }
};

TEST_F(GOLineProgressBarTest, EachBarNamesItsObjectAndRaisesOnlyItsOwnFinish) {
    log.Clear();
    bars[0]->Initialize(0, 100, 0);
    EXPECT_EQ(log.Count("Initialized on GameObject A with Values (click for full details)\n MinValue = 0, "
                        "MaxValue = 100, CurrentValue = 0.\n Is this progress decreasing?=False.\n Visual "
                        "behaviour == SameAsActual\n Fill direction == Original"),
              1);
    // Starting at 2 of 10 keeps this bar away from both ends, so its finish can come only from the
    // update to 10.
    bars[1]->Initialize(0, 10, 2);
    bars[0]->UpdateCurrentProgress(100);
    EXPECT_EQ(finishes, (std::vector<int>{1, 0}));
    bars[1]->UpdateCurrentProgress(10);
    EXPECT_EQ(finishes, (std::vector<int>{1, 1}));
    EXPECT_EQ(log.Count("Finish was triggered on GameObject A with CurrentProgress() == 1"), 1);
    EXPECT_EQ(log.Count("Finish was triggered on GameObject B with CurrentProgress() == 1"), 1);
}

TEST_F(GOLineProgressBarTest, ABarInitialisedFullCountsDownAndAFinishedBarStillShowsUpdates) {
    // A start value equal to the maximum turns the bar to counting down, so 40 is under way and 0
    // is the finish.
    bars[0]->Initialize(0, 100, 100);
    EXPECT_TRUE(bars[0]->Decrease());
    bars[0]->UpdateCurrentProgress(40);
    EXPECT_EQ(finishes[0], 0);
    bars[0]->UpdateCurrentProgress(0);
    EXPECT_EQ(finishes[0], 1);
    EXPECT_EQ(log.Count("Finish was triggered on GameObject A with CurrentProgress() == 0"), 1);
    bars[0]->UpdateCurrentProgress(30);
    EXPECT_FLOAT_EQ(bars[0]->CurrentValue(), 30);
    EXPECT_FLOAT_EQ(Fill(0), 0.3f);
    bars[0]->UpdateCurrentProgress(0);
    EXPECT_EQ(finishes[0], 1) << "one finish per initialisation";
}

TEST_F(GOLineProgressBarTest, ReplacingTheFinishListDropsWhatWasJoinedBefore) {
    int replaced = 0;
    // The fixture's own counter sits on the list the bar had before, which is why finishes[0] must
    // stay 0 here.
    engine::Event<> list;
    list.Join(this, [&replaced] { ++replaced; });
    bars[0]->SetOnProgressFinished(list);
    bars[0]->Initialize(0, 1, 0);
    bars[0]->UpdateCurrentProgress(1);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(finishes[0], 0);
}

}  // namespace
