/*
 * Takes gifts from first progress to receipt and checks that the queue, the shop, the inventory
 * and the stored settings agree. SetUp fills a small catalogue and then calls LoadLevel(), which
 * builds the services from it; tests that add, remove or reorder gifts load the level again.
 * Progress is stored under the item's name, so it outlives a reload. At 100 the gift is marked as
 * received and unlocks its item, and from then on Next() passes it over.
 */
#include "ItemsFixture.h"

using namespace test_support;

namespace {

using Status = GiftItem::GiftStatus;

class GiftsTest : public ItemsFixture {
  protected:
    void SetUp() override {
        // Three of these items have a gift; Cape is listed in shop and inventory without one.
        auto red = ItemData("Red"), hat = ItemData("Hat"), crown = ItemData("Crown"), cape = ItemData("Cape");
        catalogue_.inventoryGroups = {InventoryGroup("All", {red, hat, crown, cape})};
        catalogue_.shopGroups = {ShopGroup(
            "All", {ShopEntry(red, CurrencyType::Coin, 1), ShopEntry(hat, CurrencyType::Video, 2),
                    ShopEntry(crown, CurrencyType::Coin, 300), ShopEntry(cape, CurrencyType::Video, 1)})};
        // The numbers are the step per level and, for boostable gifts, the step per boost. Red
        // needs three levels or two boosts, Hat two levels, Crown a single one.
        catalogue_.gifts = {
            Gift(red, UnlockType::UnlockToUse, 34, true, 50),
            Gift(hat, UnlockType::UnlockToShop, 50),
            Gift(crown, UnlockType::UnlockToShop, 100, true, 10),
        };
        LoadLevel();
    }
    // Picks by position in the queue, received or not, where Next() would skip the received ones.
    GiftItem& GiftAt(int i) { return giftsQueue().Items().at(i); }
};

TEST_F(GiftsTest, ProgressReceivesTheGiftAtOneHundred) {
    GiftItem& red = giftsQueue().Next();
    ASSERT_EQ(red.Name(), "Red");
    red.IncreaseProgress();
    red.IncreaseProgress();
    EXPECT_EQ(red.ReceiveProgress(), 68);
    EXPECT_FALSE(red.IsReceived());
    red.IncreaseProgress();
    // 34 · 3 = 102: progress is stored as it adds up and is not cut to 100.
    EXPECT_EQ(red.ReceiveProgress(), 102);
    EXPECT_TRUE(red.IsReceived());
    EXPECT_EQ(settings().GetInt("RedReceiveProgress"), 102);

    GiftItem& hat = giftsQueue().Next();
    EXPECT_EQ(hat.Name(), "Hat");
    EXPECT_EQ(hat.ReceiveProgress(), 0);  // the extra 2 are not carried over
    // An explicit amount replaces the gift's own step of 50; 99 and then 1 test both sides of the
    // limit.
    hat.IncreaseProgress(99);
    EXPECT_FALSE(hat.IsReceived());
    hat.IncreaseProgress(1);
    EXPECT_TRUE(hat.IsReceived());
}

TEST_F(GiftsTest, ReceivingUnlocksTheItemByItsType) {
    // Two boosts of 50 reach 100 without a level being played.
    GiftAt(0).BoostProgress();
    GiftAt(0).BoostProgress();
    ShopItem& redInShop = shopService().GetItem("Red");
    EXPECT_TRUE(redInShop.IsUnlockedToShop());
    EXPECT_TRUE(redInShop.IsFreshInShop());
    EXPECT_TRUE(inventory().GetItem("Red").IsUnlockedToUse());

    GiftAt(1).IncreaseProgress(100);
    EXPECT_TRUE(shopService().GetItem("Hat").IsUnlockedToShop());
    EXPECT_FALSE(inventory().GetItem("Hat").IsUnlockedToUse());

    // Not guarded: receiving again makes the shop item fresh again.
    redInShop.MarkAsViewedInShop();
    // Progress goes from 100 to 101, still at or above the limit, so the whole receipt runs a
    // second time.
    GiftAt(0).IncreaseProgress(1);
    EXPECT_TRUE(redInShop.IsFreshInShop());
}

TEST_F(GiftsTest, StatusTellsThePanelWhatToOffer) {
    // Each case brings the gift at one queue position into a state and names the status expected
    // from it. The status depends on the received flag first, then on what the shop and inventory
    // say about the item.
    struct Case {
        const char* what;
        int gift;
        std::function<void()> arrange;
        Status status;
    };
    const Case cases[] = {
        {"locked, boostable", 0, [this] { GiftAt(0).IncreaseProgress(10); }, Status::LockedCanBeBoosted},
        {"locked, no boost", 1, [] {}, Status::LockedCanNotBeBoosted},
        {"progress without the flag is still locked", 1,
         [this] { settings().SetInt("HatReceiveProgress", 150); }, Status::LockedCanNotBeBoosted},
        {"owned", 0, [this] { GiftAt(0).IncreaseProgress(100); }, Status::UnlockedToUse},
        {"on offer for two videos", 1, [this] { GiftAt(1).IncreaseProgress(100); }, Status::UnlockedToShop},
        {"on offer for one video", 1,
         [this] {
             GiftAt(1).IncreaseProgress(100);
             // Hat is listed at two videos; lowering the price to one is all that separates this
             // case from the one before.
             shopService().GetItem("Hat").SetPriceAmount(1);
         },
         Status::UnlockedToShopForOneVideo},
        {"on offer for coins", 2, [this] { GiftAt(2).IncreaseProgress(); }, Status::UnlockedToShop},
    };
    for (const Case& c : cases) {
        // The cases share one loaded level, so stored progress and flags are wiped before each of
        // them.
        settings().DeleteAll();
        c.arrange();
        EXPECT_EQ(GiftAt(c.gift).CurrentStatus(), c.status) << c.what;
    }
}

TEST_F(GiftsTest, AReceivedGiftOfAnUndefinedTypeHasNoStatus) {
    // 7 matches neither unlock type. The loaded gift reads this same data object, so the change
    // takes effect without a reload.
    catalogue_.gifts[2]->UnlockType = static_cast<UnlockType>(7);
    GiftAt(2).IncreaseProgress(100);
    EXPECT_TRUE(GiftAt(2).IsReceived());
    EXPECT_FALSE(shopService().GetItem("Crown").IsUnlockedToShop());
    EXPECT_EQ(ErrorOf([&] { GiftAt(2).CurrentStatus(); }), "Not specified type.");
}

TEST_F(GiftsTest, AGiftWhoseItemTheShopDoesNotListFailsAfterTheFlagIsStored) {
    catalogue_.gifts.push_back(Gift(ItemData("Ghost"), UnlockType::UnlockToShop, 100));
    LoadLevel();
    // Its step of 100 receives the gift at once, and the shop lookup then raises. The flag is
    // written before that lookup, so the gift counts as received although nothing was unlocked.
    EXPECT_EQ(ErrorOf([&] { GiftAt(3).IncreaseProgress(); }),
              "The given key 'Ghost' was not present in the dictionary.");
    EXPECT_TRUE(GiftAt(3).IsReceived());
}

TEST_F(GiftsTest, TheQueueMovesOnAndStaysDoneAcrossLaunches) {
    EXPECT_FALSE(giftsQueue().IsAllReceived());
    // Next() is asked anew each time and finds the first gift not yet received, so three calls
    // walk the whole queue.
    for (int i = 0; i < 3; ++i) giftsQueue().Next().IncreaseProgress(100);
    EXPECT_TRUE(giftsQueue().IsAllReceived());
    EXPECT_EQ(ErrorOf([&] { giftsQueue().Next(); }), "Sequence contains no matching element");
    LoadLevel();
    EXPECT_TRUE(giftsQueue().IsAllReceived());

    // An empty queue counts as all received, so callers must ask IsAllReceived() before Next(),
    // which raises here too.
    catalogue_.gifts.clear();
    LoadLevel();
    EXPECT_TRUE(giftsQueue().IsAllReceived());
    EXPECT_EQ(ErrorOf([&] { giftsQueue().Next(); }), "Sequence contains no matching element");
}

TEST_F(GiftsTest, AGiftKeepsItsStateWhenTheQueueIsReordered) {
    GiftAt(1).IncreaseProgress(40);
    // Hat moves from second place to first. Its 40 must come along, which would fail if progress
    // were stored by position.
    std::swap(catalogue_.gifts[0], catalogue_.gifts[1]);
    LoadLevel();
    EXPECT_EQ(giftsQueue().Next().Name(), "Hat");
    EXPECT_EQ(giftsQueue().Next().ReceiveProgress(), 40);
}

}  // namespace
