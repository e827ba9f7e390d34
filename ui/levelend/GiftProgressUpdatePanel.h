#pragma once
// After the reward: the next gift of the queue with its icon and its bar gains the per-level
// progress. A gift that can be boosted is offered a boost for a rewarded video; a received gift
// whose shop price is one video is offered to take to use for that video; otherwise the panel
// closes by itself after two seconds. Closing calls the closing callback, which leads on.
#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Image.h"
#include "items/gifts/GiftItem.h"
#include "items/gifts/GiftsQueue.h"
#include "ui/levelend/NextGiftProgressBar.h"
#include "ui/levelend/RewardedPanel.h"

namespace Templates::ItemSystems::GiftSystem::UI {

class GiftProgressUpdatePanel : public engine::Behaviour {
  public:
    static constexpr float ShowProgressDelay = 2.0f;

    engine::Ref<engine::GameObject> _panelContainer;
    engine::Ref<engine::ui::Image> _giftImage;
    engine::Ref<engine::ui::Image> _giftShadowImage;
    engine::Ref<NextGiftProgressBar> _nextGiftProgress;
    engine::Ref<Templates::UI::RewardedPanel> _boostPanel;
    engine::Ref<Templates::UI::RewardedPanel> _unlockPanel;

    template <class V>
    void Fields(V& v) {
        v("_panelContainer", _panelContainer, engine::kRequired);
        v("_giftImage", _giftImage, engine::kRequired);
        v("_giftShadowImage", _giftShadowImage, engine::kRequired);
        v("_nextGiftProgress", _nextGiftProgress, engine::kRequired);
        v("_boostPanel", _boostPanel, engine::kRequired);
        v("_unlockPanel", _unlockPanel, engine::kRequired);
    }

    // The gift in progress, chosen on the first frame; none when every gift is received.
    const std::optional<GiftItem>& NextGift() const { return nextGift_; }

    void ShowPanel(std::function<void()> onPanelClosed);
    void TryBoostProgress();
    void BoostProgress();
    void TryUnlockItemToUse();
    void UnlockItemToUse();
    void Close();

    void Start() override;

  private:
    void ShowProgress();
    void OfferToUse();
    // Hides the offer and asks for its video: the reward action on a payout, Close otherwise.
    void RequestVideo(const engine::Ref<Templates::UI::RewardedPanel>& offer,
                      void (GiftProgressUpdatePanel::*onReward)(), const std::string& placementName);
    void CloseLater();

    std::function<void()> onPanelClosed_;
    engine::Ref<GiftsQueue> giftsQueue_;
    // A copy: a gift's state lives in the stored settings, not in the queue's object.
    std::optional<GiftItem> nextGift_;
};

}  // namespace Templates::ItemSystems::GiftSystem::UI
