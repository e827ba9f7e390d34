#pragma once
// The shop window of a level: the open button and its new-items mark, and the window's content with
// its tabs and close button. Closed at the start of the level as the scene was built; hidden for
// good once the level is won or lost.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Button.h"
#include "ui/shop/ShopTab.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class ShopViewer : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::ui::Button> open;
    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::GameObject> newItemIndicator;
    std::vector<engine::Ref<ShopTab>> tabs;

    template <class V>
    void Fields(V& v) {
        v("container", container, engine::kRequired);
        v("open", open, engine::kRequired);
        v("close", close, engine::kRequired);
        v("newItemIndicator", newItemIndicator, engine::kRequired);
        v("tabs", tabs, engine::kRequired);
    }

    void Start() override;

    void OpenShop();
    void CloseShop();
    void Hide();
    // Raises "Reference to shop tab in tab button is null." for an empty tab; nothing changes then.
    void SwitchTabs(ShopTab* clickedTab);
    void UpdateTabsItemsStatuses();
    void UpdateNewItemsIndication();
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
