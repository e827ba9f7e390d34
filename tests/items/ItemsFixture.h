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

namespace items_tests {

namespace inv = Templates::ItemSystems::InventorySystem;
namespace shop = Templates::ItemSystems::ShopSystem;
namespace gifts = Templates::ItemSystems::GiftSystem;
using Templates::CurrencyType;
using testing_support::ErrorOf;

inline std::shared_ptr<inv::InventoryItemData> ItemData(const std::string& name,
                                                        bool ownedByDefault = false) {
    auto data = std::make_shared<inv::InventoryItemData>();
    data->Name = name;
    data->Icon = name + "Icon";
    data->UnlockedToUseByDefault = ownedByDefault;
    return data;
}

template <class Group>
std::shared_ptr<Group> MakeGroup(const std::string& name, decltype(Group::Items) items) {
    auto group = std::make_shared<Group>();
    group->Name = name;
    group->Items = std::move(items);
    return group;
}
constexpr auto InventoryGroup = &MakeGroup<inv::InventoryItemsGroup>;
constexpr auto ShopGroup = &MakeGroup<shop::ShopItemsGroup>;

inline std::shared_ptr<shop::ShopItemData> ShopEntry(std::shared_ptr<inv::InventoryItemData> item,
                                                     CurrencyType currency, int price,
                                                     bool onOfferByDefault = false) {
    auto entry = std::make_shared<shop::ShopItemData>();
    entry->InventoryData = std::move(item);
    entry->currencyType = currency;
    entry->PriceAmount = price;
    entry->UnlockedToShopByDefault = onOfferByDefault;
    return entry;
}

inline std::shared_ptr<gifts::GiftItemData> Gift(std::shared_ptr<inv::InventoryItemData> item,
                                                 gifts::UnlockType type, int increase,
                                                 bool canBeBoosted = false, int boost = 0) {
    auto gift = std::make_shared<gifts::GiftItemData>();
    gift->InventoryData = std::move(item);
    gift->UnlockType = type;
    gift->IncreaseValue = increase;
    gift->CanBeBoosted = canBeBoosted;
    gift->BoostValue = boost;
    return gift;
}

// What the scene's services are given; tests fill it before LoadLevel.
struct Catalogue {
    int defaultCoins = 0;
    std::vector<std::shared_ptr<inv::InventoryItemsGroup>> inventoryGroups;
    std::vector<std::shared_ptr<shop::ShopItemsGroup>> shopGroups;
    std::vector<shop::CurrencySprite> currencySprites;
    std::vector<std::shared_ptr<gifts::GiftItemData>> gifts;
};

class ItemsFixture : public ::testing::Test, public testing_support::RuntimeFixture {
  protected:
    Catalogue catalogue;

    // Loads (or reloads) the level scene: fresh services over the same stored settings.
    void LoadLevel() {
        LoadScene("Level", [this](engine::Runtime& rt) {
            engine::GameObject* services = rt.CreateGameObject("Services");
            services->AddComponent<Templates::PlayerWallet>()->defaultCoins = catalogue.defaultCoins;
            auto* shopService = services->AddComponent<shop::Shop>();
            shopService->_itemsGroups = catalogue.shopGroups;
            shopService->_currencySprites = catalogue.currencySprites;
            services->AddComponent<inv::Inventory>()->_itemsGroups = catalogue.inventoryGroups;
            services->AddComponent<gifts::GiftsQueue>()->_receivingQueue = catalogue.gifts;
        });
        runtime.Step(1.0f / 60.0f);
    }

    engine::Settings& settings() { return runtime.settings(); }
    Templates::PlayerWallet& wallet() { return Templates::PlayerWallet::Instance(); }
    shop::Shop& shopService() { return shop::Shop::Instance(); }
    inv::Inventory& inventory() { return inv::Inventory::Instance(); }
    gifts::GiftsQueue& giftsQueue() { return gifts::GiftsQueue::Instance(); }
};

}  // namespace items_tests
