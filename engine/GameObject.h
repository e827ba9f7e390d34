#pragma once
// A scene object: name, tag, layer, active flag, a Transform, components and child objects.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Runtime;
class Scene;

class GameObject : public Object {
  public:
    GameObject(Runtime& runtime, Scene* scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date on activation and re-parenting, so hooks and lookups need no parent walk.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Moves when components come or go on this object or an ancestor, or one of them changes
    // parent: answers found by walking up (a collider's body) are kept while it stands. Like a
    // handle's generation it is 32 bits: it comes round again after 2^32 changes in the runtime.
    std::uint32_t structureVersion() const { return structureVersion_; }
    // How many of its behaviours have trigger hooks (Behaviour::hearsTriggers): reports to an
    // object with none read none of its components.
    int triggerHearers() const { return triggerHearers_; }

    Transform* transform() const { return transform_; }
    Runtime& runtime() const { return *runtime_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AttachMade([&] { return MakeComponent<T>(std::forward<Args>(args)...); }));
    }
    // Makes a component with make() and adds it; one made for an inactive object goes with the
    // behaviours the passes do not visit (engine/Slabs.h).
    template <class Make>
    Component* AttachMade(Make&& make) {
        std::unique_ptr<Component> component;
        {
            const detail::IdleBehaviours idle(!activeInHierarchy());
            component = make();
        }
        return Attach(std::move(component));
    }
    // Adds an already constructed component (used by loaders and copies).
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

  private:
    friend class Runtime;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (auto& child : children_) child->CollectInChildren(found, includeInactive);
    }
    template <class T>
    T* FirstInChildren() const {
        if (!activeInHierarchy()) return nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        for (auto& child : children_)
            if (T* t = child->FirstInChildren<T>()) return t;
        return nullptr;
    }
    void Place(Component& component);
    // The flag and its copy in each component.
    void SetActiveInHierarchy(bool active);
    // The version and its copy in each component.
    void SetStructureVersion(std::uint32_t version);
    std::unique_ptr<GameObject> DetachFromOwner();
    void RefreshActiveInHierarchy();

    Runtime* runtime_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int triggerHearers_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    std::uint32_t structureVersion_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
