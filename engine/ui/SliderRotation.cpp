#include "engine/ui/SliderRotation.h"

#include "engine/Transform.h"

namespace engine::ui {

void SliderRotation::LateUpdate() {
    if (const Slider* s = slider.Get()) transform()->SetLocalEulerAngles({0, 0, s->value() * degreesPerUnit});
}

}  // namespace engine::ui
