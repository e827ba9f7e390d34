/*
 * Builds and tears down scene objects and keeps cached state in step through the tree. An object's
 * active flag and structure version are copied into its components, so a change must go through
 * the setters that write both. SetActive updates the flags down the tree first and only then has
 * the runtime activate or deactivate the object.
 */
#include "engine/GameObject.h"

#include "engine/Runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, Scene* scene, std::string name)
    : runtime_(&runtime), scene_(scene), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    // transform_ must be set first, since Place copies it: the Transform's own transform_ points
    // to itself.
    Place(*transform);
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    children_.clear();
    components_.clear();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool was = activeInHierarchy_;
    SetActiveInHierarchy(activeSelf_ && (!parent_ || parent_->activeInHierarchy_));
    if (was != activeInHierarchy_)
        for (auto& c : components_)
            if (Behaviour* b = AsBehaviour(c.get()); b && b->started_) runtime_->Relist(*b);
    // Top down, because a child reads its parent's flag, which must already be new.
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent the object was inactive before and stays so, which leaves the
    // runtime nothing to switch.
    if (!parentActive || runtime_->building() || !scene_) return;
    if (active) {
        runtime_->Activate(this);
    } else {
        runtime_->Deactivate(this);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Place(*raw);
    if (const Behaviour* b = AsBehaviour(raw); b && b->hearsTriggers()) ++triggerHearers_;
    components_.push_back(std::move(component));
    runtime_->OnComponentAttached(*raw);
    return raw;
}

void GameObject::Place(Component& component) {
    component.gameObject_ = this;
    component.transform_ = transform_;
    component.runtime_ = runtime_;
    component.objectActive_ = activeInHierarchy_;
    component.objectStructure_ = structureVersion_;
}

void GameObject::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    for (auto& c : components_) c->objectActive_ = active;
}

void GameObject::SetStructureVersion(std::uint32_t version) {
    structureVersion_ = version;
    for (auto& c : components_) c->objectStructure_ = version;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Ownership is moved out before the erase, which would otherwise destroy this object.
            // parent_ and scene_ keep their values.
            std::unique_ptr<GameObject> owned = std::move(*it);
            siblings.erase(it);
            return owned;
        }
    }
    return nullptr;
}

}  // namespace engine
