/*
 * Makes a WebGL 2 context and keeps the canvas's box on the page, its drawing buffer and the
 * mapping between them in step. ToPixels works from what Fit last measured, so after a layout
 * change points map correctly only once Fit has run again; the constructor runs it once.
 */
#include "app/web/PageCanvas.h"

#include <emscripten.h>

#include <cmath>
#include <stdexcept>

namespace app {

namespace {
// The canvas's box on the page in CSS pixels: left, top, width, height.
EM_JS(void, CanvasBox, (const char* selector, double* box), {
    const rect = document.querySelector(UTF8ToString(selector)).getBoundingClientRect();
    HEAPF64[(box >> 3) + 0] = rect.left;
    HEAPF64[(box >> 3) + 1] = rect.top;
    HEAPF64[(box >> 3) + 2] = rect.width;
    HEAPF64[(box >> 3) + 3] = rect.height;
});
}  // namespace

PageCanvas::PageCanvas(std::string selector) : selector_(std::move(selector)) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;  // as the desktop window: at phone pixel densities edges are fine
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(selector_.c_str(), &attributes);
    if (context_ <= 0) throw std::runtime_error("this browser cannot draw WebGL 2");
    emscripten_webgl_make_context_current(context_);
    Fit();
}

PageCanvas::~PageCanvas() {
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

glm::ivec2 PageCanvas::Fit() {
    double box[4] = {0, 0, 0, 0};
    CanvasBox(selector_.c_str(), box);
    cssOrigin_ = {box[0], box[1]};
    // A canvas without layout measures 0; taking 1 instead keeps the divisions in ToPixels
    // defined.
    cssSize_ = {box[2] > 0 ? box[2] : 1, box[3] > 0 ? box[3] : 1};
    const double ratio = emscripten_get_device_pixel_ratio();
    // A box of 390 × 844 CSS pixels at ratio 3 gives a buffer of 1170 × 2532.
    const glm::ivec2 wanted(std::max(1L, std::lround(cssSize_.x * ratio)),
                            std::max(1L, std::lround(cssSize_.y * ratio)));
    // Setting a canvas's size clears it even when the size is the same, so it is set only on a
    // change.
    if (wanted != size_) {
        emscripten_set_canvas_element_size(selector_.c_str(), wanted.x, wanted.y);
        size_ = wanted;
    }
    return size_;
}

glm::vec2 PageCanvas::ToPixels(double clientX, double clientY) const {
    const double x = (clientX - cssOrigin_.x) * size_.x / cssSize_.x;
    const double y = (clientY - cssOrigin_.y) * size_.y / cssSize_.y;
    // The page counts y down from the top, the game up from the bottom.
    return {static_cast<float>(x), static_cast<float>(size_.y - y)};
}

}  // namespace app
