#pragma once
// A level scene for the level-end screens, built in code: the game-flow hub, the level manager over
// two levels, the delayed-call service, the wallet, shop, inventory and gift queue over items made
// here, an ads manager with the implementation a test selects ("dummy" unless told), a pooler with
// the shipped coin picture's pool, and on a canvas the coin counter, the coin animator and, on
// request, the reward multiplier, the gift panel with its two offers and the queue chaining them.
// Stored settings live in memory and the wall clock is manual.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsImplSelection.h"
#include "ads/AdsManager.h"
#include "core/DelayHandler.h"
#include "core/LevelManager.h"
#include "core/Observer.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "items/gifts/GiftsQueue.h"
#include "items/inventory/Inventory.h"
#include "items/shop/Shop.h"
#include "items/wallet/PlayerWallet.h"
#include "pooling/ObjectPooler.h"
#include "support/RuntimeFixture.h"
#include "support/SourceTree.h"
#include "ui/levelend/CoinAnimator.h"
#include "ui/levelend/CurrencyViewer.h"
#include "ui/levelend/FinishPanelsQueue.h"
#include "ui/levelend/GiftProgressUpdatePanel.h"
#include "ui/levelend/RewardMultiplierPanel.h"
#include "ui/levelend/RewardedPanel.h"

namespace levelend_tests {

using testing_ui::MakeButton;
using testing_ui::MakeCanvas;
using testing_ui::MakeRect;
namespace gifts = Templates::ItemSystems::GiftSystem;
namespace inv = Templates::ItemSystems::InventorySystem;
namespace shop = Templates::ItemSystems::ShopSystem;
using Multiplier = Templates::UI::RewardMultiplier::RewardMultiplierPanel;

// One gift of the queue: its item is in the inventory and on the shop's list at the given price.
struct GiftSpec {
    std::string name;
    gifts::UnlockType unlock = gifts::UnlockType::UnlockToShop;
    int increase = 30;
    bool canBeBoosted = false;
    int boost = 0;
    Templates::CurrencyType currency = Templates::CurrencyType::Coin;
    int price = 100;
};

class LevelEndFixture : public ::testing::Test, public testing_support::RuntimeFixture {
  protected:
    LevelEndFixture() {
        // What the shipped coin picture is made of.
        engine::Types().AddComponent<engine::ui::RectTransform>();
        engine::Types().AddComponent<engine::ui::Image>();
        coinPool->templateObject = assets.LoadPrefab("ui/CoinUI");
    }
    ~LevelEndFixture() override { Templates::Ads::SetAdsImplFactory(nullptr); }

    engine::AssetDatabase assets{testing_support::AssetsDir()};
    std::shared_ptr<Pool> coinPool = std::make_shared<Pool>();
    bool withCoinPool = true;
    std::vector<GiftSpec> giftSpecs;

    // What the current scene's builder made.
    engine::GameObject* canvas = nullptr;
    Templates::UI::CurrencyViewer* viewer = nullptr;
    engine::ui::Text* coinsText = nullptr;
    Templates::UI::CoinAnimator* animator = nullptr;
    // A widget near the bottom left, where coins start in the tests.
    engine::ui::RectTransform* source = nullptr;

    // The reward multiplier, when built.
    struct {
        Multiplier* panel = nullptr;
        MultiplierIndicator_Slider* needle = nullptr;
        engine::ui::Slider* slider = nullptr;
        engine::ui::Text* reward = nullptr;
        engine::ui::Button* getReward = nullptr;
        engine::ui::CanvasGroup* getRewardGroup = nullptr;
        engine::ui::Button* noThanks = nullptr;
        int closed = 0;
    } multiplier;

