// The finish panel of a shipped level: its stars pop in one after another where the player sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Observer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/Session.h"
#include "support/SourceTree.h"
#include "ui/levelend/FinishPanel.h"

using namespace test_support;

namespace {

// Wins Level1 through the observer rather than by playing it, then watches the x scale of the
// finish panel's stars frame by frame. The panel is looked up only after the win has been raised,
// and its star list is read through one lambda. Time moves only through Step, so frame counts
// stand for seconds.
constexpr float kFrame = 1.0f / 60.0f;

TEST(FinishStarsTest, EachStarGrowsInPastItsSizeAndSettles) {
    game::SessionOptions options;
    options.assetsDir = AssetsDir();
    options.scene = "Level1";
    game::Session session(options);
    session.Start();
    session.Step(kFrame);
    Templates::Observer& observer = Templates::Observer::Instance();
    observer.OnStartGame.Raise();
    observer.CallOnWinLevel();
    const auto* panel = session.runtime().FindObjectOfType<Templates::UI::FinishPanel>();
    ASSERT_NE(panel, nullptr);
    const auto scale = [&](std::size_t star) {
        return panel->stars.at(star)->starToActivate->transform()->localScale().x;
    };
    session.Step(kFrame);
    EXPECT_LT(scale(0), 0.5f) << "the first star is on its way in";
    // The peak is collected over twenty frames because the overshoot need not fall on a known
    // frame; by the last of them the scale must be exactly 1 again.
    float highest = 0;
    for (int i = 0; i < 20; ++i) {
        session.Step(kFrame);
        highest = std::max(highest, scale(0));
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_EQ(scale(0), 1);
    // Counts the single step and the twenty loop steps since the win. 0.6 s is 36 frames, and the
    // tolerance allows about three either side. The limit of 60 ends the wait if the second star
    // never activates, and the check below then fails.
    int frames = 21;
    for (; !panel->stars.at(1)->starToActivate->activeSelf() && frames < 60; ++frames) session.Step(kFrame);
    EXPECT_NEAR(frames * kFrame, 0.6f, 0.05f) << "the next star 0.6 s later";
    session.Step(kFrame);
    EXPECT_LT(scale(1), 0.5f) << "and it grows in too";
}

}  // namespace
