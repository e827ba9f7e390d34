#pragma once
// A text label drawn in its rectangle.
#include <glm/vec4.hpp>
#include <string>

#include "engine/Behaviour.h"
#include "engine/serialize/EnumNames.h"

namespace engine::ui {

enum class TextAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class Text : public Behaviour {
  public:
    std::string text;
    glm::vec4 colour{1, 1, 1, 1};
    float fontSize = 48;  // canvas units (line height)
    TextAlignment alignment = TextAlignment::MiddleCenter;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("colour", colour);
        v("fontSize", fontSize);
        v("alignment", alignment);
    }

    // Colour × canvas-group alpha.
    glm::vec4 FinalColour() const;
    // The size on screen in pixels.
    float ScreenFontSize() const;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::TextAlignment> {
    using A = engine::ui::TextAlignment;
    static constexpr engine::EnumName<A> names[] = {
        {A::UpperLeft, "UpperLeft"},   {A::UpperCenter, "UpperCenter"},   {A::UpperRight, "UpperRight"},
        {A::MiddleLeft, "MiddleLeft"}, {A::MiddleCenter, "MiddleCenter"}, {A::MiddleRight, "MiddleRight"},
        {A::LowerLeft, "LowerLeft"},   {A::LowerCenter, "LowerCenter"},   {A::LowerRight, "LowerRight"},
    };
};
