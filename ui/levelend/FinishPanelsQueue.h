#pragma once
// Chains the screens of a won level: the reward multiplier with the level's coins, then the gift
// progress panel, then the next level.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "ui/levelend/GiftProgressUpdatePanel.h"
#include "ui/levelend/RewardMultiplierPanel.h"

namespace Templates::UI {

class FinishPanelsQueue : public engine::Behaviour {
  public:
    // The coins a won level pays before any multiplier, the same for every level.
    static constexpr int kLevelReward = 125;

    engine::Ref<RewardMultiplier::RewardMultiplierPanel> _rewardMultiplierPanel;
    engine::Ref<ItemSystems::GiftSystem::UI::GiftProgressUpdatePanel> _giftProgressUpdatePanel;

    template <class V>
    void Fields(V& v) {
        v("_rewardMultiplierPanel", _rewardMultiplierPanel, engine::kRequired);
        v("_giftProgressUpdatePanel", _giftProgressUpdatePanel, engine::kRequired);
    }

    // Joined at creation, so it runs before the finish panel, which joins on its first frame.
    void Awake() override;

    void ShowMultiplierPanel();
    void ShowGiftPanel();
};

}  // namespace Templates::UI
