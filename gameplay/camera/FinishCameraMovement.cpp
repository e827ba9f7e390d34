/*
 * Moves the camera to its finish pose with tweens and then hands it to damped following. Start
 * joins the finish list; OnFinish runs a turn and a move of equal length, and the end of the move
 * sets follow. Until then LateUpdate returns early, so it does not pull against the move.
 */
#include "gameplay/camera/FinishCameraMovement.h"

#include "engine/Runtime.h"
#include "engine/math/Smoothing.h"
#include "engine/tween/Tween.h"
#include "gameplay/finish/WinTrigger.h"

namespace {
constexpr float kSwingSeconds = 0.3f;
}  // namespace

void CameraMovement::Start() {
    Level::WinTrigger::OnFinish.Join(this, &CameraMovement::OnFinish);
}

void CameraMovement::OnFinish() {
    engine::Transform* self = transform();
    const glm::vec3 e = self->eulerAngles();
    engine::tween::Rotate(*self, {e.x, kFinishYaw, e.z}, kSwingSeconds);
    // The place is worked out once, at the finish. If the target moves during the tween, the
    // damping in LateUpdate closes the remaining gap.
    const glm::vec3 place = target->position() + offset;
    // The tween can finish after this behaviour is gone, so the callback checks a Ref instead of
    // using a bare this.
    engine::Ref<CameraMovement> me(this);
    engine::tween::Move(*self, place, kSwingSeconds).OnComplete([me] {
        if (me) me->follow = true;
    });
}

void CameraMovement::LateUpdate() {
    if (!follow) return;
    const glm::vec3 goal = target->position() + offset;
    transform()->SetPosition(engine::SmoothDamp(transform()->position(), goal, velocity, smoothTime,
                                                runtime().time().deltaTime()));
}
