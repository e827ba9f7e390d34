#pragma once
// A level scene with the shipped shop window (prefab ui/Shop) over the shipped catalogue: the game-flow
// hub, the wallet, the shop, the inventory, the ads manager (a dummy: the test pays out its rewards)
// and the level's start tap. Stored settings live in memory; the pointer taps the real buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "ads/AdsImplSelection.h"
#include "ads/AdsManager.h"
#include "core/Observer.h"
#include "core/StartOnClick.h"
#include "engine/audio/SoundEffect.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sway.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "items/shop/Shop.h"
#include "items/wallet/PlayerWallet.h"
#include "pooling/ObjectPooler.h"
#include "support/RuntimeFixture.h"
#include "support/SourceTree.h"
#include "ui/levelend/CoinAnimator.h"
#include "ui/levelend/CurrencyViewer.h"
#include "ui/levelend/RewardedVideoWaiter.h"
#include "ui/shop/BalanceText.h"
#include "ui/shop/BuyButton.h"
#include "ui/shop/ExampleShopTab.h"
#include "ui/shop/GetMoneyForVideo.h"
#include "ui/shop/ShopItemButton.h"
#include "ui/shop/ShopViewer.h"
#include "ui/shop/TabButton.h"
#include "ui/sound/InterfaceSounds.h"

namespace shop_tests {

namespace ui = Templates::ItemSystems::ShopSystem::UI;
namespace items = Templates::ItemSystems;
using Templates::CurrencyType;

class ShopFixture : public ::testing::Test, public testing_support::RuntimeFixture {
  protected:
    ShopFixture() {
        engine::TypeRegistry& types = engine::Types();
        types.AddComponent<engine::ui::RectTransform>();
        types.AddComponent<engine::ui::Canvas>();
        types.AddComponent<engine::ui::Image>();
        types.AddComponent<engine::ui::Text>();
        types.AddComponent<engine::ui::Button>();
        types.AddComponent<engine::ui::CanvasGroup>();
        types.AddComponent<engine::ui::Sway>();  // the tap-to-start prompt's hand
        types.AddComponent<ui::ShopViewer>();
        types.AddComponent<ui::TabButton>();
        types.AddComponent<ui::ExampleShopTab>();
        types.AddComponent<ui::ShopItemButton>();
        types.AddComponent<ui::BuyButton>();
        types.AddComponent<ui::GetMoneyForVideo>();
        types.AddComponent<Templates::UI::RewardedVideoWaiter>();
        types.AddComponent<ui::BalanceText>();
        types.AddComponent<ObjectPooler>();
        types.AddComponent<Templates::UI::CurrencyViewer>();
        types.AddComponent<Templates::UI::CoinAnimator>();
        types.AddComponent<Templates::UI::InterfaceSounds>();  // the coin counter's sounds
        types.AddAsset<engine::audio::SoundEffect>();
        types.AddAsset<Pool>();
        types.AddAsset<items::InventorySystem::InventoryItemData>();
        types.AddAsset<items::ShopSystem::ShopItemData>();
        types.AddAsset<items::ShopSystem::ShopItemsGroup>();
        types.AddAsset<items::InventorySystem::InventoryItemsGroup>();
        engine::ui::Canvas::SetScreenSize(engine::ui::Canvas::kReferenceResolution);
    }
    // A test may choose other ads; the next one starts with the dummy again.
    ~ShopFixture() override { Templates::Ads::SetAdsImplFactory(nullptr); }

    engine::AssetDatabase assets{testing_support::AssetsDir()};
    bool started = false;
    // The coin counter and its flying coins, for the coins-for-a-video button.
    bool withCoinCounter = false;

