/*
 * Gives the level-end tests a scene built afresh at each load, with raw pointers to the widgets
 * they drive. LoadLevel stores the test's extra builder and loads Level; Build then makes the
 * services and the canvas, clears the old pointers and runs that builder last. The same path runs
 * again when a win leads on to Level2, so the pointers then refer to the new scene. Gifts, stored
 * settings, the coin pool switch and the ads choice are read while the scene is made and must be
 * set before LoadLevel.
 */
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

namespace test_support {

using Templates::ItemSystems::GiftSystem::GiftItemData;
using Templates::ItemSystems::GiftSystem::GiftsQueue;
using Templates::ItemSystems::GiftSystem::UnlockType;
using Templates::ItemSystems::InventorySystem::Inventory;
using Templates::ItemSystems::InventorySystem::InventoryItemData;
using Templates::ItemSystems::InventorySystem::InventoryItemsGroup;
using Templates::ItemSystems::ShopSystem::Shop;
using Templates::ItemSystems::ShopSystem::ShopItemData;
using Templates::ItemSystems::ShopSystem::ShopItemsGroup;
using Multiplier = Templates::UI::RewardMultiplier::RewardMultiplierPanel;

// One gift of the queue: its item is in the inventory and on the shop's list at the given price.
struct TestGift {
    std::string name;
    UnlockType unlock = UnlockType::UnlockToShop;
    // Percent added for a finished level: a stored 40 becomes 70 with the default of 30.
    int increase = 30;
    bool canBeBoosted = false;
    // Percent added on top when the boost video pays out, as in 80 + 25 = 105. It matters only
    // when canBeBoosted is set.
    int boost = 0;
    Templates::CurrencyType currency = Templates::CurrencyType::Coin;
    // An amount in the currency above, so with Video it is a number of videos: price 1 means one
    // video buys the item.
    int price = 100;
};

// Tests derive from this and use its members directly. GoogleTest makes a new instance for each
// test, so the gift list, the pointers and the counters start from the defaults below.
class LevelEndFixture : public ::testing::Test, public RuntimeFixture {
  protected:
    LevelEndFixture() {
        // What the shipped coin picture is made of.
        engine::Types().AddComponent<engine::ui::RectTransform>();
        engine::Types().AddComponent<engine::ui::Image>();
        // The two component types must be registered before the prefab that uses them is loaded.
        // This runs in the constructor's body, when assets_ and coinPool_ already exist.
        coinPool_->templateObject = assets_.LoadPrefab("ui/CoinUI");
    }
    // The chosen implementation is held outside the fixture, so it is cleared here; otherwise one
    // test's UseAds would carry over into the next test.
    ~LevelEndFixture() override { Templates::Ads::SetAdsImplFactory(nullptr); }

    engine::AssetDatabase assets_{test_support::AssetsDir()};
    std::shared_ptr<Pool> coinPool_ = std::make_shared<Pool>();
    // Set to false before LoadLevel to get a pooler without the coin pool.
    bool withCoinPool_ = true;
    // The order here is the order of the queue. It is read at every build, Level2 included, and an
    // empty list gives an empty shop, inventory and queue.
    std::vector<TestGift> testGifts_;

    // What the current scene's builder made.
    engine::GameObject* canvas_ = nullptr;
    // These pointers do not own anything: the objects belong to the scene, and each build replaces
    // the pointers. Read them again after a load instead of keeping a copy across it.
    Templates::UI::CurrencyViewer* viewer_ = nullptr;
    engine::ui::Text* coinsText_ = nullptr;
    Templates::UI::CoinAnimator* animator_ = nullptr;
    // A widget near the bottom left, where coins start in the tests.
    engine::ui::RectTransform* source_ = nullptr;

