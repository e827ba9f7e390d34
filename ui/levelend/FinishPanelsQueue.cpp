#include "ui/levelend/FinishPanelsQueue.h"

#include "core/Observer.h"

namespace Templates::UI {

void FinishPanelsQueue::Awake() {
    Observer::Instance().OnWinLevel.Join(this, &FinishPanelsQueue::ShowMultiplierPanel);
}

void FinishPanelsQueue::ShowMultiplierPanel() {
    _rewardMultiplierPanel->ShowPanel(kLevelReward, [this] { ShowGiftPanel(); });
}

void FinishPanelsQueue::ShowGiftPanel() {
    // The next-scene callbacks as they stand now; later joiners are not part of the closing.
    engine::Event<> nextScene = Observer::Instance().OnLoadNextScene;
    _giftProgressUpdatePanel->ShowPanel([nextScene]() mutable { nextScene.Raise(); });
}

}  // namespace Templates::UI
