/*
 * Only Headless gets the dummy; any other mode falls to simulated.
 */
#include "game/AdsChoice.h"

namespace game {

std::string DefaultAds(RunMode mode) {
    return mode == RunMode::Headless ? "dummy" : "simulated";
}

}  // namespace game
