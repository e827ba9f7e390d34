#pragma once
// Sets the UI slider on its object, as given or negated.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Slider.h"

class DirectionalIndicator_Slider : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Slider> slider;  // the slider on the same object, taken at creation
    bool toIncrease = false;                 // values are written as given (true) or negated (false)

    template <class V>
    void Fields(V& v) {
        v("toIncrease", toIncrease);
    }

    // Bound to controls or animation events.
    void SetValue(int value);
    void ChangeDirection() { toIncrease = !toIncrease; }

    void Awake() override;
};
