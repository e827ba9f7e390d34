// The jump to the stair after the finish, and the stair's colours and labels.
#include <glm/geometric.hpp>

#include "GameplayFixture.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/ejection/Ejection.h"
#include "gameplay/ejection/Stair.h"
#include "gameplay/finish/WinTrigger.h"

using namespace test_support;

namespace {

// Checks the run-out after the finish by raising the finish event by hand and stepping the frames
// to just before and just after each moment that matters. LoadJump builds the creature with its
// Ejection, and wins_ counts what the observer reports. The stair test needs none of that and
// builds its own scene. The waits add up from the finish, so changing one moves every later check
// in that test.
class EjectionTest : public GameplayFixture {
  protected:
    Creature creature_{};
    Ejection* ejection_ = nullptr;
    engine::Transform* jumpPoint_ = nullptr;
    int wins_ = 0;

    // The game is started before the test raises a finish, because the win at the end of the
    // flight is the guarded one. The win counter joins only once loading has set observer_.
    void LoadJump() {
        Load([this](engine::Runtime&) {
            creature_ = MakeCreature({0, 0, 100});
            ejection_ = creature_.root->AddComponent<Ejection>();
            ejection_->inflator = creature_.inflating;
            engine::GameObject* templates = Make("EjectTemplates");
            // The template hangs under an inactive parent, so it is not active in the scene itself
            // and, not being a root, stays out of Copies().
            templates->SetActive(false);
            ejection_->spawnTemplate = Make("Coin", templates);
            ejection_->spawnPlace = Make("Tail", creature_.root, {0, 0.2f, -0.8f})->transform();
            ejection_->period = 0.25f;
            jumpPoint_ = Make("JumpPoint", nullptr, {0, 4, 140})->transform();
            ejection_->jumpPoint = jumpPoint_;
            ejection_->animator = creature_.animator;
            ejection_->trail = Make("Trail");
            ejection_->tornado = Make("Tornado", creature_.root);
        });
        Frames(1);
        observer_->OnStartGame.Raise();
        observer_->OnWinLevel.Join(this, [this] { ++wins_; });
    }
    // Ejected copies are told from their template by place: they are roots of the active scene,
    // while the template has a parent.
    int Copies() const {
        int n = 0;
        for (const auto& root : runtime.activeScene()->roots()) n += root->name() == "Coin";
        return n;
    }
};

// The waits end at about 2.35, 2.63, 4.13 and 4.27 s, since each is rounded up to whole frames of
// 1/60 s. That puts one stop on each side of the landing at 2.6 s and of the win at 4.2 s.
TEST_F(EjectionTest, EjectsEveryPeriodLandsAtTwoPointSixAndWinsAtFourPointTwo) {
    LoadJump();
    const float fat = creature_.inflating->FatValue();
    Level::WinTrigger::OnFinish.Raise();
    EXPECT_TRUE(ejection_->Spawning());
    EXPECT_FALSE(ejection_->tornado->activeSelf());
    EXPECT_EQ(ejection_->trail->transform()->parent(), ejection_->spawnPlace.Get());
    EXPECT_TRUE(creature_.animator->IsTriggerSet(engine::StringToHash("Jump")));
    jumpPoint_->SetPosition({0, 4, 150});  // too late: the landing is taken when the jump begins
    Seconds(2.35f);
    EXPECT_FALSE(ejection_->Spawning());
    const int copies = Copies();
    EXPECT_GE(copies, 8);
    EXPECT_LE(copies, 9);
    // The loss is tied to the copies counted, 0.01 each, so the check holds whether frame rounding
    // gave eight or nine.
    EXPECT_NEAR(creature_.inflating->FatValue(), fat - 0.01f * static_cast<float>(copies), 1e-4f);
    EXPECT_FALSE(creature_.animator->IsTriggerSet(engine::StringToHash("Win")));
    Seconds(0.27f);
    EXPECT_TRUE(creature_.animator->IsTriggerSet(engine::StringToHash("Win"))) << "landed at 2.6 s";
    // The creature must end at z 150, where the jump point was moved after the finish was raised,
    // and not at the 140 it was built with.
    EXPECT_NEAR(glm::distance(creature_.root->transform()->position(), glm::vec3(0, 4, 150)), 0, 1e-3f);
    EXPECT_NEAR(creature_.root->transform()->localScale().x, 1, 1e-4f);
    Seconds(1.5f);
    EXPECT_EQ(wins_, 0);
    Seconds(0.12f);
    EXPECT_EQ(wins_, 1) << "the guarded win at 4.2 s";
    EXPECT_EQ(Copies(), copies);
}

TEST_F(EjectionTest, ASecondFinishDuringTheFlightStillWinsOnce) {
    LoadJump();
    Level::WinTrigger::OnFinish.Raise();
    Seconds(0.5f);
    Level::WinTrigger::OnFinish.Raise();
    // A win of the second finish's own would fall due at 0.5 + 4.2 = 4.7 s. Waiting until 5.5 s
    // leaves room for it to show up and be counted.
    Seconds(5);
    EXPECT_EQ(wins_, 1);
}

TEST_F(EjectionTest, StairStepsSampleTheGradientBelowItsTopAndCountInTens) {
    Stair* stair = nullptr;
    Load([&](engine::Runtime&) {
        engine::GameObject* root = Make("Stair");
        stair = root->AddComponent<Stair>();
        // Black to red makes the red channel equal to the place on the gradient. Five steps sample
        // it at i / 5, so the last one gets 0.8 and the top colour is not used.
        stair->_colorGradient.keys = {{0, {0, 0, 0, 1}}, {1, {1, 0, 0, 1}}};
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* step =
                Make("Step", root, {0, 0.5f * static_cast<float>(i), 2.0f * static_cast<float>(i)});
            step->AddComponent<engine::ModelRenderer>()->EditPrimitives().resize(1);
            Make("Label", step)->AddComponent<engine::ui::Text>();
            stair->_steps.emplace_back(step->transform());
        }
    });
    // No frame is stepped after loading, so colours and labels must be in place when the load
    // returns. Labels run from x0 to x40.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* step = stair->_steps[static_cast<std::size_t>(i)]->gameObject();
        EXPECT_NEAR(step->GetComponent<engine::ModelRenderer>()->primitives()[0].colour.r,
                    0.2f * static_cast<float>(i), 1e-5f);
        EXPECT_EQ(step->GetComponentInChildren<engine::ui::Text>()->text, "x" + std::to_string(10 * i));
    }
}

}  // namespace
