#include "core/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Templates {

const std::vector<PlayableLevel>& LevelManager::PlayableLevels() const {
    static const std::vector<PlayableLevel> none;
    return levelsQueue ? levelsQueue->levels : none;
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
    const int next = CurrentLevelIndex() + 1;
    if (next < n) return next;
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
    RepairStoredIndex();
    LoadLevelScene(CurrentLevelIndex());
}

void LevelManager::LoadNextLevel() {
    if (!CheckHasLevels()) return;
    RepairStoredIndex();
    IncreaseDisplayLevelNumber();
    LoadLevelScene(UpdateLevelIndex());
}

void LevelManager::RestartScene() {
    runtime().LoadScene(runtime().activeScene()->buildIndex());
}

// A finished bonus level keeps the number unless bonus levels count.
void LevelManager::IncreaseDisplayLevelNumber() {
    if (countBonusLevels || !IsBonusLevel(CurrentLevelIndex()))
        currentDisplayLevelNumberPrefs.SetValue(currentDisplayLevelNumberPrefs.Value() + 1);
}

int LevelManager::UpdateLevelIndex() {
    const int current = currentLevelIndexPrefs.Value();
    const int index = IsRandomSceneSelection() ? RandomNotThisLevel(current) : UpdateIndexAsLinear(current);
    SetCurrentLevelIndex(index);
    engine::Log::Info("<color=red> Saved current level index == " + std::to_string(index) + " </color>");
    return currentLevelIndexPrefs.Value();
}

bool LevelManager::IsRandomSceneSelection() const {
    switch (scenesLoadType) {
        case ScenesLoadType::Random:
            return true;
        case ScenesLoadType::RandomAfterLinear:
            return isCircleOfLevelsPassedPrefs.Value();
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
            isCircleOfLevelsPassedPrefs.SetValue(true);
            index = 0;
        }
        if (!isCircleOfLevelsPassedPrefs.Value() || levels[index].isRepeatable) return index;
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
    joinedObserver_ = &observer;
}

void LevelManager::OnDisable() {
    if (Observer* observer = joinedObserver_.Get()) {
        observer->OnLoadNextScene.Leave(this, &LevelManager::LoadNextLevel);
        observer->OnRestartScene.Leave(this, &LevelManager::RestartScene);
    }
    joinedObserver_.Reset();
}

bool LevelManager::CheckHasLevels() const {
    if (MaxLevelsCount() > 0) return true;
    engine::Log::Error("The level list is empty: no level scene can be loaded.");
    return false;
}

// A stored index outside the list (a list shortened by an update) falls back to the first level.
void LevelManager::RepairStoredIndex() {
    const int stored = CurrentLevelIndex();
    const int n = MaxLevelsCount();
    if (stored >= 0 && stored < n) return;
    engine::Log::Warning("Stored level index " + std::to_string(stored) + " is outside the level list of " +
                         std::to_string(n) + " levels; level 0 is played instead.");
    SetCurrentLevelIndex(0);
}

void LevelManager::LoadLevelScene(int levelIndex) {
    runtime().LoadScene(PlayableLevels()[levelIndex].sceneName);
}

}  // namespace Templates
