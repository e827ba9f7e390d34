#include "core/EntitySystem/EntityComponent.h"

#include "core/EntitySystem/Entity.h"

namespace Templates::EntitySystem {

Entity* EntityComponent::GetEntity() const {
    return _entity.Get();
}

void EntityComponent::SetEntity(Entity* entity) {
    _entity = entity;
}

}  // namespace Templates::EntitySystem