    // The gift panel, when built.
    struct Offer {
        Templates::UI::RewardedPanel* panel = nullptr;
        engine::ui::Text* timer = nullptr;
        engine::ui::Button* getReward = nullptr;
        engine::ui::Button* noThanks = nullptr;
    };
    struct {
        gifts::UI::GiftProgressUpdatePanel* panel = nullptr;
        gifts::UI::NextGiftProgressBar* bar = nullptr;
        engine::ui::Text* percent = nullptr;
        engine::ui::Image* fill = nullptr;
        engine::GameObject* container = nullptr;
        Offer boost, unlock;
        int closed = 0;
    } gift;
    Templates::UI::FinishPanelsQueue* queue = nullptr;

    // Selects the ads implementation of the managers made from now on: "dummy", "simulated", ….
    void UseAds(const std::string& name) { ASSERT_TRUE(Templates::Ads::SelectAdsImpl(name)) << name; }

    // Loads (or reloads) the level scene; `more` adds a test's own objects.
    void LoadLevel(std::function<void(engine::Runtime&)> more = {}) {
        more_ = std::move(more);
        LoadScene("Level", [this](engine::Runtime& rt) { Build(rt); });
        if (!runtime.scenes().IndexOf("Level2"))
            AddScene("Level2", [this](engine::Runtime& rt) { Build(rt); });
        Frames(1);
    }

    // Builders for `more`.
    void BuildMultiplier(engine::Runtime& rt);
    void BuildGiftPanel(engine::Runtime& rt);
    void BuildQueue(engine::Runtime& rt) {
        BuildMultiplier(rt);
        BuildGiftPanel(rt);
        queue = rt.CreateGameObject("Queue")->AddComponent<Templates::UI::FinishPanelsQueue>();
        queue->_rewardMultiplierPanel = multiplier.panel;
        queue->_giftProgressUpdatePanel = gift.panel;
    }

    Templates::PlayerWallet& wallet() { return Templates::PlayerWallet::Instance(); }
    Templates::Ads::AdsManager& ads() { return Templates::Ads::AdsManager::Instance(); }
    int Coins() { return wallet().GetCurrencyCurrentValue("Coin"); }
    engine::ui::RectTransform& target() {
        return *viewer->CoinImage()->GetComponent<engine::ui::RectTransform>();
    }
    // The coins on screen now: active children of the animator.
    std::size_t FlyingCoins() const {
        std::size_t n = 0;
        for (const auto& child : animator->gameObject()->children()) n += child->activeSelf();
        return n;
    }
    // A tap on the middle of a button, through the pointer.
    void TapOn(const engine::ui::Button& button) {
        Tap(button.GetComponent<engine::ui::RectTransform>()->ScreenRect().centre());
    }
    // Frames of `dt` until `done`, at most `seconds` of them; the seconds it took.
    double RunUntil(const std::function<bool()>& done, double seconds = 30, float dt = 0.05f) {
        const double start = runtime.time().realtimeSinceStartup();
        while (!done() && runtime.time().realtimeSinceStartup() - start < seconds) Frames(1, dt);
        return runtime.time().realtimeSinceStartup() - start;
    }

  private:
    void Build(engine::Runtime& rt);
    Offer BuildOffer(engine::Runtime& rt, const std::string& name, engine::GameObject* parent, float y);