    // Loads the level and runs its first frame, when the window wakes; `beforeFirstFrame` may change
    // the scene as built.
    void LoadLevel(const std::function<void()>& beforeFirstFrame = {}) {
        LoadScene("Level", [this](engine::Runtime& rt) {
            log.lines.clear();
            auto* services = rt.CreateGameObject("Services");
            services->AddComponent<Templates::Observer>();
            services->AddComponent<Templates::PlayerWallet>();
            auto* shop = services->AddComponent<items::ShopSystem::Shop>();
            auto* inventory = services->AddComponent<items::InventorySystem::Inventory>();
            for (const char* group : {"Colors", "Hats"}) {
                shop->_itemsGroups.push_back(
                    assets.Load<items::ShopSystem::ShopItemsGroup>(std::string("shop/groups/") + group));
                inventory->_itemsGroups.push_back(assets.Load<items::InventorySystem::InventoryItemsGroup>(
                    std::string("inventory/") + group));
            }
            shop->_currencySprites = {{CurrencyType::Coin, "icons/coin"},
                                      {CurrencyType::Video, "icons/video"},
                                      {CurrencyType::Gem, "icons/gem"}};
            rt.CreateGameObject("Ads")->AddComponent<Templates::Ads::AdsManager>();
            rt.CreateGameObject("StartOnClick")->AddComponent<Templates::StartOnClick>();
            engine::Instantiate(*assets.LoadPrefab("ui/Shop"));
            if (withCoinCounter) {
                rt.CreateGameObject("ObjectPooler")->AddComponent<ObjectPooler>()->pools = {
                    assets.Load<Pool>("pools/CoinUI")};
                engine::Instantiate(*assets.LoadPrefab("ui/CoinCounter"));
            }
        });
        started = false;
        Templates::Observer::Instance().OnStartGame.Join(this, [this] { started = true; });
        if (beforeFirstFrame) beforeFirstFrame();
        Frames(1);
        ASSERT_NE(runtime.FindObjectOfType<ui::ShopViewer>(), nullptr)
            << (Errors().empty() ? "" : Errors()[0]);
    }

    ui::ShopViewer& viewer() { return *runtime.FindObjectOfType<ui::ShopViewer>(); }
    // The tabs in the window's order: colours, hats.
    ui::ExampleShopTab& tab(std::size_t i) { return dynamic_cast<ui::ExampleShopTab&>(*viewer().tabs.at(i)); }
    ui::ExampleShopTab& colours() { return tab(0); }
    ui::ExampleShopTab& hats() { return tab(1); }
    // The item button that shows the named item.
    ui::ShopItemButton& item(ui::UniversalShopTab& in, const std::string& name) {
        for (const auto& button : in.itemButtons)
            if (button->gameObject()->name() == name) return *button;
        throw std::runtime_error("no button shows " + name);
    }

    void TapOn(const engine::Component& widget) {
        Tap(widget.GetComponent<engine::ui::RectTransform>()->ScreenRect().centre());
    }
    void Open() { TapOn(*viewer().open); }
    void Close() { TapOn(*viewer().close); }
    void ShowTab(ui::UniversalShopTab& which) { TapOn(*which.OpenTabButton().button); }
    void Select(ui::UniversalShopTab& in, const std::string& name) {
        ShowTab(in);
        TapOn(item(in, name));
    }
    void Buy(ui::UniversalShopTab& in) { TapOn(*in._buyButton); }
    void Equip(ui::UniversalShopTab& in) { TapOn(*in._equipButton); }
    void PayOutVideo() {
        Templates::Ads::AdsManager::Instance().OnRewardedVideoAdRewardedEvent();
        Frames(1);
    }

    Templates::PlayerWallet& wallet() { return Templates::PlayerWallet::Instance(); }
    items::ShopSystem::ShopItem& shopItem(const std::string& name) {
        return items::ShopSystem::Shop::Instance().GetItem(name);
    }
    items::InventorySystem::InventoryItem& owned(const std::string& name) {
        return items::InventorySystem::Inventory::Instance().GetItem(name);
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const engine::Component* widget) { return widget && Shown(widget->gameObject()); }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.lines) n += l.text == line;
        return n;
    }
};

}  // namespace shop_tests
