/*
 * Reacts when an item of the tab is selected, equipped or bought. Selecting shows the picture,
 * remembers the name and picks the status line, asking the inventory first and the shop only for
 * items not yet owned. Equipping marks the item in the inventory, and buying only logs here.
 */
#include "ui/shop/ExampleShopTab.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/inventory/Inventory.h"
#include "items/shop/Shop.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void ExampleShopTab::OnItemSelected(const std::string& itemName) {
    InventorySystem::InventoryItem& item = InventorySystem::Inventory::Instance().GetItem(itemName);
    _itemView->gameObject()->SetActive(true);
    _itemView->sprite = item.Icon();
    shownItem_ = itemName;
    // Ownership wins over the shop state, as on the item buttons.
    if (item.IsUnlockedToUse()) {
        ShowStatus(_isItemsEquipable && IsItemEquipped(itemName) ? equippedStatus : "");
    } else {
        ShowStatus(Shop::Instance().GetItem(itemName).IsUnlockedToShop() ? "" : lockedStatus);
    }
    engine::Log::Info("OnItemSelected " + itemName);
}

void ExampleShopTab::OnEquipItem(const std::string& itemName) {
    InventorySystem::Inventory::Instance().GetItem(itemName).SetAsEquipped();
    // The line describes the shown item, so equipping a different one must leave it alone.
    if (itemName == shownItem_) ShowStatus(equippedStatus);
    engine::Log::Info("OnEquipItem " + itemName);
}

void ExampleShopTab::OnBuyItem(const std::string& itemName) {
    engine::Log::Info("OnBuyItem " + itemName);
}

void ExampleShopTab::ShowStatus(const std::string& text) {
    // The label is an optional field, so a tab without one shows no status.
    if (!itemStatusText) return;
    itemStatusText->text = text;
    // An empty text hides the label's object.
    itemStatusText->gameObject()->SetActive(!text.empty());
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
