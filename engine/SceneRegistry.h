#pragma once
// The game's scene list: a name and a position → how to build the scene.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class Scene;

class SceneRegistry {
  public:
    using Builder = std::function<void(Runtime&, Scene&)>;

    // Appends a scene to the list; its position is its build index.
    int Add(const std::string& name, Builder builder);
    std::optional<int> IndexOf(const std::string& name) const;
    const std::string& NameAt(int index) const { return entries_.at(index).name; }
    const Builder& BuilderAt(int index) const { return entries_.at(index).builder; }
    int Count() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
