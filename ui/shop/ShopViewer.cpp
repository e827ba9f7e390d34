/*
 * Wires the window's buttons, tabs, wallet and level events together in Start, then only reacts to
 * them. Opening the shop or a currency change passes a status refresh to each tab. Closing
 * notifies the tabs and works out the new-items mark again, since viewing items may have cleared
 * it.
 */
#include "ui/shop/ShopViewer.h"

#include "core/Observer.h"
#include "engine/Errors.h"
#include "items/wallet/PlayerWallet.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void ShopViewer::Start() {
    open->onClick.Join(this, &ShopViewer::OpenShop);
    close->onClick.Join(this, &ShopViewer::CloseShop);
    // Tabs are initialised before the mark is computed and the wallet joined, because a status
    // refresh relies on item buttons already bound to their items.
    for (const auto& tab : tabs) {
        tab->Initialize();
        tab->OpenTabButton().OnClickedOpenTab.Join(this, &ShopViewer::SwitchTabs);
    }
    UpdateNewItemsIndication();
    PlayerWallet& wallet = PlayerWallet::Instance();
    wallet.OnCurrencyChanged.Join(this, &ShopViewer::UpdateTabsItemsStatuses);
    wallet.OnCurrencyChanged.Join(this, &ShopViewer::UpdateNewItemsIndication);
    Observer& observer = Observer::Instance();
    observer.OnWinLevel.Join(this, &ShopViewer::Hide);
    observer.OnLoseLevel.Join(this, &ShopViewer::Hide);
}

void ShopViewer::OpenShop() {
    open->gameObject()->SetActive(false);
    container->SetActive(true);
    UpdateTabsItemsStatuses();
}

void ShopViewer::CloseShop() {
    open->gameObject()->SetActive(true);
    container->SetActive(false);
    for (const auto& tab : tabs) tab->OnShopClosed();
    UpdateNewItemsIndication();
}

void ShopViewer::Hide() {
    gameObject()->SetActive(false);
}

void ShopViewer::SwitchTabs(ShopTab* clickedTab) {
    // Checked before the loop, as a null would otherwise deselect the tabs and select none.
    if (!clickedTab) throw engine::GameError("Reference to shop tab in tab button is null.");
    for (const auto& tab : tabs) tab->SetSelected(tab.Get() == clickedTab);
}

void ShopViewer::UpdateTabsItemsStatuses() {
    for (const auto& tab : tabs) tab->UpdateItemsStatuses();
}

void ShopViewer::UpdateNewItemsIndication() {
    // Stops at the first tab with a fresh item; with no tabs the mark is off.
    bool fresh = false;
    for (const auto& tab : tabs)
        if ((fresh = tab->HasFreshItems())) break;
    newItemIndicator->SetActive(fresh);
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
