/*
 * Both lookups go through the owning GameObject, so gameObject_ must be set.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}
Runtime& Component::runtime() const {
    return gameObject_->runtime();
}

}  // namespace engine
