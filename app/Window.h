#pragma once
#include "app/Options.h"

namespace app {

// Runs the game in a portrait window (540 × 960, GLES 3): the mouse is the pointer, frames follow
// the real clock at the target frame rate (60 when none is set), and the stored settings are saved
// when the window closes. With --frames N it runs N frames of 1/60 s and, with --screenshot FILE,
// writes a PNG of the window after the last one. Returns the exit status.
int RunWindowed(const Options& options);

}  // namespace app
