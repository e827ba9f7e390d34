#pragma once
// Counts its entity updates and logs them on request; shows the update order at work.
#include "core/EntitySystem/EntityComponent.h"

namespace Templates::EntitySystem::Test {

class UpdateCounter : public EntityComponent {
  public:
    int _countUpdates = 0;

    template <class V>
    void Fields(V& v) {
        EntityComponent::Fields(v);
        v("_countUpdates", _countUpdates);
    }

    void OnEntityUpdate() override { ++_countUpdates; }
    // Logs this counter's priority, the caller's priority and the count so far.
    void SetLog(int priority) const;
};

}  // namespace Templates::EntitySystem::Test
