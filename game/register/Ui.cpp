/*
 * Registers the interface's components (progress bars, level-end panels, shop views, sound
 * controls and a few props) and then the operations its buttons can call. The two halves do
 * different jobs: the type registry lets a file name a component, while ButtonActions ties a piece
 * of text to a member function. Both are looked up by text, so a change of written name has to be
 * made in the scene files too.
 */
#include "engine/ui/ButtonActions.h"
#include "game/register/Register.h"
#include "gameplay/props/DirectionalIndicator_Arc.h"
#include "gameplay/props/DirectionalIndicator_Slider.h"
#include "gameplay/props/SimpleRot.h"
#include "gameplay/props/TextControl.h"
#include "ui/levelend/BezierFollower.h"
#include "ui/levelend/CoinAnimator.h"
#include "ui/levelend/CurrencyViewer.h"
#include "ui/levelend/FinishPanel.h"
#include "ui/levelend/FinishPanelsQueue.h"
#include "ui/levelend/FinishStar.h"
#include "ui/levelend/GiftProgressUpdatePanel.h"
#include "ui/levelend/MultiplierIndicator_Slider.h"
#include "ui/levelend/NextGiftProgressBar.h"
#include "ui/levelend/RewardMultiplierPanel.h"
#include "ui/levelend/RewardedMultiplierIndicator.h"
#include "ui/levelend/RewardedPanel.h"
#include "ui/levelend/RewardedVideoWaiter.h"
#include "ui/progress/GOLineProgressBar.h"
#include "ui/progress/GlobalLevelProgressBar.h"
#include "ui/progress/LevelProgressBar.h"
#include "ui/progress/examples/ExampleController.h"
#include "ui/progress/examples/ExampleGOController.h"
#include "ui/progress/examples/ExampleGOWithHealth.h"
#include "ui/progress/examples/ExampleProgressBars.h"
#include "ui/progress/examples/ExampleTreeController.h"
#include "ui/progress/examples/NextExample.h"
#include "ui/progress/examples/SomeClass.h"
#include "ui/progress/examples/StageController.h"
#include "ui/shop/BalanceText.h"
#include "ui/shop/BuyButton.h"
#include "ui/shop/ExampleShopTab.h"
#include "ui/shop/GetMoneyForVideo.h"
#include "ui/shop/ShopItemButton.h"
#include "ui/shop/ShopViewer.h"
#include "ui/shop/TabButton.h"
#include "ui/shop/UniversalShopTab.h"
#include "ui/sound/InterfaceSounds.h"
#include "ui/sound/SoundToggle.h"

namespace game {

// One line per component or data-asset type of this subsystem (see Register.h), then the
// operations the UI's buttons can name in scene files (engine/ui/ButtonActions.h).
void RegisterUi(engine::TypeRegistry& types) {
    types.AddComponent<LevelProgressBar>();
    types.AddComponent<GlobalLevelProgressBar>();
    types.AddComponent<GOLineProgressBar>();
    types.AddComponent<Templates::UI::FinishPanel>();
    types.AddComponent<Templates::UI::FinishStar>();
    types.AddComponent<Templates::UI::CurrencyViewer>();
    types.AddComponent<Templates::UI::CoinAnimator>();
    types.AddComponent<Templates::UI::BezierFollower>();
    // This one is at global scope while its neighbours are in Templates::UI; the written names do
    // not show the difference.
    types.AddComponent<MultiplierIndicator_Slider>();
    // However deep the scope, a scene writes only "RewardedMultiplierIndicator". A type with the
    // same last part in another namespace would need a name passed to AddComponent.
    types.AddComponent<Templates::UI::RewardMultiplier::RewardedMultiplierIndicator>();
    types.AddComponent<Templates::UI::RewardMultiplier::RewardMultiplierPanel>();
    types.AddComponent<Templates::UI::RewardedPanel>();
    types.AddComponent<Templates::UI::RewardedVideoWaiter>();
    types.AddComponent<Templates::ItemSystems::GiftSystem::UI::NextGiftProgressBar>();
    types.AddComponent<Templates::ItemSystems::GiftSystem::UI::GiftProgressUpdatePanel>();
    types.AddComponent<Templates::UI::FinishPanelsQueue>();
    // Only the shop's views are listed here; the Shop component and the shop's data assets are
    // added by RegisterItems, which RegisterGameTypes runs earlier.
    types.AddComponent<Templates::ItemSystems::ShopSystem::UI::ShopViewer>();
    types.AddComponent<Templates::ItemSystems::ShopSystem::UI::TabButton>();
    types.AddComponent<Templates::ItemSystems::ShopSystem::UI::UniversalShopTab>();
    types.AddComponent<Templates::ItemSystems::ShopSystem::UI::ExampleShopTab>();
    types.AddComponent<Templates::ItemSystems::ShopSystem::UI::ShopItemButton>();
    types.AddComponent<Templates::ItemSystems::ShopSystem::UI::BuyButton>();
    types.AddComponent<Templates::ItemSystems::ShopSystem::UI::GetMoneyForVideo>();
    types.AddComponent<Templates::ItemSystems::ShopSystem::UI::BalanceText>();
    // This and the next three come from gameplay/props and have no namespace. They belong to this
    // list and not to RegisterGameplay, so look here when one of them is missing from the
    // registry.
    types.AddComponent<SimpleRot>();
    types.AddComponent<TextControl>();
    types.AddComponent<DirectionalIndicator_Arc>();
    types.AddComponent<DirectionalIndicator_Slider>();
    // SoundToggle appears twice in this function: here so that a scene can hold one, and below so
    // that a button can call its Toggle.
    types.AddComponent<Templates::UI::SoundToggle>();
    types.AddComponent<Templates::UI::InterfaceSounds>();

    // The progress-bar examples.
    types.AddComponent<FirstExampleProgressBar>();
    types.AddComponent<SecondExampleProgressBar>();
    types.AddComponent<HealthExampleTreeProgressBar>();
    types.AddComponent<StageExampleTreeProgressBar>();
    types.AddComponent<ExampleStageBar>();
    types.AddComponent<ExampleGOLineProgressBar>();
    types.AddComponent<ExampleGOProgressBar>();
    types.AddComponent<ExampleController>();
    types.AddComponent<ExampleGOController>();
    types.AddComponent<StageController>();
    types.AddComponent<ExampleTreeController>();
    types.AddComponent<ExampleGOWithHealth>();
    types.AddComponent<NextExample>();
    // Even a name this general takes a place in the flat set of written names, so another
    // SomeClass elsewhere would need a written name of its own.
    types.AddComponent<SomeClass>();

    using engine::ui::ButtonActions;
    // The keys follow the pattern Class.Method, but each is a free string passed apart from the
    // pointer. Renaming the method in C++ therefore leaves the key, and the scene files that use
    // it, as they were.
    ButtonActions::Add("FinishPanel.Next", &Templates::UI::FinishPanel::Next);
    ButtonActions::Add("FinishPanel.Restart", &Templates::UI::FinishPanel::Restart);
    ButtonActions::Add("DirectionalIndicator_Slider.SetValue", &DirectionalIndicator_Slider::SetValue);
    // A second action on the same class needs a key of its own, which is why the method is part of
    // the text.
    ButtonActions::Add("DirectionalIndicator_Slider.ChangeDirection",
                       &DirectionalIndicator_Slider::ChangeDirection);
    ButtonActions::Add("SoundToggle.Toggle", &Templates::UI::SoundToggle::Toggle);
}

}  // namespace game
