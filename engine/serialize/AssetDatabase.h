#pragma once
// The files of one game's assets folder: scenes/<name>.json, prefabs/<id>.json, data/<id>.json.
// Each file is parsed once; each data asset is built once and shared by identity by everything that
// refers to it, for as long as the database lives (one per runtime). Ids are paths below their folder
// without ".json" ("LevelsQueue", "items/Hat"); ids that could leave the folder are refused.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/serialize/Json.h"
#include "engine/serialize/LoadError.h"
#include "engine/serialize/Prefab.h"
#include "engine/serialize/TypeRegistry.h"

namespace engine {

class Runtime;
class Scene;

class AssetDatabase {
  public:
    explicit AssetDatabase(std::filesystem::path root, const TypeRegistry& types = Types());
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const TypeRegistry& types() const { return types_; }

    // A data asset, loaded on first use; a missing or bad file throws LoadError.
    std::shared_ptr<Asset> LoadAsset(const std::string& id);
    template <class T>
    std::shared_ptr<T> Load(const std::string& id);
    std::shared_ptr<Prefab> LoadPrefab(const std::string& id);
    bool HasAsset(const std::string& id) const;
    bool HasPrefab(const std::string& id) const;
    bool HasScene(const std::string& name) const;

    // Builds scenes/<name>.json into the scene being built (call it from a scene builder).
    // On a bad file nothing of it stays in the scene and LoadError is thrown.
    void BuildScene(const std::string& name, Runtime& runtime, Scene& scene);
    void BuildSceneFile(const std::filesystem::path& file, Runtime& runtime, Scene& scene);

    // The parsed file, cached; a file that is missing or not JSON throws LoadError.
    const Json& Document(const std::filesystem::path& file);
    std::filesystem::path ScenePath(const std::string& name) const;
    std::filesystem::path PrefabPath(const std::string& id) const;
    std::filesystem::path AssetPath(const std::string& id) const;

  private:
    void CheckVariantChain(const std::string& id, const Json& document);

    std::filesystem::path root_;
    const TypeRegistry& types_;
    std::map<std::filesystem::path, std::unique_ptr<Json>> documents_;
    std::map<std::string, std::shared_ptr<Asset>> assets_;
    std::map<std::string, std::shared_ptr<Prefab>> prefabs_;
    std::vector<std::string> loading_;  // ids being loaded, to refuse cycles
};

// An id or scene name is one or more '/'-separated names of letters, digits, '_', '-', '.', ' ',
// none of them "." or "..".
bool IsSafeAssetId(const std::string& id);

template <class T>
std::shared_ptr<T> AssetDatabase::Load(const std::string& id) {
    auto asset = std::dynamic_pointer_cast<T>(LoadAsset(id));
    if (!asset) throw LoadError(AssetPath(id).string(), "", "is not a " + detail::FieldTypeName<T>());
    return asset;
}

}  // namespace engine
