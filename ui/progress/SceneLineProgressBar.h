#pragma once
// A user-interface bar drawn as a filled image. T is the concrete bar class: each T has its own
// class-level lists, so game code can initialise or update every enabled bar of one class, and
// hear its finishes, without holding a reference to any of them.
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/TypeName.h"
#include "ui/progress/LineProgressBar.h"
#include "ui/progress/SceneProgressBar.h"

template <class T>
class SceneLineProgressBar : public progress::LineProgressBar<SceneProgressBar<T>> {
    using Base = progress::LineProgressBar<SceneProgressBar<T>>;

  public:
    // The channel of class T: initialise, update, and hear the finish of every enabled bar of T.
    static inline engine::Event<InitialData<T>> InitializeProgress;
    static inline engine::Event<UpdateData<T>> UpdateProgress;
    static inline engine::Event<OnFinishProgress<T>> OnProgressFinished;

    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
    }

    OnFinishProgress<T> FinishProgress() const override { return finishProgress_; }

    void Initialize(InitialData<T> initData) override {
        finishProgress_ = {};
        this->InitializeValues(initData.MinValue, initData.MaxValue, initData.CurrentValue,
                               engine::TypeName<T>());
    }

    void UpdateCurrentProgress(UpdateData<T> progressData) override {
        this->UpdateValue(progressData.CurrentValue);
    }

    void OnEnable() override { progress::JoinChannels(*this, InitializeProgress, UpdateProgress); }
    void OnDisable() override { progress::LeaveChannels(*this, InitializeProgress, UpdateProgress); }

  protected:
    std::string FinishSubject() const override { return "in " + engine::TypeName<T>(); }
    void AnnounceFinish() override { OnProgressFinished.Raise(finishProgress_); }

  private:
    OnFinishProgress<T> finishProgress_;
};
