// Copies of template objects: fields through the Fields lists, references inside the copy pointing
// into it, references outside it kept, and the hooks of a new active object.
#include <glm/gtc/epsilon.hpp>

#include "SerializeFixture.h"
#include "engine/serialize/Instantiate.h"

using namespace test_support;

namespace {

// Builds one template tree in a scene and checks what engine::Instantiate makes of it: links
// between objects, plain fields and flags, hooks, and placement under a parent. SetUp fills the
// pointers to the originals, against which the tests compare the copies. Probe components append
// their hooks to a shared event list that SetUp empties last, so the lists expected later hold
// just what came after it. Further tests copy a component, a prefab, and an object made while a
// scene is being built.
class InstantiateTest : public SerializeTest {
  protected:
    // Template "Enemy" with children "Eye" and "Tail"; "World" outside it.
    void SetUp() override {
        runtime.scenes().Add("Built", [this](engine::Runtime& rt, engine::Scene&) {
            world_ = rt.CreateGameObject("World");
            worldProbe_ = world_->AddComponent<Probe>();
            enemy_ = rt.CreateGameObject("Enemy");
            enemy_->SetTag("Enemy");
            enemy_->SetLayer(4);
            enemy_->transform()->SetLocalPosition({1, 2, 3});
            eye_ = rt.CreateGameObject("Eye", enemy_);
            tail_ = rt.CreateGameObject("Tail", enemy_);
            // Inactive before its Probe is added, so Tail supplies no hook events, and a copy must
            // keep that flag.
            tail_->SetActive(false);
            everything_ = enemy_->AddComponent<Everything>();
            eyeProbe_ = eye_->AddComponent<Probe>();
            tailProbe_ = tail_->AddComponent<Probe>();
            eyeProbe_->value = 5;
            eyeProbe_->buddy = tailProbe_;    // inside the tree
            tailProbe_->buddy = worldProbe_;  // outside it
            everything_->target = eye_;
            everything_->probe = worldProbe_;
            everything_->label = "copied";
            // One marker inside the tree and one outside, so the choice is made per list element:
            // in a copy path[0] moves to the new Tail, path[1] stays on World.
            everything_->path = {Waypoint{{1, 0, 0}, 0.5f, tail_}, Waypoint{{2, 0, 0}, 0, world_}};
            everything_->tuning = std::make_shared<Tuning>();
            everything_->SetEnabled(false);
        });
        runtime.LoadSceneNow("Built");
        // Runs the originals' pending Start hooks now. Left waiting, World.Start and Eye.Start
        // would show up in a test's first Frames call and break its expected list.
        Frames(1);
        Probe::Events().clear();
    }

    engine::GameObject* world_ = nullptr;
    engine::GameObject* enemy_ = nullptr;
    engine::GameObject* eye_ = nullptr;
    engine::GameObject* tail_ = nullptr;
    Probe* worldProbe_ = nullptr;
    Probe* eyeProbe_ = nullptr;
    Probe* tailProbe_ = nullptr;
    Everything* everything_ = nullptr;
};

TEST_F(InstantiateTest, ReferencesInsideTheCopyPointIntoItAndOthersStay) {
    engine::GameObject* copy = engine::Instantiate(enemy_);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, enemy_);
    auto* copyEye = copy->transform()->Find("Eye")->gameObject();
    auto* copyTail = copy->transform()->Find("Tail")->gameObject();
    auto* e = copy->GetComponent<Everything>();
    ASSERT_TRUE(copyEye && copyTail && e);

    EXPECT_EQ(e->target.Get(), copyEye);
    EXPECT_EQ(copyEye->GetComponent<Probe>()->buddy.Get(), copyTail->GetComponent<Probe>());
    EXPECT_EQ(e->path[0].marker.Get(), copyTail);  // inside a list of records too
    EXPECT_EQ(e->probe.Get(), worldProbe_);
    EXPECT_EQ(copyTail->GetComponent<Probe>()->buddy.Get(), worldProbe_);
    EXPECT_EQ(e->path[1].marker.Get(), world_);
    EXPECT_EQ(e->tuning.get(), everything_->tuning.get()) << "data assets are shared";
    // The original is untouched.
    EXPECT_EQ(everything_->target.Get(), eye_);
    EXPECT_EQ(eyeProbe_->buddy.Get(), tailProbe_);
}

TEST_F(InstantiateTest, CopiesNameTagLayerPoseActiveAndEnabledFlags) {
    engine::GameObject* copy = engine::Instantiate(enemy_);
    EXPECT_EQ(copy->name(), "Enemy");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 4);
    EXPECT_EQ(copy->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->GetComponent<Everything>()->label, "copied");
    EXPECT_FALSE(copy->GetComponent<Everything>()->enabled());
    EXPECT_EQ(copy->transform()->Find("Eye")->gameObject()->GetComponent<Probe>()->value, 5);
    EXPECT_FALSE(copy->transform()->Find("Tail")->gameObject()->activeSelf());
    EXPECT_EQ(runtime.activeScene()->roots().back().get(), copy) << "a copy without parent is a new root";
}

TEST_F(InstantiateTest, TheCopyGetsTheHooksOfANewActiveObject) {
    // Awake and OnEnable run inside the call, before any frame. Start waits for the next frame,
    // which is why the second check needs Frames(1).
    engine::Instantiate(enemy_);
    // The inactive Tail gets nothing yet.
    EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"Eye.Awake", "Eye.OnEnable"}));
    Probe::Events().clear();
    Frames(1);
    EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"Eye.Start"}));
}

