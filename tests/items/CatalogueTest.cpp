// The game's own catalogue, as the level scenes load it from assets/: what a player will find in the
// shop and in the gift queue must hang together.
#include <filesystem>
#include <set>

#include "ItemsFixture.h"
#include "core/LevelsQueue.h"
#include "core/Observer.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "items/wallet/SpecialLevelGems.h"
#include "support/SourceTree.h"

using namespace test_support;

namespace {

// Reads the real asset files instead of a hand-built catalogue, so an edit to the game's data can
// make these tests fail without any change in code.
class CatalogueTest : public ::testing::Test, public test_support::RuntimeFixture {
  protected:
    std::unique_ptr<engine::AssetDatabase> assets_;

    void SetUp() override {
        // Types are registered before anything is loaded, so that the loader can turn the asset
        // files into these components and data objects.
        engine::TypeRegistry& types = engine::Types();
        types.AddComponent<Templates::PlayerWallet>();
        types.AddComponent<Templates::SpecialLevelGems>();
        types.AddComponent<Shop>();
        types.AddComponent<Inventory>();
        types.AddComponent<GiftsQueue>();
        types.AddAsset<InventoryItemData>();
        types.AddAsset<InventoryItemsGroup>();
        types.AddAsset<ShopItemData>();
        types.AddAsset<ShopItemsGroup>();
        types.AddAsset<GiftItemData>();
        types.AddAsset<Templates::LevelsQueue>();
        assets_ = std::make_unique<engine::AssetDatabase>(test_support::AssetsDir());
        runtime.scenes().Add("Level", [this](engine::Runtime& rt, engine::Scene&) {
            // The observer is created first, so it is already in the scene when the prefab's
            // services come up.
            rt.CreateGameObject("Observer")->AddComponent<Templates::Observer>();
            engine::Instantiate(*assets_->LoadPrefab("EconomyServices"));
        });
        runtime.LoadSceneNow("Level");
        runtime.Step(1.0f / 60.0f);
        // Loading problems show up as error lines in the log. A fatal failure in SetUp keeps the
        // test body from running on a half-loaded catalogue.
        for (const auto& line : log.lines) ASSERT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    Shop& shopService() { return Shop::Instance(); }
    Inventory& inventory() { return Inventory::Instance(); }
    GiftsQueue& queue() { return GiftsQueue::Instance(); }
};

TEST_F(CatalogueTest, ShopTabsMatchTheInventoryGroupsAndEveryItemHasItsOwnPicture) {
    ASSERT_GE(shopService()._itemsGroups.size(), 2u);
    // Fatal, because the loop below uses one index for both lists and would read past the end of
    // the shorter one. The item counts inside each tab are checked the same way.
    ASSERT_EQ(shopService()._itemsGroups.size(), inventory()._itemsGroups.size());
    std::set<std::string> icons;
    std::size_t items = 0;
    for (std::size_t g = 0; g < shopService()._itemsGroups.size(); ++g) {
        const auto& tab = *shopService()._itemsGroups[g];
        const auto& group = *inventory()._itemsGroups[g];
        EXPECT_EQ(tab.Name, group.Name);
        ASSERT_EQ(tab.Items.size(), group.Items.size()) << tab.Name;
        for (std::size_t i = 0; i < tab.Items.size(); ++i) {
            // One shared data asset, not two that happen to agree.
            EXPECT_EQ(tab.Items[i]->InventoryData, group.Items[i]) << tab.Name << " " << i;
            // A set drops repeats, so two items sharing a picture leave fewer icons than items and
            // fail the count after the loop.
            icons.insert(group.Items[i]->Icon);
            EXPECT_FALSE(group.Items[i]->Icon.empty());
            ++items;
        }
    }
    EXPECT_EQ(icons.size(), items);
    // Every name is unique over all groups: both dictionaries build.
    EXPECT_EQ(shopService().ItemsDictionary().size(), items);
    EXPECT_EQ(inventory().ItemsDictionary().size(), items);
}

TEST_F(CatalogueTest, PricesComeInEveryCurrencyAndEachHasItsPicture) {
    // Each flag is raised by at least one matching item and never lowered again, so the final
    // check asks for one example of each kind of price, not for a particular item.
    bool coins = false, oneVideo = false, videos = false, gems = false, ownedFromStart = false;
    for (const auto& tab : shopService()._itemsGroups)
        for (const auto& entry : tab->Items) {
            const ShopItem& item = shopService().GetItem(entry->InventoryData->Name);
            coins |= item.CurrencyType() == CurrencyType::Coin && item.PriceAmount() > 0;
            oneVideo |= item.CurrencyType() == CurrencyType::Video && item.PriceAmount() == 1;
            videos |= item.CurrencyType() == CurrencyType::Video && item.PriceAmount() > 1;
            gems |= item.CurrencyType() == CurrencyType::Gem;
            ownedFromStart |= entry->InventoryData->UnlockedToUseByDefault;
            EXPECT_FALSE(shopService().GetCurrencySprite(item.CurrencyType()).empty());
            // An item on offer from the start may be free; one that has to be unlocked first must
            // cost something.
            if (!item.IsUnlockedToShopByDefault()) {
                EXPECT_GT(item.PriceAmount(), 0) << item.Name();
            }
        }
    EXPECT_TRUE(coins && oneVideo && videos && gems && ownedFromStart);
}

TEST_F(CatalogueTest, TheGiftQueueMixesUnlockTypesAndBoostsAndIsTheOnlyWayToItsItems) {
    const auto& gifts = queue()._receivingQueue;
    ASSERT_GE(gifts.size(), 5u);
    std::set<UnlockType> types;
    std::set<bool> boostable;
    std::set<std::string> giftItems;
    for (const auto& gift : gifts) {
        // The sets collect the distinct values met in the queue. Two entries in boostable mean
        // that both true and false occur.
        types.insert(gift->UnlockType);
        boostable.insert(gift->CanBeBoosted);
        giftItems.insert(gift->InventoryData->Name);
        EXPECT_GT(gift->IncreaseValue, 0);
        if (gift->CanBeBoosted) {
            EXPECT_GT(gift->BoostValue, 0);
        }
        // Shop and inventory are both asked by the item's name, the key they share. No progress
        // has been made yet, so the item must still be locked in both.
        const ShopItem& item = shopService().GetItem(gift->InventoryData->Name);
        EXPECT_FALSE(item.IsUnlockedToShop()) << item.Name() << " is on offer before its gift";
        EXPECT_FALSE(inventory().GetItem(item.Name()).IsUnlockedToUse()) << item.Name();
    }
    EXPECT_EQ(types.size(), 2u);
    EXPECT_EQ(boostable.size(), 2u);
    // Fewer names than gifts would mean that two gifts hand out the same item.
    EXPECT_EQ(giftItems.size(), gifts.size());
    // Everything not on offer from the start comes from a gift.
    for (const auto& [name, item] : shopService().ItemsDictionary())
        if (!item.IsUnlockedToShop()) {
            EXPECT_TRUE(giftItems.contains(name)) << name << " can never be had";
        }
}

// Gems are earned only by winning boss and bonus levels and spent like coins: one pass through the
// level list pays for any single item priced in gems, so none is out of reach.
TEST_F(CatalogueTest, BossAndBonusLevelsPayForEveryItemPricedInGems) {
    // The rewards are read from the component in the loaded prefab, so the sum follows the numbers
    // the game really pays.
    const auto& reward = *runtime.FindObjectOfType<Templates::SpecialLevelGems>();
    int gemsPerPass = 0;
    // Levels are told apart by a case-sensitive part of their scene name; a boss or bonus scene
    // named without that word adds nothing to the sum.
    for (const auto& level : assets_->Load<Templates::LevelsQueue>("LevelsQueue")->levels) {
        if (level.sceneName.find("Boss") != std::string::npos) gemsPerPass += reward.bossLevelGems;
        if (level.sceneName.find("Bonus") != std::string::npos) gemsPerPass += reward.bonusLevelGems;
    }
    int gemItems = 0;
    for (const auto& [name, item] : shopService().ItemsDictionary()) {
        if (item.CurrencyType() != CurrencyType::Gem) continue;
        ++gemItems;
        EXPECT_LE(item.PriceAmount(), gemsPerPass) << name;
    }
    // Without a single gem item the loop above would check nothing and pass.
    EXPECT_GT(gemItems, 0);
}

TEST_F(CatalogueTest, PlayingThroughEveryGiftUnlocksItsItem) {
    int levels = 0;
    // The limit of 100 ends the loop if some gift never completes; the check after it then fails
    // instead of the test hanging.
    while (!queue().IsAllReceived() && levels < 100) {
        GiftItem& gift = queue().Next();
        // One call stands for one level won and adds the gift's own IncreaseValue. Next() keeps
        // returning the same gift until it is received, so a gift with a step of 34 takes three
        // rounds.
        gift.IncreaseProgress();
        ++levels;
        if (!gift.IsReceived()) continue;
        EXPECT_TRUE(shopService().GetItem(gift.Name()).IsUnlockedToShop());
        EXPECT_TRUE(shopService().GetItem(gift.Name()).IsFreshInShop());
        const bool owned = inventory().GetItem(gift.Name()).IsUnlockedToUse();
        // Either type puts the item on offer in the shop, but just UnlockToUse also hands it to
        // the player.
        EXPECT_EQ(owned, gift.UnlockType() == UnlockType::UnlockToUse) << gift.Name();
        EXPECT_NE(gift.CurrentStatus(), GiftItem::GiftStatus::LockedCanBeBoosted);
    }
    EXPECT_TRUE(queue().IsAllReceived());
    EXPECT_LT(levels, 40);  // gifts come at a pace a player notices
}

}  // namespace
