// People on the path: walking, reacting to the creature, running off, random looks.
#include "GameplayFixture.h"

using namespace test_support;

namespace {

class PedestrianTest : public GameplayFixture {
  protected:
    Creature creature_{};
    Pedestrian* person_ = nullptr;

    // One frame runs before returning, and the level is not started: the caller raises OnStartGame
    // when the person is set up. With withCreature false, creature_ is not filled, so such a test
    // must not use it.
    void LoadPerson(glm::vec3 at, float reactDistance = 3, bool withCreature = true) {
        Load([=, this](engine::Runtime&) {
            if (withCreature) creature_ = MakeCreature();
            person_ = MakePedestrian(nullptr, at, reactDistance)->GetComponent<Pedestrian>();
        });
        Frames(1);
    }
    // The tests expect 0 while standing, 1 while walking and 4 while running.
    float SpeedParameter() const { return person_->animator->GetFloat("Speed"); }
};

TEST_F(PedestrianTest, ReactsOnlyWhenStrictlyCloserThanItsReactDistance) {
    struct Case {
        float distance;
        bool reacts;
    };
    // The distance is the person's z, with the creature left where MakeCreature puts it. Exactly 3
    // must not trigger the reaction, while 2.9999 must.
    for (const Case& c : {Case{3.0f, false}, Case{3.0f - 1e-4f, true}, Case{10, false}}) {
        LoadPerson({0, 0, c.distance});
        // A walking person covers about 0.017 in one frame, far more than the 0.0001 that
        // separates the first two rows.
        person_->moveDirection = {0, 0, 0};  // stands where it was put
        observer_->OnStartGame.Raise();
        Frames(1);
        EXPECT_EQ(person_->IsReacted(), c.reacts) << c.distance;
    }
}

TEST_F(PedestrianTest, NothingMovesBeforeTheTapEvenWithTheCreatureNear) {
    // At distance 1 the person is well inside its react distance of 3, so only the level not
    // having started holds it back.
    LoadPerson({0, 0, 1});
    Frames(60);
    EXPECT_EQ(person_->transform()->position(), glm::vec3(0, 0, 1));
    EXPECT_FALSE(person_->IsReacted());
}

TEST_F(PedestrianTest, WalksReactsStandingStillThenRunsAheadAtRunningSpeed) {
    LoadPerson({0, 0, 6});
    observer_->OnStartGame.Raise();
    Seconds(1);
    // One second of walking at 1 unit per second leads from 6 to 7.
    EXPECT_NEAR(person_->transform()->position().z, 7, 0.05f);
    EXPECT_FLOAT_EQ(SpeedParameter(), 1);

    // This puts the creature about 2 units behind the person, inside the react distance of 3.
    creature_.root->transform()->SetPosition({0, 0, 5});
    Frames(1);
    ASSERT_TRUE(person_->IsReacted());
    EXPECT_TRUE(person_->reactionCanvas->activeSelf());
    EXPECT_FLOAT_EQ(SpeedParameter(), 1) << "set before the reaction began";
    // The animator's speed follows the reaction one frame later, so the standing value of 0 needs
    // this second frame.
    Frames(1);
    EXPECT_FLOAT_EQ(SpeedParameter(), 0);
    const glm::vec3 standing = person_->transform()->position();
    Seconds(0.4f);
    EXPECT_EQ(person_->transform()->position(), standing);

    // After 0.4 s the person still stood; another 0.2 s takes it past the end of the reaction and
    // into the run.
    Seconds(0.2f);
    EXPECT_FALSE(person_->reactionCanvas->activeSelf());
    EXPECT_FLOAT_EQ(SpeedParameter(), 4);
    Seconds(1);
    // Running at 4 per second covers about 4 units in the last second; 3.5 leaves some room.
    EXPECT_GT(person_->transform()->position().z, standing.z + 3.5f);
}

TEST_F(PedestrianTest, StopsWhereItIsAfterAGuardedWin) {
    LoadPerson({0, 0, 20});
    observer_->OnStartGame.Raise();
    Seconds(0.5f);
    observer_->CallOnWinLevel();
    // The place is read after the win was raised, so any later step would show as a difference.
    const glm::vec3 at = person_->transform()->position();
    Seconds(1);
    EXPECT_EQ(person_->transform()->position(), at);
}

TEST_F(PedestrianTest, WithoutACreatureItLogsAndHidesItself) {
    LoadPerson({0, 0, 3}, 3, false);
    EXPECT_TRUE(Logged("Player not found"));
    EXPECT_FALSE(person_->gameObject()->activeSelf());
}

TEST_F(PedestrianTest, TheStartPicksTheRandomLookUnlessTheChooserIsOff) {
    for (bool chooserOn : {true, false}) {
        LoadPerson({0, 0, 20});
        engine::Animator* placed = person_->animator.Get();
        // The look is chosen when the level starts, so the chooser has to be switched off before
        // OnStartGame.
        person_->randomCharacters->SetEnabled(chooserOn);
        observer_->OnStartGame.Raise();
        engine::GameObject* look = person_->randomCharacters->CurrentCharacter();
        // The placed figure is hidden in both cases, even when no random look takes over its
        // animator.
        EXPECT_FALSE(person_->randomCharacters->stickman->activeSelf());
        if (chooserOn) {
            EXPECT_TRUE(look->activeSelf());
            EXPECT_EQ(person_->animator.Get(), look->GetComponent<engine::Animator>());
        } else {
            EXPECT_EQ(person_->animator.Get(), placed);
        }
    }
}

TEST_F(PedestrianTest, BeingSwallowedFloats) {
    LoadPerson({0, 0, 20});
    person_->GetComponent<Food>()->OnTriggerEnter(*creature_.body);
    // Read without running a frame, so the contact itself must have set the trigger.
    EXPECT_TRUE(person_->animator->IsTriggerSet(engine::StringToHash("Float")));
}

}  // namespace
