/*
 * Polls the ads manager from a coroutine and passes each answer to one display function. OnEnable
 * picks that function from waitVisual, so a later change to the field shows only after the next
 * enable. Each poll comes before its wait, so the first answer needs no delay.
 */
#include "ui/levelend/RewardedVideoWaiter.h"

#include "ads/AdsManager.h"
#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Templates::UI {

void RewardedVideoWaiter::OnEnable() {
    // Overwrites any interval set on the field earlier.
    updateStep = engine::WaitForSecondsRealtime{0.2f};
    std::function<void(bool)> display;
    switch (waitVisual) {
        case WaitVisual::RotateLoadImage:
            display = [this](bool available) { UpdateLoadImage(available); };
            break;
        case WaitVisual::FadeWhileWait:
            display = [this](bool available) { UpdateFade(available); };
            break;
        default:
            throw engine::InvalidOperationError("Unknown wait visual");
    }
    StartCoroutine(WaitForVideo(std::move(display)));
}

engine::Routine RewardedVideoWaiter::WaitForVideo(std::function<void(bool)> waitFunc) {
    for (;;) {
        if (waitFunc) waitFunc(Ads::AdsManager::Instance().IsRewardedReady());
        co_await updateStep;
    }
}

void RewardedVideoWaiter::UpdateFade(bool videoAvailable) {
    fadeWhileWait->alpha = videoAvailable ? 1.0f : 0.5f;
    fadeWhileWait->interactable = videoAvailable;
}

void RewardedVideoWaiter::UpdateLoadImage(bool videoAvailable) {
    fadeWhileWait->gameObject()->SetActive(videoAvailable);
    // The loading picture is needed only in this mode, so it is not a required field.
    if (!loadImage) throw engine::InvalidOperationError("A waiter that turns its loading picture has none");
    loadImage->gameObject()->SetActive(!videoAvailable);
    engine::Transform* turned = loadImage->transform();
    // Each pass adds 20 degrees, so a full turn takes 18 passes, about 3.6 seconds at 0.2 seconds
    // a pass. The turn is also applied while the picture is hidden.
    turned->SetLocalRotation(turned->localRotation() * engine::EulerToQuat({0, 0, -20}));
}

}  // namespace Templates::UI
