/*
 * Checks the wallet's balances by currency name: defaults, storing, overdrafts, limits and the
 * refusal of videos as a balance. SetUp loads the level with 50 coins and counts change notices in
 * changes_, so a test can tell a refused change from one that was made. Balances are also checked
 * through the settings, where a currency's key is its name followed by "Amount".
 */
#include <climits>

#include "ItemsFixture.h"

using namespace test_support;

namespace {

// The pieces join into one line without breaks, and the test compares the whole text.
const std::string kVideoError =
    "If the price of the product is a video, then the required number of videos for the purchase of the "
    "product "
    "should automatically decrease after each viewing of the video for this product. Implemented in "
    "Universal "
    "Shop Tab.";

class WalletTest : public ItemsFixture {
  protected:
    void SetUp() override {
        catalogue_.defaultCoins = 50;
        LoadLevel();
        // Joined after LoadLevel, because the wallet exists only once the scene is built.
        wallet().OnCurrencyChanged.Join(this, [this] { ++changes_; });
    }
    int changes_ = 0;
};

TEST_F(WalletTest, FreshInstallReadsDefaultsAndWritesNothingUntilTheFirstChange) {
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), 50);
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Gem"), 0);
    EXPECT_TRUE(settings().values().empty());

    wallet().ChangeCurrency("Coin", 7);
    // 50 by default plus 7 gives 57. The fallback of -1 would show up if the key were missing.
    EXPECT_EQ(settings().GetInt("CoinAmount", -1), 57);
    EXPECT_FALSE(settings().HasKey("GemAmount"));
    EXPECT_EQ(changes_, 1);
}

TEST_F(WalletTest, BalancesOutliveTheSceneAndTheDefaultNoLongerApplies) {
    wallet().IncreaseCurrency("Coin", 10);
    wallet().IncreaseCurrency("Gem", 3);
    // 50 + 10 = 60 is stored by now, so the new default of 999 must not show after the reload.
    catalogue_.defaultCoins = 999;
    LoadLevel();
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), 60);
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Gem"), 3);
}

TEST_F(WalletTest, SpendingDownToZeroIsAllowedAndAnOverdraftChangesNothing) {
    wallet().DecreaseCurrency("Coin", 45);
    ASSERT_EQ(wallet().GetCurrencyCurrentValue("Coin"), 5);
    // Having exactly the amount is enough: with 5 coins, 5 can be spent and 6 can't.
    EXPECT_TRUE(wallet().HasCurrency("Coin", 5));
    EXPECT_FALSE(wallet().HasCurrency("Coin", 6));
    // The spending above has already been counted, so counting starts anew for the refused one.
    changes_ = 0;

    EXPECT_EQ(ErrorOf([&] { wallet().DecreaseCurrency("Coin", 6); }),
              "Player has no Coin currency. Check currency with HasCurrency(type, amount).");
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), 5);
    EXPECT_EQ(changes_, 0);

    wallet().DecreaseCurrency("Coin", 5);
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), 0);
    EXPECT_TRUE(wallet().HasCurrency("Coin", 0));
    EXPECT_EQ(changes_, 1);

    // Gem stands at 0, and a negative ChangeCurrency meets the same overdraft check as
    // DecreaseCurrency.
    EXPECT_EQ(ErrorOf([&] { wallet().ChangeCurrency("Gem", -1); }),
              "Player has no Gem currency. Check currency with HasCurrency(type, amount).");
}

TEST_F(WalletTest, SignedAndZeroChanges) {
    // Taking away -3 adds 3, so 50 becomes 53. This is the first of the two notices counted at the
    // end.
    wallet().DecreaseCurrency("Coin", -3);
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), 53);
    EXPECT_FALSE(settings().HasKey("GemAmount"));
    wallet().ChangeCurrency("Gem", 0);  // writes the unchanged balance and still tells the displays
    EXPECT_TRUE(settings().HasKey("GemAmount"));
    EXPECT_EQ(changes_, 2);
}

TEST_F(WalletTest, VideoIsNeverABalance) {
    const std::vector<std::function<void()>> refused = {
        [&] { wallet().GetCurrencyCurrentValue("Video"); }, [&] { wallet().GetCurrency("Video"); },
        [&] { wallet().ChangeCurrency("Video", 1); },       [&] { wallet().IncreaseCurrency("Video", 1); },
        [&] { wallet().DecreaseCurrency("Video", 1); },
    };
    for (const auto& call : refused) EXPECT_EQ(ErrorOf(call), kVideoError);
    // With no balance to compare against, the answer is yes for each of these amounts, even a
    // negative one.
    for (int amount : {0, 1, 3, INT_MAX, -1}) EXPECT_TRUE(wallet().HasCurrency("Video", amount)) << amount;
    EXPECT_FALSE(wallet().Currencies().contains("Video"));
    EXPECT_TRUE(settings().values().empty());
    EXPECT_EQ(changes_, 0);
}

TEST_F(WalletTest, AnyOtherNameBecomesACurrencyOfItsOwn) {
    EXPECT_TRUE(wallet().IsNewCurrencyTypeRequested("Star"));
    // This read registers Star with 0, which is why the same question gets false right after it;
    // nothing is stored until the first change.
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Star"), 0);
    EXPECT_FALSE(wallet().IsNewCurrencyTypeRequested("Star"));
    EXPECT_FALSE(settings().HasKey("StarAmount"));
    wallet().IncreaseCurrency("Star", 2);
    EXPECT_EQ(settings().GetInt("StarAmount"), 2);
    // Names compare exactly: "coin" is not the coins.
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("coin"), 0);
    // The read above has already added Star, so adding it by hand is a duplicate.
    EXPECT_EQ(ErrorOf([&] { wallet().AddNewCurrencyType("Star", 0); }),
              "An item with the same key has already been added. Key: Star");
}

TEST_F(WalletTest, HugeChangesSaturateInsteadOfWrapping) {
    // 50 + INT_MAX doesn't fit in an int, so the balance must stop at INT_MAX.
    wallet().IncreaseCurrency("Coin", INT_MAX);
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), INT_MAX);
    wallet().DecreaseCurrency("Gem", INT_MIN);  // minus the smallest int: a gain, not an overflow
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Gem"), INT_MAX);
}

}  // namespace
