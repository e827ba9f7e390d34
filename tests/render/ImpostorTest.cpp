/*
 * Tests the replacement of far, walking people by flat pictures taken from an atlas. A chooser
 * first meets a model, which records a look for it in the shared looks, and may then take it,
 * which adds an impostor naming the look, the atlas cell, the centre and the scale. The grid maps
 * yaw, elevation and leg swing to cells. Further tests bake a look's parts into the cells, cut
 * each quad to the covered texels and follow changes of a model's primitives.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <utility>

#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "render/FrameView.h"
#include "render/ImpostorChooser.h"
#include "render/ImpostorLook.h"
#include "render/MeshData.h"
#include "render/Pose.h"

namespace {

using engine::Primitive;
using engine::PrimitiveShape;
using render::ImpostorGrid;

Primitive Part(PrimitiveShape shape, glm::vec4 colour, glm::vec3 position, glm::vec3 scale,
               const char* part) {
    Primitive p;
    p.shape = shape;
    p.colour = colour;
    p.position = position;
    p.scale = scale;
    p.part = part;
    return p;
}

// A person as the crowd's prefab builds one.
std::vector<Primitive> Person() {
    const glm::vec4 shirt{0.85f, 0.15f, 0.15f, 1}, skin{0.95f, 0.78f, 0.62f, 1},
        trousers{0.2f, 0.25f, 0.45f, 1};
    return {
        Part(PrimitiveShape::Capsule, shirt, {0, 0.95f, 0}, {0.42f, 0.35f, 0.3f}, "body"),
        Part(PrimitiveShape::Sphere, skin, {0, 1.45f, 0}, {0.34f, 0.36f, 0.34f}, "head"),
        Part(PrimitiveShape::Sphere, {0.25f, 0.15f, 0.08f, 1}, {0, 1.55f, -0.03f}, {0.36f, 0.22f, 0.36f},
             "head"),
        Part(PrimitiveShape::Capsule, shirt, {-0.3f, 0.95f, 0}, {0.12f, 0.3f, 0.12f}, "armL"),
        Part(PrimitiveShape::Capsule, shirt, {0.3f, 0.95f, 0}, {0.12f, 0.3f, 0.12f}, "armR"),
        Part(PrimitiveShape::Capsule, trousers, {-0.11f, 0.32f, 0}, {0.15f, 0.32f, 0.15f}, "legL"),
        Part(PrimitiveShape::Capsule, trousers, {0.11f, 0.32f, 0}, {0.15f, 0.32f, 0.15f}, "legR"),
        Part(PrimitiveShape::Sphere, {0, 0, 0, 0}, {0, 1.5f, 0.2f}, {0.1f, 0.1f, 0.1f}, ""),  // not shown
    };
}

class Impostors : public ::testing::Test, public test_support::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene("empty", [](engine::Runtime&) {});
    }
    // The animator is optional because a model without one must stay meshes. The primitives go in
    // last, once the renderer exists.
    engine::ModelRenderer* Model(std::vector<Primitive> primitives, bool animated = true) {
        engine::GameObject* o = runtime.CreateGameObject("Person");
        if (animated) o->AddComponent<engine::Animator>();
        auto* model = o->AddComponent<engine::ModelRenderer>();
        model->SetPrimitives(std::move(primitives));
        return model;
    }
    // Reads from right to left: a point is scaled, pitched, yawed and then moved, so the scale
    // acts along the model's own axes and the position is not turned. A yaw of 90 takes +z to +x,
    // which is to the right on the screen.
    static glm::mat4 At(glm::vec3 position, float yaw = 0, glm::vec3 scale = glm::vec3(1), float pitch = 0) {
        glm::mat4 m = glm::translate(glm::mat4(1), position);
        m = glm::rotate(m, glm::radians(yaw), {0, 1, 0});
        m = glm::rotate(m, glm::radians(pitch), {1, 0, 0});
        return glm::scale(m, scale);
    }

    // The fallback camera: at (0, 6, -9) looking down +z, at a phone's screen.
    render::FrameView view = render::MakeFrameView(nullptr, {540, 960});
    // Shared by the choosers of one test, so looks outlive a chooser. GoogleTest builds a new
    // fixture for each test, so every test starts with none.
    render::ImpostorLooks looks;
};

TEST_F(Impostors, OnlyAFarUprightStandingOrWalkingModelBecomesAPictureOfTheNearestView) {
    const render::PoseChannels walk = render::WalkPose(1.0f / 9.0f);
    // Differs from the walk in the arms alone, so a refusal must come from them. The tailed and
    // glassy people below likewise differ from the plain one in a single thing.
    render::PoseChannels hop = walk;
    hop.armRaise = 60;
    std::vector<Primitive> tailed = Person();
    tailed.push_back(Part(PrimitiveShape::Cone, {1, 1, 1, 1}, {0, 0.5f, -0.4f}, {0.1f, 0.1f, 0.4f}, "tail"));
    std::vector<Primitive> glassy = Person();
    glassy[0].colour.a = 0.5f;

    // cell: none when the model stays meshes, -1 when it is taken but not drawn (out of view).
    struct Case {
        const char* what;
        glm::mat4 world;
        render::PoseChannels pose;
        std::vector<Primitive> primitives;
        bool animated;
        // In the table, -2 marks a model that Take refuses and so stays meshes. It is kept apart
        // from -1, where Take accepts the model but adds no picture.
        int cell;
        float scale;
    };
    // The arguments are yaw, elevation and swing indices, in that order. Swing index 4 is the one
    // that the walk pose above must resolve to.
    const int behind = ImpostorGrid::Cell(0, 1, 4);  // seen from behind, 10° down, a ninth of a stride
    // Half a turn gives yaw index 6, so a step is 30°, and a model turned by 90 gets index 9, that
    // is 270: the index runs against the model's own turn. For the elevation, the eye is 6 up and
    // 49 away from a model at z 40, about 7° and so nearer to 10 than to level. At z 80 the angle
    // is about 3.9°, and at height 5.1 about 1.1°, so both take the level view.
    const Case cases[] = {
        {"far, from behind", At({0, 0, 40}), walk, Person(), true, behind, 1},
        {"far, twice the size, seen from level", At({0, 0, 80}, 0, glm::vec3(2)), walk, Person(), true,
         ImpostorGrid::Cell(0, 0, 4), 2},
        {"far, facing right: its left side", At({0, 0, 40}, 90), walk, Person(), true,
         ImpostorGrid::Cell(9, 1, 4), 1},
        {"far, facing the camera", At({0, 0, 40}, 180), walk, Person(), true, ImpostorGrid::Cell(6, 1, 4), 1},
        {"far and high: seen from level", At({0, 5.1f, 40}), walk, Person(), true,
         ImpostorGrid::Cell(0, 0, 4), 1},
        {"near", At({0, 0, 4}), walk, Person(), true, -2, 0},
        {"far, behind the camera", At({0, 0, -40}), walk, Person(), true, -1, 0},
        {"far, arms raised", At({0, 0, 40}), hop, Person(), true, -2, 0},
        {"far, without an animator", At({0, 0, 40}), walk, Person(), false, -2, 0},
        {"far, leaning", At({0, 0, 40}, 0, glm::vec3(1), 20), walk, Person(), true, -2, 0},
        {"far, stretched", At({0, 0, 40}, 0, {1, 2, 1}), walk, Person(), true, -2, 0},
        {"far, mirrored", At({0, 0, 40}, 0, {-1, 1, 1}), walk, Person(), true, -2, 0},
        {"far, with a tail", At({0, 0, 40}), walk, tailed, true, -2, 0},
        {"far, see-through", At({0, 0, 40}), walk, glassy, true, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::ModelRenderer* model = Model(c.primitives, c.animated);
        // The last argument limits the size at which pictures are used: with 100, the person at z
        // 4 stays meshes and the one at z 40 becomes a picture.
        render::ImpostorChooser chooser(looks, view, 100);
        std::vector<render::Impostor> out;
        // Meeting has to come before taking, because Take does not create a look.
        chooser.Meet(*model);
        const bool taken = chooser.Take(*model, c.world, c.pose, out);
        EXPECT_EQ(taken, c.cell != -2);
        // Both negative values expect an empty list, so there is no impostor to look at further
        // down.
        if (c.cell < 0) {
            EXPECT_TRUE(out.empty());
            continue;
        }
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].cell, c.cell);
        EXPECT_FLOAT_EQ(out[0].scale, c.scale);
        // An impostor holds an index into the looks, not a look of its own.
        const render::ImpostorLook& look = looks[out[0].look];
        // The picture must sit where the model's centre is after the world matrix. Using the
        // model's origin instead would put it at the feet.
        EXPECT_NEAR(glm::distance(out[0].centre, glm::vec3(c.world * glm::vec4(look.centre(), 1))), 0, 1e-4f);
    }
    EXPECT_EQ(looks.size(), 1u);  // one look for every copy of the person, none for the others
}

TEST_F(Impostors, ASizeOfZeroTurnsPicturesOff) {
    render::ImpostorChooser chooser(looks, view, 0);
    std::vector<render::Impostor> out;
    const engine::ModelRenderer* model = Model(Person());
    chooser.Meet(*model);
    EXPECT_FALSE(chooser.Take(*model, At({0, 0, 40}), render::WalkPose(0), out));
    // With a size of zero even Meet leaves the looks empty, so nothing would have to be baked.
    EXPECT_EQ(looks.size(), 0u);
}

// Taking only reads the looks met, so that threads may take side by side: a model not met yet is
// drawn as meshes, never made a look of on the way.
TEST_F(Impostors, AModelNotMetYetStaysMeshes) {
    render::ImpostorChooser chooser(looks, view, 100);
    std::vector<render::Impostor> out;
    const engine::ModelRenderer* model = Model(Person());
    EXPECT_FALSE(chooser.Take(*model, At({0, 0, 40}), render::WalkPose(0), out));
    // The refused Take must not have added a look behind the caller's back.
    EXPECT_EQ(looks.size(), 0u);
    chooser.Meet(*model);
    // Model, matrix and pose are the same as in the refused call, so Meet alone makes the
    // difference.
    EXPECT_TRUE(chooser.Take(*model, At({0, 0, 40}), render::WalkPose(0), out));
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(Impostors, EveryViewHasItsOwnCellInTheAtlasAndIsFoundAgain) {
    // Upper left or lower left makes no difference here: what counts is that no two cells start at
    // the same texel.
    std::set<std::pair<int, int>> corners;
    for (int e = 0; e < static_cast<int>(ImpostorGrid::kElevations.size()); ++e)
        for (int s = 0; s < ImpostorGrid::kSwings; ++s)
            for (int y = 0; y < ImpostorGrid::kYaws; ++y) {
                const int cell = ImpostorGrid::Cell(y, e, s);
                // A round trip: the exact angles and swing of a cell must lead back to that cell,
                // or the bake and the choice would disagree about what it shows.
                EXPECT_EQ(ImpostorGrid::Nearest(ImpostorGrid::Yaw(y), ImpostorGrid::kElevations[e],
                                                ImpostorGrid::Swing(s)),
                          cell);
                const glm::ivec4 texels = ImpostorGrid::Texels(cell);
                EXPECT_TRUE(corners.insert({texels.x, texels.y}).second);
                EXPECT_EQ(glm::ivec2(texels.z, texels.w), ImpostorGrid::kCellSize);
                EXPECT_GE(texels.x, 0);
                EXPECT_GE(texels.y, 0);
                // The sum is one past the cell's last texel, so it may equal the atlas size but
                // not exceed it.
                EXPECT_LE(texels.x + texels.z, ImpostorGrid::kAtlasSize.x);
                EXPECT_LE(texels.y + texels.w, ImpostorGrid::kAtlasSize.y);
            }
    // Yaw wraps around: 359 is 1° from 0 but 29° from 330, so a plain difference of numbers would
    // pick the wrong view.
    EXPECT_EQ(ImpostorGrid::Nearest(359, 0, 0), ImpostorGrid::Nearest(0, 0, 0));
    EXPECT_EQ(ImpostorGrid::Nearest(-30, 0, 0), ImpostorGrid::Nearest(330, 0, 0));
    // An elevation of 90 falls to index 3 and a swing of 7 to the last swing, so values beyond the
    // grid still give a cell that exists.
    EXPECT_EQ(ImpostorGrid::Nearest(0, 90, 7), ImpostorGrid::Cell(0, 3, ImpostorGrid::kSwings - 1));
}

// The bake draws every part of the model into each cell and nothing across its edges, and the
// quad of a cell covers all that the cell shows.
TEST_F(Impostors, EachCellHoldsTheWholeModelWithinItsEdgesAndItsQuad) {
    // Find takes bare primitives too and adds the look if need be, so this test needs neither a
    // chooser nor a model in the scene.
    const std::optional<std::size_t> index = looks.Find(Person());
    ASSERT_TRUE(index);
    const render::ImpostorLook& look = looks[*index];
    // One list of instances for each shape, in the order of the shape enum. The matrices place the
    // parts in atlas texels, over all the cells at once.
    const auto baked = look.BakeInstances();
    std::vector<int> parts(ImpostorGrid::kCells, 0);
    for (std::size_t shape = 0; shape < baked.size(); ++shape) {
        const render::MeshData mesh =
            render::BuildPrimitiveMesh(static_cast<PrimitiveShape>(shape), render::MeshDetail::Fine);
        for (const render::MeshInstance& instance : baked[shape]) {
            // The fourth column of a matrix is its translation, here the middle of the part in the
            // atlas.
            const glm::vec2 middle(instance.model[3]);
            // Whole division gives column and row: a middle two and a half cells across is in
            // column 2. The cell number then counts along the rows.
            const glm::ivec2 at = glm::ivec2(middle) / ImpostorGrid::kCellSize;
            const int cell = at.y * ImpostorGrid::kColumns + at.x;
            // Checked before the number is used as an index into the counts.
            ASSERT_LT(cell, ImpostorGrid::kCells);
            ++parts[static_cast<std::size_t>(cell)];
            const glm::ivec4 texels = ImpostorGrid::Texels(cell);
            const render::ImpostorLook::Extent& extent = look.extent(cell);
            const glm::vec2 quadLow = look.Texel(cell, extent.low), quadHigh = look.Texel(cell, extent.high);
            for (const render::Vertex& v : mesh.vertices) {
                const glm::vec2 p(instance.model * glm::vec4(v.position, 1));
                // One texel stays free inside each edge of the cell, so a part that only just fits
                // does not pass.
                ASSERT_GE(p.x, texels.x + 1) << "cell " << cell;
                ASSERT_GE(p.y, texels.y + 1) << "cell " << cell;
                ASSERT_LE(p.x, texels.x + texels.z - 1) << "cell " << cell;
                ASSERT_LE(p.y, texels.y + texels.w - 1) << "cell " << cell;
                // The extent is in the look's own units, so Texel brings its corners into the
                // atlas before they are compared with the vertices.
                ASSERT_TRUE(p.x >= quadLow.x && p.y >= quadLow.y && p.x <= quadHigh.x && p.y <= quadHigh.y)
                    << "cell " << cell;
            }
        }
    }
    // The person has eight primitives. The eighth has an alpha of 0 and must not be baked, which
    // leaves seven in each cell.
    for (int n : parts) EXPECT_EQ(n, 7);  // the shown parts of the person
}

// A quad cut to what the bake covered holds the covered texels and one more around them, never
// more than the cell's bounds; a cell the bake left empty keeps its bounds.
TEST_F(Impostors, ACellsQuadIsCutToTheTexelsItsBakeCovered) {
    const std::optional<std::size_t> index = looks.Find(Person());
    ASSERT_TRUE(index);
    const render::ImpostorLook& look = looks[*index];
    const glm::ivec2 atlasSize = ImpostorGrid::kAtlasSize;
    // Four bytes a texel, all zero at first, so no cell counts as covered until Cover marks it.
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(atlasSize.x * atlasSize.y) * 4, 0);
    const int cell = ImpostorGrid::Cell(3, 1, 2);
    const render::ImpostorLook::Extent& bounds = look.extent(cell);
    // The block below stays 5 and 6 texels within these bounds, so that the cut quad, which is a
    // little larger than the block, does not meet them and is not clamped.
    const glm::vec2 boundsLow = look.Texel(cell, bounds.low), boundsHigh = look.Texel(cell, bounds.high);
    // Covered: a block well inside the bounds, and a column reaching past their top.
    const glm::ivec2 low = glm::ivec2(boundsLow) + 5, high = glm::ivec2(boundsHigh) - 6;
    const auto Cover = [&](int x, int y) {
        // The fourth byte of a texel is its alpha. The colour bytes stay 0, so coverage has to be
        // read from alpha.
        atlas[static_cast<std::size_t>((y * atlasSize.x + x) * 4 + 3)] = 255;
    };
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) Cover(x, y);

    // A covered texel x fills x to x + 1. With one more texel around, texels 10 to 20 give a quad
    // from 9 to 22, hence low - 1 but high + 2.
    const render::ImpostorLook::Extent cut = look.CoveredExtent(cell, atlas);
    EXPECT_NEAR(look.Texel(cell, cut.low).x, low.x - 1, 1e-3);
    EXPECT_NEAR(look.Texel(cell, cut.low).y, low.y - 1, 1e-3);
    EXPECT_NEAR(look.Texel(cell, cut.high).x, high.x + 2, 1e-3);
    EXPECT_NEAR(look.Texel(cell, cut.high).y, high.y + 2, 1e-3);

    const glm::ivec4 texels = ImpostorGrid::Texels(cell);
    // Runs on to the last row of the cell, past the top of the bounds, but not into another cell.
    for (int y = high.y; y < texels.y + texels.w; ++y) Cover(low.x, y);
    // Coverage beyond the bounds does not widen the quad: its top is held at the bounds.
    EXPECT_FLOAT_EQ(look.CoveredExtent(cell, atlas).high.y, bounds.high.y);

    // Nothing was marked in the next cell, so there is no lowest or highest texel to cut to.
    const render::ImpostorLook::Extent empty = look.CoveredExtent(cell + 1, atlas);
    EXPECT_EQ(empty.low, look.extent(cell + 1).low);
    EXPECT_EQ(empty.high, look.extent(cell + 1).high);
}

}  // namespace

// A model's look is remembered between frames, so a change of its primitives must show: a recoloured
// person is another picture, and a person who turns see-through is no picture at all.
TEST_F(Impostors, AModelsLookFollowsAChangeOfItsPrimitives) {
    engine::ModelRenderer* model = Model(Person());
    const std::optional<std::size_t> red = looks.Find(*model);
    ASSERT_TRUE(red);
    // Unchanged primitives give the same index again, not a second look.
    EXPECT_EQ(looks.Find(*model), red);

    // The edit happens in place on the same model, so a look remembered by the model alone would
    // go stale here.
    model->EditPrimitives()[0].colour = {0.2f, 0.7f, 0.3f, 1};
    const std::optional<std::size_t> green = looks.Find(*model);
    ASSERT_TRUE(green);
    EXPECT_NE(green, red);

    model->EditPrimitives()[0].colour.a = 0.5f;
    EXPECT_FALSE(looks.Find(*model));
    // Back to the first content, back to the first look: looks are matched by what the primitives
    // are, and the red one was kept although no model used it.
    model->SetPrimitives(Person());
    EXPECT_EQ(looks.Find(*model), red);
    // Red and green. The see-through version added none, and the return to red made no duplicate.
    EXPECT_EQ(looks.size(), 2u);
}
