/*
 * Keeps scene builders in the order they were added, so an index stays valid; a name added twice
 * resolves to its first entry.
 */
#include "engine/SceneRegistry.h"

namespace engine {

int SceneRegistry::Add(const std::string& name, Builder builder) {
    entries_.push_back({name, std::move(builder)});
    return static_cast<int>(entries_.size()) - 1;
}

std::optional<int> SceneRegistry::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace engine
