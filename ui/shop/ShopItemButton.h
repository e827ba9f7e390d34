#pragma once
// One item of a shop tab: its picture and one of three looks (locked, owned, on offer with its
// price), a fresh mark, a selected look and an equipped mark. Clicks go to its tab. The button's
// scene object carries the item's name once initialised: that is how the tab knows the item.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/inventory/InventoryItem.h"
#include "items/shop/ShopItem.h"
#include "items/shop/ShopItemData.h"
#include "ui/shop/AvailableStatus.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class ShopItemButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::GameObject> availableImage;
    engine::Ref<engine::GameObject> selectedImage;
    engine::Ref<engine::GameObject> equippedImage;
    engine::Ref<engine::ui::Image> _lockedImage;
    engine::Ref<engine::ui::Image> _currencyImage;
    engine::Ref<engine::ui::Text> _priceAmountText;
    engine::Ref<engine::ui::Image> isNewItemImage;
    // Raised with this button on a click.
    engine::Event<ShopItemButton*> OnClicked;

    template <class V>
    void Fields(V& v) {
        v("button", button, engine::kRequired);
        v("itemImage", itemImage, engine::kRequired);
        v("availableImage", availableImage, engine::kRequired);
        v("selectedImage", selectedImage, engine::kRequired);
        v("equippedImage", equippedImage, engine::kRequired);
        v("_lockedImage", _lockedImage, engine::kRequired);
        v("_currencyImage", _currencyImage, engine::kRequired);
        v("_priceAmountText", _priceAmountText, engine::kRequired);
        v("isNewItemImage", isNewItemImage, engine::kRequired);
    }

    void Awake() override;

    // Shows the entry's item on this button and sends its clicks to onClicked as well. The looks
    // are set by the first UpdateStatus.
    template <class T>
    void Initialize(const ShopItemData& itemData, T* owner, void (T::*onClicked)(ShopItemButton*)) {
        Bind(itemData);
        OnClicked.Join(owner, onClicked);
    }

    void UpdateStatus(bool updateEquipStatus);
    void UpdateItemAvailableStatus();
    void SetAvailableStatus(AvailableStatus status);
    void SetViewedInShop(bool value);
    void SetEquipped(bool value);
    void SetSelected(bool value);

    bool IsUnlockedToShop() const { return shopItem_->IsUnlockedToShop(); }
    bool IsUnlockedToUse() const { return inventoryItem_->IsUnlockedToUse(); }

  private:
    void Bind(const ShopItemData& itemData);

    ShopItem* shopItem_ = nullptr;
    InventorySystem::InventoryItem* inventoryItem_ = nullptr;
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
