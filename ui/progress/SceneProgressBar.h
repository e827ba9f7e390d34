#pragma once
// A progress bar of the scene, addressed through the channel of its concrete class T.
#include "ui/progress/IProgressBar.h"
#include "ui/progress/ProgressBarData.h"

template <class T>
class SceneProgressBar : public IProgressBar {
  public:
    virtual OnFinishProgress<T> FinishProgress() const = 0;
    virtual void Initialize(InitialData<T> initData) = 0;
    virtual void UpdateCurrentProgress(UpdateData<T> progressData) = 0;
};
