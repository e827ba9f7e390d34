/*
 * Keeps one skin shown under the holder and plays the finish run as two coroutines side by side.
 * SkinRun moves the holder and steps through kEvolution, calling ChangeSkin for each stage and
 * then reporting the stage to the bars through static events. CameraLock meanwhile keeps the main
 * camera aimed at the holder. Awake has to fill the dictionary first, because ChangeSkin looks up
 * the current skin there.
 */
#include "gameplay/player/PlayerSkinChanger.h"

#include <iterator>
#include <string>

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/TypeName.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tween.h"
#include "gameplay/player/EvolutionStageBar.h"
#include "gameplay/player/SkinType.h"

namespace Player {

namespace {
constexpr float kRunPitch = -30;
const glm::vec3 kCameraLookAbove{0, 1, 0};
using EvolutionStageBarChannel = SceneStageProgressBar<EvolutionStageBar>;

engine::Transform& MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw engine::GameError("There is no main camera in the scene");
    return *camera->transform();
}
}  // namespace

void PlayerSkinChanger::Awake() {
    skinsDict_.clear();
    for (const auto& skinRef : _skins) {
        Skin& skin = *skinRef;
        // emplace reports false for a type already present, so two skins of one type raise an
        // error instead of one silently hiding the other.
        if (!skinsDict_.emplace(skin.SkinType, skinRef).second)
            throw engine::DuplicateKeyError(gameplay::SkinName(skin.SkinType));
    }
    // Only records the fish as current; no model is switched on or off until ChangeSkin is called.
    currentSkin_ = engine::ValueAt(skinsDict_, SkinType::Fish, gameplay::SkinName(SkinType::Fish));
}

void PlayerSkinChanger::ChangeSkin(SkinType newSkin) {
    transform()->SetLocalScale({1, 1, 1});
    for (const auto& skinRef : _skins) {
        Skin& skin = *skinRef;
        skin.gameObject()->SetActive(skin.SkinType == newSkin);
    }
    currentSkin_ = engine::ValueAt(skinsDict_, newSkin, gameplay::SkinName(newSkin));
    _evoEffect->Play();
    onSkinChanged.Raise(newSkin);
}

void PlayerSkinChanger::FinishRun(engine::Transform* finishPlace) {
    if (finishRun_) return;
    // Never cleared, so a second call cannot start a rival pair of coroutines on the same holder
    // and camera.
    finishRun_ = true;
    StartCoroutine(SkinRun(engine::Ref<engine::Transform>(finishPlace)));
    StartCoroutine(CameraLock());
}

engine::Routine PlayerSkinChanger::SkinRun(engine::Ref<engine::Transform> finishPlace) {
    engine::Transform* holder = transform();
    // Its Update would otherwise go on turning the model with the drag during the run.
    _rotateTowardsInput->SetEnabled(false);
    // The local turn is cleared while the holder still has its parent, so the heading read into
    // e.y after detaching is the parent's and not one left by the last drag.
    holder->SetLocalRotation({1, 0, 0, 0});
    holder->SetParent(nullptr, true);
    glm::vec3 e = holder->eulerAngles();
    holder->SetEulerAngles({kRunPitch, e.y, e.z});

    engine::Transform& camera = MainCamera();
    // As a child of the holder the camera travels with it, and the tween below can work in the
    // holder's local space.
    camera.SetParent(holder, true);
    engine::tween::LocalMove(camera, _finishCamPlace->localPosition(), kCameraMoveSeconds);
    if (!finishPlace) throw engine::ArgumentNullError("finishPlace");
    // The run lasts as long as the evolution: seven stages have six waits between them, 6 * 0.5 =
    // 3 seconds, so the human appears as the holder arrives. Changing kEvolveStep, kRunSeconds or
    // the number of stages breaks that match.
    engine::tween::Move(*holder, finishPlace->position(), kRunSeconds).SetEase(engine::tween::Ease::Linear);

    EvolutionStageBarChannel::InitializeProgress.Raise({0, static_cast<float>(std::size(kEvolution)), 0});
    for (std::size_t stage = 0; stage < std::size(kEvolution); ++stage) {
        if (kEvolution[stage] == SkinType::Monkey) {
            // Level the holder again without moving the camera it carries.
            camera.SetParent(nullptr, true);
            e = holder->eulerAngles();
            holder->SetEulerAngles({0, e.y, e.z});
            camera.SetParent(holder, true);
        }
        ChangeSkin(kEvolution[stage]);
        ShowEvolutionStage(stage);
        if (stage + 1 < std::size(kEvolution)) co_await engine::WaitForSeconds{kEvolveStep};
    }
    // The human completes the last stage.
    ShowEvolutionStage(std::size(kEvolution));

    // The camera is released before the half turn, or it would swing round with the holder.
    camera.SetParent(nullptr, true);
    holder->SetRotation(holder->rotation() * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    for (const auto& skin : _skins) {
        if (skin->SkinType != SkinType::Human) continue;
        auto* animator = skin->gameObject()->GetComponentInParent<engine::Animator>();
        if (!animator) throw engine::GameError("The human skin has no animator");
        animator->Play("Dance");
        break;
    }
}

void PlayerSkinChanger::ShowEvolutionStage(std::size_t stage) {
    UpdateData<EvolutionStageBar> data;
    data.CurrentValue = static_cast<float>(stage);
    EvolutionStageBarChannel::UpdateProgress.Raise(data);
}

// Has no exit of its own, so it keeps aiming through the dance as well. Waiting for the end of the
// frame lets it aim after the frame's movement, and a frame without a main camera is skipped.
engine::Routine PlayerSkinChanger::CameraLock() {
    while (true) {
        if (engine::Camera* camera = engine::Camera::main())
            camera->transform()->LookAt(transform()->position() + kCameraLookAbove, {0, 1, 0});
        co_await engine::WaitForEndOfFrame{};
    }
}

}  // namespace Player
