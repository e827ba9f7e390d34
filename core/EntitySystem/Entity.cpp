/*
 * Keeps an entity's components in one list sorted by priority and ticks them in that order. Awake
 * fills it from the preset _components and those attached to the same game object, through
 * AddComponent, which lists a component once. Insertions and removals bump version_, which Update
 * watches during its pass.
 */
#include "core/EntitySystem/Entity.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Templates::EntitySystem {

void Entity::Awake() {
    std::vector<engine::Ref<EntityComponent>> offered = _components;
    for (EntityComponent* attached : gameObject()->GetComponents<EntityComponent>())
        offered.emplace_back(attached);
    for (const auto& component : offered) AddComponent(component.Get());
}

void Entity::AddComponent(EntityComponent* component) {
    if (!component || !component->IsAlive()) throw engine::ArgumentNullError("component");
    const bool held = std::any_of(componentsSorted_.begin(), componentsSorted_.end(),
                                  [&](const Entry& entry) { return entry.component.Get() == component; });
    if (!held) {
        const int priority = component->Priority();
        // The first entry with a larger priority: among 0, 5, 5 a new 5 goes last and a new 3 to
        // index 1, so equals keep the order of adding.
        auto at = std::upper_bound(componentsSorted_.begin(), componentsSorted_.end(), priority,
                                   [](int p, const Entry& entry) { return p < entry.priority; });
        componentsSorted_.insert(at, Entry{component, priority});
        ++version_;
    }
    component->SetEntity(this);
}

bool Entity::RemoveComponent(EntityComponent* component) {
    auto it = std::find_if(componentsSorted_.begin(), componentsSorted_.end(), [&](const Entry& entry) {
        // A destroyed entry reads as null, so without the first test a null argument would match
        // it.
        return component && entry.component.Get() == component;
    });
    if (it == componentsSorted_.end()) return false;
    componentsSorted_.erase(it);
    ++version_;
    return true;
}

std::vector<EntityComponent*> Entity::Components() const {
    std::vector<EntityComponent*> components;
    for (const Entry& entry : componentsSorted_)
        if (EntityComponent* c = entry.component.Get()) components.push_back(c);
    return components;
}

// A checked pass: a component that adds or removes components of this entity ends it with an error.
void Entity::Update() {
    const unsigned long version = version_;
    for (std::size_t i = 0; i < componentsSorted_.size(); ++i) {
        EntityComponent* component = componentsSorted_[i].component.Get();
        if (!component) continue;  // destroyed with its object
        component->OnEntityUpdate();
        // Comparing versions, not sizes, also catches a removal paired with an addition.
        if (version_ != version) throw engine::CollectionModified();
    }
}

}  // namespace Templates::EntitySystem
