#pragma once
// Drives the example stage bar through its class channel: D goes one stage on, A one stage back.
// When the bar finishes it logs the win and, half a second later, starts again with a random
// number of stages.
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "ui/progress/ProgressBarData.h"
#include "ui/progress/examples/ExampleProgressBars.h"

class StageController : public engine::Behaviour {
  public:
    static constexpr float kRestartDelay = 0.5f;

    int currentStage = 0;
    int stageToWin = 10;
    // The records last sent.
    InitialData<ExampleStageBar> initData;
    UpdateData<ExampleStageBar> updateData;

    template <class V>
    void Fields(V& v) {
        v("currentStage", currentStage);
        v("stageToWin", stageToWin);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { InitializeStageBar(); }
    void Update() override;

    void InitializeStageBar();
    void UpdateStageBar();
    void RandomInitialize();

  private:
    void OnStageBarFinished(OnFinishProgress<ExampleStageBar>);
    engine::Routine Win();
};