    std::function<void(engine::Runtime&)> more_;
    std::shared_ptr<Templates::LevelsQueue> levels_;
};

inline void LevelEndFixture::Build(engine::Runtime& rt) {
    engine::GameObject* services = rt.CreateGameObject("Services");
    services->AddComponent<Templates::Observer>();
    if (!levels_) {
        levels_ = std::make_shared<Templates::LevelsQueue>();
        levels_->levels = {{"Level", true}, {"Level2", true}};
    }
    services->AddComponent<Templates::LevelManager>()->levelsQueue = levels_;
    services->AddComponent<Templates::DelayHandler>();
    services->AddComponent<Templates::PlayerWallet>();
    std::vector<std::shared_ptr<inv::InventoryItemData>> items;
    auto shopGroup = std::make_shared<shop::ShopItemsGroup>();
    shopGroup->Name = "Gifts";
    auto inventoryGroup = std::make_shared<inv::InventoryItemsGroup>();
    inventoryGroup->Name = "Gifts";
    std::vector<std::shared_ptr<gifts::GiftItemData>> queueData;
    for (const GiftSpec& spec : giftSpecs) {
        auto item = std::make_shared<inv::InventoryItemData>();
        item->Name = spec.name;
        item->Icon = "icons/items/" + spec.name;
        inventoryGroup->Items.push_back(item);
        auto entry = std::make_shared<shop::ShopItemData>();
        entry->InventoryData = item;
        entry->currencyType = spec.currency;
        entry->PriceAmount = spec.price;
        shopGroup->Items.push_back(entry);
        auto data = std::make_shared<gifts::GiftItemData>();
        data->InventoryData = item;
        data->UnlockType = spec.unlock;
        data->IncreaseValue = spec.increase;
        data->CanBeBoosted = spec.canBeBoosted;
        data->BoostValue = spec.boost;
        queueData.push_back(data);
    }
    services->AddComponent<shop::Shop>()->_itemsGroups = {shopGroup};
    services->AddComponent<inv::Inventory>()->_itemsGroups = {inventoryGroup};
    services->AddComponent<gifts::GiftsQueue>()->_receivingQueue = queueData;
    rt.CreateGameObject("Ads")->AddComponent<Templates::Ads::AdsManager>()->interFreezeTime = 30;
    auto* pooler = rt.CreateGameObject("ObjectPooler")->AddComponent<ObjectPooler>();
    if (withCoinPool) pooler->pools = {coinPool};

    canvas = MakeCanvas(rt, "Canvas");
    engine::GameObject* counter = MakeRect(rt, "Counter", canvas, {900, 1800}, {240, 96});
    viewer = counter->AddComponent<Templates::UI::CurrencyViewer>();
    coinsText = MakeRect(rt, "Amount", counter, {150, 48}, {160, 96})->AddComponent<engine::ui::Text>();
    viewer->_coinsText = coinsText;
    viewer->_coinImage = MakeRect(rt, "Icon", counter, {40, 48}, {96, 96})->transform();
    source =
        MakeRect(rt, "Source", canvas, {200, 300}, {100, 100})->GetComponent<engine::ui::RectTransform>();
    engine::GameObject* flying = rt.CreateGameObject("FlyingCoins", canvas);
    flying->AddComponent<engine::ui::RectTransform>()->StretchToParent();
    animator = flying->AddComponent<Templates::UI::CoinAnimator>();
    animator->_spawnPeriod = 0.1f;
    animator->_lifeTime = 0.5f;
    animator->_coinsCount = 5;
    multiplier = {};
    gift = {};
    queue = nullptr;
    if (more_) more_(rt);
}

// The panel: the needle from −90 to 90 (step 10, from 0) with its reward text, get-reward (with
// its canvas group) at (540, 400) and no-thanks at (540, 200), shown after 1.5 s.
inline void LevelEndFixture::BuildMultiplier(engine::Runtime& rt) {
    engine::GameObject* owner = rt.CreateGameObject("Multiplier");
    multiplier.panel = owner->AddComponent<Multiplier>();
    engine::GameObject* shown = MakeRect(rt, "Panel", canvas, {540, 700}, {1000, 1200});
    shown->SetActive(false);
    auto* indicator = shown->AddComponent<Templates::UI::RewardMultiplier::RewardedMultiplierIndicator>();
    engine::GameObject* needle = MakeRect(rt, "Needle", shown, {500, 900}, {60, 300});
    multiplier.slider = needle->AddComponent<engine::ui::Slider>();
    multiplier.slider->interactable = false;
    multiplier.slider->SetMinValue(-180);
    multiplier.slider->SetMaxValue(180);
    multiplier.needle = needle->AddComponent<MultiplierIndicator_Slider>();
    multiplier.needle->_maxAngle = 90;
    multiplier.needle->_angleStep = 10;
    multiplier.needle->_angleSlider = multiplier.slider;
    indicator->indicatorSlider = multiplier.needle;
    multiplier.reward =
        MakeRect(rt, "Reward", shown, {500, 500}, {400, 100})->AddComponent<engine::ui::Text>();
    multiplier.getReward = MakeButton(rt, "GetReward", shown, {500, 300}, {500, 150});
    multiplier.getRewardGroup = multiplier.getReward->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    multiplier.noThanks = MakeButton(rt, "NoThanks", shown, {500, 100}, {400, 100});
    multiplier.noThanks->gameObject()->SetActive(false);
    Multiplier& panel = *multiplier.panel;
    panel.multiplierIndicator = indicator;
    panel.coinsMoveFrom = multiplier.reward->transform();
    panel.coinsText = multiplier.reward;
    panel.getRewardButton = multiplier.getReward;
    panel.getRewardButtonCanvas = multiplier.getRewardGroup;
    panel.showNoThanksDelay = 1.5f;
    panel.noThanksButton = multiplier.noThanks;
}

inline LevelEndFixture::Offer LevelEndFixture::BuildOffer(engine::Runtime& rt, const std::string& name,
                                                          engine::GameObject* parent, float y) {
    Offer offer;
    engine::GameObject* object = MakeRect(rt, name, parent, {500, y}, {900, 300});
    object->SetActive(false);
    offer.panel = object->AddComponent<Templates::UI::RewardedPanel>();
    offer.timer = MakeRect(rt, "Timer", object, {800, 250}, {80, 80})->AddComponent<engine::ui::Text>();
    offer.getReward = MakeButton(rt, "GetReward", object, {300, 150}, {400, 120});
    offer.noThanks = MakeButton(rt, "NoThanks", object, {700, 150}, {300, 120});
    offer.noThanks->gameObject()->SetActive(false);
    offer.panel->timerText = offer.timer;
    offer.panel->getRewardButton = offer.getReward;
    offer.panel->noThanksButton = offer.noThanks;
    offer.panel->maxTime = 5;
    offer.panel->minTime = 0;
    return offer;
}

// The panel with its bar and two offers: the boost's no-thanks after 1 s of real time, the unlock
// offer declining by itself when its countdown from 5 ends.
inline void LevelEndFixture::BuildGiftPanel(engine::Runtime& rt) {
    engine::GameObject* owner = rt.CreateGameObject("Gift");
    gift.panel = owner->AddComponent<gifts::UI::GiftProgressUpdatePanel>();
    gift.container = MakeRect(rt, "Container", canvas, {540, 800}, {1000, 1400});
    engine::GameObject* barObject = MakeRect(rt, "Bar", gift.container, {500, 1000}, {800, 80});
    gift.bar = barObject->AddComponent<gifts::UI::NextGiftProgressBar>();
    gift.fill = MakeRect(rt, "Fill", barObject, {400, 40}, {800, 80})->AddComponent<engine::ui::Image>();
    gift.percent = MakeRect(rt, "Percent", barObject, {400, 40}, {200, 80})->AddComponent<engine::ui::Text>();
    gift.bar->progressBarImage = gift.fill;
    gift.bar->progressText = gift.percent;
    gift.boost = BuildOffer(rt, "Boost", gift.container, 500);
    gift.boost.panel->showNoThanksButton = true;
    gift.boost.panel->showDelay = 1;
    gift.unlock = BuildOffer(rt, "Unlock", gift.container, 200);
    gift.unlock.panel->hideOnTimerEnds = true;
    gifts::UI::GiftProgressUpdatePanel& panel = *gift.panel;
    panel._panelContainer = gift.container;
    panel._giftImage =
        MakeRect(rt, "Icon", gift.container, {500, 1200}, {200, 200})->AddComponent<engine::ui::Image>();
    panel._giftShadowImage =
        MakeRect(rt, "Shadow", gift.container, {510, 1190}, {200, 200})->AddComponent<engine::ui::Image>();
    panel._nextGiftProgress = gift.bar;
    panel._boostPanel = gift.boost.panel;
    panel._unlockPanel = gift.unlock.panel;
}

}  // namespace levelend_tests
