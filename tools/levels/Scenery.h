#pragma once
// What a level stands on and what grows beside it, in the look of its theme: the ground with the road
// along the path, and trees on both sides that keep clear of the road and the finish.
#include "engine/Random.h"
#include "engine/serialize/Json.h"
#include "tools/levels/Plan.h"
#include "tools/levels/Track.h"

namespace levels {

// The "Ground" object: a static box under everything (thrown pieces and coins land on it) and the
// road drawn on it from the start to the end of the path.
engine::Json Ground(const Track& track, Theme theme, float finishAt);

// The "Scenery" object: trees along both sides from the start to past the stair.
engine::Json Trees(const Track& track, Theme theme, float finishAt, engine::Random& random);

// A number as the files write it: rounded to a hundredth.
float Round(float value);
engine::Json Vec(glm::vec3 v);

}  // namespace levels
