#pragma once
// The base of every tab of the shop window: its tab button, its panel, and its item buttons, of
// which one at a time looks selected. A concrete tab fills in the four hooks.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/RectTransform.h"
#include "ui/shop/ShopItemButton.h"
#include "ui/shop/TabButton.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class ShopTab : public engine::Behaviour {
  public:
    engine::Ref<TabButton> openTabButton;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    std::vector<engine::Ref<ShopItemButton>> itemButtons;

    template <class V>
    void Fields(V& v) {
        v("openTabButton", openTabButton, engine::kRequired);
        v("rectTransform", rectTransform, engine::kRequired);
        v("itemButtons", itemButtons, engine::kRequired);
    }

    TabButton& OpenTabButton() const { return *openTabButton; }

    // Called once by the window on its first frame; an override calls this first.
    virtual void Initialize();
    void UpdateItemButtonsSelection(ShopItemButton* selectedItem);
    // Selected: the tab button looks selected and the panel is drawn above the other tabs' panels.
    // Deselected panels are neither hidden nor moved.
    void SetSelected(bool value);

    virtual void UpdateItemsStatuses() {}
    virtual void OnShopClosed() {}
    virtual bool HasFreshItems() { return false; }
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
