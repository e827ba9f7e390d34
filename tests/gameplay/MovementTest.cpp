// The sideways steering, the look rotation, the start and stop of the run and both cameras.
#include <glm/gtc/quaternion.hpp>

#include "GameplayFixture.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "gameplay/camera/FinishCameraMovement.h"
#include "gameplay/camera/RunCameraMovement.h"
#include "gameplay/finish/WinTrigger.h"
#include "gameplay/player/MovementStarter.h"
#include "gameplay/player/RotateTowardsInput.h"
#include "gameplay/player/SplineSideMovement.h"

using namespace test_support;

namespace {

// LoadRun fills the fields, so they are null until a test calls it. The last two tests build
// smaller scenes of their own instead.
class MovementTest : public GameplayFixture {
  protected:
    engine::SplineFollower* follower_ = nullptr;
    engine::SplineFollower* cameraFollower_ = nullptr;
    Player::SplineSideMovement* side_ = nullptr;
    Player::RotateTowardsInput* look_ = nullptr;
    CameraLogic::CameraMovement* runCamera_ = nullptr;

    // The path runs straight along z for 100 units, so x is purely sideways. Follow is not
    // switched on here: a test that needs travel along the path sets it itself, and the others
    // look at the offsets alone.
    void LoadRun(float sideSpeed, float maxOffset = 3, float step = 0.25f) {
        Load([=, this](engine::Runtime&) {
            engine::GameObject* path = Make("Path");
            path->AddComponent<engine::SplinePath>()->points = {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}};
            engine::GameObject* player = Make("Player");
            follower_ = player->AddComponent<engine::SplineFollower>();
            follower_->spline = path->GetComponent<engine::SplinePath>();
            follower_->followSpeed = 7;
            // A height other than zero, so that a test can tell whether the sideways steering
            // leaves y as it was.
            follower_->motion.offset = {0, 0.5f};
            side_ = player->AddComponent<Player::SplineSideMovement>();
            side_->_splineFollower = follower_;
            side_->_sideMovementSpeed = sideSpeed;
            side_->_maxSideOffset = maxOffset;
            side_->_offsetStepMultiplier = step;
            look_ = Make("Model", player)->AddComponent<Player::RotateTowardsInput>();
            look_->_lookOffsetStep = 0.1f;
            look_->_maxLookOffset = 0.5f;
            look_->_lookSpeed = 6;
            engine::GameObject* rig = Make("CameraRig");
            cameraFollower_ =
                rig->AddComponent<engine::SplineFollower>();  // path and speed left to the camera
            runCamera_ = rig->AddComponent<CameraLogic::CameraMovement>();
            runCamera_->_playerMovement = side_;
            runCamera_->_cameraFollower = cameraFollower_;
            // Half the player's default limit of 3, so the camera's offset can be told apart from
            // a plain copy of the player's.
            runCamera_->_maxSideOffset = 1.5f;
        });
    }

    // Holds the pointer down, then moves it by dx pixels in each of `frames` frames.
    void Drag(float dx, int frames, glm::vec2 from = {540, 400}) {
        // The press gets a frame of its own before the first move, so the number of drag steps
        // equals `frames`: Drag(10, 8) makes 8 steps of 0.25, which is 2. The pointer is still
        // down on return, and the caller releases it.
        runtime.input().PointerPressed(from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // Positions are counted from `from` and not from the last frame: with dx 10, the third
            // frame puts the pointer at x 570.
            runtime.input().PointerMoved(from + glm::vec2(dx * static_cast<float>(i), 0));
            Frames(1);
        }
    }
};

TEST_F(MovementTest, DragStepsTheWantedOffsetByDirectionNotSpeedUpToTheLimit) {
    struct Case {
        float pixelsPerFrame;
        int frames;
        float expected;
    };
    // Step 0.25 per frame of a horizontal drag, limit 3: slow and fast drags give the same steps.
    for (const Case& c : {Case{2, 4, 1.0f}, Case{200, 4, 1.0f}, Case{-30, 6, -1.5f}, Case{15, 40, 3.0f}}) {
        // Six frames to the left give 6 × -0.25 = -1.5. Forty frames to the right would add up to
        // 10, but the limit holds the offset at 3.
        LoadRun(5);
        Drag(c.pixelsPerFrame, c.frames);
        EXPECT_FLOAT_EQ(side_->WantedOffset().x, c.expected) << c.pixelsPerFrame << " px x " << c.frames;
        EXPECT_FLOAT_EQ(side_->WantedOffset().y, 0.5f) << "the upward part stays as copied at creation";
        // Drag left the pointer down, so it is let go before the next row presses it again.
        runtime.input().PointerReleased({0, 0});
    }
}

