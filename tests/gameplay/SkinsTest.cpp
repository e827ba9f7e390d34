// The skin holder and the evolution run at the end of a level.
#include <glm/geometric.hpp>

#include "GameplayFixture.h"
#include "engine/camera/Camera.h"
#include "gameplay/player/EvolutionStageBar.h"
#include "gameplay/player/RotateTowardsInput.h"

using namespace test_support;

namespace {

using Player::SkinType;

// Human has to stay last, because the dancing check takes the last skin's animator. Dragon is in
// the list although the run leaves it out, which shows that the run skips it even when the holder
// has it.
const std::vector<SkinType> kAllSkins{SkinType::Fish,   SkinType::Shark,  SkinType::Crocodile,
                                      SkinType::Raptor, SkinType::Dragon, SkinType::Tiger,
                                      SkinType::Monkey, SkinType::Human};

class SkinsTest : public GameplayFixture {
  protected:
    Player::PlayerSkinChanger* changer_ = nullptr;
    engine::Transform* camera_ = nullptr;
    engine::Transform* finishPlace_ = nullptr;
    engine::Transform* creature_ = nullptr;

    void LoadCreature(std::vector<SkinType> skins = kAllSkins) {
        Load([=, this](engine::Runtime&) {
            engine::GameObject* cam = Make("Main Camera", nullptr, {0, 4, -6});
            cam->SetTag("MainCamera");
            cam->AddComponent<engine::Camera>();
            camera_ = cam->transform();
            finishPlace_ = Make("FinishPlace", nullptr, {0, 0, 30})->transform();
            engine::GameObject* root = Make("Player", nullptr, {1, 0, 0});
            creature_ = root->transform();
            auto* look = Make("Model", root)->AddComponent<Player::RotateTowardsInput>();
            changer_ = MakeSkinHolder(look->gameObject(), skins);
            changer_->_rotateTowardsInput = look;
            // The camera's place is a child of the holder, so it moves and turns with it.
            changer_->_finishCamPlace = Make("CamPlace", changer_->gameObject(), {0, 3, -5})->transform();
        });
        Frames(1);
    }
    // Expects exactly one active skin and returns it. A failed count does not stop the function:
    // with several active skins the last one is returned, and with none the Dragon it started
    // from, which is not part of the run's ladder.
    SkinType Shown() const {
        SkinType shown = SkinType::Dragon;
        int active = 0;
        for (const auto& skin : changer_->_skins)
            if (skin->gameObject()->activeSelf()) {
                shown = skin->SkinType;
                ++active;
            }
        EXPECT_EQ(active, 1);
        return shown;
    }
};

TEST_F(SkinsTest, TheRunEvolvesEveryHalfSecondWithoutTheDragonAndEndsDancing) {
    LoadCreature();
    EXPECT_EQ(changer_->CurrentSkin()->SkinType, SkinType::Fish);
    changer_->FinishRun(finishPlace_);
    EXPECT_EQ(changer_->transform()->parent(), nullptr) << "the creature no longer carries the holder";
    EXPECT_EQ(camera_->parent(), changer_->transform());
    EXPECT_FALSE(changer_->_rotateTowardsInput->enabled());

    const std::vector<SkinType> ladder{SkinType::Fish,   SkinType::Shark, SkinType::Crocodile,
                                       SkinType::Raptor, SkinType::Tiger, SkinType::Monkey,
                                       SkinType::Human};
    // Each skin is checked twice, when it is due and a quarter of a second later, so a change that
    // comes too early is noticed too.
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        EXPECT_EQ(Shown(), ladder[i]) << "at " << 0.5 * static_cast<double>(i) << " s";
        EXPECT_EQ(changer_->CurrentSkin()->SkinType, ladder[i]);
        Seconds(0.25f);
        EXPECT_EQ(Shown(), ladder[i]) << "still, a quarter second later";
        // The extra 1/120 s, half a frame, carries the clock past the moment of change, so
        // rounding cannot leave the next check just before it. Six such steps add up to only 0.05
        // s.
        if (i + 1 < ladder.size()) Seconds(0.25f + 1.0f / 120);
    }
    Frames(2);
    auto* human = changer_->_skins.back()->GetComponent<engine::Animator>();
    EXPECT_EQ(human->currentState(), "Dance");
    EXPECT_NEAR(glm::distance(changer_->transform()->position(), finishPlace_->position()), 0, 1e-3f);
    EXPECT_NEAR(changer_->transform()->forward().z, -1, 1e-3f) << "turned about to face the camera";
}

