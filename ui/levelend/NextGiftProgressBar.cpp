/*
 * Shows gift progress, given in percent, as a bar fraction and a text label. Initialize sets both
 * at once, while UpdateVisualProgress hands the bar its new fraction and starts a coroutine that
 * counts the label from _lastProgress to _currentProgress.
 */
#include "ui/levelend/NextGiftProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Runtime.h"

namespace Templates::ItemSystems::GiftSystem::UI {

namespace {
constexpr float kCountSeconds = 1;

// A float in the general format with up to seven significant digits: 40 for 0.4 × 100.
std::string General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}
}  // namespace

void NextGiftProgressBar::Initialize(float giftReceiveProgress) {
    _lastProgress = giftReceiveProgress / 100;
    ShowPercent(General(_lastProgress * 100));
    // Picks the base class's overload with three arguments, here with the range 0 to 1.
    Initialize(0, 1, _lastProgress);
}

void NextGiftProgressBar::UpdateVisualProgress(float giftReceiveProgress) {
    _currentProgress = std::clamp(giftReceiveProgress / 100, 0.0f, 1.0f);
    UpdateCurrentProgress(_currentProgress);
    AnimateProgressText();
}

void NextGiftProgressBar::AnimateProgressText() {
    StartCoroutine(CountProgressText());
}

engine::Routine NextGiftProgressBar::CountProgressText() {
    float timer = 0;
    for (;;) {
        timer += runtime().time().fixedDeltaTime();
        const float from = _lastProgress * 100, to = _currentProgress * 100;
        // From 40 to 60 percent, half a second in: 40 + 20 × 0.5 = 50. The cast below drops any
        // fraction.
        const float shown = from + (to - from) * std::clamp(timer / kCountSeconds, 0.0f, 1.0f);
        ShowPercent(std::to_string(static_cast<int>(shown)));
        co_await engine::WaitForFixedUpdate{};
        // Tested after the label is written, so the last pass has already shown the full value.
        if (timer >= kCountSeconds) break;
    }
    // Moved only once the count has ended, because each pass reads its starting point from it.
    _lastProgress = _currentProgress;
}

void NextGiftProgressBar::ShowPercent(const std::string& number) {
    progressText->text = number + "%";
}

}  // namespace Templates::ItemSystems::GiftSystem::UI
