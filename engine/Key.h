#pragma once
// The keyboard keys the game and its examples read, and their names as the keyboard's physical keys
// are named by the browser (KeyboardEvent.code: "KeyQ", "ArrowLeft", "Space"). The window and the page
// both hand a key to the engine by that name, so a key added here reaches both.
#include <optional>
#include <string_view>

namespace engine {

enum class Key { Space, Escape, Enter, Left, Right, Up, Down, A, C, D, E, N, P, Q, R, S, X, Z };

// The key of a physical key name, or none for a key the engine does not read.
std::optional<Key> KeyFromCode(std::string_view code);

}  // namespace engine
