#include "game/autoplay/LevelEnd.h"

#include <cmath>

#include "ads/AdsDummyImpl.h"
#include "ads/AdsManager.h"
#include "ads/SimulatedAdsImpl.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/levelend/RewardMultiplierPanel.h"
#include "ui/levelend/RewardedPanel.h"

namespace game::autoplay {

namespace {

// How long a player looks at a screen before tapping.
constexpr float kLookSeconds = 0.8f;
// The bot aims: it presses get-reward while the needle is this close to the middle of x5, so the
// needle is still over x5 when the press is released a frame later.
constexpr float kAimAngle = 25;

using Templates::Ads::AdsManager;

bool AdsCanAnswer() {
    return !dynamic_cast<Templates::Ads::AdsDummyImpl*>(&AdsManager::Instance().impl());
}

bool AdOnScreen() {
    const auto* simulated = dynamic_cast<Templates::Ads::SimulatedAdsImpl*>(&AdsManager::Instance().impl());
    return simulated && simulated->showing();
}

engine::ui::Button* Pressable(const engine::Ref<engine::ui::Button>& button) {
    return button && button->CanTakePress() ? button.Get() : nullptr;
}

struct Choice {
    engine::ui::Button* button = nullptr;
    bool multiplier = false;
    bool ready = true;  // the moment to tap has come
};

bool NeedleInTheMiddle(const Templates::UI::RewardMultiplier::RewardMultiplierPanel& panel) {
    const MultiplierIndicator_Slider* needle = panel.multiplierIndicator->indicatorSlider.Get();
    return !needle || !needle->_angleSlider || std::abs(needle->_angleSlider->value()) <= kAimAngle;
}

// The button a player would tap now, if any.
Choice Choose(engine::Runtime& runtime, bool takeVideos, bool multiplierAnswered) {
    if (AdOnScreen()) return {};
    using Templates::UI::RewardMultiplier::RewardMultiplierPanel;
    if (auto* panel = runtime.FindObjectOfType<RewardMultiplierPanel>();
        panel && !multiplierAnswered && panel->multiplierIndicator &&
        panel->multiplierIndicator->gameObject()->activeInHierarchy()) {
        if (engine::ui::Button* video = takeVideos ? Pressable(panel->getRewardButton) : nullptr)
            return {video, true, NeedleInTheMiddle(*panel)};
        return {Pressable(panel->noThanksButton), true};
    }
    for (auto* offer : runtime.FindObjectsOfType<Templates::UI::RewardedPanel>()) {
        if (engine::ui::Button* video = takeVideos ? Pressable(offer->getRewardButton) : nullptr)
            return {video};
        if (engine::ui::Button* decline = Pressable(offer->noThanksButton)) return {decline};
    }
    return {};
}

}  // namespace

bool AnswerLevelEnd(engine::Runtime& runtime, Stepper& stepper, float timeLimit) {
    // A new scene may take the old one's address: it is known by the load count.
    const std::uint64_t loads = runtime.sceneLoads();
    const bool takeVideos = AdsCanAnswer();
    Finger finger(runtime.input());
    const double start = runtime.time().time();
    bool multiplierAnswered = false;
    engine::ui::Button* looking = nullptr;
    double lookingSince = start;
    while (!runtime.LoadPending() && runtime.sceneLoads() == loads) {
        const double now = runtime.time().time();
        if (now - start > timeLimit) return false;
        const Choice choice = Choose(runtime, takeVideos, multiplierAnswered);
        if (choice.button != looking) {
            looking = choice.button;
            lookingSince = now;
        }
        if (looking && choice.ready && now - lookingSince >= kLookSeconds) {
            finger.Tap(stepper, *looking);
            multiplierAnswered = multiplierAnswered || choice.multiplier;
            looking = nullptr;
        } else {
            stepper.Step();
        }
    }
    return true;
}

}  // namespace game::autoplay
