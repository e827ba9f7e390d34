#pragma once
// A text label drawn in its rectangle. On an object without a RectTransform it is a label in the
// world: a line of letters fontSize / 100 world units high, centred on the object, in its x–y plane
// and read from the side its −z faces (a sign's face), or turned to the camera with faceCamera.
// Those are kept in the runtime's enabled list of texts (Runtime::Enabled<Text>), which the renderer
// reads; texts in a rectangle are drawn by the canvas.
#include <glm/vec4.hpp>
#include <string>

#include "engine/Behaviour.h"
#include "engine/EnabledList.h"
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
    bool faceCamera = false;  // a label in the world: always turned to the camera, upright

    // World units per unit of fontSize, for a label in the world.
    static constexpr float kWorldUnitsPerSize = 0.01f;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("colour", colour);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("faceCamera", faceCamera);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Colour × canvas-group alpha.
    glm::vec4 FinalColour() const;
    // The size on screen in pixels.
    float ScreenFontSize() const;

  private:
    EnabledListPlace listPlace_;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::TextAlignment> {
    using A = engine::ui::TextAlignment;
    static constexpr engine::EnumName<A> kNames[] = {
        {A::UpperLeft, "UpperLeft"},   {A::UpperCenter, "UpperCenter"},   {A::UpperRight, "UpperRight"},
        {A::MiddleLeft, "MiddleLeft"}, {A::MiddleCenter, "MiddleCenter"}, {A::MiddleRight, "MiddleRight"},
        {A::LowerLeft, "LowerLeft"},   {A::LowerCenter, "LowerCenter"},   {A::LowerRight, "LowerRight"},
    };
};
