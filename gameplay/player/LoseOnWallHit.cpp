#include "gameplay/player/LoseOnWallHit.h"

#include "core/Observer.h"
#include "gameplay/obstacles/Wall.h"

namespace Player {

namespace {
// Sizes are sums of float steps; a size a hair above the bound is the bound.
constexpr float kSizeTolerance = 1e-4f;
}  // namespace

void LoseOnWallHit::Awake() {
    wallHit_.Join(Obstacles::Wall::OnHit, this, &LoseOnWallHit::OnWallHit);
}

void LoseOnWallHit::OnDestroy() {
    wallHit_.Leave();
}

void LoseOnWallHit::OnWallHit() {
    Templates::Observer& observer = Templates::Observer::Instance();
    if (!observer.IsGameLaunched) return;
    if (inflating->currentSize > loseAtOrBelowSize + kSizeTolerance) return;
    movementStarter->StopFollowers();
    observer.CallOnLoseLevel();
}

}  // namespace Player
