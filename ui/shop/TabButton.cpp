/*
 * Turns a click into an event carrying the tab, read at click time; the listener does the
 * switching.
 */
#include "ui/shop/TabButton.h"

#include "ui/shop/ShopTab.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void TabButton::Awake() {
    button->onClick.Join(this, [this] { OnClickedOpenTab.Raise(tabToOpen.Get()); });
}

void TabButton::SetSelected(bool value) {
    selectedImage->SetActive(value);
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
