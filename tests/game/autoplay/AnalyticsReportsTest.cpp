// Two levels played by the bot leave their reports in the data folder, in the order they happened.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Clock.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "support/SourceTree.h"

namespace {

// Lets the bot play two levels with a data folder set, then reads the report file back line by
// line. The session is quit and destroyed before the file is opened, so the reading does not
// depend on a running game.
TEST(AnalyticsReportsTest, TwoPlayedLevelsAreReportedInOrderInTheDataFolder) {
    test_support::ScratchDir data;
    {
        engine::ManualClock clock;
        game::SessionOptions options;
        options.assetsDir = test_support::AssetsDir();
        options.dataDir = data.path();
        options.clock = &clock;
        game::Session session(options);
        session.Start();
        game::autoplay::AutoplayOptions autoplay;
        autoplay.levels = 2;
        std::ostringstream out;
        auto results = game::autoplay::PlayLevels(session.runtime(), autoplay, out);
        ASSERT_EQ(results.size(), 2u) << out.str();
        session.Quit();
    }
    std::ifstream in(data.path() / "analytics.jsonl");
    std::vector<nlohmann::json> reports;
    // Each line must be a complete JSON document; parse throws on a broken or empty one and fails
    // the test.
    for (std::string line; std::getline(in, line);) reports.push_back(nlohmann::json::parse(line));
    // Start, finish and the second start are required; later reports may follow. The start reports
    // are compared whole, so an extra field in them fails, while the finish report is checked
    // field by field.
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports[0], (nlohmann::json{{"event", "OnGameStarted"}, {"level", 1}}));
    EXPECT_EQ(reports[1]["event"], "OnGameFinished");
    EXPECT_EQ(reports[1]["levelComplete"], true);
    EXPECT_EQ(reports[1]["score"], 0);
    EXPECT_EQ(reports[2], (nlohmann::json{{"event", "OnGameStarted"}, {"level", 2}}));
}

}  // namespace
