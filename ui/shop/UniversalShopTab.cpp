#include "ui/shop/UniversalShopTab.h"

#include "ads/AdsManager.h"
#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/inventory/Inventory.h"
#include "items/shop/Shop.h"
#include "items/wallet/PlayerWallet.h"

namespace Templates::ItemSystems::ShopSystem::UI {

namespace {
engine::GameError NotImplemented() {
    return engine::GameError("The method or operation is not implemented.");
}
}  // namespace

void UniversalShopTab::Initialize() {
    ShopTab::Initialize();
    for (const auto& itemButton : itemButtons) itemButton->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < _shopItemsGroup->Items.size(); ++i)
        itemButtons.at(i)->Initialize(*_shopItemsGroup->Items[i], this, &UniversalShopTab::OnItemClicked);
    _buyButton->OnClicked.Join(this, [this] { TryBuyItem(); });
    _equipButton->onClick.Join(this, &UniversalShopTab::OnEquipButtonClicked);
}

void UniversalShopTab::UpdateItemsStatuses() {
    // Until the player picks an item the tab shows the one worn (or its first), so its view and
    // controls always stand for an item; it picks when it is first seen, not at a balance change
    // while the shop is closed. A reopened shop shows the last pick as selected again.
    if (!lastClickedButton_ && gameObject()->activeInHierarchy()) lastClickedButton_ = InitialPick();
    if (lastClickedButton_) {
        UpdateItemButtonsSelection(lastClickedButton_.Get());
        OnItemClicked(lastClickedButton_.Get());
    }
    UpdateItemButtonsStatuses();
}

ShopItemButton* UniversalShopTab::InitialPick() {
    const std::size_t count = _shopItemsGroup->Items.size();
    if (count == 0) return nullptr;
    if (_isItemsEquipable)
        for (std::size_t i = 0; i < count; ++i)
            if (IsItemEquipped(NameOf(*itemButtons.at(i)))) return itemButtons.at(i).Get();
    return itemButtons.at(0).Get();
}

void UniversalShopTab::UpdateItemButtonsStatuses() {
    for (std::size_t i = 0; i < _shopItemsGroup->Items.size(); ++i)
        itemButtons.at(i)->UpdateStatus(_isItemsEquipable);
}

const std::string& UniversalShopTab::NameOf(const ShopItemButton& itemButton) const {
    return itemButton.gameObject()->name();
}

void UniversalShopTab::OnItemClicked(ShopItemButton* itemButton) {
    lastClickedButton_ = itemButton;
    _buyButton->gameObject()->SetActive(false);
    _equipButton->gameObject()->SetActive(false);
    const std::string name = NameOf(*itemButton);
    OnItemSelected(name);
    // A locked item is selected and shown, but neither marked viewed nor offered.
    if (!itemButton->IsUnlockedToShop()) return;
    Shop::Instance().GetItem(name).MarkAsViewedInShop();
    if (itemButton->IsUnlockedToUse()) {
        ShowEquipButtonOrEquip(name);
    } else {
        ShowBuyButton(name);
    }
    itemButton->UpdateStatus(_isItemsEquipable);
}

// Worn counts as equipped: "no hat" before any hat was equipped offers no equip button.
bool UniversalShopTab::IsItemEquipped(const std::string& itemName) {
    return InventorySystem::Inventory::Instance().IsInUse(itemName);
}

void UniversalShopTab::ShowEquipButtonOrEquip(const std::string& itemName) {
    if (IsItemEquipped(itemName)) return;
    if (_equipOnSelect) {
        OnEquipItem(itemName);
        // The item equipped before shows its mark no longer.
        UpdateItemButtonsStatuses();
    } else {
        _equipButton->gameObject()->SetActive(true);
    }
}

void UniversalShopTab::ShowBuyButton(const std::string& itemName) {
    const ShopItem& item = Shop::Instance().GetItem(itemName);
    _buyButton->Show(item.CurrencyType(), item.PriceAmount());
}

void UniversalShopTab::OnEquipButtonClicked() {
    _equipButton->gameObject()->SetActive(false);
    OnEquipItem(NameOf(*lastClickedButton_));
    UpdateItemsStatuses();
}

void UniversalShopTab::TryBuyItem() {
    const std::string name = NameOf(*lastClickedButton_);
    switch (Shop::Instance().GetItem(name).CurrencyType()) {
        case CurrencyType::Video:
            TryBuyForVideo(name);
            break;
        // Gems are earned in boss and bonus levels and spent like coins, so no item is out of reach.
        case CurrencyType::Coin:
        case CurrencyType::Gem:
            TryBuyForCoins(name);
            break;
    }
}

void UniversalShopTab::TryBuyForCoins(const std::string& itemName) {
    const ShopItem& item = Shop::Instance().GetItem(itemName);
    const std::string currency = CurrencyName(item.CurrencyType());
    const int price = item.PriceAmount();
    PlayerWallet& wallet = PlayerWallet::Instance();
    if (!wallet.HasCurrency(currency, price)) return;
    wallet.DecreaseCurrency(currency, price);
    InventorySystem::Inventory::Instance().GetItem(itemName).UnlockToUse();
    OnBuyItem(itemName);
    UpdateItemsStatuses();
}

void UniversalShopTab::TryBuyForVideo(const std::string& itemName) {
    Ads::AdsManager& ads = Ads::AdsManager::Instance();
    // The manager outlives the scene: a reward that comes after this tab is gone buys nothing.
    ads.onRewardedAdRewarded.Join(this, [this, itemName] {
        TryBuyItem(itemName);
        UpdateItemsStatuses();
    });
    ads.ShowRewardedAd("UnlockItem" + itemName);
}

void UniversalShopTab::TryBuyItem(const std::string& itemName) {
    ShopItem& item = Shop::Instance().GetItem(itemName);
    item.SetPriceAmount(item.PriceAmount() - 1);
    if (item.PriceAmount() > 0) return;
    InventorySystem::Inventory::Instance().GetItem(itemName).UnlockToUse();
    OnBuyItem(itemName);
}

void UniversalShopTab::OnShopClosed() {
    for (const auto& itemButton : itemButtons) itemButton->SetSelected(false);
}

bool UniversalShopTab::HasFreshItems() {
    Shop& shop = Shop::Instance();
    for (const auto& entry : _shopItemsGroup->Items)
        if (shop.GetItem(entry->InventoryData->Name).IsFreshInShop()) return true;
    return false;
}

void UniversalShopTab::OnItemSelected(const std::string& itemName) {
    engine::Log::Info("OnItemSelected " + itemName);
    throw NotImplemented();
}

void UniversalShopTab::OnEquipItem(const std::string& itemName) {
    engine::Log::Info("OnEquipItem " + itemName);
    throw NotImplemented();
}

void UniversalShopTab::OnBuyItem(const std::string& itemName) {
    engine::Log::Info("OnBuyItem " + itemName);
    throw NotImplemented();
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
