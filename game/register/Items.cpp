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
    namespace items = Templates::ItemSystems;
    types.AddComponent<Templates::PlayerWallet>();
    types.AddComponent<Templates::SpecialLevelGems>();
    types.AddComponent<items::ShopSystem::Shop>();
    types.AddComponent<items::InventorySystem::Inventory>();
    types.AddComponent<items::GiftSystem::GiftsQueue>();
    types.AddAsset<items::InventorySystem::InventoryItemData>();
    types.AddAsset<items::InventorySystem::InventoryItemsGroup>();
    types.AddAsset<items::ShopSystem::ShopItemData>();
    types.AddAsset<items::ShopSystem::ShopItemsGroup>();
    types.AddAsset<items::GiftSystem::GiftItemData>();
}

}  // namespace game
