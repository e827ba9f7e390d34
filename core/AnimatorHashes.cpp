/*
 * Puts a one-time step in front of the runtime's scene-loaded hook: the first load runs
 * CacheHashes, later loads go straight to the earlier handler.
 */
#include "core/AnimatorHashes.h"

#include <functional>
#include <utility>

#include "engine/Hash.h"
#include "engine/Runtime.h"

namespace Templates::AnimatorHashes {

void CacheHashes() {
    Idle = engine::StringToHash("Idle");
    FinishStarPopup = engine::StringToHash("FinishStarPopup");
    FatValue = engine::StringToHash("FatValue");
}

void CacheHashesAfterFirstSceneLoad(engine::Runtime& runtime) {
    // Moved in, not dropped, so a handler installed before this call still runs.
    runtime.onSceneLoaded = [previous = std::move(runtime.onSceneLoaded),
                             cached = false](engine::Scene& scene) mutable {
        if (!cached) {
            cached = true;
            CacheHashes();
        }
        if (previous) previous(scene);
    };
}

}  // namespace Templates::AnimatorHashes
