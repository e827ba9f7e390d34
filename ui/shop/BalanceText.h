#pragma once
// A label that shows one balance of the wallet and follows every change of it (the shop's gems).
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Text.h"
#include "items/wallet/CurrencyType.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class BalanceText : public engine::Behaviour {
  public:
    CurrencyType currency = CurrencyType::Gem;
    engine::Ref<engine::ui::Text> text;

    template <class V>
    void Fields(V& v) {
        v("currency", currency);
        v("text", text, engine::kRequired);
    }

    void Start() override;
    void Refresh();
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
