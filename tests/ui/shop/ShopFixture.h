/*
 * Builds a playable level around the shop window and drives it as a player would, by tapping
 * widgets at their place on the screen. The constructor registers the component and asset types,
 * then LoadLevel creates the services, instantiates the window and runs one frame. The accessors
 * look their object up anew on each call, so they follow the current scene, while a reference kept
 * from before another LoadLevel belongs to the old one. Values a test stores in the settings
 * before LoadLevel are there when the services are created. Actions build on each other: Open,
 * then Select an item, then Buy or Equip what is selected.
 */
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

namespace test_support {

using Templates::CurrencyType;
using Templates::ItemSystems::ShopSystem::UI::BalanceText;
using Templates::ItemSystems::ShopSystem::UI::BuyButton;
using Templates::ItemSystems::ShopSystem::UI::ExampleShopTab;
using Templates::ItemSystems::ShopSystem::UI::GetMoneyForVideo;
using Templates::ItemSystems::ShopSystem::UI::ShopItemButton;
using Templates::ItemSystems::ShopSystem::UI::ShopTab;
using Templates::ItemSystems::ShopSystem::UI::ShopViewer;
using Templates::ItemSystems::ShopSystem::UI::TabButton;
using Templates::ItemSystems::ShopSystem::UI::UniversalShopTab;

class ShopFixture : public ::testing::Test, public RuntimeFixture {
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
        types.AddComponent<ShopViewer>();
        types.AddComponent<TabButton>();
        types.AddComponent<ExampleShopTab>();
        types.AddComponent<ShopItemButton>();
        types.AddComponent<BuyButton>();
        types.AddComponent<GetMoneyForVideo>();
        types.AddComponent<Templates::UI::RewardedVideoWaiter>();
        types.AddComponent<BalanceText>();
        types.AddComponent<ObjectPooler>();
        types.AddComponent<Templates::UI::CurrencyViewer>();
        types.AddComponent<Templates::UI::CoinAnimator>();
        types.AddComponent<Templates::UI::InterfaceSounds>();  // the coin counter's sounds
        types.AddAsset<engine::audio::SoundEffect>();
        types.AddAsset<Pool>();
        types.AddAsset<Templates::ItemSystems::InventorySystem::InventoryItemData>();
        types.AddAsset<Templates::ItemSystems::ShopSystem::ShopItemData>();
        types.AddAsset<Templates::ItemSystems::ShopSystem::ShopItemsGroup>();
        types.AddAsset<Templates::ItemSystems::InventorySystem::InventoryItemsGroup>();
        // The screen size is static and outlives a test, so each one starts from the reference
        // resolution even after another has tried a phone shape.
        engine::ui::Canvas::SetScreenSize(engine::ui::Canvas::kReferenceResolution);
    }
    // A test may choose other ads; the next one starts with the dummy again.
    ~ShopFixture() override { Templates::Ads::SetAdsImplFactory(nullptr); }

    engine::AssetDatabase assets_{test_support::AssetsDir()};
    // Set through the game-flow hub when the run starts; each LoadLevel resets it.
    bool started_ = false;
    // The coin counter and its flying coins, for the coins-for-a-video button.
    bool withCoinCounter_ = false;

