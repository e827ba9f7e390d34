#pragma once
// Drives one world-space example bar directly, as a health bar: Z takes health at 50 a second, C
// gives it back; the bar announces the death at 0.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "ui/progress/examples/ExampleProgressBars.h"

class ExampleGOController : public engine::Behaviour {
  public:
    static constexpr float kSpeed = 50;
    static constexpr float kFullHealth = 100;

    engine::Ref<ExampleGOProgressBar> exampleBar;
    float currHP = 0;

    template <class V>
    void Fields(V& v) {
        v("exampleBar", exampleBar, engine::kRequired);
    }

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Death();
};
