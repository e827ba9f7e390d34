#include "render/Detail.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace render {

namespace {
// The diameter of the curved part of a shape in the world: the width around y, and for a sphere
// or a capsule's ends also their height. A box or a plane has one mesh at every detail.
float RoundSize(const glm::mat4& model, engine::PrimitiveShape shape) {
    const float across = std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
    switch (shape) {
        case engine::PrimitiveShape::Sphere:
        case engine::PrimitiveShape::Capsule:
            return std::max(across, glm::length(glm::vec3(model[1])));
        default:
            return across;
    }
}
}  // namespace

DetailChooser::DetailChooser(const glm::mat4& view, const glm::mat4& projection, float viewportHeight)
    : view_(view), pixelsPerUnitAtOne_(projection[1][1] * viewportHeight * 0.5f) {
    // The six clip planes of view × projection (rows combined), pointing into the view.
    const glm::mat4 m = glm::transpose(projection * view);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

std::optional<float> DetailChooser::PixelsPerUnit(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return std::nullopt;
    const float depth = (view_ * glm::vec4(centre, 1)).z;
    if (depth <= radius) return std::numeric_limits<float>::infinity();
    return pixelsPerUnitAtOne_ / depth;
}

std::optional<MeshDetail> DetailChooser::Choose(const glm::mat4& model, engine::PrimitiveShape shape) const {
    // A sphere around the instance: half its extent along each of its axes.
    const glm::vec3 centre(model[3]);
    const float radius =
        glm::length(glm::vec3(glm::length(glm::vec3(model[0])) * 0.5f,
                              glm::length(glm::vec3(model[1])) * std::max(HalfHeight(shape), 0.5f),
                              glm::length(glm::vec3(model[2])) * 0.5f));
    const std::optional<float> scale = PixelsPerUnit(centre, radius);
    if (!scale) return std::nullopt;
    if (std::isinf(*scale)) return MeshDetail::Smooth;
    const float pixelsPerUnit = *scale;
    if (2 * radius * pixelsPerUnit < hiddenBelow) return std::nullopt;
    // The tessellation only shows in the round outline: how wide a limb is, not how long.
    const float pixels = RoundSize(model, shape) * pixelsPerUnit;
    if (pixels < tinyBelow) return MeshDetail::Tiny;
    if (pixels < coarseBelow) return MeshDetail::Coarse;
    return pixels > smoothAbove ? MeshDetail::Smooth : MeshDetail::Fine;
}

}  // namespace render
