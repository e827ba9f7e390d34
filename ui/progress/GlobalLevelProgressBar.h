#pragma once
// The row of five level blocks: a fill reaches the current level's block when the scene starts,
// moves a little further when the level starts and reaches the next block in the next scene.
// The place in the group persists in stored settings.
#include <vector>

#include "core/PersistentProperty.h"
#include "ui/progress/GlobalLevelProgressBarBlock.h"
#include "ui/progress/SceneLineProgressBar.h"

class GlobalLevelProgressBar : public SceneLineProgressBar<GlobalLevelProgressBar> {
  public:
    static constexpr int kBlocksInGroup = 5;

    std::vector<GlobalLevelProgressBarBlock> progressBlocks;
    InitialData<GlobalLevelProgressBar> initialData;
    // One for every global bar: the update they all take.
    static inline UpdateData<GlobalLevelProgressBar> updateData;
    // Fill at the scene's start and once the level has started, by position in the group (1 … 5).
    std::vector<float> progressToInitValue{0, 0.14f, 0.355f, 0.57f, 0.785f, 1};
    std::vector<float> progressToHalfValue{0, 0.185f, 0.4f, 0.61f, 0.825f, 1};

    template <class V>
    void Fields(V& v) {
        SceneLineProgressBar::Fields(v);
        v("progressBlocks", progressBlocks);
        v("progressToInitValue", progressToInitValue);
        v("progressToHalfValue", progressToHalfValue);
    }

    void InitializeProgress(int globalProgress);
    // Sends the started-level fill to every enabled global bar, this one included.
    void SetHalfProgress(int globalProgress);
    void IncreaseGlobalProgress();

    void Start() override;

    Templates::PersistentProperty<int> updateBarProgress{"UpdateBarProgress", 1};
    Templates::PersistentProperty<int> passedLevelsCount{"PassedLevelsCount", 1};
    Templates::PersistentProperty<int> firstBlockLevelNumber{"FirstDisplayLevelNumber", 1};

  private:
    void ShowBlocks();
};
