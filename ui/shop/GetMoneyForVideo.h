#pragma once
// A button that pays coins for one rewarded video, as often as the player likes; the coins fly to
// the coin counter.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Button.h"

namespace Templates::ItemSystems::ShopSystem::UI {

class GetMoneyForVideo : public engine::Behaviour {
  public:
    int _moneyAmount = 0;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Transform> coinsMoveFrom;

    template <class V>
    void Fields(V& v) {
        v("_moneyAmount", _moneyAmount);
        v("button", button, engine::kRequired);
        v("coinsMoveFrom", coinsMoveFrom, engine::kRequired);
    }

    void Awake() override;
    void TryGetMoneyForVideo();

  private:
    void OnRewarded();
};

}  // namespace Templates::ItemSystems::ShopSystem::UI
