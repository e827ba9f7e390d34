#pragma once
// State of writing objects to JSON: the paths that references are written as.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class WriteContext {
  public:
    // Paths are taken within the given roots (a scene), or below `root` (a single object tree, where
    // "" is the root itself).
    static WriteContext ForRoots(const std::vector<GameObject*>& roots);
    static WriteContext ForTree(GameObject& root);

    // The path a reference to this object is written as; none when it lies outside what is written.
    std::optional<std::string> PathOf(const GameObject* object) const;

  private:
    void Index(GameObject& object, const std::string& path);
    std::unordered_map<const GameObject*, std::string> paths_;
};

// The name of one step of a path: "Name", or "Name[i]" among several siblings so named.
std::string PathStep(const std::vector<GameObject*>& siblings, std::size_t index);

}  // namespace engine
