// The shipped levels played to their end by the bot: the level-end screens pay into the wallet as
// the ads answer, the balance is kept in the data folder, and a level can be lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "core/StartOnClick.h"
#include "engine/Clock.h"
#include "engine/ui/Button.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "support/SourceTree.h"
#include "ui/levelend/FinishPanel.h"

namespace {

struct Played {
    std::vector<game::autoplay::LevelResult> results;
    std::string output;
};

class LevelEndTest : public ::testing::Test {
  protected:
    test_support::ScratchDir data_;
    std::filesystem::path folder_ = data_.path();

    // A session over the shipped assets with its settings in `folder`, played by the bot.
    Played Play(const std::string& ads, int levels, bool steer = true,
                std::optional<std::string> scene = {}) {
        game::SessionOptions options;
        options.assetsDir = test_support::AssetsDir();
        options.dataDir = folder_;
        options.clock = &clock_;
        options.ads = ads;
        options.scene = scene;
        session_.emplace(options);
        session_->Start();
        game::autoplay::AutoplayOptions autoplay;
        autoplay.levels = levels;
        autoplay.steer = steer;
        std::ostringstream out;
        Played run;
        run.results = game::autoplay::PlayLevels(session_->runtime(), autoplay, out);
        run.output = out.str();
        return run;
    }
    void TearDown() override { session_.reset(); }

    // What the data folder holds now, as a relaunch would read it.
    int StoredCoins() const {
        std::ifstream in(game::Session::SettingsFile(folder_));
        const nlohmann::json settings = nlohmann::json::parse(in);
        return settings["ints"].value("CoinAmount", 0);
    }

    engine::ManualClock clock_;
    std::optional<game::Session> session_;
};

TEST_F(LevelEndTest, ALevelPaysTheMultipliedRewardWhenTheVideoPaysAndThePlainOneOtherwise) {
    struct Case {
        const char* ads;
        int coins;
    } cases[] = {
        // The bot stops the needle over x5 when it asks for a video.
        {"simulated", 625},
        {"simulated:skip", 125},
        {"simulated:fail-loads", 125},
        {"simulated:fail-shows", 125},
        // The dummy never answers, so the bot takes no-thanks.
        {"dummy", 125},
    };
    for (const Case& c : cases) {
        test_support::ScratchDir fresh;  // a fresh install for each
        folder_ = fresh.path();
        const Played run = Play(c.ads, 1);
        ASSERT_EQ(run.results.size(), 1u) << run.output;
        EXPECT_TRUE(run.results[0].won);
        EXPECT_TRUE(run.results[0].ledOn) << c.ads;
        EXPECT_EQ(run.results[0].coins, c.coins) << c.ads << "\n" << run.output;
        EXPECT_EQ(StoredCoins(), c.coins) << "on disk right after the payout, before any quit: " << c.ads;
        EXPECT_NE(run.output.find(" coins +" + std::to_string(c.coins) + " (balance " +
                                  std::to_string(c.coins) + ")"),
                  std::string::npos)
            << run.output;
        session_.reset();
    }
}

TEST_F(LevelEndTest, SixLevelsWithVideosAddUpInTheStoredBalanceAndTheNextLaunchStartsFromIt) {
    const Played first = Play("simulated", 6);
    ASSERT_EQ(first.results.size(), 6u) << first.output;
    int sum = 0;
    for (const game::autoplay::LevelResult& r : first.results) {
        EXPECT_TRUE(r.won) << first.output;
        EXPECT_GT(r.coins, 0) << first.output;
        sum += r.coins;
        EXPECT_EQ(r.balance, sum);
    }
    session_->Quit();
    session_.reset();
    EXPECT_EQ(StoredCoins(), sum);

    const Played second = Play("simulated", 1);
    ASSERT_EQ(second.results.size(), 1u) << second.output;
    EXPECT_EQ(second.results[0].balance, sum + second.results[0].coins) << second.output;
}

TEST_F(LevelEndTest, ABotThatDoesNotSteerLosesALevelWhichShowsOnlyTheLostPanelWithItsRestart) {
    const Played run = Play("dummy", 6, false);
    ASSERT_FALSE(run.results.empty());
    const game::autoplay::LevelResult& lost = run.results.back();
    EXPECT_FALSE(lost.won) << run.output;
    EXPECT_NE(run.output.find("level " + std::to_string(lost.displayNumber) + " " + lost.scene + " lost "),
              std::string::npos)
        << run.output;
    for (std::size_t i = 0; i + 1 < run.results.size(); ++i)
        EXPECT_TRUE(run.results[i].won) << "the bot stops at the first loss\n" << run.output;
    std::ifstream reports(folder_ / "analytics.jsonl");
    std::string line, last;
    while (std::getline(reports, line)) last = line;
    EXPECT_EQ(nlohmann::json::parse(last)["levelComplete"], false) << "reported as lost";

    // The finish panel shows the loss and its restart; no reward, no gift, and the restart replays.
    engine::Runtime& runtime = session_->runtime();
    const int coins = StoredCoins();
    for (int i = 0; i < 300; ++i) session_->Step(1.0f / 60);
    auto* panel = runtime.FindObjectOfType<Templates::UI::FinishPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->loseBanner->activeInHierarchy());
    EXPECT_FALSE(panel->winBanner->activeInHierarchy());
    engine::ui::Button* restart = nullptr;
    for (engine::ui::Button* button : runtime.FindObjectsOfType<engine::ui::Button>())
        if (button->gameObject()->name() == "RestartButton") restart = button;
    ASSERT_NE(restart, nullptr) << "the restart shows with the loss";
    EXPECT_EQ(StoredCoins(), coins);
    restart->Click();
    session_->Step(1.0f / 60);
    session_->Step(1.0f / 60);
    EXPECT_EQ(runtime.activeScene()->name(), lost.scene) << "the same level again";
    EXPECT_EQ(runtime.FindObjectOfType<Templates::UI::FinishPanel>(), nullptr)
        << "hidden until the new play ends";
    EXPECT_NE(runtime.FindObjectOfType<Templates::StartOnClick>(), nullptr) << "waiting for the tap";
}

}  // namespace
