// Walls thrown apart by the creature, and the creature's height in water.
#include <glm/geometric.hpp>

#include "GameplayFixture.h"
#include "engine/Guard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/obstacles/Water.h"

namespace gameplay_testing {
namespace {

using Obstacles::Wall;

class WallTest : public GameplayFixture {
  protected:
    Wall* wall = nullptr;
    engine::SphereCollider* player = nullptr;
    int hits = 0;

    void LoadWall(float yaw) {
        Load([=, this](engine::Runtime&) {
            engine::GameObject* root = Make("Wall", nullptr, {0, 0, 10});
            root->transform()->SetEulerAngles({0, yaw, 0});
            auto* volume = root->AddComponent<engine::BoxCollider>();
            volume->isTrigger = true;
            volume->size = {4, 3, 1};
            for (int i = 0; i < 4; ++i) {
                engine::GameObject* piece = Make("Piece", root, {static_cast<float>(i) - 1.5f, 0.5f, 0});
                piece->AddComponent<engine::BoxCollider>();
                piece->AddComponent<engine::Rigidbody>()->isKinematic = true;
            }
            wall = root->AddComponent<Wall>();
            wall->GatherPieces();
            player = PlayerBody({0, 0, 0});
        });
        Wall::OnHit.Join(this, [this] { ++hits; });
    }
    void TearDown() override { Wall::OnHit.Leave(this); }
};

TEST_F(WallTest, PiecesFlyAlongTheWallsOwnAxesWithinTheirRangesAndSpinAtATenth) {
    for (float yaw : {0.0f, 90.0f, -135.0f}) {
        LoadWall(yaw);
        ASSERT_EQ(wall->_wallPieces.size(), 4u);
        wall->OnTriggerEnter(*player);
        const engine::Transform* t = wall->transform();
        for (const auto& piece : wall->_wallPieces) {
            EXPECT_FALSE(piece->isKinematic);
            const glm::vec3 v = piece->velocity;
            const float forward = glm::dot(v, t->forward()), up = glm::dot(v, t->up()),
                        side = glm::dot(v, t->right());
            EXPECT_GE(forward, 10 - 1e-4f) << "yaw " << yaw;
            EXPECT_LE(forward, 20 + 1e-4f) << "yaw " << yaw;
            EXPECT_GE(up, 2 - 1e-4f);
            EXPECT_LE(up, 5 + 1e-4f);
            EXPECT_GE(side, -10 - 1e-4f);
            EXPECT_LE(side, 10 + 1e-4f);
            const glm::vec3 spin = piece->angularVelocity;
            EXPECT_NEAR(glm::length(spin - v * 0.1f), 0, 1e-5f);
        }
        EXPECT_EQ(hits, 1);
        Wall::OnHit.Leave(this);
        hits = 0;
    }
}

TEST_F(WallTest, RotatedAQuarterTurnItThrowsAlongItsForwardNotTheWorlds) {
    LoadWall(90);
    wall->OnTriggerEnter(*player);
    for (const auto& piece : wall->_wallPieces) {
        EXPECT_GE(piece->velocity.x, 10 - 1e-4f) << "the wall's forward is the world's +x";
        EXPECT_LE(std::abs(piece->velocity.z), 10 + 1e-4f);
    }
}

TEST_F(WallTest, EveryPlayerContactThrowsAgainAndOthersLeaveItStanding) {
    LoadWall(0);
    auto* stranger = Make("Piece of something")->AddComponent<engine::SphereCollider>();
    wall->OnTriggerEnter(*stranger);
    EXPECT_EQ(hits, 0);
    for (const auto& piece : wall->_wallPieces) EXPECT_TRUE(piece->isKinematic);

    wall->OnTriggerEnter(*player);
    const glm::vec3 first = wall->_wallPieces[0]->velocity;
    wall->OnTriggerEnter(*player);
    EXPECT_EQ(hits, 2);
    EXPECT_NE(wall->_wallPieces[0]->velocity, first) << "thrown again with new draws";
}

TEST_F(WallTest, AWallWithoutPiecesStillRaisesTheHit) {
    LoadWall(0);
    wall->_wallPieces.clear();
    wall->OnTriggerEnter(*player);
    EXPECT_EQ(hits, 1);
}

class WaterTest : public GameplayFixture {
  protected:
    Obstacles::Water* water = nullptr;
    Player::PlayerSkinChanger* changer = nullptr;

    void LoadWater() {
        Load([this](engine::Runtime&) {
            engine::GameObject* pool = Make("Water", nullptr, {0, 0, 20});
            pool->AddComponent<engine::BoxCollider>()->isTrigger = true;
            water = pool->AddComponent<Obstacles::Water>();
            water->heightsData = std::make_shared<Obstacles::SkinLocalHeightsInWater>();
            water->heightsData->_skinLocalHeights = {{Player::SkinType::Shark, -0.2f},
                                                     {Player::SkinType::Fish, -0.6f}};
            engine::GameObject* root = Make("Creature");
            changer = MakeSkinHolder(
                root, {Player::SkinType::Fish, Player::SkinType::Shark, Player::SkinType::Tiger});
        });
    }
    engine::Collider& HolderBody() { return *changer->GetComponent<engine::Collider>(); }
};

TEST_F(WaterTest, TheHolderGlidesToItsSkinsHeightLowerWhenScaledAndBackOnLeaving) {
    struct Case {
        Player::SkinType skin;
        float scale;
        float height;
    };
    for (const Case& c : {Case{Player::SkinType::Fish, 1, -0.6f}, Case{Player::SkinType::Fish, 1.5f, -1.1f},
                          Case{Player::SkinType::Shark, 1, -0.2f}}) {
        LoadWater();
        if (c.skin != Player::SkinType::Fish) changer->ChangeSkin(c.skin);
        changer->transform()->SetLocalScale(glm::vec3(c.scale));
        changer->transform()->SetLocalPosition({0.3f, 0, -0.2f});
        water->OnTriggerEnter(HolderBody());
        Seconds(0.5f);
        Frames(1);
        EXPECT_NEAR(changer->transform()->localPosition().y, c.height, 1e-4f)
            << gameplay::SkinName(c.skin) << c.scale;
        water->OnTriggerExit(HolderBody());
        Seconds(0.5f);
        Frames(1);
        EXPECT_NEAR(glm::length(changer->transform()->localPosition()), 0, 1e-4f) << "x and z come back too";
    }
}

TEST_F(WaterTest, ASkinWithoutAnEntryFailsTheStepAndKeepsTheHeight) {
    LoadWater();
    changer->ChangeSkin(Player::SkinType::Tiger);
    const bool ok = engine::Guarded([&] { water->OnTriggerEnter(HolderBody()); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Logged("Sequence contains no matching element"));
    Frames(40);
    EXPECT_EQ(changer->transform()->localPosition(), glm::vec3(0, 0, 0));
    // A body without a skin holder is not the creature.
    auto* stranger = Make("Log")->AddComponent<engine::SphereCollider>();
    water->OnTriggerEnter(*stranger);
}

}  // namespace
}  // namespace gameplay_testing
