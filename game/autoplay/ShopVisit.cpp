/*
 * Shops by tapping the shop's own widgets and stepping frames in between, so that each tap can
 * take effect. A visit opens the shop, looks at the tabs, and then takes the cheapest payable
 * offer, presses buy until the item is owned or a press changes nothing, equips it and closes.
 * Success is read back from the inventory and the shop's price, not from the buttons. Whether
 * videos pay is remembered between visits.
 */
#include "game/autoplay/ShopVisit.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/GameObject.h"
#include "items/inventory/Inventory.h"
#include "items/shop/Shop.h"
#include "items/wallet/CurrencyType.h"
#include "items/wallet/PlayerWallet.h"
#include "ui/shop/ShopViewer.h"
#include "ui/shop/UniversalShopTab.h"

namespace game::autoplay {

namespace {

using Templates::CurrencyType;
using Templates::ItemSystems::InventorySystem::Inventory;
using Templates::ItemSystems::ShopSystem::Shop;
using Templates::ItemSystems::ShopSystem::UI::ShopItemButton;
using Templates::ItemSystems::ShopSystem::UI::ShopViewer;
using Templates::ItemSystems::ShopSystem::UI::UniversalShopTab;

// Frames to look at a tab, to let a tap take effect, and to wait for a video's reward.
constexpr int kLookFrames = 30;
constexpr int kSettleFrames = 6;
constexpr int kVideoWaitFrames = 600;

// Something to buy, with the widgets that lead to it. The price is the one at listing time, so the
// bought line still shows it after payments have changed the shop's own figure.
struct Offer {
    UniversalShopTab* tab = nullptr;
    ShopItemButton* button = nullptr;
    std::string name;
    CurrencyType currency = CurrencyType::Coin;
    int price = 0;
};

// The cast yields null for an empty entry or another kind of tab, and both are left out.
std::vector<UniversalShopTab*> Tabs(const ShopViewer& viewer) {
    std::vector<UniversalShopTab*> tabs;
    for (const auto& tab : viewer.tabs)
        if (auto* universal = dynamic_cast<UniversalShopTab*>(tab.Get())) tabs.push_back(universal);
    return tabs;
}

bool Owned(const std::string& name) {
    return Inventory::Instance().GetItem(name).IsUnlockedToUse();
}

// Items on offer and not owned that the player can pay for now, cheapest first, in shop order
// among equal prices.
std::vector<Offer> Offers(const ShopViewer& viewer, bool videosPay) {
    std::vector<Offer> offers;
    Templates::PlayerWallet& wallet = Templates::PlayerWallet::Instance();
    for (UniversalShopTab* tab : Tabs(viewer)) {
        // Items and buttons are separate lists; the shorter one bounds the index.
        const std::size_t shown = std::min(tab->_shopItemsGroup->Items.size(), tab->itemButtons.size());
        for (std::size_t i = 0; i < shown; ++i) {
            ShopItemButton* button = tab->itemButtons[i].Get();
            if (!button) continue;
            // The button's object name is the key for both the shop and the inventory, so it has
            // to match the item's name.
            const std::string& name = button->gameObject()->name();
            const auto& item = Shop::Instance().GetItem(name);
            if (!item.IsUnlockedToShop() || Owned(name)) continue;
            // Videos have no wallet balance to check, so they count as payable until one has
            // failed to pay.
            const bool payable =
                item.CurrencyType() == CurrencyType::Video
                    ? videosPay
                    : wallet.HasCurrency(Templates::CurrencyName(item.CurrencyType()), item.PriceAmount());
            if (payable) offers.push_back({tab, button, name, item.CurrencyType(), item.PriceAmount()});
        }
    }
    // Bare numbers are compared across currencies: 50 coins, 3 videos and another 50 coins sort as
    // 3, the first 50, the second 50.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const Offer& a, const Offer& b) { return a.price < b.price; });
    return offers;
}

bool Shows(const engine::ui::Selectable* widget) {
    return widget && widget->CanTakePress();
}

}  // namespace

void ShopVisit::PrintWorn() {
    Inventory& inventory = Inventory::Instance();
    for (const auto& group : inventory._itemsGroups) {
        std::optional<std::string> worn;
        for (const auto& item : group->Items)
            if (inventory.IsInUse(item->Name)) worn = item->Name;
        if (worn) {
            out_ << "wears " << *worn << std::endl;
        } else {
            out_ << "wears nothing in " << group->Name << std::endl;
        }
    }
}

void ShopVisit::BeforeLevel() {
    stepper_.Steps(kSettleFrames);  // the window wakes on its first frame
    ShopViewer* viewer = runtime_.FindObjectOfType<ShopViewer>();
    if (!viewer || !Shows(viewer->open.Get())) return;
    finger_.Tap(stepper_, *viewer->open);
    stepper_.Steps(kSettleFrames);
    // Look through every tab, as a player compares before choosing.
    for (UniversalShopTab* tab : Tabs(*viewer)) {
        finger_.Tap(stepper_, *tab->OpenTabButton().button);
        stepper_.Steps(kLookFrames);
    }
    // A video that pays nothing rules out the videos; the next cheapest offer is tried then.
    bool bought = false;
    // Buys at most one item. A second round happens only after a video failed, and then without
    // videos on offer.
    while (!bought) {
        const std::vector<Offer> offers = Offers(*viewer, videosPay_);
        if (offers.empty()) break;
        const Offer offer = offers.front();
        // Looking through the tabs left the last one open, so the offer's own tab is opened again
        // before its item is tapped.
        finger_.Tap(stepper_, *offer.tab->OpenTabButton().button);
        finger_.Tap(stepper_, *offer.button->button);
        stepper_.Steps(kSettleFrames);
        Templates::Ads::AdsManager& ads = Templates::Ads::AdsManager::Instance();
        const auto remaining = [&] { return Shop::Instance().GetItem(offer.name).PriceAmount(); };
        // An item may take several payments. If each video takes one off a price of 3, the button
        // is pressed three times; an item owned after one press ends the loop at once.
        while (!Owned(offer.name) && Shows(offer.tab->_buyButton->_button.Get())) {
            // The last video may still be closing, or its screen still up over the shop.
            for (int waited = 0; !ads.IsRewardedReady() && waited < kVideoWaitFrames; ++waited)
                stepper_.Step();
            stepper_.Steps(kSettleFrames);
            // Read after the waits, so a price change that lands during them is not taken for the
            // effect of the next press.
            const int before = remaining();
            finger_.Tap(stepper_, *offer.tab->_buyButton->_button);
            int waited = 0;
            while (!Owned(offer.name) && remaining() == before && waited++ < kVideoWaitFrames)
                stepper_.Step();
            // Neither owned nor cheaper after the full wait: the press brought nothing, and
            // pressing again is pointless.
            if (!Owned(offer.name) && remaining() == before) break;
        }
        if (!Owned(offer.name)) {
            // The same offer would come out cheapest again, so trying once more could loop
            // forever.
            if (offer.currency != CurrencyType::Video) break;
            videosPay_ = false;
            continue;
        }
        stepper_.Steps(kSettleFrames);
        if (Shows(offer.tab->_equipButton.Get())) finger_.Tap(stepper_, *offer.tab->_equipButton);
        out_ << "bought " << offer.name << " for " << offer.price << ' '
             << Templates::CurrencyName(offer.currency) << std::endl;
        bought = true;
    }
    stepper_.Steps(kLookFrames);
    if (Shows(viewer->close.Get())) finger_.Tap(stepper_, *viewer->close);
    stepper_.Steps(kSettleFrames);
}

}  // namespace game::autoplay
