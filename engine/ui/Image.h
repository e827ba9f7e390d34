#pragma once
// A picture drawn in its rectangle, tinted by a colour; Filled images show only a part (see Fill.h).
#include <algorithm>
#include <glm/vec4.hpp>
#include <string>

#include "engine/Behaviour.h"
#include "engine/serialize/EnumNames.h"
#include "engine/ui/Fill.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Filled = 1 };

class Image : public Behaviour {
  public:
    std::string sprite;  // picture id; empty draws a plain rectangle of the colour
    glm::vec4 colour{1, 1, 1, 1};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Always 0 … 1, also for a value a file gave outside it.
    float fillAmount() const;
    void SetFillAmount(float amount);  // limited to 0 … 1; a NaN leaves it unchanged

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("colour", colour);
        v("type", type);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillAmount", fillAmount_);
        v("fillClockwise", fillClockwise);
        v("preserveAspect", preserveAspect);
    }

    // What the renderer draws: colour × canvas-group alpha (× a button's tint, on a button).
    glm::vec4 FinalColour() const;
    // The fill as drawn; a Simple image is a full fill.
    FillSettings Fill() const;

  private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::ImageType> {
    static constexpr engine::EnumName<engine::ui::ImageType> kNames[] = {
        {engine::ui::ImageType::Simple, "Simple"},
        {engine::ui::ImageType::Filled, "Filled"},
    };
};
