/*
 * Overwrites the whole local rotation on each LateUpdate, zeroing x and y.
 */
#include "engine/ui/SliderRotation.h"

#include "engine/Transform.h"

namespace engine::ui {

void SliderRotation::LateUpdate() {
    transform()->SetLocalEulerAngles({0, 0, slider->value() * degreesPerUnit});
}

}  // namespace engine::ui
