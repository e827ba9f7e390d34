/*
 * Pairs this component's priority with the entity's counter in one log line.
 */
#include "core/EntitySystem/Test/LogCall.h"

#include "core/EntitySystem/Entity.h"
#include "engine/Errors.h"

namespace Templates::EntitySystem::Test {

void LogCall::OnEntityUpdate() {
    Entity* entity = GetEntity();
    if (!entity) throw engine::GameError("LogCall is not held by an entity");
    // Looked up afresh each time; GetComponent throws rather than returning null.
    _updateCounter = entity->GetComponent<UpdateCounter>();
    _updateCounter->SetLog(Priority());
}

}  // namespace Templates::EntitySystem::Test
