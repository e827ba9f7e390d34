#pragma once
// A scene object with health shown on its own world-space bar: X hits it.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "ui/progress/examples/ExampleProgressBars.h"

class ExampleGOWithHealth : public engine::Behaviour {
  public:
    engine::Ref<ExampleGOLineProgressBar> healthBar;
    float currentHP = 100;
    float maxHP = 100;
    float hitDamage = 10;

    template <class V>
    void Fields(V& v) {
        v("healthBar", healthBar, engine::kRequired);
        v("currentHP", currentHP);
        v("maxHP", maxHP);
        v("hitDamage", hitDamage);
    }

    void Start() override { InitializeHealthBar(); }
    void Update() override;

    void InitializeHealthBar();
    void ApplyDamage(float damage);
};
