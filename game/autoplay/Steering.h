#pragma once
// Where the bot wants the creature across the path: on the lane with the most people ahead that no
// wall ahead blocks.
#include "engine/Runtime.h"

namespace game::autoplay {

// The wanted sideways offset for the creature now, within its limit.
float ChooseLane(engine::Runtime& runtime);

}  // namespace game::autoplay
