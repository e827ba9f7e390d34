/*
 * Checks which shop items are on offer, when they count as fresh, how the remaining price is kept
 * and how failed lookups are reported. The tests share one small catalogue, loaded in SetUp, and
 * reach the items by name through the shop service. Those about stored or changed data edit the
 * catalogue and call LoadLevel again, since the shop is given its groups when the scene is built.
 */
#include "ItemsFixture.h"

using namespace test_support;

namespace {

class ShopTest : public ItemsFixture {
  protected:
    void SetUp() override {
        // Blue is the one item owned from the start; the others begin locked in the inventory
        // data.
        owned_ = ItemData("Blue", true);
        hat_ = ItemData("Hat");
        crown_ = ItemData("Crown");
        cape_ = ItemData("Cape");
        // The order matters: the stored price test reaches Hat as the second item of the first
        // group. Cape is on offer through its own entry, Blue through its inventory data, and the
        // last group has no items.
        catalogue_.shopGroups = {
            ShopGroup("Colors",
                      {ShopEntry(owned_, CurrencyType::Coin, 100), ShopEntry(hat_, CurrencyType::Video, 3)}),
            ShopGroup("Hats", {ShopEntry(crown_, CurrencyType::Coin, 1),
                               ShopEntry(cape_, CurrencyType::Gem, 1, true)}),
            ShopGroup("Empty", {}),
        };
        // Gem is left without a sprite so that a sprite lookup can fail.
        catalogue_.currencySprites = {{CurrencyType::Coin, "coin"}, {CurrencyType::Video, "video"}};
        LoadLevel();
    }
    std::shared_ptr<InventoryItemData> owned_, hat_, crown_, cape_;
};

TEST_F(ShopTest, OnOfferByDefaultWhenTheEntryOrTheInventoryDataSaysSo) {
    settings().SetInt("BlueIsUnlockedToShop", 0);  // owned from the start: the stored flag is not consulted
    EXPECT_TRUE(shopService().GetItem("Blue").IsUnlockedToShop());
    EXPECT_TRUE(shopService().GetItem("Blue").IsUnlockedToShopByDefault());
    EXPECT_TRUE(shopService().GetItem("Cape").IsUnlockedToShop());
    EXPECT_FALSE(shopService().GetItem("Hat").IsUnlockedToShop());
    EXPECT_FALSE(shopService().GetItem("Blue").IsFreshInShop());  // by default is not fresh
    // Blue is on offer but Hat is not, and one locked item is enough to make the answer false. The
    // group without items gives true.
    EXPECT_FALSE(shopService().IsAllItemsUnlockedToShop("Colors"));
    EXPECT_TRUE(shopService().IsAllItemsUnlockedToShop("Empty"));
}

TEST_F(ShopTest, UnlockingMakesTheItemFreshEveryTimeAndViewingClearsIt) {
    ShopItem& item = shopService().GetItem("Hat");
    item.UnlockToShop();
    EXPECT_TRUE(item.IsUnlockedToShop());
    EXPECT_TRUE(item.IsFreshInShop());
    item.MarkAsViewedInShop();
    EXPECT_FALSE(item.IsFreshInShop());
    // Hat is already on offer here, yet a second unlock makes it fresh again.
    item.UnlockToShop();
    EXPECT_TRUE(item.IsFreshInShop());
    // Blue counts by default and Hat through its stored flag, which completes the group.
    EXPECT_TRUE(shopService().IsAllItemsUnlockedToShop("Colors"));
    EXPECT_EQ(settings().GetInt("HatIsUnlockedToShop"), 1);
}

TEST_F(ShopTest, TheStoredRemainingPriceWinsOverTheData) {
    EXPECT_EQ(shopService().GetItem("Hat").PriceAmount(), 3);
    // Reading the price stores nothing, so until SetPriceAmount is called the amount comes from
    // the data.
    EXPECT_FALSE(settings().HasKey("HatPriceAmount"));
    shopService().GetItem("Hat").SetPriceAmount(2);
    // The data now says 10 and the settings say 2; after the reload the shop must still answer 2.
    catalogue_.shopGroups[0]->Items[1]->PriceAmount = 10;
    LoadLevel();
    EXPECT_EQ(shopService().GetItem("Hat").PriceAmount(), 2);
}

TEST_F(ShopTest, OneVideoMeansAVideoPriceWhoseRemainingAmountIsExactlyOne) {
    struct Case {
        std::string item;
        int remaining;
        bool oneVideo;
    };
    const Case cases[] = {
        {"Hat", 3, false},  {"Hat", 2, false},   {"Hat", 1, true},
        {"Hat", 0, false},  {"Crown", 1, false},  // one coin
        {"Cape", 1, false},                       // one gem
    };
    for (const Case& c : cases) {
        // Each row overwrites the remaining amount first, so the rows don't depend on each other.
        // Crown and Cape have the amount 1 too, but in another currency.
        shopService().GetItem(c.item).SetPriceAmount(c.remaining);
        EXPECT_EQ(shopService().GetItem(c.item).IsPriceEqualsOneVideo(), c.oneVideo)
            << c.item << " " << c.remaining;
    }
}

TEST_F(ShopTest, LookupsThatFindNothingRaise) {
    EXPECT_EQ(ErrorOf([&] { shopService().GetItem("Nope"); }),
              "The given key 'Nope' was not present in the dictionary.");
    EXPECT_EQ(ErrorOf([&] { shopService().IsAllItemsUnlockedToShop("Nope"); }),
              "Sequence contains no matching element");
    EXPECT_EQ(shopService().GetCurrencySprite(CurrencyType::Video), "video");
    EXPECT_EQ(ErrorOf([&] { shopService().GetCurrencySprite(CurrencyType::Gem); }),
              "Sequence contains no matching element");
}

TEST_F(ShopTest, ADuplicateItemNameMakesEveryLookupRaise) {
    for (bool sameGroup : {true, false}) {
        SCOPED_TRACE(sameGroup ? "same group" : "different groups");
        // Items of all groups share one set of names, so a second Hat clashes whether it is added
        // to Colors, which already has one, or to Hats.
        auto& group = catalogue_.shopGroups[sameGroup ? 0 : 1];
        group->Items.push_back(ShopEntry(ItemData("Hat"), CurrencyType::Coin, 5));
        LoadLevel();
        // The second attempt shows that a failed first lookup leaves no half-built table behind
        // that would answer later calls. Blue itself is unique and still can't be found.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(ErrorOf([&] { shopService().GetItem("Blue"); }),
                      "An item with the same key has already been added. Key: Hat");
            EXPECT_EQ(ErrorOf([&] { shopService().IsAllItemsUnlockedToShop("Colors"); }),
                      "An item with the same key has already been added. Key: Hat");
        }
        // Takes the extra Hat out again so that the next pass has just one duplicate, in the other
        // group.
        group->Items.pop_back();
    }
}

}  // namespace
