#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ads/AnalyticsEventSender.h"
#include "ads/PublisherServices.h"
#include "core/LevelManager.h"
#include "core/LevelsQueue.h"
#include "core/Observer.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace ads_tests {
namespace {

using Publisher::PublisherServices;

std::filesystem::path FreshFolder(const std::string& name) {
    auto folder =
        std::filesystem::temp_directory_path() / ("swell_ads_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    return folder;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Two level scenes with the hub, the level manager and the sender.
class AnalyticsTest : public ::testing::Test {
  protected:
    engine::ManualClock clock;
    engine::CaptureLog log;
    std::filesystem::path folder =
        FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::optional<engine::Runtime> runtime;

    void Start(std::optional<std::filesystem::path> settingsFile) {
        runtime.emplace(engine::RuntimeOptions{settingsFile, &clock, 1});
        auto levels = std::make_shared<Templates::LevelsQueue>();
        levels->levels = {{"Level1", true}, {"Level2", true}};
        for (const auto& level : levels->levels)
            runtime->scenes().Add(level.sceneName, [levels](engine::Runtime& rt, engine::Scene&) {
                engine::GameObject* services = rt.CreateGameObject("Services");
                services->AddComponent<Templates::Observer>();
                services->AddComponent<Templates::LevelManager>()->levelsQueue = levels;
                services->AddComponent<AnalyticsEventSender>();
            });
        runtime->LoadSceneNow("Level1");
        runtime->Step(0.02f);
    }
    void TearDown() override {
        PublisherServices::Instance().SetDataFolder(std::nullopt);
        runtime.reset();
        std::filesystem::remove_all(folder);
    }
    Templates::Observer& observer() { return Templates::Observer::Instance(); }
};

TEST_F(AnalyticsTest, StartWonAndTheNextStartAreAppendedInOrder) {
    PublisherServices::Instance().SetDataFolder(folder);
    Start(std::nullopt);
    observer().OnStartGame.Raise();
    observer().CallOnWinLevel();
    observer().OnLoadNextScene.Raise();
    runtime->Step(0.02f);  // the next level scene loads
    runtime->Step(0.02f);  // and its sender joins
    ASSERT_EQ(runtime->activeScene()->name(), "Level2");
    observer().OnStartGame.Raise();

    EXPECT_EQ(Lines(folder / "analytics.jsonl"),
              (std::vector<std::string>{R"({"event":"OnGameStarted","level":1})",
                                        R"({"event":"OnGameFinished","levelComplete":true,"score":0.0})",
                                        R"({"event":"OnGameStarted","level":2})"}));
    EXPECT_TRUE(log.Contains("Publisher: OnGameStarted level 2"));
}

TEST_F(AnalyticsTest, ALossIsReportedAndARestartIsNot) {
    PublisherServices::Instance().SetDataFolder(folder);
    Start(std::nullopt);
    observer().OnStartGame.Raise();
    observer().CallOnLoseLevel();
    observer().OnRestartScene.Raise();
    runtime->Step(0.02f);
    runtime->Step(0.02f);
    observer().OnStartGame.Raise();
    EXPECT_EQ(Lines(folder / "analytics.jsonl"),
              (std::vector<std::string>{R"({"event":"OnGameStarted","level":1})",
                                        R"({"event":"OnGameFinished","levelComplete":false,"score":0.0})",
                                        R"({"event":"OnGameStarted","level":1})"}));
    EXPECT_TRUE(log.Contains("Publisher: OnGameFinished lost score 0.0"));
}

TEST_F(AnalyticsTest, TheFileGoesBesideTheStoredSettingsUnlessAFolderIsSet) {
    Start(folder / "settings.json");
    observer().OnStartGame.Raise();
    EXPECT_EQ(Lines(folder / "analytics.jsonl").size(), 1u);
}

TEST_F(AnalyticsTest, SettingsInMemoryOnlyMeanReportsAreOnlyLogged) {
    Start(std::nullopt);
    EXPECT_FALSE(PublisherServices::Instance().AnalyticsFile().has_value());
    observer().OnStartGame.Raise();
    EXPECT_TRUE(log.Contains("Publisher: OnGameStarted level 1"));
}

TEST_F(AnalyticsTest, AnUnwritableFolderCostsAWarningNotTheGame) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "file") << "x";
    PublisherServices::Instance().SetDataFolder(folder / "file");  // a file where the folder should be
    Start(std::nullopt);
    observer().OnStartGame.Raise();
    EXPECT_TRUE(log.Contains("Publisher: OnGameStarted level 1"));
    EXPECT_EQ(log.lines.back().level, engine::LogLevel::Warning);
}

}  // namespace
}  // namespace ads_tests
