#pragma once
// A level scene for the level-end screens, built in code: the game-flow hub, the delayed-call
// service, the wallet, a pooler with the shipped coin picture's pool, the coin counter and the coin
// animator on a canvas. Stored settings live in memory and the wall clock is manual.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/DelayHandler.h"
#include "core/Observer.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "items/wallet/PlayerWallet.h"
#include "pooling/ObjectPooler.h"
#include "support/RuntimeFixture.h"
#include "support/SourceTree.h"
#include "ui/levelend/CoinAnimator.h"
#include "ui/levelend/CurrencyViewer.h"

namespace levelend_tests {

using testing_ui::MakeCanvas;
using testing_ui::MakeRect;

class LevelEndFixture : public ::testing::Test, public testing_support::RuntimeFixture {
  protected:
    LevelEndFixture() {
        // What the shipped coin picture is made of.
        engine::Types().AddComponent<engine::ui::RectTransform>();
        engine::Types().AddComponent<engine::ui::Image>();
        coinPool->templateObject = assets.LoadPrefab("ui/CoinUI");
    }

    engine::AssetDatabase assets{testing_support::AssetsDir()};
    std::shared_ptr<Pool> coinPool = std::make_shared<Pool>();
    bool withCoinPool = true;

    // What the current scene's builder made.
    engine::GameObject* canvas = nullptr;
    Templates::UI::CurrencyViewer* viewer = nullptr;
    engine::ui::Text* coinsText = nullptr;
    Templates::UI::CoinAnimator* animator = nullptr;
    // A widget near the bottom left, where coins start in the tests.
    engine::ui::RectTransform* source = nullptr;

    // Loads (or reloads) the level scene; `more` adds a test's own objects.
    void LoadLevel(std::function<void(engine::Runtime&)> more = {}) {
        more_ = std::move(more);
        LoadScene("Level", [this](engine::Runtime& rt) {
            engine::GameObject* services = rt.CreateGameObject("Services");
            services->AddComponent<Templates::Observer>();
            services->AddComponent<Templates::DelayHandler>();
            services->AddComponent<Templates::PlayerWallet>();
            auto* pooler = rt.CreateGameObject("ObjectPooler")->AddComponent<ObjectPooler>();
            if (withCoinPool) pooler->pools = {coinPool};

            canvas = MakeCanvas(rt, "Canvas");
            engine::GameObject* counter = MakeRect(rt, "Counter", canvas, {900, 1800}, {240, 96});
            viewer = counter->AddComponent<Templates::UI::CurrencyViewer>();
            coinsText =
                MakeRect(rt, "Amount", counter, {150, 48}, {160, 96})->AddComponent<engine::ui::Text>();
            viewer->_coinsText = coinsText;
            viewer->_coinImage = MakeRect(rt, "Icon", counter, {40, 48}, {96, 96})->transform();
            source = MakeRect(rt, "Source", canvas, {200, 300}, {100, 100})
                         ->GetComponent<engine::ui::RectTransform>();
            engine::GameObject* flying = rt.CreateGameObject("FlyingCoins", canvas);
            flying->AddComponent<engine::ui::RectTransform>()->StretchToParent();
            animator = flying->AddComponent<Templates::UI::CoinAnimator>();
            animator->_spawnPeriod = 0.1f;
            animator->_lifeTime = 0.5f;
            animator->_coinsCount = 5;
            if (more_) more_(rt);
        });
        Frames(1);
    }

    Templates::PlayerWallet& wallet() { return Templates::PlayerWallet::Instance(); }
    engine::ui::RectTransform& target() {
        return *viewer->CoinImage()->GetComponent<engine::ui::RectTransform>();
    }

  private:
    std::function<void(engine::Runtime&)> more_;
};

}  // namespace levelend_tests
