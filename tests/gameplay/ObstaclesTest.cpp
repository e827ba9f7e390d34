// Walls thrown apart by the creature, and the creature's height in water.
#include <glm/geometric.hpp>

#include "GameplayFixture.h"
#include "engine/Guard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/obstacles/Water.h"

using namespace test_support;

namespace {

using Obstacles::Wall;

// The tests call OnTriggerEnter themselves instead of moving bodies together, so a hit happens
// exactly when a test asks for it and no frames are needed to see the throw.
class WallTest : public GameplayFixture {
  protected:
    Wall* wall_ = nullptr;
    engine::SphereCollider* player_ = nullptr;
    int hits_ = 0;

    void LoadWall(float yaw) {
        Load([=, this](engine::Runtime&) {
            engine::GameObject* root = Make("Wall", nullptr, {0, 0, 10});
            // The yaw turns the whole wall, which lets the tests separate its own axes from the
            // world's.
            root->transform()->SetEulerAngles({0, yaw, 0});
            auto* volume = root->AddComponent<engine::BoxCollider>();
            volume->isTrigger = true;
            volume->size = {4, 3, 1};
            for (int i = 0; i < 4; ++i) {
                // The pieces stand at x -1.5, -0.5, 0.5 and 1.5 in the wall's own space, spread
                // over the 4 units of the trigger volume.
                engine::GameObject* piece = Make("Piece", root, {static_cast<float>(i) - 1.5f, 0.5f, 0});
                piece->AddComponent<engine::BoxCollider>();
                piece->AddComponent<engine::Rigidbody>()->isKinematic = true;
            }
            wall_ = root->AddComponent<Wall>();
            // Gathering comes after the pieces were made under the root. Any piece added later
            // would be missing from _wallPieces.
            wall_->GatherPieces();
            player_ = PlayerBody({0, 0, 0});
        });
        Wall::OnHit.Join(this, [this] { ++hits_; });
    }
    // The event is reached through the class and not through one wall, so it outlives the test.
    // Leaving here keeps it from calling a listener whose fixture is gone.
    void TearDown() override { Wall::OnHit.Leave(this); }
};

TEST_F(WallTest, PiecesFlyAlongTheWallsOwnAxesWithinTheirRangesAndSpinAtATenth) {
    for (float yaw : {0.0f, 90.0f, -135.0f}) {
        LoadWall(yaw);
        // An empty list would skip the loop below and let the test pass without checking a single
        // piece.
        ASSERT_EQ(wall_->_wallPieces.size(), 4u);
        wall_->OnTriggerEnter(*player_);
        const engine::Transform* t = wall_->transform();
        for (const auto& piece : wall_->_wallPieces) {
            EXPECT_FALSE(piece->isKinematic);
            const glm::vec3 v = piece->velocity;
            // Projecting the velocity on the wall's own axes takes the yaw out again, so the same
            // three ranges can be checked for all the angles.
            const float forward = glm::dot(v, t->forward()), up = glm::dot(v, t->up()),
                        side = glm::dot(v, t->right());
            EXPECT_GE(forward, 10 - 1e-4f) << "yaw " << yaw;
            EXPECT_LE(forward, 20 + 1e-4f) << "yaw " << yaw;
            EXPECT_GE(up, 2 - 1e-4f);
            EXPECT_LE(up, 5 + 1e-4f);
            EXPECT_GE(side, -10 - 1e-4f);
            EXPECT_LE(side, 10 + 1e-4f);
            const glm::vec3 spin = piece->angularVelocity;
            // The spin is the velocity vector times 0.1, axis by axis: a velocity of (0, 3, 15)
            // goes with a spin of (0, 0.3, 1.5).
            EXPECT_NEAR(glm::length(spin - v * 0.1f), 0, 1e-5f);
        }
        EXPECT_EQ(hits_, 1);
        // LoadWall joins the event again on the next turn, so the old listener leaves and the
        // count starts from zero.
        Wall::OnHit.Leave(this);
        hits_ = 0;
    }
}

TEST_F(WallTest, RotatedAQuarterTurnItThrowsAlongItsForwardNotTheWorlds) {
    LoadWall(90);
    wall_->OnTriggerEnter(*player_);
    for (const auto& piece : wall_->_wallPieces) {
        EXPECT_GE(piece->velocity.x, 10 - 1e-4f) << "the wall's forward is the world's +x";
        // At this angle the sideways range of -10 to 10 lies along the world's z, while x carries
        // the forward range.
        EXPECT_LE(std::abs(piece->velocity.z), 10 + 1e-4f);
    }
}

TEST_F(WallTest, EveryPlayerContactThrowsAgainAndOthersLeaveItStanding) {
    LoadWall(0);
    auto* stranger = Make("Piece of something")->AddComponent<engine::SphereCollider>();
    wall_->OnTriggerEnter(*stranger);
    EXPECT_EQ(hits_, 0);
    for (const auto& piece : wall_->_wallPieces) EXPECT_TRUE(piece->isKinematic);

    wall_->OnTriggerEnter(*player_);
    // A copy, since the second contact overwrites the piece's velocity.
    const glm::vec3 first = wall_->_wallPieces[0]->velocity;
    wall_->OnTriggerEnter(*player_);
    EXPECT_EQ(hits_, 2);
    EXPECT_NE(wall_->_wallPieces[0]->velocity, first) << "thrown again with new draws";
}

TEST_F(WallTest, AWallWithoutPiecesStillRaisesTheHit) {
    LoadWall(0);
    // The list is emptied after gathering, so the throw has no pieces to work on and the event
    // alone is left to check.
    wall_->_wallPieces.clear();
    wall_->OnTriggerEnter(*player_);
    EXPECT_EQ(hits_, 1);
}

class WaterTest : public GameplayFixture {
  protected:
    Obstacles::Water* water_ = nullptr;
    Player::PlayerSkinChanger* changer_ = nullptr;

