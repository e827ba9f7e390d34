#pragma once
// swell --check-assets: every problem of the assets folder as one line on standard error.
#include "app/Options.h"

namespace app {

// 0 when the assets are fine (a summary on standard output), 2 when any problem was found.
int RunAssetCheck(const Options& options);

}  // namespace app
