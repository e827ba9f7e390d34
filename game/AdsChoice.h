#pragma once
// Which ads implementation a run uses when none is asked for. It is decided here, once per way of
// running the game, so the window and the browser build make the same choice.
#include <string>

namespace game {

enum class RunMode { Headless, Window, Browser };

// A player in a window or a browser gets the simulated network, whose stand-in ads answer (the
// dummy never does, so a rewarded offer would never pay); headless runs and tests keep the dummy.
std::string DefaultAds(RunMode mode);

}  // namespace game
