#pragma once
// Hands the pointer to the UI right after the runtime samples input, before any Update runs:
// a press goes to the topmost selectable under it that can take it (later canvases by sorting
// order, children after their parents, later siblings after earlier ones are on top); while that
// press lasts input().pressTakenByUi() is true, so the game can tell a tap on a button from a tap
// on the world. The release clicks a button when it happens over it.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Selectable;

class PointerDispatch {
  public:
    // Makes sure the runtime runs the dispatch every frame; canvases call it when enabled.
    static void Install(Runtime& runtime);

    // Every selectable of the enabled canvases, from the bottom of the drawing to the top.
    static std::vector<Selectable*> SelectablesInDrawOrder(Runtime& runtime);
    // The topmost selectable under the screen point that can take a press, or null.
    static Selectable* TopmostAt(Runtime& runtime, glm::vec2 screenPoint);

    explicit PointerDispatch(Runtime& runtime) : runtime_(runtime) {}
    void Dispatch();

  private:
    Runtime& runtime_;
    Ref<Selectable> pressed_;
};

}  // namespace engine::ui
