#pragma once
// The row of the creature's stages, fish to human, shown while it evolves at a skin-run finish: the
// skin holder starts it when the run begins and completes a point at each step, which pops when the
// bar animates. It hides when the level is won or lost.
#include "ui/progress/HideOnLevelEnd.h"
#include "ui/progress/SceneStageProgressBar.h"
#include "ui/progress/StagePointStates.h"

namespace Player {

class EvolutionStageBar : public SceneStageProgressBar<EvolutionStageBar> {
  public:
    void Awake() override {
        AnimationHash = progress::kStageCompleteState;
        progress::HideOnLevelEnd(*this);
    }
};

}  // namespace Player
