/*
 * Turns the list file into checked scene names, then registers a builder for each under its name.
 * ReadSceneList comes first, as AddScenes checks nothing itself.
 */
#include "game/SceneList.h"

#include <set>

#include "engine/Excerpt.h"

namespace game {

namespace {
struct SceneListFile {
    std::vector<std::string> scenes;
    template <class V>
    void Fields(V& v) {
        v("scenes", scenes);
    }
};
}  // namespace

std::vector<std::string> ReadSceneList(engine::AssetDatabase& assets) {
    const auto file = assets.root() / "scenes" / "SceneList.json";
    const engine::Json& document = assets.Document(file);
    engine::ReadContext context(file.string(), &assets);
    SceneListFile list;
    engine::ReadFields(document, list, context, "SceneList");
    // The nested steps mark the place in the document, first the array and then the index, for the
    // failures raised below.
    engine::ReadContext::Step step(context, "scenes");
    if (list.scenes.empty()) context.Fail("the scene list is empty");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.scenes.size(); ++i) {
        engine::ReadContext::Step at(context, i);
        const std::string& name = list.scenes[i];
        if (!engine::IsSafeAssetId(name)) context.Fail("invalid scene name " + engine::Quoted(name));
        // insert gives false in second when the name is already in the set; the set serves only
        // this test, and list.scenes keeps the order.
        if (!seen.insert(name).second) context.Fail("scene " + engine::Quoted(name) + " is listed twice");
        if (!assets.HasScene(name)) context.Fail("no scene file " + assets.ScenePath(name).string());
    }
    return list.scenes;
}

void AddScenes(engine::Runtime& runtime, engine::AssetDatabase& assets,
               const std::vector<std::string>& names) {
    // Each builder holds its own copy of name but only a reference to assets, so the database must
    // outlive every use of the builders.
    for (const auto& name : names)
        runtime.scenes().Add(name, [&assets, name](engine::Runtime& rt, engine::Scene& scene) {
            assets.BuildScene(name, rt, scene);
        });
}

}  // namespace game
