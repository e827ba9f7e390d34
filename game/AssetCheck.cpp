#include "game/AssetCheck.h"

#include <algorithm>

#include "core/LevelsQueue.h"
#include "engine/Excerpt.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ObjectReader.h"
#include "game/SceneList.h"
#include "game/register/Register.h"

namespace game {

namespace {
constexpr int kFramesPerScene = 3;

// Every *.json below folder as an id: the path below it without ".json".
std::vector<std::string> IdsBelow(const std::filesystem::path& folder) {
    std::vector<std::string> ids;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        std::filesystem::path id = std::filesystem::relative(it->path(), folder, ec);
        id.replace_extension();
        ids.push_back(id.generic_string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

class Problems : public engine::LogSink {
  public:
    explicit Problems(AssetCheckReport& report) : report_(report) { engine::Log::AddSink(this); }
    ~Problems() override { engine::Log::RemoveSink(this); }
    Problems(const Problems&) = delete;
    Problems& operator=(const Problems&) = delete;

    void Add(const std::string& line) {
        if (std::find(report_.problems.begin(), report_.problems.end(), line) == report_.problems.end())
            report_.problems.push_back(line);
    }
    // Error lines logged while a file is in use are problems of that file.
    void Write(const engine::LogLine& line) override {
        if (line.level == engine::LogLevel::Error) Add(file + ": /: " + line.text);
    }
    std::string file;

  private:
    AssetCheckReport& report_;
};
}  // namespace

AssetCheckReport CheckAssets(const std::filesystem::path& assetsDir) {
    AssetCheckReport report;
    Problems problems(report);
    engine::AssetDatabase assets(assetsDir, RegisterGameTypes());
    std::vector<std::string> scenes;
    try {
        scenes = ReadSceneList(assets);
    } catch (const engine::LoadError& error) {
        problems.Add(error.what());
    }

    engine::Runtime runtime;
    runtime.onContentError = [&](const engine::ContentError& error) {
        if (dynamic_cast<const engine::LoadError*>(&error))
            problems.Add(error.what());
        else
            problems.Add(problems.file + ": /: " + error.what());
    };
    AddScenes(runtime, assets, scenes);
    for (const std::string& name : scenes) {
        problems.file = assets.ScenePath(name).string();
        runtime.LoadSceneNow(name);
        // First frames only: whatever the scene asks for at its start; a load it requests is not followed.
        for (int i = 0; i < kFramesPerScene && !runtime.LoadPending(); ++i) runtime.Step(1.0f / 60.0f);
        ++report.scenes;
    }

    // Prefabs are built with their hooks held back: alone, they have no scene services to meet. Their
    // required references are checked where they are used, as an instance's overrides may set them.
    runtime.scenes().Add("AssetCheck", [](engine::Runtime&, engine::Scene&) {});
    runtime.LoadSceneNow("AssetCheck");
    for (const std::string& id : IdsBelow(assetsDir / "prefabs")) {
        problems.file = assets.PrefabPath(id).string();
        engine::GameObject* built = nullptr;
        runtime.BeginBuilding();
        try {
            auto prefab = assets.LoadPrefab(id);
            engine::ReadContext context(prefab->file(), &assets);
            engine::ObjectReader reader(runtime, assets);
            built = reader.Read(prefab->document(), nullptr, context);
            context.ResolveReferences(built, {});
        } catch (const engine::LoadError& error) {
            problems.Add(error.what());
        } catch (const std::exception& error) {
            problems.Add(problems.file + ": /: " + error.what());
        }
        runtime.EndBuilding();
        // A refused read leaves what it built so far at the scene's roots.
        while (!runtime.activeScene()->roots().empty())
            runtime.DestroyImmediate(runtime.activeScene()->roots().back().get());
        ++report.prefabs;
    }

    for (const std::string& id : IdsBelow(assetsDir / "data")) {
        problems.file = assets.AssetPath(id).string();
        try {
            auto asset = assets.LoadAsset(id);
            // A level list can only name scenes the game can load.
            if (auto list = std::dynamic_pointer_cast<Templates::LevelsQueue>(asset)) {
                for (std::size_t i = 0; i < list->levels.size(); ++i) {
                    const std::string& scene = list->levels[i].sceneName;
                    if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end())
                        problems.Add(problems.file + ": /LevelsQueue/levels/" + std::to_string(i) +
                                     "/sceneName: no scene " + engine::Quoted(scene) + " in the scene list");
                }
            }
        } catch (const engine::LoadError& error) {
            problems.Add(error.what());
        }
        ++report.dataAssets;
    }
    return report;
}

}  // namespace game
