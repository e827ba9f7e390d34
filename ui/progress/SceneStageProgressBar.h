#pragma once
// A user-interface bar drawn as a row of stage points, one per stage, each showing the picture of a
// stage ahead, the current stage or a completed one. Like the line bars it is reached through the
// class-level lists of its concrete class T (its own, not those of SceneLineProgressBar<T>) and
// announces its finish once; it has no smoothing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Errors.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TypeName.h"
#include "engine/animation/Animator.h"
#include "engine/serialize/FieldMark.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/Image.h"
#include "ui/progress/ProgressBarLog.h"
#include "ui/progress/SceneProgressBar.h"

template <class T>
class SceneStageProgressBar : public engine::Behaviour, public SceneProgressBar<T> {
  public:
    std::string nextStageSprite;
    std::string currentStageSprite;
    std::string completeStageSprite;
    // Copied once per stage point; its root carries the point's image.
    std::shared_ptr<engine::Prefab> stagePointImageTemplate;
    engine::Ref<engine::GameObject> stagePointsParentPanel;
    bool Animate = false;
    // The point images of the last initialisation, in stage order.
    std::vector<engine::Ref<engine::ui::Image>> stagePoints;
    // Id of the animator state a completed point plays; 0 for none.
    int AnimationHash = 0;
    ::VisualBehaviour visualBehaviour = ::VisualBehaviour::SameAsActual;
    ::FillDirection fillDirection = ::FillDirection::Original;

    // The channel of class T: initialise, update, and hear the finish of every enabled stage bar of T.
    static inline engine::Event<InitialData<T>> InitializeProgress;
    static inline engine::Event<UpdateData<T>> UpdateProgress;
    static inline engine::Event<OnFinishProgress<T>> OnProgressFinished;

    template <class V>
    void Fields(V& v) {
        v("nextStageSprite", nextStageSprite);
        v("currentStageSprite", currentStageSprite);
        v("completeStageSprite", completeStageSprite);
        v("stagePointImageTemplate", stagePointImageTemplate, engine::kRequired);
        v("stagePointsParentPanel", stagePointsParentPanel, engine::kRequired);
        v("Animate", Animate);
        v("AnimationHash", AnimationHash);
        v("visualBehaviour", visualBehaviour);
        v("fillDirection", fillDirection);
    }

    OnFinishProgress<T> FinishProgress() const override { return finishProgress_; }

    // Refuses a MaxValue that is not a whole number of at least 1 before changing anything: the row
    // has one point per stage, and the first point is marked current.
    void Initialize(InitialData<T> initData) override {
        const float points = initData.MaxValue;
        if (!(points >= 1) || !std::isfinite(points) || std::trunc(points) != points)
            throw engine::GameError(
                "A stage bar needs a whole number of at least 1 stage points as MaxValue: " +
                engine::TypeName<T>() + " was given " + progress::Number(points));
        finishProgress_ = {};
        finished_ = false;
        minValue_ = initData.MinValue;
        maxValue_ = initData.MaxValue;
        currentValue_ = initData.CurrentValue;
        // Once initialised at or above full, the bar counts down for the rest of its life.
        if (CurrentProgress() >= 1) decrease_ = true;
        engine::Log::Info(progress::Initialized(engine::TypeName<T>(), minValue_, maxValue_, currentValue_,
                                                decrease_, visualBehaviour, fillDirection));
        InitializeVisual();
    }

    void UpdateCurrentProgress(UpdateData<T> progressData) override {
        currentValue_ = progressData.CurrentValue;
        CheckProgress();
        UpdateVisual();
    }

    bool Finished() const override { return finished_; }
    float MinValue() const override { return minValue_; }
    float MaxValue() const override { return maxValue_; }
    float CurrentValue() const override { return currentValue_; }
    ::VisualBehaviour VisualBehaviour() const override { return visualBehaviour; }
    ::FillDirection FillDirection() const override { return fillDirection; }
    ::SmoothType SmoothType() const override {
        throw engine::GameError("Stage progress bars not implements smoothing.");
    }
    float SmoothDuration() const override {
        throw engine::GameError("Stage progress bars not implements  smoothing.");
    }
    bool Decrease() const override { return decrease_; }

    float CurrentProgress() const override { return (currentValue_ - minValue_) / (maxValue_ - minValue_); }

