#pragma once
// Deactivates a behaviour's scene object when the level is won or lost.
#include "core/Observer.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

inline void HideOnLevelEnd(engine::Behaviour& owner) {
    auto hide = [self = engine::Ref<engine::Behaviour>(&owner)] {
        if (self) self->gameObject()->SetActive(false);
    };
    Templates::Observer& observer = Templates::Observer::Instance();
    observer.OnLoseLevel.Join(&owner, hide);
    observer.OnWinLevel.Join(&owner, hide);
}
