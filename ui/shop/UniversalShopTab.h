#pragma once
// The general shop tab: shows one shop group on its item buttons, sells its items for coins or gems
// in one step or for videos one rewarded video at a time, and equips owned items. What selecting,
// equipping and buying mean for the game is left to three hooks a derived tab fills in.
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Button.h"
#include "items/shop/ShopItemsGroup.h"
#include "ui/shop/BuyButton.h"
#include "ui/shop/ShopTab.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class UniversalShopTab : public ShopTab {
  public:
    bool _isItemsEquipable = false;
    bool _equipOnSelect = false;
    engine::Ref<engine::ui::Button> _equipButton;
    engine::Ref<BuyButton> _buyButton;
    std::shared_ptr<ShopItemsGroup> _shopItemsGroup;

    template <class V>
    void Fields(V& v) {
        ShopTab::Fields(v);
        v("_isItemsEquipable", _isItemsEquipable);
        v("_equipOnSelect", _equipOnSelect);
        v("_equipButton", _equipButton, engine::kRequired);
        v("_buyButton", _buyButton, engine::kRequired);
        v("_shopItemsGroup", _shopItemsGroup, engine::kRequired);
    }

    void Initialize() override;
    void UpdateItemsStatuses() override;
    void OnShopClosed() override;
    bool HasFreshItems() override;

    void OnItemClicked(ShopItemButton* itemButton);
    bool IsItemEquipped(const std::string& itemName);
    void ShowEquipButtonOrEquip(const std::string& itemName);
    void ShowBuyButton(const std::string& itemName);
    void OnEquipButtonClicked();
    // The buy button's action, for the item clicked last.
    void TryBuyItem();
    // Pays the whole price at once, in coins or gems; nothing happens when the player cannot pay.
    void TryBuyForCoins(const std::string& itemName);
    void TryBuyForVideo(const std::string& itemName);
    // One watched video: the remaining price goes down by one, and at zero the item is the player's.
    void TryBuyItem(const std::string& itemName);

    // Each logs its line and raises a not-implemented error here: a derived tab overrides all three.
    virtual void OnItemSelected(const std::string& itemName);
    virtual void OnEquipItem(const std::string& itemName);
    virtual void OnBuyItem(const std::string& itemName);

  private:
    void UpdateItemButtonsStatuses();
    // The button of the item worn in an equipable tab, else the first; null for an empty group.
    ShopItemButton* InitialPick();
    const std::string& NameOf(const ShopItemButton& itemButton) const;

    // The item button clicked last, or the one the tab picked before the first click. Kept when the
    // shop closes.
    engine::Ref<ShopItemButton> lastClickedButton_;
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
