// Copies made ahead: they wait without hooks, and one handed out is what Instantiate would make then.
#include <glm/gtc/epsilon.hpp>

#include "SerializeFixture.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/serialize/CopyStock.h"
#include "engine/serialize/TypeRegistry.h"
#include "support/AllocationCount.h"

using namespace test_support;

namespace {

class CopyStockTest : public SerializeTest {
  protected:
    // "Person" with a child "Hat", each with a Probe; the person's probe points at the hat's.
    void SetUp() override {
        RegisterTestTypes();
        LoadScene("Street", [this](engine::Runtime& rt) {
            person_ = rt.CreateGameObject("Person");
            person_->transform()->SetLocalScale({2, 2, 2});
            auto* hat = rt.CreateGameObject("Hat", person_);
            hat->AddComponent<Probe>()->value = 4;
            person_->AddComponent<Probe>()->buddy = hat->GetComponent<Probe>();
        });
        Frames(1);
        Probe::Events().clear();
    }

    engine::GameObject* person_ = nullptr;
    engine::CopyStock stock_;
};

TEST_F(CopyStockTest, WaitingCopiesHaveNoHooksAndAreNotFound) {
    const auto roots = runtime.activeScene()->roots().size();
    stock_.Fill(*person_, 3);
    stock_.Fill(*person_, 3);  // tops up, never past the count
    EXPECT_EQ(stock_.waiting(), 3u);
    EXPECT_EQ(runtime.activeScene()->roots().size(), roots + 3);
    Frames(1);
    EXPECT_TRUE(Probe::Events().empty());
    EXPECT_EQ(runtime.FindObjectsOfType<Probe>().size(), 2u);
}

TEST_F(CopyStockTest, ATakenCopyIsPlacedAndGetsTheHooksOfANewObject) {
    stock_.Fill(*person_, 1);
    const glm::quat turn = engine::EulerToQuat({0, 90, 0});
    engine::GameObject* copy = stock_.Take({5, 0, 1}, turn);
    ASSERT_NE(copy, person_);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->transform()->position(), glm::vec3(5, 0, 1), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->transform()->forward(), glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_EQ(copy->transform()->localScale(), glm::vec3(2, 2, 2));
    auto* hat = copy->transform()->Find("Hat")->gameObject()->GetComponent<Probe>();
    EXPECT_EQ(copy->GetComponent<Probe>()->buddy.Get(), hat) << "references inside point into the copy";
    EXPECT_EQ(hat->value, 4);
    EXPECT_EQ(Probe::Events(),
              (std::vector<std::string>{"Person.Awake", "Person.OnEnable", "Hat.Awake", "Hat.OnEnable"}));
    Probe::Events().clear();
    Frames(1);
    EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"Person.Start", "Hat.Start"}));
}

TEST_F(CopyStockTest, CopiesGoOutOldestFirstThenNewOnesAreMade) {
    stock_.Fill(*person_, 3);
    std::vector<engine::GameObject*> made;
    for (auto& root : runtime.activeScene()->roots())
        if (!root->activeSelf()) made.push_back(root.get());
    ASSERT_EQ(made.size(), 3u);
    runtime.DestroyImmediate(made[1]);  // a waiting copy destroyed meanwhile is passed over
    EXPECT_EQ(stock_.waiting(), 2u);
    EXPECT_EQ(stock_.Take({}, {1, 0, 0, 0}), made[0]);
    EXPECT_EQ(stock_.Take({}, {1, 0, 0, 0}), made[2]);
    engine::GameObject* extra = stock_.Take({1, 0, 0}, {1, 0, 0, 0});
    EXPECT_EQ(extra->name(), "Person");
    EXPECT_TRUE(extra->activeInHierarchy());
    EXPECT_EQ(stock_.waiting(), 0u);
}

TEST_F(CopyStockTest, ACopyOfAnInactiveOriginalStaysInactive) {
    person_->SetActive(false);
    Probe::Events().clear();
    stock_.Fill(*person_, 1);
    engine::GameObject* copy = stock_.Take({}, {1, 0, 0, 0});
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Probe::Events().empty());
}

// What a copy derives from its fields (an animator's parameter table, its particles' room) is made
// with the copy, so handing one out and playing it allocates nothing once the runtime's own lists
// have held as many.
TEST_F(CopyStockTest, HandingOutAndPlayingACopyAllocatesNothing) {
    engine::Types().AddComponent<engine::Animator>();
    engine::Types().AddComponent<engine::ParticleEffect>();
    auto* walker = runtime.CreateGameObject("Walker");
    auto* animator = walker->AddComponent<engine::Animator>();
    animator->parameters = {{"Speed", engine::AnimatorParameterType::Float},
                            {"Float", engine::AnimatorParameterType::Trigger}};
    animator->states = {{"Idle"}};
    walker->AddComponent<engine::ParticleEffect>()->count = 10;
    stock_.Fill(*walker, 2);
    Frames(1);

    engine::GameObject* copy = nullptr;
    auto handOut = [&] {
        const std::size_t before = AllocationCount();
        copy = stock_.Take({1, 0, 0}, {1, 0, 0, 0});
        copy->GetComponent<engine::Animator>()->SetTrigger("Float");
        for (int i = 0; i < 3; ++i) copy->GetComponent<engine::ParticleEffect>()->Play();
        Frames(2);
        return AllocationCount() - before;
    };
    handOut();  // the runtime's lists grow to hold a copy
    runtime.DestroyImmediate(copy);
    Frames(1);
    EXPECT_EQ(handOut(), 0u);
}

}  // namespace
