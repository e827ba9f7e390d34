#pragma once
// The shop tab of the game: shows the selected item's picture and equips items in the inventory.
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Image.h"
#include "ui/shop/UniversalShopTab.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class ExampleShopTab : public UniversalShopTab {
  public:
    engine::Ref<engine::ui::Image> _itemView;

    template <class V>
    void Fields(V& v) {
        UniversalShopTab::Fields(v);
        v("_itemView", _itemView, engine::required);
    }

    void OnItemSelected(const std::string& itemName) override;
    void OnEquipItem(const std::string& itemName) override;
    void OnBuyItem(const std::string& itemName) override;
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
