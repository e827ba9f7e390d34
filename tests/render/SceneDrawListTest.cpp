/*
 * Builds small scenes by hand in an engine runtime and checks what render::CollectScene gathers
 * from them: meshes by shape, see-through parts, blob shadows, world labels, impostors and
 * particles. The fixture begins from an empty scene, so the counts come from the objects a test
 * adds. Model and Prim put those objects together, Collect walks the scene into a fresh list, and
 * Of picks the opaque instances of one shape. Two tests call CollectScene themselves because they
 * need a list that lives from call to call.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/FrameView.h"
#include "render/ImpostorChooser.h"
#include "render/SceneDrawList.h"
#include "render/WorkerPool.h"

namespace {

using engine::PrimitiveShape;

class SceneDrawList : public ::testing::Test, public test_support::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene("empty", [](engine::Runtime&) {});
    }

    engine::ModelRenderer* Model(const std::string& name, glm::vec3 position,
                                 std::vector<engine::Primitive> parts, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = runtime.CreateGameObject(name, parent);
        o->transform()->SetLocalPosition(position);
        auto* model = o->AddComponent<engine::ModelRenderer>();
        model->SetPrimitives(std::move(parts));
        return model;
    }
    static engine::Primitive Prim(PrimitiveShape shape, glm::vec4 colour = {1, 0, 0, 1},
                                  glm::vec3 position = {0, 0, 0}, glm::vec3 scale = {1, 1, 1}) {
        engine::Primitive p;
        p.shape = shape;
        p.colour = colour;
        p.position = position;
        p.scale = scale;
        return p;
    }
    // Starts from a new list on each call, so nothing kept from an earlier frame can affect the
    // result. A test about kept data has to hold its own list.
    render::SceneDrawList Collect(render::SceneDrawSettings settings = {}) {
        render::SceneDrawList list;
        render::CollectScene(runtime, 0, settings, list);
        return list;
    }
    // The opaque lists are indexed by the shape's enum value. The result refers into the list
    // passed in, so that list must outlive it; a reference kept from a temporary Collect() would
    // dangle.
    static const std::vector<render::MeshInstance>& Of(const render::SceneDrawList& l, PrimitiveShape s) {
        return l.opaque[static_cast<std::size_t>(s)];
    }
};

TEST_F(SceneDrawList, PlacesEachPrimitiveInTheWorldGroupedByShapeAndSkipsWhatIsNotShown) {
    engine::ModelRenderer* parent = Model("Parent", {10, 0, 0}, {Prim(PrimitiveShape::Box)});
    parent->transform()->SetLocalScale({2, 2, 2});
    Model("Child", {1, 0, 0}, {Prim(PrimitiveShape::Sphere, {0, 1, 0, 1}, {0, 1, 0})}, parent->gameObject());
    // Three ways of not being shown: an inactive object, a disabled component and a colour with
    // alpha 0. The two boxes share the parent's shape, so a box count of 1 proves both were
    // skipped.
    Model("Hidden", {0, 0, 0}, {Prim(PrimitiveShape::Box)})->gameObject()->SetActive(false);
    Model("Disabled", {0, 0, 0}, {Prim(PrimitiveShape::Box)})->SetEnabled(false);
    Model("Invisible", {0, 0, 0}, {Prim(PrimitiveShape::Cone, {1, 1, 1, 0})});
    Model("Glass", {0, 0, 5}, {Prim(PrimitiveShape::Cylinder, {1, 1, 1, 0.5f})});

    const render::SceneDrawList list = Collect();
    ASSERT_EQ(Of(list, PrimitiveShape::Box).size(), 1u);
    ASSERT_EQ(Of(list, PrimitiveShape::Sphere).size(), 1u);
    EXPECT_TRUE(Of(list, PrimitiveShape::Cone).empty());
    // The child's sphere: parent at x 10 scaled 2, child 1 along, primitive 1 up.
    const render::MeshInstance& sphere = Of(list, PrimitiveShape::Sphere)[0];
    // The parent's scale doubles both the child's offset and the primitive's own: x = 10 + 2 × 1 =
    // 12 and y = 2 × 1 = 2.
    EXPECT_FLOAT_EQ(sphere.model[3].x, 12);
    EXPECT_FLOAT_EQ(sphere.model[3].y, 2);
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(sphere.model[0])), 2);
    EXPECT_EQ(sphere.colour, glm::vec4(0, 1, 0, 1));
    ASSERT_EQ(list.transparent.size(), 1u);
    EXPECT_EQ(list.transparent[0].shape, PrimitiveShape::Cylinder);
    EXPECT_EQ(list.instanceCount(), 3u);
}

TEST_F(SceneDrawList, ShadowsLieOnTheGroundUnderTheModelAndFadeAsItRises) {
    render::SceneDrawSettings settings;
    settings.groundHeight = 0.5f;
    engine::ModelRenderer* model = Model(
        "Person", {3, 0.5f, 4}, {Prim(PrimitiveShape::Capsule, {1, 1, 1, 1}, {0, 1, 0}, {0.4f, 0.5f, 0.4f})});
    Model("Flat", {0, 0.5f, 0}, {Prim(PrimitiveShape::Plane)})->castShadow = false;

    render::SceneDrawList list = Collect(settings);
    ASSERT_EQ(list.shadows.size(), 1u);
    // Copied, not referenced, because list is assigned anew below and a reference into it would
    // dangle.
    const render::BlobShadow onGround = list.shadows[0];
    EXPECT_EQ(onGround.centre, glm::vec3(3, 0.5f, 4));
    EXPECT_GT(onGround.radius, 0.1f);
    EXPECT_NEAR(onGround.strength, settings.shadowStrength, 1e-6f);

    model->transform()->SetLocalPosition({3, 3.5f, 4});
    list = Collect(settings);
    ASSERT_EQ(list.shadows.size(), 1u);
    EXPECT_EQ(list.shadows[0].centre, glm::vec3(3, 0.5f, 4));
    EXPECT_LT(list.shadows[0].strength, onGround.strength);

    // With the ground at 0.5, a rise of exactly shadowFadeHeight already gives no shadow, so the
    // limit itself belongs to the faded side; -1 is 1.5 below the ground.
    for (float y : {0.5f + settings.shadowFadeHeight, -1.0f}) {  // too high, or under the ground
        model->transform()->SetLocalPosition({3, y, 4});
        EXPECT_TRUE(Collect(settings).shadows.empty()) << y;
    }
}

TEST_F(SceneDrawList, AShadowFallsOnTheTopOfAStepUnderTheCasterAndOnTheGroundBesideIt) {
    // A step 2 high and 2.5 deep, turned a little, its box from the ground to its top.
    engine::ModelRenderer* step =
        Model("Step", {0, 0, 10}, {Prim(PrimitiveShape::Box, {1, 1, 1, 1}, {0, 1, 0}, {8, 2, 2.5f})});
    step->receiveShadows = true;
    step->castShadow = false;
    step->transform()->SetLocalEulerAngles({0, 20, 0});
    engine::ModelRenderer* person = Model(
        "Person", {0, 2, 10}, {Prim(PrimitiveShape::Capsule, {1, 1, 1, 1}, {0, 1, 0}, {0.4f, 0.5f, 0.4f})});

    render::SceneDrawList list = Collect();
    ASSERT_EQ(list.shadows.size(), 1u);
    EXPECT_NEAR(list.shadows[0].centre.y, 2, 1e-5f) << "on the step's top";
    // Full strength although the person stands 2 above the ground: the fade is measured from the
    // surface that catches the shadow.
    EXPECT_NEAR(list.shadows[0].strength, render::SceneDrawSettings{}.shadowStrength, 1e-5f);

    // Six units along z from the step's centre is about 6 × cos 20° = 5.6 along its turned depth
    // axis, well past its half depth of 1.25.
    person->transform()->SetLocalPosition({0, 0, 16});  // beside the step: on the ground
    list = Collect();
    ASSERT_EQ(list.shadows.size(), 1u);
    EXPECT_EQ(list.shadows[0].centre.y, 0);

    // The step's top at 2 is above the model's origin at 1, so it cannot catch the shadow, which
    // falls to the ground at 0.
    person->transform()->SetLocalPosition({0, 1, 10});  // inside the step, below its top: still the ground
    list = Collect();
    ASSERT_EQ(list.shadows.size(), 1u);
    EXPECT_EQ(list.shadows[0].centre.y, 0);
}

TEST_F(SceneDrawList, ATextWithoutARectangleIsALabelInTheWorld) {
    engine::GameObject* sign = runtime.CreateGameObject("Sign");
    sign->transform()->SetLocalPosition({1, 3, 5});
    sign->AddComponent<engine::ui::Text>()->text = "x10";
    engine::GameObject* screen = runtime.CreateGameObject("Screen");
    screen->AddComponent<engine::ui::RectTransform>();
    screen->AddComponent<engine::ui::Text>()->text = "LEVEL";
    // No rectangle, but no characters either, so no label: the expected count of 1 covers this
    // case as well as the screen text.
    runtime.CreateGameObject("Empty")->AddComponent<engine::ui::Text>();

    const render::SceneDrawList list = Collect();
    ASSERT_EQ(list.labels.size(), 1u);
    EXPECT_EQ(list.labels[0].text->text, "x10");
    EXPECT_EQ(glm::vec3(list.labels[0].world[3]), glm::vec3(1, 3, 5));
}

TEST_F(SceneDrawList, AWideModelCastsAShadowPerPrimitiveInsteadOfOneHugeBlob) {
    std::vector<engine::Primitive> trees;
    for (float x : {-9.0f, 9.0f, 20.0f})
        trees.push_back(Prim(PrimitiveShape::Sphere, {0, 1, 0, 1}, {x, 2, 0}, {1.6f, 1.6f, 1.6f}));
    trees.push_back(Prim(PrimitiveShape::Box, {1, 0, 0, 1}, {0, 4, 0}, {12, 0.4f, 0.4f}));  // a beam: no blob
    Model("Scenery", {0, 0, 0}, trees);
    const render::SceneDrawList list = Collect();
    // Three spheres and no beam. The shadows come in the order of the primitives, which is why
    // index 2 is the sphere at x 20.
    ASSERT_EQ(list.shadows.size(), 3u);
    EXPECT_EQ(list.shadows[2].centre.x, 20);
    EXPECT_LT(list.shadows[2].radius, 2.0f);
}

// How far a model reaches is kept from frame to frame in the list; a model whose parts change, or a
// copy changed apart from its original, casts the shadow of what it is now.
TEST_F(SceneDrawList, AShadowFollowsAChangeOfTheModelsParts) {
    // Makes the type known to the registry before Instantiate copies an object that carries it;
    // looking it up first avoids a second registration.
    if (!engine::Types().FindComponent(typeid(engine::ModelRenderer)))
        engine::Types().AddComponent<engine::ModelRenderer>();
    engine::ModelRenderer* model = Model("Pot", {0, 0, 0}, {Prim(PrimitiveShape::Sphere)});
    engine::GameObject* copy = engine::Instantiate(model->gameObject());
    copy->transform()->SetPosition({10, 0, 0});
    // One list serves the whole test, because the reach kept from frame to frame lives in it; a
    // new list per call would have nothing out of date to catch.
    render::SceneDrawList list;
    // Walks the scene again on each call, then finds the shadow by an exact float match, which
    // works since 0 and 10 are set exactly. The -1 means no shadow at that x and cannot pass for a
    // radius.
    const auto shadowAt = [&](float x) {
        render::CollectScene(runtime, 0, {}, list);
        for (const render::BlobShadow& shadow : list.shadows)
            if (shadow.centre.x == x) return shadow.radius;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(shadowAt(0), 0.3f);  // 0.6 of half a unit
    model->EditPrimitives()[0].scale = {2, 1, 2};
    EXPECT_FLOAT_EQ(shadowAt(0), 0.6f);
    EXPECT_FLOAT_EQ(shadowAt(10), 0.3f);
    // Same size but shifted by 0.5: the reach is 0.5 + 0.5 = 1, so the radius becomes 0.6 × 1. The
    // shadow is still found at x 10, since it is centred on the object and not on the part.
    copy->GetComponent<engine::ModelRenderer>()->SetPrimitives(
        {Prim(PrimitiveShape::Sphere, {1, 0, 0, 1}, {0.5f, 0, 0})});
    EXPECT_FLOAT_EQ(shadowAt(10), 0.6f);
}

// A crowd's walk shared out among threads gathers what one thread does, in the same order: on the
// first frame, when every look is new, and on a later one, when everything has moved. The crowd mixes
// pictures, meshes, see-through parts, boxes that take shadows and models riding on others.
TEST_F(SceneDrawList, AWalkSharedAmongThreadsGathersWhatOneThreadDoes) {
    const auto part = [](PrimitiveShape shape, glm::vec4 colour, glm::vec3 at, glm::vec3 size,
                         const char* name) {
        engine::Primitive p = Prim(shape, colour, at, size);
        p.part = name;
        return p;
    };
    const std::vector<engine::Primitive> person = {
        part(PrimitiveShape::Capsule, {0.8f, 0.2f, 0.2f, 1}, {0, 0.95f, 0}, {0.42f, 0.35f, 0.3f}, "body"),
        part(PrimitiveShape::Sphere, {0.9f, 0.8f, 0.6f, 1}, {0, 1.45f, 0}, {0.34f, 0.36f, 0.34f}, "head"),
        part(PrimitiveShape::Capsule, {0.2f, 0.2f, 0.5f, 1}, {-0.11f, 0.32f, 0}, {0.15f, 0.32f, 0.15f},
             "legL"),
        part(PrimitiveShape::Capsule, {0.2f, 0.2f, 0.5f, 1}, {0.11f, 0.32f, 0}, {0.15f, 0.32f, 0.15f},
             "legR"),
    };
    // Everyone stands under one object, so that threads meet in what lies above their models.
    engine::GameObject* crowd = runtime.CreateGameObject("Crowd");
    // The crowd object goes first, so moving it carries everyone along before each person is moved
    // as well: a person travels 0.2 in x and 1 in z between frames.
    std::vector<engine::GameObject*> movers{crowd};
    for (int i = 0; i < 900; ++i) {
        const glm::vec3 at{static_cast<float>(i % 25) - 12.0f, 0, 3.0f + static_cast<float>(i / 25) * 4.0f};
        engine::ModelRenderer* model = Model("Person", at, person, crowd);
        model->gameObject()->AddComponent<engine::Animator>();
        movers.push_back(model->gameObject());
        // Steps of 7, 11 and 13 share no factor, so the extras fall in changing combinations: 129
        // hats, 82 glasses and 70 steps among the 900 people.
        if (i % 7 == 0) Model("Hat", {0, 1.7f, 0}, {Prim(PrimitiveShape::Cone)}, model->gameObject());
        if (i % 11 == 0) Model("Glass", at, {Prim(PrimitiveShape::Cylinder, {1, 1, 1, 0.5f})});
        if (i % 13 == 0) {
            engine::ModelRenderer* step =
                Model("Step", at, {Prim(PrimitiveShape::Box, {1, 1, 1, 1}, {0, 0.1f, 0})});
            step->receiveShadows = true;
        }
    }
    const render::FrameView view = render::MakeFrameView(nullptr, {540, 960});
    // Looks are kept apart for the two runs, so neither finds what the other has already added,
    // and they outlive the frame loop, so the second frame meets looks from the first.
    render::ImpostorLooks alone, shared;
    render::SceneDrawList one, many;
    render::WorkerPool workers(3);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        render::ImpostorChooser oneChooser(alone, view, 100), manyChooser(shared, view, 100);
        render::CollectScene(runtime, 1.5f, {}, many, &manyChooser, &workers);
        render::CollectScene(runtime, 1.5f, {}, one, &oneChooser);
        // Guards against an empty comparison: two lists with nothing in them would agree, so the
        // scene must first yield impostors, meshes and receivers.
        ASSERT_GT(one.impostors.size(), 100u);
        ASSERT_GT(one.instanceCount(), 100u);
        ASSERT_FALSE(one.receivers.empty());
        // Sizes are asserted before indexing, as a shorter list would otherwise be read past its
        // end. Values are compared exactly, since a tolerance could hide a changed order between
        // close neighbours.
        for (std::size_t shape = 0; shape < render::kShapeCount; ++shape) {
            ASSERT_EQ(many.opaque[shape].size(), one.opaque[shape].size());
            for (std::size_t i = 0; i < one.opaque[shape].size(); ++i)
                ASSERT_EQ(many.opaque[shape][i].model, one.opaque[shape][i].model) << shape << " " << i;
        }
        ASSERT_EQ(many.transparent.size(), one.transparent.size());
        for (std::size_t i = 0; i < one.transparent.size(); ++i)
            ASSERT_EQ(many.transparent[i].instance.model, one.transparent[i].instance.model);
        ASSERT_EQ(many.impostors.size(), one.impostors.size());
        for (std::size_t i = 0; i < one.impostors.size(); ++i) {
            ASSERT_EQ(many.impostors[i].centre, one.impostors[i].centre);
            ASSERT_EQ(many.impostors[i].cell, one.impostors[i].cell);
        }
        ASSERT_EQ(many.shadows.size(), one.shadows.size());
        for (std::size_t i = 0; i < one.shadows.size(); ++i) {
            ASSERT_EQ(many.shadows[i].centre, one.shadows[i].centre);
            ASSERT_EQ(many.shadows[i].radius, one.shadows[i].radius);
        }
        for (engine::GameObject* mover : movers)
            mover->transform()->SetPosition(mover->transform()->position() + glm::vec3(0.1f, 0, 0.5f));
    }
}

TEST_F(SceneDrawList, LiveParticlesBecomeBillboardsThatShrinkAndFadeWithAge) {
    auto* effect = runtime.CreateGameObject("Burst")->AddComponent<engine::ParticleEffect>();
    effect->count = 12;
    effect->lifetime = 1.0f;
    effect->size = 0.4f;
    effect->Play();
    // The frame counts have to fit the one-second lifetime: after 41 frames the 12 particles must
    // still live, after 71 none may.
    Frames(1);
    const render::SceneDrawList young = Collect();
    ASSERT_EQ(young.particles.size(), 12u);
    Frames(40);
    const render::SceneDrawList old = Collect();
    ASSERT_EQ(old.particles.size(), 12u);
    EXPECT_LT(old.particles[0].size, young.particles[0].size);
    EXPECT_LT(old.particles[0].colour.a, young.particles[0].colour.a);
    Frames(30);
    EXPECT_TRUE(Collect().particles.empty());
}

}  // namespace
