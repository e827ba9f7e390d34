#include "ui/shop/ShopItemButton.h"

#include <string>

#include "items/inventory/Inventory.h"
#include "items/shop/Shop.h"
#include "items/wallet/PlayerWallet.h"
#include "ui/shop/PriceColour.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void ShopItemButton::Awake() {
    button->onClick.Join(this, [this] { OnClicked.Raise(this); });
}

void ShopItemButton::Bind(const ShopItemData& itemData) {
    gameObject()->SetActive(true);
    const std::string& name = itemData.InventoryData->Name;
    shopItem_ = &Shop::Instance().GetItem(name);
    inventoryItem_ = &InventorySystem::Inventory::Instance().GetItem(name);
    gameObject()->SetName(shopItem_->Name());
    itemImage->sprite = shopItem_->Icon();
}

void ShopItemButton::UpdateStatus(bool updateEquipStatus) {
    // The mark shows what the player wears: the item owned from the start until another is equipped.
    if (updateEquipStatus)
        SetEquipped(InventorySystem::Inventory::Instance().IsInUse(inventoryItem_->Name()));
    // Items on offer or owned from the start keep whatever fresh mark the scene gave them.
    if (!shopItem_->IsUnlockedToShopByDefault() && !inventoryItem_->IsUnlockedToUseByDefault())
        SetViewedInShop(shopItem_->IsFreshInShop());
    UpdateItemAvailableStatus();
}

void ShopItemButton::UpdateItemAvailableStatus() {
    // Owned wins over the shop state: an owned item shows as owned even if it was never on offer.
    if (inventoryItem_->IsUnlockedToUse()) {
        SetAvailableStatus(AvailableStatus::AvailableToUse);
    } else if (shopItem_->IsUnlockedToShop()) {
        SetAvailableStatus(AvailableStatus::AvailableToShopForCurrency);
    } else {
        SetAvailableStatus(AvailableStatus::Locked);
    }
}

void ShopItemButton::SetAvailableStatus(AvailableStatus status) {
    availableImage->SetActive(status == AvailableStatus::AvailableToUse);
    _lockedImage->gameObject()->SetActive(status == AvailableStatus::Locked);
    _currencyImage->gameObject()->SetActive(status == AvailableStatus::AvailableToShopForCurrency);
    // The price is filled for every status; the looks above decide where it shows.
    const CurrencyType currency = shopItem_->CurrencyType();
    const int price = shopItem_->PriceAmount();
    _priceAmountText->colour =
        PriceColour(PlayerWallet::Instance().HasCurrency(CurrencyName(currency), price));
    _priceAmountText->text = std::to_string(price);
    _currencyImage->sprite = Shop::Instance().GetCurrencySprite(currency);
    _priceAmountText->gameObject()->SetActive(!shopItem_->IsPriceEqualsOneVideo());
}

void ShopItemButton::SetViewedInShop(bool value) {
    isNewItemImage->gameObject()->SetActive(value);
}

void ShopItemButton::SetEquipped(bool value) {
    equippedImage->SetActive(value);
}

void ShopItemButton::SetSelected(bool value) {
    selectedImage->SetActive(value);
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
