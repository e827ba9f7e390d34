#pragma once
// A progress bar of the scene, addressed through the channel of its concrete class T.
#include <type_traits>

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

// An enabled bar takes what is sent on its class's lists; a destroyed one is never called.
template <class Bar, class T>
void JoinChannels(Bar& bar, engine::Event<InitialData<T>>& initialize, engine::Event<UpdateData<T>>& update) {
    static_assert(std::is_base_of_v<engine::Object, Bar>, "the lists hold a bar by its life");
    initialize.Join(&bar, [&bar](InitialData<T> data) { bar.Initialize(data); });
    update.Join(&bar, [&bar](UpdateData<T> data) { bar.UpdateCurrentProgress(data); });
}

template <class Bar, class T>
void LeaveChannels(Bar& bar, engine::Event<InitialData<T>>& initialize,
                   engine::Event<UpdateData<T>>& update) {
    initialize.Leave(&bar);
    update.Leave(&bar);
}

}  // namespace progress
