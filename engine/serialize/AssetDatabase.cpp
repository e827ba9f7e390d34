/*
 * Turns ids into files below the root, parses them through one document cache, and builds data
 * assets, prefabs and scenes from the result. Ids are checked before a file is opened for them,
 * and loaded assets and prefabs are kept by id, so later requests get the same object. Scenes are
 * built anew on each call and rolled back when reading fails. Problems with a file surface as
 * LoadError carrying its path.
 */
#include "engine/serialize/AssetDatabase.h"

#include <algorithm>

#include "engine/Excerpt.h"
#include "engine/Runtime.h"
#include "engine/serialize/JsonFile.h"
#include "engine/serialize/ObjectReader.h"

namespace engine {

// Splits the id at each '/' and checks every step: "items/Hat" gives "items" and "Hat". Characters
// outside the allowed set, such as a backslash or a colon, refuse the whole id.
bool IsSafeAssetId(const std::string& id) {
    if (id.empty() || id.size() > 200) return false;
    std::size_t begin = 0;
    // The <= lets a trailing slash be seen: for "a/" the second step begins at 2, the length,
    // comes out empty and is refused.
    while (begin <= id.size()) {
        std::size_t end = id.find('/', begin);
        if (end == std::string::npos) end = id.size();
        std::string_view step(id.data() + begin, end - begin);
        if (step.empty() || step == "." || step == ".." || step.front() == ' ' || step.back() == ' ')
            return false;
        for (char c : step) {
            bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '.' || c == ' ';
            if (!ok) return false;
        }
        begin = end + 1;
    }
    return true;
}

AssetDatabase::AssetDatabase(std::filesystem::path root, const TypeRegistry& types)
    : root_(std::move(root)), types_(types) {}

// The three path functions only join strings; checking the id is left to their callers.
std::filesystem::path AssetDatabase::ScenePath(const std::string& name) const {
    return root_ / "scenes" / (name + ".json");
}
std::filesystem::path AssetDatabase::PrefabPath(const std::string& id) const {
    return root_ / "prefabs" / (id + ".json");
}
std::filesystem::path AssetDatabase::AssetPath(const std::string& id) const {
    return root_ / "data" / (id + ".json");
}

namespace {
bool IsFile(const std::filesystem::path& path) {
    // With an error_code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
}  // namespace

// Loaded ones are known without asking the file system again.
bool AssetDatabase::HasAsset(const std::string& id) const {
    return assets_.count(id) || (IsSafeAssetId(id) && IsFile(AssetPath(id)));
}
bool AssetDatabase::HasPrefab(const std::string& id) const {
    return prefabs_.count(id) || (IsSafeAssetId(id) && IsFile(PrefabPath(id)));
}
bool AssetDatabase::HasScene(const std::string& name) const {
    return IsSafeAssetId(name) && IsFile(ScenePath(name));
}

// The returned reference stays good while further files are loaded, as LoadAsset and
// CheckVariantChain need: entries are only added, and adding to a map moves none. A failed read or
// parse is not cached, so the next call tries the file again.
const Json& AssetDatabase::Document(const std::filesystem::path& file) {
    auto cached = documents_.find(file);
    if (cached != documents_.end()) return *cached->second;
    std::string problem;
    std::optional<std::string> text = ReadRegularFile(file, kMaxJsonFileBytes, problem);
    std::optional<Json> document;
    if (text) document = ParseJson(*text, problem);
    if (!document) throw LoadError(file.string(), "", problem);
    return *documents_.emplace(file, std::make_unique<Json>(std::move(*document))).first->second;
}

std::shared_ptr<Asset> AssetDatabase::LoadAsset(const std::string& id) {
    auto cached = assets_.find(id);
    if (cached != assets_.end()) return cached->second;
    const std::filesystem::path path = AssetPath(id);
    if (!IsSafeAssetId(id)) throw LoadError(path.string(), "", "invalid asset id " + Quoted(id));
    const Json& document = Document(path);
    ReadContext context(path.string(), this);
    context.SetAcceptsReferences(false);
    // {"TypeName": {fields}}
    if (!document.is_object() || document.size() != 1) context.Fail("expected {\"AssetType\": {fields}}");
    const std::string& typeName = document.begin().key();
    ReadContext::Step step(context, typeName);
    const AssetType* type = types_.FindAsset(typeName);
    if (!type) context.Fail("unknown asset type " + Quoted(typeName));
    const Json& fields = document.begin().value();
    std::shared_ptr<Asset> asset = type->create();
    asset->id = id;
    // Listed before its fields are read, so assets may refer to each other in a circle.
    assets_.emplace(id, asset);
    try {
        type->read(*asset, fields, context);
        // Runs after the fields are read, since only then is it known which required references
        // were left unset. A type may have no such check.
        if (type->unsetRequired)
            if (auto field = type->unsetRequired(*asset))
                throw LoadError(path.string(), context.Pointer() + "/" + *field,
                                "required reference is not set");
    } catch (...) {
        // Takes the unfinished asset out again, so a later LoadAsset starts over instead of
        // returning it as loaded.
        assets_.erase(id);
        throw;
    }
    return asset;
}

// A variant is a prefab whose root is an instance of another; following the chain must end at a
// plain object, so code that asks a variant for its base (its root's name) always gets an answer.
void AssetDatabase::CheckVariantChain(const std::string& id, const Json& document) {
    // Holds the ids visited so far, in order, both to spot a repeat and to spell out the circle in
    // the error.
    std::vector<std::string> chain{id};
    const Json* node = &document;
    while (node->is_object()) {
        auto base = node->find("prefab");
        // The plain object that ends the chain, or a "prefab" of the wrong kind, which is not
        // judged here.
        if (base == node->end() || !base->is_string()) return;
        const std::string& next = base->get_ref<const std::string&>();
        // A missing or unsafe base is the reader's to report, with its pointer.
        if (!IsSafeAssetId(next) || !HasPrefab(next)) return;
        if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
            std::string circle;
            for (const std::string& step : chain) circle += Quoted(step) + " → ";
            // If A is based on B and B on A, the chain is A, B when A turns up again: the message
            // runs A → B → A and names B's file, whose "prefab" closes the circle.
            throw LoadError(PrefabPath(chain.back()).string(), "/prefab",
                            chain.size() == 1 ? "prefab " + Quoted(id) + " is a variant of itself"
                                              : "prefab variants in a circle: " + circle + Quoted(next));
        }
        chain.push_back(next);
        node = &Document(PrefabPath(next));
    }
}

std::shared_ptr<Prefab> AssetDatabase::LoadPrefab(const std::string& id) {
    auto cached = prefabs_.find(id);
    if (cached != prefabs_.end()) return cached->second;
    const std::filesystem::path path = PrefabPath(id);
    if (!IsSafeAssetId(id)) throw LoadError(path.string(), "", "invalid prefab id " + Quoted(id));
    const Json& document = Document(path);
    // Must pass before the Prefab is built. The prefab is listed only after its construction
    // succeeds, so a failure leaves nothing cached.
    CheckVariantChain(id, document);
    auto prefab = std::make_shared<Prefab>(*this, path.string(), document);
    prefab->id = id;
    prefabs_.emplace(id, prefab);
    return prefab;
}

void AssetDatabase::BuildScene(const std::string& name, Runtime& runtime, Scene& scene) {
    if (!IsSafeAssetId(name))
        throw LoadError(ScenePath(name).string(), "", "invalid scene name " + Quoted(name));
    BuildSceneFile(ScenePath(name), runtime, scene);
}

namespace {
// Nothing half-read stays behind.
void DestroyRootsFrom(Runtime& runtime, Scene& scene, std::size_t first) {
    // The pointers are gathered first, so destroying objects cannot disturb the walk over the
    // scene's roots.
    std::vector<GameObject*> built;
    for (std::size_t i = first; i < scene.roots().size(); ++i) built.push_back(scene.roots()[i].get());
    for (GameObject* object : built) runtime.DestroyImmediate(object);
}
}  // namespace

void AssetDatabase::BuildSceneFile(const std::filesystem::path& file, Runtime& runtime, Scene& scene) {
    if (runtime.activeScene() != &scene)
        throw GameError("A scene file can only be built into the scene being loaded");
    // Roots that stood in the scene before this file are not its own, and the clean-up spares
    // them.
    const std::size_t rootsBefore = scene.roots().size();
    try {
        const Json& document = Document(file);
        ReadContext context(file.string(), this);
        if (!document.is_object()) detail::FailKind(document, context, "an object");
        // An unknown key is an error, so a misspelt "objects" is reported by name instead of only
        // being missed.
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() != "objects") {
                ReadContext::Step step(context, it.key());
                context.Fail("unknown key " + Quoted(it.key()) + " of a scene");
            }
        }
        auto objects = document.find("objects");
        if (objects == document.end()) context.Fail("a scene needs \"objects\"");
        ReadContext::Step list(context, "objects");
        if (!objects->is_array()) detail::FailKind(*objects, context, "an array");
        ObjectReader reader(runtime, *this);
        for (std::size_t i = 0; i < objects->size(); ++i) {
            ReadContext::Step step(context, i);
            reader.Read((*objects)[i], nullptr, context);
        }
        std::vector<GameObject*> roots;
        for (auto& root : scene.roots()) roots.push_back(root.get());
        // References wait until every object is read, so one may point to an object further down
        // the file. The required ones can be checked only after that.
        context.ResolveReferences(nullptr, roots);
        context.CheckRequired();
    } catch (const LoadError&) {
        // Rethrown unchanged, which keeps the more exact place the error already carries; the
        // handler below knows only the file.
        DestroyRootsFrom(runtime, scene, rootsBefore);
        throw;
    } catch (const std::exception& error) {
        // Whatever went wrong, the file is what was being read.
        DestroyRootsFrom(runtime, scene, rootsBefore);
        throw LoadError(file.string(), "", error.what());
    }
}

}  // namespace engine
