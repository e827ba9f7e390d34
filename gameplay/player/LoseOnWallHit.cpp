#include "gameplay/player/LoseOnWallHit.h"

#include "core/Observer.h"
#include "gameplay/obstacles/Wall.h"

namespace Player {

namespace {
// Sizes are sums of float steps; a size a hair above the bound is the bound.
constexpr float kSizeTolerance = 1e-4f;
}  // namespace

void LoseOnWallHit::Awake() {
    Obstacles::Wall::OnHit.Join(this, &LoseOnWallHit::OnWallHit);
}

void LoseOnWallHit::OnWallHit() {
    Templates::Observer& observer = Templates::Observer::Instance();
    if (!observer.IsGameLaunched) return;
    if (inflating->currentSize > loseAtOrBelowSize + kSizeTolerance) return;
    movementStarter->StopFollowers();
    observer.CallOnLoseLevel();
}

}  // namespace Player
