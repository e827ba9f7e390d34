#pragma once
// What both modes of the executable share: where the assets and the settings are, and how a game
// session is made from the options.
#include <memory>
#include <string>

#include "app/Options.h"
#include "game/AdsChoice.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"

namespace app {

// A session for these options, run in this mode (which gives the ads default); the folder of the
// stored settings is created. Throws engine::LoadError for a bad scene list and
// std::runtime_error when the data folder is unusable.
std::unique_ptr<game::Session> MakeSession(const Options& options, game::RunMode mode);

// The bot as the command line sets it up: levels, steering, skill and seed.
game::autoplay::AutoplayOptions AutoplayFor(const Options& options);

// Prints "swell: <problem>" as one line on standard error and returns exit status 2.
int Refuse(const std::string& problem);

}  // namespace app
