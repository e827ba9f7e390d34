#pragma once
// The progress bar of a single scene object (a health bar over an enemy, the next-gift bar): a
// filled image that shows, smooths and finishes like the scene bars, without class-level channels.
#include <string>

#include "engine/Event.h"
#include "ui/progress/LineProgressBar.h"
#include "ui/progress/WorldObjectProgressBar.h"

class GOLineProgressBar : public progress::LineProgressBar<WorldObjectProgressBar> {
  public:
    template <class V>
    void Fields(V& v) {
        LineProgressBar::Fields(v);
    }

    engine::Event<>& OnProgressFinished() override { return onProgressFinished_; }
    void SetOnProgressFinished(engine::Event<> callbacks) override {
        onProgressFinished_ = std::move(callbacks);
    }

    void Initialize(float minValue, float maxValue, float currentValue) override;
    void UpdateCurrentProgress(float currentValue) override { UpdateValue(currentValue); }

  protected:
    std::string FinishSubject() const override;
    void AnnounceFinish() override { onProgressFinished_.Raise(); }

  private:
    engine::Event<> onProgressFinished_;
};
