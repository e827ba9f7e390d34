// Growth by food, the punch, the swallowing and the shrinking at a wall hit.
#include <cmath>

#include "GameplayFixture.h"
#include "core/AnimatorHashes.h"
#include "engine/tween/Tween.h"
#include "gameplay/obstacles/Wall.h"

using namespace test_support;

namespace {

// Follows food from the touch to the growth it causes, and a wall hit back the other way. Some
// tests touch a Food and wait for it to be swallowed; others raise OnAbsorb or OnHit directly,
// which skips the swallowing and makes the sums exact. Size and fat change at once when the event
// is raised, while the scale of the root follows by a tween, so checks on the scale need time to
// pass or the tween to be completed.
class InflationTest : public GameplayFixture {
  protected:
    Creature creature_{};
    std::vector<Food*> foods_;

    // The starting fat is given as the animator's FatValue parameter, not set on Inflating. Each
    // call appends to foods_, so after a second load with food the first scene's pointers would
    // still be at the front.
    void LoadCreature(int foodCount = 0, float fatValue = 0) {
        Load([=, this](engine::Runtime&) {
            creature_ = MakeCreature({}, fatValue);
            for (int i = 0; i < foodCount; ++i) {
                engine::GameObject* food = Make("Snack", nullptr, {0, 0, 2.0f + static_cast<float>(i)});
                food->AddComponent<engine::SphereCollider>()->isTrigger = true;
                foods_.push_back(food->AddComponent<Food>());
            }
        });
        Frames(1);
    }
    float ShownFat() const { return creature_.animator->GetFloat(Templates::AnimatorHashes::FatValue); }
};

TEST_F(InflationTest, EachAbsorbedFoodAddsFatAndOneSizeStepUpToThree) {
    LoadCreature();
    struct Step {
        int absorbed;
        float size;
        float fat;
    };
    // Runs on across the rows: the second row raises nine more events, not ten, and the last one
    // five.
    int done = 0;
    for (const Step& s :
         {Step{1, 1.1f, 0.1f}, Step{10, 2.0f, 1.0f}, Step{20, 3.0f, 2.0f}, Step{25, 3.0f, 2.5f}}) {
        for (; done < s.absorbed; ++done) Food::OnAbsorb.Raise();
        EXPECT_NEAR(creature_.inflating->currentSize, s.size, 1e-4f) << s.absorbed << " absorbed";
        EXPECT_NEAR(creature_.inflating->FatValue(), s.fat, 1e-4f) << s.absorbed << " absorbed";
    }
    Seconds(2);
    EXPECT_NEAR(creature_.root->transform()->localScale().x, 3, 1e-4f);
    EXPECT_FLOAT_EQ(ShownFat(), 1) << "the shown fat stays within 0 … maxFatValue";
}

TEST_F(InflationTest, SwallowingTakesZeroPointFourSecondsIntoTheMouth) {
    LoadCreature(1);
    int absorbed = 0;
    Food::OnAbsorb.Join(this, [&] { ++absorbed; });
    Food* food = foods_[0];
    food->OnTriggerEnter(*creature_.body);
    EXPECT_TRUE(food->_isEaten);
    EXPECT_EQ(food->transform()->parent(), creature_.inflating->eatPoint.Get());
    // With frames of 1/60 s the stops fall at about 0.383 and 0.417 s, one on each side of the 0.4
    // s.
    Seconds(0.38f);
    EXPECT_TRUE(food->gameObject()->activeSelf());
    EXPECT_EQ(absorbed, 0);
    Seconds(0.03f);
    EXPECT_FALSE(food->gameObject()->activeSelf());
    EXPECT_EQ(absorbed, 1);
    // The food has become a child of the mouth, so a local position of zero means it ended exactly
    // there.
    EXPECT_NEAR(glm::length(food->transform()->localPosition()), 0, 1e-5f);
    EXPECT_NEAR(food->transform()->localScale().x, 0, 1e-5f);
    // The callback refers to a local variable and the event outlives the test, so it must leave
    // before the function returns. An ASSERT above would return early and skip this.
    Food::OnAbsorb.Leave(this);
}

TEST_F(InflationTest, FoodIgnoresASecondTouchAndBodiesWithoutInflation) {
    LoadCreature(2);
    auto* stranger = Make("Stranger")->AddComponent<engine::SphereCollider>();
    foods_[0]->OnTriggerEnter(*stranger);
    EXPECT_FALSE(foods_[0]->_isEaten);
    foods_[1]->OnTriggerEnter(*creature_.body);
    // Taken after the first touch, so it already includes the swallowing tweens. A second
    // swallowing would raise the count.
    const int tweens = engine::tween::CountOf(*foods_[1]->transform());
    foods_[1]->OnTriggerEnter(*creature_.body);
    EXPECT_EQ(engine::tween::CountOf(*foods_[1]->transform()), tweens) << "no second swallowing";
    Seconds(0.5f);
    EXPECT_NEAR(creature_.inflating->FatValue(), 0.1f, 1e-5f) << "absorbed once";
}

TEST_F(InflationTest, TwoFoodsAbsorbedATenthApartPunchOnce) {
    LoadCreature(2);
    engine::Transform& model = *creature_.animator->transform();
    bool second = false;
    foods_[0]->OnTriggerEnter(*creature_.body);
    int punches = 0;
    bool running = false;
    // The second food is touched about 0.1 s after the first and so is absorbed about 0.1 s after
    // it, while inPunchScale is still set. Both still add their fat.
    for (int frame = 0; frame < 120; ++frame) {
        if (!second && runtime.time().time() >= 0.1) {
            foods_[1]->OnTriggerEnter(*creature_.body);
            second = true;
        }
        Frames(1);
        const bool now = engine::tween::CountOf(model) > 0;
        // Counts the change from no tween on the model to some, so a punch that lasts many frames
        // counts once.
        if (now && !running) ++punches;
        running = now;
    }
    EXPECT_EQ(punches, 1);
    EXPECT_NEAR(creature_.inflating->FatValue(), 0.2f, 1e-5f);
    EXPECT_FALSE(creature_.inflating->inPunchScale) << "free again 0.2 s after the punch";
    EXPECT_EQ(model.localScale(), glm::vec3(1, 1, 1));
}

TEST_F(InflationTest, NoPunchAboveNineTenthsOfFat) {
    struct Case {
        float startFat;
        bool punches;
    };
    // 0.65 + 0.25 is exactly the bound and still punches; 0.66 + 0.25 is past it.
    for (const Case& c : {Case{0.65f, true}, Case{0.66f, false}}) {
        LoadCreature(0, c.startFat);
        // Raised from the usual 0.1 so that a single food brings the fat to the bound or just past
        // it.
        creature_.inflating->increaseValue = 0.25f;
        Food::OnAbsorb.Raise();
        // Read before a frame passes: the decision to punch is made within the event.
        EXPECT_EQ(creature_.inflating->inPunchScale, c.punches) << c.startFat;
    }
}

TEST_F(InflationTest, WallHitShrinksLosesFatAndReleasesPeopleWhoWalkAway) {
    LoadCreature();
    observer_->OnStartGame.Raise();
    Food::OnAbsorb.Raise();
    Food::OnAbsorb.Raise();  // size 1.2, fat 0.2
    Obstacles::Wall::OnHit.Raise();
    // Three steps off 1.2 would give 0.9, but the size does not go below 1. The fat has no such
    // floor and drops to -0.1.
    EXPECT_FLOAT_EQ(creature_.inflating->currentSize, 1);
    EXPECT_NEAR(creature_.inflating->FatValue(), 0.2f - 0.3f, 1e-5f);
    std::vector<Pedestrian*> released;
    for (Pedestrian* p : runtime.FindObjectsOfType<Pedestrian>())
        if (p->transform()->parent() == nullptr) released.push_back(p);
    ASSERT_EQ(released.size(), 3u);
    // Gives the people time to reach their lanes, which lie at whole x from -2 to 2.
    Seconds(0.3f);
    Frames(1);
    for (Pedestrian* p : released) {
        const float x = p->transform()->position().x;
        EXPECT_NEAR(x, std::round(x), 1e-4f);
        EXPECT_LE(std::abs(x), 2.0f);
        EXPECT_TRUE(p->IsReacted());
        EXPECT_TRUE(p->GetComponent<Food>()->_isEaten) << "can no longer be swallowed";
    }
    // Measured only after the move to the lanes, so the next second shows walking alone: 1 unit at
    // walkSpeed 1, with 0.1 of slack. Their z falls although moveDirection points along +z.
    const float z = released[0]->transform()->position().z;
    Seconds(1);
    EXPECT_LT(released[0]->transform()->position().z, z - 0.9f) << "walks backwards at walking speed";
}

TEST_F(InflationTest, WallHitWithoutLossCompletesTheGrowthAndReleasesNobody) {
    LoadCreature();
    creature_.inflating->hitDecreaseCount = 0;
    Food::OnAbsorb.Raise();
    Obstacles::Wall::OnHit.Raise();
    // No frame has passed since the food was absorbed, so the tween alone could not have brought
    // the scale to 1.1 yet.
    EXPECT_NEAR(creature_.root->transform()->localScale().x, 1.1f, 1e-5f)
        << "the growth tween jumped to its end";
    EXPECT_NEAR(creature_.inflating->currentSize, 1.1f, 1e-5f);
    Frames(30);
    // The creature carries a pedestrian template under an inactive parent, and the search does not
    // return it. Zero therefore means nobody was released.
    EXPECT_EQ(runtime.FindObjectsOfType<Pedestrian>().size(), 0u);
}

}  // namespace
