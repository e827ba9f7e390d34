#pragma once
// The buy control of a tab: the selected item's price as a number and the currency's picture, or
// the look of a price of exactly one video. Dimmed and deaf to clicks when the player cannot pay.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/wallet/CurrencyType.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class BuyButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::GameObject> _buyForBlock;
    engine::Ref<engine::ui::Text> _priceAmountText;
    engine::Ref<engine::ui::Image> _currencyImage;
    engine::Ref<engine::GameObject> _oneVideoBlock;
    engine::Ref<engine::ui::CanvasGroup> buttonGroup;
    engine::Event<> OnClicked;

    template <class V>
    void Fields(V& v) {
        v("_button", _button, engine::kRequired);
        v("_buyForBlock", _buyForBlock, engine::kRequired);
        v("_priceAmountText", _priceAmountText, engine::kRequired);
        v("_currencyImage", _currencyImage, engine::kRequired);
        v("_oneVideoBlock", _oneVideoBlock, engine::kRequired);
        v("buttonGroup", buttonGroup, engine::kRequired);
    }

    void Awake() override;

    void Show(CurrencyType currencyType, int priceAmount);
    void UpdatePriceView(CurrencyType currencyType, int priceAmount, bool playerHasCurrency);
    void SetButtonClickable(bool hasCurrency);
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
