// Gems for a won boss or bonus level, and for nothing else.
#include "ItemsFixture.h"
#include "core/LevelManager.h"
#include "core/LevelsQueue.h"
#include "core/Observer.h"
#include "items/wallet/SpecialLevelGems.h"

using namespace test_support;

namespace {

// The runtime and its settings last for the whole test, so gems paid in one GemsAfter call are
// still in the wallet in the next.
class SpecialLevelGemsTest : public ::testing::Test, public test_support::RuntimeFixture {
  protected:
    // Shared by the scenes of a test; its levels must be filled in before the first GemsAfter
    // call.
    std::shared_ptr<Templates::LevelsQueue> queue_ = std::make_shared<Templates::LevelsQueue>();

    // Plays the level at `index` of the list to its end.
    int GemsAfter(int index, bool won) {
        // Stored before the scene is built, so that the new LevelManager starts at this level.
        runtime.settings().SetInt("CurrentLevelIndex", index);
        LoadScene("Level", [this](engine::Runtime& rt) {
            auto* services = rt.CreateGameObject("Services");
            services->AddComponent<Templates::Observer>();
            services->AddComponent<Templates::LevelManager>()->levelsQueue = queue_;
            services->AddComponent<Templates::PlayerWallet>();
            auto* gems = services->AddComponent<Templates::SpecialLevelGems>();
            // Two different amounts, so the balance tells which kind of level has paid.
            gems->bossLevelGems = 10;
            gems->bonusLevelGems = 4;
        });
        Frames(1);
        Templates::Observer& observer = Templates::Observer::Instance();
        observer.OnStartGame.Raise();
        if (won) {
            observer.CallOnWinLevel();
            observer.CallOnWinLevel();  // one win per level
        } else {
            observer.CallOnLoseLevel();
        }
        // The message is evaluated only when the check fails, so front() isn't called on an empty
        // list.
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        return Templates::PlayerWallet::Instance().GetCurrencyCurrentValue("Gem");
    }
};

TEST_F(SpecialLevelGemsTest, ABossOrBonusLevelPaysItsGemsWhenWonAndNothingElseDoes) {
    queue_->levels = {{"Level1", true}, {"Level2Boss", true}, {"Level3Bonus", true}};
    struct Case {
        int index;
        bool won;
        int gems;  // the balance after, from a fresh 0
    } cases[] = {{0, true, 0}, {1, false, 0}, {1, true, 10}, {2, true, 14}};
    // The order of the rows counts: the lost boss level leaves 0, the won one makes 10, and the
    // bonus level adds 4 to give 14.
    for (const Case& c : cases)
        EXPECT_EQ(GemsAfter(c.index, c.won), c.gems) << "level " << c.index << (c.won ? " won" : " lost");
}

}  // namespace
