/*
 * Adds the framework's core components and one data asset to the type registry, which is how scene
 * and data files come to name them. RegisterGameTypes calls it straight after the engine's own
 * types.
 */
#include "core/DelayHandler.h"
#include "core/EntitySystem/Entity.h"
#include "core/EntitySystem/Test/LogCall.h"
#include "core/EntitySystem/Test/UpdateCounter.h"
#include "core/InputManager.h"
#include "core/LevelManager.h"
#include "core/LevelsQueue.h"
#include "core/Observer.h"
#include "core/Preloader.h"
#include "core/StartOnClick.h"
#include "core/UpdateManager/UpdateManager.h"
#include "game/register/Register.h"

namespace game {

void RegisterCore(engine::TypeRegistry& types) {
    types.AddComponent<Templates::Observer>();
    types.AddComponent<Templates::LevelManager>();
    types.AddComponent<Templates::DelayHandler>();
    types.AddComponent<Templates::InputManager>();
    types.AddComponent<Templates::UpdateManager::UpdateManager>();
    types.AddComponent<Templates::Preloader>();
    types.AddComponent<Templates::StartOnClick>();
    // The nested scopes fall away in the written name: a scene says plain "Entity" for this one.
    types.AddComponent<Templates::EntitySystem::Entity>();
    types.AddComponent<Templates::EntitySystem::Test::LogCall>();
    types.AddComponent<Templates::EntitySystem::Test::UpdateCounter>();
    // A data asset, so it is named by a file under assets/data and not by an object in a scene.
    types.AddAsset<Templates::LevelsQueue>();
}

}  // namespace game
