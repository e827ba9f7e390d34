#pragma once
// The page's canvas as the game's screen: a WebGL 2 context on it, and its drawing buffer kept at
// the canvas's size on the page times the device pixel ratio, so phones get sharp pixels.
#include <emscripten/html5.h>

#include <glm/vec2.hpp>
#include <string>

namespace app {

class PageCanvas {
  public:
    // Makes a WebGL 2 context on the canvas current; throws std::runtime_error when there is none.
    explicit PageCanvas(std::string selector);
    ~PageCanvas();
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    // Follows the page's layout (a resize, a turned phone, a zoom): returns the drawing buffer's size.
    glm::ivec2 Fit();
    glm::ivec2 size() const { return size_; }
    const std::string& selector() const { return selector_; }
    // A point in the page's CSS pixels (clientX, clientY) in drawing-buffer pixels, origin bottom left.
    glm::vec2 ToPixels(double clientX, double clientY) const;

  private:
    std::string selector_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    glm::ivec2 size_{0, 0};
    glm::dvec2 cssOrigin_{0, 0};
    glm::dvec2 cssSize_{1, 1};
};

}  // namespace app
