/*
 * Gives objects in one or more trees a text path, worked out up front and then looked up by
 * PathOf. Index walks down from each root, adding one PathStep per level. ForRoots starts with the
 * root's own step, while ForTree starts with an empty path, so children begin at their own names.
 */
#include "engine/serialize/WriteContext.h"

#include "engine/GameObject.h"

namespace engine {

// Siblings A, B, A give A[0], B and A[1]: once a name repeats, even its first holder carries an
// index.
std::string PathStep(const std::vector<GameObject*>& siblings, std::size_t index) {
    const std::string& name = siblings[index]->name();
    std::size_t before = 0, total = 0;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i]->name() != name) continue;
        if (i < index) ++before;
        ++total;
    }
    return total > 1 ? name + "[" + std::to_string(before) + "]" : name;
}

namespace {
std::vector<GameObject*> ChildrenOf(GameObject& object) {
    std::vector<GameObject*> children;
    for (auto& child : object.children()) children.push_back(child.get());
    return children;
}
std::string Join(const std::string& path, const std::string& step) {
    // An empty parent path adds no slash, which keeps paths below a ForTree root from starting
    // with one.
    return path.empty() ? step : path + "/" + step;
}
}  // namespace

// An object whose name holds a '/' cannot be named by a path, nor can anything below it.
void WriteContext::Index(GameObject& object, const std::string& path) {
    if (object.name().find('/') != std::string::npos) return;
    paths_[&object] = path;
    auto children = ChildrenOf(object);
    for (std::size_t i = 0; i < children.size(); ++i) Index(*children[i], Join(path, PathStep(children, i)));
}

WriteContext WriteContext::ForRoots(const std::vector<GameObject*>& roots) {
    WriteContext context;
    for (std::size_t i = 0; i < roots.size(); ++i) context.Index(*roots[i], PathStep(roots, i));
    return context;
}

WriteContext WriteContext::ForTree(GameObject& root) {
    WriteContext context;
    context.Index(root, "");
    return context;
}

std::optional<std::string> WriteContext::PathOf(const GameObject* object) const {
    auto it = paths_.find(object);
    // An empty string is a real path, so absence needs nullopt.
    if (it == paths_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