    void LoadWater() {
        Load([this](engine::Runtime&) {
            engine::GameObject* pool = Make("Water", nullptr, {0, 0, 20});
            pool->AddComponent<engine::BoxCollider>()->isTrigger = true;
            water_ = pool->AddComponent<Obstacles::Water>();
            water_->heightsData = std::make_shared<Obstacles::SkinLocalHeightsInWater>();
            // Tiger has no height here although the holder below owns that skin. The test for a
            // missing entry depends on this gap.
            water_->heightsData->_skinLocalHeights = {{Player::SkinType::Shark, -0.2f},
                                                      {Player::SkinType::Fish, -0.6f}};
            engine::GameObject* root = Make("Creature");
            changer_ = MakeSkinHolder(
                root, {Player::SkinType::Fish, Player::SkinType::Shark, Player::SkinType::Tiger});
        });
    }
    // The contact is reported with the collider on the skin holder's own object, the one whose
    // local height the water changes.
    engine::Collider& HolderBody() { return *changer_->GetComponent<engine::Collider>(); }
};

TEST_F(WaterTest, TheHolderGlidesToItsSkinsHeightLowerWhenScaledAndBackOnLeaving) {
    struct Case {
        Player::SkinType skin;
        float scale;
        float height;
    };
    // At scale 1.5 the extra half lowers the fish by another 0.5, from -0.6 to -1.1.
    for (const Case& c : {Case{Player::SkinType::Fish, 1, -0.6f}, Case{Player::SkinType::Fish, 1.5f, -1.1f},
                          Case{Player::SkinType::Shark, 1, -0.2f}}) {
        LoadWater();
        if (c.skin != Player::SkinType::Fish) changer_->ChangeSkin(c.skin);
        // The scale has to be set after ChangeSkin, which puts the holder's scale back to 1.
        changer_->transform()->SetLocalScale(glm::vec3(c.scale));
        // Starting off centre in x and z shows that leaving the water restores these two as well
        // as the height.
        changer_->transform()->SetLocalPosition({0.3f, 0, -0.2f});
        water_->OnTriggerEnter(HolderBody());
        Seconds(0.5f);
        Frames(1);
        EXPECT_NEAR(changer_->transform()->localPosition().y, c.height, 1e-4f)
            << gameplay::SkinName(c.skin) << c.scale;
        water_->OnTriggerExit(HolderBody());
        Seconds(0.5f);
        Frames(1);
        EXPECT_NEAR(glm::length(changer_->transform()->localPosition()), 0, 1e-4f) << "x and z come back too";
    }
}

TEST_F(WaterTest, ASkinWithoutAnEntryFailsTheStepAndKeepsTheHeight) {
    LoadWater();
    changer_->ChangeSkin(Player::SkinType::Tiger);
    // Guarded reports the failed step as false, so the test can go on to look at the log and the
    // height.
    const bool ok = engine::Guarded([&] { water_->OnTriggerEnter(HolderBody()); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Logged("Sequence contains no matching element"));
    // Forty frames last longer than the half second of a glide, so one started in spite of the
    // failure would show.
    Frames(40);
    EXPECT_EQ(changer_->transform()->localPosition(), glm::vec3(0, 0, 0));
    // A body without a skin holder is not the creature.
    auto* stranger = Make("Log")->AddComponent<engine::SphereCollider>();
    // No expectation is needed, because an exception thrown here would fail the test.
    water_->OnTriggerEnter(*stranger);
}

}  // namespace
