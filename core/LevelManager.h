#pragma once
// Chooses the next level scene, keeps it and the displayed level number across launches, and turns
// the next-level and restart events into scene loads.
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsQueue.h"
#include "core/Observer.h"
#include "core/PersistentProperty.h"
#include "core/PlayableLevel.h"
#include "core/ScenesLoadType.h"
#include "core/Singleton.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"

namespace Templates {

class LevelManager : public Singleton<LevelManager> {
  public:
    static constexpr const char* BossLevelsNameContainingPart = "Boss";
    static constexpr const char* BonusLevelsNameContainingPart = "Bonus";

    ScenesLoadType scenesLoadType = ScenesLoadType::Linear;
    std::shared_ptr<LevelsQueue> levelsQueue;
    // Whether finishing a bonus level advances the displayed level number.
    bool countBonusLevels = false;

    template <class V>
    void Fields(V& v) {
        v("scenesLoadType", scenesLoadType);
        v("levelsQueue", levelsQueue, engine::kRequired);
        v("countBonusLevels", countBonusLevels);
    }

    // Queries.
    const std::vector<PlayableLevel>& PlayableLevels() const;
    int MaxLevelsCount() const;
    // The number of leading levels that are not repeatable.
    int FirstRepeatableLevelIndex() const;
    int CurrentLevelIndex() const { return currentLevelIndexPrefs_.Value(); }
    int CurrentDisplayLevelNumber() const { return currentDisplayLevelNumberPrefs_.Value(); }
    bool IsLevelCirclePassed() const { return isCircleOfLevelsPassedPrefs_.Value(); }
    // Case-sensitive substring tests on the level's scene name; false for an index outside the list.
    bool IsBossLevel(int levelIndex) const;
    bool IsBonusLevel(int levelIndex) const;
    // The index after the current one in list order; changes nothing and ignores the load type.
    int GetNextLevelIndex() const;
    // The index played after levelsCount levels in linear order.
    int GetLevelIndexFromLevelsCount(int levelsCount) const;

    // Commands.
    void LoadLastLevel();
    void LoadNextLevel();
    void RestartScene();
    void SetCurrentLevelIndex(int index) { currentLevelIndexPrefs_.SetValue(index); }

    // The steps of LoadNextLevel.
    void IncreaseDisplayLevelNumber();
    int UpdateLevelIndex();
    bool IsRandomSceneSelection() const;
    int RandomNotThisLevel(int currentIndex) const;
    int UpdateIndexAsLinear(int currentIndex);

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool NameContains(int levelIndex, const char* part) const;
    bool CheckHasLevels() const;
    void RepairStoredProgress();
    void LoadLevelScene(int levelIndex);

    PersistentProperty<int> currentLevelIndexPrefs_{"CurrentLevelIndex", 0};
    PersistentProperty<int> currentDisplayLevelNumberPrefs_{"CurrentDisplayLevelNumber", 1};
    PersistentProperty<bool> isCircleOfLevelsPassedPrefs_{"IsLevelCirclePassed", false};
};

}  // namespace Templates