    // The stage the row shows: the value itself, or counted from the far end.
    float CurrentVisualValue() const {
        if (visualBehaviour == ::VisualBehaviour::InvertedRelativeToActual)
            return maxValue_ - (currentValue_ - 1);
        return currentValue_;
    }

    // Rebuilds the row: the old points go (hidden at once, destroyed at the end of the frame), one new
    // point per stage.
    void InitializeVisual() override {
        for (const auto& point : stagePoints) {
            if (!point) continue;
            point->gameObject()->SetActive(false);
            runtime().Destroy(point->gameObject());
        }
        stagePoints.clear();
        const auto count = static_cast<std::size_t>(maxValue_);
        stagePoints.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            engine::GameObject* copy =
                engine::Instantiate(*stagePointImageTemplate, stagePointsParentPanel->transform());
            auto* image = copy->GetComponent<engine::ui::Image>();
            if (!image)
                throw engine::GameError("The stage point template of " + engine::TypeName<T>() +
                                        " has no Image");
            image->preserveAspect = true;
            image->sprite = nextStageSprite;
            stagePoints.emplace_back(image);
        }
        // Stages run from the far end of the row.
        if (fillDirection == ::FillDirection::Reverted) std::reverse(stagePoints.begin(), stagePoints.end());
        SetStagePointSprite(0, currentStageSprite);
    }

    // Changes only the points next to the shown stage, so the row advances one stage per update.
    void UpdateVisual() override {
        const double stage = std::trunc(static_cast<double>(CurrentVisualValue()));
        if (!std::isfinite(stage)) return;
        const double count = static_cast<double>(stagePoints.size());
        if (IndexIsNotOutOfRange(stage + 1, 1, count)) SetStagePointSprite(Index(stage + 1), nextStageSprite);
        if (IndexIsNotOutOfRange(stage - 1, 0, count)) {
            SetStagePointSprite(Index(stage - 1), completeStageSprite);
            if (Animate) AnimateStagePoint(Index(stage - 1));
        }
        if (IndexIsNotOutOfRange(stage, 0, count)) SetStagePointSprite(Index(stage), currentStageSprite);
    }

    void CheckProgress() override {
        if (finished_) return;
        if (minValue_ > maxValue_)
            engine::Log::Error(progress::MinAboveMax("in " + engine::TypeName<T>(), minValue_, maxValue_));
        const float progress = CurrentProgress();
        // A progress that is not a number never finishes.
        if (decrease_ ? !(progress <= 0) : !(progress >= 1)) return;
        engine::Log::Info("Finish was triggered in " + engine::TypeName<T>() + " with CurrentProgress() " +
                          (decrease_ ? "<= 0" : ">= 1"));
        // Finished before the announcement, so a listener that starts the bar over keeps its new start.
        finished_ = true;
        OnProgressFinished.Raise(finishProgress_);
    }

    void OnEnable() override { progress::JoinChannels(*this, InitializeProgress, UpdateProgress); }
    void OnDisable() override { progress::LeaveChannels(*this, InitializeProgress, UpdateProgress); }

  protected:
    static bool IndexIsNotOutOfRange(double index, double min, double max) {
        return min <= index && index < max;
    }

    void SetStagePointSprite(std::size_t pointIndex, const std::string& sprite) {
        if (engine::ui::Image* point = stagePoints.at(pointIndex).Get()) point->sprite = sprite;
    }

    void AnimateStagePoint(std::size_t completeStageIndex) {
        engine::ui::Image* point = stagePoints.at(completeStageIndex).Get();
        auto* animator = point ? point->GetComponent<engine::Animator>() : nullptr;
        if (AnimationHash == 0 || !animator) {
            engine::Log::Warning(
                "If you want to animate stage point set 'AnimationHash' in stage bar script and add an "
                "Animator "
                "component to stage point prefab with necessary animation.");
            return;
        }
        animator->CrossFade(AnimationHash, 0, 0);
    }

  private:
    static std::size_t Index(double index) { return static_cast<std::size_t>(index); }

    float minValue_ = 0;
    float maxValue_ = 0;
    float currentValue_ = 0;
    bool finished_ = false;
    bool decrease_ = false;
    OnFinishProgress<T> finishProgress_;
};
