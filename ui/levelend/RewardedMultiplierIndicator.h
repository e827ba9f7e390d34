#pragma once
// The reward multiplier's indicator: its object is the panel that shows and hides; it starts and
// stops the needle.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "ui/levelend/MultiplierIndicator_Slider.h"

namespace Templates::UI::RewardMultiplier {

class RewardedMultiplierIndicator : public engine::Behaviour {
  public:
    engine::Ref<MultiplierIndicator_Slider> indicatorSlider;

    template <class V>
    void Fields(V& v) {
        v("indicatorSlider", indicatorSlider, engine::kRequired);
    }

    // Starts the needle and joins the owner's callback to its changes.
    void StartCount(const engine::Object* owner, std::function<void(int)> onMultiplierValueChanged);
    void StopCount();
};

}  // namespace Templates::UI::RewardMultiplier