TEST_F(MovementTest, WithoutTouchTheAppliedOffsetKeepsConvergingToTheWantedOne) {
    LoadRun(6);
    Drag(10, 8);  // wanted 2
    // The drag ended at 540 + 8 × 10 = 620. Releasing at the same place adds no sideways movement
    // that could change the wanted offset.
    runtime.input().PointerReleased({620, 400});
    // The frame that handles the release is kept out of the measurement, so the gaps below belong
    // to frames without touch.
    Frames(1);
    float previousGap = 2 - side_->CurrentSideOffset();
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        const float gap = 2 - side_->CurrentSideOffset();
        // A speed of 6 per second over 1/60 s closes a tenth of the gap, so nine tenths of it
        // remain after each frame.
        EXPECT_NEAR(gap, previousGap * (1 - 6.0f / 60.0f), 1e-4f);
        previousGap = gap;
    }
    EXPECT_FLOAT_EQ(side_->WantedOffset().x, 2);
}

TEST_F(MovementTest, FullSmoothingFractionAppliesTheWantedOffsetInTheSameFrame) {
    LoadRun(60);  // 60 per second × 1/60 s = 1
    Drag(10, 3);
    // Three steps of 0.25 make 0.75, and the applied offset has no lag left behind the wanted one.
    EXPECT_FLOAT_EQ(side_->CurrentSideOffset(), 0.75f);
    EXPECT_FLOAT_EQ(follower_->motion.offset.y, 0.5f);
}

TEST_F(MovementTest, RunCameraMapsThePlayersOffsetAndClosesAFifthOfTheGapPerFrame) {
    LoadRun(60);
    Drag(10, 12);  // player at its full +3
    ASSERT_FLOAT_EQ(side_->CurrentSideOffset(), 3);
    // The player's full offset of 3 becomes the camera's own full offset of 1.5.
    EXPECT_FLOAT_EQ(runCamera_->WantedOffset().x, 1.5f);
    float gap = 1.5f - cameraFollower_->motion.offset.x;
    Frames(1);
    EXPECT_NEAR(1.5f - cameraFollower_->motion.offset.x, gap * 0.8f, 1e-5f);
    // The fraction does not depend on the frame time.
    gap = 1.5f - cameraFollower_->motion.offset.x;
    // This frame lasts twelve times as long as one of 1/60 s, yet the gap must again shrink to 0.8
    // of itself. Scaling the camera's fraction by the frame time would break this.
    Frames(1, 0.2f);
    EXPECT_NEAR(1.5f - cameraFollower_->motion.offset.x, gap * 0.8f, 1e-5f);
}

TEST_F(MovementTest, RunCameraRidesThePlayersPathAtThePlayersSpeed) {
    LoadRun(5);
    // LoadRun gives the camera's follower neither path nor speed, so matching values show that the
    // camera component took them from the player's follower.
    EXPECT_EQ(cameraFollower_->spline.Get(), follower_->spline.Get());
    EXPECT_EQ(cameraFollower_->followSpeed, 7);
    // Both followers are switched on before the same frame. Starting one later would leave the
    // distances apart although the speeds agree.
    follower_->follow = cameraFollower_->follow = true;
    Frames(30);
    EXPECT_NEAR(follower_->distance(), 3.5f, 1e-4f);  // 7 units per second for half a second
    EXPECT_FLOAT_EQ(cameraFollower_->distance(), follower_->distance());
}

