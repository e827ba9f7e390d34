/*
 * Checks the path of an analytics report: an event raised on the Observer reaches
 * AnalyticsEventSender, and the report ends up in the log and, where a folder is known, as one
 * JSON line in analytics.jsonl. Each test picks the folder or the settings file, calls Start to
 * bring up the first level, raises hub events and reads the file or the captured log back.
 * PublisherServices is reached through a single instance that outlives a test, so the fixture
 * clears its folder on the way out.
 */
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

namespace {

using Publisher::PublisherServices;

// The process id and the test's name keep parallel runs apart, and leftovers of an earlier run are
// deleted. The folder itself isn't created, so the tests that expect a file also show that the
// writing code makes the folder.
std::filesystem::path FreshFolder(const std::string& name) {
    auto folder =
        std::filesystem::temp_directory_path() / ("swell_ads_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    return folder;
}

// A missing file gives an empty list, because the stream fails on its first read; a comparison
// with expected lines then fails without an exception.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Two level scenes with the hub, the level manager and the sender.
class AnalyticsTest : public ::testing::Test {
  protected:
    // Declared before runtime_, which gets the clock's address: members are destroyed in reverse
    // order, so the clock is still there while the runtime goes down.
    engine::ManualClock clock_;
    engine::CaptureLog log_;
    std::filesystem::path folder_ =
        FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Empty until Start, so a test can choose its folder first, and TearDown can end the runtime
    // at a moment of its own choosing.
    std::optional<engine::Runtime> runtime_;

    // Without a settings file the settings stay in memory. The single step after the load gives
    // the sender its chance to join the hub; an event raised before that would go unheard.
    void Start(std::optional<std::filesystem::path> settingsFile) {
        runtime_.emplace(engine::RuntimeOptions{settingsFile, &clock_, 1});
        auto levels = std::make_shared<Templates::LevelsQueue>();
        // Both scene builders hold the same queue through the shared pointer, so it outlives this
        // function and is the same list after a level change.
        levels->levels = {{"Level1", true}, {"Level2", true}};
        for (const auto& level : levels->levels)
            runtime_->scenes().Add(level.sceneName, [levels](engine::Runtime& rt, engine::Scene&) {
                engine::GameObject* services = rt.CreateGameObject("Services");
                services->AddComponent<Templates::Observer>();
                services->AddComponent<Templates::LevelManager>()->levelsQueue = levels;
                services->AddComponent<AnalyticsEventSender>();
            });
        runtime_->LoadSceneNow("Level1");
        runtime_->Step(0.02f);
    }
    void TearDown() override {
        // The instance is shared by the tests of this process, so a folder left set here would
        // send the next test's reports to the wrong place. The runtime then goes before its files
        // are removed.
        PublisherServices::Instance().SetDataFolder(std::nullopt);
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }
    // Looked up on each call, since each scene builds an Observer of its own and a kept reference
    // could outlive its scene.
    Templates::Observer& observer() { return Templates::Observer::Instance(); }
};

TEST_F(AnalyticsTest, StartWonAndTheNextStartAreAppendedInOrder) {
    PublisherServices::Instance().SetDataFolder(folder_);
    Start(std::nullopt);
    observer().OnStartGame.Raise();
    observer().CallOnWinLevel();
    observer().OnLoadNextScene.Raise();
    runtime_->Step(0.02f);  // the next level scene loads
    runtime_->Step(0.02f);  // and its sender joins
    ASSERT_EQ(runtime_->activeScene()->name(), "Level2");
    observer().OnStartGame.Raise();

    // The whole file is compared, so an extra, missing or swapped report fails too. Level numbers
    // count from 1, and the second start reports 2 because the queue has moved on.
    EXPECT_EQ(Lines(folder_ / "analytics.jsonl"),
              (std::vector<std::string>{R"({"event":"OnGameStarted","level":1})",
                                        R"({"event":"OnGameFinished","levelComplete":true,"score":0.0})",
                                        R"({"event":"OnGameStarted","level":2})"}));
    EXPECT_TRUE(log_.Contains("Publisher: OnGameStarted level 2"));
}

TEST_F(AnalyticsTest, ALossIsReportedAndARestartIsNot) {
    PublisherServices::Instance().SetDataFolder(folder_);
    Start(std::nullopt);
    observer().OnStartGame.Raise();
    observer().CallOnLoseLevel();
    observer().OnRestartScene.Raise();
    runtime_->Step(0.02f);
    runtime_->Step(0.02f);
    observer().OnStartGame.Raise();
    // Exactly three lines: raising OnRestartScene adds none, and the start after it still reports
    // level 1.
    EXPECT_EQ(Lines(folder_ / "analytics.jsonl"),
              (std::vector<std::string>{R"({"event":"OnGameStarted","level":1})",
                                        R"({"event":"OnGameFinished","levelComplete":false,"score":0.0})",
                                        R"({"event":"OnGameStarted","level":1})"}));
    EXPECT_TRUE(log_.Contains("Publisher: OnGameFinished lost score 0.0"));
}

TEST_F(AnalyticsTest, TheFileGoesBesideTheStoredSettingsUnlessAFolderIsSet) {
    // No folder is set here, so the place of the file can only follow from the settings path.
    Start(folder_ / "settings.json");
    observer().OnStartGame.Raise();
    EXPECT_EQ(Lines(folder_ / "analytics.jsonl").size(), 1u);
}

TEST_F(AnalyticsTest, SettingsInMemoryOnlyMeanReportsAreOnlyLogged) {
    Start(std::nullopt);
    EXPECT_FALSE(PublisherServices::Instance().AnalyticsFile().has_value());
    observer().OnStartGame.Raise();
    EXPECT_TRUE(log_.Contains("Publisher: OnGameStarted level 1"));
}

TEST_F(AnalyticsTest, AnUnwritableFolderCostsAWarningNotTheGame) {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "file") << "x";
    PublisherServices::Instance().SetDataFolder(folder_ / "file");  // a file where the folder should be
    Start(std::nullopt);
    observer().OnStartGame.Raise();
    EXPECT_TRUE(log_.Contains("Publisher: OnGameStarted level 1"));
    // The warning has to be the last line logged, with nothing after it from the failed write.
    EXPECT_EQ(log_.lines.back().level, engine::LogLevel::Warning);
}

}  // namespace
