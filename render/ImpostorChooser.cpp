/*
 * Decides per model and frame whether a picture can replace its meshes. Meet first looks up a
 * model's look, and Take then reads it and tests pose, uprightness and size on screen. Take's null
 * means meshes; a look means the model is dealt with, as a picture added to the list or as nothing
 * to draw.
 */
#include "render/ImpostorChooser.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace render {

namespace {

// Its y axis straight up, and its three axes square to each other, of one length and not mirrored.
bool UprightAndEven(const glm::mat4& world, float scale) {
    constexpr float kTolerance = 1e-3f;
    const glm::vec3 x = glm::vec3(world[0]) / scale, y = glm::vec3(world[1]) / scale,
                    z = glm::vec3(world[2]) / scale;
    // Only x and z need a length test: x gave the scale, and y has length one once y.y is near 1
    // and its other parts near 0. The cross product is positive only for axes that are not
    // mirrored.
    return std::abs(glm::length(z) - 1) < kTolerance && std::abs(y.y - 1) < kTolerance &&
           std::abs(y.x) < kTolerance && std::abs(y.z) < kTolerance && std::abs(x.y) < kTolerance &&
           std::abs(z.y) < kTolerance && std::abs(glm::dot(x, z)) < kTolerance &&
           glm::dot(glm::cross(x, y), z) > 0;
}

}  // namespace

ImpostorChooser::ImpostorChooser(ImpostorLooks& looks, const FrameView& view, float below)
    : looks_(looks), detail_(view.view, view.projection, view.viewport.y), eye_(view.eye), below_(below) {}

// With pictures off or no animator, Take returns before it needs a look, so there is nothing to
// meet.
bool ImpostorChooser::Met(const engine::ModelRenderer& model) const {
    return below_ <= 0 || !model.animator() || looks_.Knows(model);
}

void ImpostorChooser::Meet(const engine::ModelRenderer& model) {
    if (below_ > 0 && model.animator()) looks_.Find(model);
}

const ImpostorLook* ImpostorChooser::Take(const engine::ModelRenderer& model, const glm::mat4& world,
                                          const PoseChannels& pose, std::vector<Impostor>& out) const {
    // The cheap refusals come first; each null from here on sends the model to the mesh path.
    if (below_ <= 0 || !model.animator()) return nullptr;
    const std::optional<float> swing = WalkSwing(pose);
    if (!swing) return nullptr;
    const float scale = glm::length(glm::vec3(world[0]));
    // Written as a negation so that a NaN scale is refused too, before anything is divided by it.
    if (!(scale > 0) || !UprightAndEven(world, scale)) return nullptr;
    const std::optional<std::size_t> index = looks_.Seen(model);
    if (!index) return nullptr;
    const ImpostorLook& look = looks_[*index];

    const glm::vec3 centre(world * glm::vec4(look.centre() + glm::vec3(0, pose.rootOffset.y, 0), 1));
    // Reaches from the model's origin offset to the picture's far corner, a generous bound for the
    // view test.
    const float radius = (glm::length(look.offset()) + glm::length(look.halfSize())) * scale;
    const std::optional<float> pixelsPerUnit = detail_.PixelsPerUnit(centre, radius);
    if (!pixelsPerUnit) return &look;  // out of view
    // Height on screen: a half height of 1 at scale 1 and 20 pixels per unit gives 40. With the
    // eye inside the sphere it is infinite, and the next test keeps the meshes.
    const float pixels = 2 * look.halfSize().y * scale * *pixelsPerUnit;
    if (!(pixels < below_)) return nullptr;  // near, or around the eye
    if (pixels < detail_.hiddenBelow) return &look;

    // The view's direction in the model's own frame: which side of it the camera sees, from how high.
    const glm::vec3 toward = glm::normalize(centre - eye_);
    // Dots with the axes undo the rotation but leave one factor of scale, which the division below
    // removes.
    const glm::vec3 local(glm::dot(toward, glm::vec3(world[0])), glm::dot(toward, glm::vec3(world[1])),
                          glm::dot(toward, glm::vec3(world[2])));
    const glm::vec3 along = local / scale;
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    // Looking down counts as positive: along.y = -0.5 gives 30 degrees. The clamp keeps rounding
    // from pushing asin out of its domain.
    const float elevation = glm::degrees(std::asin(std::clamp(-along.y, -1.0f, 1.0f)));
    out.push_back(
        {centre, scale, static_cast<std::uint32_t>(*index), ImpostorGrid::Nearest(yaw, elevation, *swing)});
    return &look;
}

}  // namespace render
