#pragma once
// The shop tab of the game: shows the selected item's picture and equips items in the inventory.
// Beside the picture, where neither the buy nor the equip button is offered, a line may say why:
// the item is the one equipped, or it is locked (in this game it comes as a gift).
#include <string>

#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shop/UniversalShopTab.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class ExampleShopTab : public UniversalShopTab {
  public:
    engine::Ref<engine::ui::Image> _itemView;
    engine::Ref<engine::ui::Text> itemStatusText;
    std::string equippedStatus = "EQUIPPED";
    std::string lockedStatus = "LOCKED";

    template <class V>
    void Fields(V& v) {
        UniversalShopTab::Fields(v);
        v("_itemView", _itemView, engine::kRequired);
        v("itemStatusText", itemStatusText);
        v("equippedStatus", equippedStatus);
        v("lockedStatus", lockedStatus);
    }

    void OnItemSelected(const std::string& itemName) override;
    void OnEquipItem(const std::string& itemName) override;
    void OnBuyItem(const std::string& itemName) override;

  private:
    void ShowStatus(const std::string& text);
    std::string shownItem_;
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
