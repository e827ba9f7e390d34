#include "engine/Behaviour.h"

#include "engine/Runtime.h"

namespace engine {

Behaviour::~Behaviour() {
    // Freed without the runtime's destroy (an object that was never in a scene).
    if (running_) runtime().SetRunning(*this, false);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (started_) runtime().Relist(*this);
    if (!awoken_ || !gameObject()->activeInHierarchy() || runtime().building()) return;
    if (enabled) {
        runtime().CallEnable(*this);
    } else {
        runtime().CallDisable(*this);
    }
}

void Behaviour::StartCoroutine(Routine routine) {
    runtime().routines().Start(*this, std::move(routine));
}

}  // namespace engine
