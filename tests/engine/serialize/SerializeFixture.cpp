/*
 * Registers the test types and gives the scene tests their file, load and lookup helpers. Write
 * puts text under the scratch folder, Load builds a scene from it and returns the first logged
 * error, and Find then searches the roots of the active scene, so files must be written before the
 * Load that reads them.
 */
#include "SerializeFixture.h"

#include "engine/serialize/TypeRegistry.h"

namespace test_support {

void RegisterTestTypes() {
    auto& types = engine::Types();
    types.AddComponent<Everything>();
    types.AddComponent<Probe>();
    types.AddComponent<Plain>();
    types.AddAsset<Tuning>();
    types.AddAsset<OtherTuning>();
}

SerializeTest::SerializeTest() {
    RegisterTestTypes();
    Probe::Events().clear();
}

void SerializeTest::Write(const std::string& relative, const std::string& text) {
    auto path = scratchRoot / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string SerializeTest::Load(const std::string& name) {
    // A name is added once; later loads of it run the same builder again.
    if (!runtime.scenes().IndexOf(name)) {
        runtime.scenes().Add(name, [this, name](engine::Runtime& rt, engine::Scene& scene) {
            assets->BuildScene(name, rt, scene);
        });
    }
    // Without this, an error from an earlier Load would be returned for this one.
    log.Clear();
    runtime.LoadSceneNow(name);
    // The runtime logs a refused file as an error line; the first one is the file's own line.
    const std::vector<std::string> errors = Errors();
    return errors.empty() ? "" : errors.front();
}

std::string SerializeTest::Expected(std::string text) const {
    const std::string marker = "{root}";
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker))
        text.replace(at, marker.size(), scratchRoot.string());
    return text;
}

engine::GameObject* SerializeTest::Find(const std::string& path) const {
    std::string problem;
    std::vector<engine::GameObject*> roots;
    for (auto& root : runtime.activeScene()->roots()) roots.push_back(root.get());
    return engine::FindByPath(nullptr, roots, path, problem);
}

}  // namespace test_support
