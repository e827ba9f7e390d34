/*
 * Works out what an image shows: its final tint and the part of it that is filled.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    // std::clamp would let a NaN through, as every comparison with it is false.
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

float Image::fillAmount() const {
    // Fields writes the member directly, past the setter, so the limit is applied again on
    // reading; a NaN reads as 0.
    return std::isnan(fillAmount_) ? 0.0f : std::clamp(fillAmount_, 0.0f, 1.0f);
}

glm::vec4 Image::FinalColour() const {
    glm::vec4 c = colour;
    if (const auto* selectable = GetComponent<Selectable>()) c *= selectable->CurrentTint();
    c.a *= CanvasGroup::On(*gameObject()).alpha;
    return c;
}

FillSettings Image::Fill() const {
    if (type == ImageType::Simple) return {};
    return {fillMethod, fillOrigin, fillAmount(), fillClockwise};
}

}  // namespace engine::ui
