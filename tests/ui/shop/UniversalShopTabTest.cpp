// Buying and equipping in a tab: for coins or gems in one step, for videos one video at a time.
#include "ShopFixture.h"

using namespace test_support;

namespace {

using UniversalShopTabTest = ShopFixture;

// Goes through the purchase twice, one coin short and then with the exact price, so both sides of
// the limit are covered.
TEST_F(UniversalShopTabTest, ACoinItemIsBoughtInOneStepOnlyWithEnoughCoins) {
    // The price comes from the shipped asset, so the test keeps its meaning when the catalogue is
    // rebalanced.
    const int price =
        assets_.Load<Templates::ItemSystems::ShopSystem::ShopItemData>("shop/HatCap")->PriceAmount;
    for (const int coins : {price - 1, price}) {
        // The balance is stored before the load because the wallet is created with the scene. The
        // second pass overwrites what the first one left.
        runtime.settings().SetInt("CoinAmount", coins);
        LoadLevel();
        Open();
        Select(hats(), "HatCap");
        BuyButton& buy = *hats()._buyButton;
        const bool enough = coins == price;
        ASSERT_TRUE(Shown(&buy));
        // Too few coins do not hide the button: it stays in place with the price in red and the
        // group at half opacity.
        EXPECT_EQ(buy._priceAmountText->text, std::to_string(price));
        EXPECT_EQ(buy._priceAmountText->colour, enough ? glm::vec4(1, 1, 1, 1) : glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(buy.buttonGroup->alpha, enough ? 1.0f : 0.5f);
        Buy(hats());
        if (!enough) {
            EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), coins) << "refused: nothing changes";
            EXPECT_FALSE(owned("HatCap").IsUnlockedToUse());
            EXPECT_TRUE(Shown(&buy));
            EXPECT_EQ(Count("OnBuyItem HatCap"), 0);
            // The refused purchase leaves the cap unowned, which the second pass relies on, since
            // the settings are shared by both loads.
            continue;
        }
        // The balance equalled the price, so the purchase takes it to exactly zero.
        EXPECT_EQ(wallet().GetCurrencyCurrentValue("Coin"), 0);
        EXPECT_TRUE(owned("HatCap").IsUnlockedToUse());
        EXPECT_EQ(Count("OnBuyItem HatCap"), 1);
        EXPECT_FALSE(Shown(&buy));
        EXPECT_TRUE(Shown(hats()._equipButton.Get()));
        EXPECT_TRUE(Shown(item(hats(), "HatCap").availableImage.Get())) << "shows as owned";
        // Buying only unlocks the item; wearing it takes a second tap, on the equip button that
        // has replaced the buy button.
        Equip(hats());
        EXPECT_TRUE(owned("HatCap").IsEquipped());
        EXPECT_TRUE(item(hats(), "HatCap").equippedImage->activeSelf());
        EXPECT_FALSE(Shown(hats()._equipButton.Get())) << "nothing to offer for the equipped item";
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Gems are paid for like coins: boss and bonus levels pay them, so an item priced in gems can be had.
TEST_F(UniversalShopTabTest, AGemItemIsBoughtLikeACoinItem) {
    const int price =
        assets_.Load<Templates::ItemSystems::ShopSystem::ShopItemData>("shop/ColorGold")->PriceAmount;
    // One gem more than the price leaves 1 after the purchase, a remainder that cannot be mistaken
    // for an empty or unset balance.
    runtime.settings().SetInt("GemAmount", price + 1);
    LoadLevel();
    Open();
    Select(colours(), "ColorGold");
    EXPECT_EQ(colours()._buyButton->_currencyImage->sprite, "icons/gem");
    Buy(colours());
    EXPECT_EQ(wallet().GetCurrencyCurrentValue("Gem"), 1);
    EXPECT_TRUE(owned("ColorGold").IsUnlockedToUse());
    EXPECT_EQ(runtime.FindObjectOfType<BalanceText>()->text->text, "1") << "the window shows the gems left";
}

// Follows the remaining price: 2 at first, still 2 after the tap, 1 after the first payout, still
// 1 after a payout nobody asked for, and owned after the second tap and its payout.
TEST_F(UniversalShopTabTest, AVideoPriceOfTwoTakesTwoWatchedVideosOneAtATime) {
    LoadLevel();
    ASSERT_EQ(shopItem("ColorGreen").CurrencyType(), CurrencyType::Video);
    ASSERT_EQ(shopItem("ColorGreen").PriceAmount(), 2);
    Open();
    Select(colours(), "ColorGreen");
    BuyButton& buy = *colours()._buyButton;
    EXPECT_EQ(buy._priceAmountText->text, "2");
    EXPECT_EQ(buy._priceAmountText->colour, glm::vec4(1, 1, 1, 1)) << "a video is always affordable";
    EXPECT_EQ(buy.buttonGroup->alpha, 1.0f);
    // The buy button has two looks: one with the number of videos, used at a price of 2, and one
    // for a single video, which takes over once the price is down to 1.
    EXPECT_TRUE(buy._buyForBlock->activeSelf());
    EXPECT_FALSE(buy._oneVideoBlock->activeSelf());

    // For a video item the tap only requests the ad; the price moves in the reward callback.
    Buy(colours());
    EXPECT_EQ(Count("SHOW REWARDED VIDEO AD"), 1);
    EXPECT_EQ(shopItem("ColorGreen").PriceAmount(), 2) << "nothing until the video pays out";
    PayOutVideo();
    EXPECT_EQ(shopItem("ColorGreen").PriceAmount(), 1);
    EXPECT_FALSE(owned("ColorGreen").IsUnlockedToUse());
    EXPECT_TRUE(buy._oneVideoBlock->activeSelf()) << "the one-video look";
    EXPECT_FALSE(buy._buyForBlock->activeSelf());
    EXPECT_FALSE(item(colours(), "ColorGreen")._priceAmountText->gameObject()->activeSelf());
    // No tap came before this payout. The first reward used up the request, so the price must stay
    // at 1.
    PayOutVideo();
    EXPECT_EQ(shopItem("ColorGreen").PriceAmount(), 1) << "one reward per video asked for";

    Buy(colours());
    PayOutVideo();
    EXPECT_TRUE(owned("ColorGreen").IsUnlockedToUse());
    // The purchase is announced once, when the last video completes it, and not for each video
    // watched.
    EXPECT_EQ(Count("OnBuyItem ColorGreen"), 1);
    EXPECT_FALSE(Shown(&buy));
    EXPECT_TRUE(Shown(colours()._equipButton.Get()));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The ads manager outlives the level: a video that pays out after the shop is gone buys nothing.
TEST_F(UniversalShopTabTest, AVideoThatPaysOutAfterTheLevelIsGoneBuysNothing) {
    LoadLevel();
    Open();
    Select(colours(), "ColorGreen");
    Buy(colours());
    // The second load replaces the scene while the video asked for in the first is still unpaid.
    // The payout then reaches a new shop, where the price must still be the full 2.
    LoadLevel();
    PayOutVideo();
    EXPECT_EQ(shopItem("ColorGreen").PriceAmount(), 2);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Runs the same steps with both settings of _equipOnSelect: with a tap on the equip button, and
// with the selection itself doing the equipping.
TEST_F(UniversalShopTabTest, OneItemPerGroupIsEquippedAndItsMarkFollows) {
    // Red has to be made owned through the store; blue needs no such line, as a fresh install
    // already owns it.
    runtime.settings().SetInt("ColorRedIsUnlockedToUse", 1);
    for (const bool onSelect : {false, true}) {
        // The settings outlive the load, so without this reset the second pass would begin with
        // the outfit chosen in the first.
        runtime.settings().SetInt("ColorBlueIsEquipped", 0);
        runtime.settings().SetInt("ColorRedIsEquipped", 0);
        LoadLevel([&] { colours()._equipOnSelect = onSelect; });
        Open();
        for (const char* name : {"ColorBlue", "ColorRed"}) {
            Select(colours(), name);
            // Two flags are compared for being different: the equip button must show exactly when
            // selecting does not equip. With _equipOnSelect the item is already worn by now, so
            // there is nothing left to offer.
            EXPECT_NE(Shown(colours()._equipButton.Get()), onSelect) << name;
            if (!onSelect) Equip(colours());
            EXPECT_TRUE(owned(name).IsEquipped()) << name;
        }
        // Red was equipped last, so blue must have lost both its state and its mark.
        EXPECT_FALSE(owned("ColorBlue").IsEquipped()) << onSelect;
        EXPECT_FALSE(item(colours(), "ColorBlue").equippedImage->activeSelf()) << onSelect;
        EXPECT_TRUE(item(colours(), "ColorRed").equippedImage->activeSelf()) << onSelect;
        // IsEquipped is false here although a fresh install shows HatNone with the equipped mark,
        // as the next test checks. The mark alone therefore does not prove that IsEquipped is
        // true.
        EXPECT_FALSE(owned("HatNone").IsEquipped()) << "the other group is left alone";
        Select(colours(), "ColorRed");
        EXPECT_FALSE(Shown(colours()._equipButton.Get()));
        EXPECT_FALSE(Shown(colours()._buyButton.Get()));
    }
}

// Nothing is stored beforehand, so the marks seen here are the ones each group falls back on until
// the player equips something.
TEST_F(UniversalShopTabTest, AFreshInstallWearsWhatItOwnsFromTheStartUntilAnotherItemIsEquipped) {
    LoadLevel();
    Open();
    for (auto [tab, name] : {std::pair{&colours(), "ColorNatural"}, std::pair{&hats(), "HatNone"}}) {
        EXPECT_TRUE(item(*tab, name).equippedImage->activeSelf()) << name;
        Select(*tab, name);
        EXPECT_FALSE(Shown(tab->_equipButton.Get())) << name << " is worn: nothing to equip";
        EXPECT_FALSE(Shown(tab->_buyButton.Get())) << name;
    }
    EXPECT_FALSE(item(colours(), "ColorBlue").equippedImage->activeSelf()) << "owned, not worn";
    // The first explicit choice moves the mark away from the default item, which from then on is
    // offered for equipping like any other owned one.
    Select(colours(), "ColorBlue");
    Equip(colours());
    EXPECT_TRUE(item(colours(), "ColorBlue").equippedImage->activeSelf());
    EXPECT_FALSE(item(colours(), "ColorNatural").equippedImage->activeSelf());
    Select(colours(), "ColorNatural");
    EXPECT_TRUE(Shown(colours()._equipButton.Get())) << "the creature's own colours can be worn again";
    EXPECT_TRUE(item(hats(), "HatNone").equippedImage->activeSelf()) << "the other group is left alone";
}

// The picture beside the controls always stands for an item: the one worn until the player picks
// another, which stays picked when the shop opens again; and where nothing is offered it says why.
TEST_F(UniversalShopTabTest, TheItemViewShowsTheWornItemFirstThenThePickAndSaysWhyNothingIsOffered) {
    LoadLevel();
    // A balance change refreshes the tabs even while the shop is closed. That refresh must not
    // select an item, or the selection would be announced before the player has opened anything.
    wallet().IncreaseCurrency("Coin", 5);
    EXPECT_EQ(Count("OnItemSelected ColorNatural"), 0) << "a reward with the shop closed picks nothing";
    Open();
    EXPECT_EQ(Count("OnItemSelected ColorNatural"), 1);
    // A hidden status text reads as an empty string, so "" in the table below means that no reason
    // is given.
    const auto status = [&](ExampleShopTab& tab) {
        return Shown(tab.itemStatusText.Get()) ? tab.itemStatusText->text : std::string();
    };
    // Opening the window fills both tabs, so the hats are checked without being brought to the
    // front.
    for (auto [tab, worn] : {std::pair{&colours(), "ColorNatural"}, std::pair{&hats(), "HatNone"}}) {
        EXPECT_EQ(tab->_itemView->sprite, owned(worn).Icon()) << worn;
        EXPECT_TRUE(item(*tab, worn).selectedImage->activeSelf()) << worn;
        EXPECT_EQ(status(*tab), tab->equippedStatus) << worn;
    }
    ShowTab(colours());
    // Purple is not on offer and gives the locked reason; pink and blue have something to offer
    // and give none. Blue comes last because the Equip below acts on the latest pick.
    const std::pair<const char*, std::string> picks[] = {
        {"ColorPurple", colours().lockedStatus}, {"ColorPink", ""}, {"ColorBlue", ""}};
    for (const auto& [name, said] : picks) {
        Select(colours(), name);
        EXPECT_EQ(status(colours()), said) << name;
    }
    Equip(colours());
    EXPECT_EQ(status(colours()), colours().equippedStatus);
    Close();
    Open();
    EXPECT_TRUE(item(colours(), "ColorBlue").selectedImage->activeSelf()) << "the last pick";
    EXPECT_EQ(colours()._itemView->sprite, owned("ColorBlue").Icon());
}

// Selecting a locked item still announces it and shows its picture, but offers neither control.
TEST_F(UniversalShopTabTest, AnItemNotOnOfferIsShownButNeitherOfferedNorMarkedViewed) {
    LoadLevel();
    Open();
    Select(colours(), "ColorPurple");
    EXPECT_EQ(Count("OnItemSelected ColorPurple"), 1);
    EXPECT_TRUE(Shown(colours()._itemView.Get()));
    EXPECT_EQ(colours()._itemView->sprite, owned("ColorPurple").Icon());
    EXPECT_FALSE(Shown(colours()._buyButton.Get()));
    EXPECT_FALSE(Shown(colours()._equipButton.Get()));
    // Asks for the key and not for its value: a stored 0 would also read as not fresh, yet it
    // would mean the item had been marked as viewed.
    EXPECT_FALSE(runtime.settings().HasKey("ColorPurpleIsFreshInShop"));
}

TEST_F(UniversalShopTabTest, ATabShowsAsManyButtonsAsItsGroupHasItemsNamedAfterThem) {
    auto three = std::make_shared<Templates::ItemSystems::ShopSystem::ShopItemsGroup>();
    // The short group is a separate object, so the loaded one keeps all its items. It goes in
    // before the first frame, since the tab names its buttons when the window wakes.
    LoadLevel([&] {
        three->Items.assign(colours()._shopItemsGroup->Items.begin(),
                            colours()._shopItemsGroup->Items.begin() + 3);
        colours()._shopItemsGroup = three;
    });
    int shown = 0;
    // Surplus buttons stay in the list, switched off. The window is never opened here, so
    // activeSelf is asked; Shown would be false for every button under the closed container.
    for (std::size_t i = 0; i < colours().itemButtons.size(); ++i) {
        const engine::GameObject* button = colours().itemButtons[i]->gameObject();
        shown += button->activeSelf();
        if (i < 3) {
            EXPECT_EQ(button->name(), three->Items[i]->InventoryData->Name);
        }
    }
    EXPECT_EQ(shown, 3);
}

}  // namespace
