/*
 * Registers the wallet, shop, inventory and gift types. Those that live on scene objects are
 * components; the items and their groups are data assets.
 */
#include "game/register/Register.h"
#include "items/gifts/GiftItemData.h"
#include "items/gifts/GiftsQueue.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItemData.h"
#include "items/inventory/InventoryItemsGroup.h"
#include "items/shop/Shop.h"
#include "items/shop/ShopItemData.h"
#include "items/shop/ShopItemsGroup.h"
#include "items/wallet/PlayerWallet.h"
#include "items/wallet/SpecialLevelGems.h"

namespace game {

void RegisterItems(engine::TypeRegistry& types) {
    using namespace Templates::ItemSystems;
    // The wallet types sit directly in Templates, so the using-directive above does not shorten
    // them.
    types.AddComponent<Templates::PlayerWallet>();
    types.AddComponent<Templates::SpecialLevelGems>();
    types.AddComponent<ShopSystem::Shop>();
    types.AddComponent<InventorySystem::Inventory>();
    types.AddComponent<GiftSystem::GiftsQueue>();
    // Shop and inventory have item and group types of their own; with scopes dropped, the prefixes
    // in the class names are what keeps them apart in files.
    types.AddAsset<InventorySystem::InventoryItemData>();
    types.AddAsset<InventorySystem::InventoryItemsGroup>();
    types.AddAsset<ShopSystem::ShopItemData>();
    types.AddAsset<ShopSystem::ShopItemsGroup>();
    types.AddAsset<GiftSystem::GiftItemData>();
}

}  // namespace game