    // The reward multiplier, when built.
    struct {
        Multiplier* panel = nullptr;
        MultiplierIndicator_Slider* needle = nullptr;
        engine::ui::Slider* slider = nullptr;
        engine::ui::Text* reward = nullptr;
        engine::ui::Button* getReward = nullptr;
        engine::ui::CanvasGroup* getRewardGroup = nullptr;
        engine::ui::Button* noThanks = nullptr;
        // Counted up by the callback a test passes to ShowPanel. A build resets it together with
        // the pointers, so a reload starts it at zero.
        int closed = 0;
    } multiplier_;

    // The gift panel, when built.
    struct Offer {
        Templates::UI::RewardedPanel* panel = nullptr;
        engine::ui::Text* timer = nullptr;
        engine::ui::Button* getReward = nullptr;
        engine::ui::Button* noThanks = nullptr;
    };
    struct {
        Templates::ItemSystems::GiftSystem::UI::GiftProgressUpdatePanel* panel = nullptr;
        Templates::ItemSystems::GiftSystem::UI::NextGiftProgressBar* bar = nullptr;
        engine::ui::Text* percent = nullptr;
        engine::ui::Image* fill = nullptr;
        engine::GameObject* container = nullptr;
        // Both are made by BuildOffer with the same widgets and countdown; BuildGiftPanel then
        // sets how each one may be declined.
        Offer boost, unlock;
        int closed = 0;
    } gift_;
    Templates::UI::FinishPanelsQueue* queue_ = nullptr;

    // Selects the ads implementation of the managers made from now on: "dummy", "simulated", ….
    void UseAds(const std::string& name) { ASSERT_TRUE(Templates::Ads::SelectAdsImpl(name)) << name; }

    // Loads (or reloads) the level scene; `more` adds a test's own objects.
    void LoadLevel(std::function<void(engine::Runtime&)> more = {}) {
        // Kept in a member because Build also uses it for Level2, long after this call has
        // returned. Whatever the callable captures by reference must therefore outlive every load
        // in the test.
        more_ = std::move(more);
        LoadScene("Level", [this](engine::Runtime& rt) { Build(rt); });
        // A test may call LoadLevel more than once, but Level2 is to be added to the scene list a
        // single time. Its builder reads more_ when it runs, so it follows the latest call.
        if (!runtime.scenes().IndexOf("Level2"))
            AddScene("Level2", [this](engine::Runtime& rt) { Build(rt); });
        // One frame runs before returning, so a test's first check sees the scene after its first
        // update.
        Frames(1);
    }

    // Builders for `more`.
    void BuildMultiplier(engine::Runtime& rt);
    void BuildGiftPanel(engine::Runtime& rt);
    // The panels come first because the queue is wired to the pointers they leave behind. The
    // queue's own members are set before the scene's first frame.
    void BuildQueue(engine::Runtime& rt) {
        BuildMultiplier(rt);
        BuildGiftPanel(rt);
        queue_ = rt.CreateGameObject("Queue")->AddComponent<Templates::UI::FinishPanelsQueue>();
        queue_->_rewardMultiplierPanel = multiplier_.panel;
        queue_->_giftProgressUpdatePanel = gift_.panel;
    }

