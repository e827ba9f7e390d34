// The looks of the item buttons after the shop opens, and the coins-for-a-video button.
#include "ShopFixture.h"
#include "engine/ui/CanvasGroup.h"

using namespace test_support;

namespace {

using ItemButtonsTest = ShopFixture;

// The price turns red when the player's coins or gems do not cover it, while prices in videos stay
// white. An owned item still shows its price of 0 but no currency picture, and a locked one hides
// both.
TEST_F(ItemButtonsTest, EachItemShowsWhetherItIsOwnedLockedOrOnOfferAndItsPrice) {
    LoadLevel();
    Open();
    struct Look {
        const char* item;
        bool owned, locked, onOffer, priceShown;
        const char* price;
        glm::vec4 colour;
        const char* currency;
    };
    const glm::vec4 white(1, 1, 1, 1), red(1, 0, 0, 1);
    const Look looks[] = {
        {"ColorBlue", true, false, false, true, "0", white, "icons/coin"},      // owned from the start
        {"ColorPink", false, false, true, true, "300", red, "icons/coin"},      // coins the player lacks
        {"ColorGreen", false, false, true, true, "2", white, "icons/video"},    // two videos
        {"ColorRed", false, false, true, false, "1", white, "icons/video"},     // one video: no number
        {"ColorGold", false, false, true, true, "5", red, "icons/gem"},         // gems the player lacks
        {"ColorPurple", false, true, false, false, "1", white, "icons/video"},  // a gift not yet had
    };
    for (const Look& l : looks) {
        const ShopItemButton& b = item(colours(), l.item);
        EXPECT_EQ(b.itemImage->sprite, owned(l.item).Icon()) << l.item;
        EXPECT_EQ(b.availableImage->activeSelf(), l.owned) << l.item;
        EXPECT_EQ(b._lockedImage->gameObject()->activeSelf(), l.locked) << l.item;
        EXPECT_EQ(b._currencyImage->gameObject()->activeSelf(), l.onOffer) << l.item;
        EXPECT_EQ(b._priceAmountText->gameObject()->activeSelf(), l.priceShown) << l.item;
        EXPECT_EQ(b._priceAmountText->text, l.price) << l.item;
        EXPECT_EQ(b._priceAmountText->colour, l.colour) << l.item;
        // Checked for hidden pictures as well: the sprite and the price text are set even where
        // the item shows neither.
        EXPECT_EQ(b._currencyImage->sprite, l.currency) << l.item;
        // Opening the shop marks nothing as equipped, not even the item that is owned.
        EXPECT_FALSE(b.equippedImage->activeSelf()) << l.item;
    }
}

TEST_F(ItemButtonsTest, AnItemOwnedOrOnOfferFromTheStartKeepsTheFreshMarkAsBuilt) {
    // All three marks are stored before the level loads, so the difference seen below comes from
    // the item's state: only the locked ColorPurple shows its mark.
    runtime.settings().SetInt("ColorBlueIsFreshInShop", 1);
    runtime.settings().SetInt("ColorPinkIsFreshInShop", 1);
    runtime.settings().SetInt("ColorPurpleIsFreshInShop", 1);
    LoadLevel();
    Open();
    EXPECT_FALSE(item(colours(), "ColorBlue").isNewItemImage->gameObject()->activeSelf());
    EXPECT_FALSE(item(colours(), "ColorPink").isNewItemImage->gameObject()->activeSelf());
    EXPECT_TRUE(item(colours(), "ColorPurple").isNewItemImage->gameObject()->activeSelf());
}

TEST_F(ItemButtonsTest, OneVideoOnTheCoinsButtonPaysItsCoinsOnceAndSendsOneFlightOfCoins) {
    // Set before LoadLevel, because the scene built there must already have the counter whose text
    // is read below.
    withCoinCounter_ = true;
    LoadLevel();
    Open();
    auto& coinsButton = *runtime.FindObjectOfType<GetMoneyForVideo>();
    // The flying coins become children of this object, so its child count tells how many have set
    // out.
    const auto* flying = Templates::UI::CoinAnimator::Instance().gameObject();
    // The tap only asks for the video; the coins come with PayOutVideo, which is why the wallet is
    // still at 0 in between.
    TapOn(*coinsButton.button);
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), 0) << "nothing before the video pays out";
    PayOutVideo();
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), coinsButton._moneyAmount);
    EXPECT_EQ(Templates::UI::CurrencyViewer::Instance()._coinsText->text,
              std::to_string(coinsButton._moneyAmount));
    EXPECT_EQ(flying->children().size(), 1u) << "the first coin of one stream";
    // A second payout without a new tap must add nothing to the wallet.
    PayOutVideo();
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), coinsButton._moneyAmount) << "one video, one payment";
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// While no video can be had the button dims and takes no taps, rather than answering a tap with
// nothing (with a video ready it pays, as above).
TEST_F(ItemButtonsTest, WithoutAVideoToShowTheCoinsButtonIsDimmedAndTakesNoTaps) {
    // Chosen before the level loads, so that no video is ready when the shop opens. The test stops
    // here if the choice is refused, since the rest depends on it.
    ASSERT_TRUE(Templates::Ads::SelectAdsImpl("simulated:fail-loads"));
    LoadLevel();
    Open();
    auto& coinsButton = *runtime.FindObjectOfType<GetMoneyForVideo>();
    EXPECT_EQ(engine::ui::CanvasGroup::On(*coinsButton.gameObject()).alpha, 0.5f);
    TapOn(*coinsButton.button);
    // Neither line may appear: the tap has to end at the dimmed button and not reach the ads at
    // all.
    EXPECT_EQ(Count("SHOW REWARDED VIDEO AD"), 0);
    EXPECT_EQ(Count("REWARDED VIDEO AD NOT READY"), 0) << "not even asked";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
