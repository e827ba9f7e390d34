#pragma once
// Drives the green and the red example line bars through their class channels with the keyboard:
// Q empties both, E fills both, D and A raise and lower them at 50 a second.
#include <string>

#include "engine/Behaviour.h"
#include "ui/progress/ProgressBarData.h"
#include "ui/progress/examples/ExampleProgressBars.h"

class ExampleController : public engine::Behaviour {
  public:
    static constexpr float kSpeed = 50;

    float progress1 = 0;
    float progress2 = 100;
    // The records last sent.
    InitialData<FirstExampleProgressBar> firstInitialData;
    InitialData<SecondExampleProgressBar> secondInitialData;
    UpdateData<FirstExampleProgressBar> firstUpdateData;
    UpdateData<SecondExampleProgressBar> secondUpdateData;

    template <class V>
    void Fields(V& v) {
        v("progress1", progress1);
        v("progress2", progress2);
    }

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Finish(const std::string& message) const;
};
