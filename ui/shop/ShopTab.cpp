/*
 * Joins each item button's click to one handler that passes over the whole row, so selecting one
 * button deselects the others without the tab remembering the previous choice.
 */
#include "ui/shop/ShopTab.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void ShopTab::Initialize() {
    for (const auto& itemButton : itemButtons)
        itemButton->OnClicked.Join(this, &ShopTab::UpdateItemButtonsSelection);
}

void ShopTab::UpdateItemButtonsSelection(ShopItemButton* selectedItem) {
    for (const auto& itemButton : itemButtons) itemButton->SetSelected(itemButton.Get() == selectedItem);
}

void ShopTab::SetSelected(bool value) {
    openTabButton->SetSelected(value);
    if (value) rectTransform->transform()->SetAsLastSibling();
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
