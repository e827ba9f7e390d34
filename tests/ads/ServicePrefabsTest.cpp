// The ads and analytics prefabs the level scenes use, read from assets/prefabs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ads/AdsImplSelection.h"
#include "ads/AdsManager.h"
#include "ads/AnalyticsEventSender.h"
#include "ads/SDKInit.h"
#include "ads/StandInAdScreen.h"
#include "core/LevelManager.h"
#include "core/Observer.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonActions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RuntimeFixture.h"
#include "support/SourceTree.h"

namespace {

struct ServicePrefabsTest : ::testing::Test, test_support::RuntimeFixture {
    ServicePrefabsTest() {
        // Prefab files refer to component types, so the types have to be registered before
        // LoadLevel instantiates anything.
        engine::TypeRegistry& types = engine::Types();
        types.AddComponent<Templates::Ads::AdsManager>();
        types.AddComponent<AnalyticsEventSender>();
        types.AddComponent<SDKInit>();
        // The stand-in ad screen under the manager.
        types.AddComponent<Templates::Ads::StandInAdScreen>();
        types.AddComponent<engine::ui::Canvas>();
        types.AddComponent<engine::ui::RectTransform>();
        types.AddComponent<engine::ui::Image>();
        types.AddComponent<engine::ui::Text>();
        types.AddComponent<engine::ui::Button>();
        // Ties the action's name to the member function, so a button read from a file can ask for
        // it by string.
        engine::ui::ButtonActions::Add("StandInAdScreen.CloseAd", &Templates::Ads::StandInAdScreen::CloseAd);
        // A static setting of Canvas. With the screen at the reference size, the coordinates given
        // to Tap are in the canvas's own reference units.
        engine::ui::Canvas::SetScreenSize(engine::ui::Canvas::kReferenceResolution);
    }
    // The selected ads implementation belongs to the process, not to the runtime, so a test that
    // chose the simulated one must not hand it on to the next.
    ~ServicePrefabsTest() override { Templates::Ads::SelectAdsImpl("dummy"); }

    // A level scene with the hub, the level manager and the two prefabs; `more` adds to it.
    void LoadLevel(const std::function<void(engine::Runtime&)>& more = {}) {
        // The builder keeps its own copy of `more` and calls it last, when the hub, the level
        // manager and both prefabs already exist.
        runtime.scenes().Add("Level", [this, more](engine::Runtime& rt, engine::Scene&) {
            engine::GameObject* services = rt.CreateGameObject("Services");
            services->AddComponent<Templates::Observer>();
            services->AddComponent<Templates::LevelManager>();
            engine::Instantiate(*assets.LoadPrefab("AdsServices"));
            engine::Instantiate(*assets.LoadPrefab("Analytics"));
            if (more) more(rt);
        });
        runtime.LoadSceneNow("Level");
        // One frame after the load lets the new components start and join the hub before a test
        // raises events.
        runtime.Step(0.02f);
    }

    engine::AssetDatabase assets{test_support::AssetsDir()};
};

TEST_F(ServicePrefabsTest, TheAdsManagerAndTheAnalyticsSenderComeUpFromTheirFiles) {
    LoadLevel();
    // Looked at first and fatally, with the logged text as the message, so a prefab that fails to
    // load names its cause before the checks below trip over it.
    for (const auto& line : log.lines) ASSERT_NE(line.level, engine::LogLevel::Error) << line.text;

    Templates::Ads::AdsManager& ads = Templates::Ads::AdsManager::Instance();
    // Only lower bounds are checked, so the prefab's values can be tuned without touching this
    // test.
    EXPECT_GT(ads.interFreezeTime, 0);
    EXPECT_GT(ads.minLevelToShowInter, 1);
    EXPECT_EQ(ads.gameObject()->scene()->name(), "DontDestroyOnLoad");
    auto* standIn = ads.gameObject()->GetComponentInChildren<Templates::Ads::StandInAdScreen>();
    ASSERT_NE(standIn, nullptr) << "the stand-in ad screen lives on with the manager";
    EXPECT_FALSE(standIn->screen->activeSelf()) << "no ad on screen";

    // The report in the log proves that the sender built from its prefab has joined the hub.
    Templates::Observer::Instance().OnStartGame.Raise();
    EXPECT_TRUE(log.Contains("Publisher: OnGameStarted level 1"));
}

TEST_F(ServicePrefabsTest, TheStandInAdGoesTheMomentTheVideoEndsSoTheNextTapReachesTheScreenBelow) {
    // Chosen before the level loads, so that the manager coming up in it works with the simulated
    // ads.
    ASSERT_TRUE(Templates::Ads::SelectAdsImpl("simulated"));
    int below = 0;
    LoadLevel([&](engine::Runtime& rt) {
        engine::GameObject* canvas = rt.CreateGameObject("Screens");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* button = rt.CreateGameObject("Panel", canvas);
        auto* rect = button->AddComponent<engine::ui::RectTransform>();
        // Anchors from (0,0) to (1,1) stretch the panel over its whole canvas, so a tap that isn't
        // caught by something above it lands here.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        button->AddComponent<engine::ui::Image>();
        button->AddComponent<engine::ui::Button>()->onClick.Join(button, [&] { ++below; });
    });
    Templates::Ads::AdsManager& ads = Templates::Ads::AdsManager::Instance();
    auto* standIn = ads.gameObject()->GetComponentInChildren<Templates::Ads::StandInAdScreen>();
    ASSERT_NE(standIn, nullptr);
    int rewarded = 0;
    ads.onRewardedAdRewarded.Join(this, [&] { ++rewarded; });
    ads.ShowRewardedAd("CoinMultiplicator");
    EXPECT_TRUE(standIn->screen->activeSelf()) << "on screen as the video starts";
    while (rewarded == 0 && runtime.time().realtimeSinceStartup() < 30) Frames(1, 0.1f);
    // The loop also ends after 30 seconds of real time, so this tells a paid video from one that
    // never finished.
    ASSERT_EQ(rewarded, 1);
    // No frame runs between the reward and this check: the screen must already be hidden in the
    // frame that paid.
    EXPECT_FALSE(standIn->screen->activeSelf()) << "gone in the frame the video ended";
    Tap({540, 960});
    EXPECT_EQ(below, 1) << "the first tap after the video is the player's answer to the screen below";
    EXPECT_FALSE(log.Contains("[Simulated ads] rewarded video closed early: no reward"));
}

}  // namespace
