#pragma once
// The next gift's bar on the level-end screen: a world-space bar over the gift's progress as a
// fraction, with a percentage label that counts up to the new value over one second.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Text.h"
#include "ui/progress/GOLineProgressBar.h"

namespace Templates::ItemSystems::GiftSystem::UI {

class NextGiftProgressBar : public GOLineProgressBar {
  public:
    engine::Ref<engine::ui::Text> progressText;
    float _lastProgress = 0;
    float _currentProgress = 0;

    template <class V>
    void Fields(V& v) {
        GOLineProgressBar::Fields(v);
        v("progressText", progressText, engine::kRequired);
    }

    using GOLineProgressBar::Initialize;
    // Bar and label at a percentage, without animation.
    void Initialize(float giftReceiveProgress);
    // Bar and label move to a new percentage; the bar clamps it to 0 … 100.
    void UpdateVisualProgress(float giftReceiveProgress);
    void AnimateProgressText();

  private:
    engine::Routine CountProgressText();
    void ShowPercent(const std::string& number);
};

}  // namespace Templates::ItemSystems::GiftSystem::UI
