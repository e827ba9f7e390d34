#pragma once
// An offer paid with a rewarded video: a get-reward button, a countdown in a label and, if set, a
// no-thanks button that appears after a delay. The owner shows it with an accept and a decline
// action and requests the video itself; the panel calls one of the two when a button is tapped,
// and may decline by itself when the countdown runs out.
#include <functional>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Templates::UI {

class RewardedPanel : public engine::Behaviour {
  public:
    int maxTime = 0;
    int minTime = 0;
    // Decline and hide when the countdown ends; only without a no-thanks button.
    bool hideOnTimerEnds = false;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Button> getRewardButton;
    bool showNoThanksButton = false;
    // Seconds of real time from showing until the no-thanks button appears.
    float showDelay = 0;
    engine::Ref<engine::ui::Button> noThanksButton;

    int time = 0;
    // The running countdown, by its number; none when no countdown runs.
    std::optional<unsigned> timeCounter;

    template <class V>
    void Fields(V& v) {
        v("maxTime", maxTime);
        v("minTime", minTime);
        v("hideOnTimerEnds", hideOnTimerEnds);
        v("timerText", timerText, engine::kRequired);
        v("getRewardButton", getRewardButton, engine::kRequired);
        v("showNoThanksButton", showNoThanksButton);
        v("showDelay", showDelay);
        v("noThanksButton", noThanksButton);
    }

    int Time() const { return time; }

    void ShowPanel(std::function<void()> onGetReward, std::function<void()> onDiscardReward);
    void OnGetRewardButtonClicked();
    void OnNoThanksButtonClicked();
    void TryShowNoThanksButton();
    void ShowNoThanksButton();
    void StartCountTime();
    engine::Routine TimeCounter();
    void StopCounter();
    void Close();
    void HidePanel();

  private:
    void ShowTime(int value);

    std::function<void()> onGetReward_;
    std::function<void()> onDiscardReward_;
    unsigned countersStarted_ = 0;
};

}  // namespace Templates::UI