TEST_F(InstantiateTest, UnderAnInactiveParentTheCopyWaits) {
    auto* shelf = runtime.CreateGameObject("Shelf");
    shelf->SetActive(false);
    // Eye's own flag is on, yet the copy is inactive in the hierarchy because Shelf is. Its Awake
    // and OnEnable are put off until Shelf is activated, not dropped.
    engine::GameObject* copy = engine::Instantiate(eye_, shelf->transform());
    EXPECT_EQ(copy->parent(), shelf);
    EXPECT_TRUE(Probe::Events().empty());
    shelf->SetActive(true);
    EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"Eye.Awake", "Eye.OnEnable"}));
}

TEST_F(InstantiateTest, AtAPositionAndRotationInTheWorld) {
    auto* holder = runtime.CreateGameObject("Holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    // A quarter turn about y takes the forward axis from +z to +x, hence the expected (1, 0, 0).
    const glm::quat turn = engine::EulerToQuat({0, 90, 0});
    // Position and rotation are in world space even with a parent given. Holder sits at (10, 0, 0)
    // without rotation, so the local position comes out as (0, 5, 0) - (10, 0, 0) = (-10, 5, 0).
    engine::GameObject* copy = engine::Instantiate(eye_, glm::vec3(0, 5, 0), turn, holder->transform());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->transform()->position(), glm::vec3(0, 5, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->transform()->localPosition(), glm::vec3(-10, 5, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->transform()->forward(), glm::vec3(1, 0, 0), 1e-5f)));
}

TEST_F(InstantiateTest, ACopyOfAComponentReturnsTheCopysComponent) {
    // The object that owns the component is copied with it, and the result is the matching Probe
    // on the new Tail. World is not part of that tree, so buddy keeps pointing at the original.
    Probe* copy = engine::Instantiate(tailProbe_);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tailProbe_);
    EXPECT_EQ(copy->gameObject()->name(), "Tail");
    EXPECT_EQ(copy->buddy.Get(), worldProbe_);
}

TEST_F(InstantiateTest, AnUnregisteredComponentIsAnErrorAndLeavesNothing) {
    // The unregistered component sits on a child, so the failure comes from below the root being
    // copied. Still, no partial copy may stay among the roots and no hook may have run.
    eye_->AddComponent<Unregistered>();
    const auto rootsBefore = runtime.activeScene()->roots().size();
    try {
        engine::Instantiate(enemy_);
        FAIL() << "expected an error";
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot copy 'Eye': its component test_support.Unregistered is not registered");
    }
    EXPECT_EQ(runtime.activeScene()->roots().size(), rootsBefore);
    EXPECT_TRUE(Probe::Events().empty());
    EXPECT_THROW(engine::Instantiate(static_cast<engine::GameObject*>(nullptr)), engine::ArgumentNullError);
}

TEST_F(InstantiateTest, APrefabBuildsAFreshTreeEachTime) {
    // The buddy is given by name, B, which has to resolve within each new tree and not to a B made
    // earlier under the same parent.
    Write("prefabs/Pair.json", R"({"name": "Pair", "components": [{"Probe": {"buddy": "B"}}],
                                   "children": [{"name": "B", "components": [{"Probe": {"value": 3}}]}]})");
    auto prefab = assets->LoadPrefab("Pair");
    engine::GameObject* first = engine::Instantiate(*prefab, world_->transform());
    engine::GameObject* second = engine::Instantiate(*prefab, world_->transform());
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(first->parent(), world_);
    auto* firstB = first->transform()->Find("B")->gameObject()->GetComponent<Probe>();
    EXPECT_EQ(first->GetComponent<Probe>()->buddy.Get(), firstB);
    EXPECT_EQ(firstB->value, 3);
    EXPECT_NE(second->GetComponent<Probe>()->buddy.Get(), firstB);
    // One copy is finished before the next begins, and within it parent comes before child, each
    // with Awake then OnEnable. No frame has run, so there is no Start.
    EXPECT_EQ(Probe::Events(),
              (std::vector<std::string>{"Pair.Awake", "Pair.OnEnable", "B.Awake", "B.OnEnable", "Pair.Awake",
                                        "Pair.OnEnable", "B.Awake", "B.OnEnable"}));
    engine::GameObject* placed =
        engine::Instantiate(*prefab, glm::vec3(4, 0, 0), glm::quat(1, 0, 0, 0), world_->transform());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(placed->transform()->position(), glm::vec3(4, 0, 0), 1e-5f)));
}

// Inside a scene build the scene's own activation runs the hooks, once.
TEST_F(SerializeTest, CopiesMadeWhileASceneIsBuiltGetTheirHooksOnce) {
    RegisterTestTypes();
    runtime.scenes().Add("Spawning", [](engine::Runtime& rt, engine::Scene&) {
        auto* original = rt.CreateGameObject("Original");
        original->AddComponent<Probe>();
        // Hooks are held back until the build ends, so the rename comes first and the events read
        // Copy.Awake. Outside a build they would have run inside Instantiate, under the name
        // Original.
        engine::Instantiate(original)->SetName("Copy");
    });
    runtime.LoadSceneNow("Spawning");
    EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"Original.Awake", "Original.OnEnable", "Copy.Awake",
                                                         "Copy.OnEnable"}));
}

}  // namespace
