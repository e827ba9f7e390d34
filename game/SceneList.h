#pragma once
// The game's scene list, assets/scenes/SceneList.json: {"scenes": ["Startup", "Level1", ...]}.
// A scene's position in the list is its build index (what reloading the active scene by its list
// position uses); the first scene is the start-up scene. Each name is the file scenes/<name>.json.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"

namespace game {

// Reads and checks the list: every name safe, unique and backed by a scene file.
std::vector<std::string> ReadSceneList(engine::AssetDatabase& assets);

// Adds each scene to the runtime's list with a builder that reads its file. A bad file throws
// engine::LoadError, which the runtime hands to its onContentError (or logs); the scene stays empty.
void AddScenes(engine::Runtime& runtime, engine::AssetDatabase& assets,
               const std::vector<std::string>& names);

}  // namespace game
