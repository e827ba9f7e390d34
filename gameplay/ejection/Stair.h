#pragma once
// The stair at the end of a jump level: steps coloured along a gradient, labelled x0, x10, x20 ...
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldMark.h"
#include "gameplay/ejection/ColourGradient.h"

class Stair : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Transform>> _steps;  // bottom first
    float _heightStep = 0;
    float _distanceOffset = 0;
    gameplay::ColourGradient _colorGradient;

    template <class V>
    void Fields(V& v) {
        v("_steps", _steps, engine::kRequired);
        v("_heightStep", _heightStep);
        v("_distanceOffset", _distanceOffset);
        v("_colorGradient", _colorGradient);
    }

    void Awake() override;
};
