// The bot plays the real levels from assets/ headless, through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/LevelsQueue.h"
#include "engine/Clock.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "game/register/Register.h"
#include "support/SourceTree.h"

namespace {

// Plays shipped levels with the bot on a manual clock and judges the results it returns. A shared
// helper runs one session from the start of the level list and hands back the results with the
// printed text, which the checks attach to their failures. The test over the whole list instead
// opens a session for each level, so a loss in one does not keep the later ones from being played.
// The last test needs no session and checks only how a result is formatted.
struct Played {
    std::vector<game::autoplay::LevelResult> results;
    std::string output;
};

// The session keeps a pointer to the clock, so the clock is declared first and destroyed last. The
// results and text are moved or copied into the returned value and outlive the session.
Played Play(bool steer, int levels) {
    engine::ManualClock clock;
    game::SessionOptions options;
    options.assetsDir = test_support::AssetsDir();
    options.clock = &clock;
    game::Session session(options);
    session.Start();
    game::autoplay::AutoplayOptions autoplay;
    autoplay.levels = levels;
    autoplay.steer = steer;
    std::ostringstream out;
    Played played;
    played.results = game::autoplay::PlayLevels(session.runtime(), autoplay, out);
    played.output = out.str();
    return played;
}

TEST(AutoplayTest, TheSteeringBotWinsEveryLevelOfTheListInOrder) {
    const Played played = Play(true, 6);
    ASSERT_EQ(played.results.size(), 6u) << played.output;
    const std::vector<std::string> scenes{"Level1",     "Level2",      "Level3",
                                          "Level4Boss", "Level5Bonus", "Level6"};
    const std::vector<int> numbers{1, 2, 3, 4, 5, 5};  // the bonus level does not count
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const auto& r = played.results[i];
        EXPECT_TRUE(r.won) << played.output;
        EXPECT_EQ(r.scene, scenes[i]);
        EXPECT_EQ(r.displayNumber, numbers[i]);
        EXPECT_GT(r.eaten, 10) << r.scene;
        EXPECT_GT(r.size, 1.5f) << r.scene;
    }
    // Checks one line of the real output by its beginning only, since the time and size that
    // follow depend on the run.
    EXPECT_NE(played.output.find("level 1 Level1 won "), std::string::npos) << played.output;
}

TEST(AutoplayTest, ABotThatDoesNotSteerEatsFewerAndRunsIntoWalls) {
    const Played steering = Play(true, 3);
    const Played straight = Play(false, 3);
    ASSERT_EQ(steering.results.size(), 3u) << steering.output;
    ASSERT_EQ(straight.results.size(), 3u) << straight.output;
    int steeringHits = 0, straightHits = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // Eating is compared level by level, but wall hits only as totals, so a straight run may
        // pass a single level without touching a wall.
        EXPECT_LT(straight.results[i].eaten, steering.results[i].eaten) << straight.output << steering.output;
        steeringHits += steering.results[i].wallHits;
        straightHits += straight.results[i].wallHits;
    }
    EXPECT_EQ(steeringHits, 0) << "the walls are steered around";
    EXPECT_GT(straightHits, 0);
}

// Every level of the list played on its own, from a fresh install, by a bot that never steers.
TEST(AutoplayTest, TheBotThatDoesNotSteerLosesMoreOfTheLaterLevelsAndNoBonusLevel) {
    engine::ManualClock clock;
    game::SessionOptions options;
    options.assetsDir = test_support::AssetsDir();
    // This database serves only to read the level names before any session exists; the game's
    // types are registered first so that the level list can be loaded.
    engine::AssetDatabase assets(options.assetsDir, game::RegisterGameTypes());
    std::vector<std::string> levels;
    for (const auto& level : assets.Load<Templates::LevelsQueue>("LevelsQueue")->levels)
        levels.push_back(level.sceneName);
    ASSERT_GE(levels.size(), 20u);

    std::vector<bool> lost;
    for (const std::string& level : levels) {
        options.scene = level;
        options.clock = &clock;
        game::Session session(options);
        session.Start();
        game::autoplay::AutoplayOptions autoplay;
        autoplay.steer = false;
        // Only the win or loss matters here, so the bot leaves the level-end screens alone. The
        // number of levels stays at its default, and exactly one result is expected from each
        // session.
        autoplay.answerLevelEnd = false;
        std::ostringstream out;
        const auto results = game::autoplay::PlayLevels(session.runtime(), autoplay, out);
        ASSERT_EQ(results.size(), 1u) << out.str();
        lost.push_back(!results[0].won);
        if (level.find("Bonus") != std::string::npos) {
            EXPECT_TRUE(results[0].won) << level;
        }
    }
    // The division rounds down and the ranges are half-open, so with 21 levels the first half is 0
    // to 9 and the second 10 to 20, and no level is counted twice.
    const std::size_t half = lost.size() / 2;
    const auto losses = [&](std::size_t from, std::size_t to) {
        return std::count(lost.begin() + from, lost.begin() + to, true);
    };
    EXPECT_FALSE(lost[0]) << "the first level is won by anyone";
    EXPECT_GT(losses(0, half), 0);
    // Strictly more losses are required in the second half; an equal number fails.
    EXPECT_GT(losses(half, lost.size()), losses(0, half));
}

TEST(AutoplayTest, ResultLineReadsAsTheExecutablePrintsIt) {
    // The 0 between the eaten count and the coins has no place in the line. 23.34 is printed with
    // one decimal as 23.3, and the size with two as 3.00.
    game::autoplay::LevelResult r{4, "Level4Boss", true, 23.34f, 3, 31, 0, 500, 1125};
    EXPECT_EQ(game::autoplay::FormatResult(r),
              "level 4 Level4Boss won 23.3s size 3.00 eaten 31 coins +500 (balance 1125)");
    // The same record turned into a loss drops the coins and the balance, although both fields
    // still hold their amounts.
    r.won = false;
    EXPECT_EQ(game::autoplay::FormatResult(r), "level 4 Level4Boss lost 23.3s size 3.00 eaten 31");
}

}  // namespace
