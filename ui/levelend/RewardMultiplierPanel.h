#pragma once
// The reward after a won level: a needle swings over the multiplier zones while the panel shows the
// reward times the zone under it. Get-reward stops the needle and asks for a rewarded video, which
// pays the multiplied reward with coins flying to the counter; no video, a failed or a discarded
// one pays the plain reward, and so does no-thanks, which appears after a delay. The panel then
// closes and calls its closing callback.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/levelend/RewardedMultiplierIndicator.h"

namespace Templates::UI::RewardMultiplier {

class RewardMultiplierPanel : public engine::Behaviour {
  public:
    engine::Ref<RewardedMultiplierIndicator> multiplierIndicator;
    engine::Ref<engine::Transform> coinsMoveFrom;
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::ui::Button> getRewardButton;
    engine::Ref<engine::ui::CanvasGroup> getRewardButtonCanvas;
    // Seconds of game time after showing before no-thanks appears.
    float showNoThanksDelay = 0;
    engine::Ref<engine::ui::Button> noThanksButton;
    // Seconds of game time between the multiplied payout and the closing.
    float ShowCoinsDelay = 2;

    int _rewardForCurrentLevel = 0;
    int _currentMultiplierValue = 0;

    template <class V>
    void Fields(V& v) {
        v("multiplierIndicator", multiplierIndicator, engine::kRequired);
        v("coinsMoveFrom", coinsMoveFrom, engine::kRequired);
        v("coinsText", coinsText, engine::kRequired);
        v("getRewardButton", getRewardButton, engine::kRequired);
        v("getRewardButtonCanvas", getRewardButtonCanvas, engine::kRequired);
        v("showNoThanksDelay", showNoThanksDelay);
        v("noThanksButton", noThanksButton, engine::kRequired);
        v("ShowCoinsDelay", ShowCoinsDelay);
    }

    void ShowPanel(int rewardForCurrentLevel, std::function<void()> onPanelClosed);
    void UpdateMultiplierValue(int value);
    void TryMultiplyReward();
    void GetNormalReward();
    void GetMultipliedReward();
    void Close();

  private:
    // Pays once per showing: a late video after no-thanks, or no-thanks during the payout, pays nothing.
    bool TakePayout();

    std::function<void()> onPanelClosed_;
    bool paidOut_ = false;
};

}  // namespace Templates::UI::RewardMultiplier
