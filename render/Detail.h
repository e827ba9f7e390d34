#pragma once
// How much of a primitive instance the frame needs: nothing when it lies outside the view or is
// smaller than a pixel, else a mesh detail by the size of its round outline on screen, so that the
// facets stay under about a pixel. This is what keeps a crowd of thousands cheap.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <optional>

#include "engine/render/ModelRenderer.h"
#include "render/MeshData.h"

namespace render {

class DetailChooser {
  public:
    DetailChooser(const glm::mat4& view, const glm::mat4& projection, float viewportHeight);
    // None: not drawn.
    std::optional<MeshDetail> Choose(const glm::mat4& model, engine::PrimitiveShape shape) const;
    // Pixels per world unit at a sphere's centre; none when it lies outside the view, infinite
    // when the eye is inside it.
    std::optional<float> PixelsPerUnit(glm::vec3 centre, float radius) const;

    // Below hiddenBelow pixels of extent an instance is not drawn. Below the other sizes in pixels
    // of its round outline (a limb's width, not its length) it is drawn tiny, coarse; above
    // smoothAbove it is drawn smooth.
    float hiddenBelow = 0.75f;
    float tinyBelow = 8.0f;
    float coarseBelow = 28.0f;
    float smoothAbove = 140.0f;

  private:
    glm::mat4 view_;
    std::array<glm::vec4, 6> planes_;  // inward, normalised
    float pixelsPerUnitAtOne_;         // projected size of one unit at distance one
};

}  // namespace render
