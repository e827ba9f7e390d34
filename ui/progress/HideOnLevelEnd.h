#pragma once
// Deactivates a behaviour's scene object when the level is won or lost.
#include "core/Observer.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace progress {

inline void HideOnLevelEnd(engine::Behaviour& owner) {
    auto hide = [&owner] { owner.gameObject()->SetActive(false); };
    Templates::Observer& observer = Templates::Observer::Instance();
    observer.OnLoseLevel.Join(&owner, hide);
    observer.OnWinLevel.Join(&owner, hide);
}

}  // namespace progress
