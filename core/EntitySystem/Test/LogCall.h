/*
 * Declares a component whose counter reference is filled in at run time from the entity that holds
 * it.
 */
#pragma once
// Asks its entity's UpdateCounter to log, each entity update.
#include "core/EntitySystem/EntityComponent.h"
#include "core/EntitySystem/Test/UpdateCounter.h"
#include "engine/Object.h"

namespace Templates::EntitySystem::Test {

class LogCall : public EntityComponent {
  public:
    // Overwritten at each entity update, so a value set through Fields does not choose the
    // counter.
    engine::Ref<UpdateCounter> _updateCounter;
    int _testChildParameterForEditor = 5;

    template <class V>
    void Fields(V& v) {
        // Visits the inherited priority fields too.
        EntityComponent::Fields(v);
        v("_updateCounter", _updateCounter);
        v("_testChildParameterForEditor", _testChildParameterForEditor);
    }

    void OnEntityUpdate() override;
};

}  // namespace Templates::EntitySystem::Test
