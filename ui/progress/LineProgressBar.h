#pragma once
// What every bar drawn as a filled image shares, the scene bars and the world-space bar alike: the
// settings, the values, the fill, the three ways an update is applied and the finish check. A
// subclass says who it is in the log and how its finish is announced.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Image.h"
#include "ui/progress/IProgressBar.h"
#include "ui/progress/ProgressBarLog.h"

namespace progress {

// Interface is the bar's public face (SceneProgressBar<T> or WorldObjectProgressBar), both of
// which extend IProgressBar.
template <class Interface>
class LineProgressBar : public engine::Behaviour, public Interface {
  public:
    engine::Ref<engine::ui::Image> progressBarImage;
    ::VisualBehaviour visualBehaviour = ::VisualBehaviour::SameAsActual;
    ::FillDirection fillDirection = ::FillDirection::Original;
    engine::ui::FillMethod fillMethod = engine::ui::FillMethod::Horizontal;
    ::SmoothType smoothType = ::SmoothType::None;
    float smoothDuration = 0;

    template <class V>
    void Fields(V& v) {
        v("progressBarImage", progressBarImage, engine::kRequired);
        v("visualBehaviour", visualBehaviour);
        v("fillDirection", fillDirection);
        v("fillMethod", fillMethod);
        v("smoothType", smoothType);
        v("smoothDuration", smoothDuration);
    }

    bool Finished() const override { return finished_; }
    float MinValue() const override { return minValue_; }
    float MaxValue() const override { return maxValue_; }
    float CurrentValue() const override { return currentValue_; }
    ::VisualBehaviour VisualBehaviour() const override { return visualBehaviour; }
    ::FillDirection FillDirection() const override { return fillDirection; }
    ::SmoothType SmoothType() const override { return smoothType; }
    float SmoothDuration() const override { return smoothDuration; }
    bool Decrease() const override { return decrease_; }

    float CurrentProgress() const override { return (currentValue_ - minValue_) / (maxValue_ - minValue_); }

    float CurrentVisualProgress() const {
        if (visualBehaviour == ::VisualBehaviour::InvertedRelativeToActual)
            return (maxValue_ - currentValue_ - minValue_) / (maxValue_ - minValue_);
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
        if (finished_) return;
        if (minValue_ > maxValue_)
            engine::Log::Error(progress::MinAboveMax(FinishSubject(), minValue_, maxValue_));
        const float progress = CurrentProgress();
        // A progress that is not a number never finishes.
        if (decrease_ ? !(progress <= 0) : !(progress >= 1)) return;
        engine::Log::Info("Finish was triggered " + FinishSubject() +
                          " with CurrentProgress() == " + (decrease_ ? "0" : "1"));
        // Finished before the announcement, so a listener that starts the bar over keeps its new start.
        finished_ = true;
        AnnounceFinish();
    }

  protected:
    // "in <type>" or "on GameObject <name>", as the finish line names the bar.
    virtual std::string FinishSubject() const = 0;
    virtual void AnnounceFinish() = 0;

    // The steps of an initialisation; `initialized` names the bar in its log line.
    void InitializeValues(float minValue, float maxValue, float currentValue,
                          const std::string& initialized) {
        finished_ = false;
        minValue_ = minValue;
        maxValue_ = maxValue;
        currentValue_ = currentValue;
        // Once initialised at or above full, the bar counts down for the rest of its life.
        if (CurrentProgress() >= 1) decrease_ = true;
        InitializeVisual();
        engine::Log::Info(progress::Initialized(initialized, minValue_, maxValue_, currentValue_, decrease_,
                                                visualBehaviour, fillDirection));
        UpdateVisual();
    }

    void UpdateValue(float value) {
        switch (smoothType) {
            case ::SmoothType::None:
                currentValue_ = value;
                CheckProgress();
                UpdateVisual();
                break;
            case ::SmoothType::VisuallyOnly:
                currentValue_ = value;
                CheckProgress();
                StartCoroutine(SmoothUpdateUI());
                break;
            case ::SmoothType::ActuallyAndVisually:
                StartCoroutine(SmoothUpdateCurrentProgress(value));
                break;
        }
    }

    // Moves the value towards the target by a step that grows with the time since the routine
    // began: nothing in the first pass, then k·h / smoothDuration after k physics steps of length h.
    engine::Routine SmoothUpdateCurrentProgress(float target) {
        const double t0 = Now();
        if (std::isnan(target)) co_return;
        while (currentValue_ != target) {
            currentValue_ = MoveTowards(currentValue_, target, AllowedStep(t0));
            CheckProgress();
            UpdateVisual();
            co_await waitForFixedFrame_;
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
            co_await waitForFixedFrame_;
        }
    }

    engine::WaitForFixedUpdate waitForFixedFrame_;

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

    float minValue_ = 0;
    float maxValue_ = 0;
    float currentValue_ = 0;
    bool finished_ = false;
    bool decrease_ = false;
};

}  // namespace progress
