#pragma once
// State of reading one file: where we are in it (for errors), the asset database that resolves
// data-asset ids, the object references that wait until the file's objects exist, and the components
// whose required references are checked once they are resolved.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/serialize/LoadError.h"

namespace engine {

class Asset;
class AssetDatabase;
class Component;
class GameObject;
struct ComponentType;

class ReadContext {
  public:
    // assets may be null: then any asset reference is an error.
    ReadContext(std::string file, AssetDatabase* assets) : file_(std::move(file)), assets_(assets) {}

    const std::string& file() const { return file_; }
    AssetDatabase* assets() const { return assets_; }

    // The JSON pointer of the value being read, e.g. "/objects/0/components/1/levelsQueue".
    std::string Pointer() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    // Steps into an object key or an array index for as long as it lives. The key must outlive the
    // step (keys of the document being read, or field names).
    class Step {
      public:
        Step(ReadContext& context, std::string_view key);
        Step(ReadContext& context, std::size_t index);
        ~Step() { context_.path_.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        ReadContext& context_;
    };

    // Resolves an asset id (a prefab id when `prefab`) to the shared asset, or fails here.
    std::shared_ptr<Asset> ReadAsset(const std::string& id, bool prefab);
    // The registered name of an asset's type, for messages.
    std::string AssetTypeName(const Asset& asset) const;

    // A reference to an object or component, by path in the file. assign returns an empty string
    // when it took the object, or the problem ("has no component X").
    using Assign = std::function<std::string(GameObject&)>;
    void DeferReference(std::string path, Assign assign);
    bool AcceptsReferences() const { return acceptsReferences_; }
    void SetAcceptsReferences(bool accepts) { acceptsReferences_ = accepts; }

    // Paths start at `root` (a prefab: "" is the root itself) or at the given root objects (a scene).
    void ResolveReferences(GameObject* root, const std::vector<GameObject*>& roots);

    // A component just read here (the pointer is at its type key), if its type marks required fields.
    void NoteRequired(Component& component, const ComponentType& type);
    // Takes over what a prefab's read noted: a field left empty there is reported at this file's
    // instance of the prefab (instancePointer), naming the field inside the prefab.
    void AdoptRequired(ReadContext& prefab, const std::string& instancePointer, const std::string& prefabId,
                       GameObject& instanceRoot);
    // After the outermost read has resolved its references (a scene, or a prefab being copied): the
    // first noted component with an empty required reference fails the file.
    void CheckRequired() const;

  private:
    struct Pending {
        std::string path;
        std::string pointer;
        Assign assign;
    };
    struct RequiredCheck {
        Component* component;
        const ComponentType* type;
        std::string pointer;  // the component's, or the prefab instance's in this file
        std::string prefab;   // the prefab it came from; "" for the file's own
        GameObject* instanceRoot = nullptr;
    };
    std::string file_;
    AssetDatabase* assets_;
    struct Token {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Token> path_;
    std::vector<Pending> pending_;
    std::vector<RequiredCheck> required_;
    bool acceptsReferences_ = true;
};

// "Name[2]" → {"Name", 2}; "Name" → {"Name", none}. Used by paths and by "Type[1]" override keys.
struct IndexedName {
    std::string_view name;
    std::optional<std::size_t> index;
};
IndexedName SplitIndexedName(std::string_view text);

// Finds an object by a '/' path of names; "Name[2]" picks the third of several siblings so named.
// Returns null and sets problem when there is no such object or the name is ambiguous.
GameObject* FindByPath(GameObject* root, const std::vector<GameObject*>& roots, std::string_view path,
                       std::string& problem);

}  // namespace engine
