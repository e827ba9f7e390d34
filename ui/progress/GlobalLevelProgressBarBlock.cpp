#include "ui/progress/GlobalLevelProgressBarBlock.h"

#include "engine/GameObject.h"

namespace {
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
}  // namespace

void GlobalLevelProgressBarBlock::SwitchDisplayType(BlockDisplayType displayType) const {
    SetShown(levelText.Get(), displayType == BlockDisplayType::DisplayLevel);
    SetShown(bossImage.Get(), displayType == BlockDisplayType::DisplayBoss);
    SetShown(bonusImage.Get(), displayType == BlockDisplayType::DisplayBonus);
}
