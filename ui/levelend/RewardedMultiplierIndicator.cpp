#include "ui/levelend/RewardedMultiplierIndicator.h"

namespace Templates::UI::RewardMultiplier {

void RewardedMultiplierIndicator::StartCount(const engine::Object* owner,
                                             std::function<void(int)> onMultiplierValueChanged) {
    MultiplierIndicator_Slider* slider = indicatorSlider.Get();
    if (!slider) return;
    slider->StartCount();
    slider->OnMultiplierValueChanged.Join(owner, std::move(onMultiplierValueChanged));
}

void RewardedMultiplierIndicator::StopCount() {
    if (MultiplierIndicator_Slider* slider = indicatorSlider.Get()) slider->StopCount();
}

}  // namespace Templates::UI::RewardMultiplier
