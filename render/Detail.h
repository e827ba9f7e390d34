#pragma once
// How much of a primitive instance the frame needs: nothing when it lies outside the view or is
// smaller than a pixel, the coarse mesh when it is only a few pixels tall, else the fine one.
// This is what keeps a crowd of thousands cheap.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <array>

#include "engine/render/ModelRenderer.h"

namespace render {

enum class Detail { Hidden, Coarse, Fine };

class DetailChooser {
public:
    DetailChooser(const glm::mat4& view, const glm::mat4& projection, float viewportHeight);
    Detail Choose(const glm::mat4& model, engine::PrimitiveShape shape) const;

    // Below this height in pixels an instance is not drawn; below coarseBelow it is drawn coarse.
    float hiddenBelow = 0.75f;
    float coarseBelow = 40.0f;

private:
    glm::mat4 view_;
    std::array<glm::vec4, 6> planes_;  // inward, normalised
    float pixelsPerUnitAtOne_;          // projected size of one unit at distance one
};

}  // namespace render
