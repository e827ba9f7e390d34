/*
 * Looks up objects by name among a scene's roots, going on to the next root of the same name when
 * the rest of a path fails.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

GameObject* Scene::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name() != head) continue;
        if (slash == std::string::npos) return root.get();
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
