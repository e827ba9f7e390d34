#pragma once
// The source tree's assets and scratch folders for the game tests.
#include "support/SourceTree.h"

namespace testing_game {

using testing_support::AssetsDir;
using testing_support::ScratchDir;
using testing_support::SourceDir;

}  // namespace testing_game
