#pragma once
// Collects EntityComponents and updates them each frame in priority order, ties in order of adding.
#include <vector>

#include "core/EntitySystem/EntityComponent.h"
#include "engine/Behaviour.h"
#include "engine/Errors.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"

namespace Templates::EntitySystem {

class Entity final : public engine::Behaviour {
  public:
    // Components on other scene objects that belong to this entity.
    std::vector<engine::Ref<EntityComponent>> _components;

    template <class V>
    void Fields(V& v) {
        v("_components", _components, engine::kRequired);
    }

    // Inserts by update order; the same component is held once. Raises for an absent component.
    void AddComponent(EntityComponent* component);
    // Tells whether the component was held; its entity is left as it was.
    bool RemoveComponent(EntityComponent* component);

    // The first held component, in update order, that is a T.
    template <class T>
    T* GetComponent() const {
        for (const Entry& entry : componentsSorted_)
            if (auto* found = dynamic_cast<T*>(entry.component.Get())) return found;
        throw engine::NoMatchingElement();
    }

    // The held components in update order.
    std::vector<EntityComponent*> Components() const;

    void Awake() override;
    void Update() override;

  private:
    struct Entry {
        engine::Ref<EntityComponent> component;
        int priority;  // as it was when added: a later change does not move the component
    };

    // Sorted by priority; equal priorities in the order of adding.
    std::vector<Entry> componentsSorted_;
    unsigned long version_ = 0;
};

}  // namespace Templates::EntitySystem
