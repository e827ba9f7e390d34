/*
 * Checks a rewarded offer by itself, borrowing the gift panel's boost offer, and then the waiter
 * that marks a button as not ready. An offer ends in one of two callbacks, accepted or declined,
 * reached by a tap or by the countdown, and hides itself on the way. The countdown runs in real
 * time, which the tests move on in quarter seconds. The waiter is driven by whether the simulated
 * ads can load a video.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "ads/SimulatedAdsImpl.h"
#include "ui/levelend/LevelEndFixture.h"
#include "ui/levelend/RewardedVideoWaiter.h"

namespace {

using test_support::LevelEndFixture;

struct RewardedPanelTest : LevelEndFixture {
    int accepted = 0, declined = 0;
    Offer offer;

    void Show(bool noThanks, bool hideOnTimerEnds) {
        LoadLevel([this](engine::Runtime& rt) { BuildGiftPanel(rt); });
        gift_.container->SetActive(true);  // the offer's own screen
        // A copy of the pointers, which must be taken after LoadLevel because the build makes them
        // anew.
        offer = gift_.boost;
        // These replace the values set by BuildGiftPanel and have to be in place before ShowPanel
        // starts the offer.
        offer.panel->showNoThanksButton = noThanks;
        offer.panel->showDelay = 2;
        offer.panel->hideOnTimerEnds = hideOnTimerEnds;
        offer.panel->ShowPanel([this] { ++accepted; }, [this] { ++declined; });
    }
    bool Shown() const { return offer.panel->gameObject()->activeSelf(); }
    // The label each second of real time, in frames of 1/4 s.
    std::vector<std::string> Countdown(int seconds) {
        // The label before any frame comes first, so the result has one entry more than the
        // seconds asked for.
        std::vector<std::string> shown{offer.timer->text};
        for (int s = 0; s < seconds; ++s) {
            Frames(4, 0.25f);
            shown.push_back(offer.timer->text);
        }
        return shown;
    }
};

TEST_F(RewardedPanelTest, TheCountdownShowsEachSecondAndDeclinesWhenItEnds) {
    Show(false, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Countdown(5), (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(declined, 0);
    // The label reached 0 after five seconds, but the offer stands for that last second too; only
    // its end declines.
    Frames(4, 0.25f);
    EXPECT_EQ(declined, 1) << "six seconds after showing";
    EXPECT_FALSE(Shown());
    EXPECT_EQ(accepted, 0);
}

TEST_F(RewardedPanelTest, WithANoThanksButtonTheCountdownNeverDeclines) {
    Show(true, true);
    // Seven quarters are 1.75 s, still short of the two-second delay, and the eighth reaches it
    // exactly. A quarter has an exact binary value, so the sum carries no rounding error.
    Frames(7, 0.25f);
    EXPECT_FALSE(offer.noThanks->gameObject()->activeSelf());
    Frames(1, 0.25f);
    EXPECT_TRUE(offer.noThanks->gameObject()->activeSelf()) << "after two seconds of real time";
    // Ten more seconds are far beyond the six after which the countdown would decline without the
    // button.
    Frames(40, 0.25f);
    EXPECT_EQ(offer.timer->text, "0");
    EXPECT_TRUE(Shown()) << "the offer stands";
    EXPECT_EQ(declined, 0);
    TapOn(*offer.noThanks);
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(RewardedPanelTest, GetRewardStopsTheCountdownHidesThePanelAndAcceptsOnce) {
    Show(false, true);
    // Two seconds take the label from 5 to 3, the value it must still show after the tap.
    Frames(8, 0.25f);
    TapOn(*offer.getReward);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(offer.timer->text, "3") << "the label keeps its last value";
    Frames(40, 0.25f);
    EXPECT_EQ(declined, 0) << "the stopped countdown declines nothing";
    // Shown again, it counts from the start; the tap's listener went with the tap.
    offer.panel->ShowPanel([this] { ++accepted; }, [this] { ++declined; });
    EXPECT_EQ(offer.timer->text, "5");
    TapOn(*offer.getReward);
    // One more tap adds one. A listener left over from the first showing would have made it 3.
    EXPECT_EQ(accepted, 2);
}

TEST_F(RewardedPanelTest, AWaiterFadesOrSwapsItsContentWhileNoVideoIsReady) {
    for (auto visual :
         {Templates::UI::WaitVisual::FadeWhileWait, Templates::UI::WaitVisual::RotateLoadImage}) {
        Templates::UI::RewardedVideoWaiter* waiter = nullptr;
        engine::ui::CanvasGroup* content = nullptr;
        engine::ui::Image* loading = nullptr;
        UseAds("simulated:fail-loads");
        LoadLevel([&](engine::Runtime& rt) {
            engine::GameObject* holder = rt.CreateGameObject("Waiter");
            // The holder is kept inactive while the waiter's fields are filled in. Switching it on
            // later starts the wait, with all its references in place and the failing loads set.
            holder->SetActive(false);
            waiter = holder->AddComponent<Templates::UI::RewardedVideoWaiter>();
            content = rt.CreateGameObject("Content", holder)->AddComponent<engine::ui::CanvasGroup>();
            loading = rt.CreateGameObject("Loading", holder)->AddComponent<engine::ui::Image>();
            waiter->waitVisual = visual;
            waiter->fadeWhileWait = content;
            waiter->loadImage = loading;
        });
        auto& simulated = dynamic_cast<Templates::Ads::SimulatedAdsImpl&>(ads().impl());
        simulated.options.failLoads = true;  // the manager lives on from the loop's last turn
        waiter->gameObject()->SetActive(true);
        const bool fade = visual == Templates::UI::WaitVisual::FadeWhileWait;
        if (fade) {
            EXPECT_FLOAT_EQ(content->alpha, 0.5f);
            EXPECT_FALSE(content->interactable);
        } else {
            EXPECT_FALSE(content->gameObject()->activeSelf());
            EXPECT_TRUE(loading->gameObject()->activeSelf());
            Frames(2, 0.2f);
            const glm::quat turned = loading->transform()->localRotation();
            // Three checks of -20° make -60°: one on switching on and one in each of the two
            // frames. The absolute value is taken because a quaternion and its negative are the
            // same rotation.
            EXPECT_NEAR(std::abs(glm::dot(turned, engine::EulerToQuat({0, 0, -60}))), 1, 1e-5f)
                << "-20° about z at every check";
        }
        simulated.options.failLoads = false;  // a video becomes ready
        // One frame of 0.2 s is enough for the next check to find a video and put the content
        // back.
        Frames(1, 0.2f);
        if (fade) {
            EXPECT_FLOAT_EQ(content->alpha, 1);
            EXPECT_TRUE(content->interactable);
        } else {
            EXPECT_TRUE(content->gameObject()->activeSelf());
            EXPECT_FALSE(loading->gameObject()->activeSelf());
        }
    }
}

}  // namespace
