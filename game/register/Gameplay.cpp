/*
 * Makes the game's own behaviours and data assets known by name: player, cameras, inflation,
 * obstacles, finish, pedestrians, ejection and sound. Files write a type by the last part of its
 * C++ name, so types from Player, Obstacles, Level, gameplay and the global namespace all meet in
 * one flat set of names. Two types with the same last part cannot both use the default, which is
 * why the cameras are given theirs.
 */
#include "game/register/Register.h"
#include "gameplay/camera/FinishCameraMovement.h"
#include "gameplay/camera/RunCameraMovement.h"
#include "gameplay/ejection/Ejection.h"
#include "gameplay/ejection/Stair.h"
#include "gameplay/finish/Finish.h"
#include "gameplay/finish/SkinRunOnFinish.h"
#include "gameplay/finish/TutorialHint.h"
#include "gameplay/finish/WinTrigger.h"
#include "gameplay/inflation/Food.h"
#include "gameplay/inflation/Inflating.h"
#include "gameplay/inflation/SwallowSquash.h"
#include "gameplay/obstacles/SkinLocalHeightsInWater.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/obstacles/Water.h"
#include "gameplay/pedestrians/Pedestrian.h"
#include "gameplay/pedestrians/RandomCharacters.h"
#include "gameplay/player/EquippedLook.h"
#include "gameplay/player/EvolutionStageBar.h"
#include "gameplay/player/HatModel.h"
#include "gameplay/player/LoseOnWallHit.h"
#include "gameplay/player/MovementStarter.h"
#include "gameplay/player/PlayerSkinChanger.h"
#include "gameplay/player/RotateTowardsInput.h"
#include "gameplay/player/Skin.h"
#include "gameplay/player/SkinColour.h"
#include "gameplay/player/SplineSideMovement.h"
#include "gameplay/sound/GameplaySounds.h"
#include "gameplay/sound/SoundOnTrigger.h"

namespace game {

// One line per component or data-asset type of this subsystem (see Register.h).
void RegisterGameplay(engine::TypeRegistry& types) {
    types.AddComponent<Player::MovementStarter>();
    types.AddComponent<Player::LoseOnWallHit>();
    // The run camera depends on this component: it copies the path and speed from its spline
    // follower and reads its side offset every frame.
    types.AddComponent<Player::SplineSideMovement>();
    types.AddComponent<Player::RotateTowardsInput>();
    types.AddComponent<Player::EvolutionStageBar>();
    types.AddComponent<Player::Skin>();
    types.AddComponent<Player::EquippedLook>();
    types.AddAsset<Player::SkinColour>();
    types.AddAsset<Player::HatModel>();
    types.AddComponent<Player::PlayerSkinChanger>();
    // Two camera behaviours share a name: the run camera is written with its scope.
    types.AddComponent<CameraLogic::CameraMovement>("CameraLogic.CameraMovement");
    // The finish camera, declared outside any namespace. Its written name equals the default one,
    // so only the run camera's name differs from the usual rule.
    types.AddComponent<CameraMovement>("CameraMovement");
    types.AddComponent<Inflating>();
    types.AddComponent<Food>();
    types.AddComponent<Obstacles::Wall>();
    types.AddComponent<Obstacles::Water>();
    types.AddAsset<Obstacles::SkinLocalHeightsInWater>();
    types.AddComponent<Templates::Finish>();
    // Holds the static OnFinish list that Ejection, the finish camera and SkinRunOnFinish join.
    // Templates::Finish above does not use that list: it announces the win from its own trigger
    // contact after a delay.
    types.AddComponent<Level::WinTrigger>();
    types.AddComponent<gameplay::SkinRunOnFinish>();
    types.AddComponent<gameplay::TutorialHint>();
    types.AddComponent<Pedestrian>();
    types.AddComponent<RandomCharacters>();
    types.AddComponent<Ejection>();
    types.AddComponent<Stair>();
    // The gameplay scope is dropped like the others, so a scene writes "SwallowSquash".
    types.AddComponent<gameplay::SwallowSquash>();
    types.AddComponent<gameplay::GameplaySounds>();
    types.AddComponent<gameplay::SoundOnTrigger>();
}

}  // namespace game
