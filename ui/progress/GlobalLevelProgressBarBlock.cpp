/*
 * Switches a level block by comparing the requested type with each of its three parts, so one call
 * also hides the previous choice.
 */
#include "ui/progress/GlobalLevelProgressBarBlock.h"

#include "engine/GameObject.h"

void GlobalLevelProgressBarBlock::SwitchDisplayType(BlockDisplayType displayType) const {
    levelText->gameObject()->SetActive(displayType == BlockDisplayType::DisplayLevel);
    bossImage->gameObject()->SetActive(displayType == BlockDisplayType::DisplayBoss);
    bonusImage->gameObject()->SetActive(displayType == BlockDisplayType::DisplayBonus);
}
