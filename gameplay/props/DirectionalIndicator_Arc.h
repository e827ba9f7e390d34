#pragma once
// Turns a pointer on an arc to follow a UI slider's value: at the slider's maximum the pointer
// stands at `step` degrees about its z axis.
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

class DirectionalIndicator_Arc : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Slider> rollBar;
    engine::Ref<engine::ui::RectTransform> pinContainer;
    float step = 0;        // degrees at the slider's maximum
    float smoothStep = 0;  // per second; 0 turns smoothing off
    float smoothedAmount = 0;
    glm::vec3 resultRotation{0, 0, 0};

    template <class V>
    void Fields(V& v) {
        v("rollBar", rollBar);
        v("pinContainer", pinContainer, engine::kRequired);
        v("step", step);
        v("smoothStep", smoothStep);
        v("smoothedAmount", smoothedAmount);
        v("resultRotation", resultRotation);
    }

    void RotateArrow(float amount);

    void Update() override;
};
