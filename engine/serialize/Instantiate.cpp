#include "engine/serialize/Instantiate.h"

#include <optional>

#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ObjectReader.h"
#include "engine/serialize/TypeRegistry.h"

namespace engine {

namespace {
struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

void Place(GameObject& object, const Pose& pose) {
    object.transform()->SetPosition(pose.position);
    object.transform()->SetRotation(pose.rotation);
}

GameObject* BuildPrefab(const Prefab& prefab, Transform* parent, std::optional<Pose> pose);

struct ComponentPair {
    const ComponentType* type;
    Component* copy;
    const Component* original;
};

// Every component must be copyable before anything is made, so a refusal leaves nothing behind.
void CheckCopyable(const GameObject& original) {
    for (auto& component : original.components()) {
        if (component.get() == original.transform() || !component->IsAlive()) continue;
        if (!Types().FindComponent(DynamicType(*component)))
            throw GameError("Cannot copy '" + original.name() + "': its component " +
                            RuntimeTypeName(DynamicType(*component)) + " is not registered");
    }
    for (auto& child : original.children())
        if (child->IsAlive()) CheckCopyable(*child);
}

// The copy's objects and empty components, in the original's order; fields come after, once every
// copy exists, so references inside the tree can be pointed at their copies.
GameObject* CopyStructure(Runtime& runtime, const GameObject& original, GameObject* parent,
                          CopyContext& context, std::vector<ComponentPair>& pairs) {
    GameObject* copy = runtime.CreateGameObject(original.name(), parent);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    Transform& from = *original.transform();
    Transform& to = *copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    context.copies[&original] = copy;
    context.copies[&from] = &to;
    for (auto& component : original.components()) {
        if (component.get() == &from || !component->IsAlive()) continue;
        const ComponentType* type = Types().FindComponent(DynamicType(*component));
        Component* made = copy->AttachMade(type->create);
        context.copies[component.get()] = made;
        pairs.push_back({type, made, component.get()});
    }
    for (auto& child : original.children())
        if (child->IsAlive()) CopyStructure(runtime, *child, copy, context, pairs);
    return copy;
}

// Builds with hooks held back, places the result, then runs the hooks as for a new active object.
// `build` sets `made` as soon as the top object exists, so a failure later on leaves nothing behind.
template <class Build>
GameObject* BuildThenActivate(Runtime& runtime, const std::optional<Pose>& pose, Build build) {
    const bool outerBuild = runtime.building();
    runtime.BeginBuilding();
    GameObject* made = nullptr;
    try {
        build(made);
    } catch (...) {
        if (made) runtime.DestroyImmediate(made);
        runtime.EndBuilding();
        throw;
    }
    if (pose) Place(*made, *pose);
    runtime.EndBuilding();
    // Inside a scene build the scene activates everything at its end.
    if (!outerBuild && made->activeInHierarchy()) runtime.Activate(made);
    return made;
}

GameObject* CopyObject(GameObject* original, Transform* parent, std::optional<Pose> pose) {
    if (!original) throw ArgumentNullError("original");
    Runtime& runtime = original->runtime();
    CheckCopyable(*original);
    return BuildThenActivate(runtime, pose, [&](GameObject*& copy) {
        CopyContext context;
        std::vector<ComponentPair> pairs;
        copy = CopyStructure(runtime, *original, parent ? parent->gameObject() : nullptr, context, pairs);
        for (auto& pair : pairs) {
            pair.type->copy(*pair.copy, *pair.original, context);
            auto* from = dynamic_cast<const Behaviour*>(pair.original);
            if (from) static_cast<Behaviour*>(pair.copy)->SetEnabled(from->enabled());
        }
        // A reference out of the tree whose object was destroyed meanwhile leaves the copy without it.
        for (auto& pair : pairs)
            if (pair.type->unsetRequired)
                if (auto field = pair.type->unsetRequired(*pair.copy))
                    throw GameError("Cannot copy '" + original->name() + "': required reference " +
                                    DescribeUnsetRequired(*pair.copy, pair.type->name, *field, *copy) +
                                    " is not set");
    });
}
}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
    return CopyObject(original, parent, std::nullopt);
}

GameObject* Instantiate(GameObject* original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    return CopyObject(original, parent, Pose{position, rotation});
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return BuildPrefab(prefab, parent, std::nullopt);
}

GameObject* Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation, Transform* parent) {
    return BuildPrefab(prefab, parent, Pose{position, rotation});
}

namespace {
GameObject* BuildPrefab(const Prefab& prefab, Transform* parent, std::optional<Pose> pose) {
    Runtime& runtime = parent ? parent->runtime() : Runtime::Current();
    return BuildThenActivate(runtime, pose, [&](GameObject*& root) {
        ReadContext context(prefab.file(), &prefab.database());
        ObjectReader reader(runtime, prefab.database());
        root = reader.Read(prefab.document(), parent ? parent->gameObject() : nullptr, context);
        context.ResolveReferences(root, {});
        context.CheckRequired();
    });
}
}  // namespace

namespace detail {
Component* MatchingComponent(const GameObject& original, const GameObject& copy, const Component& component) {
    std::size_t index = 0;
    for (auto& c : original.components()) {
        if (c.get() == &component) break;
        if (c->IsAlive()) ++index;
    }
    for (auto& c : copy.components())
        if (c->IsAlive() && index-- == 0) return c.get();
    return nullptr;
}
}  // namespace detail

}  // namespace engine
