/*
 * Turns a wall hit into a loss when the game is launched and the creature's size is within the
 * losing bound. Followers and steering are stopped before the loss is raised, so its listeners run
 * with the creature already halted.
 */
#include "gameplay/player/LoseOnWallHit.h"

#include "core/Observer.h"
#include "engine/GameObject.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/player/RotateTowardsInput.h"
#include "gameplay/player/SplineSideMovement.h"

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
    // With the default bound of 1, a size of 1.00005 goes on to lose, while 1.1 returns here.
    if (inflating->currentSize > loseAtOrBelowSize + kSizeTolerance) return;
    movementStarter->StopFollowers();
    StopSteering();
    observer.CallOnLoseLevel();
}

void LoseOnWallHit::StopSteering() {
    engine::GameObject& creature = *gameObject();
    for (auto* side : creature.GetComponentsInChildren<SplineSideMovement>(true)) side->SetEnabled(false);
    for (auto* turn : creature.GetComponentsInChildren<RotateTowardsInput>(true)) turn->SetEnabled(false);
}

}  // namespace Player
