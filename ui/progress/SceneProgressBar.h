#pragma once
// A progress bar of the scene, addressed through the channel of its concrete class T.
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/progress/IProgressBar.h"
#include "ui/progress/ProgressBarData.h"

template <class T>
class SceneProgressBar : public IProgressBar {
  public:
    virtual OnFinishProgress<T> FinishProgress() const = 0;
    virtual void Initialize(InitialData<T> initData) = 0;
    virtual void UpdateCurrentProgress(UpdateData<T> progressData) = 0;
};

namespace progress {

// An enabled bar takes what is sent on its class's lists; Bar is an engine::Object.
template <class Bar, class T>
void JoinChannels(Bar& bar, engine::Event<InitialData<T>>& initialize, engine::Event<UpdateData<T>>& update) {
    // Guarded by a handle: a bar destroyed without being disabled first is never called.
    engine::Ref<Bar> self(&bar);
    initialize.Join(&bar, [self](InitialData<T> data) {
        if (self) self->Initialize(data);
    });
    update.Join(&bar, [self](UpdateData<T> data) {
        if (self) self->UpdateCurrentProgress(data);
    });
}

template <class Bar, class T>
void LeaveChannels(Bar& bar, engine::Event<InitialData<T>>& initialize,
                   engine::Event<UpdateData<T>>& update) {
    initialize.Leave(&bar);
    update.Leave(&bar);
}

}  // namespace progress
