#pragma once
// Which models the frame draws as pictures rather than meshes: upright, evenly scaled models that an
// animator has standing or walking, whose look can be a picture, and small on screen. The creature,
// anyone hopping, floating or dancing, and anything near stay meshes.
#include <vector>

#include "render/Detail.h"
#include "render/FrameView.h"
#include "render/ImpostorLook.h"
#include "render/Pose.h"
#include "render/SceneDrawList.h"

namespace render {

class ImpostorChooser {
  public:
    // Models shorter than `below` pixels on screen become pictures; 0 turns pictures off.
    ImpostorChooser(ImpostorLooks& looks, const FrameView& view, float below);

    // Whether Take knows the model's look, or that it has none; Meet makes it known. Take only
    // reads the looks met, so that threads may take side by side.
    bool Met(const engine::ModelRenderer& model) const;
    void Meet(const engine::ModelRenderer& model);

    // The model's look when it needs no meshes this frame: added to `out` as a picture, or out of
    // view; null when it is drawn as meshes (as a model not met is).
    const ImpostorLook* Take(const engine::ModelRenderer& model, const glm::mat4& world,
                             const PoseChannels& pose, std::vector<Impostor>& out) const;

  private:
    ImpostorLooks& looks_;
    DetailChooser detail_;
    glm::vec3 eye_;
    float below_;
};

}  // namespace render
