#pragma once
// Builds scene objects from object nodes and prefab instances (docs/scene-format.md).
#include <string>
#include <vector>

#include "engine/serialize/Json.h"
#include "engine/serialize/ReadContext.h"

namespace engine {

class AssetDatabase;
class Component;
class GameObject;
class Runtime;

// Objects nest at most kMaxObjectDepth deep and one read builds at most kMaxObjects, whatever the
// files say, so prefabs that nest each other many times over cannot exhaust the stack or memory.
constexpr std::size_t kMaxObjectDepth = 64;
constexpr std::size_t kMaxObjects = 250000;

class ObjectReader {
  public:
    ObjectReader(Runtime& runtime, AssetDatabase& assets) : runtime_(runtime), assets_(assets) {}

    // Reads one node (a plain object or a prefab instance) as a child of parent (null: a root of the
    // active scene). Its references are left in context for the caller to resolve, then to check
    // (ReadContext::CheckRequired).
    GameObject* Read(const Json& node, GameObject* parent, ReadContext& context);

  private:
    // A whole prefab, its own references resolved within it; its required fields go to the instance's
    // context.
    GameObject* ReadPrefab(const std::string& id, GameObject* parent, ReadContext& instance,
                           const std::string& instancePointer);
    GameObject* ReadPlain(const Json& node, GameObject* parent, ReadContext& context);
    GameObject* ReadInstance(const Json& node, GameObject* parent, ReadContext& context);
    void ReadCommon(const Json& node, GameObject& object, ReadContext& context);
    void ReadComponents(const Json& node, GameObject& object, ReadContext& context);
    void ReadChildren(const Json& node, GameObject& object, ReadContext& context);
    void ReadOverrides(const Json& node, GameObject& root, ReadContext& context);
    void ReadComponentOverrides(const Json& node, GameObject& object, ReadContext& context,
                                std::vector<const Component*>& changed);

    Runtime& runtime_;
    AssetDatabase& assets_;
    std::vector<std::string> prefabs_;  // being built, innermost last
    std::size_t depth_ = 0;             // of the node being read, counted through prefabs
    std::size_t objects_ = 0;           // built by this reader
};

}  // namespace engine
