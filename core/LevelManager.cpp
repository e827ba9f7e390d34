#include "core/LevelManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Templates {

namespace {
int SaturatingIncrement(int value) {
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
}
}  // namespace

const std::vector<PlayableLevel>& LevelManager::PlayableLevels() const {
    static const std::vector<PlayableLevel> kNoLevels;
    return levelsQueue ? levelsQueue->levels : kNoLevels;
}

int LevelManager::MaxLevelsCount() const {
    return static_cast<int>(PlayableLevels().size());
}

int LevelManager::FirstRepeatableLevelIndex() const {
    const auto& levels = PlayableLevels();
    const auto firstRepeatable = std::find_if(levels.begin(), levels.end(),
                                              [](const PlayableLevel& level) { return level.isRepeatable; });
    return static_cast<int>(firstRepeatable - levels.begin());
}

bool LevelManager::NameContains(int levelIndex, const char* part) const {
    if (levelIndex < 0 || levelIndex >= MaxLevelsCount()) return false;
    return PlayableLevels()[levelIndex].sceneName.find(part) != std::string::npos;
}

bool LevelManager::IsBossLevel(int levelIndex) const {
    return NameContains(levelIndex, BossLevelsNameContainingPart);
}

bool LevelManager::IsBonusLevel(int levelIndex) const {
    return NameContains(levelIndex, BonusLevelsNameContainingPart);
}

// A list without repeatable levels has nowhere to go after its end: the last level stays.
int LevelManager::GetNextLevelIndex() const {
    const int n = MaxLevelsCount();
    const int current = CurrentLevelIndex();
    if (current < n - 1) return current + 1;
    return std::min(FirstRepeatableLevelIndex(), std::max(n - 1, 0));
}

int LevelManager::GetLevelIndexFromLevelsCount(int levelsCount) const {
    const int n = MaxLevelsCount();
    const int f = FirstRepeatableLevelIndex();
    if (levelsCount < n) return levelsCount;
    if (f >= n) return std::max(n - 1, 0);
    return f + (levelsCount - n) % (n - f);
}

void LevelManager::LoadLastLevel() {
    if (!CheckHasLevels()) return;
    RepairStoredProgress();
    LoadLevelScene(CurrentLevelIndex());
}

void LevelManager::LoadNextLevel() {
    if (!CheckHasLevels()) return;
    RepairStoredProgress();
    IncreaseDisplayLevelNumber();
    LoadLevelScene(UpdateLevelIndex());
}

void LevelManager::RestartScene() {
    runtime().LoadScene(runtime().activeScene()->buildIndex());
}

// A finished bonus level keeps the number unless bonus levels count.
void LevelManager::IncreaseDisplayLevelNumber() {
    if (countBonusLevels || !IsBonusLevel(CurrentLevelIndex()))
        currentDisplayLevelNumberPrefs_.SetValue(
            SaturatingIncrement(currentDisplayLevelNumberPrefs_.Value()));
}

int LevelManager::UpdateLevelIndex() {
    const int current = currentLevelIndexPrefs_.Value();
    const int index = IsRandomSceneSelection() ? RandomNotThisLevel(current) : UpdateIndexAsLinear(current);
    SetCurrentLevelIndex(index);
    // "Saved" is said once it is true: the index is on disk before the line appears.
    if (runtime().settings().Save(/*retry=*/true))
        engine::Log::Info("<color=red> Saved current level index == " + std::to_string(index) + " </color>");
    return currentLevelIndexPrefs_.Value();
}

bool LevelManager::IsRandomSceneSelection() const {
    switch (scenesLoadType) {
        case ScenesLoadType::Random:
            return true;
        case ScenesLoadType::RandomAfterLinear:
            return isCircleOfLevelsPassedPrefs_.Value();
        case ScenesLoadType::Linear:
            return false;
    }
    return false;
}

// Every level other than the current one is equally likely.
int LevelManager::RandomNotThisLevel(int currentIndex) const {
    const int n = MaxLevelsCount();
    if (n < 2) {
        engine::Log::Warning("Random level selection needs at least two levels; the level is played again.");
        return 0;
    }
    int r = runtime().random().Range(0, n - 1);
    if (r >= currentIndex) ++r;
    return r;
}

// Before the first wrap every level plays in order; from the wrap on, non-repeatable ones are skipped.
int LevelManager::UpdateIndexAsLinear(int currentIndex) {
    const auto& levels = PlayableLevels();
    const int n = MaxLevelsCount();
    if (n == 0) return 0;
    const bool anyRepeatable = FirstRepeatableLevelIndex() < n;
    int index = std::max(currentIndex, -1);
    while (true) {
        ++index;
        if (index >= n) {
            isCircleOfLevelsPassedPrefs_.SetValue(true);
            index = 0;
        }
        if (!isCircleOfLevelsPassedPrefs_.Value() || levels[index].isRepeatable) return index;
        if (!anyRepeatable) {
            engine::Log::Warning("No level of the list is repeatable; the level is played again.");
            return std::clamp(currentIndex, 0, n - 1);
        }
    }
}

void LevelManager::OnEnable() {
    Observer& observer = Observer::Instance();
    observer.OnLoadNextScene.Join(this, &LevelManager::LoadNextLevel);
    observer.OnRestartScene.Join(this, &LevelManager::RestartScene);
}

// Disabled, it stops loading levels. When its scene unloads, the hub may have gone first, and with
// it the lists: then there is nothing to leave, and nothing to look up.
void LevelManager::OnDisable() {
    if (Observer* observer = Observer::FoundInstance()) {
        observer->OnLoadNextScene.Leave(this, &LevelManager::LoadNextLevel);
        observer->OnRestartScene.Leave(this, &LevelManager::RestartScene);
    }
}

bool LevelManager::CheckHasLevels() const {
    if (MaxLevelsCount() > 0) return true;
    engine::Log::Error("The level list is empty: no level scene can be loaded.");
    return false;
}

// Stored progress the game could not have written is repaired, so play goes on: an index outside the
// list (a list shortened by an update) falls back to the first level, a number below 1 to 1.
void LevelManager::RepairStoredProgress() {
    const int stored = CurrentLevelIndex();
    const int n = MaxLevelsCount();
    if (stored < 0 || stored >= n) {
        engine::Log::Warning("Stored level index " + std::to_string(stored) +
                             " is outside the level list of " + std::to_string(n) +
                             " levels; level 0 is played instead.");
        SetCurrentLevelIndex(0);
    }
    const int number = CurrentDisplayLevelNumber();
    if (number < 1) {
        engine::Log::Warning("Stored level number " + std::to_string(number) +
                             " is below 1; 1 is shown instead.");
        currentDisplayLevelNumberPrefs_.SetValue(1);
    }
}

void LevelManager::LoadLevelScene(int levelIndex) {
    runtime().LoadScene(PlayableLevels()[levelIndex].sceneName);
}

}  // namespace Templates
