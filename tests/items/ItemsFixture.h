/*
 * Builds small item data by hand and runs the item services over it in a test scene. A test makes
 * InventoryItemData first, wraps it in shop entries or gifts, collects these into groups and puts
 * them in catalogue_. LoadLevel then hands the catalogue to new services and runs one frame.
 * Settings belong to the runtime and not to the scene, so a second LoadLevel shows what has been
 * stored and what is read from the data again.
 */
#pragma once
// A level scene with the wallet, the shop, the inventory and the gift queue, built from data made in
// code; the stored settings live in memory, so every test starts as a fresh install.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/gifts/GiftsQueue.h"
#include "items/inventory/Inventory.h"
#include "items/shop/Shop.h"
#include "items/wallet/PlayerWallet.h"
#include "support/RuntimeFixture.h"

namespace test_support {

using Templates::CurrencyType;
using Templates::ItemSystems::GiftSystem::GiftItem;
using Templates::ItemSystems::GiftSystem::GiftItemData;
using Templates::ItemSystems::GiftSystem::GiftsQueue;
using Templates::ItemSystems::GiftSystem::UnlockType;
using Templates::ItemSystems::InventorySystem::Inventory;
using Templates::ItemSystems::InventorySystem::InventoryItemData;
using Templates::ItemSystems::InventorySystem::InventoryItemsGroup;
using Templates::ItemSystems::ShopSystem::CurrencySprite;
using Templates::ItemSystems::ShopSystem::Shop;
using Templates::ItemSystems::ShopSystem::ShopItem;
using Templates::ItemSystems::ShopSystem::ShopItemData;
using Templates::ItemSystems::ShopSystem::ShopItemsGroup;

// The name is also the key the tests look an item up by and the start of its settings keys: "Hat"
// gets the icon "HatIcon" and is stored under keys such as "HatIsUnlockedToShop".
inline std::shared_ptr<InventoryItemData> ItemData(const std::string& name, bool ownedByDefault = false) {
    auto data = std::make_shared<InventoryItemData>();
    data->Name = name;
    data->Icon = name + "Icon";
    data->UnlockedToUseByDefault = ownedByDefault;
    return data;
}

// Group can't be deduced from decltype(Group::Items), so the caller has to name it, as the two
// constants below do.
template <class Group>
std::shared_ptr<Group> MakeGroup(const std::string& name, decltype(Group::Items) items) {
    auto group = std::make_shared<Group>();
    group->Name = name;
    group->Items = std::move(items);
    return group;
}
// Pointers to the finished instantiations fix the parameter types, which lets a test pass a braced
// list, even an empty one, as the items.
constexpr auto InventoryGroup = &MakeGroup<InventoryItemsGroup>;
constexpr auto ShopGroup = &MakeGroup<ShopItemsGroup>;

// The entry shares the item with its caller, so one InventoryItemData can stand in the shop, the
// inventory and the gift queue at once.
inline std::shared_ptr<ShopItemData> ShopEntry(std::shared_ptr<InventoryItemData> item, CurrencyType currency,
                                               int price, bool onOfferByDefault = false) {
    auto entry = std::make_shared<ShopItemData>();
    entry->InventoryData = std::move(item);
    entry->currencyType = currency;
    entry->PriceAmount = price;
    entry->UnlockedToShopByDefault = onOfferByDefault;
    return entry;
}

inline std::shared_ptr<GiftItemData> Gift(std::shared_ptr<InventoryItemData> item, UnlockType type,
                                          int increase, bool canBeBoosted = false, int boost = 0) {
    auto gift = std::make_shared<GiftItemData>();
    gift->InventoryData = std::move(item);
    gift->UnlockType = type;
    gift->IncreaseValue = increase;
    gift->CanBeBoosted = canBeBoosted;
    gift->BoostValue = boost;
    return gift;
}

// What the scene's services are given; tests fill it before LoadLevel.
struct Catalogue {
    // The starting balance as long as no coin amount is stored; a stored amount wins over it.
    int defaultCoins = 0;
    std::vector<std::shared_ptr<InventoryItemsGroup>> inventoryGroups;
    std::vector<std::shared_ptr<ShopItemsGroup>> shopGroups;
    std::vector<CurrencySprite> currencySprites;
    std::vector<std::shared_ptr<GiftItemData>> gifts;
};

class ItemsFixture : public ::testing::Test, public RuntimeFixture {
  protected:
    Catalogue catalogue_;

    // Loads (or reloads) the level scene: fresh services over the same stored settings.
    void LoadLevel() {
        // The lambda captures this and not a copy of the catalogue, so changes made to catalogue_
        // between two loads reach the second scene.
        LoadScene("Level", [this](engine::Runtime& rt) {
            engine::GameObject* services = rt.CreateGameObject("Services");
            services->AddComponent<Templates::PlayerWallet>()->defaultCoins = catalogue_.defaultCoins;
            auto* shopService = services->AddComponent<Shop>();
            shopService->_itemsGroups = catalogue_.shopGroups;
            shopService->_currencySprites = catalogue_.currencySprites;
            services->AddComponent<Inventory>()->_itemsGroups = catalogue_.inventoryGroups;
            services->AddComponent<GiftsQueue>()->_receivingQueue = catalogue_.gifts;
        });
        // The services get their data above, before this first frame runs.
        runtime.Step(1.0f / 60.0f);
    }

    // These accessors ask for the current instance on each call, because LoadLevel replaces the
    // services. A reference kept from before a reload must not be used after it.
    engine::Settings& settings() { return runtime.settings(); }
    Templates::PlayerWallet& wallet() { return Templates::PlayerWallet::Instance(); }
    Shop& shopService() { return Shop::Instance(); }
    Inventory& inventory() { return Inventory::Instance(); }
    GiftsQueue& giftsQueue() { return GiftsQueue::Instance(); }
};

}  // namespace test_support
