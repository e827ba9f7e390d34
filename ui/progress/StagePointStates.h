#pragma once
// The animator state a completed point of the shipped stage point (prefabs/ui/StagePoint.json) plays;
// a stage bar that animates its points sets its AnimationHash to it.
#include "engine/Hash.h"

namespace progress {

inline constexpr int kStageCompleteState = engine::StringToHash("StageComplete");

}  // namespace progress
