#pragma once
// Hashed ids of the animator parameters the code addresses, fixed when the program is compiled.
#include "engine/Hash.h"

namespace Templates::AnimatorHashes {

inline constexpr int Idle = engine::StringToHash("Idle");
inline constexpr int FinishStarPopup = engine::StringToHash("FinishStarPopup");
inline constexpr int FatValue = engine::StringToHash("FatValue");

}  // namespace Templates::AnimatorHashes
