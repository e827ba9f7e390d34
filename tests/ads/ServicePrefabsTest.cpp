// The ads and analytics prefabs the level scenes use, read from assets/prefabs.
#include <gtest/gtest.h>

#include <filesystem>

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

namespace ads_tests {
namespace {

struct ServicePrefabsTest : ::testing::Test, testing_support::RuntimeFixture {};

TEST_F(ServicePrefabsTest, TheAdsManagerAndTheAnalyticsSenderComeUpFromTheirFiles) {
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
    engine::ui::ButtonActions::Add("StandInAdScreen.CloseAd", &Templates::Ads::StandInAdScreen::CloseAd);

    engine::AssetDatabase assets(testing_support::AssetsDir());
    runtime.scenes().Add("Level", [&](engine::Runtime& rt, engine::Scene&) {
        engine::GameObject* services = rt.CreateGameObject("Services");
        services->AddComponent<Templates::Observer>();
        services->AddComponent<Templates::LevelManager>();
        engine::Instantiate(*assets.LoadPrefab("AdsServices"));
        engine::Instantiate(*assets.LoadPrefab("Analytics"));
    });
    runtime.LoadSceneNow("Level");
    runtime.Step(0.02f);
    for (const auto& line : log.lines) ASSERT_NE(line.level, engine::LogLevel::Error) << line.text;

    Templates::Ads::AdsManager& ads = Templates::Ads::AdsManager::Instance();
    EXPECT_GT(ads.interFreezeTime, 0);
    EXPECT_GT(ads.minLevelToShowInter, 1);
    EXPECT_EQ(ads.gameObject()->scene()->name(), "DontDestroyOnLoad");
    auto* standIn = ads.gameObject()->GetComponentInChildren<Templates::Ads::StandInAdScreen>();
    ASSERT_NE(standIn, nullptr) << "the stand-in ad screen lives on with the manager";
    EXPECT_FALSE(standIn->screen->activeSelf()) << "no ad on screen";

    Templates::Observer::Instance().OnStartGame.Raise();
    EXPECT_TRUE(log.Contains("Publisher: OnGameStarted level 1"));
}

}  // namespace
}  // namespace ads_tests
