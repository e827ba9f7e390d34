// The pieces together on a short path, with the physics reporting the contacts: the creature swallows
// the person in its lane, bursts the wall, sinks into the water and comes out again.
#include <glm/geometric.hpp>

#include "GameplayFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/obstacles/Water.h"
#include "gameplay/player/MovementStarter.h"

using namespace test_support;

namespace {

// No test code calls OnTriggerEnter here. The contacts have to come from the physics as the
// follower carries the creature along, so positions, sizes and speed in LoadRun depend on one
// another.
class RunThroughTest : public GameplayFixture {
  protected:
    Creature creature_{};
    Player::PlayerSkinChanger* holder_ = nullptr;
    Pedestrian* inLane_ = nullptr;
    Pedestrian* aside_ = nullptr;
    Obstacles::Wall* wall_ = nullptr;

    // Along z the creature meets the people near 8, the wall at 20 and the water from 22 to 42
    // (centre 32, length 20). Moving any of these means checking the RunTo values in the test as
    // well.
    void LoadRun() {
        Load([this](engine::Runtime&) {
            engine::GameObject* path = Make("Path");
            path->AddComponent<engine::SplinePath>()->points = {{0, 0, 0}, {0, 0, 40}, {0, 0, 80}};
            creature_ = MakeCreature();
            auto* follower = creature_.root->AddComponent<engine::SplineFollower>();
            follower->spline = path->GetComponent<engine::SplinePath>();
            follower->followSpeed = 10;
            creature_.root->AddComponent<Player::MovementStarter>()->_playerFollowers = {follower};
            // The holder sits on the animator's object, below the moving root, so its local height
            // shows the sinking apart from the run.
            holder_ = MakeSkinHolder(creature_.animator->gameObject(), {Player::SkinType::Fish});
            // No distance is strictly less than 0, so with this react distance neither person runs
            // off from the creature.
            inLane_ = MakePedestrian(nullptr, {0, 0, 8}, 0)->GetComponent<Pedestrian>();
            aside_ = MakePedestrian(nullptr, {4, 0, 8}, 0)->GetComponent<Pedestrian>();

            engine::GameObject* wallRoot = Make("Wall", nullptr, {0, 0, 20});
            auto* volume = wallRoot->AddComponent<engine::BoxCollider>();
            volume->isTrigger = true;
            volume->size = {3, 2, 1};
            volume->centre = {0, 1, 0};
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* piece = Make("Piece", wallRoot, {static_cast<float>(i) - 1, 0.5f, 0});
                piece->AddComponent<engine::BoxCollider>();
                piece->AddComponent<engine::Rigidbody>()->isKinematic = true;
            }
            wall_ = wallRoot->AddComponent<Obstacles::Wall>();
            // As the pieces have to exist before they can be gathered, this stays after the loop.
            wall_->GatherPieces();

            engine::GameObject* pool = Make("Water", nullptr, {0, 0, 32});
            auto* waterVolume = pool->AddComponent<engine::BoxCollider>();
            waterVolume->isTrigger = true;
            waterVolume->size = {8, 2, 20};
            auto* water = pool->AddComponent<Obstacles::Water>();
            water->heightsData = std::make_shared<Obstacles::SkinLocalHeightsInWater>();
            water->heightsData->_skinLocalHeights = {{Player::SkinType::Fish, -0.4f}};
        });
        Frames(1);
        observer_->OnStartGame.Raise();
    }
    // Runs until the creature's root has passed z.
    void RunTo(float z) {
        // The limit of 600 frames, ten seconds of play, ends the loop if the creature stops short.
        // At 10 units per second it allows about 100 units, more than any z asked for.
        for (int i = 0; i < 600 && creature_.root->transform()->position().z < z; ++i) Frames(1);
    }
};

TEST_F(RunThroughTest, ContactsOnThePathSwallowBurstAndSink) {
    LoadRun();
    RunTo(12);
    // Gives the swallowing time to finish. The run goes on meanwhile, to about z 17, which is
    // still short of the wall.
    Seconds(0.5f);
    EXPECT_FALSE(inLane_->gameObject()->activeSelf()) << "swallowed";
    EXPECT_TRUE(aside_->gameObject()->activeSelf()) << "out of reach";
    EXPECT_NEAR(creature_.inflating->FatValue(), 0.1f, 1e-5f);

    RunTo(21);
    for (const auto& piece : wall_->_wallPieces) EXPECT_FALSE(piece->isKinematic);
    // The pieces need a few frames to travel: at a forward speed of at least 10, ten frames take
    // them more than 1.5 units on from z 20.
    Frames(10);
    EXPECT_GT(wall_->_wallPieces[0]->transform()->position().z, 20.5f) << "thrown forwards";
    // The one person eaten gave 0.1 and the hit takes 0.3, so the value goes below zero, to -0.2,
    // and is not held at 0.
    EXPECT_NEAR(creature_.inflating->FatValue(), 0.1f - 0.3f, 1e-5f) << "the hit cost three steps of fat";

    RunTo(26);
    // Half a second from z 26 ends near 31, still inside the water, so the glide down can finish
    // before the exit.
    Seconds(0.5f);
    EXPECT_NEAR(holder_->transform()->localPosition().y, -0.4f, 0.02f) << "sunk into the water";
    // The water ends at 42. The time after this lets the glide back up finish.
    RunTo(44);
    Seconds(0.6f);
    EXPECT_NEAR(holder_->transform()->localPosition().y, 0, 1e-3f) << "back up after leaving it";
}

}  // namespace
