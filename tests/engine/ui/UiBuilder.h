#pragma once
// Builds small UIs in code for tests: a canvas and anchored widgets under it.
#include <glm/vec2.hpp>
#include <string>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace test_support {

inline engine::GameObject* MakeCanvas(engine::Runtime& rt, const std::string& name = "Canvas",
                                      int sortingOrder = 0) {
    engine::GameObject* canvas = rt.CreateGameObject(name);
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
    return canvas;
}

// A rectangle of `size` whose centre sits at `centre` (canvas units) of a parent filling the canvas.
inline engine::GameObject* MakeRect(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                                    glm::vec2 centre, glm::vec2 size) {
    engine::GameObject* o = rt.CreateGameObject(name, parent);
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    return o;
}

inline engine::ui::Button* MakeButton(engine::Runtime& rt, const std::string& name,
                                      engine::GameObject* parent, glm::vec2 centre, glm::vec2 size) {
    return MakeRect(rt, name, parent, centre, size)->AddComponent<engine::ui::Button>();
}

}  // namespace test_support
