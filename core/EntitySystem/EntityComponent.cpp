/*
 * Holds the component's link to its entity, which reads as null while none is set.
 */
#include "core/EntitySystem/EntityComponent.h"

#include "core/EntitySystem/Entity.h"

namespace Templates::EntitySystem {

Entity* EntityComponent::GetEntity() const {
    return entity_.Get();
}

void EntityComponent::SetEntity(Entity* entity) {
    entity_ = entity;
}

}  // namespace Templates::EntitySystem