    // Looked up on each call and not stored, since a reload builds the services again.
    Templates::PlayerWallet& wallet() { return Templates::PlayerWallet::Instance(); }
    Templates::Ads::AdsManager& ads() { return Templates::Ads::AdsManager::Instance(); }
    int Coins() { return wallet().GetCurrencyCurrentValue("Coin"); }
    // Valid only after LoadLevel, because viewer_ is null until a scene is built.
    engine::ui::RectTransform& target() {
        return *viewer_->CoinImage()->GetComponent<engine::ui::RectTransform>();
    }
    // The coins on screen now: active children of the animator.
    std::size_t FlyingCoins() const {
        std::size_t n = 0;
        // Each active child adds one and each inactive child adds zero, so coins that are switched
        // off but still parented here are not counted.
        for (const auto& child : animator_->gameObject()->children()) n += child->activeSelf();
        return n;
    }
    // A tap on the middle of a button, through the pointer.
    void TapOn(const engine::ui::Button& button) {
        // This depends on the button's place on screen and on what the pointer hits there, so the
        // button has to be active. Button::Click(), used elsewhere in the tests, skips that.
        Tap(button.GetComponent<engine::ui::RectTransform>()->ScreenRect().centre());
    }
    // Frames of `dt` until `done`, at most `seconds` of them; the seconds it took.
    double RunUntil(const std::function<bool()>& done, double seconds = 30, float dt = 0.05f) {
        // The condition is checked before each frame, so one that already holds runs no frame and
        // gives 0. Reaching the time limit is no failure in itself; the caller has to check the
        // state afterwards.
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

// Runs for every load of either scene. The services and the canvas come first and more_ last, so
// that a test's builder finds canvas_ set and the pointers cleared.
inline void LevelEndFixture::Build(engine::Runtime& rt) {
    engine::GameObject* services = rt.CreateGameObject("Services");
    services->AddComponent<Templates::Observer>();
    // Made at the first build and then shared, so the level manager of the next scene works on the
    // same queue object as the one before it.
    if (!levels_) {
        levels_ = std::make_shared<Templates::LevelsQueue>();
        // The names must match the scenes that LoadLevel registers, since a win in Level is
        // expected to end in the scene named Level2.
        levels_->levels = {{"Level", true}, {"Level2", true}};
    }
    services->AddComponent<Templates::LevelManager>()->levelsQueue = levels_;
    services->AddComponent<Templates::DelayHandler>();
    services->AddComponent<Templates::PlayerWallet>();
    std::vector<std::shared_ptr<InventoryItemData>> items;
    auto shopGroup = std::make_shared<ShopItemsGroup>();
    shopGroup->Name = "Gifts";
    auto inventoryGroup = std::make_shared<InventoryItemsGroup>();
    inventoryGroup->Name = "Gifts";
    std::vector<std::shared_ptr<GiftItemData>> queueData;
    for (const TestGift& gift : testGifts_) {
        // One item object is shared by the inventory group, the shop entry and the gift data, so
        // all three refer to the same gift and not to equal copies.
        auto item = std::make_shared<InventoryItemData>();
        item->Name = gift.name;
        // The path follows from the name: Hat gives icons/items/Hat, the sprite the gift panel
        // test expects on both of its images.
        item->Icon = "icons/items/" + gift.name;
        inventoryGroup->Items.push_back(item);
        auto entry = std::make_shared<ShopItemData>();
        entry->InventoryData = item;
        entry->currencyType = gift.currency;
        entry->PriceAmount = gift.price;
        shopGroup->Items.push_back(entry);
        auto data = std::make_shared<GiftItemData>();
        data->InventoryData = item;
        data->UnlockType = gift.unlock;
        data->IncreaseValue = gift.increase;
        data->CanBeBoosted = gift.canBeBoosted;
        data->BoostValue = gift.boost;
        queueData.push_back(data);
    }
    services->AddComponent<Shop>()->_itemsGroups = {shopGroup};
    services->AddComponent<Inventory>()->_itemsGroups = {inventoryGroup};
    services->AddComponent<GiftsQueue>()->_receivingQueue = queueData;
    rt.CreateGameObject("Ads")->AddComponent<Templates::Ads::AdsManager>()->interFreezeTime = 30;
    auto* pooler = rt.CreateGameObject("ObjectPooler")->AddComponent<ObjectPooler>();
    // With the switch off the pooler still exists but has no pools of its own.
    if (withCoinPool_) pooler->pools = {coinPool_};

    canvas_ = MakeCanvas(rt, "Canvas");
    engine::GameObject* counter = MakeRect(rt, "Counter", canvas_, {900, 1800}, {240, 96});
    viewer_ = counter->AddComponent<Templates::UI::CurrencyViewer>();
    coinsText_ = MakeRect(rt, "Amount", counter, {150, 48}, {160, 96})->AddComponent<engine::ui::Text>();
    viewer_->_coinsText = coinsText_;
    viewer_->_coinImage = MakeRect(rt, "Icon", counter, {40, 48}, {96, 96})->transform();
    source_ =
        MakeRect(rt, "Source", canvas_, {200, 300}, {100, 100})->GetComponent<engine::ui::RectTransform>();
    engine::GameObject* flying = rt.CreateGameObject("FlyingCoins", canvas_);
    // The coins' parent covers the whole canvas, so a position inside it is the same as a position
    // on the canvas.
    flying->AddComponent<engine::ui::RectTransform>()->StretchToParent();
    animator_ = flying->AddComponent<Templates::UI::CoinAnimator>();
    animator_->_spawnPeriod = 0.1f;
    animator_->_lifeTime = 0.5f;
    animator_->_coinsCount = 5;
    // The pointers left from the previous scene are dropped before more_ runs. A builder fills in
    // only the parts it makes, so the others read as null instead of pointing at objects of an old
    // scene.
    multiplier_ = {};
    gift_ = {};
    queue_ = nullptr;
    // The check is needed because calling an empty std::function throws, and LoadLevel may be
    // called without a builder.
    if (more_) more_(rt);
}

// The panel: the needle from −90 to 90 (step 10, from 0) with its reward text, get-reward (with
// its canvas group) at (540, 400) and no-thanks at (540, 200), shown after 1.5 s.
inline void LevelEndFixture::BuildMultiplier(engine::Runtime& rt) {
    // The panel's component sits on an object of its own, apart from the visible part, so it stays
    // active while the screen is hidden. Tests therefore judge visibility by the indicator's
    // object.
    engine::GameObject* owner = rt.CreateGameObject("Multiplier");
    multiplier_.panel = owner->AddComponent<Multiplier>();
    engine::GameObject* shown = MakeRect(rt, "Panel", canvas_, {540, 700}, {1000, 1200});
    shown->SetActive(false);
    auto* indicator = shown->AddComponent<Templates::UI::RewardMultiplier::RewardedMultiplierIndicator>();
    engine::GameObject* needle = MakeRect(rt, "Needle", shown, {500, 900}, {60, 300});
    multiplier_.slider = needle->AddComponent<engine::ui::Slider>();
    // Only the needle's component and the tests are to move the slider; the pointer must not drag
    // it.
    multiplier_.slider->interactable = false;
    // The range is wider than the needle's swing of 90 either way, so a test can place the needle
    // in zones it never reaches by itself. An angle of 120, for example, is in the x3 zone.
    multiplier_.slider->SetMinValue(-180);
    multiplier_.slider->SetMaxValue(180);
    multiplier_.needle = needle->AddComponent<MultiplierIndicator_Slider>();
    multiplier_.needle->_maxAngle = 90;
    multiplier_.needle->_angleStep = 10;
    multiplier_.needle->_angleSlider = multiplier_.slider;
    indicator->indicatorSlider = multiplier_.needle;
    multiplier_.reward =
        MakeRect(rt, "Reward", shown, {500, 500}, {400, 100})->AddComponent<engine::ui::Text>();
    // Positions count from the parent's lower left corner. The panel is 1000 by 1200 around (540,
    // 700), so its corner is (40, 100), and (500, 300) inside it is (540, 400) on the canvas.
    multiplier_.getReward = MakeButton(rt, "GetReward", shown, {500, 300}, {500, 150});
    multiplier_.getRewardGroup = multiplier_.getReward->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    multiplier_.noThanks = MakeButton(rt, "NoThanks", shown, {500, 100}, {400, 100});
    // Starts hidden, so that its appearance after the delay set below can be observed.
    multiplier_.noThanks->gameObject()->SetActive(false);
    Multiplier& panel = *multiplier_.panel;
    panel.multiplierIndicator = indicator;
    panel.coinsMoveFrom = multiplier_.reward->transform();
    panel.coinsText = multiplier_.reward;
    panel.getRewardButton = multiplier_.getReward;
    panel.getRewardButtonCanvas = multiplier_.getRewardGroup;
    panel.showNoThanksDelay = 1.5f;
    panel.noThanksButton = multiplier_.noThanks;
}

// Builds the parts the boost and unlock offers have in common, at height y in the parent. The
// caller still has to choose how the offer can be declined, through showNoThanksButton or
// hideOnTimerEnds.
inline LevelEndFixture::Offer LevelEndFixture::BuildOffer(engine::Runtime& rt, const std::string& name,
                                                          engine::GameObject* parent, float y) {
    Offer offer;
    engine::GameObject* object = MakeRect(rt, name, parent, {500, y}, {900, 300});
    // Inactive until ShowPanel, so the countdown does not start with the scene.
    object->SetActive(false);
    offer.panel = object->AddComponent<Templates::UI::RewardedPanel>();
    offer.timer = MakeRect(rt, "Timer", object, {800, 250}, {80, 80})->AddComponent<engine::ui::Text>();
    offer.getReward = MakeButton(rt, "GetReward", object, {300, 150}, {400, 120});
    offer.noThanks = MakeButton(rt, "NoThanks", object, {700, 150}, {300, 120});
    offer.noThanks->gameObject()->SetActive(false);
    offer.panel->timerText = offer.timer;
    offer.panel->getRewardButton = offer.getReward;
    offer.panel->noThanksButton = offer.noThanks;
    // Counting from 5 down to 0 gives six labels of a second each, so an offer that declines by
    // itself does so six seconds after showing.
    offer.panel->maxTime = 5;
    offer.panel->minTime = 0;
    return offer;
}

// The panel with its bar and two offers: the boost's no-thanks after 1 s of real time, the unlock
// offer declining by itself when its countdown from 5 ends.
inline void LevelEndFixture::BuildGiftPanel(engine::Runtime& rt) {
    engine::GameObject* owner = rt.CreateGameObject("Gift");
    gift_.panel = owner->AddComponent<Templates::ItemSystems::GiftSystem::UI::GiftProgressUpdatePanel>();
    // Left active here, unlike the offers inside it. The panel hides the container itself once the
    // scene runs, which is why RewardedPanelTest switches it on again before it shows an offer
    // alone.
    gift_.container = MakeRect(rt, "Container", canvas_, {540, 800}, {1000, 1400});
    engine::GameObject* barObject = MakeRect(rt, "Bar", gift_.container, {500, 1000}, {800, 80});
    gift_.bar = barObject->AddComponent<Templates::ItemSystems::GiftSystem::UI::NextGiftProgressBar>();
    gift_.fill = MakeRect(rt, "Fill", barObject, {400, 40}, {800, 80})->AddComponent<engine::ui::Image>();
    gift_.percent =
        MakeRect(rt, "Percent", barObject, {400, 40}, {200, 80})->AddComponent<engine::ui::Text>();
    gift_.bar->progressBarImage = gift_.fill;
    gift_.bar->progressText = gift_.percent;
    gift_.boost = BuildOffer(rt, "Boost", gift_.container, 500);
    gift_.boost.panel->showNoThanksButton = true;
    gift_.boost.panel->showDelay = 1;
    gift_.unlock = BuildOffer(rt, "Unlock", gift_.container, 200);
    gift_.unlock.panel->hideOnTimerEnds = true;
    Templates::ItemSystems::GiftSystem::UI::GiftProgressUpdatePanel& panel = *gift_.panel;
    panel._panelContainer = gift_.container;
    // Neither image gets a sprite here; the panel sets both from the icon of the next gift in the
    // queue.
    panel._giftImage =
        MakeRect(rt, "Icon", gift_.container, {500, 1200}, {200, 200})->AddComponent<engine::ui::Image>();
    panel._giftShadowImage =
        MakeRect(rt, "Shadow", gift_.container, {510, 1190}, {200, 200})->AddComponent<engine::ui::Image>();
    panel._nextGiftProgress = gift_.bar;
    panel._boostPanel = gift_.boost.panel;
    panel._unlockPanel = gift_.unlock.panel;
}

}  // namespace test_support