TEST_F(MovementTest, LookDirectionRelaxesAtHalfTheTurningRateAndTheModelTurnsBack) {
    LoadRun(5);
    Drag(10, 3);  // 0.1 per frame, relaxing at 6 × 0.5 / 60 of itself each frame
    // Three steps of 0.1 would make 0.3. The relaxing between them takes a little off, which is
    // why the check asks for more than 0.2 and not for an exact value.
    const float dragged = look_->LookDirection().x;
    EXPECT_GT(dragged, 0.2f);
    EXPECT_GT(glm::eulerAngles(look_->transform()->localRotation()).y, 0.0f) << "yawed towards the drag";
    runtime.input().PointerReleased({570, 400});
    Frames(1);
    float x = look_->LookDirection().x;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        // 6 × 0.5 / 60 is 0.05, so 95 percent of the sideways look is left after each frame.
        EXPECT_NEAR(look_->LookDirection().x, x * (1 - 6 * 0.5f / 60), 1e-6f);
        x = look_->LookDirection().x;
    }
    // Shrinking by a factor of 0.95 never reaches zero exactly. After 600 frames the rest is far
    // below the tolerance.
    Frames(600);
    EXPECT_NEAR(look_->LookDirection().x, 0, 1e-4f);
    const glm::quat rest = look_->transform()->localRotation();
    // A quaternion and its negative are the same rotation, so the size of w is compared: 1 means
    // no turn at all.
    EXPECT_NEAR(std::abs(rest.w), 1, 1e-4f) << "straight ahead again";
}

TEST_F(MovementTest, FollowersRunFromTheStartAndStopAtTheFinish) {
    engine::SplineFollower* cameraRider = nullptr;
    Load([&](engine::Runtime&) {
        engine::GameObject* player = Make("Player");
        follower_ = player->AddComponent<engine::SplineFollower>();
        cameraRider = Make("Rig")->AddComponent<engine::SplineFollower>();
        // The camera's rider sits in the same list as the player's follower, so one start event
        // and one finish event must switch both.
        player->AddComponent<Player::MovementStarter>()->_playerFollowers = {follower_, cameraRider};
    });
    // Frames alone must not set follow; it takes the start event.
    Frames(2);
    EXPECT_FALSE(follower_->follow);
    observer_->OnStartGame.Raise();
    EXPECT_TRUE(follower_->follow);
    EXPECT_TRUE(cameraRider->follow);
    Level::WinTrigger::OnFinish.Raise();
    EXPECT_FALSE(follower_->follow);
    EXPECT_FALSE(cameraRider->follow);
}

TEST_F(MovementTest, FinishCameraStaysIdleThenSwingsToItsOffsetAndFollows) {
    engine::Transform* target = nullptr;
    CameraMovement* camera = nullptr;
    Load([&](engine::Runtime&) {
        target = Make("Creature", nullptr, {2, 0, 30})->transform();
        engine::GameObject* cam = Make("FinishCamera", nullptr, {0, 6, 20});
        cam->transform()->SetEulerAngles({25, 10, 0});
        camera = cam->AddComponent<CameraMovement>();
        camera->target = target;
        camera->offset = {4, 5, -6};
    });
    Frames(30);
    // The target is moved before the finish, so a camera that follows too early would be caught by
    // the position check below.
    target->SetPosition({2, 0, 40});
    Frames(30);
    EXPECT_EQ(camera->transform()->position(), glm::vec3(0, 6, 20)) << "before the finish it never moves";

    Level::WinTrigger::OnFinish.Raise();
    target->SetPosition({2, 0, 50});  // the move goes where the target was at the finish
    // By now the swing has to be over and the camera has to have switched to following, which
    // camera->follow reports.
    Seconds(0.3f);
    Frames(1);
    EXPECT_TRUE(camera->follow);
    // Of the starting angles {25, 10, 0} only the yaw changes, from 10 to -60.
    const glm::quat expected = engine::EulerToQuat({25, -60, 0});
    // The absolute dot product is 1 for equal rotations, even when the two quaternions have
    // opposite signs.
    EXPECT_NEAR(std::abs(glm::dot(camera->transform()->rotation(), expected)), 1, 1e-5f)
        << "yaw -60, pitch and roll kept";
    // Following: smoothing towards the target's present place plus the offset.
    Frames(240);
    const glm::vec3 p = camera->transform()->position();
    // The resting place is the target's present position plus the offset: {2, 0, 50} + {4, 5, -6}
    // = {6, 5, 44}.
    EXPECT_NEAR(p.x, 6, 1e-2f);
    EXPECT_NEAR(p.y, 5, 1e-2f);
    EXPECT_NEAR(p.z, 44, 1e-2f);
}

}  // namespace
