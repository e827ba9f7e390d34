#pragma once
// Object tags the code compares against.
namespace Templates::Tags {

// The player's trigger body.
inline constexpr const char* Player = "Player";
inline constexpr const char* FinishTrigger = "Finish";

}  // namespace Templates::Tags
