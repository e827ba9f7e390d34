#pragma once
// The swinging needle of the reward multiplier: a slider whose value is the needle's angle, moved
// one step a frame and turned back at ±_maxAngle, announcing the multiplier of the zone under it.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Slider.h"

class MultiplierIndicator_Slider : public engine::Behaviour {
  public:
    int _maxAngle = 0;
    // Slider units per frame; its sign flips at each end.
    int _angleStep = 0;
    engine::Ref<engine::ui::Slider> _angleSlider;

    bool _isActive = false;
    int _multiplierValue = 1;
    int _prevMultiplierValue = 0;
    // Raised with the new multiplier when it changes.
    engine::Event<int> OnMultiplierValueChanged;

    template <class V>
    void Fields(V& v) {
        v("_maxAngle", _maxAngle);
        v("_angleStep", _angleStep);
        v("_angleSlider", _angleSlider, engine::kRequired);
    }

    // The zones by the absolute angle a: x5 up to 50, x4 up to 100, x3 up to 140, x2 beyond; each
    // bound belongs to the higher multiplier.
    static int MultiplierForAngle(float angle);

    void StartCount() { _isActive = true; }
    void StopCount() { _isActive = false; }
    void UpdateSliderValue();
    void UpdateMultiplierValue();

    void Update() override;
};