// What the evolution stage bars are sent: a row of the run's seven skins, then one stage a step and
// the last stage completed with the human.
TEST_F(SkinsTest, TheRunFillsTheEvolutionStageBarOnePointAStep) {
    using Channel = SceneStageProgressBar<Player::EvolutionStageBar>;
    std::vector<std::string> sent;
    const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
    // Its address is the key under which both listeners join and later leave.
    int token = 0;
    // Joined before the creature is loaded, so the exact comparison below also proves that loading
    // alone sends nothing.
    Channel::InitializeProgress.Join(&token, [&](InitialData<Player::EvolutionStageBar> data) {
        sent.push_back("row " + whole(data.MinValue) + " to " + whole(data.MaxValue) + " at " +
                       whole(data.CurrentValue));
    });
    Channel::UpdateProgress.Join(&token, [&](UpdateData<Player::EvolutionStageBar> data) {
        sent.push_back(whole(data.CurrentValue));
    });
    LoadCreature();
    changer_->FinishRun(finishPlace_);
    EXPECT_EQ(sent, (std::vector<std::string>{"row 0 to 7 at 0", "0"})) << "the fish is the current stage";
    Seconds(0.5f + 1.0f / 120);
    EXPECT_EQ(sent.back(), "1") << "the shark";
    // The five steps left take 2.5 s and bring stages 2 to 6. The closing 7 comes with the human,
    // so seven skins give eight values after the opening row.
    Seconds(2.5f);
    EXPECT_EQ(sent, (std::vector<std::string>{"row 0 to 7 at 0", "0", "1", "2", "3", "4", "5", "6", "7"}))
        << "the human completes the row";
    // The listeners write to local variables of this test and must leave before those go out of
    // scope.
    Channel::InitializeProgress.Leave(&token);
    Channel::UpdateProgress.Leave(&token);
}

TEST_F(SkinsTest, AfterTheRunTheCameraStaysAtTheTopAndKeepsLookingAboveTheHolder) {
    LoadCreature();
    changer_->FinishRun(finishPlace_);
    // Six changes of half a second take 3 s, so the run is over and the camera is free of the
    // holder.
    Seconds(3.2f);
    EXPECT_EQ(camera_->parent(), nullptr);
    const glm::vec3 where = camera_->position();
    // The holder is moved by hand: the camera has to turn after it without leaving its own place.
    changer_->transform()->SetPosition({5, 0, 32});
    Frames(1);
    EXPECT_EQ(camera_->position(), where);
    // The camera looks one unit above the holder, so {5, 0, 32} gives the point (5, 1, 32).
    const glm::vec3 toTarget = glm::normalize(glm::vec3(5, 1, 32) - where);
    EXPECT_NEAR(glm::dot(camera_->forward(), toTarget), 1, 1e-4f);
}

TEST_F(SkinsTest, ASecondFinishRunChangesNothing) {
    LoadCreature();
    changer_->FinishRun(finishPlace_);
    engine::Transform* elsewhere = Make("Elsewhere", nullptr, {50, 0, 0})->transform();
    // Had this call any effect, the holder would head for x 50 instead of the first finish place.
    changer_->FinishRun(elsewhere);
    Seconds(3.5f);
    EXPECT_NEAR(glm::distance(changer_->transform()->position(), finishPlace_->position()), 0, 1e-3f);
}

TEST_F(SkinsTest, ChangeSkinResetsTheHoldersScale) {
    LoadCreature();
    // Three different factors, so an axis left out of the reset would show.
    changer_->transform()->SetLocalScale({1.7f, 0.4f, 2});
    changer_->ChangeSkin(SkinType::Raptor);
    EXPECT_EQ(changer_->transform()->localScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(Shown(), SkinType::Raptor);
}

TEST_F(SkinsTest, BadSkinListsFailWithTheDictionaryMessages) {
    struct Case {
        std::vector<SkinType> skins;
        const char* message;
    };
    // Two Sharks make filling the dictionary fail on the repeated key. Without Fish the list
    // fills, but looking up the starting skin fails.
    for (const Case& c : {Case{{SkinType::Fish, SkinType::Shark, SkinType::Shark},
                               "An item with the same key has already been added. Key: Shark"},
                          Case{{SkinType::Shark, SkinType::Human},
                               "The given key 'Fish' was not present in the dictionary."}}) {
        // Cleared for each row, so a message from the row before cannot satisfy the check.
        log.Clear();
        LoadCreature(c.skins);
        EXPECT_TRUE(Logged(c.message)) << c.message;
        // Either failure leaves no current skin at all, not even the first one in the list.
        EXPECT_EQ(changer_->CurrentSkin(), nullptr);
    }
}

TEST_F(SkinsTest, ASkinMissingFromTheLadderStopsTheRunThere) {
    // Crocodile, due one second into the run, is missing, while the later Tiger, Monkey and Human
    // are present. This tells a run that stops from one that skips the gap.
    LoadCreature({SkinType::Fish, SkinType::Shark, SkinType::Tiger, SkinType::Monkey, SkinType::Human});
    changer_->FinishRun(finishPlace_);
    Seconds(1.1f);
    EXPECT_TRUE(Logged("The given key 'Crocodile' was not present in the dictionary."));
    EXPECT_EQ(changer_->CurrentSkin()->SkinType, SkinType::Shark) << "keeps the old skin";
    // In all 4.1 s have passed, more than the 3 s of a full run, so the human would be showing if
    // the steps had gone on.
    Seconds(3);
    EXPECT_NE(changer_->CurrentSkin()->SkinType, SkinType::Human);
}

}  // namespace
