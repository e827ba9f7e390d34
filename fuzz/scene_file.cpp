// The scene and prefab loader: any bytes as a scene file, and as a prefab file, are built (and the scene
// activated and run for a frame) or refused with one LoadError; never a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzAssets.h"
#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/SceneList.h"
#include "game/register/Register.h"

using test_support::Assets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Assets().Write("scenes/Fuzz.json", bytes);
    Assets().Write("prefabs/Fuzz.json", bytes);
    engine::AssetDatabase database(Assets().root(), game::RegisterGameTypes());
    engine::Runtime runtime;
    runtime.onContentError = [](const engine::ContentError&) {};
    game::AddScenes(runtime, database, {"Fuzz"});
    runtime.LoadSceneNow("Fuzz");
    runtime.Step(1.0f / 60.0f);
    try {
        auto prefab = database.LoadPrefab("Fuzz");
        runtime.BeginBuilding();
        engine::GameObject* built = nullptr;
        try {
            built = engine::Instantiate(*prefab);
        } catch (...) {
            runtime.EndBuilding();
            throw;
        }
        runtime.EndBuilding();
        runtime.DestroyImmediate(built);
    } catch (const engine::GameError&) {
    }
    return 0;
}
