#pragma once
// The face of a bar that belongs to one scene object: its owner initialises and updates it
// directly and listens to its own finish list.
#include "engine/Event.h"
#include "ui/progress/IProgressBar.h"

class WorldObjectProgressBar : public IProgressBar {
  public:
    // Raised once when the bar finishes. Replacing the list drops the callbacks joined before.
    virtual engine::Event<>& OnProgressFinished() = 0;
    virtual void SetOnProgressFinished(engine::Event<> callbacks) = 0;
    virtual void Initialize(float minValue, float maxValue, float currentValue) = 0;
    virtual void UpdateCurrentProgress(float currentValue) = 0;
};
