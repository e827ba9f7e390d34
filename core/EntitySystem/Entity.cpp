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
    const bool held = std::any_of(_componentsSorted.begin(), _componentsSorted.end(),
                                  [&](const Entry& entry) { return entry.component.Get() == component; });
    if (!held) {
        const int priority = component->Priority();
        auto at = std::upper_bound(_componentsSorted.begin(), _componentsSorted.end(), priority,
                                   [](int p, const Entry& entry) { return p < entry.priority; });
        _componentsSorted.insert(at, Entry{component, priority});
        ++version_;
    }
    component->SetEntity(this);
}

bool Entity::RemoveComponent(EntityComponent* component) {
    auto it = std::find_if(_componentsSorted.begin(), _componentsSorted.end(), [&](const Entry& entry) {
        return component && entry.component.Get() == component;
    });
    if (it == _componentsSorted.end()) return false;
    _componentsSorted.erase(it);
    ++version_;
    return true;
}

std::vector<EntityComponent*> Entity::Components() const {
    std::vector<EntityComponent*> components;
    for (const Entry& entry : _componentsSorted)
        if (EntityComponent* c = entry.component.Get()) components.push_back(c);
    return components;
}

// A checked pass: a component that adds or removes components of this entity ends it with an error.
void Entity::Update() {
    const unsigned long version = version_;
    for (std::size_t i = 0; i < _componentsSorted.size(); ++i) {
        EntityComponent* component = _componentsSorted[i].component.Get();
        if (!component) continue;  // destroyed with its object
        component->OnEntityUpdate();
        if (version_ != version) throw engine::CollectionModified();
    }
}

}  // namespace Templates::EntitySystem
