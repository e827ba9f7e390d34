#pragma once
#include "app/Options.h"

namespace app {

// Runs the game without a window: the log on standard output, frames of 1/60 s (paced to real
// time when no --frames is given), SIGINT and SIGTERM end the run after the current frame and save.
// Returns the exit status.
int RunHeadless(const Options& options);

}  // namespace app
