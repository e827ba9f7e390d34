/*
 * Runs a table of model matrices through one detail chooser, built from the view, projection and
 * viewport height of the fallback view, and compares the chosen mesh detail with the expected one.
 * An empty result means that the model is not drawn. The rows cover distance, culling at the edges
 * of the view and models so close that they surround the eye.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/Detail.h"
#include "render/FrameView.h"

namespace {

using engine::PrimitiveShape;
using render::MeshDetail;

glm::mat4 At(glm::vec3 position, float size) {
    return glm::scale(glm::translate(glm::mat4(1), position), glm::vec3(size));
}

// The fallback view: eye at (0, 6, -9), looking down +z, 540 × 960.
TEST(Detail, PartsOutOfViewOrUnderAPixelAreLeftOutAndSmallOnesDrawnCoarser) {
    const render::FrameView view = render::MakeFrameView(nullptr, {540, 960});
    const render::DetailChooser chooser(view.view, view.projection, view.viewport.y);
    struct Case {
        const char* what;
        glm::mat4 model;
        std::optional<MeshDetail> detail;
        PrimitiveShape shape = PrimitiveShape::Sphere;
    };
    // An arm: a capsule as long as a head is wide, and much thinner.
    const auto arm = [](glm::vec3 position) {
        // The capsule mesh runs from -1 to 1 in y, so a y scale of 0.3 gives an arm 0.6 long and
        // 0.12 wide.
        return glm::scale(glm::translate(glm::mat4(1), position), {0.12f, 0.3f, 0.12f});
    };
    // The head is about 12.1 units from the eye at z 2, 34.4 at z 25 and 99.1 at z 90. The two
    // left edge rows differ in x alone: a sphere of size 1 at -5.3 still reaches to -4.8 and
    // shows, one at -6.5 stops at -6 and does not.
    const Case cases[] = {
        {"a person's head near the start", At({0, 1, 2}, 0.5f), MeshDetail::Fine},
        {"the same a little way off", At({0, 1, 25}, 0.5f), MeshDetail::Coarse},
        {"the same far down the road", At({0, 1, 90}, 0.5f), MeshDetail::Tiny},
        {"an arm near the start", arm({0, 1, 2}), MeshDetail::Coarse, PrimitiveShape::Capsule},
        {"an arm a little way off", arm({0, 1, 25}), MeshDetail::Tiny, PrimitiveShape::Capsule},
        {"an eye far down the road", At({0, 1.5f, 130}, 0.05f), std::nullopt},
        {"behind the camera", At({0, 6, -20}, 1), std::nullopt},
        {"far to the side", At({60, 0, 10}, 1), std::nullopt},
        {"centre just past the left edge", At({-5.3f, 0, 5}, 1.0f), MeshDetail::Fine},
        {"wholly past the left edge", At({-6.5f, 0, 5}, 1.0f), std::nullopt},
        {"around the eye", At({0, 6, -9}, 1), MeshDetail::Smooth},
        {"a platform filling the view", At({0, 0, 6}, 10), MeshDetail::Smooth},
    };
    for (const Case& c : cases) EXPECT_EQ(chooser.Choose(c.model, c.shape), c.detail) << c.what;
    // Whether a tall thin capsule is drawn at all goes by its length, not its width.
    EXPECT_TRUE(chooser.Choose(glm::scale(glm::translate(glm::mat4(1), {0, 1.5f, 90}), {0.05f, 1.5f, 0.05f}),
                               PrimitiveShape::Capsule));
}

}  // namespace
