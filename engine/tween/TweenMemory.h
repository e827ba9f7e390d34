#pragma once
// The pool tween states and their curves come from. It lives as long as the program: making a tween
// allocates nothing once as many have been alive at once before, and a handle may outlive its
// runtime.
#include <memory_resource>

namespace engine::tween {

std::pmr::memory_resource& TweenMemory();

}  // namespace engine::tween
