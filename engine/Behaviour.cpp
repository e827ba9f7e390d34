#include "engine/Behaviour.h"

#include "engine/Runtime.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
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
