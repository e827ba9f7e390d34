#pragma once
// Watches whether a rewarded video is ready, five times a second, and shows it on one piece of a
// screen: the content dims and locks while no video is ready, or a loading picture spins in its
// place.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/levelend/WaitVisual.h"

namespace Templates::UI {

class RewardedVideoWaiter : public engine::Behaviour {
  public:
    UI::WaitVisual waitVisual = UI::WaitVisual::FadeWhileWait;
    engine::Ref<engine::ui::Image> loadImage;
    engine::Ref<engine::ui::CanvasGroup> fadeWhileWait;
    engine::WaitForSecondsRealtime updateStep{0.2f};

    template <class V>
    void Fields(V& v) {
        v("waitVisual", waitVisual);
        v("loadImage", loadImage);
        v("fadeWhileWait", fadeWhileWait, engine::kRequired);
    }

    void OnEnable() override;

    engine::Routine WaitForVideo(std::function<void(bool)> waitFunc);
    void UpdateFade(bool videoAvailable);
    void UpdateLoadImage(bool videoAvailable);
};

}  // namespace Templates::UI