    // Loads the level and runs its first frame, when the window wakes; `beforeFirstFrame` may change
    // the scene as built.
    void LoadLevel(const std::function<void()>& beforeFirstFrame = {}) {
        LoadScene("Level", [this](engine::Runtime& rt) {
            // Count sees only what was logged since the latest load, so a test that loads twice
            // starts its second pass from zero.
            log.lines.clear();
            auto* services = rt.CreateGameObject("Services");
            services->AddComponent<Templates::Observer>();
            services->AddComponent<Templates::PlayerWallet>();
            auto* shop = services->AddComponent<Templates::ItemSystems::ShopSystem::Shop>();
            auto* inventory = services->AddComponent<Templates::ItemSystems::InventorySystem::Inventory>();
            // The shop and the inventory each load their own groups under the same two names. An
            // item has one name on both sides, which lets shopItem("HatCap") and owned("HatCap")
            // speak of the same thing.
            for (const char* group : {"Colors", "Hats"}) {
                shop->_itemsGroups.push_back(assets_.Load<Templates::ItemSystems::ShopSystem::ShopItemsGroup>(
                    std::string("shop/groups/") + group));
                inventory->_itemsGroups.push_back(
                    assets_.Load<Templates::ItemSystems::InventorySystem::InventoryItemsGroup>(
                        std::string("inventory/") + group));
            }
            shop->_currencySprites = {{CurrencyType::Coin, "icons/coin"},
                                      {CurrencyType::Video, "icons/video"},
                                      {CurrencyType::Gem, "icons/gem"}};
            rt.CreateGameObject("Ads")->AddComponent<Templates::Ads::AdsManager>();
            rt.CreateGameObject("StartOnClick")->AddComponent<Templates::StartOnClick>();
            engine::Instantiate(*assets_.LoadPrefab("ui/Shop"));
            // Read while the scene is being built, so a test has to set the flag before it calls
            // LoadLevel.
            if (withCoinCounter_) {
                rt.CreateGameObject("ObjectPooler")->AddComponent<ObjectPooler>()->pools = {
                    assets_.Load<Pool>("pools/CoinUI")};
                engine::Instantiate(*assets_.LoadPrefab("ui/CoinCounter"));
            }
        });
        started_ = false;
        // Every load creates a new Observer, so the subscription is made again each time, and only
        // after LoadScene has put the new one in place.
        Templates::Observer::Instance().OnStartGame.Join(this, [this] { started_ = true; });
        // The window exists here but has not had its first frame, so fields it reads on waking,
        // such as a tab's item group, can still be replaced.
        if (beforeFirstFrame) beforeFirstFrame();
        Frames(1);
        // A fatal assertion returns only from the function it stands in and needs that function to
        // return void; the calling test goes on after it. The first logged error is printed as the
        // likely cause.
        ASSERT_NE(runtime.FindObjectOfType<ShopViewer>(), nullptr) << (Errors().empty() ? "" : Errors()[0]);
    }

    ShopViewer& viewer() { return *runtime.FindObjectOfType<ShopViewer>(); }
    // The tabs in the window's order: colours, hats.
    ExampleShopTab& tab(std::size_t i) { return dynamic_cast<ExampleShopTab&>(*viewer().tabs.at(i)); }
    // tab() throws on a wrong index, through at(), and on a tab of another type, through the cast
    // to a reference.
    ExampleShopTab& colours() { return tab(0); }
    ExampleShopTab& hats() { return tab(1); }
    // The item button that shows the named item.
    ShopItemButton& item(UniversalShopTab& in, const std::string& name) {
        // Buttons carry the name of the item they show, so the game object's name is enough to
        // find one. Hidden buttons are searched too.
        for (const auto& button : in.itemButtons)
            if (button->gameObject()->name() == name) return *button;
        throw std::runtime_error("no button shows " + name);
    }

    // The tap goes to the centre of the widget's rectangle, not to the widget itself, so whatever
    // is in front at that point receives it. The widget needs a RectTransform on its own game
    // object.
    void TapOn(const engine::Component& widget) {
        Tap(widget.GetComponent<engine::ui::RectTransform>()->ScreenRect().centre());
    }
    void Open() { TapOn(*viewer().open); }
    void Close() { TapOn(*viewer().close); }
    void ShowTab(UniversalShopTab& which) { TapOn(*which.OpenTabButton().button); }
    // The tab panels lie over one another, so the tab is brought to the front first; otherwise the
    // tap could land on a button of the other panel.
    void Select(UniversalShopTab& in, const std::string& name) {
        ShowTab(in);
        TapOn(item(in, name));
    }
    void Buy(UniversalShopTab& in) { TapOn(*in._buyButton); }
    void Equip(UniversalShopTab& in) { TapOn(*in._equipButton); }
    // Calls the ads manager's reward callback directly, as if a video had been watched, then runs
    // a frame. It does not check that a video was asked for, so tests can also send a payout
    // nobody is waiting for.
    void PayOutVideo() {
        Templates::Ads::AdsManager::Instance().OnRewardedVideoAdRewardedEvent();
        Frames(1);
    }

    Templates::PlayerWallet& wallet() { return Templates::PlayerWallet::Instance(); }
    Templates::ItemSystems::ShopSystem::ShopItem& shopItem(const std::string& name) {
        return Templates::ItemSystems::ShopSystem::Shop::Instance().GetItem(name);
    }
    Templates::ItemSystems::InventorySystem::InventoryItem& owned(const std::string& name) {
        return Templates::ItemSystems::InventorySystem::Inventory::Instance().GetItem(name);
    }
    // A null object counts as not shown, and so does an active one under a hidden parent. Where
    // only the object's own switch matters, tests ask activeSelf instead.
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const engine::Component* widget) { return widget && Shown(widget->gameObject()); }
    // Compares whole lines: "OnBuyItem HatCap" does not match a longer line that contains it.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.lines) n += l.text == line;
        return n;
    }
};

}  // namespace test_support
