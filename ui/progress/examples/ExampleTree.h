#pragma once
// A tree of the tree-felling example: its health, shown on the example health bar's channel.
#include "ui/progress/ProgressBarData.h"
#include "ui/progress/examples/ExampleProgressBars.h"

class ExampleTree {
  public:
    float maxHealth = 100;
    float currentHealth = 0;
    // The records last sent.
    InitialData<HealthExampleTreeProgressBar> healthInitData;
    UpdateData<HealthExampleTreeProgressBar> healthUpdateData;

    template <class V>
    void Fields(V& v) {
        v("maxHealth", maxHealth);
    }

    // A fresh tree at full health: its bar counts down to the fall.
    void InitializeHealthBar();
    void ApplyDamage(float amount);
};
