#include "ui/progress/GlobalLevelProgressBar.h"

#include <algorithm>
#include <string>

#include "core/LevelManager.h"
#include "core/Observer.h"
#include "ui/progress/HideOnLevelEnd.h"

namespace {
// A stored position outside the table (a value written by other means, or several next-level
// raises in one scene) shows the nearest entry instead of reading past the table.
float Entry(const std::vector<float>& table, int position) {
    if (table.empty()) return 0;
    return table[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), 0,
                                         table.size() - 1)];
}
}  // namespace

void GlobalLevelProgressBar::InitializeProgress(int globalProgress) {
    initialData = {0, 1, Entry(progressToInitValue, globalProgress)};
    Initialize(initialData);
}

void GlobalLevelProgressBar::SetHalfProgress(int globalProgress) {
    updateData.CurrentValue = Entry(progressToHalfValue, globalProgress);
    SceneLineProgressBar<GlobalLevelProgressBar>::UpdateProgress.Raise(updateData);
}

void GlobalLevelProgressBar::IncreaseGlobalProgress() {
    updateBarProgress.SetValue(updateBarProgress.Value() + 1);
}

void GlobalLevelProgressBar::Start() {
    Templates::LevelManager& levels = Templates::LevelManager::Instance();
    if (updateBarProgress.Value() > kBlocksInGroup) {
        // The previous group is complete: the level about to be played opens the next one.
        updateBarProgress.SetValue(updateBarProgress.Value() - kBlocksInGroup);
        passedLevelsCount.SetValue(passedLevelsCount.Value() + kBlocksInGroup);
        firstBlockLevelNumber.SetValue(levels.CurrentDisplayLevelNumber());
    }
    ShowBlocks();
    InitializeProgress(updateBarProgress.Value());

    Templates::Observer& observer = Templates::Observer::Instance();
    observer.OnStartGame.Join(this, [this] { SetHalfProgress(updateBarProgress.Value()); });
    progress::HideOnLevelEnd(*this);
    // Stays joined while the bar is hidden: going on after a win still counts.
    observer.OnLoadNextScene.Join(this, &GlobalLevelProgressBar::IncreaseGlobalProgress);
}

void GlobalLevelProgressBar::ShowBlocks() {
    const Templates::LevelManager& levels = Templates::LevelManager::Instance();
    // "PassedLevelsCount" starts at 1 for no level passed: block i is the level played after
    // (PassedLevelsCount − 1 + i) levels, so each block shows the type of the level played at it.
    const int levelsBeforeGroup = passedLevelsCount.Value() - 1;
    int number = firstBlockLevelNumber.Value();
    for (std::size_t i = 0; i < progressBlocks.size(); ++i) {
        const GlobalLevelProgressBarBlock& block = progressBlocks[i];
        const int levelIndex = levels.GetLevelIndexFromLevelsCount(levelsBeforeGroup + static_cast<int>(i));
        if (levels.IsBossLevel(levelIndex)) {
            block.SwitchDisplayType(BlockDisplayType::DisplayBoss);
            ++number;  // a boss level uses up a number without showing it
        } else if (levels.IsBonusLevel(levelIndex)) {
            block.SwitchDisplayType(BlockDisplayType::DisplayBonus);
            // A bonus level takes a number only where finishing it advances the displayed number.
            if (levels.countBonusLevels) ++number;
        } else {
            block.SwitchDisplayType(BlockDisplayType::DisplayLevel);
            block.levelText->text = std::to_string(number);
            ++number;
        }
    }
}
