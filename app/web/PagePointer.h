#pragma once
// The page's mouse, touch and keys as the engine's one pointer and keys. The first finger down is
// the pointer until it lifts; touches are kept from the page (no scrolling, zooming or emulated
// mouse clicks), so a drag steers and nothing else.
#include <emscripten/html5.h>

#include <optional>

#include "app/web/PageCanvas.h"
#include "engine/Input.h"

namespace app {

class PagePointer {
  public:
    PagePointer(const PageCanvas& canvas, engine::Input& input);
    ~PagePointer();
    PagePointer(const PagePointer&) = delete;
    PagePointer& operator=(const PagePointer&) = delete;

  private:
    void Listen(bool on);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    const PageCanvas& canvas_;
    engine::Input& input_;
    bool mouseDown_ = false;
    std::optional<int> finger_;  // the touch identifier that is the pointer
};

}  // namespace app
