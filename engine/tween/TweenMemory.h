#pragma once
// The pool tween states and their curves come from. It lives as long as the program: making a tween
// allocates nothing once as many have been alive at once before, and a handle may outlive its
// runtime.
#include "engine/BlockPool.h"

namespace engine::tween {

BlockPool& TweenMemory();

}  // namespace engine::tween
