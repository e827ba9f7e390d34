/*
 * Turns browser events into calls on the engine's input. The callbacks are static, so Listen
 * registers the object itself as their data and each one casts it back. mouseDown_ and finger_
 * remember the press in progress, so a pointer release is passed on only after its own press. The
 * canvas and the input are held by reference and must outlive this object.
 */
#include "app/web/PagePointer.h"

#include "engine/Key.h"

namespace app {

namespace {
const char* const kWindow =
    EMSCRIPTEN_EVENT_TARGET_WINDOW;  // a special pointer value, not a constant expression
}  // namespace

PagePointer::PagePointer(const PageCanvas& canvas, engine::Input& input) : canvas_(canvas), input_(input) {
    Listen(true);
}

PagePointer::~PagePointer() {
    Listen(false);
}

// Presses start on the canvas; moves and releases are heard on the whole window, so a drag that
// leaves the canvas still ends.
void PagePointer::Listen(bool on) {
    const char* target = canvas_.selector().c_str();
    void* self = on ? this : nullptr;
    // A null callback takes a handler off, so one list of calls serves both to add and to remove,
    // and the two cannot drift apart.
    const auto mouse = on ? OnMouse : nullptr;
    const auto touch = on ? OnTouch : nullptr;
    const auto key = on ? OnKey : nullptr;
    emscripten_set_mousedown_callback(target, self, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(kWindow, self, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(kWindow, self, EM_TRUE, mouse);
    emscripten_set_touchstart_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchmove_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchend_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(target, self, EM_TRUE, touch);
    emscripten_set_keydown_callback(kWindow, self, EM_TRUE, key);
    emscripten_set_keyup_callback(kWindow, self, EM_TRUE, key);
}

EM_BOOL PagePointer::OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    PagePointer& self = *static_cast<PagePointer*>(data);
    // Only the main button (0) presses and releases; moves pass whatever button they report.
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const glm::vec2 at = self.canvas_.ToPixels(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        self.mouseDown_ = true;
        self.input_.PointerPressed(at);
        return EM_TRUE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        self.input_.PointerMoved(at);
        return EM_FALSE;
    }
    // A release on the window may belong to a press that began outside the canvas, which the
    // engine never heard of.
    if (!self.mouseDown_) return EM_FALSE;
    self.mouseDown_ = false;
    self.input_.PointerReleased(at);
    return EM_TRUE;
}

EM_BOOL PagePointer::OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    PagePointer& self = *static_cast<PagePointer*>(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that did not change; only the changed ones count.
        if (!touch.isChanged) continue;
        const glm::vec2 at = self.canvas_.ToPixels(touch.clientX, touch.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // With finger 5 down, a finger 7 that lands is skipped here, and its later moves and
            // lift do not match finger_ either.
            if (self.finger_) continue;
            self.finger_ = touch.identifier;
            self.input_.PointerPressed(at);
        } else if (self.finger_ == touch.identifier) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                self.input_.PointerMoved(at);
            } else {
                // A cancelled touch comes here as well as a lifted one, so the press ends even
                // when the browser takes the touch away.
                self.input_.PointerReleased(at);
                self.finger_.reset();
            }
        }
    }
    return EM_TRUE;
}

// Keys by their physical names, as the engine knows them (engine/Key.h).
EM_BOOL PagePointer::OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    PagePointer& self = *static_cast<PagePointer*>(data);
    // A held key sends keydown again and again; the engine gets the first only.
    if (event->repeat) return EM_FALSE;
    const std::optional<engine::Key> key = engine::KeyFromCode(event->code);
    if (!key) return EM_FALSE;
    type == EMSCRIPTEN_EVENT_KEYDOWN ? self.input_.KeyPressed(*key) : self.input_.KeyReleased(*key);
    return EM_FALSE;
}

}  // namespace app
