#include "ui/shop/ExampleShopTab.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/inventory/Inventory.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void ExampleShopTab::OnItemSelected(const std::string& itemName) {
    _itemView->gameObject()->SetActive(true);
    _itemView->sprite = InventorySystem::Inventory::Instance().GetItem(itemName).Icon();
    engine::Log::Info("OnItemSelected " + itemName);
}

void ExampleShopTab::OnEquipItem(const std::string& itemName) {
    InventorySystem::Inventory::Instance().GetItem(itemName).SetAsEquipped();
    engine::Log::Info("OnEquipItem " + itemName);
}

void ExampleShopTab::OnBuyItem(const std::string& itemName) {
    engine::Log::Info("OnBuyItem " + itemName);
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
