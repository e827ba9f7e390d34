#pragma once
// What the page's tests read of the running game, as one JSON object: the frame, the scene, whether
// the run started, the creature's sideways offset, the stored settings and the bot's results.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/autoplay/Autoplay.h"

namespace app {

std::string DescribeState(engine::Runtime& runtime,
                          const std::vector<game::autoplay::LevelResult>& botResults);

}  // namespace app
