#pragma once
// The example scenes' bar types. Each binds a kit bar to a type of its own, which gives it a channel
// of its own; only the stage bar with its completion animation adds anything.
#include "ui/progress/GOLineProgressBar.h"
#include "ui/progress/SceneLineProgressBar.h"
#include "ui/progress/SceneStageProgressBar.h"
#include "ui/progress/StagePointStates.h"

class FirstExampleProgressBar : public SceneLineProgressBar<FirstExampleProgressBar> {};
class SecondExampleProgressBar : public SceneLineProgressBar<SecondExampleProgressBar> {};
class HealthExampleTreeProgressBar : public SceneLineProgressBar<HealthExampleTreeProgressBar> {};
class StageExampleTreeProgressBar : public SceneStageProgressBar<StageExampleTreeProgressBar> {};

class ExampleStageBar : public SceneStageProgressBar<ExampleStageBar> {
  public:
    void Awake() override { AnimationHash = progress::kStageCompleteState; }
};

class ExampleGOLineProgressBar : public GOLineProgressBar {};
class ExampleGOProgressBar : public GOLineProgressBar {};
