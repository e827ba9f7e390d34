/*
 * Shows an offer with a countdown and two actions. ShowPanel stores the actions and starts a
 * numbered countdown; a button tap stops it, hides the panel and then calls the matching action.
 * The number lets a countdown that was stopped or replaced notice that it is no longer the current
 * one and end itself.
 */
#include "ui/levelend/RewardedPanel.h"

#include <string>

#include "core/DelayHandler.h"
#include "engine/GameObject.h"

namespace Templates::UI {

namespace {
// Calls a copy: the action may show the panel again and so replace the one being called.
void Call(const std::function<void()>& action) {
    if (!action) return;
    const std::function<void()> copy = action;
    copy();
}
}  // namespace

void RewardedPanel::ShowPanel(std::function<void()> onGetReward, std::function<void()> onDiscardReward) {
    gameObject()->SetActive(true);
    onGetReward_ = std::move(onGetReward);
    onDiscardReward_ = std::move(onDiscardReward);
    getRewardButton->onClick.Join(this, &RewardedPanel::OnGetRewardButtonClicked);
    TryShowNoThanksButton();
    StartCountTime();
}

void RewardedPanel::TryShowNoThanksButton() {
    if (!showNoThanksButton) return;
    engine::Ref<RewardedPanel> self(this);
    DelayHandler::Instance().DelayedCallCoroutineRealtime(showDelay, [self] {
        if (self) self->ShowNoThanksButton();
    });
}

void RewardedPanel::ShowNoThanksButton() {
    // Set only on panels that show one, so not a required field: a panel without it fails here.
    noThanksButton->gameObject()->SetActive(true);
    noThanksButton->onClick.Join(this, &RewardedPanel::OnNoThanksButtonClicked);
}

void RewardedPanel::StartCountTime() {
    ShowTime(maxTime);
    // One above the maximum, because the counter lowers it before showing it.
    time = maxTime + 1;
    StartCoroutine(TimeCounter());
}

engine::Routine RewardedPanel::TimeCounter() {
    const unsigned id = ++countersStarted_;
    timeCounter = id;
    // With maxTime 5 and minTime 0 this shows 5 down to 0 and waits a second after each number,
    // six seconds in all.
    while (time > minTime) {
        --time;
        ShowTime(time);
        co_await engine::WaitForSecondsRealtime{1};
        // StopCounter clears the number and a newer countdown stores its own, so in both cases the
        // comparison fails and this one ends without declining.
        if (timeCounter != id) co_return;  // stopped meanwhile
    }
    if (hideOnTimerEnds && !showNoThanksButton) {
        Call(onDiscardReward_);
        HidePanel();
    }
}

void RewardedPanel::OnGetRewardButtonClicked() {
    // Stops the countdown before the action runs, so it cannot decline an offer already accepted.
    Close();
    Call(onGetReward_);
    getRewardButton->onClick.Leave(this, &RewardedPanel::OnGetRewardButtonClicked);
}

void RewardedPanel::OnNoThanksButtonClicked() {
    Close();
    Call(onDiscardReward_);
    noThanksButton->onClick.Leave(this, &RewardedPanel::OnNoThanksButtonClicked);
}

void RewardedPanel::StopCounter() {
    timeCounter.reset();
}

void RewardedPanel::Close() {
    StopCounter();
    HidePanel();
}

void RewardedPanel::HidePanel() {
    gameObject()->SetActive(false);
}

void RewardedPanel::ShowTime(int value) {
    timerText->text = std::to_string(value);
}

}  // namespace Templates::UI
