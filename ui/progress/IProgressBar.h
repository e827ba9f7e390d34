#pragma once
// The read side and the steps every progress bar has.
#include "ui/progress/ProgressBarSettings.h"

class IProgressBar {
  public:
    virtual ~IProgressBar() = default;

    // The finish has been announced since the last initialisation.
    virtual bool Finished() const = 0;
    virtual float MinValue() const = 0;
    virtual float MaxValue() const = 0;
    virtual float CurrentValue() const = 0;
    virtual ::VisualBehaviour VisualBehaviour() const = 0;
    virtual ::FillDirection FillDirection() const = 0;
    virtual ::SmoothType SmoothType() const = 0;
    virtual float SmoothDuration() const = 0;
    // The bar counts down.
    virtual bool Decrease() const = 0;
    // (CurrentValue − MinValue) / (MaxValue − MinValue), not limited to 0 … 1.
    virtual float CurrentProgress() const = 0;
    virtual void InitializeVisual() = 0;
    virtual void UpdateVisual() = 0;
    // Announces the finish once when it is reached.
    virtual void CheckProgress() = 0;
};
