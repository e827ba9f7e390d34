/*
 * Drives one level bar directly through its stored records, and ties its number and visibility to
 * the level.
 */
#include "ui/progress/LevelProgressBar.h"

#include <string>

#include "core/LevelManager.h"
#include "ui/progress/HideOnLevelEnd.h"

// Starting full, as with 0, 10, 10, gives a progress of 1, so the bar counts down and finishes at
// 0.
void LevelProgressBar::InitializeProgress(float minValue, float maxValue, float currentValue) {
    initialData = {minValue, maxValue, currentValue};
    Initialize(initialData);
}

// Reaches this bar alone, unlike a raise on the inherited class-level event of the same name,
// which this method hides.
void LevelProgressBar::UpdateProgress(float currentValue) {
    updateData.CurrentValue = currentValue;
    UpdateCurrentProgress(updateData);
}

void LevelProgressBar::Awake() {
    levelNumber->text = std::to_string(Templates::LevelManager::Instance().CurrentDisplayLevelNumber());
    progress::HideOnLevelEnd(*this);
}
