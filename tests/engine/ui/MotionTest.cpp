// Widgets that move by themselves: a pop-in each time one is shown, a sway for as long as one is.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/EngineFixture.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/Sway.h"

namespace {

class MotionTest : public ::testing::Test, public test_support::EngineFixture {};

TEST_F(MotionTest, AWidgetPopsInFromNothingPastItsSizeBackToItEveryTimeItIsShown) {
    engine::ui::PopIn* pop = nullptr;
    LoadScene("pop", [&](engine::Runtime& rt) {
        engine::GameObject* star = rt.CreateGameObject("Star");
        // Switched off before the component is added, so that the first showing happens inside the
        // loop below, where its start can be seen.
        star->SetActive(false);
        pop = star->AddComponent<engine::ui::PopIn>();
    });
    engine::Transform& t = *pop->transform();
    // The second round shows that hiding and showing again restarts the motion from zero rather
    // than leaving the widget at full size.
    for (int shown = 0; shown < 2; ++shown) {
        pop->gameObject()->SetActive(true);
        // Read before a frame runs: the widget must be small as soon as it is shown, or it would
        // flash at full size. The z scale stays 1.
        EXPECT_EQ(t.localScale(), glm::vec3(0, 0, 1));
        float largest = 0;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            largest = std::max(largest, t.localScale().x);
        }
        EXPECT_GT(largest, 1.02f) << "it overshoots";
        // The overshoot has to settle on exactly the normal size, and the turn on zero, within the
        // 30 frames.
        EXPECT_FLOAT_EQ(t.localScale().x, 1);
        EXPECT_NEAR(t.localEulerAngles().z, 0, 1e-3f);
        pop->gameObject()->SetActive(false);
    }
}

TEST_F(MotionTest, ASwayGoesFromItsPlaceToTheFarEndAndBackOncePerPeriod) {
    engine::ui::Sway* sway = nullptr;
    LoadScene("sway", [&](engine::Runtime& rt) {
        engine::GameObject* hand = rt.CreateGameObject("Hand");
        hand->transform()->SetLocalPosition({10, 20, 0});
        sway = hand->AddComponent<engine::ui::Sway>();
        sway->offset = {0, -30, 0};
        sway->scale = 0.1f;
        sway->period = 1;
    });
    engine::Transform& t = *sway->transform();
    Frames(30);  // half a period: the far end
    // The offset is added to the starting place, 20 - 30 = -10, and the scale is an increase on
    // top of 1, giving 1.1.
    EXPECT_NEAR(t.localPosition().y, -10, 0.2f);
    EXPECT_NEAR(t.localScale().x, 1.1f, 0.01f);
    // The other half of the period. Returning to 20 rather than 0 shows that the sway keeps the
    // place the object had.
    Frames(30);  // back where it started
    EXPECT_NEAR(t.localPosition().y, 20, 0.2f);
    EXPECT_NEAR(t.localPosition().x, 10, 1e-4f);
    EXPECT_NEAR(t.localScale().x, 1, 0.01f);
}

}  // namespace
