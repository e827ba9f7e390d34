#pragma once
// A user-interface bar drawn as a filled image. T is the concrete bar class: each T has its own
// class-level lists, so game code can initialise or update every enabled bar of one class, and
// hear its finishes, without holding a reference to any of them.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/TypeName.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Image.h"
#include "ui/progress/ProgressBarLog.h"
#include "ui/progress/SceneProgressBar.h"

template <class T>
class SceneLineProgressBar : public engine::Behaviour, public SceneProgressBar<T> {
  public:
    engine::Ref<engine::ui::Image> progressBarImage;
    ::VisualBehaviour visualBehaviour = ::VisualBehaviour::SameAsActual;
    ::FillDirection fillDirection = ::FillDirection::Original;
    engine::ui::FillMethod fillMethod = engine::ui::FillMethod::Horizontal;
    ::SmoothType smoothType = ::SmoothType::None;
    float smoothDuration = 0;

    // The channel of class T: initialise, update, and hear the finish of every enabled bar of T.
    static inline engine::Event<InitialData<T>> InitializeProgress;
    static inline engine::Event<UpdateData<T>> UpdateProgress;
    static inline engine::Event<OnFinishProgress<T>> OnProgressFinished;

    template <class V>
    void Fields(V& v) {
        v("progressBarImage", progressBarImage, engine::required);
        v("visualBehaviour", visualBehaviour);
        v("fillDirection", fillDirection);
        v("fillMethod", fillMethod);
        v("smoothType", smoothType);
        v("smoothDuration", smoothDuration);
    }

    OnFinishProgress<T> FinishProgress() const override { return _finishProgress; }

    void Initialize(InitialData<T> initData) override {
        _finishProgress = {};
        _finished = false;
        _minValue = initData.MinValue;
        _maxValue = initData.MaxValue;
        _currentValue = initData.CurrentValue;
        // Once initialised at or above full, the bar counts down for the rest of its life.
        if (CurrentProgress() >= 1) _decrease = true;
        InitializeVisual();
        engine::Log::Info(progress_bar_log::Initialized(engine::TypeName<T>(), _minValue, _maxValue,
                                                        _currentValue, _decrease, visualBehaviour,
                                                        fillDirection));
        UpdateVisual();
    }

    void UpdateCurrentProgress(UpdateData<T> progressData) override {
        switch (smoothType) {
            case ::SmoothType::None:
                _currentValue = progressData.CurrentValue;
                CheckProgress();
                UpdateVisual();
                break;
            case ::SmoothType::VisuallyOnly:
                _currentValue = progressData.CurrentValue;
                CheckProgress();
                StartCoroutine(SmoothUpdateUI());
                break;
            case ::SmoothType::ActuallyAndVisually:
                StartCoroutine(SmoothUpdateCurrentProgress(progressData.CurrentValue));
                break;
        }
    }

    bool Finished() const override { return _finished; }
    float MinValue() const override { return _minValue; }
    float MaxValue() const override { return _maxValue; }
    float CurrentValue() const override { return _currentValue; }
    ::VisualBehaviour VisualBehaviour() const override { return visualBehaviour; }
    ::FillDirection FillDirection() const override { return fillDirection; }
    ::SmoothType SmoothType() const override { return smoothType; }
    float SmoothDuration() const override { return smoothDuration; }
    bool Decrease() const override { return _decrease; }

    float CurrentProgress() const override { return (_currentValue - _minValue) / (_maxValue - _minValue); }

    float CurrentVisualProgress() const {
        if (visualBehaviour == ::VisualBehaviour::InvertedRelativeToActual)
            return (_maxValue - _currentValue - _minValue) / (_maxValue - _minValue);
        return CurrentProgress();
    }

    void InitializeVisual() override {
        engine::ui::Image& image = *progressBarImage;
        image.type = engine::ui::ImageType::Filled;
        image.fillMethod = fillMethod;
        image.fillOrigin = fillDirection == ::FillDirection::Original ? 0 : 1;
    }

    void UpdateVisual() override { progressBarImage->SetFillAmount(CurrentVisualProgress()); }

    void CheckProgress() override {
        if (_finished) return;
        if (_minValue > _maxValue)
            engine::Log::Error(progress_bar_log::MinAboveMax(engine::TypeName<T>(), _minValue, _maxValue));
        const float progress = CurrentProgress();
        std::string message;
        if (_decrease) {
            if (!(progress <= 0)) return;
            message = "Finish was triggered in " + engine::TypeName<T>() + " with CurrentProgress() == 0";
        } else {
            if (!(progress >= 1)) return;
            message = "Finish was triggered in " + engine::TypeName<T>() + " with CurrentProgress() == 1";
        }
        engine::Log::Info(message);
        OnProgressFinished.Raise(_finishProgress);
        _finished = true;
    }

    void OnEnable() override {
        // Guarded by a handle: a bar destroyed without being disabled first is never called.
        engine::Ref<SceneLineProgressBar> self(this);
        InitializeProgress.Join(this, [self](InitialData<T> data) {
            if (self) self->Initialize(data);
        });
        UpdateProgress.Join(this, [self](UpdateData<T> data) {
            if (self) self->UpdateCurrentProgress(data);
        });
    }

    void OnDisable() override {
        InitializeProgress.Leave(this);
        UpdateProgress.Leave(this);
    }

  protected:
    // Moves the value towards the target by a step that grows with the time since the routine
    // began: nothing in the first pass, then k·h / smoothDuration after k physics steps of length h.
    engine::Routine SmoothUpdateCurrentProgress(float target) {
        const double t0 = Now();
        if (std::isnan(target)) co_return;
        while (_currentValue != target) {
            _currentValue = MoveTowards(_currentValue, target, AllowedStep(t0));
            CheckProgress();
            UpdateVisual();
            co_await waitForFixedFrame;
        }
    }

    // Moves the shown fill towards the value's fill, read afresh in every pass.
    engine::Routine SmoothUpdateUI() {
        const double t0 = Now();
        for (;;) {
            engine::ui::Image& image = *progressBarImage;
            // The image can only show 0 … 1; a target outside would never be reached.
            const float target = std::clamp(CurrentVisualProgress(), 0.0f, 1.0f);
            if (std::isnan(target) || image.fillAmount() == target) co_return;
            image.SetFillAmount(MoveTowards(image.fillAmount(), target, AllowedStep(t0)));
            co_await waitForFixedFrame;
        }
    }

    engine::WaitForFixedUpdate waitForFixedFrame;

  private:
    double Now() const { return runtime().time().time(); }

    // No smoothing time means no smoothing: the value jumps.
    float AllowedStep(double t0) const {
        if (!(smoothDuration > 0)) return std::numeric_limits<float>::infinity();
        return static_cast<float>((Now() - t0) / smoothDuration);
    }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::abs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }

    float _minValue = 0;
    float _maxValue = 0;
    float _currentValue = 0;
    bool _finished = false;
    bool _decrease = false;
    OnFinishProgress<T> _finishProgress;
};
