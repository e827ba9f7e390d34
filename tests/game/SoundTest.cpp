// The shipped levels played by the bot make their sounds through the audio output, and make none
// when the player has switched sound off.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/Clock.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "support/RecordingAudio.h"
#include "support/SourceTree.h"

namespace {

class SoundTest : public ::testing::Test {
  protected:
    test_support::RecordingAudio audio_;

    std::vector<game::autoplay::LevelResult> Play(const std::string& scene, bool steer, bool soundOn = true) {
        engine::ManualClock clock;
        game::SessionOptions options;
        options.ads = "simulated";
        options.assetsDir = test_support::AssetsDir();
        options.clock = &clock;
        options.scene = scene;
        game::Session session(options);
        if (!soundOn) session.runtime().settings().SetInt("IsSoundOn", 0);
        session.Start();
        game::autoplay::AutoplayOptions autoplay;
        autoplay.steer = steer;
        std::ostringstream out;
        return game::autoplay::PlayLevels(session.runtime(), autoplay, out);
    }
};

TEST_F(SoundTest, ASkinRunLevelSoundsItsSwallowsWallsWaterFinishEvolutionWinAndScreens) {
    const auto results = Play("Level2", false);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].won);

    EXPECT_EQ(audio_.Count("sounds/Swallow"), results[0].eaten);
    // The gulp rises with the creature's size: it never falls except after a wall.
    const std::vector<float> gulps = audio_.Pitches("sounds/Swallow");
    ASSERT_GE(gulps.size(), 2u);
    EXPECT_GT(*std::max_element(gulps.begin(), gulps.end()), gulps.front());
    EXPECT_EQ(audio_.Count("sounds/WallBurst"), results[0].wallHits);
    EXPECT_GE(audio_.Count("sounds/Splash"), 1);
    EXPECT_EQ(audio_.Count("sounds/Finish"), 1);
    EXPECT_EQ(audio_.Count("sounds/Whoosh"), 0) << "no jump in a skin run";
    // Fish, shark, crocodile, raptor, tiger, monkey, human: each step higher than the last.
    const std::vector<float> steps = audio_.Pitches("sounds/Evolve");
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_LT(steps.front(), steps.back());
    EXPECT_EQ(audio_.Count("sounds/Win"), 1);
    EXPECT_EQ(audio_.Count("sounds/Lose"), 0);
    // The bot taps its way through the level-end screens; the reward's coins land in the counter.
    EXPECT_GE(audio_.Count("sounds/ButtonTap"), 2);
    EXPECT_GE(audio_.Count("sounds/CoinLanding"), 1);
}

TEST_F(SoundTest, AJumpWhooshesAndLandsAndALossStings) {
    const auto jump = Play("Level1", true);
    ASSERT_TRUE(jump.at(0).won);
    EXPECT_EQ(audio_.Count("sounds/Whoosh"), 1);
    EXPECT_EQ(audio_.Count("sounds/Landing"), 1);

    audio_.played.clear();
    const auto lost = Play("Level4Boss", false);
    ASSERT_FALSE(lost.at(0).won);
    EXPECT_EQ(audio_.Count("sounds/Lose"), 1);
    EXPECT_EQ(audio_.Count("sounds/Win"), 0);
}

TEST_F(SoundTest, SoundSwitchedOffInTheSettingsPlaysNothing) {
    const auto results = Play("Level2", false, false);
    ASSERT_TRUE(results.at(0).won);
    EXPECT_TRUE(audio_.played.empty());
}

}  // namespace
