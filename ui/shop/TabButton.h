#pragma once
// The button that brings its tab of the shop window to the front.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Button.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class ShopTab;

class TabButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> selectedImage;
    engine::Ref<ShopTab> tabToOpen;
    // Raised with tabToOpen (empty when it is not set or gone) on a click; the window joins it.
    engine::Event<ShopTab*> OnClickedOpenTab;

    template <class V>
    void Fields(V& v) {
        v("button", button, engine::kRequired);
        v("selectedImage", selectedImage, engine::kRequired);
        v("tabToOpen", tabToOpen);
    }

    void Awake() override;
    void SetSelected(bool value);
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
