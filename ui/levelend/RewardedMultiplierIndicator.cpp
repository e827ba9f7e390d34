/*
 * Passes start and stop on to the slider's needle and joins the caller's callback to its
 * multiplier changes.
 */
#include "ui/levelend/RewardedMultiplierIndicator.h"

namespace Templates::UI::RewardMultiplier {

void RewardedMultiplierIndicator::StartCount(const engine::Object* owner,
                                             std::function<void(int)> onMultiplierValueChanged) {
    indicatorSlider->StartCount();
    // Joining after the start misses nothing, as the needle moves only in its own Update.
    indicatorSlider->OnMultiplierValueChanged.Join(owner, std::move(onMultiplierValueChanged));
}

void RewardedMultiplierIndicator::StopCount() {
    indicatorSlider->StopCount();
}

}  // namespace Templates::UI::RewardMultiplier
