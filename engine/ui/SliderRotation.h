#pragma once
// Turns its object about z with a slider's value, each frame after the updates: the needle of a dial
// whose slider holds the needle's angle.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Slider.h"

namespace engine::ui {

class SliderRotation : public Behaviour {
  public:
    Ref<Slider> slider;
    // Degrees about z per unit of the slider's value; negative turns clockwise as the value grows.
    float degreesPerUnit = 1;

    template <class V>
    void Fields(V& v) {
        v("slider", slider, kRequired);
        v("degreesPerUnit", degreesPerUnit);
    }

    void LateUpdate() override;
};

}  // namespace engine::ui
