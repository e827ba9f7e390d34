/*
 * Joins the game's events to sounds in Start; from then on each event plays its sound directly,
 * with no state kept here. The ejection is optional, and without it neither the landing nor the
 * whoosh is heard.
 */
#include "gameplay/sound/GameplaySounds.h"

#include "core/Observer.h"
#include "engine/audio/Audio.h"
#include "gameplay/finish/WinTrigger.h"
#include "gameplay/inflation/Food.h"
#include "gameplay/obstacles/Wall.h"

namespace gameplay {

void GameplaySounds::Start() {
    Food::OnAbsorb.Join(this, &GameplaySounds::OnSwallow);
    Obstacles::Wall::OnHit.Join(this, &GameplaySounds::OnWallHit);
    Level::WinTrigger::OnFinish.Join(this, &GameplaySounds::OnFinish);
    skinChanger->onSkinChanged.Join(this, &GameplaySounds::OnEvolve);
    if (ejection) ejection->onLanded.Join(this, &GameplaySounds::OnLanded);
    Templates::Observer& observer = Templates::Observer::Instance();
    observer.OnWinLevel.Join(this, [this] { engine::audio::Play(*win); });
    observer.OnLoseLevel.Join(this, [this] { engine::audio::Play(*lose); });
}

void GameplaySounds::OnSwallow() {
    const float grown = inflating->currentSize - Inflating::kMinSize;
    // Size 1 gives a pitch of 0.9, and size 3 gives 0.9 + 0.2 * 2 = 1.3.
    engine::audio::Play(*swallow, 1, kSwallowPitch + kSwallowPitchPerSize * grown);
}

void GameplaySounds::OnWallHit() {
    engine::audio::Play(*wallBurst);
}

void GameplaySounds::OnFinish() {
    engine::audio::Play(*finish);
    if (ejection) engine::audio::Play(*whoosh);
}

void GameplaySounds::OnLanded() {
    engine::audio::Play(*landing);
}

void GameplaySounds::OnEvolve(Player::SkinType skin) {
    // The pitch follows the enumerator's number: fish plays at 1, human at 1 + 0.09 * 7 = 1.63.
    // Raptor (3) to tiger (5) rises by two steps, as the dragon's number lies between.
    engine::audio::Play(*evolve, 1, 1 + kEvolvePitchStep * static_cast<float>(skin));
}

}  // namespace gameplay
