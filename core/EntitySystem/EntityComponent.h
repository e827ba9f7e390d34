#pragma once
// A behaviour that an Entity updates, in the order of its priority, instead of the engine.
#include "core/EntitySystem/UpdatePriorityEnum.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Templates::EntitySystem {

class Entity;

class EntityComponent : public engine::Behaviour {
  public:
    UpdatePriorityEnum _priority = UpdatePriorityEnum::Medium;
    int _customPriority = 0;

    template <class V>
    void Fields(V& v) {
        v("_priority", _priority);
        v("_customPriority", _customPriority);
    }

    // The effective priority: the custom number for Custom, otherwise the class's number.
    int Priority() const {
        return _priority == UpdatePriorityEnum::Custom ? _customPriority : static_cast<int>(_priority);
    }
    Entity* GetEntity() const;
    void SetEntity(Entity* entity);

    virtual void OnEntityUpdate() = 0;

  private:
    engine::Ref<Entity> entity_;
};

}  // namespace Templates::EntitySystem
